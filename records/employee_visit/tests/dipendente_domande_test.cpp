// The questions an employee record answers for documents, deadlines and the exchange.
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/visita.h"

#include "core/db/catalogo.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class DipendenteDomandeTest : public test::DipendentiVisiteTest
{
protected:
    // Returns the code the record holds after the save, which the tests put into their SQL as the
    // key of related rows. A failed save is reported without stopping, because a fatal Google Test
    // assertion cannot be used in a function that returns int.
    int NuovoDipendente(const QString &nome, int azienda, int reparto = 0)
    {
        TR_Dipendente d(tstrInsert, db());
        d.SetNOM_DIP(nome);
        d.SetCOD_AZI(azienda);
        d.SetCOD_REP(reparto);
        VORKAN_EXPECT_OK(SalvaRecord(&d, false, false), d);
        return d.GetCOD_DIP();
    }

    // Older archives may hold two history rows of one employee, company and day: the
    // primary key is dropped so that this one can too.
    void StoricoSenzaChiave()
    {
        // This has to run before the inserts, or the second row of the same employee, company and
        // day is refused.
        t.Esegui(u"ALTER TABLE DIP_STORICO DROP CONSTRAINT "_qs + NomeChiavePrimaria(t.db(), u"DIP_STORICO"_qs) + u';');
    }
};

// Dates in the SQL are month first, so 06/01/2022 is 1 June 2022. Two rows share that day with
// roles 2 and 3, and neither can be called the latest.
TEST_F(DipendenteDomandeTest, HistoryTieOnTheLatestDayGivesTheEmptyRow)
{
    StoricoSenzaChiave();
    const int c = NuovoDipendente(u"Storico"_qs, 1);
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2020', 1);\n"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '06/01/2022', 2);\n"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '06/01/2022', 3);"_qs.arg(c));
    auto lista = CaricaDipendente(c);
    TR_Dipendente *d = lista->GetCorrente();
    EXPECT_EQ(d->GetStoricoAllaData(QDate(2021, 1, 1))->GetMANSION(), 1);
    TR_Dip_Storico *pari = d->GetStoricoAllaData(QDate(2023, 1, 1));
    // From 1 June 2022 on the latest day is tied. The answer is an empty row with 0, neither one
    // of the pair nor a fall back to the older row with role 1, and it does not count as an error.
    EXPECT_EQ(pari->GetMANSION(), 0);
    EXPECT_EQ(pari->GetStato(), tstrUpdate);
    EXPECT_TRUE(d->GetUltimoErrore().isEmpty());
}

