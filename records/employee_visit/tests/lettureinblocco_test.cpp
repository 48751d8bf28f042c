// A run of documents reads the record lists in blocks: every list must hold what it
// holds when read on its own, in the same order, with the same errors, and what the
// run's connection writes must be seen at once.

#include "core/db/contoistruzioni.h"
#include "core/db/lettureinblocco.h"
#include "records/company/azienda.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

class LettureInBloccoTest : public test::DipendentiVisiteTest
{
protected:
    // Rows of visits 5 and 6 of company 1 and visit 5 of company 2, interleaved.
    void SetUp() override
    {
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
        if (!lista.CaricaPerVisita(PerVisita(visita, azienda), esattamenteUno))
            return lista.GetUltimoErrore().isEmpty() ? u"none"_qs : u"error: "_qs + lista.GetUltimoErrore();
        QStringList valori;
        for (int i = 0; i < lista.Conta(); ++i)
            valori << lista.Elemento(i)->GetVAL_RIS() + u'/' + QString::number(lista.Elemento(i)->GetCOD_RIS());
        return valori.join(u' ');
    }
    static std::uint64_t Letture() { return IstruzioniEseguite().letture; }
};

TEST_F(LettureInBloccoTest, EachVisitGetsItsOwnRowsFromOneReadingOfTheCompany)
{
    struct Caso {
        int visita, azienda;
        bool esattamenteUno;
    };
    const Caso casi[] = {{5, 1, false}, {6, 1, false}, {7, 1, false}, {5, 2, false},
                         {5, 1, true},  {6, 1, true},  {7, 1, true}};
    QStringList daSoli;
    for (const Caso &c : casi)
        daSoli << Rischi(c.visita, c.azienda, c.esattamenteUno);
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

TEST_F(LettureInBloccoTest, WritesOfTheConnectionAndUnitsOfWorkAreSeen)
{
    const LettureInBlocco blocco(db());
    EXPECT_EQ(Rischi(6, 1), u"b/7"_qs);
    db()->Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (6, 1, 8, 'e')"_qs);
    EXPECT_EQ(Rischi(6, 1), u"b/7 e/8"_qs);
    {
        UnitOfWork uow(db());
        db()->Esegui(u"DELETE FROM VIS_RISCHI WHERE COD_VIS = 6"_qs);
        EXPECT_EQ(Rischi(6, 1), u"none"_qs);
        uow.Rollback();
    }
    EXPECT_EQ(Rischi(6, 1), u"b/7 e/8"_qs);
}

TEST_F(LettureInBloccoTest, AStatementWithTheSameValuesIsReadOnce)
{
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
    EXPECT_EQ(Letture() - prima, 3u);
    // Another workstation's change waits for the next run, one of this connection does not.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Altrove' WHERE COD_AZI = 1"_qs);
    EXPECT_EQ(nome(1), u"Officine Sarde"_qs);
    db()->Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Officine Nuove' WHERE COD_AZI = 2"_qs);
    EXPECT_EQ(nome(1), u"Altrove"_qs);
    EXPECT_EQ(nome(2), u"Officine Nuove"_qs);
}

} // namespace
