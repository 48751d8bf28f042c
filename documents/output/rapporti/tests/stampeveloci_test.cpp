// The employee's quick prints: saved under free names in the employee's folder, signed through
// a stand-in FirmaCerta that is waited for, and previewed otherwise.
#include "documents/output/rapporti/stampeveloci.h"

#include "core/files/cartelle.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/rapporti/tests/archiviostampe.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "forms/registry/f_selezionastampe.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using forms::TF_SelezionaStampe;
using test::ArchivioStampe;

namespace {

// Runs the quick prints of one employee and of a whole company from start to finish and checks
// what they leave behind: PDFs on disk, their extracted text, the count of previews, the list of
// opened files and the messages shown. The prints open modal dialogs, so each helper installs a
// responder first and only then starts the print, which blocks until its windows are answered. The
// fixtures build on ArchivioStampe and add layouts, settings or visits before the print reads
// them. The free-name rule is also tested alone, on a temporary folder.
TEST(StampeVeloci, FreePdfNames)
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    EXPECT_EQ(PercorsoPdfLibero(cartella, u"X"_qs), cartella + u"X.PDF"_qs);
    for (const char *f : {"X.PDF", "X (1).PDF"})
        test::InstallazioneDiProva::ScriviFile(cartella + QString::fromLatin1(f), "x");
    // With X.PDF and X (1).PDF both taken, the count moves on to the first free number, 2.
    EXPECT_EQ(PercorsoPdfLibero(cartella, u"X"_qs), cartella + u"X (2).PDF"_qs);
}

class NoteDipendente : public ArchivioStampe
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // before the layouts are added.
        ArchivioStampe::SetUp();
        // Each layout holds just an x in the nomeDipendente element, so the employee's name can
        // reach the PDF text only if the print fills that element.
        for (const char *nome : {"informativa GDPR 2016 679 per dipendenti.html",
                                 "informativa firma elettronica avanzata.html"})
            test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + QString::fromLatin1(nome),
                                                   "<html><body><p id=\"nomeDipendente\">x</p></body></html>");
    }
    // Ticks both notices with save (and sign), and closes every preview.
    void Stampa(bool firma)
    {
        // The responder must stay alive while the print runs, hence the named variable. It goes
        // out of scope with this method, so a second run gets a fresh one.
        const auto timer = RispondiScelta([](int) { return true; }, firma);
        StampaVeloceDipendente(nullptr, 1, 501);
    }
};

TEST_F(NoteDipendente, SavedInTheEmployeesFolderAndPreviewed)
{
    Stampa(false);
    QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 2) << pdf.join(u'\n').toStdString();
    for (const QString &f : pdf) {
        EXPECT_TRUE(f.contains(u"ROSSI MARIO"_qs)) << f.toStdString();
        // The check above looks at the path, this one at the page: a file with the right name but
        // an unfilled layout would fail here.
        EXPECT_TRUE(test::TestoPdf(f).contains(u"ROSSI MARIO"_qs)) << f.toStdString();
    }
    EXPECT_EQ(anteprime, 2);
    EXPECT_TRUE(consegna.aperti.isEmpty());
    // A second run keeps the first documents and numbers its own.
    Stampa(false);
    const QStringList dopo = Pdf();
    ASSERT_EQ(dopo.size(), 4);
    for (const QString &f : pdf)
        EXPECT_TRUE(dopo.contains(f));
    // The number goes before the extension, so this filter picks out the second run's files: two
    // of the four.
    EXPECT_EQ(dopo.filter(u" (1).PDF"_qs).size(), 2);
    // Nothing of the layouts' working copies is left.
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).filter(u"informativa"_qs).isEmpty());
}

// A fresh installation's own layouts: both notices are made, naming the employee.
class NoteDipendenteInstallazione : public ArchivioStampe
{
protected:
    void SetUp() override
    {
        ArchivioStampe::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so the test never runs with
        // layouts half written.
        ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    }
};

TEST_F(NoteDipendenteInstallazione, TheShippedLayoutsMakeEachNotice)
{
    // Declared outside the inner block, so the texts can still be read once the responder is gone.
    test::RegistratoreMessaggi messaggi;
    {
        const auto timer = RispondiScelta([](int) { return true; }, false);
        StampaVeloceDipendente(nullptr, 1, 501);
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 2) << pdf.join(u'\n').toStdString();
    for (const QString &f : pdf)
        EXPECT_TRUE(test::TestoPdf(f).contains(u"ROSSI MARIO"_qs)) << f.toStdString();
}

