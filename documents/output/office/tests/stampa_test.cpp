/*
 * Checks printing and conversion with a shell script in place of the system's print command.
 * ComandoDiProva writes the script and names it in the settings; a test then prints, and reads
 * back the recorded arguments and the copy of the printed file. The last test goes through the
 * registered core interface instead of calling the print function directly.
 */
#include "documents/output/office/stampa.h"

#include "core/documents/ufficio.h"
#include "tests/support/ufficioinstallato.h"
#include "documents/output/office/tests/strumenti.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// A print command that records its arguments and keeps the file it was given.
struct ComandoDiProva {
    ComandoDiProva()
    {
        // The script appends one argument per line to "argomenti". Its second loop leaves the last
        // argument in f, which is the file to print, and that file is copied to "stampato.pdf"
        // while it still exists. Since the arguments are appended, a second print with the same
        // object would add to the first one's list.
        const QByteArray cartella = dir.path().toUtf8();
        programma = test::ScriviScript(dir.filePath(u"lp"_qs),
                                       "for a in \"$@\"; do echo \"$a\" >> '" + cartella
                                           + "/argomenti'; done\nfor a in \"$@\"; do f=\"$a\"; done\ncp \"$f\" '"
                                           + cartella + "/stampato.pdf'\n");
        // The settings name the script as the print program, so printing runs it instead of a real
        // one.
        installazione.ImpostaRoot(dir.path() + u'/', {},
                                  u"<Stampa><Programma>"_qs + programma + u"</Programma></Stampa>"_qs + test::kTempoLibreOffice);
    }
    QStringList Argomenti() const
    {
        // Empty lines are dropped, the one after the final newline included, so an empty argument
        // would not show up in the list.
        return QString::fromUtf8(InstallazioneDiProva::LeggiFile(dir.filePath(u"argomenti"_qs)))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    QString programma;
};

TEST(Stampa, TheDocumentGoesAsPdfToThePrintCommand)
{
    ComandoDiProva lp;
    ASSERT_EQ(GetComandoStampa(), lp.programma);
    ImpostaStampanteScelta(u"Ufficio"_qs);
    // No printer is passed here, so the one chosen just above has to appear after -d.
    const core::Esito e = InviaAllaStampante(kDatiOffice + u"certificato.docx"_qs, u"Certificato"_qs);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const QStringList argomenti = lp.Argomenti();
    ASSERT_EQ(argomenti.size(), 5);
    EXPECT_EQ(argomenti.mid(0, 4), (QStringList{u"-d"_qs, u"Ufficio"_qs, u"-t"_qs, u"Certificato"_qs}));
    EXPECT_TRUE(argomenti[4].endsWith(u".pdf"_qs));
    // Reads the script's copy, because the file named in the arguments is a temporary conversion.
    EXPECT_TRUE(test::TestoPdf(lp.dir.filePath(u"stampato.pdf"_qs)).contains(u"Certificato di idoneita"_qs));
    // The converted copy does not outlive the job.
    EXPECT_FALSE(QFileInfo::exists(argomenti[4]));
    // The choice is held outside this test, so it is cleared for the tests that follow.
    ImpostaStampanteScelta({});
}

TEST(Stampa, AFailingCommandOrAMissingFileIsReported)
{
    ComandoDiProva lp;
    const core::Esito manca = InviaAllaStampante(lp.dir.filePath(u"manca.pdf"_qs), u"x"_qs);
    EXPECT_FALSE(manca);
    EXPECT_TRUE(manca.messaggio.contains(u"manca.pdf"_qs));
    // Overwrites the script at the path the settings already name: the next print runs a command
    // that writes to stderr and exits with 1, and its text has to reach the error message.
    test::ScriviScript(lp.programma, "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    const core::Esito e = InviaAllaStampante(kDatiOffice + u"certificato.docx"_qs, u"x"_qs, u"Nessuna"_qs);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.contains(u"does not exist"_qs)) << e.messaggio.toStdString();
}

// The document code below the office layer prints and converts through it once installed.
TEST(Stampa, TheInstalledInterfaceConvertsAndPrints)
{
    ComandoDiProva lp;
    const test::UfficioInstallato installato;
    ASSERT_NE(core::GetUfficioDocumenti(), nullptr);
    core::UfficioDocumenti &ufficio = *core::GetUfficioDocumenti();
    const QString pdf = lp.dir.filePath(u"certificato.pdf"_qs);
    const core::Esito convertito = ufficio.ConvertiInPdf(kDatiOffice + u"certificato.docx"_qs, pdf);
    ASSERT_TRUE(convertito) << convertito.messaggio.toStdString();
    EXPECT_TRUE(test::TestoPdf(pdf).contains(u"Certificato di idoneita"_qs));
    // Another format by the target's extension; one it does not know is refused.
    const QString docx = lp.dir.filePath(u"giudizio.DOCX"_qs);
    // The extension is in capitals on purpose: the target format must be found whatever the case.
    const core::Esito word = ufficio.ConvertiDocumento(kDatiOffice + u"giudizio.odt"_qs, docx);
    ASSERT_TRUE(word) << word.messaggio.toStdString();
    EXPECT_GT(QFileInfo(docx).size(), 0);
    EXPECT_FALSE(ufficio.ConvertiDocumento(kDatiOffice + u"giudizio.odt"_qs, lp.dir.filePath(u"giudizio.rtf"_qs)));
    // The interface takes the printer before the title, so the expected -d and -t values also show
    // that the two are not swapped.
    const core::Esito stampato = ufficio.StampaDocumento(pdf, u"Ufficio"_qs, u"Certificato"_qs);
    ASSERT_TRUE(stampato) << stampato.messaggio.toStdString();
    // The last argument is the given path itself: a file that is already a PDF goes to the command
    // without a converted copy.
    EXPECT_EQ(lp.Argomenti(), (QStringList{u"-d"_qs, u"Ufficio"_qs, u"-t"_qs, u"Certificato"_qs, pdf}));
    // Takes the registration back while installato is still alive.
    core::RegistraUfficioDocumenti(nullptr);
}

} // namespace
