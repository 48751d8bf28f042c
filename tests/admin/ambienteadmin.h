#pragma once

// A practice database with the data module on it, an installation whose folders lie in
// a temporary root, the message and file-opening recorders, and the office layer.

#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/ufficioinstallato.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vorkan::test {

inline const QString kDatiOffice = vorkan::test::CartellaDati() + u'/';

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
    // Runs comando, whose save dialog must open on the desktop folder with the filter; the
    // file named in the test's folder is typed without an extension, which the dialog adds.
    void SalvaCome(const QString &nome, const QString &filtro, const std::function<void()> &comando) const
    {
        QStringList filtri;
        QString cartella;
        {
            const auto timer = RispondiFile(File(nome), [&](const QFileDialog &d) {
                filtri = d.nameFilters();
                cartella = d.directory().absolutePath();
            });
            comando();
        }
        EXPECT_EQ(filtri, QStringList{filtro});
        EXPECT_EQ(cartella, core::GetCartellaDesktop());
    }

    InstallazioneDiProva inst;
    UfficioInstallato ufficio;
    RegistratoreMessaggi messaggi;
    RegistratoreAperture aperture;
    QTemporaryDir dir;
};

} // namespace vorkan::test
