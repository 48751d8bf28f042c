/*
 * Defines the alcohol questionnaire of a visit with its clinical signs, its scores and the wording
 * of their outcome. One macro list holds, for each field, the database column, the control on the
 * form and the print bookmarks; Colonne() and Campi() expand it, so storage, XML, form and print
 * stay in step. Answers are stored as codes, the two score methods turn them into points, and the
 * free functions at the end turn a total into text. Those functions take the total from the caller
 * and do not read the record.
 */
#include "records/exams/vis_audit.h"

#include "core/base/conversioni_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"
#include "records/exams/colonneesame.h"
#include "records/exams/questionario_stampa.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

using TAud = TabellaColonne<TR_Vis_Audit>;

// The document's box of each answer, from the first answer of its list.
constexpr const char16_t *const kFrqCon[] = {u"frq_con_mai", u"frq_con_1_mese", u"frq_con_2_4_mese",
                                             u"frq_con_2_3_settimana", u"frq_con_4_settimana", nullptr};
// The closing nullptr marks the end, since the lists differ in length: five boxes here, three in
// kFatMal, two in kLivGam.
constexpr const char16_t *const kFrqGio[] = {u"frq_gio_1_2", u"frq_gio_3_4", u"frq_gio_5_6", u"frq_gio_7_9",
                                             u"frq_gio_10", nullptr};
// The position in the array is what ties a box to an answer, so the order must follow the answer
// list of the question; swapping two names would tick the wrong box.
constexpr const char16_t *const kFrqSei[] = {u"frq_sei_mai", u"frq_sei_meno_1_mese", u"frq_sei_1_mese",
                                             u"frq_sei_1_settimana", u"frq_sei_ogni_gg", nullptr};
// This question offers the same answers as the one before, but each question needs its own array
// because the bookmark names carry its prefix.
constexpr const char16_t *const kFrqSme[] = {u"frq_sme_mai", u"frq_sme_meno_1_mese", u"frq_sme_1_mese",
                                             u"frq_sme_1_settimana", u"frq_sme_ogni_gg", nullptr};
constexpr const char16_t *const kFrqNor[] = {u"frq_nor_mai", u"frq_nor_meno_1_mese", u"frq_nor_1_mese",
                                             u"frq_nor_1_settimana", u"frq_nor_ogni_gg", nullptr};
constexpr const char16_t *const kFrqMat[] = {u"frq_mat_mai", u"frq_mat_meno_1_mese", u"frq_mat_1_mese",
                                             u"frq_mat_1_settimana", u"frq_mat_ogni_gg", nullptr};
constexpr const char16_t *const kFrqSenCol[] = {u"frq_sen_col_mai", u"frq_sen_col_meno_1_mese",
                                                u"frq_sen_col_1_mese", u"frq_sen_col_1_settimana",
                                                u"frq_sen_col_ogni_gg", nullptr};
constexpr const char16_t *const kFrqNonRic[] = {u"frq_non_ric_mai", u"frq_non_ric_meno_1_mese",
                                                u"frq_non_ric_1_mese", u"frq_non_ric_1_settimana",
                                                u"frq_non_ric_ogni_gg", nullptr};
// The middle box is a yes that does not concern the last year, the third a yes within it; the next
// question uses the same three steps.
constexpr const char16_t *const kFatMal[] = {u"fat_mal_no", u"fat_mal_si_no_ult_anno", u"fat_mal_si_ult_anno",
                                             nullptr};
constexpr const char16_t *const kSugSmt[] = {u"sug_smt_no", u"sug_smt_si_no_ult_anno", u"sug_smt_si_ult_anno",
                                             nullptr};
// "severp" is the form's own spelling.
constexpr const char16_t *const kArrCon[] = {u"arr_con_assente", u"arr_con_lieve", u"arr_con_moderato",
                                             u"arr_con_severp", nullptr};
// The clinical signs share four grades, from absent to severe, matching the one answer list that
// Segno takes by default.
constexpr const char16_t *const kVasCut[] = {u"vas_cut_assente", u"vas_cut_lieve", u"vas_cut_moderato",
                                             u"vas_cut_severo", nullptr};
constexpr const char16_t *const kTreMan[] = {u"tre_man_assente", u"tre_man_lieve", u"tre_man_moderato",
                                             u"tre_man_severo", nullptr};
constexpr const char16_t *const kTreLin[] = {u"tre_lin_assente", u"tre_lin_lieve", u"tre_lin_moderato",
                                             u"tre_lin_severo", nullptr};
