#include "records/employee_visit/tests/moduliditest.h"

#include "core/base/costanti.h"
#include "records/employee_visit/visita.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// Two visits of company 1 with one row each in every table that holds a visit's rows.
class CancellaVisita : public VisitaConModuliTest
{
protected:
    void SetUp() override
    {
        m_visita = NuovaVisita(kEsameMedicaConModuli);
        m_altra = NuovaVisita(kEsameMedicaConModuli);
        for (const char16_t *tabella : TabelleVisita)
            if (QStringView(tabella) != u"VISITE")
                m_tabelle << QString::fromUtf16(tabella);
        // Those of this layer's records the list lacks, and a registered module's.
        m_tabelle << u"VIS_RAD_ION"_qs << u"VIS_DIA_PRI"_qs << u"VIS_ESAUS"_qs << u"VIS_ESA_INT"_qs
                  << u"VIS_RIE_TRA"_qs << u"VIS_TOX_ALC"_qs << u"VIS_COVID"_qs;
        for (const QString &tabella : std::as_const(m_tabelle))
            for (int v : {m_visita, m_altra})
                Riga(tabella, v);
    }

    // A row of the visit in the table: the keys, and a value for each other column that
    // must have one.
    void Riga(const QString &tabella, int visita)
    {
        const QString obbligatorie =
            t.Scalare(u"SELECT LIST(TRIM(RF.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE, ',')"
                      " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                      " WHERE RF.RDB$RELATION_NAME = '%1' AND (RF.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1)"
                      " AND RF.RDB$FIELD_NAME NOT IN ('COD_VIS', 'COD_AZI')"_qs.arg(tabella))
                .toString();
        QStringList colonne{u"COD_VIS"_qs, u"COD_AZI"_qs};
        QStringList valori{QString::number(visita), u"1"_qs};
        for (const QString &c : obbligatorie.split(u',', Qt::SkipEmptyParts)) {
            const QStringList nomeTipo = c.split(u':');
            const int tipo = nomeTipo.at(1).toInt();
            colonne << nomeTipo.at(0);
            valori << (tipo == 12 || tipo == 35 ? u"'01/01/2020'"_qs : (tipo == 14 || tipo == 37 ? u"'1'"_qs : u"1"_qs));
        }
        t.Esegui(u"INSERT INTO %1 (%2) VALUES (%3);"_qs.arg(tabella, colonne.join(u','), valori.join(u',')));
    }

    // The visit's rows in every table, VISITE included.
    QStringList TabelleConRighe(int visita)
    {
        QStringList con;
        for (const QString &tabella : m_tabelle + QStringList{u"VISITE"_qs})
            if (Righe(tabella, visita) > 0)
                con << tabella;
        return con;
    }

    int m_visita = 0;
    int m_altra = 0;
    QStringList m_tabelle;
};

TEST_F(CancellaVisita, DeletesEveryRowOfTheVisitWhateverItsExamType)
{
    // The exam type changed since the modules' rows were written: they go all the same.
    t.Esegui(u"UPDATE VISITE SET COD_ESA = %1 WHERE COD_VIS = %2"_qs.arg(kEsameSpirometria).arg(m_visita));
    auto lista = Carica(m_visita);
    TR_Visita *v = lista->GetCorrente();
    const QStringList tutte = TabelleConRighe(m_visita);
    EXPECT_EQ(tutte.size(), m_tabelle.size() + 1);

    // Only in the delete state.
    EXPECT_FALSE(v->Cancella());
    EXPECT_EQ(TabelleConRighe(m_visita), tutte);

    v->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(v->Cancella(), v);
    EXPECT_EQ(TabelleConRighe(m_visita), QStringList());
    EXPECT_EQ(TabelleConRighe(m_altra), tutte);
}

// A table that refuses the delete (a trigger of the test) leaves every row where it was.
TEST_F(CancellaVisita, AFailureLeavesEverythingInPlace)
{
    t.Esegui(u"CREATE EXCEPTION RIGA_BLOCCATA 'riga bloccata';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER VIS_PROTEZIONI_BLOCCATE FOR VIS_PROTEZIONI BEFORE DELETE AS BEGIN"
             " EXCEPTION RIGA_BLOCCATA; END^"_qs);
    auto lista = Carica(m_visita);
    TR_Visita *v = lista->GetCorrente();
    v->SetStato(tstrDelete);
    EXPECT_FALSE(v->Cancella());
    EXPECT_TRUE(v->GetUltimoErrore().contains(u"riga bloccata"_qs)) << v->GetUltimoErrore().toStdString();
    EXPECT_EQ(TabelleConRighe(m_visita).size(), m_tabelle.size() + 1);
}

// Inside a caller's unit of work (the employee's delete) the visit's delete commits nothing
// by itself.
TEST_F(CancellaVisita, JoinsTheCallersUnitOfWork)
{
    auto lista = Carica(m_visita);
    TR_Visita *v = lista->GetCorrente();
    v->SetStato(tstrDelete);
    {
        UnitOfWork esterna(db());
        VORKAN_EXPECT_OK(v->Cancella(), v);
        esterna.Rollback();
    }
    EXPECT_EQ(TabelleConRighe(m_visita).size(), m_tabelle.size() + 1);
}

} // namespace
