#include "statutory/preparavaloriallegato3b.h"

#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparazioniallegato3b.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

using test::Tabella;

// Company 1 for 2025 on two sites: "Stabilimento principale" (department 11) and
// "Capannone Nord" (department 21). ROSSI's later visit gives him "Idoneo con
// Limitazioni"; PIRAS is visited but not under surveillance; MELIS has no sex; SANNA's
// visit is excluded from the communication; DEIDDA is not under surveillance and has no
// visit; CARTA is hired in September. Head counts are recorded for the whole company and
// for the second site, not for the first. Dr. Rossi signs ROSSI's and SANNA's visits,
// Dr. Rossini PIRAS's, Dr. Bianchi MELIS's.
QString ArchivioAllegato3B()
{
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
DELETE FROM FILEUTEN;
INSERT INTO FILEUTEN (NOM_UTE, COF_UTE, COM_NAS, PRO_NAS, DAT_NAS, IND_UTE, COM_UTE, PRO_UTE, TEL_UTE, EMA_UTE)
  VALUES ('Studio Melis', 'MLSGNN70E04B354X', 'Quartu', 'CA', '1970-05-04', 'Via Dante 3', 'Cagliari', 'CA',
          '070 123', 'studio@example.it');
INSERT INTO DOTTORI (NOM_DOT, COG_ALL_3B, NOM_ALL_3B, COD_FIS, COM_NAS, PRO_NAS, DAT_NAS, IND_DOT, COM_DOT, PRO_DOT,
                     TEL_DOT, EMA_DOT, NUM_RSM)
  VALUES ('Dr. Rossi', 'ROSSI', 'ANNA', 'RSSNNA75A41B354Y', 'Nuoro', 'NU', '1975-01-01', 'Via Manno 5', 'Sassari',
          'SS', '079 5', 'rossi@example.it', 'RSM 12');
INSERT INTO DOTTORI (NOM_DOT, COG_ALL_3B, NOM_ALL_3B) VALUES ('Dr. Bianchi', 'BIANCHI', 'LUCA');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossini');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO, NOM_DOT) VALUES ('rossi', 'D', 'S', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, PAR_IVA, COD_FIS, IND_LEG, COM_LEG, PRO_LEG, ATECO, TEL_AZI, ATTIVA, MED_LAV,
                     FR_MDL1)
  VALUES (1, 'Officine Sarde', '01234567890', '98765432109', 'Via Sede 1', 'Oristano', 'OR', '25.11', '0783 1', 'S',
          'Dr. Rossi', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'Sola');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (1, 'Stabilimento principale', 'Cagliari', 'CA', 'Via Porto 1', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (2, 'Capannone Nord', 'Sassari', 'SS', 'Via Nord 2', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (3, 'Laboratorio', 'Nuoro', 'NU', 'Via Sola 3', 3);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (11, 1, 'Saldatura', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (21, 1, 'Magazzino', 2);
INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, M_31_12, F_30_06, F_31_12) VALUES (1, 2025, 0, 10, 11, 5, 6);
INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, M_31_12, F_30_06, F_31_12) VALUES (1, 2025, 2, 3, 4, 1, 2);
INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, M_31_12, F_30_06, F_31_12) VALUES (1, 2024, 1, 7, 7, 7, 7);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31001, '%1', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31002, '%1', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31003, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31004, '%2', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31005, '%3', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31006, '%3', 2, 'Idoneo con Limitazioni', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ALL3B_TEST_DROGHE, ALL3B_TEST_ALCOL)
  VALUES (31009, '%4', 1, 'VISITA MEDICA', 'S', 'S', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (1, 1, 11, 'ROSSI MARIO', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (2, 1, 11, 'PIRAS ANNA', 2, 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (3, 1, 21, 'MELIS PAOLO', 0, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (4, 1, 21, 'SANNA LUCA', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (5, 1, 21, 'DEIDDA LIA', 2, 1, 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN, DAT_ASS)
  VALUES (6, 1, 11, 'CARTA GINO', 1, 1, 'S', '2025-09-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (7, 2, 'ALTRO', 1, 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (1, 1, 1, 1, '2025-02-10', 1, 'N', 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (2, 1, 1, 1, '2025-05-10', 2, 'N', 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (3, 1, 2, 1, '2025-03-01', 1, 'N', 'Dr. Rossini');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (4, 1, 3, 1, '2025-04-01', 1, 'N', 'Dr. Bianchi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (5, 1, 4, 1, '2025-06-01', 1, 'S', 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (6, 1, 1, 1, '2024-06-01', 1, 'N', 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (7, 2, 7, 1, '2025-06-01', 1, 'N', 'Dr. Rossi');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (1, 1, '2025-02-10', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (3, 1, '2025-03-01', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (6, 1, '2024-06-01', 'X', 'Vecchia');
INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_AMP) VALUES (2, 1, 'P');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, ALC_INV_CETO) VALUES (3, 1, 'S')
)SQL"_qs.arg(Tabella(core::TipoTabella::Sesso), Tabella(core::TipoTabella::StatoDipendente),
             Tabella(core::TipoTabella::Idoneita), Tabella(core::TipoTabella::Esame));
}

class PreparazioneAllegato3B : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(ArchivioAllegato3B()); }
    void PiuDottori() { test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}}); }
    core::Esito Prepara(int stabilimento, bool contaAttivi, const QString &dottore = {}, QDate da = {})
    {
        dati.Inizializza();
        avvisi.clear();
        return PreparaValoriAllegato3B(1, stabilimento, 2025, da, {}, u"MELIS"_qs, u"GIOVANNI"_qs, dati, contaAttivi,
                                       avvisi, dottore, db());
    }
    test::InstallazioneDiProva inst;
    TOggetto_Allegato3B_2016 dati;
    QStringList avvisi;
};

