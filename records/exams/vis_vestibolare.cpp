/*
 * Describes the vestibular exam record through one macro list of nineteen fields, each row giving
 * a column, an on-screen control and a print bookmark. Colonne expands the list into the column
 * table, with the two keys in front, and Campi expands it again into rows that tie the three parts
 * together. Import comparison and XML reading and writing name no fields here and hand the record
 * to shared templates. A new field therefore needs a row in the list besides its member and
 * accessors in the class.
 */
#include "records/exams/vis_vestibolare.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

using TVes = core::TabellaColonne<TR_Vis_Vestibolare>;

// The element of each column is named as the column.
TVes::Colonna VesNota(const char *nome, QString TR_Vis_Vestibolare::*m, const char *riga)
{
    // One name serves as both column and XML element, so renaming a column here also changes the
    // XML format. `riga` is the text logged when an import changes the field.
    return TVes::Memo(nome, m).Xml(nome).Confronto(riga);
}
TVes::Colonna VesRisposta(const char *nome, QString TR_Vis_Vestibolare::*m, const char *riga)
{
    // The column is declared 50 characters wide, matching the setters: an answer of 60 characters
    // keeps its first 50.
    return TVes::Testo(nome, m, TR_Vis_Vestibolare::LunghezzaRisposta).Xml(nome).Confronto(riga);
}

// The findings on the examination's tab, shown as they stand and stored trimmed; the
// answers on the history's tab, as they stand both ways. A null caption: worded from the
// control's name.
constexpr ControlloCampo Reperto(int ordine, const char16_t *nome, VideoCampo tipo = VideoCampo::Testo)
{
    // `ordine` counts controls, not columns: INDICAZ has none, so ROMBERG is 4 and MARCIA, two
    // rows later, is 5. Only the conclusions replace the default type.
    return {tipo, TR_Vis_Vestibolare::SchedaEsame, ordine, nome, nullptr};
}
constexpr ControlloCampo Risposta(int ordine, const char16_t *nome)
{
    // The numbering runs on from the other tab instead of restarting: the findings take 0 to 8 and
    // the answers 9 to 17.
    return {VideoCampo::TestoTalQuale, TR_Vis_Vestibolare::SchedaAnamnesi, ordine, nome, nullptr};
}

} // namespace

