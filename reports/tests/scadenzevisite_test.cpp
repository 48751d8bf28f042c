/*
 * Checks the search for due medical visits and the grid that shows its hits. The search tests load
 * one archive, start from a period of March 2026, switch on the cases they need and reduce the
 * hits to keys of case, employee and visit. The grid tests mainly feed hand-built hits to the grid
 * and read back cells, titles and roles. The archive is shared by all the search tests, so a new
 * employee or visit can add hits to expectations far from the test it was meant for. Installation
 * switches lit by a test are put out again after it.
 */
#include "reports/scadenzevisite.h"

#include "core/base/codici.h"
#include "services/modellogriglia.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

using core::TipoTabella;
using test::Tabella;

// Today is 15 January 2026 and the period March 2026. Company 1 (active, site in
// Cagliari), company 2 (inactive), company 3 (active, site in Sant'Antioco, doctor Verdi).
// Employees of company 1: 1 with a due audiometry (a later one-off does not supersede it),
// a spirometry superseded by a later ANNUALE one, a job role changed since the visit and
// marked to be visited again; 2 with a medical visit marked without deadline, an
// audiometry with NO_SCAD null and a forced deadline at 30 days; 3 with a forced deadline
// and 0 days, and only a preliminary visit; 4, not under surveillance, with a fitness
// re-check at 60 days; 5 never visited, with a programme and a first-visit deadline;
// 6 never visited, no programme; 7 suspended; 8 dismissed; 10 never visited, with the
// medical visit in his own programme; 11 turning 50 in November; 12 turning 40.
// Company 2: 9. Company 3: 13.
QString Archivio()
{
    // The four placeholders receive the names of the lookup tables. Codes are unique only within
    // one of them: code 1 is ANNUALE as COD_SCA, VISITA MEDICA as COD_ESA, ATTIVO as STATO and
    // SALDATORE as a job role, so a number in the rows below must be read by its column.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41001, '%1', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41002, '%1', 2, 'UNA TANTUM', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41003, '%2', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41004, '%2', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41005, '%2', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41006, '%3', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41007, '%3', 2, 'SOSPESO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41008, '%3', 3, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41009, '%4', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41010, '%4', 2, 'MAGAZZINIERE', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (1, 'Studio Paghe');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, TEL_AZI, EMAIL, PEC, COD_REF)
  VALUES (1, 'Alfa', 'S', 'Dr. Rossi', '070 1', 'alfa@x.it', 'alfa@pec.it', 1);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'Beta', 'N', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, EMAIL) VALUES (3, 'Gamma', 'S', 'Dr. Verdi', 'g@x.it');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 2, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 3, 'Sede', 'Sant''Antioco', 'SU');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 2, 2, 'Uffici');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (3, 3, 3, 'Cantiere');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN, DA_RIVIS, COD_FIS)
  VALUES (1, 1, 1, 'ROSSI MARIO', 1, 'S', 'S', 'RSSMRA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (2, 1, 1, 'PIRAS ANNA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (3, 1, 1, 'MELIS LUCA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (4, 1, 1, 'SANNA PIA', 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN, DAT_SCAD_1V)
  VALUES (5, 1, 1, 'DEIDDA LIA', 1, 'S', '2026-03-10');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (6, 1, 1, 'ATZORI EVA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (7, 1, 1, 'CONTU ELIO', 2, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN, DAT_LIC)
  VALUES (8, 1, 1, 'MURGIA ADA', 3, 'S', '2025-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (9, 2, 2, 'PINNA UGO', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (10, 1, 1, 'FADDA RITA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN, DAT_NAS)
  VALUES (11, 1, 1, 'LAI GINO', 1, 'S', '1976-11-20');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN, DAT_NAS)
  VALUES (12, 1, 1, 'USAI NINA', 1, 'S', '1986-05-05');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (13, 3, 3, 'SERRA IVO', 1, 'S');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, COM_DIP, IND_DIP)
  VALUES (1, 1, '2024-01-01', 1, 'Quartu', 'Via Roma 1');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (10, 1, '2024-01-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (12, 1, '2024-01-01', 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 2, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 1, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 2, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 3, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (10, 1, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_AZI, COD_MAN, COD_ESA, COD_SCA) VALUES (1, 1, 1, 1, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, COD_MAN, DAT_VIS, DAT_SCAD)
  VALUES (1, 1, 1, 2, 1, 2, '2025-03-10', '2026-03-09');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (2, 1, 1, 2, 2, '2025-06-01', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD)
  VALUES (3, 1, 1, 3, 1, '2025-03-05', '2026-03-04');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD)
  VALUES (4, 1, 1, 3, 1, '2025-09-01', '2026-08-31');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD, NO_SCAD, GG_IDO, TIP_VIS)
  VALUES (5, 1, 2, 1, 1, '2025-03-15', '2026-03-14', 'S', 30, 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD, NO_SCAD)
  VALUES (6, 1, 2, 2, 1, '2025-03-21', '2026-03-20', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD, DAT_SCA_FORCED, GG_IDO, NO_SCAD)
  VALUES (7, 1, 2, 3, 1, '2026-01-05', '2027-01-04', '2026-03-25', 30, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD, DAT_SCA_FORCED, GG_IDO, TIP_VIS)
  VALUES (8, 1, 3, 1, 1, '2025-12-01', '2026-11-30', '2026-03-26', 0, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD, GG_IDO)
  VALUES (9, 1, 4, 1, 1, '2026-01-15', '2027-01-14', 60);
)SQL"_qs.arg(Tabella(TipoTabella::Scadenza), Tabella(TipoTabella::Esame), Tabella(TipoTabella::StatoDipendente),
             Tabella(TipoTabella::Mansione));
}