TEST_F(NoteDipendente, FirmaCertaIsWaitedForAndItsPdfsOpenedAtTheEnd)
{
    const QString programma = installazione.Cartella() + u"firmacerta.sh"_qs;
    // The pause makes waiting visible: if the print did not wait, the argument file would be
    // missing or short when it is read below. The script appends, so the runs for both notices add
    // up in one file, and the quoted arguments keep a path with spaces on one line.
    test::InstallazioneDiProva::ScriviFile(
        programma, "#!/bin/sh\nsleep 0.2\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$0.txt\"\n");
    // The owner's execute bit is added to the existing permissions, because the system does not
    // start a script without it.
    QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
    // A reference, not a copy: the setters must change the loaded settings themselves, and do so
    // before the print starts.
    records::TR_Personalizzazioni &p = *test::Personalizzazioni();
    p.SetGES_FIRMACERTA(true);
    p.SetPAT_FIRMACERTA(programma);
    p.SetFIRMACERTA_PEM(u"/c/firma.pem"_qs);
    Stampa(true);
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 2);
    // Signing takes the place of the preview: no preview is shown, and both PDFs are opened
    // instead.
    EXPECT_EQ(anteprime, 0);
    EXPECT_EQ(consegna.aperti.size(), 2);
    for (const QString &f : pdf)
        EXPECT_TRUE(consegna.aperti.contains(f)) << f.toStdString();
    QFile f(programma + u".txt"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 6);
    // The first file signed is also the first opened, so opening keeps the signing order.
    EXPECT_EQ(righe[0], consegna.aperti[0]);
    EXPECT_EQ(righe[1], u"0"_qs);
    // absolutePath gives no trailing slash, so the expected text adds it before the next option.
    EXPECT_TRUE(righe[2].startsWith(u"TargetDir="_qs + QFileInfo(pdf[0]).absolutePath() + u"/;OverwriteFile=1;"_qs))
        << righe[2].toStdString();
    EXPECT_TRUE(righe[2].contains(u";OpenPdfAfterSign=0;BiometricData=1;"_qs));
    // The PEM setting goes out as the last option under its own key, BiometricDataSignerCertFile.
    // The visit's tests fill the CERT setting instead and expect BiometricDataPdfSignerCertFile.
    EXPECT_TRUE(righe[2].endsWith(u";BiometricDataSignerCertFile=/c/firma.pem"_qs)) << righe[2].toStdString();
}

// Two employees and three visits: 601 (ROSSI, February) and 602 (BIANCHI, January) are medical
// visits, 603 is a March audiometry. The visit codes run against the dates, so a print ordered by
// code would be told apart from one ordered by date.
class MultiplaAzienda : public ArchivioStampe
{
protected:
    void SetUp() override
    {
        ArchivioStampe::SetUp();
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (901, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (902, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (502, 1, 'BIANCHI LUCA', 'BIANCHI', 'LUCA', '1985-01-01');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (601, 501, 1, '2024-02-10', 1, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (602, 502, 1, '2024-01-05', 1, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (603, 501, 1, '2024-03-01', 2, 2);
)SQL"_qs);
        // The fixed word lets a test count the certificates, and the surname shows whose each one
        // is.
        test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"certificato idoneita.html"_qs,
                                               "<html><body><p>CERTIFICATO</p><p id=\"cognomeDipendente\">x</p>"
                                               "</body></html>");
    }
    // The fitness certificates of the period, per employee and on the desktop as asked.
    void Stampa(const QDate &da, const QDate &a, bool neiDipendenti, bool sulDesktop)
    {
        // One responder serves both dialogs of the print, the chooser and then the period, and
        // tells them apart by type.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            if (w->property("risposto").toBool())
                return;
            // Marked before the click, so a window seen again while it is still open is not
            // answered twice.
            w->setProperty("risposto", true);
            if (auto *d = qobject_cast<TF_SelezionaStampe *>(w)) {
                auto *stampe = test::Controllo<QTableWidget>(*d, u"ASG_Stampe"_qs);
                // The row is found by the print number 3 kept in the description cell's user data,
                // so the order of the rows does not matter.
                for (int r = 0; r < stampe->rowCount(); ++r)
                    if (stampe->item(r, TF_SelezionaStampe::ColDescrizione)->data(Qt::UserRole).toInt() == 3)
                        stampe->item(r, TF_SelezionaStampe::ColSel)->setCheckState(Qt::Checked);
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
            } else if (auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w)) {
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(da);
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(a);
                test::Controllo<core::TML_CheckBox>(*f, u"MLCHB_DocDip"_qs)->setChecked(neiDipendenti);
                test::Controllo<core::TML_CheckBox>(*f, u"MLChB_UltCopiaDesktop"_qs)->setChecked(sulDesktop);
                test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
            }
        });
        StampaVeloceAzienda(nullptr, 1);
    }

    // Texts pile up over a whole test, so a test that prints twice has to compare them before its
    // second run.
    test::RegistratoreMessaggi messaggi;
};

