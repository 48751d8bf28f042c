// The copy of a visit into a new visit, with its members and child lists.

#include "records/employee_visit/visita.h"

#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/visita_membri.h"
#include "records/employee_visit/visita_protocollo.h"

#include <type_traits>

namespace vorkan::records {

using namespace core;

namespace {

// One copy under way: every row written takes the new visit's code and company; the first
// failure is kept in `errore` and stops the copy.
struct Copia : RigheNuovaVisita {
    TR_Visita &sorgente;

    Copia(TR_Visita &s, TR_Visita &nuova, Database *database)
        : RigheNuovaVisita{nuova, database, u"Copia della visita non riuscita."_qs, {}}
        , sorgente(s)
    { }

    // The source's one row of a member (or its empty record, as the accessor gives it).
    template<class R, class L, class Carica> bool membro(const char *cosa, Carica carica)
    {
        std::unique_ptr<R> origine;
        if (!membri::Membro<R, L>(sorgente, true, cosa, carica, origine))
            return fallita(sorgente.GetUltimoErrore());
        R copia(tstrInsert, db);
        copia.CreaCopia(*origine);
        return salva(copia);
    }
    // Every row of one of the source's child lists, which its accessor has just reloaded.
    template<class L> bool righe(L *lista)
    {
        using R = std::remove_pointer_t<decltype(lista->Elemento(0))>;
        bool copiate = false;
        return daRighe<R>(*lista, [](R &riga, const R &da) { riga.CreaCopia(da); }, copiate);
    }
    // The module's row of the source (or its empty record), when the module is registered
    // and the exam type asks for it.
    bool modulo(ModuloEsame m, bool azzera = false)
    {
        const OperazioniModuloEsame *op = OperazioniModulo(m);
        if (!op || !visita.PrevedeModulo(m))
            return true;
        std::unique_ptr<TMyRecord> origine;
        if (!membri::Modulo(sorgente, true, *op, origine))
            return fallita(sorgente.GetUltimoErrore());
        const std::unique_ptr<TMyRecord> copia = op->copia(*origine, db);
        op->impostaVisita(*copia, visita.GetCOD_VIS(), visita.GetCOD_AZI());
        if (azzera && op->azzeraValori)
            op->azzeraValori(*copia);
        return SalvaRecord(copia.get(), false, false) || fallita(copia->GetUltimoErrore());
    }

    // Risks and programme of the new visit, each from the first source that has rows: the
    // employee's own, then those of the department and main job role the employee had at
    // the visit date, then the source visit's.
    bool protocollo()
    {
        bool rischi = false;
        bool programma = false;
        return protocolloDipendente(visita.GetDAT_VIS(), rischi, programma)
            && (rischi || righe(sorgente.GetRischi())) && (programma || righe(sorgente.GetPrgSrvSan()));
    }
};

} // namespace

bool TR_Visita::CreaCopia(TR_Visita &sorgente, int codiceAzienda, int codiceDipendente, bool azzeraSpirometria)
{
    SetUltimoErrore({});
    if (GetStato() != tstrInsert) {
        SetUltimoErrore(u"La copia di una visita si fa su una visita nuova."_qs);
        return false;
    }
    Database *db = GetDatabase();
    UnitOfWork lavoro(db);

    TR_RecordNumerato::CreaCopia(sorgente);
    m_COD_VIS = 0;
    if (codiceAzienda != 0)
        m_COD_AZI = codiceAzienda;
    if (codiceDipendente != 0)
        m_COD_DIP = codiceDipendente;
    SetFIRMA(sorgente.GetFIRMA());
    m_NO_SCAD = false;
    m_NO_AL3B = false;
    m_DAT_SCA_FORCED = QDate();
    m_DAT_EXP = QDate();
    m_APE_CHI = 2;
    m_DES_MAC.clear();
    m_NUM_FAT.clear();
    m_ANN_FAT = 0;
    m_LAST_MODIFIED = QDate();
    m_LAST_MODIFIED_HOUR.clear();

    Copia c(sorgente, *this, db);
    const auto copiaTutto = [&] {
        if (!SalvaRecord(this, false, true))
            return c.fallita(GetUltimoErrore());
        // The modules, as the exam type asks for them.
        const auto unaRiga = [](auto &l, const TFiltroVisita &f) { return l.CaricaPerVisita(f, true); };
        if (!c.modulo(ModuloEsame::Ceca) || (EsamePrevedeESAUS() && !c.righe(sorgente.GetEsamiUrineSangue())))
            return false;
        for (ModuloEsame m : {ModuloEsame::MatriceWest, ModuloEsame::QueMusSch, ModuloEsame::QueLavNot,
                              ModuloEsame::Vestibolare, ModuloEsame::QuestionarioAGE, ModuloEsame::ArtiSuperiori,
                              ModuloEsame::Rachide, ModuloEsame::QuestionarioVDT, ModuloEsame::Visiotest,
                              ModuloEsame::DisNasali, ModuloEsame::Audit, ModuloEsame::VisMedDroghe,
                              ModuloEsame::TestDroghe, ModuloEsame::Titmus, ModuloEsame::Audio})
            if (!c.modulo(m))
                return false;
        if (!c.modulo(ModuloEsame::Spiro, azzeraSpirometria))
            return false;
        if (!IsVisitaMedica())
            return true;
        // The history of a medical visit; the risks come before the ionising-radiation
        // record, which the new visit has only when its risks include the radiation.
        return c.membro<TR_Vis_Anam_Per, TRL_Vis_Anam_Per>("personal anamnesis of the visit", unaRiga)
            && c.membro<TR_Vis_Invalidita, TRL_Vis_Invalidita>("invalidity of the visit", unaRiga)
            && c.membro<TR_Vis_Normopatologia, TRL_Vis_Normopatologia>("chronic-condition checklist of the visit",
                                                                       unaRiga)
            && c.membro<TR_Vis_Anam_Pat, TRL_Vis_Anam_Pat>("pathological anamnesis of the visit", unaRiga)
            && c.membro<TR_Vis_Anam_Fam, TRL_Vis_Anam_Fam>("family anamnesis of the visit", unaRiga)
            && c.protocollo()
            && (!HaRadiazioniIonizzanti()
                || c.membro<TR_Vis_RadIon, TRL_Vis_RadIon>("ionising-radiation record of the visit", unaRiga))
            && c.righe(sorgente.GetProtezioni()) && c.righe(sorgente.GetCancerogeni())
            && c.righe(sorgente.GetAllergie()) && c.righe(sorgente.GetSostanzeStupefacenti())
            && c.righe(sorgente.GetVaccinazioni()) && c.righe(sorgente.GetMalattieProfessionali())
            && c.righe(sorgente.GetLavoriPrecedenti()) && c.righe(sorgente.GetInfortuni())
            && c.righe(sorgente.GetDiagnosiPrincipali());
    };
    if (copiaTutto()) {
        if (lavoro.Commit())
            return true;
        c.errore = lavoro.Errore();
    }
    lavoro.Rollback();
    qCWarning(registroDipendentiVisite).noquote()
        << "copy of visit" << sorgente.GetCOD_VIS() << "not written:" << c.errore;
    // Nothing was kept: the visit is new again, its columns as copied.
    SetStato(tstrInsert);
    m_COD_VIS = 0;
    ImpostaChiave(u"COD_VIS"_qs, Valore(0));
    SetUltimoErrore(c.errore);
    return false;
}

} // namespace vorkan::records