constexpr const char16_t *const kEpatome[] = {u"epatome_assente", u"epatome_lieve", u"epatome_moderato",
                                              u"epatome_severo", nullptr};
// The gamma GT level is not graded like the signs above: it has its own answer list, its own
// conversion and its own points.
constexpr const char16_t *const kLivGam[] = {u"liv_gam_bas_nor", u"liv_gam_doppio_nor", nullptr};

// `ordine` runs on through the whole page, 0 to 9 for the questions, 10 to 15 for the signs and 16
// for the note. In the field list the same number is given again to the print entry, so a field
// that moves must change in both places.
constexpr ControlloCampo Domanda(int ordine, const char16_t *nome, const char16_t *testo, ListaCampo lista)
{
    return video::ListaOZero(TR_Vis_Audit::SezioneDomande, ordine, nome, testo, lista);
}
// The default list serves the five graded signs; LivGam is the one entry that passes another.
constexpr ControlloCampo Segno(int ordine, const char16_t *nome, const char16_t *testo,
                               ListaCampo lista = ListaCampo::AuditSegnoClinico)
{
    return video::ListaOZero(TR_Vis_Audit::SezioneSegni, ordine, nome, testo, lista);
}

} // namespace

// An answer: the number of its list, written as a number; one out of its list reads as
// not answered.
#define VORKAN_AUD_RISPOSTA(colonna, membro, xml, converti)                                                            \
    TAud::Intero(colonna, &R::membro)                                                                                  \
        .Conversione(&ScriviIntero<&R::membro>, &LeggiRisposta<&R::membro, core::converti>)                           \
        .Xml(xml)                                                                                                      \
        .Confronto("Visita - Audit " xml " modificata")

