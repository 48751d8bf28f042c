/*
 * Runs the shared layout checks on three period dialogs and on the carcinogen list. The period
 * dialogs are built directly and filled by hand with sample texts, while the list is opened by its
 * own entry routine and checked from inside the callback that drives it.
 */
#include "core/ui/tests/guidaseleziona.h"
#include "records/widgets/f_filtri_da_data_a_data.h"
#include "records/widgets/selezionarecord.h"
#include "records/widgets/tests/provawidgetsrecord.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using vorkan::test::VarianteFinestra;

namespace {

// The period dialogs with their own choices, and the wider carcinogen list, each laid out
// as its entry routine has it.
class LayoutWidgetsRecord : public test::ProvaWidgetsRecord
{
protected:
    template<class F> static std::shared_ptr<QWidget> periodo()
    {
        auto f = std::make_shared<F>();
        f->Imposta(u"Filtro stampa lavoratori sensibili"_qs, u"Da data visita"_qs, u"A data visita"_qs,
                   QDate(2024, 1, 1), QDate(2024, 12, 31));
        // The blank entry comes first, as in the lists the entry routines fill; the long company
        // name gives the combo a wide text to hold.
        test::Controllo<QComboBox>(*f, u"MLCB_Azienda"_qs)->addItems({QString(), u"Officine Meccaniche Lombarde S.p.A."_qs});
        return f;
    }

    // Each variant holds a factory, so a dialog is built only when its factory is called.
    static QList<VarianteFinestra> varianti()
    {
        return {
            {u"F_Filtro_Da_Data_A_Data_Con_Medico"_qs, [] { return periodo<TF_Filtro_Da_Data_A_Data_Con_Medico>(); }},
            {u"F_Filtro_Da_Data_A_Data_LavoratoriSensibili"_qs,
             [] { return periodo<TF_Filtro_Da_Data_A_Data_LavoratoriSensibili>(); }},
            {u"F_Filtro_Da_Data_A_Data_Stabilimento"_qs,
             [] {
                 // The downcast is valid because periodo() has just made an object of exactly this
                 // type.
                 auto f = periodo<TF_Filtro_Da_Data_A_Data_Stabilimento>();
                 static_cast<TF_Filtro_Da_Data_A_Data_Stabilimento *>(f.get())
                     ->MLCB_Stabilimento->addItem(u"Sede centrale - MILANO (MI) Via Lunga 12"_qs);
                 return f;
             }},
        };
    }
};

TEST_F(LayoutWidgetsRecord, Finestre)
{
    test::ControllaVarianti(varianti());
    QString nome;
    bool mostrato = false;
    // The layout is checked while the dialog is open, then reject() ends it. Annullato alone would
    // not prove that the check ran, so mostrato is tested too.
    EXPECT_EQ(test::GuidaSeleziona([&] { return SelezionaCancerogeno(u"Sostanza"_qs, u"E"_qs, nome); },
                                   [](TF_Seleziona &d) {
                                       EXPECT_TRUE(test::LayoutCorretto(&d));
                                       d.reject();
                                   },
                                   &mostrato),
              EsitoDialogo::Annullato);
    EXPECT_TRUE(mostrato);
}

} // namespace
