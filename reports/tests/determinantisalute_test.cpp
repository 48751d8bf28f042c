/*
 * Tests the health-determinants report in three layers: the functions that class one value, the
 * statistics read from a database, and the document written from them. The statistics tests add
 * visits with known values to a prepared archive, run CalcolaStatistiche and compare whole arrays,
 * so a visit counted in the wrong class shows at once. The document tests skip the database
 * figures: they fill the fields by hand, generate from a template made of bookmarks, then reopen
 * the written file and read its tables. Clock, switches, current user and chart drawer are shared
 * by the whole process, so whatever sets one must put it back before the next test.
 */
#include "reports/determinantisalute.h"

#include "reports/graficorelazione.h"
#include "reports/tests/caratteretabelle.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/xmlword.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// One value at a threshold is enough for the higher class: 125/85 is border line by the minimum
// alone, 129/84 is just under both limits. A high value also wins over an absent one, so 150/0 is
// Ipertesi, while 120/0 and 0/80, with nothing high, count as not recorded.
TEST(DeterminantiSalute, PressureClassesInTheirOrder)
{
    struct Caso {
        int massima, minima;
        ClassePressione attesa;
    };
    const Caso casi[] = {
        {135, 80, BorderLine}, {125, 85, BorderLine}, {130, 84, BorderLine}, {129, 84, Normotesi},
        {150, 0, Ipertesi},    {80, 90, Ipertesi},    {140, 60, Ipertesi},   {0, 80, PressioneNonRilevata},
        {120, 0, PressioneNonRilevata}, {-1, -1, PressioneNonRilevata},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ClasseDellaPressione(c.massima, c.minima), c.attesa) << c.massima << "/" << c.minima;
}

// The limits 2, 3.5 and 5 belong to the band above them, with 1.99 and 3.49 checked just below.
// Zero and negative hours are not recorded rather than under 2.
TEST(DeterminantiSalute, ActivityBandsIncludeTheirLowerBound)
{
    const std::pair<double, ClasseAttivita> casi[] = {
        {0, AttivitaNonRilevata}, {-1, AttivitaNonRilevata}, {0.5, AttivitaSotto2}, {1.99, AttivitaSotto2},
        {2, AttivitaDa2a35},      {3.49, AttivitaDa2a35},    {3.5, AttivitaDa35a5}, {5, AttivitaDa5},
        {12, AttivitaDa5},
    };
    for (const auto &[ore, attesa] : casi)
        EXPECT_EQ(ClasseDellAttivita(ore), attesa) << ore;
}

// On the health-report company, the medical visits of 2025 that count: ROSSI (1) by his
// March visit (a later extraordinary one and an earlier periodic one are passed over),
// VERDI, MELIS without a personal history and LAI on site 2 (his October visit is
// extraordinary).
class StatisticheDeterminanti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // A fixed day, so that nothing taken from the clock changes with the date on which the
        // tests run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
        // Drinker codes 1 and 2 differ only by case, to test the merging of descriptions. The
        // visits to be passed over (2, 9 and 10) carry striking values, 150/95, 120 kg and drinker
        // code 4, so that choosing one would bring FORTE into the list. Visit 6 gets no
        // VIS_ANAM_PER row, and visit 4 a height of 0.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32001, '%1', 1, 'EX FUMATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32002, '%1', 2, 'NON FUMATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32003, '%1', 3, 'FUMATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32004, '%2', 1, 'Moderato', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32005, '%2', 2, 'MODERATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32006, '%2', 3, 'ASTEMIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32007, '%2', 4, 'FORTE', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS) VALUES (10, 1, 1, 1, '2025-01-15', 2);
