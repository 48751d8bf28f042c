/*
 * Runs the import of a chosen archive into the open database behind a modal window. Importa asks
 * for the file, locks the window, hands the work to EseguiImportazionePortatile and writes each
 * reported step into the grid, then shows one closing message picked from the result. The flag
 * m_inCorso ties the parts together: while it is set, a second Importa returns at once and reject
 * leaves the window open.
 */
#include "exchange/widgets/f_gestione_importa_database_offline.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/griglieesito.h"
#include "core/ui/tastirapidi.h"
#include "exchange/importaportatile.h"
#include "exchange/riepilogo.h"
#include "exchange/widgets/f_resocontoimportazione.h"
#include "exchange/widgets/grigliaoperazioni.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::exchange {

TF_Gestione_Importa_Database_Offline::TF_Gestione_Importa_Database_Offline(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"TF_Gestione_Importa_Database_Offline"_qs);
    setWindowTitle(u"Importa Azienda (da PORTATILE a PC FISSO)"_qs);
    setModal(true);

    ASG_Operazioni = CreaGrigliaOperazioni(this, 28);
    QFont grassetto = ASG_Operazioni->font();
    grassetto.setBold(true);
    ASG_Operazioni->setFont(grassetto);
    PSB_Cancella = core::CreaPulsante(this, u"PSB_Cancella"_qs, u"&Importa"_qs);
    PSB_Esci = core::CreaPulsante(this, u"PSB_Esci"_qs, u"&Esci"_qs);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Cancella);
    pulsanti->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Operazioni, 1);
    layout->addLayout(pulsanti);
    resize(480, 420);

    // The result is dropped because the user gets the outcome from Importa's own messages.
    connect(PSB_Cancella, &QPushButton::clicked, this, [this] { (void)Importa(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &TF_Gestione_Importa_Database_Offline::reject);
    InstradaTasti({ASG_Operazioni});
}

QString TF_Gestione_Importa_Database_Offline::ScegliFileDaImportare()
{
    return core::ScegliFile(this, u"Carica file da importare"_qs, core::GetCartellaEsportazioni(), u"zip file|*.zip"_qs);
}

bool TF_Gestione_Importa_Database_Offline::Importa()
{
    // Events are let through during a run, so a call arriving then is turned away before it can
    // open a file dialog or start a second import.
    if (m_inCorso)
        return false;
    const QString archivio = ScegliFileDaImportare();
    if (archivio.isEmpty())
        return false;
    core::Database *db = core::DatabaseOPredefinito(nullptr);
    if (!db) {
        core::Errore(u"ATTENZIONE!!! Importazione dati terminata CON ERRORI"_qs, u"Nessun database aperto."_qs);
        return false;
    }
    // Set before the first step is reported, since from then on events can reach reject and this
    // method.
    m_inCorso = true;
    PSB_Cancella->setEnabled(false);
    PSB_Esci->setEnabled(false);
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r =
        EseguiImportazionePortatile(*db, archivio, riepilogo, [this](const QString &passo, bool ok) {
            // Events are let through after each step so that the grid repaints while this call
            // still holds up the event loop.
            core::ScriviEsitoGriglia(ASG_Operazioni, passo, ok, false);
            QCoreApplication::processEvents();
        });
    PSB_Cancella->setEnabled(true);
    PSB_Esci->setEnabled(true);
    m_inCorso = false;
    // The first matching case wins: a failure shows the joined log whatever else the result holds,
    // and a good run with stradaXml set shows the report built from riepilogo, without the
    // avvisoTabelleMantenute text.
    if (!r.ok)
        core::Errore(u"ATTENZIONE!!! Importazione dati terminata CON ERRORI"_qs, r.log.join(u"\n"_qs));
    else if (r.stradaXml)
        MostraResoconto(riepilogo, ComponiResoconto(riepilogo, core::IsClienteVerdesca()), this);
    else if (!r.avvisoTabelleMantenute.isEmpty())
        core::Informa(u"Importazione dati terminata CORRETTAMENTE\r\n"_qs + r.avvisoTabelleMantenute);
    else
        core::Informa(u"Importazione dati terminata CORRETTAMENTE"_qs);
    return r.ok;
}

void TF_Gestione_Importa_Database_Offline::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// A run is never left half-way by closing the window.
void TF_Gestione_Importa_Database_Offline::reject()
{
    // QDialog sends Esc and the title-bar close button through reject too, so this one test covers
    // them together with PSB_Esci and the shortcut set in CtrlPressUp.
    if (!m_inCorso)
        core::DialogoBase::reject();
}

void ApriGestioneImportaDatabaseOffline(QWidget *parent)
{
    TF_Gestione_Importa_Database_Offline finestra(parent);
    finestra.exec();
}

} // namespace vorkan::exchange
