/*
 * Runs CreaNuovaVisita and CreaNuovaVisitaConEsito against a test database and checks the stored
 * visit, its child rows and the messages told. A test takes the baseline of Parametri, changes
 * what its case needs, creates the visit and compares what Carica or a direct query reads back.
 * The NuovaVisita fixture seeds the lookup rows, wraps the registered exam modules so that their
 * creation order can be observed, and loads the settings once the rows are in place.
 * CopiaNuovaVisita builds on it with two earlier visits to copy from. The module registry, the
 * switches and the loaded settings outlive a fixture, so its destructor resets them.
 */
#include "records/employee_visit/nuovavisita.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/db/nomi.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/employee_visit/tests/moduliditest.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorkan::records {

// The AUDIT module of these tests: reached by either of two flags.
class TR_Vis_Audit : public core::RecordConColonne<TR_Vis_Audit>
{
public:
    static constexpr const char *Tabella = "VIS_AUDIT";
    static const core::TabellaColonne<TR_Vis_Audit> &Colonne()
    {
        using T = core::TabellaColonne<TR_Vis_Audit>;
        // Built at the first call and shared by the records of this class from then on. The two
        // columns marked Chiave identify the row, so a visit code is always paired with its
        // company code.
        static const T colonne = {
            T::Intero("COD_VIS", &TR_Vis_Audit::m_COD_VIS).Chiave(),
            T::Intero("COD_AZI", &TR_Vis_Audit::m_COD_AZI).Chiave(),
            T::Intero("FRQ_CON", &TR_Vis_Audit::m_FRQ_CON),
        };
        return colonne;
    }
    explicit TR_Vis_Audit(core::TStatoRecord stato, core::Database *db = nullptr)
        : RecordConColonne(stato, db)
    {
        SetTabella(u"VIS_AUDIT"_qs);
        DichiaraChiavi();
    }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_FRQ_CON = 0;
};

} // namespace vorkan::records

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// Exam types by their module flags, periodicities, results and the blood and urine
// components of the panel exam.
const QString kVociNuovaVisita = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ESAUS) VALUES (9201, 'ESAMI', 21, 'ESAMI EMATICI', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, QUEST_VDT, AUDIT, COVID)
  VALUES (9202, 'ESAMI', 22, 'SCREENING', 'S', 'S', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDITC) VALUES (9203, 'ESAMI', 23, 'AUDIT-C', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TEST_DROGHE) VALUES (9204, 'ESAMI', 24, 'DROGHE', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9205, 'ESAMI', 25, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9206, 'SCADENZE', 9, 'A RICHIESTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9207, 'SCADENZE', 2, 'MENSILE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9208, 'RISULTATI', 2, 'NORMOACUSIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9209, 'ESAMI URINE / SANGUE', 4, 'GLICEMIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9210, 'ESAMI URINE / SANGUE', 5, 'EMOCROMO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9211, 'MANSIONI', 3, 'CARRELLISTA', 'S');
INSERT INTO ESA_ESAUS (COD_ESA, COD_ESAUS, PROGR) VALUES (21, 4, 2);
INSERT INTO ESA_ESAUS (COD_ESA, COD_ESAUS, PROGR) VALUES (21, 5, 1);
UPDATE PERSONALIZZAZIONI SET RIS_DEFAULT = 1, RIS_DEFAULT_AUSP = 2, DEF_DAT_TRD = 'N', DEF_DAT_TRL = 'N',
  DEF_TCI_DL = 'N', DEF_CON_DDL = '', DEF_CON_DIP = '', DUP_DAT_VIS_1T = 'N';
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (0, 1, 'ROSSI MARIO');
)SQL"_qs;
// These codes repeat the CODICE values of the ESAMI rows in the script above. A code changed in
// one place has to change in the other, or the visit is created with an exam type that has other
// flags or no entry.
constexpr int kEsameEmatici = 21;
constexpr int kEsameScreening = 22;
constexpr int kEsameAuditC = 23;
constexpr int kEsameDroghe = 24;
constexpr int kEsameSenzaModuli = 25;
// Code 1 is not inserted by the script above, so the tests rely on the base data having it. They
// expect a deadline one year less a day after the visit.
constexpr int kScadenzaAnnuale = 1;
// The script gives this code a SCADENZE entry, yet no deadline is expected from it: having an
// entry is not enough to yield a number of months.
constexpr int kScadenzaFuoriTabella = 9;
constexpr int kScadenzaMensile = 2;

// The new visit's modules as the registry makes them, in order; the spirometry's empty
// record carries a value its clearing must remove.
template<ModuloEsame M> void Traccia(std::vector<ModuloEsame> &ordine)
{
    // Works on a copy of the registered operations. The registry's pointer is dereferenced
    // unchecked, so the module must already be registered when this runs.
    OperazioniModuloEsame op = *OperazioniModulo(M);
    // The old function is captured by value before the assignment replaces it, so the wrapper
    // calls the original and not itself. The order vector is captured by reference, so the wrapper
    // can be called only while the fixture that owns the vector is alive.
    op.creaVuoto = [crea = op.creaVuoto, &ordine](TStatoRecord stato, Database *db) {
        ordine.push_back(M);
        std::unique_ptr<TMyRecord> r = crea(stato, db);
        // The cast is compiled only for the spirometry, whose record class has this setter. The
        // value is planted so that OneEmptyRecordPerModuleInOrder can tell a cleared record from
        // one that was never filled.
        if constexpr (M == ModuloEsame::Spiro)
            static_cast<TR_Vis_Spiro &>(*r).SetValore(u"99"_qs);
        return r;
    };
    // Registers the wrapped operations under the same module, so that a creation going through the
    // registry also leaves its trace in the vector.
    RegistraModuloEsame<M>(std::move(op));
}

