#pragma once

#include "forms/registry/operazionidocumenti.h"

#include <QWidget>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TGrigliaDocumenti;
} // namespace vorkan::core

namespace vorkan::forms {

class GaugeInvioEmail;

// The "Documenti del dipendente" tab of the employee window: the files of the employee's
// folder with import, rename, delete, preview, print, delete of several, joins, export,
// signing, e-mail and, for the practices that use the booking portal, the delivery by SMS.

class TFR_DocumentiDipendente : public QWidget, public IndicatoreInvioEmail
{
    Q_OBJECT
public:
    // The telephone, fiscal code, e-mail address and names the window shows at the moment
    // of a send.
    struct Recapiti {
        std::function<QString()> telefono;
        std::function<QString()> codiceFiscale;
        std::function<QString()> email;
        std::function<QString()> cognome;
        std::function<QString()> nome;
    };

    TFR_DocumentiDipendente(Recapiti recapiti, QWidget *parent = nullptr);
    ~TFR_DocumentiDipendente() override;

    // Whose folder; the employee's code may come later, after a first save.
    void Imposta(int azienda, int dipendente, core::Database *db);
    // Lists the folder afresh.
    void Carica();
    // The visit's tab: "Esporta 2" besides the others, and the visit's own message for a
    // missing e-mail address.
    void AttivaComandiVisita();

    // The SMS button as the settings say now.
    void AggiornaInvioSMS();
    // The look a window gives the grid once (the visit's alignment of the sizes).
    void ImpostaAspettoGriglia(const std::function<void(QTableWidget &)> &aspetto);

    // The e-mail gauge of a sending, safe to call from the sending thread (each call is
    // queued to the window's thread): shown at 0 with the announced total of bytes (a
    // total of 0 shows a busy gauge), set to bytes sent / total x 100, hidden at the end.
    void InizioInvioEmail(qint64 totale) override;
    void AvanzamentoInvioEmail(qint64 inviati) override;
    void FineInvioEmail() override;

public slots:
    void PSB_InvioSMSClick();
    void PSB_InviaEmailClick();
    // "Esporta 2": the current row's document, whatever the selection, copied to a folder.
    void SB_CopiaDocDip2Click();

private:
    core::TGrigliaDocumenti *ASG_Dip_Documenti;
    QToolButton *SB_Add_Documento, *SB_Del_Documento, *SB_Ren_Documento, *SB_Open_Documento;
    QPushButton *SB_Scansiona, *SB_MergePdf, *SB_MergeDocPdf, *SB_CopiaDocDip, *SB_CopiaDocDip2, *PSB_PrintAll,
        *PSB_InviaEmail, *PSB_FirmaDocumento, *PSB_DowloadFile, *PSB_EliminaPiu, *PSB_InvioSMS,
        *PSB_GeneraInviaCartella;
    QProgressBar *G_Email;

    Recapiti m_recapiti;
    int m_azienda = 0;
    int m_dipendente = 0;
    core::Database *m_db = nullptr;
    bool m_visita = false;
    std::unique_ptr<GaugeInvioEmail> m_gauge;
};

} // namespace vorkan::forms
