/*
 * Describes the fifteen fields of the AGE questionnaire in one list and expands it into the column
 * table and the field table. Each row joins a column, made by one of three small helpers according
 * to its kind, with its control on the page and its bookmark. The rows stand in table order, while
 * page and print follow the place numbers written inside them, so the three orders are
 * independent. The merge of an imported record uses the journal texts stored with the columns.
 */
#include "records/exams/vis_questionario_age.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TAge = TabellaColonne<TR_Vis_Questionario_AGE>;

// The element of each column is named as the column.
TAge::Colonna AgeSiNo(const char *nome, int TR_Vis_Questionario_AGE::*m, const char *riga)
{
    // The name serves twice, as database column and as XML element, so renaming one renames the
    // other and changes the exchange format. The conversions are those of the yes or no answers in
    // the other questionnaires: 0 not answered, 1 yes, 2 no. The journal text is taken whole, with
    // no prefix or ending added here.
    return TAge::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato).Xml(nome).Confronto(riga);
}
TAge::Colonna AgeNumero(const char *nome, int TR_Vis_Questionario_AGE::*m, const char *riga)
{
    // For whole numbers kept as they are, with no code conversion: a height of 175 cm is the
    // integer 175.
    return TAge::Intero(nome, m).Xml(nome).Confronto(riga);
}
TAge::Colonna AgeNota(const char *nome, QString TR_Vis_Questionario_AGE::*m, const char *riga)
{
    // For free text; a Memo column is given no length here, unlike the conclusion of the
    // musculoskeletal questionnaire, which passes 255.
    return TAge::Memo(nome, m).Xml(nome).Confronto(riga);
}

} // namespace

// The fields in table order: column, control on the page (laid out by its place: the
// measurements first, the questions, the judgement last), bookmarks (printed in two runs
// around the first signature, see ValoriStampa). R is the record in the functions
// expanding it.
// clang-format off
#define VORKAN_AGE_CAMPI(X) \
    X(AgeSiNo("MAI_SVE", &R::m_MAI_SVE, "Visita - AGE - MaiSvenuto modificata"), video::Coppia(9, u"MLChB_MaiSve_Si", u"MLChB_MaiSve_No", u"E' mai svenuto?"), stampa::TriSempreNoPrima(R::PrimaDomandaStampata, u"maiSveSi", u"maiSveNo")) \
    X(AgeSiNo("PRO_VSA", &R::m_PRO_VSA, "Visita - AGE - ProblemiVistaSangueta modifica"), video::Coppia(10, u"MLChB_ProVsa_Si", u"MLChB_ProVsa_No", u"In passato ha mai auto problemi alla vista del sangue?"), stampa::TriSempreNoPrima(R::PrimaDomandaStampata + 1, u"proSanSi", u"proSanNo")) \
    X(AgeSiNo("PRE_EMA", &R::m_PRE_EMA, "Visita - AGE - PresenzaEmergenzaAzienda modificata"), video::Coppia(11, u"MLChB_PreEma_Si", u"MLChB_PreEma_No", u"Le è mai capitato di essere presente durante una emergenza in azienda?"), stampa::TriSempreNoPrima(R::PrimaDomandaStampata + 2, u"preEmeSi", u"preEmeNo")) \
    X(AgeSiNo("PRO_EMA", &R::m_PRO_EMA, "Visita - AGE - ProblemiPresenzaEmergenza modificata"), video::Coppia(12, u"MLChB_ProEma_Si", u"MLChB_ProEma_No", u"Se ha risposto SI' alla precedente domanda, ha avuto problematiche?"), stampa::TriSempreNoPrima(R::PrimaDomandaStampata + 3, u"avuProSi", u"avuProNo")) \
    X(AgeNota("DES_PEA", &R::m_DES_PEA, "Visita - AGE - DescrizioneProblemita modifica"), video::Nota(13, u"M_DesPea", u"Quali?"), stampa::Testo(R::PrimaDomandaStampata + 4, u"qualiPro")) \
    X(AgeNumero("ALTEZZA", &R::m_ALTEZZA, "Visita - AGE - Altezza modificata"), video::Intero(0, u"MLE_AltezzaAge", u"Altezza (cm.)"), stampa::Numero(0, u"altezza")) \
    X(AgeNumero("PESO", &R::m_PESO, "Visita - AGE - Peso modificata"), video::Intero(1, u"MLE_PesoAge", u"Peso (Kg)"), stampa::Numero(1, u"peso")) \
    X(AgeNumero("PRE_MIN", &R::m_PRE_MIN, "Visita - AGE - PreMin modificata"), video::Intero(2, u"MLE_PreMinAge", u"Press. Minima (mmHg)"), stampa::Numero(2, u"preMin")) \
    X(AgeNumero("PRE_MAX", &R::m_PRE_MAX, "Visita - AGE - PreMax modificata"), video::Intero(3, u"MLE_PreMaxAge", u"Press. Massima (mmHg)"), stampa::Numero(3, u"preMax")) \
    X(AgeNumero("FREQUENZA", &R::m_FREQUENZA, "Visita - AGE -Frequenza  modificata"), video::Intero(4, u"MLE_FrequenzaAge", u"Freq. cardiaca (bpm)"), stampa::Numero(4, u"frequenza")) \
    X(AgeNota("ANAMNESI", &R::m_ANAMNESI, "Visita - AGE - Anamnesi modificata"), video::Nota(5, u"MLM_NotAnaAge", u"Notizie anamnestiche"), stampa::Testo(5, u"anamnesi")) \
    X(AgeNota("ECG", &R::m_ECG, "Visita - AGE - Ecg modificata"), video::Nota(6, u"MLM_EcgAge", u"Elettrocardiogramma"), stampa::Testo(6, u"ecg")) \
    X(AgeNumero("GLICEMIA", &R::m_GLICEMIA, "Visita - AGE - Glicemia modificata"), video::Intero(7, u"MLE_GlicemiaAge", u"Glicemia (mg/dl)"), stampa::Numero(7, u"glicemia")) \
    X(AgeNota("NOT_GLICE", &R::m_NOT_GLICE, "Visita - AGE -  NoteGlicemia modificata"), video::Nota(8, u"MLM_NoteGlicemia", u"Note glicemia"), stampa::Testo(8, u"noteGlicemia")) \
    X(AgeSiNo("IDONEO", &R::m_IDONEO, "Visita - AGE - Idoneo modificata"), video::Coppia(14, u"MLChB_IdoneoAge", u"MLChB_NonIdoneoAge", nullptr), stampa::TriSempre(9, u"idoneo", u"nonIdoneo"))
