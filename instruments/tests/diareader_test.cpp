// The DIA Reader exchange of the visit window, with a stand-in reader program that reads the
// request and writes a real export, PDF report and log line.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/tests/segnisostanze.h"
#include "tests/support/attesafile.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace vorkan;

namespace {

// The stamp is the moment below written as year, month, day, hour, minute and second: 2024 03 05
// 10 00 00. It names the export files while the moment sets the clock, so the two must change
// together.
const QString kStampa = u"20240305100000"_qs;
const QDateTime kMomento(QDate(2024, 3, 5), QTime(10, 0));

// Prepares the settings and the visit but leaves the window closed, because a test may first need
// to place files in the data folder. Finestra opens it when the test is ready. The clock is fixed
// so that the tests can move it to the exact limits of the time check on the PDF.
class DIAReaderVisita : public test::ProvaVisita
{
protected:
    DIAReaderVisita()
    {
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Dott. Nicolò Sanna"_qs}}, {}, {}});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        core::ImpostaOrologio(kMomento);
        t.Esegui(u"UPDATE AZIENDE SET COM_LEG = 'Cagliari' WHERE COD_AZI = 1;"_qs);
        // The closing slash matters: the paths below are made by plain joining, as in dati +
        // "Export/".
        dati = dir.filePath(u"dia/"_qs);
        QDir().mkpath(dati);
        // The reader is started without arguments: a script hands the stand-in its data
        // folder and what its operator would type.
        programma = dir.filePath(u"DIAReader"_qs);
        test::InstallazioneDiProva::ScriviFile(
            programma,
            (u"#!/bin/sh\nexec \"%1\" diareader \"%2\" \"ROSSI ANNA\" %3\n"_qs)
                .arg(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), dati, kStampa)
                .toUtf8());
        // A newly written file has no execute permission, and without it the script could not be
        // started as a program.
        QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGES_DIA_READER(true);
        p.SetDIA_PATH_INSTALL(programma);
        p.SetDIA_PATH_EXPORT(dati);
        p.SetDIA_PDF(true);
        // Only the number is kept; the record is loaded by Finestra, after the date below has been
        // stored.
        visita = NuovaVisita(105);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/05/2024' WHERE COD_VIS = %1;"_qs.arg(visita));
    }
    ~DIAReaderVisita() override
    {
        forms::RegistraStrumentiVisita(nullptr);
        // The fixed clock outlives the fixture object, so it is cleared here and does not reach
        // the next test.
        core::ImpostaOrologio({});
    }

