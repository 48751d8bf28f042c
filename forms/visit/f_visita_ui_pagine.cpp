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
}

} // namespace vorkan::forms
