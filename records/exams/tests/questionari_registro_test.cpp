// The questionnaires in the exam-module registry: a visit's copy and delete reach them.
#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/visita.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Checks the registry side of six questionnaires: each module type must lead to an entry with its
// table name and, for four of them, XML functions. It then drives a saved visit through copy and
// delete and counts rows in the six tables listed here. SetUp registers the modules before a test
// looks one up with OperazioniModulo. Carica rereads the visit from the database, and Righe counts
// what the copy or the delete left behind.
const char *const kTabelle[] = {"VIS_DIS_NAS",  "VIS_QUE_AGE",  "VIS_QUE_VDT",
                                "VIS_MAT_WEST", "VIS_SON_OSAS", "VIS_CECA"};

class RegistroQuestionari : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        RegistraModuliEsami();
        // An exam type that asks for the six questionnaires.
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_DIST_NASALI, QUEST_AGE,"
                 " QUEST_VDT, MATWES, SONNO_OSAS, CECA) VALUES (9100, 'ESAMI', 40, 'QUESTIONARI', 'S', 'S', 'S',"
                 " 'S', 'S', 'S', 'S');"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 2, 'VERDI ANNA');"_qs);
    }
    // The table name goes into the statement as text because SQL cannot bind an identifier; a
    // visit without rows gives 0.
    int Righe(const char *tabella, int visita)
    {
        return t
            .Scalare(u"SELECT COUNT(*) FROM "_qs + QString::fromLatin1(tabella) + u" WHERE COD_VIS = "_qs
                     + QString::number(visita))
            .toInt();
    }
    // A failed load is reported with EXPECT, since ASSERT cannot return from a function that gives
    // a value. Callers keep the list in a local for as long as they use its current record.
    std::unique_ptr<TRL_Visita> Carica(int visita)
    {
        auto lista = std::make_unique<TRL_Visita>(db());
        TFiltroVisita f;
        f.SetCodice(visita);
        EXPECT_TRUE(lista->Carica(f, {}, false, true)) << lista->GetUltimoErrore().toStdString();
        return lista;
    }
};

TEST_F(RegistroQuestionari, SixModulesRegisterWithTheirTables)
{
    const std::pair<ModuloEsame, const char *> moduli[] = {
        {ModuloEsame::DisNasali, "VIS_DIS_NAS"},       {ModuloEsame::QuestionarioAGE, "VIS_QUE_AGE"},
        {ModuloEsame::QuestionarioVDT, "VIS_QUE_VDT"}, {ModuloEsame::MatriceWest, "VIS_MAT_WEST"},
        {ModuloEsame::SonnoOsas, "VIS_SON_OSAS"},      {ModuloEsame::Ceca, "VIS_CECA"},
    };
    for (const auto &[tipo, tabella] : moduli) {
        const OperazioniModuloEsame *op = OperazioniModulo(tipo);
        ASSERT_TRUE(op) << tabella;
        EXPECT_EQ(op->tabella, QString::fromLatin1(tabella));
        // Only the modules of the visit XML read and write it.
        const bool xml = tipo != ModuloEsame::SonnoOsas && tipo != ModuloEsame::Ceca;
        // The cast turns each function into a plain yes or no, so an XML function on the sleep or
        // CECA module fails just like a missing one on the others.
        EXPECT_EQ(bool(op->scriviXML), xml) << tabella;
        EXPECT_EQ(bool(op->leggiXML), xml) << tabella;
    }
}

TEST_F(RegistroQuestionari, CopyTakesFiveAndDeleteRemovesAllSix)
{
    TR_Visita v(tstrInsert, db());
    v.SetCOD_AZI(1);
    v.SetCOD_DIP(1);
    v.SetCOD_ESA(40);
    v.SetDAT_VIS(QDate(2023, 6, 15));
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    // The code is read after the save because the test sets none: the save provides it, and the
    // six rows below hang on it.
    const int codice = v.GetCOD_VIS();
    // Each module's empty row, as the registry makes it.
    for (ModuloEsame m : {ModuloEsame::DisNasali, ModuloEsame::QuestionarioAGE, ModuloEsame::QuestionarioVDT,
                          ModuloEsame::MatriceWest, ModuloEsame::SonnoOsas, ModuloEsame::Ceca}) {
        const OperazioniModuloEsame *op = OperazioniModulo(m);
        ASSERT_TRUE(op);
        const std::unique_ptr<TMyRecord> r = op->creaVuoto(tstrInsert, db());
        op->impostaVisita(*r, codice, 1);
        VORKAN_ASSERT_OK(SalvaRecord(r.get(), false, false), *r);
    }

    // Reloaded, because the six rows were saved on their own and the record v in memory knows
    // nothing of them.
    auto sorgente = Carica(codice);
    TR_Visita copia(tstrInsert, db());
    VORKAN_ASSERT_OK(copia.CreaCopia(*sorgente->GetCorrente(), 2, 2, false), copia);
    // A count of exactly 1 also catches a row copied twice; the sleep table is the one expected to
    // stay at 0.
    for (const char *tabella : kTabelle)
        EXPECT_EQ(Righe(tabella, copia.GetCOD_VIS()), QString::fromLatin1(tabella) == u"VIS_SON_OSAS"_qs ? 0 : 1)
            << tabella;

    auto daCancellare = Carica(codice);
    TR_Visita *visita = daCancellare->GetCorrente();
    visita->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(visita->Cancella(), *visita);
    // Counted under the source's code, so the rows of the copy, held under its own code, do not
    // disturb the zeros.
    for (const char *tabella : kTabelle)
        EXPECT_EQ(Righe(tabella, codice), 0) << tabella;
}

} // namespace
