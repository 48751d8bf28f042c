// The MiniDrugScan and Daisy PDF searches and the MiniDrugScan import of the visit window.
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/droghe/pdfstrumenti.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

// A file of the folder made secondi before now (its modification time set back).
QString File(const QTemporaryDir &dir, const QString &nome, int secondi = 0)
{
    const QString file = dir.filePath(nome);
    test::InstallazioneDiProva::ScriviFile(file, test::PdfUnaPagina("referto"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    // The age is counted from the application's clock, the one a test can fix, and not from the
    // system time; 60 makes a file one minute old.
    EXPECT_TRUE(f.setFileTime(core::Adesso().addSecs(-secondi), QFileDevice::FileModificationTime));
    return file;
}

TEST(PdfStrumenti, PatternsAreExpandedInOnePassOverThePattern)
{
    // Day and month have one digit, so the expected 05 and 03 also show the zero padding.
    const QDate marzo(2024, 3, 5);
    struct Caso {
        const char16_t *modello, *cognome, *nome, *atteso;
    };
    // Inserted text must not be read again. Replacing one placeholder after another would turn
    // "Emma_mm" into "E03a_03", and the surname "gg" with the name "aaaa" into "052024". The word
    // "cognome" also contains "nome", so it has to be recognised whole from its first letter.
    const Caso casi[] = {
        {u"cognome_nome_aaaammgg", u"BETA", u"ALFA", u"BETA_ALFA_20240305"},
        {u"nome_mm", u"ROSSI", u"Emma", u"Emma_03"},          // the name's "mm" is not read again
        {u"COGNOME gg-mm", u"ROSSI", u"ANNA", u"COGNOME 05-03"}, // exact case only
        {u"cognomenome", u"gg", u"aaaa", u"ggaaaa"},
        {u"", u"ROSSI", u"ANNA", u""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ComponiModelloMds(QString::fromUtf16(c.modello), QString::fromUtf16(c.cognome),
                                    QString::fromUtf16(c.nome), marzo),
                  QString::fromUtf16(c.atteso))
            << QString::fromUtf16(c.modello).toStdString();
}

TEST(PdfStrumenti, MiniDrugScanTakesTheFirstLowerCasePdfHoldingThePattern)
{
    QTemporaryDir dir;
    // Comes first by name and holds the pattern, but its ".PDF" ending rules it out.
    File(dir, u"a_BETA_ALFA_20240305_report.PDF"_qs);
    // The pattern is found whatever the case of the file name, so this file wins over the exact
    // match after it.
    const QString giusto = File(dir, u"b_beta_alfa_20240305_report.pdf"_qs);
    File(dir, u"c_BETA_ALFA_20240305_report.pdf"_qs);
    EXPECT_EQ(CercaPdfMds(dir.path(), u"BETA_ALFA_20240305"_qs), giusto);
    EXPECT_TRUE(CercaPdfMds(dir.path(), u"GAMMA"_qs).isEmpty());
    // Every name contains the empty string, so an empty pattern needs its own check; otherwise the
    // first PDF of the folder would be taken.
    EXPECT_TRUE(CercaPdfMds(dir.path(), QString()).isEmpty());
}

TEST(PdfStrumenti, DaisyTakesTheOneRecentPdfOrOffersSeveral)
{
    // A fixed clock gives the same present to the ages set by File and to the search, so the
    // two-day limit can be tested to the hour.
    core::ImpostaOrologio(QDateTime::currentDateTime());
    QTemporaryDir dir;
    // 49 hours is one hour beyond the two days allowed, so this file is known but too old.
    const QString vecchio = File(dir, u"rossi_vecchio.pdf"_qs, 49 * 3600);
    File(dir, u"ROSSI_maiuscolo.PDF"_qs);
    const QString unico = File(dir, u"Rossini_1.pdf"_qs, 60); // a longer surname holds ROSSI too
    QStringList righe;
    // One candidate remains and is returned without a dialog, and no line is added to righe.
    EXPECT_EQ(CercaPdfDaisy(dir.path(), u"ROSSI"_qs, righe), unico);
    EXPECT_TRUE(righe.isEmpty());
    EXPECT_TRUE(CercaPdfDaisy(dir.path(), u"BIANCHI"_qs, righe).isEmpty());
    // With no file for the surname the result is empty and righe carries the reason.
    EXPECT_EQ(righe, QStringList{u"Cognome dipendente non individuato tra i file presenti"_qs});

    righe.clear();
    QFile::remove(unico);
    // With the recent file gone, the old one is not returned but named in the message, which keeps
    // "too old" distinct from "not found".
    EXPECT_TRUE(CercaPdfDaisy(dir.path(), u"rossi"_qs, righe).isEmpty());
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe.first().contains(vecchio) && righe.first().endsWith(u", ma file non generato nei 2 giorni precedenti."_qs));

    // Three recent files now compete, so the choice goes to the dialog; the old one is still in
    // the folder.
    const QString secondo = File(dir, u"rossi_2.pdf"_qs, 10);
    File(dir, u"rossi_1.pdf"_qs, 20);
    File(dir, u"rossi_3.pdf"_qs, 30);
    righe.clear();
    QString scelto;
    (void)test::GuidaSeleziona(
        [&] {
            scelto = CercaPdfDaisy(dir.path(), u"ROSSI"_qs, righe);
            return core::EsitoDialogo::Confermato;
        },
        [](core::TF_Seleziona &d) {
            EXPECT_EQ(d.windowTitle(), u"Seleziona il file Pdf da importare."_qs);
            // Two files are ticked but a single path comes back: rossi_2.pdf, which is ahead of
            // rossi_3.pdf both by name and by age.
            test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"rossi_2.pdf"_qs, u"rossi_3.pdf"_qs});
            test::Conferma(d);
        });
    EXPECT_EQ(scelto, secondo);
    EXPECT_TRUE(righe.isEmpty());
    core::ImpostaOrologio({});
}

