/*
 * Checks how the files in an employee's document folder travel inside the exported XML and are
 * written out again. The full path runs from the folder through ScriviXML to the
 * dipendenteAllegati element, then through LeggiAllegatiDipendente to a list in memory and through
 * SalvaAllegatiDipendente to another folder. The later tests enter partway, with lists or XML made
 * by hand, to reach links, names that cannot be written and broken content. Both reading and
 * saving are all or nothing: one bad attachment leaves none.
 */
#include "records/employee_visit/dipendenteallegati.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"

#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// An employee of company 1 whose document folder holds two files.
class AllegatiDipendente : public DipendentiVisiteTest
{
protected:
    AllegatiDipendente()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        // The name and birth date matter here, because the document folder is named after them.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) "
                 "VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');"_qs);
        // Holds each of the 256 byte values once, zero and line breaks included, so any step that
        // treated the content as text would change it.
        for (int i = 0; i < 256; ++i)
            binario.append(char(i));
    }

    // The caller owns the document because the returned node is only a handle into it and would
    // dangle if the document were local to this method.
    pugi::xml_node ScriviDipendente(pugi::xml_document &doc, bool conAllegati)
    {
        const auto lista = CaricaDipendente(10);
        pugi::xml_node nodo = doc.append_child("dipendente");
        QStringList errori;
        lista->Elemento(0)->ScriviXML(nodo, true, false, conAllegati, errori);
        EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
        return nodo;
    }

    // The folder name is the employee's name followed by the birth date as day, month and year:
    // 1980-02-01 gives 01021980.
    QString CartellaDipendente() const { return inst.Cartella() + u"documenti/dipendenti/ROSSI MARIO 01021980/"_qs; }

    InstallazioneDiProva inst;
    QByteArray binario;
};

TEST_F(AllegatiDipendente, FilesOfTheFolderTravelAndAreNotOverwritten)
{
    pugi::xml_document senza;
    // Attachments are asked for, but no file has been written yet. This has to run before the two
    // files are created below.
    EXPECT_FALSE(ScriviDipendente(senza, true).child("dipendenteAllegati")) << "an empty folder writes no element";

    InstallazioneDiProva::ScriviFile(CartellaDipendente() + u"referto.pdf"_qs, binario);
    InstallazioneDiProva::ScriviFile(CartellaDipendente() + u"nota.txt"_qs, "testo");
    pugi::xml_document no;
    // Now the files exist but attachments are not asked for, so the flag alone must keep the
    // element out.
    EXPECT_FALSE(ScriviDipendente(no, false).child("dipendenteAllegati"));

    pugi::xml_document doc;
    const pugi::xml_node nodo = ScriviDipendente(doc, true);
    const pugi::xml_node gruppo = nodo.child("dipendenteAllegati");
    ASSERT_TRUE(gruppo);
    EXPECT_FALSE(gruppo.next_sibling()) << "after the details";
    QStringList nomi;
    for (const pugi::xml_node a : gruppo.children("allegato"))
        nomi << QString::fromUtf8(a.child_value("nomeFile"));
    // The names come out in alphabetical order although referto.pdf was written first. The check
    // on allegati[0] further down relies on nota.txt being first.
    EXPECT_EQ(nomi, QStringList({u"nota.txt"_qs, u"referto.pdf"_qs}));

    QList<AllegatoDipendente> allegati;
    QString errore;
    ASSERT_TRUE(LeggiAllegatiDipendente(nodo, allegati, errore)) << errore.toStdString();
    ASSERT_EQ(allegati.size(), 2);

    QTemporaryDir altra;
    const QString destinazione = altra.path() + u'/';
    InstallazioneDiProva::ScriviFile(destinazione + u"nota.txt"_qs, "già presente");
    // Without the last argument an existing file is kept, and this is not an error: the call
    // succeeds, nota.txt keeps its old content and referto.pdf is still written.
    ASSERT_TRUE(SalvaAllegatiDipendente(allegati, destinazione, errore)) << errore.toStdString();
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione + u"referto.pdf"_qs), binario);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione + u"nota.txt"_qs), QByteArray("già presente"));

    // The imports replace it, leaving no temporary file behind.
    ASSERT_TRUE(SalvaAllegatiDipendente(allegati, destinazione, errore, true)) << errore.toStdString();
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione + u"nota.txt"_qs), allegati[0].dati);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione + u"referto.pdf"_qs), binario);
    // Hidden entries are listed too, so a leftover temporary file would show up even if its name
    // began with a dot.
    EXPECT_EQ(QDir(destinazione).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"nota.txt"_qs, u"referto.pdf"_qs}));
}

