#pragma once

#include <QDialog>
#include <QList>

#include <memory>
#include <utility>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vorkan::core {
class Database;
}

// The control panel's commands of the data repair files, for administrators only.
namespace vorkan::exchange {

// The one question of the checklist export: two visit-code ranges, both ends included.
class TF_IntervalliVisite : public QDialog
{
    Q_OBJECT
public:
    explicit TF_IntervalliVisite(QWidget *parent = nullptr);

    // The ranges given in order: one with both ends 0 is left out, a reversed one is turned
    // round.
    QList<std::pair<int, int>> Intervalli() const;

    QSpinBox *SE_Da1;
    QSpinBox *SE_A1;
    QSpinBox *SE_Da2;
    QSpinBox *SE_A2;
};

// The receiving database of the checklist import: a file of the database folder, the
// login's own or another one where the logged-in user signs in with his password.
class TF_DatabaseDestinazione : public QDialog
{
    Q_OBJECT
public:
    explicit TF_DatabaseDestinazione(QWidget *parent = nullptr);

    // A connection on the chosen file, opened after the check; null when the file cannot be
    // opened or the password is wrong (told to the operator).
    std::unique_ptr<core::Database> Connetti() const;

    QComboBox *MLCB_DB;
    QLineEdit *MLE_Password;
};

// Each command checks the administrator's rights first.
void ApriEsportaNormopatologie(QWidget *parent = nullptr);
void ApriImportaNormopatologie(QWidget *parent = nullptr);
// Asks the company, then the conversion file in the repair folder.
void ApriImportaAnamnesi(QWidget *parent = nullptr);

} // namespace vorkan::exchange
