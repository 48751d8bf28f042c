#pragma once

#include "shell/settings/servizipersonalizzazioni.h"

#include <QStringList>

class QComboBox;

// The scanners (image sources) of the computer, over SANE; the TWAIN list of
// the original platform becomes SANE's device list.
namespace vorkan::instruments {

// The names of the scanners SANE finds attached to this computer (network scanners are
// not probed), in SANE's order, as SANE opens them ("backend:device"); empty when SANE
// cannot start, which is logged.
QStringList ElencoScanner();
// CaricaListaScanner: fills the drop-down list with those names, replacing its items.
void CaricaListaScanner(QComboBox *lista);
// ElencoScanner as the scanner list of the settings window; the program installs it.
class ElencoScannerSane final : public shell::ElencoScanner
{
public:
    QStringList Elenca() override { return instruments::ElencoScanner(); }
};

} // namespace vorkan::instruments
