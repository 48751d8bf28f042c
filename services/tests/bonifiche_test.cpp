#include "core/base/costanti.h"
#include "core/db/database.h"
#include "services/bonifiche.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreavanzamento.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <tuple>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;
using Operazione = test::RegistratoreAvanzamento::Operazione;

namespace {

constexpr int kVisitaMedica = 1;
constexpr int kAudiometria = 2;
// Periodicity codes: 1 to 18 the listed names, then an unlisted and a combined one;
// code 21 exists only as an exam.
constexpr int kAChiamata = 19;
constexpr int kCombinata = 20;
constexpr int kAltroTipo = 21;
// The visit that refuses a new deadline, and the deadline every visit starts with.
constexpr int kVisitaBloccata = 4321;
const QDate kScadenzaIniziale(2000, 1, 1);

// The due date computed apart from Qt: the months added on the calendar, a day past the
// month's end clamped to it, then one day off.
QDate ScadenzaAttesa(const QDate &d, int mesi)
{
    using namespace std::chrono;
    year_month_day t = year_month_day{year{d.year()}, month{unsigned(d.month())}, day{unsigned(d.day())}}
        + months{mesi};
    if (!t.ok())
        t = year_month_day{year_month_day_last{t.year(), month_day_last{t.month()}}};
    const year_month_day r{sys_days{t} - days{1}};
    return QDate(int(r.year()), int(unsigned(r.month())), int(unsigned(r.day())));
}

struct Visita {
    int codice = 0;
    int azienda = 0;
    int dipendente = 0;
    int esame = 0;
    int scadenza = 0; // COD_SCA, 0 for NULL
    QDateTime data;   // null for a visit without date
};

// The periodicity names as the practice typed them: some in lower or mixed case.
QString NomePeriodicita(size_t i)
{
    const QString nome = QString::fromUtf16(ElencoPeriodicita[i].Descrizione);
    if (i % 3 == 1)
        return nome.toLower();
    if (i % 3 == 2)
        return nome.left(1) + nome.mid(1).toLower();
    return nome;
}

int MesiCodice(int codice) { return codice >= 1 && codice <= 18 ? ElencoPeriodicita[size_t(codice - 1)].Mesi : 0; }

// 5,000 generated visits of 700 employees in five companies, plus a hand-made history,
// inspections of a few companies and work-history rows.
class Bonifiche : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::ArchivioDiTest>();
        // The settings the repairs read, and code-table entries above the template's own IDs.
        QString script = uR"SQL(
UPDATE PERSONALIZZAZIONI SET BUPRENORFINA = 'N', DUP_DAT_VIS_1T = 'N';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10001, 'ESAMI', 1, 'VISITA MEDICA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10002, 'ESAMI', 2, 'AUDIOMETRIA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10003, 'ESAMI', 21, 'ANNUALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10004, 'SCADENZE', 19, 'A CHIAMATA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10005, 'SCADENZE', 20, 'BIENNALE/QUINQUENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10006, 'MANSIONI', 1, 'Saldatore');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10007, 'MANSIONI', 2, 'Addetto all''imballaggio');
CREATE EXCEPTION E_BLOCCATA 'riga bloccata';
)SQL"_qs;
        for (size_t i = 0; i < ElencoPeriodicita.size(); ++i)
            script += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (%1, 'SCADENZE', %2, '%3');\n"_qs
                          .arg(10100 + i)
                          .arg(i + 1)
                          .arg(NomePeriodicita(i));
        for (int a = 1; a <= 7; ++a)
            script += u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (%1, 'Azienda %1');\n"_qs.arg(a);
        // The visit that refuses a new deadline, as a lock or a trigger of the practice would.
        script += uR"SQL(
SET TERM ^ ;
CREATE TRIGGER VISITE_BLOCCATA FOR VISITE BEFORE UPDATE AS
BEGIN
  IF (OLD.COD_VIS = 4321 AND NEW.DAT_SCAD IS DISTINCT FROM OLD.DAT_SCAD) THEN EXCEPTION E_BLOCCATA;
