#include "records/exams/vis_sonno_osas.h"

namespace vorkan::records {

using namespace core;

namespace {

using T = TabellaColonne<TR_Vis_Sonno_Osas>;

// Never, slight, moderate, high chance of dozing.
constexpr std::array<int, 4> kChance{0, 1, 2, 3};

} // namespace

// The situations in table order, which is the order the window shows and stores them, each
// a box per answer, never to high chance; the print adds their total and judgement
// (documents/composer). R is the record in the functions expanding it.
// clang-format off
#define VORKAN_OSA_CAMPI(X) \
    X(T::Intero("SED_LEG", &R::m_SED_LEG), video::Scelta(u"- Seduto mentre leggo", {u"MLChB_SedLeg_Mai", u"MLChB_SedLeg_QP", u"MLChB_SedLeg_MP", u"MLChB_SedLeg_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("GUAR_TV", &R::m_GUAR_TV), video::Scelta(u"- Guardando la TV", {u"MLChB_GuaTv_Mai", u"MLChB_GuaTv_QP", u"MLChB_GuaTv_MP", u"MLChB_GuaTv_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("SED_IPU", &R::m_SED_IPU), video::Scelta(u"- Seduto, inattivo in un luogo pubblico (cinema, teatro, conferenza)", {u"MLChB_SedIna_Mai", u"MLChB_SedIna_QP", u"MLChB_SedIna_MP", u"MLChB_SedIna_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("AUT_PAS", &R::m_AUT_PAS), video::Scelta(u"- In automobile, come passeggero, per un'ora o più", {u"MLChB_AutPas_Mai", u"MLChB_AutPas_QP", u"MLChB_AutPas_MP", u"MLChB_AutPas_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("POM_RIP", &R::m_POM_RIP), video::Scelta(u"- Nel pomeriggio, sdraiato, per un riposo", {u"MLChB_PomSdr_Mai", u"MLChB_PomSdr_QP", u"MLChB_PomSdr_MP", u"MLChB_PomSdr_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("SED_PAR", &R::m_SED_PAR), video::Scelta(u"- Seduto, mentre parlo con qualcuno", {u"MLChB_SedPar_Mai", u"MLChB_SedPar_QP", u"MLChB_SedPar_MP", u"MLChB_SedPar_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("SED_DPR", &R::m_SED_DPR), video::Scelta(u"- Seduto tranquillamento dopo pranzo (niente alcolici)", {u"MLChB_SedPranzo_Mai", u"MLChB_SedPranzo_QP", u"MLChB_SedPranzo_MP", u"MLChB_SedPranzo_AP"}, kChance), stampa::Altrove()) \
    X(T::Intero("AUT_TRA", &R::m_AUT_TRA), video::Scelta(u"- In automobile, fermo per pochi minuti nel traffico", {u"MLChB_AutTra_Mai", u"MLChB_AutTra_QP", u"MLChB_AutTra_MP", u"MLChB_AutTra_AP"}, kChance), stampa::Altrove())
// clang-format on

const TabellaColonne<TR_Vis_Sonno_Osas> &TR_Vis_Sonno_Osas::Colonne()
{
    using R = TR_Vis_Sonno_Osas;
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_OSA_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Sonno_Osas>> &TR_Vis_Sonno_Osas::Campi()
{
    using R = TR_Vis_Sonno_Osas;
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_OSA_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_OSA_CAMPI

TR_Vis_Sonno_Osas::TR_Vis_Sonno_Osas(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

} // namespace vorkan::records
