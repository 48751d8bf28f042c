#pragma once

// The scan window ("Scansione"): every scan's pages on tabs of their own, all saved as one
// PDF in the target folder under a name the user types.

#include "forms/registry/scansionedocumenti.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

class QPushButton;
class QTabWidget;

namespace vorkan::instruments {

class TF_Scansione : public QDialog
{
    Q_OBJECT
public:
    // cartella ends with a path separator; the dialog flag has no SANE equivalent.
    TF_Scansione(const QString &cartella, const QString &scanner, int dpiX, bool dialogo, int dpiY,
                 QWidget *parent = nullptr);

    QPushButton *PSB_Scansiona, *PSB_Salva, *PSB_Esci;
    QTabWidget *PageControl1;

    // One image the scanner delivered: the first scan's replaces tab "1", a later scan's
    // gets a tab captioned with the scan's number.
    void ImmagineAcquisita(const QImage &immagine);
    const QList<QImage> &Pagine() const { return m_pagine; }

public slots:
    void PSB_ScansionaClick();
    void PSB_SalvaClick();

private:
    QString m_cartella, m_scanner;
    int m_dpiX, m_dpiY;
    int m_scansioni = 0;
    QList<QImage> m_pagine;
};

// Opens the scan window modally; the caller reloads its document list afterwards.
void ScansionaDocumento(const QString &cartella, const QString &scanner, int dpiX, bool dialogo, int dpiY,
                        QWidget *parent = nullptr);

// ScansionaDocumento as the documents grids' "Scansiona" reaches it; the program installs it.
class ScansioneDocumentiSane final : public forms::ScansioneDocumenti
{
public:
    void ScansionaDocumento(QWidget *finestra, const QString &cartella, const QString &scanner, int dpiX, bool dialogo,
                            int dpiY) override
    {
        instruments::ScansionaDocumento(cartella, scanner, dpiX, dialogo, dpiY, finestra);
    }
};

} // namespace vorkan::instruments
