#pragma once

#include "services/modellogriglia.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QTabWidget;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Scadenze;
class TRL_ScadenzeAttivita;
} // namespace vorkan::records

namespace vorkan::reports {

// Columns of the two control-record grids.
enum ColonnaAttivitaScadenze {
    kAttSpunta = 0,
    kAttAzienda = 1, // the control record's ID in RuoloCodice
    kAttEmail = 2,
    kAttTelefono = 3,
    kAttInizio = 4,
    kAttFine = 5,
    kAttCreazione = 6,
    kAttDottore = 7,
    kAttChiusa = 8,
    kAttUltimaEmail = 9,
    kAttUltimaTelefonata = 10,
    kAttProgresso = 11, // open records with an e-mail address: the sending's percentage
};

// A grid whose column 0 is a check box the user ticks.
class GrigliaSpuntabile : public services::TModelloGriglia
{
public:
    using TModelloGriglia::TModelloGriglia;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool Spuntata(int riga) const;
    void Spunta(int riga, bool spuntata);
};

// "Attività su scadenze": the open and closed deadline-control records, the employees and
// exams due under the selected open record and the activities done for it.
class TF_AttivitaScadenze : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_AttivitaScadenze(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_AttivitaScadenze() override;

    // Loads the open (aperte) or closed records into their grid; the grid keeps its rows
    // when none is found or they cannot be read (shown).
    void CaricaScadenze(bool aperte);
    void CaricaAttivita();
    void CaricaDettaglio();

    // The commands, also for the tests.
    void ChiudiScadenze();
    void EliminaScadenze();
    // "&Applica Filtri" / "&Rimuovi filtri" of the open (aperte) or closed grid.
    void ApplicaFiltri(bool aperte);
    void NuovaAttivita();
    void ModificaAttivita();
    void EliminaAttivita();
    void Copia();
    // "&Invia Email": the planning request to each ticked company with an e-mail address.
    void InviaEmail();
    // Whether a sending runs.
    bool InvioInCorso() const { return m_inInvio; }

    void reject() override;

    GrigliaSpuntabile &GrigliaAperte() { return m_aperte; }
    GrigliaSpuntabile &GrigliaChiuse() { return m_chiuse; }
    const services::TModelloGriglia &GrigliaAttivita() const { return m_attivita; }
    const services::TModelloGriglia &GrigliaDettaglio() const { return m_dettaglio; }

signals:
    // The countdown between two e-mails, each second down to 0.
    void Attesa(int secondi);

private:
    struct Filtro {
        bool applicato = false;
        QDate da, a;
    };

    void creaControlli();
    // A tick in the open grid: refused on a closed record, confirmed after a recent e-mail.
    void spuntaCambiata(int riga);
    void attendi(int secondi);
    // After a sent e-mail: the journal row and the day's e-mail activity, together.
    void registraInvio(int riga, const QString &elenco);
    void abilitaComandi(bool abilitati);
    void cambioPagina(int pagina);
    void cambioInterna(int pagina);
    // Columns 1-10 of the row; a new row also gets its unticked box and, in the open grid
    // when the company has an e-mail address, its progress cell.
    void riempiRigaScadenza(records::TR_Scadenze &record, int riga, GrigliaSpuntabile &griglia, bool nuovaRiga);
    void aggiornaRigaSelezionata();
    void mostraFiltro(QTableView *vista, const Filtro &filtro);
    // The ID of the record selected in the open grid; 0 when none.
    int idSelezionato() const;
    // The stored activity of the current activity row (its day and kind) as a list of
    // exactly one, with the row; nullptr when there is not exactly one.
    std::unique_ptr<records::TRL_ScadenzeAttivita> attivitaCorrente(int &riga);

    core::Database *m_db;
    GrigliaSpuntabile m_aperte, m_chiuse;
    services::TModelloGriglia m_attivita, m_dettaglio;
    Filtro m_filtroAperte, m_filtroChiuse;
    bool m_inSpunta = false;
    bool m_inInvio = false;
    bool m_interrompi = false;
    // The row being e-mailed and its message's size, for the transfer's progress.
    int m_rigaInCorso = -1;
    qint64 m_dimensione = 0;
    friend class ProgressoRiga;

    QTabWidget *PageControl1;
    QTabWidget *PageControl2;
    QTableView *ASG_Scadenze;
    QTableView *ASG_Chiuse;
    QTableView *ASG_Attivita;
    QTableView *ASG_Dettaglio;
    QToolButton *PSB_ChiudiScadenza;
    QToolButton *PSB_InviaEmail;
    QToolButton *PSB_Filtri;
    QToolButton *PSB_FiltriChiuse;
    QToolButton *PSB_EliminaScadenzaChiusa;
    QToolButton *PSB_NuovaAttivita;
    QToolButton *PSB_ModificaAttivita;
    QToolButton *PSB_EliminaAttivita;
    QToolButton *PSB_Copia;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    core::TML_DTEdit *MLDTE_DaDataScadChiuse;
    core::TML_DTEdit *MLDTE_ADataScadChiuse;
    QProgressBar *Gauge1;
    QLabel *L_Attesa;
    QLabel *L_AttesaValue;
};

// Opens the window on "Scadenze", "Aperte", with the open records loaded, modally.
void ApriAttivitaScadenze(QWidget *parent = nullptr);

} // namespace vorkan::reports