struct CasoSito {
    int stabilimento;
    bool contaAttivi;
    QString sito, comune;
    QStringList teste; // M 30/06, M 31/12, F 30/06, F 31/12
    ContatoriSesso visitati, soggetti, attivi3112, malattie;
    // Fitness codes of the visited: ROSSI's 3 among the men, PIRAS's 1 among the women, MELIS's 1 unsexed.
    int rossi, piras, melis;
    ContatoriSesso drogheControllati;
    // Those left out of the totals by sex, named.
    QStringList senzaSesso;
};

TEST_F(PreparazioneAllegato3B, FiguresPerSiteAgainstHandTables)
{
    const CasoSito casi[] = {
        // The whole company, on its main site's address, with the recorded head counts.
        {0,
         false,
         u"Stabilimento principale"_qs,
         u"Cagliari"_qs,
         {u"10"_qs, u"11"_qs, u"5"_qs, u"6"_qs},
         {1, 1},
         {3, 1},
         {3, 2},
         {1, 1},
         1,
         1,
         1,
         {2, 1},
         {u"MELIS PAOLO"_qs}},
        // No row for the first site: counted from the active employees, or "0".
        {1,
         true,
         u"Stabilimento principale"_qs,
         u"Cagliari"_qs,
         {u"1"_qs, u"2"_qs, u"1"_qs, u"1"_qs},
         {1, 1},
         {2, 1},
         {2, 1},
         {1, 1},
         1,
         1,
         0,
         {1, 1},
         {}},
        {1,
         false,
         u"Stabilimento principale"_qs,
         u"Cagliari"_qs,
         {u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs},
         {1, 1},
         {2, 1},
         {2, 1},
         {1, 1},
         1,
         1,
         0,
         {1, 1},
         {}},
        // The second site's row wins over the flag; MELIS has no sex and counts as a male only in the checks.
        {2,
         true,
         u"Capannone Nord"_qs,
         u"Sassari"_qs,
         {u"3"_qs, u"4"_qs, u"1"_qs, u"2"_qs},
         {0, 0},
         {1, 0},
         {1, 1},
         {0, 0},
         0,
         0,
         1,
         {1, 0},
         {u"MELIS PAOLO"_qs}},
    };
    for (const CasoSito &c : casi) {
        SCOPED_TRACE(c.stabilimento * 10 + int(c.contaAttivi));
        ASSERT_TRUE(Prepara(c.stabilimento, c.contaAttivi).ok);
        EXPECT_EQ(dati.Anno, u"2025"_qs);
        EXPECT_EQ(dati.RagioneSociale, u"Officine Sarde"_qs);
        EXPECT_EQ(dati.Stabilimento, c.sito);
        EXPECT_EQ(dati.ComuneStabilimento, c.comune);
        EXPECT_EQ(dati.ProvinciaSede, u"OR"_qs);
        EXPECT_EQ((QStringList{dati.Maschi3006, dati.Maschi3112, dati.Femmine3006, dati.Femmine3112}), c.teste);
        EXPECT_EQ(dati.Visitati, c.visitati);
        // PIRAS is visited though not under surveillance: the women's subjects rise to her.
        EXPECT_EQ(dati.Soggetti, c.soggetti);
        EXPECT_EQ(dati.Attivi3112, c.attivi3112);
        EXPECT_EQ(dati.Malattie, c.malattie);
        EXPECT_EQ(dati.GiudiziIdoneita[3][1], c.rossi);
        EXPECT_EQ(dati.GiudiziIdoneita[1][2], c.piras);
        EXPECT_EQ(dati.GiudiziIdoneita[1][0], c.melis);
        // SANNA's excluded visit counts nowhere.
        EXPECT_EQ(dati.GiudiziIdoneita[1][1], 0);
        EXPECT_EQ(dati.DrogheControllati, c.drogheControllati);
        EXPECT_EQ(dati.AlcolControllati, c.drogheControllati);
        EXPECT_EQ(dati.DipendentiSenzaSesso, c.senzaSesso);
    }
}