// A fixed day keeps the birthday case independent of the clock: the birth years 1976 and 1986 give
// 50 and 40 only for 2026.
const QDate kOggi(2026, 1, 15);

class ScadenzeVisite : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(Archivio()); }
    // GoogleTest calls this also after a failed ASSERT, so a switch lit in one test cannot change
    // texts or columns in the next.
    void TearDown() override { test::SpegniInterruttori(); }

    // Sets the dates alone and switches on no case. Since both ends are valid and in order, case 7
    // runs even so; a test that does not want it clears AData or moves it before DaData.
    static ParametriScadenze Marzo()
    {
        ParametriScadenze p;
        p.DaData = QDate(2026, 3, 1);
        p.AData = QDate(2026, 3, 31);
        p.Oggi = kOggi;
        return p;
    }
    std::vector<TDati_Scadenza_Visite> Cerca(const ParametriScadenze &p)
    {
        std::vector<TDati_Scadenza_Visite> r;
        QStringList errori;
        // EXPECT and not ASSERT, because the function returns a value; after a failure the test
        // goes on with whatever hits were found.
        EXPECT_TRUE(CercaScadenzeVisite(p, r, &errori, db())) << errori.join(u'\n').toStdString();
        return r;
    }
    // (case, employee, visit) of each hit, sorted.
    static std::set<std::tuple<int, int, int>> Chiavi(const std::vector<TDati_Scadenza_Visite> &r)
    {
        // A hit without a visit has visit code 0. Being a set, the result counts equal keys once,
        // so a test that cares about the number of hits has to look at the vector's size.
        std::set<std::tuple<int, int, int>> k;
        for (const auto &d : r)
            k.insert({d.Caso, d.CodDipendente, d.CodVisita});
        return k;
    }
    // Returns the first match or null. The pointer points into r, so with a temporary result, as
    // in Trova(Cerca(p), 2, 7), it may be used only within the same full expression.
    static const TDati_Scadenza_Visite *Trova(const std::vector<TDati_Scadenza_Visite> &r, int caso, int dipendente)
    {
        const auto i = std::find_if(r.begin(), r.end(),
                                    [&](const auto &d) { return d.Caso == caso && d.CodDipendente == dipendente; });
        return i == r.end() ? nullptr : &*i;
    }
};

using Chiave = std::tuple<int, int, int>;

