#include "exchange/widgets/documentogriglia.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"

namespace vorkan::exchange {

void MostraGrigliaInDocumento(const QAbstractItemModel &griglia, const QString &nome)
{
    core::GriglieUfficio *ufficio = core::GetGriglieUfficio();
    if (!ufficio)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio();
    const int tipo = p ? p->GetTIPO_OFFICE() : 0;
    if (tipo != 1 && tipo != 2)
        return;
    QString file = core::GeneraNomeDocumentoTemporaneo(false).cartella + nome
        + core::GetEstensioneDocumento(tipo).toLower();
    const core::Esito e = tipo == 1 ? ufficio->EsportaGrigliaWord(griglia, file, 0)
                                    : ufficio->EsportaGrigliaOpenOffice(griglia, file, 0);
    if (!e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
}

} // namespace vorkan::exchange