// The fields in table order: column, control (group and place on the page), bookmarks in
// the print's order. R is the record in the functions expanding it.
// clang-format off
#define VORKAN_AUD_CAMPI(X) \
    X(VORKAN_AUD_RISPOSTA("FRQ_CON", m_FRQ_CON, "FrqCon", ConvertiCodiceFrqCon), Domanda(0, u"MLCB_FrqCon", u"1. Con quale frequenza consuma bevande alcoliche?", ListaCampo::AuditConsumo), stampa::Codici(0, kFrqCon)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_GIO", m_FRQ_GIO, "FrqGio", ConvertiCodiceFrqGio), Domanda(1, u"MLCB_FrqGio", u"2. Quante bevande alcoliche consuma in un giorno tipico?", ListaCampo::AuditBevandeGiorno), stampa::Codici(1, kFrqGio)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_SEI", m_FRQ_SEI, "FrqSei", ConvertiCodiceFrqSei), Domanda(2, u"MLCB_FrqSei", u"3. Con quale frequenza consuma sei o più bevande in un'occasione?", ListaCampo::AuditFrequenza), stampa::Codici(2, kFrqSei)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_NON_SME", m_FRQ_NON_SME, "FrqNonSme", ConvertiCodiceFrqNonSme), Domanda(3, u"MLCB_FrqSme", u"4. Non riuscire a smettere di bere una volta iniziato", ListaCampo::AuditFrequenza), stampa::Codici(3, kFrqSme)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_NON_NOR", m_FRQ_NON_NOR, "FrqNonNor", ConvertiCodiceFrqNonNor), Domanda(4, u"MLCB_FrqNor", u"5. Non riuscire a fare ciò che normalmente ci si aspetta", ListaCampo::AuditFrequenza), stampa::Codici(4, kFrqNor)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_BER_MAT", m_FRQ_BER_MAT, "FrqBerMat", ConvertiCodiceFrqBerMat), Domanda(5, u"MLCB_FrqMat", u"6. Aver bisogno di bere al mattino", ListaCampo::AuditFrequenza), stampa::Codici(5, kFrqMat)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_SEN_COL", m_FRQ_SEN_COL, "FrqSenCol", ConvertiCodiceFrqSenCol), Domanda(6, u"MLCB_FrqSenCol", u"7. Sensi di colpa o rimorso dopo aver bevuto", ListaCampo::AuditFrequenza), stampa::Codici(6, kFrqSenCol)) \
    X(VORKAN_AUD_RISPOSTA("FRQ_NON_RIC", m_FRQ_NON_RIC, "FrqNonRic", ConvertiCodiceFrqNonRic), Domanda(7, u"MLCB_FrqNonRic", u"8. Non ricordare cosa è successo la sera prima", ListaCampo::AuditFrequenza), stampa::Codici(7, kFrqNonRic)) \
    X(VORKAN_AUD_RISPOSTA("FAT_MAL", m_FAT_MAL, "FatMal", ConvertiCodiceFatMal), Domanda(8, u"MLCB_FatMal", u"9. Lei o altri vi siete fatti male perché aveva bevuto?", ListaCampo::AuditUltimoAnno), stampa::Codici(8, kFatMal)) \
    X(VORKAN_AUD_RISPOSTA("SUG_SMT", m_SUG_SMT, "SugSmt", ConvertiCodiceSugSmt), Domanda(9, u"MLCB_SugSmt", u"10. Qualcuno le ha suggerito di smettere di bere?", ListaCampo::AuditUltimoAnno), stampa::Codici(9, kSugSmt)) \
    X(VORKAN_AUD_RISPOSTA("ARR_CON", m_ARR_CON, "ArrCon", ConvertiCodiceSegnoClinico), Segno(10, u"MLCB_ArrCon", u"Arrossamento congiuntivale"), stampa::Codici(10, kArrCon)) \
    X(VORKAN_AUD_RISPOSTA("VAS_CUT", m_VAS_CUT, "VasCut", ConvertiCodiceSegnoClinico), Segno(11, u"MLCB_VasCut", u"Vascolarizzazione cutanea"), stampa::Codici(11, kVasCut)) \
    X(VORKAN_AUD_RISPOSTA("TRE_MAN", m_TRE_MAN, "TreMan", ConvertiCodiceSegnoClinico), Segno(12, u"MLCB_TreMan", u"Tremore delle mani"), stampa::Codici(12, kTreMan)) \
    X(VORKAN_AUD_RISPOSTA("TRE_LIN", m_TRE_LIN, "TreLin", ConvertiCodiceSegnoClinico), Segno(13, u"MLCB_TreLin", u"Tremore della lingua"), stampa::Codici(13, kTreLin)) \
    X(VORKAN_AUD_RISPOSTA("EPATOME", m_EPATOME, "Epatome", ConvertiCodiceSegnoClinico), Segno(14, u"MLCB_Epatome", u"Epatomegalia"), stampa::Codici(14, kEpatome)) \
    X(VORKAN_AUD_RISPOSTA("LIV_GAM", m_LIV_GAM, "LivGam", ConvertiCodiceLivGam), Segno(15, u"MLCB_LivGam", u"Livello gamma GT", ListaCampo::AuditGammaGT), stampa::Codici(15, kLivGam)) \
    X(TAud::Memo("NOT_AUD", &R::m_NOT_AUD).Xml("NotAud").Confronto("Visita - Audit NotAud modificata"), (ControlloCampo{VideoCampo::Nota, R::SezioneNote, 16, u"MLM_NoteAudit", u"Note"}), stampa::TestoSeDato(16, u"note_audit"))
// clang-format on

const TabellaColonne<TR_Vis_Audit> &TR_Vis_Audit::Colonne()
{
    using R = TR_Vis_Audit;
// Keeps the first part of each entry and drops the control and the bookmarks. The two keys are
// written by hand before the list because they have neither, and `R` must be defined here since
// the entries name their members through it.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const TAud colonne = {
        TAud::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        TAud::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_AUD_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    // The table is a local static, built on the first call, so the reference stays valid for later
    // callers.
    return colonne;
}

