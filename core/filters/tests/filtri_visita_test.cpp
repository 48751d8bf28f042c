#include "core/base/costanti.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

// Visits of three employees: 4 and 5 are on the same latest day, 7 is older than 6.
const QString SchemaVisite = uR"(
CREATE TABLE REPARTI (COD_REP INTEGER, COD_AZI INTEGER, COD_STA INTEGER);
INSERT INTO REPARTI VALUES (1, 1, 1);
INSERT INTO REPARTI VALUES (2, 1, 2);
INSERT INTO REPARTI VALUES (3, 2, 3);

CREATE TABLE DIPENDENTI (COD_DIP INTEGER, COD_REP INTEGER);
INSERT INTO DIPENDENTI VALUES (1, 1);
INSERT INTO DIPENDENTI VALUES (2, 2);
INSERT INTO DIPENDENTI VALUES (3, 3);

CREATE TABLE TABELLE (ID INTEGER, TABELLA VARCHAR(20), CODICE INTEGER, DESCRIZ VARCHAR(255));

CREATE TABLE VISITE (COD_VIS INTEGER, COD_DIP INTEGER, COD_ESA INTEGER, COD_AZI INTEGER, DAT_VIS DATE,
  COD_SCA INTEGER, FATTURA CHAR(1), NUM_FAT VARCHAR(10), ANN_FAT INTEGER, FIRMA VARCHAR(40));
INSERT INTO VISITE VALUES (1, 1, 10, 1, '01/10/2023 09:00:00', 0, 'S', '5', 2023, 'Dr Bianchi');
INSERT INTO VISITE VALUES (2, 1, 10, 1, '03/31/2023 16:00:00', 0, 'N', '', 0, 'Dr Neri');
INSERT INTO VISITE VALUES (3, 1, 11, 1, '02/15/2023', 0, 'S', NULL, NULL, 'Dr O''Brien');
INSERT INTO VISITE VALUES (4, 2, 10, 1, '03/31/2023 08:00:00', 0, 'N', '', 0, 'Dr 100% sano');
INSERT INTO VISITE VALUES (5, 2, 10, 1, '03/31/2023 18:00:00', 0, 'N', '', 0, 'Dr 1000');
INSERT INTO VISITE VALUES (6, 3, 10, 2, '01/05/2023', 0, 'S', '5', 2024, 'Dr_Rossi');
INSERT INTO VISITE VALUES (7, 3, 10, 2, '12/01/2022', 0, 'N', NULL, NULL, 'Dr Rossi');

CREATE TABLE VIS_RISCHI (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_RIS INTEGER);
INSERT INTO VIS_RISCHI VALUES (1, 1, 1, 7);
INSERT INTO VIS_RISCHI VALUES (2, 1, 1, 8);
INSERT INTO VIS_RISCHI VALUES (3, 2, 1, 7);
CREATE TABLE VIS_PROTEZIONI (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_PRO INTEGER);
INSERT INTO VIS_PROTEZIONI VALUES (1, 1, 1, 3);
INSERT INTO VIS_PROTEZIONI VALUES (2, 1, 1, 4);
CREATE TABLE VIS_CANCEROGENI (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_SOS INTEGER);
INSERT INTO VIS_CANCEROGENI VALUES (1, 1, 1, 3);
INSERT INTO VIS_CANCEROGENI VALUES (2, 2, 1, 3);
CREATE TABLE VIS_ALLERGIE (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_ALL INTEGER);
INSERT INTO VIS_ALLERGIE VALUES (1, 1, 1, 3);
INSERT INTO VIS_ALLERGIE VALUES (2, 1, 1, 4);
CREATE TABLE VIS_SOST_STUP (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_SOS INTEGER);
INSERT INTO VIS_SOST_STUP VALUES (1, 1, 1, 3);
INSERT INTO VIS_SOST_STUP VALUES (2, 1, 2, 3);
CREATE TABLE VIS_PRG_SRV_SAN (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_ESA INTEGER, COD_SCA INTEGER);
INSERT INTO VIS_PRG_SRV_SAN VALUES (1, 1, 1, 100, 5);
INSERT INTO VIS_PRG_SRV_SAN VALUES (2, 1, 1, 100, 6);
CREATE TABLE VIS_INFORTUNI (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, DAT_INF DATE, DES_INF VARCHAR(100));
INSERT INTO VIS_INFORTUNI VALUES (1, 1, 1, '04/02/2021 11:00:00', 'Caduta');
INSERT INTO VIS_INFORTUNI VALUES (2, 1, 1, '04/02/2021', 'Taglio');
CREATE TABLE VIS_MAL_PRO (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, DES_MAL VARCHAR(100), DAT_MAL DATE,
  IDENT VARCHAR(30));
