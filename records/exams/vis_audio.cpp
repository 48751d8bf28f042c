/*
 * Defines the audiometry record's fields once, in two macro lists, and expands those lists into
 * two tables. An entry X(...) carries three things: the database column, the control on the visit
 * window and the printed bookmark. Colonne() keeps the column part and adds the two key columns,
 * while Campi() keeps all three parts and leaves the keys out. Both tables are built on their
 * first call and then shared by all records, reaching the values through member pointers. The
 * small functions and arrays ahead of the lists must come first, because the expanded entries name
 * them. A field added to a list therefore enters both tables, at the same relative place.
 */
#include "records/exams/vis_audio.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

namespace {

// Three letters S/N: a stored text of another length is no plug information at all.
core::Valore scriviTappo(const TR_Vis_Audio &r)
{
    // The order is right ear, left ear, no plug, and leggiTappo relies on these positions. A plug
    // in the right ear alone is stored as "SNN", and a record with no flag set as "NNN", which is
    // not the same as an empty text.
    return core::Valore(QString(r.GetTappoCerumeDx() ? u'S' : u'N') + (r.GetTappoCerumeSx() ? u'S' : u'N')
                        + (r.GetTappoCerumeNo() ? u'S' : u'N'));
}
// Reverses scriviTappo: "NSN" sets the left flag and clears the other two. The flags are read one
// by one, with no check that they agree, so "SNS" would set both the right ear and "no plug".
void leggiTappo(TR_Vis_Audio &r, const core::Valore &v)
{
    // A NULL column becomes an empty text here, which then fails the length test and clears the
    // flags.
    const QString testo = v.toString();
    // The length is tested before any letter is read, since at() must not be given a position past
    // the end; the && below skips the reading when the test fails.
    const bool tre = testo.size() == 3;
    // The setter runs even when the text is unusable, so a flag left from an earlier reading does
    // not survive. Only a capital S counts as yes; any other letter means no.
    r.SetTappoCerumeDx(tre && testo.at(0) == u'S');
    r.SetTappoCerumeSx(tre && testo.at(1) == u'S');
    r.SetTappoCerumeNo(tre && testo.at(2) == u'S');
}

// A NULL environment is none, not the silent booth (0).
core::Valore scriviAmbiente(const TR_Vis_Audio &r) { return core::Valore(r.GetAMBIENTE()); }
// toInt() turns NULL into 0, which is a real environment code, so NULL has to be caught before the
// conversion. The writing side has no such case: it stores the number the record holds,
// AmbienteNessuno included.
void leggiAmbiente(TR_Vis_Audio &r, const core::Valore &v) { r.SetAMBIENTE(v.isNull() ? AmbienteNessuno : v.toInt()); }

// A row of the audiological card, the window's second section of the module.
constexpr ControlloCampo NellaScheda(ControlloCampo c)
{
    // Sections count from 0, so 1 is the second. The argument is a copy, so the wrapper can stand
    // around any control in the field lists and change nothing but the section; controls that are
    // not wrapped keep the one they were built with.
    c.sezione = 1;
    return c;
}

// The printed boxes of the card's coded answers, by code from 1.
constexpr const char16_t *const kUsaInserti[] = {u"usaInsertiMai", u"usaInsertiSaltuariamente", u"usaInsertiSempre",
                                                 nullptr};
// The place in the array is the code less one: code 1 is usaCuffieMai, code 3 is usaCuffieSempre.
// This order must agree with the {1, 2, 3, 0} beside the boxes of USA_CUF, or screen and print
// would show different answers. The nullptr closes the list.
constexpr const char16_t *const kUsaCuffie[] = {u"usaCuffieMai", u"usaCuffieSaltuariamente", u"usaCuffieSempre", nullptr};
// Two answers here, so the closing nullptr sits in third place, in step with the codes {1, 2, 0,
// 0} of CAL_INS: 1 is slow, 2 is sudden.
constexpr const char16_t *const kCaloInsorto[] = {u"caloInsortoLentamente", u"caloInsortoBruscamente", nullptr};
// RON_SIB shares the converters of USA_INS and USA_CUF, so its codes have the same order: never,
// at times, always. Changing the order for one question means looking at all three.
constexpr const char16_t *const kRonziiSibili[] = {u"ronziiSibiliMai", u"ronziiSibiliSaltuariamente",
                                                   u"ronziiSibiliSempre", nullptr};
// Codes of RON_QUA: 1 at the end of work, 2 during work, 3 unrelated to work, the same order as
// its boxes on the window.
constexpr const char16_t *const kRonziiQuando[] = {u"ronziiFineLavoro", u"ronziiDuranteLavoro",
                                                   u"ronziiSenzaRapportiLavoro", nullptr};

} // namespace