END^
SET TERM ; ^
)SQL"_qs;
        s_db->Esegui(script);
        GeneraVisite();
    }
    static void TearDownTestSuite()
    {
        s_db.reset();
        s_visite.clear();
    }

    // One transaction, one prepared INSERT.
    static void GeneraVisite()
    {
        std::mt19937 rng(20240611);
        auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        std::map<int, QDateTime> ultima;
        for (int i = 1; i <= 5000; ++i) {
            Visita v;
            v.codice = i;
            v.dipendente = tra(1, 700);
            v.azienda = 1 + v.dipendente % 5;
            // Company 5 has audiometries only.
            v.esame = v.azienda != 5 && tra(1, 100) <= 80 ? kVisitaMedica : kAudiometria;
            const int s = tra(1, 100);
            v.scadenza = s <= 45 ? tra(1, 18) : s <= 55 ? kAChiamata : s <= 60 ? kCombinata : s <= 63 ? kAltroTipo : 0;
            if (tra(1, 100) == 1) {
                s_visite.push_back(v);
                continue;
            }
            QDate giorno(tra(2018, 2024), tra(1, 12), 1);
            // Month ends matter most.
            giorno = giorno.addDays(tra(1, 3) == 1 ? giorno.daysInMonth() - tra(1, 4)
                                                   : tra(0, giorno.daysInMonth() - 1));
            QTime ora = tra(1, 5) == 1 ? QTime(0, 0) : QTime(tra(8, 18), tra(0, 59));
            // Some visits on the same day as the employee's last one.
            if (ultima.count(v.dipendente) && tra(1, 8) == 1) {
                giorno = ultima[v.dipendente].date();
                ora = QTime(tra(8, 18), tra(0, 59));
            }
            v.data = QDateTime(giorno, ora);
            ultima[v.dipendente] = v.data;
            s_visite.push_back(v);
        }
        // A hand-made history of employee 900 in company 1.
        const auto aggiungi = [](int codice, int esame, int scadenza, const QDateTime &data) {
            s_visite.push_back({codice, 1, 900, esame, scadenza, data});
        };
        const int annuale = 5, semestrale = 4, mensile = 1;
        aggiungi(9001, kVisitaMedica, 0, QDateTime(QDate(2022, 11, 5), QTime(9, 0)));
        aggiungi(9002, kVisitaMedica, annuale, QDateTime(QDate(2023, 3, 10), QTime(9, 0)));
        aggiungi(9003, kVisitaMedica, semestrale, QDateTime(QDate(2023, 6, 1), QTime(9, 0)));
        aggiungi(9004, kVisitaMedica, kAChiamata, QDateTime(QDate(2023, 6, 1), QTime(11, 0)));
        aggiungi(9005, kVisitaMedica, 0, QDateTime(QDate(2023, 9, 1), QTime(8, 0)));
        aggiungi(9006, kAudiometria, 0, QDateTime(QDate(2023, 9, 2), QTime(8, 0)));
        aggiungi(9007, kVisitaMedica, mensile, QDateTime(QDate(2023, 1, 31), QTime(16, 45)));

        const QString sql = u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?)"_qs;
        UnitOfWork uow(&s_db->db());
        for (const Visita &v : s_visite) {
            (void)s_db->db().Esegui(ComandoSql::ConParametri(
                sql,
                {v.codice, v.azienda, v.dipendente, v.esame, v.scadenza ? Valore(v.scadenza) : Valore(),
                 v.data.isValid() ? Valore(v.data) : Valore(), kScadenzaIniziale}));
        }
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }

    static void ImpostaDuplica(bool duplica)
    {
        s_db->Esegui(duplica ? u"UPDATE PERSONALIZZAZIONI SET DUP_DAT_VIS_1T = 'S';"_qs
                             : u"UPDATE PERSONALIZZAZIONI SET DUP_DAT_VIS_1T = 'N';"_qs);
    }

    // Every visit's deadline by code; a null date for NULL.
    static std::map<int, QDate> Scadenze()
    {
        std::map<int, QDate> s;
        const fb::ResultSet rs = s_db->db().Seleziona(u"SELECT COD_VIS, DAT_SCAD FROM VISITE"_qs);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            s[rs.valore(i, 0).toInt()] = rs.valore(i, 1).isNull() ? QDate() : rs.valore(i, 1).toDate();
        return s;
    }

    // The progress display was closed first, opened once with the caption and the rows,
    // advanced to the end and closed last.
    static void VerificaAvanzamento(const test::RegistratoreAvanzamento &p, const QString &didascalia, int righe)
    {
        ASSERT_FALSE(p.Chiamate().isEmpty());
        EXPECT_EQ(p.Chiamate().first().operazione, Operazione::Chiudi);
        EXPECT_EQ(p.Chiamate().last().operazione, Operazione::Chiudi);
        EXPECT_FALSE(p.Aperto());
        ASSERT_EQ(p.Conta(Operazione::Apri), 1);
        for (const auto &c : p.Chiamate()) {
            if (c.operazione == Operazione::Apri) {
                EXPECT_EQ(c.numero, righe);
                EXPECT_EQ(c.testi, QStringList{didascalia});
            }
        }
        EXPECT_EQ(p.Conta(Operazione::Aggiorna), righe);
    }

    static std::unique_ptr<test::ArchivioDiTest> s_db;
    static std::vector<Visita> s_visite;
};

