#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/visita.h"

#include "core/base/globali.h"
#include "tests/support/attese.h"
#include "tests/support/visibilitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The tables an employee's delete empties, with the legacy tables.
const char *const kTabelleDipendente[] = {
    "DIPENDENTI",
    "VISITE",
    "DIP_STORICO",
    "DIP_RIS",
    "DIP_PRG_SRV_SAN",
    "DIP_VAC",
    "DIP_LEGACY",
    "DIP_ALLERGIE_LEGACY",
    "DIP_CANCEROGENI_LEGACY",
    "DIP_INFORTUNI_LEGACY",
    "DIP_LAV_PREC_LEGACY",
    "DIP_MAL_PRO_LEGACY",
    "DIP_PRG_SRV_SAN_LEGACY",
    "DIP_PROTEZIONI_LEGACY",
    "DIP_RISCHI_LEGACY",
    "DIP_SOST_STUP_LEGACY",
    "DIP_VACCINAZIONI_LEGACY",
    "DIP_NORMOPATOLOGIE_LEGACY",
};

class DipendenteCascataTest : public test::DipendentiVisiteTest
{
protected:
    // An employee of the company and department with two visits, two history rows (one
    // of another company), a row in every legacy table (one of another company, and two
    // DIP_LEGACY rows alike) and own risks, programme and vaccinations.
    int DipendenteCompleto(int azienda, int reparto, const QString &nome)
    {
        TR_Dipendente d(tstrInsert, db());
        d.SetNOM_DIP(nome);
        d.SetCOD_AZI(azienda);
        d.SetCOD_REP(reparto);
        VORKAN_EXPECT_OK(SalvaRecord(&d, false, false), d);
        const int c = d.GetCOD_DIP();
        const int altra = azienda == 1 ? 2 : 1;
        t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, %2, %1, 1, '01/10/2022');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, %2, %1, 2, '03/15/2023');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) SELECT COD_VIS, COD_AZI, 7 FROM VISITE WHERE COD_DIP = %1;
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) SELECT COD_VIS, COD_AZI, 'asma' FROM VISITE WHERE COD_DIP = %1;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, %2, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, %3, '01/01/2018', 2);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS) VALUES (%1, 7, %2, '85');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (%1, 2, 1, %2, 'P');
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, 'T', 'O', %2);
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (%1, %2, 1);
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (%1, %2, 1);
INSERT INTO DIP_ALLERGIE_LEGACY (COD_DIP, COD_ALL, COD_AZI) VALUES (%1, 3, %3);
INSERT INTO DIP_CANCEROGENI_LEGACY (COD_DIP, COD_SOS, COD_AZI, VALORE) VALUES (%1, 4, %2, '1,5');
INSERT INTO DIP_INFORTUNI_LEGACY (COD_DIP, DAT_INF, COD_AZI) VALUES (%1, '05/05/2005', %2);
INSERT INTO DIP_INFORTUNI_LEGACY (COD_DIP, DAT_INF, COD_AZI) VALUES (%1, NULL, %2);
INSERT INTO DIP_LAV_PREC_LEGACY (COD_DIP, DAT_INI, DAT_FIN, PERIODO, COD_AZI) VALUES (%1, '01/01/2000', '12/31/2001', 'due anni', %2);
INSERT INTO DIP_MAL_PRO_LEGACY (COD_DIP, DAT_MAL, COD_AZI) VALUES (%1, '02/02/2010', %2);
INSERT INTO DIP_PRG_SRV_SAN_LEGACY (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, 1, 1, %2);
INSERT INTO DIP_PROTEZIONI_LEGACY (COD_DIP, COD_PRO, COD_AZI) VALUES (%1, 2, %2);
INSERT INTO DIP_RISCHI_LEGACY (COD_DIP, COD_RIS, TEM_ESP, COD_AZI) VALUES (%1, 7, 8, %2);
INSERT INTO DIP_SOST_STUP_LEGACY (COD_DIP, COD_SOS, PREGRES, COD_AZI) VALUES (%1, 1, 'S', %2);
INSERT INTO DIP_VACCINAZIONI_LEGACY (COD_DIP, COD_VAC, DAT_VAC, COD_AZI) VALUES (%1, 1, '06/06/2006', %2);
INSERT INTO DIP_NORMOPATOLOGIE_LEGACY (COD_DIP, COD_AZI, ASMA, TUN_CAR) VALUES (%1, %2, 'S', 'DS');
)SQL"_qs.arg(c)
                     .arg(azienda)
                     .arg(altra));
        return c;
    }

    qint64 Righe(const char *tabella, int dipendente)
    {
        return t
            .Scalare(u"SELECT COUNT(*) FROM %1 WHERE COD_DIP = %2"_qs.arg(QString::fromLatin1(tabella)).arg(dipendente))
            .toInt64();
    }

    // The rows of the employee in every table of the delete, as "TABLE=n".
    QStringList Conteggi(int dipendente)
    {
        QStringList righe;
        for (const char *tabella : kTabelleDipendente)
            righe << QString::fromLatin1(tabella) + u'=' + QString::number(Righe(tabella, dipendente));
        return righe;
    }

    // The rows of the employee's visits in two of the visits' own tables.
    qint64 RigheVisite(const QString &codiciVisita)
    {
        return t
            .Scalare(u"SELECT (SELECT COUNT(*) FROM VIS_RISCHI WHERE COD_VIS IN (%1))"
                     u" + (SELECT COUNT(*) FROM VIS_ANAM_PAT WHERE COD_VIS IN (%1)) FROM RDB$DATABASE"_qs.arg(
                         codiciVisita))
            .toInt64();
    }

    QString CodiciVisita(int dipendente)
    {
        QStringList codici;
        const fb::ResultSet righe = db()->Seleziona(
            ComandoSql::ConParametri(u"SELECT COD_VIS FROM VISITE WHERE COD_DIP = ?"_qs, {Valore(dipendente)}));
        for (int i = 0; i < righe.ContaRighe(); ++i)
            codici << QString::number(righe.valore(i, 0).toInt());
        return codici.join(u", "_qs);
    }
};

