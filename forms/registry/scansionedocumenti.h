#pragma once

// The scan of a paper document into an owner's archive, which the scan window of the
// instruments layer does; the program installs it at start.

#include <QString>

class QWidget;

namespace vorkan::core {
class TGrigliaDocumenti;
}

namespace vorkan::forms {

class ScansioneDocumenti
{
public:
    virtual ~ScansioneDocumenti() = default;
    // The scan window on cartella (ending with a separator) with the practice's scanner.
    virtual void ScansionaDocumento(QWidget *finestra, const QString &cartella, const QString &scanner, int dpiX,
                                    bool dialogo, int dpiY) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraScansioneDocumenti(ScansioneDocumenti *implementazione);
// The installed implementation, or nullptr when none is: the "Scansiona" buttons are then hidden.
ScansioneDocumenti *GetScansioneDocumenti();

// "Scansiona" of a documents grid: without a scanner in the settings the information
// "Impostare lo scanner in Utilità -> Personalizzazioni."; otherwise the grid owner's folder
// (made when missing) is scanned into and the grid reloaded.
void ScansionaInGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia);

} // namespace vorkan::forms
