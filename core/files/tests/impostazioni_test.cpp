/*
 * Exercises the reading and writing of Impostazioni.xml: where it is looked for, how it is created
 * from the registry, which switches it turns on and what happens when it is malformed. Each test
 * works in its own throwaway installation and writes the file there before calling the code under
 * test. Results are seen in three places: the reloaded document, the bytes on disk and the global
 * ModalitaSlave. That global outlives a test, so tests that turn it on put it back to false.
 */
#include "core/base/globali.h"
#include "core/files/impostazioni.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// Loads the file afresh and returns the names of the root's children in document order, so that
// comparisons also cover where a new element was put. A failed load is reported, but the caller
// goes on with whatever names there are.
QStringList Figli(const QString &file)
{
    TXMLImpostazioniType t;
    VORKAN_EXPECT_OK(CaricaImpostazioniXml(file, t));
    return t.NomiFigli();
}

TEST(Impostazioni, FirstStartCreatesTheFileFromTheRegistryAndTheSecondReadAppendsRemote)
{
    InstallazioneDiProva inst;
    auto registro = ApriRegistro();
    registro->setValue(u"Dir_DB"_qs, u"/srv/studio/db"_qs); // no trailing separator
    registro->setValue(u"Dir_Root"_qs, u"/srv/studio/"_qs);
    registro->sync();

    // No file exists yet, so this call creates it from the two registry values. Remote is not
    // among its children until the next call.
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    const QString file = inst.FileConfigurazione();
    EXPECT_EQ(GetPercorsoFileImpostazioni(), file);
    EXPECT_EQ(Figli(file), (QStringList{u"Database"_qs, u"Root"_qs}));
    TXMLImpostazioniType t;
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(file, t));
    // The registry value had no final slash, and the stored one does: "/srv/studio/db" became
    // "/srv/studio/db/".
    EXPECT_EQ(t.GetDatabase(), u"/srv/studio/db/"_qs);
    EXPECT_EQ(t.GetRoot(), u"/srv/studio/"_qs);

    VORKAN_ASSERT_OK(LeggiImpostazioni());
    EXPECT_EQ(Figli(file), (QStringList{u"Database"_qs, u"Root"_qs, u"Remote"_qs}));
    // Taken after the second read, the last one allowed to change the file. The third must leave
    // the same bytes.
    const QByteArray dopo = InstallazioneDiProva::LeggiFile(file);
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(file), dopo); // later starts change nothing
    EXPECT_FALSE(ModalitaSlave);
    EXPECT_FALSE(IsInstallazioneRemota());
}

TEST(Impostazioni, WithoutRegistryValuesTheProgramFolderIsUsed)
{
    InstallazioneDiProva inst;
    // Nothing was put in the registry, so both folders derive from the program's own: the database
    // is its "database/" subfolder.
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    TXMLImpostazioniType t;
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(inst.FileConfigurazione(), t));
    EXPECT_EQ(t.GetDatabase(), inst.Programma() + u"database/"_qs);
    EXPECT_EQ(t.GetRoot(), inst.Programma());
}

TEST(Impostazioni, AFileBesideTheProgramWinsOverTheConfigFolder)
{
    InstallazioneDiProva inst;
    inst.ScriviImpostazioni({{u"Root"_qs, u"/configurazione/"_qs}});
    // The last argument puts this second file beside the program, so both places now hold one and
    // the choice between them is visible.
    inst.ScriviImpostazioni({{u"Root"_qs, u"/portatile/"_qs}}, {}, true);
    EXPECT_EQ(GetPercorsoFileImpostazioni(), inst.Programma() + u"Impostazioni.xml"_qs);
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    // Remote was appended only to the file that was chosen, which shows that reading and updating
    // both work on the same one.
    EXPECT_EQ(Figli(inst.Programma() + u"Impostazioni.xml"_qs), (QStringList{u"Root"_qs, u"Remote"_qs}));
    EXPECT_EQ(Figli(inst.FileConfigurazione()), QStringList{u"Root"_qs}); // untouched
}