// The other employee's visit of 2024, weight 90, is newer than both visits of exam 1 searched for
// here, so a search that forgot the employee would give 90.
TEST_F(DipendenteDomandeTest, LastAndFirstVisitOfAnExam)
{
    const int c = NuovoDipendente(u"Visitato"_qs, 1);
    const int altro = NuovoDipendente(u"Altro"_qs, 1);
    // The visits go in with COD_VIS 0, yet the found ones are expected to have a nonzero code, so
    // the test relies on the database assigning it on insert.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, PESO) VALUES (0, 1, %1, 1, '03/01/2021', 70);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, PESO) VALUES (0, 1, %1, 1, '03/01/2023', 72);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, PESO) VALUES (0, 1, %1, 2, '09/01/2023', 0);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, PESO) VALUES (0, 1, %2, 1, '01/01/2024', 90);
)SQL"_qs.arg(c)
                 .arg(altro));
    auto lista = CaricaDipendente(c);
    TR_Dipendente *d = lista->GetCorrente();
    // An invalid data sets no limit. With a limit, the day itself counts: on 1 March 2023 the
    // visit of that day is found (72), one day earlier the search goes back to 2021 (70). A peso
    // of -1 asks for a found visit without comparing its weight, because the AUDIOMETRIA row
    // stores 0, which this table uses for the empty visit.
    const struct {
        const char *caso;
        bool ultima;
        const char16_t *esame;
        QDate data;
        int peso; // 0: the empty visit
    } casi[] = {
        {"last, no date", true, u"VISITA MEDICA", {}, 72},
        {"last on the day", true, u"VISITA MEDICA", QDate(2023, 3, 1), 72},
        {"last before the day", true, u"VISITA MEDICA", QDate(2023, 2, 28), 70},
        {"none before the first", true, u"VISITA MEDICA", QDate(2021, 2, 28), 0},
        {"first", false, u"VISITA MEDICA", {}, 70},
        {"another exam", true, u"AUDIOMETRIA", {}, -1},
        {"unknown exam", true, u"RADIOGRAFIA", {}, 0},
        {"unknown exam, first", false, u"RADIOGRAFIA", {}, 0},
    };
    for (const auto &k : casi) {
        const QString esame = QString::fromUtf16(k.esame);
        std::unique_ptr<TR_Visita> v = k.ultima ? d->GetUltimaVisita(esame, k.data) : d->GetPrimaVisita(esame);
        ASSERT_TRUE(v) << k.caso;
        if (k.peso == 0) {
            EXPECT_EQ(v->GetCOD_VIS(), 0) << k.caso;
            EXPECT_EQ(v->GetStato(), tstrUpdate) << k.caso;
        } else {
            EXPECT_NE(v->GetCOD_VIS(), 0) << k.caso;
            EXPECT_EQ(v->GetCOD_DIP(), c) << k.caso;
            if (k.peso > 0) {
                EXPECT_EQ(v->GetPESO(), k.peso) << k.caso;
            }
        }
    }
    // Two results kept together stay what they were; the one found names its row.
    std::unique_ptr<TR_Visita> ultima = d->GetUltimaVisita(u"VISITA MEDICA"_qs, {});
    std::unique_ptr<TR_Visita> prima = d->GetPrimaVisita(u"VISITA MEDICA"_qs);
    EXPECT_EQ(ultima->GetPESO(), 72);
    EXPECT_EQ(prima->GetPESO(), 70);
    ultima->SetPESO(73);
    VORKAN_ASSERT_OK(SalvaRecord(ultima.get(), false, false), ultima);
    EXPECT_EQ(t.Scalare(u"SELECT PESO FROM VISITE WHERE DAT_VIS = '03/01/2023'"_qs).toInt(), 73);
}

// Four employees of company 1, department 4, differ in where a requirement could come from: a row
// of their own, the rule for role 1, a role without a rule, or no history row to give a role.
TEST_F(DipendenteDomandeTest, VaccinationRequiredByOwnRowsOrByTheJobRole)
{
    const int proprio = NuovoDipendente(u"Proprio"_qs, 1, 4);
    const int mansione = NuovoDipendente(u"Mansione"_qs, 1, 4);
    const int altraMansione = NuovoDipendente(u"Altra mansione"_qs, 1, 4);
    const int senzaStorico = NuovoDipendente(u"Senza storico"_qs, 1, 4);
    // Kinds are stored as letters and asked for by number: 'B' answers to 3 and 'T' to 1.
    t.Esegui(uR"SQL(
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, 'B', 'O', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%2, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%3, 1, '01/01/2020', 2);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (4, 1, 'T', 'O', 1);
)SQL"_qs.arg(proprio)
                 .arg(mansione)
                 .arg(altraMansione));
    const struct {
        const char *caso;
        int dipendente;
        int tipo;
        bool atteso;
    } casi[] = {
        {"own row", proprio, 3, true},
        {"own row, other kind", proprio, 1, false},
        {"job role", mansione, 1, true},
        {"job role, other kind", mansione, 3, false},
        {"another job role", altraMansione, 1, false},
        {"no history", senzaStorico, 1, false},
    };
    for (const auto &k : casi) {
        // d is a raw pointer taken from the list, so lista stays in scope while the record is
        // questioned.
        auto lista = CaricaDipendente(k.dipendente);
        TR_Dipendente *d = lista->GetCorrente();
        EXPECT_EQ(d->IsVaccinazionePrevista(k.tipo), k.atteso) << k.caso;
        EXPECT_TRUE(d->GetUltimoErrore().isEmpty()) << k.caso;
    }
    EXPECT_TRUE(CaricaDipendente(mansione)->GetCorrente()->IsAntitetanicaPrevista());

    // The vaccination of one kind: a copy of the row, or an empty row; kept results stay.
    auto lista = CaricaDipendente(proprio);
    TR_Dipendente *d = lista->GetCorrente();
    std::unique_ptr<TR_Dip_Vaccinazioni> epatite = d->GetVaccinazione(3);
    std::unique_ptr<TR_Dip_Vaccinazioni> nessuna = d->GetVaccinazione(1);
    EXPECT_EQ(epatite->GetTIP_OBB(), 1);
    // The copy of a stored row is in insert state and the empty row in update state, so the state
    // does not tell whether the row exists in the archive.
    EXPECT_EQ(epatite->GetStato(), tstrInsert);
    EXPECT_EQ(nessuna->GetCOD_VAC(), 0);
    EXPECT_EQ(nessuna->GetStato(), tstrUpdate);
}