TEST_F(ScadenzeVisite, DueVisitsSupersededOnlyByAStandardPeriodicityAndForcedDeadlines)
{
    ParametriScadenze p = Marzo();
    p.InScadenza = true;
    const auto r = Cerca(p);
    // Case 7 runs too (both dates set): employee 5's first visit.
    EXPECT_EQ(Chiavi(r), (std::set<Chiave>{{1, 1, 1}, {1, 2, 6}, {1, 2, 7}, {1, 3, 8}, {6, 4, 9}, {7, 5, 0}}));

    // Looks up by visit code, because employee 2 has two hits of case 1 and Trova would give just
    // the first.
    const auto visita = [&](int caso, int codice) {
        return *std::find_if(r.begin(), r.end(), [&](const auto &d) { return d.Caso == caso && d.CodVisita == codice; });
    };
    const TDati_Scadenza_Visite v1 = visita(1, 1);
    EXPECT_EQ(v1.NomeAzienda, u"Alfa"_qs);
    // The ordinary and the certified address are joined into one text.
    EXPECT_EQ(v1.EmailAzienda, u"alfa@x.it - alfa@pec.it"_qs);
    EXPECT_EQ(v1.Stabilimento, u"Cagliari (CA)"_qs);
    EXPECT_EQ(v1.Reparto, u"Produzione"_qs);
    EXPECT_EQ(v1.Esame, u"AUDIOMETRIA"_qs);
    EXPECT_EQ(v1.CodEsame, 2);
    EXPECT_EQ(v1.DataVisita, QDate(2025, 3, 10));
    EXPECT_EQ(v1.DataScadenza, QDate(2026, 3, 9));
    EXPECT_EQ(v1.Periodicita, u"ANNUALE"_qs);
    EXPECT_EQ(v1.CodiceFiscale, u"RSSMRA"_qs);
    // Municipality and street come from the employee's history row, not from his main record.
    EXPECT_EQ(v1.Residenza, u"Quartu Via Roma 1"_qs);
    EXPECT_EQ(v1.StatoDipendente, u"ATTIVO"_qs);
    EXPECT_EQ(v1.Dottore, u"Dr. Rossi"_qs);
    EXPECT_EQ(v1.Referente, u"Studio Paghe"_qs);
    EXPECT_TRUE(v1.Mansione.isEmpty()) << "job roles only when asked for";

    // Beside a forced deadline the periodicity text depends on the number of days: visit 7 has 30
    // and shows them, visit 8 has 0 and keeps its ordinary periodicity with a remark added.
    EXPECT_EQ(visita(1, 7).Periodicita, u"30 giorni"_qs);
    EXPECT_EQ(visita(1, 7).DataScadenza, QDate(2026, 3, 25));
    EXPECT_EQ(visita(1, 8).Periodicita, u"ANNUALE (*) da rivedere il"_qs);
    EXPECT_EQ(visita(1, 8).DataScadenza, QDate(2026, 3, 26));
    EXPECT_EQ(visita(6, 9).Periodicita, u"60 giorni"_qs);
    // Counted from the visit, not from its yearly deadline: 15 January plus 60 days is 16 March.
    EXPECT_EQ(visita(6, 9).DataScadenza, QDate(2026, 3, 16));
    // The exams come from the employee's own programme, one to a line. The date below is his
    // DAT_SCAD_1V, as there is no visit to count from.
    EXPECT_EQ(visita(7, 0).Esame, u"Scadenza 1^ visita :\nAUDIOMETRIA,\nSPIROMETRIA"_qs);
    EXPECT_EQ(visita(7, 0).DataScadenza, QDate(2026, 3, 10));
    EXPECT_FALSE(visita(7, 0).DataVisita.isValid());
}

