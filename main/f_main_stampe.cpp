// The main window's print buttons: the quick prints ("Stampa V."), the catalogue prints of the
// tabs ("Stampa") and the two Word requests of the employee and of the visit row.
#include "main/f_main.h"
#include "main/schedalista.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/selezionaelenchi.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "main/registro.h"
#include "main/richiestaword.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/widgets/selezionastampa.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "shell/start/stampevisita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace vorkan::main {

using namespace core;

void TF_Main::creaComandiStampa()
{
    // The lambda has the same name as the member function scheda, so the call inside needs this->
    // to reach the member. The new button is stored in the field passed by reference.
    auto scheda = [this](int livello, QPushButton *&p, const char *nome, const QString &testo) {
        p = this->scheda(livello)->AggiungiComando(QString::fromLatin1(nome), testo);
    };
    scheda(kLivelloDipendenti, PSB_StampaVeloceDip, "PSB_StampaVeloceDip", u"Stampa V."_qs);
    scheda(kLivelloDipendenti, PSB_StampaDipendente, "PSB_StampaDipendente", u"Stampa"_qs);
    scheda(kLivelloDipendenti, PSB_StampaDipZoltera, "PSB_StampaDipZoltera", u"Richieste"_qs);
    // Shown by the installation's variant once a list is loaded.
    PSB_StampaDipZoltera->setVisible(false);

    connect(PSB_StampaVeloceDip, &QPushButton::clicked, this, [this] { PSB_StampaVeloceDipClick(); });
    connect(PSB_StampaDipendente, &QPushButton::clicked, this, [this] { PSB_StampaDipendenteClick(); });
    connect(PSB_StampaDipZoltera, &QPushButton::clicked, this, [this] { PSB_StampaDipZolteraClick(); });
}

// Quick prints.

void TF_Main::PSB_StampaVeloceDipClick()
{
    // Code 0 means that no employee is chosen, and the click then does nothing.
    if (m_dipendente != 0)
        documents::StampaVeloceDipendente(this, m_azienda, m_dipendente);
}

// Catalogue prints of the tabs.

void TF_Main::PSB_StampaDipendenteClick()
{
    // The mask has bit 4 alone set, which is 16. An empty result means that no print was chosen.
    const std::optional<int> tipo = ChiediStampa(1u << 4);
    if (!tipo)
        return;
    // The choice is stored first because StampaDaLista, in both forms used below, is not told
    // which print to make.
    ImpostaStampaSelezionata(*tipo);
    // Any print but 112 ends here, with no folder asked and no row read again.
    if (*tipo != 112) {
        StampaDaLista();
        return;
    }
    // The employee's template print: for several employees one folder and one output kind.
    QList<int> righe;
    // The two lists run in parallel: codici[i] is the employee shown in row righe[i], and the loop
    // at the end relies on that.
    const QList<int> codici = dipendentiSelezionati(&righe);
    QString cartella;
    int opzione = 0;
    if (codici.size() > 1) {
        // An empty path means the choice was cancelled, and nothing is printed.
        cartella = ScegliCartella(this, u"Selezionare la cartella dove salvare i documenti"_qs, GetCartellaDesktop());
        if (cartella.isEmpty())
            return;
        const int scelta = ScegliTipoStampa();
        // Closing the question, or any answer other than Word or PDF, also stops before the first
        // document.
        if (scelta != tsWord && scelta != tsPdf)
            return;
        // The print takes 1 for Word and 2 for PDF.
        opzione = scelta == tsPdf ? 2 : 1;
        StampaDaLista(codici, cartella, opzione);
    } else {
        StampaDaLista();
    }
    // The printed employees' rows read again (the print may have stamped them).
    services::TModelloGriglia &m = Modello(kLivelloDipendenti);
    // With fewer than two rows the current row is read again, unless there is none (row -1) or its
    // code is 0. The return also keeps the folder from being opened, since none was asked for.
    if (righe.size() < 2) {
        const int riga = griglia(kLivelloDipendenti)->currentIndex().row();
        if (const int codice = GetCodiceDipendenteSelezionato(); riga >= 0 && codice != 0)
            (void)services::RiscriviRigaDipendente(codice, m, riga, false);
        return;
    }
    // Each employee is written back to the row noted before the print; a row that fails does not
    // stop the others. The folder with the documents is opened last.
    for (qsizetype i = 0; i < codici.size(); ++i)
        (void)services::RiscriviRigaDipendente(codici[i], m, righe[i], false);
    (void)ApriFile(cartella);
}

// Word requests.

void TF_Main::PSB_StampaDipZolteraClick()
{
    QStringList modelli;
    if (SelezionaModelliRichiesta(u"Selezione richieste impegnative"_qs, modelli, false) != EsitoDialogo::Confermato
        || modelli.isEmpty())
        return;
    // One request is printed per click: if the list holds several templates, the first is taken.
    const QString modello = modelli.first();
    // The callback gives the path of the document to write. If the employee's folder cannot be
    // had, it shows the error itself and returns an empty string. For a template called
    // modulo.v2.doc the name is the day, a space and modulo.v2.docx, because completeBaseName cuts
    // at the last dot only. The folder is joined to it without a separator.
    StampaRichiestaWord(m_azienda, m_dipendente, modello, [&](records::TR_Dipendente &, const QString &) {
        const EsitoPercorso cartella = GeneraPercorsoDocumenti(false, true, m_azienda, m_dipendente);
        if (!cartella.ok) {
            Errore(cartella.errore);
            return QString();
        }
        // The result is a DOCX whatever the template's format.
        return cartella.percorso + Oggi().toString(u"yyyy_MM_dd "_qs) + QFileInfo(modello).completeBaseName()
            + u".docx"_qs;
    });
}

} // namespace vorkan::main