// Fixture for the creation of a visit from scratch. It holds the message recorder, the test
// modules and the trace of module creations, and offers helpers to create a visit and to read back
// what was stored.
class NuovaVisita : public DipendentiVisiteTest
{
protected:
    NuovaVisita()
    {
        t.Esegui(kVociNuovaVisita);
        // The audit module gets its operations here, from the record class defined above. This has
        // to come before its Traccia call, which copies what the registry already holds.
        RegistraModuloEsame<ModuloEsame::Audit>(
            OperazioniModuloStandard<ModuloEsame::Audit, TRL_ModuloDiProva<TR_Vis_Audit>>());
        Traccia<ModuloEsame::Audio>(ordine);
        Traccia<ModuloEsame::QuestionarioVDT>(ordine);
        Traccia<ModuloEsame::Spiro>(ordine);
        Traccia<ModuloEsame::Audit>(ordine);
        Traccia<ModuloEsame::Covid>(ordine);
        // Loaded last because the seeding script also updates PERSONALIZZAZIONI. Read earlier, the
        // copy in memory would lack the defaults set there, such as RIS_DEFAULT_AUSP = 2.
        test::ImpostaPersonalizzazioni(CaricaPersonalizzazioni(db()));
    }
    ~NuovaVisita() override
    {
        // None of these three belongs to the fixture object, so without this clean-up the next
        // test would start with this one's audit module, switches and settings.
        RimuoviModuloEsame(ModuloEsame::Audit);
        test::SpegniInterruttori();
        test::SvuotaPersonalizzazioni();
    }
    // The settings stored and the start's copy read again, as the settings window does.
    void Personalizza(const QString &assegnazioni)
    {
        // Takes the bare assignments, for example RIS_DEFAULT = 1, and has no WHERE clause, so
        // they reach each row of the table. Columns not named keep the value an earlier call gave
        // them.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazioni);
        test::ImpostaPersonalizzazioni(CaricaPersonalizzazioni(db()));
    }

    // The baseline that tests alter field by field. Its date and yearly periodicity are what many
    // expected deadlines derive from: 15 March 2024 gives 14 March 2025. No judgement, note,
    // result or context is set here, so those keep the defaults of the struct.
    static ParametriNuovaVisita Parametri(int esame, const QDate &data = QDate(2024, 3, 15))
    {
        ParametriNuovaVisita p;
        p.codiceAzienda = 1;
        p.codiceDipendente = 1;
        p.codiceEsame = esame;
        p.codiceScadenza = kScadenzaAnnuale;
        p.tipoVisita = 2;
        p.tipoPeriodica = 1;
        p.motivo = u"periodica"_qs;
        p.dataVisita = data;
        p.dottore = u"Dott. Pinna"_qs;
        return p;
    }
    // The new visit's code, 0 when it was not created.
    int Crea(const ParametriNuovaVisita &p)
    {
        // Starts at -1, a value no outcome should leave behind. If a failed creation did not touch
        // it, the check below would compare false with true and fail, so a failure has to write 0
        // and a success a code other than 0.
        int codice = -1;
        const bool ok = CreaNuovaVisita(p, codice, db());
        EXPECT_EQ(ok, codice != 0) << codice;
        return codice;
    }
    // The caller must keep the returned list for as long as it uses the record obtained from
    // GetCorrente. A chained call on the temporary works because the list lives until the end of
    // the full expression.
    std::unique_ptr<TRL_Visita> Carica(int codice)
    {
        auto lista = std::make_unique<TRL_Visita>(db());
        VORKAN_EXPECT_OK(lista->Carica(PerVisita(codice, 1), {}, false, true), lista);
        return lista;
    }
    qint64 Righe(const QString &tabella, int visita)
    {
        return t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2 AND COD_AZI = 1"_qs.arg(tabella).arg(visita))
            .toInt64();
    }
    // Joins the results of a query into one comma-separated text. The query must name its single
    // column C. No rows give a null, which becomes an empty string, so tests compare with
    // QString() to say that nothing was stored.
    QString Lista(const QString &sql) { return t.Scalare(u"SELECT LIST(C, ',') FROM (%1)"_qs.arg(sql)).toString(); }
    // Counts the visits without any filter. It is meant to be compared before and after a failure,
    // which also reveals a leftover visit whose code the test does not know.
    qint64 Visite() { return t.Scalare(u"SELECT COUNT(*) FROM VISITE"_qs).toInt64(); }

    RegistratoreMessaggi messaggi;
    ModuliDiProva moduli;
    // Filled by the wrapped creation functions and never emptied by them, so a test with several
    // cases has to clear it before each one.
    std::vector<ModuloEsame> ordine;
};

