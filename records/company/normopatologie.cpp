/*
 * Binds the eleven default texts to their memo columns; with no column marked Chiave(), the record
 * never gets a key line from this table.
 */
#include "records/company/normopatologie.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Normopatologie> &TR_Normopatologie::Colonne()
{
    using T = TabellaColonne<TR_Normopatologie>;
    using N = TR_Normopatologie;
    // A new text needs its entry here as well as the member and the accessor line in the header,
    // or it is neither loaded nor saved.
    static const T colonne = {
        T::Memo("APP_CAR", &N::m_APP_CAR), T::Memo("APP_RES", &N::m_APP_RES), T::Memo("APP_OST", &N::m_APP_OST),
        T::Memo("APP_URO", &N::m_APP_URO), T::Memo("APP_VIS", &N::m_APP_VIS), T::Memo("APP_UDI", &N::m_APP_UDI),
        T::Memo("APP_NER", &N::m_APP_NER), T::Memo("APP_END", &N::m_APP_END), T::Memo("APP_CUT", &N::m_APP_CUT),
        T::Memo("APP_IPO", &N::m_APP_IPO), T::Memo("ALTRO", &N::m_ALTRO),
    };
    return colonne;
}

TR_Normopatologie::TR_Normopatologie(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

} // namespace vorkan::records
