/*
 * Builds the control panel as a four-column grid of buttons, some opening a window or running a
 * command and others dropping down a menu. The constructor makes every entry through comando and
 * voce, which attach a closure and an object name; Pulsante and Voce find the entries again by
 * that name. Administrator rights are tested when a command runs, either by the soloAmministratori
 * wrapper or inside the function called, as in EseguiRiparazione. Repairs report through message
 * boxes, and proteggi also keeps a stored setting in step with the state of the documents. The
 * free functions need no panel instance, so other menus can call them.
 */
#include "main/f_pannellodicontrollo.h"

#include "billing/prezziario.h"
#include "billing/widgets/f_gestione_prezziario_lista.h"
#include "billing/widgets/f_prezziario_lista_123.h"
#include "core/base/codici.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/servizifile.h"
#include "exchange/widgets/f_bonificafile.h"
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
#include "forms/registry/f_selezionafirmadottore.h"
#include "main/comandisenzaufficio.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/selezionaelenchi.h"
#include "records/company/riepilogoazienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/bonifiche.h"
#include "services/lock.h"
#include "shell/admin/f_gestione_sql.h"
#include "shell/admin/f_gestione_utenti.h"
#include "shell/admin/f_giornaleoperazioni.h"
#include "shell/maintenance/widgets/f_bonifica_dipendenti_e_cartelle.h"
#include "shell/maintenance/widgets/f_bonificadatigravidanza.h"
#include "shell/maintenance/widgets/f_bonificatabellebase.h"
#include "shell/maintenance/widgets/f_proteggidocumenti.h"
#include "shell/maintenance/widgets/f_prototipi.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "statutory/widgets/f_elencopositiviallegato3b.h"
#include "statutory/widgets/f_gestionecontrollodatirelazionesanitaria.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::main {

using namespace shell;

namespace {

// The command runs only for an administrator, asked at the moment of the command.
std::function<void()> soloAmministratori(std::function<void()> azione)
{
    // The action is moved into the returned closure, which owns it for as long as the button or
    // menu entry stays connected. Wrapping a command performs no check by itself.
    return [azione = std::move(azione)] {
        // A refused check drops the command here without a message from this wrapper, and the
        // entry stays enabled for another try.
        if (core::VerificaDirittiAmministrativi())
            azione();
    };
}

// Shared ending of the repairs that return an EsitoBonifica: success is silent, a failure shows
// the text carried in errore.
void esitoBonifica(const services::EsitoBonifica &esito)
{
    if (!esito.ok)
        core::MostraMessaggio(esito.errore, {core::mbOk}, core::TipoMessaggio::Errore);
}

// This repair returns a core::Esito instead of an EsitoBonifica, so it has its own reporting: the
// message comes with separate details. Success is silent here too.
void ricalcolaDipendentiAttivi()
{
    if (const core::Esito e = records::RicalcolaDipendentiAttiviAziende(); !e)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
}

} // namespace

// Entry point for the repairs that need no window of their own. It has no parent widget or panel
// state, which is why the menu entries calling it capture nothing.
void EseguiRiparazione(Riparazione riparazione)
{
    // The rights are checked here and not at the call sites, so the menu entries pass plain
    // lambdas. Wrapping them in amm as well would run the check twice.
    if (!core::VerificaDirittiAmministrativi())
        return;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new Riparazione value that was not given its case.
    switch (riparazione) {
    case Riparazione::DataScadenzaVisite:
        esitoBonifica(services::BonificaDataScadenzaVisite());
        break;
    case Riparazione::DataUltimaVisitaAziende:
        esitoBonifica(services::BonificaDataUltimaVisitaAziende());
        break;
    case Riparazione::MansioneAnamnesiLavorativa:
        esitoBonifica(services::BonificaMansioneAnamnesiLavorativa());
        break;
    case Riparazione::DataScadenzaSopralluogo:
        esitoBonifica(services::BonificaDataScadenzaSopralluogo());
        break;
    case Riparazione::DipendentiAttivi:
        ricalcolaDipendentiAttivi();
        break;
    }
}