TEST_F(NuovaVisita, DeadlineFromThePeriodicity)
{
    // The deadline is the visit date plus the months of the periodicity, less one day. From 31
    // January 2024 one month leads to 29 February, the last day of that leap-year month, and one
    // day less is the 28th. The last two cases have no months to add and expect an invalid date.
    const struct {
        QDate data;
        int scadenza;
        QDate attesa;
    } casi[] = {
        {QDate(2024, 3, 15), kScadenzaAnnuale, QDate(2025, 3, 14)},
        {QDate(2024, 1, 31), kScadenzaMensile, QDate(2024, 2, 28)},
        {QDate(2024, 3, 15), kScadenzaFuoriTabella, QDate()},
        {QDate(2024, 3, 15), 0, QDate()},
    };
    for (const auto &c : casi) {
        ParametriNuovaVisita p = Parametri(kEsameSenzaModuli, c.data);
        p.codiceScadenza = c.scadenza;
        const int codice = Crea(p);
        ASSERT_NE(codice, 0);
        const auto visite = Carica(codice);
        const TR_Visita *v = visite->GetCorrente();
        EXPECT_EQ(v->GetDAT_SCAD(), c.attesa) << c.data.toString().toStdString() << " " << c.scadenza;
        EXPECT_EQ(v->GetCOD_SCA(), c.scadenza);
    }
    // A visit left without a deadline is an ordinary outcome and must not be announced to the
    // user.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST_F(NuovaVisita, ColumnsOfANewVisit)
{
    // Two history rows with different job roles. The first visit, of 2 May 2022, falls between
    // their dates and must take role 2 although a newer row exists; the second, of 1 January 2024,
    // must take roles 1, 2 and 3.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2020', 2);"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, MANSION2)"
             " VALUES (1, 1, '01/01/2023', 1, 2, 3);"_qs);
    ParametriNuovaVisita p = Parametri(kEsameSenzaModuli, QDate(2022, 5, 2));
    p.idoneita = kIdoneo;
    p.note = u"note"_qs;
    p.noteIdoneita = u"con prescrizioni"_qs;
    p.anamnesiIntercorrente = u"nulla"_qs;
    auto lista = Carica(Crea(p));
    const TR_Visita *v = lista->GetCorrente();
    EXPECT_EQ(v->GetCOD_DIP(), 1);
    EXPECT_EQ(v->GetCOD_ESA(), kEsameSenzaModuli);
    EXPECT_EQ(v->GetDAT_VIS(), QDate(2022, 5, 2));
    EXPECT_EQ(v->GetTIP_VIS(), 2);
    EXPECT_EQ(v->GetTIP_PER(), 1);
    EXPECT_EQ(v->GetMOT_PER(), u"periodica"_qs);
    EXPECT_EQ(v->GetIDONEIT(), kIdoneo);
    EXPECT_EQ(v->GetNOTE(), u"note"_qs);
    EXPECT_EQ(v->GetNOT_IDO_NEW(), u"con prescrizioni"_qs);
    EXPECT_EQ(v->GetANA_INT(), u"nulla"_qs);
    EXPECT_EQ(v->GetAPE_CHI(), 2);
    EXPECT_FALSE(v->GetDAT_SCA_FORCED().isValid());
    EXPECT_EQ(t.Scalare(u"SELECT FIRMA FROM VISITE WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS())).toString().trimmed(),
              u"Dott. Pinna"_qs);
    // The job roles of the history row valid at the visit date.
    EXPECT_EQ(v->GetCOD_MAN(), 2);
    // The older history row names no second role, and the visit stores that absence as 0.
    EXPECT_EQ(v->GetCOD_MA1(), 0);
    p.dataVisita = QDate(2024, 1, 1);
    lista = Carica(Crea(p));
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MAN(), 1);
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MA1(), 2);
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MA2(), 3);
    // Without judgement no dates or means of it.
    EXPECT_FALSE(lista->GetCorrente()->GetDAT_ESP_IDO().isValid());
    EXPECT_TRUE(lista->GetCorrente()->GetTIP_TI_DIP().isEmpty());
}

