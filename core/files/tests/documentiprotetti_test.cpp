/*
 * Covers two layers, one resting on the other. Documents are packed into password-protected zip
 * archives, and that password, like other secrets, is stored encrypted with a key kept in a
 * private file. The document cases share a fixture that stores a password beforehand, so
 * protecting and extracting work without asking for it. Plain copies extracted beside their
 * archive can be entered in DocumentiDaProteggere, a process-wide list that is also kept on disk.
 * The later cases drop to the secrets alone: the key file, the scope that holds the key in memory,
 * and the forms a stored column may have.
 */
#include "core/files/cartelle.h"
#include "core/files/chiaveinuso.h"
#include "core/files/documentiprotetti.h"
#include "core/files/segreti.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <zip.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// Stored by SetUp and given to 7z. It is also searched for in the messages and in the settings
// file, where it must not turn up.
const QString kPassword = u"Pr0va-documenti!"_qs;

// The entries of an archive with their encryption method.
QList<std::pair<QString, int>> Voci(const QString &archivio)
{
    QList<std::pair<QString, int>> voci;
    int errore = 0;
    zip_t *z = zip_open(QFile::encodeName(archivio).constData(), ZIP_RDONLY, &errore);
    // An archive that cannot be opened gives an empty list, so the caller's comparison fails with
    // a readable difference.
    if (!z)
        return voci;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        // Name and encryption method stand in the archive's directory, so they can be read without
        // the password.
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        voci.append({QString::fromUtf8(st.name), int(st.encryption_method)});
    }
    // Closes without writing anything back, as the archive was opened only to be read.
    zip_discard(z);
    return voci;
}

// Has a separate program test the archive, so the check does not rest on the library that wrote
// it. 0 means the password opened it and the data is intact.
int Prova7z(const QString &archivio, const QString &password)
{
    const QString programma = QStandardPaths::findExecutable(u"7z"_qs);
    if (programma.isEmpty()) {
        // The failure must be reported here: the -1 returned next also differs from 0 and would
        // satisfy a check that expects a wrong password to be refused.
        ADD_FAILURE() << "7z is missing: run scripts/install-deps";
        return -1;
    }
    QProcess p;
    // 7z takes the password joined to its -p switch, as one argument.
    p.start(programma, {u"t"_qs, u"-p"_qs + password, archivio});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Gives each case its own installation and document folder. The members exist before SetUp runs,
// which stores the password in that installation.
class DocumentiProtettiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With nobody registered, a case that lacks the password fails at once instead of asking.
        RegistraRichiestaPasswordDocumenti(nullptr);
        VORKAN_ASSERT_OK(ImpostaPasswordDocumentiProtetti(kPassword));
    }
    void TearDown() override
    {
        // The object a case registers is a local of that case and is already destroyed here, so
        // the pointer must not remain for the next one.
        RegistraRichiestaPasswordDocumenti(nullptr);
        DocumentiDaProteggere.clear();
    }
    // Returns a path the case can keep in a variable of its own, because ProteggiDocumento
    // rewrites its argument.
    QString Documento(const QString &nome, const QByteArray &dati)
    {
        const QString f = dir.filePath(nome);
        InstallazioneDiProva::ScriviFile(f, dati);
        return f;
    }

    InstallazioneDiProva inst;
    QTemporaryDir dir;
    // 21 bytes repeated 2000 times, 42,000 in all, so the round trip covers more than a tiny file.
    const QByteArray contenuto = QByteArray("%PDF-1.4 certificato ").repeated(2000);
};

