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

    core::EsitoApertura Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) override;

    void ImpostaRisultato(bool risultato) { m_risultato = risultato; }
    // A refusal with the reason the desktop's opener would give.
    void RifiutaCon(const QString &motivo)
    {
        m_risultato = false;
        m_motivo = motivo;
    }
    const QList<Apertura> &Aperture() const { return m_aperture; }
    QStringList Percorsi() const;

private:
    core::ApritoreFile *m_precedente;
    bool m_risultato = true;
    QString m_motivo;
    QList<Apertura> m_aperture;
};

} // namespace vorkan::test
