/*
 * Checks the map that ties the visit window's controls to database columns, in both directions: a
 * stored value shown, and a control read back into its column. One test calls the map's functions
 * on loose widgets. Many others write raw rows by SQL, open the window, touch its controls or
 * leave them alone, save, and read the rows raw again, so that faults in showing and storing
 * cannot cancel out unseen. Success is asserted right after such a save, because a refused one
 * leaves the rows as they were. The last test compares whole saves with a record file.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/registrovisita.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Controllo;

namespace {

// An exam type carrying every module flag whose page has a field map.
constexpr int kEsameModuli = 120;
constexpr int kSpirometria = 109;
constexpr int kAudiometria = 108;

// Adds the exam type with the module flags before a test can make a visit of it. Spirometry is not
// among those flags, which is why the tests use its own exam type for VIS_SPIRO.
class MappeVisitaTest : public test::ProvaVisita
{
protected:
    MappeVisitaTest()
    {
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, TEST_DROGHE, VISMED_DROGHE, "
                 u"QUEST_DIST_NASALI, QUEST_VDT, QUEST_AGE, VESTIBOLARE, QUELAVNOT, MATWES, SONNO_OSAS, RIE_TRA, CECA, "
                 u"COVID) VALUES (9040, 'ESAMI', 120, 'MODULI', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', "
                 u"'S', 'S', 'S');"_qs);
    }

    // The row's columns come back joined by commas, an empty one as nothing between two commas.
    QString Riga(const QString &sql) { return test::Righe(t, sql); }
    // Saves with the window's Salva command; true when it told the success.
    bool Salva(TF_Visita &f)
    {
        // Older messages are dropped first, and the comparison wants the success message alone: a
        // save that also warns of something counts as failed.
        messaggi.Pulisci();
        test::Controllo<QToolButton>(f, u"PSB_SalvaVisita"_qs)->click();
        return messaggi.Testi() == QStringList{u"Salvataggio effettuato."_qs};
    }
};

// A record of each mapped table, to look its columns up by name.
std::unique_ptr<core::TMyRecord> RecordDellaTabella(const QString &tabella, core::Database *db)
{
    // Looks in three places in turn: the exam modules, the tables with a single row per visit,
    // then VISITE. Every record is made in insert mode, so no stored row is needed.
    for (int m = 0; m < records::NumeroModuliEsame; ++m) {
        // A module may have no operations, in which case it is passed over.
        const records::OperazioniModuloEsame *op = records::OperazioniModulo(records::ModuloEsame(m));
        if (op && op->tabella == tabella)
            return op->creaVuoto(core::tstrInsert, db);
    }
// The list macro expands this once per class. Each expansion makes a record, returns it if its
// table is the one wanted and otherwise frees it at the end of its if. A class added to the list
// is covered without a change here.
#define VORKAN_RECORD_TABELLA(nome, lista, classe)                                                                     \
    if (auto r = std::make_unique<records::classe>(core::tstrInsert, db); r->GetTabella() == tabella)                  \
        return r;
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_RECORD_TABELLA)
#undef VORKAN_RECORD_TABELLA
    if (tabella == u"VISITE"_qs)
        return std::make_unique<records::TR_Visita>(core::tstrInsert, db);
    // The caller counts a null as a wrong row, so a map row with a misspelt table is reported and
    // not skipped.
    return nullptr;
}

TEST_F(MappeVisitaTest, EveryMapRowIsAColumnOfItsTable)
{
    // Wrong rows are gathered, so that one run names them all and does not stop at the first.
    QStringList sbagliate;
    for (const CampoVisita &c : CampiVisita()) {
        const QString tabella = QString::fromUtf16(c.tabella);
        const auto r = RecordDellaTabella(tabella, db());
        // An invalid variant is taken to mean that the record knows no such column.
        if (!r || !r->ValoreColonna(QString::fromUtf16(c.colonna)).isValid())
            sbagliate << tabella + u'.' + QString::fromUtf16(c.colonna);
    }
    EXPECT_TRUE(sbagliate.isEmpty()) << sbagliate.join(u' ').toStdString();
}

// The rules of the audiometry's sides, hearing, ear wax and cold, on the table's own rows.
TEST(RegoleModuliVisita, SidesHearingEarWaxAndCold)
{
    // Gives a copy of the map's row. The table is compared too, so that a column of the same name
    // elsewhere in the map cannot be picked.
    const auto riga = [](const char16_t *colonna) {
        for (const CampoVisita &c : CampiVisita())
            if (std::u16string_view(c.colonna) == colonna && std::u16string_view(c.tabella) == u"VIS_AUDIO")
                return c;
        // FAIL() returns from the function without a value and would not compile in a lambda that
        // returns a row; ADD_FAILURE notes the failure and goes on with an empty row.
        ADD_FAILURE() << "no row";
        return CampoVisita{};
    };
    QWidget padre;
    // The functions take four controls. These rules use three boxes, so the last place is null.
    std::array<QWidget *, 4> caselle{new QCheckBox(&padre), new QCheckBox(&padre), new QCheckBox(&padre), nullptr};
    const auto spunte = [&](const char *maschera) {
        for (int i = 0; i < 3; ++i)
            static_cast<QCheckBox *>(caselle[size_t(i)])->setChecked(maschera[i] == 'X');
    };
    const auto mostrate = [&] {
        QString s;
        for (int i = 0; i < 3; ++i)
            s += static_cast<QCheckBox *>(caselle[size_t(i)])->isChecked() ? u'X' : u'-';
        return s;
    };
    struct Caso {
        const char16_t *colonna;
        const char *spuntate;
        // The value already stored. With no box ticked SOT_DOV keeps it, so 2 stays 2, while
        // SEC_UDI ignores it and 3 becomes 0.
        int vecchio;
        // Contradictory ticks have a fixed winner: with all three boxes on, SOT_DOV gives 3, both
        // sides, over "does not remember", and SEC_UDI gives 1, normal, over the reduced sides.
        // TAPPO_CERUME has no winner to choose, as it stores one letter per box: first and third
        // ticked give "SNS".
        QVariant memorizzato;
    };
    // SOT_DOV: right, left, does not remember; SEC_UDI: normal, reduced right, reduced left.
    const Caso casi[] = {
        {u"SOT_DOV", "X--", 0, 1},
        {u"SOT_DOV", "-X-", 0, 2},
        {u"SOT_DOV", "XX-", 0, 3},
        {u"SOT_DOV", "--X", 0, 4},
        {u"SOT_DOV", "XXX", 0, 3},
        {u"SOT_DOV", "---", 2, 2},
        {u"SEC_UDI", "X--", 0, 1},
        {u"SEC_UDI", "-X-", 0, 2},
        {u"SEC_UDI", "--X", 0, 3},
        {u"SEC_UDI", "-XX", 0, 4},
        {u"SEC_UDI", "XXX", 0, 1},
        {u"SEC_UDI", "---", 3, 0},
        {u"TAPPO_CERUME", "X-X", 0, u"SNS"_qs},
        {u"TAPPO_CERUME", "---", 0, u"NNN"_qs},
    };
    for (const Caso &c : casi) {
        spunte(c.spuntate);
        QString errore;
        EXPECT_EQ(LeggiCampo(riga(c.colonna), caselle, c.vecchio, errore), c.memorizzato)
            << QString::fromUtf16(c.colonna).toStdString() << " " << c.spuntate;
    }
    // Shown: each stored value ticks its boxes.
    struct Mostrato {
        const char16_t *colonna;
        QVariant valore;
        QString spuntate;
    };
    // The last case has two letters where three are due: nothing is ticked, not even the boxes
    // those letters would stand for.
    for (const Mostrato &m : {Mostrato{u"SOT_DOV", 3, u"XX-"_qs},
                              {u"SOT_DOV", 4, u"--X"_qs},
                              {u"SOT_DOV", 0, u"---"_qs},
                              {u"SEC_UDI", 4, u"-XX"_qs},
                              {u"SEC_UDI", 1, u"X--"_qs},
                              {u"TAPPO_CERUME", u"NSN"_qs, u"-X-"_qs},
                              {u"TAPPO_CERUME", u"SS"_qs, u"---"_qs}}) {
        // All boxes start ticked, so the function has to clear the wrong ones and not just tick
        // the right ones.
        spunte("XXX");
        MostraCampo(riga(m.colonna), caselle, m.valore);
        EXPECT_EQ(mostrate(), m.spuntate) << QString::fromUtf16(m.colonna).toStdString();
    }

    // The cold: the "Sì" radio for true, the other otherwise; true only with "Sì" alone.
    auto *si = new QRadioButton(&padre);
    // The two radio buttons share a parent, so Qt lets only one of them be checked: ticking one
    // releases the other.
    auto *no = new QRadioButton(&padre);
    const CampoVisita raffreddore = riga(u"RAFFREDDORE");
    MostraCampo(raffreddore, {si, no}, true);
    EXPECT_TRUE(si->isChecked());
    MostraCampo(raffreddore, {si, no}, false);
    EXPECT_TRUE(no->isChecked());
    QString errore;
    // The old value passed is the opposite of the answer expected, here and below, which shows
    // that the rule reads the buttons and does not fall back on what was stored.
    EXPECT_FALSE(LeggiCampo(raffreddore, {si, no}, true, errore).toBool());
    si->setChecked(true);
    EXPECT_TRUE(LeggiCampo(raffreddore, {si, no}, false, errore).toBool());
}

// Every module's stored row is shown and stored back as it was when nothing is touched.
TEST_F(MappeVisitaTest, EveryModuleRowComesBackUnchanged)
{
    // Columns and values are parallel lists, appended to the visit's and the company's codes in
    // the INSERT, so they must keep the same order and length.
    struct Caso {
        int esame;
        const char *tabella;
        const char *colonne;
        const char *valori;
    };
    const Caso casi[] = {
        {kEsameModuli, "VIS_AUDIO",
         "DD1, DS1, DD3, DDO2, DSO8, MER, MERS, MERLUZZI, AMBIENTE, RAFFREDDORE, TAPPO_CERUME, DIAGN, ALB_BEA, MPB_DX, MPB_SX, "
         "RIP_ACU, ORE_RIP_ACU, VA_VO, ESP_FRU, SOF_OTI, SOT_DOV, SOT_ETA, INT_CHI, MAL_ORE, MAL_QUA, UFD_STR, USA_INS, "
         "USA_CUF, SEC_UDI, TEM_CAL, CAL_INS, RON_SIB, RON_QUA, ALT_DIS, NOT_SCA",
         "'10', '15', '25', '5', '40', 2, 3, '2', 1, 'S', 'SNN', 'ipoacusia', 4, '1', '2', 'S', 16, 'S', 'S', 'N', 'E', "
         "12, 'N', 'S', 'otite', 'N', 'S', 'E', 'D', 'due anni', 'L', 'M', 'D', 'vertigini', 'nessuna'"},
        {kEsameModuli, "VIS_TEST_DROGHE", "QT_URINA, FARMACI, DICHIAR, MAN_DRO, T_OPI",
         "30, 'nessuno', 'dichiara', 2, 'N'"},
        {kEsameModuli, "VIS_VM_DROGHE", "PS_ACC, PS_MOT, RICOVERI, NAUSEA, VOMITO, NOT_VMT, TER_FAR, PRE_PIL, IPE_CON",
         "'S', 'caduta', 'nessuno', 'S', 'N', 'nota', 'nessuna', 'S', 'N'"},
        {kEsameModuli, "VIS_DIS_NAS", "INT_CHI_NAS, INT_CHI_ANN, UTI_FAR_TEM, MAL_TES_TEM, NOTE",
         "'S', 2010, 'un anno', 'sempre', 'naso'"},
        {kEsameModuli, "VIS_QUE_VDT",
         "PIE_BEN, NOTE, SIA_OCU_ARR_V, SIA_OCU_ARR_L, SIA_GEN_MAL_X, SMS_MAN_V, SMS_MAN_D, SMS_ARI_X, VIS_LND, MOT_OCU, "
         "AMSLER",
         "'S', 'nota vdt', 2, 'S', 'S', 3, 'S', 'S', 10, 'normale', 'negativo'"},
        {kEsameModuli, "VIS_QUE_AGE", "ALTEZZA, PESO, PRE_MAX, ANAMNESI, GLICEMIA, MAI_SVE, PRO_EMA, DES_PEA, IDONEO",
         "170, 70, 130, 'nulla', 90, 'N', 'S', 'nessuno', 'S'"},
        {kEsameModuli, "VIS_VEST", "ANA_VES, CONCLUS, PER_EQUI, PR_IN_NA",
         "'Silente', 'nella norma', 'no', 'corretta'"},
        {kEsameModuli, "VIS_QUE_NOT", "CAR_ISC, CI_TERA, DIA_MIS, PLA_MAK, PP_TERA, ALT_PAT",
         "'S', 'aspirina', 'N', 'S', 'dal 2019', 'nessuna'"},
        {kEsameModuli, "VIS_MAT_WEST", "MIN_RIS, SIG_GIO, PIA_SME, INT_SME, PRO_SME, SME_NFU", "2, 4, 1, -1, 0, 3"},
        {kEsameModuli, "VIS_SON_OSAS", "SED_LEG, GUAR_TV, SED_IPU, AUT_PAS, POM_RIP, SED_PAR, SED_DPR, AUT_TRA",
         "1, 3, -1, 0, 0, 0, 0, 2"},
        {kEsameModuli, "VIS_RIE_TRA", "NAZIONE, DT_INIZ, DT_FINE, NOTE",
         "'Brasile', '01/10/2024', '02/20/2024', 'cantiere'"},
        {kEsameModuli, "VIS_CECA", "TOS_ALZ, TOS_ETA, ASM_MED, FUM_NSI, NOT_CEC", "'S', 30, 'N', 10, 'nota'"},
        {kEsameModuli, "VIS_COVID", "IGG, IGM, NOT_COV", "'S', 'N', 'negativo'"},
        {kSpirometria, "VIS_SPIRO", "M_FVC_M, M_FVC_T, FEV1_FVC_M, FEF_75_T, ALTEZZA, PESO",
         "'4,2', '5', '80', '3,1', 175, 80"},
    };
    // One visit for each exam type: the module tables all hang on a single visit, so one save has
    // to bring back all their rows together.
    QHash<int, int> visite;
    for (const Caso &c : casi) {
        if (!visite.contains(c.esame))
            visite.insert(c.esame, NuovaVisita(c.esame));
        // Written by SQL and not through the record classes, so the rows hold exactly these raw
        // values when the window first reads them.
        t.Esegui(u"INSERT INTO %1 (COD_VIS, COD_AZI, %2) VALUES (%3, 1, %4);"_qs
                     .arg(QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonne))
                     .arg(visite.value(c.esame))
                     .arg(QString::fromLatin1(c.valori)));
    }
    // Keyed by table name alone, so a table may appear only once among the cases.
    QHash<QString, QStringList> prima;
    for (const Caso &c : casi)
        prima.insert(QString::fromLatin1(c.tabella),
                     test::RigheVisita(db(), QString::fromLatin1(c.tabella), visite.value(c.esame)));
    for (const int esame : visite.keys()) {
        auto v = Visita(visite.value(esame));
        auto f = Apri(*v);
        // The window must really have saved: after a refused save the comparison below would pass
        // without proving anything.
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
    }
    for (const Caso &c : casi) {
        const QString tabella = QString::fromLatin1(c.tabella);
        EXPECT_EQ(test::RigheVisita(db(), tabella, visite.value(c.esame)), prima.value(tabella)) << c.tabella;
    }
}

// What the user types or ticks on the module pages, read back raw after a save.
TEST_F(MappeVisitaTest, EditsOnTheModulePagesAreStored)
{
    const int codice = NuovaVisita(kEsameModuli);
    // The starting values differ from those the edits should give, so a kept answer can be told
    // from a written one: DIA_MIS is 'S', MIN_RIS 3 and GUAR_TV 2, and all three must still be so
    // at the end. The single arg() fills every %1 in the statements.
    t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, SOT_DOV) VALUES (%1, 1, 'S');"
             u"INSERT INTO VIS_QUE_NOT (COD_VIS, COD_AZI, CAR_ISC, DIA_MIS) VALUES (%1, 1, 'S', 'S');"
             u"INSERT INTO VIS_MAT_WEST (COD_VIS, COD_AZI, MIN_RIS, SIG_GIO, PIA_SME, INT_SME, PRO_SME, SME_NFU) "
             u"VALUES (%1, 1, 3, 1, 2, 1, 1, 1);"
             u"INSERT INTO VIS_SON_OSAS (COD_VIS, COD_AZI, SED_LEG, GUAR_TV, SED_IPU, AUT_PAS, POM_RIP, SED_PAR, "
             u"SED_DPR, AUT_TRA) VALUES (%1, 1, 2, 2, 0, 0, 0, 0, 0, 0);"
             u"INSERT INTO VIS_DIS_NAS (COD_VIS, COD_AZI, INT_CHI_ANN) VALUES (%1, 1, 2001);"
             u"UPDATE VISITE SET ORA_VIS = '08:30' WHERE COD_VIS = %1;"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    // The visit's hour on the drug-test page, shown only.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Ora"_qs)->text(), u"08:30"_qs);
    // Wrong text is put in the label on purpose. ORA_VIS is still 08:30 after the save, so the
    // label is not read back.
    test::Controllo<QLabel>(*f, u"L_Ora"_qs)->setText(u"altro"_qs);
    const auto testo = [&](const char16_t *nome, const QString &s) {
        Controllo<QLineEdit>(*f, QString::fromUtf16(nome))->setText(s);
    };
    // setChecked() emits toggled but not clicked, so this is not quite a user's click: a handler
    // tied to clicked does not run.
    const auto spunta = [&](const char16_t *nome, bool si) {
        Controllo<QAbstractButton>(*f, QString::fromUtf16(nome))->setChecked(si);
    };
    // The grid takes ownership of the new item and deletes the one it replaces.
    const auto segna = [](QTableWidget *g, int r, int c) { g->setItem(r, c, new QTableWidgetItem(u"X"_qs)); };
    // Audiometry.
    testo(u"MLE_Hz1000Dx_Aereo", u"25"_qs);
    // Columns are numbered by frequency, 250 Hz being 1: 8000 Hz is the eighth, so this goes to
    // DSO8, and the 1000 Hz above, the third, to DD3.
    testo(u"MLE_Hz8000Sx_Osseo", u"70"_qs);
    // An emptied number is stored as 0, not as null.
    testo(u"MLE_AlbBea", QString());
    spunta(u"MLRB_RaffreddoreSi", true);
    spunta(u"MLChB_TappoCerumeSiSx", true);
    // With the other reduced side ticked next, the rule gives 4, which the raw column holds as
    // 'E'.
    spunta(u"MLChB_SelUdi_RidDx", true);
    spunta(u"MLChB_SelUdi_RidSx", true);
    spunta(u"MLChB_UsaCuf_Sem", true);
    // The display-screen grids: frequency columns 2 and 4 give 3; both sides give 3.
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs), 1, 2);
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs), 1, 4);
    // This one cell sets SIA_OCU_DOL_L to 'S'. The two marks above belong to SIA_OCU_ARR_V, and
    // SIA_OCU_BRU_V, left unmarked, is stored as 0.
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs), 3, 5);
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs), 1, 1);
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs), 1, 2);
    segna(test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs), 6, 11);
    // Night work: both boxes store 2, neither keeps the answer.
    spunta(u"MLChB_CarIsc_Si", true);
    // The 2 stored for the pair reads 'N' in the raw column: with both ticked, "No" wins.
    spunta(u"MLChB_CarIsc_No", true);
    spunta(u"MLChB_DiaMis_Si", false);
    spunta(u"MLChB_DiaMis_No", false);
    // Smoking: "No" stores 1; none ticked keeps. Sleepiness: "Mai" stores 0, none keeps.
    spunta(u"L_MW_PiaSme_No", true);
    // This is the box of the stored 3. Clearing it without ticking another leaves no answer, and
    // the 3 stays.
    spunta(u"L_MW_MinRis_31_60", false);
    spunta(u"MLChB_SedLeg_MP", false);
    spunta(u"MLChB_SedLeg_Mai", true);
    spunta(u"MLChB_GuaTv_MP", false);
    // Nasal disorders: an emptied year stores 0.
    testo(u"MLE_IntChiAnno", QString());
    // Return from abroad, CECA, COVID, emergency management.
    testo(u"MLE_NazioneTrasferta", u"Cile"_qs);
    // The first of February. The raw read below gives it day first, 01/02/2024, whereas the date
    // literals in this file's SQL are month first, as '02/20/2024' shows.
    Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataInizioTrasferta"_qs)->ImpostaData(QDate(2024, 2, 1));
    spunta(u"MLChB_TOS_ALZ_No", true);
    testo(u"MLE_FUM_ETA", u"18"_qs);
    spunta(u"MLChB_Igm_Pos", true);
    spunta(u"MLChB_NonIdoneoAge", true);
    // The blanks at both ends are dropped on the way to the column.
    testo(u"MLE_AnaVes", u"  Silente  "_qs);
    ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();

    struct Atteso {
        const char *sql;
        // The columns in the order of the SELECT, joined by commas.
        QString valore;
    };
    const Atteso attesi[] = {
        {"SELECT DD3, DSO8, ALB_BEA, RAFFREDDORE, TAPPO_CERUME, SEC_UDI, USA_CUF, SOT_DOV FROM VIS_AUDIO",
         u"25,70,0,S,NSN,E,E,S"_qs},
        {"SELECT SIA_OCU_ARR_V, SIA_OCU_BRU_V, SIA_OCU_DOL_L FROM VIS_QUE_VDT", u"3,0,S"_qs},
        {"SELECT SMS_MAN_LATO, SMS_RAD_D FROM VIS_QUE_VDT", u"E,S"_qs},
        {"SELECT CAR_ISC, DIA_MIS FROM VIS_QUE_NOT", u"N,S"_qs},
        {"SELECT PIA_SME, MIN_RIS FROM VIS_MAT_WEST", u"1,3"_qs},
        {"SELECT SED_LEG, GUAR_TV FROM VIS_SON_OSAS", u"0,2"_qs},
        {"SELECT INT_CHI_ANN FROM VIS_DIS_NAS", u"0"_qs},
        {"SELECT NAZIONE, DT_INIZ FROM VIS_RIE_TRA", u"Cile,01/02/2024"_qs},
        {"SELECT TOS_ALZ, FUM_ETA FROM VIS_CECA", u"N,18"_qs},
        {"SELECT IGM FROM VIS_COVID", u"S"_qs},
        {"SELECT IDONEO FROM VIS_QUE_AGE", u"N"_qs},
        {"SELECT ANA_VES FROM VIS_VEST", u"Silente"_qs},
        {"SELECT ORA_VIS FROM VISITE", u"08:30"_qs},
    };
    for (const Atteso &a : attesi)
        EXPECT_EQ(Riga(QString::fromLatin1(a.sql) + u" WHERE COD_VIS = %1"_qs.arg(codice)), a.valore) << a.sql;

    // Opened again, the window shows what was stored.
    auto w = Visita(codice);
    // A second record and a second window, so the values come from the database and not from what
    // the first window still holds.
    auto g = Apri(*w);
    EXPECT_EQ(Controllo<QLineEdit>(*g, u"MLE_Hz1000Dx_Aereo"_qs)->text(), u"25"_qs);
    EXPECT_TRUE(Controllo<QCheckBox>(*g, u"MLChB_SelUdi_RidSx"_qs)->isChecked());
    // Never touched in this test: the raw 'S' stored at the start has to tick the left box.
    EXPECT_TRUE(Controllo<QCheckBox>(*g, u"MLChB_SotDov_SX"_qs)->isChecked());
    EXPECT_EQ(test::Controllo<QTableWidget>(*g, u"ASG_SintomiAstenopici"_qs)->item(1, 4)->text(), u"X"_qs);
    EXPECT_EQ(test::Controllo<QTableWidget>(*g, u"ASG_SinMusSch"_qs)->item(1, 2)->text(), u"X"_qs);
    EXPECT_EQ(Controllo<QLineEdit>(*g, u"MLE_NazioneTrasferta"_qs)->text(), u"Cile"_qs);
}

// The audiometry page as the acceptance test uses it: thresholds typed, Conferma, reopened.
TEST_F(MappeVisitaTest, TypedThresholdsAreShownAgainAfterConferma)
{
    const int codice = NuovaVisita(kAudiometria);
    auto v = Visita(codice);
    auto f = Apri(*v);
    const QStringList frequenze{u"250"_qs,  u"500"_qs,  u"1000"_qs, u"2000"_qs,
                                u"3000"_qs, u"4000"_qs, u"6000"_qs, u"8000"_qs};
    // Right and left get different series, so that crossed sides or shifted frequencies show: 250
    // Hz has 10 and 0, 8000 Hz has 45 and 35. The 0 matters too, since it must come back as "0"
    // and not as an empty box.
    for (int i = 0; i < frequenze.size(); ++i) {
        Controllo<QLineEdit>(*f, u"MLE_Hz"_qs + frequenze.at(i) + u"Dx_Aereo"_qs)->setText(QString::number(10 + 5 * i));
        Controllo<QLineEdit>(*f, u"MLE_Hz"_qs + frequenze.at(i) + u"Sx_Osseo"_qs)->setText(QString::number(5 * i));
    }
    messaggi.Pulisci();
    // This command also closes the window as accepted, unlike PSB_SalvaVisita, which the other
    // tests press and then go on using the window.
    test::Controllo<QToolButton>(*f, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u' ').toStdString();
    EXPECT_EQ(Riga(u"SELECT DD1, DD8, DSO1, DSO8 FROM VIS_AUDIO WHERE COD_VIS = %1"_qs.arg(codice)), u"10,45,0,35"_qs);
    auto w = Visita(codice);
    auto g = Apri(*w);
    for (int i = 0; i < frequenze.size(); ++i) {
        EXPECT_EQ(Controllo<QLineEdit>(*g, u"MLE_Hz"_qs + frequenze.at(i) + u"Dx_Aereo"_qs)->text(),
                  QString::number(10 + 5 * i));
        EXPECT_EQ(Controllo<QLineEdit>(*g, u"MLE_Hz"_qs + frequenze.at(i) + u"Sx_Osseo"_qs)->text(),
                  QString::number(5 * i));
    }
}

TEST_F(MappeVisitaTest, SpirometryHeightWeightAndPercentages)
{
    // The employee's latest medical visit: 168 cm, 62 kg.
    const int medica = NuovaVisita(test::kVisitaMedica);
    // The weight is on the visit's own row, the height in VIS_ANAM_PER, so both rows are needed to
    // have the two figures.
    t.Esegui(u"UPDATE VISITE SET PESO = 62, DAT_VIS = '01/10/2024' WHERE COD_VIS = %1;"
             u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA) VALUES (%1, 1, 168);"_qs.arg(medica));
    struct Caso {
        const char *caso;
        int altezza, peso;
        // What the window shows on opening. A height of 0 means that neither figure is trusted: in
        // the second case the stored weight of 70 gives way as well, and the medical visit's 168
        // and 62 are shown.
        QString mostrataAltezza, mostratoPeso;
    };
    for (const Caso &c : {Caso{"own height", 175, 80, u"175"_qs, u"80"_qs},
                          {"no height: the medical visit's", 0, 70, u"168"_qs, u"62"_qs}}) {
        const int codice = NuovaVisita(kSpirometria);
        // A measured 4,2 against a theoretical 5 gives 84 per cent. The second pair has just a
        // comma as its measured value, which is not a number.
        t.Esegui(u"INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FVC_M, M_FVC_T, FVC_M, FVC_T, ALTEZZA, PESO) "
                 u"VALUES (%1, 1, '4,2', '5', ',', '5', %2, %3)"_qs.arg(codice)
                     .arg(c.altezza)
                     .arg(c.peso));
        auto v = Visita(codice);
        auto f = Apri(*v);
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_AltezzaAudio"_qs)->text(), c.mostrataAltezza) << c.caso;
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_PesoAudio"_qs)->text(), c.mostratoPeso) << c.caso;
        EXPECT_EQ(Controllo<QLabel>(*f, u"L_AltezzaDipendente"_qs)->text(), u"Altezza : 168 cm, Peso : 62"_qs);
        // Shown percentages; a lone comma gives none, the other rows still computed.
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_M_FVC_SC"_qs)->text(), u"84"_qs) << c.caso;
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_FVC_SC"_qs)->text(), QString()) << c.caso;
        // Typing recomputes at every change.
        Controllo<QLineEdit>(*f, u"MLE_M_FVC_M"_qs)->setText(u"4,23"_qs);
        // 4,23 / 5 is 84,6 per cent: a decimal is shown when there is one, with a comma, while the
        // 84 above has none.
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_M_FVC_SC"_qs)->text(), u"84,6"_qs);
        // Without a theoretical value there is nothing to divide by, and the old percentage must
        // go and not linger.
        Controllo<QLineEdit>(*f, u"MLE_M_FVC_T"_qs)->clear();
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_M_FVC_SC"_qs)->text(), QString());
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
        // What the window showed is stored.
        EXPECT_EQ(Riga(u"SELECT M_FVC_M, M_FVC_T, ALTEZZA, PESO FROM VIS_SPIRO WHERE COD_VIS = %1"_qs.arg(codice)),
                  u"4,23,,%1,%2"_qs.arg(c.mostrataAltezza, c.mostratoPeso))
            << c.caso;
    }
    // A spirometry not yet stored shows the label only.
    records::TR_Visita nuova(core::tstrInsert, db());
    nuova.SetCOD_DIP(10);
    nuova.SetCOD_AZI(1);
    nuova.SetCOD_ESA(kSpirometria);
    // Declared after the record it loads, so it is destroyed before it.
    TF_Visita f(nullptr, db());
    ASSERT_TRUE(f.Carica(nuova, 3, false, false).ok);
    EXPECT_EQ(Controllo<QLabel>(f, u"L_AltezzaDipendente"_qs)->text(), u"Altezza : 168 cm, Peso : 62"_qs);
    // The borrowed height goes into the box only when there is a stored spirometry row; here it
    // stays in the label.
    EXPECT_TRUE(Controllo<QLineEdit>(f, u"MLE_AltezzaAudio"_qs)->text().isEmpty());
}

// Every strict whole-number field stops the save naming itself and its text; nothing is written.
TEST_F(MappeVisitaTest, EveryStrictFieldStopsTheSave)
{
    t.Esegui(u"UPDATE TABELLE SET AUDIO = 'S' WHERE TABELLA = 'ESAMI' AND CODICE = 100;"_qs);
    const int codice = NuovaVisita(test::kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    // The whole row, raw, to show at the end that none of the refused saves reached the database.
    const QString prima = Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice));
    int provati = 0;
    for (const CampoVisita &c : CampiVisita()) {
        if (c.regola != RegolaCampo::InteroStretto)
            continue;
        auto *campo = Controllo<QLineEdit>(*f, QString::fromUtf16(c.controlli[0]));
        // Put back after the field's two trials. Otherwise the next field's save would find two
        // faults and could name the wrong one.
        const QString vecchio = campo->text();
        // Strict means that an empty box is refused as well, where other number fields store 0.
        for (const QString &sbagliato : {u"12a"_qs, QString()}) {
            campo->setText(sbagliato);
            // A change elsewhere in the window, made before the save. The record's note is still
            // empty afterwards, so the fields are checked before anything is copied into the
            // record.
            test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"non salvata"_qs);
            messaggi.Pulisci();
            test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
            ASSERT_EQ(messaggi.Messaggi().size(), 1) << QString::fromUtf16(c.controlli[0]).toStdString();
            const QString testo = messaggi.Messaggi().first().testo;
            // For this rule the map's formato holds the field's name as the user reads it, quoted
            // in the message together with the wrong text.
            EXPECT_TRUE(testo.contains(u'"' + QString::fromUtf16(c.formato) + u"\" contiene \""_qs + sbagliato + u'"'))
                << testo.toStdString();
            EXPECT_TRUE(v->GetNOTE().isEmpty());
        }
        campo->setText(vecchio);
        ++provati;
    }
    EXPECT_EQ(Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), prima);
    // Keeps the test from passing on an empty loop if the map's rows lose their strict rule.
    EXPECT_GE(provati, 18);
    // Corrected, the window saves.
    EXPECT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
}

TEST_F(MappeVisitaTest, TheInvoiceLabelOnlyForABilledVisit)
{
    // Both outcomes are tried, so a label that is always shown or always hidden fails one of them.
    for (const bool fatturata : {true, false}) {
        const int codice = NuovaVisita(101);
        if (fatturata)
            t.Esegui(u"UPDATE VISITE SET NUM_FAT = '12/A', ANN_FAT = 2024 WHERE COD_VIS = %1"_qs.arg(codice));
        auto v = Visita(codice);
        auto f = Apri(*v);
        const QLabel *fattura = Controllo<QLabel>(*f, u"L_EstremiFattura"_qs);
        EXPECT_EQ(test::Visibile(fattura), fatturata);
        if (fatturata) {
            EXPECT_EQ(fattura->text(), u"Numero fattura 12/A anno 2024"_qs);
        }
    }
}

TEST_F(MappeVisitaTest, QuestionnaireRowsReadAsTheirQuestions)
{
    auto v = Visita(NuovaVisita(kEsameModuli));
    auto f = Apri(*v);
    // The caption of the row a control sits in; a row without one has no label.
    const auto didascalia = [&](const char16_t *nome) {
        // A control sits in a row widget, and the form layout knows that widget, not the control,
        // as its field. Hence the search goes up one parent for the row and another for the
        // layout.
        const QWidget *w = Controllo<QWidget>(*f, QString::fromUtf16(nome));
        const QWidget *riga = w ? w->parentWidget() : nullptr;
        const auto *form = riga ? qobject_cast<QFormLayout *>(riga->parentWidget()->layout()) : nullptr;
        // labelForField() takes a non-const pointer but does not change the widget.
        const auto *etichetta = form ? qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(riga)))
                                     : nullptr;
        // Three distinct answers: a control outside a form gives "(no row)", a row without a label
        // gives an empty string. A control moved out of its form is thus not mistaken for one that
        // has no caption.
        return !form ? u"(no row)"_qs : etichetta ? etichetta->text() : QString();
    };
    // Captions are compared to the letter, the double space in "ha  smesso" included, and object
    // names are case-sensitive, as in MlChB_ASM_MED_No.
    const std::pair<const char16_t *, QString> casi[] = {
        {u"MLChB_TOS_ALZ_Si", u"Tossisce abitualmente quando si alza?"_qs},
        {u"MlChB_ASM_MED_No", u"Un medico le ha mai detto che soffre d'asma?"_qs},
        {u"MLE_FUM_SME", u"Se ha smesso di fumare definitivamente, da quando tempo ha  smesso? (anni)"_qs},
        {u"MLM_NOT_CEC", u"Note"_qs},
        {u"MLChB_MaiSve_No", u"E' mai svenuto?"_qs},
        {u"MLChB_ProEma_Si", u"Se ha risposto SI' alla precedente domanda, ha avuto problematiche?"_qs},
        {u"M_DesPea", u"Quali?"_qs},
        {u"MLE_AltezzaAge", u"Altezza (cm.)"_qs},
        {u"MLE_PesoAge", u"Peso (Kg)"_qs},
        {u"MLE_PreMinAge", u"Press. Minima (mmHg)"_qs},
        {u"MLE_PreMaxAge", u"Press. Massima (mmHg)"_qs},
        {u"MLE_FrequenzaAge", u"Freq. cardiaca (bpm)"_qs},
        {u"MLE_GlicemiaAge", u"Glicemia (mg/dl)"_qs},
        {u"MLM_NoteGlicemia", u"Note glicemia"_qs},
        {u"MLM_EcgAge", u"Elettrocardiogramma"_qs},
        // Fit and not fit carry their own captions.
        {u"MLChB_IdoneoAge", QString()},
    };
    for (const auto &[nome, attesa] : casi)
        EXPECT_EQ(didascalia(nome), attesa) << QString::fromUtf16(nome).toStdString();
    EXPECT_EQ(Controllo<QCheckBox>(*f, u"MLChB_TOS_ALZ_Si"_qs)->text(), u"Sì"_qs);
    EXPECT_EQ(Controllo<QCheckBox>(*f, u"MLChB_IdoneoAge"_qs)->text(), u"Idoneo"_qs);
    // Every CECA row asks its question, none shows a column name.
    const auto *ceca = Controllo<QWidget>(*f, u"TS_CECA_Campi"_qs);
    const auto *form = ceca ? qobject_cast<QFormLayout *>(ceca->layout()) : nullptr;
    ASSERT_NE(form, nullptr);
    // An exact count: a question added to or dropped from the page needs this number changed.
    EXPECT_EQ(form->rowCount(), 29);
    for (int r = 0; r < form->rowCount(); ++r) {
        const auto *etichetta = qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget());
        ASSERT_NE(etichetta, nullptr) << r;
        // A column name such as TOS_ALZ has none of these endings. The bracket is for captions
        // that close with a unit, such as "(anni)".
        EXPECT_TRUE(etichetta->text().endsWith(u'?') || etichetta->text().endsWith(u')')
                    || etichetta->text() == u"Note"_qs)
            << etichetta->text().toStdString();
    }
}

// Every section list's stored rows are shown and stored back as they were when nothing is
// touched: the lists a save rewrites from its grids must not lose, add or change a row.
TEST_F(MappeVisitaTest, EverySectionListRowComesBackUnchanged)
{
    // One row per table, filed under a single visit, so that one save rewrites all the lists
    // together.
    struct Caso {
        const char *tabella;
        const char *colonne;
        const char *valori;
    };
    // The dates are month first, as '12/31/2015' shows.
    const Caso casi[] = {
        {"VIS_ALLERGIE", "COD_ALL, NOT_ALL", "3, 'graminacee'"},
        {"VIS_SOST_STUP", "COD_SOS, PREGRES, IN_ATTO", "2, 'S', 'N'"},
        {"VIS_VACCINAZIONI", "COD_VAC, DAT_VAC, NOT_VAC, PER_VAC", "4, '03/01/2023', 'richiamo', 'dieci anni'"},
        {"VIS_MAL_PRO", "DES_MAL, DAT_MAL, IDENT, RIC_INA, PUN_INV", "'ipoacusia', '05/02/2019', 'A12', 'S', 7"},
        {"VIS_INFORTUNI", "DAT_INF, DES_INF, PER_INF, ANN_INF, TIP_INF", "'06/07/2018', 'caduta', '20 giorni', 2018, 'L'"},
        {"VIS_LAV_PREC", "DAT_INI, DAT_FIN, PERIODO, AZIENDA, REPARTO, CONTRATTO, DESCRIZ",
         "'01/01/2010', '12/31/2015', 'cinque anni', 'Officine Rossi', 'saldatura', 'tempo pieno', 'saldatore'"},
        {"VIS_PRG_SRV_SAN", "COD_ESA, COD_SCA", "100, 1"},
        {"VIS_DIA_PRI", "DIA_PRI", "'ipertensione'"},
        {"VIS_RISCHI", "COD_RIS, UMI_RIS, VAL_RIS, NOT_RIS", "5, 1, '85', 'rumore'"},
        {"VIS_PROTEZIONI", "COD_PRO", "6"},
        {"VIS_CANCEROGENI", "COD_SOS, TIP_SOS, UMI_RIS, VAL_RIS", "8, 1, 1, '0,5'"},
        {"VIS_ACC_INT", "COD_ACC_INT", "7"},
    };
    const int codice = NuovaVisita(test::kVisitaMedica);
    for (const Caso &c : casi)
        t.Esegui(u"INSERT INTO %1 (COD_VIS, COD_AZI, %2) VALUES (%3, 1, %4);"_qs
                     .arg(QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonne))
                     .arg(codice)
                     .arg(QString::fromLatin1(c.valori)));
    QHash<QString, QStringList> prima;
    for (const Caso &c : casi)
        prima.insert(QString::fromLatin1(c.tabella), test::RigheVisita(db(), QString::fromLatin1(c.tabella), codice));
    {
        // The record and the window live in their own block and are gone before the rows are read
        // again.
        auto v = Visita(codice);
        auto f = Apri(*v);
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
    }
    for (const Caso &c : casi) {
        const QString tabella = QString::fromLatin1(c.tabella);
        // Guards the next check, which would also hold if both readings were empty.
        EXPECT_EQ(prima.value(tabella).size(), 1) << c.tabella;
        EXPECT_EQ(test::RigheVisita(db(), tabella, codice), prima.value(tabella)) << c.tabella;
    }
}

// Whether the window shows the control on its page: a page control hides the pages not on
// top, which is not the window's choice.
bool MostratoDallaFinestra(const QWidget *w)
{
    // Climbs from the control to the window, leaving the window itself out. A hidden ancestor
    // counts unless its parent is a stacked widget, which is where QTabWidget keeps its pages.
    // isVisible() would not do, as it is false for everything on a page that is not on top.
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    return true;
}

// Every mapped control the window shows, filled as a user would, and the rows the save
// writes for it in every table of the visit, against the record in tests/data. A reshaping
// of the window must store the same (registrovisita.h).
TEST_F(MappeVisitaTest, EveryShownControlFilledIsStoredAsRecorded)
{
    // The modules' visit with the practice's ergophthalmological evaluation, whose page holds
    // the display-screen module's acuities and texts.
    const struct {
        const char *caso;
        int esame;
        bool valutazioneErgoftalmologica;
    } casi[] = {{"visita medica", test::kVisitaMedica, false},
                {"moduli", kEsameModuli, true},
                {"spirometria", kSpirometria, false}};
    // Every table that holds a visit's rows, the lists of its sections too, not only those
    // the map names: a save that loses or adds a list row shows here.
    QStringList tabelle;
    // Asks the database's own catalogue for the tables with a COD_VIS column, leaving out system
    // tables and views, so a table added later is covered without a change here. TRIM is needed
    // because Firebird pads these names with blanks.
    const core::fb::ResultSet rs = db()->Seleziona(core::ComandoSql(
        u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'COD_VIS' "
        "AND RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_NAME IN (SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
        "WHERE RDB$VIEW_BLR IS NULL)"_qs));
    for (int r = 0; r < rs.ContaRighe(); ++r)
        tabelle << rs.valore(r, 0).toString();
    for (const CampoVisita &c : CampiVisita())
        EXPECT_TRUE(tabelle.contains(QString::fromUtf16(c.tabella))) << QString::fromUtf16(c.tabella).toStdString();
    // The catalogue promises no order, and the record is compared as text.
    tabelle.sort();
    // The save dates some columns today: the record holds them as such.
    const QString oggi = QDate::currentDate().toString(u"dd/MM/yyyy"_qs);
    QStringList righe;
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.caso);
        // Set in every pass, and before the window is opened, so the last case does not inherit
        // the setting of the one before.
        test::Personalizzazioni()->SetVAL_ERG(caso.valutazioneErgoftalmologica);
        const int codice = NuovaVisita(caso.esame);
        auto v = Visita(codice);
        auto f = Apri(*v);
        if (caso.valutazioneErgoftalmologica) {
            const auto *pagine = Controllo<QTabWidget>(*f, u"PageControl1"_qs);
            ASSERT_TRUE(
                pagine->isTabVisible(pagine->indexOf(Controllo<QWidget>(*f, u"TS_Valutazione_Ergoftalmologica"_qs))));
        }
        int n = 0;
        for (const CampoVisita &c : CampiVisita()) {
            // Counts every map row, skipped ones too, so hiding one control does not alter the
            // values of the others. A row added in the middle of the map, however, shifts the
            // values after it and changes the record.
            ++n;
            // Just the row's first control is filled. A row without a control name, or whose
            // control this window lacks, is skipped.
            QWidget *w = c.controlli[0] ? f->findChild<QWidget *>(QString::fromUtf16(c.controlli[0])) : nullptr;
            // The visit's code is its key, which the user never types.
            if (!w || !w->isEnabled() || !MostratoDallaFinestra(w) || QStringView(c.colonna) == u"COD_VIS")
                continue;
            // Values follow from n, so each run gives the same ones and neighbouring fields
            // differ. For n = 14 a date is 15 March 2024, days stopping at 28 to exist in any
            // month; a line edit gets 24, always two digits from 10 to 89; a list takes its entry
            // 3, or its last if shorter. Boxes and radio buttons are flipped, and buttons that
            // cannot be checked are left unpressed.
            if (auto *data = qobject_cast<core::TML_DTEdit *>(w))
                data->ImpostaData(QDate(2024, 1 + n % 12, 1 + n % 28));
            else if (auto *testo = qobject_cast<QLineEdit *>(w))
                testo->setText(QString::number(10 + n % 80));
            else if (auto *nota = qobject_cast<QPlainTextEdit *>(w))
                nota->setPlainText(u"nota %1"_qs.arg(n));
            else if (auto *lista = qobject_cast<QComboBox *>(w))
                lista->setCurrentIndex(std::min(1 + n % 3, lista->count() - 1));
            else if (auto *casella = qobject_cast<QAbstractButton *>(w); casella && casella->isCheckable())
                casella->setChecked(!casella->isChecked());
        }
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
        righe << u"[%1]"_qs.arg(QString::fromLatin1(caso.caso));
        // A table without rows for the visit adds no line, so a row that appears or disappears
        // shows as a line more or less.
        for (const QString &tabella : std::as_const(tabelle))
            for (const QString &riga : test::RigheVisita(db(), tabella, codice))
                righe << tabella + u": "_qs + QString(riga).replace(oggi, u"<oggi>"_qs);
    }
    // Compared once, after all the cases, since the three of them share one record file.
    test::ConfrontaConRegistro("salvataggio_campi.txt", righe.join(u'\n') + u'\n');
}

} // namespace
