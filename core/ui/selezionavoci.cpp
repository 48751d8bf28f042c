/*
 * Loads pick-list entries from a code table, runs the dialog modally on its check list or its list
 * box, and turns the choice into plain entries. Both SelezionaSpunte overloads fill the check list
 * first and then go through esegui, which decides from the number of entries whether the dialog
 * opens at all. SelezionaVoce serves the list box, with or without a search. Results come back as
 * text and object pairs, so nothing refers to the dialog once it is gone.
 */
#include "core/ui/selezionavoci.h"

#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/registro.h"

#include <QLabel>
#include <QListWidget>

namespace vorkan::core {

Esito VociTabella(TipoTabella tipo, bool soloConDescrizione, QList<VoceElenco> &voci)
{
    voci.clear();
    TRL_Tabelle lista(tipo);
    // Carica answers false for an empty kind as well as for a failed read; only the error text
    // tells the two apart.
    if (!lista.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs)) {
        if (lista.GetUltimoErrore().isEmpty())
            return Esito::riuscito();
        return Esito::fallito(u"Errore durante la lettura dei dati."_qs, lista.GetUltimoErrore());
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const TR_Tabelle *r = lista.Elemento(i);
        if (!soloConDescrizione || !r->GetDESCRIZ().isEmpty())
            voci.append({r->GetDESCRIZ(), r->GetCODICE()});
    }
    return Esito::riuscito();
}

EsitoDialogo RiportaFallimento(const Esito &esito)
{
    qCWarning(registroUi).noquote() << "pick list not filled:" << esito.messaggio << esito.dettagli;
    MostraMessaggio(esito.messaggio, {mbOk}, TipoMessaggio::Errore, esito.dettagli);
    return EsitoDialogo::Fallito;
}

namespace {

void intestazione(TF_Seleziona &d, quint8 modalita, const QString &titolo, const QString &etichetta)
{
    d.SetModalita(modalita);
    d.setWindowTitle(titolo);
    if (!etichetta.isEmpty())
        d.ui.L_Elenco->setText(etichetta);
}

EsitoSpunte esegui(const SceltaSpunte &s, TF_Seleziona &d)
{
    QListWidget *l = d.ui.ChLB_Elenco;
    EsitoSpunte r;
    // Nothing is ticked on this path, and tipoTesto keeps the caller's value, as it does when a
    // single entry is taken below.
    if (l->count() == 0 && s.seVuoto != SceltaSpunte::SeVuoto::Mostra) {
        r.esito = s.seVuoto == SceltaSpunte::SeVuoto::Conferma ? EsitoDialogo::Confermato : EsitoDialogo::Annullato;
        r.automatico = true;
        return r;
    }
    if (s.automaticoSuUna && l->count() == 1) {
        r.esito = EsitoDialogo::Confermato;
        r.spuntate = {{l->item(0)->text(), l->item(0)->data(Qt::UserRole)}};
        r.automatico = true;
        return r;
    }
    if (s.spuntata) {
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem *v = l->item(i);
            // Ticks are only added here: an entry the filler has already ticked stays ticked even
            // when spuntata says no.
            if (s.spuntata({v->text(), v->data(Qt::UserRole)}))
                v->setCheckState(Qt::Checked);
        }
    }
    if (s.tipoTesto)
        d.SetTipoTesto(*s.tipoTesto);
    // Runs last before showing, so it finds the entries and their ticks in place and can override
    // the mode's own settings.
    if (s.prepara)
        s.prepara(d);
    // r still holds its initial values here: Annullato with no entries.
    if (d.exec() != QDialog::Accepted)
        return r;
    r.esito = EsitoDialogo::Confermato;
    r.spuntate = ElementiSpuntati(l);
    if (s.tipoTesto)
        *s.tipoTesto = d.TipoTestoScelto();
    return r;
}

} // namespace

EsitoSpunte SelezionaSpunte(const SceltaSpunte &scelta, const std::function<Esito(QListWidget *)> &riempi)
{
    TF_Seleziona d;
    intestazione(d, scelta.modalita, scelta.titolo, scelta.etichetta);
    d.SetSceltaSingola(scelta.sceltaSingola);
    d.ui.L_Descrizione->hide();
    d.ui.MLE_Descrizione->hide();
    d.ui.LB_Elenco->hide();
    d.ui.ChLB_Elenco->show();
    // The fill comes before esegui, which counts the entries to decide whether to show the dialog.
    if (const Esito esito = riempi(d.ui.ChLB_Elenco); !esito) {
        EsitoSpunte r;
        r.esito = RiportaFallimento(esito);
        return r;
    }
    return esegui(scelta, d);
}

EsitoSpunte SelezionaSpunte(const SceltaSpunte &scelta, const QList<VoceElenco> &voci)
{
    return SelezionaSpunte(scelta, [&](QListWidget *l) {
        for (const VoceElenco &v : voci) {
            auto *item = new QListWidgetItem(v.testo, l);
            item->setData(Qt::UserRole, v.oggetto);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only for an item that has a check state, so the unticked state
            // must be set explicitly.
            item->setCheckState(Qt::Unchecked);
        }
        return Esito::riuscito();
    });
}

EsitoDialogo SelezionaVoce(const SceltaElenco &scelta, const QList<VoceElenco> &voci, VoceElenco &voce)
{
    TF_Seleziona d;
    intestazione(d, scelta.modalita, scelta.titolo, scelta.etichetta);
    if (scelta.piuLargo > 0)
        d.SetDimensioneBase(d.GetDimensioneBase() + QSize(scelta.piuLargo, 0));
    if (scelta.ricerca) {
        if (!scelta.etichettaRicerca.isEmpty())
            d.ui.L_Descrizione->setText(scelta.etichettaRicerca);
        d.ui.MLE_Descrizione->ImpostaMaiuscolo(scelta.maiuscolo);
        // The full list is handed over before the search text is set, so that a search started by
        // that text has entries to look through.
        d.SetElencoCompleto(voci);
        d.ui.MLE_Descrizione->setText(scelta.maiuscolo ? scelta.ricerca->toUpper() : *scelta.ricerca);
    } else {
        d.ui.L_Descrizione->hide();
        d.ui.MLE_Descrizione->hide();
        for (const VoceElenco &v : voci)
            (new QListWidgetItem(v.testo, d.ui.LB_Elenco))->setData(Qt::UserRole, v.oggetto);
    }
    if (d.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    // With no valid row item() gives null; that counts as a cancel and leaves voce as it was.
    const QListWidgetItem *scelto = d.ui.LB_Elenco->item(d.IndiceSelezionato());
    if (!scelto)
        return EsitoDialogo::Annullato;
    voce = {scelto->text(), scelto->data(Qt::UserRole)};
    return EsitoDialogo::Confermato;
}

void AccodaTesti(QString &testo, const QList<VoceElenco> &voci, const QString &separatore)
{
    for (const VoceElenco &v : voci) {
        // Tested again for each entry: with ", " the entries B and C turn "A" into "A, B, C" and
        // an empty text into "B, C".
        if (!testo.isEmpty())
            testo += separatore;
        testo += v.testo;
    }
}

} // namespace vorkan::core