TEST(EstensioniProtette, MapAndKindTests)
{
    const std::pair<const char16_t *, const char16_t *> mappa[] = {
        {u"RTF", u"RTFZS"},   {u"DOC", u"DOCZS"}, {u"PDF", u"PDFZS"}, {u"XLS", u"XLSZS"}, {u"JPG", u"JPGZS"},
        {u"JPEG", u"JPEGZS"}, {u"BMP", u"BMPZS"}, {u"GIF", u"GIFZS"}, {u"TIF", u"TIFZS"}, {u"PNG", u"PNGZS"},
        {u"TXT", u"TXTZS"},   {u"FDB", u"FDBZS"}, {u"ODT", u"ODTZS"}, {u"DOCX", u"DOCXZS"}, {u"XLSX", u"XLSXZS"},
    };
    for (const auto &[piana, protetta] : mappa) {
        EXPECT_EQ(GetEstensioneProtetta(QString::fromUtf16(piana)), QString::fromUtf16(protetta));
        EXPECT_EQ(GetEstensioneNonProtetta(QString::fromUtf16(protetta)), QString::fromUtf16(piana));
    }
    // The map knows upper case only: PDF gives PDFZS, while pdf gives an empty string. ODP is
    // missing from it in any case.
    EXPECT_EQ(GetEstensioneProtetta(u"pdf"_qs), QString());
    EXPECT_EQ(GetEstensioneProtetta(u"docx"_qs), QString());
    EXPECT_EQ(GetEstensioneProtetta(u"ODP"_qs), QString());
    EXPECT_EQ(GetEstensioneNonProtetta(u"pdfzs"_qs), QString());

    // The first two flags need the exact upper-case extension, the others look for the kind inside
    // the name in any case. So a.pdf is a PDF but not proteggibile, and a.pdfzs is a PDF but not
    // protetto.
    const struct {
        const char16_t *nome;
        bool proteggibile, protetto, pdf, doc, immagine, xls, rtf;
    } casi[] = {
        {u"a.PDF", true, false, true, false, false, false, false},
        {u"a.pdf", false, false, true, false, false, false, false},
        {u"a.docx", false, false, false, true, false, false, false},
        {u"a.DOCZS", false, true, false, true, false, false, false},
        {u"a.pdfzs", false, false, true, false, false, false, false},
        {u"a.JPEGZS", false, true, false, false, true, false, false},
        {u"a.xls", false, false, false, false, false, true, false},
        {u"a.RTFZS", false, true, false, false, false, false, true},
        {u"a.txt", false, false, false, false, false, false, false},
        {u"a.DOCXZS", false, true, false, true, false, false, false},
        // Contained anywhere, after any of several dots, in any case.
        {u"v1.2 referto.PdF.bak", false, false, true, false, false, false, false},
        {u"cartella.Doc/nota", false, false, false, true, false, false, false},
        {u"a.pd.f", false, false, false, false, false, false, false},
    };
    for (const auto &c : casi) {
        const QString n = QString::fromUtf16(c.nome);
        EXPECT_EQ(IsEstensioneProteggibile(n), c.proteggibile) << n.toStdString();
        EXPECT_EQ(IsDocumentoProtetto(n), c.protetto) << n.toStdString();
        EXPECT_EQ(IsFilePdf(n), c.pdf) << n.toStdString();
        EXPECT_EQ(IsFileDoc(n), c.doc) << n.toStdString();
        EXPECT_EQ(IsFileImmagine(n), c.immagine) << n.toStdString();
        EXPECT_EQ(IsFileXls(n), c.xls) << n.toStdString();
        EXPECT_EQ(IsFileRtf(n), c.rtf) << n.toStdString();
        // Only the five kinds count here. a.txt is not viewable although TXT has a protected form.
        EXPECT_EQ(IsFileVisualizzabile(n), c.pdf || c.doc || c.immagine || c.xls || c.rtf) << n.toStdString();
    }
}

// Here the last extension counts, as a whole and in any case: relazione.final.PDF passes,
// x.pdf.exe does not, and a bare ZS with no document extension before it is refused.
TEST(EstensioniProtette, StrictTestOfArchivedDocuments)
{
    const std::pair<const char16_t *, bool> casi[] = {
        {u"Esito.pdf", true},     {u"a.DOCX", true},       {u"a.xlsx", true},   {u"a.tiff", true},
        {u"a.PDFZS", true},       {u"a.docxzs", true},     {u"a.JPEG", true},   {u"relazione.final.PDF", true},
        // The containment test of the kinds passes these; the strict one does not.
        {u"a.docm", false},       {u"a.xlsm", false},      {u"x.pdf.exe", false}, {u"a.txt", false},
        {u"senza", false},        {u"cartella.pdf/a", false}, {u"a.ZS", false},
    };
    for (const auto &[nome, atteso] : casi)
        EXPECT_EQ(IsEstensioneDocumentoAmmessa(QString::fromUtf16(nome)), atteso) << QString::fromUtf16(nome).toStdString();
}