INSERT INTO VIS_MAL_PRO VALUES (1, 1, 1, 'Ipoacusia', '05/05/2020', 'I.2.01');
INSERT INTO VIS_MAL_PRO VALUES (2, 1, 1, 'Ipoacusia', '06/06/2020', 'I.2.02');
CREATE TABLE VIS_LAV_PREC (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, DAT_INI DATE, DAT_FIN DATE,
  PERIODO VARCHAR(50));
INSERT INTO VIS_LAV_PREC VALUES (1, 1, 1, '01/01/2010', '12/31/2015', '');
INSERT INTO VIS_LAV_PREC VALUES (2, 1, 1, '12/30/1899', '12/30/1899', 'dal 2000 al 2005');
CREATE TABLE VIS_VACCINAZIONI (ID INTEGER, COD_VIS INTEGER, COD_AZI INTEGER, COD_VAC INTEGER, DAT_VAC DATE,
  DAT_SCA DATE, PER_VAC VARCHAR(20), FATTUR CHAR(1), NUM_FAT VARCHAR(10), ANN_FAT SMALLINT);
INSERT INTO VIS_VACCINAZIONI VALUES (1, 1, 1, 3, '03/15/2023 10:00:00', '03/15/2024', 'I dose', 'S', '4', 2023);
INSERT INTO VIS_VACCINAZIONI VALUES (2, 1, 1, 3, '04/15/2023', '12/30/1899', 'II dose', 'N', '', 0);
INSERT INTO VIS_VACCINAZIONI VALUES (3, 2, 1, 4, '03/20/2023', '03/20/2033', 'Richiamo', 'S', NULL, NULL);

CREATE TABLE VIS_ESITI_A3B (COD_VIS INTEGER, COD_AZI INTEGER, DRO_ESITO VARCHAR(1), ALC_MAN_NID VARCHAR(50));
INSERT INTO VIS_ESITI_A3B VALUES (1, 1, 'P', '');
INSERT INTO VIS_ESITI_A3B VALUES (2, 1, 'N', 'Non idoneo alla guida');
INSERT INTO VIS_ESITI_A3B VALUES (3, 1, 'N', NULL);
INSERT INTO VIS_ESITI_A3B VALUES (4, 2, '', '');
)"_qs;

const QString Visite = u"SELECT COD_VIS FROM VISITE"_qs;

QDate D(int g, int m, int a) { return QDate(a, m, g); }

