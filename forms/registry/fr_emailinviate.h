#pragma once

#include <QWidget>

class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TFiltroEmail;
} // namespace vorkan::core

namespace vorkan::records {
class TEmail;
}

namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::forms {

// The viewer of a sent e-mail, which the document output implements.
class VisualizzatoreEmail
{
public:
    virtual ~VisualizzatoreEmail() = default;
    virtual void Apri(const records::TEmail &email) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraVisualizzatoreEmail(VisualizzatoreEmail *implementazione);
// The installed implementation, or nullptr when none is: the open button then stays hidden.
VisualizzatoreEmail *GetVisualizzatoreEmail();

// The "Email" tab of the company and employee windows: the e-mails sent to the company
// (recipient kind 1) or to one employee (kind 2), opened or deleted by the date and time
// of their row when exactly one stored e-mail has them.
class TFR_EmailInviate : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_EmailInviate(QWidget *parent = nullptr);

    // Whose e-mails: the employee 0 for a company's.
    void Imposta(int tipoDestinatario, int azienda, int dipendente, core::Database *db);
    // Fills the grid afresh.
    void Carica();

    services::TModelloGriglia &Modello() { return *m_email; }

public slots:
    void SpeedButton1Click();
    void SB_Del_EmailClick();

private:
    // The filter of the row's date and time for the owner.
    core::TFiltroEmail filtroRiga(int riga) const;

    QTableView *ASG_Email;
    QToolButton *SpeedButton1, *SB_Del_Email;
    services::TModelloGriglia *m_email;
    int m_tipoDestinatario = 0;
    int m_azienda = 0;
    int m_dipendente = 0;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
