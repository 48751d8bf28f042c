// The ECG report from pictures: the pictures chosen in the open dialog go, sorted, to a
// copy of the practice's Word 97 template with the employee's data, LibreOffice writes the
// visit day's PDF and it is opened; the refusals start no office suite and change nothing.
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/ecg/ecgdaimmagini.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/strumentipdf.h"
#include "tests/support/ufficioinstallato.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;

namespace {

const QString kLettera = QString::fromUtf8(vorkan::test::percorsi::DatiUfficio) + u"/lettera.docx"_qs;
// Ten minutes for a real conversion. The test of the failures replaces this setting with a limit
// of one second.
const QString kTempoLibreOffice = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;

// The bookmark follows the position after sorting, not the order of choice. B.jpg and a.jpg tell
// the two sortings apart: by character code B would come first, ignoring case a does. A single
// picture is both first and last but is shrunk once, to 0.9 and not 0.81.
TEST(ImmaginiEcg, SortedIgnoringCaseTheFirstAndTheLastShrunk)
{
    const struct {
        QStringList scelte;
        QStringList ordine;
        QList<double> fattori;
    } casi[] = {
        {{u"/e/c.jpg"_qs, u"/e/A.jpg"_qs, u"/e/b.jpg"_qs}, {u"/e/A.jpg"_qs, u"/e/b.jpg"_qs, u"/e/c.jpg"_qs}, {0.9, 1.0, 0.9}},
        {{u"/e/uno.jpg"_qs}, {u"/e/uno.jpg"_qs}, {0.9}},
        {{u"/e/B.jpg"_qs, u"/e/a.jpg"_qs}, {u"/e/a.jpg"_qs, u"/e/B.jpg"_qs}, {0.9, 0.9}},
    };
    for (const auto &c : casi) {
        const auto elenco = instruments::InserisciImmaginiEcg(c.scelte);
        QStringList segnalibri, file;
        QList<double> fattori;
        for (const auto &i : elenco) {
            segnalibri << i.segnalibro;
            file << i.file;
            fattori << i.fattore;
        }
        EXPECT_EQ(file, c.ordine);
        EXPECT_EQ(fattori, c.fattori);
        // The expected bookmarks are cut to the number of pictures: two pictures use immagine1 and
        // immagine2 and leave no entry for the third.
        EXPECT_EQ(segnalibri, QStringList({u"immagine1"_qs, u"immagine2"_qs, u"immagine3"_qs}).mid(0, file.size()));
    }
}

// Prepares an installation with a real office suite, a template carrying the bookmarks and two
// employees: 42 with complete data, 43 without birth date, birthplace or separate first name and
// surname. Each test opens its own window, after the switch for this report has been turned on.
class EcgDaImmagini : public test::ProvaVisita
{
protected:
    EcgDaImmagini()
    {
        inst.ImpostaRoot(inst.Cartella(), {}, kTempoLibreOffice);
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        // The spaces around MORANDI ANNA are part of the data. The birth date is stored as
        // 1980-01-04 and is expected in the report as 04/01/1980.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, SESSO, STATO, DAT_NAS, COM_NAS) "
                 u"VALUES (42, 1, ' MORANDI ANNA ', 'MORANDI', 'ANNA', 2, 1, '1980-01-04', 'CAGLIARI');"
                 u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (43, 1, 'PIRAS LIA', 2, 1);"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9601, 'MANSIONI', 1, "
                 u"'SALDATORE', 'S');"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9602, 'MANSIONI', 2, "
                 u"'CARRELLISTA', 'S');"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9603, 'RISULTATI', 1, "
                 u"'RITMO SINUSALE', 'S');"_qs);
        Accendi({core::Interruttore::VarianteECGDaImmagini});
        prototipo = core::GetCartellaPrototipi() + u"ecg da immagini.doc"_qs;
        // The template is made from a plain letter by adding the bookmarks. Three are for
        // pictures, which is as many as a test here gets to place; the others receive the
        // employee's data.
        test::ScriviModelloConSegnalibri(kLettera, prototipo,
                                         {u"immagine1"_qs, u"immagine2"_qs, u"immagine3"_qs, u"nominativo"_qs,
                                          u"comuneNascita"_qs, u"dataNascita"_qs, u"mansione"_qs, u"risultato"_qs});
    }
    ~EcgDaImmagini() override { forms::RegistraStrumentiVisita(nullptr); }

