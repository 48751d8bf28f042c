#pragma once

// A practice database with the data module on it, an installation whose folders lie in
// a temporary root, the message and file-opening recorders, and the office layer.

#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "tests/support/ufficioinstallato.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QTemporaryDir>

namespace vorkan::test {

inline const QString kDatiOffice = QStringLiteral(VORKAN_TEST_DATA) + u'/';

class ProvaAdmin : public ProvaSuArchivio
{
protected:
    ProvaAdmin()
    {
        inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
        core::UtenteCorrente = u"mario"_qs;
    }
    ~ProvaAdmin() override { core::UtenteCorrente.clear(); }

    // The base template of the Word exports.
    void ModelloBase() const
    {
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
                                         InstallazioneDiProva::LeggiFile(kDatiOffice + u"lettera.docx"_qs));
    }
    QString File(const QString &nome) const { return dir.filePath(nome); }

    InstallazioneDiProva inst;
    UfficioInstallato ufficio;
    RegistratoreMessaggi messaggi;
    RegistratoreAperture aperture;
    QTemporaryDir dir;
};

} // namespace vorkan::test