TEST_F(DipendenteDomandeTest, AdultFromTheEighteenthBirthday)
{
    // A missing birth date counts as adult. Several cases defeat a comparison of single date
    // parts: 31 May 2023 has a later day but an earlier month (false), 1 July an earlier day but a
    // later month (true), and 1 January 2024 is earlier in both but a year further on (true). Born
    // on 29 February 2004, the employee comes of age on 1 March 2022, whereas QDate::addYears(18)
    // would give 28 February.
    const struct {
        QDate nascita;
        QDate data;
        bool atteso;
    } casi[] = {
        {{}, QDate(2020, 1, 1), true},
        {QDate(2005, 6, 15), QDate(2023, 6, 15), true},
        {QDate(2005, 6, 15), QDate(2023, 6, 14), false},
        {QDate(2005, 6, 15), QDate(2023, 5, 31), false},
        {QDate(2005, 6, 15), QDate(2023, 7, 1), true},
        {QDate(2005, 6, 15), QDate(2024, 1, 1), true},
        {QDate(2005, 6, 15), QDate(2022, 12, 31), false},
        {QDate(2004, 2, 29), QDate(2022, 2, 28), false},
        {QDate(2004, 2, 29), QDate(2022, 3, 1), true},
    };
    for (const auto &c : casi) {
        TR_Dipendente d(tstrUpdate, db());
        d.SetDAT_NAS(c.nascita);
        EXPECT_EQ(d.IsMaggiorenne(c.data), c.atteso)
            << c.nascita.toString().toStdString() << " " << c.data.toString().toStdString();
    }
}

// The latest export is 1 May 2024 at 10:00:00. Export times stop at the second while the record's
// stamp goes on to milliseconds, so 10:00:00:500 counts as the same moment and not as a change.
TEST_F(DipendenteDomandeTest, ChangedAfterTheLastExport)
{
    // Without a stamp the answer is false, exported or not; with a stamp and no export it is true.
    // A time in the short form 11:00 gives false on the export's day, although 11 is later than
    // 10, while a later day is enough without a time.
    const struct {
        const char *caso;
        QDate data;
        const char *ora;
        bool esportato;
        bool atteso;
    } casi[] = {
        {"no stamp", {}, "", true, false},
        {"no stamp, nothing exported", {}, "", false, false},
        {"nothing exported", QDate(2020, 1, 1), "", false, true},
        {"before the export", QDate(2024, 5, 1), "09:59:59:999", true, false},
        {"after the export, same day", QDate(2024, 5, 1), "10:00:01:000", true, true},
        {"same second", QDate(2024, 5, 1), "10:00:00:500", true, false},
        {"later day, no time", QDate(2024, 5, 2), "", true, true},
        {"time too short", QDate(2024, 5, 1), "11:00", true, false},
    };
    for (const auto &c : casi) {
        // Cleared in each round, so that a case with esportato false finds no export left by an
        // earlier one.
        t.Esegui(u"DELETE FROM EXPORT;"_qs);
        // The older export has the later time of day. Taking the greatest date and the greatest
        // time separately would give 1 May at 23:00 and turn the case stamped 10:00:01 to false.
        if (c.esportato)
            t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('04/01/2024', '23:00:00');\n"
                     "INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('05/01/2024', '10:00:00');"_qs);
        TR_Dipendente d(tstrUpdate, db());
        d.SetLAST_MODIFIED(c.data);
        d.SetLAST_MODIFIED_HOUR(QString::fromLatin1(c.ora));
        EXPECT_EQ(d.ModificatoDopoEsportazione(), c.atteso) << c.caso;
    }
}

