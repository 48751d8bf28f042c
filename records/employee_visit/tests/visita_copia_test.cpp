/*
 * Checks TR_Visita::CreaCopia against a test database by copying a stored visit of employee 1 in
 * company 1 to employee 2 in company 2 and reading the resulting rows back. Each test stores a
 * source visit, adds child rows with plain INSERTs and passes a new record in insert state to the
 * copy. The tests cover what is carried over and what is reset, where risks and programme come
 * from, and that a failure or a caller's rollback leaves nothing behind. Child rows must exist
 * before the copy runs, since it reads the source as stored.
 */
#include "records/employee_visit/tests/moduliditest.h"

#include "records/employee_visit/visita.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// Employee 1 of company 1 has the source visit; employee 2 of company 2 receives the copy.
class CopiaVisita : public VisitaConModuliTest
{
protected:
    // Both rows are written with COD_DIP 0, and the tests then address them as employees 1 and 2.
    // The order of the two INSERTs therefore matters: swapped, employee 2 would belong to company
    // 1.
    void SetUp() override
    {
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (0, 1, 'ROSSI MARIO');"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (0, 2, 'VERDI ANNA');"_qs);
    }

    // A source visit of employee 1 with invoice data, a forced deadline, an export date
    // and a state set by hand.
    int Sorgente(int esame)
    {
        // The exam is set after RiempiVisita so that the caller's choice wins over the one filled
        // in. The export date is added here to give the copy something to clear; without it the
        // later check on GetDAT_EXP would prove nothing.
        TR_Visita v(tstrInsert, db());
        RiempiVisita(v);
        v.SetCOD_ESA(esame);
        v.SetDAT_EXP(QDate(2023, 7, 1));
        VORKAN_EXPECT_OK(SalvaRecord(&v, false, false), v);
        return v.GetCOD_VIS();
    }
    // The source's rows of every table a copy of a medical visit reads, and of those it
    // leaves behind.
    void RigheSorgente(int v)
    {
        // Every statement names the visit as %1, so a single arg() fills them all. Date literals
        // are month first, as '12/31/2014' shows, so '03/04/2020' is 4 March. The six tables from
        // VIS_RIE_TRA on get rows precisely because the copy must not take them: with no source
        // rows, finding none in the copy would mean nothing.
        t.Esegui(
            u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'asma');"
            "INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (%1, 1, 'diabete');"
            "INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA) VALUES (%1, 1, 180);"
            "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (%1, 1, 'S');"
            "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (%1, 1, 35);"
            "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI, VAL_RIS) VALUES (%1, 7, 1, '85');"
            "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, 8, 1);"
            "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, 9, 1);"
            "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, 2, 1, 1);"
            "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, 3, 1, 1);"
            "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_VAC, DAT_VAC, PER_VAC, COD_AZI)"
            " VALUES (%1, 1, '03/04/2020', 'I', 1);"
            "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES)"
            " VALUES (%1, 1, '01/01/2010', '12/31/2014', '', 'Fonderia', 'fonditore');"
            "INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'ipertensione');"
            "INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG) VALUES (%1, 1, 4, 1);"
            "INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG) VALUES (%1, 1, 5, 2);"
            "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (%1, 1, '40');"
            "INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (%1, 1, 'S');"
            "INSERT INTO VIS_RAD_ION (COD_VIS, COD_AZI, CLASSIFICAZ) VALUES (%1, 1, 'A');"
            "INSERT INTO VIS_RIE_TRA (COD_VIS, COD_AZI, NAZIONE) VALUES (%1, 1, 'Kenya');"
            "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (%1, 1, 'ECG');"
            "INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, ACC_TOX) VALUES (%1, 1, 'S');"
            "INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI) VALUES (%1, 1);"
            "INSERT INTO VIS_COVID (COD_VIS, COD_AZI) VALUES (%1, 1);"
            "INSERT INTO VIS_SON_OSAS (COD_VIS, COD_AZI, SED_LEG, GUAR_TV, SED_IPU, AUT_PAS, POM_RIP, SED_PAR,"
            " SED_DPR, AUT_TRA) VALUES (%1, 1, 0, 0, 0, 0, 0, 0, 0, 0);"_qs.arg(v));
    }
    // The copy of the stored visit into employee 2 of company 2.
    bool Copia(int sorgente, TR_Visita &copia, bool azzeraSpirometria = false)
    {
        // The list owns the record GetCorrente returns, so it stays in a local variable until
        // CreaCopia has finished reading the source.
        auto lista = Carica(sorgente);
        return copia.CreaCopia(*lista->GetCorrente(), 2, 2, azzeraSpirometria);
    }
    // Runs a query that must name its single column C and returns the values as integers. LIST
    // joins them into one text, for example "7,8,9", which is split again on the commas. The
    // caller's query carries the ORDER BY, because the lists are compared position by position.
    QList<int> Codici(const QString &sql)
    {
        QList<int> codici;
        // With no rows LIST gives NULL, which becomes an empty text; splitting that still yields
        // one empty piece. The isEmpty test below drops it, so the result is an empty list and not
        // {0}.
        const QStringList righe = t.Scalare(u"SELECT LIST(C, ',') FROM (%1)"_qs.arg(sql)).toString().split(u',');
        for (const QString &r : righe)
            if (!r.isEmpty())
                codici << r.toInt();
        return codici;
    }
};