TEST_F(NuovaVisita, ResultDefaults)
{
    // An audiometry without a text shows the description of the RIS_DEFAULT_AUSP entry, code 2,
    // but keeps result code 0. The other exams without a text take the RIS_DEFAULT entry, code 1,
    // with its description. A text that is not yet in the table becomes a new entry, except for
    // the spirometry, which stores the text and keeps code 0.
    const struct {
        const char *caso;
        int esame;
        QString testo;
        bool morlento;
        int codice; // -1: the entry of that description
        QString valore;
    } casi[] = {
        {"audiometry", kEsameAudiometria, {}, false, 0, u"NORMOACUSIA"_qs},
        {"spirometry with a text", kEsameSpirometria, u"ostruzione lieve"_qs, false, 0, u"ostruzione lieve"_qs},
        {"another exam", kEsameSenzaModuli, {}, false, 1, u"NELLA NORMA"_qs},
        {"another exam with a text", kEsameSenzaModuli, u"alterato"_qs, false, -1, u"alterato"_qs},
        {"a drug test", kEsameDroghe, {}, false, 1, u"NELLA NORMA"_qs},
        {"a drug test for the practice", kEsameDroghe, {}, true, -1, u"negativo"_qs},
    };
    for (const auto &c : casi) {
        // The function answers for each switch it is asked about and says yes to this one alone,
        // and only in the case that wants it. It is set anew in each round, so a case does not
        // inherit the previous one's answer.
        test::AccendiInterruttori(
            [m = c.morlento](Interruttore i) { return m && i == Interruttore::ClienteMorlento; });
        ParametriNuovaVisita p = Parametri(c.esame);
        p.risultato = c.testo;
        auto lista = Carica(Crea(p));
        const TR_Visita *v = lista->GetCorrente();
        EXPECT_EQ(v->GetVAL_RIS(), c.valore) << c.caso;
        // A new entry's code is not known in advance, so it is looked up by description after the
        // creation has added it.
        const int atteso =
            c.codice >= 0
                ? c.codice
                : t.Scalare(u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'RISULTATI' AND DESCRIZ = '%1'"_qs.arg(c.valore))
                      .toInt();
        // Guards the lookup above. A missing entry would read as 0 and could match a visit whose
        // result code is 0 as well, so a new entry must have a code above 2, the highest the test
        // counts as taken. For the other cases the bound is -1 and the check always holds.
        EXPECT_GT(atteso, c.codice < 0 ? 2 : -1) << c.caso;
        EXPECT_EQ(v->GetCOD_RIS(), atteso) << c.caso;
        // Among these cases the drug tests alone have a visit time; the comparison demands it
        // there and its absence elsewhere.
        EXPECT_EQ(v->GetORA_VIS().isEmpty(), c.esame != kEsameDroghe) << c.caso;
    }
    // A spirometry's text makes no result entry.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ = 'ostruzione lieve'"_qs).toInt(), 0);
}

// The exam type, periodicity and default result are read together: each code still gives
// what its own lookup gives, in its own kind, and a code without an entry gives none.
TEST_F(NuovaVisita, EntriesReadTogetherAnswerAsTheirOwnLookups)
{
    // Code 2 is both the monthly periodicity and the NORMOACUSIA result, so entries matched by
    // code without their kind would be mixed up here. With the monthly one, 15 March 2024 gives 14
    // April 2024. An exam code without an entry still gives a visit with its deadline, but without
    // an audiometry row.
    const struct {
        const char *caso;
        int esame;
        int scadenza;
        int risultato; // RIS_DEFAULT
        QDate attesa;
        QString valore;
        qint64 audio; // VIS_AUDIO rows
    } casi[] = {
        {"one code in three kinds", kEsameAudiometria, kScadenzaMensile, 1, QDate(2024, 4, 14), u"NORMOACUSIA"_qs, 1},
        {"another exam", kEsameSenzaModuli, kScadenzaMensile, 2, QDate(2024, 4, 14), u"NORMOACUSIA"_qs, 0},
        {"an exam code without an entry", 99, kScadenzaAnnuale, 1, QDate(2025, 3, 14), u"NELLA NORMA"_qs, 0},
        {"a result code without an entry", kEsameSenzaModuli, kScadenzaAnnuale, 98, QDate(2025, 3, 14), QString(), 0},
        {"an audiometry beside it", kEsameAudiometria, kScadenzaAnnuale, 98, QDate(2025, 3, 14), u"NORMOACUSIA"_qs, 1},
    };
    for (const auto &c : casi) {
        // Changes RIS_DEFAULT alone. RIS_DEFAULT_AUSP stays at 2 from the seeding script, which is
        // why the audiometry keeps its text even when the general default points to the missing
        // code 98.
        Personalizza(u"RIS_DEFAULT = %1"_qs.arg(c.risultato));
        ParametriNuovaVisita p = Parametri(c.esame);
        p.codiceScadenza = c.scadenza;
        const int codice = Crea(p);
        ASSERT_NE(codice, 0) << c.caso;
        const auto lista = Carica(codice);
        const TR_Visita *v = lista->GetCorrente();
        EXPECT_EQ(v->GetDAT_SCAD(), c.attesa) << c.caso;
        EXPECT_EQ(v->GetVAL_RIS(), c.valore) << c.caso;
        EXPECT_EQ(Righe(u"VIS_AUDIO"_qs, codice), c.audio) << c.caso;
    }
}

TEST_F(NuovaVisita, JudgementAndTransmissionFollowTheSettings)
{
    // Without a judgement the settings have no effect. With one, DEF_CON_DIP gives the employee's
    // means, or by hand when it is empty, and DEF_CON_DDL gives the employer's. The values with
    // blanks around them, such as ' PEC ', must be stored trimmed.
    const struct {
        const char *caso;
        QString impostazioni;
        bool conGiudizio;
        bool datTiDip;
        QString tipTiDip;
        bool datTid;
        QString tipTid;
    } casi[] = {
        {"not asked", u"DEF_DAT_TRD = 'S', DEF_DAT_TRL = 'S', DEF_CON_DDL = 'PEC'"_qs, false, false, {}, false, {}},
        {"dates and the employer's means", u"DEF_DAT_TRD = 'S', DEF_DAT_TRL = 'S', DEF_CON_DDL = ' PEC '"_qs, true,
         true, u"brevi manu"_qs, true, u"PEC"_qs},
        {"by hand to both", u"DEF_TCI_DL = 'S', DEF_CON_DIP = ' e-mail '"_qs, true, false, u"e-mail"_qs, false,
         u"brevi manu"_qs},
        {"nothing set", u"DEF_TCI_DL = 'N'"_qs, true, false, u"brevi manu"_qs, false, {}},
    };
    for (const auto &c : casi) {
        // Each case names just the settings it needs, so the previous case's values are wiped
        // first. This statement changes the table only; the Personalizza call that follows brings
        // the result into memory.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET DEF_DAT_TRD = 'N', DEF_DAT_TRL = 'N', DEF_TCI_DL = 'N',"
                 " DEF_CON_DDL = '', DEF_CON_DIP = '';"_qs);
        Personalizza(c.impostazioni);
        ParametriNuovaVisita p = Parametri(kEsameSenzaModuli);
        p.conGiudizio = c.conGiudizio;
        auto lista = Carica(Crea(p));
        const TR_Visita *v = lista->GetCorrente();
        EXPECT_EQ(v->GetDAT_ESP_IDO().isValid(), c.conGiudizio) << c.caso;
        EXPECT_EQ(v->GetDAT_TI_DIP(), c.datTiDip ? p.dataVisita : QDate()) << c.caso;
        EXPECT_EQ(v->GetTIP_TI_DIP(), c.tipTiDip) << c.caso;
        EXPECT_EQ(v->GetDAT_TID(), c.datTid ? p.dataVisita : QDate()) << c.caso;
        EXPECT_EQ(v->GetTIP_TID(), c.tipTid) << c.caso;
    }
}

