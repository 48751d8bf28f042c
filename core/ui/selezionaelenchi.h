#pragma once

#include "core/ui/aiutiinput.h"
#include "core/ui/esitodialogo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The pick lists of kinds, files, caller's items, code-table kinds and request documents.
// Each returns Confermato with its outputs written, Annullato with them untouched.
namespace vorkan::core {

// A deadline kind (1 to 10 of TipiScadenza) or a statistics kind (its index in
// TipiStatistica; "Visite per dottore" only with several doctors), from the list box.
[[nodiscard]] EsitoDialogo SelezionaTipoScadenza(const QString &titolo, int &indice);
[[nodiscard]] EsitoDialogo SelezionaTipoStatistica(const QString &titolo, int &indice);

// The files of the paths by name, "Seleziona documenti di oggi" and "Seleziona tutti"
// beside them; the paths become the ticked ones. The single form ticks one and offers
// neither.
[[nodiscard]] EsitoDialogo SelezionaDocumenti(const QString &titolo, QStringList &percorsi);
[[nodiscard]] EsitoDialogo SelezionaDocumentoSingolo(const QString &titolo, QStringList &percorsi);
// The same check list without the box of today's documents (the instruments' report files).
[[nodiscard]] EsitoDialogo SelezionaFileDaElenco(const QString &titolo, QStringList &percorsi);

// The caller's items under the title; the ticked ones are appended to scelte. No items
// confirm at once.
[[nodiscard]] EsitoDialogo SelezionaDaElenco(const QString &titolo, const QList<VoceElenco> &voci,
                                             QList<VoceElenco> &scelte);

// One code-table kind by name (with ristretta only those the table editors offer); tipo
// is its number.
[[nodiscard]] EsitoDialogo SelezionaTabellaBase(const QString &titolo, bool ristretta, int &tipo);

// The six request letters by file name, or the laboratory-request documents (filtro 0
// all, 1 the exam profiles, 2 the others; a single one is taken at once) by caption: the
// outputs are emptied and take the ticked names, or the indices in DocumentiRichiestaEsami.
[[nodiscard]] EsitoDialogo SelezionaModelliRichiesta(const QString &titolo, QStringList &modelli, bool sceltaSingola);
[[nodiscard]] EsitoDialogo SelezionaProfiliEsami(const QString &titolo, QList<int> &indici, bool sceltaSingola,
                                                 int filtro);

} // namespace vorkan::core
