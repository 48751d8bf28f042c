/*
 * Saves the visit window by moving the pages' fields into the records in memory and then passing
 * those records to the service that writes them. SalvaVisita drives it: SalvaDatiDaVideo checks
 * and stores the fields group by group, and DatiSalvataggio collects the records in writing order.
 * The steps share m_visita and m_liste, while m_moduli tells which modules the visit has and so
 * which records are made and written. An error message from a page ends the save before the
 * service is called.
 */
#include "forms/visit/f_visita.h"

#include "core/base/notificatore.h"
#include "core/services/scadenze.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/paginacampi.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace vorkan::forms {

namespace {

using F = core::FlagEsame;
using records::ModuloEsame;

// In the order the storing copies them.
constexpr GruppoCampi kGruppi[] = {
    GruppoCampi::Generale,
    // The medical visit's sections and the drug use of the toxicology visit's page.
    GruppoCampi::VisitaMedica,
    GruppoCampi::Audit,
    GruppoCampi::DisNasali,
    GruppoCampi::QuestionarioVDT,
    GruppoCampi::ValutazioneErgoftalmologica,
    GruppoCampi::EsitiAll3b,
    GruppoCampi::TestDroghe,
    GruppoCampi::VisMedDroghe,
    GruppoCampi::Vestibolare,
    GruppoCampi::QueLavNot,
    GruppoCampi::QuestionarioAGE,
    GruppoCampi::Audio,
    GruppoCampi::SchedaAudiologica,
    GruppoCampi::Spirometria,
    GruppoCampi::RadiazioniIonizzanti,
    GruppoCampi::MatriceWest,
    GruppoCampi::SonnoOsas,
    GruppoCampi::RieTra,
    GruppoCampi::Ceca,
    GruppoCampi::Covid,
};

// The modules in the order the save writes them (the ionising radiation and the return from
// abroad, which are no registry kinds, at their places).
enum class Posto { RadIon, RieTra };
// With registro true only modulo counts, with registro false only posto; the other member is a
// filler, such as Audio in the two entries outside the registry.
struct ModuloInOrdine {
    bool registro;
    ModuloEsame modulo;
    Posto posto;
};
constexpr ModuloInOrdine Reg(ModuloEsame m) { return {true, m, Posto::RadIon}; }
// DatiSalvataggio takes its modules from this table alone, so a module without an entry here is
// not passed on for writing even when the visit has it.
constexpr ModuloInOrdine kOrdineScrittura[] = {
    {false, ModuloEsame::Audio, Posto::RadIon},
    Reg(ModuloEsame::Covid),
    Reg(ModuloEsame::Ceca),
    {false, ModuloEsame::Audio, Posto::RieTra},
    Reg(ModuloEsame::SonnoOsas),
    Reg(ModuloEsame::MatriceWest),
    Reg(ModuloEsame::QueMusSch),
    Reg(ModuloEsame::QueLavNot),
    Reg(ModuloEsame::Vestibolare),
    Reg(ModuloEsame::QuestionarioAGE),
    Reg(ModuloEsame::ArtiSuperiori),
    Reg(ModuloEsame::Rachide),
    Reg(ModuloEsame::EsitiAll3b),
    Reg(ModuloEsame::DisNasali),
    Reg(ModuloEsame::QuestionarioVDT),
    Reg(ModuloEsame::Audit),
    Reg(ModuloEsame::TestDroghe),
    Reg(ModuloEsame::VisMedDroghe),
    Reg(ModuloEsame::Titmus),
    Reg(ModuloEsame::Visiotest),
    Reg(ModuloEsame::Audio),
    Reg(ModuloEsame::Spiro),
};

// Travels as a function pointer beside its record, so the codes can be set without knowing the
// record's class; a visit saved for the first time gets its code only during the writing. The cast
// is unchecked: R must be the record's real class.
template<class R> void ImpostaVisita(core::TMyRecord &r, int visita, int azienda)
{
    static_cast<R &>(r).SetCOD_VIS(visita);
    static_cast<R &>(r).SetCOD_AZI(azienda);
}

// The one-row list's record, made (state 1, the visit's codes) when the list has none.
template<class R, class L> void Assicura(L &lista, int visita, int azienda, core::Database *db)
{
    // An existing record is left as it is, codes included, so calling this again on later saves
    // adds nothing.
    if (lista.Conta() > 0)
        return;
    auto r = std::make_unique<R>(core::tstrInsert, db);
    r->SetCOD_VIS(visita);
    r->SetCOD_AZI(azienda);
    lista.Aggiungi(std::move(r));
    lista.Primo();
}

} // namespace

