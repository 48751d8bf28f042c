#pragma once

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"

#include <vector>

namespace vorkan::core {

// Records saved inside a unit of work believe their save at once: an insert leaves them in
// state tstrUpdate with the new key. When the unit then rolls back, the rows are gone but the
// records would update rows that do not exist. This scope remembers the state and key lines
// of the records given to it (before their save) and puts them back when it ends, unless the
// unit committed. Declare it after the unit of work it watches.
class [[nodiscard]] RipristinoSalvataggio
{
public:
    explicit RipristinoSalvataggio(UnitOfWork &unita);
    ~RipristinoSalvataggio();
    RipristinoSalvataggio(const RipristinoSalvataggio &) = delete;
    RipristinoSalvataggio &operator=(const RipristinoSalvataggio &) = delete;

    // Remembers the record as it is now; a record given twice keeps its first picture.
    void Ricorda(TMyRecord *record);
    // Every record row of the list; the rows must stay in it until the scope ends.
    void RicordaLista(const TMyRecordList &lista);
    // Puts every record back now (the caller gives up the work itself).
    void Ripristina();

private:
    struct Immagine {
        TMyRecord *record;
        TStatoRecord stato;
        TMyRecord::ListaCampi chiavi;
    };
    UnitOfWork &m_unita;
    std::vector<Immagine> m_immagini;
};

} // namespace vorkan::core
