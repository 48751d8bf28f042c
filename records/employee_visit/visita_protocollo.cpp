// The risks and programme a visit being made takes from its employee or department.

#include "records/employee_visit/visita_protocollo.h"

#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

namespace vorkan::records {

using namespace core;

namespace {

// Works for the employee's own rows and for the department's, which offer the same getters. The
// visit's code and company are not copied here, because salva sets them on every row just before
// writing it.
void prendiEsposizione(TR_Vis_Rischio &riga, const auto &da)
{
    riga.SetCOD_RIS(da.GetCOD_RIS());
    riga.SetUMI_RIS(da.GetUMI_RIS());
    riga.SetVAL_RIS(da.GetVAL_RIS());
    riga.SetUMI_TEM(da.GetUMI_TEM());
    riga.SetVAL_TEM(da.GetVAL_TEM());
    riga.SetNOT_RIS(da.GetNOT_RIS());
}

void prendiEsame(TR_Vis_Prg_Srv_San &riga, const auto &da)
{
    riga.SetCOD_ESA(da.GetCOD_ESA());
    riga.SetCOD_SCA(da.GetCOD_SCA());
}

// L and Filtro must belong together, as the two callers below pair them. The list is returned even
// after a failed read, so zero rows alone does not mean there are none. The caller has to look at
// GetUltimoErrore first, as daRighe does.
template<class L, class Filtro> std::unique_ptr<L> righeReparto(int reparto, int mansione, int azienda, Database *db)
{
    Filtro filtro;
    filtro.SetCOD_REP(reparto);
    filtro.SetCOD_MAN(mansione);
    filtro.SetCOD_AZI(azienda);
    auto lista = std::make_unique<L>(db);
    (void)lista->Carica(filtro, false); // its rows, or none with the reason of a failed read
    return lista;
}

// The rows of the department's job role, unless `fatto` already.
template<class R, class L, class Prendi>
bool dalReparto(RigheNuovaVisita &righe, const L *daContesto, int reparto, int mansione, Prendi prendi, bool &fatto,
                std::unique_ptr<L> (*carica)(int, int, int, Database *))
{
    // Own rows are never mixed with the department's: one row already written for this kind is
    // enough to skip it.
    if (fatto)
        return true;
    // Holds the list only when the context gave none. It has to live until daRighe returns, since
    // that reads it by reference.
    std::unique_ptr<L> letta;
    if (!daContesto)
        letta = carica(reparto, mansione, righe.visita.GetCOD_AZI(), righe.db);
    return righe.daRighe<R>(daContesto ? *daContesto : *letta, prendi, fatto);
}

} // namespace

std::unique_ptr<TRL_Rep_Man_Ris> CaricaRischiReparto(int reparto, int mansione, int azienda, Database *db)
{
    return righeReparto<TRL_Rep_Man_Ris, TFiltroRepManRis>(reparto, mansione, azienda, db);
}

std::unique_ptr<TRL_Rep_Man_Prg_Srv_San> CaricaProgrammaReparto(int reparto, int mansione, int azienda, Database *db)
{
    return righeReparto<TRL_Rep_Man_Prg_Srv_San, TFiltroRepManPrgSrvSan>(reparto, mansione, azienda, db);
}

// Tries the employee's own rows first, then the department's for whichever kind is still missing.
// With two own risks and an empty own programme, `rischi` becomes true and `programma` stays
// false, so only the programme is taken from the department. An employee who is not found is no
// failure: the result is true with nothing written. When it returns false, `errore` holds the
// reason.
bool RigheNuovaVisita::protocolloDipendente(const QDate &dataMansione, bool &rischi, bool &programma,
                                            ContestoNuoveVisite *contesto)
{
    const auto esposizione = [](TR_Vis_Rischio &r, const auto &da) { prendiEsposizione(r, da); };
    const auto esame = [](TR_Vis_Prg_Srv_San &r, const auto &da) { prendiEsame(r, da); };
    const int azienda = visita.GetCOD_AZI();
    // The employee with his own lists: the run's reading, or read here.
    int reparto = 0;
    const TRL_Dip_Ris *propriRischi = nullptr;
    const TRL_Dip_Prg_Srv_San *proprioProgramma = nullptr;
    // Declared outside the branch that loads it, because the employee and the two list pointers
    // taken from it are still used further down.
    TRL_Dipendente dipendenti(db);
    TR_Dipendente *dipendente = nullptr;
    if (contesto) {
        QString motivo;
        const ProtocolloDipendente *p = contesto->Protocollo(visita.GetCOD_DIP(), azienda, motivo);
        if (!p)
            return fallita(motivo);
        if (!p->trovato)
            return true;
        reparto = p->reparto;
        propriRischi = p->rischi.get();
        proprioProgramma = p->programma.get();
    } else {
        TFiltroDipendente filtro;
        filtro.SetCodice(visita.GetCOD_DIP());
        filtro.SetCOD_AZI(azienda);
        // Code 0 skips the load, so the count below ends the work with nothing written. A load
        // that returns false without a reason is also taken as no employee found.
        if (visita.GetCOD_DIP() != 0 && !dipendenti.Carica(filtro, {}, true)
            && !dipendenti.GetUltimoErrore().isEmpty())
            return fallita(dipendenti.GetUltimoErrore());
        if (dipendenti.Conta() != 1)
            return true;
        dipendente = dipendenti.GetCorrente();
        reparto = dipendente->GetCOD_REP();
        propriRischi = dipendente->GetRischi();
        proprioProgramma = dipendente->GetPrgSrvSan();
    }
    if (!daRighe<TR_Vis_Rischio>(*propriRischi, esposizione, rischi)
        || !daRighe<TR_Vis_Prg_Srv_San>(*proprioProgramma, esame, programma))
        return false;
    int mansione = 0;
    // The job role matters only for the department's rows, so it is not looked up when both kinds
    // came from the employee.
    if (!(rischi && programma)) {
        if (contesto) {
            QString motivo;
            const std::optional<std::array<int, 3>> m
                = contesto->Mansioni(visita.GetCOD_DIP(), azienda, dataMansione, motivo);
            // No value means the reading failed, while a role of 0 inside the array means there is
            // none, which ends the work below without an error.
            if (!m)
                return fallita(motivo);
            mansione = (*m)[0];
        } else {
            mansione = dipendente->GetStoricoAllaData(dataMansione)->GetMANSION();
        }
    }
    // The employee's accessors used above report no success of their own, so a failure is looked
    // for here, before a missing role could pass for "none". With a context the employee pointer
    // is null and the reasons were already handled.
    if (dipendente && !dipendente->GetUltimoErrore().isEmpty())
        return fallita(dipendente->GetUltimoErrore());
    // Without a department or a job role the filter would take those of every one.
    if (reparto == 0 || mansione == 0)
        return true;
    // Null in two cases: without a context, where dalReparto loads the list itself, and when the
    // risks are already written, where dalReparto returns before it would load anything.
    const TRL_Rep_Man_Ris *rischiContesto
        = contesto && !rischi ? &contesto->RischiReparto(reparto, mansione, azienda) : nullptr;
    if (!dalReparto<TR_Vis_Rischio>(*this, rischiContesto, reparto, mansione, esposizione, rischi,
                                    &CaricaRischiReparto))
        return false;
    const TRL_Rep_Man_Prg_Srv_San *programmaContesto
        = contesto && !programma ? &contesto->ProgrammaReparto(reparto, mansione, azienda) : nullptr;
    return dalReparto<TR_Vis_Prg_Srv_San>(*this, programmaContesto, reparto, mansione, esame, programma,
                                          &CaricaProgrammaReparto);
}

} // namespace vorkan::records
