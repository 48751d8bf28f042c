#include "forms/visit/f_visita.h"
#include "forms/visit/tests/campimodulidiprova.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/exams/vis_dis_nasali.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorkan;

class CampiModuliPagine : public test::ProvaVisita
{ };

// The page that shows the module, not only the window: a control of the same name on
// another page would be filled with the answer the user never sees. Its answers are all
// the table's rows, with the table's captions.
TEST_F(CampiModuliPagine, EveryRowNamesAControlOfItsPage)
{
    forms::TF_Visita f(nullptr, db());
    const QWidget &pagina = *test::Controllo<QWidget>(f, u"TS_QuestDistNasali"_qs);
    test::ControllaCampi<records::TR_Vis_Dis_Nasali>(pagina);
    // The window makes a row's missing control itself: a control of the page that no row
    // names is one whose row was renamed away from it.
    QStringList nominati;
    for (const auto &campo : records::TR_Vis_Dis_Nasali::Campi())
        nominati << records::NomiControlli(campo.controllo);
    for (const QWidget *w : pagina.findChildren<QWidget *>())
        // An editable list's own edit has no name.
        if ((qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)) && !w->objectName().isEmpty()) {
            EXPECT_TRUE(nominati.contains(w->objectName())) << w->objectName().toStdString();
        }
    QStringList etichette;
    for (const QLabel *l : pagina.findChildren<QLabel *>())
        etichette << l->text();
    for (const auto &campo : records::TR_Vis_Dis_Nasali::Campi())
        if (campo.controllo.didascalia) {
            EXPECT_TRUE(etichette.contains(QString::fromUtf16(campo.controllo.didascalia)))
                << QString::fromUtf16(campo.controllo.nome).toStdString();
        }
}