std::unique_ptr<test::ArchivioDiTest> Bonifiche::s_db;
std::vector<Visita> Bonifiche::s_visite;

const QString kDidascaliaScadenze = u"Agg.to della data scadenza visite in corso"_qs;

TEST_F(Bonifiche, VisitDeadlinesFromPeriodicity)
{
    ImpostaDuplica(false);
    test::RegistratoreAvanzamento progresso;
    const EsitoBonifica esito = BonificaDataScadenzaVisite(&s_db->db());
    VORKAN_ASSERT_OK(esito);
    EXPECT_EQ(esito.righe, int(s_visite.size()));
    // The refusing visit is skipped, counted and left as it was.
    EXPECT_EQ(esito.righeFallite, 1);
    EXPECT_TRUE(esito.errore.contains(u"E_BLOCCATA"_qs)) << esito.errore.toStdString();
    VerificaAvanzamento(progresso, kDidascaliaScadenze, int(s_visite.size()));

    const std::map<int, QDate> s = Scadenze();
    int conScadenza = 0;
    for (const Visita &v : s_visite) {
        SCOPED_TRACE(v.codice);
        if (v.codice == kVisitaBloccata) {
            EXPECT_EQ(s.at(v.codice), kScadenzaIniziale);
            continue;
        }
        const int mesi = MesiCodice(v.scadenza);
        const QDate attesa = mesi && v.data.isValid() ? ScadenzaAttesa(v.data.date(), mesi) : QDate();
        EXPECT_EQ(s.at(v.codice), attesa);
        conScadenza += attesa.isValid();
    }
    EXPECT_GT(conScadenza, 2000);
    // 31 January + MENSILE; the hand-made visits without a periodicity of their own.
    EXPECT_EQ(s.at(9007), QDate(2023, 2, 27));
    EXPECT_EQ(s.at(9002), QDate(2024, 3, 9));
    EXPECT_EQ(s.at(9004), QDate());
    EXPECT_EQ(s.at(9005), QDate());
}