TEST(Impostazioni, SlaveAndRemoteSwitches)
{
    InstallazioneDiProva inst;
    // The two switches compare differently. Slave accepts "true" in any case, while Remote wants
    // exactly "True": "true" and " True" leave it off. Neither takes "1", "YES" or an empty value
    // as on where the table tries them.
    const struct {
        const char16_t *elemento;
        const char16_t *valore; // nullptr: the element is missing
        bool attivo;
    } casi[] = {
        {u"Slave", u"true", true},    {u"Slave", u"True", true},  {u"Slave", u"TRUE", true},
        {u"Slave", u"YES", false},    {u"Slave", u"1", false},    {u"Slave", u"", false},
        {u"Slave", nullptr, false},   {u"Remote", u"True", true}, {u"Remote", u"true", false},
        {u"Remote", u" True", false}, {u"Remote", u"", false},    {u"Remote", nullptr, false},
    };
    for (const auto &c : casi) {
        const QString elemento = QString::fromUtf16(c.elemento);
        QList<std::pair<QString, QString>> figli{{u"Database"_qs, u"/db/"_qs}, {u"Root"_qs, u"/r/"_qs}};
        // A null value leaves the element out altogether, which is a different case from an
        // element that is present and empty.
        if (c.valore)
            figli.append({elemento, QString::fromUtf16(c.valore)});
        inst.ScriviImpostazioni(figli);
        // Set to the opposite of what is expected, so the reading itself must assign it. For Slave
        // "YES" it starts true and has to end false; a reader that only ever turned it on would
        // fail.
        ModalitaSlave = !c.attivo;
        VORKAN_ASSERT_OK(LeggiImpostazioni());
        const bool letto = elemento == u"Slave"_qs ? ModalitaSlave : IsInstallazioneRemota();
        EXPECT_EQ(letto, c.attivo) << elemento.toStdString() << " = "
                                   << (c.valore ? QString::fromUtf16(c.valore).toStdString() : "(missing)");
    }
    ModalitaSlave = false;
}

TEST(Impostazioni, ChildrenInAnyOrderAmongOtherElementsReadTheSameAndReadsAddNothing)
{
    InstallazioneDiProva inst;
    // Remote is already present, though empty, so the later LeggiImpostazioni has nothing to
    // append and the file must keep its bytes.
    inst.ScriviImpostazioni({{u"Slave"_qs, u"true"_qs},
                             {u"Altro"_qs, u"x"_qs},
                             {u"Remote"_qs, u""_qs},
                             {u"Root"_qs, u"/radice/"_qs},
                             {u"Database"_qs, u"server:/db/"_qs}});
    const QByteArray prima = InstallazioneDiProva::LeggiFile(inst.FileConfigurazione());
    TXMLImpostazioniType t;
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(inst.FileConfigurazione(), t));
    EXPECT_EQ(t.GetRoot(), u"/radice/"_qs);
    EXPECT_EQ(t.GetDatabase(), u"server:/db/"_qs);
    EXPECT_EQ(t.GetDocOnLine(), QString());
    EXPECT_EQ(t.NomiFigli().size(), 5); // the read of DocOnLine added nothing
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    EXPECT_TRUE(ModalitaSlave);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(inst.FileConfigurazione()), prima);
    ModalitaSlave = false;
}

TEST(Impostazioni, MalformedFileGivesTheParserMessageWithItsLineAndStaysAsItWas)
{
    InstallazioneDiProva inst;
    // The wrong closing tag is on the third line, counting the declaration as the first; that is
    // the "riga 3" looked for in the details.
    const QByteArray rotto = "<?xml version=\"1.0\"?>\n<Impostazioni>\n<Root>/r/</Rot>\n</Impostazioni>\n";
    InstallazioneDiProva::ScriviFile(inst.FileConfigurazione(), rotto);
    const Esito e = LeggiImpostazioni();
    EXPECT_FALSE(e.ok);
    // The general message goes in messaggio, the parser's reason and position in dettagli.
    EXPECT_TRUE(e.messaggio.startsWith(u"Errori occorsi nella lettura del file Impostazioni.xml : \r\n"_qs))
        << e.messaggio.toStdString();
    EXPECT_TRUE(e.dettagli.contains(u"riga 3"_qs)) << e.dettagli.toStdString();
    // A file that cannot be parsed must not be replaced by a new one, or the user's settings would
    // be lost.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(inst.FileConfigurazione()), rotto);
}