TEST_F(PreparazioneAllegato3B, DiseasesAndChecksOfThePeriod)
{
    ASSERT_TRUE(Prepara(0, false).ok);
    // The disease of 2024 stays out; ROSSI and PIRAS share one line.
    ASSERT_EQ(dati.MalattieProfessionali.size(), 1);
    EXPECT_EQ(dati.MalattieProfessionali[0].testo, u"I.1.01 - Ipoacusia"_qs);
    EXPECT_EQ(dati.MalattieProfessionali[0].conta, (ContatoriSesso{1, 1}));
    EXPECT_EQ(dati.DroghePositiviScreening, (ContatoriSesso{1, 0}));
    EXPECT_EQ(dati.AlcolInviatiCentro, (ContatoriSesso{0, 1}));

    // A period from March leaves ROSSI's February disease out.
    ASSERT_TRUE(Prepara(0, false, {}, QDate(2025, 3, 1)).ok);
    EXPECT_EQ(dati.Malattie, (ContatoriSesso{0, 1}));
}

TEST_F(PreparazioneAllegato3B, AlcoholAndDrugPairsEachFromTheirOwnMarks)
{
    // Marks on the visits of ROSSI (1, 2), PIRAS (3), MELIS without sex (4) and SANNA's
    // excluded one (5), so that every pair reads its own figure.
    t.Esegui(uR"SQL(
UPDATE VIS_ESITI_A3B SET DRO_CON_DIP = 'S' WHERE COD_VIS = 3;
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_INV_SERT, ALC_CON_DIP) VALUES (1, 1, 'S', 'S');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_INV_SERT) VALUES (2, 1, 'S');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_INV_SERT, ALC_INV_CETO) VALUES (4, 1, 'S', 'S');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_INV_SERT, DRO_CON_DIP, ALC_INV_CETO, ALC_CON_DIP)
  VALUES (5, 1, 'S', 'S', 'S', 'S')
)SQL"_qs);
    ASSERT_TRUE(Prepara(0, false).ok);
    // One exam carries both checks: the checked workers are the same for both.
    EXPECT_EQ(dati.AlcolControllati, (ContatoriSesso{2, 1}));
    EXPECT_EQ(dati.DrogheControllati, (ContatoriSesso{2, 1}));
    EXPECT_EQ(dati.AlcolInviatiCentro, (ContatoriSesso{1, 1}));
    EXPECT_EQ(dati.AlcolDipendenzaConfermata, (ContatoriSesso{1, 0}));
    EXPECT_EQ(dati.DrogheInviatiSert, (ContatoriSesso{3, 0}));
    EXPECT_EQ(dati.DrogheDipendenzaConfermata, (ContatoriSesso{0, 1}));
    EXPECT_EQ(dati.DroghePositiviScreening, (ContatoriSesso{1, 0}));
}

