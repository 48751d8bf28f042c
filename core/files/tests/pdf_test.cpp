/*
 * Joins and protects PDF files and stores the owner password, with the command line tools qpdf and
 * pdftotext as outside judges of the output. The first two tests read sample files from the test
 * data folder and write into a temporary one, where the target already has old content: success
 * must replace it, failure must keep its bytes and leave no work file. The last test needs an
 * installation of its own, because the password is kept in its settings and can be read only with
 * its key file.
 */
#include "core/files/impostazioni.h"
#include "core/files/pdf.h"
#include "core/files/segreti.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/strumentipdf.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::Esegui;
using vorkan::test::InstallazioneDiProva;

namespace {

const QString kDati = vorkan::test::CartellaDati() + u'/';

TEST(Pdf, UnisciPdfJoinsInListOrder)
{
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"unione.pdf"_qs);
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    QString errore;
    // Created before the join so that it can record the progress the join reports; it stays in
    // place for the failing joins further down.
    test::RegistratoreAvanzamento avanzamento;
    // The order due, uno, tre is neither alphabetical nor numeric, so the text positions checked
    // below can only come from the list.
    ASSERT_TRUE(UnisciPdf({kDati + u"due.pdf"_qs, kDati + u"uno.pdf"_qs, kDati + u"tre.pdf"_qs}, destinazione, &errore))
        << errore.toStdString();
    EXPECT_EQ(Esegui(u"qpdf"_qs, {u"--check"_qs, destinazione}).first, 0);
    EXPECT_EQ(Esegui(u"qpdf"_qs, {u"--show-npages"_qs, destinazione}).second.trimmed(), u"6"_qs);
    const QString testo = Esegui(u"pdftotext"_qs, {destinazione, u"-"_qs}).second;
    const qsizetype secondo = testo.indexOf(u"Secondo pagina 2"_qs);
    const qsizetype primo = testo.indexOf(u"Primo pagina 1"_qs);
    const qsizetype terzo = testo.indexOf(u"Terzo pagina 1"_qs);
    // indexOf gives -1 for a missing text. Only secondo needs the explicit test: once it is at
    // least 0, a missing primo or terzo breaks the chain.
    EXPECT_TRUE(secondo >= 0 && secondo < primo && primo < terzo) << testo.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"unione.pdf"_qs});
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().first().testi, QStringList{u"Unione documenti pdf"_qs});
    // The progress counts source files: three files, so a total of 3, which must be reached before
    // the display closes.
    EXPECT_EQ(avanzamento.Totale(), 3);
    EXPECT_EQ(avanzamento.Corrente(), 3);
    EXPECT_FALSE(avanzamento.Aperto());

    // A damaged file and one with a password: the error names it, the old target stays.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(destinazione);
    const QString rotto = dir.filePath(u"rotto.pdf"_qs);
    InstallazioneDiProva::ScriviFile(rotto, "non un pdf");
    const QString cifrato = dir.filePath(u"cifrato.pdf"_qs);
    // The values after --encrypt are user password, owner password and key length. With a user
    // password the file cannot be opened without one, unlike the output of ProteggiPdf.
    ASSERT_EQ(Esegui(u"qpdf"_qs, {u"--encrypt"_qs, u"utente"_qs, u"padrone"_qs, u"256"_qs, u"--"_qs,
                                  kDati + u"due.pdf"_qs, cifrato})
                  .first,
              0);
    for (const QString &difettoso : {rotto, cifrato}) {
        errore.clear();
        // The sound file comes first, so the error has to pick out the second source.
        EXPECT_FALSE(UnisciPdf({kDati + u"uno.pdf"_qs, difettoso}, destinazione, &errore));
        EXPECT_TRUE(errore.startsWith(difettoso)) << errore.toStdString();
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), prima); // a failed join leaves the old target
        EXPECT_FALSE(avanzamento.Aperto());
    }
    EXPECT_EQ(QDir(dir.path()).entryList({u".pdf-*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    // An empty list is a failure and not an empty document; the error pointer can be left out.
    EXPECT_FALSE(UnisciPdf({}, destinazione));
}

// With a space and a non-ASCII letter, this matches in qpdf only if both sides encode it the same
// way.
const QString kPadrone = u"padrone è"_qs;

// What qpdf reports of a file opened with that password (none: as a reader opens it).
QString Cifratura(const QString &pdf, const QString &password = {})
{
    QStringList argomenti{u"--show-encryption"_qs, pdf};
    if (!password.isEmpty())
        argomenti.prepend(u"--password="_qs + password);
    return Esegui(u"qpdf"_qs, argomenti).second;
}

TEST(Pdf, ProteggiPdfSetsOnlyTheOwnerPassword)
{
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"protetto.pdf"_qs);
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    QString errore;
    ASSERT_TRUE(ProteggiPdf(kDati + u"uno.pdf"_qs, destinazione, kPadrone, &errore)) << errore.toStdString();
    const QString lettore = Cifratura(destinazione);
    // Opened without a password, the file can be read, printed and extracted from, while the
    // listed changes are refused. The line feed right after the equals sign proves an empty user
    // password: any character in between would break the match.
    for (const char16_t *riga :
         {u"R = 6", u"User password = \n", u"Supplied password is user password", u"extract for any purpose: allowed",
          u"print high resolution: allowed", u"modify document assembly: not allowed", u"modify forms: not allowed",
          u"modify annotations: not allowed", u"modify other: not allowed", u"file encryption method: AESv3"})
        EXPECT_TRUE(lettore.contains(QString::fromUtf16(riga))) << lettore.toStdString();
    EXPECT_TRUE(Cifratura(destinazione, kPadrone).contains(u"Supplied password is owner password"_qs));
    EXPECT_EQ(Esegui(u"qpdf"_qs, {u"--requires-password"_qs, destinazione}).first, 3); // encrypted, opens freely
    EXPECT_TRUE(Esegui(u"pdftotext"_qs, {destinazione, u"-"_qs}).second.contains(u"Primo pagina 1"_qs));

    // In place: the plain file becomes the protected one.
    const QString copia = dir.filePath(u"copia.pdf"_qs);
    ASSERT_TRUE(QFile::copy(kDati + u"due.pdf"_qs, copia));
    ASSERT_TRUE(ProteggiPdf(copia, copia, kPadrone, &errore)) << errore.toStdString();
    EXPECT_TRUE(Cifratura(copia, kPadrone).contains(u"Supplied password is owner password"_qs));

    // A blank password, a protected source and a damaged one fail and leave the target.
    const QString rotto = dir.filePath(u"rotto.pdf"_qs);
    InstallazioneDiProva::ScriviFile(rotto, "non un pdf");
    const QByteArray prima = InstallazioneDiProva::LeggiFile(destinazione);
    // Two blanks count as no password. copia was protected above with kPadrone, and it is refused
    // as a source even though that same password is given.
    const std::pair<QString, QString> difetti[] = {
        {kDati + u"uno.pdf"_qs, u"  "_qs}, {copia, kPadrone}, {rotto, kPadrone}};
    for (const auto &[sorgente, password] : difetti) {
        errore.clear();
        EXPECT_FALSE(ProteggiPdf(sorgente, destinazione, password, &errore)) << sorgente.toStdString();
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), prima);
    }
    EXPECT_EQ(QDir(dir.path()).entryList({u".pdf-*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}

TEST(Pdf, OwnerPasswordIsAnEncryptedInstallationSecret)
{
    InstallazioneDiProva inst;
    // Three answers must stay apart: an empty string means that no password is set, a text is the
    // password, and nullopt means that one is stored but cannot be read.
    EXPECT_EQ(GetPasswordProprietarioPdf(), QString());
    VORKAN_ASSERT_OK(ImpostaPasswordProprietarioPdf(kPadrone));
    EXPECT_EQ(GetPasswordProprietarioPdf(), kPadrone);
    auto registro = ApriRegistro();
    EXPECT_TRUE(registro->value(u"PasswordProprietarioPdf"_qs).toString().startsWith(u"aesgcm1:"_qs));
    // The raw settings file is searched as well, since the prefix of one value says nothing about
    // a plain copy elsewhere in it.
    EXPECT_FALSE(InstallazioneDiProva::LeggiFile(registro->fileName()).contains(kPadrone.toUtf8()));

    // A stored password the key no longer opens is not taken for none.
    QFile::remove(GetPercorsoFileChiave());
    EXPECT_EQ(GetPasswordProprietarioPdf(), std::nullopt);
    // Clearing works although the key is gone, and takes the state from unreadable back to none.
    VORKAN_ASSERT_OK(ImpostaPasswordProprietarioPdf(QString()));
    EXPECT_EQ(GetPasswordProprietarioPdf(), QString());
}

} // namespace
