// A run of documents reads the record lists in blocks: every list must hold what it
// holds when read on its own, in the same order, with the same errors, and what the
// run's connection writes must be seen at once.

#include "core/db/contoistruzioni.h"
#include "core/db/lettureinblocco.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// Each test compares what a list returns on its own with what it returns while a LettureInBlocco
// is alive on the same connection. Lists are flattened to one text so that rows, order and errors
// are compared together.
class LettureInBloccoTest : public test::DipendentiVisiteTest
{
protected:
    // Rows of visits 5 and 6 of company 1 and visit 5 of company 2, interleaved.
    void SetUp() override
    {
        // Visit 5 of company 1 gets risk 8 before risk 7, so sorting by risk code would change the
        // expected text. The shared visit number 5 shows up a grouping that ignores the company.
        t.Esegui(uR"SQL(
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (5, 1, 8, 'a');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (6, 1, 7, 'b');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (5, 2, 7, 'c');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (5, 1, 7, 'd');
)SQL"_qs);
    }

    // The list's rows as value texts, "error: ..." after a failed load, "none" for none.
    QString Rischi(int visita, int azienda, bool esattamenteUno = false)
    {
        TRL_Vis_Rischio lista(db());
        // A false result has two meanings, told apart by the error text: empty when there was
        // simply nothing to load, filled when the load failed.
        if (!lista.CaricaPerVisita(PerVisita(visita, azienda), esattamenteUno))
            return lista.GetUltimoErrore().isEmpty() ? u"none"_qs : u"error: "_qs + lista.GetUltimoErrore();
        QStringList valori;
        for (int i = 0; i < lista.Conta(); ++i)
            valori << lista.Elemento(i)->GetVAL_RIS() + u'/' + QString::number(lista.Elemento(i)->GetCOD_RIS());
        return valori.join(u' ');
    }
    // The count is cumulative, so tests take its value before and after and compare the
    // difference.
    static std::uint64_t Letture() { return IstruzioniEseguite().letture; }
};

TEST_F(LettureInBloccoTest, EachVisitGetsItsOwnRowsFromOneReadingOfTheCompany)
{
    struct Caso {
        int visita, azienda;
        bool esattamenteUno;
    };
    // For company 1, visit 5 has two rows, visit 6 has one and visit 7 none, so asking for exactly
    // one meets too many, just enough and too few.
    const Caso casi[] = {{5, 1, false}, {6, 1, false}, {7, 1, false}, {5, 2, false},
                         {5, 1, true},  {6, 1, true},  {7, 1, true}};
    // These answers are collected before the block is created, as they are the reference for the
    // loads made inside it.
    QStringList daSoli;
    for (const Caso &c : casi)
        daSoli << Rischi(c.visita, c.azienda, c.esattamenteUno);
    // Two of the reference answers are pinned, otherwise a load that failed the same way both
    // times would pass. Index 4 is visit 5 of company 1 with exactly one row asked: it has two,
    // hence the error.
    ASSERT_EQ(daSoli.at(0), u"a/8 d/7"_qs);
    ASSERT_TRUE(daSoli.at(4).startsWith(u"error: "_qs)) << daSoli.at(4).toStdString();

    const LettureInBlocco blocco(db());
    const std::uint64_t prima = Letture();
    for (size_t i = 0; i < std::size(casi); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(testing::Message() << c.visita << "/" << c.azienda << (c.esattamenteUno ? " exactly one" : ""));
        EXPECT_EQ(Rischi(c.visita, c.azienda, c.esattamenteUno), daSoli.at(qsizetype(i)));
    }
    // One statement per company, however many visits.
    EXPECT_EQ(Letture() - prima, 2u);
}

