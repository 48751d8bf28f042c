#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The practice's own forms: files of any kind kept in the personal-forms folder, each
// registered under a description (MOD_PERS), listed, added, renamed, deleted and opened.
namespace vorkan::main {

// "Modulistica personale": the forms list.
class TF_ModulisticaPersonale : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ModulisticaPersonale(QWidget *parent = nullptr);

    // Fills the grid from the table, the current row being the first form with that
    // description (the first form when empty or not found).
    void RiempiGriglia(const QString &cerca = {});

    void I_NuovoClick();
    void I_ModificaClick();
    void I_CancellaClick();
    void I_AnteprimaClick();

    QTableWidget *ASG_Modulistica = nullptr;
    QPushButton *PSB_Nuovo = nullptr;
    QPushButton *PSB_Modifica = nullptr;
    QPushButton *PSB_Cancella = nullptr;
    QPushButton *PSB_Anteprima = nullptr;
    QPushButton *PSB_Esci = nullptr;

protected:
    // The file to add; empty when cancelled.
    virtual QString ScegliFileDaAggiungere();

private:
    // The current row's description and file; false, with the message, when no form is current.
    bool moduloCorrente(QString &descrizione, QString &file) const;
};

// "Modulistica personale": one form's description.
class TF_ModulisticaPersonaleSingolo : public QDialog
{
    Q_OBJECT
public:
    // modo 1 new form of that file, 2 change of the form with that description.
    TF_ModulisticaPersonaleSingolo(int modo, const QString &nomeFile, const QString &descrizione,
                                   QWidget *parent = nullptr);
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }
    // The description stored by the confirmation.
    QString DescrizioneSalvata() const { return m_salvata; }

    QPlainTextEdit *MLE_Descrizione = nullptr;
    QPushButton *PSB_Salva = nullptr;
    QPushButton *PSB_Annulla = nullptr;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    int m_modo;
    QString m_nomeFile;
    QString m_descrizione;
    QString m_salvata;
};

// The forms list, modal.
void ApriModulisticaPersonale(QWidget *parent = nullptr);
// The description dialog, modal; true when confirmed. When the row was stored, descrizione
// becomes the description stored; otherwise it stays as given.
bool ApriModulisticaPersonaleSingolo(int modo, const QString &nomeFile, QString &descrizione,
                                     QWidget *parent = nullptr);

} // namespace vorkan::main
