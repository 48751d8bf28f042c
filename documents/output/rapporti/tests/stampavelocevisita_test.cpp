// The visit's quick prints: each chosen print from its own list, saved under free names in the
// visit's folder, signed through FirmaCerta (waited for) or SignPro, and previewed otherwise.
#include "documents/output/rapporti/stampeveloci.h"

#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/output/rapporti/tests/archiviostampe.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "records/exams/registrazione.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace vorkan;
using namespace vorkan::documents;
using forms::TF_SelezionaStampe;

namespace {

constexpr quint32 kVisitaMedica = quint32(1) << 6;

// The periodic medical visit 700 of 15 June 2024, a spirometry of May in its window, an AUDIT-C
// exam type never done, and the layouts of the certificate, the record, the spirometry and the
// AUDIT-C (the privacy notice's is missing).
class StampaVisita : public test::ArchivioStampe
{
protected:
    void SetUp() override
    {
        ArchivioStampe::SetUp();
        records::RegistraModuliEsami();
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (901, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (903, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDITC) VALUES (904, 'ESAMI', 4, 'AUDIT C', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (700, 501, 1, '2024-06-15', 1, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS, NOTE)
  VALUES (701, 501, 1, '2024-05-02', 3, 2, 'SOFFIO REGOLARE');
)SQL"_qs);
        for (const auto &[file, testo] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"certificato idoneita.html", "CERTIFICATO"},
                 {"cartella sanitaria periodica.html", "CARTELLA"},
                 {"spirometria.html", "SPIROMETRIA"},
                 {"audit c.html", "AUDIT"}})
            test::InstallazioneDiProva::ScriviFile(
                core::GetCartellaPrototipi() + QString::fromLatin1(file),
                QByteArray("<html><body><p>") + testo
                    + "</p><p id=\"cognomeDipendente\">x</p><p id=\"noteSpiro\">x</p></body></html>");
    }
    // Opens the chooser on the pre-ticked prints, ticks the others given (and signing, when
    // asked) and closes every preview.
    void Stampa(const QList<int> &spuntate, const QList<int> &altre, bool firma = false)
    {
        const auto timer = RispondiScelta([&altre](int stampa) { return altre.contains(stampa); }, firma);
        StampaVeloceVisita(nullptr, 1, 700, spuntate, kVisitaMedica);
    }
    // Where the visit's document of that kind goes.
    QString PdfAtteso(int tipo)
    {
        const core::EsitoPercorso c = core::GeneraPercorsoDocumentiTipo(tipo, 1, 0, 501, 700, db());
        EXPECT_TRUE(c.ok);
        return c.percorso + core::GeneraNomeDocumento(tipo, 2, {}, QDate(2024, 6, 15), {}, {}, {}, false, false)
            + u".PDF"_qs;
    }
    // A stand-in signing program that writes its arguments, one a line, beside itself.
    QString ProgrammaFirma()
    {
        const QString programma = installazione.Cartella() + u"firma.sh"_qs;
        test::InstallazioneDiProva::ScriviFile(
            programma, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.txt\"\n");
        QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
        return programma;
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(StampaVisita, EachPrintFromItsListUnderFreeNames)
{
    // The privacy notice has no layout and the AUDIT-C no visit in the window.
    Stampa({2, 1, 18}, {5, 6});
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(
        u"Non è stato trovato il prototipo informativa GDPR 2016 679 per dipendenti.fr3 per : "_qs))
        << messaggi.Testi()[0].toStdString();
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 3) << pdf.join(u'\n').toStdString();
    EXPECT_EQ(anteprime, 3);
    EXPECT_TRUE(consegna.aperti.isEmpty());
    const QString certificato = PdfAtteso(38);
    const QString spirometria = PdfAtteso(90);
    EXPECT_TRUE(pdf.contains(certificato)) << certificato.toStdString();
    EXPECT_TRUE(pdf.contains(PdfAtteso(37)));
    ASSERT_TRUE(pdf.contains(spirometria)) << spirometria.toStdString();
    EXPECT_TRUE(test::TestoPdf(certificato).contains(u"ROSSI"_qs));
    // The spirometry is filled from the spirometry visit of the window.
    EXPECT_TRUE(test::TestoPdf(spirometria).contains(u"SOFFIO REGOLARE"_qs));

