/*
 * Exercises two copies of a department's protocol rows against a temporary Firebird archive that
 * each test seeds from the same script. The copy into a job role takes the department's rows
 * already loaded in record sets and is all or nothing: one refused insert leaves the role with no
 * row. The copy into an employee works from codes alone, keeps what it could insert and returns
 * one text for each row it could not.
 */
#include "core/db/database.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/mansionireparto.h"
#include "services/aggiornamentoprotocolli.h"
#include "services/protocollimansioni.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;

namespace {

// Department 30 holds exam 9100 twice for job role 9 (two periodicities), which the job
// role's table, one row per exam, refuses; department 31 has no such row. Employee 501
// holds risk 5 already.
const QString kRighe = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (19001, 'ESAMI', 9100, 'AUDIOMETRIA DI PROVA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (19002, 'ESAMI', 9200, 'SPIROMETRIA DI PROVA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (19003, 'SCADENZE', 9001, 'ANNUALE DI PROVA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (19004, 'SCADENZE', 9002, 'SEMESTRALE DI PROVA');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (30, 9, 9100, 9001, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (30, 9, 9200, 9001, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (30, 9, 9100, 9002, 1, 'R');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (30, 9, 5, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (31, 9, 9100, 9001, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (31, 9, 9200, 9001, 1, 'P');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (31, 9, 5, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (501, 5, 1);
)SQL"_qs;

// Groups the three record sets that CopiaRigheRepartoInMansione is given already loaded, all bound
// to the same database, so one call to Carica prepares them for a copy.
struct RigheReparto {
    explicit RigheReparto(Database *db)
        : programma(db)
        , rischi(db)
        , vaccinazioni(db)
    { }
    records::TRL_Rep_Man_Prg_Srv_San programma;
    records::TRL_Rep_Man_Ris rischi;
    records::TRL_Rep_Man_Vac vaccinazioni;

    void Carica(int reparto)
    {
        TFiltroReparto filtro;
        filtro.SetCodice(reparto);
        filtro.SetCOD_AZI(1);
        ASSERT_TRUE(programma.CaricaPerReparto(filtro, false));
        ASSERT_TRUE(rischi.CaricaPerReparto(filtro, false));
        (void)vaccinazioni.CaricaPerReparto(filtro, false); // none
        // No seed row is a vaccination, so the load's own result is dropped and the empty error
        // text is what tells an empty set from a failed query.
        ASSERT_TRUE(vaccinazioni.GetUltimoErrore().isEmpty());
    }
};

TEST(CopieProtocollo, DepartmentCopyIsWholeOrNothingAndNamesTheRefusedRow)
{
    test::ArchivioDiTest t;
    t.Esegui(kRighe);
    const auto righeMansione = [&] {
        // Adds up exams and risks, so 0 proves both tables empty for role 9; RDB$DATABASE is there
        // to give the outer SELECT its single row.
        return t
            .Scalare(u"SELECT (SELECT COUNT(*) FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 9)"
                     " + (SELECT COUNT(*) FROM MANSIONI_RISCHI WHERE COD_MAN = 9) FROM RDB$DATABASE"_qs)
            .toInt64();
    };
    RigheReparto reparto(&t.db());
    reparto.Carica(30);
    const Esito fallita = CopiaRigheRepartoInMansione(9, reparto.programma, reparto.rischi, reparto.vaccinazioni,
                                                      &t.db());
    EXPECT_FALSE(fallita.ok);
    EXPECT_EQ(fallita.messaggio, u"Copia in Utilità eseguita con ERRORI."_qs);
    EXPECT_EQ(fallita.dettagli, u"Errore in inserimento esame AUDIOMETRIA DI PROVA - SEMESTRALE DI PROVA"_qs);
    // The refused row is exam 9100 with deadline 9002, so the same exam with 9001 had gone in
    // before it; 0 shows that such earlier rows are taken back too.
    EXPECT_EQ(righeMansione(), 0);

    // The cause mended, the copy is made again.
    t.Esegui(u"DELETE FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = 30 AND COD_SCA = 9002"_qs);
    // The record sets were filled before the DELETE and must be read again.
    reparto.Carica(30);
    const Esito riuscita = CopiaRigheRepartoInMansione(9, reparto.programma, reparto.rischi, reparto.vaccinazioni,
                                                       &t.db());
    EXPECT_TRUE(riuscita.ok) << riuscita.dettagli.toStdString();
    // Exams 9100 and 9200 with deadline 9001, plus risk 5.
    EXPECT_EQ(righeMansione(), 3);
}

TEST(CopieProtocollo, EmployeeCopyKeepsTheOtherRowsAndNamesTheFailedOne)
{
    test::ArchivioDiTest t;
    t.Esegui(kRighe);
    QStringList falliti;
    {
        UnitOfWork unita(&t.db());
        // Risk 5 is already in DIP_RIS for employee 501, so department 31's two exams go in and
        // its risk is refused; the surrounding unit must still be able to commit after that.
        falliti = CopiaProtocolloMansione(501, 9, 31, &t.db());
        ASSERT_TRUE(unita.Commit()) << unita.Errore().toStdString();
    }
    ASSERT_EQ(falliti.size(), 1) << falliti.join(u'\n').toStdString();
    EXPECT_TRUE(falliti[0].startsWith(u"Errore in inserimento richio "_qs)) << falliti[0].toStdString();
    EXPECT_GT(falliti[0].indexOf(u" : "_qs), 0) << falliti[0].toStdString(); // with the reason
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_PRG_SRV_SAN WHERE COD_DIP = 501"_qs).toInt64(), 2);

    // Nothing left out: nothing said.
    EXPECT_TRUE(CopiaProtocolloMansione(502, 9, 31, &t.db()).isEmpty());
    // Employee 502 had no risk before, so here the same copy inserts risk 5.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_DIP = 502"_qs).toInt64(), 1);
}

} // namespace
