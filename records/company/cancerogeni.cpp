/*
 * Binds the carcinogen record to its table: the constructor declares the keys and then shows the
 * proposed code, and each loaded row has its texts cut.
 */
#include "records/company/cancerogeni.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Cancerogeni> &TR_Cancerogeni::Colonne()
{
    using T = TabellaColonne<TR_Cancerogeni>;
    static const T colonne = {
        T::Intero("COD_SOS", &TR_Cancerogeni::m_COD_SOS).Numerata(),
        T::Testo("DESCRIZ", &TR_Cancerogeni::m_DESCRIZ, 255),
        T::Testo("CAS", &TR_Cancerogeni::m_CAS, 20),
    };
    return colonne;
}

TR_Cancerogeni::TR_Cancerogeni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
    MostraChiaveProposta(*this);
}

void TR_Cancerogeni::LeggiRiga(const Riga &riga)
{
    // The base must fill the members first, because the cut works on them.
    RecordConColonne::LeggiRiga(riga);
    TagliaTestiLetti(*this);
}

} // namespace vorkan::records