// Without sites the town is the company's COM_LEG, with one site it is that site's, and with
// several it is that of the site of the employee's department.
TEST_F(DipendenteDomandeTest, TownOfTheWorkplace)
{
    // Company 2 shows that a single site wins over COM_LEG: ALGHERO, not SASSARI. ORISTANO is
    // expected nowhere, since with several sites there is no way back to COM_LEG. Department 43
    // belongs to company 3 but points to site 21 of company 2, which must not be used.
    t.Esegui(uR"SQL(
UPDATE AZIENDE SET COM_LEG = 'CAGLIARI' WHERE COD_AZI = 1;
UPDATE AZIENDE SET COM_LEG = 'SASSARI' WHERE COD_AZI = 2;
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COM_LEG) VALUES (3, 'Tre siti', 'ORISTANO');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (21, 'Unico', 'ALGHERO', 'SS', 2);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (31, 'Nord', 'BOSA', 'SS', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (32, 'Sud', 'TERRALBA', 'SS', 3);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (41, 3, 'Al sud', 32);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (42, 3, 'Senza sito', 0);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (43, 3, 'Sito altrui', 21);
)SQL"_qs);
    const QString segnaposto(22, u'_');
    const struct {
        const char *caso;
        int azienda;
        int reparto;
        QString atteso;
    } casi[] = {
        {"no site", 1, 0, u"CAGLIARI"_qs},
        {"one site", 2, 0, u"ALGHERO"_qs},
        {"two sites, the department's", 3, 41, u"TERRALBA"_qs},
        {"two sites, department without site", 3, 42, segnaposto},
        {"two sites, another company's site", 3, 43, segnaposto},
        {"two sites, no department", 3, 0, segnaposto},
        {"two sites, missing department", 3, 99, segnaposto},
        {"no company row", 9, 0, segnaposto},
    };
    for (const auto &c : casi) {
        TR_Dipendente d(tstrUpdate, db());
        d.SetCOD_AZI(c.azienda);
        d.SetCOD_REP(c.reparto);
        EXPECT_EQ(d.GetComuneSede(), c.atteso) << c.caso;
        // An undetermined town is no error. The same placeholder together with an error text means
        // that the read failed, as the last test of this file shows.
        EXPECT_TRUE(d.GetUltimoErrore().isEmpty()) << c.caso;
    }
}

TEST_F(DipendenteDomandeTest, NameFromTheCode)
{
    const int c = NuovoDipendente(u"ROSSI MARIO"_qs, 1);
    // Code 77 is stored for two companies under different names. The lookup has just the code to
    // go by, so it gives an empty string rather than pick UNO or DUE.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (77, 1, 'UNO');\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (77, 2, 'DUE');"_qs);
    EXPECT_EQ(TR_Dipendente::GetNominativoDaCodice(c, db()), u"ROSSI MARIO"_qs);
    EXPECT_EQ(TR_Dipendente::GetNominativoDaCodice(9999, db()), QString());
    EXPECT_EQ(TR_Dipendente::GetNominativoDaCodice(77, db()), QString());
    EXPECT_EQ(TR_Dipendente::GetNominativoDaCodice(0, db()), QString());
}

