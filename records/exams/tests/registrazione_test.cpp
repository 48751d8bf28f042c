/*
 * Exercises the operations that each exam module offers on a temporary archive with one visit,
 * number 120 of company 7, and one row each in VIS_AUDIO, VIS_SPIRO and VIS_COVID. The first test
 * runs the same steps over the three modules: load the visit's row, copy it to visit 121 and,
 * where XML is offered, carry it to visit 122. The second deletes the visit and expects the three
 * tables to end empty. The fixture registers the modules before each test and takes these three
 * out afterwards.
 */
#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_spiro.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Registrazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        RegistraModuliEsami();
        // Dates in the SQL text are month first, so '03/15/2024' is 15 March. FVC_M is text with a
        // decimal comma, and a later check expects the copy to keep it as "4,2".
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (7, 'Officine Sarde');"
                 "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (120, 7, 1, 1, '03/15/2024');"
                 "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (120, 7, 'ipoacusia');"
                 "INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, FVC_M) VALUES (120, 7, '4,2');"
                 "INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG) VALUES (120, 7, 'S');"_qs);
    }
    void TearDown() override
    {
        for (ModuloEsame m : {ModuloEsame::Audio, ModuloEsame::Spiro, ModuloEsame::Covid})
            RimuoviModuloEsame(m);
    }
    static TFiltroVisita Visita()
    {
        TFiltroVisita f;
        f.SetCodice(120);
        f.SetCOD_AZI(7);
        return f;
    }
};

TEST_F(Registrazione, ModulesCopyLoadAndTravelInTheVisitXmlAsTheyShould)
{
    const struct {
        ModuloEsame modulo;
        QString tabella;
        // False means that both XML operations must be absent. The XML steps below are skipped for
        // such a module, so its table ends with two rows instead of three.
        bool xml;
    } casi[] = {
        {ModuloEsame::Audio, u"VIS_AUDIO"_qs, true},
        {ModuloEsame::Spiro, u"VIS_SPIRO"_qs, true},
        {ModuloEsame::Covid, u"VIS_COVID"_qs, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tabella.toStdString());
        const OperazioniModuloEsame *op = OperazioniModulo(c.modulo);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->tabella, c.tabella);
        EXPECT_EQ(bool(op->scriviXML), c.xml);
        EXPECT_EQ(bool(op->leggiXML), c.xml);
        auto lista = op->caricaPerVisita(db(), Visita(), true);
        ASSERT_EQ(lista->Conta(), 1);
        auto copia = op->copia(*static_cast<TMyRecord *>(lista->Elemento(0)), db());
        // The copy has to be moved to visit 121 before it is saved: the table then holds the rows
        // of 120 and 121, which is the count of 2 checked next. That count must come before the
        // XML part adds a row for 122.
        op->impostaVisita(*copia, 121, 7);
        ASSERT_TRUE(SalvaRecord(copia.get(), false, false)) << copia->GetUltimoErrore().toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM "_qs + c.tabella).toInt64(), 2);
        if (c.xml) {
            pugi::xml_document doc;
            pugi::xml_node nodo = doc.append_child("modulo");
            op->scriviXML(*static_cast<TMyRecord *>(lista->Elemento(0)), nodo);
            QString errore;
            // The company and the visit of the new record come from the arguments, not from the
            // node, so a record written for visit 120 can be read in for 122.
            auto letto = op->leggiXML(nodo, 7, 122, db(), errore);
            ASSERT_TRUE(letto) << errore.toStdString();
            ASSERT_TRUE(SalvaRecord(letto.get(), false, false)) << letto->GetUltimoErrore().toStdString();
        }
    }
    // The two values prove different ways: the diagnosis reached visit 122 through XML, the
    // spirometry value reached visit 121 through the copy.
    EXPECT_EQ(t.Scalare(u"SELECT DIAGN FROM VIS_AUDIO WHERE COD_VIS = 122"_qs).toString(), u"ipoacusia"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT FVC_M FROM VIS_SPIRO WHERE COD_VIS = 121"_qs).toString(), u"4,2"_qs);

    // The spirometry's copy may leave its values behind.
    const OperazioniModuloEsame *spiro = OperazioniModulo(ModuloEsame::Spiro);
    ASSERT_TRUE(spiro->azzeraValori);
    TR_Vis_Spiro s(tstrInsert, db());
    s.SetFVC_M(u"4"_qs);
    s.SetPESO(80);
    spiro->azzeraValori(s);
    EXPECT_TRUE(s.GetFVC_M().isEmpty());
    // The reset is selective: FVC_M is emptied while PESO keeps its 80.
    EXPECT_EQ(s.GetPESO(), 80);
}

TEST_F(Registrazione, VisitDeleteTakesTheModulesRows)
{
    TRL_Visita visite(db());
    TFiltroVisita f;
    f.SetCodice(120);
    ASSERT_TRUE(visite.Carica(f, {}, false, true));
    TR_Visita *visita = visite.GetCorrente();
    // The record is loaded first and then marked for deletion, and Cancella is called on it in
    // that state.
    visita->SetStato(tstrDelete);
    ASSERT_TRUE(visita->Cancella()) << visita->GetUltimoErrore().toStdString();
    for (const char *tabella : {"VIS_AUDIO", "VIS_SPIRO", "VIS_COVID"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 0) << tabella;
}

} // namespace
