#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vorkan::core {
class Database;
}

namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::main {

// What the company and the employee search windows share: the name field, the database
// combo, the result grid and a connection of their own, opened on the chosen file only
// when the logged-in user authenticates there with the same name and password. The main
// connection is never touched.
class TF_RicercaAltroDatabase : public QDialog
{
    Q_OBJECT
public:
    ~TF_RicercaAltroDatabase() override;

    // The search button and Enter in the name field.
    void Ricerca();
    // The combo's choice: another file is attached only after the password check; a refusal
    // keeps the file attached before.
    void CambiaDatabase(int indice);
    // Go to the current row's record: closes the window with the "go" result.
    void VaiARecord();
    // A double click or Enter on a row: asks, then goes; only while the go button shows.
    void ChiediVaiARecord();
    // The code attached to the current row's cell in that column; 0 when none.
    int CodiceCorrente(int colonna) const;
    services::TModelloGriglia &Modello() const { return *m_modello; }

    QLabel *L_Nominativo;
    QLineEdit *MLE_Nominativo;
    QLabel *L_DB;
    QComboBox *MLCB_DB;
    QPushButton *PSB_Ricerca;
    QPushButton *PSB_Vai;
    QPushButton *PSB_Esci;
    QTableView *ASG_Elenco;

protected:
    struct Testi {
        QString titolo;
        QString etichetta;
        QString vai;
        QString nomeVuoto;
        QString nessuno;
        QString domandaVai;
    };
    TF_RicercaAltroDatabase(const QString &databaseCorrente, const Testi &testi, QWidget *parent);
    // The doctor name that narrows a doctor's search to his companies; empty for the others.
    static QString DottoreDellaRicerca();
    // Fills the grid with the results found on db; false with the failure shown.
    virtual bool cerca(core::Database &db, const QString &nome) = 0;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // The logged-in user's password for another database file, asked in a masked field when
    // that file is chosen; nullopt when cancelled.
    std::optional<QString> chiediPassword(const QString &database);

    QString m_corrente;  // the database of the login
    QString m_attaccato; // the database of the window's connection
    Testi m_testi;
    std::unique_ptr<core::Database> m_db;
    std::unique_ptr<services::TModelloGriglia> m_modello;
};

} // namespace vorkan::main
