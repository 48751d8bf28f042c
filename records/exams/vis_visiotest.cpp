/*
 * Describes the Visiotest record in one macro list whose rows join a column, its window control
 * and its print entry. The list is expanded twice under different definitions of X, once into the
 * column table and once into the field list, so the two cannot drift apart. A separate array gives
 * the exchange order and the comparison rule of each column. That array is resolved to column
 * pointers on first use, and both the XML writer and the import merge walk the result. A new
 * column therefore needs a row in the macro list and, if it is to be exchanged, an element in the
 * array.
 */
#include "records/exams/vis_visiotest.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// How the merge tells two texts apart; codes, flags and numbers differ by value.
enum class Regola {
    // Compared with the equality of core::Valore, while the other rules first turn both values
    // into strings.
    Valore,
    Esatto,   // not identical
    Rifilato, // the stored text trimmed against the imported one as it is
    NonVuoti, // not identical, and not both blank
};

// The exchange's order of the columns, which is also the merge's.
struct ElementoVisiotest {
    // The column's name as the table spells it, such as TL_OD_TEST, not the name of its XML child,
    // TL_ODX_Test.
    const char *colonna;
    Regola regola;
};
// This order is independent of the table's: TIPO_DIF comes before USA_LENTI here and after it
// there. The rules also vary between batteries for the same test, so they cannot be derived from
// the column type: TL_OS_ASTI is Esatto, TV_OS_ASTI is Rifilato. COD_VIS and COD_AZI are left out,
// which keeps the merge from overwriting the keys of the stored record.
constexpr ElementoVisiotest ElementiXmlVisiotest[] = {
    {"TIPO_DIF", Regola::Valore},
    {"USA_LENTI", Regola::Valore},
    {"LENTI_TIPO", Regola::Valore},
    {"ULT_CON", Regola::Esatto},
    {"OSSERVAZ", Regola::Esatto},
    {"CORREZ_OD", Regola::Valore},
    {"CORREZ_OS", Regola::Valore},
    {"TL_ES_LENT", Regola::Valore},
    {"TL_OD_TEST", Regola::Valore},
    {"TL_OD_ASTI", Regola::Esatto},
    {"TL_OD_IPER", Regola::Valore},
    {"TL_OS_TEST", Regola::Valore},
    {"TL_OS_ASTI", Regola::Esatto},
    {"TL_OS_IPER", Regola::Valore},
    {"TL_BI_TEST", Regola::Valore},
    {"TL_BI_STER", Regola::NonVuoti},
    {"TL_AM_TEST", Regola::Valore},
    {"TL_FO_TEST", Regola::NonVuoti},
    {"TL_PC_TEST", Regola::NonVuoti},
    {"TV_ES_LENT", Regola::Valore},
    {"TV_OD_TEST", Regola::Valore},
    {"TV_OD_ASTI", Regola::Esatto},
    {"TV_OD_IPER", Regola::Valore},
    {"TV_OS_TEST", Regola::Valore},
    {"TV_OS_ASTI", Regola::Rifilato},
    {"TV_OS_IPER", Regola::Valore},
    {"TV_BI_TEST", Regola::Valore},
    {"TV_BI_STER", Regola::NonVuoti},
    {"TV_AM_TEST", Regola::Valore},
    {"TV_FO_TEST", Regola::Rifilato},
    {"TV_PC_TEST", Regola::Rifilato},
    {"VISIONE_VI", Regola::Valore},
    {"CONC_VISIO", Regola::Esatto},
    {"TI_ES_LENT", Regola::Valore},
    {"TI_OD_TEST", Regola::Valore},
    {"TI_OD_ASTI", Regola::Rifilato},
    {"TI_OD_IPER", Regola::Valore},
    {"TI_OS_TEST", Regola::Valore},
    {"TI_OS_ASTI", Regola::Rifilato},
    {"TI_OS_IPER", Regola::Valore},
    {"TI_BI_TEST", Regola::Valore},
    {"TI_BI_STER", Regola::NonVuoti},
    {"TI_AM_TEST", Regola::Valore},
    {"TI_FO_TEST", Regola::Rifilato},
    {"TI_PC_TEST", Regola::Rifilato},
    {"CV_OR_OD", Regola::Valore},
    {"CV_OR_OS", Regola::Valore},
    {"VISIONE_CV", Regola::Valore},
    {"CONC_CV", Regola::Esatto},
};