    // A second run keeps the first documents and numbers its own.
    messaggi.Pulisci();
    Stampa({2, 1, 18}, {});
    const QStringList dopo = Pdf();
    ASSERT_EQ(dopo.size(), 6);
    for (const QString &f : pdf)
        EXPECT_TRUE(dopo.contains(f));
    EXPECT_TRUE(dopo.contains(certificato.chopped(4) + u" (1).PDF"_qs));
    EXPECT_EQ(dopo.filter(u" (1).PDF"_qs).size(), 3);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).isEmpty());
}

TEST_F(StampaVisita, TheAuditCOfTheWindowIsNamedByItsVisit)
{
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) "
             "VALUES (702, 501, 1, '2024-04-10', 4, 2)"_qs);
    Stampa({5}, {});
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].endsWith(core::GeneraNomeDocumento(30, 0, {}, QDate(2024, 4, 10), {}, {}, {}, false, false)
                                + u".PDF"_qs))
        << pdf[0].toStdString();
    EXPECT_EQ(anteprime, 1);
}

TEST_F(StampaVisita, TheAudiometryCarriesItsAudiogram)
{
    t.Esegui(uR"SQL(
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (11, 'OFFICINA', 1);
UPDATE DIPENDENTI SET COD_REP = 11 WHERE COD_DIP = 501;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (902, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (703, 501, 1, '2024-06-01', 2, 2);
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (703, 1, '20');
)SQL"_qs);
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"audiometria.html"_qs,
                                           "<html><body><p>AUDIOMETRIA</p><img id=\"immagineAudio\" src=\"x\"/>"
                                           "</body></html>");
    Stampa({20}, {});
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].endsWith(u".PDF"_qs));
    const QStringList immagini
        = test::Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf[0]}).second.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(immagini.size(), 3) << immagini.join(u'\n').toStdString(); // two heading lines and the audiogram
    // The drawn audiogram goes with the run.
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(core::GetCartellaTemp()).entryList({u"audio_*"_qs}, QDir::Files).isEmpty());
}

TEST_F(StampaVisita, SignedByTheProgramOfTheSettings)
{
    struct Caso {
        const char *nome;
        bool firmaCerta;
    };
    for (const Caso c : {Caso{"FirmaCerta", true}, Caso{"SignPro", false}}) {
        SCOPED_TRACE(c.nome);
        const QString programma = ProgrammaFirma();
        QFile::remove(programma + u".txt"_qs);
        for (const QString &f : Pdf())
            QFile::remove(f);
        consegna.aperti.clear();
        anteprime = 0;
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGES_FIRMACERTA(c.firmaCerta);
        p.SetPAT_FIRMACERTA(programma);
        p.SetFIRMACERTA_CERT(u"/c/firma.cer"_qs);
        p.SetGEST_FEA_SIGNPRO(!c.firmaCerta);
        p.SetPATH_FEA_SIGNPRO(programma);
        Stampa({1}, {}, true);
        const QString pdf = PdfAtteso(38);
        ASSERT_EQ(Pdf(), QStringList{pdf});
        EXPECT_EQ(anteprime, 0);
        QFile f(programma + u".txt"_qs);
        if (c.firmaCerta) {
            // Waited for: its arguments are there, and the PDF is opened at the end.
            EXPECT_EQ(consegna.aperti, QStringList{pdf});
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            ASSERT_EQ(righe.size(), 3);
            EXPECT_EQ(righe[0], pdf);
            EXPECT_EQ(righe[1], u"0"_qs);
            EXPECT_TRUE(righe[2].contains(u";OpenPdfAfterSign=0;BiometricData=1;"_qs)) << righe[2].toStdString();
            EXPECT_TRUE(righe[2].endsWith(u";BiometricDataPdfSignerCertFile=/c/firma.cer"_qs)) << righe[2].toStdString();
        } else {
            // Not waited for and not opened: the bare path once it has run.
            EXPECT_TRUE(consegna.aperti.isEmpty());
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(f.fileName()); }, 10000));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(f.readAll()), pdf + u'\n');
        }
    }
}

