/*
 * Builds the column table, the exchange table and the form's field list of the display-screen
 * questionnaire from one macro list, and handles copying and import merging on top of them. Each
 * row of VORKAN_VDT_CAMPI is a CAMPO or a SOLO_XML, and each of the three table methods defines
 * those two macros its own way just before expanding the list. A field is therefore added or moved
 * in one place, and the order of the rows is the order of the columns, the children and the fields
 * alike.
 */
#include "records/exams/vis_questionario_vdt.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TVdt = TabellaColonne<TR_Vis_Questionario_VDT>;
using RVdt = TR_Vis_Questionario_VDT;

// A side is an int in the record and passes through this pair of converters on its way to and from
// the column's stored form.
TVdt::Colonna Lato(const char *nome, int RVdt::*m)
{
    return TVdt::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato);
}

// A symptom's or a region's value, shown in its grid by the page's own code.
constexpr ControlloCampo Griglia(int sezione) { return {VideoCampo::Altrove, sezione}; }
// A field of the ergophthalmological evaluation, captioned from its control's name.
constexpr ControlloCampo Valutazione(VideoCampo tipo, int posto, const char16_t *controllo)
{
    return {tipo, RVdt::SezioneValutazioneErgoftalmologica, posto, controllo};
}

} // namespace