TEST_F(MultiplaAzienda, OneMergedPdfInVisitOrder)
{
    Stampa(QDate(2024, 1, 1), QDate(2024, 3, 31), false, false);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    ASSERT_EQ(consegna.aperti.size(), 1);
    const QString unito = consegna.aperti[0];
    // The file name carries the day of printing, so its expected ending is built from today's
    // date.
    const QString oggi = QDate::currentDate().toString(u"ddMMyyyy"_qs);
    EXPECT_TRUE(unito.endsWith(u" MULTIPLA - PERIODO DAL 01012024 AL 31032024 STAMPATO IL "_qs + oggi + u".PDF"_qs))
        << unito.toStdString();
    // qpdf exits with 0 only when it finds neither errors nor warnings in the merged file.
    EXPECT_EQ(test::Esegui(u"qpdf"_qs, {u"--check"_qs, unito}).first, 0);
    ASSERT_EQ(test::PaginePdf(unito), 2);
    const QString testo = test::TestoPdf(unito);
    // The audiometry is no medical visit; January's visit comes first.
    EXPECT_LT(testo.indexOf(u"BIANCHI"_qs), testo.indexOf(u"ROSSI"_qs)) << testo.toStdString();
    EXPECT_EQ(testo.count(u"CERTIFICATO"_qs), 2);
    // The same day again replaces it; no working file is left.
    Stampa(QDate(2024, 1, 1), QDate(2024, 3, 31), false, false);
    // Unlike the employee's notices, the merged file gets no number: the same path is opened
    // twice, and still two pages, not four, show that it was rewritten and not extended.
    EXPECT_EQ(consegna.aperti, (QStringList{unito, unito}));
    EXPECT_EQ(test::PaginePdf(unito), 2);
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).filter(u"idoneita_"_qs).isEmpty());
}

// A visit whose employee is not in the archive is left out of the merged PDF and named
// with the reason; the others are printed.
TEST_F(MultiplaAzienda, AVisitWithoutItsWorkerIsLeftOutAndNamed)
{
    // No employee has code 999, while the visit keeps its date and stays inside the period.
    t.Esegui(u"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 601"_qs);
    Stampa(QDate(2024, 1, 1), QDate(2024, 3, 31), false, false);
    // The list of visits left out comes before the closing message, and the run still ends
    // normally. The reason is in the first message's details, with the visit's date as 10/02/2024.
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Le seguenti visite non sono state stampate:"_qs,
                                             u"Elaborazione terminata"_qs}));
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.endsWith(
        u" 10/02/2024: Dipendente o azienda della visita 601 non trovati."_qs))
        << messaggi.Messaggi()[0].dettagli.toStdString();
    ASSERT_EQ(consegna.aperti.size(), 1);
    EXPECT_EQ(test::PaginePdf(consegna.aperti[0]), 1);
    EXPECT_TRUE(test::TestoPdf(consegna.aperti[0]).contains(u"BIANCHI"_qs));
}

TEST_F(MultiplaAzienda, OnlyOtherExamsInThePeriod)
{
    // The only visit in March is 603, the audiometry, so the run stops with this message instead
    // of the closing one and makes no PDF.
    Stampa(QDate(2024, 3, 1), QDate(2024, 3, 31), false, false);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna visita medica trovata nel periodo impostato"_qs});
    EXPECT_TRUE(consegna.aperti.isEmpty());
}

TEST_F(MultiplaAzienda, PerEmployeeWithTheDesktopCopy)
{
    Stampa(QDate(2024, 1, 1), QDate(2024, 3, 31), true, true);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    // With one file per employee there is no merged PDF to open.
    EXPECT_TRUE(consegna.aperti.isEmpty());
    const QString desktop = QDir(core::GetCartellaDesktop())
                                .filePath(QDate::currentDate().toString(u"dd MM yyyy"_qs) + u" IDONEITA ACME"_qs);
    // entryList sorts by name by default, so BIANCHI comes first although the check does not sort.
    // The space before .PDF is part of the expected name.
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files),
              (QStringList{u"BIANCHI LUCA IDONEITA DEL 05 01 2024 .PDF"_qs, u"ROSSI MARIO IDONEITA DEL 10 02 2024 .PDF"_qs}));
    const QStringList nelleCartelle = Pdf();
    // Two and not four: the desktop copies are not among the files Pdf() lists, so these are the
    // employees' own documents.
    ASSERT_EQ(nelleCartelle.size(), 2);
    EXPECT_EQ(nelleCartelle.filter(u"ROSSI MARIO"_qs).size(), 1);
    EXPECT_EQ(nelleCartelle.filter(u"BIANCHI LUCA"_qs).size(), 1);
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).filter(u"idoneita_"_qs).isEmpty());
}

} // namespace