// One table of column -> log line; notes that differ only by their line ends are equal.
TEST_F(DipendenteDomandeTest, MergeCopiesEachDifferingColumnWithItsLine)
{
    // riga is the log line expected, or null for a column the merge leaves alone. The lambdas
    // capture nothing, which lets them convert to a plain function pointer.
    const struct {
        const char *riga;
        void (*cambia)(TR_Dipendente &);
    } casi[] = {
        {"Dipendente - Nominativo modificato", [](TR_Dipendente &d) { d.SetNOM_DIP(u"Altro Nome"_qs); }},
        {"Dipendente - Cognome modificato", [](TR_Dipendente &d) { d.SetCOGNOME(u"d'angelo"_qs); }},
        {"Dipendente - Nome modificato", [](TR_Dipendente &d) { d.SetNOME(u"Mario"_qs); }},
        {"Dipendente - Sesso modificato", [](TR_Dipendente &d) { d.SetSESSO(1); }},
        {"Dipendente - Comune di Nascita modificato", [](TR_Dipendente &d) { d.SetCOM_NAS(u"Roma"_qs); }},
        {"Dipendente - Provinvia di Nascita modificata", [](TR_Dipendente &d) { d.SetPRO_NAS(u"RM"_qs); }},
        {"Dipendente - Data nascita modificata", [](TR_Dipendente &d) { d.SetDAT_NAS(QDate(1980, 1, 1)); }},
        {"Dipendente - Codice fiscale modificato", [](TR_Dipendente &d) { d.SetCOD_FIS(u"X"_qs); }},
        {"Dipendente - Razza modificata", [](TR_Dipendente &d) { d.SetRAZZA(4); }},
        {"Dipendente - Stato del dipendente modificato", [](TR_Dipendente &d) { d.SetSTATO(2); }},
        {"Dipendente - Data assunzione modificata", [](TR_Dipendente &d) { d.SetDAT_ASS(QDate(2016, 1, 1)); }},
        {"Dipendente - Assicurazione invalidità modificata", [](TR_Dipendente &d) { d.SetASS_INV(false); }},
        {"Dipendente - Data licenziamento modificato", [](TR_Dipendente &d) { d.SetDAT_LIC(QDate(2024, 1, 1)); }},
        {"Dipendente - Note modificato", [](TR_Dipendente &d) { d.SetNOT_DIP(u"altre note"_qs); }},
        {"Dipendente - Servizio militare modificato", [](TR_Dipendente &d) { d.SetSER_MIL(2); }},
        {"Dipendente - Soggetto a sorveglianza sanitaria modificato", [](TR_Dipendente &d) { d.SetSOR_SAN(true); }},
        {"Dipendente - Nazionalità modificata", [](TR_Dipendente &d) { d.SetNAZIONALITA(u"ROMENA"_qs); }},
        {"Dipendente - Da rivisitare modificato", [](TR_Dipendente &d) { d.SetDA_RIVIS(false); }},
        {"Dipendente - Data scadenza 1^ modificata", [](TR_Dipendente &d) { d.SetDAT_SCAD_1V({}); }},
        {"Dipendente - Data consegna cartella modificata", [](TR_Dipendente &d) { d.SetDAT_COC(QDate(2017, 1, 1)); }},
        {"Dipendente - Consegnata Privacy modificata", [](TR_Dipendente &d) { d.SetCON_PRI(false); }},
        // Not compared.
        {nullptr, [](TR_Dipendente &d) { d.SetCOD_REP(99); }},
        {nullptr, [](TR_Dipendente &d) { d.SetCOD_AZI(2); }},
        {nullptr, [](TR_Dipendente &d) { d.SetCOD_DIP(500); }},
        {nullptr, [](TR_Dipendente &d) { d.SetLAST_MODIFIED(QDate(2024, 1, 1)); }},
    };
    for (const auto &c : casi) {
        TR_Dipendente memorizzato(tstrUpdate, db());
        TR_Dipendente importato(tstrInsert, db());
        test::RiempiDipendente(memorizzato);
        test::RiempiDipendente(importato);
        // The exchange's XML delivers line ends as LF.
        importato.SetNOT_DIP(u"riga uno\nriga due è"_qs);
        // The change comes after the notes are set. In the other order the case that changes the
        // notes would be overwritten and would find no difference.
        c.cambia(importato);
        QStringList log;
        // The result is 1 when nothing differs and 2 when a value was copied into memorizzato.
        const int esito = memorizzato.ConfrontaImportazione(importato, &log);
        if (!c.riga) {
            EXPECT_EQ(esito, 1) << log.join(u'|').toStdString();
            EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(esito, 2) << c.riga;
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.riga)});
        // The stored record took the value: merged again, nothing differs.
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, nullptr), 1) << c.riga;
    }
}

