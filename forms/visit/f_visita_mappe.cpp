/*
 * Decides which groups of fields belong to the current exam and shows them on their pages.
 * GruppoAttivo answers from the module flags in m_moduli and the practice's settings; mostraGruppo
 * asks it and hands the group to the page found by paginaDelGruppo. mostraDatiVisita drives the
 * whole display from the visit and its lists, which must both be loaded, and ends with the grids,
 * the computed labels and the laboratory page. The click handler at the end offers to fill in the
 * judgement dates when a visit is closed.
 */
#include "forms/visit/f_visita.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/pagine/paginaaudit.h"
#include "forms/visit/pagine/paginaceca.h"
#include "forms/visit/agenticancerogenivisita.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "forms/visit/pagine/paginaceca.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginalavoronotturno.h"
#include "forms/visit/pagine/paginamatricewest.h"
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"
#include "forms/visit/pagine/paginaschedaaudiologica.h"
#include "forms/visit/pagine/paginasonnoosas.h"
#include "forms/visit/pagine/paginavalutazioneergoftalmologica.h"
#include "forms/visit/pagine/paginavestibolare.h"
#include "forms/visit/pagine/paginavideoterminalisti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"
#include "forms/visit/registro.h"
#include "forms/visit/strumentivisita.h"
#include "records/company/cancerogeni.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QTableWidget>

#include <array>
#include <span>

