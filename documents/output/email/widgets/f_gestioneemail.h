#pragma once

#include "core/ui/dialogobase.h"

class QLabel;
class QPlainTextEdit;

namespace vorkan::records {
class TEmail;
}

namespace vorkan::documents {

class BrowserSenzaRisorse;

// "Email inviata": a stored sent e-mail, read only; its text shown without loading
// anything it refers to.
class TF_GestioneEmail : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_GestioneEmail(const records::TEmail &email, QWidget *parent = nullptr);

private:
    QLabel *L_DataOraInvioValue;
    QLabel *L_TipoEmailValue;
    QLabel *L_EmailDestinatarioValue;
    QLabel *L_OggettoValue;
    BrowserSenzaRisorse *WebBrowser1;
    QPlainTextEdit *M_Allegati;
};

// Shows the window modally; what the sent e-mails tab registers as its viewer.
void ApriEmailInviata(const records::TEmail &email);

} // namespace vorkan::documents