TEST_F(PreparazioneAllegato3B, RisksReachTheirOwnTables)
{
    // Noise (code 5) and stress (no code). ROSSI's latest visit: noise and stress fit with
    // prescriptions; PIRAS's: noise and stress unfit; MELIS's: noise without marks. CARTA
    // and DEIDDA have no visit: their own noise counts; SANNA's, beside his one visit
    // excluded, counts nowhere. PINNA is fit with prescriptions for stress and dust (no
    // code either), DEIDDA exposed to stress of her own.
    t.Esegui(uR"SQL(
UPDATE DIPENDENTI SET SOR_SAN = 'S' WHERE COD_DIP IN (2, 5);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (8, 1, 11, 'PINNA ELIO', 1, 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (12, 1, 8, 1, '2025-07-01', 1, 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31022, '%1', 3, 'POLVERI', 'S', 0);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (12, 1, 2, 'S', 'N');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (12, 1, 3, 'S', 'N');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (5, 2, 1);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31020, '%1', 1, 'RUMORE', 'S', 5);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31021, '%1', 2, 'STRESS', 'S', 0);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (2, 1, 1, 'S', 'N');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (2, 1, 2, 'S', 'N');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (3, 1, 1, 'N', 'S');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (3, 1, 2, 'N', 'S');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO) VALUES (4, 1, 1, 'N', 'N');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (4, 1, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (5, 1, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (6, 1, 1)
)SQL"_qs.arg(Tabella(core::TipoTabella::RischioDipendente)));
    ASSERT_TRUE(Prepara(0, false).ok);
    using Terna = std::array<int, 3>; // no sex, men, women
    EXPECT_EQ(dati.SoggettiRischio[5], (Terna{1, 2, 2}));
    EXPECT_EQ(dati.SoggettiRischioNonLimitati[5], (Terna{1, 2, 2}));
    EXPECT_EQ(dati.VisitatiRischio[5], (Terna{1, 1, 1}));
    EXPECT_EQ(dati.VisitatiRischioNonLimitati[5], (Terna{1, 1, 1}));
    EXPECT_EQ(dati.IdoneiRischio[5], (Terna{0, 1, 0}));
    EXPECT_EQ(dati.InidoneiRischio[5], (Terna{0, 0, 1}));
    EXPECT_EQ(dati.SoggettiRischio[1], (Terna{0, 0, 0}));
    // Workers, each once: ROSSI and PINNA are the two men with prescriptions.
    EXPECT_EQ(dati.AltriRischiSoggetti, (ContatoriSesso{2, 2}));
    EXPECT_EQ(dati.AltriRischiVisitati, (ContatoriSesso{2, 1}));
    EXPECT_EQ(dati.AltriRischiIdonei, (ContatoriSesso{2, 0}));
    EXPECT_EQ(dati.AltriRischiInidonei, (ContatoriSesso{0, 1}));
    QStringList chiavi;
    for (const AltroRischio &r : dati.AltriRischi)
        chiavi << r.chiave;
    EXPECT_EQ(chiavi, (QStringList{u"POLVERI=M"_qs, u"STRESS=F"_qs, u"STRESS=M"_qs}));
}