// Checks or stores one group of fields, as soloControllo says. errore goes in and out: once it
// holds a message the remaining pages are passed over, so the first message is the one the user
// gets.
void TF_Visita::memorizzaGruppo(GruppoCampi gruppo, bool soloControllo, QString &errore)
{
    // A group that is not active is neither checked nor stored, so its fields cannot block the
    // save.
    if (!GruppoAttivo(gruppo, true))
        return;
    if (gruppo == GruppoCampi::Generale) {
        // The header's fields, then the general page's.
        for (PaginaCampi *pagina : {static_cast<PaginaCampi *>(ui.Panel3), static_cast<PaginaCampi *>(ui.DatiVisita)})
            if (errore.isEmpty())
                errore = soloControllo ? pagina->Controlla() : pagina->Memorizza(*m_liste, *m_visita);
        return;
    }
    // Only groups for which paginaDelGruppo finds no page go on to the cases below.
    if (PaginaCampi *pagina = paginaDelGruppo(gruppo)) {
        if (errore.isEmpty())
            errore = soloControllo ? pagina->Controlla() : pagina->Memorizza(*m_liste, *m_visita);
        return;
    }
    // These fields sit on the general page but are a group of their own, so they can be active or
    // not apart from the rest of that page.
    if (gruppo == GruppoCampi::EsitiAll3b) {
        if (errore.isEmpty())
            errore = soloControllo ? ui.DatiVisita->ControllaEsiti() : ui.DatiVisita->MemorizzaEsiti(*m_liste, *m_visita);
        return;
    }
    if (gruppo == GruppoCampi::VisitaMedica) {
        // The setting goes to the check and to the storing alike, so both passes work on the same
        // choice.
        const bool nuovoEsame = Impostazioni().GetNEW_ESA_OBB();
        const CampiMappati &droghe = ui.VisitaMedicaDroghe->CampiDellaVisitaMedica();
        if (errore.isEmpty())
            errore = soloControllo ? ui.VisitaMedica->Controlla(nuovoEsame)
                                   : ui.VisitaMedica->Memorizza(*m_liste, *m_visita, nuovoEsame);
        if (errore.isEmpty())
            errore = soloControllo ? droghe.Controlla() : droghe.Memorizza(*m_liste, *m_visita);
    }
}