// The history of many employees at once is what each would get on its own, ties and
// other companies included.
TEST_F(DipendenteDomandeTest, BatchHistoryMatchesTheOneByOneAnswer)
{
    StoricoSenzaChiave();
    // The prefixes A to D keep the order by name equal to the order of creation; the last checks
    // index the list as uno, pari, senza, altra.
    const int uno = NuovoDipendente(u"A uno"_qs, 1);
    const int pari = NuovoDipendente(u"B pari"_qs, 1);
    const int senza = NuovoDipendente(u"C senza"_qs, 1);
    const int altra = NuovoDipendente(u"D altra"_qs, 2);
    t.Esegui(uR"SQL(
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2030', 5);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 2, '01/01/2021', 6);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%2, 1, '01/01/2020', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%2, 1, '01/01/2020', 3);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%3, 1, '01/01/2025', 4);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%4, 2, '01/01/2019', 7);
)SQL"_qs.arg(uno)
                 .arg(pari)
                 .arg(senza)
                 .arg(altra));
    TRL_Dipendente lista(db());
    ASSERT_TRUE(lista.Carica(TFiltroDipendente(), {}, false));
    ASSERT_EQ(lista.Conta(), 4);
    // Each employee's date is compared with his own answer: one date for all, or a day of
    // its own each (before every row, on a row's day, after all of them, none).
    const std::vector<std::vector<QDate>> casi{
        std::vector<QDate>(4, QDate(2024, 6, 1)),
        std::vector<QDate>(4, QDate()),
        {QDate(2019, 12, 31), QDate(2020, 1, 1), QDate(2040, 1, 1), QDate()},
        {QDate(2030, 1, 1), QDate(2019, 1, 1), QDate(2025, 1, 1), QDate(2019, 1, 1)},
    };
    for (const std::vector<QDate> &date : casi) {
        // Null dates compare equal, so four empty dates count as one date too. The first two cases
        // therefore go through both batch calls, the last two just through the call with a date
        // per employee.
        const bool unaData = std::all_of(date.cbegin(), date.cend(), [&](const QDate &g) { return g == date[0]; });
        std::vector<std::unique_ptr<TR_Dip_Storico>> storici, perData;
        if (unaData) {
            VORKAN_ASSERT_OK(lista.CaricaStoriciAllaData(date[0], storici), lista);
            ASSERT_EQ(int(storici.size()), lista.Conta());
        }
        // date[i] belongs to the employee at position i of the list, and so does perData[i].
        VORKAN_ASSERT_OK(lista.CaricaStoriciAlleDate(date, perData), lista);
        ASSERT_EQ(int(perData.size()), lista.Conta());
        for (int i = 0; i < lista.Conta(); ++i) {
            TR_Dipendente *d = lista.Elemento(i);
            const TR_Dip_Storico *uno_a_uno = d->GetStoricoAllaData(date[size_t(i)]);
            const std::string caso = d->GetNOM_DIP().toStdString() + " " + date[size_t(i)].toString().toStdString();
            // storici stays empty when the dates differ, so it may be indexed only if unaData is
            // true; the null pointer stands in for it otherwise.
            for (const auto *insieme : {unaData ? storici[size_t(i)].get() : nullptr, perData[size_t(i)].get()}) {
                if (!insieme)
                    continue;
                EXPECT_EQ(insieme->GetMANSION(), uno_a_uno->GetMANSION()) << caso;
                EXPECT_EQ(insieme->GetDAT_STO(), uno_a_uno->GetDAT_STO()) << caso;
                EXPECT_EQ(insieme->GetChiavi().size(), uno_a_uno->GetChiavi().size()) << caso;
            }
        }
    }
    // The loop shows that batch and single answers agree, which they would also do if both were
    // wrong in the same way. The roles for one day are therefore spelled out.
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    ASSERT_TRUE(lista.CaricaStoriciAllaData(QDate(2024, 6, 1), storici));
    // uno gets 1, since its row of 2030 is still to come and that of 2021 belongs to company 2.
    // pari has a tie and senza's row starts in 2025, so both get the empty row with 0. altra finds
    // role 7 in company 2.
    EXPECT_EQ(storici[0]->GetMANSION(), 1);
    EXPECT_EQ(storici[1]->GetMANSION(), 0);
    EXPECT_EQ(storici[2]->GetMANSION(), 0);
    EXPECT_EQ(storici[3]->GetMANSION(), 7);
    // The row handed out names the stored row.
    storici[0]->SetMANSION(8);
    VORKAN_ASSERT_OK(SalvaRecord(storici[0].get(), false, false), storici[0]);
    EXPECT_EQ(
        t.Scalare(u"SELECT MANSION FROM DIP_STORICO WHERE COD_DIP = %1 AND DAT_STO = '01/01/2020'"_qs.arg(uno)).toInt(),
        8);
}

} // namespace