TEST_F(LettureInBloccoTest, AnOrderedListKeepsItsOrderFromTheCompanysReading)
{
    // The literals are month first: '05/10/2020' comes back as 2020-05-10. Visit 5's rows are
    // inserted in the reverse of the expected order, so rows left as inserted cannot pass.
    t.Esegui(uR"SQL(
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (5, 1, 2, '05/10/2020');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (6, 1, 1, '01/01/2018');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (5, 1, 1, '05/10/2020');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (5, 1, 1, '01/01/2019');
)SQL"_qs);
    const auto vaccinazioni = [&](int visita) {
        TRL_Vis_Vaccinazione lista(db());
        if (!lista.CaricaPerVisita(PerVisita(visita, 1), false))
            return u"none"_qs;
        QStringList righe;
        for (int i = 0; i < lista.Conta(); ++i)
            righe << QString::number(lista.Elemento(i)->GetCOD_VAC()) + u'/'
                    + lista.Elemento(i)->GetDAT_VAC().toString(Qt::ISODate);
        return righe.join(u' ');
    };
    const QString atteso = u"1/2019-01-01 1/2020-05-10 2/2020-05-10"_qs;
    EXPECT_EQ(vaccinazioni(5), atteso);
    // From here to the end of the test the same loads go through the block. Visit 7 has no rows
    // and must still answer "none" once the company has been read.
    const LettureInBlocco blocco(db());
    EXPECT_EQ(vaccinazioni(5), atteso);
    EXPECT_EQ(vaccinazioni(6), u"1/2018-01-01"_qs);
    EXPECT_EQ(vaccinazioni(7), u"none"_qs);
}

TEST_F(LettureInBloccoTest, WritesOfTheConnectionAndUnitsOfWorkAreSeen)
{
    // The block is open before the first load, so the first answer can be kept and the insert that
    // follows has to make it stale.
    const LettureInBlocco blocco(db());
    EXPECT_EQ(Rischi(6, 1), u"b/7"_qs);
    db()->Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (6, 1, 8, 'e')"_qs);
    EXPECT_EQ(Rischi(6, 1), u"b/7 e/8"_qs);
    {
        UnitOfWork uow(db());
        db()->Esegui(u"DELETE FROM VIS_RISCHI WHERE COD_VIS = 6"_qs);
        // Inside the unit of work the load must see the uncommitted delete, not the two rows read
        // before it.
        EXPECT_EQ(Rischi(6, 1), u"none"_qs);
        uow.Rollback();
    }
    // The rollback brings the rows back without any new write. An empty answer kept from inside
    // the unit of work would wrongly give "none" here.
    EXPECT_EQ(Rischi(6, 1), u"b/7 e/8"_qs);
}

TEST_F(LettureInBloccoTest, AStatementWithTheSameValuesIsReadOnce)
{
    // A dash stands for a load that returned false, whatever the reason; code 3 has no company and
    // takes this path.
    const auto nome = [&](int codice) {
        TRL_Azienda aziende(db());
        TFiltroAzienda f;
        f.SetCodice(codice);
        return aziende.Carica(f, true) ? aziende.Elemento(0)->GetNOM_AZI() : u"-"_qs;
    };
    const LettureInBlocco blocco(db());
    const std::uint64_t prima = Letture();
    EXPECT_EQ(nome(1), u"Officine Sarde"_qs);
    EXPECT_EQ(nome(1), u"Officine Sarde"_qs);
    EXPECT_EQ(nome(2), u"Altra Srl"_qs);
    EXPECT_EQ(nome(3), u"-"_qs);
    EXPECT_EQ(nome(2), u"Altra Srl"_qs);
    // Five loads use three different codes, 1, 2 and 3, and the repeats of 1 and 2 add nothing.
    EXPECT_EQ(Letture() - prima, 3u);
    // Another workstation's change waits for the next run, one of this connection does not.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Altrove' WHERE COD_AZI = 1"_qs);
    EXPECT_EQ(nome(1), u"Officine Sarde"_qs);
    // This update touches company 2, yet the answer kept for company 1 goes too: the next load of
    // company 1 finally shows the change made through t.
    db()->Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Officine Nuove' WHERE COD_AZI = 2"_qs);
    EXPECT_EQ(nome(1), u"Altrove"_qs);
    EXPECT_EQ(nome(2), u"Officine Nuove"_qs);
}

