#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QToolButton;

namespace vorkan::core {
class Database;
class TGrigliaDocumenti;
} // namespace vorkan::core

namespace vorkan::forms {

class GaugeInvioEmail;

// The company window's "Documenti" tab (TS_Documenti): the files of the company's folder
// with import, rename, delete, open, delete of several, download, scan, e-mail and signing.
// The employee's tab has more commands (joins, export, SMS) and signs with a certificate.
class TFR_AziendaDocumenti : public QWidget
{
    Q_OBJECT
public:
    // email gives the company's address the window shows at the moment of a send.
    explicit TFR_AziendaDocumenti(std::function<QString()> email, QWidget *parent = nullptr);
    ~TFR_AziendaDocumenti() override;

    // Whose folder: the company's code may come later, after a first save.
    void Imposta(int azienda, core::Database *db);
    // Lists the folder afresh.
    void Carica();

private:
    void inviaEmail();

    core::TGrigliaDocumenti *ASG_Az_Documenti;
    QToolButton *SB_Add_Documento, *SB_Ren_Documento, *SB_Del_Documento, *SB_Open_Documento;
    QPushButton *PSB_EliminaPiu, *PSB_DowloadFile, *SB_Scansiona, *PSB_InviaEmail, *PSB_FirmaDocumento;
    QProgressBar *G_Email;

    std::function<QString()> m_email;
    int m_azienda = 0;
    core::Database *m_db = nullptr;
    std::unique_ptr<GaugeInvioEmail> m_gauge;
};

} // namespace vorkan::forms
