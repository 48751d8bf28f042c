#include "records/exams/vis_matricewest.h"

namespace vorkan::records {

using namespace core;

namespace {

using T = TabellaColonne<TR_Vis_MatriceWest>;

// The position of the ticked answer from 1, 0 none.
constexpr std::array<int, 4> kQuattro{1, 2, 3, 4};
constexpr std::array<int, 4> kDue{1, 2, 0, 0};

} // namespace

// An answer under its XML element, which also words its journal line.
#define VORKAN_MWE_RISPOSTA(c, x) T::Intero(#c, &R::m_##c).Xml(x).Confronto("Visita - Matrice West - " x " modificata")

// The questions in table order, which is the order the window shows and stores them and
// the XML's; the first two form the dependence grade, the print adds both scores
// (documents/composer). R is the record in the functions expanding it.
// clang-format off
#define VORKAN_MWE_CAMPI(X) \
    X(VORKAN_MWE_RISPOSTA(MIN_RIS, "MinutiRisveglioPrimaSigaretta"), video::Scelta(u"- Quanto minuti dopo il risveglio fumi la prima sigaretta?", {u"L_MW_MinRis_5", u"L_MW_MinRis_6_30", u"L_MW_MinRis_31_60", u"L_MW_MinRis_60"}, kQuattro), stampa::Altrove()) \
    X(VORKAN_MWE_RISPOSTA(SIG_GIO, "SigaretteGiorno"), video::Scelta(u"- Quante sigarette fumi al giorno?", {u"ML_MW_SigGio_31", u"ML_MW_SigGio_21_30", u"ML_MW_SigGio_11_20", u"ML_MW_SigGio_10"}, kQuattro), stampa::Altrove()) \
    X(VORKAN_MWE_RISPOSTA(PIA_SME, "PiacerebbeSmettere"), video::Scelta(u"- Ti piacerebbe smettere di fumare se potessi riuscirci facilmente?", {u"L_MW_PiaSme_No", u"L_MW_PiaSme_Si", nullptr, nullptr}, kDue), stampa::Altrove()) \
    X(VORKAN_MWE_RISPOSTA(INT_SME, "InteresseSmettere"), video::Scelta(u"- Quanto ti interessa smettere di fumare?", {u"L_MW_IntSme_PerNiente", u"L_MW_IntSme_UnPo", u"L_MW_IntSme_Abbastanza", u"L_MW_IntSme_Molto"}, kQuattro), stampa::Altrove()) \
    X(VORKAN_MWE_RISPOSTA(PRO_SME, "ProvareSmettere"), video::Scelta(u"- Intendi provare a smettere di fumare nelle prossime due settimane?", {u"L_MW_ProSme_SicuramenteNo", u"L_MW_ProSme_ForseSi", u"L_MW_ProSme_Si", u"L_MW_ProSme_SicuramenteSi"}, kQuattro), stampa::Altrove()) \
    X(VORKAN_MWE_RISPOSTA(SME_NFU, "SeiMesiNonPiuFumatore"), video::Scelta(u"- Esiste la possibilità che, nei prossimi mesi tu non sia più un fumatore?", {u"L_MW_6MeSme_SicuramenteNo", u"L_MW_6MeSme_ForseSi", u"L_MW_6MeSme_Si", u"L_MW_6MeSme_SicuramenteSi"}, kQuattro), stampa::Altrove())
// clang-format on

const TabellaColonne<TR_Vis_MatriceWest> &TR_Vis_MatriceWest::Colonne()
{
    using R = TR_Vis_MatriceWest;
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_MWE_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_MatriceWest>> &TR_Vis_MatriceWest::Campi()
{
    using R = TR_Vis_MatriceWest;
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_MWE_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_MWE_CAMPI
#undef VORKAN_MWE_RISPOSTA

TR_Vis_MatriceWest::TR_Vis_MatriceWest(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

int TR_Vis_MatriceWest::ConfrontaImportazione(const TR_Vis_MatriceWest &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
