/*
 * Runs the window that counts a year's exams month by month against a small archive, and checks
 * its grid, its messages and the Word document it writes. The fixture inserts the rows and
 * prepares the form; a test then types a year, ticks exams by description, runs the elaboration
 * and reads the grid back as text. The form and the message recorder last for the whole test, so
 * runs repeated within one test also show what a new run clears.
 */
#include "reports/widgets/f_statisticaesamimese.h"

#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "documents/output/office/xmlword.h"
#include "reports/statistiche.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/identitaditest.h"
#include "reports/widgets/tests/wordditest.h"
#include "tests/support/registratoremessaggi.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// In 2025: two medical visits and an audiometry in March (of two companies), a medical
// visit in May; in 2024 one medical visit. Beta's doctor is Verdi.
const QString kArchivioEsamiMese = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'ESAMI';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (46001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (46002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (46003, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (1, 'Alfa', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Beta', 'Dr. Verdi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2025-03-02');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 2, 2, 1, '2025-03-31 17:00:00');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 1, 1, 2, '2025-03-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (4, 1, 1, 1, '2025-05-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 1, 1, 1, '2024-12-31 18:00:00');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (6, 2, 2, 1, '2025-12-31 18:00:00');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
)SQL"_qs;

class FinestraEsamiMese : public test::ProvaSuArchivio
{
protected:
    // The form is constructed together with the fixture, when these rows aren't there yet. They
    // must go in before FormCreate, so that the exam list can offer them.
    void SetUp() override
    {
        t.Esegui(kArchivioEsamiMese);
        ASSERT_TRUE(f.FormCreate());
    }
    // Exams are found by their exact description, and one match is required. A failed ASSERT
    // leaves only this helper: the calling test goes on with the box unchanged.
    void Spunta(const QString &esame, bool si = true)
    {
        auto *l = f.findChild<QListWidget *>(u"ChLB_Esami"_qs);
        const auto voci = l->findItems(esame, Qt::MatchExactly);
        ASSERT_EQ(voci.size(), 1) << esame.toStdString();
        voci.front()->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    }
    // Takes text and not a number, so that a test can also enter a year that isn't one.
    void Anno(const QString &anno) { f.findChild<core::TML_Edit *>(u"MLE_AnnoVis"_qs)->setText(anno); }
    QStringList Righe() const
    {
        // One string per row, with the first three cells joined by bars. A month that isn't
        // repeated gives an empty first part, as in "|Visita medica|2".
        QStringList r;
        for (int i = 0; i < f.Griglia().rowCount(); ++i)
            r << f.Griglia().Testo(i, 0) + u"|"_qs + f.Griglia().Testo(i, 1) + u"|"_qs + f.Griglia().Testo(i, 2);
        return r;
    }

    test::RegistratoreMessaggi messaggi;
    TF_StatisticaEsamiMese f{nullptr, db()};
};

TEST_F(FinestraEsamiMese, TheChecksOfYearAndExams)
{
    // Zero, letters and an empty field are all refused with the same words. No exam is ticked
    // either, so both complaints must come in one message, the year first.
    for (const QString &anno : {u"0"_qs, u"abc"_qs, QString()}) {
        // Without this the second pass would compare against the messages of two runs.
        messaggi.Pulisci();
        Anno(anno);
        f.PSB_ElaboraClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Dati non impostati correttamente:\r\n\r\n* Impostare l'anno\r\n"
                                                "* Impostare almeno 1 tipo di esame\r\n"_qs})
            << anno.toStdString();
    }
}

TEST_F(FinestraEsamiMese, RowsPerMonthAndExamWithTheMonthWrittenOnce)
{
    Anno(u"2025"_qs);
    Spunta(u"VISITA MEDICA"_qs);
    Spunta(u"AUDIOMETRIA"_qs);
    // The medical visit was ticked first, yet the label puts the audiometry first: the order of
    // ticking doesn't count.
    EXPECT_EQ(f.findChild<QLabel *>(u"L_EsamiSelezionati"_qs)->text(), u"AUDIOMETRIA, VISITA MEDICA"_qs);
    f.PSB_ElaboraClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // March has visits 1 and 2, of different companies, summed into one row of 2, and visit 3 as
    // the audiometry. Visit 4 gives May and visit 6 December, while visit 5 belongs to 2024.
    // Visits 2 and 6 fall on the last day of their month with a time of day, so a range that ended
    // at midnight of that day would lose them.
    EXPECT_EQ(Righe(), (QStringList{u"Marzo|Audiometria|1"_qs, u"|Visita medica|2"_qs, u"Maggio|Visita medica|1"_qs,
                                    u"Dicembre|Visita medica|1"_qs}));
    EXPECT_EQ(f.findChild<QLabel *>(u"L_AnnoIntestazione"_qs)->text(), u"Anno 2025"_qs);
    EXPECT_TRUE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled());

    // A second run with fewer months keeps no month of the first.
    Spunta(u"VISITA MEDICA"_qs, false);
    f.PSB_ElaboraClick();
    EXPECT_EQ(Righe(), QStringList{u"Marzo|Audiometria|1"_qs});

    Spunta(u"AUDIOMETRIA"_qs, false);
    Spunta(u"SPIROMETRIA"_qs);
    f.PSB_ElaboraClick();
    // The recorder hasn't been cleared since the start, so this equality also proves that the two
    // earlier runs said nothing.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun risultato trovato con i dati impostati a video."_qs});
    EXPECT_FALSE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled());
    EXPECT_TRUE(f.findChild<QLabel *>(u"L_AnnoIntestazione"_qs)->text().isEmpty());
    // A grid without results keeps one blank row, so its row count is 1 and not 0.
    EXPECT_EQ(f.Griglia().rowCount(), 1);
    EXPECT_TRUE(f.Griglia().RigaVuota(0));
}

