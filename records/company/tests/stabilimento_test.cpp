/*
 * Saves company sites to a test database and checks the codes they get, the order and search of a
 * loaded list, the short name, and the rules for unique names and deletion. The tests insert
 * through the fixture's sito(), whose returned codes feed the later checks and SQL. Codes such as
 * 1001 are compared literally, so the order of the inserts within a test matters.
 */
#include "records/company/stabilimento.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Stabilimenti : public test::ProvaAziende
{
protected:
    int sito(int azienda, const QString &nome)
    {
        TR_Azi_Stabilimento s(tstrInsert, db());
        s.SetCOD_STA(77); // a plain insert does not keep it
        s.SetCOD_AZI(azienda);
        s.SetDES_STA(nome);
        // The apostrophe has to survive the way into the table and back: the name test compares
        // the loaded town with it.
        s.SetCOM_STA(u"SANT'AGATA FELTRIA"_qs);
        s.SetPRO_STA(u"RN"_qs);
        s.SetIND_STA(u"Via Roma 1"_qs);
        VORKAN_EXPECT_OK(SalvaRecord(&s, false, false), s);
        return s.GetCOD_STA();
    }
};

TEST_F(Stabilimenti, PlainInsertTakesTheGeneratorsCodeAndLoadsByName)
{
    EXPECT_EQ(sito(1, u"Sede"_qs), 1001);
    EXPECT_EQ(sito(1, u"Magazzino"_qs), 1002);
    // The third site belongs to another company and its code still follows on: the generator does
    // not restart per company.
    EXPECT_EQ(sito(2, u"Sede"_qs), 1003);
    TR_Azi_Stabilimento proprio(tstrInsert, db());
    proprio.SetCOD_STA(1);
    proprio.SetCOD_AZI(1);
    proprio.SetDES_STA(QString::fromUtf16(TR_Azi_Stabilimento::NomeStabilimentoPrincipale));
    // With true as second argument the code set above is kept: 1 here, where sito() passes false
    // and loses its 77.
    ASSERT_TRUE(SalvaRecord(&proprio, true, false));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_STABILIMENTI WHERE COD_STA = 1"_qs).toInt(), 1);

    TRL_Azi_Stabilimento lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    // Sites 1001, 1002 and 1, ordered by name; 1003 belongs to company 2.
    ASSERT_EQ(lista.Conta(), 3);
    EXPECT_EQ(lista.Elemento(0)->GetDES_STA(), u"Magazzino"_qs);
    EXPECT_EQ(lista.Elemento(2)->GetDES_STA(), u"Stabilimento principale"_qs);
    EXPECT_EQ(lista.Elemento(0)->GetCOM_STA(), u"SANT'AGATA FELTRIA"_qs);
    EXPECT_EQ(lista.Elemento(0)->GetDescrizioneCompleta(), u"Magazzino - SANT'AGATA FELTRIA (RN) Via Roma 1"_qs);

    TFiltroAziendaStabilimento cerca;
    cerca.SetCOD_AZI(1);
    cerca.SetDES_STA(u"Sede"_qs);
    ASSERT_NE(lista.Cerca(cerca), nullptr);
    EXPECT_EQ(lista.Cerca(cerca)->GetCOD_STA(), 1001);
    // The name has to match in case too.
    cerca.SetDES_STA(u"sede"_qs);
    EXPECT_EQ(lista.Cerca(cerca), nullptr);

    // The record comes from the load, so saving it writes the phone number to the existing row
    // 1002.
    TR_Azi_Stabilimento *magazzino = lista.Elemento(0);
    magazzino->SetTEL_STA(u"0541 000"_qs);
    ASSERT_TRUE(SalvaRecord(magazzino, false, false));
    EXPECT_EQ(t.Scalare(u"SELECT TEL_STA FROM AZ_STABILIMENTI WHERE COD_STA = 1002"_qs).toString(), u"0541 000"_qs);
}

TEST_F(Stabilimenti, ShortName)
{
    // Words are cut to four letters with a space before each: SEDE CENTRALE gives " SEDE" and "
    // CENT". A word shorter than four leaves two spaces before the next.
    const struct {
        QString nome;
        QString atteso;
    } casi[] = {
        {u"SEDE CENTRALE"_qs, u" SEDE CENT"_qs},
        {u"AB CD"_qs, u" AB  CD"_qs},
        {u"MAGAZZINO"_qs, u" MAGA"_qs},
        {u""_qs, u""_qs},
    };
    for (const auto &c : casi) {
        TR_Azi_Stabilimento s(tstrInsert, db());
        s.SetDES_STA(c.nome);
        EXPECT_EQ(s.GetDescrizioneAbbreviata(), c.atteso) << c.nome.toStdString();
    }
}

TEST_F(Stabilimenti, UniqueNameAndReferences)
{
    const int a = sito(1, u"Sede"_qs);
    const int b = sito(1, u"Sede"_qs);
    const int c = sito(1, u"Uffici"_qs);
    // Code 0 leaves out no site. Leaving out a still finds b, which has the same name; c is the
    // sole Uffici and passes once it is left out itself.
    EXPECT_FALSE(TR_Azi_Stabilimento::IsDescrizioneUnica(1, u"Sede"_qs, 0, db()));
    EXPECT_FALSE(TR_Azi_Stabilimento::IsDescrizioneUnica(1, u"Sede"_qs, a, db()));
    EXPECT_TRUE(TR_Azi_Stabilimento::IsDescrizioneUnica(1, u"Uffici"_qs, c, db()));
    EXPECT_TRUE(TR_Azi_Stabilimento::IsDescrizioneUnica(2, u"Sede"_qs, 0, db()));

    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (1, '03/15/2024', "_qs
             + QString::number(b)
             + u");\nINSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (0, 1, 'Linea', "_qs
             + QString::number(b) + u")"_qs);
    // The 2024 row points at a, so just 2023 may show up among the references of b.
    t.Esegui(u"INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB) VALUES (1, 2023, "_qs + QString::number(b)
             + u");\nINSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB) VALUES (1, 2024, "_qs + QString::number(a)
             + u")"_qs);
    QStringList righe;
    EXPECT_FALSE(TR_Azi_Stabilimento::IsEliminabile(1, b, righe, db()));
    EXPECT_EQ(righe, (QStringList{u"Data sopralluogo 15/03/2024"_qs, u"Reparto Linea"_qs,
                                  u"Numero dipendenti anno 2023"_qs}));
    QStringList nessuna;
    EXPECT_TRUE(TR_Azi_Stabilimento::IsEliminabile(1, c, nessuna, db()));
    // Site codes repeat across companies (each main site has its company's code): an
    // inspection of another company's site of that code is no reference.
    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (2, '03/16/2024', "_qs
             + QString::number(c) + u')');
    EXPECT_TRUE(TR_Azi_Stabilimento::IsEliminabile(1, c, nessuna, db())) << nessuna.join(u", "_qs).toStdString();
}

} // namespace