// The fields in the exchange's order: CAMPO a column, SOLO_XML a child of the exchange
// only; each with its control and no print of its own. R is the record.
// clang-format off
#define VDT_SINTOMO(p, x) \
    CAMPO(TVdt::Intero(#p "_V", &R::p##_V).Xml(x "_NV"), Griglia(R::SezioneSintomiAstenopici), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_L", &R::p##_L).Xml(x "_DL"), Griglia(R::SezioneSintomiAstenopici), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_X", &R::p##_X).Xml(x "_EL"), Griglia(R::SezioneSintomiAstenopici), stampa::Altrove())
// The column takes the member's suffix while the child has its own: for SMS_COL and "SMS_Collo"
// the member SMS_COL_F is column "SMS_COL_F" and child "SMS_Collo_FS". The pairs must be kept
// together when a row is edited.
#define VDT_SEGNI_REGIONE(p, x) \
    CAMPO(TVdt::Intero(#p "_V", &R::p##_V).Xml(x "_NV"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_L", &R::p##_L).Xml(x "_DL"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_X", &R::p##_X).Xml(x "_EL"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_F", &R::p##_F).Xml(x "_FS"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_R", &R::p##_R).Xml(x "_RG"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_P", &R::p##_P).Xml(x "_PR"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    CAMPO(TVdt::Flag(#p "_D", &R::p##_D).Xml(x "_DO"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove())
#define VDT_REGIONE_CON_LATO(p, x) \
    CAMPO(Lato(#p "_LATO", &R::p##_LATO).Xml(x "_LT"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    VDT_SEGNI_REGIONE(p, x)
// Differs from the macro above only in the side's row: as SOLO_XML it can be dropped from the
// table's columns while keeping its position in the exchange, ahead of the region's seven other
// values.
#define VDT_REGIONE_SENZA_LATO(p, x) \
    SOLO_XML(Lato(#p "_LATO", &R::p##_LATO).Xml(x "_LT"), Griglia(R::SezioneSintomiMuscolari), stampa::Altrove()) \
    VDT_SEGNI_REGIONE(p, x)
// The place on the page is independent of the column order: VIS_LNS comes second here but has
// place 4, after VIS_LLD at place 3.
#define VDT_ACUITA(c, x, controllo, posto) \
    CAMPO(TVdt::Intero(#c, &R::c).Xml(x), Valutazione(VideoCampo::Intero, posto, controllo), stampa::Altrove())
#define VDT_TESTO(c, x, controllo, posto) \
    CAMPO(TVdt::Testo(#c, &R::c, R::LunghezzaTesto).Xml(x), Valutazione(VideoCampo::TestoTalQuale, posto, controllo), stampa::Altrove())
// Makes 126 rows: 1 for PIE_BEN, 14 x 3 for symptoms, 8 x 8 for regions, 1 for NOTE, 8 acuities
// and 10 texts. The rows carry no separator, so the expanding macro must add its own comma, and R
// must be an alias of the record there. The parentheses around the ControlloCampo of NOTE keep the
// preprocessor from splitting it at its commas.
#define VORKAN_VDT_CAMPI \
    CAMPO(TVdt::Flag("PIE_BEN", &R::PIE_BEN).Xml("PienoBenessere"), video::Spunta(R::SezionePagina, 0, u"MLChB_AttualePienoBenessere", u"Attuale pieno benessere"), stampa::Altrove()) \
    VORKAN_VDT_SINTOMI(VDT_SINTOMO) \
    VORKAN_VDT_REGIONI_CON_LATO(VDT_REGIONE_CON_LATO) \
    VORKAN_VDT_REGIONI_SENZA_LATO(VDT_REGIONE_SENZA_LATO) \
    CAMPO(TVdt::Memo("NOTE", &R::NOTE).Xml("Note"), (ControlloCampo{VideoCampo::NotaTrim, R::SezionePagina, 1, u"MLM_NoteQuestVDT"}), stampa::Altrove()) \
    VORKAN_VDT_ACUITA(VDT_ACUITA) \
    VORKAN_VDT_TESTI(VDT_TESTO)
// clang-format on

const TVdt &TR_Vis_Questionario_VDT::Colonne()
{
    using R = RVdt;
#define CAMPO(colonna, v, s) colonna,
// Expands to nothing, which removes the four sides without a column: 126 - 4 + 2 keys = 124
// columns.
#define SOLO_XML(colonna, v, s)
    // clang-format off
    static const TVdt colonne = {
        TVdt::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        VORKAN_VDT_CAMPI
        TVdt::Intero("COD_AZI", &R::COD_AZI).Chiave(),
    };
    // clang-format on
#undef CAMPO
#undef SOLO_XML
    return colonne;
}

const TVdt &TR_Vis_Questionario_VDT::ColonneXML()
{
    using R = RVdt;
#define CAMPO(colonna, v, s) colonna,
// Here the side-only rows count like the others, giving all 126; the keys are not added, since
// they are not children of the exchange.
#define SOLO_XML(colonna, v, s) colonna,
    static const TVdt colonne = {VORKAN_VDT_CAMPI};
#undef CAMPO
#undef SOLO_XML
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Questionario_VDT>> &TR_Vis_Questionario_VDT::Campi()
{
    using R = RVdt;
#define CAMPO(colonna, v, s) {colonna, v, s},
// The mark keeps these four rows in the list, with their control, while telling them apart from
// the fields that have a column.
#define SOLO_XML(colonna, v, s) {colonna, v, s, DepositoCampo::SoloXml},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_VDT_CAMPI};
#undef CAMPO
#undef SOLO_XML
    return campi;
}

#undef VORKAN_VDT_CAMPI
#undef VDT_TESTO
#undef VDT_ACUITA
#undef VDT_REGIONE_SENZA_LATO
#undef VDT_REGIONE_CON_LATO
#undef VDT_SEGNI_REGIONE
#undef VDT_SINTOMO

TR_Vis_Questionario_VDT::TR_Vis_Questionario_VDT(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Questionario_VDT::~TR_Vis_Questionario_VDT() = default;

void TR_Vis_Questionario_VDT::CreaCopia(const TMyRecord &sorgente)
{
    // The base copy runs first so that the zeros set below are final whatever it left in those
    // members.
    TR_Questionario::CreaCopia(sorgente);
    // Only the table's columns travel: the other sides start at none.
#define SENZA_LATO(p, x) p##_LATO = 0;
    // Expands to one assignment for each region of the list, such as SMS_COL_LATO = 0.
    VORKAN_VDT_REGIONI_SENZA_LATO(SENZA_LATO)
#undef SENZA_LATO
}

int TR_Vis_Questionario_VDT::ConfrontaImportazione(const TR_Vis_Questionario_VDT &importato, QStringList *log)
{
    int esito = 1;
    // Goes through Colonne(), not ColonneXML(), so a difference in the side of a region without a
    // side column is neither copied nor logged.
    for (const auto &c : Colonne().Colonne()) {
        // The keys are skipped so the record stays tied to its own visit and company.
        if (c.def.chiave || StessoValoreImportato(c.def, TVdt::ValoreDi(*this, c), TVdt::ValoreDi(importato, c)))
            continue;
        TVdt::Copia(*this, importato, c);
        // For the column NOTE the line reads "Visita - Quest. VDT - NOTE modificata".
        AggiungiLog(log, u"Visita - Quest. VDT - "_qs + c.def.nome + u" modificata"_qs);
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
