// The main window's utilities menu: a right click on "Utilità" (whose click opens the control
// panel) pops up the practice's tables, defaults, users and maintenance windows.
#include "main/f_main.h"

#include "core/base/codici.h"
#include "core/base/globali.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "exchange/widgets/f_gestionespostaaziende.h"
#include "forms/registry/f_default_anamnesi_fisiologica.h"
#include "forms/registry/f_defaultvisitemultiple.h"
#include "forms/registry/f_enti.h"
#include "forms/registry/f_gestione_dottori.h"
#include "forms/registry/f_gestione_normopatologie.h"
#include "forms/registry/f_gestione_tabelle_lista.h"
#include "forms/registry/f_gestioneappuntamenti.h"
#include "forms/registry/f_gestioneappunti.h"
#include "forms/registry/f_gestionenote.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_gestionerubrica.h"
#include "forms/registry/f_manpssrisvaclista.h"
#include "forms/registry/f_mansioni_esami_scadenze_lista.h"
#include "forms/registry/f_mansioni_rischi_lista.h"
#include "forms/registry/f_mansioni_vaccinazioni_lista.h"
#include "forms/registry/f_ordinastampe.h"
#include "forms/registry/f_referenti.h"
#include "forms/registry/f_scadenzevaccinazioni.h"
#include "forms/registry/f_schedevisitamedica.h"
#include "main/f_pannellodicontrollo.h"
#include "records/settings/personalizzazioni.h"
#include "shell/admin/f_gestione_sql.h"
#include "shell/admin/f_gestione_utenti.h"
#include "shell/maintenance/widgets/f_bonifica_dipendenti_e_cartelle.h"
#include "shell/maintenance/widgets/f_bonificadatigravidanza.h"
#include "shell/maintenance/widgets/f_bonificatabellebase.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/start/f_gestionefiletemporanei.h"
#include "shell/start/f_gestioneprocessi.h"
#include "shell/start/teleassistenza.h"
#include "statutory/widgets/f_elencopositiviallegato3b.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace vorkan::main {

namespace {

// Adds one command to a menu. The object name is what findChild looks for later, so it must be
// unique within the whole menu tree. The menu is the context of the connection, which therefore
// ends when the menu is deleted.
QAction *Voce(QMenu *menu, const char *nome, const QString &testo, std::function<void()> azione)
{
    QAction *a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    QObject::connect(a, &QAction::triggered, menu, std::move(azione));
    return a;
}

// The command runs only for an administrator, asked at the moment of the command.
std::function<void()> SoloAmministratori(std::function<void()> azione)
{
    // The check is packed together with the command, so building the menu asks for no rights. The
    // entry is shown to every user, and a refused check simply leaves the command unrun.
    return [azione = std::move(azione)] {
        if (core::VerificaDirittiAmministrativi())
            azione();
    };
}

} // namespace

