#pragma once

// The display-screen questionnaire and ergophthalmological evaluation of a visit
// (VIS_QUE_VDT): "Attuale pieno benessere", fourteen asthenopic symptoms (frequency code
// 0 to 3 and two yes/no flags each), eight musculoskeletal regions (a side, the
// frequency and six flags each), notes, eight visual acuities in tenths and ten texts.
// Yes/no columns hold "S" or "N" (a bool, never empty). The visit form reads and writes
// the answers as public fields.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// Asthenopic symptoms: column prefix and XML stem, in column order.
#define VORKAN_VDT_SINTOMI(X)                                                                                          \
    X(SIA_OCU_ARR, "SiA_Oc_Arrossamento")                                                                              \
    X(SIA_OCU_BRU, "SiA_Oc_Bruciore")                                                                                  \
    X(SIA_OCU_DOL, "SiA_Oc_Dolore")                                                                                    \
    X(SIA_OCU_IRR, "SiA_Oc_Irritazione")                                                                               \
    X(SIA_OCU_LAC, "SiA_Oc_Lacrimazione")                                                                              \
    X(SIA_OCU_PES, "SiA_Oc_Pesantezza")                                                                                \
    X(SIA_VIS_CAV, "SiA_Vi_CaloVisivo")                                                                                \
    X(SIA_VIS_DIA, "SiA_Vi_Diff_Accom")                                                                                \
    X(SIA_VIS_DIP, "SiA_Vi_Diplopia")                                                                                  \
    X(SIA_VIS_FOT, "SiA_Vi_Fotofobia")                                                                                 \
    X(SIA_VIS_MCC, "SiA_Vi_McCullough")                                                                                \
    X(SIA_VIS_VIS, "SiA_Vi_VisSfocata")                                                                                \
    X(SIA_GEN_CEF, "SiA_Ge_Cefalea")                                                                                   \
    X(SIA_GEN_MAL, "SiA_Ge_Malessere")

// Musculoskeletal regions with a side column, then those without one (whose side lives
// in the record and the XML only): column prefix and XML stem, in column order.
#define VORKAN_VDT_REGIONI_CON_LATO(X)                                                                                 \
    X(SMS_MAN, "SMS_Mano")                                                                                             \
    X(SMS_POL, "SMS_Polso")                                                                                            \
    X(SMS_GOM, "SMS_Gomito")                                                                                           \
    X(SMS_SPA, "SMS_Spalla")
#define VORKAN_VDT_REGIONI_SENZA_LATO(X)                                                                               \
    X(SMS_COL, "SMS_Collo")                                                                                            \
    X(SMS_RAD, "SMS_RachideDorsale")                                                                                   \
    X(SMS_RLS, "SMS_RachideLomboSacrale")                                                                              \
    X(SMS_ARI, "SMS_ArtiInferiori")

// The acuities and the texts of the evaluation: column, XML element, the evaluation page's
// control and its place there.
#define VORKAN_VDT_ACUITA(X)                                                                                           \
    X(VIS_LND, "VisLonNatDx", u"MLE_VisLonNatDx", 2)                                                                   \
    X(VIS_LNS, "VisLonNatSx", u"MLE_VisLonNatSx", 4)                                                                   \
    X(VIS_LLD, "VisLonLenDx", u"MLE_VisLonLenDx", 3)                                                                   \
    X(VIS_LLS, "VisLonLenSx", u"MLE_VisLonLenSx", 5)                                                                   \
    X(VIS_VND, "VisVicNatDx", u"MLE_VisVicNatDx", 6)                                                                   \
    X(VIS_VNS, "VisVicNatSx", u"MLE_VisVicNatSx", 8)                                                                   \
    X(VIS_VLD, "VisVicLenDx", u"MLE_VisVicLenDx", 7)                                                                   \
    X(VIS_VLS, "VisVicLenSx", u"MLE_VisVicLenSx", 9)
#define VORKAN_VDT_TESTI(X)                                                                                            \
    X(MOT_OCU, "MotilitaOculare", u"MLE_MotOcu", 10)                                                                   \
    X(COT_LSL, "CoverTestLonSenzaLe", u"MLE_CovTesLonSenzaLenti", 11)                                                  \
    X(COT_LCL, "CoverTestLonConLe", u"MLE_CovTesLonConLenti", 12)                                                      \
    X(COT_VSL, "CoverTestVicSenzaLe", u"MLE_CovTesVicSenzaLenti", 13)                                                  \
    X(COT_VCL, "CoverTestVicConLe", u"MLE_CovTesVicConLenti", 14)                                                      \
    X(CONVERG, "Convergenza", u"MLE_Convergenza", 15)                                                                  \
    X(STEREOP, "Stereopsi", u"MLE_Stereopsi", 16)                                                                      \
    X(SEN_CRO, "SensoCromatico", u"MLE_SensoCromatico", 17)                                                            \
    X(ASTIG, "Astigmatismo", u"MLE_Astigmatismo", 18)                                                                  \
    X(AMSLER, "Amsler", u"MLE_Amsler", 19)

