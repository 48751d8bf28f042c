// The field interlocks of the visit window: boxes that enable or untick others, fields
// that follow a choice, the reasons of the visit type, the computed index and date.

#include "core/base/notificatore.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorkan::forms {

void TF_Visita::collegaVincoli()
{
    // The user's choices; the showing calls the handlers it needs itself.
    // The toxicology visit's drug-use answer shows or hides the personal history's detail field.
    connect(ui.VisitaMedicaDroghe, &PaginaVisitaMedicaDroghe::UsoDrogheScelto, this,
            [this] { ui.VisitaMedica->AnamnesiPersonale()->UsoDrogheScelto(ui.VisitaMedicaDroghe->UsoDroghe()); });
    connect(ui.Panel3, &IntestazioneVisita::TipoVisitaScelto, this, &TF_Visita::MLCB_TipoVisitaChange);
    // The spirometry outcome becomes the general page's result value.
    connect(ui.Spirometria, &PaginaSpirometria::EsitoScelto, ui.DatiVisita,
            [this] { ui.DatiVisita->ImpostaValoreRisultati(ui.Spirometria->Esito()); });
    // The toxicology visit's result lists work on the general page's result too.
    connect(ui.VisitaMedicaDroghe, &PaginaVisitaMedicaDroghe::RisultatoToccato, ui.DatiVisita,
            &PaginaDatiVisita::RicordaRisultato);
    connect(ui.VisitaMedicaDroghe, &PaginaVisitaMedicaDroghe::RisultatoScelto, ui.DatiVisita,
            &PaginaDatiVisita::RisultatoCambiato);
    SezioneDatiGeneraliVisitaMedica *datiGenerali = ui.VisitaMedica->DatiGenerali();
    connect(datiGenerali, &SezioneDatiGeneraliVisitaMedica::GiorniRevisione, ui.Panel3,
            &IntestazioneVisita::ImpostaRevisioneTraGiorni);
    // Fields of other pages that recompute the body-mass index when left, as its own do.
    for (PaginaCampi *pagina : ui.PagineClassi())
        connect(pagina, &PaginaCampi::IndiceMassaDaAggiornare, datiGenerali,
                &SezioneDatiGeneraliVisitaMedica::AggiornaIndiceMassa);
}

// ---------------------------------------------------------------- visit type and reason

void TF_Visita::MLCB_TipoVisitaChange()
{
    const int tipo = ui.Panel3->TipoVisita();
    const bool periodica = tipo == 2;
    const bool straordinaria = tipo == 3;
    ui.Panel3->AggiornaMotivi(m_moduli.visitaMedica);
    const bool intercorrente = periodica || straordinaria;
    ui.VisitaMedica->DatiGenerali()->MostraAnamnesiIntercorrente(intercorrente);
    ui.RadiazioniIonizzanti->MostraPerTipoVisita(tipo);
}

} // namespace vorkan::forms
