#include "records/employee_visit/tests/moduliditest.h"

#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/visita.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

class ModuliEsame : public VisitaConModuliTest
{
};

// The module's record follows the exam type, not the rows: a row of an exam type that
// lacks the flag is not handed out; with the flag the visit hands out a copy of it.
TEST_F(ModuliEsame, AccessorHandsOutTheRowOnlyWhenTheExamTypeAsksForIt)
{
    const int audiometria = NuovaVisita(kEsameAudiometria);
    const int medica = NuovaVisita(kEsameVisitaMedica);
    for (int v : {audiometria, medica})
        t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (%1, 1, '40');"_qs.arg(v));

    auto senzaFlag = Carica(medica);
    TR_Vis_Audio *vuoto = senzaFlag->GetCorrente()->GetAudio();
    ASSERT_NE(vuoto, nullptr);
    EXPECT_EQ(vuoto->GetCOD_VIS(), 0);
    EXPECT_EQ(vuoto->GetValore(), QString());
    EXPECT_EQ(vuoto->ValoreChiave(u"COD_VIS"_qs).toInt(), 0);

    auto conFlag = Carica(audiometria);
    TR_Visita *visita = conFlag->GetCorrente();
    TR_Vis_Audio *audio = visita->GetAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetCOD_VIS(), audiometria);
    EXPECT_EQ(audio->GetValore(), u"40"_qs);
    EXPECT_EQ(audio->GetStato(), tstrInsert);
    // The copy names the stored row: saved as loaded, it rewrites that row.
    audio->SetValore(u"55"_qs);
    audio->SetStato(tstrUpdate);
    VORKAN_EXPECT_OK(SalvaRecord(audio, false, false), audio);
    EXPECT_EQ(t.Scalare(u"SELECT MPB_DX FROM VIS_AUDIO WHERE COD_VIS = %1"_qs.arg(audiometria)).toString(), u"55"_qs);
    // A record handed out stays as it was when the accessor is called again.
    TR_Vis_Audio *ancora = visita->GetAudio();
    EXPECT_NE(ancora, audio);
    EXPECT_EQ(audio->GetValore(), u"55"_qs);
    EXPECT_EQ(ancora->GetValore(), u"55"_qs);

    // A kind nobody registered has no record.
    EXPECT_EQ(visita->GetCeca(), nullptr);
}

// Two rows of one visit, where duplicates kept the start-up from adding the table's
// unique key, are no row to hand out.
TEST_F(ModuliEsame, TwoRowsOfAOneRowModuleGiveAnEmptyRecord)
{
    t.Esegui(u"DROP INDEX UNQ_VIS_QUE_VDT_VISITA"_qs);
    const int v = NuovaVisita(kEsameQuestionarioVDT);
    auto lista = Carica(v);
    t.Esegui(u"INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (%1, 1, 'S');"_qs.arg(v));
    EXPECT_EQ(lista->GetCorrente()->GetQuestionarioVDT()->GetValore(), u"S"_qs);
    t.Esegui(u"INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (%1, 1, 'N');"_qs.arg(v));
    TR_Vis_Questionario_VDT *vuoto = lista->GetCorrente()->GetQuestionarioVDT();
    EXPECT_EQ(vuoto->GetValore(), QString());
    EXPECT_EQ(vuoto->GetCOD_VIS(), 0);
}

// The registry's operations: the record, its rows by visit and its XML.
TEST_F(ModuliEsame, RegisteredOperationsLoadAndTravelInXml)
{
    const OperazioniModuloEsame *op = OperazioniModulo(ModuloEsame::Audio);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->tabella, u"VIS_AUDIO"_qs);
    t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (5, 1, '40');"
             "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (5, 2, '30');"
             "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (6, 1, '20');"_qs);
    const auto righe = op->caricaPerVisita(db(), PerVisita(5, 1), true);
    ASSERT_EQ(righe->Conta(), 1);
    auto *letto = static_cast<TMyRecord *>(righe->Elemento(0));
    EXPECT_EQ(static_cast<TR_Vis_Audio *>(op->comeClasse(letto))->GetValore(), u"40"_qs);

    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("audiometria");
    op->scriviXML(*letto, nodo);
    EXPECT_EQ(Figli(nodo), QStringList{u"MPB_DX=40"_qs});
    QString errore;
    const std::unique_ptr<TMyRecord> riletto = op->leggiXML(nodo, 2, 9, db(), errore);
    auto *audio = static_cast<TR_Vis_Audio *>(op->comeClasse(riletto.get()));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetCOD_AZI(), 2);
    EXPECT_EQ(audio->GetCOD_VIS(), 9);
    EXPECT_EQ(audio->GetValore(), u"40"_qs);
    EXPECT_EQ(audio->GetStato(), tstrInsert);
    // Its rows are those of its table, which the visit's delete removes.
    EXPECT_FALSE(op->cancellaPerVisite);
}