UPDATE VISITE SET PRESS_MAX = 135, PRESS_MIN = 80, PESO = 70 WHERE COD_VIS = 1;
UPDATE VISITE SET PRESS_MAX = 150, PRESS_MIN = 95, PESO = 120 WHERE COD_VIS IN (2, 9, 10);
UPDATE VISITE SET PRESS_MAX = 129, PRESS_MIN = 84, PESO = 60 WHERE COD_VIS = 4;
UPDATE VISITE SET PRESS_MAX = 150, PRESS_MIN = 0, PESO = 80 WHERE COD_VIS = 6;
UPDATE VISITE SET PRESS_MAX = 0, PRESS_MIN = 80, PESO = 100 WHERE COD_VIS = 7;
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (1, 1, 175, 1, 1, 3, 2);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (2, 1, 175, 3, 4, 9, 9);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (10, 1, 175, 3, 4, 9, 9);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (4, 1, 0, 2, 2, 12, 5);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (7, 1, 170, 3, 3, 3, 0.5);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT, BEVIT, POR_FRV, ATT_MOT) VALUES (9, 1, 170, 1, 4, 9, 9)
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Fumatore), test::Tabella(core::TipoTabella::Bevitore)));
    }
    // Runs after a failed assertion too, so the fixed time and the switches do not reach the next
    // test.
    void TearDown() override
    {
        core::ImpostaOrologio({});
        test::SpegniInterruttori();
    }
    void Calcola(TDeterminantiSalute &d, const QList<int> &stabilimenti)
    {
        // ASSERT_TRUE needs a function returning void, hence the out parameter. A failure leaves
        // only this helper: the calling test goes on and its own checks may fail as well.
        const core::Esito e = d.CalcolaStatistiche(stabilimenti);
        ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
    }
    test::InstallazioneDiProva inst;
};

// Turns the list into "text=count" strings, so one comparison checks texts, counts and order, and
// a failure prints readably. A blank text gives "=1".
QStringList VociDeterminanti(const TListaVociDeterminanti &l)
{
    QStringList v;
    for (const VoceDeterminante &x : l)
        v << x.testo + u'=' + QString::number(x.conta);
    return v;
}

