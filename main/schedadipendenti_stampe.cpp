// The employees' tab's prints: the notices ("Stampa V."), the catalogue prints ("Stampa") and the
// request letters ("Richieste").
#include "main/schedadipendenti.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/selezionaelenchi.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "main/comandilivello.h"
#include "main/richiestaword.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

namespace vorkan::main {

using namespace core;

// Quick prints.

void SchedaDipendenti::StampaVeloce()
{
    // Without a selected employee the command does nothing.
    if (m_contesto.dipendente != 0)
        documents::StampaVeloceDipendente(window(), m_contesto.azienda, m_contesto.dipendente);
}

// Catalogue prints.

void SchedaDipendenti::Stampa()
{
    // No value means that no print was chosen.
    const std::optional<int> tipo = ChiediStampa(1u << 4);
    if (!tipo)
        return;
    // The other prints go straight to the window with empty lists, and no row is read again after
    // them.
    if (*tipo != 112) {
        m_contesto.stampa(*tipo, {}, {}, 0);
        return;
    }
    // The employee's template print: for several employees one folder and one output kind.
    QList<int> righe;
    // The two lists run in parallel: righe[i] is the row of codici[i], which the refresh at the
    // end relies on.
    const QList<int> codici = Selezionati(&righe);
    QString cartella;
    int opzione = 0;
    if (codici.size() > 1) {
        cartella = ScegliCartella(window(), u"Selezionare la cartella dove salvare i documenti"_qs,
                                  GetCartellaDesktop());
        // An empty folder means the choice was cancelled, and nothing has been printed yet.
        if (cartella.isEmpty())
            return;
        const int scelta = ScegliTipoStampa();
        if (scelta != tsWord && scelta != tsPdf)
            return;
        // The print request takes 1 for Word and 2 for PDF; the single print below passes 0, with
        // no folder.
        opzione = scelta == tsPdf ? 2 : 1;
        m_contesto.stampa(*tipo, codici, cartella, opzione);
    } else {
        // One selected row, or none, goes without a list of codes, like the other prints.
        m_contesto.stampa(*tipo, {}, {}, 0);
    }
    // The printed employees' rows read again (the print may have stamped them).
    services::TModelloGriglia &m = Modello();
    // For a single print the row is taken from the list's current index, not from the selection,
    // and a row without a code is skipped. The return also keeps the empty folder from being
    // opened below.
    if (righe.size() < 2) {
        const int riga = Griglia()->currentIndex().row();
        if (const int codice = CodiceCorrente(); riga >= 0 && codice != 0)
            (void)services::RiscriviRigaDipendente(codice, m, riga, false);
        return;
    }
    for (qsizetype i = 0; i < codici.size(); ++i)
        (void)services::RiscriviRigaDipendente(codici[i], m, righe[i], false);
    (void)ApriFile(cartella);
}

// Word requests.

void SchedaDipendenti::Richieste()
{
    QStringList modelli;
    // Confirming with no template chosen counts as a cancellation.
    if (SelezionaModelliRichiesta(u"Selezione richieste impegnative"_qs, modelli, false) != EsitoDialogo::Confermato
        || modelli.isEmpty())
        return;
    // One letter is made at a time, so only the first template returned is used.
    const QString modello = modelli.first();
    // The callback supplies the path of the finished letter: the employee's documents folder,
    // today's date and the template's name without its last extension, so "visita.rx.dot" ends in
    // "visita.rx.docx". It uses modello by reference, so it must run within this call.
    StampaRichiestaWord(m_contesto.azienda, m_contesto.dipendente, modello,
                        [&](records::TR_Dipendente &, const QString &) {
                            const EsitoPercorso cartella = GeneraPercorsoDocumenti(false, true, m_contesto.azienda,
                                                                                   m_contesto.dipendente);
                            // The reason is shown here and the empty path tells the caller that
                            // there is no destination.
                            if (!cartella.ok) {
                                Errore(cartella.errore);
                                return QString();
                            }
                            // The result is a DOCX whatever the template's format.
                            return cartella.percorso + Oggi().toString(u"yyyy_MM_dd "_qs)
                                + QFileInfo(modello).completeBaseName() + u".docx"_qs;
                        });
}

} // namespace vorkan::main