// Follows one copy from the record in memory to the stored rows: first the new key and state, then
// the visit's own columns, then the child tables that are copied, and last those that are not.
TEST_F(CopiaVisita, CopiesAMedicalVisitIntoAnotherEmployeeOfAnotherCompany)
{
    const int sorgente = Sorgente(kEsameMedicaConModuli);
    RigheSorgente(sorgente);
    TR_Visita copia(tstrInsert, db());
    VORKAN_ASSERT_OK(Copia(sorgente, copia), copia);
    const int nuova = copia.GetCOD_VIS();
    EXPECT_NE(nuova, sorgente);
    // A successful copy has already stored the visit, so the record has moved from insert to
    // update state.
    EXPECT_EQ(copia.GetStato(), tstrUpdate);

    // The visit is loaded again, under company 2, so that the checks below look at what was stored
    // and not at the members CreaCopia left in memory.
    auto lista = Carica(nuova, 2);
    const TR_Visita *v = lista->GetCorrente();
    EXPECT_EQ(v->GetCOD_DIP(), 2);
    EXPECT_EQ(v->GetCOD_ESA(), kEsameMedicaConModuli);
    EXPECT_EQ(v->GetDAT_VIS(), QDate(2023, 6, 15));
    EXPECT_EQ(v->GetNOT_IDO_NEW(), u"idoneo con prescrizioni: è così"_qs);
    // The stored signer can come back padded with blanks, hence the trimmed().
    EXPECT_EQ(t.Scalare(u"SELECT FIRMA FROM VISITE WHERE COD_VIS = %1"_qs.arg(nuova)).toString().trimmed(),
              u"Dott. Pinna"_qs);
    // From here to GetNO_AL3B come the values that belong to the source alone and must not follow
    // the copy: invoice, forced state with its reason, forced deadline, export date and two flags.
    // The 2 of APE_CHI is what a new TR_Visita starts with.
    EXPECT_EQ(v->GetNUM_FAT(), QString());
    EXPECT_EQ(v->GetANN_FAT(), 0);
    EXPECT_EQ(v->GetAPE_CHI(), 2);
    EXPECT_EQ(v->GetDES_MAC(), QString());
    EXPECT_FALSE(v->GetDAT_SCA_FORCED().isValid());
    EXPECT_FALSE(v->GetDAT_EXP().isValid());
    EXPECT_FALSE(v->GetNO_SCAD());
    EXPECT_FALSE(v->GetNO_AL3B());
    // The source keeps its own.
    EXPECT_EQ(t.Scalare(u"SELECT NUM_FAT FROM VISITE WHERE COD_VIS = %1"_qs.arg(sorgente)).toString(), u"12/A"_qs);

    // Every copied table holds the source's rows under the new code and company.
    for (const char *tabella :
         {"VIS_ANAM_PAT", "VIS_ANAM_FAM", "VIS_ANAM_PER", "VIS_NORMOPATOLOGIE", "VIS_INVALIDITA", "VIS_RISCHI",
          "VIS_PRG_SRV_SAN", "VIS_VACCINAZIONI", "VIS_LAV_PREC", "VIS_DIA_PRI", "VIS_ESAUS", "VIS_AUDIO",
          "VIS_QUE_VDT", "VIS_RAD_ION"}) {
        const QString nome = QString::fromLatin1(tabella);
        // Guards the next line: if the source had no rows, 0 would equal 0 and a table nobody
        // copies would pass.
        EXPECT_GT(Righe(nome, sorgente), 0) << tabella;
        EXPECT_EQ(Righe(nome, nuova, 2), Righe(nome, sorgente)) << tabella;
        // A row stored under the new visit code but still carrying company 1 would show up here.
        EXPECT_EQ(Righe(nome, nuova, 1), 0) << tabella;
    }
    // Equal counts do not prove equal content, so a few values are read as well. For the risks the
    // codes must be the source's 7, 8 and 9, and the exposure 85 must still sit on risk 7.
    EXPECT_EQ(Codici(u"SELECT COD_RIS AS C FROM VIS_RISCHI WHERE COD_VIS = %1 ORDER BY 1"_qs.arg(nuova)),
              (QList<int>{7, 8, 9}));
    EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VIS_RISCHI WHERE COD_VIS = %1 AND COD_RIS = 7"_qs.arg(nuova)).toString(),
              u"85"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT ANA_FAM FROM VIS_ANAM_FAM WHERE COD_VIS = %1"_qs.arg(nuova)).toString(),
              u"diabete"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT MPB_DX FROM VIS_AUDIO WHERE COD_VIS = %1"_qs.arg(nuova)).toString(), u"40"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT CLASSIFICAZ FROM VIS_RAD_ION WHERE COD_VIS = %1"_qs.arg(nuova)).toString(),
              u"A"_qs);
    for (const char *tabella :
         {"VIS_RIE_TRA", "VIS_ESA_INT", "VIS_TOX_ALC", "VIS_ESITI_A3B", "VIS_COVID", "VIS_SON_OSAS"})
        EXPECT_EQ(Righe(QString::fromLatin1(tabella), nuova, 2), 0) << tabella;
}