// The order in which buttons are appended to griglia is the order on screen, so moving a block
// below moves its button. Buttons are children of the dialog, and each menu is a child of its
// button, so Qt deletes them together with the panel.
TF_PannelloDiControllo::TF_PannelloDiControllo(const QString &utente, const QList<QIcon> &icone, QWidget *parent)
    : QDialog(parent)
    , m_utente(utente)
    , m_icone(icone)
{
    setObjectName(u"F_PannelloDiControllo"_qs);
    setWindowTitle(u"Pannello di Controllo"_qs);
    // Short local name for the administrator wrapper. An entry without amm either leaves the check
    // to the function it calls or runs without one at this level.
    const auto amm = [](std::function<void()> a) { return soloAmministratori(std::move(a)); };
    QList<QPushButton *> griglia;
    griglia << comando(u"PSB_ProtocolliStandard"_qs, u"Protocolli Sanitari Standard"_qs,
                       [this] { forms::ApriProtocolliStandard(this); })
            << comando(u"PSB_ProtocolliMansioni"_qs, u"Protocolli Sanitari per Mansioni"_qs,
                       [this] { forms::ApriProtocolliMansioni(this); })
            << comando(u"PSB_ScadenzeAntitetanica"_qs, u"Scadenze Antitetanica"_qs,
                       [this] { (void)forms::ApriScadenzeAntitetanica(this); })
            << comando(u"PSB_ScadenzeVaccinazioni"_qs, u"Scadenze altri tipi Vaccinazione"_qs,
                       [this] { (void)forms::ApriScadenzeAltreVaccinazioni(this); })
            << comando(u"PSB_DefaultEsameObiettivo"_qs, u"Default Esame Obiettivo"_qs,
                       [this] { (void)forms::ApriNormopatologie(this); })
            << comando(u"PSB_DefaultAnamnesiFisiologica"_qs, u"Default Anamnesi Fisiologica"_qs,
                       [this] { (void)forms::ApriDefaultAnamnesiFisiologica(this); })
            << comando(u"PSB_DefaultVisiteMultiple"_qs, u"Default Visite Multiple"_qs,
                       [this] { (void)forms::ApriDefaultVisiteMultiple(this); });

    // An empty action leaves the click unconnected: the button does nothing but open the menu set
    // on it further down. The other menu buttons are built the same way.
    QPushButton *tariffari = comando(u"PSB_Tariffari"_qs, u"Tariffari"_qs, {});
    auto *menuTariffari = new QMenu(tariffari);
    // Exams and services through the tariff chooser; vaccinations, one amount, on the general list.
    voce(menuTariffari, u"MI_Tariffari1"_qs, u"&1) Visite / Esami"_qs, amm([this] {
             // The chooser takes the tariff by reference, so a variable is needed even though its
             // final value is dropped. It starts at -1 on every click, and no choice is carried
             // over to the next one.
             int tariffario = -1;
             (void)billing::ScegliTariffario(int(core::TipoTabella::Esame), tariffario, true, this);
         }));
    voce(menuTariffari, u"MI_Tariffari2"_qs, u"&2) Vaccinazioni"_qs, amm([this] {
             billing::ApriTariffario(billing::kTariffarioGenerale, int(core::TipoTabella::Vaccinazione), this);
         }));
    voce(menuTariffari, u"MI_Tariffari3"_qs, u"&3) Servizi"_qs, amm([this] {
             int tariffario = -1;
             (void)billing::ScegliTariffario(int(core::TipoTabella::ServizioAzienda), tariffario, true, this);
         }));
    // The general lists of exams and services at once, as the utilities menu offered them.
    voce(menuTariffari, u"PrezziarioGenerale1"_qs, u"Tariffario Generale Esami"_qs,
         [this] { billing::ApriTariffarioGenerale(int(core::TipoTabella::Esame), this); });
    voce(menuTariffari, u"PrezziarioGeneraleServizi1"_qs, u"Tariffario Generale Servizi"_qs,
         [this] { billing::ApriTariffarioGenerale(int(core::TipoTabella::ServizioAzienda), this); });
    tariffari->setMenu(menuTariffari);
    griglia << tariffari;

    griglia << comando(u"PSB_Referenti"_qs, u"Referenti per fatturazione"_qs,
                       [this] { (void)forms::ApriGestioneReferenti(nullptr, this); });
    // The customisation flag is read inside the lambda, at each click, so a change saved while the
    // panel is open counts the next time the doctors' window is opened.
    QPushButton *dottori = comando(u"PSB_Dottori"_qs, u"Dottori"_qs, [this] {
        const bool rsm = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetIS_RSM);
        (void)forms::ApriGestioneDottori(rsm, nullptr, this);
    });
    // Evaluated once, while the panel is built. An installation with a single doctor gets the
    // button greyed out but still in its cell, so the grid keeps its shape; that doctor's
    // signature is set through PSB_FirmaDottore.
    dottori->setEnabled(core::InstallazionePiuDottori());
    griglia << dottori;
    griglia << comando(u"PSB_Personalizzazioni"_qs, u"Personalizzazioni"_qs,
                       amm([this] { shell::ApriPersonalizzazioni(this); }))
            << comando(u"PSB_Utenti"_qs, u"Utenti"_qs, amm([this] { ApriGestioneUtenti(m_utente, this); }))
            << comando(u"PSB_TabelleBase"_qs, u"Manutenzione tabelle di base"_qs,
                       amm([this] { (void)forms::ApriGestioneTabelleBase(nullptr, this); }))
            << comando(u"PSB_SQL"_qs, u"SQL"_qs, amm([this] { ApriGestioneSQL(true, this); }))
            << comando(u"PSB_PuliziaLock"_qs, u"Pulizia Lock"_qs, amm([] { PuliziaLock(); }))
            << comando(u"PSB_FirmaDottore"_qs, u"Firma Dottore"_qs, [this] { FirmaDottore(this); });

    // The entries mix three forms: EseguiRiparazione with its own rights check, amm around a
    // method of the panel, and direct calls that open a window. Look at the function called before
    // adding or removing a wrapper. The object names follow the numbers in the captions, so
    // MI_Bonifica7 is the entry shown as 7.
    QPushButton *bonifica = comando(u"PSB_Bonifica"_qs, u"Bonifica"_qs, {});
    auto *menuBonifica = new QMenu(bonifica);
    voce(menuBonifica, u"MI_Bonifica1"_qs, u"&1) Bonifica Dati Gravidanza"_qs,
         [this] { ApriBonificaDatiGravidanza(this); });
    voce(menuBonifica, u"MI_Bonifica2"_qs, u"&2) Bonifica Data Scadenza Visite"_qs,
         [] { EseguiRiparazione(Riparazione::DataScadenzaVisite); });
    voce(menuBonifica, u"MI_Bonifica3"_qs, u"&3) Bonifica Data Ultima Visita Aziende"_qs,
         [] { EseguiRiparazione(Riparazione::DataUltimaVisitaAziende); });
    voce(menuBonifica, u"MI_Bonifica4"_qs, u"&4) Bonifica mansione anamnesi lavorativa"_qs,
         [] { EseguiRiparazione(Riparazione::MansioneAnamnesiLavorativa); });
    voce(menuBonifica, u"MI_Bonifica5"_qs, u"&5) Ottimizza / Bonifica Tabelle Base"_qs,
         amm([this] { bonificaTabelleBase(); }));
    // The one command that uses the pictures handed to the constructor; m_icone is kept as a
    // member for it.
    voce(menuBonifica, u"MI_Bonifica6"_qs, u"&6) Bonifica Nomi Dipendenti + Cartelle Dipendenti"_qs,
         [this] { ApriBonificaDipendentiCartelle(m_icone, this); });
    voce(menuBonifica, u"MI_Bonifica7"_qs, u"&7) Ricalcola numero dipendenti attiviti delle aziende"_qs,
         [] { EseguiRiparazione(Riparazione::DipendentiAttivi); });
    // Entries 8 and 9 share one method and differ in the flag alone: true protects the documents,
    // false removes the protection.
    voce(menuBonifica, u"MI_Bonifica8"_qs, u"8) Proteggi documenti"_qs, [this] { proteggi(true); });
    voce(menuBonifica, u"MI_Bonifica9"_qs, u"9) Sproteggi documenti"_qs, [this] { proteggi(false); });
    voce(menuBonifica, u"MI_Bonifica10"_qs, u"10) Controllo dati per Relazione Sanitaria"_qs,
         [this] { statutory::ApriControlloDatiRelazioneSanitaria(this); });
    voce(menuBonifica, u"MI_Bonifica11"_qs, u"11) Aggiorna data scadenza ultimo sopralluogo aziende"_qs,
         [] { EseguiRiparazione(Riparazione::DataScadenzaSopralluogo); });
    // The repair files; each command checks the administrator's rights itself.
    voce(menuBonifica, u"MI_Bonifica12"_qs, u"12) Esporta normopatologie"_qs,
         [this] { exchange::ApriEsportaNormopatologie(this); });
    voce(menuBonifica, u"MI_Bonifica13"_qs, u"13) Importa normopatologie"_qs,
         [this] { exchange::ApriImportaNormopatologie(this); });
    voce(menuBonifica, u"MI_Bonifica14"_qs, u"14) Importa anamnesi"_qs,
         [this] { exchange::ApriImportaAnamnesi(this); });
    bonifica->setMenu(menuBonifica);
    griglia << bonifica;

    QPushButton *enti = comando(u"PSB_Enti"_qs, u"Enti"_qs, {});
    auto *menuEnti = new QMenu(enti);
    // The first argument selects the kind of body listed by the same window: 1 for ASL, 2 for
    // SERT.
    voce(menuEnti, u"MI_Enti1"_qs, u"&1) ASL"_qs, [this] { (void)forms::ApriEnti(1, nullptr, this); });
    voce(menuEnti, u"MI_Enti2"_qs, u"&2) SERT"_qs, [this] { (void)forms::ApriEnti(2, nullptr, this); });
    enti->setMenu(menuEnti);
    griglia << enti;

    QPushButton *ordinamenti = comando(u"PSB_Ordinamenti"_qs, u"Ordinamenti schede V.M. e Stampe"_qs, {});
    auto *menuOrdinamenti = new QMenu(ordinamenti);
    voce(menuOrdinamenti, u"MI_Ordinamenti1"_qs, u"&1) Ordina schede visita medica preventiva"_qs,
         amm([this] { (void)forms::ApriSchedeVisitaMedica(1, nullptr, this); }));
    voce(menuOrdinamenti, u"MI_Ordinamenti2"_qs, u"&2) Ordina schede visita medica periodica"_qs,
         amm([this] { (void)forms::ApriSchedeVisitaMedica(2, nullptr, this); }));
    // The argument is the kind of print list, not the entry's number: entry 3 passes 1 for the
    // medical visit, entry 4 passes 0 for the company.
    voce(menuOrdinamenti, u"MI_Ordinamenti3"_qs, u"&3) Ordina elenco stampe visita medica"_qs,
         [this] { (void)forms::ApriOrdinaStampe(1, nullptr, this); });
    voce(menuOrdinamenti, u"MI_Ordinamenti4"_qs, u"&4) Ordina elenco stampe azienda"_qs,
         [this] { (void)forms::ApriOrdinaStampe(0, nullptr, this); });
    ordinamenti->setMenu(menuOrdinamenti);
    griglia << ordinamenti;

    griglia << comando(u"PSB_Positivi3B"_qs, u"Dipendenti positivi per All. 3B"_qs,
                       [this] { statutory::ApriElencoPositiviAllegato3B(this); });
    QPushButton *obsolete = comando(u"PSB_FunzioniObsolete"_qs, u"Funzioni obsolete"_qs, {});
    auto *menuObsolete = new QMenu(obsolete);
    // Captions and actions sit side by side so that the loop below can number them. The lambdas
    // capture the panel and nothing local, and voce receives a copy of each, so they stay valid
    // after this array goes out of scope at the end of the constructor.
    const std::pair<const char16_t *, std::function<void()>> vociObsolete[] = {
        {u"&1) Rubrica", [this] { (void)forms::ApriGestioneRubrica(nullptr, this); }},
        {u"&2) Appuntamenti", [this] { (void)forms::ApriGestioneAppuntamenti(nullptr, this); }},
        {u"&3) Appunti", [this] { (void)forms::ApriGestioneAppunti(nullptr, this); }},
        {u"&4) Note", [this] { (void)forms::ApriGestioneNote(nullptr, this); }},
        {u"5) Mansione --> Prog. Sorv. Sanitaria", [this] { forms::ApriEsamiMansioni(this); }},
        {u"6) Mansione --> Rischi", [this] { forms::ApriRischiMansioni(this); }},
        {u"7) Mansione --> Vaccinazioni", [this] { forms::ApriVaccinazioniMansioni(this); }},
    };
    // The bound must equal the number of rows in the table above. Object names count from 1 while
    // the index counts from 0: i = 0 gives MI_Obsolete1 for Rubrica and i = 6 gives MI_Obsolete7
    // for Vaccinazioni.
    for (int i = 0; i < 7; ++i)
        voce(menuObsolete, u"MI_Obsolete"_qs + QString::number(i + 1), QString::fromUtf16(vociObsolete[i].first),
             vociObsolete[i].second);
    obsolete->setMenu(menuObsolete);
    griglia << obsolete;
    griglia << comando(u"PSB_Giornale"_qs, u"Giornale operazioni"_qs, amm([this] { ApriGiornaleOperazioni(this); }))
            << comando(u"PSB_Prototipi"_qs, u"Prototipi"_qs, [this] { ApriRipristinoPrototipi(this); })
            << comando(u"PSB_PrototipiVeloci"_qs, u"Prototipi veloci"_qs,
                       [this] { ApriPrototipiVelociProtetti(this); });

    auto *layout = new QVBoxLayout(this);
    auto *titolo = new QLabel(u"Impostazioni"_qs, this);
    // Works on a copy of the label's font, so family and size stay those of the style and the
    // weight alone changes.
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    layout->addWidget(titolo);
    auto *g = new QGridLayout;
    // The position in the list gives the cell: the quotient is the row, the remainder the column.
    // PSB_Dottori, at index 9, lands in row 2, column 1; the 24 buttons fill six complete rows,
    // the last one at row 5, column 3.
    constexpr int kColonne = 4;
    for (int i = 0; i < griglia.size(); ++i)
        g->addWidget(griglia.at(i), i / kColonne, i % kColonne);
    layout->addLayout(g);
    // Made without comando, so it stays out of the grid and keeps the normal height. It still has
    // an object name, and Pulsante finds it like the others.
    auto *esci = new QPushButton(u"E&sci"_qs, this);
    esci->setObjectName(u"PSB_Esci"_qs);
    connect(esci, &QPushButton::clicked, this, &QDialog::close);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(esci);
    layout->addLayout(basso);
}

