#pragma once

#include "core/ui/dialogobase.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/paginahtml.h"

#include <QString>
#include <QTextBrowser>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorkan::documents {

// A page view that loads nothing: no image, style sheet or link of a message reaches the
// network or the disk.
class BrowserSenzaRisorse : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int tipo, const QUrl &nome) override;
};

// "Anteprima - Modifica Email": the HTML message before it is sent, its "CorpoTesto"
// element edited as plain lines, the recipient and the subject editable.
class TF_GestioneModificaAnteprimaEmail : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_GestioneModificaAnteprimaEmail(const QString &fileMessaggio, const QString &mittente,
                                      const QString &destinatari, const QString &oggetto, QWidget *parent = nullptr);

    QString Destinatari() const;
    QString Oggetto() const;

private:
    void caricaPagina();
    void testoCambiato();
    void conferma();

    QString m_file;
    PaginaHtml m_pagina;
    bool m_caricata = false;
    QLabel *L_DaValue;
    QLineEdit *E_AValue;
    QLineEdit *E_Oggetto;
    BrowserSenzaRisorse *WebBrowserEmail;
    QPlainTextEdit *RE_TestoEmail;
    QPushButton *PSB_Conferma;
    QPushButton *PSB_Annulla;
};

// The preview as the e-mail building asks for it; the program installs it.
class AnteprimaEmailFinestra final : public AnteprimaEmail
{
public:
    bool ApriAnteprimaEmail(const QString &fileModello, const QString &mittente, QString &destinatari,
                            QString &oggetto) override;
};

} // namespace vorkan::documents
