/*
 * Describes the CECA questionnaire in one macro table, where each row joins a database column, its
 * control on the page and its bookmarks, and expands that table twice. Colonne puts the two key
 * columns in front and takes the column part of each row; Campi takes all three parts. Storage,
 * page and print therefore share one list and one order, and a new question needs a row here and a
 * member in the class. Both tables are built on the first call and shared by all records
 * afterwards, so they describe the class and hold nothing of a single record.
 */
#include "records/exams/vis_ceca.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TCec = TabellaColonne<TR_Vis_Ceca>;

// Builds the column of a yes/no question, used by the twenty rows that have a pair of boxes; the
// ages, the cigarette count and the notes use the plain column makers. It receives a pointer to a
// private member without needing access itself, because access is checked where the member is
// named, inside Colonne and Campi.
TCec::Colonna CecSiNo(const char *nome, int TR_Vis_Ceca::*m)
{
    // The two converters are a pair, one for each direction between the three-state number and its
    // S/N form. They have to stay each other's inverse, or an answer would change between saving
    // and loading.
    return TCec::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
}

} // namespace

// The answers in table order, which is the order the window shows and stores them and the
// print lists them: column, its control on the page, its bookmarks. R is the record in the
// functions expanding it.
// clang-format off
#define VORKAN_CEC_CAMPI(X) \
    X(CecSiNo("TOS_ALZ", &R::m_TOS_ALZ), video::Coppia(0, u"MLChB_TOS_ALZ_Si", u"MLChB_TOS_ALZ_No", u"Tossisce abitualmente quando si alza?"), stampa::TriSempre(0, u"tosseAlzaSi", u"tosseAlzaNo")) \
    X(CecSiNo("TOS_GIN", &R::m_TOS_GIN), video::Coppia(1, u"MLChB_TOS_GIN_Si", u"MLChB_TOS_GIN_No", u"Tossisce abitualmente di giorno o di notte?"), stampa::TriSempre(1, u"tosseGiornoNotteSi", u"tosseGiornoNotteNo")) \
    X(CecSiNo("TOS_TGN", &R::m_TOS_TGN), video::Coppia(2, u"MLChB_TOS_TGN_Si", u"MLChB_TOS_TGN_No", u"Tossisce in tal modo quadi tutti i giorni/notti per 3 mesi all'anno?"), stampa::TriSempre(2, u"tosse3MesiSi", u"tosse3MesiNo")) \
    X(TCec::Intero("TOS_ETA", &R::m_TOS_ETA), video::Intero(3, u"MLE_TOS_ETA", u"A che età ha cominciato a tossire? (anni)"), stampa::NumeroOVuoto(3, u"tosseEta")) \
    X(CecSiNo("ESP_ALZ", &R::m_ESP_ALZ), video::Coppia(4, u"MLChB_ESP_ALZ_Si", u"MLChB_ESP_ALZ_No", u"Espettora abitualmente quando si alza?"), stampa::TriSempre(4, u"espettoraAlzaSi", u"espettoraAlzaNo")) \
    X(CecSiNo("ESP_GIN", &R::m_ESP_GIN), video::Coppia(5, u"MLChB_ESP_GIN_Si", u"MLChB_ESP_GIN_No", u"Espettora  abitualmente di giorno o di notte?"), stampa::TriSempre(5, u"espettoraGiornoNotteSi", u"espettoraGiornoNotteNo")) \
    X(CecSiNo("ESP_TGN", &R::m_ESP_TGN), video::Coppia(6, u"MLChB_ESP_TGN_Si", u"MLChB_ESP_TGN_No", u"Espettora in tal modo quadi tutti i giorni/notti per 3 mesi all'anno?"), stampa::TriSempre(6, u"espettora3MesiSi", u"espettora3MesiNo")) \
    X(TCec::Intero("ESP_ETA", &R::m_ESP_ETA), video::Intero(7, u"MLE_ESP_ETA", u"A che età ha cominciato a espettorare? (anni)"), stampa::NumeroOVuoto(7, u"espettoraEta")) \
    X(CecSiNo("TSE_I3A", &R::m_TSE_I3A), video::Coppia(8, u"MLChB_TSE_I3A_Si", u"MLChB_TSE_I3A_No", u"Negli ultimi 3 anni, ha dovuo interrompere le sue normali attività per almeno 3 settimana a causa di un eccesso di tosse o di espettorazione?"), stampa::TriSempre(8, u"interuzzioniAttivita3AnniSi", u"interuzzioniAttivita3AnniNo")) \
    X(CecSiNo("DIS_PRC", &R::m_DIS_PRC), video::Coppia(9, u"MLChB_DIS_PRC_Si", u"MLChB_DIS_PRC_No", u"Ha problemi a camminare per un'altra causa che non sia un'affezione cardiaca o polmonare?"), stampa::TriSempre(9, u"dispneaProblemiCamminareSi", u"dispneaProblemiCamminareNo")) \
    X(CecSiNo("DIS_SRS", &R::m_DIS_SRS), video::Coppia(10, u"MLChB_DIS_SRS_Si", u"MLChB_DIS_SRS_No", u"Ha difficoltà di respirazione quando sale una rampa di scale al suo passo normale?"), stampa::TriSempre(10, u"dispneaSaleRampaScaleSi", u"dispneaSaleRampaScaleNo")) \
    X(CecSiNo("DIS_CAP", &R::m_DIS_CAP), video::Coppia(11, u"MLChB_DIS_CAP_Si", u"MLChB_DIS_CAP_No", u"Ha difficoltà di respiro quando cammina con altre persone della sua età ad un passo normale in pianura?"), stampa::TriSempre(11, u"dispneaCamminaAltrePersoneSi", u"dispneaCamminaAltrePersoneNo")) \
    X(CecSiNo("DIS_FRF", &R::m_DIS_FRF), video::Coppia(12, u"MLChB_DIS_FRF_Si", u"MLChB_DIS_FRF_No", u"Deve fermarsi per riprendere fiato quando cammina in pianura al suo passo normale?"), stampa::TriSempre(12, u"dispneaFermarsiRiprendreFiatoSi", u"dispneaFermarsiRiprendreFiatoNo")) \
    X(CecSiNo("DIS_RVS", &R::m_DIS_RVS), video::Coppia(13, u"MLChB_DIS_RVS_Si", u"MLChB_DIS_RVS_No", u"Ha difficoltà di respirazione quando si veste o si sveste?"), stampa::TriSempre(13, u"dispneaVesteSvesteSi", u"dispneaVesteSvesteNo")) \
    X(TCec::Intero("DIS_ETA", &R::m_DIS_ETA), video::Intero(14, u"MLE_DIS_ETA", u"A che età ha osservato che il respiro non era normale?  (anni)"), stampa::NumeroOVuoto(14, u"dispneaEta")) \
    X(CecSiNo("SIB_MAI", &R::m_SIB_MAI), video::Coppia(15, u"MLChB_SIB_MAI_Si", u"MLChB_SIB_MAI_No", u"Ha mai avuto sibili respiratori?"), stampa::TriSempre(15, u"sibiliMaiSi", u"sibiliMaiNo")) \
    X(CecSiNo("SIB_MSO", &R::m_SIB_MSO), video::Coppia(16, u"MLChB_SIB_MSO_Si", u"MLChB_SIB_MSO_No", u"Si è mai svegliato al mattino con una sensazione di oppressione toracica?"), stampa::TriSempre(16, u"sibiliMattinoSensoOppressioneSi", u"sibiliMattinoSensoOppressioneNo")) \
    X(CecSiNo("ASM_GRI", &R::m_ASM_GRI), video::Coppia(17, u"MLChB_ASM_GRI_Si", u"MLChB_ASM_GRI_No", u"Ha mai avuto mancanza di respiro durante il giorno mentre a riposo?"), stampa::TriSempre(17, u"asmaGiornoRiposoSi", u"asmaGiornoRiposoNo")) \
    X(CecSiNo("ASM_DSF", &R::m_ASM_DSF), video::Coppia(18, u"MLChB_ASM_DSF_Si", u"MLChB_ASM_DSF_No", u"Ha mai auto mancanza di respiro dopo uno sforzo fisico?"), stampa::TriSempre(18, u"asmaDopoSforzoFisicoSi", u"asmaDopoSforzoFisicoNo")) \
    X(CecSiNo("ASM_SVE", &R::m_ASM_SVE), video::Coppia(19, u"MLChB_ASM_SVE_Si", u"MLChB_ASM_SVE_No", u"E' stato mai svegliato da una crisi di mancanza di respiro?"), stampa::TriSempre(19, u"asmaSvegliatoMancanzaRespiroSi", u"asmaSvegliatoMancanzaRespiroNo")) \
    X(CecSiNo("ASM_MED", &R::m_ASM_MED), video::Coppia(20, u"MlChB_ASM_MED_Si", u"MlChB_ASM_MED_No", u"Un medico le ha mai detto che soffre d'asma?"), stampa::TriSempre(20, u"asmaMedicoSi", u"asmaMedicoNo")) \
    X(TCec::Intero("ASM_PCR", &R::m_ASM_PCR), video::Intero(21, u"MLE_ASM_PCR", u"A che età ha presentato la prima crisi? (anni)"), stampa::NumeroOVuoto(21, u"asmaPrimaCrisi")) \
    X(TCec::Intero("ASM_UCR", &R::m_ASM_UCR), video::Intero(22, u"MLE_ASM_UCR", u"A che età ha presentato l'ultima crisi? (anni)"), stampa::NumeroOVuoto(22, u"asmaUltimaCrisi")) \
    X(CecSiNo("ASM_PAR", &R::m_ASM_PAR), video::Coppia(23, u"MLChB_ASM_PAR_Si", u"MLChB_ASM_PAR_No", u"Che lei sappia ha qualche parente che soffre d'asma?"), stampa::TriSempre(23, u"asmaParenteSi", u"asmaParenteNo")) \
    X(CecSiNo("FUM_ABI", &R::m_FUM_ABI), video::Coppia(24, u"MLChB_FUM_ABI_Si", u"MLChB_FUM_ABI_No", u"Fuma abitualmente o ha fumato in passato?"), stampa::TriSempre(24, u"fumaAbiltualmenteSi", u"fumaAbiltualmenteNo")) \
    X(TCec::Intero("FUM_NSI", &R::m_FUM_NSI), video::Intero(25, u"MLE_FUM_NSI", u"Se Sì, n° sigarette al giorno?"), stampa::NumeroOVuoto(25, u"fumaNrSigarette")) \
    X(TCec::Intero("FUM_ETA", &R::m_FUM_ETA), video::Intero(26, u"MLE_FUM_ETA", u"A che età ha cominciato a fumare regolarmente?"), stampa::NumeroOVuoto(26, u"fumaEta")) \
    X(TCec::Intero("FUM_SME", &R::m_FUM_SME), video::Intero(27, u"MLE_FUM_SME", u"Se ha smesso di fumare definitivamente, da quando tempo ha  smesso? (anni)"), stampa::NumeroOVuoto(27, u"fumaSmesso")) \
    X(TCec::Memo("NOT_CEC", &R::m_NOT_CEC), video::Nota(28, u"MLM_NOT_CEC", u"Note"), stampa::Testo(28, u"noteCeca"))
