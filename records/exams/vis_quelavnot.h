#pragma once

// The night-work questionnaire of a visit (VIS_QUE_NOT): seventeen conditions that bear
// on fitness for night work, each answered three-state (0 not answered, 1 yes, 2 no),
// most with a therapy or description text, and the other pathologies. Printed as
// document 86. The visit form reads the answers as public fields.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// The columns in table order, which is the order of the visit's page and of the print:
// kind (R answer, T text), column, journal label, XML element, bookmark key (an answer's
// key takes "No" or "Si"), the control on the visit's page.
// clang-format off
#define VORKAN_QLN_COLONNE(X) \
    X(R, CAR_ISC, "CardiopatiaIschemica", "cardiopatiaIschemica", "cardiopatiaIschemica", video::CoppiaNoPrima(u"MLChB_CarIsc_Si", u"MLChB_CarIsc_No", u"Cardiopatia ischemica")) \
    X(T, CI_TERA, "CardiopatiaIschemicaTerapia", "cardiopatiaIschemicaTerapia", "cardiopatiaIschemicaTerapia", video::TestoMemorizzatoTrim(u"MLE_CarIsc_Terapia")) \
    X(R, DIA_MIS, "DiabeteMellitoInsulinoDipendente", "diabeteMellitoInsulinoDipendente", "diabeteMellitoInsulinoDipendente", video::CoppiaNoPrima(u"MLChB_DiaMis_Si", u"MLChB_DiaMis_No", u"Diabete mellito insulino dipendente")) \
    X(T, DI_TERA, "DiabeteMellitoInsulinoDipendenteTerapia", "diabeteMellitoInsulinoDipendenteTerapia", "diabeteMellitoInsulinoDipendenteTerapia", video::TestoTrim(u"MLE_DiaMis_Terapia")) \
    X(R, INS_REN, "InsufficienzaRenaleCronica", "insufficienzaRenaleCronica", "insufficienzaRenaleCronica", video::CoppiaNoPrima(u"MLChB_InsRen_Si", u"MLChB_InsRen_No", u"Insufficienza renale cronica")) \
    X(T, IR_TERA, "InsufficienzaRenaleCronicaTerapia", "insufficienzaRenaleCronicaTerapia", "insufficienzaRenaleCronicaTerapia", video::TestoTrim(u"MLE_InsRen_Terapia")) \
    X(R, RET_ULC, "RettocoliteUlcerosaMDiChron", "rettocoliteUlcerosaMDiChron", "rettocoliteUlcerosa", video::CoppiaNoPrima(u"MLChB_RetUlc_Si", u"MLChB_RetUlc_No", u"Rettocolite ulcerosa, M. di Crohn")) \
    X(T, RU_TERA, "RettocoliteUlcerosaMDiChronTerapia", "rettocoliteUlcerosaMDiChronTerapia", "rettocoliteUlcerosaTerapia", video::TestoTrim(u"MLE_RetUlc_Terapia")) \
    X(R, CRI_EPI, "CrisiEpilettiche", "crisiEpilettiche", "crisiEpilettiche", video::CoppiaNoPrima(u"MLChB_CriEpi_Si", u"MLChB_CriEpi_No", u"Crisi epilettiche")) \
    X(T, CE_TERA, "CrisiEpiletticheTerapia", "crisiEpiletticheTerapia", "crisiEpiletticheTerapia", video::TestoTrim(u"MLE_CriEpi_Terapia")) \
    X(R, FAR_ANT, "TrattamentoFarmaciAntidepressivi", "trattamentoFarmaciAntidepressivi", "farmaciAntidepressivi", video::CoppiaNoPrima(u"MLChB_FarAnt_Si", u"MLChB_FarAnt_No", u"Trattamento con farmaci antidepressivi")) \
    X(T, FA_TERA, "TrattamentoFarmaciAntidepressiviTerapia", "trattamentoFarmaciAntidepressiviTerapia", "farmaciAntidepressiviTerapia", video::TestoMemorizzatoTrim(u"MLE_FarAnt_Terapia")) \
    X(R, ETILISM, "AffettoEtilismo", "affettoEtilismo", "etilismo", video::CoppiaNoPrima(u"MLChB_Etilism_Si", u"MLChB_Etilism_No", u"Affetto da etilismo")) \
    X(T, ET_TERA, "AffettoEtilismoTerapia", "affettoEtilismoTerapia", "etilismoTerapia", video::TestoMemorizzatoTrim(u"MLE_Etilism_Terapia")) \
    X(R, DIS_VIS, "GraviDisturbiVisivi", "graviDisturbiVisivi", "graviDisturbiVisus", video::CoppiaNoPrima(u"MLChB_DisVis_Si", u"MLChB_DisVis_No", u"Gravi disturbi visivi")) \
    X(T, DV_TERA, "GraviDisturbiVisiviTerapia", "graviDisturbiVisiviTerapia", "graviDisturbiVisusTerapia", video::TestoMemorizzatoTrim(u"MLE_DisVis_Terapia")) \
    X(R, MAL_SNC, "MalattieOrganicheSNC", "malattieOrganicheSNC", "malattieSnc", video::CoppiaNoPrima(u"MLChB_MalSnc_Si", u"MLChB_MalSnc_No", u"Malattie organiche del SNC")) \
    X(T, SN_TERA, "MalattieOrganicheSNCTerapia", "malattieOrganicheSNCTerapia", "malattieSncTerapia", video::TestoMemorizzatoTrim(u"MLE_MalSnc_Terapia")) \
    X(R, RIP_ABS, "RipetutiAbortiSpontanei", "ripetutiAbortiSpontanei", "ripetutiAbortiSpontanei", video::CoppiaNoPrima(u"MLChB_RipAbs_Si", u"MLChB_RipAbs_No", u"Ripetuti aborti spontanei")) \
    X(T, RA_TERA, "RipetutiAbortiSpontaneiTerapia", "ripetutiAbortiSpontaneiTerapia", "ripetutiAbortiSpontaneiTerapia", video::TestoMemorizzatoTrim(u"MLE_RipAbs_Terapia")) \
    X(R, STA_GRA, "InStatoGravidanza", "inStatoGravidanza", "gravidanza", video::CoppiaNoPrima(u"MLChB_StaGra_Si", u"MLChB_StaGra_No", u"In stato di gravidanza")) \
    X(T, SG_TERA, "InStatoGravidanzaTerapia", "inStatoGravidanzaTerapia", "gravidanzaTerapia", video::TestoMemorizzatoTrim(u"MLE_StaGra_Terapia")) \
    X(R, DON_B1A, "DonnaBambinoMenoUnAnnoEta", "donnaBambinoMenoUnAnnoEta", "donnaBambinoManoUnAnno", video::CoppiaNoPrima(u"MLChB_DonB1A_Si", u"MLChB_DonB1A_No", u"Donna con bambino di meno di un anno di età")) \
    X(R, PLA_MAK, "PortatorePaceMaker", "portatorePaceMaker", "paceMaker", video::CoppiaNoPrima(u"MLChB_PlaMak_Si", u"MLChB_PlaMak_No", u"Portatore di pace maker")) \
    X(T, PP_TERA, "PortatorePaceMakerDescrizione", "portatorePaceMakerDescrizione", "paceMakerTerapia", video::TestoTrim(u"MLE_PlaMak_Descrizione")) \
    X(R, IPE_ART, "IpertensioneArteriosaInTerapia", "ipertensioneArteriosaInTerapia", "ipertensioneArteriosaTerapia", video::CoppiaNoPrima(u"MLChB_IpeArt_Si", u"MLChB_IpeArt_No", u"Ipertensione arteriosa in terapia")) \
    X(T, IA_DESC, "IpertensioneArteriosaInTerapiaDescrizione", "ipertensioneArteriosaInTerapiaDescrizione", "ipertensioneArteriosaTerapiaTerapia", video::TestoMemorizzatoTrim(u"MLE_IpeArt_Descrizione")) \
    X(R, ASM_BRO, "AsmaBronchiale", "asmaBronchiale", "asmaBronchiale", video::CoppiaNoPrima(u"MLChB_AsmBro_Si", u"MLChB_AsmBro_No", u"Asma bronchiale")) \
    X(T, AB_DESC, "AsmaBronchialeDescrizione", "asmaBronchialeDescrizione", "asmaBronchialeTerapia", video::TestoMemorizzatoTrim(u"MLChB_AsmBro_Descrizione")) \
    X(R, ALC_GAS, "UlceraGastricaDuodenale", "ulceraGastricaDuodenale", "ulceraGastricaDuodenale", video::CoppiaNoPrima(u"MLChB_AlcGas_Si", u"MLChB_AlcGas_No", u"Ulcera gastrica o duodenale")) \
    X(T, AG_DESC, "UlceraGastricaDuodenaleDescrizione", "ulceraGastricaDuodenaleDescrizione", "ulceraGastricaDuodenaleTerapia", video::TestoMemorizzatoTrim(u"MLE_AlcGas_Descrizione")) \
    X(R, DIA_MNI, "DiabeteMellitoNonInsulinoDipendente", "diabeteMellitoNonInsulinoDipendente", "diabeteMellitoNonInsulinoDipendente", video::CoppiaNoPrima(u"MLChB_DiaMni_Si", u"MLChB_DiaMni_No", u"Diabete mellito non insulino dipendente")) \
    X(T, DN_TERA, "DiabeteMellitoNonInsulinoDipendenteDescrizione", "diabeteMellitoNonInsulinoDipendenteDescrizione", "diabeteMellitoNonInsulinoDipendenteTerap", video::TestoTrim(u"MLE_DiaMni_Descrizione")) \
    X(T, ALT_PAT, "AltrePatologie", "altrePatologie", "altrePatologie", video::NotaTrim(u"MLM_AltPat"))