    // Loads the visit again from the database and replaces v, so an earlier window must be
    // destroyed before a second call: it was opened on the record that this call frees. It also
    // fills cartella, so Copia gives a useful path only after it.
    std::unique_ptr<forms::TF_Visita> Finestra()
    {
        v = Visita(visita);
        auto f = Apri(*v);
        cartella = f->CartellaDocumentiDipendente().percorso;
        EXPECT_FALSE(cartella.isEmpty());
        return f;
    }
    // The request, then the stand-in's export.
    void Esporta(forms::TF_Visita &f)
    {
        test::Controllo<QToolButton>(f, u"I_EspDIAReader"_qs)->click();
        // A failed ASSERT leaves this method only; the test that called it goes on.
        ASSERT_TRUE(test::AttendiFile(dati + u"Export/"_qs + kStampa + u".xml"_qs));
    }
    static QString Segni(const forms::TF_Visita &f)
    {
        return test::SegniSostanze(test::Controllo<QTableWidget>(f, u"ASG_SostanzeTestDroghe"_qs));
    }
    // The copy of the visit's day in the employee's folder.
    QString Copia(const QString &estensione) const
    {
        // The name is worked out at each call with the settings of that moment, so the same
        // arguments give another file once the naming option changes.
        return core::GeneraNomeFileDrugTest(cartella, estensione, QDate(2024, 3, 5));
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir dir;
    test::PersonalizzazioniDiProva studio;
    QString dati, programma, cartella;
    int visita = 0;
    std::unique_ptr<records::TR_Visita> v;
};

TEST_F(DIAReaderVisita, RequestImportCopiesAndTheShowingOfTheStoredPictures)
{
    // The file has a section whose Content is empty and another that the request has no reason to
    // touch.
    const QByteArray prima = "[OperatorId]\r\nTitle=Medico\r\nContent=\r\n[Altro]\r\nX = 1\r\n";
    test::InstallazioneDiProva::ScriviFile(dati + u"EditReportForm.ini"_qs, prima);
    auto f = Finestra();
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspDIAReader"_qs)));
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)));
    Esporta(*f);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ROSSI ANNA"_qs);
    // Content is filled in place, the missing sections are added at the end, and the unrelated one
    // keeps even the spaces in "X = 1". Lines end in CR LF, and the ò is the single byte F2 of
    // Windows-1252.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(dati + u"EditReportForm.ini"_qs),
              QByteArray("[OperatorId]\r\nTitle=Medico\r\nContent=Dott. Nicol\xF2 Sanna\r\n[Altro]\r\nX = 1\r\n"
                         "[LocationCompany]\r\nContent=Officine Sarde\r\n[Location]\r\nContent=Cagliari\r\n"));
    // The stand-in read the request.
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(dati + u"Export/"_qs + kStampa + u".xml"_qs)
                    .contains("<Content>Officine Sarde</Content>"));

    messaggi.Pulisci();
    // Ten minutes after the stamp, and the PDF is still accepted.
    core::ImpostaOrologio(kMomento.addSecs(600));
    test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(Segni(*f), u"-N----P"_qs); // OPI negative, cannabinoids positive, no BUP row
    EXPECT_EQ(f->findChild<QLineEdit *>(u"MLE_QtUrina"_qs)->text(), u"70"_qs);
    EXPECT_FALSE(test::Controllo<QLabel>(*f, u"I_DIAReader"_qs)->pixmap().isNull());
    // The table has six columns before a successful import; the seventh holds the pictures.
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs)->columnCount(), 7);
    EXPECT_EQ(QFileInfo(Copia(u".xml"_qs)).fileName(), u"DRUG TEST05032024.xml"_qs);
    EXPECT_TRUE(QFileInfo::exists(Copia(u".xml"_qs)));
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(Copia(u".pdf"_qs)).startsWith("%PDF-"));
    // The request had put the worker's name on the clipboard; the import must take it off again.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(core::GetCartellaLog() + u"diareader.log"_qs));

    // The cassette picture runs the same import.
    f->findChild<QLineEdit *>(u"MLE_QtUrina"_qs)->clear();
    QTest::mouseClick(test::Controllo<QLabel>(*f, u"I_DIAReader"_qs), Qt::LeftButton);
    // The field was emptied just before the click, so the 70 can only come from the second import.
    EXPECT_EQ(f->findChild<QLineEdit *>(u"MLE_QtUrina"_qs)->text(), u"70"_qs);

    // Reopened, the visit shows the pictures again.
    f.reset();
    // Safe against the replaced record because the first window was reset above. Nothing is
    // imported in this window, so the pictures must come from what was stored.
    auto riaperta = Finestra();
    EXPECT_FALSE(test::Controllo<QLabel>(*riaperta, u"I_DIAReader"_qs)->pixmap().isNull());
    EXPECT_EQ(test::Controllo<QTableWidget>(*riaperta, u"ASG_SostanzeTestDroghe"_qs)->columnCount(), 7);
    // Indexes start at zero: this is the seventh row, the one marked positive, in the column added
    // for pictures.
    EXPECT_NE(test::Controllo<QTableWidget>(*riaperta, u"ASG_SostanzeTestDroghe"_qs)->cellWidget(6, 6), nullptr);
}