TEST_F(DipendenteCascataTest, DeleteTakesVisitsHistoryLegacyAndOwnRowsOfEveryCompany)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    const int bianchi = DipendenteCompleto(1, 4, u"BIANCHI ANNA"_qs);
    const QStringList prima = Conteggi(bianchi);
    auto lista = CaricaDipendente(rossi);
    TR_Dipendente *d = lista->GetCorrente();

    // A loaded employee is not deleted, and nothing is said.
    EXPECT_FALSE(d->Cancella());
    EXPECT_TRUE(d->GetUltimoErrore().isEmpty());
    EXPECT_EQ(Righe("DIPENDENTI", rossi), 1);

    const QString visite = CodiciVisita(rossi);
    EXPECT_EQ(RigheVisite(visite), 4);
    UtenteCorrente = u"ADMIN"_qs;
    d->SetStato(tstrDelete);
    const bool ok = d->Cancella();
    UtenteCorrente.clear();
    VORKAN_ASSERT_OK(ok, d);
    for (const QString &riga : Conteggi(rossi))
        EXPECT_TRUE(riga.endsWith(u"=0"_qs)) << riga.toStdString();
    // The visits went with their own rows.
    EXPECT_EQ(RigheVisite(visite), 0);
    EXPECT_EQ(Conteggi(bianchi), prima);
    // The journal tells the employee's delete and each visit's.
    EXPECT_EQ(
        t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE DES_OPE STARTING WITH 'Cancellazione Dipendente'"_qs).toInt(),
        1);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE DES_OPE STARTING WITH 'Cancellazione Visita'"_qs).toInt(),
              2);
}

