#pragma once

#include "core/ui/aiutiinput.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

// The users of the practice database: created, changed and deleted by an administrator,
// with the companies associated with each user where the installation keeps them.
class TF_Gestione_Utenti : public QDialog
{
    Q_OBJECT
public:
    enum Modalita { Consultazione = 0, Inserimento = 1, Modifica = 2 };

    TF_Gestione_Utenti(const QString &utenteCollegato, core::Database *db = nullptr, QWidget *parent = nullptr);

    void RiempiLista();
    void SelezionaUtente(const QString &nome);
    void PSB_NuovoClick();
    void PSB_ModificaClick();
    void PSB_ConfermaClick();
    void PSB_AnnullaClick();
    void PSB_CancellaClick();
    void PSB_EsciClick();
    void SB_GesAziOffClick();
    void PSB_DelAziOffClick();
    Modalita GetModalita() const { return m_modalita; }
    // The companies of the grid, as the next confirm writes them.
    const QList<core::VoceElenco> &Aziende() const { return m_aziende; }

    QListWidget *LB_Utenti;
    QLineEdit *MLE_User;
    QLineEdit *MLE_Password;
    QComboBox *MLCB_TipoUtente;
    QCheckBox *MLChB_UtenteAttivo;
    QSpinBox *SE_GGPassword;
    QLabel *LB_Dottore;
    QComboBox *MLCB_Dottore;
    QLabel *LB_AziendeOffline;
    QTableWidget *ASG_AziendeOffline;
    QToolButton *SB_GesAziOff;
    QToolButton *PSB_DelAziOff;
    QPushButton *PSB_Nuovo;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;
    QPushButton *PSB_Conferma;
    QPushButton *PSB_Annulla;

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    void Preparazione();
    void ResetPannello();
    void AbilitaCampi(bool nome);
    void ModalitaInserimento(Modalita modalita);
    void MostraComandiConsultazione();
    void MostraAziende();
    void ConfermaNuovo();
    void ConfermaModifica();
    QString UtenteSelezionato() const;

    QString m_utenteCollegato;
    core::Database *m_db;
    Modalita m_modalita = Consultazione;
    QList<core::VoceElenco> m_aziende;
};

// Opens the users window for an administrator; others are told they may not.
void ApriGestioneUtenti(const QString &utenteCollegato, QWidget *parent = nullptr);

} // namespace vorkan::shell
