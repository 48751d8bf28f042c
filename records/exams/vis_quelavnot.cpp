/*
 * Turns the one list of questions, VORKAN_QLN_COLONNE, into two static tables: the database
 * columns with their exchange and journal names, and the fields that add a page control and a
 * printed bookmark. The class declares its members and setters from the same list, which keeps
 * them in step with both tables. The merge of an imported record takes its log lines from the
 * column table.
 */
#include "records/exams/vis_quelavnot.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TQln = TabellaColonne<TR_Vis_QueLavNot>;

} // namespace

// A column as its table row makes it; an answer prints its "Si" or "No" key, a text its key.
#define VORKAN_QLN_RIGA(l) "Visita - Que.Lav.Not. - " l " modificata"
#define VORKAN_QLN_COLONNA_R(c) TQln::Codice(#c, &R::c, ConvertiTriStatoInSN, ConvertiSNInTriStato)
#define VORKAN_QLN_COLONNA_T(c) TQln::Memo(#c, &R::c)
// The kind letter is pasted to pick the column's form: R with CAR_ISC gives TQln::Codice on
// &R::CAR_ISC, T gives a Memo. The R of &R:: is the alias in the expanding function, not the kind
// letter.
#define VORKAN_QLN_COLONNA(k, c, l, x) VORKAN_QLN_COLONNA_##k(c).Xml(x).Confronto(VORKAN_QLN_RIGA(l))
#define VORKAN_QLN_STAMPA_R(s) stampa::Tri(0, u"" s "Si", u"" s "No")
#define VORKAN_QLN_STAMPA_T(s) stampa::Testo(0, u"" s)

const TabellaColonne<TR_Vis_QueLavNot> &TR_Vis_QueLavNot::Colonne()
{
    using R = TR_Vis_QueLavNot;
#define COLONNA(k, c, l, x, s, v) VORKAN_QLN_COLONNA(k, c, l, x),
    // clang-format off
    static const TQln colonne = {
        TQln::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        TQln::Intero("COD_AZI", &R::COD_AZI).Chiave(),
        VORKAN_QLN_COLONNE(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_QueLavNot>> &TR_Vis_QueLavNot::Campi()
{
    using R = TR_Vis_QueLavNot;
// The two keys are not fields of the page, so entry 0 here, CAR_ISC, is the third column of
// Colonne().
#define CAMPO(k, c, l, x, s, v) {VORKAN_QLN_COLONNA(k, c, l, x), v, VORKAN_QLN_STAMPA_##k(s)},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_QLN_COLONNE(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_QLN_STAMPA_T
#undef VORKAN_QLN_STAMPA_R
#undef VORKAN_QLN_COLONNA
#undef VORKAN_QLN_COLONNA_T
#undef VORKAN_QLN_COLONNA_R
#undef VORKAN_QLN_RIGA

TR_Vis_QueLavNot::TR_Vis_QueLavNot(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_QueLavNot::~TR_Vis_QueLavNot() = default;

int TR_Vis_QueLavNot::ConfrontaImportazione(const TR_Vis_QueLavNot &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
