#pragma once

#include "documents/output/stampe/stampadocumento.h"
#include "main/comandischeda.h"
#include "services/grigliaaziende.h"
#include "shell/start/f_login.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class QPushButton;
class QLabel;
class QMenu;
class QPoint;
class QTabWidget;
class QTableView;
class QTimer;

namespace vorkan::services {
class TModelloGriglia;
class RicercaTastiera;
} // namespace vorkan::services

namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::main {

using records::TR_Personalizzazioni;

class SchedaAziende;
class SchedaDipendenti;
class SchedaLista;
class SchedaReparti;
class SchedaVisite;

// The main window: the company, department, employee and visit lists over their tabs,
// with the commands, prints, imports, exports and deadline searches of each.
class TF_Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit TF_Main(QWidget *parent = nullptr);
    ~TF_Main() override;

    // The start-up sequence: settings file, login, global state, schema upgrade, the
    // window adapted to the settings and the user. ProgrammaAvviato tells the outcome.
    void FormCreate();
    // The same sequence with the login's answer given instead of asked for (the user, the
    // database, already made current, and the doctor).
    void AvviaDopoLogin(const shell::RisultatoLogin &login);

    // The timing list, while it exists (from the login to the first company-list load).
    const std::optional<QStringList> &TracciaAvvio() const { return m_traccia; }
    QDateTime InizioAvvio() const { return m_inizio; }
    // Appends a timing line while the list exists.
    void AggiungiTraccia(const QString &etichetta);
    // Saves the timing list as Avvio.log in the program's temporary folder and releases it.
    void ScriviTracciaAvvio();

    bool DatiSensibiliAbilitati() const { return m_datiSensibili; }
    bool ControlliAvvioEseguiti() const { return m_controlliAvvio; }
    QDate DataUltimaNuovaVisita() const { return m_dataUltimaNuovaVisita; }
    // The shut-down ran to its end; a further close asks nothing.
    bool Chiusa() const { return m_chiusa; }

    // The model of each list (Aziende 1, Reparti 2, Dipendenti 3, Visite 4).
    services::TModelloGriglia &Modello(int livello) const;

    // The list loaders; the argument sends the selection to the first row.
    bool CaricaAziende(bool primaRiga);
    bool CaricaReparti(bool primaRiga);
    bool CaricaDipendenti(bool primaRiga);
    bool CaricaVisite(bool primaRiga);
    void AggiornaContaAziendeAttive();
    // The grid pop-up's "Salva largh. colonne": the loaded list's column layout into its file,
    // which every later load of that list applies.
    void SalvaLarghezzeGriglia();
    // The code of the current row of each list; 0 for a row without one.
    int GetCodiceAziendaSelezionata() const;
    int GetCodiceRepartoSelezionato() const;
    int GetCodiceDipendenteSelezionato() const;
    int GetCodiceVisitaSelezionata() const;
    // Goes to the tab (1 to 4) as the user would; the guard and the loads run.
    void VaiAllaScheda(int scheda);
    // The guard every tab change runs before loading: the employees come after a department,
    // the visits after an employee. A refusal goes back to the tab left, says why and
    // returns false.
    bool ControllaCambioScheda();
    int LivelloCaricato() const { return m_livello; }
    int CodiceAziendaSelezionata() const { return m_azienda; }
    int CodiceRepartoSelezionato() const { return m_reparto; }
    int CodiceDipendenteSelezionato() const { return m_dipendente; }
    // Shows the tab buttons that the loaded list and the installation call for, and the
    // data-privacy toggle's caption.
    void ImpostaComandiLivello();
    // Disables the commands whose office interface is not installed (main/comandisenzaufficio.h)
    // and gives back those whose interface is.
    void AggiornaComandiSenzaUfficio();
    // The "Aggiorna" button of a list: reloaded, back on the same row number.
    void AggiornaLista(int livello);
    // A key typed in a list: the case-sensitive search of its name column.
    void TastoGriglia(int livello, QChar tasto, qint64 istanteMs);

    // The new-record buttons above the tabs. Each checks the user's rights and the slave and
    // portable-copy states, opens the record's window and brings its list up to date.
    void NuovaAzienda();
    void NuovoReparto();
    void NuovoDipendente();
    void NuovaVisita();
    // The edit command of the loaded list (double click, Enter).
    void ModificaLivelloCaricato();
    // A new job role for the selected employees, when they all share one.
    void CambiaMansioneDipendenti();
    // Hands the loaded list's print request to the print dispatcher; the extras are for the
    // employee list only.
    void StampaDaLista(const QList<int> &altriDipendenti = {}, const QString &testo = {}, int opzione = 0);
    // That request: the selected kind and the codes of the loaded list's selection; nullopt
    // outside the four lists.
    std::optional<documents::RichiestaStampaDocumento> RichiestaStampa(const QList<int> &altriDipendenti = {},
                                                                       const QString &testo = {}, int opzione = 0);
    int StampaSelezionata() const { return m_stampaSelezionata; }
    void ImpostaStampaSelezionata(int stampa) { m_stampaSelezionata = stampa; }

    // The data-privacy toggle: disabling hides the visits, enabling asks the login again on
    // the current database.
    void AlternaDatiSensibili();
    // "Ricerca": the employee or the company search, then the lists brought to the record found.
    void Ricerca();
    // "Scadenza": the deadline kind, then its window.
    void PSB_ScadenzeClick();
    // "Statistiche": the statistics kind, then its window.
    void PSB_StatisticheClick();
    // The utilities menu "PUP_Utilita", which a right click on "Utilità" pops up: the
    // practice's tables, defaults, users and maintenance windows, the remote assistance, the
    // office processes and temporary files, the repairs and the copy of companies between
    // database files. Made anew for each showing ("Dottori" with several doctors, "Firma
    // Dottore" with one); the caller owns it.
    QMenu *CreaMenuUtilita();
    void PUP_UtilitaPopup(const QPoint &punto);
    void VaiAdAzienda(int azienda);
    void VaiADipendente(int azienda, int reparto, int dipendente);

    // "Portatile": the portable copy's and the master/slave package's menu beside the button.
    void PSB_PortatileClick();
    // "Modulistica": the standard forms' page or the personal forms, from a menu beside the button.
    void PSB_ModulisticaClick();

    // The employee lists of the three buttons, searched before they show.
    void PSB_IdoSosClick();
    void PSB_EsaIntClick();
    void PSB_EsamiLaboratorioClick();

    // One second after the first showing of the company list: the deadline calendar and the
    // start checks, once per run.
    void Timer1Timer();
    // Set while the open visits' list is shown; the start checks then skip their count.
    bool RicercaEsamiApertiInCorso = false;

protected:
    // The first showing loads the company list.
    void showEvent(QShowEvent *evento) override;
    // The shut-down: documents protected again, the two questions, the exit time.
    void closeEvent(QCloseEvent *evento) override;

private:
    // The controls: the lists' tabs, the buttons of the tabs and the bars, the status line.
    QTabWidget *PC_Tabs;
    QLabel *L_Azienda;
    QLabel *L_Reparto;
    QLabel *L_Dipendente;
    QLabel *L_AziDipAtt;
    QLabel *L_RepDipAtt;
    QLabel *L_AziAtt;
    QPushButton *PSB_NuovaAzienda;
    QPushButton *PSB_NuovoReparto;
    QPushButton *PSB_NuovoDipendente;
    QPushButton *PSB_NuovaVisita;
    QPushButton *SB_CambiaMansione;
    QPushButton *PSB_Esci;
    QPushButton *PSB_DatiSensibili;
    QPushButton *PSB_RicercaDipendente;
    QPushButton *PSB_Utilita;
    QPushButton *PSB_Scadenze;
    QPushButton *PSB_Statistiche;
    QPushButton *PSB_Link;
    QPushButton *PSB_Aiuto;
    // "Esporta" / "Esporta Doc.": the documents picked in the selector, of any company or of
    // the selected company's employees into its Desktop folder.
    QPushButton *PSB_Esporta;
    QPushButton *PSB_Backup;
    // "Invii Veltra": the sendings dashboard.
    // "Upload": the document that ultimofile.xml of the terminal-server folder names.
    QPushButton *PSB_Modulistica;
    QPushButton *PSB_Portatile;
    QPushButton *PSB_UploadPortale;
    QPushButton *PSB_ImportExport;
    // The count of suspended fitness judgements, enabled when above 0.
    QPushButton *PSB_IdoSos;
    // The counts of the start checks, enabled when above 0.
    QPushButton *PSB_EsaInt;
    QPushButton *PSB_EsamiLaboratorio;
    QLabel *L_Stato;
    QTimer *Timer1;

    // The state of a new start and the settings file; false (with the message shown) ends it.
    bool preparaAvvio();
    // The steps after the login, a failure or an exception ending the start.
    void concludiAvvio(const shell::RisultatoLogin &login);
    // The steps after the login; false (with the message shown) ends the start.
    bool passiDopoLogin(const shell::RisultatoLogin &login);
    // The button shows the count when above 0 and keeps its caption otherwise.
    void mostraIdoneitaSospese(int conta);
    // The settings were saved: the commands they decide follow them.
    void personalizzazioniCambiate();
    void proteggiDocumenti();
    void creaListe(QWidget *centro);
    void cambioScheda(int indice);
    void cambioRiga(int livello);
    // The tab of the list (1 to 4), and its list.
    SchedaLista *scheda(int livello) const;
    QTableView *griglia(int livello) const;
    void creaComandi(QWidget *centro);
    // The bottom bar.
    void creaAltriComandi(QWidget *centro);
    // The bar's export, backup, portable-copy and forms buttons.
    void creaComandiEsportazione();
    // Shows the tab without the steps of a change by the user.
    void mostraScheda(int scheda);
    // The latest medical visit's columns of the employee's row read again, after a visit of
    // his was made, changed or deleted.
    void riscriviUltimaVisitaDipendente(int codiceDipendente);
    // Whether the company is closed to this installation (SchedaLista::AziendaEsportata).
    bool aziendaEsportata(int codiceAzienda) const;

    SchedaLista *m_schede[4] = {};
    SchedaAziende *m_aziende = nullptr;
    SchedaReparti *m_reparti = nullptr;
    SchedaDipendenti *m_dipendenti = nullptr;
    SchedaVisite *m_visite = nullptr;
    std::unique_ptr<services::RicercaTastiera> m_ricerca;
    // The installation's company columns, read once per load of the company list: the
    // cell colours ask for them at every paint.
    services::VariantiAziende m_varianti;
    // The utilities menu last popped up, a child of the window: kept until the next showing,
    // since its command may let events through while the menu is still in its own click.
    QMenu *m_menuUtilita = nullptr;
    bool m_mostrata = false;
    bool m_cambioDaProgramma = false;
    int m_livello = 0;
    int m_schedaPrecedente = 1;
    int m_schedaAttiva = 1;
    int m_azienda = 0;
    int m_reparto = 0;
    int m_dipendente = 0;
    int m_visita = 0;
    // What the tabs' own commands reach of the selection above.
    ContestoSchede m_contesto{m_azienda, m_reparto, m_dipendente, m_visita, {}, m_livello, {}, {}, {}, {}, m_varianti, {}};
    int m_stampaSelezionata = 0;
    bool m_caricamentoDipendenti = false;

    std::optional<QStringList> m_traccia;
    QDateTime m_inizio;
    bool m_datiSensibili = false;
    bool m_controlliAvvio = false;
    bool m_chiusa = false; // the shut-down ran to its end
    QDate m_dataUltimaNuovaVisita;
};

} // namespace vorkan::main