TEST_F(ScadenzeVisite, CasesWithoutAVisit)
{
    ParametriScadenze p = Marzo();
    // None of the five cases asked for here depends on the period, which is why an inverted one
    // still gives hits.
    p.AData = QDate(2026, 2, 1); // start after end: case 7 does not run
    p.MaiVisitati = true;
    p.DaRivisitare = true;
    p.Compie50 = true;
    p.Compie40 = true;
    p.SoloPreventiva = true;
    const auto r = Cerca(p);
    // Suspended (7), dismissed (8) and the inactive company's (9) never.
    EXPECT_EQ(Chiavi(r), (std::set<Chiave>{{2, 5, 0}, {2, 6, 0}, {2, 10, 0}, {2, 11, 0}, {2, 12, 0}, {2, 13, 0},
                                           {3, 1, 0}, {5, 11, 0}, {5, 12, 0}, {8, 3, 8}}));
    EXPECT_EQ(Trova(r, 2, 5)->Esame, u"Nessuna visita effettuata :\nAUDIOMETRIA,\nSPIROMETRIA"_qs);
    // Employee 6 has no programme, so the heading stays with its line break and nothing after it.
    EXPECT_EQ(Trova(r, 2, 6)->Esame, u"Nessuna visita effettuata :\n"_qs);
    EXPECT_EQ(Trova(r, 3, 1)->Esame, u"Non si e' presentato alla V.M. o mancano accertamenti"_qs);
    // The year alone counts: on 15 January 2026 he is still 49.
    EXPECT_EQ(Trova(r, 5, 11)->Esame, u"Compie 50 anni nell'anno corrente"_qs) << "born in November, found in January";
    EXPECT_EQ(Trova(r, 5, 12)->Esame, u"Compie 40 anni nell'anno corrente"_qs);
    EXPECT_EQ(Trova(r, 8, 3)->Esame, u"<b>Solo preventiva</b> :\n"_qs);
    EXPECT_EQ(Trova(r, 8, 3)->Periodicita, u"ANNUALE"_qs);
    // Case 8 shows the ordinary deadline of visit 8, not the forced one of 26 March that case 1
    // uses for the same visit.
    EXPECT_EQ(Trova(r, 8, 3)->DataScadenza, QDate(2026, 11, 30));

    p.AncheSospesi = true;
    // Leaves case 2 as the only one running, so the flag for suspended employees is seen by
    // itself.
    p.DaRivisitare = p.Compie50 = p.Compie40 = p.SoloPreventiva = false;
    EXPECT_TRUE(Trova(Cerca(p), 2, 7)) << "suspended employees with the flag";
    EXPECT_FALSE(Trova(Cerca(p), 2, 8));

    // The predicate tells which switches are on. With this one, case 2 drops the list of programme
    // exams and the colon before it.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteClavernoBorveda; });
    EXPECT_EQ(Trova(Cerca(p), 2, 5)->Esame, u"Nessuna visita effettuata"_qs);
}

TEST_F(ScadenzeVisite, ProtocolExamNeverDone)
{
    ParametriScadenze p = Marzo();
    // Without an end date case 7 stays out, so the empty result below really speaks for case 4.
    p.AData = {};
    p.EsameProtocolloMaiFatto = true;
    EXPECT_TRUE(Cerca(p).empty()) << "no exam chosen: nothing to look for";
    p.CodiciEsami = {1};
    p.TestoEsami = u"VISITA MEDICA"_qs;
    p.Comune = u"Altrove"_qs; // case 4 ignores the site
    // 12 by the department's protocol of his job role, 10 by his own programme, 1 by
    // both; 2 and 3 had the exam, 5 and 6 have no history row.
    const auto r = Cerca(p);
    // Employee 1 qualifies despite four visits, because they are audiometries and spirometries and
    // none is exam 1.
    EXPECT_EQ(Chiavi(r), (std::set<Chiave>{{4, 1, 0}, {4, 10, 0}, {4, 12, 0}}));
    EXPECT_EQ(r.front().Esame, u"Nessuna visita del tipo specificato effettuata"_qs);
}

