#pragma once

#include "core/base/apritorefile.h"

#include <QList>
#include <QString>

namespace vorkan::test {

// Records every file or address opened and answers with the result the test chose
// (true unless told). Installed as the file opener while alive.
class RegistratoreAperture : public core::ApritoreFile
{
public:
    struct Apertura {
        QString percorso;
        QString tipoContenuto;
    };

    RegistratoreAperture();
    ~RegistratoreAperture() override;

    bool Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) override;

    void ImpostaRisultato(bool risultato) { m_risultato = risultato; }
    const QList<Apertura> &Aperture() const { return m_aperture; }
    QStringList Percorsi() const;

private:
    core::ApritoreFile *m_precedente;
    bool m_risultato = true;
    QList<Apertura> m_aperture;
};

} // namespace vorkan::test
