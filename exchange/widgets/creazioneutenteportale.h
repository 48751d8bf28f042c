#pragma once

#include "forms/registry/utenteportale.h"

// The company window's "Crea azienda sul portale" through the portal's REST client, with the
// portal administrator's account.
namespace vorkan::exchange {

class CreazioneUtentePortaleRest final : public forms::CreazioneUtentePortale
{
public:
    int CreaUtente(const QString &nomeUtente, const QString &password, const QString &tipoUtente,
                   const QString &email, const QString &relazione, QString &errore) override;
};

} // namespace vorkan::exchange