// A doctor user deletes the employee with every doctor's visits and their rows: none is
// left without him.
TEST_F(DipendenteCascataTest, ADoctorsDeleteTakesTheOtherDoctorsVisits)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    t.Esegui(u"UPDATE VISITE SET FIRMA = 'Dr. D''Amico' WHERE COD_DIP = %1;"_qs.arg(rossi));
    const QString visite = CodiciVisita(rossi);
    const test::ComeDottore comeRossi(u"Dr. Rossi"_qs);
    auto lista = CaricaDipendente(rossi);
    TR_Dipendente *d = lista->GetCorrente();
    TRL_Visita *sue = d->GetVisite(false);
    EXPECT_EQ(sue->Conta(), 0) << "he does not see them";
    EXPECT_EQ(d->GetVisite(false, VisibilitaVisite::Tutte())->Conta(), 2);
    EXPECT_EQ(sue->Conta(), 0) << "the whole practice's visits are another list";
    d->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(d->Cancella(), d);
    EXPECT_EQ(Righe("VISITE", rossi), 0);
    EXPECT_EQ(RigheVisite(visite), 0);
}

// A statement that fails anywhere in the cascade, here a trigger refusing one table's
// delete, leaves every row of the employee in place.
TEST_F(DipendenteCascataTest, AFailureAnywhereDeletesNothing)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    const QStringList prima = Conteggi(rossi);
    t.Esegui(u"CREATE EXCEPTION RIGA_BLOCCATA 'riga bloccata';"_qs);
    for (const char *tabella : {"VISITE", "DIP_STORICO", "DIP_NORMOPATOLOGIE_LEGACY", "DIP_VAC", "DIPENDENTI"}) {
        const QString nome = QString::fromLatin1(tabella);
        t.Esegui(
            u"SET TERM ^;\nCREATE TRIGGER BLOCCA FOR %1 BEFORE DELETE AS BEGIN EXCEPTION RIGA_BLOCCATA; END^"_qs.arg(
                nome));
        auto lista = CaricaDipendente(rossi);
        TR_Dipendente *d = lista->GetCorrente();
        d->SetStato(tstrDelete);
        EXPECT_FALSE(d->Cancella()) << tabella;
        EXPECT_TRUE(d->GetUltimoErrore().contains(u"riga bloccata"_qs))
            << tabella << d->GetUltimoErrore().toStdString();
        EXPECT_EQ(Conteggi(rossi), prima) << tabella;
        t.Esegui(u"DROP TRIGGER BLOCCA;"_qs);
    }
}

// Inside a caller's unit of work the delete commits nothing by itself.
TEST_F(DipendenteCascataTest, DeleteJoinsTheCallersUnitOfWork)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    const QStringList prima = Conteggi(rossi);
    {
        UnitOfWork esterna(db());
        auto lista = CaricaDipendente(rossi);
        TR_Dipendente *d = lista->GetCorrente();
        d->SetStato(tstrDelete);
        VORKAN_EXPECT_OK(d->Cancella(), d);
        esterna.Rollback();
    }
    EXPECT_EQ(Conteggi(rossi), prima);
}

// A database without a legacy table (older archives lack some) deletes the rest.
TEST_F(DipendenteCascataTest, MissingLegacyTableIsSkipped)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    t.Esegui(u"DROP TABLE DIP_ALLERGIE_LEGACY;"_qs);
    auto lista = CaricaDipendente(rossi);
    TR_Dipendente *d = lista->GetCorrente();
    EXPECT_EQ(d->GetAllergieLegacy()->Conta(), 0);
    EXPECT_FALSE(d->GetUltimoErrore().isEmpty());
    d->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(d->Cancella(), d);
    EXPECT_EQ(Righe("DIPENDENTI", rossi), 0);
    EXPECT_EQ(Righe("DIP_LEGACY", rossi), 0);
    EXPECT_EQ(Righe("DIP_NORMOPATOLOGIE_LEGACY", rossi), 0);
}

