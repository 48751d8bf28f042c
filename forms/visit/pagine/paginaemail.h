#pragma once

#include <QWidget>

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

class TFR_EmailInviate;

// "Email": the e-mails sent to the visit's employee, in the employee window's frame. They are
// the employee's, not the visit's: the page stores nothing.
class PaginaEmail : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaEmail(QWidget *parent);

    // Once: the frame.
    void Prepara(core::Database *db);
    // The employee's e-mails, read afresh.
    void Mostra(int azienda, int dipendente);

private:
    TFR_EmailInviate *FR_EmailInviate = nullptr;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
