/*
 * Checks the yearly employee counts of a company, stored in AZ_NR_DIP with one row per company,
 * year and site. The fixture adds sites for two companies, and its helpers build rows and turn the
 * stored ones into short texts to compare. The tests cover single saves, search, deletion and
 * replacement by company, where a failure must leave the old rows in place. The XML tests run once
 * per locale and follow the site, which travels as a name and has to be turned back into a code.
 */
#include "records/company/numerodipendenti.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Sites 1, 5, 6 and 7 belong to company 1 and site 8 to company 2. Sites 6 and 7 share a name on
// purpose: the XML test needs a name that does not lead to one site.
class NumeroDipendenti : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1, 'Sede', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (5, 'Magazzino', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (6, 'Doppio', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (7, 'Doppio', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (8, 'Altrove', 'ROMA', 'RM', 2);
)SQL"_qs);
    }
    // Builds an unsaved row of company 1 with one of the four counts filled; the caller owns it
    // and decides whether it is saved alone or in a whole save.
    std::unique_ptr<TR_Azi_Nr_Dip> riga(int anno, int sito, int maschi)
    {
        auto r = std::make_unique<TR_Azi_Nr_Dip>(tstrInsert, db());
        r->SetCOD_AZI(1);
        r->SetANNO(anno);
        r->SetCOD_STAB(sito);
        r->SetM_30_06(maschi);
        return r;
    }
    // Gives the stored rows in load order as "year/site:count", for example "2024/1:5".
    // CaricaPerAzienda returns false for no rows as well as for an error, so the error text is
    // checked here and a failed load cannot pass for an empty company.
    QStringList righe(int azienda)
    {
        TRL_Azi_Nr_Dip lista(db());
        TFiltroAzienda f;
        f.SetCodice(azienda);
        QStringList r;
        if (lista.CaricaPerAzienda(f, false))
            for (int i = 0; i < lista.Conta(); ++i)
                r << u"%1/%2:%3"_qs.arg(lista.Elemento(i)->GetANNO())
                         .arg(lista.Elemento(i)->GetCOD_STAB())
                         .arg(lista.Elemento(i)->GetM_30_06());
        EXPECT_EQ(lista.GetUltimoErrore(), QString());
        return r;
    }
};

TEST_F(NumeroDipendenti, RoundTrip)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Azi_Nr_Dip, TRL_Azi_Nr_Dip>(
                               "TR_Azi_Nr_Dip", u"AZ_NR_DIP"_qs,
                               [](TR_Azi_Nr_Dip &r) {
                                   test::Riempimento v;
                                   test::RiempiColonne(r, v);
                               },
                               [](TR_Azi_Nr_Dip &r) { r.SetF_31_12(40); },
                               [](TRL_Azi_Nr_Dip &l, const TR_Azi_Nr_Dip &r) {
                                   TFiltroAzienda f;
                                   f.SetCodice(r.GetCOD_AZI());
                                   return l.CaricaPerAzienda(f, true);
                               }),
                           t, db());
}

TEST_F(NumeroDipendenti, RowsPerYearAndSiteUniqueKeySearchAndNullSite)
{
    // The row without a site is written with SQL because the record's site is an int and reads
    // NULL as 0.
    t.Esegui(u"INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, M_30_06, COD_STAB) VALUES (1, 2023, 3, NULL)"_qs);
    for (auto &r : {riga(2023, 1, 10), riga(2023, 5, 20), riga(2022, 0, 1)})
        VORKAN_ASSERT_OK(SalvaRecord(r.get(), false, false), *r);
    // One row from SQL and three from records make four. The 2022 row comes first although it was
    // saved last, so the load sorts by year.
    EXPECT_EQ(righe(1).size(), 4);
    EXPECT_EQ(righe(1).first(), u"2022/0:1"_qs);

    // A second row for the same company, year and site: the unique index refuses it.
    auto doppia = riga(2023, 5, 99);
    EXPECT_FALSE(SalvaRecord(doppia.get(), false, false));
    EXPECT_TRUE(doppia->GetUltimoErrore().contains(u"IDX_AZ_NR_DIP_1"_qs)) << doppia->GetUltimoErrore().toStdString();

    TRL_Azi_Nr_Dip lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    TFiltroAziendaNrDip f;
    f.SetCOD_AZI(1);
    f.SetANNO(2023);
    f.SetCOD_STAB(5);
    ASSERT_NE(lista.Cerca(f), nullptr);
    EXPECT_EQ(lista.Cerca(f)->GetM_30_06(), 20);
    f.SetCOD_STAB(0); // the row without a site reads as site 0 and is still updated by its key
    TR_Azi_Nr_Dip *senzaSito = lista.Cerca(f);
    ASSERT_NE(senzaSito, nullptr);
    senzaSito->SetF_31_12(7);
    VORKAN_ASSERT_OK(SalvaRecord(senzaSito, false, false), *senzaSito);
    // The update wrote the site back as 0: a row still holding NULL would not satisfy COD_STAB = 0
    // and the query would not find the 7.
    EXPECT_EQ(t.Scalare(u"SELECT F_31_12 FROM AZ_NR_DIP WHERE ANNO = 2023 AND COD_STAB = 0"_qs).toInt(), 7);

    // A row of another company, there to show that the deletion below stays within company 1.
    t.Esegui(u"INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB) VALUES (2, 2023, 8)"_qs);
    ASSERT_TRUE(lista.EliminaPerAzienda(azienda));
    EXPECT_EQ(righe(1), QStringList());
    EXPECT_EQ(righe(2).size(), 1);
}