// Expands the same list with all three parts of each entry. The keys are not in it, so they get
// neither a control nor a printed line, and the entries come in the same order as the answer
// columns of Colonne().
const std::vector<CampoModulo<TR_Vis_Audit>> &TR_Vis_Audit::Campi()
{
    using R = TR_Vis_Audit;
// The preprocessor splits arguments at commas even inside braces, which is why the note's control
// stands in parentheses in the list; without them the entry would have more than three parts.
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_AUD_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_AUD_CAMPI
#undef VORKAN_AUD_RISPOSTA

TR_Vis_Audit::TR_Vis_Audit(TStatoRecord stato, Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Audit::~TR_Vis_Audit() = default;

// Sums the ten questions. The stored values are codes from the answer lists, not points, so each
// passes through the function of its own question. The clinical signs do not count here; they have
// a separate total.
int TR_Vis_Audit::PunteggioAudit() const
{
    return CalcolaPunteggioFrqCon(m_FRQ_CON) + CalcolaPunteggioFrqGio(m_FRQ_GIO) + CalcolaPunteggioFrqSei(m_FRQ_SEI)
        + CalcolaPunteggioFrqNonSme(m_FRQ_NON_SME) + CalcolaPunteggioFrqNonNor(m_FRQ_NON_NOR)
        + CalcolaPunteggioFrqBerMat(m_FRQ_BER_MAT) + CalcolaPunteggioFrqSenCol(m_FRQ_SEN_COL)
        + CalcolaPunteggioFrqNonRic(m_FRQ_NON_RIC) + CalcolaPunteggioFatMal(m_FAT_MAL)
        + CalcolaPunteggioSugSmt(m_SUG_SMT);
}

int TR_Vis_Audit::PunteggioAuditClinico() const
{
    // Gamma GT is scored apart because its codes come from another list; the five signs share one
    // scale and one function.
    int punti = CalcolaPunteggioLivGam(m_LIV_GAM);
    for (int segno : {m_ARR_CON, m_VAS_CUT, m_TRE_MAN, m_TRE_LIN, m_EPATOME})
        punti += CalcolaPunteggioSegnoClinico(segno);
    return punti;
}

// The log wording comes from the Confronto text of each column, for example "Visita - Audit FrqCon
// modificata".
int TR_Vis_Audit::ConfrontaImportazione(const TR_Vis_Audit &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

// Element names are those given with Xml in the field list, so renaming one there changes the
// written file and what LeggiXML looks for.
void TR_Vis_Audit::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

// The keys are the caller's. Answers are converted by the readers of the column table, so a code
// outside its list comes in as not answered instead of being kept.
std::unique_ptr<TR_Vis_Audit> TR_Vis_Audit::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Audit>(nodo, codiceAzienda, codiceVisita, db);
}

bool TRL_Vis_Audit::EliminaPerVisita(const TFiltroVisita &filtro)
{
    // Without a visit code the filter would select the rows of every visit.
    if (filtro.GetCodice() == 0) {
        // Empties the list too, so that rows from an earlier load do not remain in it after the
        // refusal.
        Svuota();
        return false;
    }
    // The rows are loaded first and then deleted from the list; when the load returns false,
    // nothing is deleted and the result is false.
    return CaricaPerVisita(filtro, false) && EliminaRighe(*this);
}

// Looks up the employee's sex and leaves the wording to InterpretaPunteggioAuditPerSesso. The
// lookup is made just for `auditC`, since the thresholds of the full questionnaire do not depend
// on sex. If the employee is not found, the sex stays unset and `testo` keeps what the caller put
// in it.
void InterpretaPunteggioAudit(int punteggio, int codiceDipendente, bool auditC, bool audit, QString &testo,
                              Database *db)
{
    std::optional<int> sesso;
    if (auditC)
        if (const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(codiceDipendente, db))
            sesso = dipendente->GetCorrente()->GetSessoMF();
    InterpretaPunteggioAuditPerSesso(punteggio, sesso, auditC, audit, testo);
}

// `auditC` takes precedence when both flags are set. `testo` is left as it was when neither flag
// is set, or when `auditC` is asked for with no sex or one outside 0 to 2, so the caller should
// give it a sensible starting value.
void InterpretaPunteggioAuditPerSesso(int punteggio, std::optional<int> sesso, bool auditC, bool audit,
                                      QString &testo)
{
    if (auditC) {
        if (!sesso)
            return;
        // The threshold is 5 for codes 0 and 1 but 4 for code 2: a score of 4 is "Negativo" for
        // the first two and "Positivo" for the last.
        if (*sesso == 0 || *sesso == 1)
            testo = punteggio < 5 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
        else if (*sesso == 2)
            testo = punteggio < 4 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
        return;
    }
    if (!audit)
        return;
    // The bounds belong to the lower band: 7 is still negative, 8 to 15 is a consumption at risk,
    // and 16 or more gives the last text.
    if (punteggio <= 7)
        testo = u"\"Negativo\""_qs;
    else if (punteggio <= 15)
        testo = u"\"Consumo a rischio\""_qs;
    else
        testo = u"\"Problemi alcol-correlati\""_qs;
}

// Works on the total of PunteggioAuditClinico, with a single threshold for everyone: 5 is
// negative, 6 positive. Unlike the function above, it sets `testo` on every call.
void InterpretaPunteggioAuditClinico(int punteggio, QString &testo)
{
    testo = punteggio <= 5 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
}

} // namespace vorkan::records
