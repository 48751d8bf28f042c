/*
 * Adds code-table entries through the list and record classes, on the database of the upgrade
 * context. A failed insert, or a failed search before it, goes to the context as prefix and error
 * text and is not returned, so the caller carries on.
 */
#include "shell/upgrade/voci_tabelle.h"

#include "core/codes/tabelle.h"
#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

using namespace vorkan::core;

QString RigaPopolamento(const QString &etichetta, const QString &valore, bool spazioPrimaDeiDuePunti)
{
    // With label X and value 3 the text ends in "X" (3) : by default, and in "X" (3): with the
    // flag off.
    return u"Errori occorsi durante il popolamento di TABELLA \""_qs + etichetta + u"\" ("_qs + valore
        + (spazioPrimaDeiDuePunti ? u") : "_qs : u"): "_qs);
}

bool TipoSenzaVoci(ContestoAggiornamento &ctx, TipoTabella tipo)
{
    TRL_Tabelle lista(tipo, &ctx.db());
    // Carica gives false both for no rows and for a failed read; the error text tells them apart.
    return !lista.Carica(TFiltroTabelle(), false, {}) && lista.GetUltimoErrore().isEmpty();
}

void InserisciVoce(ContestoAggiornamento &ctx, TipoTabella tipo, const QString &descrizione, const QString &prefisso,
                   std::optional<int> codice)
{
    TR_Tabelle voce(tstrInsert, tipo, &ctx.db());
    voce.SetDESCRIZ(descrizione);
    voce.SetVISIBILE(true);
    // Tests presence, not value: a given code 0 is set too.
    if (codice)
        voce.SetCODICE(*codice);
    if (!SalvaRecord(&voce, false, false))
        ctx.AggiungiErrore(prefisso, voce.GetUltimoErrore());
}

void InserisciVoceSeManca(ContestoAggiornamento &ctx, TipoTabella tipo, const QString &descrizione,
                          const QString &prefisso, std::optional<int> codice)
{
    TRL_Tabelle lista(tipo, &ctx.db());
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(descrizione);
    if (lista.Carica(filtro, false, u"DESCRIZ"_qs))
        return;
    if (!lista.GetUltimoErrore().isEmpty()) {
        // Without knowing what is there nothing is added.
        ctx.AggiungiErrore(prefisso, lista.GetUltimoErrore());
        return;
    }
    InserisciVoce(ctx, tipo, descrizione, prefisso, codice);
}

} // namespace vorkan::shell
