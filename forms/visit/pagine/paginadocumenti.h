#pragma once

#include "forms/registry/fr_documentidipendente.h"

#include <QWidget>

class QPushButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// "Documenti del dipendente": the employee window's documents frame on the visit's employee,
// with the visit's own "Upload" of the terminal-server exchange above it. The documents are
// the employee's, not the visit's: the page stores nothing.
class PaginaDocumenti : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaDocumenti(QWidget *parent);

    // Once: the frame, reaching the employee's contacts as the window knows them at a send.
    void Prepara(TFR_DocumentiDipendente::Recapiti recapiti, core::Database *db);
    // Each opening: the SMS button as the settings say now.
    void Imposta();
    // The employee's folder, listed afresh.
    void Mostra(int azienda, int dipendente);

private:
    // The document named by the exchange's "ultimofile.xml" moved into its owner's folder
    // (with the checks of CaricaUltimoFile), then the folder listed again.
    void upload();

    TFR_DocumentiDipendente *FR_DocumentiDipendente = nullptr;
    QPushButton *PSB_UploadFile = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    int m_dipendente = 0;
};

} // namespace vorkan::forms