TEST_F(PreparazioneAllegato3B, DoctorNarrowsTheVisitsNotTheHeadCounts)
{
    // Unsigned visits of company 1, whose signing doctor is Dr. Rossi: DEIDDA's medical
    // visit with a disease, CARTA's with a blank signature; and two ECGs of ROSSI, one
    // unsigned and one of Dr. Bianchi.
    t.Esegui(uR"SQL(
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO, NOM_DOT) VALUES ('bianchi', 'D', 'S', 'Dr. Bianchi');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31010, '%1', 2, 'ECG', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (8, 1, 5, 1, '2025-07-01', 1, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, FIRMA) VALUES (9, 1, 6, 1, '2025-10-01', 1, 'N', '  ');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (8, 1, '2025-07-01', 'I.2.01', 'Rumore');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (10, 1, 1, 2, '2025-08-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA) VALUES (11, 1, 1, 2, '2025-09-01', 'Dr. Bianchi')
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Esame)));
    struct Caso {
        QString utente, dottore;
        ContatoriSesso visitati, malattie, drogheControllati;
        int melis;
    };
    const Caso casi[] = {
        // A beginning of the signature: Dr. Rossini's visits count for Dr. Rossi, the
        // unsigned ones do not.
        {{}, u"Dr. Rossi"_qs, {1, 1}, {1, 1}, {1, 1}, 0},
        {{}, u"Dr. Bianchi"_qs, {0, 0}, {0, 0}, {1, 0}, 1},
        // A doctor user sees his own visits and the unsigned ones of the companies he
        // signs for, whatever doctor is asked for.
        {u"rossi"_qs, u"Dr. Bianchi"_qs, {2, 1}, {1, 1}, {2, 1}, 0},
        {u"rossi"_qs, {}, {2, 1}, {1, 1}, {2, 1}, 0},
        {u"bianchi"_qs, {}, {0, 0}, {0, 0}, {1, 0}, 1},
    };
    PiuDottori();
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.utente + u'/' + c.dottore).toStdString());
        core::UtenteCorrente = c.utente;
        ASSERT_TRUE(Prepara(0, false, c.dottore).ok);
        EXPECT_EQ(dati.Visitati, c.visitati);
        EXPECT_EQ(dati.Malattie, c.malattie);
        EXPECT_EQ(dati.DrogheControllati, c.drogheControllati);
        EXPECT_EQ(dati.GiudiziIdoneita[1][0], c.melis);
        // Head counts and subjects do not depend on the doctor (the subjects rise to
        // PIRAS only when her visit counts).
        EXPECT_EQ(dati.Maschi3006, u"10"_qs);
        EXPECT_EQ(dati.Soggetti.maschi, 3);
    }
    // The older layout under the same rule, its exam outcomes too: a normal ECG of a man
    // is counter 3 * 16 + 1.
    struct CasoVecchio {
        QString utente;
        ContatoriSesso visitati;
        int ecg;
    };
    const CasoVecchio vecchi[] = {{u"rossi"_qs, {2, 1}, 1}, {u"bianchi"_qs, {0, 0}, 1}, {{}, {2, 2}, 2}};
    for (const CasoVecchio &c : vecchi) {
        SCOPED_TRACE(c.utente.toStdString());
        core::UtenteCorrente = c.utente;
        TOggetto_Allegato3B_2008 vecchio;
        ASSERT_TRUE(PreparaValoriAllegato3B2008(1, 0, 2025, {}, {}, vecchio, avvisi, db()).ok);
        EXPECT_EQ(vecchio.Visitati, c.visitati);
        EXPECT_EQ(vecchio.Esiti[3 * 16 + 1], c.ecg);
    }
    core::UtenteCorrente.clear();
}

TEST_F(PreparazioneAllegato3B, OnlySiteOfACompanyWithoutMainSite)
{
    dati.Inizializza();
    ASSERT_TRUE(PreparaValoriAllegato3B(3, 0, 2025, {}, {}, {}, {}, dati, false, avvisi, {}, db()).ok);
    EXPECT_EQ(dati.Stabilimento, u"Laboratorio"_qs);
    EXPECT_EQ(dati.IndirizzoStabilimento, u"Via Sola 3"_qs);
    EXPECT_EQ(dati.ProvinciaStabilimento, u"NU"_qs);
}

struct CasoMedico {
    bool piuDottori;
    QString dottore;
    QStringList attesi; // surname, name, fiscal code, birth date, address, registration
};

TEST_F(PreparazioneAllegato3B, PhysicianFields)
{
    const CasoMedico casi[] = {
        {false,
         u"Dr. Bianchi"_qs,
         {u"MELIS"_qs, u"GIOVANNI"_qs, u"MLSGNN70E04B354X"_qs, u"04/05/1970"_qs, u"Via Dante 3 Cagliari (CA)"_qs, {}}},
        {true,
         {},
         {u"ROSSI"_qs, u"ANNA"_qs, u"RSSNNA75A41B354Y"_qs, u"01/01/1975"_qs, u"Via Manno 5 Sassari (SS)"_qs,
          u"RSM 12"_qs}},
        {true, u"Dr. Bianchi"_qs, {u"BIANCHI"_qs, u"LUCA"_qs, {}, {}, u"  ()"_qs, {}}},
        {true, u"Dr. Nessuno"_qs, {u"MELIS"_qs, u"GIOVANNI"_qs, {}, {}, {}, {}}},
    };
    for (const CasoMedico &c : casi) {
        SCOPED_TRACE(c.dottore.toStdString());
        if (c.piuDottori)
            PiuDottori();
        ASSERT_TRUE(Prepara(0, false, c.dottore).ok);
        EXPECT_EQ((QStringList{dati.CognomeMedico, dati.NomeMedico, dati.CodiceFiscaleMedico, dati.DataNascitaMedico,
                               dati.IndirizzoMedico, dati.IscrizioneMedico}),
                  c.attesi);
    }
}

