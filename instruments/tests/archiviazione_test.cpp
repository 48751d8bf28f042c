// Every import that files a document among the employee's documents, run with a document
// root that cannot hold the employee's folder: each tells it, and nothing changes, neither
// in the window nor in the program's working folder.
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/droghe/diana.h"
#include "instruments/droghe/pdfstrumenti.h"
#include "instruments/ecg/ecg.h"
#include "instruments/spirometri/mirspiro.h"
#include "tests/support/attesafile.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

using namespace vorkan;

namespace {

class ArchiviazioneStrumenti : public test::ProvaVisita
{
protected:
    ArchiviazioneStrumenti()
    {
        test::ScriviInstallazione(inst, {});
        forms::RegistraStrumentiVisita(&strumenti);
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'ANNA', DAT_NAS = '01/01/1980' "
                 u"WHERE COD_DIP = 10;"_qs);
        // The document root is a file: no employee's folder can be made in it.
        QString radice = core::GetCartellaDocumenti();
        radice.chop(1);
        QDir(radice).removeRecursively();
        QDir().mkpath(QFileInfo(radice).path());
        test::InstallazioneDiProva::ScriviFile(radice, "non una cartella");
        core::ApriRegistro()->setValue(u"Strumenti/PercorsoMirSpiro"_qs, strumento.path() + u'/');
    }
    ~ArchiviazioneStrumenti() override { forms::RegistraStrumentiVisita(nullptr); }

    QString File(const QString &nome, const QByteArray &dati = test::PdfUnaPagina("referto")) const
    {
        const QString file = QDir(strumento.path()).filePath(nome);
        test::InstallazioneDiProva::ScriviFile(file, dati);
        return file;
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir strumento, lavoro;
};

TEST_F(ArchiviazioneStrumenti, NoImportFilesOutsideTheEmployeesFolderOrChangesTheVisitWithoutIt)
{
    struct Caso {
        const char *strumento;
        int esame;
        // The instrument's files and settings, then the import.
        std::function<void(records::TR_Personalizzazioni &, forms::TF_Visita &)> prepara;
        std::function<void(forms::TF_Visita &)> importa;
    };
    const QString oggi = core::Adesso().date().toString(u"ddMMyyyy"_qs);
    const Caso casi[] = {
        {"Edan ECG", 110,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_EDANECG(true);
             p.SetPATH_EDANECG_PATH_PDF(strumento.path());
             p.SetPATH_TOUCHECG_PDF_REGEX(u"IDPAZIENTE*ORA"_qs);
             File(u"ECG_000010_"_qs + oggi + u".pdf"_qs);
         },
         instruments::ImportaPdfEdanEcg},
        {"MiniDrugScan", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_MDS(true);
             p.SetPATH_MDS(strumento.path());
             p.SetREP_STX(u"cognome_nome_report"_qs);
             File(u"rossi_anna_report.pdf"_qs);
         },
         instruments::ImportaPdfMds},
        {"Daisy", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetDAISY_PDF(strumento.path());
             File(u"ROSSI_spirometria.pdf"_qs);
         },
         instruments::ImportaPdfDaisy},
        {"MIR Spiro", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGES_MIRSPIRO(true);
             p.SetMIRSPIRO_PDF(true);
             // This employee's request, then the results that answer it.
             QFile richiesta(File(u"Patient.SRV"_qs, "[Identification]\r\nID=VRKN10\r\n"));
             ASSERT_TRUE(richiesta.open(QIODevice::ReadWrite));
             ASSERT_TRUE(richiesta.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                               QFileDevice::FileModificationTime));
             File(u"Results.wsp"_qs, "[Session]\r\nSessionTime=09:30\r\nFVC=4.52 4.40 103\r\n");
         },
         instruments::ImportaMirSpiro},
        {"WinSpiroPro", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             core::ApriRegistro()->setValue(u"Strumenti/PercorsoWinspiro"_qs, strumento.path() + u'/');
             p.SetGEST_WINSPIROPRO(true);
             p.SetWINSPIROPRO_PDF(strumento.path());
             QFile richiesta(File(u"Patient.SRV"_qs, "[Identification]\r\nID=VRKN10\r\n"));
             ASSERT_TRUE(richiesta.open(QIODevice::ReadWrite));
             ASSERT_TRUE(richiesta.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                               QFileDevice::FileModificationTime));
             File(u"Results.wsp"_qs, "[Session]\r\nSessionTime=09:30\r\nFVC=4.52 4.40 103\r\n");
             File(u"ROSSI ANNA.pdf"_qs);
         },
         instruments::ImportaWinSpiroPro},
        {"touchECG", 110,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_TOUCHECG(true);
             p.SetPATH_TOUCHECG_EXAM_PDF(strumento.path());
             File(u"ECG ROSSI ANNA.pdf"_qs);
         },
         instruments::ImportaPdfTouchEcg},
        {"Diana", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &f) {
             p.SetGES_DIANA(true);
             p.SetDIANA_PATH_INSTALL(QString::fromUtf8(VORKAN_STRUMENTO_FINTO));
             instruments::EsportaDiana(f);
             ASSERT_TRUE(test::AttendiFile(f.property("FilePdfDiana").toString()));
         },
         instruments::ImportaDiana},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.strumento);
        records::PersonalizzazioniCorrenti = std::make_unique<records::TR_Personalizzazioni>(core::tstrUpdate);
        auto v = Visita(NuovaVisita(c.esame));
        auto f = Apri(*v);
        c.prepara(*records::PersonalizzazioniCorrenti, *f);
        const QStringList fileStrumento = QDir(strumento.path()).entryList(QDir::Files);
        messaggi.Pulisci();
        const QString prima = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(lavoro.path()));
        const auto ritorno = qScopeGuard([&] { QDir::setCurrent(prima); });
        c.importa(*f);
        QDir::setCurrent(prima);
        EXPECT_TRUE(QDir(lavoro.path()).isEmpty()) << QDir(lavoro.path()).entryList().join(u' ').toStdString();
        EXPECT_FALSE(f->Modificata());
        EXPECT_EQ(t.Scalare(u"SELECT COALESCE(ORA_VIS, '') FROM VISITE WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS()))
                      .toString(),
                  QString());
        EXPECT_EQ(QDir(strumento.path()).entryList(QDir::Files), fileStrumento);
        ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(messaggi.Testi().front().startsWith(forms::MessaggioCartellaNonDisponibile))
            << messaggi.Testi().front().toStdString();
        f.reset();
        QDir(strumento.path()).removeRecursively();
        QDir().mkpath(strumento.path());
    }
}

} // namespace