namespace {

// On a database that cannot be read the questions give their safe answers and say why.
TEST(DipendenteDomandeSenzaArchivio, FailedReadsAreToldNotTakenForNone)
{
    // This database is never opened, so a read through it fails.
    Database chiuso;
    TR_Dipendente d(tstrUpdate, &chiuso);
    d.SetCOD_DIP(1);
    d.SetCOD_AZI(1);
    // A failed read counts the vaccination as required, whereas a successful one that finds no
    // requirement gives false. The error text is what separates this true from a real one.
    EXPECT_TRUE(d.IsVaccinazionePrevista(1));
    EXPECT_FALSE(d.GetUltimoErrore().isEmpty());
    // Cleared between questions, so that the next check cannot pass on the text left by the one
    // before.
    d.SetUltimoErrore({});
    EXPECT_EQ(d.GetComuneSede(), QString(22, u'_'));
    EXPECT_FALSE(d.GetUltimoErrore().isEmpty());
    d.SetUltimoErrore({});
    EXPECT_EQ(d.GetUltimaVisita(u"VISITA MEDICA"_qs, {})->GetCOD_VIS(), 0);
    EXPECT_FALSE(d.GetUltimoErrore().isEmpty());
    // The list was not loaded and has no elements, so both batch calls succeed without needing the
    // closed database. For the second, the empty vector of dates matches the zero elements.
    TRL_Dipendente lista(&chiuso);
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    EXPECT_TRUE(lista.CaricaStoriciAllaData(QDate(2024, 1, 1), storici)); // nothing to read
    EXPECT_TRUE(lista.CaricaStoriciAlleDate({}, storici));
    // The static lookup has no record to leave an error text in, so to the caller a closed
    // database looks the same as an unknown code.
    EXPECT_EQ(TR_Dipendente::GetNominativoDaCodice(1, &chiuso), QString());
}

} // namespace