// clang-format on

const TabellaColonne<TR_Vis_Ceca> &TR_Vis_Ceca::Colonne()
{
    using R = TR_Vis_Ceca;
// Keeps the first part of a row and drops the other two, so the row of TOS_ETA leaves just its
// Intero column and a comma. The commas inside a row do not split it, since they stand within the
// parentheses of the calls or within quoted text. The trailing comma separates the elements, and
// the one after the last row is allowed in a braced list.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const TCec colonne = {
        TCec::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        TCec::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_CEC_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    // The reference stays valid until the program ends, as the table is a static local; its first
    // construction is safe even when several threads call at once.
    return colonne;
}

// Holds 29 entries against the 31 columns of Colonne, because the keys are not questions: entry 0
// here is TOS_ALZ, which is column 2 there. In each row the number given to the control and to the
// bookmark equals the row's position, 0 to 28, so a row inserted in the middle means renumbering
// those after it.
const std::vector<CampoModulo<TR_Vis_Ceca>> &TR_Vis_Ceca::Campi()
{
    using R = TR_Vis_Ceca;
// Turns a row into a braced entry of column, control and bookmarks, in that order, which has to
// match how CampoModulo is initialised.
#define CAMPO(colonna, v, s) {colonna, v, s},
    // The rows are expanded afresh here, so these column objects are separate from those in
    // Colonne; they agree because both come from the same text.
    static const std::vector<CampoModulo<R>> campi = {VORKAN_CEC_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_CEC_CAMPI

// The answers get their zeros from the initialisers in the class, which run after the base
// constructor has finished. Values put into them during base construction would be overwritten, so
// a record can be filled only once it is fully built.
TR_Vis_Ceca::TR_Vis_Ceca(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

} // namespace vorkan::records