// The employee's own risks and programme, else the department's for the job role of
// today, whatever the visit's date; no department, none.
TEST_F(NuovaVisita, MedicalVisitTakesTheEmployeeOrTheDepartmentProtocol)
{
    const QDate oggi = QDate::currentDate();
    // Role 1 starts yesterday, so it is today's role whenever the test runs, while a visit of 2021
    // falls under role 2. The department lists risk 7 and exam 3 for role 1, risk 8 and exam 2 for
    // role 2, so the stored rows reveal which role was used.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, 1, 'Officina');"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2020', 2);"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '%1', 1);"
             "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, VAL_RIS) VALUES (1, 1, 7, 1, '87');"
             "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 2, 8, 1);"
             "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 1, 3, 1, 1);"
             "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 2, 2, 1, 1);"_qs
                 .arg(oggi.addDays(-1).toString(u"MM/dd/yyyy"_qs)));
    const auto rischi = [&](int v) {
        return Lista(u"SELECT COD_RIS AS C FROM VIS_RISCHI WHERE COD_VIS = %1 ORDER BY 1"_qs.arg(v));
    };
    const auto esami = [&](int v) {
        return Lista(u"SELECT COD_ESA AS C FROM VIS_PRG_SRV_SAN WHERE COD_VIS = %1 ORDER BY 1"_qs.arg(v));
    };

    // No department: nothing.
    int v = Crea(Parametri(kEsameVisitaMedica, QDate(2021, 6, 1)));
    // The department rows already exist at this point, but the employee has not been assigned to
    // the department yet, so none of them may reach the visit.
    EXPECT_EQ(rischi(v), QString());
    EXPECT_EQ(esami(v), QString());

    // The department's for today's job role, though the visit is dated under the old one; a
    // run's context gives its visits the same rows, the later ones from what it read.
    t.Esegui(u"UPDATE DIPENDENTI SET COD_REP = 1 WHERE COD_DIP = 1;"_qs);
    ContestoNuoveVisite contesto(db());
    ParametriNuovaVisita delContesto = Parametri(kEsameVisitaMedica, QDate(2021, 6, 1));
    delContesto.contesto = &contesto;
    for (const ParametriNuovaVisita &p : {Parametri(kEsameVisitaMedica, QDate(2021, 6, 1)), delContesto, delContesto}) {
        v = Crea(p);
        // The two rules are seen side by side in one visit: its own job role follows the visit
        // date and is 2, while the risk and the exam below come from role 1, the one held today.
        EXPECT_EQ(Carica(v)->GetCorrente()->GetCOD_MAN(), 2);
        EXPECT_EQ(rischi(v), u"7"_qs);
        EXPECT_EQ(esami(v), u"3"_qs);
        EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VIS_RISCHI WHERE COD_VIS = %1"_qs.arg(v)).toString(), u"87"_qs);
    }

    // The employee's own rows, only those, also where the run read the department's (the
    // run that writes them says so).
    t.Esegui(u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS) VALUES (1, 8, 1, '3');"
             "INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 1, 1, 1);"_qs);
    // The rows above were written behind the context's back, and it has already read this
    // employee. Without this call it could go on giving the department's risk 7 instead of the
    // employee's own risk 8.
    contesto.Dimentica(1);
    delContesto.dataVisita = Parametri(kEsameVisitaMedica).dataVisita;
    for (const ParametriNuovaVisita &p : {Parametri(kEsameVisitaMedica), delContesto}) {
        v = Crea(p);
        EXPECT_EQ(rischi(v), u"8"_qs);
        // Exam 1 appears in neither role's department rows, so it can come only from the
        // employee's own programme. Risk 8 alone would not prove that, because the department
        // lists it for role 2.
        EXPECT_EQ(esami(v), u"1"_qs);
    }

    // Another exam type takes none.
    v = Crea(Parametri(kEsameSenzaModuli));
    EXPECT_EQ(rischi(v), QString());
    EXPECT_EQ(esami(v), QString());
}