TEST_F(DocumentiProtettiTest, ProtectMakesOneAesEntryThat7zAcceptsOnlyWithThePassword)
{
    QString percorso = Documento(u"CERTIFICATO.pdf"_qs, contenuto);
    // On success the argument becomes the archive's path and the plain file is gone. Unlike the
    // bare map, this accepts a lower-case pdf and gives it PDFZS.
    ASSERT_TRUE(ProteggiDocumento(percorso));
    EXPECT_EQ(percorso, dir.filePath(u"CERTIFICATO.PDFZS"_qs));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"CERTIFICATO.pdf"_qs)));
    // The entry keeps the document's own name, lower-case extension included and without its
    // folder.
    EXPECT_EQ(Voci(percorso), (QList<std::pair<QString, int>>{{u"CERTIFICATO.pdf"_qs, ZIP_EM_AES_256}}));
    EXPECT_EQ(Prova7z(percorso, kPassword), 0);
    EXPECT_NE(Prova7z(percorso, u"sbagliata"_qs), 0);
}

TEST_F(DocumentiProtettiTest, UnprotectBesideAndProtectAgainIntoTheSameArchive)
{
    QString archivio = Documento(u"CERTIFICATO.pdf"_qs, contenuto);
    ASSERT_TRUE(ProteggiDocumento(archivio));

    // False puts the copy beside the archive, and true enters it in DocumentiDaProteggere.
    QString piano = SproteggiDocumento(archivio, false, true);
    EXPECT_EQ(piano, dir.filePath(u"CERTIFICATO.PDF"_qs)); // the extension's case is not restored
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(piano), contenuto);
    EXPECT_TRUE(QFileInfo::exists(archivio));
    EXPECT_EQ(DocumentiDaProteggere, QStringList{piano});
    // Listed on disk at once, for the next start after a crash.
    DocumentiDaProteggere.clear();
    RecuperaDocumentiDaProteggere();
    EXPECT_EQ(DocumentiDaProteggere, QStringList{piano});

    InstallazioneDiProva::ScriviFile(piano, "modificato");
    // The archive from the first round still exists, so this has to update it. One entry must
    // remain: CERTIFICATO.PDF takes the place of CERTIFICATO.pdf, although the names differ in
    // case.
    ASSERT_TRUE(ProteggiDocumento(piano));
    EXPECT_EQ(piano, archivio);
    EXPECT_EQ(Voci(archivio), (QList<std::pair<QString, int>>{{u"CERTIFICATO.PDF"_qs, ZIP_EM_AES_256}}));
    piano = SproteggiDocumento(archivio, false, false);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(piano), "modificato");
    // With false as last argument the extraction adds nothing, so the list keeps its single entry.
    EXPECT_EQ(DocumentiDaProteggere.size(), 1);

    QString immagine = Documento(u"referto.jpeg"_qs, "immagine");
    ASSERT_TRUE(ProteggiDocumento(immagine));
    EXPECT_EQ(immagine, dir.filePath(u"referto.JPEGZS"_qs));
    EXPECT_EQ(SproteggiDocumento(immagine, false, false), dir.filePath(u"referto.JPEG"_qs));
}

TEST_F(DocumentiProtettiTest, UnprotectIntoThePrivateTemporaryFolder)
{
    QString archivio = Documento(u"cartella sanitaria.odt"_qs, "riservato");
    ASSERT_TRUE(ProteggiDocumento(archivio));
    // True sends the copy to the private folder, outside the document's own one. It is not listed
    // for protecting again; emptying that folder is what disposes of it.
    const QString piano = SproteggiDocumento(archivio, true, false);
    EXPECT_EQ(piano, GetCartellaTempWindows() + u"cartella sanitaria.ODT"_qs);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(piano), "riservato");
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(GetCartellaTempWindows()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(DocumentiDaProteggere.isEmpty());
    // The folder lies outside dir, so the fixture would not remove the copy.
    SvuotaCartellaTempWindows();
}