const CasoFiltro Casi[] = {
    {"vuoto", Visite, Con<TFiltroVisita>([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7})},
    {"codice", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCodice(3); }), K({3})},
    {"dipendente", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_DIP(1); }), K({1, 2, 3})},
    {"tipo_esame", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_ESA(11); }), K({3})},
    {"azienda", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_AZI(2); }), K({6, 7})},
    {"date_fino_a_sera", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetDAT_VIS_DA(D(1, 3, 2023));
         f.SetDAT_VIS_A(D(31, 3, 2023));
     }), K({2, 4, 5})},
    {"date_solo_inizio", Visite, Con<TFiltroVisita>([](auto &f) { f.SetDAT_VIS_DA(D(1, 3, 2023)); }),
     K({1, 2, 3, 4, 5, 6, 7})},
    {"date_rovesciate", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetDAT_VIS_DA(D(31, 3, 2023));
         f.SetDAT_VIS_A(D(1, 3, 2023));
     }), K({1, 2, 3, 4, 5, 6, 7})},
    {"reparto", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_REP(2); }), K({4, 5})},
    {"stabilimento", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_STA(3); }), K({6, 7})},
    {"lista_stabilimenti", Visite, Con<TFiltroVisita>([](auto &f) { f.SetListaCOD_STA({1, 2}); }), K({1, 2, 3, 4, 5})},
    {"solo_ultima_per_giorno", Visite, Con<TFiltroVisita>([](auto &f) { f.SetSoloUltima(true); }), K({2, 3, 4, 5, 6})},
    {"fatturabili", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFATTURA(1); }), K({1, 3, 6})},
    {"non_fatturabili", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFATTURA(2); }), K({2, 4, 5, 7})},
    {"fattura", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetNUM_FAT(u"5"_qs);
         f.SetANN_FAT(2023);
     }), K({1})},
    {"non_fatturate", Visite, Con<TFiltroVisita>([](auto &f) { f.SetStatoFatturazione(1); }), K({2, 3, 4, 5, 7})},
    {"fatturate", Visite, Con<TFiltroVisita>([](auto &f) { f.SetStatoFatturazione(2); }), K({1, 6})},
    {"firma_inizio", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr B"_qs); }), K({1})},
    {"firma_apostrofo", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr O'"_qs); }), K({3})},
    {"firma_percento", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr 100%"_qs); }), K({4})},
    {"firma_trattino_basso", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr_"_qs); }), K({6})},
    {"firma_lunga", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(test::TestoLungo()); }), {}},
    // Read only by their own lists.
    {"intervallo_codici_e_diagnosi_ignorati", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetCOD_VIS_DA(2);
         f.SetCOD_VIS_A(3);
         f.SetConDiagnosi(true);
     }), K({1, 2, 3, 4, 5, 6, 7})},

    // Sub-records. The keyed filters take the visit from Codice, except vaccinations.
    {"sotto_record", u"SELECT ID FROM VIS_RISCHI"_qs, [] {
         TFiltroVisita f;
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         f.SetCOD_DIP(99);
         return CondizioneSottoRecordVisita(f);
     }, K({1, 2})},
    {"rischio", u"SELECT ID FROM VIS_RISCHI"_qs, Con<TFiltroVisitaRischio>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_RIS(7);
     }), K({1})},
    {"rischio_visita_per_ricerche", u"SELECT ID FROM VIS_RISCHI"_qs, Con<TFiltroVisitaRischio>([](auto &f) {
         f.SetCOD_VIS(2);
     }), K({1, 2, 3})},
    {"protezione", u"SELECT ID FROM VIS_PROTEZIONI"_qs, Con<TFiltroVisitaProtezione>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         f.SetCOD_PRO(4);
     }), K({2})},
    {"cancerogeni", u"SELECT ID FROM VIS_CANCEROGENI"_qs, Con<TFiltroVisitaCancerogeni>([](auto &f) {
         f.SetCodice(2);
         f.SetCOD_SOS(3);
     }), K({2})},
    {"allergia", u"SELECT ID FROM VIS_ALLERGIE"_qs, Con<TFiltroVisitaAllergia>([](auto &f) { f.SetCOD_ALL(3); }), K({1})},
    {"sostanze", u"SELECT ID FROM VIS_SOST_STUP"_qs, Con<TFiltroVisitaSostStup>([](auto &f) {
         f.SetCOD_AZI(2);
         f.SetCOD_SOS(3);
     }), K({2})},
    {"programma", u"SELECT ID FROM VIS_PRG_SRV_SAN"_qs, Con<TFiltroVisitaPrgSrvSan>([](auto &f) {
         f.SetCOD_ESA(100);
         f.SetCOD_SCA(6);
     }), K({2})},
    {"infortunio_giorno_e_descrizione", u"SELECT ID FROM VIS_INFORTUNI"_qs, Con<TFiltroVisitaInfortunio>([](auto &f) {
         f.SetDAT_INF(D(2, 4, 2021));
         f.SetDES_INF(u"Caduta"_qs);
         f.SetPER_INF(u"non usato"_qs);
     }), K({1})},
    {"malattia", u"SELECT ID FROM VIS_MAL_PRO"_qs, Con<TFiltroVisitaMalattiaProfessionale>([](auto &f) {
         f.SetDES_MAL(u"Ipoacusia"_qs);
         f.SetIDENT(u"I.2.02"_qs);
     }), K({2})},
    {"malattia_giorno", u"SELECT ID FROM VIS_MAL_PRO"_qs, Con<TFiltroVisitaMalattiaProfessionale>([](auto &f) {
         f.SetDAT_MAL(D(5, 5, 2020));
     }), K({1})},
    {"lavoro_precedente_date", u"SELECT ID FROM VIS_LAV_PREC"_qs, Con<TFiltroVisitaLavoroPrecedente>([](auto &f) {
         f.SetDAT_INI(D(1, 1, 2010));
         f.SetDAT_FIN(D(31, 12, 2015));
         f.SetAZIENDA(u"non usato"_qs);
     }), K({1})},
    {"lavoro_precedente_periodo", u"SELECT ID FROM VIS_LAV_PREC"_qs, Con<TFiltroVisitaLavoroPrecedente>([](auto &f) {
         f.SetPERIODO(u"dal 2000 al 2005"_qs);
     }), K({2})},
    {"vaccinazione_visita_propria", u"SELECT ID FROM VIS_VACCINAZIONI"_qs, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetCOD_VIS(2);
         f.SetCodice(1);
     }), K({3})},
    {"vaccinazione_vaccino_e_giorno", u"SELECT ID FROM VIS_VACCINAZIONI"_qs, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetCOD_VAC(3);
         f.SetDAT_VAC(D(15, 3, 2023));
     }), K({1})},
    {"vaccinazione_date", u"SELECT ID FROM VIS_VACCINAZIONI"_qs, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetDAT_VAC_DA(D(15, 3, 2023));
         f.SetDAT_VAC_A(D(20, 3, 2023));
     }), K({1, 3})},
    {"vaccinazione_scadenze", u"SELECT ID FROM VIS_VACCINAZIONI"_qs, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetDAT_SCA_DA(D(1, 1, 2024));
         f.SetDAT_SCA_A(D(31, 12, 2040));
     }), K({1, 3})},
    {"vaccinazione_periodo", u"SELECT ID FROM VIS_VACCINAZIONI"_qs, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetPER_VAC(u"II dose"_qs);
     }), K({2})},
    {"vaccinazione_fatturabili_non_fatturate", u"SELECT ID FROM VIS_VACCINAZIONI"_qs,
     Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetFATTUR(1);
         f.SetStatoFatturazione(1);
     }), K({3})},

    // Allegato 3B outcomes: a NULL alcohol text counts only through the drug outcome.
    {"esiti_azienda", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs, Con<TFiltro_Esiti_All_3B>([](auto &f) { f.SetCOD_AZI(1); }),
     K({1, 2, 3})},
    {"esiti_positivi", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs,
     Con<TFiltro_Esiti_All_3B>([](auto &f) { f.SetSoloPositivi(true); }), K({1, 2})},
    {"esiti_positivi_azienda", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs, Con<TFiltro_Esiti_All_3B>([](auto &f) {
         f.SetSoloPositivi(true);
         f.SetCOD_AZI(2);
     }), {}},
};

