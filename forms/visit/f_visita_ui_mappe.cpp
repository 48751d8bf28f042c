#include "forms/visit/f_visita.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezionecampi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace vorkan::forms {

using namespace costruzionevisita;

void TF_Visita::creaControlliMappe()
{
    // The page of the map rows whose controls the layout does not build yet.
    const auto pagina = [this](const CampoVisita &c) -> QWidget * {
        switch (c.gruppo) {
        default: break;
        }
        return ui.TS_VisMedGenerale;
    };
    // The pages that are classes of their own build their fields first.
    const QList<PaginaCampi *> classi = ui.PagineClassi();
    for (PaginaCampi *classe : classi)
        classe->CostruisciCampiMancanti(*this);
    ui.VisitaMedica->CostruisciCampiMancanti(*this);
    CampiMancanti campi(*this);
    for (const CampoVisita &c : CampiVisita()) {
        if (GruppoDellaVisitaMedica(c.gruppo)
            || std::any_of(classi.begin(), classi.end(), [&c](const PaginaCampi *p) { return p->CampoDellaPagina(c); }))
            continue;
        campi.Aggiungi(pagina(c), c);
    }
}

} // namespace vorkan::forms
