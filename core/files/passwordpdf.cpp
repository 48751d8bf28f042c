/*
 * Stores, reads and removes the owner password for PDFs as a secret in the settings. An empty
 * password is represented by the absence of the key, so setting one removes the key, and a missing
 * key reads back as the empty text.
 */
#include "core/files/impostazioni.h"
#include "core/files/pdf.h"
#include "core/files/segreti.h"

#include <QSettings>

// Apart from the PDF code: qpdf's headers keep that to C++17 under clang.
namespace vorkan::core {

namespace {

const QString kChiavePasswordProprietario = u"PasswordProprietarioPdf"_qs;

} // namespace

std::optional<QString> GetPasswordProprietarioPdf()
{
    if (!ApriRegistro()->contains(kChiavePasswordProprietario))
        return QString();
    return LeggiSegretoRegistro(kChiavePasswordProprietario);
}

Esito ImpostaPasswordProprietarioPdf(const QString &password)
{
    if (!password.isEmpty())
        return ScriviSegretoRegistro(kChiavePasswordProprietario, password);
    auto registro = ApriRegistro();
    registro->remove(kChiavePasswordProprietario);
    // Writes the removal out now, so that status() below can report a failed save.
    registro->sync();
    if (registro->status() != QSettings::NoError)
        return Esito::fallito(u"Impossibile salvare le impostazioni."_qs);
    return Esito::riuscito();
}

} // namespace vorkan::core
