// The company's Titmus reports of a period on the composer's archive: filed with each
// employee and on the desktop, never made twice, as office files or PDF.
#include "documents/output/stampe/stampamultiplaesami.h"
#include "documents/output/stampe/stampemultipleperiodo.h"

#include "core/db/nomi.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/f_filtro_stampe_multiple.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "tests/support/attese.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// A Titmus exam and its records: Pinna on 3 March 2025 and in 2024, Melis on 4 April
// 2025; Pinna's exam of 5 May 2025 has no record.
const QString kTitmus = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TITMUS) VALUES (9310, 'ESAMI', 31, 'TITMUS', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE) VALUES (170, 7, 50, 31, '03/03/2025', 'prima lettura');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE) VALUES (171, 7, 60, 31, '04/04/2025', 'seconda lettura');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE) VALUES (172, 7, 50, 31, '06/06/2024', 'vecchia');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (173, 7, 50, 31, '05/05/2025');
INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (170, 7);
INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (171, 7);
INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (172, 7);
)SQL"_qs;

// Prepares an archive with Titmus exams and a template of two bookmarks. The tests work out where
// each report should be with Referto and Desktop, run the batch, and then compare the files on
// disk.
class EsamiMultipli : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        altreImpostazioni = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;
        ArchivioModelli::SetUp();
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
        t.Esegui(test::kVisiteCartella);
        t.Esegui(kTitmus);
        // The employee's name and the visit's notes, a paragraph each.
        TDocumentoWord modello;
        // The batch fills these two bookmarks. The name tells the employees apart and the notes
        // tell the visits apart, so a report filed in the wrong place shows in its text.
        modello.Nuovo();
        ParagrafoSegnalibro(modello, {}, u"nomedipendente"_qs);
        ParagrafoSegnalibro(modello, {}, u"notevisita"_qs);
        // The file name is what kind 106 looks for: with this file removed, the batch reports that
        // the titmus template was not found.
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + u"titmus.docx"_qs).ok);
        // The desktop folder is named from the day of printing, 2 June 2025 here, the kind and the
        // company. The company's name is cleaned first because it becomes part of a path.
        desktop = core::AggiungiBackslash(core::GetCartellaDesktop()) + u"02 06 2025 TITMUS "_qs
            + core::PulisciNomeFile(core::GetNomeAzienda(7)) + u'/';
        // The desktop is the test program's own.
        QDir(desktop).removeRecursively();
    }
    // Where the report of the visit is filed, and its desktop copy.
    static QString Referto(int dipendente, int visita, const QDate &data, const QString &estensione)
    {
        // Built with the program's own path and name functions, on document type 19, the single
        // report. A batch report must therefore lie exactly where one printed alone from the visit
        // would be.
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(19, 7, 0, dipendente, visita);
        EXPECT_TRUE(cartella.ok) << cartella.errore.toStdString();
        return cartella.percorso + core::GeneraNomeDocumento(19, 0, {}, data, {}, {}, {}, false, false) + estensione;
    }
    QString Desktop(const QString &nome, const QDate &data, const QString &estensione) const
    {
        // The employee's name comes first and the date last, as in "Pinna Sara", the document's
        // name, then "DEL 03 03 2025" and a space before the extension. The name is generated
        // without a date, because the date is added here.
        return desktop + nome + u' ' + core::GeneraNomeDocumento(19, 0, {}, {}, {}, {}, {}, false, false) + u" DEL "_qs
            + data.toString(u"dd MM yyyy "_qs) + estensione;
    }
    static RichiestaEsamiMultipli Richiesta(bool pdf)
    {
        // Kind 106 over the whole of 2025, which leaves out visit 172 of June 2024. The desktop
        // copy is on by default, and tests that do not want it switch it off.
        RichiestaEsamiMultipli r;
        r.tipo = 106;
        r.da = QDate(2025, 1, 1);
        r.a = QDate(2025, 12, 31);
        r.copiaDesktop = true;
        r.pdf = pdf;
        return r;
    }
    static QByteArray Contenuto(const QString &file)
    {
        QFile f(file);
        // A missing file and an empty one both give an empty array, so a comparison with expected
        // bytes fails in either case.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Scrivi(const QString &file, const QByteArray &contenuto)
    {
        QFile f(file);
        // Truncating replaces the whole content, so a later comparison sees only these bytes. A
        // failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
    }

    QString desktop;
};

