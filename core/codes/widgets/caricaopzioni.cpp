/*
 * Copies option lists into a combo or a tickable list, clearing the old items first and storing
 * each option's code with its item.
 */
#include "core/codes/widgets/caricaopzioni.h"

#include "core/codes/opzionivisita.h"

#include <QComboBox>
#include <QListWidget>

namespace vorkan::core {

void CaricaCombo(const TOL_Opzioni &lista, QComboBox *combo)
{
    combo->clear();
    for (int i = 0; i < lista.Conta(); ++i)
        combo->addItem(lista.Elemento(i).GetDescrizione(), lista.Elemento(i).GetCodice());
}

void CaricaCheckList(const TOL_OpzioniVisita &lista, QListWidget *box)
{
    box->clear();
    for (int i = 0; i < lista.Conta(); ++i) {
        const TO_Opzione &o = lista.Elemento(i);
        const QString testo = o.GetDescrizione();
        // Skipped options make row numbers differ from list indexes, so an item is identified by
        // its stored code.
        if (testo.isEmpty())
            continue;
        auto *item = new QListWidgetItem(testo, box);
        item->setData(Qt::UserRole, o.GetCodice());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace vorkan::core