// A threshold: its column, element and journal word, its edit on the audiometry page and
// its place there: by frequency, right then left, air before bone.
#define VORKAN_AUDIO_SOGLIA(c, hz, lato, v, via, posto)                                                                \
    X(T::Testo(#c, &A::m_##c, 3).Xml("Hz" #hz #lato #v).Confronto("Visita - Audio - Hz" #hz #lato #v " modificata"),   \
      video::TestoTalQuale(posto, u"MLE_Hz" #hz #lato "_" #via), stampa::Altrove())

// A yes/no question of the audiological card: its boxes the stem and "_SI", "_NO", its
// printed boxes the key and "Si", "No", at the print's place.
#define VORKAN_AUDIO_DOMANDA(c, xml, caselle, didascalia, posto, chiave)                                               \
    X(T::Codice(#c, &A::m_##c, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato)                                 \
          .Xml(xml)                                                                                                    \
          .Confronto("Visita - Audio - " xml " modificata"),                                                           \
      NellaScheda(video::Coppia(0, u"" caselle "_SI", u"" caselle "_NO", u"" didascalia)),                             \
      stampa::TriSempre(posto, u"" chiave "Si", u"" chiave "No"))

// The fields in table order, which is the exchange's, before and after the company's key:
// column, its control on the visit window (the audiogram's page, the audiological card's
// from ESP_FRU, its fields after the thresholds), its bookmarks: the card's answers at three
// places of the print, around the two side answers the print's own code writes; the exam's
// fields are printed with the thresholds' classes by code of its own. A is the record in the
// functions expanding them.
// clang-format off
#define VORKAN_AUDIO_CAMPI_PRIMA \
    VORKAN_AUDIO_SOGLIA(DD1, 250, Dx, A, Aereo, 0) \
    VORKAN_AUDIO_SOGLIA(DD2, 500, Dx, A, Aereo, 2) \
    VORKAN_AUDIO_SOGLIA(DD3, 1000, Dx, A, Aereo, 4) \
    VORKAN_AUDIO_SOGLIA(DD4, 2000, Dx, A, Aereo, 6) \
    VORKAN_AUDIO_SOGLIA(DD5, 3000, Dx, A, Aereo, 8) \
    VORKAN_AUDIO_SOGLIA(DD6, 4000, Dx, A, Aereo, 10) \
    VORKAN_AUDIO_SOGLIA(DD7, 6000, Dx, A, Aereo, 12) \
    VORKAN_AUDIO_SOGLIA(DD8, 8000, Dx, A, Aereo, 14) \
    VORKAN_AUDIO_SOGLIA(DS1, 250, Sx, A, Aereo, 1) \
    VORKAN_AUDIO_SOGLIA(DS2, 500, Sx, A, Aereo, 3) \
    VORKAN_AUDIO_SOGLIA(DS3, 1000, Sx, A, Aereo, 5) \
    VORKAN_AUDIO_SOGLIA(DS4, 2000, Sx, A, Aereo, 7) \
    VORKAN_AUDIO_SOGLIA(DS5, 3000, Sx, A, Aereo, 9) \
    VORKAN_AUDIO_SOGLIA(DS6, 4000, Sx, A, Aereo, 11) \
    VORKAN_AUDIO_SOGLIA(DS7, 6000, Sx, A, Aereo, 13) \
    VORKAN_AUDIO_SOGLIA(DS8, 8000, Sx, A, Aereo, 15) \
    VORKAN_AUDIO_SOGLIA(DDO1, 250, Dx, O, Osseo, 16) \
    VORKAN_AUDIO_SOGLIA(DDO2, 500, Dx, O, Osseo, 18) \
    VORKAN_AUDIO_SOGLIA(DDO3, 1000, Dx, O, Osseo, 20) \
    VORKAN_AUDIO_SOGLIA(DDO4, 2000, Dx, O, Osseo, 22) \
    VORKAN_AUDIO_SOGLIA(DDO5, 3000, Dx, O, Osseo, 24) \
    VORKAN_AUDIO_SOGLIA(DDO6, 4000, Dx, O, Osseo, 26) \
    VORKAN_AUDIO_SOGLIA(DDO7, 6000, Dx, O, Osseo, 28) \
    VORKAN_AUDIO_SOGLIA(DDO8, 8000, Dx, O, Osseo, 30) \
    VORKAN_AUDIO_SOGLIA(DSO1, 250, Sx, O, Osseo, 17) \
    VORKAN_AUDIO_SOGLIA(DSO2, 500, Sx, O, Osseo, 19) \
    VORKAN_AUDIO_SOGLIA(DSO3, 1000, Sx, O, Osseo, 21) \
    VORKAN_AUDIO_SOGLIA(DSO4, 2000, Sx, O, Osseo, 23) \
    VORKAN_AUDIO_SOGLIA(DSO5, 3000, Sx, O, Osseo, 25) \
    VORKAN_AUDIO_SOGLIA(DSO6, 4000, Sx, O, Osseo, 27) \
    VORKAN_AUDIO_SOGLIA(DSO7, 6000, Sx, O, Osseo, 29) \
    VORKAN_AUDIO_SOGLIA(DSO8, 8000, Sx, O, Osseo, 31) \
    X(T::Intero("MER", &A::m_MER).Xml("MerlDx").Confronto("Visita - Audio - MerlDx modificata"), \
      video::InteroStretto(40, u"MLE_MerluzziDx", u"Merluzzi destro"), stampa::Altrove()) \
    X(T::Intero("MERS", &A::m_MERS).Xml("MerlSx").Confronto("Visita - Audio - MerlSx modificata"), \
      video::InteroStretto(40, u"MLE_MerluzziSx", u"Merluzzi sinistro"), stampa::Altrove()) \
    X(T::Testo("MERLUZZI", &A::m_MERLUZZI, 1).Xml("MerlGen").Confronto("Visita - Audio - MerlGen modificata"), \
      video::TestoTalQuale(40, u"MLE_MerluzziGen"), stampa::Altrove()) \
    X(T::Intero("AMBIENTE", &A::m_AMBIENTE).Conversione(scriviAmbiente, leggiAmbiente).Xml("Ambiente").Confronto("Visita - Audio - Ambiente modificata"), \
      video::Lista(40, u"MLCB_Ambiente", nullptr, ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Flag("RAFFREDDORE", &A::m_RAFFREDDORE).Xml("Raffreddore").Confronto("Visita - Audio - Raffreddore modificata"), \
      video::RadioSiNo(40, u"MLRB_RaffreddoreSi", u"MLRB_RaffreddoreNo", u"Raffreddore"), stampa::Altrove()) \
    X(T::Testo("TAPPO_CERUME", &A::m_TAPPO_CERUME, 3).Conversione(scriviTappo, leggiTappo), \
      video::Caselle(VideoCampo::CaselleLettere, 40, u"Tappo di cerume", {u"MLChB_TappoCerumeSiDx", u"MLChB_TappoCerumeSiSx", u"MLChB_TappoCerumeNo", nullptr}), stampa::Altrove()) \
    X(T::Testo("DIAGN", &A::m_DIAGN, 255).Xml("Diagnosi").Confronto("Visita - Audio - Diagnosi modificata"), \
      video::Nota(40, u"MLM_AudioDiagnosi", u"Diagnosi"), stampa::Altrove()) \
    X(T::Intero("ALB_BEA", &A::m_ALB_BEA).Xml("AlberaBeatrice").Confronto("Visita - Audio - AlberaBeatrice modificata"), \
      video::Intero(40, u"MLE_AlbBea"), stampa::Altrove())
// The question macro joins its stems to fixed endings: ESP_FRU gets the boxes "MLChB_EspFru_SI"
// and "MLChB_EspFru_NO" and the printed keys "esposizioneRumoriSi" and "esposizioneRumoriNo". The
// stem's spelling must match the window's, as in "MlChB_EspAgo" with its small l. The exam's own
// fields use place 40, which comes after the thresholds' 0 to 31; the card's fields use section 1
// instead. The print places 1, 2 and 3 leave gaps for SOT_DOV and SEC_UDI, whose bookmarks are
// marked Altrove. AGO_QUA is the reverse: its control is marked Altrove, but its bookmark is given
// here.
#define VORKAN_AUDIO_CAMPI_DOPO \
    X(T::Testo("MPB_DX", &A::m_MPB_DX, 10).Xml("MPBDx").Confronto("Visita - Audio - MPBDx modificata"), \
      video::TestoTalQuale(40, u"MLE_MPBDx"), stampa::Altrove()) \
    X(T::Testo("MPB_SX", &A::m_MPB_SX, 10).Xml("MPBSx").Confronto("Visita - Audio - MPBSx modificata"), \
      video::TestoTalQuale(40, u"MLE_MPBSx"), stampa::Altrove()) \
    X(T::Codice("RIP_ACU", &A::m_RIP_ACU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("RipAcu").Confronto("Visita - Audio - RipAcu modificata"), \
      video::Lista(40, u"MLCB_RipostoAcustico", nullptr, ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Intero("ORE_RIP_ACU", &A::m_ORE_RIP_ACU).Xml("OreRipAcu").Confronto("Visita - Audio - OreRipAcu modificata"), \
      video::Intero(40, u"MLE_OreRipAcu", u"Ore di riposo acustico"), stampa::Altrove()) \
    X(T::Codice("VA_VO", &A::m_VA_VO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("VaVo").Confronto("Visita - Audio - VaVo modificata"), \
      video::Casella10(40, u"MLCHB_VaVo"), stampa::Altrove()) \
    X(T::Codice("RSM_RIS", &A::m_RSM_RIS, core::ConvertiRisultatoAudiometriaRsmInCodice, core::ConvertiCodiceInRisultatoAudiometriaRsm).Xml("RsmRisultato").Confronto("Visita - Audio - RsmRisultato modificata"), \
      video::Lista(40, u"MLCB_RisAudioRsm", nullptr, ListaCampo::Nessuna), stampa::Altrove()) \
    VORKAN_AUDIO_DOMANDA(ESP_FRU, "EspoFru", "MLChB_EspFru", "Esposizione a rumore extralavorativo", 1, "esposizioneRumori") \
    VORKAN_AUDIO_DOMANDA(SOF_OTI, "SofOti", "MLChB_SofOti", "Ha sofferto di otiti", 1, "soffertoUtite") \
    X(T::Codice("SOT_DOV", &A::m_SOT_DOV, core::ConvertiLatoInCodice, core::ConvertiCodiceInLato).Xml("SotDov").Confronto("Visita - Audio - SotDov modificata"), \
      NellaScheda(video::Caselle(VideoCampo::LatoONonRicorda, 0, u"Se sì, a quale orecchio", {u"MLChB_SotDov_DX", u"MLChB_SotDov_SX", u"MLChB_SotDov_NR", nullptr})), stampa::Altrove()) \
    X(T::Intero("SOT_ETA", &A::m_SOT_ETA).Xml("SotEta").Confronto("Visita - Audio - SotEta modificata"), \
      NellaScheda(video::Intero(0, u"MLE_SotEta")), stampa::Numero(2, u"utiteEta")) \
    VORKAN_AUDIO_DOMANDA(INT_CHI, "IntChi", "MLChB_IntChi", "Interventi chirurgici all'orecchio", 2, "interventiChirurgici") \
    VORKAN_AUDIO_DOMANDA(TRA_CRA, "TraCra", "MLChB_TraCra", "Traumi cranici", 2, "traumaCranico") \
    VORKAN_AUDIO_DOMANDA(MAL_ORE, "MalOre", "MLChB_MalOre", "Malattie dell'orecchio", 2, "malattieOrecchio") \
    X(T::Memo("MAL_QUA", &A::m_MAL_QUA).Xml("MalQua").Confronto("Visita - Audio - MalQua modificata"), \
      NellaScheda(video::TestoTrim(u"MLE_MalQua")), stampa::Testo(2, u"malattieOrecchioQuali")) \
    VORKAN_AUDIO_DOMANDA(UFD_STR, "UfdStr", "MLChB_UfdStr", "Uso di farmaci: streptomicina", 2, "usatoStreptomicina") \
    VORKAN_AUDIO_DOMANDA(UFD_CHI, "UfdChi", "MLChB_UfdChi", "Uso di farmaci: chinino", 2, "usatoChinico") \
    VORKAN_AUDIO_DOMANDA(UFD_AAM, "UfdAam", "MLChB_UfdAam", "Uso di farmaci: antibiotici aminoglicosidici", 2, "usatoAntibiotici") \
    VORKAN_AUDIO_DOMANDA(UFD_SAL, "UfdSal", "MLChB_UfdSal", "Uso di farmaci: salicilati", 2, "usatoSalicilati") \
    VORKAN_AUDIO_DOMANDA(UFD_DIU, "UfdDiu", "MLChB_UfdDiu", "Uso di farmaci: diuretici", 2, "usatoDiuretici") \
    VORKAN_AUDIO_DOMANDA(ESP_AGO, "EspAgo", "MlChB_EspAgo", "Esposizione ad agenti ototossici", 2, "espostoAgentiOtotossici") \
    X(T::Memo("AGO_QUA", &A::m_AGO_QUA).Xml("AgoQua").Confronto("Visita - Audio - AgoQua modificata"), \
      NellaScheda(video::Altrove()), stampa::Testo(2, u"agentiOtotossiciQuali")) \
    X(T::Codice("USA_INS", &A::m_USA_INS, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("UsaIns").Confronto("Visita - Audio - UsaIns modificata"), \
      NellaScheda(video::SceltaOZero(0, u"Usa inserti auricolari", {u"MLChB_UsaIns_Mai", u"MLChB_UsaIns_Sal", u"MLChB_UsaIns_Sem", nullptr}, {1, 2, 3, 0})), stampa::CodiciSempre(2, kUsaInserti)) \
    X(T::Codice("USA_CUF", &A::m_USA_CUF, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("UsaCuf").Confronto("Visita - Audio - UsaCuf modificata"), \
      NellaScheda(video::SceltaOZero(0, u"Usa cuffie", {u"MLChB_UsaCuf_Mai", u"MLChB_UsaCuf_Sal", u"MLChB_UsaCuf_Sem", nullptr}, {1, 2, 3, 0})), stampa::CodiciSempre(2, kUsaCuffie)) \
    X(T::Codice("SEC_UDI", &A::m_SEC_UDI, core::ConvertiSecchezzaUditoInCodice, core::ConvertiCodiceInSecchezzaUdito).Xml("SecUdi").Confronto("Visita - Audio - SecUdi modificata"), \
      NellaScheda(video::Caselle(VideoCampo::UditoRiferito, 0, u"Secondo lei il suo udito è", {u"MLChB_SelUdi_Nor", u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx", nullptr})), stampa::Altrove()) \
    X(T::Testo("TEM_CAL", &A::m_TEM_CAL, 50).Xml("TemCal").Confronto("Visita - Audio - TemCal modificata"), \
      NellaScheda(video::TestoTrim(u"MLE_TemCal")), stampa::Testo(3, u"caloUditoTempo")) \
    X(T::Codice("CAL_INS", &A::m_CAL_INS, core::ConvertiCaloInsorgenzaInCodice, core::ConvertiCodiceInCaloInsorgenza).Xml("CalIns").Confronto("Visita - Audio - CalIns modificata"), \
      NellaScheda(video::SceltaOZero(0, u"Il calo dell'udito è insorto", {u"MlChB_CalIns_Len", u"MlChB_CalIns_Bru", nullptr, nullptr}, {1, 2, 0, 0})), stampa::CodiciSempre(3, kCaloInsorto)) \
    X(T::Codice("RON_SIB", &A::m_RON_SIB, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("RonSib").Confronto("Visita - Audio - RonSib modificata"), \
      NellaScheda(video::SceltaOZero(0, u"Ronzii o sibili", {u"MLChB_RonSub_Mai", u"MLChB_RonSub_Sal", u"MLChB_RonSub_Sem", nullptr}, {1, 2, 3, 0})), stampa::CodiciSempre(3, kRonziiSibili)) \
    X(T::Codice("RON_QUA", &A::m_RON_QUA, core::ConvertiRonzioQualitaInCodice, core::ConvertiCodiceInRonzioQualita).Xml("RonQua").Confronto("Visita - Audio - RonQua modificata"), \
      NellaScheda(video::SceltaOZero(0, u"Quando", {u"MLChB_RonQua_FinLav", u"MLChB_RonQua_DurLav", u"MLChB_RonQua_SenLav", nullptr}, {1, 2, 3, 0})), stampa::CodiciSempre(3, kRonziiQuando)) \
    X(T::Memo("ALT_DIS", &A::m_ALT_DIS).Xml("AltDis").Confronto("Visita - Audio - AltDis modificata"), \
      NellaScheda(video::TestoTrim(u"MLE_AltDis")), stampa::Testo(3, u"altriDisturbi")) \
    X(T::Memo("NOT_SCA", &A::m_NOT_SCA).Xml("NotSca").Confronto("Visita - Audio - NotSca modificata"), \
      NellaScheda(video::NotaTrim(u"MLM_NotSca")), stampa::Testo(3, u"noteSchedaAudiologica"))
// clang-format on

const core::TabellaColonne<TR_Vis_Audio> &TR_Vis_Audio::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Audio>;
    using A = TR_Vis_Audio;
// Keeps the first part of an entry and drops the control and the bookmark. The comma belongs to
// this expansion, which is why the lists have none between entries. The threshold DDO3, for
// instance, leaves a text column "DDO3" of length 3 with the element "Hz1000DxO". The lists refer
// to T and A by name, so both aliases must exist before they are expanded.
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        VORKAN_AUDIO_CAMPI_PRIMA
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
        VORKAN_AUDIO_CAMPI_DOPO
    };
    // clang-format on
#undef X
    // The table is a local static, built once on the first call, so the reference stays valid
    // after the call and callers neither copy nor free it.
    return colonne;
}

// Pairs the columns with their place on the window and in the print. COD_VIS and COD_AZI are
// missing because they are keys, with no control and no bookmark; code that needs them must use
// Colonne(). The column descriptions are built again here, separate from the objects in that table
// but from the same text.
const std::vector<CampoModulo<TR_Vis_Audio>> &TR_Vis_Audio::Campi()
{
    using T = core::TabellaColonne<TR_Vis_Audio>;
    using A = TR_Vis_Audio;
// The same entries now keep all three parts, as one braced element. DDO3 gains the edit
// "MLE_Hz1000Dx_Osseo" at place 20. Threshold places follow a pattern: twice the frequency's
// position from 0, plus 1 for the left ear, plus 16 for bone. For 1000 Hz, position 2, that gives
// 4 and 5 by air, 20 and 21 by bone.
#define X(colonna, v, s) {colonna, v, s},
    // The first list ends with a comma from X, so the second follows it directly, and the comma
    // after the last element is allowed in a braced list.
    static const std::vector<CampoModulo<A>> campi = {VORKAN_AUDIO_CAMPI_PRIMA VORKAN_AUDIO_CAMPI_DOPO};
#undef X
    // Shared by all callers, like the column table, and const, so no window or print can alter it
    // for the others.
    return campi;
}

#undef VORKAN_AUDIO_CAMPI_DOPO
#undef VORKAN_AUDIO_CAMPI_PRIMA
#undef VORKAN_AUDIO_DOMANDA
#undef VORKAN_AUDIO_SOGLIA

// Passes the state and the database to the base class; no field of the exam is given its starting
// value in this constructor.
TR_Vis_Audio::TR_Vis_Audio(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

} // namespace vorkan::records