// A run's context forgets what it read inside a unit of work that was undone: the job role
// and the own risk an import row wrote there do not reach the employee's next visits,
// whether the caller undid its unit or the creation failed inside it.
TEST_F(NuovaVisita, ARunForgetsWhatAnUndoneUnitShowedIt)
{
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2020', 2);"_qs);
    // Refuses a risk row only when its visit carries the note 'rifiuta'. The visit itself is
    // already inserted by then, and the later visit without that note passes the same trigger.
    t.Esegui(u"CREATE EXCEPTION RISCHIO_RIFIUTATO 'rischio rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_RISCHIO FOR VIS_RISCHI BEFORE INSERT AS BEGIN IF (EXISTS(SELECT 1 FROM VISITE "
             "WHERE COD_VIS = NEW.COD_VIS AND NOTE = 'rifiuta')) THEN EXCEPTION RISCHIO_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    for (const bool fallisce : {false, true}) {
        SCOPED_TRACE(fallisce ? "the creation fails" : "the caller undoes its unit");
        ContestoNuoveVisite contesto(db());
        ParametriNuovaVisita p = Parametri(kEsameVisitaMedica);
        p.contesto = &contesto;
        {
            // Stands for the unit of work of an import row. The job role 3 and the own risk 9
            // written inside are visible to the creation, so the context reads them before they
            // are undone.
            UnitOfWork riga(db());
            (void)db()->Esegui(ComandoSql(
                u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2024', 3)"_qs));
            (void)db()->Esegui(ComandoSql(u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (1, 9, 1)"_qs));
            ParametriNuovaVisita nellaRiga = p;
            if (fallisce)
                nellaRiga.note = u"rifiuta"_qs;
            int codice = 0;
            EXPECT_EQ(CreaNuovaVisitaConEsito(nellaRiga, codice, db()).ok, !fallisce);
            // When the creation succeeded, the context cannot know that the caller takes the unit
            // back, so it has to be told through Annulla. When the creation failed, no such call
            // is made and the context must have dropped what it read by itself.
            riga.Rollback();
            if (!fallisce)
                contesto.Annulla();
        }
        const int v = Crea(p);
        // Only the history row of 2020 is left, hence role 2 and no risks. A context that still
        // remembered the undone rows would give role 3 and risk 9.
        EXPECT_EQ(Carica(v)->GetCorrente()->GetCOD_MAN(), 2);
        EXPECT_EQ(Lista(u"SELECT COD_RIS AS C FROM VIS_RISCHI WHERE COD_VIS = %1"_qs.arg(v)), QString());
    }
}

TEST_F(NuovaVisita, OneEmptyRecordPerModuleInOrder)
{
    // The position in this list is the position in each case's row counts, so a table added here
    // needs a number in each of them.
    const QStringList tabelle = {u"VIS_AUDIO"_qs, u"VIS_QUE_VDT"_qs, u"VIS_SPIRO"_qs, u"VIS_AUDIT"_qs,
                                 u"VIS_COVID"_qs, u"VIS_ESAUS"_qs};
    // The screening expects questionnaire, audit, audiometry, an order that differs from the one
    // in which the fixture wrapped the modules. Its entry also has the COVID flag set, yet no
    // record of that module is expected. The blood and urine exam has no module but gets two rows,
    // one for each of its ESA_ESAUS components.
    const struct {
        const char *caso;
        int esame;
        std::vector<ModuloEsame> moduli;
        QList<int> righe; // per table above
    } casi[] = {
        {"audiometry, questionnaire and AUDIT", kEsameScreening,
         {ModuloEsame::QuestionarioVDT, ModuloEsame::Audit, ModuloEsame::Audio}, {1, 1, 0, 1, 0, 0}},
        {"AUDIT by its second flag", kEsameAuditC, {ModuloEsame::Audit}, {0, 0, 0, 1, 0, 0}},
        {"spirometry", kEsameSpirometria, {ModuloEsame::Spiro}, {0, 0, 1, 0, 0, 0}},
        {"blood and urine exams", kEsameEmatici, {}, {0, 0, 0, 0, 0, 2}},
        {"no flags", kEsameSenzaModuli, {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : casi) {
        ordine.clear();
        const int v = Crea(Parametri(c.esame));
        ASSERT_NE(v, 0) << c.caso;
        EXPECT_EQ(ordine, c.moduli) << c.caso;
        for (qsizetype i = 0; i < tabelle.size(); ++i)
            EXPECT_EQ(Righe(tabelle[i], v), c.righe[i]) << c.caso << " " << tabelle[i].toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = %1"_qs.arg(v)).toInt(), 1);
    }
    // The spirometry's record is stored with its values cleared.
    EXPECT_EQ(t.Scalare(u"SELECT COALESCE(FVC_M, '') FROM VIS_SPIRO"_qs).toString(), QString());
    // The blood and urine exams in the order of their positions, with no result.
    EXPECT_EQ(Lista(u"SELECT COD_ESAUS || ':' || PROG || ':' || COALESCE(RISULTATO, '') AS C FROM VIS_ESAUS"
                    " ORDER BY PROG"_qs),
              u"5:1:,4:2:"_qs);
}

// A child row that fails takes the visit back with it, and the error is told.
TEST_F(NuovaVisita, AFailingChildRowLeavesNoVisit)
{
    // Refuses any row in VIS_ESAUS. The exam type used here has two components, so the failure
    // comes from a child table and not from the visit's own insert.
    t.Esegui(u"CREATE EXCEPTION RIGA_RIFIUTATA 'riga rifiutata';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_ESAUS FOR VIS_ESAUS BEFORE INSERT AS BEGIN EXCEPTION RIGA_RIFIUTATA; END^\n"
             "SET TERM ; ^\n"_qs);
    const qint64 prima = Visite();
    int codice = -1;
    EXPECT_FALSE(CreaNuovaVisita(Parametri(kEsameEmatici), codice, db()));
    EXPECT_EQ(codice, 0);
    EXPECT_EQ(Visite(), prima);
    // The failure has to be told once. The text checked below joins a fixed introduction with the
    // database's own reason.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.startsWith(
        u"ATTENZIONE! Errore occorso durante la creazione della nuova visita : "_qs));
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.contains(u"riga rifiutata"_qs));
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, TipoMessaggio::Informazioni);

    // The form a batch calls tells nothing and gives the reason back.
    messaggi.Pulisci();
    // Set back to -1 so that the 0 expected below has to be written by this second call and cannot
    // be left over from the first.
    codice = -1;
    const Esito esito = CreaNuovaVisitaConEsito(Parametri(kEsameEmatici), codice, db());
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.messaggio.contains(u"riga rifiutata"_qs)) << esito.messaggio.toStdString();
    EXPECT_EQ(codice, 0);
    EXPECT_EQ(Visite(), prima);
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

// The visits of a run take what its context read once and are stored as a lone creation
// stores them, journal line and change stamp included. A creation that is undone takes
// back the result entry it added: the run's next visit adds it again.
TEST_F(NuovaVisita, ARunsContextGivesTheVisitsALoneCreationGives)
{
    UtenteCorrente = u"ADMIN"_qs;
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1) VALUES (1, 1, '01/01/2020', 3, 2);"
             "UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S';"_qs);
    ParametriNuovaVisita p = Parametri(kEsameSenzaModuli);
    // A text without an entry yet. The lone creation adds the entry, so the two visits of the run
    // find it in place and must point to the same description.
    p.risultato = u"REFERTO NUOVO"_qs;
    p.note = u"note"_qs;
    const int sola = Crea(p);
    ContestoNuoveVisite contesto(db());
    p.contesto = &contesto;
    const int prima = Crea(p);
    const int seconda = Crea(p);
    // Joins the compared columns into one text. In SQL a single null makes the whole concatenation
    // null, so one unfilled column already breaks the match with the expected text. The join also
    // requires the result code to have an entry.
    const auto riga = [&](int codice) {
        return t
            .Scalare(u"SELECT V.COD_ESA || '/' || V.COD_SCA || '/' || V.DAT_SCAD || '/' || V.COD_MAN || '/' || V.COD_MA1"
                     " || '/' || T.DESCRIZ || '/' || V.VAL_RIS || '/' || V.NOTE || '/' || TRIM(V.FIRMA) || '/' || "
                     "V.LAST_MODIFIED FROM VISITE V JOIN TABELLE T ON T.TABELLA = 'RISULTATI' AND T.CODICE = V.COD_RIS"
                     " WHERE V.COD_VIS = %1"_qs.arg(codice))
            .toString();
    };
    // Dates as the server writes them in text.
    const QString attesa = u"25/1/14-MAR-2025/3/2/REFERTO NUOVO/REFERTO NUOVO/note/Dott. Pinna/"_qs
        + QDate::currentDate().toString(u"dd-MMM-yyyy"_qs).toUpper();
    EXPECT_EQ(riga(sola), attesa);
    EXPECT_EQ(riga(prima), attesa);
    EXPECT_EQ(riga(seconda), attesa);
    const QString giornale = u"Inserimento Visita : ECG - "_qs + GetNomeDipendenteDataNascita(1, db());
    // The distinct list shrinks to one text only if the journal lines are identical, and the count
    // of 3 on the next line shows that each of the three visits wrote its own.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(DISTINCT DES_OPE, '|') FROM GIORNALE"_qs).toString(), giornale);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE"_qs).toInt(), 3);

    t.Esegui(u"CREATE EXCEPTION RIGA_RIFIUTATA 'riga rifiutata';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_ESAUS FOR VIS_ESAUS BEFORE INSERT AS BEGIN IF (EXISTS(SELECT 1 FROM VISITE WHERE "
             "COD_VIS = NEW.COD_VIS AND NOTE = 'rifiuta')) THEN EXCEPTION RIGA_RIFIUTATA; END^\n"
             "SET TERM ; ^\n"_qs);
    ParametriNuovaVisita q = Parametri(kEsameEmatici);
    q.contesto = &contesto;
    q.risultato = u"REFERTO ANNULLATO"_qs;
    q.note = u"rifiuta"_qs;
    int codice = -1;
    // This creation adds the entry for the new result text and is then refused at its first
    // component row, so the entry disappears together with the visit.
    EXPECT_FALSE(CreaNuovaVisitaConEsito(q, codice, db()).ok);
    q.note = u"accetta"_qs;
    const int dopo = Crea(q);
    // If the context still held the code of the undone entry, the visit would point to a row that
    // no longer exists, the join would find nothing and the text would be empty.
    EXPECT_EQ(t.Scalare(u"SELECT T.DESCRIZ FROM VISITE V JOIN TABELLE T ON T.TABELLA = 'RISULTATI' AND T.CODICE = "
                        "V.COD_RIS WHERE V.COD_VIS = %1"_qs.arg(dopo))
                  .toString(),
              u"REFERTO ANNULLATO"_qs);
    UtenteCorrente.clear();
}

