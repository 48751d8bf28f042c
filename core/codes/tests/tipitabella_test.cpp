/*
 * Checks the code-table kinds against their names, the search for rows that still use a code, and
 * the texts worked out from a periodicity or a risk code. The plain tests need no rows: they build
 * records in memory or pass a kind to a free function. The tests on RiferimentiTest first get a
 * small set of companies, employees and visits, written by SetUp before each of them, and then ask
 * which lines a code gives. Some add a row or drop a table before the call, to see how the search
 * copes with equal codes in two companies or with a query that fails.
 */
#include "core/codes/tipitabella.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// Every record and list class fixes the kind whose name it stands for.
TEST(TipiTabella, ClassesFixTheirKind)
{
    // Names are kept as char16_t literals and turned into QString only for the comparison. The
    // kind number is streamed on failure, since the loop alone would not tell which row broke.
    struct Caso {
        int tipo;
        const char16_t *nome;
    } casi[] = {
        {TR_Aborti::Tipo, u"ABORTO"},
        {TRL_Anamnesi_Intercorrente::Tipo, u"ANAMNESI INTERCOR"},
        {TR_Autonomia::Tipo, u"AUTONOMIA"},
        {TRL_AudiometriaRisultati::Tipo, u"AUDIOMETRIA RISULTAT"},
        {TR_Caffe::Tipo, u"CAFFE'"},
        {TRL_Conclusioni_Arti_Superiori::Tipo, u"CONCLUSIONI ARTI SUP"},
        {TR_Esame::Tipo, u"ESAMI"},
        {TR_Idoneita::Tipo, u"IDONEITA' DIPENDENTE"},
        {TR_LavoroMinorile::Tipo, u"LAVORO"},
        {TR_Mansione::Tipo, u"MANSIONI"},
        {TR_Mezzo_Trasmissione_Idoneita::Tipo, u"MEZZI TRASM IDONEITA"},
        {TRL_Note_Idoneita::Tipo, u"NOTE IDONEITA'"},
        {TR_RischioDipendente::Tipo, u"RISCHI DIPENDENTE"},
        {TR_Scadenza::Tipo, u"SCADENZE"},
        {TR_ServizioAzienda::Tipo, u"SERVIZIO AZIENDA"},
        {TR_Sesso::Tipo, u"SESSO"},
        {TR_StrutturaScheletrica::Tipo, u"STRUTTURA SCHELETRIC"},
        {TRL_Ulteriori_Motivazioni_Visita_Medica::Tipo, u"ULTERIORI MOT VISMED"},
        {TR_Valutazioni_Conclusive::Tipo, u"VALUTAZIONI CONCLUSI"},
        {TRL_Note_QDN::Tipo, u"NOTE QUES DIS NASALI"},
        {TR_Mansione_Droghe::Tipo, u"MANSIONE DROGHE"},
        {TRL_Esami_Integrativi::Tipo, u"ESAMI INTEGRATIVI"},
        {TR_Esami_UrineSangue::Tipo, u"ESAMI URINE / SANGUE"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(NomeTipoTabella(c.tipo), QString::fromUtf16(c.nome)) << c.tipo;
    // Numbers outside the known kinds give an empty name rather than an error. QString compares
    // null and empty as equal, so this does not tell one from the other.
    EXPECT_EQ(NomeTipoTabella(0), QString());
    EXPECT_EQ(NomeTipoTabella(80), QString());
    // The record and the list of one kind must report the same number, or entries read through the
    // list would belong to another table than those written one by one.
    EXPECT_EQ(TR_Sesso(tstrUpdate).GetTipoTabella(), 51);
    EXPECT_EQ(TRL_Sesso().GetTipoTabella(), 51);
    // The constructor that takes the kind explicitly must agree with the one that fixes it.
    EXPECT_EQ(TR_Autonomia(tstrInsert, TR_Autonomia::Tipo).GetTipoTabella(), 9);
    // Only kinds that other tables refer to have a check.
    EXPECT_TRUE(HaControlloRiferimenti(TR_Mansione::Tipo));
    // Autonomy is referred to by a single column, VIS_INVALIDITA.AUTONOMIA, and that is enough to
    // count as having a check.
    EXPECT_TRUE(HaControlloRiferimenti(TR_Autonomia::Tipo));
    EXPECT_FALSE(HaControlloRiferimenti(TR_Esami_UrineSangue::Tipo));
    EXPECT_FALSE(HaControlloRiferimenti(39));
}

// The kinds that no class stands for have their names too, and a kind given by its name
// makes the same entry and list as its number.
TEST(TipiTabella, KindsWithoutClassesAreNamed)
{
    // These go through the enumerator instead of a class constant, so the test covers the call of
    // NomeTipoTabella with a TipoTabella as well.
    const std::pair<TipoTabella, const char16_t *> casi[] = {
        {TipoTabella::Categoria, u"CATEGORIA"},
        {TipoTabella::ClassificazioneMerluzzi, u"CLASSIF. MERLUZZI"},
        {TipoTabella::Comparto, u"COMPARTO"},
        {TipoTabella::EsitoIncarico, u"ESIT INCARICO"},
        {TipoTabella::Rischi, u"RISCHI"},
        {TipoTabella::SelezioneScadenze, u"SELEZIONE SCADENZE"},
        {TipoTabella::SettoriAppartenenza, u"SETTORI APPARTENENZA"},
        {TipoTabella::TipiDiCampo, u"TIPI DI CAMPO"},
        {TipoTabella::TipoIncarico, u"TIPO INCARICO"},
    };
    // The cast is needed for the failure message: a scoped enum has no stream output of its own.
    for (const auto &[tipo, nome] : casi)
        EXPECT_EQ(NomeTipoTabella(tipo), QString::fromUtf16(nome)) << int(tipo);
    // The literal numbers pin the enumerators. Names in the database are found through these
    // numbers, so a renumbered enum has to fail here.
    EXPECT_EQ(TR_Tabelle(tstrInsert, TipoTabella::Esame).GetTipoTabella(), 24);
    EXPECT_EQ(TRL_Tabelle(TipoTabella::EsamiUrineSangue).GetTipoTabella(), 79);
}

// Gives each test the same small archive. The expected lines below are spelled out from these
// rows, so a change to one of them usually changes several tests.
class RiferimentiTest : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Job role 5 is used by visit 100, by department 20 and by two protocol rows, while role 6
        // is used by nothing. Visit 100 holds 0 in one abortion column and 3 in the other, so a
        // search of the first column alone would miss code 3. Employee 11 belongs to company 2,
        // but the history row carries company 1, which shows whose company name a line takes.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAV_MIN) VALUES (1, 'Edile Srl', 0);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAV_MIN) VALUES (2, 'Trasporti Spa', 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, SER_MIL, RAZZA, STATO) VALUES (10, 1, 'ROSSI MARIO', 1, 0, 0, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, SER_MIL, RAZZA, STATO) VALUES (11, 2, 'VERDI ANNA', 2, 0, 0, 0);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (101, 'MANSIONI', 5, 'Muratore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (102, 'MANSIONI', 6, 'Impiegato', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN) VALUES (100, 1, 10, 5);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (20, 1, 'Cantiere');
INSERT INTO REP_MANSIONI (COD_REP, COD_AZI, COD_MAN) VALUES (20, 1, 5);
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA) VALUES (5, 3, 4);
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA) VALUES (5, 7, 4);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, ABORT_S, ABORT_V) VALUES (100, 1, 0, 3);
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (2, 8, '03/01/2024');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, STA_CIV) VALUES (11, 1, '03/01/2024', 0, 4);
)SQL"_qs);
    }
};