// Employees and their history as the documents of a run load them: the company's rows
// are read once, and every answer is the one the single load gives, also where the
// employee's code is held by two companies or the employee is not among the company's.
class CaricamentiInBloccoTest : public LettureInBloccoTest
{
protected:
    // This replaces the base SetUp without calling it, so the VIS_RISCHI rows are not there for
    // these tests.
    void SetUp() override
    {
        // Code 62 exists in both companies and 63 only in company 2. The history of employee 61 is
        // inserted out of date order, and visits 74 and 72 fall on the same day, the second with a
        // time of day.
        t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COGNOME) VALUES (61, 1, 'ROSSI');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COGNOME) VALUES (62, 1, 'BIANCHI');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COGNOME) VALUES (62, 2, 'BIANCHI BIS');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COGNOME) VALUES (63, 2, 'VERDI');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (61, 1, '01/01/2020', 'primo');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (61, 1, '01/01/2024', 'terzo');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (61, 1, '06/15/2022 10:30:00', 'secondo');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (61, 2, '01/01/2021', 'altrove');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (62, 1, '01/01/2019', 'bianchi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (71, 1, 61, 1, '03/10/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (74, 1, 61, 2, '05/02/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (72, 1, 61, 2, '05/02/2023 09:00:00');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (73, 1, 61, 1, '01/15/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (75, 2, 61, 1, '02/01/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (76, 1, 62, 1, '02/01/2023');
)SQL"_qs);
    }

    QString Dipendente(int codice, int azienda)
    {
        QString errore;
        const std::unique_ptr<TR_Dipendente> d = CaricaDipendenteInBlocco(db(), codice, azienda, errore);
        // A null pointer with no error text means no single employee was found. Unlike the
        // exactly-one risk list, a code held twice ends here as "none" and not as an error.
        if (!d)
            return errore.isEmpty() ? u"none"_qs : u"error: "_qs + errore;
        return d->GetCOGNOME() + u'/' + QString::number(d->GetCOD_AZI());
    }
    QString Storico(int dipendente, int azienda, const QDate &data)
    {
        TRL_Dip_Storico lista(db());
        if (!CaricaStoricoAllaDataInBlocco(lista, dipendente, azienda, data))
            return lista.GetUltimoErrore().isEmpty() ? u"none"_qs : u"error: "_qs + lista.GetUltimoErrore();
        return lista.GetCorrente()->GetIND_DIP() + u' ' + lista.GetCorrente()->GetDAT_STO().toString(Qt::ISODate);
    }
    // The same row through the employee record, as the documents ask it; an empty row for none.
    QString StoricoDelDipendente(int dipendente, int azienda, const QDate &data)
    {
        // The record is not loaded from the database: setting its code and company is enough for
        // the history lookup.
        TR_Dipendente d(tstrUpdate, db());
        d.SetCOD_DIP(dipendente);
        d.SetCOD_AZI(azienda);
        // The result is used without a null check; an employee with no row for that day is
        // recognised by an invalid DAT_STO.
        const TR_Dip_Storico *storico = d.GetStoricoAllaData(data);
        if (!storico->GetDAT_STO().isValid())
            return u"none"_qs;
        return storico->GetIND_DIP() + u' ' + storico->GetDAT_STO().toString(Qt::ISODate);
    }
};

TEST_F(CaricamentiInBloccoTest, EmployeesOfTheVisitsCompanyAreReadOnceWithTheSingleLoadsAnswers)
{
    struct Caso {
        int codice, azienda;
        QString atteso;
    };
    // The pair 61/0 names no real company and still finds the employee, whose own company 1
    // appears in the answer.
    const Caso casi[] = {
        {61, 1, u"ROSSI/1"_qs}, {62, 1, u"none"_qs}, // two rows with the code: not exactly one
        {63, 1, u"VERDI/2"_qs},                      // not among the company's employees: loaded by code
        {99, 1, u"none"_qs},    {61, 0, u"ROSSI/1"_qs},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Dipendente(c.codice, c.azienda), c.atteso) << "alone " << c.codice << "/" << c.azienda;
    const LettureInBlocco blocco(db());
    // This call pays for the reading of company 1 before the count starts, so the total below
    // leaves it out.
    Dipendente(61, 1);
    const std::uint64_t prima = Letture();
    for (const Caso &c : casi)
        EXPECT_EQ(Dipendente(c.codice, c.azienda), c.atteso) << "in block " << c.codice << "/" << c.azienda;
    EXPECT_EQ(Dipendente(61, 1), u"ROSSI/1"_qs);
    // Only the employees outside the company's reading cost a statement, each once.
    EXPECT_EQ(Letture() - prima, 3u);
}