TEST_F(StampaVisita, ASigningProgramThatCannotStartLeavesTheDocumentUnsigned)
{
    // Present and executable, but its interpreter is missing: the system refuses to start it.
    const QString programma = installazione.Cartella() + u"firma rotta.sh"_qs;
    test::InstallazioneDiProva::ScriviFile(programma, "#!/percorso/inesistente/sh\ntouch \"$0.txt\"\n");
    QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
    for (const bool firmaCerta : {true, false}) {
        SCOPED_TRACE(firmaCerta ? "FirmaCerta" : "SignPro");
        for (const QString &f : Pdf())
            QFile::remove(f);
        messaggi.Pulisci();
        consegna.aperti.clear();
        anteprime = 0;
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGES_FIRMACERTA(firmaCerta);
        p.SetPAT_FIRMACERTA(programma);
        p.SetGEST_FEA_SIGNPRO(!firmaCerta);
        p.SetPATH_FEA_SIGNPRO(programma);
        Stampa({1}, {}, true);
        // The system's reason is told, the PDF stays as written and is shown as unsigned.
        ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_FALSE(messaggi.Testi()[0].isEmpty());
        EXPECT_FALSE(messaggi.Testi()[0].startsWith(u"Programma non trovato"_qs)) << messaggi.Testi()[0].toStdString();
        EXPECT_EQ(Pdf(), QStringList{PdfAtteso(38)});
        EXPECT_EQ(anteprime, 1);
        EXPECT_TRUE(consegna.aperti.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(programma + u".txt"_qs));
    }
}

// The certificate and the spirometry report of a visit whose employee is not in the
// archive: neither is made, each is told.
TEST_F(StampaVisita, APrintWithoutItsWorkerIsRefused)
{
    t.Esegui(u"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS IN (700, 701)"_qs);
    Stampa({1, 18}, {});
    const QString rifiuto = u"Documento non generato. Dipendente o azienda della visita 700 non trovati."_qs;
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{rifiuto, u"Documento non generato. Dipendente o azienda della visita 701 non trovati."_qs}));
    EXPECT_TRUE(Pdf().isEmpty());
    EXPECT_EQ(anteprime, 0);
}

TEST_F(StampaVisita, AVisitNotFoundIsTold)
{
    t.Esegui(u"DELETE FROM VISITE WHERE COD_VIS = 700"_qs);
    Stampa({1}, {});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});
    EXPECT_TRUE(Pdf().isEmpty());
    EXPECT_EQ(anteprime, 0);
}

// A fresh installation's own layouts, with an audiometry of the window beside the spirometry:
// each quick print of the visit has a place for every value its list gives.
class StampaVisitaInstallazione : public StampaVisita
{
protected:
    void SetUp() override
    {
        StampaVisita::SetUp();
        for (const QString &f : QDir(core::GetCartellaPrototipi()).entryList({u"*.html"_qs}, QDir::Files))
            QFile::remove(core::GetCartellaPrototipi() + f);
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (902, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (703, 501, 1, '2024-06-01', 2, 2);
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (703, 1, '20');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) VALUES (704, 501, 1, '2024-06-02', 4, 2);
)SQL"_qs);
        // One exam of each other module in the window.
        const char *moduli[] = {"TEST_DROGHE", "CECA",      "QUEST_DIST_NASALI", "QUELAVNOT",  "QUEMUSSCH",
                                "VISIOTEST",   "QUEST_VDT", "RACHIDE",           "VESTIBOLARE"};
        for (int i = 0; i < int(std::size(moduli)); ++i) {
            const QString flag = QString::fromLatin1(moduli[i]);
            t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, %1) "
                     "VALUES (%2, 'ESAMI', %3, '%1', 'S', 'S')"_qs.arg(flag)
                         .arg(910 + i)
                         .arg(10 + i));
            t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA, TIP_VIS) "
                     "VALUES (%1, 501, 1, '2024-06-03', %2, 2)"_qs.arg(710 + i)
                         .arg(10 + i));
        }
        ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
        TReportFastReport::OsservaComponentiMancanti([this](const QString &layout, const QString &nome) {
            // The working copy is named by its print's prefix and a time.
            static const QRegularExpression tempo(u"[0-9_]+\\.html$"_qs);
            if (const QString m = QFileInfo(layout).fileName().remove(tempo) + u": "_qs + nome; !mancanti.contains(m))
                mancanti.append(m);
        });
    }
    void TearDown() override
    {
        TReportFastReport::OsservaComponentiMancanti({});
        StampaVisita::TearDown();
    }

    QStringList mancanti; // layout: name, in the lists' order
};

TEST_F(StampaVisitaInstallazione, EveryValueOfEachPrintHasItsPlace)
{
    // The certificate's and record's other layouts share their lists.
    Stampa({1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {});
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList pdf = Pdf();
    // All but one of the VDT questionnaire's two layouts, which the practice's setting picks.
    EXPECT_EQ(pdf.size(), 21) << pdf.join(u'\n').toStdString();
    const QString certificato = PdfAtteso(38);
    ASSERT_TRUE(pdf.contains(certificato));
    // Laid out for reading: the worker under a caption.
    const QString testo = test::TestoPdf(certificato);
    EXPECT_TRUE(testo.contains(u"Lavoratore"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"ROSSI"_qs));
}

} // namespace
