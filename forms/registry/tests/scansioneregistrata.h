#pragma once

#include "forms/registry/scansionedocumenti.h"
#include "tests/support/installazionediprova.h"

#include <QStringList>

namespace vorkan::test {

// Records what "Scansiona" hands the scan routine and writes the scan it would save.
// Installed while alive.
class ScansioneRegistrata final : public forms::ScansioneDocumenti
{
public:
    ScansioneRegistrata() { forms::RegistraScansioneDocumenti(this); }
    ~ScansioneRegistrata() override { forms::RegistraScansioneDocumenti(nullptr); }
    void ScansionaDocumento(QWidget *, const QString &cartella, const QString &scanner, int dpiX, bool dialogo,
                            int dpiY) override
    {
        chiamate << u"%1|%2|%3|%4|%5"_qs.arg(cartella, scanner).arg(dpiX).arg(dialogo ? u"S"_qs : u"N"_qs).arg(dpiY);
        InstallazioneDiProva::ScriviFile(cartella + u"SCANSIONE.pdf"_qs, "%PDF");
    }
    QStringList chiamate;
};

} // namespace vorkan::test
