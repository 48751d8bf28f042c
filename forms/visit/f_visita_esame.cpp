/*
 * Decides which tabs of the visit window show, from the exam type, the exam picked in the header
 * panel and the list of risks. ImpostaEsame rebuilds the module flags in m_moduli and drives the
 * tabs, the result controls and the instrument buttons from them. The ionising radiation tab
 * follows the risks through mostraRadiazioniIonizzanti, and the two share m_moduli, so neither may
 * wipe the other's flag. m_visita must be set before ImpostaEsame runs, since it is dereferenced
 * at once.
 */
#include "forms/visit/f_visita.h"

#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/gestionetitmus.h"
#include "forms/visit/menuvisitamedica.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "forms/visit/pagine/paginatitmus.h"
#include "forms/visit/pagine/paginaaudit.h"
#include "forms/visit/pagine/paginavestibolare.h"
#include "forms/visit/pagine/paginavideoterminalisti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace vorkan::forms {

// Hiding a tab keeps its page and controls in the tab widget. A page that is not there gives index
// -1, which Qt ignores.
void TF_Visita::mostraPagina(QWidget *pagina, bool visibile)
{
    ui.PageControl1->setTabVisible(ui.PageControl1->indexOf(pagina), visibile);
}

void TF_Visita::ImpostaEsame()
{
    records::TR_Visita &v = *m_visita;
    // A new visit waits until both exam and periodicity are chosen; until then the tabs and
    // m_moduli stay as they were.
    if (v.GetStato() == core::tstrInsert) {
        if (ui.Panel3->Esame().isEmpty() || ui.Panel3->Periodicita().isEmpty())
            return;
    } else if (v.GetStato() != core::tstrUpdate) {
        return;
    }
    ui.PageControl1->show();
    using F = core::FlagEsame;
    // The flags of the visit's exam type; the medical visit and the spirometry by the exam shown.
    const bool radiazioni = m_moduli.radiazioniIonizzanti;
    // DaEsame replaces the whole set of flags, so the radiation flag, which comes from the risks,
    // is saved before and put back after.
    m_moduli = ModuliVisita::DaEsame(*v.GetEsame());
    m_moduli.radiazioniIonizzanti = radiazioni;
    m_moduli.visitaMedica = ui.Panel3->Esame() == u"VISITA MEDICA"_qs;
    m_moduli.spirometria = ui.Panel3->Esame() == u"SPIROMETRIA"_qs;
    const ModuliVisita &m = m_moduli;
    const bool audio = m.Ha(F::AUDIO);

    ui.Panel3->MostraPerVisitaMedica(m.visitaMedica);

    // The result: its own controls for audiometry and spirometry.
    const bool nuoveVoci = core::IsModificaTabelleConsentita();
    ui.DatiVisita->MostraRisultato(audio, m.spirometria, nuoveVoci);

    // The pages of the exam's modules; the ionising radiation follows the risks instead.
    const bool vdt = m.Ha(F::QUEST_VDT);
    mostraPagina(ui.TS_VisitaMedica, m.visitaMedica);
    mostraPagina(ui.TS_Audiometria, audio);
    mostraPagina(ui.TS_SchedaAudiologica, audio);
    mostraPagina(ui.TS_Spirometria, m.spirometria);
    mostraPagina(ui.TS_Titmus, m.Ha(F::TITMUS) || m.Ha(F::VISIOTEST));
    mostraPagina(ui.TS_TestDroghe, m.Ha(F::TEST_DROGHE));
    mostraPagina(ui.TS_VisMed_Droghe, m.Ha(F::VISMED_DROGHE));
    mostraPagina(ui.TS_Audit, m.Ha(F::AUDIT) || m.Ha(F::AUDITC));
    mostraPagina(ui.TS_QuestDistNasali, m.Ha(F::QUEST_DIST_NASALI));
    mostraPagina(ui.TS_Quest_VDT, vdt);
    // Needs both the questionnaire flag and the setting; either one alone leaves the tab hidden.
    mostraPagina(ui.TS_Valutazione_Ergoftalmologica, vdt && Impostazioni().GetVAL_ERG());
    mostraPagina(ui.TS_Rachide, m.Ha(F::RACHIDE));
    mostraPagina(ui.TS_ArtiSuperiori, m.Ha(F::ARTI_SUPERIORI));
    mostraPagina(ui.TS_Quest_AGE, m.Ha(F::QUEST_AGE));
    mostraPagina(ui.TS_Vestibolare, m.Ha(F::VESTIBOLARE));
    mostraPagina(ui.TS_QueLavNot, m.Ha(F::QUELAVNOT));
    mostraPagina(ui.TS_QueAppMusSch, m.Ha(F::QUEMUSSCH));
    mostraPagina(ui.TS_MatriceWest, m.Ha(F::MATWES));
    mostraPagina(ui.TS_Sonno_Osas, m.Ha(F::SONNO_OSAS));
    mostraPagina(ui.TS_RieTra, m.Ha(F::RIE_TRA));
    mostraPagina(ui.TS_CECA, m.Ha(F::CECA));
    mostraPagina(ui.TS_Covid, m.Ha(F::COVID));
    mostraPagina(ui.TS_EsamiUrineSangue, m.Ha(F::ESAUS));
    const bool santaLivora = core::IsClienteMorvella();
    ui.Vestibolare->MostraScheda(santaLivora);
    // One page serves both instruments; with both flags set the caption is Visiotest.
    ui.PageControl1->setTabText(ui.PageControl1->indexOf(ui.TS_Titmus),
                                m.Ha(F::VISIOTEST) ? u"Visiotest"_qs : u"Titmus"_qs);
    // The Titmus window lives in the instrument layer: without it the button is not offered.
    ui.Titmus->Imposta(m.Ha(F::VISIOTEST), m.Ha(F::VISIOTEST) || GetGestioneTitmus() != nullptr);
    // Repeated here because the visibility depends on the ECG flag, which the new m_moduli may
    // have changed.
    impostaPulsantiStrumenti();
    if (vdt)
        ui.Videoterminalisti->ScriviIntestazioni();
    if (m.Ha(F::TEST_DROGHE))
        ui.TestDroghe->Imposta(Impostazioni().GetBUPRENORFINA());
    if (m.Ha(F::AUDIT) || m.Ha(F::AUDITC))
        ui.Audit->Imposta(m.Ha(F::AUDIT), m.Ha(F::AUDITC));
}