    // A JPEG of the width given, 96 dpi.
    QString Jpeg(const QString &nome, int larghezza) const
    {
        QImage i(larghezza, 60, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        // The resolution is stored per metre: 3780 × 0.0254 is about 96 dots per inch. The test of
        // the PDF relies on it to work out the scale at which each picture was drawn.
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        const QString file = immagini.filePath(nome);
        EXPECT_TRUE(i.save(file, "JPG"));
        return file;
    }
    // Clicks the button and, in the open dialog, picks the named pictures (none: cancels).
    void Clic(forms::TF_Visita &f, const QStringList &nomi)
    {
        // The click does not return until the dialog is closed, so the handler must be installed
        // first and kept alive until the end of the method. Modal windows that are not a file
        // dialog are left alone.
        const auto guida = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            if (!d)
                return;
            if (nomi.isEmpty()) {
                d->reject();
                return;
            }
            d->setDirectory(immagini.path());
            // Several files are typed in the dialog's name box as quoted names separated by
            // spaces, such as "c.jpg" "A.jpg". The box is found by the object name it has in Qt's
            // own dialog, so this does not work with a native one.
            QStringList tra;
            for (const QString &n : nomi)
                tra << u'"' + n + u'"';
            d->findChild<QLineEdit *>(u"fileNameEdit"_qs)->setText(tra.join(u' '));
            // The dialog is accepted only once it recognises as many files as were named.
            // QFileDialog::accept() is protected, so the call goes through QDialog, where it is
            // public; being virtual, it still runs the file dialog's version.
            if (d->selectedFiles().size() == nomi.size())
                static_cast<QDialog *>(d)->accept();
        });
        test::Controllo<QToolButton>(f, u"PSB_ECGDaImg"_qs)->click();
    }
    // A digest of the whole file, compared before and after to prove that the work was done on a
    // copy and the template was not touched.
    static QByteArray Impronta(const QString &file)
    {
        return QCryptographicHash::hash(test::InstallazioneDiProva::LeggiFile(file), QCryptographicHash::Sha256);
    }
    // The date is fixed, so a report is found here only if the window shows 15 March 2024 as the
    // visit day.
    QString Referto(const forms::TF_Visita &f) const
    {
        return f.CartellaDocumentiDipendente().percorso + u"2024_03_15 ECG.pdf"_qs;
    }

    test::InstallazioneDiProva inst;
    test::UfficioInstallato ufficio;
    test::RegistratoreAperture aperture;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir immagini;
    QString prototipo;
};