TEST_F(StatisticheDeterminanti, EachEmployeeOnceByHisLatestOrdinaryMedicalVisit)
{
    TDeterminantiSalute d(1, 2025, db());
    Calcola(d, {});
    // In index order: MELIS 150/0 hypertensive, ROSSI 135/80 border line, VERDI 129/84 normal, LAI
    // 0/80 not recorded.
    EXPECT_EQ(d.Pressione, (std::array<int, 4>{1, 1, 1, 1}));
    // 70 kg at 175 cm is 22.9 (class 4), 100 kg at 170 cm 34.6 (class 2); no height, and
    // no personal history at all, are not recorded.
    EXPECT_EQ(d.Imc, (std::array<int, 9>{0, 0, 1, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(d.Fumo, (std::array<int, 4>{1, 1, 1, 1}));
    // Index 0 is MELIS, without a history; LAI's 0.5 hours fall under 2, ROSSI's 2 open the next
    // band and VERDI's 5 the last. Nobody is between 3.5 and 5.
    EXPECT_EQ(d.Attivita, (std::array<int, 5>{1, 1, 1, 0, 1}));
    // Descriptions apart only by case share the entry first met; no history is blank.
    EXPECT_EQ(VociDeterminanti(d.Alcol), (QStringList{u"Moderato=2"_qs, u"=1"_qs, u"ASTEMIO=1"_qs}));
    // The portions become two-digit texts, so that sorting them as text is sorting them as
    // numbers; no history counts as "00".
    EXPECT_EQ(VociDeterminanti(d.Frutta), (QStringList{u"00=1"_qs, u"03=2"_qs, u"12=1"_qs}));
}

TEST_F(StatisticheDeterminanti, TheSitesNarrowEmployeesAndVisits)
{
    TDeterminantiSalute d(1, 2025, db());
    Calcola(d, {2});
    // LAI alone is left, and his 0/80 is not recorded. The age bands and the total below shrink to
    // him too, so the site filter must act on employees as well as on visits.
    EXPECT_EQ(d.Pressione, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(VociDeterminanti(d.Alcol), (QStringList{u"ASTEMIO=1"_qs}));
    EXPECT_EQ(d.FasceEtaMaschi, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(d.TotaleDipendenti(), 1);
    EXPECT_TRUE(d.StabilimentoAzienda.contains(u"Oristano"_qs)) << d.StabilimentoAzienda.toStdString();
}

TEST_F(StatisticheDeterminanti, AgeBandsHeaderAndSignature)
{
    TDeterminantiSalute d(1, 2025, db());
    Calcola(d, {});
    // The bands count employees, not visits: 7 men and 2 women make the total of 9, although only
    // four of them have a visit that counts.
    EXPECT_EQ(d.FasceEtaMaschi, (std::array<int, 10>{0, 1, 0, 0, 2, 1, 1, 1, 0, 1}));
    EXPECT_EQ(d.FasceEtaFemmine, (std::array<int, 10>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.TotaleDipendenti(), 9);
    // Eight birth dates: 351 years and some months over 8.
    EXPECT_GT(d.EtaMedia, 43.875);
    // Eight unfinished years add less than 8 to the 351 whole ones, so the average lies between
    // 351 / 8 = 43.875 and 359 / 8 = 44.875.
    EXPECT_LT(d.EtaMedia, 44.875);
    EXPECT_EQ(d.NomeAzienda, u"Officine Sarde"_qs);
    EXPECT_EQ(d.AttivitaAzienda, u"Carpenteria metallica"_qs);
}

TEST_F(StatisticheDeterminanti, TheSignatureByTheDoctorsSex)
{
    // The company's doctor is a woman in both cases, so the first one also shows that with a
    // single doctor the company's own is ignored and the owner signs.
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Bianca Neri', 'F');"
             "UPDATE AZIENDE SET MED_LAV = 'Bianca Neri' WHERE COD_AZI = 1;"_qs);
    struct Caso {
        const char *nome;
        bool piuDottori;
        QString firma, nomeMedico, nomeDottore;
    };
    const Caso casi[] = {
        {"one doctor: the owner, Dr.", false, u"Dr. Mario Bianchi"_qs, u"Mario Bianchi"_qs, u"Dr. Mario Bianchi"_qs},
        {"several doctors: a woman signs Dr.ssa", true, u"Dr.ssa Bianca Neri"_qs, u"Bianca Neri"_qs,
         u"Mario Bianchi"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Written before the report object is built, and a new object is made for each case, so no
        // setting or result of the case before is carried over.
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Mario Bianchi"_qs}},
                                         {{u"InstallazionePiuDottori"_qs, c.piuDottori ? u"true"_qs : u"false"_qs}},
                                         {}});
        TDeterminantiSalute d(1, 2025, db());
        Calcola(d, {});
        EXPECT_EQ(d.Firma, c.firma);
        EXPECT_EQ(d.NomeMedicoAzienda, c.nomeMedico);
        EXPECT_EQ(d.NomeDottore, c.nomeDottore);
    }
}

TEST_F(StatisticheDeterminanti, ACompanyWithoutVisitsCountsNoVisit)
{
    // The company exists but has no visits in 2019: the calculation still succeeds, with zeros and
    // empty lists. A company that does not exist is a failure, so the last check calls
    // CalcolaStatistiche itself instead of the helper that asserts success.
    TDeterminantiSalute d(1, 2019, db());
    Calcola(d, {});
    EXPECT_EQ(d.Pressione, (std::array<int, 4>{}));
    EXPECT_EQ(d.Imc, (std::array<int, 9>{}));
    EXPECT_TRUE(d.Alcol.isEmpty());
    EXPECT_TRUE(d.Frutta.isEmpty());
    TDeterminantiSalute assente(99, 2025, db());
    EXPECT_FALSE(assente.CalcolaStatistiche({}));
}

TEST_F(StatisticheDeterminanti, DoctorUserCountsOnlyTheVisitsHeSees)
{
    // The user is tied to Dr. Verdi, who signs visit 6 only, while the company and the other
    // visits belong to Dr. Rossi. Of the four visits that count, one must remain, MELIS's 150/0.
    t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
UPDATE AZIENDE SET MED_LAV = 'Dr. Rossi' WHERE COD_AZI = 1;
UPDATE VISITE SET FIRMA = 'Dr. Verdi' WHERE COD_VIS = 6;
UPDATE VISITE SET FIRMA = 'Dr. Rossi' WHERE COD_VIS <> 6;
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
)SQL"_qs);
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    core::UtenteCorrente = u"verdi"_qs;
    TDeterminantiSalute d(1, 2025, db());
    const core::Esito e = d.CalcolaStatistiche({});
    // Cleared before the assertion: a failure there leaves the test at once, and the user would
    // stay set for the tests that follow.
    core::UtenteCorrente.clear();
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_EQ(d.Pressione, (std::array<int, 4>{1, 0, 0, 0})) << "MELIS only";
}

// The order matters here and in kGrafici: the tests use a page's position as the index of its
// table and of its chart, and the names at one position belong together.
const QStringList kPagine = {u"etaMediaDipendenti"_qs, u"distribuzioneSesso"_qs, u"pressionePrimaRilevazione"_qs,
                              u"IMC"_qs,  u"fumo"_qs, u"alcol"_qs, u"fruttaVerdura"_qs, u"attivitaMotoria"_qs};
const QStringList kGrafici = {u"graficoEtaMediaDipendenti"_qs, u"graficoDistribuzioneSesso"_qs,
                               u"graficoPressionePrimaRilevazione"_qs, u"graficoIMC"_qs, u"graficoFumo"_qs,
                               u"graficoAlcol"_qs, u"graficoFruttaVerdura"_qs, u"graficoAttivitaMotoria"_qs};
const QStringList kTesti = {u"nomeDottore"_qs, u"nomeAzienda"_qs, u"nomeAzienda2"_qs, u"annoRelazione1"_qs,
                            u"annoRelazione2"_qs, u"dataStampa"_qs, u"firma"_qs};

// A DOCX template with one paragraph per bookmark.
QString ModelloDeterminanti(const QString &cartella, const QStringList &segnalibri)
{
    documents::TDocumentoWord doc;
    doc.Nuovo();
    for (const QString &nome : segnalibri)
        documents::ParagrafoSegnalibro(doc, {}, nome);
    const QString file = QDir(cartella).filePath(u"determinanti salute.docx"_qs);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(doc.Salva(file));
    return file;
}

// Draws no chart: it keeps what it was asked and writes a picture file.
struct GraficoDeterminantiDiProva : GraficoRelazione {
    // Registers itself for as long as it lives, and the destructor leaves no drawer registered.
    // Two alive at once would disturb each other, as there is one registration.
    GraficoDeterminantiDiProva() { RegistraGraficoRelazione(this); }
    ~GraficoDeterminantiDiProva() override { RegistraGraficoRelazione(nullptr); }
    bool SalvaGrafico(const QString &titolo, const QList<std::pair<QString, int>> &v, int tipo,
                      const QString &file) override
    {
        QStringList voci;
        for (const auto &[etichetta, conta] : v)
            voci << etichetta + u'=' + QString::number(conta);
        // One string per chart, "title|type|label=count;label=count", in the order of the
        // requests.
        chiesti << titolo + u'|' + QString::number(tipo) + u'|' + voci.join(u';');
        // Kept so that the test can check, once the document is done, that the folder is gone.
        cartella = QFileInfo(file).absolutePath();
        QImage immagine(40, 30, QImage::Format_RGB32);
        immagine.fill(Qt::darkGreen);
        return immagine.save(file, "JPG");
    }
    QStringList chiesti;
    QString cartella;
};

// The document of a report filled by hand: 10 employees, three visits in three pressure
// classes.
class DocumentoDeterminanti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        d.NomeAzienda = u"Officine Sarde"_qs;
        d.Firma = u"Dr.ssa Anna Serra"_qs;
        // Six men and four women make shares of whole tens. Each visit statistic below adds up to
        // 3, so its shares are 33,3% or 66,7% and show the rounding to one decimal.
        d.FasceEtaMaschi = {1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
        d.FasceEtaFemmine = {0, 0, 1, 2, 0, 0, 0, 0, 0, 1};
        d.EtaMedia = 41.27;
        d.Pressione = {1, 1, 1, 0};
        d.Imc = {0, 0, 0, 1, 2, 0, 0, 0, 0};
        d.Fumo = {0, 1, 2, 0};
        d.Attivita = {3, 0, 0, 0, 0};
        d.Alcol = {{u" "_qs, 1}, {u"ASTEMIO"_qs, 2}};
        d.Frutta = {{u"00"_qs, 1}, {u"02"_qs, 1}, {u"10"_qs, 1}};
    }
    void TearDown() override { core::ImpostaOrologio({}); }
    // The rows of each table as "cell1|cell2|cell3".
    static QList<QStringList> Tabelle(const QString &file)
    {
        documents::TDocumentoWord letto;
        EXPECT_TRUE(letto.Apri(file));
        QList<QStringList> tabelle;
        // Tables, rows and cells are numbered from 1 here, while the lists returned start from 0.
        for (int n = 1; n <= letto.ContaTabelle(); ++n) {
            documents::TTabellaWord t;
            EXPECT_TRUE(letto.Tabella(n, t));
            QStringList righe;
            for (int r = 1; r <= t.ContaRighe(); ++r) {
                int celle = 0;
                // Counted for each row, because rows differ: a title row has one cell and gives
                // its plain text, an empty row of three cells gives "||".
                EXPECT_TRUE(t.ContaCelle(r, celle));
                QStringList testi;
                for (int c = 1; c <= celle; ++c)
                    testi << t.TestoCella(r, c).trimmed();
                righe << testi.join(u'|');
            }
            tabelle << righe;
        }
        return tabelle;
    }
    // Built with the fixture, before SetUp runs, so db() must already work once the base class is
    // constructed.
    TDeterminantiSalute d{1, 2025, db()};
    QTemporaryDir dir;
    test::RegistratoreAperture aperture;
};

TEST_F(DocumentoDeterminanti, EightTablesAndPiesWithTheirRowsAndShares)
{
    GraficoDeterminantiDiProva grafico;
    const QString destinazione = dir.filePath(u"Determinanti.docx"_qs);
    const core::Esito e = d.GeneraDocumento(ModelloDeterminanti(dir.path(), kTesti + kPagine + kGrafici), destinazione, 1);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{destinazione});
    const QList<QStringList> tabelle = Tabelle(destinazione);
    // Stops the test if the number differs, since the checks below index the tables directly.
    ASSERT_EQ(tabelle.size(), kPagine.size());
    // Rows in order: title, blank, headings, total, data, blank. The ten bands become six rows: "<
    // 20" adds the first three, 3 men and 1 woman, "> 60" the last three, again 3 and 1, and the
    // two women at index 3 make "20 - 30".
    EXPECT_EQ(tabelle[0], (QStringList{u"Età media = 41,3"_qs, QString(), u"Età|N° Dipendenti|% Dipendenti"_qs,
                                       u"|10|100%"_qs, u"< 20|4|40,0%"_qs, u"20 - 30|2|20,0%"_qs, u"30 - 40|0|0,0%"_qs,
                                       u"40 - 50|0|0,0%"_qs, u"50 - 60|0|0,0%"_qs, u"> 60|4|40,0%"_qs, u"||"_qs}));
    EXPECT_EQ(tabelle[1].mid(4, 2), (QStringList{u"Donna|4|40,0%"_qs, u"Uomo|6|60,0%"_qs}));
    EXPECT_EQ(tabelle[2], (QStringList{u"Riepilogo Pressione"_qs, QString(), u"1° Rilevazione|N° Visite|% Visite"_qs,
                                       u"|3|100%"_qs, u">=140 o >=90|1|33,3%"_qs, u">=130 o >=85|1|33,3%"_qs,
                                       u"< 130 e <85|1|33,3%"_qs, u"Non rilevati|0|0,0%"_qs, u"||"_qs}));
    EXPECT_EQ(tabelle[3].mid(4, 2), (QStringList{u"Obesità di III classe (gravissima)|0|0,0%"_qs,
                                                 u"Obesità di II classe (grave)|0|0,0%"_qs}));
    // The entry whose text is a single space is shown as "Non rilevati".
    EXPECT_EQ(tabelle[5].mid(3), (QStringList{u"|3|100%"_qs, u"Non rilevati|1|33,3%"_qs, u"ASTEMIO|2|66,7%"_qs,
                                              u"||"_qs}));
    // The leading zero that served the sorting is dropped in the table: "00" and "02" become 0 and
    // 2.
    EXPECT_EQ(tabelle[6].mid(4, 3), (QStringList{u"0|1|33,3%"_qs, u"2|1|33,3%"_qs, u"10|1|33,3%"_qs}));
    EXPECT_EQ(tabelle[7][0], u"Riepilogo Attivita' motoria [h/sett.]"_qs);
    EXPECT_EQ(grafico.chiesti.size(), kPagine.size());
    // value() gives an empty string past the end, so too few charts make these checks fail instead
    // of reading outside the list.
    EXPECT_EQ(grafico.chiesti.value(2), u"Pressione|1|Ipertesi=1;Border Line=1;Normotesi=1;Non rilevati=0"_qs);
    EXPECT_EQ(grafico.chiesti.value(3),
              u"IMC|5|Obesita' III c.=0;Obesita' II c.=0;Obesita' I c,=0;Sovrappeso=1;Regolare=2;"
              "Legg. Sottopeso=0;Visib. Sottopeso=0;Grave magrezza=0;Non rilevati=0"_qs);
    EXPECT_EQ(grafico.chiesti.value(5), u"Consumo alcol|6|Non rilevati=1;ASTEMIO=2"_qs);
    // Classes with a count of 0 are passed to the chart too, and the hours not recorded appear
    // under the label "0".
    EXPECT_EQ(grafico.chiesti.value(7), u"Attivita' motoria|8|0=3;< 2=0;2 - 3,5=0;3,5 - 5=0;> 5=0"_qs);
    EXPECT_FALSE(QFileInfo::exists(grafico.cartella)) << "the pictures' folder goes";
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    EXPECT_EQ(letto.Corpo().select_nodes("//w:drawing").size(), size_t(kPagine.size()));
    // An empty list means that every text run in the tables is in Calibri; a file without runs
    // would give "no runs" and fail.
    EXPECT_EQ(test::RunConAltroCarattere(destinazione, u"Calibri"_qs), QStringList());
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    for (const QString &atteso : {u"Officine Sarde"_qs, u"2025"_qs, u"15/03/2026"_qs, u"Dr.ssa Anna Serra"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
}

TEST_F(DocumentoDeterminanti, OnlyThePagesOfTheTemplateAndNoDivisionByZero)
{
    // A report on which nothing was calculated. The average becomes "N.D." and each share 0,0%,
    // while the total row still says 100%. The template holds two of the eight pages, so two
    // tables are written.
    TDeterminantiSalute vuoto(1, 2025, db());
    const QString destinazione = dir.filePath(u"Determinanti.docx"_qs);
    const core::Esito e = vuoto.GeneraDocumento(
        ModelloDeterminanti(dir.path(), {u"etaMediaDipendenti"_qs, u"graficoEtaMediaDipendenti"_qs, u"fumo"_qs, u"graficoFumo"_qs}),
        destinazione, 1);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const QList<QStringList> tabelle = Tabelle(destinazione);
    ASSERT_EQ(tabelle.size(), 2);
    EXPECT_EQ(tabelle[0][0], u"Età media = N.D."_qs);
    EXPECT_EQ(tabelle[0][4], u"< 20|0|0,0%"_qs);
    EXPECT_EQ(tabelle[1][0], u"Riepilogo Fumatori"_qs);
    EXPECT_EQ(tabelle[1][3], u"|0|100%"_qs);
}

TEST_F(DocumentoDeterminanti, APageWithoutItsChartBookmarkStopsTheDocument)
{
    const QString destinazione = dir.filePath(u"Determinanti.docx"_qs);
    // The template has the IMC page but not graficoIMC: the error names the bookmark, and no file
    // may be left at the destination.
    core::Esito e = d.GeneraDocumento(ModelloDeterminanti(dir.path(), {u"IMC"_qs}), destinazione, 1);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, u"Sono occorsi i seguenti errori: Il documento non ha il segnalibro graficoIMC."_qs);
    EXPECT_FALSE(QFileInfo::exists(destinazione));
    e = d.GeneraDocumento(dir.filePath(u"manca.docx"_qs), destinazione, 1);
    // Only the start is compared, because the message goes on after its line break. In neither
    // failure may a document be opened.
    EXPECT_TRUE(e.messaggio.startsWith(
        u"Sono occorsi errori durante la copia del prototipo della relazione nella sua destinazione: \n"_qs));
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

TEST_F(DocumentoDeterminanti, ThePdfKeepsTheFilledDocumentBesideIt)
{
    // A subfolder with a space and capitals: its name must come through unchanged although the
    // file's extension becomes upper case. The template lies outside it, so the listing below
    // shows just what the generation left, the PDF and the filled DOCX.
    const QString cartella = dir.filePath(u"Stampe Miste"_qs);
    QDir().mkpath(cartella);
    const QString destinazione = QDir(cartella).filePath(u"Rel.pdf"_qs);
    const core::Esito e = d.GeneraDocumento(ModelloDeterminanti(dir.path(), kTesti + kPagine + kGrafici), destinazione, 2);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const QString pdf = QDir(cartella).filePath(u"Rel.PDF"_qs);
    EXPECT_EQ(aperture.Percorsi(), QStringList{pdf}) << "the folder keeps its case";
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), (QStringList{u"Rel.docx"_qs, u"Rel.PDF"_qs}));
    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"Riepilogo Pressione"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"33,3%"_qs));
}

} // namespace
