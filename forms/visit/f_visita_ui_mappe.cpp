#include "forms/visit/f_visita.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>

namespace vorkan::forms {

using namespace costruzionevisita;

void TF_Visita::creaControlliMappe()
{
    // What the worker reports to the toxicologist, on its own tab.
    static const QSet<QString> kInformazioniRiferite{u"PS_ACC"_qs, u"PS_MOT"_qs,  u"RICOVERI"_qs, u"ASS_MAL"_qs,
                                                     u"INFORT"_qs, u"RIT_PAT"_qs, u"DOC_SAN"_qs,  u"SEGNAL"_qs};
    // The page of the map rows whose controls the layout does not build yet.
    const auto pagina = [this](const CampoVisita &c) -> QWidget * {
        const std::u16string_view tabella(c.tabella);
        switch (c.gruppo) {
        case GruppoCampi::VisMedDroghe:
            return kInformazioniRiferite.contains(QString::fromUtf16(c.colonna)) ? ui.TS_TD_InfoRiferite
                                                                                 : ui.TS_TD_VisitaMedica;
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
        // The answer boxes of these two are laid out with their scores.
        if (c.gruppo == GruppoCampi::MatriceWest || c.gruppo == GruppoCampi::SonnoOsas
            || std::any_of(classi.begin(), classi.end(), [&c](const PaginaCampi *p) { return p->CampoDellaPagina(c); }))
            continue;
        campi.Aggiungi(pagina(c), c);
    }
    // The visit's carcinogens, below its risks and protections.
    if (!findChild<QTableWidget *>(u"ASG_Cancerogeni"_qs)) {
        auto *griglia = new QTableWidget(0, 7, ui.TS_VisRischiProtezioni);
        griglia->setObjectName(u"ASG_Cancerogeni"_qs);
        griglia->setHorizontalHeaderLabels({u"Sostanza"_qs, u"CAS"_qs, u"Tipo"_qs, u"U.M.E."_qs, u"Val.E."_qs,
                                            u"U.M.T."_qs, u"Val.T."_qs});
        griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
        griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
        griglia->verticalHeader()->hide();
        griglia->horizontalHeader()->setStretchLastSection(true);
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_VisRischiProtezioni->layout()))
            v->addWidget(griglia);
        else
            (new QVBoxLayout(ui.TS_VisRischiProtezioni))->addWidget(griglia);
    }
}

} // namespace vorkan::forms
