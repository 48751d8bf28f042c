// The Cosmed exchange of the spirometry page, with a stand-in suite that answers the
// request with a real GDT result and PDF report.
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;

namespace {

class CosmedVisita : public test::ProvaVisita
{
protected:
    CosmedVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        // The request is checked against this row: number 42 becomes 000042, sex 2 stays 2, and
        // the month-first '04/01/1980' becomes 01041980, day first.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, SESSO, STATO, DAT_NAS) "
                 u"VALUES (42, 1, 'VERDINI ANNA', 'VERDINI', 'ANNA', 2, 1, '04/01/1980');"_qs);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_COSMED(true);
        p.SetPATH_COSMED(scambio.path() + u'/');
        p.SetPDF_COSMED(true);
        v = Visita(NuovaVisita(109, 42));
        f = Apri(*v);
        // The import selects this outcome by its text, so the list must hold it; it is added only
        // when absent, to avoid a duplicate.
        if (test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs)->findText(u"Normale"_qs) < 0)
            test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs)->addItem(u"Normale"_qs);
        // A note that is already there lets the tests see that a good import adds to it and a
        // refused one leaves it alone.
        test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"Riferisce tosse."_qs);
    }
    ~CosmedVisita() override { forms::RegistraStrumentiVisita(nullptr); }

    QString File(const QString &nome) const { return scambio.filePath(nome); }
    // The suite's turn: the stand-in answers the request.
    void Suite()
    {
        // QProcess::execute waits for the program to end, so the result is complete on return and
        // no polling is needed. A request must have been exported before.
        EXPECT_EQ(QProcess::execute(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto),
                                    {u"cosmed"_qs, scambio.path()}),
                  0);
    }
    QString Testo(const char *nome) const
    {
        const auto *e = f->findChild<QLineEdit *>(QString::fromLatin1(nome));
        // A field that does not exist gives a marker text, so a wrong name shows up in the
        // comparison instead of crashing the test.
        return e ? e->text() : u"<manca>"_qs;
    }
    QStringList Valori() const
    {
        QStringList valori;
        for (const char *nome : {"MLE_M_FVC_M", "MLE_M_FVC_T", "MLE_FVC_M", "MLE_FVC_T", "MLE_M_FEV1_M", "MLE_M_FEV1_T",
                                 "MLE_FEV1_FVC_M", "MLE_FEV1_FVC_T", "MLE_PEF_M", "MLE_PEF_T", "MLE_PEF_2575_M",
                                 "MLE_PEF_2575_T", "MLE_FEF_25_M", "MLE_FEF_25_T", "MLE_FEF_75_M", "MLE_FEF_75_T"})
            valori << Testo(nome);
        return valori;
    }
    // The path is built with the application's own naming function and the date shown in the
    // window, so it follows the window if the date changes.
    QString Copia() const
    {
        return core::GeneraNomeFileReportSpirometria(
            f->CartellaDocumentiDipendente().percorso, u".pdf"_qs,
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)->LeggiData());
    }
    // The result file with one text replaced; the length parts are not checked on reading.
    void Altera(const QByteArray &da, const QByteArray &a)
    {
        QByteArray dati = test::InstallazioneDiProva::LeggiFile(File(u"XXXXCOSM.GDT"_qs));
        // Without this check a text that is no longer in the file would leave the result intact,
        // and the case would test nothing. The replacement below touches every occurrence.
        ASSERT_TRUE(dati.contains(da)) << da.toStdString();
        test::InstallazioneDiProva::ScriviFile(File(u"XXXXCOSM.GDT"_qs), dati.replace(da, a));
    }
    // Nothing of the result reached the window.
    void NienteCambiato()
    {
        // The parentheses make a list of 16 null strings, which compare equal to the empty text of
        // the untouched fields.
        EXPECT_EQ(Valori(), QStringList(16));
        EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(), u"Riferisce tosse."_qs);
        EXPECT_FALSE(QFileInfo::exists(Copia()));
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir scambio;
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(CosmedVisita, TheSuitesResultFillsTheEditsNotesOutcomeAndFilesTheReport)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspPTFSuite"_qs)));
    f->findChild<QLineEdit *>(u"MLE_AltezzaAudio"_qs)->setText(u"168"_qs);
    test::Controllo<QToolButton>(*f, u"I_EspPTFSuite"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata correttamente."_qs});
    const QByteArray richiesta = test::InstallazioneDiProva::LeggiFile(File(u"COSMXXXX.GDT"_qs));
    // A GDT line is a three-digit length, a four-digit field number, the content and CR LF, all
    // counted in the length. The first line has 3 + 4 + 4 + 2 = 13, hence 013. The second is
    // compared only up to its leading zeros, because the rest depends on the size of the request.
    EXPECT_TRUE(richiesta.startsWith("01380006301\r\n014810000")) << richiesta.toStdString();
    EXPECT_TRUE(richiesta.contains("\r\n0153000000042\r\n0163101VERDINI\r\n0133102ANNA\r\n017310301041980\r\n"
                                   "01031102\r\n0123622168\r\n"))
        << richiesta.toStdString();

    Suite();
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpPTFSuite"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata correttamente."_qs});
    // The page shows a decimal comma where the file has a point. For FEV1 the file gives the
    // limits 3.20 and 4.00, and the expected 3,60 is their midpoint.
    EXPECT_EQ(
        Valori(),
        (QStringList{u"4,52"_qs, u"4,55"_qs, u"4,52"_qs, u"4,55"_qs, u"3,80"_qs, u"3,60"_qs, u"84,07"_qs, u"83,00"_qs,
                     u"9,10"_qs, u"9,00"_qs, u"4,20"_qs, u"4,00"_qs, u"2,10"_qs, u"2,10"_qs, u"8,00"_qs, u"7,80"_qs}));
    EXPECT_FALSE(Testo("MLE_M_FVC_SC").isEmpty()); // the recalculation ran
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(),
              u"Riferisce tosse.\nSPIROMETRIA NORMALE"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs)->currentText(), u"Normale"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"normale"_qs);
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(Copia()).startsWith("%PDF-"));
}