TEST_F(RiferimentiTest, JobRoleInUseGivesOneLinePerRow)
{
    // The list is compared unsorted: the lines come in the order of the checks for job roles,
    // visits first, then departments, then set-up tables. The two equal last lines are the two
    // protocol rows, exams 3 and 7, and are not merged.
    QStringList righe;
    EXPECT_FALSE(TR_Mansione::ControllaRiferimenti(5, righe));
    EXPECT_EQ(
        righe,
        (QStringList{u"Edile Srl - ROSSI MARIO"_qs, u"Referenziato in Reparti -> Mansioni (Edile Srl - Cantiere)"_qs,
                     u"Referenziato in Mansioni -> Esami / Scadenze"_qs,
                     u"Referenziato in Mansioni -> Esami / Scadenze"_qs}));
    // Role 6 has its own entry in TABELLE. That entry is not a reference, so the code counts as
    // free and no line is added.
    QStringList nessuna;
    EXPECT_TRUE(TR_Mansione::ControllaRiferimenti(6, nessuna));
    EXPECT_TRUE(nessuna.isEmpty());
}

TEST_F(RiferimentiTest, PatternsOfTheOtherKinds)
{
    // A second job role of code 5: an archive whose duplicate codes kept the start-up step
    // from adding the unique key.
    t.Esegui(
        u"DROP INDEX UNQ_TABELLE_TABELLA_CODICE;"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (103, 'MANSIONI', 5, 'Doppione', 'S');"_qs);
    // Each case holds the call as a function, because the classes share no common type through
    // which a static check could be chosen at run time.
    struct Caso {
        const char *nome;
        std::function<bool(QStringList &)> controllo;
        // For the protocol case four lines are expected: two protocol rows use periodicity 4, and
        // each matches both entries of job role 5, so 2 x 2 lines come back.
        QStringList righe;
    } casi[] = {
        // Either of the two abortion columns.
        {"abortions",
         [](QStringList &r) { return TR_Aborti::ControllaRiferimenti(3, r); },
         {u"Edile Srl - ROSSI MARIO"_qs}},
        {"employees only", [](QStringList &r) { return TR_Sesso::ControllaRiferimenti(2, r); }, {u"VERDI ANNA"_qs}},
        {"companies",
         [](QStringList &r) { return TR_LavoroMinorile::ControllaRiferimenti(2, r); },
         {u"Trasporti Spa"_qs}},
        {"company services",
         [](QStringList &r) { return TR_ServizioAzienda::ControllaRiferimenti(8, r); },
         {u"Trasporti Spa"_qs}},
        // Marital status goes through the employee's own company, not the history's.
        {"history by employee",
         [](QStringList &r) { return TR_StatoCivile::ControllaRiferimenti(4, r); },
         {u"Trasporti Spa - VERDI ANNA"_qs}},
        // The protocol lines name the job roles by description, one per matching entry.
        {"protocol",
         [](QStringList &r) { return TR_Scadenza::ControllaRiferimenti(4, r); },
         {u"Mansione: Muratore"_qs, u"Mansione: Doppione"_qs, u"Mansione: Muratore"_qs, u"Mansione: Doppione"_qs}},
    };
    // Not const, because the expected lines are sorted in place too.
    for (Caso &c : casi) {
        // Adds the case name to any failure inside the loop; the assertions do not name the case
        // themselves.
        SCOPED_TRACE(c.nome);
        QStringList righe;
        EXPECT_FALSE(c.controllo(righe));
        // The statements have no ORDER BY, so the database may return the rows of one check in any
        // order. Sorting both sides leaves only the content to compare.
        righe.sort();
        c.righe.sort();
        EXPECT_EQ(righe, c.righe);
    }
}

// Trasporti's employee of ROSSI's code and its visit of ROSSI's visit code: the lines of
// a code in use name the visit's own employee, once.
TEST_F(RiferimentiTest, AnotherCompanysEmployeeOfTheSameCodesIsNotNamed)
{
    // Company 2 now has an employee 10 and a visit 100 as well. A join on the employee code alone
    // would add ROSSI ALTRO to role 5, and one on the visit code alone would tie the abortion row
    // of company 1 to the wrong visit. The new visit uses role 6, so it is no use of role 5
    // itself.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, SER_MIL, RAZZA, STATO)"
             " VALUES (10, 2, 'ROSSI ALTRO', 1, 0, 0, 0);\n"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN) VALUES (100, 2, 11, 6)"_qs);
    QStringList mansione, aborti;
    EXPECT_FALSE(TR_Mansione::ControllaRiferimenti(5, mansione));
    EXPECT_EQ(mansione,
              (QStringList{u"Edile Srl - ROSSI MARIO"_qs, u"Referenziato in Reparti -> Mansioni (Edile Srl - Cantiere)"_qs,
                           u"Referenziato in Mansioni -> Esami / Scadenze"_qs,
                           u"Referenziato in Mansioni -> Esami / Scadenze"_qs}));
    EXPECT_FALSE(TR_Aborti::ControllaRiferimenti(3, aborti));
    EXPECT_EQ(aborti, (QStringList{u"Edile Srl - ROSSI MARIO"_qs}));
}