TEST_F(DocumentiProtettiTest, WrongPasswordOrDamagedArchiveIsReportedAndKept)
{
    test::RegistratoreMessaggi messaggi;
    QString archivio = Documento(u"idoneita.pdf"_qs, contenuto);
    ASSERT_TRUE(ProteggiDocumento(archivio));
    // Changed after protecting, so the archive is sound but the stored password no longer opens
    // it. The second file fails for the other reason: it is no archive at all.
    VORKAN_ASSERT_OK(ImpostaPasswordDocumentiProtetti(u"un'altra"_qs));
    const QString danneggiato = Documento(u"rotto.PDFZS"_qs, "non un archivio");
    for (const QString &a : {archivio, danneggiato}) {
        // Cleared in each round, so the count of one shows that a single failure gives a single
        // message.
        messaggi.Pulisci();
        EXPECT_EQ(SproteggiDocumento(a, false, true), QString());
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().first().testo, u"File protetto non estrapolato correttamente.\r\n"_qs + a);
        EXPECT_TRUE(QFileInfo::exists(a));
    }
    // A failed extraction must leave no plain file behind, not even an empty or partial one, and
    // nothing in the list.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"idoneita.PDF"_qs)));
    EXPECT_TRUE(DocumentiDaProteggere.isEmpty());
    EXPECT_FALSE(messaggi.Testi().join(u' ').contains(kPassword));
}

TEST_F(DocumentiProtettiTest, ProtectRefusesWhatItCannotVerifyAndKeepsTheDocument)
{
    QString docx = Documento(u"lettera.docx"_qs, "x");
    EXPECT_TRUE(ProteggiDocumento(docx));
    EXPECT_EQ(docx, dir.filePath(u"lettera.DOCXZS"_qs));
    QString odp = Documento(u"lettera.odp"_qs, "x");
    EXPECT_FALSE(ProteggiDocumento(odp)); // no protected form of ODP
    // A refusal leaves the argument as it was, so the caller still holds a path that exists.
    EXPECT_EQ(odp, dir.filePath(u"lettera.odp"_qs));

    // A file already stands under the archive's name but cannot be opened as one. Protecting must
    // give up and keep nota.pdf, the only readable copy.
    Documento(u"nota.PDFZS"_qs, "non un archivio");
    QString nota = Documento(u"nota.pdf"_qs, "x");
    EXPECT_FALSE(ProteggiDocumento(nota));
    EXPECT_TRUE(QFileInfo::exists(nota));

    QString manca = dir.filePath(u"manca.pdf"_qs);
    EXPECT_FALSE(ProteggiDocumento(manca));

    // Takes away what SetUp stored. With no asker registered either, there is no source left for a
    // password.
    ApriRegistro()->remove(u"PasswordDocumentiProtetti"_qs);
    QString senza = Documento(u"senza.pdf"_qs, "x");
    EXPECT_FALSE(ProteggiDocumento(senza)); // no password and nobody to ask
    EXPECT_TRUE(QFileInfo::exists(senza));
}

TEST_F(DocumentiProtettiTest, PasswordIsAskedOnceWhenMissingAndKeptEncrypted)
{
    ApriRegistro()->remove(u"PasswordDocumentiProtetti"_qs);
    // Gives the password it holds (none: nothing) and counts the requests.
    struct Richiesta final : RichiestaPasswordDocumenti {
        // An empty optional means that no password was given, which is different from an empty
        // password.
        std::optional<QString> Chiedi() override
        {
            ++richieste;
            return password;
        }
        std::optional<QString> password = kPassword;
        int richieste = 0;
    } richiesta;
    RegistraRichiestaPasswordDocumenti(&richiesta);
    const int &richieste = richiesta.richieste;
    QString a = Documento(u"a.pdf"_qs, "a");
    QString b = Documento(u"b.pdf"_qs, "b");
    EXPECT_TRUE(ProteggiDocumento(a));
    EXPECT_TRUE(ProteggiDocumento(b));
    // The first call stores the answer and the second finds it there, so the user is asked once
    // and not for each document.
    EXPECT_EQ(richieste, 1);
    EXPECT_EQ(Prova7z(b, kPassword), 0);

    auto registro = ApriRegistro();
    const QString salvata = registro->value(u"PasswordDocumentiProtetti"_qs).toString();
    // This prefix marks an encrypted value; Segreto tells encrypted from plain text in the same
    // cases below.
    EXPECT_TRUE(salvata.startsWith(u"aesgcm1:"_qs));
    EXPECT_FALSE(InstallazioneDiProva::LeggiFile(registro->fileName()).contains(kPassword.toUtf8()));

    // Closes both ways at once: the stored password cannot be opened without its key, and the
    // asker now has none to give.
    richiesta.password.reset();
    QFile::remove(GetPercorsoFileChiave()); // the stored value can no longer be read
    QString c = Documento(u"c.pdf"_qs, "c");
    EXPECT_FALSE(ProteggiDocumento(c));
}