// Tells whether two texts count as different under a rule. The arguments are not interchangeable,
// because Rifilato trims the stored text alone.
bool Diversi(Regola regola, const QString &memorizzato, const QString &importato)
{
    switch (regola) {
    case Regola::Rifilato:
        // Stored "AB " against imported "AB" is no difference, but stored "AB" against imported
        // "AB " is one.
        return memorizzato.trimmed() != importato;
    case Regola::NonVuoti:
        // An empty text and one of spaces count as equal here. Stored "3" against a blank import
        // still differs, so a blank can replace a filled value.
        return memorizzato != importato && !(memorizzato.trimmed().isEmpty() && importato.trimmed().isEmpty());
    // The merge compares Valore columns before reaching this function; the case is listed beside
    // Esatto and shares its plain comparison.
    case Regola::Valore:
    case Regola::Esatto:
        break;
    }
    return memorizzato != importato;
}

// The columns of ElementiXmlVisiotest, one for each element and in the same positions. The merge
// relies on this when it uses one index for both. The vector is built at the first call and kept
// for the life of the program.
const std::vector<const core::TabellaColonne<TR_Vis_Visiotest>::Colonna *> &OrdineVisiotest()
{
    static const auto colonne = ColonneInOrdine<TR_Vis_Visiotest>(ElementiXmlVisiotest);
    return colonne;
}

} // namespace