// Fixture for copy mode: a new medical visit starts as a duplicate of the employee's last visit of
// that exam type. The two sources differ in date, note and risks, so the result shows which one
// was copied.
class CopiaNuovaVisita : public NuovaVisita
{
protected:
    // The employee's last medical visit, dated after the new visit, and an older one.
    void SetUp() override
    {
        t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1) VALUES (1, 1, '01/01/2020', 1, 2);"_qs);
        vecchia = Sorgente(QDate(2020, 3, 1), u"vecchia"_qs);
        ultima = Sorgente(QDate(2025, 1, 10), u"ultima"_qs);
        // Only the later source has a risk row, so finding the value 90 on the new visit proves
        // both that the child rows are copied and that they come from that source.
        t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI, VAL_RIS) VALUES (%1, 7, 1, '90');"_qs.arg(ultima));
    }
    int Sorgente(const QDate &data, const QString &note)
    {
        TR_Visita v(tstrInsert, db());
        RiempiVisita(v);
        v.SetDAT_VIS(data);
        v.SetNOTE(note);
        v.SetIDONEIT(kIdoneo);
        // The same roles as the history row inserted by SetUp, with 0 for the third one it does
        // not name. The copy therefore sees no change of job role unless a test adds another
        // history row.
        v.SetCOD_MAN(1);
        v.SetCOD_MA1(2);
        v.SetCOD_MA2(0);
        VORKAN_EXPECT_OK(SalvaRecord(&v, false, false), v);
        return v.GetCOD_VIS();
    }
    // The judgement and its note are set on purpose: a copy must keep those of its source, and
    // they may show up only when there is no earlier visit to copy.
    ParametriNuovaVisita Copia(const QDate &data = QDate(2024, 6, 1))
    {
        ParametriNuovaVisita p = Parametri(kEsameVisitaMedica, data);
        p.copia = true;
        p.descrizioneEsame = u"VISITA MEDICA"_qs;
        p.idoneita = 1;
        p.noteIdoneita = u"ignorata"_qs;
        return p;
    }

    int vecchia = 0;
    int ultima = 0;
};

