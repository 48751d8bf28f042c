/*
 * Connects the windows' requests to the archive preparations and holds the one registered San
 * Marino report. Both loading methods reset the object, pass the request on and split the
 * resulting Esito into a bool and a line in errori.
 */
#include "statutory/preparazioniallegato3b.h"

#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparavaloriallegato3b.h"

namespace vorkan::statutory {

namespace {

// Not owned: whoever registers the report must uninstall it with nullptr before destroying it.
RelazioneSanitariaRsm *s_relazioneRsm = nullptr;

} // namespace

bool PreparazioniArchivio::CaricaDatiAllegato3B(const RichiestaAllegato3B &richiesta, TOggetto_Allegato3B_2016 &dati,
                                                QStringList &giudiziNonDefiniti, QStringList &errori)
{
    // The preparation assigns its fields one by one, so the reset keeps values of a previous
    // request from surviving, above all when it stops halfway.
    dati.Inizializza();
    const core::Esito esito = PreparaValoriAllegato3B(
        richiesta.azienda, richiesta.stabilimento, richiesta.anno, richiesta.da, richiesta.a, richiesta.cognome,
        richiesta.nome, dati, richiesta.forzaDipendenti, giudiziNonDefiniti, richiesta.dottore, m_db);
    // Added to the caller's list, which is not emptied here.
    if (!esito)
        errori << esito.messaggio;
    return esito.ok;
}

bool PreparazioniArchivio::CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &richiesta,
                                                      TOggetto_Allegato3B_2008 &dati, QStringList &giudiziNonDefiniti,
                                                      QStringList &errori)
{
    dati = {};
    const core::Esito esito = PreparaValoriAllegato3B2008(richiesta.azienda, richiesta.stabilimento, richiesta.anno,
                                                          richiesta.cognome, richiesta.nome, dati, giudiziNonDefiniti,
                                                          m_db);
    if (!esito)
        errori << esito.messaggio;
    return esito.ok;
}

void RegistraRelazioneSanitariaRsm(RelazioneSanitariaRsm *implementazione) { s_relazioneRsm = implementazione; }

RelazioneSanitariaRsm *GetRelazioneSanitariaRsm() { return s_relazioneRsm; }

} // namespace vorkan::statutory
