#include "records/company/normopatologie.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Normopatologie = test::ProvaSuArchivio;

// Every column of the table's rows, "|"-joined, one text per row.
QStringList Righe(test::DatabaseTemporaneo &t)
{
    QStringList out;
    const fb::ResultSet rs = t.db().Seleziona(
        u"SELECT APP_CAR, APP_RES, APP_OST, APP_URO, APP_VIS, APP_UDI, APP_NER, APP_END, APP_CUT, APP_IPO, ALTRO"
        " FROM NORMOPATOLOGIE"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        QStringList colonne;
        for (int k = 0; k < rs.ContaColonne(); ++k)
            colonne << rs.valore(i, k).toString();
        out << colonne.join(u'|');
    }
    return out;
}

TEST_F(Normopatologie, TheDefaultsAreReadWholeAndRewrittenInEveryRow)
{
    // A second row, as a damaged archive may hold: the editor's save makes both equal.
    t.Esegui(u"INSERT INTO NORMOPATOLOGIE (APP_CAR, ALTRO) VALUES ('Toni validi', 'Vecchio')"_qs);
    TRL_Normopatologie lista(db());
    // The order is ignored: a column the table has not would fail the load.
    VORKAN_ASSERT_OK(lista.CaricaTutti(u"NON_COLONNA"_qs, false), lista);
    ASSERT_EQ(lista.Conta(), 2);
    EXPECT_TRUE(lista.Elemento(0)->GetChiavi().empty());

    TR_Normopatologie *n = lista.Elemento(0);
    test::Riempimento v;
    test::RiempiColonne(*n, v, 40);
    n->SetAPP_IPO(u"Addome trattabile, non dolente.\nFegato nei limiti; milza non palpabile. L'ultimo: «ok»"_qs);
    n->SetALTRO(QString(40000, u'è')); // longer than one blob segment
    VORKAN_ASSERT_OK(SalvaRecord(n, false, false), n);
    const QStringList righe = Righe(t);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], righe[1]);

    TRL_Normopatologie riletta(db());
    ASSERT_TRUE(riletta.CaricaTutti({}, false));
    EXPECT_EQ(test::ValoriScritti(*riletta.Elemento(1)), test::ValoriScritti(*n));
    EXPECT_EQ(riletta.Elemento(1)->GetALTRO(), QString(40000, u'è'));
}

TEST_F(Normopatologie, DeletingIsRefusedAndAnEmptyTableLoadsNothing)
{
    TRL_Normopatologie lista(db());
    ASSERT_TRUE(lista.CaricaTutti({}, true)); // the template's one row
    TR_Normopatologie *n = lista.GetCorrente();
    n->SetStato(tstrDelete);
    EXPECT_FALSE(SalvaRecord(n, false, false));
    EXPECT_EQ(
        n->GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : NORMOPATOLOGIE"_qs);
    EXPECT_EQ(t.Conta(u"NORMOPATOLOGIE"_qs), 1);

    t.Esegui(u"DELETE FROM NORMOPATOLOGIE"_qs);
    EXPECT_FALSE(lista.CaricaTutti({}, false));
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
}

} // namespace
