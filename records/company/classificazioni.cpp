#include "records/company/classificazioni.h"

namespace vorkan::records {

using namespace core;

// ---------------------------------------------------------------- MAL_PROF_DM_11_12_2011

const TabellaColonne<TR_Malattia_Professionale> &TR_Malattia_Professionale::Colonne()
{
    using T = TabellaColonne<TR_Malattia_Professionale>;
    static const T colonne = {
        T::Testo("IDENT", &TR_Malattia_Professionale::m_IDENT, 30),
        T::Testo("COD_LIS", &TR_Malattia_Professionale::m_COD_LIS, 3),
        T::Testo("DES_LIS", &TR_Malattia_Professionale::m_DES_LIS, 255),
        T::Intero("COD_GRP", &TR_Malattia_Professionale::m_COD_GRP),
        T::Testo("DES_GRP", &TR_Malattia_Professionale::m_DES_GRP, 255),
        T::Testo("COD_AGE", &TR_Malattia_Professionale::m_COD_AGE, 10),
        // A blob of sub-type 0: its bytes are the text in the database's character set.
        T::Memo("DES_AGE", &TR_Malattia_Professionale::m_DES_AGE),
        T::Testo("DES_MAL", &TR_Malattia_Professionale::m_DES_MAL, 150),
    };
    return colonne;
}

TR_Malattia_Professionale::TR_Malattia_Professionale(TStatoRecord stato, Database *db)
    : ElencoPubblicato(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

// ---------------------------------------------------------------- ATECO_2007

const TabellaColonne<TR_Ateco_2007> &TR_Ateco_2007::Colonne()
{
    using T = TabellaColonne<TR_Ateco_2007>;
    static const T colonne = {
        T::Testo("COD_ATE", &TR_Ateco_2007::m_COD_ATE, 10),
        T::Testo("DESCRIZ", &TR_Ateco_2007::m_DESCRIZ, 255),
    };
    return colonne;
}

TR_Ateco_2007::TR_Ateco_2007(TStatoRecord stato, Database *db)
    : ElencoPubblicato(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

} // namespace vorkan::records