TEST_F(NumeroDipendenti, WholeSaveIsAllOrNothing)
{
    auto vecchia = riga(2020, 1, 1);
    VORKAN_ASSERT_OK(SalvaRecord(vecchia.get(), false, false), *vecchia);
    auto a = riga(2024, 1, 5);
    auto b = riga(2024, 5, 6);
    TRL_Azi_Nr_Dip lista(db());
    // The new rows take the place of all those of the company, so the 2020 row is gone afterwards.
    // The list gets plain pointers, while a and b stay owned by the test.
    VORKAN_ASSERT_OK(lista.SostituisciPerAzienda(1, {a.get(), b.get()}), lista);
    EXPECT_EQ(righe(1), (QStringList{u"2024/1:5"_qs, u"2024/5:6"_qs}));

    // The second insert meets the unique key: the rows stay as they were.
    auto c = riga(2025, 1, 1);
    auto d = riga(2025, 1, 2);
    // Both rows are for 2025 and site 1, so the second one collides with the first. The removal of
    // the 2024 rows and the first insert must both be undone.
    EXPECT_FALSE(lista.SostituisciPerAzienda(1, {c.get(), d.get()}));
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"IDX_AZ_NR_DIP_1"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_EQ(righe(1), (QStringList{u"2024/1:5"_qs, u"2024/5:6"_qs}));
}

// The exchange reads and writes the same in every locale.
using NumeroDipendentiXml = test::InOgniLocale<NumeroDipendenti>;
VORKAN_IN_OGNI_LOCALE(NumeroDipendentiXml);

TEST_P(NumeroDipendentiXml, XmlSiteByName)
{
    // The site code put in the row, the name expected in the XML, and the code expected when that
    // XML is read again.
    struct Caso {
        int sito;
        const char *nome;
        int riletto;
    };
    // A site of the company; one of another company's code; two sites of one name; none.
    for (const Caso &c : {Caso{5, "Magazzino", 5}, Caso{8, "", 0}, Caso{6, "Doppio", 0}, Caso{0, "", 0}}) {
        SCOPED_TRACE(c.sito);
        auto r = riga(2023, c.sito, 12);
        r->SetM_31_12(13);
        r->SetF_30_06(14);
        r->SetF_31_12(15);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("numeroDipendenti");
        r->ScriviXML(e);
        std::string figli;
        for (pugi::xml_node n : e.children())
            figli += std::string(n.name()) + "=" + n.text().get() + ";";
        // The comparison fixes the order of the elements as well as their values. The company is
        // not among them, which is why LeggiXML is given it as an argument.
        EXPECT_EQ(figli,
                  std::string("anno=2023;m_30_06=12;m_31_12=13;f_30_06=14;f_31_12=15;stabilimento=") + c.nome + ";");
        auto letta = TR_Azi_Nr_Dip::LeggiXML(e, 1, db());
        // Site 5 comes back as 5. "Doppio" fits sites 6 and 7, so it reads as 0 rather than as
        // either of them, and an empty name reads as 0 too.
        EXPECT_EQ(letta->GetCOD_STAB(), c.riletto);
        EXPECT_EQ(letta->GetF_31_12(), 15);
        EXPECT_EQ(letta->GetCOD_AZI(), 1);
    }
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("numeroDipendenti");
    // Text that is no number reads as 0, and so does a count whose element is absent; neither
    // makes the reading fail.
    e.append_child("anno").text().set("duemila");
    e.append_child("stabilimento").text().set("Doppio");
    auto letta = TR_Azi_Nr_Dip::LeggiXML(e, 1, db());
    EXPECT_EQ(letta->GetANNO(), 0);
    EXPECT_EQ(letta->GetM_30_06(), 0);
    EXPECT_EQ(letta->GetCOD_STAB(), 0);
}

} // namespace