// Each row of the table on one fixture database.
TEST(FiltriVisita, Casi)
{
    test::VerificaCasi(SchemaVisite, Casi);
}

// The deadline search finds what the deadline lists show: the due-date rule (add the
// months, clamp to the month's end, take one day off), not the visit date plus days.
class ScadenzeVisite : public ::testing::Test
{
protected:
    // One visit per periodicity (COD_VIS = index + 1), all on 31 January at 10:30, when
    // month-end clamping matters. Descriptions are stored in lower case but for the first:
    // they are compared upper-cased.
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::DatabaseTemporaneo>(SchemaVisite);
        s_db->Esegui(u"DELETE FROM VISITE;"_qs);
        for (size_t i = 0; i < ElencoPeriodicita.size(); ++i) {
            QString nome = QString::fromUtf16(ElencoPeriodicita[i].Descrizione);
            if (i > 0)
                nome = nome.toLower();
            s_db->Esegui(u"INSERT INTO TABELLE VALUES (%1, 'SCADENZE', %1, '%2');"
                         "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA)"
                         " VALUES (%1, 1, 10, 1, '01/31/2023 10:30:00', %1);"_qs.arg(i + 1).arg(nome));
        }
        // A code of another kind, and a periodicity that is not one of the list.
        s_db->Esegui(uR"(
INSERT INTO TABELLE VALUES (100, 'ESAMI', 50, 'ANNUALE');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA) VALUES (50, 1, 10, 1, '01/31/2023', 50);
INSERT INTO TABELLE VALUES (101, 'SCADENZE', 60, 'A CHIAMATA');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA) VALUES (60, 1, 10, 1, '01/31/2023', 60);
)"_qs);
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static QStringList Scadono(const QDate &da, const QDate &a)
    {
        TFiltroVisita f;
        f.SetScadenzaDa(da);
        f.SetScadenzaA(a);
        return test::Chiavi(s_db->db(), Visite, CondizioneFiltro(f));
    }

    static std::unique_ptr<test::DatabaseTemporaneo> s_db;
};