// Builds the whole menu anew, submenus included, and returns it without showing it. The commands
// capture the main window and do their work when chosen, not while the menu is built. The
// visibility of the two entries that depend on the installation is settled at the end, once both
// exist.
QMenu *TF_Main::CreaMenuUtilita()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PUP_Utilita"_qs);
    // Short form for the entries below: a command wrapped in amm asks for administrator rights,
    // and one without it makes no such check here.
    const auto amm = [](std::function<void()> a) { return SoloAmministratori(std::move(a)); };
    Voce(menu, "ProtocolliStandard1", u"Protocolli Standard"_qs, [this] { forms::ApriProtocolliStandard(this); });
    Voce(menu, "ManPssRisVac1", u"Mansione --> Protocollo-Rischi-Vaccinazioni"_qs,
         [this] { forms::ApriProtocolliMansioni(this); });
    Voce(menu, "MansioniRischi1", u"Mansione --> Rischi"_qs, [this] { forms::ApriRischiMansioni(this); });
    Voce(menu, "MansioniEsami1", u"Mansione --> Prog. Sorv. Sanitaria"_qs, [this] { forms::ApriEsamiMansioni(this); });
    Voce(menu, "MansioniVaccinazioni1", u"Mansione --> Vaccinazioni"_qs,
         [this] { forms::ApriVaccinazioniMansioni(this); });
    Voce(menu, "AntitetanicaScadenze1", u"Antitetanica --> Scadenze"_qs,
         [this] { (void)forms::ApriScadenzeAntitetanica(this); });
    Voce(menu, "VaccinazioniScadenze1", u"Vaccinazioni (No Tetano) -> Scadenze"_qs,
         [this] { (void)forms::ApriScadenzeAltreVaccinazioni(this); });
    Voce(menu, "Normopatologie1", u"Normopatologie"_qs, [this] { (void)forms::ApriNormopatologie(this); });
    Voce(menu, "DefaultVisiteMultiple1", u"Default visite multiple"_qs,
         [this] { (void)forms::ApriDefaultVisiteMultiple(this); });
    Voce(menu, "DefaultAnamnesiFisiologica1", u"Default valori Anamnesi Fisiologica"_qs,
         [this] { (void)forms::ApriDefaultAnamnesiFisiologica(this); });
    menu->addSeparator();
    // The window refuses other users itself; the commands follow the settings either way.
    Voce(menu, "Personalizzazioni1", u"Personalizzazioni"_qs, [this] {
        shell::ApriPersonalizzazioni(this);
        personalizzazioniCambiate();
    });
    Voce(menu, "Referenti1", u"Referenti (per fatturazione)"_qs,
         [this] { (void)forms::ApriGestioneReferenti(nullptr, this); });
    // The setting is read inside the command, so the doctors' window gets the value in force when
    // it is opened.
    Voce(menu, "Dottori1", u"Dottori"_qs, amm([this] {
             const bool rsm = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetIS_RSM);
             (void)forms::ApriGestioneDottori(rsm, nullptr, this);
         }));
    // Both entries of this submenu open the same window; the first argument picks the kind of
    // body, 1 for ASL and 2 for SERT.
    QMenu *enti = menu->addMenu(u"Enti"_qs);
    // Submenus do not pass through Voce, which makes plain commands, so their object name is set
    // by hand.
    enti->setObjectName(u"Enti1"_qs);
    Voce(enti, "EntiAsl1", u"ASL"_qs, [this] { (void)forms::ApriEnti(1, nullptr, this); });
    Voce(enti, "EntiSert1", u"SERT"_qs, [this] { (void)forms::ApriEnti(2, nullptr, this); });
    // The same window serves both kinds of visit: 1 orders the sheets of the preventive visit and
    // 2, in the next entry, those of the periodic one.
    Voce(menu, "OrdinaSchedePreventiva1", u"Ordina schede visita medica preventiva"_qs,
         amm([this] { (void)forms::ApriSchedeVisitaMedica(1, nullptr, this); }));
    Voce(menu, "OrdinaSchedePeriodica1", u"Ordina schede visita medica periodica"_qs,
         amm([this] { (void)forms::ApriSchedeVisitaMedica(2, nullptr, this); }));
    // Here 1 stands for the prints of the visit and 0, in the next entry, for those of the
    // company. Unlike the two entries above, these are not limited to administrators.
    Voce(menu, "OrdinaStampeVisita1", u"Ordina elenco stampe visita medica"_qs,
         [this] { (void)forms::ApriOrdinaStampe(1, nullptr, this); });
    Voce(menu, "OrdinaStampeAzienda1", u"Ordina elenco stampe azienda"_qs,
         [this] { (void)forms::ApriOrdinaStampe(0, nullptr, this); });
    menu->addSeparator();
    Voce(menu, "Rubrica1", u"Rubrica"_qs, [this] { (void)forms::ApriGestioneRubrica(nullptr, this); });
    Voce(menu, "Appuntamenti1", u"Appuntamenti"_qs, [this] { (void)forms::ApriGestioneAppuntamenti(nullptr, this); });
    Voce(menu, "Appunti1", u"Appunti"_qs, [this] { (void)forms::ApriGestioneAppunti(nullptr, this); });
    Voce(menu, "GestioneNote1", u"Note"_qs, [this] { (void)forms::ApriGestioneNote(nullptr, this); });
    Voce(menu, "Positivi3B1", u"Dipendenti \"Positivi\" All. 3B"_qs,
         [this] { statutory::ApriElencoPositiviAllegato3B(this); });
    menu->addSeparator();
    // UtenteCorrente is read when the command runs, so the window gets the user of that moment.
    Voce(menu, "Utenti1", u"Utenti"_qs, amm([this] { shell::ApriGestioneUtenti(core::UtenteCorrente, this); }));
    menu->addSeparator();
    Voce(menu, "TabelleBase1", u"Manutenzione Tabelle di Base"_qs,
         amm([this] { (void)forms::ApriGestioneTabelleBase(nullptr, this); }));
    Voce(menu, "SQL1", u"SQL"_qs, amm([this] { shell::ApriGestioneSQL(true, this); }));
    // This command and the next capture nothing: they start an action that is given no parent
    // window.
    Voce(menu, "PuliziaLock1", u"Pulizia Lock"_qs, [] { PuliziaLock(); });
    Voce(menu, "Teleassistenza1", u"Teleassistenza"_qs, [] { shell::AvviaTeleassistenza(); });
    Voce(menu, "ProcessiWord1", u"Controllo Processi Word"_qs, [this] { shell::ApriGestioneProcessi(this); });
    Voce(menu, "FileTemporanei1", u"Cerca file temporanei (~$)"_qs, [this] { (void)shell::ApriFileTemporanei(this); });
    menu->addSeparator();
    // This name has no final 1, unlike the others, and the visibility rule at the end looks it up
    // exactly as written here.
    Voce(menu, "FirmaDottore", u"Firma Dottore"_qs, [this] { FirmaDottore(this); });
    menu->addSeparator();
    QMenu *bonifica = menu->addMenu(u"Bonifica"_qs);
    bonifica->setObjectName(u"Bonifica1"_qs);
    Voce(bonifica, "BonificaGravidanza1", u"Bonifica Dati Gravidanza"_qs,
         [this] { shell::ApriBonificaDatiGravidanza(this); });
    // The three repairs that go through EseguiRiparazione differ only in the value passed, which
    // names the data to repair. The other entries of this submenu open a window instead.
    Voce(bonifica, "BonificaScadenzaVisite1", u"Bonifica Data Scadenza Visite"_qs,
         [] { EseguiRiparazione(Riparazione::DataScadenzaVisite); });
    Voce(bonifica, "BonificaUltimaVisita1", u"Bonifica Data Ultima Visita Aziende"_qs,
         [] { EseguiRiparazione(Riparazione::DataUltimaVisitaAziende); });
    Voce(bonifica, "BonificaAnamnesiLavorativa1", u"Bonifica mansione anamnesi lavorativa"_qs,
         [] { EseguiRiparazione(Riparazione::MansioneAnamnesiLavorativa); });
    // Jobs and examinations share one window, told by the table type which of the two to work on;
    // the enum value is passed as an int.
    Voce(bonifica, "BonificaMansioni1", u"Ottimizza / Bonifica Mansioni"_qs,
         [this] { shell::ApriBonificaTabelleBase(int(core::TipoTabella::Mansione), this); });
    Voce(bonifica, "BonificaEsami1", u"Ottimizza / Bonifica Esami"_qs,
         [this] { shell::ApriBonificaTabelleBase(int(core::TipoTabella::Esame), this); });
    Voce(bonifica, "BonificaDipendenti1", u"Bonifica Nomi Dipendenti + Cartelle Dipendenti"_qs,
         [this] { shell::ApriBonificaDipendentiCartelle({}, this); });
    // The copy of companies between the installation's database files, not modal.
    Voce(menu, "SpostaAziende1", u"Sposta aziende"_qs, [this] { exchange::ApriGestioneSpostaAziende(this); });

    // A practice with several doctors keeps its doctors' list and their signatures there.
    const bool piuDottori = core::InstallazionePiuDottori();
    // The two entries exclude each other: with several doctors "Dottori" is shown and "Firma
    // Dottore" hidden, otherwise the reverse. The names must match those given to Voce above,
    // because findChild returns null for an unknown name and its result is used at once.
    menu->findChild<QAction *>(u"Dottori1"_qs)->setVisible(piuDottori);
    menu->findChild<QAction *>(u"FirmaDottore"_qs)->setVisible(!piuDottori);
    return menu;
}

// Shows the menu at a point given in the coordinates of the button. The previous menu is deleted
// at the next opening, so at most one exists at a time; the first time the pointer must be null,
// which delete accepts.
void TF_Main::PUP_UtilitaPopup(const QPoint &punto)
{
    // Never deleted on close: a command that shows a progress dialog runs the deferred
    // deletes while the menu is still handling the click that chose it.
    delete m_menuUtilita;
    // A fresh menu at each opening also means that the choice between the doctors' list and the
    // signature is made again each time.
    m_menuUtilita = CreaMenuUtilita();
    // popup returns at once, while the menu is still open, so the menu has to outlive this method
    // and is kept in a field.
    m_menuUtilita->popup(PSB_Utilita->mapToGlobal(punto));
}

} // namespace vorkan::main