// The fields in table order: column, control (tab and place), bookmarks (the findings
// after the header, the answers after the date of issue, see ValoriStampa). R is the
// record in the functions expanding it.
// clang-format off
#define VORKAN_VES_CAMPI(X) \
    X(VesNota("ANA_VES", &R::m_ANA_VES, "Visita - Vestibolare - AnamnesiVestibolare modificata"), Reperto(0, u"MLE_AnaVes"), stampa::Testo(0, u"anamnesiVestibolare")) \
    X(VesNota("NIS_SPO", &R::m_NIS_SPO, "Visita - Vestibolare - NistagmoSpontaneo modificata"), Reperto(1, u"MLE_NisSpo"), stampa::Testo(1, u"nistagmoSpontaneo")) \
    X(VesNota("NIS_POS", &R::m_NIS_POS, "Visita - Vestibolare - NistagmoDiPosizione modificata"), Reperto(2, u"MLE_NisPos"), stampa::Testo(2, u"nistagmoDiPosizione")) \
    X(VesNota("DEV_INN", &R::m_DEV_INN, "Visita - Vestibolare - DeviazioneIndiceNaso modificata"), Reperto(3, u"MLE_DevInn"), stampa::Testo(3, u"deviazioneIndiceNaso")) \
    X(VesNota("ROMBERG", &R::m_ROMBERG, "Visita - Vestibolare - Romberg modificata"), Reperto(4, u"MLE_RombergEV"), stampa::Testo(4, u"romberg")) \
    X(VesNota("INDICAZ", &R::m_INDICAZ, "Visita - Vestibolare - Indicazione modificata"), video::Altrove(), stampa::Altrove()) \
    X(VesNota("MARCIA", &R::m_MARCIA, "Visita - Vestibolare - Marcia modificata"), Reperto(5, u"MLE_MarciaEV"), stampa::Testo(5, u"marcia")) \
    X(VesNota("MAN_HAL", &R::m_MAN_HAL, "Visita - Vestibolare - ManovraDiHallpike modificata"), Reperto(6, u"MLE_ManHal"), stampa::Testo(6, u"manovraDiHallPike")) \
    X(VesNota("TES_FUK", &R::m_TES_FUK, "Visita - Vestibolare - TestDiFuduka modificata"), Reperto(7, u"MLE_TesFuk"), stampa::Testo(7, u"testDiFukuda")) \
    X(VesNota("CONCLUS", &R::m_CONCLUS, "Visita - Vestibolare - Conclusioni modificata"), Reperto(8, u"MLM_ConclusioniVestibolare", VideoCampo::NotaMemorizzataTrim), stampa::Testo(8, u"conclusioniVestibolare")) \
    X(VesRisposta("PER_EQUI", &R::m_PER_EQUI, "Visita - Vestibolare - SoffertoSoffreVertigini"), Risposta(9, u"MLE_SoffertoSoffreVertigini"), stampa::Risposta(R::PrimaRispostaStampata, u"SoffertoSoffreVertiginiSi", u"SoffertoSoffreVertiginiNo", {u"Sì", u"No"})) \
    X(VesRisposta("PE_IN_CA", &R::m_PE_IN_CA, "Visita - Vestibolare - SeSiIndividuataCausa"), Risposta(10, u"MLE_SeSiIndividuataCausa"), stampa::Risposta(R::PrimaRispostaStampata + 1, u"SeSiIndividuataCausaSi", u"SeSiIndividuataCausaNo", {u"Sì", u"No"})) \
    X(VesRisposta("PC_SC_SO", &R::m_PC_SC_SO, "Visita - Vestibolare - SeNoPerditaCoscienza"), Risposta(11, u"MLE_SeNoPerditaCoscienza"), stampa::Risposta(R::PrimaRispostaStampata + 2, u"SeNoPerditaCoscienzaSi", u"SeNoPerditaCoscienzaNo", {u"Sì", u"No"})) \
    X(VesRisposta("DIS_UDIT", &R::m_DIS_UDIT, "Visita - Vestibolare - HaDisturbiUdito"), Risposta(12, u"MLE_HaDisturbiUdito"), stampa::Risposta(R::PrimaRispostaStampata + 3, u"HaDisturbiUditoSi", u"HaDisturbiUditoNo", {u"Sì", u"No"})) \
    X(VesRisposta("VE_SO_OG", &R::m_VE_SO_OG, "Visita - Vestibolare - LaVertgineEraE"), Risposta(13, u"MLE_LaVertgineEraE"), stampa::Risposta(R::PrimaRispostaStampata + 4, u"LaVertgineEraESoggettiva", u"LaVertgineEraEOggettiva", {u"Soggettiva", u"Oggettiva"})) \
    X(VesRisposta("MO_CA_MP", &R::m_MO_CA_MP, "Visita - Vestibolare - MovimentiCapoPeggiorano"), Risposta(14, u"MLE_MovimentiCapoPeggiorano"), stampa::Risposta(R::PrimaRispostaStampata + 5, u"MovimentiCapoPeggioranoSi", u"MovimentiCapoPeggioranoNo", {u"Sì", u"No"})) \
    X(VesRisposta("DUR_VERT", &R::m_DUR_VERT, "Visita - Vestibolare - DurataVertigine"), Risposta(15, u"MLE_DurataVertigine"), stampa::Risposta(R::PrimaRispostaStampata + 6, u"DurataVertigineMinuti", u"DurataVertigineOreGiorni", {u"Minuti", u"Ore/Giorni"})) \
    X(VesRisposta("MAN_ROMB", &R::m_MAN_ROMB, "Visita - Vestibolare - ManovraRomberg"), Risposta(16, u"MLE_ManovraRomberg"), stampa::Risposta(R::PrimaRispostaStampata + 7, u"ManovraRombergPositiva", u"ManovraRombergNegativa", {u"Positiva", u"Negativa"})) \
    X(VesRisposta("PR_IN_NA", &R::m_PR_IN_NA, "Visita - Vestibolare - ProvaIndiceNaso"), Risposta(17, u"MLE_ProvaIndiceNaso2"), stampa::Risposta(R::PrimaRispostaStampata + 8, u"PrivaIndiceNasoPositiva", u"PrivaIndiceNasoNegativa", {u"Positiva", u"Negativa"}))
// clang-format on

const core::TabellaColonne<TR_Vis_Vestibolare> &TR_Vis_Vestibolare::Colonne()
{
    using R = TR_Vis_Vestibolare;
// Keeps the first of a row's three parts and adds the comma the initializer needs. The commas
// inside a part, even those in braces such as {u"Sì", u"No"}, lie within a call's parentheses, so
// the preprocessor still counts three arguments.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const TVes colonne = {
        TVes::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        TVes::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_VES_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    // Built on the first call and then shared, so callers may keep the reference. It holds 21
    // columns: the two keys, then the nineteen fields in list order.
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Vestibolare>> &TR_Vis_Vestibolare::Campi()
{
    using R = TR_Vis_Vestibolare;
// Keeps all three parts as one CampoModulo. The keys are not in the list, so they get neither
// control nor bookmark.
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_VES_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_VES_CAMPI

TR_Vis_Vestibolare::TR_Vis_Vestibolare(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Vestibolare::~TR_Vis_Vestibolare() = default;

// Updates this record and leaves `importato` as it is. The log texts are those given with
// Confronto in the list, which the two keys lack.
int TR_Vis_Vestibolare::ConfrontaImportazione(const TR_Vis_Vestibolare &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

// A pugi::xml_node is a light handle, so a node passed by value still writes into the caller's
// document.
void TR_Vis_Vestibolare::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

// The codes come from the caller because the key columns are given no XML element. Both are plain
// ints, company first and visit second, the reverse of the key order in the table, so a swapped
// pair would still compile. The caller owns the record returned.
std::unique_ptr<TR_Vis_Vestibolare> TR_Vis_Vestibolare::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Vestibolare>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