// A failed read is no zero, no empty site and no missing physician: the preparation fails
// naming the table, whichever getter took the failure for an empty answer.
TEST_F(PreparazioneAllegato3B, FailedReadFailsThePreparationNamingItsTable)
{
    // Several doctors: the physician is read from DOTTORI. Each table is dropped after the
    // one read later, so that each run's first failed read is its own.
    PiuDottori();
    for (const char16_t *tabella : {u"DOTTORI", u"AZ_NR_DIP", u"AZ_STABILIMENTI"}) {
        SCOPED_TRACE(QString::fromUtf16(tabella).toStdString());
        t.Esegui(u"DROP TABLE "_qs + QString::fromUtf16(tabella));
        const core::Esito esito = Prepara(0, false);
        ASSERT_FALSE(esito.ok);
        EXPECT_TRUE(esito.messaggio.startsWith(u"Errori occorsi durante la preparazione valori : Impossibile leggere "
                                               "la tabella "_qs
                                               + QString::fromUtf16(tabella) + u": "_qs))
            << esito.messaggio.toStdString();
    }
}

TEST_F(PreparazioneAllegato3B, FailedCountKeepsWhatWasFilled)
{
    t.Esegui(u"DROP TABLE VIS_ESITI_A3B"_qs);
    const core::Esito esito = Prepara(0, false);
    ASSERT_FALSE(esito.ok);
    EXPECT_TRUE(esito.messaggio.startsWith(u"Errori occorsi durante la preparazione valori : "_qs))
        << esito.messaggio.toStdString();
    EXPECT_TRUE(esito.messaggio.contains(u"VIS_ESITI_A3B"_qs)) << esito.messaggio.toStdString();
    EXPECT_EQ(dati.Malattie, (ContatoriSesso{1, 1}));
    EXPECT_EQ(dati.DrogheControllati, (ContatoriSesso{}));

    // The windows' preparation answers with the same message and no figures to write.
    PreparazioniArchivio preparazioni(db());
    RichiestaAllegato3B r;
    r.azienda = 1;
    r.anno = 2025;
    QStringList nonDefiniti, errori;
    EXPECT_FALSE(preparazioni.CaricaDatiAllegato3B(r, dati, nonDefiniti, errori));
    EXPECT_EQ(errori, QStringList{esito.messaggio});
}

TEST_F(PreparazioneAllegato3B, OlderLayoutOnTheCalendarYear)
{
    TOggetto_Allegato3B_2008 vecchio;
    ASSERT_TRUE(PreparaValoriAllegato3B2008(1, 0, 2025, u"MELIS"_qs, u"GIOVANNI"_qs, vecchio, avvisi, db()).ok);
    EXPECT_EQ(vecchio.Anno, u"2025"_qs);
    EXPECT_EQ(vecchio.ComuneStabilimento, u"Cagliari"_qs);
    EXPECT_EQ(vecchio.IndirizzoMedico, u"Via Dante 3 Cagliari (CA)"_qs);
    EXPECT_EQ(vecchio.Malattie, (ContatoriSesso{1, 1}));
    // Active in the year: ROSSI, SANNA, CARTA; PIRAS, DEIDDA. Of them under surveillance: the three men.
    EXPECT_EQ(vecchio.AttiviAnno, (ContatoriSesso{3, 2}));
    EXPECT_EQ(vecchio.Soggetti, (ContatoriSesso{3, 0}));
    EXPECT_EQ(vecchio.Visitati, (ContatoriSesso{1, 1}));
    ASSERT_EQ(vecchio.Protocollo.size(), 2);
    EXPECT_EQ(vecchio.Protocollo[0].nome, u"Magazzino"_qs);
    EXPECT_EQ(vecchio.Protocollo[1].nome, u"Saldatura"_qs);

    // One site: its address and departments only.
    ASSERT_TRUE(PreparaValoriAllegato3B2008(1, 2, 2025, {}, {}, vecchio, avvisi, db()).ok);
    EXPECT_EQ(vecchio.IndirizzoStabilimento, u"Via Nord 2"_qs);
    ASSERT_EQ(vecchio.Protocollo.size(), 1);
    EXPECT_EQ(vecchio.Protocollo[0].nome, u"Magazzino"_qs);

    // Several doctors: the company's first doctor.
    PiuDottori();
    ASSERT_TRUE(PreparaValoriAllegato3B2008(1, 0, 2025, {}, {}, vecchio, avvisi, db()).ok);
    EXPECT_EQ(vecchio.IscrizioneMedico, u"RSM 12"_qs);
    EXPECT_EQ(vecchio.CodiceFiscaleMedico, u"RSSNNA75A41B354Y"_qs);
}

} // namespace