// Makes the records missing for the visit's modules, with the codes m_visita has at this moment.
// The company code must therefore be settled first, and the module groups stored afterwards.
void TF_Visita::assicuraRecordModuli()
{
    const int visita = m_visita->GetCOD_VIS();
    const int azienda = m_visita->GetCOD_AZI();
    ListeVisita &l = *m_liste;
    if (m_moduli.visitaMedica) {
        Assicura<records::TR_Vis_Anam_Per>(l.ListaAnamPer(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Invalidita>(l.ListaInvalidita(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Normopatologia>(l.ListaNormopatologia(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Anam_Pat>(l.ListaAnamPat(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Anam_Fam>(l.ListaAnamFam(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Esa_Int>(l.ListaEsaInt(), visita, azienda, m_db);
        Assicura<records::TR_Vis_Tox_Alc>(l.ListaToxAlc(), visita, azienda, m_db);
    }
    // Runs over the enum by number, which needs the module values to be contiguous from 0.
    for (int m = 0; m < records::NumeroModuliEsame; ++m)
        if (m_moduli.Prevede(ModuloEsame(m)))
            (void)l.AssicuraModulo(ModuloEsame(m), visita, azienda);
    if (m_moduli.Ha(F::RIE_TRA))
        Assicura<records::TR_Vis_Rie_Tra>(l.ListaRieTra(), visita, azienda, m_db);
    if (m_moduli.radiazioniIonizzanti)
        Assicura<records::TR_Vis_RadIon>(l.ListaRadIon(), visita, azienda, m_db);
}

// The order of the steps matters: check all groups, store the general one, settle company and due
// date, make the module records, store the other groups. The due date needs the general fields,
// and the module pages store into lists that must already have their records.
core::Esito TF_Visita::SalvaDatiDaVideo()
{
    // Checked before any record changes: a field to correct leaves them all as they were.
    QString errore;
    for (GruppoCampi g : kGruppi)
        memorizzaGruppo(g, true, errore);
    if (!errore.isEmpty())
        return core::Esito::fallito(errore);

    records::TR_Visita &v = *m_visita;
    // A visit without a company takes the employee's, and m_codiceAzienda follows because the
    // window uses it as the key of its lists. If the employee has none either, the code stays 0.
    if (v.GetCOD_AZI() == 0 && m_dipendente && m_dipendente->GetCOD_AZI() != 0) {
        v.SetCOD_AZI(m_dipendente->GetCOD_AZI());
        m_codiceAzienda = v.GetCOD_AZI();
    }
    memorizzaGruppo(GruppoCampi::Generale, false, errore);
    // The due date from the date and the periodicity just stored.
    const int mesi = ui.Panel3->MesiPeriodicita(v.GetCOD_SCA());
    // Three cases: with a periodicity the due date is computed again; without one it is cleared,
    // unless the setting is on, and then the date already in the record stays.
    if (mesi > 0)
        v.SetDAT_SCAD(core::CalcolaDataScadenza(v.GetDAT_VIS(), mesi));
    else if (!Impostazioni().GetDUP_DAT_VIS_1T())
        v.SetDAT_SCAD(QDate());

    assicuraRecordModuli();
    for (GruppoCampi g : kGruppi)
        if (g != GruppoCampi::Generale)
            memorizzaGruppo(g, false, errore);
    // Storing can still give a message after a passed check. The save then stops before the
    // service, but records in memory may already have changed.
    return errore.isEmpty() ? core::Esito::riuscito() : core::Esito::fallito(errore);
}

// The result holds plain pointers into m_liste and into esami and owns none of them. The caller
// must keep esami alive until the service has finished.
services::DatiSalvataggioVisita TF_Visita::DatiSalvataggio(std::vector<std::unique_ptr<records::TR_Vis_Esaus>> &esami)
{
    services::DatiSalvataggioVisita d;
    ListeVisita &l = *m_liste;
    for (const ModuloInOrdine &m : kOrdineScrittura) {
        // A module is added only if the visit has it and its record exists; a missing one leaves
        // no gap and the others keep their order.
        if (m.registro) {
            const records::OperazioniModuloEsame *op = records::OperazioniModulo(m.modulo);
            if (op && m_moduli.Prevede(m.modulo))
                if (core::TMyRecord *r = l.Modulo(m.modulo))
                    d.moduli.push_back({r, op->impostaVisita});
        } else if (m.posto == Posto::RadIon && m_moduli.radiazioniIonizzanti && l.RadIon()) {
            d.moduli.push_back({l.RadIon(), &ImpostaVisita<records::TR_Vis_RadIon>});
        } else if (m.posto == Posto::RieTra && m_moduli.Ha(F::RIE_TRA) && l.RieTra()) {
            d.moduli.push_back({l.RieTra(), &ImpostaVisita<records::TR_Vis_Rie_Tra>});
        }
    }

    // The flag travels apart from the list, so a visit that has the module but no exams can be
    // told from one without the module.
    d.scriviEsamiUrineSangue = m_moduli.Ha(F::ESAUS);
    esami.clear();
    if (d.scriviEsamiUrineSangue) {
        esami = ui.EsamiUrineSangue->Memorizza(m_db);
        for (const auto &e : esami)
            d.esamiUrineSangue.push_back(e.get());
    }

    // The list pointers below are filled only for a medical visit; otherwise they keep their
    // defaults, and the flag has to be looked at before they are used.
    d.visitaMedica = m_moduli.visitaMedica;
    if (d.visitaMedica) {
        d.anamPer = &l.ListaAnamPer();
        d.invalidita = &l.ListaInvalidita();
        d.normopatologia = &l.ListaNormopatologia();
        d.anamPat = &l.ListaAnamPat();
        d.anamFam = &l.ListaAnamFam();
        d.esaInt = &l.ListaEsaInt();
        d.toxAlc = &l.ListaToxAlc();
        d.rischi = &l.Rischi();
        d.protezioni = &l.Protezioni();
        d.cancerogeni = &l.Cancerogeni();
        d.allergie = &l.Allergie();
        d.sostanzeStupefacenti = &l.SostanzeStupefacenti();
        d.vaccinazioni = &l.Vaccinazioni();
        d.malattieProfessionali = &l.MalattieProfessionali();
        d.lavoriPrecedenti = &l.LavoriPrecedenti();
        d.infortuni = &l.Infortuni();
        d.programma = &l.PrgSrvSan();
        // The main diagnoses come straight from the page's section, unlike the lists above, which
        // come from m_liste.
        d.diagnosiPrincipali = ui.VisitaMedica->DiagnosiPrincipali()->Diagnosi();
    }
    return d;
}

core::Esito TF_Visita::SalvaVisita()
{
    // Taken from the screen before anything is stored, to be compared at the end with what the
    // database gives back.
    const QString note = ui.VisitaMedica->DatiGenerali()->NoteIdoneita();
    if (core::Esito e = SalvaDatiDaVideo(); !e)
        return e;
    std::vector<std::unique_ptr<records::TR_Vis_Esaus>> esami;
    const services::DatiSalvataggioVisita dati = DatiSalvataggio(esami);
    // On failure the method ends here: the header keeps its old code and m_memorizzata is not set.
    if (core::Esito e = services::SalvaVisitaConListe(*m_visita, dati); !e)
        return e;
    // A visit stored for the first time has its code now; the next save reads it back from here.
    ui.Panel3->ImpostaCodice(m_visita->GetCOD_VIS());
    if (m_moduli.visitaMedica) {
        QString errore;
        // Reads the notes back after the writing. No value means the reading failed, a different
        // text means they were not stored as typed; blanks at either end are ignored, so "idoneo "
        // and "idoneo" count as equal.
        const std::optional<QString> memorizzate = services::CaricaNoteIdoneitaMemorizzate(
            m_visita->GetCOD_VIS(), GetDatabase(), errore);
        // A check that could not be made is told as such, never taken as passed.
        if (!memorizzate)
            core::MostraMessaggio(
                u"ATTENZIONE!!! Non è stato possibile verificare il salvataggio delle note idoneità."_qs,
                {core::mbOk}, core::TipoMessaggio::Errore, errore);
        else if (memorizzate->trimmed() != note.trimmed())
            core::MostraMessaggio(u"ATTENZIONE!!! Le note idoneità NON sono state salvate correttamente."_qs,
                                  {core::mbOk}, core::TipoMessaggio::Errore);
    }
    // Reached after either warning too: the visit has been written by then, and the warnings only
    // inform the user.
    m_memorizzata = true;
    return core::Esito::riuscito();
}

} // namespace vorkan::forms