// Stops at the first matching risk. Case is ignored but the rest of the text must match exactly:
// "Radiazioni ionizzanti" shows the tab, a longer description does not. An empty list hides it.
void TF_Visita::mostraRadiazioniIonizzanti()
{
    bool radiazioni = false;
    records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
    for (int i = 0; i < rischi.Conta() && !radiazioni; ++i)
        radiazioni = rischi.Elemento(i)->GetRischio()->GetDESCRIZ().toUpper() == u"RADIAZIONI IONIZZANTI"_qs;
    // Kept in m_moduli so that the next ImpostaEsame carries it over.
    m_moduli.radiazioniIonizzanti = radiazioni;
    mostraPagina(ui.TS_RadiazioniIonizzanti, radiazioni);
}

// Only the objective exam entry has something to check; a page other than TS_EsameObiettivoNew
// runs the check of EsameObiettivo.
void TF_Visita::SottopaginaVisitaMedicaScelta(int codice, QWidget *pagina)
{
    if (codice != cmvEsameObiettivo)
        return;
    if (pagina == ui.TS_EsameObiettivoNew)
        ui.VisitaMedica->EsameObiettivoNuovo()->Controlla();
    else
        ui.VisitaMedica->EsameObiettivo()->Controlla();
}

} // namespace vorkan::forms