TEST_F(CosmedVisita, AnotherPersonOrABrokenResultChangesNothing)
{
    // The suite answers a request, so one has to be exported before there is a result to alter.
    test::Controllo<QToolButton>(*f, u"I_EspPTFSuite"_qs)->click();
    Suite();
    const QString file = File(u"XXXXCOSM.GDT"_qs);
    const struct {
        const char *caso;
        QByteArray da, a;
        QString messaggio;
    } casi[] = {
        {"another birth date", "310301041980", "310302041980",
         u"Valori non caricati perchè i dati del dipendente non corrispondono con quelli presenti nel file "_qs + file},
        {"another date format", "310301041980", "31030104198", {}},
        {"swapped limits",
         "Predetto - FEV1\r\n01384613.20\r\n01384624.00",
         "Predetto - FEV1\r\n01384624.00\r\n01384613.20",
         {}},
        {"a limit not a number", "84624.00", "8462quattro", {}},
        {"a short line", "\r\n0149218", "\r\n01\r\n0149218", {}},
    };
    const QByteArray originale = test::InstallazioneDiProva::LeggiFile(file);
    for (const auto &c : casi) {
        // The intact result is restored first, so that the alterations do not add up from case to
        // case.
        test::InstallazioneDiProva::ScriviFile(file, originale);
        Altera(c.da, c.a);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpPTFSuite"_qs)->click();
        ASSERT_EQ(messaggi.Testi().size(), 1) << c.caso;
        // Where no text is given, it is enough that a single error names the file.
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(messaggi.Testi().first(), c.messaggio) << c.caso;
        }
        EXPECT_TRUE(messaggi.Testi().first().contains(file)) << c.caso;
        EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Errore) << c.caso;
        // The window is not reset between cases, so even a partial import in an earlier one would
        // still be seen here.
        NienteCambiato();
    }
    QFile::remove(file);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpPTFSuite"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file "_qs + file + u" non è presente nel computer."_qs});
}

TEST_F(CosmedVisita, OnlyAReportInsideTheExchangeFolderIsFiled)
{
    test::Controllo<QToolButton>(*f, u"I_EspPTFSuite"_qs)->click();
    Suite();
    QTemporaryDir fuori;
    // The report exists and is a real PDF, so its place outside the exchange folder is the only
    // reason to refuse it.
    const QString estraneo = fuori.filePath(u"Spirometria.pdf"_qs);
    test::InstallazioneDiProva::ScriviFile(estraneo, test::PdfUnaPagina("estraneo"));
    const QString file = File(u"XXXXCOSM.GDT"_qs);
    QByteArray dati = test::InstallazioneDiProva::LeggiFile(file);
    const qsizetype inizio = dati.indexOf("6305");
    const QByteArray altro = QString(estraneo).replace(u'/', u'\\').toLocal8Bit();
    // The three characters before field 6305 are its length, so the cut at inizio - 3 drops the
    // whole old line and all that follows. The new length is the path plus 3 + 4 + 2 = 9: a path
    // of 31 bytes gives 40, written 040.
    dati = dati.left(inizio - 3) + QByteArray::number(altro.size() + 9).rightJustified(3, '0') + "6305" + altro
        + "\r\n";
    test::InstallazioneDiProva::ScriviFile(file, dati);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpPTFSuite"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata con AVVERTIMENTI : \nFile PDF non trovato."_qs});
    // A refused report costs only a warning; the measured values are imported all the same.
    EXPECT_EQ(Testo("MLE_M_FVC_M"), u"4,52"_qs);
    EXPECT_FALSE(QFileInfo::exists(Copia()));

    // Without PDF_COSMED the report is not looked for.
    test::Personalizzazioni()->SetPDF_COSMED(false);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpPTFSuite"_qs)->click();
    // The result still names the outside report, yet no warning appears once the setting is off.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata correttamente."_qs});

    test::Personalizzazioni()->SetPATH_COSMED({});
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_EspPTFSuite"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il percorso della cartella per i file GDT non è stata trovata."_qs});
}

} // namespace