// An import can bring company 1's employee codes into company 3: the other ROSSI's later
// audiometry, the other DEIDDA's and FADDA's visits, the other MELIS's periodic visit and
// the other ATZORI's programme change none of company 1's deadlines, names or exams.
TEST_F(ScadenzeVisite, AnotherCompanysEmployeeOfTheSameCodeChangesNoDeadline)
{
    // Three searches that between them run cases 1, 2, 4, 6, 7 and 8.
    ParametriScadenze scadenze = Marzo();
    scadenze.InScadenza = true;
    ParametriScadenze senzaVisita = Marzo();
    senzaVisita.AData = QDate(2026, 2, 1);
    senzaVisita.MaiVisitati = senzaVisita.SoloPreventiva = true;
    ParametriScadenze protocollo = Marzo();
    protocollo.AData = {};
    protocollo.EsameProtocolloMaiFatto = true;
    protocollo.CodiciEsami = {1};
    protocollo.TestoEsami = u"VISITA MEDICA"_qs;
    const ParametriScadenze casi[] = {scadenze, senzaVisita, protocollo};
    using Riga = std::tuple<int, int, int, QString, QString>;
    // Keeps company 1 alone, because the employees added below may be hits of their own in company
    // 3. A multiset, so that a hit doubled by a join on the employee code alone makes the
    // comparison fail.
    const auto diAlfa = [&](const ParametriScadenze &p) {
        std::multiset<Riga> righe;
        for (const auto &d : Cerca(p))
            if (d.CodAzienda == 1)
                righe.insert({d.Caso, d.CodDipendente, d.CodVisita, d.NomeDipendente, d.Esame});
        return righe;
    };
    // The results are taken before the insert and serve as the expectation after it.
    std::vector<std::multiset<Riga>> prima;
    for (const ParametriScadenze &p : casi)
        prima.push_back(diAlfa(p));
    // Each row would do damage if matched by employee code alone. Visit 20 is annual and later
    // than visit 1, so it would supersede it; visit 21 would end employee 3's having only a
    // preliminary visit; visits 22 and 23 would make 5 and 10 visited, and 23 also gives 10 the
    // exam case 4 looks for. The programme row would add a spirometry to employee 6's text.
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (1, 3, 3, 'ROSSI ALTRO', 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (3, 3, 3, 'MELIS ALTRO', 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (5, 3, 3, 'DEIDDA ALTRA', 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (6, 3, 3, 'ATZORI ALTRA', 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, SOR_SAN) VALUES (10, 3, 3, 'FADDA ALTRA', 1, 'N');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (6, 3, 3, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD)
  VALUES (20, 3, 1, 2, 1, '2025-12-01', '2026-11-30');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, TIP_VIS) VALUES (21, 3, 3, 1, 2, '2025-01-01', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS) VALUES (22, 3, 5, 1, 2, '2025-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS) VALUES (23, 3, 10, 1, 2, '2025-01-01');
)SQL"_qs);
    // In the message 0 is the search by deadline, 1 the cases without a due visit, 2 the protocol
    // exam.
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(diAlfa(casi[i]), prima[i]) << "case " << i;
}

TEST_F(ScadenzeVisite, FiltersEachCaseAppliesAndIgnores)
{
    ParametriScadenze p = Marzo();
    p.InScadenza = true;
    p.MaiVisitati = true;
    p.CodiciEsami = {3};
    p.TestoEsami = u"SPIROMETRIA"_qs;
    // The exam narrows cases 1 and 6 only.
    auto r = Cerca(p);
    // Employee 2 stays through visit 7, a spirometry. Visit 1 is an audiometry, visits 8 and 9 are
    // medical visits, so those three drop out.
    EXPECT_TRUE(Trova(r, 1, 2) && !Trova(r, 1, 1) && !Trova(r, 1, 3) && !Trova(r, 6, 4));
    EXPECT_TRUE(Trova(r, 2, 5) && Trova(r, 7, 5) && Trova(r, 2, 13));

    // A municipality holding a quote matches literally, '%' matches nothing.
    p = Marzo();
    p.MaiVisitati = true;
    p.AData = {};
    // The blanks around the name must be trimmed and the quote must reach the query intact for
    // employee 13 to be found.
    p.Comune = u" Sant'Antioco "_qs;
    EXPECT_EQ(Chiavi(Cerca(p)), (std::set<Chiave>{{2, 13, 0}}));
    // As a pattern in LIKE this would match every municipality; the empty result shows that it is
    // compared as text.
    p.Comune = u"%"_qs;
    EXPECT_TRUE(Cerca(p).empty());
    // Each filter is cleared before the next is set, so every expectation rests on one filter
    // alone. Employee 13 is the only employee of company 3, hence the same key each time.
    p.Comune.clear();
    p.Provincia = u"SU"_qs;
    EXPECT_EQ(Chiavi(Cerca(p)), (std::set<Chiave>{{2, 13, 0}}));
    p.Provincia.clear();
    p.NomeDottore = u"Dr. Verdi"_qs;
    EXPECT_EQ(Chiavi(Cerca(p)), (std::set<Chiave>{{2, 13, 0}}));
    p.NomeDottore.clear();
    p.TestoAzienda = u"Gamma"_qs;
    p.CodiceAzienda = 3;
    EXPECT_EQ(Chiavi(Cerca(p)), (std::set<Chiave>{{2, 13, 0}}));
}

TEST_F(ScadenzeVisite, AFailingCaseAddsNothingAndTheOthersRun)
{
    // Removing the column makes the query of case 3 fail while that of case 2 does not need it.
    t.Esegui(u"ALTER TABLE DIPENDENTI DROP DA_RIVIS"_qs);
    ParametriScadenze p = Marzo();
    p.AData = {};
    p.MaiVisitati = true;
    p.DaRivisitare = true;
    std::vector<TDati_Scadenza_Visite> r;
    QStringList errori;
    EXPECT_FALSE(CercaScadenzeVisite(p, r, &errori, db()));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Caso 3 : "_qs)) << errori[0].toStdString();
    // The six are employees 5, 6, 10, 11, 12 and 13. The overall false therefore does not mean an
    // empty result: hits of the cases that worked are kept.
    EXPECT_EQ(r.size(), 6u) << "case 2 still ran";
}

TEST_F(ScadenzeVisite, ADoctorUserSeesHisCompaniesAndVisits)
{
    // Gives one doctor a second way into company 1 and signs two of its visits with different
    // names, so that access to a company and ownership of a visit can be told apart.
    t.Esegui(uR"SQL(
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('rossi', 'D', 'Dr. Rossi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('senzanome', 'D', '');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('capo', 'S');
UPDATE AZIENDE SET MED_LA2 = 'Dr. Verdi' WHERE COD_AZI = 1;
UPDATE VISITE SET FIRMA = 'Dr. Verdi' WHERE COD_VIS = 6;
UPDATE VISITE SET FIRMA = 'Dr. Rossi' WHERE COD_VIS = 7;
)SQL"_qs);
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    ParametriScadenze p = Marzo();
    p.InScadenza = true;
    p.MaiVisitati = true;
    p.Utente = u"verdi"_qs;
    // Company 1 opens to him through MED_LA2, but there he signs only visit 6: the unsigned
    // ones fall to the signing doctor, Rossi.
    const auto r = Cerca(p);
    // Hits without a visit have no signature to filter by, so they are set aside here and checked
    // separately below.
    std::set<Chiave> visite;
    for (const auto &k : Chiavi(r))
        if (std::get<2>(k) != 0)
            visite.insert(k);
    EXPECT_EQ(visite, (std::set<Chiave>{{1, 2, 6}}));
    EXPECT_TRUE(Trova(r, 2, 13) && Trova(r, 2, 5));

    p.Utente = u"rossi"_qs;
    const auto s = Cerca(p);
    EXPECT_FALSE(Trova(s, 2, 13)) << "company 3 does not name him";
    EXPECT_TRUE(Trova(s, 1, 1) && Trova(s, 1, 2) && Trova(s, 6, 4));
    // Needed beside the check for employee 2 above, which visit 6 could satisfy as well as visit
    // 7.
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const auto &d) { return d.CodVisita == 6; }), 0);

    p.Utente = u"senzanome"_qs;
    EXPECT_TRUE(Cerca(p).empty()) << "a doctor without a name opens no company";
    p.Utente = u"capo"_qs;
    const auto tutte = Chiavi(Cerca(p));
    p.Utente.clear();
    // No user at all means no restriction, which makes it the yardstick for the administrator.
    EXPECT_EQ(tutte, Chiavi(Cerca(p))) << "an administrator sees everything";
}

