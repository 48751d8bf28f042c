/*
 * Checks what is attached to a job role within a department: exam protocol, vaccinations, risks,
 * the role itself and its description. Records are saved through SalvaRecord, loaded again by
 * filter, and compared with the stored columns read in plain SQL. Visit kinds, vaccinations and
 * obligations are numbers in memory and letters in the tables. Deleting by department removes the
 * rows of that department only and answers false when there is nothing to delete.
 */
#include "records/company/mansionireparto.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <QMap>

#include <tuple>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Adds helpers that each save one new row for company 1, so the tests list only the values that
// matter to them. They go through the records, which means the numbers given are turned into
// letters on the way.
class MansioniReparto : public test::ProvaAziende
{
protected:
    void protocollo(int rep, int man, int esa, int sca, int tipVim)
    {
        TR_Rep_Man_Prg_Srv_San r(tstrInsert, db());
        r.SetCOD_REP(rep);
        r.SetCOD_MAN(man);
        r.SetCOD_ESA(esa);
        r.SetCOD_SCA(sca);
        r.SetCOD_AZI(1);
        r.SetTIP_VIM(tipVim);
        VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    }
    void vaccinazione(int rep, int man, int vac, int obb)
    {
        TR_Rep_Man_Vac v(tstrInsert, db());
        v.SetCOD_REP(rep);
        v.SetCOD_MAN(man);
        v.SetCOD_VAC(vac);
        v.SetTIP_OBB(obb);
        v.SetCOD_AZI(1);
        VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    }
};

TEST_F(MansioniReparto, ProtocolKeepsVisitKindAndBothPeriodicities)
{
    protocollo(10, 1, 2, 1, 0);
    // Same department, role and exam as the row before: both can be stored because the periodicity
    // is part of the key.
    protocollo(10, 1, 2, 2, 2);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE TIP_VIM = '' AND COD_SCA = 1"_qs).toInt(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_VIM FROM REP_MAN_PRG_SRV_SAN WHERE COD_SCA = 2"_qs).toString(), u"R"_qs);
    // Written in plain SQL to get a letter into the table that the record would not produce from a
    // visit kind.
    t.Esegui(
        u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 3, 2, 1, 1, 'X')"_qs);

    TRL_Rep_Man_Prg_Srv_San lista(db());
    TFiltroRepManPrgSrvSan filtro;
    filtro.SetCOD_REP(10);
    filtro.SetCOD_ESA(2);
    ASSERT_TRUE(lista.Carica(filtro, false));
    ASSERT_EQ(lista.Conta(), 3);
    // The load is given no order, so the rows are identified by role times ten plus periodicity:
    // role 1 with periodicity 2 gives 12, role 3 with periodicity 1 gives 31.
    QMap<int, int> tipi; // periodicity, job role -> visit kind
    for (int i = 0; i < lista.Conta(); ++i)
        tipi[lista.Elemento(i)->GetCOD_MAN() * 10 + lista.Elemento(i)->GetCOD_SCA()] = lista.Elemento(i)->GetTIP_VIM();
    EXPECT_EQ(tipi.value(11), 0);
    EXPECT_EQ(tipi.value(12), 2);
    EXPECT_EQ(tipi.value(31), 0); // an unknown letter reads as any kind

    TFiltroRepManPrgSrvSan cerca;
    cerca.SetCOD_REP(10);
    cerca.SetCOD_MAN(1);
    cerca.SetCOD_ESA(2);
    cerca.SetCOD_SCA(2);
    cerca.SetCOD_AZI(1);
    // The search runs over the rows already loaded and needs the full key, since role 1 has two
    // rows for exam 2.
    TR_Rep_Man_Prg_Srv_San *trovato = lista.Cerca(cerca);
    ASSERT_NE(trovato, nullptr);
    EXPECT_EQ(trovato->GetScadenza()->GetDESCRIZ(), u"BIENNALE"_qs);
    EXPECT_EQ(trovato->GetEsame()->GetDESCRIZ(), u"AUDIOMETRIA"_qs);
    EXPECT_EQ(trovato->GetMansione()->GetDESCRIZ(), u"MAGAZZINIERE"_qs);
    // The company criterion 0 matches only 0.
    cerca.SetCOD_AZI(0);
    EXPECT_EQ(lista.Cerca(cerca), nullptr);
    // A failed search leaves the list past its end, so the current record must not be relied on
    // afterwards.
    EXPECT_TRUE(lista.Fine());
}

TEST_F(MansioniReparto, VaccinationLettersAndUpdateByLoadedLetter)
{
    vaccinazione(10, 1, 10, 3);
    vaccinazione(10, 1, 1, 1);
    vaccinazione(11, 2, 3, 3);
    // The letter C has a meaning of its own in each column: vaccination 10 in COD_VAC, obligation
    // 3 in TIP_OBB.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REP_MAN_VAC WHERE COD_VAC = 'C' AND TIP_OBB = 'C'"_qs).toInt(), 1);

    TRL_Rep_Man_Vac lista(db());
    TFiltroRepManVac soloObbligo;
    soloObbligo.SetTIP_OBB(3);
    ASSERT_TRUE(lista.Carica(soloObbligo, false));
    // Obligation 3 was given to vaccination 10 in department 10 and to vaccination 3 in department
    // 11; the row with obligation 1 is left out.
    EXPECT_EQ(lista.Conta(), 2);

    TFiltroRepManVac filtro;
    filtro.SetCOD_REP(10);
    filtro.SetCOD_VAC(10);
    ASSERT_TRUE(lista.Carica(filtro, true));
    TR_Rep_Man_Vac *v = lista.GetCorrente();
    EXPECT_EQ(v->GetCOD_VAC(), 10);
    EXPECT_EQ(v->GetTIP_OBB(), 3);
    // The field gives the number, but the stored key keeps the letter as it is in the table, which
    // is what the update searches for.
    EXPECT_EQ(v->ValoreChiave(u"COD_VAC"_qs).toString(), u"C"_qs);
    // The row is found under C and becomes R, the letter of vaccination 5. Searching with the new
    // letter would find no row.
    v->SetCOD_VAC(5);
    v->SetTIP_OBB(1);
    VORKAN_ASSERT_OK(SalvaRecord(v, false, false), v);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REP_MAN_VAC WHERE COD_VAC = 'C'"_qs).toInt(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_OBB FROM REP_MAN_VAC WHERE COD_VAC = 'R'"_qs).toString(), u"O"_qs);
    EXPECT_EQ(t.Conta(u"REP_MAN_VAC"_qs), 3);
}

