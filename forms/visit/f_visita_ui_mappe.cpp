#include "forms/visit/f_visita.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"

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
        const std::u16string_view tabella(c.tabella);
        switch (c.gruppo) {
        default: break;
        }
        if (tabella == u"VIS_ANAM_PER")
            return ui.TS_VisAnamnesiPersonale;
        return ui.TS_VisMedGenerale;
    };
    // The pages that are classes of their own build their fields first.
    const QList<PaginaCampi *> classi = ui.PagineClassi();
    for (PaginaCampi *classe : classi)
        classe->CostruisciCampiMancanti(*this);
    CampiMancanti campi(*this);
    for (const CampoVisita &c : CampiVisita()) {
        if (std::any_of(classi.begin(), classi.end(), [&c](const PaginaCampi *p) { return p->CampoDellaPagina(c); }))
            continue;
        campi.Aggiungi(pagina(c), c);
    }
}

} // namespace vorkan::forms