TEST_F(Bonifiche, VisitDeadlinesFromThePreviousMedicalVisit)
{
    ImpostaDuplica(true);
    test::RegistratoreAvanzamento progresso;
    const EsitoBonifica esito = BonificaDataScadenzaVisite(&s_db->db());
    VORKAN_ASSERT_OK(esito);
    EXPECT_EQ(esito.righeFallite, 1);
    VerificaAvanzamento(progresso, kDidascaliaScadenze, int(s_visite.size()));
    const std::map<int, QDate> s = Scadenze();

    // Employee 900: the first visit has nothing before it; on 1 June the visit without a
    // periodicity takes March's deadline, not the semiannual one of the same morning; in
    // September the visit takes the deadline of 1 June's latest visit; the audiometry none.
    EXPECT_EQ(s.at(9001), QDate());
    EXPECT_EQ(s.at(9002), QDate(2024, 3, 9));
    EXPECT_EQ(s.at(9003), QDate(2023, 11, 30));
    EXPECT_EQ(s.at(9004), QDate(2024, 3, 9));
    EXPECT_EQ(s.at(9005), QDate(2024, 3, 9));
    EXPECT_EQ(s.at(9006), QDate());

    // Every generated visit against the final state: a medical visit without its own
    // deadline holds the one of the employee's latest medical visit of an earlier day.
    int daPrecedente = 0;
    int stessoGiorno = 0;
    for (const Visita &v : s_visite) {
        SCOPED_TRACE(v.codice);
        if (v.codice == kVisitaBloccata)
            continue;
        const int mesi = MesiCodice(v.scadenza);
        if (mesi && v.data.isValid()) {
            EXPECT_EQ(s.at(v.codice), ScadenzaAttesa(v.data.date(), mesi));
            continue;
        }
        if (v.esame != kVisitaMedica || !v.data.isValid()) {
            EXPECT_EQ(s.at(v.codice), QDate());
            continue;
        }
        const Visita *prima = nullptr;
        for (const Visita &w : s_visite) {
            if (w.esame != kVisitaMedica || w.azienda != v.azienda || w.dipendente != v.dipendente || !w.data.isValid())
                continue;
            if (w.data.date() == v.data.date() && w.codice != v.codice)
                ++stessoGiorno;
            if (w.data.date() >= v.data.date())
                continue;
            if (!prima || std::tuple(w.data, w.codice) > std::tuple(prima->data, prima->codice))
                prima = &w;
        }
        // The refusing visit kept its old deadline; the one it should have had is passed on.
        if (prima && prima->codice == kVisitaBloccata)
            continue;
        const QDate attesa = prima ? s.at(prima->codice) : QDate();
        EXPECT_EQ(s.at(v.codice), attesa);
        daPrecedente += attesa.isValid();
    }
    EXPECT_GT(daPrecedente, 100);
    EXPECT_GT(stessoGiorno, 10);
}

// Fails the repair from inside its loop, as any exception would.
class AvanzamentoCheSiRompe : public test::RegistratoreAvanzamento
{
public:
    void Aggiorna(int passi) override
    {
        RegistratoreAvanzamento::Aggiorna(passi);
        if (++m_passi == 2500)
            throw std::runtime_error("interrotto");
    }

private:
    int m_passi = 0;
};