TEST_F(MansioniReparto, RisksByJobRoleAndDepartment)
{
    // Three rows belong to department 10, two of them to role 1, and one row to department 11; the
    // counts below follow from this.
    for (auto [rep, man, ris] : {std::tuple{10, 1, 5}, {10, 2, 5}, {11, 1, 5}, {10, 1, 6}}) {
        TR_Rep_Man_Ris r(tstrInsert, db());
        r.SetCOD_REP(rep);
        r.SetCOD_MAN(man);
        r.SetCOD_RIS(ris);
        r.SetCOD_AZI(1);
        r.SetVAL_RIS(u"85,5 dB(A) oltre"_qs);
        // The apostrophe has to survive being written to the table and read back.
        r.SetNOT_RIS(u"l'uso di cuffie"_qs);
        r.SetVAL_TEM(4);
        VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    }
    TRL_Rep_Man_Ris lista(db());
    TFiltroRepMansioni perMansione;
    perMansione.SetCOD_REP(10);
    perMansione.SetCOD_MAN(1);
    ASSERT_TRUE(lista.CaricaPerMansione(perMansione, false));
    EXPECT_EQ(lista.Conta(), 2);
    EXPECT_EQ(lista.Elemento(0)->GetVAL_RIS(), u"85,5 dB(A)"_qs); // cut to 10 characters
    EXPECT_EQ(lista.Elemento(0)->GetNOT_RIS(), u"l'uso di cuffie"_qs);
    EXPECT_EQ(lista.Elemento(0)->GetVAL_TEM(), 4);

    TFiltroReparto reparto;
    reparto.SetCodice(10);
    reparto.SetCOD_AZI(1);
    ASSERT_TRUE(lista.CaricaPerReparto(reparto, false));
    // The role is no longer a criterion, so risk 5 of role 2 joins the two rows of role 1.
    EXPECT_EQ(lista.Conta(), 3);
    EXPECT_TRUE(lista.EliminaPerReparto(reparto));
    // What remains is the row of department 11.
    EXPECT_EQ(t.Conta(u"REP_MAN_RIS"_qs), 1);
    // Without a department nothing is loaded for deletion.
    EXPECT_FALSE(lista.EliminaPerReparto(TFiltroReparto()));
    EXPECT_EQ(t.Conta(u"REP_MAN_RIS"_qs), 1);
}

TEST_F(MansioniReparto, JobRolesAndDescriptions)
{
    for (int man : {1, 2}) {
        TR_Rep_Mansioni m(tstrInsert, db());
        m.SetCOD_REP(10);
        m.SetCOD_MAN(man);
        m.SetCOD_AZI(1);
        ASSERT_TRUE(SalvaRecord(&m, false, false));
    }
    TR_Rep_Mansioni doppia(tstrInsert, db());
    doppia.SetCOD_REP(10);
    doppia.SetCOD_MAN(1);
    doppia.SetCOD_AZI(1);
    EXPECT_FALSE(SalvaRecord(&doppia, false, false));
    // The refusal leaves its reason on the record that failed.
    EXPECT_FALSE(doppia.GetUltimoErrore().isEmpty());

    TRL_Rep_Mansioni mansioni(db());
    ASSERT_TRUE(mansioni.Carica(TFiltroRepMansioni(), false));
    EXPECT_EQ(mansioni.Conta(), 2);

    TRL_Rep_Man_Des descrizioni(db());
    TFiltroReparto reparto;
    reparto.SetCodice(10);
    // No description is stored yet, so there is nothing to delete.
    EXPECT_FALSE(descrizioni.EliminaPerReparto(reparto));

    // Quotes and both kinds of line ending must come back exactly as written.
    const QString testo = u"Carico e scarico dell'area 'B'\nturni di notte\r\nfine"_qs;
    TR_Rep_Man_Des d(tstrInsert, db());
    d.SetCOD_REP(10);
    d.SetCOD_MAN(2);
    d.SetCOD_AZI(1);
    d.SetDES_MAN(testo);
    VORKAN_ASSERT_OK(SalvaRecord(&d, false, false), d);
    ASSERT_TRUE(descrizioni.CaricaPerReparto(reparto, true));
    EXPECT_EQ(descrizioni.GetCorrente()->GetDES_MAN(), testo);

    TR_Rep_Man_Des copia(tstrInsert, db());
    // The source is a record of another type: nothing is taken from it, not even department 10,
    // which both types have.
    copia.CreaCopia(*mansioni.Elemento(0));
    EXPECT_EQ(copia.GetCOD_REP(), 0);
    EXPECT_TRUE(copia.GetDES_MAN().isEmpty());
    copia.CreaCopia(*descrizioni.GetCorrente());
    EXPECT_EQ(copia.GetDES_MAN(), testo);
    // The copy takes the values but not the state, so it would still be saved as a new row
    // although its source was loaded.
    EXPECT_EQ(copia.GetStato(), tstrInsert);
}

} // namespace