// The button is parented to the dialog at once, but it is shown in the grid only if the caller
// also appends it to griglia.
QPushButton *TF_PannelloDiControllo::comando(const QString &nome, const QString &testo, std::function<void()> azione)
{
    auto *p = new QPushButton(testo, this);
    p->setObjectName(nome);
    p->setMinimumHeight(48);
    // A std::function without a target must not be connected, since calling it would throw
    // std::bad_function_call. With the panel as context object, the connection ends when the panel
    // is destroyed.
    if (azione)
        connect(p, &QPushButton::clicked, this, std::move(azione));
    return p;
}

// The action belongs to the menu that creates it. The same guard as in comando applies, so an
// entry without an action is shown but has no effect.
QAction *TF_PannelloDiControllo::voce(QMenu *menu, const QString &nome, const QString &testo,
                                      std::function<void()> azione)
{
    QAction *a = menu->addAction(testo);
    a->setObjectName(nome);
    if (azione)
        connect(a, &QAction::triggered, this, std::move(azione));
    return a;
}

// findChild searches all descendants, not just direct children. Voce depends on this, because an
// action lies three levels down: panel, button, menu, action. A menu created without its button as
// parent would make its entries impossible to find.
QPushButton *TF_PannelloDiControllo::Pulsante(const QString &nome) const { return findChild<QPushButton *>(nome); }