// clang-format on

#define VORKAN_QLN_TIPO_R int
#define VORKAN_QLN_TIPO_T QString

class TR_Vis_QueLavNot : public TR_Questionario<TR_Vis_QueLavNot>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_QUE_NOT";

    // COD_VIS, COD_AZI, the 34 columns; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_QueLavNot> &Colonne();
    // The 34 fields with their controls on the visit's page and their bookmarks, in table
    // order; the columns and the print are made from them.
    static const std::vector<CampoModulo<TR_Vis_QueLavNot>> &Campi();

    // nullptr is the data module's database. Every answer not answered, every text empty.
    explicit TR_Vis_QueLavNot(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_QueLavNot() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_QLN_SETTER(k, c, l, x, s, controllo)                                                                               \
    void Set##c(const VORKAN_QLN_TIPO_##k &v) { c = v; }
    VORKAN_QLN_COLONNE(VORKAN_QLN_SETTER)
#undef VORKAN_QLN_SETTER

    // Merges an imported record, column by column (texts: letter case counts); each that
    // differs is copied, with "Visita - Que.Lav.Not. - " + its label + " modificata" in
    // the log when one is given. 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_QueLavNot &importato, QStringList *log);

    // The bookmark lines of the printed questionnaire, as TR_Vis_QueMusSch::ValoriStampa
    // with the conditions in place of the regions.
    [[nodiscard]] bool ValoriStampa(bool comuneDottore, QStringList &righe, bool completo);

    // The 34 children of "visQueLavNot".
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_QueLavNot> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                      core::Database *db, QString &errore);

    int COD_VIS = 0;
    int COD_AZI = 0;
#define VORKAN_QLN_CAMPO(k, c, l, x, s, controllo) VORKAN_QLN_TIPO_##k c{};
    VORKAN_QLN_COLONNE(VORKAN_QLN_CAMPO)
#undef VORKAN_QLN_CAMPO
};

class TRL_Vis_QueLavNot : public TRL_EsameVisita<TR_Vis_QueLavNot>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
