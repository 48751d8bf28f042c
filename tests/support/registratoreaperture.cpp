/*
 * Takes the place of the current file opener on construction, gives it back on destruction, and
 * meanwhile logs each request without opening anything.
 */
#include "tests/support/registratoreaperture.h"

#include <QStringList>

namespace vorkan::test {

RegistratoreAperture::RegistratoreAperture()
    : m_precedente(core::GetApritoreFile())
{
    core::RegistraApritoreFile(this);
}

RegistratoreAperture::~RegistratoreAperture() { core::RegistraApritoreFile(m_precedente); }

core::EsitoApertura RegistratoreAperture::Apri(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    m_aperture.append({fileOIndirizzo, tipoContenuto});
    // The reason travels only with a refusal, so one set earlier never accompanies a true result.
    return {m_risultato, m_risultato ? QString() : m_motivo};
}

QStringList RegistratoreAperture::Percorsi() const
{
    QStringList out;
    for (const Apertura &a : m_aperture)
        out.append(a.percorso);
    return out;
}

} // namespace vorkan::test
