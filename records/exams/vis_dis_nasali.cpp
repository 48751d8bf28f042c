/*
 * Describes the nasal questionnaire once, as a macro of nineteen rows, and expands it twice: into
 * the column table, behind the two keys, and into the list of fields with their page controls and
 * bookmarks. Four small helpers give a row's column its type or conversion, XML element and import
 * log line. Both lists are built on the first call and then shared by all records, since they hold
 * member pointers and not values. Import comparison, XML and printing draw on these lists, so a
 * changed row reaches all of them.
 */
#include "records/exams/vis_dis_nasali.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

// One text serves all nineteen answers, so the log tells that the questionnaire changed but not
// which answer; two differing answers give the same line twice.
constexpr const char *kRigaDisNas = "Visita - Dis. Nas. -  modificata";

using ColonnaNas = TabellaColonne<TR_Vis_Dis_Nasali>::Colonna;

// The record holds 0, 1 or 2 and the column a letter. One converter is passed for each direction,
// so the two must stay inverse to each other.
ColonnaNas NasSiNo(const char *nome, int TR_Vis_Dis_Nasali::*m, const char *xml)
{
    using T = TabellaColonne<TR_Vis_Dis_Nasali>;
    return T::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato).Xml(xml).Confronto(kRigaDisNas);
}
// Here 2 means yes on both sides ("B") and 3 means no ("N"), while in NasSiNo 2 means no. A
// question moved from one helper to the other changes the meaning of its number: a 2 set as no
// would be stored as "B".
ColonnaNas NasLato(const char *nome, int TR_Vis_Dis_Nasali::*m, const char *xml)
{
    using T = TabellaColonne<TR_Vis_Dis_Nasali>;
    return T::Codice(nome, m, ConvertiDisturbiNasaliInCodice, ConvertiCodiceInDisturbiNasali)
        .Xml(xml)
        .Confronto(kRigaDisNas);
}
// No converter is needed: the year is kept as a plain number, and 0, the field's starting value,
// stands for no year given.
ColonnaNas NasAnno(const char *nome, int TR_Vis_Dis_Nasali::*m, const char *xml)
{
    return TabellaColonne<TR_Vis_Dis_Nasali>::Intero(nome, m).Xml(xml).Confronto(kRigaDisNas);
}
// The limit of 255 characters belongs to the column; the setters of these texts store what they
// are given.
ColonnaNas NasTesto(const char *nome, QString TR_Vis_Dis_Nasali::*m, const char *xml)
{
    return TabellaColonne<TR_Vis_Dis_Nasali>::Testo(nome, m, TR_Vis_Dis_Nasali::LunghezzaTesto)
        .Xml(xml)
        .Confronto(kRigaDisNas);
}

} // namespace

