#include "statutory/preparazioniallegato3b.h"

#include "core/base/notificatore.h"

namespace vorkan::statutory {

namespace {

RelazioneSanitariaRsm *s_relazioneRsm = nullptr;

} // namespace

bool PreparazioniNonDisponibili::CaricaDatiAllegato3B(const RichiestaAllegato3B &, TOggetto_Allegato3B_2016 &,
                                                      QStringList &, QStringList &errori)
{
    errori.append(core::MessaggioFunzioneNonDisponibile);
    return false;
}

bool PreparazioniNonDisponibili::CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &, TOggetto_Allegato3B_2008 &,
                                                            QStringList &, QStringList &errori)
{
    errori.append(core::MessaggioFunzioneNonDisponibile);
    return false;
}

void RegistraRelazioneSanitariaRsm(RelazioneSanitariaRsm *implementazione)
{
    s_relazioneRsm = implementazione;
}

RelazioneSanitariaRsm *GetRelazioneSanitariaRsm()
{
    return s_relazioneRsm;
}

} // namespace vorkan::statutory
