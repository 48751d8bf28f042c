#pragma once

#include "shell/admin/modellorisultato.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

// The name of a file to save, asked in a save dialog on the desktop folder with the filter
// and the default extension; empty when cancelled.
QString ScegliFileDalDesktop(QWidget *owner, const QString &filtro, const QString &estensione);

// The rows of a query: a grid of the values (blobs as their kind) or, in blob mode, of
// every value as text, and their exports.
class TF_GestioneSQLResult : public QDialog
{
    Q_OBJECT
public:
    TF_GestioneSQLResult(std::shared_ptr<const core::fb::ResultSet> righe, bool modalitaBlob,
                         QWidget *parent = nullptr);

    void PSB_ExcelClick();
    void PSB_CSVClick();
    void PSB_WordClick();
    // The CSV text of the rows: field names, then one line per row, ";" between values.
    QString TestoCsv() const;

    QTableView *db_griglia;
    QTableView *ASG_Risultati;
    QStatusBar *StB_Stato;
    QPushButton *PSB_Excel;
    QPushButton *PSB_CSV;
    QPushButton *PSB_Word;
    QPushButton *PSB_Esci;

private:
    TModelloRisultato m_griglia; // blobs by kind
    TModelloRisultato m_testi;   // every value as text: what the exports write
};

// One SQL statement typed by an administrator and run on the practice database, with the
// history of the statements run since the window opened.
class TF_Gestione_SQL : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Gestione_SQL(core::Database *db = nullptr, QWidget *parent = nullptr);

    void SB_EseguiClick() { EseguiComando(false); }
    void SB_EseguiBlobClick() { EseguiComando(true); }
    void SB_CancellaClick();
    void SB_PrevClick();
    void SB_NextClick();
    void EseguiComando(bool modalitaBlob);

    const QList<QStringList> &StoricoComandi() const { return m_storico; }
    int IndiceStorico() const { return m_indice; }

    QPlainTextEdit *ADVSQLMemo;
    QLabel *P_Legend;
    QToolButton *SB_Prev;
    QToolButton *SB_Next;
    QPushButton *PngSpeedButton1;
    QPushButton *PngSpeedButton2;
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void MemorizzaComando();
    void MostraStorico();
    void AggiornaPulsantePrecedente();
    void SegnaInvariato();

    core::Database *m_db;
    QList<QStringList> m_storico{QStringList()};
    int m_indice = 0;
};

// Opens the console for an administrator, modally or not; others are told they may not.
void ApriGestioneSQL(bool modale, QWidget *parent = nullptr);

} // namespace vorkan::shell
