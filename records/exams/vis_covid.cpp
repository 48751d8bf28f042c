#include "records/exams/vis_covid.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

namespace {

using TCov = core::TabellaColonne<TR_Vis_Covid>;

TCov::Colonna Anticorpi(const char *nome, int TR_Vis_Covid::*m)
{
    return TCov::Codice(nome, m, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato);
}

} // namespace

// The fields in table order, which is the order the window shows and stores them. R is
// the record in the functions expanding it.
// clang-format off
#define VORKAN_COV_CAMPI(X) \
    X(Anticorpi("IGG", &R::m_IGG), video::Coppia(0, u"MLChB_Igg_Pos", u"MLChB_Igg_Neg", u"IgG"), stampa::Altrove()) \
    X(Anticorpi("IGM", &R::m_IGM), video::Coppia(1, u"MLChB_Igm_Pos", u"MLChB_Igm_Neg", u"IgM"), stampa::Altrove()) \
    X(TCov::Memo("NOT_COV", &R::m_NOT_COV), video::Nota(2, u"MLM_NoteCovid"), stampa::Altrove())
// clang-format on

const core::TabellaColonne<TR_Vis_Covid> &TR_Vis_Covid::Colonne()
{
    using R = TR_Vis_Covid;
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const TCov colonne = {
        TCov::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        TCov::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_COV_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Covid>> &TR_Vis_Covid::Campi()
{
    using R = TR_Vis_Covid;
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_COV_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_COV_CAMPI

TR_Vis_Covid::TR_Vis_Covid(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

} // namespace vorkan::records
