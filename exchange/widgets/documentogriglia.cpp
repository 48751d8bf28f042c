#include "exchange/widgets/documentogriglia.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"

namespace vorkan::exchange {

void MostraGrigliaInDocumento(const QAbstractItemModel &griglia, const QString &nome)
{
    if (!core::GetGriglieUfficio())
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio();
    const int tipo = p ? p->GetTIPO_OFFICE() : 0;
    if (tipo != 1 && tipo != 2)
        return;
    core::MostraGrigliaComeDocumento(griglia, tipo,
                                     core::GeneraNomeDocumentoTemporaneo(false).cartella + nome +
                                         core::GetEstensioneDocumento(tipo).toLower(),
                                     0, 0);
}

} // namespace vorkan::exchange
