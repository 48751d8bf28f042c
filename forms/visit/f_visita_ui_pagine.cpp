#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The page's box layout, made when the page has none yet.
QBoxLayout *LayoutPagina(QWidget *pagina)
{
    if (auto *l = qobject_cast<QBoxLayout *>(pagina->layout()))
        return l;
    return new QVBoxLayout(pagina);
}

// Where a page's new controls go: before the free space it keeps at its bottom, if any
// (-1 appends).
int PosizioneFinale(QBoxLayout *l)
{
    const int ultimo = l->count() - 1;
    return ultimo >= 0 && l->itemAt(ultimo)->spacerItem() ? ultimo : -1;
}

} // namespace

void Ui_F_Visita::creaControlliPagine()
{
    // The smoking matrix's verdicts.
    QWidget *p = TS_MatriceWest;
    auto *g = new QGridLayout;
    L_MW_GradoDipendenza = Etichetta(p, u"L_MW_GradoDipendenza"_qs, u"Grado di dipendenza :"_qs);
    L_MW_GradoDipendenzaValore = Etichetta(p, u"L_MW_GradoDipendenzaValore"_qs, QString());
    L_MW_MotivazioneSmettere = Etichetta(p, u"L_MW_MotivazioneSmettere"_qs, u"Motivazione a smettere :"_qs);
    L_MW_MotivazioneSmettereValue = Etichetta(p, u"L_MW_MotivazioneSmettereValue"_qs, QString());
    for (QLabel *valore : {L_MW_GradoDipendenzaValore, L_MW_MotivazioneSmettereValue}) {
        QFont f = valore->font();
        f.setBold(true);
        valore->setFont(f);
    }
    g->addWidget(L_MW_GradoDipendenza, 0, 0);
    g->addWidget(L_MW_GradoDipendenzaValore, 0, 1);
    g->addWidget(L_MW_MotivazioneSmettere, 1, 0);
    g->addWidget(L_MW_MotivazioneSmettereValue, 1, 1);
    g->setColumnStretch(2, 1);
    QBoxLayout *l = LayoutPagina(p);
    l->insertLayout(PosizioneFinale(l), g);
}

} // namespace vorkan::forms