TEST_F(EsamiMultipli, EachReportIsFiledWithTheEmployeeAndOnTheDesktopAndNeverMadeTwice)
{
    const QString ext = core::GetEstensioneDocumento(1);
    const QDate marzo(2025, 3, 3), aprile(2025, 4, 4);
    VORKAN_ASSERT_OK(StampaMultiplaEsami(7, Richiesta(false)));
    // The batch itself stays silent on success; the message at the end comes from the dispatcher's
    // step.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const struct {
        QString referto, copia, nome, nota;
    } attesi[] = {
        {Referto(50, 170, marzo, ext), Desktop(u"Pinna Sara"_qs, marzo, ext), u"Pinna Sara"_qs, u"prima lettura"_qs},
        {Referto(60, 171, aprile, ext), Desktop(u"Melis Paolo"_qs, aprile, ext), u"Melis Paolo"_qs,
         u"seconda lettura"_qs},
    };
    for (const auto &a : attesi) {
        SCOPED_TRACE(a.referto.toStdString());
        // The filed report and the desktop copy must both carry the employee's name and the note
        // of that visit.
        for (const QString &file : {a.referto, a.copia}) {
            const QString testo = Testo(file);
            EXPECT_TRUE(testo.contains(a.nome) && testo.contains(a.nota)) << file.toStdString() << ": "
                                                                          << testo.toStdString();
        }
    }
    // Nothing of 2024, nothing for the exam without its record: the two reports alone.
    QStringList copie{QFileInfo(attesi[0].copia).fileName(), QFileInfo(attesi[1].copia).fileName()};
    // The expected reports are in date order, Pinna before Melis, while the folder is listed by
    // name, so the two agree only after sorting.
    copie.sort();
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files, QDir::Name), copie);
    EXPECT_FALSE(QFileInfo::exists(Referto(50, 172, QDate(2024, 6, 6), ext)));
    EXPECT_FALSE(QFileInfo::exists(Referto(50, 173, QDate(2025, 5, 5), ext)));

    // A report there is kept; only the missing desktop copy is made again.
    for (const auto &a : attesi)
        Scrivi(a.referto, "a mano");
    // Pinna now has both files and Melis only the filed one, so the second run has a single copy
    // to make.
    QFile::remove(attesi[1].copia);
    VORKAN_ASSERT_OK(StampaMultiplaEsami(7, Richiesta(false)));
    for (const auto &a : attesi)
        EXPECT_EQ(Contenuto(a.referto), QByteArray("a mano"));
    // The filed report now holds just "a mano", so finding the employee's name shows that the copy
    // was composed again from the template and not taken from that file.
    EXPECT_TRUE(Testo(attesi[1].copia).contains(u"Melis Paolo"_qs));
    // The working folders in the temporary directory must be gone after both runs.
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList({u"esamimultipli-*"_qs}, QDir::AllEntries).isEmpty());
}

// As PDF the PDF files are tested and written, all of them in one conversion.
TEST_F(EsamiMultipli, ThePdfReportsAreTheFilesTestedAndWritten)
{
    const QString ext = core::GetEstensioneDocumento(1);
    const QDate marzo(2025, 3, 3), aprile(2025, 4, 4);
    // An office report there does not stand for its PDF.
    Scrivi(Referto(50, 170, marzo, ext), "a mano");
    RichiestaEsamiMultipli r = Richiesta(true);
    r.copiaDesktop = false;
    VORKAN_ASSERT_OK(StampaMultiplaEsami(7, r));
    // Both PDFs are expected, Pinna's too, although an office report of the same visit was already
    // there.
    const std::pair<QString, QString> attesi[] = {{Referto(50, 170, marzo, u".PDF"_qs), u"Pinna Sara"_qs},
                                                  {Referto(60, 171, aprile, u".PDF"_qs), u"Melis Paolo"_qs}};
    for (const auto &[file, nome] : attesi) {
        EXPECT_EQ(test::PaginePdf(file), 1) << file.toStdString();
        EXPECT_TRUE(test::TestoPdf(file).contains(nome)) << file.toStdString();
    }
    // The office file the PDF is made from must not stay beside it. Only Melis is checked, because
    // Pinna's was put there by hand.
    EXPECT_FALSE(QFileInfo::exists(Referto(60, 171, aprile, ext)));
    EXPECT_FALSE(QDir(desktop).exists()) << "no desktop copy asked";
}

TEST_F(EsamiMultipli, AnUnknownKindNoCompanyOrAMissingTemplateStopsBeforeAnything)
{
    RichiestaEsamiMultipli r = Richiesta(false);
    // 103 is not a kind this batch handles. The three calls fail on the kind, then the company,
    // then the template, with one fault at a time so that each message can be tied to its cause.
    r.tipo = 103;
    EXPECT_FALSE(StampaMultiplaEsami(7, r).ok);
    EXPECT_FALSE(StampaMultiplaEsami(0, Richiesta(false)).ok);
    // Removed only now, so that the two failures above cannot come from the missing template.
    QFile::remove(core::GetCartellaPrototipi() + u"titmus.docx"_qs);
    EXPECT_FALSE(StampaMultiplaEsami(7, Richiesta(false)).ok);
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Nome prototipo non impostato per questo tipo di stampa."_qs,
                                             u"Codice azienda non identificato"_qs,
                                             u"Prototipo \"titmus\" non trovato"_qs}));
    EXPECT_FALSE(QDir(desktop).exists());
    EXPECT_FALSE(QFileInfo::exists(Referto(50, 170, QDate(2025, 3, 3), core::GetEstensioneDocumento(1))));
}

