#pragma once

// The chronic-condition checklist of a visit (VIS_NORMOPATOLOGIE): one row per visit.

#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// The columns between the two keys, in table order: F a flag, L a side, T a findings
// text, each with its XML child.
#define VORKAN_NORMOPATOLOGIE_COLONNE(F, L, T)                                                                         \
    F(IPE_ART, "IpeArt")                                                                                               \
    F(CAR_ISC, "Car_Isc")                                                                                              \
    F(VALVULO, "Valvulo")                                                                                              \
    F(FIB_A_C, "Fib_A_C")                                                                                              \
    F(INS_VEN_ART_INF, "InsVenArtInf")                                                                                 \
    F(ASO_TSA, "ASO_TSA")                                                                                              \
    F(ASO_ART_INF, "ASO_Art_Inf")                                                                                      \
    F(ASMA, "Asma")                                                                                                    \
    F(BRO_CRO, "Bro_Cro")                                                                                              \
    F(BCPO, "Bcpo")                                                                                                    \
    F(RIN_ALL, "RinAll")                                                                                               \
    F(ER_RA_C, "Er_Ra_C")                                                                                              \
    F(ER_RA_L, "Er_Ra_L")                                                                                              \
    F(SCOLIOS, "Scolios")                                                                                              \
    F(SPONDIL, "Spondil")                                                                                              \
    L(TUN_CAR, "TunCar")                                                                                               \
    L(MENISCE, "Menisce")                                                                                              \
    L(CUF_ROT, "Cuf_Rot")                                                                                              \
    L(EPICON, "Epicon")                                                                                                \
    L(PAR_ART_SUP, "ParestAS")                                                                                         \
    L(PAR_ART_INF, "ParestAI")                                                                                         \
    F(CAL_REN, "Cal_Ren")                                                                                              \
    F(IPOTIRO, "IpoTiro")                                                                                              \
    F(IPERTIR, "IperTir")                                                                                              \
    F(DIA_MEL, "Dia_Mel")                                                                                              \
    F(DIA_INS, "Dia_Ins")                                                                                              \
    F(MIOPIA, "Miopia")                                                                                                \
    F(ASTIGMA, "Astigma")                                                                                              \
    F(PRESBIO, "Presbio")                                                                                              \
    F(ASTENOPIA, "Astenopia")                                                                                          \
    F(IPO_TEC, "Ipo_Tec")                                                                                              \
    F(IPO_N_T, "Ipo_N_T")                                                                                              \
    F(OTOSCLE, "OtoScle")                                                                                              \
    F(DER_ALL, "Der_All")                                                                                              \
    F(DER_IRR, "Der_Irr")                                                                                              \
    F(ECZEMA, "Eczema")                                                                                                \
    F(PSORIAS, "Psorias")                                                                                              \
    F(DIIP_PP, "Diip_PP")                                                                                              \
    F(DER_SEB, "Der_Seb")                                                                                              \
    F(ACNE, "Acne")                                                                                                    \
    F(EPILESS, "Epiless")                                                                                              \
    F(VERTIGI, "Vertigi")                                                                                              \
    F(ANS_DEP, "AnsiaDep")                                                                                             \
    F(ALT_PSI, "AltraPsi")                                                                                             \
    F(ULC_GAS, "Ulc_Gas")                                                                                              \
    F(ERN_JAT, "Ern_Jat")                                                                                              \
    F(EPA_INF, "Epa_Inf")                                                                                              \
    F(EPA_ALC, "Epa_Alc")                                                                                              \
    F(LIT_BIL, "Lit_Bil")                                                                                              \
    F(RET_ULC, "Ret_Ulc")                                                                                              \
    F(GASTRITE, "Gastrite")                                                                                            \
    F(MAL_REF_GAS, "MalRefGas")                                                                                        \
    F(COLON_IRR, "ColonIrr")                                                                                           \
    F(INV_PRE, "InvPrec")                                                                                              \
    F(NUL_SEG, "NulSegn")                                                                                              \
    F(CTR_MEC, "CtrMedCu")                                                                                             \
    F(ASM_ALL, "AsmaAllergico")                                                                                        \
    F(CIFOSI, "Cifosi")                                                                                                \
    F(ERN_DOR, "ErniaDorsale")                                                                                         \
    L(CONDROP, "Condropatia")                                                                                          \
    L(COXARTR, "Coxartrosi")                                                                                           \
    F(DIT_SCA, "DitoAScatto")                                                                                          \
    F(SIN_VER, "SindromeVertiginosa")                                                                                  \
    F(CATARAT, "Cataratta")                                                                                            \
    F(GLAUCOM, "Glaucoma")                                                                                             \
    F(RETINOP, "Retinopatia")                                                                                          \
    F(LIT_REN, "LitiasiRenale")                                                                                        \
    F(CISTITE, "Cistite")                                                                                              \
    F(PCO, "PCO")                                                                                                      \
    F(PSICOSI, "Psicosi")                                                                                              \
    F(MOR_CEL, "MorboCeliaco")                                                                                         \
    F(MAL_CRO, "MalattiaDiCrohn")                                                                                      \
    F(MAL_AUT, "MalattieAutoimmune")                                                                                   \
    F(NEOPLAS, "Neoplasia")                                                                                            \
    F(DE_QUAR, "DeQuervain")                                                                                           \
    F(RIN_VAS, "RiniteVasomotoria")                                                                                    \
    F(DISCROMATOPSIA, "Discromatopsia")                                                                                \
    F(DALTONICO, "Daltonico")                                                                                          \
    T(APP_CAR, "App_Car")                                                                                              \
    T(APP_RES, "App_Res")                                                                                              \
    T(APP_OST, "App_Ost")                                                                                              \
    T(APP_URO, "App_Uro")                                                                                              \
    T(APP_VIS, "App_Vis")                                                                                              \
    T(APP_UDI, "App_Udi")                                                                                              \
    T(APP_NER, "App_Ner")                                                                                              \
    T(APP_END, "App_End")                                                                                              \
    T(APP_CUT, "App_Cut")                                                                                              \
    T(APP_IPO, "App_Ipo")                                                                                              \
    T(ALTRO, "Altro")