// "Anno " and the year bold, size 10 and centred over every column, then one merged row,
// empty and low, above the column titles.
TEST_F(FinestraEsamiMese, TheWordDocumentHasTheYearAboveALowEmptyRow)
{
    test::WordDiProva word;
    Anno(u"2025"_qs);
    Spunta(u"VISITA MEDICA"_qs);
    f.PSB_ElaboraClick();
    f.PSB_ApriInWordClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    documents::TDocumentoWord d;
    // The document is read back from the temporary folder, where it is named after the statistic's
    // title.
    ASSERT_TRUE(d.Apri(core::GetCartellaTemp() + TitoloStatistica(kStatEsamiMese) + u".docx"_qs));
    const pugi::xml_node titolo = d.Corpo().select_node(".//w:tr[w:tc//w:t[. = 'Anno 2025']]").node();
    ASSERT_TRUE(titolo);
    const int colonne = f.Griglia().columnCount();
    // The title row has a cell that spans as many columns as the grid on screen.
    EXPECT_EQ(titolo.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), colonne);
    EXPECT_STREQ(titolo.child("w:tc").child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_TRUE(titolo.select_node(".//w:rPr/w:b"));
    // Word stores sizes in half points, so 20 is size 10.
    EXPECT_EQ(titolo.select_node(".//w:r/w:rPr/w:sz").node().attribute("w:val").as_int(), 20);
    const pugi::xml_node vuota = titolo.next_sibling("w:tr");
    EXPECT_FALSE(vuota.child("w:tc").next_sibling("w:tc"));
    EXPECT_EQ(vuota.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), colonne);
    EXPECT_TRUE(documents::word::TestoNodo(vuota).isEmpty());
    // An empty paragraph has no text run to carry a size, so the size is read from the properties
    // of the paragraph mark. A missing attribute reads as 0, which the first check rules out; at
    // most 4 half points means 2 points or less.
    const int dimensione = vuota.select_node(".//w:pPr/w:rPr/w:sz").node().attribute("w:val").as_int();
    EXPECT_GT(dimensione, 0);
    EXPECT_LE(dimensione, 4) << "a low row";
    EXPECT_TRUE(documents::word::TestoNodo(vuota.next_sibling("w:tr")).contains(u"Mese"_qs));
}

TEST_F(FinestraEsamiMese, ADoctorUserCountsOnlyHisVisits)
{
    test::InstallazioneDiProva inst;
    // The filter by doctor is tested with this setting on. The user's row in UTENTI links 'verdi'
    // to Dr. Verdi, the doctor of Beta.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    core::UtenteCorrente = u"verdi"_qs;
    Anno(u"2025"_qs);
    Spunta(u"VISITA MEDICA"_qs);
    f.PSB_ElaboraClick();
    // The current user is global, so it is cleared before the result is checked and doesn't reach
    // the tests that follow.
    core::UtenteCorrente.clear();
    // Of the medical visits of 2025 only 2 and 6 are Beta's: March drops from 2 to 1, and May,
    // which had just a visit of Alfa, disappears.
    EXPECT_EQ(Righe(), (QStringList{u"Marzo|Visita medica|1"_qs, u"Dicembre|Visita medica|1"_qs}));
}

} // namespace
