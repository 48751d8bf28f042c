/*
 * Writes code-table entries as XML. The list loads every kind in one statement, sorts the records
 * into one bucket per kind and has each record append its fields to a new "tabella" node. The
 * overloads of figlio choose the written form from the C++ type: text, number or S/N.
 */
#include "core/codes/tabelle.h"

#include "core/base/testoxml.h"

#include <pugixml.hpp>

#include <array>
#include <vector>

namespace vorkan::core {

namespace {

// Expanded from the same macro as FlagEsame, so position i holds the element name of FlagEsame(i)
// even after a flag is added or moved.
constexpr const char *kElementiFlag[NumeroFlagEsame] = {
#define VORKAN_ELEMENTO(colonna, xml) xml,
    VORKAN_FLAG_ESAME(VORKAN_ELEMENTO)
#undef VORKAN_ELEMENTO
};

void figlio(pugi::xml_node nodo, const char *nome, const QString &testo)
{
    pugi::xml_node e = nodo.append_child(nome);
    // An empty text still leaves its element in place, without content.
    if (!testo.isEmpty())
        e.text().set(SenzaCaratteriNonXml(testo).toUtf8().constData());
}

void figlio(pugi::xml_node nodo, const char *nome, int numero) { nodo.append_child(nome).text().set(numero); }

// Without this overload a bool would be promoted to int and written as 1 or 0.
void figlio(pugi::xml_node nodo, const char *nome, bool flag) { nodo.append_child(nome).text().set(flag ? "S" : "N"); }

} // namespace

// Not the columns one by one: the kind goes by its number, the flags in their own order.
void TR_Tabelle::ScriviXML(pugi::xml_node nodo) const
{
    figlio(nodo, "id", m_ID);
    figlio(nodo, "tipoTabella", m_tipoTabella);
    figlio(nodo, "codice", m_CODICE);
    figlio(nodo, "descrizione", m_DESCRIZ);
    figlio(nodo, "visibile", m_VISIBILE);
    figlio(nodo, "codRisA3B09", m_COD_RIS_A3B09);
    for (int i = 0; i < NumeroFlagEsame; ++i)
        figlio(nodo, kElementiFlag[i], GetFlag(FlagEsame(i)));
    figlio(nodo, "radiazioniIonizzanti", m_RadiazioniIonizzanti);
    figlio(nodo, "documentoQUELM", m_DOC_QUELM);
    figlio(nodo, "codRis89_99", m_COD_RIS_89_99);
    figlio(nodo, "esameCodice", m_ESA_COD);
}

Esito TRL_Tabelle::ScriviXML(pugi::xml_node nodo)
{
    pugi::xml_node tabelle = nodo.append_child("tabelle");
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Impossibile leggere le tabelle di base."_qs, e.messaggio());
    }
    // One load of every entry by description, then kind by kind: the same order as a
    // load per kind, in one statement.
    TRL_Tabelle tutte(0, db);
    // Carica also gives false when no row matches; only the last error tells a failed query from
    // an empty table, which succeeds with an empty "tabelle".
    if (!tutte.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs)) {
        if (!tutte.GetUltimoErrore().isEmpty())
            return Esito::fallito(u"Impossibile leggere le tabelle di base."_qs, tutte.GetUltimoErrore());
        return Esito::riuscito();
    }
    // Indexed by kind number, slot 0 staying empty. The pointers belong to tutte, which must
    // outlive the writing below.
    std::array<std::vector<const TR_Tabelle *>, std::tuple_size_v<decltype(NomiTipiTabella)>> perTipo;
    for (int i = 0; i < tutte.Conta(); ++i) {
        const TR_Tabelle *r = tutte.Elemento(i);
        if (r->GetTipoTabella() > 0)
            perTipo[size_t(r->GetTipoTabella())].push_back(r);
    }
    // Buckets keep the load order: A of kind 2, B of kind 1 and C of kind 2 come out as B, A, C.
    for (const auto &righe : perTipo) {
        for (const TR_Tabelle *r : righe)
            r->ScriviXML(tabelle.append_child("tabella"));
    }
    return Esito::riuscito();
}

} // namespace vorkan::core