TEST_F(EcgDaImmagini, TheSortedPicturesAndTheEmployeeMakeTheVisitDaysPdfWhichIsOpened)
{
    const int codice = NuovaVisita(110, 42);
    // The stored date is made one day earlier than the one set in the window below. A report named
    // from the record would be 2024_03_14 and the check for the file would fail.
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = '2024-03-14' WHERE COD_VIS = %1"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"PSB_ECGDaImg"_qs)));
    // The date in the window names the report, saved or not.
    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)->ImpostaData(QDate(2024, 3, 15));
    test::Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Risultato"_qs), 1);
    test::Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Mansione"_qs), 1);
    test::Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs), 2);
    // Widths tell the pictures apart in the PDF.
    Jpeg(u"c.jpg"_qs, 300);
    Jpeg(u"A.jpg"_qs, 100);
    Jpeg(u"b.jpg"_qs, 200);
    const QByteArray modello = Impronta(prototipo);

    Clic(*f, {u"c.jpg"_qs, u"A.jpg"_qs, u"b.jpg"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    const QString pdf = Referto(*f);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The list must hold this path once: the report is opened one time and nothing else is.
    EXPECT_EQ(aperture.Percorsi(), QStringList{pdf});
    EXPECT_EQ(Impronta(prototipo), modello);
    // Runs of spaces and line breaks become single spaces, so the check does not depend on how the
    // page wraps "SALDATORE CARRELLISTA".
    const QString testo = test::TestoPdf(pdf).simplified();
    for (const char *atteso : {"MORANDI ANNA", "CAGLIARI", "04/01/1980", "SALDATORE CARRELLISTA", "RITMO SINUSALE"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << " in " << testo.toStdString();
    // pdfimages lists them in the page's order: A, b, c, the first and the last drawn at 90 %
    // (96 dpi pictures shown at 107 pixels per inch).
    const QStringList righe =
        test::Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf}).second.split(u'\n', Qt::SkipEmptyParts).mid(2);
    // The first two lines, headings and dashes, have been dropped. Counting from 0, column 3 is
    // the width in pixels and column 12 the horizontal resolution on the page.
    QStringList larghezze, ppi;
    for (const QString &r : righe) {
        const QStringList colonne = r.split(u' ', Qt::SkipEmptyParts);
        larghezze << colonne.value(3);
        ppi << colonne.value(12);
    }
    EXPECT_EQ(larghezze, (QStringList{u"100"_qs, u"200"_qs, u"300"_qs}));
    // A 96 dpi picture drawn at 90 % packs its pixels closer: 96 / 0.9 = 106.7, listed as 107. The
    // middle one keeps 96.
    EXPECT_EQ(ppi, (QStringList{u"107"_qs, u"96"_qs, u"107"_qs}));
}

// Looks at the bookmark texts without starting the office suite. Missing data must give an empty
// text, not an invalid date, and the single job must carry no space left over from joining it with
// the secondary ones. The result is the only text inserted at its bookmark instead of replacing
// it.
TEST_F(EcgDaImmagini, AnEmployeeWithoutBirthDateAndSecondaryJobsGivesEmptyAndTrimmedTexts)
{
    auto v = Visita(NuovaVisita(110, 43));
    auto f = Apri(*v);
    test::Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Mansione"_qs), 1);
    QStringList testi;
    for (const auto &s : instruments::SegnalibriEcg(*f))
        testi << s.segnalibro + u'=' + s.testo + (s.sostituisci ? u""_qs : u" (inserito)"_qs);
    EXPECT_EQ(testi, (QStringList{u"risultato= (inserito)"_qs, u"nominativo=PIRAS LIA"_qs, u"comuneNascita="_qs,
                                  u"dataNascita="_qs, u"mansione=SALDATORE"_qs}));
}

TEST_F(EcgDaImmagini, RefusalsAndFailuresOpenNothingAndKeepAnOlderReport)
{
    auto v = Visita(NuovaVisita(110, 42));
    auto f = Apri(*v);
    for (int i = 1; i <= 6; ++i)
        Jpeg(u"%1.jpg"_qs.arg(i), 80);
    Jpeg(u"A.jpg"_qs, 80);
    test::InstallazioneDiProva::ScriviFile(immagini.filePath(u"rotta.jpg"_qs), "non una jpeg");
    const QString pdf = Referto(*f);
    test::InstallazioneDiProva::ScriviFile(pdf, "referto precedente");
    // From here LibreOffice is a stand-in that leaves a mark and fails, or outlasts its
    // one-second limit while the file "lento" exists.
    const QString segno = immagini.filePath(u"avviato"_qs);
    const QString lento = immagini.filePath(u"lento"_qs);
    const QString programma = immagini.filePath(u"soffice"_qs);
    // The script leaves its mark before anything else, so the mark proves the start even when the
    // run fails. With "lento" present, exec turns the shell itself into the sleep, so stopping the
    // process at the time limit leaves no child behind.
    test::InstallazioneDiProva::ScriviFile(programma, "#!/bin/sh\ntouch '" + segno.toUtf8() + "'\n[ -e '"
                                                          + lento.toUtf8() + "' ] && exec sleep 600\nexit 1\n");
    QFile(programma).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    inst.ImpostaRoot(inst.Cartella(), {},
                     u"<LibreOffice><Programma>"_qs + programma + u"</Programma><Timeout>1</Timeout></LibreOffice>"_qs);
    const QByteArray modello = Impronta(prototipo);

    // One message serves both ends: cancelling the dialog counts as choosing 0 pictures, and six
    // are one more than the five allowed.
    const QString congruo = u"Non sono state selezionate un numero di immagini non congruo (0 o più di 5)"_qs;
    const struct {
        const char *caso;
        QStringList scelte;
        bool senzaPrototipo;
        bool oltreIlLimite;
        QString messaggio; // in the one message
        bool avviato;      // LibreOffice was started
    } casi[] = {
        {"six pictures", {u"1.jpg"_qs, u"2.jpg"_qs, u"3.jpg"_qs, u"4.jpg"_qs, u"5.jpg"_qs, u"6.jpg"_qs}, false, false,
         congruo, false},
        {"cancelled", {}, false, false, congruo, false},
        {"unreadable picture", {u"A.jpg"_qs, u"rotta.jpg"_qs}, false, false, immagini.filePath(u"rotta.jpg"_qs), false},
        {"office failure", {u"A.jpg"_qs}, false, false, u"non riuscita"_qs, true},
        {"office time-out", {u"A.jpg"_qs}, false, true, u"tempo massimo"_qs, true},
        {"missing template", {u"A.jpg"_qs}, true, false, u"Il prototipo \"ecg da immagini.doc\" non è presente"_qs,
         false},
    };
    for (const auto &c : casi) {
        // The template is removed and not written again, so this case has to stay last in the
        // table.
        if (c.senzaPrototipo) {
            ASSERT_TRUE(QFile::remove(prototipo));
        }
        QFile::remove(segno);
        if (c.oltreIlLimite)
            test::InstallazioneDiProva::ScriviFile(lento, "x");
        else
            QFile::remove(lento);
        messaggi.Pulisci();
        Clic(*f, c.scelte);
        // This one stops the test, because the next check reads the first message and needs it to
        // exist.
        ASSERT_EQ(messaggi.Testi().size(), 1) << c.caso << ": " << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(messaggi.Testi().first().contains(c.messaggio))
            << c.caso << ": " << messaggi.Testi().first().toStdString();
        // The mark separates refusals from failures: a wrong number of pictures, an unreadable
        // picture and a missing template must all be noticed before the office suite is started.
        EXPECT_EQ(QFileInfo::exists(segno), c.avviato) << c.caso;
        EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(pdf), "referto precedente") << c.caso;
        EXPECT_TRUE(aperture.Percorsi().isEmpty()) << c.caso;
        if (!c.senzaPrototipo) {
            EXPECT_EQ(Impronta(prototipo), modello) << c.caso;
        }
    }
}

} // namespace
