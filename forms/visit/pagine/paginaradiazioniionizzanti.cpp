/*
 * Fills the fitness list of the ionizing radiation page and shows or hides the fields that depend
 * on the visit's type.
 */
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"

#include <QComboBox>

namespace vorkan::forms {

PaginaRadiazioniIonizzanti::PaginaRadiazioniIonizzanti(QWidget *parent)
    : PaginaCampi(parent, u"TS_RadiazioniIonizzanti"_qs, GruppoCampi::RadiazioniIonizzanti)
{ }

void PaginaRadiazioniIonizzanti::Prepara()
{
    PaginaCampi::Prepara();
    // Codes 1 to 3 stand for the stored letters I, C and N.
    auto *idoneita = Campo<QComboBox>(u"MLCB_IdoneitaRI"_qs);
    idoneita->clear();
    idoneita->addItem(QString(), 0);
    idoneita->addItem(u"Idoneo"_qs, 1);
    idoneita->addItem(u"Idoneo con le seguenti condizioni"_qs, 2);
    idoneita->addItem(u"Non idoneo"_qs, 3);
    // Adding the first item to an empty combo selects it, so the selection is removed last. Index
    // -1 means no entry at all, unlike the blank entry with code 0.
    idoneita->setCurrentIndex(-1);
}

void PaginaRadiazioniIonizzanti::MostraPerTipoVisita(int tipo)
{
    // Type 0 hides both the period and the previous exposures.
    if (auto *periodo = Campo<QWidget>(u"MLE_Periodo"_qs))
        periodo->setVisible(tipo == 2 || tipo == 3);
    for (const char16_t *nome : {u"MLChB_EsposizioniPrecedentiRI", u"MLM_EsposizioniPrecedenti"})
        if (auto *w = Campo<QWidget>(QString::fromUtf16(nome)))
            w->setVisible(tipo == 1);
}

} // namespace vorkan::forms