std::unique_ptr<test::DatabaseTemporaneo> ScadenzeVisite::s_db;

TEST_F(ScadenzeVisite, OgniPeriodicitaSegueLaRegolaDellaScadenza)
{
    const QDate visita(2023, 1, 31);
    for (size_t i = 0; i < ElencoPeriodicita.size(); ++i) {
        const TPeriodicita &p = ElencoPeriodicita[i];
        SCOPED_TRACE(QString::fromUtf16(p.Descrizione).toStdString());
        const QDate scadenza = visita.addMonths(p.Mesi).addDays(-1);
        const QStringList sola{QString::number(i + 1)};
        EXPECT_EQ(Scadono(scadenza, scadenza), sola);
        EXPECT_TRUE(Scadono(scadenza.addDays(1), scadenza.addDays(1)).isEmpty());
        // Where adding the days gives another day, that day is not the deadline.
        const QDate perGiorni = visita.addDays(p.Giorni);
        if (perGiorni != scadenza) {
            EXPECT_FALSE(Scadono(perGiorni, perGiorni).contains(sola.first()));
        }
    }
}

TEST_F(ScadenzeVisite, IntervalloEAltriCodici)
{
    // Monthly to bimonthly deadlines: 27 February and 30 March 2023.
    EXPECT_EQ(Scadono(QDate(2023, 2, 1), QDate(2023, 3, 30)), K({1, 2}));
    // A one-sided or reversed range adds no condition.
    TFiltroVisita f;
    f.SetScadenzaDa(QDate(2023, 2, 27));
    EXPECT_TRUE(CondizioneFiltro(f).isEmpty());
    EXPECT_TRUE(Scadono(QDate(2023, 3, 30), QDate(2023, 2, 1)).size() > 2);
    // Neither a code of another kind nor an unlisted periodicity ever falls due.
    const QStringList tutte = Scadono(QDate(1900, 1, 1), QDate(2100, 1, 1));
    EXPECT_EQ(tutte.size(), qsizetype(ElencoPeriodicita.size()));
    EXPECT_FALSE(tutte.contains(u"50"_qs));
    EXPECT_FALSE(tutte.contains(u"60"_qs));
}