TEST(Impostazioni, AFileOfAnotherRootOrBrokenIsRefusedInItalianAndSwitchesNothingOn)
{
    // The first case is well formed and holds a Slave that would turn the mode on, but under
    // another root; it must be refused before any value is used. The third just ends too early,
    // and is reported as a mismatched closing tag. The texts are prefixes: what follows the line
    // number is not compared.
    const struct {
        const char *file;
        const char16_t *dettagli;
    } casi[] = {
        {"<?xml version=\"1.0\"?>\n<Foo><Slave>TRUE</Slave></Foo>\n",
         u"l'elemento radice è \"Foo\" invece di \"Impostazioni\""},
        {"<?xml version=\"1.0\"?>\n<Impostazioni>\n<Root>/r/</Rot>\n</Impostazioni>\n",
         u"il tag di chiusura non corrisponde a quello di apertura (riga 3"},
        {"<?xml version=\"1.0\"?>\n<Impostazioni><Slave>TRUE</Slave>", u"il tag di chiusura non corrisponde a quello di apertura (riga 2"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        InstallazioneDiProva inst;
        // Starts from false, so a true value afterwards can only come from the refused file.
        ModalitaSlave = false;
        InstallazioneDiProva::ScriviFile(inst.FileConfigurazione(), c.file);
        const Esito e = LeggiImpostazioni();
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.dettagli.startsWith(QString::fromUtf16(c.dettagli))) << e.dettagli.toStdString();
        EXPECT_FALSE(ModalitaSlave);
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(inst.FileConfigurazione()), QByteArray(c.file));
    }
}

TEST(Impostazioni, NewDocumentSavesThroughATemporaryFileAndReloads)
{
    InstallazioneDiProva inst;
    const QString file = inst.Cartella() + u"nuove.xml"_qs;
    // The target already exists with other content, so saving has to replace it and not just
    // create it.
    InstallazioneDiProva::ScriviFile(file, "vecchio contenuto");
    TXMLImpostazioniType t = NuoveImpostazioniXml();
    t.SetRoot(u"/è/qui/"_qs);
    t.SetDocOnLine(u"/doc/"_qs);
    VORKAN_ASSERT_OK(t.Salva(file));
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(file).startsWith("<?xml version=\"1.0\""));
    EXPECT_EQ(QDir(inst.Cartella()).entryList(QDir::Files), QStringList{u"nuove.xml"_qs}); // no temporary left
    TXMLImpostazioniType letto;
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(file, letto));
    EXPECT_EQ(letto.GetRoot(), u"/è/qui/"_qs);
    // The children appear in the order in which they were set, and only those that were set.
    EXPECT_EQ(letto.NomiFigli(), (QStringList{u"Root"_qs, u"DocOnLine"_qs}));

    // The folder is missing, so the save must return a failure; it does not create the folder.
    EXPECT_FALSE(t.Salva(inst.Cartella() + u"manca/nuove.xml"_qs).ok);
}

TEST(Impostazioni, InstallationOptionsUnderOpzioni)
{
    InstallazioneDiProva inst;
    inst.ScriviImpostazioni({{u"Root"_qs, u"/r/"_qs}},
                            u"<Opzioni><InstallazioneMultiAzienda>true</InstallazioneMultiAzienda>"
                            "<InstallazionePiuDottori>false</InstallazionePiuDottori></Opzioni>"_qs);
    EXPECT_TRUE(InstallazioneMultiAzienda());
    EXPECT_FALSE(InstallazionePiuDottori());
    // Rewriting the file without Opzioni is enough to turn the option off, with no
    // LeggiImpostazioni in between. A missing option counts as false.
    inst.ScriviImpostazioni({{u"Root"_qs, u"/r/"_qs}});
    EXPECT_FALSE(InstallazioneMultiAzienda());
}

TEST(Impostazioni, MailCertificateAuthoritiesFileIsOptional)
{
    InstallazioneDiProva inst;
    EXPECT_TRUE(GetFileCertificatiPosta().isEmpty());
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}});
    EXPECT_TRUE(GetFileCertificatiPosta().isEmpty());
    // The value is cleaned when read: the blanks around it go and backslashes become slashes, so "
    // C:\certificati\ca.pem " gives "C:/certificati/ca.pem".
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}},
                            u"<Posta><CertificatiCA> C:\\certificati\\ca.pem </CertificatiCA></Posta>"_qs);
    EXPECT_EQ(GetFileCertificatiPosta(), u"C:/certificati/ca.pem"_qs);
}

} // namespace