TEST(Segreti, KeyFileIsPrivateAndSecretsOpenOnlyWithIt)
{
    InstallazioneDiProva inst;
    EXPECT_FALSE(CifraSegreto(u"x"_qs)); // no key file yet
    VORKAN_ASSERT_OK(CreaFileChiave());
    const QString chiave = GetPercorsoFileChiave();
    EXPECT_EQ(chiave, GetCartellaConfigurazione() + u"Vorkan.key"_qs);
    EXPECT_EQ(ApriRegistro()->value(u"File_Chiave"_qs).toString(), chiave);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(chiave).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    const QByteArray prima = InstallazioneDiProva::LeggiFile(chiave);
    // Must be harmless to repeat: a new key would make every secret stored so far unreadable.
    VORKAN_ASSERT_OK(CreaFileChiave()); // an existing key is kept
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(chiave), prima);

    const std::optional<QString> cifrato = CifraSegreto(u"segreto è"_qs);
    ASSERT_TRUE(cifrato);
    // Equal texts give different stored values, so whether a secret has changed cannot be told by
    // comparing its encrypted form.
    EXPECT_NE(*cifrato, *CifraSegreto(u"segreto è"_qs)); // a fresh nonce every time
    EXPECT_EQ(DecifraSegreto(*cifrato), u"segreto è"_qs);
    QString alterato = *cifrato;
    // Changes one character, and picks A or B so that the result surely differs. Altered text must
    // be refused, not opened as some other text.
    alterato[alterato.size() - 3] = alterato.at(alterato.size() - 3) == u'A' ? u'B' : u'A';
    EXPECT_FALSE(DecifraSegreto(alterato));
    EXPECT_FALSE(DecifraSegreto(u"in chiaro"_qs));

    // Another installation's key does not open it.
    QFile::remove(chiave);
    VORKAN_ASSERT_OK(CreaFileChiave());
    EXPECT_FALSE(DecifraSegreto(*cifrato));
}

TEST(Segreti, AScopeReadsTheKeyOnceAndForgetsItWhenTheKeyFileIsMade)
{
    InstallazioneDiProva inst;
    VORKAN_ASSERT_OK(CreaFileChiave());
    const QString cifrato = *CifraSegreto(u"segreta"_qs);
    const QString chiave = GetPercorsoFileChiave();
    {
        // Declared for its lifetime: while it exists the key stays in memory, so a load of many
        // rows does not read the file for each one.
        const ChiaveInUso fuori;
        EXPECT_EQ(DecifraSegreto(cifrato), u"segreta"_qs);
        // Read once: the file gone meanwhile still opens the rows of the load.
        ASSERT_TRUE(QFile::remove(chiave));
        {
            // Scopes may nest. The inner one works with the key already held, and its end must not
            // drop it, which the check after the block proves.
            const ChiaveInUso dentro;
            EXPECT_EQ(DecifraSegreto(cifrato), u"segreta"_qs);
        }
        EXPECT_EQ(DecifraSegreto(cifrato), u"segreta"_qs);
        // A new key file is the key from then on.
        VORKAN_ASSERT_OK(CreaFileChiave());
        // Making a key file inside the scope discards the key held so far. Otherwise new secrets
        // would be written with a key that no file holds any more.
        EXPECT_FALSE(DecifraSegreto(cifrato));
        const QString nuovo = *CifraSegreto(u"nuova"_qs);
        EXPECT_EQ(DecifraSegreto(nuovo), u"nuova"_qs);
        ASSERT_TRUE(QFile::remove(chiave));
        EXPECT_EQ(DecifraSegreto(nuovo), u"nuova"_qs);
    }
    // Outside a scope every secret reads the file.
    EXPECT_FALSE(CifraSegreto(u"x"_qs));
}