TEST_F(RiferimentiTest, BatchPrecheckKeepsEveryCodeInUse)
{
    // Job role 5 is in use, 6 and 9 are not; abortions sit in either of two columns.
    EXPECT_EQ(CodiciForseReferenziatiTipo(TR_Mansione::Tipo, {5, 6, 9}), (QSet<int>{5}));
    // Code 0 is treated like any other: the row of visit 100 holds 0 in ABORT_S and 3 in ABORT_V,
    // so both are kept from one row, and 4 is dropped.
    EXPECT_EQ(CodiciForseReferenziatiTipo(TR_Aborti::Tipo, {0, 3, 4}), (QSet<int>{0, 3}));
    // A kind without a check has no columns to read, so the answer is empty, which here means that
    // nothing is known to refer to the code.
    EXPECT_TRUE(CodiciForseReferenziatiTipo(TR_Esami_UrineSangue::Tipo, {1}).isEmpty());
    // A query that fails keeps every code for the full check.
    t.Esegui(u"DROP TABLE VIS_ALLERGIE;"_qs);
    // With the table gone nothing can be ruled out, so the result is the whole input and not an
    // empty set, which would read as free to delete.
    EXPECT_EQ(CodiciForseReferenziatiTipo(TR_Allergia::Tipo, {1, 2}), (QSet<int>{1, 2}));
}

