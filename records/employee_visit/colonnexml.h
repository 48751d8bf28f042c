#pragma once

// The column XML of records/company, and the reading of a visit's sub-record from it.

#include "records/company/colonnexml.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace vorkan::records {

// A new row of the company and visit from the element's children (see LeggiRigaXML).
template<class R>
std::unique_ptr<R> LeggiSottoRecordXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                       core::Database *db)
{
    return LeggiRigaXML<R>(nodo, db, [&](R &r) {
        r.SetCOD_AZI(codiceAzienda);
        r.SetCOD_VIS(codiceVisita);
    });
}

// The description of a code as an export writes it: from the export's cache when one is
// given (a code table it cannot read throws), else from `voce`, the record's entry.
template<class Voce> QString DescrizioneVoceXML(CacheVoci *cache, int tipoTabella, int codice, Voce voce)
{
    if (!cache)
        return voce()->GetDESCRIZ();
    QString errore;
    const std::optional<QString> descrizione = cache->Descrizione(tipoTabella, codice, errore);
    if (!descrizione)
        throw std::runtime_error(errore.toStdString());
    return *descrizione;
}

// The code of the child's description (see CodiceDaDescrizione); 0 when the entry can be
// neither found nor added, the first such reason kept in `errore`.
int CodiceFiglioXML(const pugi::xml_node &nodo, const char *nome, int tipoTabella, core::Database *db,
                    CacheCodici *cache, QString &errore);

} // namespace vorkan::records