TEST_F(DIAReaderVisita, ThePdfOutOfTimeTheProtectedCopyAndTheDateFirstName)
{
    // Set before protection is switched on further down, since both making the archive and opening
    // it again depend on it.
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-documenti!"_qs));
    auto f = Finestra();
    Esporta(*f);
    messaggi.Pulisci();
    // One second past the limit: 601 seconds from the stamp is refused, while 600 is accepted
    // further down. The clock is earlier than the stamp here, so the limit holds in both
    // directions.
    core::ImpostaOrologio(kMomento.addSecs(-601));
    test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file pdf \"%1Export/%2_referto.pdf\" sembra fuori orario."_qs.arg(
                                    dati, kStampa)});
    EXPECT_FALSE(QFileInfo::exists(Copia(u".pdf"_qs)));
    // The time check concerns the PDF alone; the XML of the same import is filed all the same.
    EXPECT_TRUE(QFileInfo::exists(Copia(u".xml"_qs)));

    // Protected, the PDF becomes its archive, which opens again; the XML stays plain.
    test::Personalizzazioni()->SetGEST_DOC_CRY(true);
    // From here the name starts with the date, so the copies of the second import cannot be
    // confused with the XML left by the first.
    studio.NOM_FIL_DAT = true;
    core::ImpostaOrologio(kMomento.addSecs(-600));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    const QString xml = Copia(u".xml"_qs);
    EXPECT_EQ(QFileInfo(xml).fileName(), u"2024_03_05 DRUG TEST.xml"_qs);
    EXPECT_TRUE(QFileInfo::exists(xml));
    const QString archivio = Copia(u".PDFZS"_qs);
    ASSERT_TRUE(QFileInfo::exists(archivio));
    // The archive takes the place of the PDF; a readable copy beside it would defeat the
    // protection.
    EXPECT_FALSE(QFileInfo::exists(Copia(u".pdf"_qs)));
    const QString piano = core::SproteggiDocumento(archivio, true, false, true);
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(piano).startsWith("%PDF-"));
}

TEST_F(DIAReaderVisita, AnotherEmployeeOrADamagedExportChangesNothing)
{
    auto f = Finestra();
    Esporta(*f);
    const QString export_ = dati + u"Export/"_qs;
    const auto ultimo = [&](const QString &nome, const QByteArray &contenuto) {
        test::InstallazioneDiProva::ScriviFile(export_ + nome, contenuto);
        QFile file(export_ + nome);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    };
    QByteArray altro = test::InstallazioneDiProva::LeggiFile(export_ + kStampa + u".xml"_qs);
    // Only the capitals differ, so the comparison of the name has to be exact about case.
    altro.replace("<SampleId>ROSSI ANNA</SampleId>", "<SampleId>Rossi Anna</SampleId>");
    ultimo(u"a.xml"_qs, altro);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Nel file xml non sembra essere presente il dipendene correntemente selezionato"_qs});
    EXPECT_EQ(Segni(*f), u"-------"_qs);
    // Still six columns: the one for the pictures is added only when the import goes through.
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs)->columnCount(), 6);
    EXPECT_TRUE(test::Controllo<QLabel>(*f, u"I_DIAReader"_qs)->pixmap().isNull());
    EXPECT_FALSE(QFileInfo::exists(Copia(u".xml"_qs)));
    EXPECT_FALSE(QFileInfo::exists(Copia(u".pdf"_qs)));

    // The elements are never closed, so this is not well-formed XML. It is stamped after a.xml and
    // so becomes the newest in its turn.
    ultimo(u"b.xml"_qs, "<Export><Cassette>");
    messaggi.Pulisci();
    // No import has succeeded in this window, so the picture is shown by hand before it is
    // clicked.
    test::Controllo<QLabel>(*f, u"I_DIAReader"_qs)->setVisible(true);
    // The picture's click runs the import too.
    QTest::mouseClick(test::Controllo<QLabel>(*f, u"I_DIAReader"_qs), Qt::LeftButton);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // Naming b.xml also proves that the import picked the newest file and not a.xml or the first
    // export.
    EXPECT_TRUE(messaggi.Testi().first().contains(export_ + u"b.xml"_qs)) << messaggi.Testi().first().toStdString();
    EXPECT_EQ(Segni(*f), u"-------"_qs);
    EXPECT_FALSE(QFileInfo::exists(Copia(u".xml"_qs)));
}

} // namespace
