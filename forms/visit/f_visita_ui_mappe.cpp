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
        case GruppoCampi::Generale: return ui.TS_DatiVisita;
        case GruppoCampi::Audit: return ui.TS_Audit;
        case GruppoCampi::EsitiAll3b: return ui.TS_DatiVisita;
        case GruppoCampi::RadiazioniIonizzanti: return ui.TS_RadiazioniIonizzanti;
        case GruppoCampi::Audio: return ui.TS_Audiometria;
        case GruppoCampi::SchedaAudiologica: return ui.TS_SchedaAudiologica;
        case GruppoCampi::Spirometria: return ui.TS_Spirometria;
        case GruppoCampi::TestDroghe: return ui.TestDroghe->RiquadroCampi();
        case GruppoCampi::VisMedDroghe:
            return kInformazioniRiferite.contains(QString::fromUtf16(c.colonna)) ? ui.TS_TD_InfoRiferite
                                                                                 : ui.TS_TD_VisitaMedica;
        case GruppoCampi::QuestionarioVDT: return ui.TS_Quest_VDT;
        case GruppoCampi::QuestionarioAGE: return ui.TS_Quest_AGE;
        case GruppoCampi::Vestibolare:
            // The examination on the first tab, the questions on the second.
            return c.regola == RegolaCampo::TestoMemorizzatoTrim ? ui.TS_Vestibolare1 : ui.TS_Vestibolare2;
        case GruppoCampi::Ceca: return ui.TS_CECA;
        case GruppoCampi::Covid: return ui.TS_Covid;
        default: break;
        }
        if (tabella == u"VIS_ANAM_PER")
            return ui.TS_VisAnamnesiPersonale;
        return ui.TS_VisMedGenerale;
    };
    QHash<QWidget *, QFormLayout *> moduli;
    for (const CampoVisita &c : CampiVisita()) {
        // The answer boxes of these two are laid out with their scores; the pages that are
        // classes of their own build their fields.
        const PaginaCampi *classe = paginaDelGruppo(c.gruppo);
        if (c.gruppo == GruppoCampi::MatriceWest || c.gruppo == GruppoCampi::SonnoOsas
            || (classe && classe->CostruisceCampi()))
            continue;
        QWidget *p = pagina(c);
        const bool daSola = !c.controlli[1];
        QHBoxLayout *riga = nullptr;
        QWidget *contenitore = nullptr;
        for (const char16_t *n : c.controlli) {
            if (!n)
                continue;
            const QString nome = QString::fromUtf16(n);
            if (findChild<QWidget *>(nome))
                continue;
            if (!moduli.contains(p)) {
                auto *box = new QWidget(p);
                box->setObjectName(p->objectName() + u"_Campi"_qs);
                auto *form = new QFormLayout(box);
                if (auto *v = qobject_cast<QBoxLayout *>(p->layout()))
                    v->insertWidget(v->count() > 0 ? v->count() - 1 : 0, box);
                else if (p->layout())
                    p->layout()->addWidget(box);
                else
                    (new QVBoxLayout(p))->addWidget(box);
                moduli.insert(p, form);
            }
            QFormLayout *form = moduli.value(p);
            // The boxes of one row share a line, radio buttons one exclusive group.
            if (!contenitore) {
                contenitore = new QWidget(form->parentWidget());
                // A row never grows past its controls: the page's free space stays below.
                contenitore->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
                riga = new QHBoxLayout(contenitore);
                riga->setContentsMargins(0, 0, 0, 0);
                form->addRow(DidascaliaRiga(c, nome), contenitore);
            }
            QWidget *w = NuovoControllo(nome, c.regola, contenitore, daSola);
            w->setObjectName(nome);
            riga->addWidget(w);
        }
        if (riga)
            riga->addStretch(1);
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
    // The invoice that billed the visit, shown only when there is one.
    if (!findChild<QLabel *>(u"L_EstremiFattura"_qs)) {
        auto *fattura = new QLabel(ui.TS_DatiVisita);
        fattura->setObjectName(u"L_EstremiFattura"_qs);
        fattura->hide();
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_DatiVisita->layout()))
            v->insertWidget(std::max(0, v->count() - 1), fattura);
    }
    if (auto *idoneita = findChild<QComboBox *>(u"MLCB_IdoneitaRI"_qs); idoneita && idoneita->count() == 0) {
        idoneita->addItem(QString(), 0);
        idoneita->addItem(u"Idoneo"_qs, 1);
        idoneita->addItem(u"Idoneo con le seguenti condizioni"_qs, 2);
        idoneita->addItem(u"Non idoneo"_qs, 3);
        idoneita->setCurrentIndex(-1);
    }
}

} // namespace vorkan::forms
