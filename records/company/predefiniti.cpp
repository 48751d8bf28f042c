/*
 * Describes the columns of the two tables of visit-entry defaults and ties each record to its
 * table. The column tables are built once, on first use, and the constructors only set the table
 * name and, where there is a key, declare it. The exam record also reaches its exam and its
 * deadline through the codes it stores.
 */
#include "records/company/predefiniti.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

// ---------------------------------------------------------------- DEF_MUL_VIS

const TabellaColonne<TR_Default_Visite_Multiple> &TR_Default_Visite_Multiple::Colonne()
{
    using T = TabellaColonne<TR_Default_Visite_Multiple>;
    using D = TR_Default_Visite_Multiple;
    // COD_ESA alone identifies a row; deadline, visit kind and reasons are plain data. The width
    // of 100 is the limit SetMOT_PER cuts to, through Taglia and the same member pointer.
    static const T colonne = {
        T::Intero("COD_ESA", &D::m_COD_ESA).Chiave(), T::Intero("COD_SCA", &D::m_COD_SCA),
        T::Intero("TIP_VIS", &D::m_TIP_VIS),          T::Intero("TIP_PER", &D::m_TIP_PER),
        T::Testo("MOT_PER", &D::m_MOT_PER, 100),
    };
    return colonne;
}

TR_Default_Visite_Multiple::TR_Default_Visite_Multiple(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

// The exam is held by m_esame, so it belongs to this record and the caller must not delete it. The
// same goes for GetScadenza and m_scadenza.
TR_Esame *TR_Default_Visite_Multiple::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Default_Visite_Multiple::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

// ---------------------------------------------------------------- DEF_ANAM_PER

const TabellaColonne<TR_Default_Anamnesi_Personale> &TR_Default_Anamnesi_Personale::Colonne()
{
    using T = TabellaColonne<TR_Default_Anamnesi_Personale>;
    using A = TR_Default_Anamnesi_Personale;
    // In the order the record writes them (not the table's: CAFFE before DIGEST).
    static const T colonne = {
        T::Intero("CON_GEN", &A::m_CON_GEN),
        T::Intero("STR_SCH", &A::m_STR_SCH),
        T::Intero("PARTO", &A::m_PARTO),
        T::Intero("SVI_PSI", &A::m_SVI_PSI),
        T::Intero("ATT_FIS", &A::m_ATT_FIS),
        T::Intero("FOR_MAN", &A::m_FOR_MAN),
        T::Intero("CAFFE", &A::m_CAFFE),
        T::Intero("DIGEST", &A::m_DIGEST),
        T::Intero("BEVIT", &A::m_BEVIT),
        T::Intero("FUMAT", &A::m_FUMAT),
        T::Intero("ALV_REG", &A::m_ALV_REG),
        T::Intero("GRUPPO", &A::m_GRUPPO),
        T::Intero("RH", &A::m_RH),
        T::Codice("AVIS", &A::m_AVIS, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Intero("DIU_REG", &A::m_DIU_REG),
        T::Intero("SONNO", &A::m_SONNO),
        T::Intero("USO_FAR", &A::m_USO_FAR),
        T::Intero("MENAR", &A::m_MENAR),
        T::Intero("MENOP", &A::m_MENOP),
        T::Intero("ABORT_S", &A::m_ABORT_S),
        T::Intero("ABORT_V", &A::m_ABORT_V),
        T::Intero("MESTR", &A::m_MESTR),
        T::Intero("GRAVI", &A::m_GRAVI),
        T::Intero("CONTR", &A::m_CONTR),
        T::Codice("USO_DRO", &A::m_USO_DRO, ConvertiTriStatoInSN, ConvertiSNInTriStato),
    };
    // AVIS and USO_DRO alone pass through converters: 1 is stored as "S", 2 as "N" and 0 as an
    // empty text. The other columns hold their numbers as they are.
    return colonne;
}

// DichiaraChiavi is not called because no column above is marked as key; the table is meant to
// hold a single row.
TR_Default_Anamnesi_Personale::TR_Default_Anamnesi_Personale(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

} // namespace vorkan::records