// A link in the employee's folder, dangling or not, pointing outside: the attachment's bytes
// never reach its target; the link stays, or the attachment takes its place.
TEST_F(AllegatiDipendente, ALinkInTheFolderIsNeverWrittenThrough)
{
    struct Caso {
        bool bersaglioEsiste, sostituisci;
    };
    // Covers the four combinations, because a dangling link and a live one can fail differently:
    // writing through the first would create a file outside, through the second it would overwrite
    // one.
    for (const Caso c : {Caso{false, false}, Caso{false, true}, Caso{true, false}, Caso{true, true}}) {
        SCOPED_TRACE(testing::Message() << "target exists " << c.bersaglioEsiste << ", replace " << c.sostituisci);
        QTemporaryDir fuori;
        QTemporaryDir cartella;
        const QString bersaglio = fuori.filePath(u"bersaglio.txt"_qs);
        if (c.bersaglioEsiste)
            InstallazioneDiProva::ScriviFile(bersaglio, "ORIGINALE");
        const QString collegamento = cartella.filePath(u"nota.txt"_qs);
        ASSERT_TRUE(QFile::link(bersaglio, collegamento));
        const QList<AllegatoDipendente> allegati{{u"nota.txt"_qs, "ALLEGATO"}, {u"referto.pdf"_qs, binario}};
        QString errore;
        // The folder is passed here without a closing slash, while the other tests add one; both
        // forms must work.
        ASSERT_TRUE(SalvaAllegatiDipendente(allegati, cartella.path(), errore, c.sostituisci)) << errore.toStdString();

        // With no target at the start, the outside folder must still be empty, which shows that
        // nothing was created through the dangling link.
        EXPECT_EQ(QDir(fuori.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  c.bersaglioEsiste ? QStringList{u"bersaglio.txt"_qs} : QStringList{});
        if (c.bersaglioEsiste) {
            EXPECT_EQ(InstallazioneDiProva::LeggiFile(bersaglio), QByteArray("ORIGINALE"));
        }
        const QFileInfo nota(collegamento);
        // When replacing, the link itself gives way to a regular file with the attachment's bytes.
        // Otherwise it must still be a link to the same target, and the second attachment is
        // written in both cases.
        if (c.sostituisci) {
            EXPECT_FALSE(nota.isSymLink());
            EXPECT_EQ(InstallazioneDiProva::LeggiFile(collegamento), QByteArray("ALLEGATO"));
        } else {
            EXPECT_TRUE(nota.isSymLink());
            EXPECT_EQ(nota.symLinkTarget(), bersaglio);
        }
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella.filePath(u"referto.pdf"_qs)), binario);
        // Qt lists a link whose target does not exist only when the System filter is given, and in
        // one of the cases nota.txt is still such a link.
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  (QStringList{u"nota.txt"_qs, u"referto.pdf"_qs}));
    }
}

TEST_F(AllegatiDipendente, AnAttachmentThatCannotBeWrittenLeavesNoneInTheFolder)
{
    QTemporaryDir cartella;
    const QString destinazione = cartella.path() + u'/';
    // A name longer than the file system takes cannot be written.
    const QList<AllegatoDipendente> allegati{{u"primo.txt"_qs, "ABC"}, {QString(300, u'x'), "DEF"}};
    QString errore;
    // The first attachment could be written on its own, but the 300-character name after it fails.
    // The folder must then be empty, so what was written before the failure is taken away again.
    EXPECT_FALSE(SalvaAllegatiDipendente(allegati, destinazione, errore));
    EXPECT_TRUE(errore.contains(QString(300, u'x'))) << errore.toStdString();
    EXPECT_TRUE(QDir(destinazione).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << QDir(destinazione).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();

    // Once the name is one the folder takes, both are written.
    ASSERT_TRUE(SalvaAllegatiDipendente({allegati[0], {u"secondo.txt"_qs, "DEF"}}, destinazione, errore))
        << errore.toStdString();
    EXPECT_EQ(QDir(destinazione).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"primo.txt"_qs, u"secondo.txt"_qs}));
}

TEST_F(AllegatiDipendente, AnUnsafeOrBrokenAttachmentRefusesThemAll)
{
    struct Caso {
        const char *nome;
        const char *base64;
    };
    // In the first seven cases the name is at fault: path separators of either kind, a parent
    // folder, an empty name, or only a wildcard between spaces. The last has an ordinary name and
    // content that is not base64.
    const Caso casi[] = {
        {"../x", "QUJD"},       {"/etc/passwd", "QUJD"}, {"", "QUJD"},         {"sotto/a.txt", "QUJD"},
        {"a\\b.txt", "QUJD"},   {"..", "QUJD"},          {" * ", "QUJD"},      {"buono.txt", "non base64!"},
    };
    for (const Caso &caso : casi) {
        pugi::xml_document doc;
        pugi::xml_node nodo = doc.append_child("dipendente");
        pugi::xml_node gruppo = nodo.append_child("dipendenteAllegati");
        // An ordinary attachment comes first, so the refusal has to cover entries already read as
        // well as the bad one.
        pugi::xml_node primo = gruppo.append_child("allegato");
        primo.append_child("nomeFile").text().set("primo.txt");
        primo.append_child("base64").text().set("QUJD");
        pugi::xml_node cattivo = gruppo.append_child("allegato");
        cattivo.append_child("nomeFile").text().set(caso.nome);
        cattivo.append_child("base64").text().set(caso.base64);

        // The list starts with a leftover entry, so finding it empty shows that a refused read
        // clears it.
        QList<AllegatoDipendente> allegati{{u"resto"_qs, {}}};
        QString errore;
        EXPECT_FALSE(LeggiAllegatiDipendente(nodo, allegati, errore)) << caso.nome;
        EXPECT_TRUE(allegati.isEmpty()) << caso.nome;
        // The message must quote the offending name. For the empty name this means a pair of
        // double quotes with nothing between them.
        EXPECT_TRUE(errore.contains(u'"' + QString::fromUtf8(caso.nome) + u'"')) << errore.toStdString();
    }
}

} // namespace
