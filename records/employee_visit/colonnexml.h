#pragma once

// XML children written from a record's column table and from a list of records.

#include "core/db/colonne.h"

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// The column's child as the exchange writes it: texts and codes as stored, integers in
// decimal, flags "S"/"N", dates "dd/mm/yyyy" (no date as the zero date), reals with a
// decimal comma.
void FiglioColonnaXML(pugi::xml_node &nodo, const core::DefinizioneColonna &colonna, const core::Valore &valore);

// The children of a record whose element follows its columns one by one: the columns of
// its table that name a child (.Xml), in table order.
template<class R> void ScriviColonneXML(pugi::xml_node &nodo, const R &record)
{
    const auto &tabella = R::Colonne();
    for (const auto &c : tabella.Colonne())
        if (c.def.xml)
            FiglioColonnaXML(nodo, c.def, tabella.ValoreDi(record, c));
}

// One child of the node per row of the list, filled by the row's ScriviXML.
template<class Nodo, class L> void ScriviRigheXML(Nodo &nodo, const char *nome, L &lista)
{
    for (int i = 0; i < lista.Conta(); ++i)
        lista.Elemento(i)->ScriviXML(nodo.append_child(nome));
}

} // namespace vorkan::records
