#pragma once

// The night-work questionnaire of a visit (VIS_QUE_NOT): seventeen conditions that bear
// on fitness for night work, each answered three-state (0 not answered, 1 yes, 2 no),
// most with a therapy or description text, and the other pathologies. Printed as
// document 86. The visit form reads the answers as public fields.

#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// The columns in table order: kind (R answer, T text), column, journal label, XML
// element, bookmark key (an answer's key takes "No" or "Si").
#define VORKAN_QLN_COLONNE(X)                                                                                          \
    X(R, CAR_ISC, "CardiopatiaIschemica", "cardiopatiaIschemica", "cardiopatiaIschemica")                              \
    X(T, CI_TERA, "CardiopatiaIschemicaTerapia", "cardiopatiaIschemicaTerapia", "cardiopatiaIschemicaTerapia")         \
    X(R, DIA_MIS, "DiabeteMellitoInsulinoDipendente", "diabeteMellitoInsulinoDipendente",                              \
      "diabeteMellitoInsulinoDipendente")                                                                              \
    X(T, DI_TERA, "DiabeteMellitoInsulinoDipendenteTerapia", "diabeteMellitoInsulinoDipendenteTerapia",                \
      "diabeteMellitoInsulinoDipendenteTerapia")                                                                       \
    X(R, INS_REN, "InsufficienzaRenaleCronica", "insufficienzaRenaleCronica", "insufficienzaRenaleCronica")            \
    X(T, IR_TERA, "InsufficienzaRenaleCronicaTerapia", "insufficienzaRenaleCronicaTerapia",                            \
      "insufficienzaRenaleCronicaTerapia")                                                                             \
    X(R, RET_ULC, "RettocoliteUlcerosaMDiChron", "rettocoliteUlcerosaMDiChron", "rettocoliteUlcerosa")                 \
    X(T, RU_TERA, "RettocoliteUlcerosaMDiChronTerapia", "rettocoliteUlcerosaMDiChronTerapia",                          \
      "rettocoliteUlcerosaTerapia")                                                                                    \
    X(R, CRI_EPI, "CrisiEpilettiche", "crisiEpilettiche", "crisiEpilettiche")                                          \
    X(T, CE_TERA, "CrisiEpiletticheTerapia", "crisiEpiletticheTerapia", "crisiEpiletticheTerapia")                     \
    X(R, FAR_ANT, "TrattamentoFarmaciAntidepressivi", "trattamentoFarmaciAntidepressivi", "farmaciAntidepressivi")     \
    X(T, FA_TERA, "TrattamentoFarmaciAntidepressiviTerapia", "trattamentoFarmaciAntidepressiviTerapia",                \
      "farmaciAntidepressiviTerapia")                                                                                  \
    X(R, ETILISM, "AffettoEtilismo", "affettoEtilismo", "etilismo")                                                    \
    X(T, ET_TERA, "AffettoEtilismoTerapia", "affettoEtilismoTerapia", "etilismoTerapia")                               \
    X(R, DIS_VIS, "GraviDisturbiVisivi", "graviDisturbiVisivi", "graviDisturbiVisus")                                  \
    X(T, DV_TERA, "GraviDisturbiVisiviTerapia", "graviDisturbiVisiviTerapia", "graviDisturbiVisusTerapia")             \
    X(R, MAL_SNC, "MalattieOrganicheSNC", "malattieOrganicheSNC", "malattieSnc")                                       \
    X(T, SN_TERA, "MalattieOrganicheSNCTerapia", "malattieOrganicheSNCTerapia", "malattieSncTerapia")                  \
    X(R, RIP_ABS, "RipetutiAbortiSpontanei", "ripetutiAbortiSpontanei", "ripetutiAbortiSpontanei")                     \
    X(T, RA_TERA, "RipetutiAbortiSpontaneiTerapia", "ripetutiAbortiSpontaneiTerapia", "ripetutiAbortiSpontaneiTerapia") \
    X(R, STA_GRA, "InStatoGravidanza", "inStatoGravidanza", "gravidanza")                                              \
    X(T, SG_TERA, "InStatoGravidanzaTerapia", "inStatoGravidanzaTerapia", "gravidanzaTerapia")                         \
    X(R, DON_B1A, "DonnaBambinoMenoUnAnnoEta", "donnaBambinoMenoUnAnnoEta", "donnaBambinoManoUnAnno")                  \
    X(R, PLA_MAK, "PortatorePaceMaker", "portatorePaceMaker", "paceMaker")                                             \
    X(T, PP_TERA, "PortatorePaceMakerDescrizione", "portatorePaceMakerDescrizione", "paceMakerTerapia")                \
    X(R, IPE_ART, "IpertensioneArteriosaInTerapia", "ipertensioneArteriosaInTerapia", "ipertensioneArteriosaTerapia")  \
    X(T, IA_DESC, "IpertensioneArteriosaInTerapiaDescrizione", "ipertensioneArteriosaInTerapiaDescrizione",            \
      "ipertensioneArteriosaTerapiaTerapia")                                                                           \
    X(R, ASM_BRO, "AsmaBronchiale", "asmaBronchiale", "asmaBronchiale")                                                \
    X(T, AB_DESC, "AsmaBronchialeDescrizione", "asmaBronchialeDescrizione", "asmaBronchialeTerapia")                   \
    X(R, ALC_GAS, "UlceraGastricaDuodenale", "ulceraGastricaDuodenale", "ulceraGastricaDuodenale")                     \
    X(T, AG_DESC, "UlceraGastricaDuodenaleDescrizione", "ulceraGastricaDuodenaleDescrizione",                          \
      "ulceraGastricaDuodenaleTerapia")                                                                                \
    X(R, DIA_MNI, "DiabeteMellitoNonInsulinoDipendente", "diabeteMellitoNonInsulinoDipendente",                        \
      "diabeteMellitoNonInsulinoDipendente")                                                                           \
    X(T, DN_TERA, "DiabeteMellitoNonInsulinoDipendenteDescrizione", "diabeteMellitoNonInsulinoDipendenteDescrizione",  \
      "diabeteMellitoNonInsulinoDipendenteTerap")                                                                      \
    X(T, ALT_PAT, "AltrePatologie", "altrePatologie", "altrePatologie")

#define VORKAN_QLN_TIPO_R int
#define VORKAN_QLN_TIPO_T QString

class TR_Vis_QueLavNot : public TR_Questionario<TR_Vis_QueLavNot>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_QUE_NOT";

    // COD_VIS, COD_AZI, the 34 columns; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_QueLavNot> &Colonne();

    // nullptr is the data module's database. Every answer not answered, every text empty.
    explicit TR_Vis_QueLavNot(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_QueLavNot() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_QLN_SETTER(k, c, l, x, s)                                                                               \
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
#define VORKAN_QLN_CAMPO(k, c, l, x, s) VORKAN_QLN_TIPO_##k c{};
    VORKAN_QLN_COLONNE(VORKAN_QLN_CAMPO)
#undef VORKAN_QLN_CAMPO
};

class TRL_Vis_QueLavNot : public TRL_EsameVisita<TR_Vis_QueLavNot>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