// Risks and programme of the copy: the employee's own rows, else those of the department
// and the job role the employee had at the visit date, else the source's.
TEST_F(CopiaVisita, RisksAndProgrammeFromTheEmployeeElseTheDepartmentElseTheSource)
{
    // Employee 2 is in department 1 of company 2; job role 2 until 2023, then 1, then 2 again.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, 2, 'Officina');"
             "UPDATE DIPENDENTI SET COD_REP = 1 WHERE COD_DIP = 2;"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 2, '01/01/2020', 2);"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 2, '01/01/2023', 1);"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 2, '01/01/2024', 2);"_qs);
    // The visit date is 15 June 2023, so the role that counts is 1, in force from 1 January 2023.
    // Role 1 leads to risk 7 and exam 3. Role 2, which applies before and after, would give risk 8
    // and exam 2, so using the latest role instead of the one at the visit date fails the test.
    const QString reparto = u"INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 1, 7, 2);"
                            "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 2, 8, 2);"
                            "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI)"
                            " VALUES (1, 1, 3, 1, 2);"
                            "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI)"
                            " VALUES (1, 2, 2, 1, 2);"_qs;
    // Own rows use codes found in neither the department nor the source, risk 9 and exam 1, so the
    // origin of a copied row can be told from its code.
    const QString propri = u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS) VALUES (2, 9, 2, '3');"
                           "INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (2, 1, 1, 2);"_qs;
    // Each case adds a source of higher rank while the lower ones stay filled. The third expects
    // {9} and {1} alone: the first source with rows replaces the others and is not merged with
    // them.
    const struct {
        const char *caso;
        QString righe;
        QList<int> rischi;
        QList<int> esami;
    } casi[] = {
        {"the source's", {}, {7, 8}, {2, 3}},
        {"the department's", reparto, {7}, {3}},
        {"the employee's own", reparto + propri, {9}, {1}},
    };
    for (const auto &c : casi) {
        // Clears what the previous case inserted, since the third case inserts the department's
        // rows again along with the employee's.
        t.Esegui(u"DELETE FROM REP_MAN_RIS; DELETE FROM REP_MAN_PRG_SRV_SAN; DELETE FROM DIP_RIS;"
                 "DELETE FROM DIP_PRG_SRV_SAN;"_qs
                 + c.righe);
        const int sorgente = Sorgente(kEsameVisitaMedica);
        t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, 7, 1);"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, 8, 1);"
                 "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, 2, 1, 1);"
                 "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, 3, 1, 1);"_qs.arg(
                     sorgente));
        // A new record for each case, because a successful copy leaves its record in update state
        // with a code of its own.
        TR_Visita copia(tstrInsert, db());
        VORKAN_ASSERT_OK(Copia(sorgente, copia), copia) << c.caso;
        const int nuova = copia.GetCOD_VIS();
        EXPECT_EQ(Codici(u"SELECT COD_RIS AS C FROM VIS_RISCHI WHERE COD_VIS = %1 AND COD_AZI = 2 ORDER BY 1"_qs.arg(
                      nuova)),
                  c.rischi)
            << c.caso;
        EXPECT_EQ(Codici(u"SELECT COD_ESA AS C FROM VIS_PRG_SRV_SAN WHERE COD_VIS = %1 AND COD_AZI = 2 ORDER BY 1"_qs
                             .arg(nuova)),
                  c.esami)
            << c.caso;
    }
    // The exposure of an own risk comes with it.
    EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VIS_RISCHI WHERE COD_AZI = 2 AND COD_RIS = 9"_qs).toString(), u"3"_qs);
}

