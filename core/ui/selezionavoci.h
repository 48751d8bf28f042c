#pragma once

#include "core/base/codici.h"
#include "core/base/esito.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/esitodialogo.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QListWidget;

namespace vorkan::core {

class TF_Seleziona;

// What the entry routines of the pick-list dialog share: each creates the dialog, sets its
// mode, fills it, shows it modally, reads the result and frees it. The dialog has no
// owner window; Qt makes it modal to the whole application.

// The entries of a code-table kind (an empty filter, invisible entries too) by description,
// each with its code as object; with soloConDescrizione only those with a description.
// An empty kind is no failure; a failed read says "Errore durante la lettura dei dati."
// with the database's message.
Esito VociTabella(TipoTabella tipo, bool soloConDescrizione, QList<VoceElenco> &voci);

// Shows a failure that kept a pick list from opening, logs it and answers Fallito.
EsitoDialogo RiportaFallimento(const Esito &esito);

// A mode on the check list.
struct SceltaSpunte {
    // What an empty list does: the dialog opens on it, or the routine confirms, or cancels,
    // without showing anything.
    enum class SeVuoto { Mostra, Conferma, Annulla };

    quint8 modalita = 0;
    QString titolo;
    // The list's label; empty keeps "Elenco".
    QString etichetta;
    bool sceltaSingola = false;
    // A list of exactly one entry is taken without showing the dialog.
    bool automaticoSuUna = false;
    SeVuoto seVuoto = SeVuoto::Mostra;
    // The replace-or-append choice: in, the caller's previous one; out, the user's, when the
    // dialog was shown and confirmed.
    quint8 *tipoTesto = nullptr;
    // The entries ticked when the dialog opens.
    std::function<bool(const VoceElenco &)> spuntata;
    // The controls a routine adds to the mode's own (a button, a box), set before showing.
    std::function<void(TF_Seleziona &)> prepara;
};

struct EsitoSpunte {
    EsitoDialogo esito = EsitoDialogo::Annullato;
    // The ticked entries in list order; the one entry when it was taken without showing.
    QList<VoceElenco> spuntate;
    // Decided without showing the dialog (one entry, or an empty list).
    bool automatico = false;
};

// Runs the mode on these entries.
EsitoSpunte SelezionaSpunte(const SceltaSpunte &scelta, const QList<VoceElenco> &voci);
// The same with a filler of the check list's own: a failed fill is shown and Fallito.
EsitoSpunte SelezionaSpunte(const SceltaSpunte &scelta, const std::function<Esito(QListWidget *)> &riempi);

// A mode on the list box, with or without the search edit above it.
struct SceltaElenco {
    quint8 modalita = 0;
    QString titolo;
    // The list's label; empty keeps "Elenco".
    QString etichetta;
    // The search text the dialog opens with (in capitals unless maiuscolo is off); without
    // it the search is hidden and the list shows every entry.
    std::optional<QString> ricerca;
    // The search's label; empty keeps "Descrizione".
    QString etichettaRicerca;
    bool maiuscolo = true;
    // Pixels the window, the search and the list are wider than the design's.
    int piuLargo = 0;
};

// Confermato with the chosen entry, Annullato when the user cancelled.
EsitoDialogo SelezionaVoce(const SceltaElenco &scelta, const QList<VoceElenco> &voci, VoceElenco &voce);

// Appends the texts to testo, each after the separator when testo is not empty by then.
void AccodaTesti(QString &testo, const QList<VoceElenco> &voci, const QString &separatore);

} // namespace vorkan::core