namespace {

using TVt = core::TabellaColonne<TR_Vis_Visiotest>;
using RVt = TR_Vis_Visiotest;

// The boxes of a group, in the order the sheet shows them.
constexpr int kValoriAcuita[] = {2, 4, 6, 8, 10, 12};
// Values pair by position with the names in kCampoODX and kCampoOSX: the third, 80, belongs to the
// box ending in _80, and the last, -1, to the one ending in _N. Reordering one list means
// reordering the others.
constexpr int kValoriCampo[] = {60, 70, 80, 90, 100, -1};
// Builds the box names of one battery and eye. With TL and ODX the array is kAcuitaTLODX and its
// first name "JVGChB_TL_ODX_2". The six names follow the order of kValoriAcuita, and a null
// pointer closes the list.
#define VORKAN_VT_ACUITA(b, o)                                                                                         \
    constexpr const char16_t *const kAcuita##b##o[] = {u"JVGChB_" #b "_" #o "_2",  u"JVGChB_" #b "_" #o "_4",         \
                                                       u"JVGChB_" #b "_" #o "_6",  u"JVGChB_" #b "_" #o "_8",         \
                                                       u"JVGChB_" #b "_" #o "_10", u"JVGChB_" #b "_" #o "_12", nullptr};
// Seven boxes, as many as the characters that the _ASTI columns are declared to hold.
#define VORKAN_VT_ASTI(b, o)                                                                                           \
    constexpr const char16_t *const kAsti##b##o[] = {                                                                  \
        u"JVGChB_" #b "_ASTI_" #o "_1", u"JVGChB_" #b "_ASTI_" #o "_2", u"JVGChB_" #b "_ASTI_" #o "_3",                  \
        u"JVGChB_" #b "_ASTI_" #o "_4", u"JVGChB_" #b "_ASTI_" #o "_5", u"JVGChB_" #b "_ASTI_" #o "_6",                  \
        u"JVGChB_" #b "_ASTI_" #o "_7", nullptr};
// Twelve boxes, matching the declared width of the _PC_TEST columns. The three Vuoto entries
// occupy the fourth, eighth and eleventh places, so dropping one would shift the plates after it.
#define VORKAN_VT_TAVOLE(b)                                                                                            \
    constexpr const char16_t *const kTavole##b[] = {                                                                   \
        u"JVGChB_" #b "_PC_57", u"JVGChB_" #b "_PC_16",     u"JVGChB_" #b "_PC_74", u"JVGChB_" #b "_PC_Vuoto1",          \
        u"JVGChB_" #b "_PC_97", u"JVGChB_" #b "_PC_96",     u"JVGChB_" #b "_PC_35", u"JVGChB_" #b "_PC_Vuoto2",          \
        u"JVGChB_" #b "_PC_21", u"JVGChB_" #b "_PC_45",     u"JVGChB_" #b "_PC_Vuoto3", u"JVGChB_" #b "_PC_9_6", nullptr};
// Both eyes have acuity and astigmatism names, while BIN has acuity alone, since there is no
// binocular astigmatism column.
#define VORKAN_VT_NOMI(b)                                                                                              \
    VORKAN_VT_ACUITA(b, ODX) VORKAN_VT_ACUITA(b, OSX) VORKAN_VT_ACUITA(b, BIN) VORKAN_VT_ASTI(b, ODX)                  \
        VORKAN_VT_ASTI(b, OSX) VORKAN_VT_TAVOLE(b)
// These arrays have to exist before the row macros are expanded, because the rows paste the same
// battery and eye into names such as kAcuitaTVOSX.
VORKAN_VT_NOMI(TL)
VORKAN_VT_NOMI(TV)
VORKAN_VT_NOMI(TI)
#define VORKAN_VT_CAMPO(o)                                                                                             \
    constexpr const char16_t *const kCampo##o[] = {u"JVGChB_CV_" #o "_60", u"JVGChB_CV_" #o "_70",                     \
                                                   u"JVGChB_CV_" #o "_80", u"JVGChB_CV_" #o "_90",                     \
                                                   u"JVGChB_CV_" #o "_100", u"JVGChB_CV_" #o "_N", nullptr};
VORKAN_VT_CAMPO(ODX)
VORKAN_VT_CAMPO(OSX)
#undef VORKAN_VT_CAMPO
#undef VORKAN_VT_NOMI
#undef VORKAN_VT_TAVOLE
#undef VORKAN_VT_ASTI
#undef VORKAN_VT_ACUITA

// Lenses worn for far (1) and near (2) sight, both 3.
constexpr records::ControlloCampo Correzione(const char16_t *lontano, const char16_t *vicino)
{
    // The weights 1 and 2 are added, which is how both boxes ticked give 3. The null names and
    // zero weights fill the two unused places.
    return video::Caselle(VideoCampo::SommaCaselle, 0, nullptr, {lontano, vicino, nullptr, nullptr}, {1, 2, 0, 0});
}
constexpr records::ControlloCampo Esito(const char16_t *normale, const char16_t *alterata)
{
    // Uses the same weights as Correzione, but as a choice instead of a sum: 1 is normal, 2
    // altered and 0 neither.
    return video::SceltaOZero(0, nullptr, {normale, alterata, nullptr, nullptr}, {1, 2, 0, 0});
}

// One battery of tests (far, near, intermediate): its acuities, astigmatism and hyperopia
// boxes on the sheet, the stereo and phoria grids, the colour plates. The battery's lens
// flag has no control: it is kept as read. The print writes the battery by code of its own.
// clang-format off
#define VORKAN_VT_OCCHIO(b, o, x) \
    X((ColonnaAcuita<RVt, &RVt::m_##b##_##o##_TEST>(#b "_" #o "_TEST")).Xml(#b "_" #x "_Test"), \
      video::Elenco(VideoCampo::SceltaOZero, kAcuita##b##x, kValoriAcuita), stampa::Altrove()) \
    X(TVt::Testo(#b "_" #o "_ASTI", &RVt::m_##b##_##o##_ASTI, 7).Xml(#b "_" #x "_Asti"), \
      video::Elenco(VideoCampo::CaselleLettere, kAsti##b##x), stampa::Altrove()) \
    X(TVt::Flag(#b "_" #o "_IPER", &RVt::m_##b##_##o##_IPER).Xml(#b "_" #x "_Iper"), \
      video::Spunta(0, 0, u"JVGChB_" #b "_IPER_" #x, nullptr), stampa::Altrove())
// Yields twelve rows for battery b: the lens flag, three for each eye and five binocular ones. For
// each eye, o (OD) forms the member and column names, while x (ODX) forms the XML child and
// control names. The extra parentheses around the ColonnaAcuita calls are required: the comma
// between the template arguments would otherwise split the first argument of X.
#define VORKAN_VT_BLOCCO(b) \
    X(TVt::Flag(#b "_ES_LENT", &RVt::m_##b##_ES_LENT).Xml(#b "_Es_Lenti"), video::Altrove(), stampa::Altrove()) \
    VORKAN_VT_OCCHIO(b, OD, ODX) \
    VORKAN_VT_OCCHIO(b, OS, OSX) \
    X((ColonnaAcuita<RVt, &RVt::m_##b##_BI_TEST>(#b "_BI_TEST")).Xml(#b "_BI_Test"), \
      video::Elenco(VideoCampo::SceltaOZero, kAcuita##b##BIN, kValoriAcuita), stampa::Altrove()) \
    X(TVt::Testo(#b "_BI_STER", &RVt::m_##b##_BI_STER, 8).Xml(#b "_BI_Ster"), video::Griglia(u"ASG_" #b "_BI"), \
      stampa::Altrove()) \
    X(TVt::Codice(#b "_AM_TEST", &RVt::m_##b##_AM_TEST, core::ConvertiTestAmslerInCodice, \
                  core::ConvertiCodiceInTestAmsler).Xml(#b "_AM_Test"), \
      video::SceltaOZero(0, nullptr, {u"JVGChB_" #b "_AM_R", u"JVGChB_" #b "_AM_V", u"JVGChB_" #b "_AM_U", nullptr}, \
                         {1, 2, 3, 0}), stampa::Altrove()) \
    X(TVt::Testo(#b "_FO_TEST", &RVt::m_##b##_FO_TEST, 2).Xml(#b "_FO_Test"), video::Griglia(u"ASG_" #b "_FO"), \
      stampa::Altrove()) \
    X(TVt::Testo(#b "_PC_TEST", &RVt::m_##b##_PC_TEST, 12).Xml(#b "_PC_Test"), \
      video::Elenco(VideoCampo::CaselleLettere, kTavole##b), stampa::Altrove())
// Column, its control in the window and its print, in the table's order. The print's places:
// 1 after the defect, 2-3 after the lenses, 4-5 after the near battery, 6-7 at the end.
#define VORKAN_VT_RIGHE \
    X(TVt::Flag("USA_LENTI", &RVt::m_USA_LENTI).Xml("UsaLenti"), \
      video::Spunta(0, 0, u"JVGChB_UsaLentiCorrettive", u"Porta lenti correttive"), stampa::Spunta(1, u"usaLentiCorrettive")) \
    X(TVt::Codice("TIPO_DIF", &RVt::m_TIPO_DIF, core::ConvertiDifettoVisivoInCodice, \
                  core::ConvertiCodiceInDifettoVisivo).Xml("TipoDifetto"), \
      video::Combo(u"MLCB_TipoDifetto", u"Tipo Difetto"), stampa::Altrove()) \
    X(TVt::Codice("LENTI_TIPO", &RVt::m_LENTI_TIPO, core::ConvertiTipoLentiInCodice, \
                  core::ConvertiCodiceInTipoLenti).Xml("TipoLenti"), \
      video::Combo(u"MLCB_TipoLenti", u"Tipo Lenti"), stampa::Altrove()) \
    X(TVt::Testo("ULT_CON", &RVt::m_ULT_CON, 100).Xml("UltCons"), \
      video::Edit(u"MLE_UltimaConsultazione", u"Ultima consultazione", 60), stampa::Testo(2, u"ultimaConsultazione")) \
    X(TVt::Testo("OSSERVAZ", &RVt::m_OSSERVAZ, 255).Xml("Osservazioni"), \
      video::Edit(u"MLE_Osservazioni", u"Osservazioni", 60), stampa::Testo(3, u"osservazioni")) \
    X(TVt::Codice("CORREZ_OD", &RVt::m_CORREZ_OD, core::ConvertiCorrezioneInCodice, \
                  core::ConvertiCodiceInCorrezione).Xml("CorrODX"), \
      Correzione(u"JVGChB_LentiLontanoODX", u"JVGChB_LentiVicinoODX"), stampa::Altrove()) \
    X(TVt::Codice("CORREZ_OS", &RVt::m_CORREZ_OS, core::ConvertiCorrezioneInCodice, \
                  core::ConvertiCodiceInCorrezione).Xml("CorrOSX"), \
      Correzione(u"JVGChB_LentiLontanoOSX", u"JVGChB_LentiVicinoOSX"), stampa::Altrove()) \
    VORKAN_VT_BLOCCO(TL) \
    VORKAN_VT_BLOCCO(TV) \
    X(TVt::Codice("VISIONE_VI", &RVt::m_VISIONE_VI, core::ConvertiVisioneInCodice, \
                  core::ConvertiCodiceInVisione).Xml("Visione"), \
      Esito(u"JVGMLChB_Visione1_VisioneNormale", u"JVGMLChB_Visione1_VisioneAlterata"), \
      stampa::Tri(4, u"TL_TV_visioneNormale", u"TL_TV_visioneAlterata")) \
    X(TVt::Testo("CONC_VISIO", &RVt::m_CONC_VISIO, 255).Xml("ConcVisione"), \
      video::Edit(u"MLE_ConclusioniVisione", u"Conclusioni", 60), stampa::TestoSeDato(5, u"TL_TV_conclusioni")) \
    VORKAN_VT_BLOCCO(TI) \
    X(TVt::Intero("CV_OR_OD", &RVt::m_CV_OR_OD).Xml("CV_ODX"), \
      video::Elenco(VideoCampo::SceltaOZero, kCampoODX, kValoriCampo), stampa::Altrove()) \
    X(TVt::Intero("CV_OR_OS", &RVt::m_CV_OR_OS).Xml("CV_OSX"), \
      video::Elenco(VideoCampo::SceltaOZero, kCampoOSX, kValoriCampo), stampa::Altrove()) \
    X(TVt::Codice("VISIONE_CV", &RVt::m_VISIONE_CV, core::ConvertiVisioneInCodice, \
                  core::ConvertiCodiceInVisione).Xml("VisioneCamVis"), \
      Esito(u"JVGMLChB_Visione2_VisioneNormale", u"JVGMLChB_Visione2_VisioneAlterata"), \
      stampa::Tri(6, u"TL_TI_visioneNormale", u"TL_TI_visioneAlterata")) \
    X(TVt::Testo("CONC_CV", &RVt::m_CONC_CV, 255).Xml("ConcCampoVisivo"), \
      video::Nota(0, u"MLM_ConclusioniCampoVisivo", u"Conclusioni"), stampa::Testo(7, u"TL_TI_conclusioni"))
// clang-format on

} // namespace

// The two keys are added by hand around the macro rows, COD_VIS first and COD_AZI last. Being
// outside the shared list, they reach the table but not Campi().
const core::TabellaColonne<TR_Vis_Visiotest> &TR_Vis_Visiotest::Colonne()
{
// Keeps the column of each row and discards its control and print entry. X is undefined again
// after the table because Campi() gives it another meaning.
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const TVt colonne = {
        TVt::Intero("COD_VIS", &RVt::m_COD_VIS).Chiave(),
        VORKAN_VT_RIGHE
        TVt::Intero("COD_AZI", &RVt::m_COD_AZI).Chiave(),
    };
    // clang-format on
#undef X
    // A reference to a function-local static, built once and shared by all records of this type.
    return colonne;
}

// Expands the same rows as Colonne(), so the fields follow the table's order with the keys
// missing: 49 fields against 51 columns.
const std::vector<CampoModulo<TR_Vis_Visiotest>> &TR_Vis_Visiotest::Campi()
{
// Here the whole row is kept, as one brace-initialised CampoModulo.
#define X(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<RVt>> campi = {VORKAN_VT_RIGHE};
#undef X
    return campi;
}

#undef VORKAN_VT_RIGHE
#undef VORKAN_VT_BLOCCO
#undef VORKAN_VT_OCCHIO

TR_Vis_Visiotest::TR_Vis_Visiotest(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Visiotest::~TR_Vis_Visiotest() = default;

// Passes the exchange order instead of the table's, so TipoDifetto is written ahead of UsaLenti.
void TR_Vis_Visiotest::ScriviXML(pugi::xml_node nodo) { ScriviColonneXMLInOrdine(nodo, *this, OrdineVisiotest()); }

// The company and visit codes come from the caller, as the exchanged columns do not include them.
// Both are plain int, with the company first, so swapping them would still compile. The caller
// owns the returned record.
std::unique_ptr<TR_Vis_Visiotest> TR_Vis_Visiotest::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Visiotest>(nodo, codiceAzienda, codiceVisita, db);
}

// Brings this record into line with the imported one, column by column, and leaves the imported
// one unchanged. With a stored TL_OD_TEST of 6 and an imported 8, the 8 is copied, "Visita -
// Visiotest - TL_ODX_Test modificata" is logged and the result is 2. The changes are made in
// memory; nothing here saves the record.
int TR_Vis_Visiotest::ConfrontaImportazione(const TR_Vis_Visiotest &importato, QStringList *log)
{
    const auto &t = Colonne();
    int esito = 1;
    // The index reads the column from one list and its rule from the other, which holds as long as
    // both have the same length and order.
    for (size_t i = 0; i < OrdineVisiotest().size(); ++i) {
        const auto &c = *OrdineVisiotest()[i];
        const ElementoVisiotest &e = ElementiXmlVisiotest[i];
        const core::Valore memorizzato = t.ValoreDi(*this, c);
        const core::Valore nuovo = t.ValoreDi(importato, c);
        // Codes, flags and numbers are compared as values, and the text rules go through Diversi
        // with the stored text first.
        const bool diversi = e.regola == Regola::Valore ? !(memorizzato == nuovo)
                                                        : Diversi(e.regola, memorizzato.toString(), nuovo.toString());
        // Values judged equal are not copied, so under NonVuoti a stored empty text stays empty
        // when the import holds spaces.
        if (!diversi)
            continue;
        // The imported value is copied as it is: the trimming done for the comparison does not
        // alter what is stored.
        t.Copia(*this, importato, c);
        AggiungiLog(log, u"Visita - Visiotest - "_qs + QString::fromLatin1(c.def.xml) + u" modificata"_qs);
        // One differing column is enough, and later equal ones do not bring the result back to 1.
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