TEST_F(CaricamentiInBloccoTest, TheHistoryRowValidOnTheDayComesFromOneReadingOfTheCompany)
{
    struct Caso {
        int dipendente, azienda;
        QDate data;
        QString atteso;
    };
    // The row wanted is the latest one dated on or before the day. For 2022-06-14 that is still
    // "primo"; on 2022-06-15 it is "secondo", although its time is 10:30 and a comparison with
    // midnight would miss it.
    const Caso casi[] = {
        {61, 1, QDate(2019, 12, 31), u"none"_qs},
        {61, 1, QDate(2020, 1, 1), u"primo 2020-01-01"_qs},
        {61, 1, QDate(2022, 6, 14), u"primo 2020-01-01"_qs},
        {61, 1, QDate(2022, 6, 15), u"secondo 2022-06-15"_qs}, // a row with a time of day counts on its day
        {61, 1, QDate(2023, 12, 31), u"secondo 2022-06-15"_qs},
        {61, 1, QDate(2025, 2, 2), u"terzo 2024-01-01"_qs},
        {61, 2, QDate(2025, 2, 2), u"altrove 2021-01-01"_qs},
        {62, 1, QDate(2025, 2, 2), u"bianchi 2019-01-01"_qs},
        {63, 2, QDate(2025, 2, 2), u"none"_qs},
    };
    QStringList daSoli;
    for (const Caso &c : casi) {
        daSoli << Storico(c.dipendente, c.azienda, c.data);
        EXPECT_EQ(daSoli.back(), c.atteso) << "alone " << c.dipendente << " " << c.data.toString().toStdString();
        EXPECT_EQ(StoricoDelDipendente(c.dipendente, c.azienda, c.data), c.atteso)
            << "employee alone " << c.dipendente << " " << c.data.toString().toStdString();
    }
    const LettureInBlocco blocco(db());
    const std::uint64_t prima = Letture();
    // Both routes run for each case, the list and the employee record, and they must share the
    // same reading.
    for (const Caso &c : casi) {
        EXPECT_EQ(Storico(c.dipendente, c.azienda, c.data), c.atteso)
            << "in block " << c.dipendente << " " << c.data.toString().toStdString();
        EXPECT_EQ(StoricoDelDipendente(c.dipendente, c.azienda, c.data), c.atteso)
            << "employee in block " << c.dipendente << " " << c.data.toString().toStdString();
    }
    // One reading per company.
    EXPECT_EQ(Letture() - prima, 2u);
}

TEST_F(CaricamentiInBloccoTest, TheEmployeesVisitsComeFromOneReadingOfTheCompanyInTheLoadsOrder)
{
    struct Caso {
        int dipendente, azienda, esame;
        QDate da, a;
        bool decrescente;
        QString atteso;
    };
    // Exam 0 and invalid dates set no limit. Visit 74 has no time and so comes before 72 at 09:00,
    // where ordering by code would swap them; descending order reverses that pair as well. Both
    // ends of the range count: 2 May 2023 to 15 January 2024 gives 74, 72 and 73, and moving each
    // end one day inwards leaves none.
    const Caso casi[] = {
        {61, 1, 0, {}, {}, false, u"71 74 72 73"_qs}, // two on one day, by their time
        {61, 1, 0, {}, {}, true, u"73 72 74 71"_qs},
        {61, 1, 2, {}, {}, true, u"72 74"_qs},
        {61, 1, 0, QDate(2023, 5, 2), QDate(2024, 1, 15), false, u"74 72 73"_qs},
        {61, 1, 0, QDate(2023, 5, 3), QDate(2024, 1, 14), false, u"none"_qs},
        {61, 1, 0, QDate(2024, 1, 15), QDate(2023, 1, 1), false, u"71 74 72 73"_qs}, // no days: any
        {61, 2, 0, {}, {}, false, u"75"_qs},
        {62, 1, 1, {}, {}, false, u"76"_qs},
        {63, 1, 0, {}, {}, false, u"none"_qs},
    };
    // Only the visit codes are joined, in list order, so a wrong order fails just like a wrong
    // row.
    const auto visite = [&](const Caso &c) {
        TRL_Visita lista(db());
        if (!CaricaVisiteDipendenteInBlocco(lista, c.dipendente, c.azienda, c.esame, c.da, c.a, c.decrescente))
            return lista.GetUltimoErrore().isEmpty() ? u"none"_qs : u"error: "_qs + lista.GetUltimoErrore();
        QStringList codici;
        for (int i = 0; i < lista.Conta(); ++i)
            codici << QString::number(lista.Elemento(i)->GetCOD_VIS());
        return codici.join(u' ');
    };
    for (const Caso &c : casi)
        EXPECT_EQ(visite(c), c.atteso) << "alone " << c.atteso.toStdString();
    const LettureInBlocco blocco(db());
    const std::uint64_t prima = Letture();
    for (const Caso &c : casi)
        EXPECT_EQ(visite(c), c.atteso) << "in block " << c.atteso.toStdString();
    // Exam, days and direction differ among the nine cases, yet they cost no statement of their
    // own: the two readings are those of companies 1 and 2.
    EXPECT_EQ(Letture() - prima, 2u);
}

} // namespace