// The answers in table order, which is the order the window shows and stores them: column,
// its control and place on the page, its print. R is the record in the functions expanding it.
// clang-format off
#define VORKAN_NAS_CAMPI(X) \
    X(NasSiNo("INT_CHI_NAS", &R::m_INT_CHI_NAS, "Interventi"), video::Lista(0, u"MLCB_IntChiNas", u"Interventi chirurgici al naso", ListaCampo::SiNo), stampa::Tri(1, u"interventichirurgiciSI", u"interventichirurgiciNO")) \
    X(NasAnno("INT_CHI_ANN", &R::m_INT_CHI_ANN, "InterventiAnno"), video::Intero(9, u"MLE_IntChiAnno"), stampa::NumeroSeDato(0, u"interventichirurgiciAnno")) \
    X(NasSiNo("TRA_NAS_INT", &R::m_TRA_NAS_INT, "TraumiIntervento"), video::Lista(1, u"MLCB_TraNasInt", u"Traumi nasali", ListaCampo::SiNo), stampa::Tri(3, u"trauminasaliSI", u"trauminasaliNO")) \
    X(NasAnno("TRA_NAS_ANN", &R::m_TRA_NAS_ANN, "TraumiIntervAnno"), video::Intero(10, u"MLE_TraNasAnno"), stampa::NumeroSeDato(2, u"trauminasaliAnno")) \
    X(NasSiNo("UTI_FAR_NAS", &R::m_UTI_FAR_NAS, "UtilizzaFarmaci"), video::Lista(2, u"MLCB_UtiFarNas", u"Uso di farmaci nasali", ListaCampo::SiNo), stampa::Tri(5, u"utilizzafarmaciSI", u"utilizzafarmaciNO")) \
    X(NasTesto("UTI_FAR_TEM", &R::m_UTI_FAR_TEM, "UtilizzaFarTempo"), video::TestoTalQuale(11, u"MLE_UtiFarNasTempo"), stampa::Testo(4, u"utilizzafarmaciTempo")) \
    X(NasLato("PER_SAN_NAS", &R::m_PER_SAN_NAS, "PerditeSangue"), video::Lista(5, u"MLCB_PerSanNaso", u"Perdite di sangue dal naso", ListaCampo::Lati), stampa::SiNoLati(7, u"perditenaso")) \
    X(NasTesto("PER_SAN_TEM", &R::m_PER_SAN_TEM, "PerditeSangTempo"), video::TestoTalQuale(12, u"MLE_PerSanNasoTempo"), stampa::Testo(6, u"perditenasoTempo")) \
    X(NasLato("RES_BEN_NAS", &R::m_RES_BEN_NAS, "RespiraBene"), video::Lista(6, u"MLCB_RespBeneNaso", u"Difficoltà a respirare dal naso", ListaCampo::Lati), stampa::SiNoLati(9, u"respirabene")) \
    X(NasTesto("RES_BEN_TEM", &R::m_RES_BEN_TEM, "RespiraBeneTempo"), video::TestoTalQuale(13, u"MLE_RespBeneNasoTempo"), stampa::Testo(8, u"respirabeneTempo")) \
    X(NasLato("SEN_MEN_ODO", &R::m_SEN_MEN_ODO, "SentireMenoOdori"), video::Lista(7, u"MLCB_SenMenoOdori", u"Sente meno gli odori", ListaCampo::Lati), stampa::SiNoLati(11, u"sentiremenoodori")) \
    X(NasTesto("SEN_MEN_TEM", &R::m_SEN_MEN_TEM, "SentireMenoOdoriTempo"), video::TestoTalQuale(14, u"MLE_SenMenoOdoriTempo"), stampa::Testo(10, u"sentiremenoodoriTempo")) \
    X(NasLato("SEN_FORMICO", &R::m_SEN_FORMICO, "SentireFormicolii"), video::Lista(8, u"MLCB_SenFormicolii", u"Sente formicolii al naso", ListaCampo::Lati), stampa::SiNoLati(13, u"sentireformicolii")) \
    X(NasTesto("SEN_FOR_TEM", &R::m_SEN_FOR_TEM, "SentireFormicTempo"), video::TestoTalQuale(15, u"MLE_SenFormicoliiTempo"), stampa::Testo(12, u"sentireformicoliiTempo")) \
    X(NasSiNo("TUM_GEN_SUP", &R::m_TUM_GEN_SUP, "TumefazioneGengSup"), video::Lista(3, u"MLCB_TumGenSup", u"Tumori delle vie aeree superiori", ListaCampo::SiNo), stampa::Tri(15, u"tumefazionegengiveSI", u"tumefazionegengiveNO")) \
    X(NasTesto("TUM_GEN_TEM", &R::m_TUM_GEN_TEM, "TumefazioneGSTempo"), video::TestoTalQuale(16, u"MLE_TumGenSupTempo"), stampa::Testo(14, u"tumefazionegengiveTempo")) \
    X(NasSiNo("MAL_TES_FRO", &R::m_MAL_TES_FRO, "MalTestaFrontale"), video::Lista(4, u"MLCB_MalTesFro", u"Mal di testa frontale", ListaCampo::SiNo), stampa::Tri(17, u"malditestafrontaleSI", u"malditestafrontaleNO")) \
    X(NasTesto("MAL_TES_TEM", &R::m_MAL_TES_TEM, "MalTestaFroTempo"), video::TestoTalQuale(17, u"MLE_MalTesFro"), stampa::Testo(16, u"malditestafrontaleTempo")) \
    X(NasTesto("NOTE", &R::m_NOTE, "Note"), video::TestoTalQuale(18, u"MLE_NoteQDN"), stampa::Testo(18, u"noteQDN"))
// clang-format on

const TabellaColonne<TR_Vis_Dis_Nasali> &TR_Vis_Dis_Nasali::Colonne()
{
    using T = TabellaColonne<TR_Vis_Dis_Nasali>;
    using R = TR_Vis_Dis_Nasali;
// Keeps the first part of each row and drops the other two. The commas inside a row's calls do no
// harm, because the parentheses keep each call a single macro argument.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_NAS_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Dis_Nasali>> &TR_Vis_Dis_Nasali::Campi()
{
    using R = TR_Vis_Dis_Nasali;
#define CAMPO(colonna, v, s) {colonna, v, s},
    // The columns are built a second time here, without the keys, which have no control. Control
    // and print numbers do not follow the row order: INT_CHI_NAS comes first in the table but has
    // 0 on the page and 1 in print, while INT_CHI_ANN has 9 and 0.
    static const std::vector<CampoModulo<R>> campi = {VORKAN_NAS_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_NAS_CAMPI

TR_Vis_Dis_Nasali::TR_Vis_Dis_Nasali(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Dis_Nasali::~TR_Vis_Dis_Nasali() = default;

int TR_Vis_Dis_Nasali::ConfrontaImportazione(const TR_Vis_Dis_Nasali &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