// The dispatcher's step: the kind's period dialog, the batch, then its end told.
TEST_F(EsamiMultipli, TheDispatcherAsksTheKindsPeriodAndTellsTheEnd)
{
    // Cancelling comes first on purpose: a confirmed round leaves a desktop copy behind, and the
    // check that none exists would then fail.
    for (const bool conferma : {false, true}) {
        SCOPED_TRACE(conferma);
        messaggi.Pulisci();
        QStringList testi;
        // Captures by reference, which holds because the texts are declared before the timer and
        // so outlive it.
        const auto risposta = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende *>(w);
            if (!f)
                return;
            // Read before the button is clicked, since the click ends the dialog. The exact
            // comparison further down also shows that it was opened only once.
            testi << f->windowTitle() << test::Controllo<QLabel>(*f, u"L_DaDataVis"_qs)->text()
                  << test::Controllo<QLabel>(*f, u"L_ADataVis"_qs)->text();
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 1, 1));
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2025, 12, 31));
            // The final check looks for the report on the desktop, so the copy has to be ticked.
            test::Controllo<QAbstractButton>(*f, u"MLChB_UltCopiaDesktop"_qs)->setChecked(true);
            // The Word button confirms and also chooses office files over PDF, which is why the
            // office extension is expected below.
            test::Controllo<QAbstractButton>(*f, conferma ? u"PSB_Word"_qs : u"PSB_Annulla"_qs)->click();
        });
        StampaMultiplaEsamiAzienda(106, 7);
        EXPECT_EQ(testi, (QStringList{u"Filtro periodo titmus"_qs, u"Da Data esame"_qs, u"A Data esame"_qs}));
        EXPECT_EQ(messaggi.Testi(), conferma ? QStringList{u"Elaborazione terminata"_qs} : QStringList{});
        EXPECT_EQ(QFileInfo::exists(Desktop(u"Pinna Sara"_qs, QDate(2025, 3, 3), core::GetEstensioneDocumento(1))),
                  conferma);
    }
}

// The other kinds take their exam, template and values: spirometry, audiometry with its
// audiogram, Visiotest by its exam's flag.
TEST_F(EsamiMultipli, EachKindFilesItsExamsReport)
{
    // Dates in these statements are month first: '07/08/2025' is 8 July, as the table of cases
    // expects. The spirometry and audiometry visits take their exam code from the archive by
    // description. Visiotest and audiometry also get a record of their own and the flag on their
    // exam.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISIOTEST) "
             "VALUES (9311, 'ESAMI', 32, 'VISIOTEST', 'S', 'S');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (180, 7, 50, 32, '07/07/2025');"
             "INSERT INTO VIS_VISIOTEST (COD_VIS, COD_AZI) VALUES (180, 7);"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) SELECT 181, 7, 50, CODICE, '07/08/2025' "
             "FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'SPIROMETRIA';"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) SELECT 182, 7, 50, CODICE, '07/09/2025' "
             "FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'AUDIOMETRIA';"
             "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI) VALUES (182, 7);"
             "UPDATE TABELLE SET AUDIO = 'S' WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'AUDIOMETRIA';"_qs);
    // The batch's kind, the template it looks for, and the type of the single report under which
    // the result is filed: kind 107 uses visiotest and files visit 180 under type 55.
    const struct {
        int tipo;
        const char16_t *modello;
        int singolo, visita;
        QDate data;
    } casi[] = {
        {107, u"visiotest", 55, 180, QDate(2025, 7, 7)},
        {104, u"spirometria", 90, 181, QDate(2025, 7, 8)},
        {105, u"audiometria e scheda audiologica", 12, 182, QDate(2025, 7, 9)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        TDocumentoWord modello;
        modello.Nuovo();
        // One template carries all three bookmarks, so the same set serves the three kinds
        // whichever of them each one fills. Surname and first name are then looked for separately,
        // as they may come from different bookmarks.
        for (const char16_t *s : {u"nomedipendente", u"datiDipendente", u"cognomeDipendente"})
            ParagrafoSegnalibro(modello, {}, QString::fromUtf16(s));
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + QString::fromUtf16(c.modello) + u".docx"_qs).ok);
        RichiestaEsamiMultipli r = Richiesta(false);
        r.tipo = c.tipo;
        r.copiaDesktop = false;
        // The messages are printed if the check fails, so those of the previous kind must not be
        // among them.
        messaggi.Pulisci();
        VORKAN_ASSERT_OK(StampaMultiplaEsami(7, r));
        // The expected path comes from the single report's type and the visit, so the check fails
        // if the batch files the report under another type or visit.
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(c.singolo, 7, 0, 50, c.visita);
        ASSERT_TRUE(cartella.ok);
        const QString file = cartella.percorso
            + core::GeneraNomeDocumento(c.singolo, 0, {}, c.data, {}, {}, {}, false, false)
            + core::GetEstensioneDocumento(1);
        EXPECT_TRUE(Testo(file).contains(u"Pinna"_qs) && Testo(file).contains(u"Sara"_qs)) << file.toStdString() << ": " << Testo(file).toStdString()
                                                            << messaggi.Testi().join(u'\n').toStdString();
    }
}

} // namespace