// A legacy row without one of its columns is a failure that names both, and nothing goes.
TEST_F(DipendenteCascataTest, LegacyRowWithoutAColumnIsNamedAndDeletesNothing)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    t.Esegui(u"ALTER TABLE DIP_RISCHI_LEGACY DROP TEM_ESP;"_qs);
    const QStringList prima = Conteggi(rossi);
    auto lista = CaricaDipendente(rossi);
    TR_Dipendente *d = lista->GetCorrente();
    d->SetStato(tstrDelete);
    EXPECT_FALSE(d->Cancella());
    EXPECT_EQ(d->GetUltimoErrore(), u"Campo TEM_ESP non trovato in DIP_RISCHI_LEGACY."_qs);
    EXPECT_EQ(Conteggi(rossi), prima);
}

// The department's delete takes its employees through the hook installed at start; an
// employee that cannot go keeps the department, its job roles and every employee.
TEST_F(DipendenteCascataTest, DepartmentDeleteTakesItsEmployeesOrNothing)
{
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Officina');\n"
             "INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 1, 'Magazzino');\n"
             "INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (4, 1, 1);"_qs);
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    const int bianchi = DipendenteCompleto(1, 4, u"BIANCHI ANNA"_qs);
    const int verdi = DipendenteCompleto(1, 5, u"VERDI LUCA"_qs);
    const QStringList primaBianchi = Conteggi(bianchi);
    const QStringList primaVerdi = Conteggi(verdi);

    t.Esegui(u"CREATE EXCEPTION RIGA_BLOCCATA 'riga bloccata';\nSET TERM ^;\n"
             "CREATE TRIGGER BLOCCA FOR DIP_VAC BEFORE DELETE AS BEGIN"
             " IF (OLD.COD_DIP = %1) THEN EXCEPTION RIGA_BLOCCATA; END^"_qs.arg(bianchi));
    {
        TR_Reparto r(tstrDelete, db());
        r.SetCOD_REP(4);
        r.SetDES_REP(u"Officina"_qs);
        EXPECT_FALSE(r.Cancella());
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REPARTI WHERE COD_REP = 4"_qs).toInt(), 1);
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REP_MANSIONI WHERE COD_REP = 4"_qs).toInt(), 1);
        EXPECT_EQ(Righe("DIPENDENTI", rossi), 1);
        EXPECT_EQ(Righe("VISITE", rossi), 2);
        EXPECT_EQ(Conteggi(bianchi), primaBianchi);
    }

    t.Esegui(u"DROP TRIGGER BLOCCA;"_qs);
    TR_Reparto r(tstrDelete, db());
    r.SetCOD_REP(4);
    r.SetDES_REP(u"Officina"_qs);
    VORKAN_ASSERT_OK(r.Cancella(), r);
    for (const int c : {rossi, bianchi})
        for (const QString &riga : Conteggi(c))
            EXPECT_TRUE(riga.endsWith(u"=0"_qs)) << c << riga.toStdString();
    EXPECT_EQ(Conteggi(verdi), primaVerdi);
}