namespace vorkan::forms {

namespace {

using F = core::FlagEsame;

} // namespace

core::TMyRecord *TF_Visita::RecordMappato(const QString &tabella) const
{
    return RecordMappatoVisita(*m_liste, m_visita, tabella);
}

// Null means that the group has no page of its own here: the general group, the medical visit with
// its three objective exam layouts, and EsitiAll3b. Callers must test for it, and mostraGruppo
// uses it to go on to EsitiAll3b.
PaginaCampi *TF_Visita::paginaDelGruppo(GruppoCampi gruppo) const
{
    switch (gruppo) {
    case GruppoCampi::DisNasali: return ui.DisturbiNasali;
    case GruppoCampi::QueLavNot: return ui.LavoroNotturno;
    case GruppoCampi::RieTra: return ui.RientroTrasferta;
    case GruppoCampi::Audio: return ui.Audiometria;
    case GruppoCampi::TestDroghe: return ui.TestDroghe;
    case GruppoCampi::Spirometria: return ui.Spirometria;
    case GruppoCampi::Ceca: return ui.Ceca;
    case GruppoCampi::Covid: return ui.Covid;
    case GruppoCampi::QuestionarioAGE: return ui.QuestionarioAGE;
    case GruppoCampi::Vestibolare: return ui.Vestibolare;
    case GruppoCampi::RadiazioniIonizzanti: return ui.RadiazioniIonizzanti;
    case GruppoCampi::SchedaAudiologica: return ui.SchedaAudiologica;
    case GruppoCampi::VisMedDroghe: return ui.VisitaMedicaDroghe;
    case GruppoCampi::MatriceWest: return ui.MatriceWest;
    case GruppoCampi::SonnoOsas: return ui.SonnoOsas;
    case GruppoCampi::Audit: return ui.Audit;
    case GruppoCampi::QuestionarioVDT: return ui.Videoterminalisti;
    case GruppoCampi::ValutazioneErgoftalmologica: return ui.ValutazioneErgoftalmologica;
    default: return nullptr;
    }
}

// Tells whether a group takes part for the current exam. The memorizzando flag separates storing
// from showing, and only the medical visit's groups take it into account; for the others the
// answer is the same both ways.
bool TF_Visita::GruppoAttivo(GruppoCampi gruppo, bool memorizzando) const
{
    const ModuliVisita &m = m_moduli;
    const bool nuovoEsame = Impostazioni().GetNEW_ESA_OBB();
    switch (gruppo) {
    case GruppoCampi::Generale: return true;
    case GruppoCampi::VisitaMedica:
    case GruppoCampi::EsameObiettivoClassico:
    case GruppoCampi::EsameObiettivoNuovo:
    case GruppoCampi::EsameObiettivoCaselle:
        // The module has to be on first; then the page chooses among the exam layouts from the
        // setting and from whether the values are being shown or stored.
        return m.visitaMedica && PaginaVisitaMedica::GruppoPreso(gruppo, nuovoEsame, memorizzando);
    // One group serves both forms of the questionnaire, so either flag turns it on.
    case GruppoCampi::Audit: return m.Ha(F::AUDIT) || m.Ha(F::AUDITC);
    case GruppoCampi::EsitiAll3b: return m.Ha(F::ALL3B_TEST_ALCOL) || m.Ha(F::ALL3B_TEST_DROGHE);
    case GruppoCampi::VisMedDroghe: return m.Ha(F::VISMED_DROGHE);
    case GruppoCampi::DisNasali: return m.Ha(F::QUEST_DIST_NASALI);
    case GruppoCampi::Audio:
    // Both audiometry groups hang on the same flag, which is why mostraDatiVisita can show the two
    // after a single test.
    case GruppoCampi::SchedaAudiologica: return m.Ha(F::AUDIO);
    case GruppoCampi::Spirometria: return m.spirometria;
    case GruppoCampi::TestDroghe: return m.Ha(F::TEST_DROGHE);
    case GruppoCampi::QuestionarioVDT: return m.Ha(F::QUEST_VDT);
    // Shown and stored with the questionnaire, its page hidden or not: stored values stay.
    case GruppoCampi::ValutazioneErgoftalmologica: return m.Ha(F::QUEST_VDT);
    case GruppoCampi::QuestionarioAGE: return m.Ha(F::QUEST_AGE);
    case GruppoCampi::Vestibolare: return m.Ha(F::VESTIBOLARE);
    case GruppoCampi::QueLavNot: return m.Ha(F::QUELAVNOT);
    case GruppoCampi::MatriceWest: return m.Ha(F::MATWES);
    case GruppoCampi::SonnoOsas: return m.Ha(F::SONNO_OSAS);
    case GruppoCampi::RieTra: return m.Ha(F::RIE_TRA);
    case GruppoCampi::Ceca: return m.Ha(F::CECA);
    case GruppoCampi::Covid: return m.Ha(F::COVID);
    case GruppoCampi::RadiazioniIonizzanti: return m.radiazioniIonizzanti;
    }
    // The switch has no default, so a compiler can warn when a new group is not handled. A value
    // outside the enumeration ends here and counts as inactive.
    return false;
}

void TF_Visita::mostraGruppo(GruppoCampi gruppo)
{
    // An inactive group is skipped, not cleared: nothing on its page is changed by this call.
    if (!GruppoAttivo(gruppo, false))
        return;
    if (PaginaCampi *pagina = paginaDelGruppo(gruppo))
        return pagina->Mostra(*m_liste, *m_visita);
    // These outcomes sit on the general page, so they are shown through it and not through
    // paginaDelGruppo.
    if (gruppo == GruppoCampi::EsitiAll3b)
        ui.DatiVisita->MostraEsiti(*m_liste, *m_visita);
}

void TF_Visita::mostraDatiVisita()
{
    records::TR_Visita &v = *m_visita;
    // The header's fields (the exam's pages set up as its exam is shown), then the general page's.
    ui.Panel3->Mostra(*m_liste, v);
    ui.DatiVisita->Mostra(*m_liste, v);

    if (GruppoAttivo(GruppoCampi::Audio, false)) {
        mostraGruppo(GruppoCampi::Audio);
        mostraGruppo(GruppoCampi::SchedaAudiologica);
    }
    if (m_moduli.spirometria) {
        mostraGruppo(GruppoCampi::Spirometria);
        // The curve is a saved picture, not a field of the group: it is looked up by the visit's
        // picture folder and date, and only when the setting asks for it.
        if (Impostazioni().GetGEST_WINSPIROPRO())
            ui.Spirometria->MostraCurvaSalvata(CartellaImmaginiVisita(), m_visita->GetDAT_VIS());
    }
    if (m_moduli.visitaMedica) {
        const bool nuovoEsame = Impostazioni().GetNEW_ESA_OBB();
        ui.VisitaMedica->Mostra(*m_liste, v, nuovoEsame);
        // These fields sit on the drug visit page but belong to the medical visit, so they are
        // shown with it even when the VISMED_DROGHE flag is off. They must be filled before the
        // next line, which passes the drug use controls of that page to the personal history.
        ui.VisitaMedicaDroghe->CampiDellaVisitaMedica().Mostra(*m_liste, v);
        ui.VisitaMedica->AnamnesiPersonale()->MostraDettagli(ui.VisitaMedicaDroghe->UsoDroghe());
        // This has to follow the Mostra calls above: done earlier, the usual answers would be
        // overwritten by the values of the records.
        if (m_visitaAppenaCreata) {
            // A visit created a moment ago starts from the usual answers, whatever its records hold.
            ui.VisitaMedica->EsameObiettivo()->RisposteUsuali();
            ui.VisitaMedica->IdoneitaAlcolDroghe()->RisposteUsuali();
            ui.VisitaMedica->DatiGenerali()->RisposteUsuali();
        }
    }
    if (m_moduli.Ha(F::TEST_DROGHE)) {
        mostraGruppo(GruppoCampi::TestDroghe);
        // The tools may be absent; the fields of the drug test are then shown without the
        // instrument pictures.
        if (StrumentiVisita *strumenti = GetStrumentiVisita())
            strumenti->MostraImmaginiStrumenti(*this);
    }
    mostraGruppo(GruppoCampi::VisMedDroghe);
    mostraGruppo(GruppoCampi::Audit);
    mostraGruppo(GruppoCampi::DisNasali);
    mostraGruppo(GruppoCampi::QuestionarioVDT);
    mostraGruppo(GruppoCampi::ValutazioneErgoftalmologica);
    // No flag is tested here because mostraGruppo does it for each group: with RIE_TRA off, for
    // instance, that turn of the loop does nothing.
    for (GruppoCampi g :
         {GruppoCampi::QuestionarioAGE, GruppoCampi::Vestibolare, GruppoCampi::QueLavNot, GruppoCampi::EsitiAll3b,
          GruppoCampi::MatriceWest, GruppoCampi::SonnoOsas, GruppoCampi::RieTra, GruppoCampi::Ceca, GruppoCampi::Covid})
        mostraGruppo(g);

    mostraRadiazioniIonizzanti();
    mostraGruppo(GruppoCampi::RadiazioniIonizzanti);
    // Comes after the pages have been filled, because the grids and labels are worked out from the
    // values they now show.
    aggiornaGriglieDellePagine();
    ui.EsamiUrineSangue->Mostra(*m_liste);
}

// The sub-record grids and the computed labels of the pages, from the lists and the
// values just shown.
void TF_Visita::aggiornaGriglieDellePagine()
{
    ui.VisitaMedica->MostraGriglie();
    ui.VisitaMedica->DatiGenerali()->MostraIndiceMassa();
    // Without an employee an invalid date is passed, so the label has no birth date to count from.
    ui.VisitaMedica->DatiGenerali()->MostraEta(m_dipendente ? m_dipendente->GetDAT_NAS() : QDate());
}

void TF_Visita::RB_StatoVisitaChiusaClick()
{
    // Only the user's choice asks; the showing ticks it silently.
    if (m_caricamento)
        return;
    // Only an explicit yes sets the dates. With any other answer the dates stay as they are, and
    // the choice of the closed state is not undone here.
    if (core::MostraMessaggio(u"Vuoi impostare la data di espressione giudizio, trasmissione Datore e Dipendente "
                              u"alla data odierna?"_qs,
                              {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    ui.VisitaMedica->DatiGenerali()->DateGiudizioAOggi();
}

} // namespace vorkan::forms