TEST_F(RiferimentiTest, FailedQueryRefusesTheDeletion)
{
    // VIS_ALLERGIE is missing from this database.
    t.Esegui(u"DROP TABLE VIS_ALLERGIE;"_qs);
    QStringList righe;
    EXPECT_FALSE(TR_Allergia::ControllaRiferimenti(1, righe));
    // ASSERT and not EXPECT: first() below must not be called on an empty list. Allergies have one
    // check, so one failed query gives one line.
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe.first().startsWith(u"Impossibile controllare i riferimenti in VIS_ALLERGIE: "_qs));
    EXPECT_TRUE(righe.first().contains(u"Table unknown"_qs)) << righe.first().toStdString(); // the server's message
    // A kind without a check leaves the decision to the caller.
    QStringList vuota;
    // True with no lines is also what an unused code gives; HaControlloRiferimenti is the way to
    // tell the two apart.
    EXPECT_TRUE(ControllaRiferimentiTipo(TR_Esami_UrineSangue::Tipo, 1, vuota));
    EXPECT_TRUE(vuota.isEmpty());
}

TEST(TR_Scadenza, PeriodicityOfTheDescription)
{
    // Days, months and the months in words come from the same table row, so they are expected to
    // be found together or to be 0, 0 and empty together.
    struct Caso {
        QString descrizione;
        int giorni, mesi;
        QString lettere;
    } casi[] = {
        {u"annuale"_qs, 365, 12, u"DODICI"_qs},
        {u"ANNUALE"_qs, 365, 12, u"DODICI"_qs},
        {u"Biennale"_qs, 730, 24, u"VENTIQUATTRO"_qs},
        {u"decennale"_qs, 3650, 120, u"CENTOVENTI"_qs},
        {u"ANNUALE "_qs, 0, 0, QString()},
        {u"ogni tanto"_qs, 0, 0, QString()},
        {QString(), 0, 0, QString()},
    };
    for (const Caso &c : casi) {
        // Only the description is set: the three values are derived from it at each call and are
        // not stored in the record. The trailing blank in one case shows that the text must match
        // whole, apart from its case.
        TR_Scadenza s(tstrInsert);
        s.SetDESCRIZ(c.descrizione);
        EXPECT_EQ(s.GetGiorni(), c.giorni) << c.descrizione.toStdString();
        EXPECT_EQ(s.GetMesi(), c.mesi) << c.descrizione.toStdString();
        EXPECT_EQ(s.GetMesiInLettere(), c.lettere) << c.descrizione.toStdString();
    }
}

TEST(TR_RischioDipendente, SanMarinoRiskText)
{
    TR_RischioDipendente r(tstrInsert);
    // Code 1 stands for the text "01.01 - Piombo leghe e composti organici". The switches are, in
    // order, code only, description only and whole text.
    r.SetCOD_RIS_89_99(1);
    EXPECT_EQ(r.GetTestoRischio8999(true, false, false), u"01.01"_qs);
    EXPECT_EQ(r.GetTestoRischio8999(false, true, false), u"Piombo leghe e composti organici"_qs);
    EXPECT_EQ(r.GetTestoRischio8999(false, false, true), u"01.01 - Piombo leghe e composti organici"_qs);
    // The whole-text switch wins, then the code switch.
    EXPECT_EQ(r.GetTestoRischio8999(true, true, true), u"01.01 - Piombo leghe e composti organici"_qs);
    EXPECT_EQ(r.GetTestoRischio8999(true, true, false), u"01.01"_qs);
    // With no switch set the result is empty, even though the code is known.
    EXPECT_EQ(r.GetTestoRischio8999(false, false, false), QString());
    r.SetCOD_RIS_89_99(86);
    EXPECT_EQ(r.GetTestoRischio8999(false, true, false),
              u"Attività che comportano l\u2019esposizione a Radiazioni Ionizzanti"_qs);
    // 0 is turned away before the search, while 87 and -1 are searched for and match no row. The
    // whole-text switch is used because it would show any row found.
    for (int codice : {0, 87, -1}) {
        r.SetCOD_RIS_89_99(codice);
        EXPECT_EQ(r.GetTestoRischio8999(false, false, true), QString()) << codice;
    }
}

} // namespace
