// The visit window's pages whose content is read only when they are chosen.

#include "forms/visit/f_visita.h"

#include <QTabWidget>

namespace vorkan::forms {

void TF_Visita::PageControl1Change()
{
    QWidget *pagina = ui.PageControl1->currentWidget();
    if (pagina == ui.TS_AccInt)
        CaricaGrigliaAccertamentiIntegrativi();
}

} // namespace vorkan::forms