TEST_F(Bonifiche, AnExceptionOrAReadErrorUndoesEverything)
{
    ImpostaDuplica(false);
    s_db->Esegui(u"UPDATE VISITE SET DAT_SCAD = '01/01/2000';"_qs);
    {
        AvanzamentoCheSiRompe progresso;
        const EsitoBonifica esito = BonificaDataScadenzaVisite(&s_db->db());
        EXPECT_FALSE(esito.ok);
        EXPECT_EQ(esito.errore, u"interrotto"_qs);
        EXPECT_FALSE(progresso.Aperto());
        EXPECT_EQ(progresso.Chiamate().last().operazione, Operazione::Chiudi);
    }
    EXPECT_EQ(s_db->Scalare(u"SELECT COUNT(*) FROM VISITE WHERE DAT_SCAD = '01/01/2000'"_qs).toInt(),
              int(s_visite.size()));
    EXPECT_FALSE(s_db->db().InUnitOfWork());

    // Source rows that cannot be read: a database without tables.
    test::DatabaseTemporaneo vuoto;
    test::RegistratoreAvanzamento progresso;
    for (const auto &bonifica :
         {BonificaDataScadenzaVisite, BonificaDataUltimoSopralluogo, BonificaDataScadenzaSopralluogo,
          BonificaDataUltimaVisitaAziende, BonificaMansioneAnamnesiLavorativa}) {
        const EsitoBonifica esito = bonifica(&vuoto.db());
        EXPECT_FALSE(esito.ok);
        EXPECT_FALSE(esito.errore.isEmpty());
        EXPECT_FALSE(progresso.Aperto());
    }
    EXPECT_EQ(progresso.Conta(Operazione::Apri), 0);

    // Companies without the tables of their dates: the dates are not overwritten with NULL.
    test::ArchivioDiTest aziende;
    aziende.Esegui(u"DROP TABLE AZ_SOPRALLUOGHI;"
                   "DROP TABLE VISITE;"
                   "INSERT INTO AZIENDE (COD_AZI, DAT_ULT_VIS) VALUES (1, '01/01/2020');"_qs);
    for (const auto &bonifica :
         {BonificaDataUltimoSopralluogo, BonificaDataScadenzaSopralluogo, BonificaDataUltimaVisitaAziende}) {
        const EsitoBonifica esito = bonifica(&aziende.db());
        EXPECT_FALSE(esito.ok);
        EXPECT_FALSE(progresso.Aperto());
    }
    EXPECT_EQ(aziende.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE"_qs).toDate(), QDate(2020, 1, 1));
}

TEST_F(Bonifiche, CompanyInspectionDates)
{
    // 1: two inspections, one with a deadline. 2: zero dates, one inspection without a
    // deadline. 3: dates already set. 4: no inspection. 6: a date before the zero date.
    s_db->Esegui(uR"SQL(
DELETE FROM AZ_SOPRALLUOGHI;
UPDATE AZIENDE SET DAT_ULT_SOP = NULL, DAT_ULT_SCA_SOP = NULL;
UPDATE AZIENDE SET DAT_ULT_SOP = '12/30/1899', DAT_ULT_SCA_SOP = '12/30/1899' WHERE COD_AZI = 2;
UPDATE AZIENDE SET DAT_ULT_SOP = '01/01/2020', DAT_ULT_SCA_SOP = '06/01/2020' WHERE COD_AZI = 3;
UPDATE AZIENDE SET DAT_ULT_SOP = '01/01/1890' WHERE COD_AZI = 6;
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '05/10/2022', 1, '05/10/2023');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '04/01/2023 15:30:00', 1, NULL);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (2, '02/29/2020', 1, '12/30/1899');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (3, '03/03/2023', 1, '03/03/2024');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (6, '07/07/2021', 1, NULL);
)SQL"_qs);
    const auto date = [](const QString &colonna) {
        std::map<int, QDate> d;
        const fb::ResultSet rs = s_db->db().Seleziona(u"SELECT COD_AZI, "_qs + colonna + u" FROM AZIENDE"_qs);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            d[rs.valore(i, 0).toInt()] = rs.valore(i, 1).toDate();
        return d;
    };
    {
        test::RegistratoreAvanzamento progresso;
        const EsitoBonifica esito = BonificaDataUltimoSopralluogo(&s_db->db());
        VORKAN_ASSERT_OK(esito);
        EXPECT_EQ(esito.righeFallite, 0);
        VerificaAvanzamento(progresso, u"Agg.to della data ultimo sopralluogo per aziende in corso"_qs, 7);
    }
    const std::map<int, QDate> ultimo = date(u"DAT_ULT_SOP"_qs);
    EXPECT_EQ(ultimo.at(1), QDate(2023, 4, 1));
    EXPECT_EQ(ultimo.at(2), QDate(2020, 2, 29));
    EXPECT_EQ(ultimo.at(3), QDate(2020, 1, 1));
    EXPECT_EQ(ultimo.at(4), QDate());
    EXPECT_EQ(ultimo.at(6), QDate(2021, 7, 7));
    EXPECT_EQ(s_db->Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE COD_AZI = 4 AND DAT_ULT_SOP IS NULL"_qs).toInt(), 1);

    {
        test::RegistratoreAvanzamento progresso;
        const EsitoBonifica esito = BonificaDataScadenzaSopralluogo(&s_db->db());
        VORKAN_ASSERT_OK(esito);
        VerificaAvanzamento(progresso, u"Agg.to della data ultima scadenza sopralluogo per aziende in corso"_qs, 7);
    }
    const std::map<int, QDate> scadenza = date(u"DAT_ULT_SCA_SOP"_qs);
    EXPECT_EQ(scadenza.at(1), QDate(2023, 5, 10));
    // No deadline: one year after the latest inspection.
    EXPECT_EQ(scadenza.at(2), QDate(2021, 2, 28));
    EXPECT_EQ(scadenza.at(3), QDate(2020, 6, 1));
    EXPECT_EQ(scadenza.at(4), QDate());
    EXPECT_EQ(scadenza.at(6), QDate(2022, 7, 7));
}