class TR_Vis_Questionario_VDT : public TR_Questionario<TR_Vis_Questionario_VDT>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_QUE_VDT";
    static constexpr int LunghezzaTesto = 255;

    // The 124 columns in table order, COD_AZI last; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Questionario_VDT> &Colonne();
    // The 126 children of "visQuestVdt" in their order: the columns but the keys, with
    // the side of every region.
    static const core::TabellaColonne<TR_Vis_Questionario_VDT> &ColonneXML();
    // The 126 fields in that order, each with its control: the page's own fields, or the
    // symptom grid that shows it. The sides of the four regions without a side column are
    // rows of the exchange only; the columns and the children are made from these rows.
    static const std::vector<CampoModulo<TR_Vis_Questionario_VDT>> &Campi();
    // The controls' groups: the page's fields, the asthenopic symptoms' grid, the
    // musculoskeletal regions' grid, the ergophthalmological evaluation (acuities and texts,
    // on a page of their own).
    static constexpr int SezionePagina = 0;
    static constexpr int SezioneSintomiAstenopici = 1;
    static constexpr int SezioneSintomiMuscolari = 2;
    static constexpr int SezioneValutazioneErgoftalmologica = 3;

    // nullptr is the data module's database. Every flag false, every number 0, every
    // side none and every text empty.
    explicit TR_Vis_Questionario_VDT(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Questionario_VDT() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
    // A copy never carries the sides of the regions without a side column.
    void CreaCopia(const core::TMyRecord &sorgente) override;

#define VORKAN_VDT_SETTER_NUMERO(c, ...)                                                                               \
    void Set##c(int v) { c = v; }
    VORKAN_VDT_ACUITA(VORKAN_VDT_SETTER_NUMERO)
#undef VORKAN_VDT_SETTER_NUMERO
#define VORKAN_VDT_SETTER_TESTO(c, ...)                                                                                \
    void Set##c(const QString &v) { c = v; }
    VORKAN_VDT_TESTI(VORKAN_VDT_SETTER_TESTO)
#undef VORKAN_VDT_SETTER_TESTO

    // Merges an imported record: every column but the keys, in table order; each that
    // differs is copied, with the line "Visita - Quest. VDT - " + column + " modificata"
    // in the log when one is given. 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Questionario_VDT &importato, QStringList *log);

    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_Questionario_VDT> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db, QString &errore);

    int COD_VIS = 0;
    int COD_AZI = 0;
    bool PIE_BEN = false;
    // Frequency 0 not ticked, 1 "< 1 volta/set", 2 "1-3 volte/set", 3 "> 3 volte/set";
    // during work; outside work.
#define VORKAN_VDT_CAMPI_SINTOMO(p, x)                                                                                 \
    int p##_V = 0;                                                                                                     \
    bool p##_L = false;                                                                                                \
    bool p##_X = false;
    VORKAN_VDT_SINTOMI(VORKAN_VDT_CAMPI_SINTOMO)
#undef VORKAN_VDT_CAMPI_SINTOMO
    // Side 0 none, 1 right, 2 left, 3 both; frequency; during and outside work,
    // discomfort, stiffness, paraesthesia, pain.
#define VORKAN_VDT_CAMPI_REGIONE(p, x)                                                                                 \
    int p##_LATO = 0;                                                                                                  \
    int p##_V = 0;                                                                                                     \
    bool p##_L = false;                                                                                                \
    bool p##_X = false;                                                                                                \
    bool p##_F = false;                                                                                                \
    bool p##_R = false;                                                                                                \
    bool p##_P = false;                                                                                                \
    bool p##_D = false;
    VORKAN_VDT_REGIONI_CON_LATO(VORKAN_VDT_CAMPI_REGIONE)
    VORKAN_VDT_REGIONI_SENZA_LATO(VORKAN_VDT_CAMPI_REGIONE)
#undef VORKAN_VDT_CAMPI_REGIONE
    QString NOTE;
    // Tenths.
#define VORKAN_VDT_CAMPO_NUMERO(c, ...) int c = 0;
    VORKAN_VDT_ACUITA(VORKAN_VDT_CAMPO_NUMERO)
#undef VORKAN_VDT_CAMPO_NUMERO
#define VORKAN_VDT_CAMPO_TESTO(c, ...) QString c;
    VORKAN_VDT_TESTI(VORKAN_VDT_CAMPO_TESTO)
#undef VORKAN_VDT_CAMPO_TESTO
};

class TRL_Vis_Questionario_VDT : public TRL_EsameVisita<TR_Vis_Questionario_VDT>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
