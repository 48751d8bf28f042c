#include "records/company/stampeopzioni.h"

#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using records::TR_Stampe_Opzioni;
using records::TR_Tabsheet_Visita_Medica;
using records::TR_Tabsheet_Visita_Medica_Periodica;

class StampeOpzioniTest : public ::testing::Test
{
protected:
    QString Opzioni(const QString &nome)
    {
        core::ComandoSql select(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = "_qs);
        select.Parametro(nome);
        const auto rs = m_db.db().Seleziona(select);
        return rs.ContaRighe() ? rs.valore(0, 0).toString() : QString();
    }
    qint64 Righe() { return m_db.db().Seleziona(u"SELECT COUNT(*) FROM STAMPE_OPZIONI"_qs).valore(0, 0).toInt64(); }
    ArchivioDiTest m_db;
};

TEST_F(StampeOpzioniTest, SaveWithoutLoadStoresTheFlagsAndUpdatesInPlace)
{
    TR_Stampe_Opzioni o(&m_db.db());
    o.SetNome(u"IDONEITA'"_qs);
    o.SetLogo(true);
    o.SetSalvaDocumento(true);
    ASSERT_TRUE(o.Salva());
    EXPECT_TRUE(
        Opzioni(u"IDONEITA'"_qs)
            .endsWith(u"<stampa><logo>S</logo><firma>N</firma><comune_emissione_dottore>N</comune_emissione_dottore>"
                      u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
                      u"<salva_documento>S</salva_documento></stampa>"_qs))
        << Opzioni(u"IDONEITA'"_qs).toStdString();
    TR_Stampe_Opzioni letto(&m_db.db());
    letto.SetNome(u"IDONEITA'"_qs);
    ASSERT_TRUE(letto.Carica());
    EXPECT_TRUE(letto.GetLogo());
    EXPECT_FALSE(letto.GetFirma());
    EXPECT_TRUE(letto.GetSalvaDocumento());
    letto.SetFirma(true);
    ASSERT_TRUE(letto.Salva());
    EXPECT_EQ(Righe(), 1);
    EXPECT_TRUE(Opzioni(u"IDONEITA'"_qs).contains(u"<firma>S</firma>"_qs));
}

TEST_F(StampeOpzioniTest, KeysOnlyFromElementsHoldingOneText)
{
    (void)m_db.db().Esegui(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('X', '<?xml version=\"1.0\""
                           u" encoding=\"iso-8859-1\"?><stampa><logo/><logo>s</logo><firma>S</firma><firma>N</firma>"
                           u"<altro>à</altro></stampa>')"_qs);
    TR_Stampe_Opzioni o(&m_db.db());
    o.SetNome(u"X"_qs);
    ASSERT_TRUE(o.Carica());
    EXPECT_FALSE(o.GetLogo()); // only "S" is true
    EXPECT_TRUE(o.GetFirma()); // the first occurrence holding text
    EXPECT_EQ(o.LeggiValore(u"altro"_qs), u"à"_qs);
    EXPECT_EQ(o.LeggiValore(u"manca"_qs), QString());
    o.ScriviValore(u"altro"_qs, u"b"_qs);
    ASSERT_TRUE(o.Salva());
    const QString testo = Opzioni(u"X"_qs);
    // Unknown keys are kept; the empty element is never reused.
    EXPECT_TRUE(testo.contains(u"<altro>b</altro>"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"<logo /><logo>N</logo>"_qs) || testo.contains(u"<logo/><logo>N</logo>"_qs))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"<firma>S</firma><firma>N</firma>"_qs)) << testo.toStdString();
}

TEST_F(StampeOpzioniTest, TabLayoutIsStoredAtFirstLoadAndKeepsItsPositions)
{
    TR_Tabsheet_Visita_Medica_Periodica periodica(&m_db.db());
    EXPECT_FALSE(periodica.Carica());
    EXPECT_EQ(periodica.GetDiagnosiPrincipale(), 13);
    EXPECT_EQ(periodica.GetPosizione(0), 1);
    EXPECT_TRUE(
        Opzioni(u"TABSHEET VISITA MEDICA PERIODICA"_qs).contains(u"<diagnosi_principale>13</diagnosi_principale>"_qs));

    (void)m_db.db().Esegui(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('TABSHEET VISITA MEDICA',"
                           u" '<stampa><rischi_protezioni>1</rischi_protezioni><dati_generali_visita_medica>2"
                           u"</dati_generali_visita_medica><diagnosi_principale>5</diagnosi_principale></stampa>')"_qs);
    TR_Tabsheet_Visita_Medica t(&m_db.db());
    ASSERT_TRUE(t.Carica());
    EXPECT_EQ(t.GetPosizione(0), 2);
    EXPECT_EQ(t.GetPosizione(1), 1);
    EXPECT_EQ(t.GetDiagnosiPrincipale(), 5);
    t.SetDiagnosiPrincipale(13);
    ASSERT_TRUE(t.Salva());
    const QString testo = Opzioni(u"TABSHEET VISITA MEDICA"_qs);
    EXPECT_TRUE(testo.startsWith(u"<stampa><rischi_protezioni>1</rischi_protezioni><dati_generali_visita_medica>2"_qs))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"<diagnosi_principale>13</diagnosi_principale>"_qs));
    EXPECT_EQ(Righe(), 2);
}

} // namespace
} // namespace vorkan::test