TEST_F(Bonifiche, CompanyLastMedicalVisit)
{
    s_db->Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/01/2000';"_qs);
    std::map<int, QDate> attese;
    for (const Visita &v : s_visite) {
        if (v.esame == kVisitaMedica && v.data.isValid() && v.data.date() > attese[v.azienda])
            attese[v.azienda] = v.data.date();
    }
    test::RegistratoreAvanzamento progresso;
    const EsitoBonifica esito = BonificaDataUltimaVisitaAziende(&s_db->db());
    VORKAN_ASSERT_OK(esito);
    VerificaAvanzamento(progresso, u"Agg.to della data ultima visita per aziende in corso"_qs, 7);
    const fb::ResultSet rs = s_db->db().Seleziona(u"SELECT COD_AZI, DAT_ULT_VIS FROM AZIENDE ORDER BY COD_AZI"_qs);
    ASSERT_EQ(rs.ContaRighe(), 7);
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const int azienda = rs.valore(i, 0).toInt();
        SCOPED_TRACE(azienda);
        // Company 5 has audiometries only, 6 and 7 no visits: NULL.
        if (azienda >= 5)
            EXPECT_TRUE(rs.valore(i, 1).isNull());
        else
            EXPECT_EQ(rs.valore(i, 1).toDate(), attese.at(azienda));
    }
}

TEST_F(Bonifiche, JobRoleTextsThroughTheDataModule)
{
    // Rows with and without dates (the zero date), two rows of one visit that differ in
    // their period alone, a code missing from the table and code 0, which keeps its text.
    s_db->Esegui(uR"SQL(
DELETE FROM VIS_LAV_PREC;
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (1, 1, '01/01/2010', '12/31/2015', '', 1, 'vecchio');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (1, 1, '12/30/1899', '12/30/1899', '2016-2018', 2, '');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (2, 1, '12/30/1899', '12/30/1899', '', 2, NULL);
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (2, 1, '12/30/1899', '12/30/1899', '2019', 2, NULL);
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (3, 2, '03/01/2019', '12/30/1899', '', 77, 'sparita');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN, MAN_DES)
  VALUES (4, 2, '12/30/1899', '12/30/1899', '', 0, 'a mano');
)SQL"_qs);
    test::ModuloDatiDiTest modulo(s_db->Percorso());
    test::RegistratoreAvanzamento progresso;
    const EsitoBonifica esito = BonificaMansioneAnamnesiLavorativa();
    VORKAN_ASSERT_OK(esito);
    EXPECT_EQ(esito.righeFallite, 0);
    VerificaAvanzamento(progresso, u"Agg.to mansione nell'anamnesi lavorativa in corso"_qs, 5);
    const fb::ResultSet rs = s_db->db().Seleziona(
        u"SELECT COD_VIS, COD_MAN, MAN_DES FROM VIS_LAV_PREC ORDER BY COD_VIS, COD_MAN"_qs);
    QStringList righe;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        righe.append(rs.valore(i, 0).toString() + u'/' + rs.valore(i, 1).toString() + u'/'
                     + rs.valore(i, 2).toString());
    EXPECT_EQ(righe,
              (QStringList{u"1/1/Saldatore"_qs, u"1/2/Addetto all'imballaggio"_qs, u"2/2/Addetto all'imballaggio"_qs,
                           u"2/2/Addetto all'imballaggio"_qs, u"3/77/"_qs, u"4/0/a mano"_qs}));
}

} // namespace
