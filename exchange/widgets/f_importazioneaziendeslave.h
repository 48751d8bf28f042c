#pragma once

#include "core/db/database.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vorkan::exchange {

// "Importazione Aziende (Slave)": the master's package of one company, written in export
// mode on the master and read in import mode on the slave, each run's steps into the
// grid and the log. A new window for every opening; it does not ask which of the two the
// installation is.
class TF_ImportazioneAziendeSlave : public core::DialogoBase
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ImportazioneAziendeSlave(QWidget *parent = nullptr, core::Database *db = nullptr);

    QLabel *L_FileZip;
    QLineEdit *MLE_FileZip;
    QToolButton *PSB_SelezionaFileZip;
    QToolButton *PSB_SelezionaAzienda;
    QPushButton *PSB_Importa;
    QPushButton *PSB_Esporta;
    QPushButton *PSB_SalvaLog;
    QTabWidget *PageControl1;
    QTableWidget *ASG_Operazioni;
    QPlainTextEdit *M_Log;

    // Import mode: the archive's choice and "Importa"; export mode: the company's choice
    // and "Esporta", with its caption.
    void ImpostaModalita(bool importazione, bool esportazione);
    // The company chosen for the export; 0 before a choice.
    int CodiceAzienda() const { return m_codiceAzienda; }

    // The commands, also for the tests.
    void PSB_SelezionaAziendaClick();
    void PSB_SelezionaFileZipClick();
    void PSB_EsportaClick();
    void PSB_ImportaClick();
    void PSB_SalvaLogClick();

protected:
    // The company picker; false when cancelled.
    virtual bool ScegliAzienda(QList<core::VoceElenco> &aziende);
    // The archive in the open dialog; empty when cancelled.
    virtual QString ScegliFileZip();
    // The archive in the save dialog over the proposed path; empty when cancelled.
    virtual QString ScegliArchivioDaSalvare(const QString &proposto);
    // The log file in the save dialog over the proposed path; empty when cancelled.
    virtual QString ScegliFileLog(const QString &proposto);
    // The exchange password when the registry lacks it; nullopt when not given.
    virtual std::optional<QString> ChiediChiave();

private:
    // The exchange password, asked when missing; an error is shown when there is none.
    std::optional<QString> chiave();
    void aggiungiLog(const QStringList &righe);

    core::Database *m_db;
    int m_codiceAzienda = 0;
};

// Creates the window in the mode given, shows it modally and frees it.
void ApriImportazioneAziendeSlave(bool importazione, bool esportazione, QWidget *parent = nullptr);

} // namespace vorkan::exchange
