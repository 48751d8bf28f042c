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

} // namespace

void Ui_F_Visita::creaControlliPagine()
{
    // The AUDIT defaults.
    QWidget *p = TS_Audit;
    I_SetDefAudit = Pulsante(p, u"I_SetDefAudit"_qs, u"Astemio"_qs);
    I_SetDefAudit->setToolTip(u"Imposta le voci di default per audit astemio"_qs);
    I_SetDefAuditClinico = Pulsante(p, u"I_SetDefAuditClinico"_qs, u"Segni clinici di default"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(I_SetDefAudit);
    pulsanti->addWidget(I_SetDefAuditClinico);
    pulsanti->addStretch();
    QBoxLayout *l = LayoutPagina(p);
    l->insertLayout(0, pulsanti);
}

} // namespace vorkan::forms
