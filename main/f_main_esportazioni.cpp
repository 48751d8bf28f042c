// The main window's bottom-bar buttons for the documents' export, the backup, the portable copy
// and the forms.
#include "main/f_main.h"

#include "core/base/apritorefile.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/documents/esportazioni.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "exchange/widgets/f_gestione_esporta_database_offline.h"
#include "exchange/widgets/f_gestione_importa_database_offline.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "exchange/widgets/f_importazioneaziendeslave.h"
#include "main/comandilivello.h"
#include "main/f_modulisticapersonale.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace vorkan::main {

void TF_Main::creaComandiEsportazione()
{
    connect(PSB_Esporta, &QPushButton::clicked, this, [] { core::EsportaDocumenti(); });
    connect(PSB_Backup, &QPushButton::clicked, this, [this] {
        // The file by its real name: a new archive's extension is in small letters.
        const QString file = core::GetNomeFileDatabase(shell::DatabaseCorrente);
        (void)exchange::ApriGestioneBackup(
            shell::DatabaseCorrente,
            core::GetCartellaDatabase() + (file.isEmpty() ? shell::DatabaseCorrente + u".FDB"_qs : file), {}, 0, this);
    });
    connect(PSB_Portatile, &QPushButton::clicked, this, [this] { PSB_PortatileClick(); });
    connect(PSB_Modulistica, &QPushButton::clicked, this, [this] { PSB_ModulisticaClick(); });
}

// The portable copy's menu beside the button: its export and its import, each a new window, then
// the master/slave package. A slave has no portable copy: it gets the package entries alone.
void TF_Main::PSB_PortatileClick()
{
    // Without loaded settings the pointer is null and the menu opens as on a fixed installation.
    if (const auto *p = records::PersonalizzazioniCaricate(); p && p->GetOFFLINE()) {
        core::Informa(u"Funzionalità non disponibile in modalità PORTATILE."_qs);
        return;
    }
    // The menu lives on the stack. That works because exec() below blocks until an entry is chosen
    // or the menu is dismissed, and the actions and their connections go away with it.
    QMenu menu(this);
    menu.setObjectName(u"PUP_Portatile"_qs);
    if (!core::ModalitaSlave) {
        // Either window may have marked companies as taken to the portable copy or back.
        const auto ricarica = [this] {
            // At a deeper level the companies' list is left as it is; reloading it there would
            // also move its selection while the user works on another list.
            if (m_livello == kLivelloAziende)
                (void)CaricaAziende(false);
        };
        // `ricarica` is captured by copy on purpose: its scope closes with this block, before
        // menu.exec() lets an action fire, and a reference would dangle by then.
        connect(menu.addAction(u"Esporta Aziende (da Fisso a Portatile)"_qs), &QAction::triggered, this,
                [this, ricarica] {
                    exchange::ApriGestioneEsportaDatabaseOffline(this);
                    ricarica();
                });
        connect(menu.addAction(u"Importa Aziende (da Portatile a Fisso)"_qs), &QAction::triggered, this,
                [this, ricarica] {
                    exchange::ApriGestioneImportaDatabaseOffline(this);
                    ricarica();
                });
        menu.addSeparator();
    }
    // The two entries open the same window with the flags swapped: false, true for the export and
    // true, false for the import.
    connect(menu.addAction(u"Esportazione aziende"_qs), &QAction::triggered, this,
            [this] { exchange::ApriImportazioneAziendeSlave(false, true, this); });
    connect(menu.addAction(u"Importazione aziende"_qs), &QAction::triggered, this,
            [this] { exchange::ApriImportazioneAziendeSlave(true, false, this); });
    // The point is the button's top right corner. A button 80 pixels wide with its left edge at
    // 200 on the screen opens the menu at 280, level with its top.
    menu.exec(PSB_Portatile->mapToGlobal(QPoint(PSB_Portatile->width(), 0)));
}

void TF_Main::PSB_ModulisticaClick()
{
    QMenu menu(this);
    menu.setObjectName(u"PUP_Modulistica"_qs);
    connect(menu.addAction(u"Standard"_qs), &QAction::triggered, this, [this] {
        // The folder is tested up front to name it in the message. The page inside it is not
        // tested here: on the direct path, a page that fails to open is reported from the result
        // of ApriFile.
        const QString cartella = core::GetCartellaModulistica();
        if (!QFileInfo(cartella).isDir()) {
            core::Informa(u"La cartella "_qs + cartella
                          + u" non esiste! Contattare l'assistenza per maggiori informazioni."_qs);
            return;
        }
        const QString pagina = cartella + u"testomodulistica.htm"_qs;
        // With a document handler registered the page goes to its preview; a null handler leaves
        // the opening to ApriFile.
        if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
            consegna->AnteprimaDocumento(pagina, core::TipoFormatoDoc::Nessuno, core::TipologiaUltimoFile::Azienda, 0);
        else if (const core::EsitoApertura e = core::ApriFile(pagina); !e)
            core::Errore(core::MessaggioMancataApertura(e, pagina));
    });
    // This entry does not depend on the standard forms' folder, so it works without the test
    // above.
    connect(menu.addAction(u"Personale"_qs), &QAction::triggered, this, [this] { ApriModulisticaPersonale(this); });
    menu.exec(PSB_Modulistica->mapToGlobal(QPoint(PSB_Modulistica->width(), 0)));
}

} // namespace vorkan::main
