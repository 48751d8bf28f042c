#include "records/exams/vis_matricewest.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_MatriceWest> &TR_Vis_MatriceWest::Colonne()
{
    using T = TabellaColonne<TR_Vis_MatriceWest>;
    using R = TR_Vis_MatriceWest;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Intero("MIN_RIS", &R::m_MIN_RIS)
            .Xml("MinutiRisveglioPrimaSigaretta")
            .Confronto("Visita - Matrice West - MinutiRisveglioPrimaSigaretta modificata"),
        T::Intero("SIG_GIO", &R::m_SIG_GIO)
            .Xml("SigaretteGiorno")
            .Confronto("Visita - Matrice West - SigaretteGiorno modificata"),
        T::Intero("PIA_SME", &R::m_PIA_SME)
            .Xml("PiacerebbeSmettere")
            .Confronto("Visita - Matrice West - PiacerebbeSmettere modificata"),
        T::Intero("INT_SME", &R::m_INT_SME)
            .Xml("InteresseSmettere")
            .Confronto("Visita - Matrice West - InteresseSmettere modificata"),
        T::Intero("PRO_SME", &R::m_PRO_SME)
            .Xml("ProvareSmettere")
            .Confronto("Visita - Matrice West - ProvareSmettere modificata"),
        T::Intero("SME_NFU", &R::m_SME_NFU)
            .Xml("SeiMesiNonPiuFumatore")
            .Confronto("Visita - Matrice West - SeiMesiNonPiuFumatore modificata"),
    };
    return colonne;
}

TR_Vis_MatriceWest::TR_Vis_MatriceWest(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

int TR_Vis_MatriceWest::ConfrontaImportazione(const TR_Vis_MatriceWest &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