TEST_F(CopiaNuovaVisita, CopiesTheLastVisitOfTheExamEvenWhenLater)
{
    const int v = Crea(Copia());
    ASSERT_NE(v, 0);
    EXPECT_NE(v, ultima);
    const auto lista = Carica(v);
    const TR_Visita *c = lista->GetCorrente();
    EXPECT_EQ(c->GetDAT_VIS(), QDate(2024, 6, 1));
    // The deadline is calculated from the new date and not copied: 1 June 2024 plus a year, less a
    // day, is 31 May 2025.
    EXPECT_EQ(c->GetDAT_SCAD(), QDate(2025, 5, 31));
    EXPECT_EQ(c->GetNOTE(), u"ultima"_qs);
    EXPECT_EQ(c->GetIDONEIT(), kIdoneo);
    EXPECT_EQ(c->GetNOT_IDO_NEW(), u"idoneo con prescrizioni: è così"_qs);
    EXPECT_EQ(c->GetGG_IDO(), 0);
    EXPECT_TRUE(c->GetFATTURA());
    EXPECT_FALSE(c->GetNO_SCAD());
    EXPECT_FALSE(c->GetIS_ALTE());
    EXPECT_EQ(c->GetAPE_CHI(), 2);
    EXPECT_FALSE(c->GetDAT_SCA_FORCED().isValid());
    EXPECT_EQ(c->GetNUM_FAT(), QString());
    // The judgement date is the new one, the means by hand.
    EXPECT_EQ(c->GetDAT_ESP_IDO(), QDate(2024, 6, 1));
    EXPECT_EQ(c->GetTIP_TI_DIP(), u"brevi manu"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT FIRMA FROM VISITE WHERE COD_VIS = %1"_qs.arg(v)).toString().trimmed(),
              u"Dott. Pinna"_qs);
    // The copy carries the last visit's rows; the visits copied from stay as they were.
    EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VIS_RISCHI WHERE COD_VIS = %1"_qs.arg(v)).toString(), u"90"_qs);
    // The two sources and the copy: the duplicate is the new visit itself, with no intermediate
    // visit left beside it.
    EXPECT_EQ(Visite(), 3);
    EXPECT_EQ(Carica(ultima)->GetCorrente()->GetDAT_VIS(), QDate(2025, 1, 10));
    // Same job roles as the history: no message.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST_F(CopiaNuovaVisita, DeadlineOfACopyWithoutMonths)
{
    // For a visit of 1 June 2024 the periodicity gives no months, so the setting decides: 14 June
    // 2024 with 'S', no deadline with 'N'. The copy made in the first round is dated 2024, so the
    // source of January 2025 is still the last visit in the second.
    for (const bool duplica : {false, true}) {
        Personalizza(duplica ? u"DUP_DAT_VIS_1T = 'S'"_qs : u"DUP_DAT_VIS_1T = 'N'"_qs);
        ParametriNuovaVisita p = Copia();
        p.codiceScadenza = kScadenzaFuoriTabella;
        const int v = Crea(p);
        EXPECT_EQ(Carica(v)->GetCorrente()->GetDAT_SCAD(), duplica ? QDate(2024, 6, 14) : QDate()) << duplica;
    }
}

TEST_F(CopiaNuovaVisita, ChangedJobRolesAreTakenAndTold)
{
    // The main role stays 1 and only the others change, from 2 and none to 3 and 2. That is enough
    // for the copy to take the new roles and tell the user.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, MANSION2)"
             " VALUES (1, 1, '01/01/2024', 1, 3, 2);"_qs);
    const int v = Crea(Copia());
    const auto lista = Carica(v);
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MAN(), 1);
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MA1(), 3);
    EXPECT_EQ(lista->GetCorrente()->GetCOD_MA2(), 2);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo,
              u"Il Dipendente ha cambiato mansione dall'ultima visita medica, per cui è stata impostata la nuova "
              "mansione nella visita attuale."_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, QList<int>{mbOk});
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, TipoMessaggio::Informazioni);
}

// The final save of the copy fails: the copy, made in its own nested unit of work, goes too.
TEST_F(CopiaNuovaVisita, AFailureAfterTheCopyLeavesNoDuplicate)
{
    // Fires on updates only, and only for this signature. The duplicate can thus be inserted, and
    // the refusal comes when the new visit's data are saved over it.
    t.Esegui(u"CREATE EXCEPTION VISITA_RIFIUTATA 'visita rifiutata';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_FIRMA FOR VISITE BEFORE UPDATE AS BEGIN"
             " IF (NEW.FIRMA = 'GUASTO') THEN EXCEPTION VISITA_RIFIUTATA; END^\n"
             "SET TERM ; ^\n"_qs);
    const qint64 visite = Visite();
    // The copied source has a risk row, so the duplicate brings one too. Counting this table as
    // well shows that the child rows are undone along with the visit.
    const qint64 rischi = t.Scalare(u"SELECT COUNT(*) FROM VIS_RISCHI"_qs).toInt64();
    ParametriNuovaVisita p = Copia();
    p.dottore = u"GUASTO"_qs;
    int codice = -1;
    EXPECT_FALSE(CreaNuovaVisita(p, codice, db()));
    EXPECT_EQ(codice, 0);
    EXPECT_EQ(Visite(), visite);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_RISCHI"_qs).toInt64(), rischi);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.startsWith(
        u"ATTENZIONE! Errore occorso durante la creazione della nuova visita : "_qs));
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.contains(u"visita rifiutata"_qs));
}

// Without a visit of the exam type copy mode makes a new visit.
TEST_F(CopiaNuovaVisita, WithoutAPreviousVisitMakesANewOne)
{
    ParametriNuovaVisita p = Copia();
    p.codiceEsame = kEsameSenzaModuli;
    p.descrizioneEsame = u"ECG"_qs;
    const auto lista = Carica(Crea(p));
    // With nothing to copy, the judgement and the note passed in the parameters are used after
    // all, and the note of the medical visits does not appear.
    EXPECT_EQ(lista->GetCorrente()->GetIDONEIT(), 1);
    EXPECT_EQ(lista->GetCorrente()->GetNOT_IDO_NEW(), u"ignorata"_qs);
    EXPECT_EQ(lista->GetCorrente()->GetNOTE(), QString());
}

} // namespace