// The members of this layer and the child lists follow their tests too.
TEST_F(ModuliEsame, MembersAndListsOfAMedicalVisitOnly)
{
    const int medica = NuovaVisita(kEsameMedicaConModuli);
    const int audiometria = NuovaVisita(kEsameAudiometria);
    for (int v : {medica, audiometria})
        t.Esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'asma');"
                 "INSERT INTO VIS_RIE_TRA (COD_VIS, COD_AZI, NAZIONE) VALUES (%1, 1, 'Kenya');"
                 "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (%1, 1, 'ECG');"
                 "INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_PRO, COD_AZI) VALUES (%1, 3, 1);"
                 "INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'ipertensione');"
                 "INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG) VALUES (%1, 1, 4, 1);"_qs.arg(v));

    auto lm = Carica(medica);
    TR_Visita *m = lm->GetCorrente();
    EXPECT_EQ(m->GetAnamPat()->GetANA_PAT(), u"asma"_qs);
    EXPECT_EQ(m->GetRieTra()->GetNAZIONE(), u"Kenya"_qs);
    EXPECT_EQ(m->GetEsaInt()->GetESA_INT(), u"ECG"_qs);
    EXPECT_EQ(m->GetProtezioni()->Conta(), 1);
    EXPECT_EQ(m->GetDiagnosiPrincipali()->Conta(), 1);
    EXPECT_EQ(m->GetEsamiUrineSangue()->Conta(), 1);
    // No ionising-radiation risk, no record of it, even with its row.
    t.Esegui(u"INSERT INTO VIS_RAD_ION (COD_VIS, COD_AZI, CLASSIFICAZ) VALUES (%1, 1, 'A');"_qs.arg(medica));
    EXPECT_EQ(m->GetRadIon()->GetCLASSIFICAZ(), QString());
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, %2, 1);"_qs.arg(medica).arg(
        kRischioRadiazioni));
    EXPECT_EQ(m->GetRadIon()->GetCLASSIFICAZ(), u"A"_qs);

    // An audiometry has no history, travel return or blood exams; its lists stay as they were.
    auto la = Carica(audiometria);
    TR_Visita *a = la->GetCorrente();
    EXPECT_EQ(a->GetAnamPat()->GetANA_PAT(), QString());
    EXPECT_EQ(a->GetRieTra()->GetNAZIONE(), QString());
    EXPECT_EQ(a->GetEsaInt()->GetESA_INT(), QString());
    EXPECT_EQ(a->GetProtezioni()->Conta(), 0);
    EXPECT_EQ(a->GetDiagnosiPrincipali()->Conta(), 0);
    EXPECT_EQ(a->GetEsamiUrineSangue()->Conta(), 0);
}

TEST_F(ModuliEsame, VaccinationAndRadiationQuestions)
{
    const int v = NuovaVisita(kEsameVisitaMedica);
    t.Esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_VAC, DAT_VAC, PER_VAC, COD_AZI)"
             " VALUES (%1, 1, '01/01/2020', '', 1);"
             "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_VAC, DAT_VAC, PER_VAC, COD_AZI)"
             " VALUES (%1, 2, '01/01/2021', '', 1);"
             "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, %2, 1);"_qs.arg(v).arg(kRischioRumore));
    auto lista = Carica(v);
    TR_Visita *visita = lista->GetCorrente();
    const struct {
        int tipo;
        bool atteso;
    } casi[] = {{0, false}, {11, false}, {1, true}, {4, true}, {3, false}, {10, false}};
    for (const auto &c : casi)
        EXPECT_EQ(visita->HaVaccinazione(c.tipo), c.atteso) << c.tipo;

    EXPECT_FALSE(visita->HaRadiazioniIonizzanti());
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%1, %2, 1);"_qs.arg(v).arg(
        kRischioRadiazioni));
    EXPECT_TRUE(visita->HaRadiazioniIonizzanti());
    // Not a medical visit: the lists are not read, so neither answer is yes.
    const int audiometria = NuovaVisita(kEsameAudiometria);
    t.Esegui(u"UPDATE VIS_RISCHI SET COD_VIS = %1;"
             "UPDATE VIS_VACCINAZIONI SET COD_VIS = %1;"_qs.arg(audiometria));
    auto altra = Carica(audiometria);
    EXPECT_FALSE(altra->GetCorrente()->HaRadiazioniIonizzanti());
    EXPECT_FALSE(altra->GetCorrente()->HaVaccinazione(1));
}

} // namespace
