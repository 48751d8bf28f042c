/*
 * Checks the searches behind the deadline lists: company services, site inspections, first-aid
 * training and three employee lists. The fixture loads companies and people first, then visits
 * whose exam deadlines are relative to today. Most tests walk a table of filters and expected
 * rows, flatten each result into text joined with bars and compare the lists. Tests that search as
 * a doctor user turn on the several-doctors option beforehand, and later tests add rows with codes
 * repeated in another company to check that the lists don't change.
 */
#include "reports/elencoscadenze.h"
#include "reports/ricercadipendenti.h"
#include "reports/scadenzeprimosoccorso.h"
#include "reports/scadenzeservizi.h"
#include "reports/scadenzesopralluoghi.h"

#include "services/idoneitasospese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// A null pointer gives an invalid date, which the case tables use for an open end of a period.
QDate D(const char *testo) { return testo ? QDate::fromString(QString::fromLatin1(testo), u"dd/MM/yyyy"_qs) : QDate(); }
// An invalid date becomes empty text while 30/12/1899 would be printed, so an empty field in an
// expected row means that the search itself returned no valid date.
QString T(const QDate &d) { return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : QString(); }

// ALFA (Dr. Rossi) and BETA (Dr. Verdi) active, GAMMA inactive, DELTA (Dr. Verdi) and
// EPSILON active and never inspected, EPSILON without sites. Verdi is a doctor user.
const QString kArchivio = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'STATO DEL DIPENDENTE', 'SERVIZIO AZIENDA', 'IDONEITA'' DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42003, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42004, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42005, 'SERVIZIO AZIENDA', 1, 'DVR', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42006, 'SERVIZIO AZIENDA', 2, 'FORMAZIONE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42007, 'IDONEITA'' DIPENDENTE', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42008, 'IDONEITA'' DIPENDENTE', 2, 'Sospensione temporanea', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('segreteria', 'S', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (1, 'ALFA', 'S', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'BETA', 'S', 'Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'GAMMA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (4, 'DELTA', 'S', 'Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (5, 'EPSILON', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'CAGLIARI', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 1, 'Deposito', 'ASSEMINI', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 2, 'Sede', 'SASSARI', 'SS');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (4, 4, 'Nord', 'NUORO', 'NU');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (5, 4, 'Sud', 'SANT''ANNA', 'OR');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (6, 3, 'Sede', 'CAGLIARI', 'CA');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '2022-01-01', 1, '2023-01-01');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '2023-01-01', 1, '2025-02-01');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '2024-01-01', 1, '2025-06-01');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '2024-02-01', 2, '2026-02-01');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (2, '2024-03-01', 3, '2025-03-01');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (3, '2024-03-01', 6, '2025-03-01');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (1, 1, '2023-01-10', '2024-01-10');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (1, 1, '2024-01-10', '2025-01-10');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA, FIRMA) VALUES (1, 1, '2025-01-10', '2026-01-10', 'Dr. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (1, 9, '2025-03-01', '2026-03-01');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (1, 2, '2025-05-01');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA, FIRMA) VALUES (2, 2, '2025-02-01', '2026-02-01', ' Dr. Verdi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA, FIRMA) VALUES (2, 1, '2025-02-01', '2026-02-01', 'Dr. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (3, 1, '2025-01-01', '2026-01-01');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'BIANCHI', '2021-05-10', '2023-06-12', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'SOLOAGG', NULL, '2023-06-12', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'VECCHIO', '2019-01-01', NULL, 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'UGUALE', '2019-01-01', '2019-01-01', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'NODATE', NULL, NULL, 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'ZERO', '1899-12-30', NULL, 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (2, 'PR', 'ZEROZERO', '1899-12-30', '1899-12-30', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'INATTIVO', '2023-06-12', NULL, 'N');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (3, 'PR', 'INATTIVA', '2023-06-12', NULL, 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (2, 'SL', 'RSL', '2023-06-12', NULL, 'S');
)SQL"_qs;

// Rossi's suspension is superseded by a later medical visit; Verdi's only by an audiometry;
// Neri (dismissed, of BETA) was suspended at an audiometry. Open visits: Verdi's
// audiometry and Esposito's visit at the inactive GAMMA.
QString Visite()
{
    // Overdue exams are judged against the current date, so fixed dates would change sides as time
    // passes. Yesterday and tomorrow keep one exam overdue and one still to come.
    const QString ieri = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString domani = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    // Of visit 2's five exams only the first is overdue: the others are done, hold the zero date
    // or no date, or fall due tomorrow. Visit 4 has two overdue ones and so yields two rows. Those
    // of visit 5, of a dismissed employee, and of visit 6, at an inactive company, are expected to
    // stay out of the overdue list.
    return uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (1, 1, 'ROSSI', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (2, 1, 'VERDI', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (3, 2, 'NERI', 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (5, 3, 'ESPOSITO', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (1, 1, 1, 1, '2025-01-10', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (2, 1, 1, 1, '2025-03-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (3, 1, 2, 1, '2025-02-01', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, APE_CHI, DES_MAC) VALUES (4, 1, 2, 2, '2025-04-01', 'A', 'Attesa esito');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (5, 2, 3, 2, '2025-01-05', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, APE_CHI, DES_MAC) VALUES (6, 3, 5, 1, '2025-01-01', 'A', 'Esami del sangue');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 2, '@IERI', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 2, '@IERI', 'S');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 2, '1899-12-30', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 2, NULL, 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 2, '@DOMANI', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 4, '@IERI', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (1, 4, '@IERI', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (2, 5, '@IERI', 'N');
INSERT INTO VIS_ESA_INT (COD_AZI, COD_VIS, DT_SCAD, ESEGUIT) VALUES (3, 6, '@IERI', 'N');
)SQL"_qs.replace(u"@IERI"_qs, ieri)
        .replace(u"@DOMANI"_qs, domani);
}

class ElenchiScadenze : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Goes first because the visits script refers to the companies and lookup codes inserted
        // here.
        t.Esegui(kArchivio);
        t.Esegui(Visite());
    }
    // Has to run before a search made as a doctor user, whose expected rows assume this option.
    void PiuDottori() { test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}}); }

    // A member rather than a local of PiuDottori, so that the installation lasts through the
    // searches that follow the call.
    test::InstallazioneDiProva inst;
};

TEST(PeriodoScadenze, BothDatesOrNone)
{
    struct Caso {
        const char *da, *a;
        bool ok;
    } const casi[] = {{nullptr, nullptr, true}, {"01/01/2025", "31/12/2025", true},
                      {"01/01/2025", nullptr, false}, {nullptr, "31/12/2025", false}};
    for (const Caso &c : casi) {
        // Starting with text already in the message shows that a failure appends its line and a
        // success leaves the message untouched.
        QString messaggio = u"prima\n"_qs;
        EXPECT_EQ(ControllaPeriodo(D(c.da), D(c.a), messaggio), c.ok);
        EXPECT_EQ(messaggio, c.ok ? u"prima\n"_qs : u"prima\nImpostare entrambe le date di scadenza\n"_qs);
    }
    // An open period starts on the same day the fixture stores as a zero date, 30/12/1899, so such
    // dates are not cut off by the lower end.
    EXPECT_EQ(InizioPeriodo({}), QDate(1899, 12, 30));
    EXPECT_EQ(FinePeriodo({}), QDate(2999, 12, 31));
}

TEST_F(ElenchiScadenze, ServicesTheLatestOfEachCompanyAndKind)
{
    // ALFA has three DVR rows and only the one of 10/01/2025 may appear. Service code 9 has no
    // lookup entry, so its name is empty but the row stays. ALFA's FORMAZIONE has no due date and
    // is absent even from the open period, and inactive GAMMA never shows. For user verdi, BETA's
    // DVR drops out because another doctor signed it, while the signature ' Dr. Verdi' matches
    // despite its leading blank.
    struct Caso {
        const char *da, *a, *utente;
        QStringList attesi; // company | service | service date
    } const casi[] = {
        {"01/01/2026", "31/12/2026", "",
         {u"ALFA|DVR|10/01/2025"_qs, u"ALFA||01/03/2025"_qs, u"BETA|FORMAZIONE|01/02/2025"_qs,
          u"BETA|DVR|01/02/2025"_qs}},
        // The DVR due in January 2025 was followed by a later one.
        {"01/01/2025", "31/12/2025", "", {}},
        {nullptr, nullptr, "",
         {u"ALFA|DVR|10/01/2025"_qs, u"ALFA||01/03/2025"_qs, u"BETA|FORMAZIONE|01/02/2025"_qs,
          u"BETA|DVR|01/02/2025"_qs}},
        // A doctor user: his companies, the services he signed.
        {nullptr, nullptr, "verdi", {u"BETA|FORMAZIONE|01/02/2025"_qs}},
        {nullptr, nullptr, "segreteria",
         {u"ALFA|DVR|10/01/2025"_qs, u"ALFA||01/03/2025"_qs, u"BETA|FORMAZIONE|01/02/2025"_qs,
          u"BETA|DVR|01/02/2025"_qs}},
    };
    // The option stays on for all the cases, so those with an empty user and with segreteria, who
    // has no doctor, also show that it restricts nobody else.
    PiuDottori();
    for (const Caso &c : casi) {
        std::vector<TScadenzaServizi> trovati;
        QStringList errori;
        // A failed search ends the whole test, so the remaining cases are not run.
        ASSERT_TRUE(CercaScadenzeServizi(D(c.da), D(c.a), QString::fromLatin1(c.utente), trovati, errori, db()))
            << errori.join(u'\n').toStdString();
        QStringList righe;
        for (const TScadenzaServizi &s : trovati)
            righe << s.NomeAzienda + u'|' + s.Servizio + u'|' + T(s.DataServizio);
        // Both sides are sorted, so this test says nothing about the order in which the search
        // returns its rows.
        righe.sort();
        QStringList attesi = c.attesi;
        attesi.sort();
        EXPECT_EQ(righe, attesi) << c.da << " " << c.utente;
    }
}

TEST_F(ElenchiScadenze, InspectionsTheLatestPerSiteAndTheNeverInspected)
{
    // ALFA's main site has an inspection due on 01/02/2025, inside the first period, but the later
    // one, due on 01/06/2025, replaces it. Sites never inspected ignore the period, which is why
    // DELTA appears with a period in 2030. EPSILON has no site, so the pattern of name,
    // municipality and province is left with its punctuation, ' -  ()', and a municipality filter
    // removes it. The blanks around CAGLIARI must not prevent the match.
    struct Caso {
        const char *da, *a, *comune, *provincia;
        bool mai, piuMedici;
        QStringList attesi; // company | site | inspection | due | doctor
    } const casi[] = {
        {"01/01/2025", "31/12/2025", "", "", false, false,
         {u"ALFA|Sede - CAGLIARI (CA)|01/01/2024|01/06/2025|"_qs, u"BETA|Sede - SASSARI (SS)|01/03/2024|01/03/2025|"_qs}},
        {"01/01/2025", "31/12/2025", " CAGLIARI ", "", false, true,
         {u"ALFA|Sede - CAGLIARI (CA)|01/01/2024|01/06/2025|Dr. Rossi"_qs}},
        // The province narrows the inspected sites only.
        {"01/01/2025", "31/12/2025", "", "SS", true, false,
         {u"BETA|Sede - SASSARI (SS)|01/03/2024|01/03/2025|"_qs, u"DELTA|Nord - NUORO (NU)|||"_qs,
          u"DELTA|Sud - SANT'ANNA (OR)|||"_qs, u"EPSILON| -  ()|||"_qs}},
        // The municipality narrows both, as bound text.
        {"01/01/2030", "31/12/2030", "SANT'ANNA", "", true, true, {u"DELTA|Sud - SANT'ANNA (OR)|||Dr. Verdi"_qs}},
        {"01/01/2030", "31/12/2030", "", "", false, false, {}},
    };
    for (const Caso &c : casi) {
        // Built afresh for each case, so no filter carries over from the one before. The user
        // keeps its default here, as the doctor's view has its own test.
        ParametriSopralluoghi p;
        p.DaData = D(c.da);
        p.AData = D(c.a);
        p.Comune = QString::fromUtf8(c.comune);
        p.Provincia = QString::fromLatin1(c.provincia);
        p.AncheMaiEffettuati = c.mai;
        // Also decides whether the doctor column is filled: without it the expected rows end in an
        // empty field, even for companies that have a doctor.
        p.PiuMedici = c.piuMedici;
        std::vector<TDati_Scadenza_Sopralluoghi> trovati;
        QStringList errori;
        ASSERT_TRUE(CercaScadenzeSopralluoghi(p, trovati, errori, db())) << errori.join(u'\n').toStdString();
        QStringList righe;
        for (const TDati_Scadenza_Sopralluoghi &s : trovati)
            righe << QStringList{s.NomeAzienda, s.Stabilimento, T(s.DataSopralluogo), T(s.DataScadenza), s.Dottore}
                         .join(u'|');
        righe.sort();
        // Only the found rows are sorted, so the expected lists in the table have to be written in
        // sorted order already.
        EXPECT_EQ(righe, c.attesi) << c.comune << " " << c.provincia;
    }
}

TEST_F(ElenchiScadenze, TrainingDueThreeYearsAfterTheLaterDate)
{
    // The first two cases pin the due day: 12/06/2023 plus 1095 days is 11/06/2026, because 29
    // February 2024 lies between, one day before the calendar anniversary. A period starting on
    // 12/06/2026 therefore finds nobody. BIANCHI counts from the update, as the training of
    // 10/05/2021 alone would have fallen due in 2024. VECCHIO, due at the end of 2021, enters the
    // third case only through the already-expired option. With the undated option, a zero date
    // counts as missing, so ZERO and ZEROZERO join NODATE.
    struct Caso {
        int tipo;
        const char *da, *a;
        bool giaScadute, senzaDate;
        QStringList attesi; // name | DT_INIT | DT_AGGTO
    } const casi[] = {
        // Training alone, or its update alone, is due three years after its one date.
        {6, "11/06/2026", "11/06/2026", false, false, {u"BIANCHI|10/05/2021|12/06/2023"_qs, u"SOLOAGG||12/06/2023"_qs}},
        {6, "12/06/2026", "31/12/2026", false, false, {}},
        // Strict comparisons: equal dates are not added by the already-expired terms. A stored
        // zero date counts as a date (shown empty), as the terms compare it.
        {6, "01/01/2023", "31/12/2026", true, false,
         {u"BIANCHI|10/05/2021|12/06/2023"_qs, u"SOLOAGG||12/06/2023"_qs, u"VECCHIO|01/01/2019|"_qs, u"ZERO||"_qs}},
        // No start: the already-expired terms add nobody; the open period takes every date.
        {6, nullptr, nullptr, true, false,
         {u"BIANCHI|10/05/2021|12/06/2023"_qs, u"SOLOAGG||12/06/2023"_qs, u"UGUALE|01/01/2019|01/01/2019"_qs,
          u"VECCHIO|01/01/2019|"_qs, u"ZEROZERO||"_qs, u"ZERO||"_qs}},
        {6, "01/01/2030", "31/12/2030", false, true, {u"NODATE||"_qs, u"ZEROZERO||"_qs, u"ZERO||"_qs}},
        {7, nullptr, nullptr, false, false, {u"RSL|12/06/2023|"_qs}},
    };
    for (const Caso &c : casi) {
        ParametriPrimoSoccorso p;
        // Type 6 finds the people stored as 'PR' and type 7 those stored as 'SL'. INATTIVO,
        // switched off, and INATTIVA, of an inactive company, are in none of the expected lists.
        p.TipoPersona = c.tipo;
        p.DaData = D(c.da);
        p.AData = D(c.a);
        p.AncheGiaScadute = c.giaScadute;
        p.AncheSenzaDate = c.senzaDate;
        std::vector<TDati_Scadenza_PrimoSoccorso> trovati;
        QStringList errori;
        ASSERT_TRUE(CercaScadenzePrimoSoccorso(p, trovati, errori, db())) << errori.join(u'\n').toStdString();
        QStringList righe;
        for (const TDati_Scadenza_PrimoSoccorso &s : trovati)
            righe << s.Nome + u'|' + T(s.DataFormazione) + u'|' + T(s.DataAggiornamento);
        // The sort goes by character code and the bar comes after the letters, so ZEROZERO
        // precedes ZERO in the expected lists.
        righe.sort();
        EXPECT_EQ(righe, c.attesi) << c.tipo << " " << (c.da ? c.da : "-");
    }
}

// A doctor user gets the companies of the company rule in every list.
TEST_F(ElenchiScadenze, ADoctorUserSeesHisCompanies)
{
    PiuDottori();
    ParametriSopralluoghi s;
    // With no dates set, the period is open and takes BETA's inspected site, while this option
    // adds DELTA's two sites, hence DELTA twice. EPSILON, also never inspected, has no doctor and
    // stays out.
    s.AncheMaiEffettuati = true;
    s.Utente = u"verdi"_qs;
    std::vector<TDati_Scadenza_Sopralluoghi> sopralluoghi;
    QStringList errori;
    ASSERT_TRUE(CercaScadenzeSopralluoghi(s, sopralluoghi, errori, db())) << errori.join(u'\n').toStdString();
    QStringList aziende;
    for (const TDati_Scadenza_Sopralluoghi &d : sopralluoghi)
        aziende << d.NomeAzienda;
    aziende.sort();
    EXPECT_EQ(aziende, (QStringList{u"BETA"_qs, u"DELTA"_qs, u"DELTA"_qs}));

    for (int tipo : {6, 7}) {
        ParametriPrimoSoccorso p;
        p.TipoPersona = tipo;
        // ZEROZERO qualifies twice, through the open period and as undated, yet must come back
        // once. The size check also guards the access to persone[0].
        p.AncheSenzaDate = true;
        p.Utente = u"verdi"_qs;
        std::vector<TDati_Scadenza_PrimoSoccorso> persone;
        ASSERT_TRUE(CercaScadenzePrimoSoccorso(p, persone, errori, db()));
        ASSERT_EQ(persone.size(), 1u) << tipo;
        EXPECT_EQ(persone[0].Nome, tipo == 6 ? u"ZEROZERO"_qs : u"RSL"_qs);
    }
}

// Keeps the order of the search instead of sorting, so the tests that use it check the order of
// the rows as well as their content.
QStringList Righe(const std::vector<TDati_Dipendenti> &trovati)
{
    QStringList righe;
    for (const TDati_Dipendenti &d : trovati)
        righe << QStringList{d.NomeAzienda, d.NomeDipendente, T(d.DataVisita), d.Motivo}.join(u'|');
    return righe;
}

TEST_F(ElenchiScadenze, TheThreeEmployeeLists)
{
    PiuDottori();
    // Mode 0 is the suspended, 1 the overdue exams, 2 the open visits. The dismissed NERI appears
    // in mode 0 but not in mode 1, so user verdi, limited to BETA, gets nothing there. In mode 1 a
    // row stands for one overdue exam and carries the date of its visit, so ALFA's VERDI appears
    // twice with the same text. Mode 2 keeps inactive GAMMA, and is the one list here whose reason
    // is filled, from DES_MAC.
    struct Caso {
        int modo;
        const char *utente;
        QStringList attesi; // ordered by company, employee, date
    } const casi[] = {
        {0, "", {u"ALFA|VERDI|01/02/2025|"_qs, u"BETA|NERI|05/01/2025|"_qs}},
        {1, "", {u"ALFA|ROSSI|01/03/2025|"_qs, u"ALFA|VERDI|01/04/2025|"_qs, u"ALFA|VERDI|01/04/2025|"_qs}},
        {2, "", {u"ALFA|VERDI|01/04/2025|Attesa esito"_qs, u"GAMMA|ESPOSITO|01/01/2025|Esami del sangue"_qs}},
        {0, "verdi", {u"BETA|NERI|05/01/2025|"_qs}},
        {1, "verdi", {}},
        {2, "segreteria", {u"ALFA|VERDI|01/04/2025|Attesa esito"_qs, u"GAMMA|ESPOSITO|01/01/2025|Esami del sangue"_qs}},
    };
    for (const Caso &c : casi) {
        std::vector<TDati_Dipendenti> trovati;
        QStringList errori;
        const QString utente = QString::fromLatin1(c.utente);
        // Only the search chosen by modo runs, since the conditional operator evaluates just the
        // selected branch.
        const bool ok = c.modo == 0   ? CercaIdoneitaSospese(utente, trovati, errori, db())
                        : c.modo == 1 ? CercaEsamiIntegrativiScaduti(QDate::currentDate(), utente, trovati, errori, db())
                                      : CercaVisiteAperte(utente, trovati, errori, db());
        ASSERT_TRUE(ok) << errori.join(u'\n').toStdString();
        EXPECT_EQ(Righe(trovati), c.attesi) << c.modo << " " << c.utente;
    }
    // The list holds the visits the main window's button counts.
    std::vector<TDati_Dipendenti> sospesi;
    QStringList errori;
    // Run without a user, because the count it is compared with takes none.
    ASSERT_TRUE(CercaIdoneitaSospese({}, sospesi, errori, db()));
    EXPECT_EQ(int(sospesi.size()), services::ContaIdoneitaSospese(db()));
}

// An import can bring one visit code into two companies: the other company's visit of the
// code has none of these overdue exams.
TEST_F(ElenchiScadenze, AnOverdueExamIsOfItsVisitsCompany)
{
    // Active and employed at an active company, so nothing but the company match keeps him off the
    // list once he has a visit.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (7, 2, 'BIANCO', 1)"_qs);
    // The first visit takes the code of ALFA's visit 2, the second the code of BETA's visit 5,
    // both with overdue exams. Joined on the code alone, the first would list BIANCO and the
    // second would give ROSSI another row dated 01/07/2025.
    const char *const visite[] = {
        "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 2, 7, 1, '2025-06-01')",
        "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 1, 1, 2, '2025-07-01')",
    };
    for (const char *v : visite) {
        // The visits accumulate, so the second pass runs with both shared codes in place and must
        // still give the same three rows.
        t.Esegui(QString::fromLatin1(v));
        std::vector<TDati_Dipendenti> trovati;
        QStringList errori;
        EXPECT_TRUE(CercaEsamiIntegrativiScaduti(QDate::currentDate(), {}, trovati, errori, db())) << v;
        EXPECT_EQ(Righe(trovati), (QStringList{u"ALFA|ROSSI|01/03/2025|"_qs, u"ALFA|VERDI|01/04/2025|"_qs,
                                               u"ALFA|VERDI|01/04/2025|"_qs}))
            << v;
    }
}

// DELTA's employees of ROSSI's and VERDI's codes: the three lists name ALFA's own, once.
TEST_F(ElenchiScadenze, AnotherCompanysEmployeeOfTheSameCodeIsNotListed)
{
    // Collects the three lists in one value so that the state before and after the insert can be
    // compared whole, including order and repeated rows.
    const auto elenchi = [&] {
        QList<QStringList> r;
        for (int modo = 0; modo < 3; ++modo) {
            std::vector<TDati_Dipendenti> trovati;
            QStringList errori;
            EXPECT_TRUE(modo == 0   ? CercaIdoneitaSospese({}, trovati, errori, db())
                        : modo == 1 ? CercaEsamiIntegrativiScaduti(QDate::currentDate(), {}, trovati, errori, db())
                                    : CercaVisiteAperte({}, trovati, errori, db()));
            r << Righe(trovati);
        }
        return r;
    };
    // Has to be taken before the insert below, or the comparison would hold the same data on both
    // sides.
    const QList<QStringList> prima = elenchi();
    // Both are active employees of an active company and have no visits of their own. A join on
    // the employee code alone would repeat the rows of ALFA's people under the new names.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (1, 4, 'ROSSI ALTRO', 1);\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (2, 4, 'VERDI ALTRA', 1)"_qs);
    EXPECT_EQ(elenchi(), prima);
}

TEST_F(ElenchiScadenze, NoSuspensionCodeListsNobody)
{
    // The visits keep their IDONEIT value 2, but without its lookup row no code stands for a
    // suspension any more. That has to give an empty list and a successful return, not an error.
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'IDONEITA'' DIPENDENTE'"_qs);
    std::vector<TDati_Dipendenti> trovati;
    QStringList errori;
    EXPECT_TRUE(CercaIdoneitaSospese({}, trovati, errori, db()));
    EXPECT_TRUE(trovati.empty());
}

} // namespace
