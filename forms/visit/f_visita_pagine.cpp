/*
 * Connects the pages to the window's data and to each other. Most of what a page needs is passed
 * as a callback that reads the window's members when it is called, so a visit or employee loaded
 * later is seen without connecting again. The callbacks hold the window's pointer and must not be
 * called after it is gone.
 */
#include "forms/visit/f_visita.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/documents/ufficio.h"
#include "core/services/questionari.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/registro.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "forms/visit/strumentivisita.h"
#include "records/company/normopatologie.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/modellogriglia.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

// ---------------------------------------------------------------- connections

void TF_Visita::collegaComportamentiPagine()
{
    // The cassette picture runs the DIA Reader import, as its button does.
    connect(ui.TestDroghe, &PaginaTestDroghe::CassettaCliccata, this, [this] {
        // The click does nothing unless the tools are present and know this command.
        if (StrumentiVisita *s = GetStrumentiVisita(); s && s->HaComando(u"I_ImpDIAReader"_qs))
            s->EseguiComando(u"I_ImpDIAReader"_qs, *this);
    });
    // The practice's normal finding of the body system; empty when none is stored.
    const auto repertoNormale = [this](int gruppo) {
        // Only the first stored record is read; further ones are ignored. The same function serves
        // both layouts of the objective exam.
        return m_normopatologie && m_normopatologie->Conta() > 0
                   ? PredefinitoNormopatologia(*m_normopatologie->Elemento(0), gruppo)
                   : QString();
    };
    ui.VisitaMedica->EsameObiettivo()->Prepara({repertoNormale,
                                                [this] { return m_moduli.visitaMedica; },
                                                [this] { return m_caricamento; }, [this] { return m_db; }});
    PaginaAudiometria *audio = ui.Audiometria;
    // The employee's pointer can be null, while the date callback reads the visit directly and so
    // needs one loaded.
    audio->PreparaAccess({[this] { return SalvaVisitaConMessaggio(true); }, [this] { return m_dipendente.get(); },
                          [this] { return m_visita->GetDAT_VIS(); }});
    // The result value is another page's: the audiometry says what it becomes.
    connect(audio, &PaginaAudiometria::ClassiCambiate, this, [this, audio] {
        // While a visit is being loaded the page only remembers the result value on show, so
        // displaying stored classes does not rewrite it. Later changes may return a new value;
        // when none comes back, the text on the general page is left alone.
        if (m_caricamento)
            return audio->RicordaValoreRisultato(ui.DatiVisita->ValoreRisultati());
        if (const std::optional<QString> valore = audio->ValoreRisultatoAggiornato(ui.DatiVisita->ValoreRisultati()))
            ui.DatiVisita->ImpostaValoreRisultati(*valore);
    });
    ui.VisitaMedica->EsameObiettivoNuovo()->Prepara(repertoNormale);
    // Unlike the callbacks, these flags are worked out once, now, so the services must be in place
    // before this runs. The second flag needs all three of them, the third only the office
    // templates.
    ui.EsamiUrineSangue->Prepara(
        core::IsClienteMorvella(), GetSegnalibriLaboratorio() && core::GetConsegnaDocumenti() && core::GetModelliUfficio(),
        core::GetModelliUfficio() != nullptr,
        {[this] { return SalvaVisitaConMessaggio(true); }, [this] { return m_visita; }, m_db});
}

} // namespace vorkan::forms