class MiniDrugScanVisita : public test::ProvaVisita
{
protected:
    MiniDrugScanVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        // The names must match those in the file names of the test, because the search patterns
        // are built from the employee's surname and name.
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'BETA', NOME = 'ALFA' WHERE COD_DIP = 10;"_qs);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_MDS(true);
        p.SetPATH_MDS(pdf.path());
        // For this visit the two patterns become BETA_ALFA_20240305_report and
        // BETA_ALFA_20240305_verbale.
        p.SetREP_STX(u"cognome_nome_aaaammgg_report"_qs);
        p.SetVER_STX(u"cognome_nome_aaaammgg_verbale"_qs);
        const int codice = NuovaVisita(105);
        // SQL dates are month first, so this is 5 March 2024. It is set before the visit is
        // loaded, so the window sees it.
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/05/2024' WHERE COD_VIS = %1;"_qs.arg(codice));
        v = Visita(codice);
        f = Apri(*v);
    }
    // Withdraws the pointer to strumenti while that member still exists.
    ~MiniDrugScanVisita() override { forms::RegistraStrumentiVisita(nullptr); }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir pdf;
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(MiniDrugScanVisita, TheReportIsCopiedAndTheMissingVerbaleTold)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_ImpMds"_qs)));
    File(pdf, u"beta_alfa_20240305_report.pdf"_qs);
    // Present, but with a ".PDF" ending, so the search treats it as missing.
    File(pdf, u"BETA_ALFA_20240305_verbale.PDF"_qs);
    test::Controllo<QToolButton>(*f, u"I_ImpMds"_qs)->click();
    // Both outcomes share one message: a missing verbale does not stop the copy of the report, and
    // the pattern that was sought is shown to help find the file.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Report pdf copiato con SUCCESSO : beta_alfa_20240305_report.pdf\r\n"
                          u"Non è stato individuato il file Verbale di MinidrugScan : \r\nBETA_ALFA_20240305_verbale"_qs});
    // The copy gets a fixed title and the date as day, month and year, 05032024, in place of the
    // scanner program's name.
    EXPECT_TRUE(QFileInfo::exists(f->CartellaDocumentiDipendente().percorso + u"REPORT DRUG TEST05032024.pdf"_qs));

    // A folder that does not exist is reported as a wrong setting and not as missing files; the
    // open window picks up the new path at the click.
    test::Personalizzazioni()->SetPATH_MDS(pdf.filePath(u"manca"_qs));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpMds"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La cartella per i file Pdf di MiniDrugScan non è stata impostata "
                                            u"correttamente nelle Personalizzazioni."_qs});
}

} // namespace