// Grid.

TDati_Scadenza_Visite Riga(const QString &azienda, int dip, const QString &nome, const QDate &scadenza,
                           const QString &esame, const QString &mansione = {}, const QString &mansioneVisita = {})
{
    TDati_Scadenza_Visite d;
    d.NomeAzienda = azienda;
    // The grid tells companies apart by code, so the code must follow the name; a test that wants
    // two companies of one name changes it afterwards.
    d.CodAzienda = azienda == u"Alfa"_qs ? 1 : 3;
    d.CodDipendente = dip;
    d.NomeDipendente = nome;
    d.DataScadenza = scadenza;
    d.Esame = esame;
    d.Mansione = mansione;
    d.MansioneVisita = mansioneVisita;
    d.Dottore = u"Dr. Rossi"_qs;
    d.CodiceFiscale = u"CF"_qs;
    return d;
}

TEST_F(ScadenzeVisite, GridColumnsAndOrder)
{
    const std::vector<TDati_Scadenza_Visite> dati{
        Riga(u"Gamma"_qs, 13, u"SERRA IVO"_qs, QDate(2026, 3, 2), u"AUDIOMETRIA"_qs),
        Riga(u"Alfa"_qs, 2, u"PIRAS ANNA"_qs, QDate(2026, 3, 20), u"AUDIOMETRIA"_qs),
        Riga(u"Alfa"_qs, 2, u"PIRAS ANNA"_qs, QDate(2026, 3, 5), u"SPIROMETRIA"_qs),
        Riga(u"Alfa"_qs, 3, u"MELIS LUCA"_qs, {}, u"<b>Solo preventiva</b> :\n"_qs),
    };
    services::TModelloGriglia g;
    RiempiGrigliaScadenze(g, dati, {}, db());
    ASSERT_EQ(g.columnCount(), 10);
    EXPECT_EQ(g.TitoliColonne()[kScadPeriodicita], u"Periodicita'"_qs);
    ASSERT_EQ(g.rowCount(), 4);
    const QStringList aziende{g.Testo(0, 1), g.Testo(1, 1), g.Testo(2, 1), g.Testo(3, 1)};
    // Sorted by company, the hits keep their given order inside it here: employee 2 with 20 March,
    // then with 5 March, then employee 3.
    EXPECT_EQ(aziende, (QStringList{u"Alfa"_qs, {}, {}, u"Gamma"_qs})) << "by company, repeats blanked";
    EXPECT_EQ(g.Testo(1, kScadDipendente), QString()) << "the second row of PIRAS ANNA";
    EXPECT_EQ(g.Testo(2, kScadDipendente), u"MELIS LUCA"_qs);
    EXPECT_EQ(g.Testo(2, kScadEsame), u"Solo preventiva :\n"_qs);
    // The bold tags of the exam text are removed from the cell and turned into the bold role.
    EXPECT_TRUE(g.Dato(2, kScadEsame, services::RuoloGrassetto).toBool());
    // Row 0 shows dati[1], since the first hit belongs to the company sorted last. Whoever selects
    // a row must go back to the hit through this code and not through the row number.
    EXPECT_EQ(g.Dato(0, kScadNumero, services::RuoloCodice).toInt(), 1) << "the hit's index";
    EXPECT_EQ(g.Testo(0, kScadDataScadenza), u"20/03/2026"_qs);

    OpzioniGrigliaScadenze o;
    o.OrdinaPerScadenza = true;
    o.PiuMedici = true;
    RiempiGrigliaScadenze(g, dati, o, db());
    ASSERT_EQ(g.columnCount(), 11);
    EXPECT_EQ(g.TitoliColonne()[kScadUltima], u"Dottore"_qs);
    EXPECT_EQ(g.Testo(1, kScadUltima), u"Dr. Rossi"_qs);
    const QStringList scadenze{g.Testo(0, 5), g.Testo(1, 5), g.Testo(2, 5), g.Testo(3, 5)};
    // The hit without a deadline sorts before all dated ones.
    EXPECT_EQ(scadenze, (QStringList{{}, u"02/03/2026"_qs, u"05/03/2026"_qs, u"20/03/2026"_qs}));
    EXPECT_EQ(g.Testo(3, kScadAzienda), u"Alfa"_qs) << "nothing blanked when sorted by deadline";

    o.CFAlPostoDelMedico = true;
    RiempiGrigliaScadenze(g, dati, o, db());
    EXPECT_EQ(g.TitoliColonne()[kScadUltima], u"Cod. Fiscale"_qs);
    // The option for the fiscal code is still set, so this also shows that the switch takes
    // precedence over it for the last column.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteVelmora; });
    RiempiGrigliaScadenze(g, dati, o, db());
    EXPECT_EQ(g.TitoliColonne()[kScadUltima], u"Referente"_qs);
}