namespace vorkan::records {

// Keys COD_VIS and COD_AZI. The conditions are yes/no flags, stored "S" or "N" and read
// true only for "S"; eight of them are sides instead (0 none, 1 right "D", 2 left "S",
// 3 both "DS"; any other code is stored as the empty text, any other text reads as 0);
// the findings per body system are free texts. No lookups.
class TR_Vis_Normopatologia : public core::RecordConColonne<TR_Vis_Normopatologia>
{
public:
    static const core::TabellaColonne<TR_Vis_Normopatologia> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Normopatologia(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

#define VORKAN_NORMO_FLAG(nome, xml)                                                                                   \
    bool Get##nome() const { return m_##nome; }                                                                        \
    void Set##nome(bool v) { m_##nome = v; }
#define VORKAN_NORMO_LATO(nome, xml)                                                                                   \
    int Get##nome() const { return m_##nome; }                                                                         \
    void Set##nome(int v) { m_##nome = v; }
#define VORKAN_NORMO_TESTO(nome, xml)                                                                                  \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_NORMOPATOLOGIE_COLONNE(VORKAN_NORMO_FLAG, VORKAN_NORMO_LATO, VORKAN_NORMO_TESTO)
#undef VORKAN_NORMO_FLAG
#undef VORKAN_NORMO_LATO
#undef VORKAN_NORMO_TESTO

    // The children of "normopatologie" in column order: flags "S" or "N", sides as their
    // number, findings as held.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the visit and company from its element: a side as the
    // number it carries (0 when not a number), kept even outside 0-3.
    static std::unique_ptr<TR_Vis_Normopatologia> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                           int codiceVisita, core::Database *db = nullptr);
    // Copies into this stored record every column of the imported one that differs, with
    // its line in the log; sides compared as numbers, findings whatever their line ends.
    // 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Normopatologia &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
#define VORKAN_NORMO_FLAG(nome, xml) bool m_##nome = false;
#define VORKAN_NORMO_LATO(nome, xml) int m_##nome = 0;
#define VORKAN_NORMO_TESTO(nome, xml) QString m_##nome;
    VORKAN_NORMOPATOLOGIE_COLONNE(VORKAN_NORMO_FLAG, VORKAN_NORMO_LATO, VORKAN_NORMO_TESTO)
#undef VORKAN_NORMO_FLAG
#undef VORKAN_NORMO_LATO
#undef VORKAN_NORMO_TESTO
    int m_COD_AZI = 0;
};

class TRL_Vis_Normopatologia : public TRL_SottoRecord<TR_Vis_Normopatologia>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, and of its visit-code range
    // when both bounds are set.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Deletes the rows of the filter's visit and company (both required, see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The rows the condition filter selects: visit, company, the department of the
    // visit's employee, every flag and side set.
    [[nodiscard]] bool CaricaPerFiltro(const core::TFiltroVisitaNormopatologie &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