// A child table that refuses its rows (a trigger of the test) leaves no trace of the copy,
// and the visit can be copied again.
TEST_F(CopiaVisita, AFailingChildLeavesNoNewVisit)
{
    // The source and its rows must be stored before the trigger exists, since RigheSorgente itself
    // inserts a vaccination and would be refused too.
    const int sorgente = Sorgente(kEsameMedicaConModuli);
    RigheSorgente(sorgente);
    // SET TERM changes the terminator to ^ so that the semicolon inside the trigger body does not
    // cut the statement short.
    t.Esegui(u"CREATE EXCEPTION VACCINO_RIFIUTATO 'vaccinazione rifiutata';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER VIS_VACCINAZIONI_RIFIUTA FOR VIS_VACCINAZIONI BEFORE INSERT AS BEGIN"
             " EXCEPTION VACCINO_RIFIUTATO; END^"_qs);
    // Counts taken before the attempt. Comparing against them, and not against zero, allows for
    // the source's own rows, which must survive.
    const qint64 visite = t.Conta(u"VISITE"_qs);
    const qint64 rischi = t.Conta(u"VIS_RISCHI"_qs);
    const qint64 audio = t.Conta(u"VIS_AUDIO"_qs);
    TR_Visita copia(tstrInsert, db());
    EXPECT_FALSE(Copia(sorgente, copia));
    EXPECT_TRUE(copia.GetUltimoErrore().contains(u"vaccinazione rifiutata"_qs)) << copia.GetUltimoErrore().toStdString();
    // The record is back as it was before the call, in insert state with code 0, which is what
    // allows the same object to be used for the second attempt below.
    EXPECT_EQ(copia.GetStato(), tstrInsert);
    EXPECT_EQ(copia.GetCOD_VIS(), 0);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), visite);
    EXPECT_EQ(t.Conta(u"VIS_RISCHI"_qs), rischi);
    EXPECT_EQ(t.Conta(u"VIS_AUDIO"_qs), audio);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ANAM_PAT WHERE COD_AZI = 2"_qs).toInt(), 0);

    t.Esegui(u"DROP TRIGGER VIS_VACCINAZIONI_RIFIUTA;"_qs);
    // Same source and same record as the refused attempt, now with the trigger gone; exactly one
    // visit must be added.
    VORKAN_EXPECT_OK(Copia(sorgente, copia), copia);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), visite + 1);
}

// Inside a caller's unit of work the copy commits nothing of its own.
TEST_F(CopiaVisita, JoinsTheCallersUnitOfWork)
{
    const int sorgente = Sorgente(kEsameVisitaMedica);
    RigheSorgente(sorgente);
    const qint64 visite = t.Conta(u"VISITE"_qs);
    {
        // The outer unit of work is opened before the copy, so the copy's own writes become part
        // of it. The copy succeeds, yet the rollback must undo the visit and its child rows
        // together; a commit inside CreaCopia would leave them in the counts below.
        UnitOfWork esterna(db());
        TR_Visita copia(tstrInsert, db());
        VORKAN_EXPECT_OK(Copia(sorgente, copia), copia);
        esterna.Rollback();
    }
    EXPECT_EQ(t.Conta(u"VISITE"_qs), visite);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_RISCHI WHERE COD_AZI = 2"_qs).toInt(), 0);
}

// The spirometry's measured values go with the copy unless it is asked to clear them.
TEST_F(CopiaVisita, SpirometryValuesClearedOnRequest)
{
    const int sorgente = Sorgente(kEsameSpirometria);
    t.Esegui(u"INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, FVC_M) VALUES (%1, 1, '4,2');"_qs.arg(sorgente));
    // The source is copied twice, first keeping and then clearing the values. The measure is
    // stored as text with a decimal comma, so it must come back as "4,2" unchanged. In the
    // clearing case NULL and an empty text both pass, because QString treats them as equal.
    for (const bool azzera : {false, true}) {
        TR_Visita copia(tstrInsert, db());
        VORKAN_ASSERT_OK(Copia(sorgente, copia, azzera), copia);
        EXPECT_EQ(t.Scalare(u"SELECT FVC_M FROM VIS_SPIRO WHERE COD_VIS = %1"_qs.arg(copia.GetCOD_VIS())).toString(),
                  azzera ? QString() : u"4,2"_qs)
            << azzera;
        // No history of a medical visit comes with an exam.
        EXPECT_EQ(Righe(u"VIS_ANAM_PER"_qs, copia.GetCOD_VIS(), 2), 0);
    }
}

} // namespace