// Normopathology checklists: one fixture row per filterable column (company 9), and a few
// rows that combine them.
class FiltriNormopatologie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString colonne;
        for (const ColonnaNormopatologia &c : ColonneNormopatologie)
            colonne += u", "_qs + QString::fromUtf16(c.nome.data(), qsizetype(c.nome.size()))
                       + (c.lato ? u" VARCHAR(2)"_qs : u" VARCHAR(1)"_qs);
        s_db = std::make_unique<test::DatabaseTemporaneo>(
            u"CREATE TABLE VIS_NORMOPATOLOGIE (COD_VIS INTEGER, COD_AZI INTEGER"_qs + colonne + u");"
            "CREATE TABLE REPARTI (COD_REP INTEGER, COD_AZI INTEGER);"
            "INSERT INTO REPARTI VALUES (3, 2);"
            "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, ASMA, TUN_CAR) VALUES (1, 1, 'S', 'S', 'D');"
            "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (2, 1, 'S', 'DS');"
            "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, ASMA, COLON_IRR) VALUES (3, 2, 'S', 'S');"
            "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, ASMA) VALUES (4, 1, 'N', 's');"_qs);
        for (size_t i = 0; i < ColonneNormopatologie.size(); ++i) {
            const ColonnaNormopatologia &c = ColonneNormopatologie[i];
            s_db->Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, %1) VALUES (%2, 9, 'S');"_qs
                             .arg(QString::fromUtf16(c.nome.data(), qsizetype(c.nome.size())))
                             .arg(100 + i));
        }
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static QStringList Righe(const TFiltroVisitaNormopatologie &f)
    {
        return test::Chiavi(s_db->db(), u"SELECT COD_VIS FROM VIS_NORMOPATOLOGIE"_qs, CondizioneFiltro(f));
    }

    static std::unique_ptr<test::DatabaseTemporaneo> s_db;
};

std::unique_ptr<test::DatabaseTemporaneo> FiltriNormopatologie::s_db;

TEST_F(FiltriNormopatologie, OgniColonnaChiedeIlSuoValore)
{
    // A flag asks for 'S'; a side of 2 (left) for the stored 'S'.
    for (size_t i = 0; i < ColonneNormopatologie.size(); ++i) {
        SCOPED_TRACE(std::string(ColonneNormopatologie[i].nome.begin(), ColonneNormopatologie[i].nome.end()));
        TFiltroVisitaNormopatologie f;
        f.SetCOD_AZI(9);
        f.SetCriterio(int(i), ColonneNormopatologie[i].lato ? 2 : 1);
        EXPECT_EQ(Righe(f), QStringList{QString::number(100 + i)});
    }
}

TEST_F(FiltriNormopatologie, CriteriCombinati)
{
    TFiltroVisitaNormopatologie f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(Righe(f), K({1, 2, 4}));
    f.SetIPE_ART(true);
    EXPECT_EQ(Righe(f), K({1, 2}));
    // Two flags: the rows that have both.
    f.SetASMA(true);
    EXPECT_EQ(Righe(f), K({1}));

    // A side matches exactly: right does not select both sides.
    f.Pulisci();
    f.SetTUN_CAR(1);
    EXPECT_EQ(Righe(f), K({1}));
    f.SetTUN_CAR(3);
    EXPECT_EQ(Righe(f), K({2}));

    // The department selects every checklist of the company that owns it.
    f.Pulisci();
    f.SetCOD_REP(3);
    EXPECT_EQ(Righe(f), K({3}));
    f.SetCOD_VIS(1);
    EXPECT_TRUE(Righe(f).isEmpty());
}

} // namespace
