/*
 * Turns the new, edit and delete commands of an agenda list into calls to the subclass's Modifica
 * and Elimina, then refills the grid. The entry's code ties the steps together: it is read from
 * the current row, handed to the subclass and searched for again after the reload, because row
 * numbers may have changed by then.
 */
#include "forms/registry/listaagenda.h"

#include "core/base/notificatore.h"
#include "services/modellogriglia.h"

namespace vorkan::forms {

ListaAgenda::ListaAgenda(QWidget *parent, const QStringList &colonne, const QString &nessunaScelta,
                         const QString &domanda)
    : ListaAnagrafica(parent, u"ASG_Dati"_qs, colonne)
    , m_nessunaScelta(nessunaScelta)
    , m_domanda(domanda)
{ }

void ListaAgenda::Ricarica(int codice)
{
    // Carica has already told a failed read, so the selection is left as it is.
    if (!Carica())
        return;
    for (int r = 0; r < Modello->rowCount(); ++r) {
        if (Chiave(r) == codice) {
            SelezionaRiga(r);
            return;
        }
    }
    SelezionaRiga(Modello->rowCount() > 0 ? 0 : -1);
}

int ListaAgenda::codiceScelto() const
{
    const int riga = RigaCorrente();
    const int codice = riga < 0 ? 0 : Chiave(riga);
    if (codice < 1)
        core::Informa(m_nessunaScelta);
    // A negative key counts as no entry: -3 gives the message and comes back as 0, so callers have
    // one value to test.
    return qMax(codice, 0);
}

void ListaAgenda::PSB_NuovoClick()
{
    int codice = 0;
    if (Modifica(codice))
        Ricarica(codice);
}

void ListaAgenda::PSB_ModificaClick()
{
    int codice = codiceScelto();
    if (codice > 0 && Modifica(codice))
        Ricarica(codice);
}

void ListaAgenda::PSB_CancellaClick()
{
    const int codice = codiceScelto();
    if (codice == 0)
        return;
    if (core::MostraMessaggio(m_domanda, {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda) != core::mbSi)
        return;
    bool trovata = false;
    QString errore;
    const bool cancellata = Elimina(codice, trovata, errore);
    if (trovata && cancellata)
        core::Informa(u"Cancellazione avvenuta con successo."_qs);
    else if (trovata)
        core::MostraMessaggio(u"Problemi occorsi durante la cancellazione."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, errore);
    // Also runs when the delete failed or the row was not found. Codes below 1 stand for no entry,
    // so 0 leads to the first row.
    Ricarica(0);
}

} // namespace vorkan::forms
