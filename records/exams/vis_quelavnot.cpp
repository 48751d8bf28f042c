#include "records/exams/vis_quelavnot.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_QueLavNot> &TR_Vis_QueLavNot::Colonne()
{
    using T = TabellaColonne<TR_Vis_QueLavNot>;
    using R = TR_Vis_QueLavNot;
#define RIGA(l) "Visita - Que.Lav.Not. - " l " modificata"
#define COLONNA_R(c) T::Codice(#c, &R::c, ConvertiTriStatoInSN, ConvertiSNInTriStato)
#define COLONNA_T(c) T::Memo(#c, &R::c)
#define COLONNA(k, c, l, x, s) COLONNA_##k(c).Xml(x).Confronto(RIGA(l)),
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::COD_AZI).Chiave(),
        VORKAN_QLN_COLONNE(COLONNA)
    };
    // clang-format on
#undef COLONNA
#undef COLONNA_T
#undef COLONNA_R
#undef RIGA
    return colonne;
}

TR_Vis_QueLavNot::TR_Vis_QueLavNot(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_QueLavNot::~TR_Vis_QueLavNot() = default;

int TR_Vis_QueLavNot::ConfrontaImportazione(const TR_Vis_QueLavNot &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