TEST(Segreti, StoredColumnReadsEveryFormAndSaysWhatToStore)
{
    InstallazioneDiProva inst;
    VORKAN_ASSERT_OK(CreaFileChiave());
    const QString cifrato = *CifraSegreto(u"segreta"_qs);
    // Stands in for an older way of storing: reversing aihccev gives vecchia. Applied to an
    // encrypted value it would spoil it, which the fourth row rules out.
    const auto rovescia = [](const QString &t) {
        QString r = t;
        std::reverse(r.begin(), r.end());
        return r;
    };
    const struct {
        const char *caso;
        QString memorizzato;
        Segreto::FormaPrecedente precedente;
        QString inChiaro;
        bool cifrato;
        bool illeggibile;
    } casi[] = {
        {"vuoto", QString(), nullptr, QString(), false, false},
        {"in_chiaro", u"vecchia"_qs, nullptr, u"vecchia"_qs, false, false},
        {"forma_precedente", u"aihccev"_qs, rovescia, u"vecchia"_qs, false, false},
        {"cifrato_non_passa_dalla_forma_precedente", cifrato, rovescia, u"segreta"_qs, true, false},
        {"cifrato_illeggibile", u"aesgcm1:illeggibile"_qs, nullptr, QString(), true, true},
    };
    for (const auto &c : casi) {
        // precedente turns an older form into plain text. With nullptr, a stored text that is not
        // encrypted is taken as it stands.
        const Segreto s(c.memorizzato, c.precedente);
        EXPECT_EQ(s.InChiaro(), c.inChiaro) << c.caso;
        EXPECT_EQ(s.Memorizzato(), c.memorizzato) << c.caso;
        EXPECT_EQ(s.IsCifrato(), c.cifrato) << c.caso;
        // Stored but not readable is not the same as empty.
        EXPECT_EQ(s.IsIlleggibile(), c.illeggibile) << c.caso;
        // The unreadable row counts as unchanged for an empty text, and PuoRestare agrees. Saving
        // a form whose field came up empty therefore keeps the stored secret instead of wiping it.
        EXPECT_FALSE(s.IsCambiato(c.inChiaro)) << c.caso;
        // Only a protected or empty stored text may stay; an older form is to be protected.
        EXPECT_EQ(s.PuoRestare(c.inChiaro), c.cifrato || c.memorizzato.isEmpty()) << c.caso;
        EXPECT_FALSE(s.PuoRestare(c.inChiaro + u'x')) << c.caso;
    }

    // Empty text is stored as empty, with no encryption. An empty optional is kept for the case
    // where the text cannot be protected.
    EXPECT_EQ(Segreto::DaMemorizzare(QString()), QString());
    const std::optional<QString> nuovo = Segreto::DaMemorizzare(u"nuova"_qs);
    ASSERT_TRUE(nuovo);
    EXPECT_EQ(Segreto(*nuovo).InChiaro(), u"nuova"_qs);
    // Pairs a text with what was just stored for it, so later checks need no new read. What counts
    // is the stored form: plain text there may not stay, even when it matches.
    const Segreto scritto = Segreto::Scritto(u"nuova"_qs, *nuovo);
    EXPECT_TRUE(scritto.IsCifrato());
    EXPECT_TRUE(scritto.PuoRestare(u"nuova"_qs));
    EXPECT_FALSE(Segreto::Scritto(u"nuova"_qs, u"nuova"_qs).PuoRestare(u"nuova"_qs)); // written plain

    // Without the key file nothing can be protected, but an empty text can still be stored.
    QFile::remove(GetPercorsoFileChiave());
    EXPECT_FALSE(Segreto::DaMemorizzare(u"nuova"_qs));
    EXPECT_EQ(Segreto::DaMemorizzare(QString()), QString());
    // Without the key the clear text comes back empty, so callers must ask IsIlleggibile to tell a
    // lost secret from one that was not set.
    EXPECT_EQ(Segreto(cifrato).InChiaro(), QString());
    EXPECT_TRUE(Segreto(cifrato).IsIlleggibile());
    EXPECT_FALSE(Segreto(QString()).IsIlleggibile());
}

} // namespace
