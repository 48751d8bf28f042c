// The visits tab's copy and paste of visits through dati_visita.xml.
#include "main/schedavisite.h"

#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/cursoreattesa.h"
#include "main/comandilivello.h"
#include "main/registro.h"
#include "records/employee_visit/filedativisita.h"
#include "records/employee_visit/visita.h"
#include "services/grigliavisite.h"
#include "services/modellogriglia.h"
#include "shell/start/messaggimain.h"

#include <QTableView>

#include <algorithm>
#include <memory>
#include <vector>

namespace vorkan::main {

using namespace shell;

namespace {

// In the user's own folder, not in the private temporary one that every start empties: a
// copy can be pasted after a restart on another database.
QString PercorsoDatiVisita()
{
    const QString cartella = core::GetCartellaUtenteApplicazione();
    // An empty folder gives an empty path, not a bare file name, so Copia can recognise the
    // failure.
    return cartella.isEmpty() ? QString() : cartella + QString::fromUtf16(records::NomeFileDatiVisita);
}

} // namespace

void SchedaVisite::Copia()
{
    QString errore;
    QStringList errori;
    bool scritto = false;
    {
        // The block ends the wait cursor before any of the messages below is shown.
        const core::CursoreAttesa attesa;
        QModelIndexList selezionate = Griglia()->selectionModel()->selectedRows();
        // The selection model promises no order; sorting the indexes puts the visits in the file
        // from the top row down.
        std::sort(selezionate.begin(), selezionate.end());
        // Owns the records that visite only points to, so it must live until the file is written.
        std::vector<std::unique_ptr<records::TRL_Visita>> liste;
        QList<records::TR_Visita *> visite;
        const services::TModelloGriglia &m = Modello();
        for (const QModelIndex &i : std::as_const(selezionate)) {
            const int codice = m.Dato(i.row(), services::kColonnaCodiceVisita, services::RuoloCodice).toInt();
            if (codice == 0)
                continue;
            auto lista = std::make_unique<records::TRL_Visita>();
            core::TFiltroVisita filtro;
            // The visit of the grid by its key, to copy as it is stored.
            filtro.SetVisibilita(core::VisibilitaVisite::Tutte());
            filtro.SetCodice(codice);
            filtro.SetCOD_AZI(m_contesto.azienda);
            if (lista->Carica(filtro, {}, false, true)) {
                // The pointer is taken before the list is moved; moving the unique_ptr leaves the
                // list itself where it is, so the pointer stays valid.
                visite.append(lista->GetCorrente());
                liste.push_back(std::move(lista));
            } else if (!lista->GetUltimoErrore().isEmpty()) {
                // One unreadable visit does not stop the copy. A visit that is neither found nor
                // in error is skipped without a message.
                errori.append(lista->GetUltimoErrore());
            }
        }
        const QString percorso = PercorsoDatiVisita();
        if (percorso.isEmpty())
            errore = u"Impossibile creare la cartella dei dati dell'utente."_qs;
        else
            scritto = records::ScriviFileDatiVisita(percorso, visite, errori, errore);
    }
    if (!scritto) {
        Errore(errore, errori.join(u"\r\n"_qs));
        return;
    }
    if (!errori.isEmpty())
        qCWarning(registroMain).noquote() << "visits left out of the copy:" << errori.join(u"; "_qs);
    // Also reached by a partial copy, with the visits left out listed in the details.
    Informa(u"Copia terminata."_qs, errori.join(u"\r\n"_qs));
}

void SchedaVisite::Incolla()
{
    const bool corvasi = core::IsClienteCorvasi();
    QString errore;
    // The changes are made to the visits being pasted, not to the file, so the same copy can be
    // pasted again for another employee.
    const std::optional<QList<int>> nuove = records::IncollaFileDatiVisita(
        PercorsoDatiVisita(), m_contesto.azienda, m_contesto.dipendente,
        [corvasi](records::TR_Visita &v) {
            // Pasted visits take today's date instead of the copied one.
            v.SetDAT_VIS(core::Oggi());
            if (corvasi)
                v.SetFATTURA(false);
        },
        nullptr, errore);
    // Only a missing value is a failure; an empty list is not. The list is reloaded in either
    // case.
    if (!nuove)
        Errore(errore);
    (void)m_contesto.carica(kLivelloVisite, false);
}

} // namespace vorkan::main