QAction *TF_PannelloDiControllo::Voce(const QString &nome) const { return findChild<QAction *>(nome); }

// No rights check is made here: the panel adds it by wrapping the call in amm, and any other
// caller has to decide for itself.
void PuliziaLock()
{
    // A lock of today may belong to a record open right now: those go only when asked for.
    std::optional<QDate> primaDi = core::Oggi();
    // Any answer other than Yes keeps the date, so closing the question spares today's locks. With
    // the date set to 12 March, a lock of 11 March goes and one of 12 March stays; with the date
    // reset there is no limit.
    if (core::MostraMessaggio(u"Eliminare anche i lock di oggi, che potrebbero appartenere a record in uso?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        == core::mbSi)
        primaDi.reset();
    // The completion message is reached only when the deletion reports success; a failure shows
    // the error and ends here, so the two messages never appear together.
    if (!services::EliminaTuttiLock(primaDi)) {
        core::MostraMessaggio(u"Errori occorsi durante la pulizia dei lock."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore);
        return;
    }
    core::MostraMessaggio(u"Pulizia Lock terminata."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

void TF_PannelloDiControllo::bonificaTabelleBase()
{
    // Filled by the chooser and used only after a confirmation; on any other outcome the method
    // ends without opening the repair window.
    int tipo = 0;
    if (core::SelezionaTabellaBase(u"Seleziona tabella base da ottimizzare / bonificare."_qs, true, tipo)
        == core::EsitoDialogo::Confermato)
        ApriBonificaTabelleBase(tipo, this);
}

// With several doctors there is no single file to choose for, so the function explains where to go
// and returns before the chooser is opened.
void FirmaDottore(QWidget *parent)
{
    if (core::InstallazionePiuDottori()) {
        core::MostraMessaggio(u"Le firme si impostano per ciascun dottore nella finestra dei dottori "
                              "(Utilità -> Dottori)."_qs,
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    }
    // One doctor: the name plays no part in the file's name.
    (void)forms::SelezionaFirmaDottore(core::GetFileFirmaDottore(QString()), parent);
}

void TF_PannelloDiControllo::proteggi(bool proteggere)
{
    // The documents are treated first and the setting follows. If the operation returns false the
    // method stops, and GEST_DOC_CRY keeps the value it had.
    const bool riuscito = proteggere ? ApriProteggiDocumenti(this) : ApriSproteggiDocumenti(this);
    if (!riuscito)
        return;
    // Written only when the stored row says otherwise; the writer reads the row back.
    auto impostazioni = records::CaricaPersonalizzazioni();
    // Nothing is written if the settings cannot be loaded or already hold the wanted value. For
    // example, protecting again with GEST_DOC_CRY already true ends here, without a second write.
    if (!impostazioni || impostazioni->GetGEST_DOC_CRY() == proteggere)
        return;
    const core::Esito e =
        ModificaPersonalizzazioni([proteggere](records::TR_Personalizzazioni &p) { p.SetGEST_DOC_CRY(proteggere); });
    if (!e)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
}

void ApriPannelloDiControllo(const QString &utente, const QList<QIcon> &icone, QWidget *parent)
{
    // The panel lives on the stack and exec blocks until it is closed, so the windows opened from
    // it with this as parent cannot outlive the call. The user name and pictures are copied into
    // members.
    TF_PannelloDiControllo pannello(utente, icone, parent);
    pannello.exec();
}

} // namespace vorkan::main