TEST_F(ScadenzeVisite, GridKeepsNamesakeCompaniesApart)
{
    std::vector<TDati_Scadenza_Visite> dati{Riga(u"Alfa"_qs, 1, u"ROSSI MARIO"_qs, QDate(2026, 3, 9), u"AUDIOMETRIA"_qs),
                                            Riga(u"Alfa"_qs, 3, u"MELIS LUCA"_qs, QDate(2026, 3, 9), u"AUDIOMETRIA"_qs)};
    // Riga gives both hits code 1 from the name; with 2 the names are equal and the codes differ,
    // which must be enough to end the blanking.
    dati[1].CodAzienda = 2;
    services::TModelloGriglia g;
    RiempiGrigliaScadenze(g, dati, {}, db());
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(1, kScadAzienda), u"Alfa"_qs) << "another company of the same name starts its own block";
}

TEST_F(ScadenzeVisite, GridRowsOfTheNewJobRolesProtocol)
{
    // Employee 1's programme: AUDIOMETRIA, VISITA MEDICA; employee 5's: AUDIOMETRIA, SPIROMETRIA.
    const std::vector<TDati_Scadenza_Visite> dati{
        Riga(u"Alfa"_qs, 1, u"ROSSI MARIO"_qs, QDate(2026, 3, 9), u"AUDIOMETRIA"_qs, u"SALDATORE"_qs,
             u"MAGAZZINIERE"_qs),
        Riga(u"Alfa"_qs, 6, u"ATZORI EVA"_qs, QDate(2026, 3, 9), u"AUDIOMETRIA"_qs),
        Riga(u"Alfa"_qs, 5, u"DEIDDA LIA"_qs, QDate(2026, 3, 9), u"SPIROMETRIA"_qs, u"SALDATORE"_qs, u"MAGAZZINIERE"_qs),
    };
    OpzioniGrigliaScadenze o;
    o.ConMansione = true;
    o.OrdinaPerScadenza = true;
    services::TModelloGriglia g;
    RiempiGrigliaScadenze(g, dati, o, db());
    // Sorted by deadline, then company, then the employee's cell.
    ASSERT_EQ(g.rowCount(), 5);
    // The job role takes the second line of the cell, so without one the line break remains.
    EXPECT_EQ(g.Testo(0, kScadDipendente), u"ATZORI EVA\n"_qs);
    EXPECT_EQ(g.Testo(1, kScadDipendente), u"DEIDDA LIA\nSALDATORE (*)"_qs);
    EXPECT_EQ(g.Testo(1, kScadEsame), u"SPIROMETRIA (*)"_qs);
    EXPECT_EQ(g.Testo(2, kScadEsame), u"AUDIOMETRIA (Da prot. nuova mansione)"_qs);
    EXPECT_TRUE(g.Dato(2, kScadEsame, services::RuoloGrassetto).toBool());
    EXPECT_EQ(g.Dato(2, kScadEsame, services::RuoloUnione).toInt(), g.columnCount() - kScadEsame)
        << "merged from the exam's column to the last";
    EXPECT_EQ(g.Dato(2, kScadEsame, services::RuoloUnione).toInt(), g.columnCount() - kScadEsame)
        << "merged from the exam's column to the last";
    EXPECT_TRUE(g.Testo(2, kScadDipendente).isEmpty());
    // An added row stands for no hit, so it carries no code and code that reads the role must
    // expect an invalid value.
    EXPECT_FALSE(g.Dato(2, kScadNumero, services::RuoloCodice).isValid());
    EXPECT_EQ(g.Testo(3, kScadDipendente), u"ROSSI MARIO\nSALDATORE (*)"_qs);
    EXPECT_EQ(g.Testo(4, kScadEsame), u"VISITA MEDICA (Da prot. nuova mansione)"_qs) << "also after the last employee";

    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteMurzetta; });
    RiempiGrigliaScadenze(g, dati, o, db());
    // With this switch the added rows disappear and one row for each hit is left.
    EXPECT_EQ(g.rowCount(), 3);
}

TEST_F(ScadenzeVisite, JobRolesOfTheHitsAndTheListForm)
{
    ParametriScadenze p = Marzo();
    p.InScadenza = true;
    p.ConMansione = true;
    std::vector<TDati_Scadenza_Visite> r;
    // The exams are given as pairs of text and code instead of through the parameters. The error
    // list may be null.
    ASSERT_TRUE(CercaScadenzeVisiteDaLista(p, {{u"AUDIOMETRIA"_qs, 2}, {u"SPIROMETRIA"_qs, 3}}, r, nullptr, db()));
    const TDati_Scadenza_Visite *v = Trova(r, 1, 1);
    ASSERT_TRUE(v);
    // The current job role comes from the employee's history, the other from the visit itself.
    // Their difference is what makes the grid add its protocol rows.
    EXPECT_EQ(v->Mansione, u"SALDATORE"_qs);
    EXPECT_EQ(v->MansioneVisita, u"MAGAZZINIERE"_qs);
    EXPECT_FALSE(Trova(r, 6, 4)) << "the medical visit is not among the exams";
}

} // namespace