// clang-format on

const TabellaColonne<TR_Vis_Questionario_AGE> &TR_Vis_Questionario_AGE::Colonne()
{
    using R = TR_Vis_Questionario_AGE;
// Drops the control and the bookmark of each row. The two keys are written by hand before the list
// and have neither XML name nor journal text, so they take no part in the exchange as elements.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const TAge colonne = {
        TAge::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        TAge::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_AGE_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    // Built on the first call and then shared by all records; the language makes that first build
    // happen once even with concurrent calls.
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Questionario_AGE>> &TR_Vis_Questionario_AGE::Campi()
{
    using R = TR_Vis_Questionario_AGE;
// Keeps all three parts. MAI_SVE is entry 0 here but has place 9 on the page, while ALTEZZA is
// entry 5 with place 0 on both page and print. IDONEO is last in the table and on the page, at 14,
// yet has print place 9. A row moved in the list therefore changes the column order but not the
// layout.
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_AGE_CAMPI(CAMPO)};
#undef CAMPO
    // The entries hold their own column objects, made by a second expansion of the list, not
    // references into Colonne().
    return campi;
}

#undef VORKAN_AGE_CAMPI

// Only the state and the database go to the base; no field is set here, so starting values belong
// with the member declarations.
TR_Vis_Questionario_AGE::TR_Vis_Questionario_AGE(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Questionario_AGE::~TR_Vis_Questionario_AGE() = default;

int TR_Vis_Questionario_AGE::ConfrontaImportazione(const TR_Vis_Questionario_AGE &importato, QStringList *log)
{
    // The helper's result is passed on unchanged: 2 when a column differed, 1 otherwise. A changed
    // height, for instance, logs "Visita - AGE - Altezza modificata".
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
