#include "exchange/widgets/creazioneutenteportale.h"

#include "core/ui/cursoreattesa.h"
#include "exchange/restclientportale.h"

namespace vorkan::exchange {

int CreazioneUtentePortaleRest::CreaUtente(const QString &nomeUtente, const QString &password,
                                           const QString &tipoUtente, const QString &email,
                                           const QString &relazione, QString &errore)
{
    core::CursoreAttesa attesa;
    const AccountAmministratorePortale amministratore = GetAmministratorePortale();
    TRestClientPortale client(amministratore.utente, amministratore.password);
    return client.CreaUtente(nomeUtente, password, tipoUtente, email, relazione, errore);
}

} // namespace vorkan::exchange
