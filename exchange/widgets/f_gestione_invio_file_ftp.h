#pragma once

#include "core/ui/dialogobase.h"
#include "exchange/impostazioniportale.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
class TRL_Azienda;
}

namespace vorkan::exchange {

class TClientFtpPortale;

// "Invio file al Portale": the PDF and Word documents of a company's employees, chosen by
// two filters, sent to the company's folder on the portal's FTP server and checked against
// the portal's hash of each.
class TF_Gestione_Invio_File_FTP : public core::DialogoBase
{
    Q_OBJECT
public:
    // The grid's columns.
    enum Colonna { Dipendente, NomeDocumento, Sel, Invio, Chk, PathSorgente, PathDestinazione, NomeDestinazione };

    TF_Gestione_Invio_File_FTP(int codiceAzienda, QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_Gestione_Invio_File_FTP() override;

    QLineEdit *E_Filtro1 = nullptr;
    QLineEdit *E_Filtro2 = nullptr;
    QToolButton *PSB_SelezionaDocumenti = nullptr;
    QToolButton *PngSpeedButton1 = nullptr; // only the selected rows / all rows
    QToolButton *PSB_Upload = nullptr;
    QLineEdit *E_Cartella = nullptr; // the year folder
    QLabel *L_Inviati = nullptr;
    QLabel *L_NonInviati = nullptr;
    QTabWidget *PC_Pagine = nullptr;
    QTableWidget *ASG_Documenti = nullptr;
    QPlainTextEdit *M_Log = nullptr;
    QToolButton *PSB_SalvaLog = nullptr;

    void PSB_SelezionaDocumentiClick();
    void PngSpeedButton1Click();
    void PSB_UploadClick();
    void PSB_SalvaLogClick();

    // Whether the row's box is checked.
    bool Selezionata(int riga) const;
    int Progresso(int riga) const;
    // Verified (1), failed (0) or not checked (-1).
    int Esito(int riga) const;

private:
    void costruisciElenco();
    void aggiungiRiga(const QString &dipendente, const QString &file, const QString &cartellaAzienda,
                      const QString &parteAnno);
    void impostaSelezione(int riga, bool selezionata);
    void impostaEsito(int riga, bool riuscito);
    void aggiungiLog(const QString &riga);
    QString parteAnno() const;
    // The uploaded rows against the portal's hashes.
    void controlla(const ConnessionePortale &connessione, const QString &anno);
    void mostraContatori();

    core::Database *m_db;
    std::unique_ptr<records::TRL_Azienda> m_aziende;
    const records::TR_Azienda *m_azienda = nullptr;
    int m_inviati = 0;
    int m_nonInviati = 0;
    int m_rigaTrasferimento = 0;
    QString m_cartellaAzienda;
    QString m_cartellaUtente; // POR_CAR in the clear
    bool m_soloSelezionati = false;
    qint64 m_dimensione = 0;
};

// Opens the upload window modally for the company.
void ApriInvioFilePortale(int codiceAzienda, QWidget *parent = nullptr);

} // namespace vorkan::exchange