TEST_F(DipendenteCascataTest, CopyToAnotherCompanyTakesHistoryAndOwnRowsNotVisits)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    // A history row of the other company on the day of one of the own company's, which the
    // copy would give the same key; a vaccine letter this release does not know.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 2, '01/01/2020', 9);\n"
             "INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, 'Z', 'R', 1);"_qs.arg(rossi));
    const QStringList prima = Conteggi(rossi);
    auto lista = CaricaDipendente(rossi);
    const TR_Dipendente *sorgente = lista->GetCorrente();

    std::unique_ptr<TR_Dipendente> copia = TR_Dipendente::CreaCopia(*sorgente, 2, 7, QDate(2024, 3, 1));
    VORKAN_ASSERT_OK(copia->GetStato() == tstrUpdate, copia);
    const int nuovo = copia->GetCOD_DIP();
    EXPECT_NE(nuovo, rossi);
    EXPECT_EQ(copia->GetNOM_DIP(), u"ROSSI MARIO"_qs);
    auto letta = CaricaDipendente(nuovo);
    EXPECT_EQ(letta->GetCorrente()->GetCOD_AZI(), 2);
    EXPECT_EQ(letta->GetCorrente()->GetCOD_REP(), 7);
    EXPECT_EQ(letta->GetCorrente()->GetDAT_ASS(), QDate(2024, 3, 1));
    EXPECT_EQ(Righe("VISITE", nuovo), 0);
    EXPECT_EQ(Righe("DIP_LEGACY", nuovo), 0);
    // Every row under the copy's company; of the two history rows of one day the source
    // company's.
    EXPECT_EQ(Righe("DIP_STORICO", nuovo), 2);
    EXPECT_EQ(t.Scalare(u"SELECT MANSION FROM DIP_STORICO WHERE COD_DIP = %1 AND DAT_STO = '01/01/2020'"_qs.arg(nuovo))
                  .toInt(),
              1);
    for (const char *tabella : {"DIP_STORICO", "DIP_RIS", "DIP_PRG_SRV_SAN", "DIP_VAC"})
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE COD_DIP = %2 AND COD_AZI <> 2"_qs
                                .arg(QString::fromLatin1(tabella))
                                .arg(nuovo))
                      .toInt(),
                  0)
            << tabella;
    EXPECT_EQ(Righe("DIP_RIS", nuovo), 1);
    EXPECT_EQ(Righe("DIP_PRG_SRV_SAN", nuovo), 1);
    EXPECT_EQ(t.Scalare(u"SELECT LIST(TRIM(COD_VAC) || TIP_OBB, ',') FROM (SELECT COD_VAC, TIP_OBB FROM DIP_VAC"
                        " WHERE COD_DIP = %1 ORDER BY COD_VAC)"_qs.arg(nuovo))
                  .toString(),
              u"TO,ZR"_qs);
    EXPECT_EQ(Conteggi(rossi), prima);

    // Zeroes keep the source's company, department and hiring date.
    std::unique_ptr<TR_Dipendente> uguale = TR_Dipendente::CreaCopia(*sorgente, 0, 0, {});
    VORKAN_ASSERT_OK(uguale->GetStato() == tstrUpdate, uguale);
    EXPECT_EQ(uguale->GetCOD_AZI(), 1);
    EXPECT_EQ(uguale->GetCOD_REP(), 4);
    EXPECT_EQ(Righe("DIP_STORICO", uguale->GetCOD_DIP()), 2);
}

// A row that cannot be copied leaves no copy at all, and the record new again.
TEST_F(DipendenteCascataTest, CopyThatFailsHalfWayLeavesNothing)
{
    const int rossi = DipendenteCompleto(1, 4, u"ROSSI MARIO"_qs);
    t.Esegui(u"CREATE EXCEPTION RIGA_BLOCCATA 'riga bloccata';\nSET TERM ^;\n"
             "CREATE TRIGGER BLOCCA FOR DIP_RIS BEFORE INSERT AS BEGIN EXCEPTION RIGA_BLOCCATA; END^"_qs);
    auto lista = CaricaDipendente(rossi);
    std::unique_ptr<TR_Dipendente> copia = TR_Dipendente::CreaCopia(*lista->GetCorrente(), 2, 0, {});
    EXPECT_EQ(copia->GetStato(), tstrInsert);
    EXPECT_EQ(copia->GetCOD_DIP(), rossi);
    EXPECT_TRUE(copia->GetUltimoErrore().contains(u"riga bloccata"_qs)) << copia->GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP <> %1"_qs.arg(rossi)).toInt(), 0);

    // Saved again once the obstacle is gone, it is a plain copy.
    t.Esegui(u"DROP TRIGGER BLOCCA;"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(copia.get(), false, false), copia);
    EXPECT_NE(copia->GetCOD_DIP(), rossi);
    EXPECT_EQ(copia->GetCOD_AZI(), 2);
}

} // namespace
