/*
 * Builds the tables of the spine record by expanding the one row list VORKAN_RACHIDE_CAMPI three
 * times: Campi() for the window and the print, Colonne() for the stored columns, ColonneXML() for
 * the elements. A row's kind is pasted onto VORKAN_R_ or VORKAN_RX_, so a new kind needs a macro
 * of both families here besides its type in the header. The tables are function statics, filled at
 * the first call and shared by all records. The constructor sets the answers of a new record, and
 * ConfrontaImportazione walks the stored columns to merge an imported one.
 */
#include "records/exams/vis_rachide.h"

#include "core/base/conversioni.h"
#include "core/base/interruttori.h"

#include <vector>

namespace vorkan::records {

using namespace core;

namespace {

using TRachide = TabellaColonne<TR_Vis_Rachide>;
using RRachide = TR_Vis_Rachide;

TRachide::Colonna Tri(const char *nome, int RRachide::*m)
{
    return TRachide::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
}
// Goes through the converters named for the palpation, although the answers are the three codes of
// rachide::Lordosi. LOR_LOM and PR_PA_D, the two columns that hold a lordosis, are made here.
TRachide::Colonna Lordosi(const char *nome, int RRachide::*m)
{
    return TRachide::Codice(nome, m, ConvertiPalpazioneRachideInCodice, ConvertiCodiceInPalpazioneRachide);
}

// What the rows of vis_rachide_campi.h are written with.
namespace rachide {

using Caselle4 = std::array<const char16_t *, 4>;

// Box, value and text at the same index belong together, and the index is the place on the screen,
// not the code. A shorter list leaves null names and texts and zero values in the last places:
// SiNo fills two of the four.
constexpr ControlloCampo Caselle(const char16_t *didascalia, Caselle4 caselle, std::array<int, 4> valori,
                                 Caselle4 testi)
{
    ControlloCampo c = video::SceltaOZero(0, didascalia, caselle, valori);
    c.testi = testi;
    return c;
}
// The arguments come yes first but the boxes stand no first, hence the values {2, 1}: the first
// box gives 2, the second 1.
constexpr ControlloCampo SiNo(const char16_t *didascalia, const char16_t *si, const char16_t *no)
{
    return Caselle(didascalia, {no, si}, {2, 1}, {u"No", u"Sì"});
}
constexpr ControlloCampo PresenteAssente(const char16_t *didascalia, const char16_t *presente, const char16_t *assente)
{
    return Caselle(didascalia, {assente, presente}, {2, 1}, {u"Assente", u"Presente"});
}
// One box of its own column: 1 ticked, 0 not.
constexpr ControlloCampo Spunta(const char16_t *didascalia, const char16_t *nome, const char16_t *testo)
{
    return Caselle(didascalia, {nome}, {1}, {testo});
}
// Code 2 is what the print conditions look for before the number of episodes and the duration are
// written.
constexpr ControlloCampo Frequenza(const char16_t *didascalia, const char16_t *quotidiano, const char16_t *episodi)
{
    return Caselle(didascalia, {quotidiano, episodi}, {1, 2}, {u"quotidiano", u"a episodi"});
}
// The codes follow the order of kLordosiCervicale and kLordosiLombare; reordering one side alone
// would print the bookmark of another answer.
constexpr ControlloCampo Lordosi(const char16_t *didascalia, const char16_t *normale, const char16_t *iper,
                                 const char16_t *appiattita)
{
    return Caselle(didascalia, {normale, iper, appiattita}, {1, 2, 3}, {u"Normale", u"Iperlordosi", u"Appiattita"});
}
constexpr ControlloCampo Manovra(const char16_t *didascalia, const char16_t *negativo, const char16_t *bilaterale,
                                 const char16_t *dx, const char16_t *sx)
{
    return Caselle(didascalia, {negativo, bilaterale, dx, sx}, {1, 2, 3, 4},
                   {u"Negativo", u"Pos. bilat.", u"Pos. dx", u"Pos. sx"});
}
// The value is the grade itself, and the print relies on it when it appends the number to "SAP".
constexpr ControlloCampo Sap(const char16_t *didascalia, const char16_t *uno, const char16_t *due, const char16_t *tre)
{
    return Caselle(didascalia, {uno, due, tre}, {1, 2, 3}, {u"SAP 1", u"SAP 2", u"SAP 3"});
}
// An edit shown and stored as it stands.
constexpr ControlloCampo Testo(const char16_t *nome, const char16_t *didascalia, int limite)
{
    ControlloCampo c = video::TestoTalQuale(0, nome, didascalia);
    // The limit belongs to the edit and is apart from the column's width: GIUDIZ1 is given 100
    // here, while its column is made with 255.
    c.limite = limite;
    return c;
}

// The keys of the coded answers, from code 1.
constexpr const char16_t *const kLavoroMmc[] = {u"lavPrecMmc", nullptr};
// One key is enough, as the single box of these flags gives 1 when ticked; a stored 2 has no key
// in the list.
constexpr const char16_t *const kLavoroGuida[] = {u"lavPrecGuidaAutomezzi", nullptr};
constexpr const char16_t *const kLavoroPosture[] = {u"lavPrecPostureIncongrue", nullptr};
constexpr const char16_t *const kObesita[] = {u"obesitaSi", u"obesitaNo", u"obesitaPrecedente", nullptr};
// A key's position gives its code, whatever the order of the boxes: the window shows no, yes,
// suspected with the values 2, 1, 3, while the keys stand yes, no, suspected.
constexpr const char16_t *const kErnia[] = {u"erniaDiscaleSi", u"erniaDiscaleNo", u"erniaDiscaleSospetto", nullptr};
// The prefix must be the one given to VORKAN_RACHIDE_REGIONE, whose rows paste the same names: RC
// makes kRCSensoPeso and kRCDolore. The empty u"" makes the joined literal 16-bit, so pk can be a
// plain string.
#define VORKAN_RAC_FREQUENZE(p, pk)                                                                                    \
    constexpr const char16_t *const k##p##SensoPeso[] = {u"" pk "SensoPesoQuotidiano", u"" pk "SensoPesoEpisodi",      \
                                                         nullptr};                                                     \
    constexpr const char16_t *const k##p##Dolore[] = {u"" pk "DoloreQuotidiano", u"" pk "DoloreEpisodi", nullptr};
VORKAN_RAC_FREQUENZE(RC, "rachideCervicale")
VORKAN_RAC_FREQUENZE(RD, "rachideDorsale")
VORKAN_RAC_FREQUENZE(RL, "rachideLombare")
#undef VORKAN_RAC_FREQUENZE
constexpr const char16_t *const kLordosiCervicale[] = {u"lordosiCervicaleNormale", u"lordosiCervicaleIperlordosi",
                                                       u"lordosiCervicaleAppiattita", nullptr};
constexpr const char16_t *const kLordosiLombare[] = {u"lordosiLombareNormale", u"lordosiLombareIperlordosi",
                                                     u"lordosiLombareAppiattita", nullptr};
// Same order as the values of Manovra: code 3 is the right side, code 4 the left.
constexpr const char16_t *const kLasegue[] = {u"lasegueNegativo", u"lasegueBilateralmente", u"lasegueDx", u"lasegueSx",
                                              nullptr};
constexpr const char16_t *const kWasserman[] = {u"wassermanNegativo", u"wassermanBilateralmente", u"wassermanDx",
                                                u"wassermanSx", nullptr};
constexpr const char16_t *const kRitmo[] = {u"ritmoLomboPelvicoNormale", u"ritmoLomboPelvicoLordosiImmodificata",
                                            u"ritmoLomboPelvicoDoloreEsecuzione", nullptr};
constexpr const char16_t *const kValutazione[] = {u"valutazioneConclusivaNegativa", u"valutazioneConclusivaPositiva",
                                                  nullptr};

} // namespace rachide

} // namespace

// The column of each kind, by name and member.
#define VORKAN_R_TRI(c) Tri(#c, &RRachide::c)
// A flag and not a lordosis, because the member behind this kind holds the yes or no of the
// palpation.
#define VORKAN_R_PAL(c) Tri(#c, &RRachide::c)
#define VORKAN_R_LOC(c) Lordosi(#c, &RRachide::c)
#define VORKAN_R_LOL(c) Lordosi(#c, &RRachide::c)
// No row has this kind: the XML macros below use it to reach a lordosis column by its own name.
#define VORKAN_R_LOR(c) Lordosi(#c, &RRachide::c)
#define VORKAN_R_OBE(c)                                                                                                \
    TRachide::Codice(#c, &RRachide::c, ConvertiObesitaRachideInCodice, ConvertiCodiceInObesitaRachide)
#define VORKAN_R_ERN(c) TRachide::Codice(#c, &RRachide::c, ConvertiErnieDiscaliInCodice, ConvertiCodiceInErnieDiscali)
#define VORKAN_R_QUA(c) TRachide::Codice(#c, &RRachide::c, ConvertiQuandoAcuteInCodice, ConvertiCodiceInQuandoAcute)
#define VORKAN_R_SEG(c) TRachide::Codice(#c, &RRachide::c, ConvertiSegnoRachideInCodice, ConvertiCodiceInSegnoRachide)
#define VORKAN_R_MAN(c)                                                                                                \
    TRachide::Codice(#c, &RRachide::c, ConvertiManovraRachideInCodice, ConvertiCodiceInManovraRachide)
#define VORKAN_R_RIT(c)                                                                                                \
    TRachide::Codice(#c, &RRachide::c, ConvertiRiflessiRachideInCodice, ConvertiCodiceInRiflessiRachide)
#define VORKAN_R_VAL(c)                                                                                                \
    TRachide::Codice(#c, &RRachide::c, ConvertiValutazioneClinicaFunzionaleInCodice,                                   \
                     ConvertiCodiceInValutazioneClinicaFunzionale)
#define VORKAN_R_INT(c) TRachide::Intero(#c, &RRachide::c)
#define VORKAN_R_SMA(c) TRachide::Intero(#c, &RRachide::c)
#define VORKAN_R_T10(c) TRachide::Testo(#c, &RRachide::c, 10)
#define VORKAN_R_T50(c) TRachide::Testo(#c, &RRachide::c, 50)
#define VORKAN_R_T100(c) TRachide::Testo(#c, &RRachide::c, 100)
#define VORKAN_R_T255(c) TRachide::Testo(#c, &RRachide::c, 255)
#define VORKAN_R_MEM(c) TRachide::Memo(#c, &RRachide::c)

const std::vector<CampoModulo<TR_Vis_Rachide>> &TR_Vis_Rachide::Campi()
{
// A row X(TRI, LAV_PRM, ...) becomes {Tri("LAV_PRM", &RRachide::LAV_PRM).Confronto(riga),
// controllo, stampa}: the column's name and its member come from one token, so they cannot drift
// apart.
#define CAMPO(k, c, riga, controllo, stampa) {VORKAN_R_##k(c).Confronto(riga), controllo, stampa},
    static const std::vector<CampoModulo<RRachide>> campi = {VORKAN_RACHIDE_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

const TRachide &TR_Vis_Rachide::Colonne()
{
// The comma at the end lets the row list stand between the two keys without a separator of its
// own. The keys are given no Confronto line, unlike the answers.
#define COLONNA(k, c, riga, controllo, stampa) VORKAN_R_##k(c).Confronto(riga),
    // clang-format off
    static const TRachide colonne = {
        TRachide::Intero("COD_VIS", &RRachide::COD_VIS).Chiave(),
        VORKAN_RACHIDE_CAMPI(COLONNA)
        TRachide::Intero("COD_AZI", &RRachide::COD_AZI).Chiave(),
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

// The element of each of the three swapped columns carries the answer its name says.
#define VORKAN_RX_PAL(c) VORKAN_R_LOR(LOR_LOM).Xml(#c)
// The row LOR_LOM gives the element "LOR_LOM" over the member PR_PA_D. The three macros form a
// cycle, so they change together: altering one alone would put one member under two elements and
// leave another out of the XML.
#define VORKAN_RX_LOC(c) VORKAN_R_LOR(PR_PA_D).Xml(#c)
// The converters follow the member and not the element: LOR_CER is a flag, so it takes TRI
// although the row's kind is LOL.
#define VORKAN_RX_LOL(c) VORKAN_R_TRI(LOR_CER).Xml(#c)
#define VORKAN_RX_ALTRO(k, c) VORKAN_R_##k(c).Xml(#c)
#define VORKAN_RX_TRI(c) VORKAN_RX_ALTRO(TRI, c)
#define VORKAN_RX_OBE(c) VORKAN_RX_ALTRO(OBE, c)
#define VORKAN_RX_ERN(c) VORKAN_RX_ALTRO(ERN, c)
#define VORKAN_RX_QUA(c) VORKAN_RX_ALTRO(QUA, c)
#define VORKAN_RX_SEG(c) VORKAN_RX_ALTRO(SEG, c)
#define VORKAN_RX_MAN(c) VORKAN_RX_ALTRO(MAN, c)
#define VORKAN_RX_RIT(c) VORKAN_RX_ALTRO(RIT, c)
#define VORKAN_RX_VAL(c) VORKAN_RX_ALTRO(VAL, c)
#define VORKAN_RX_INT(c) VORKAN_RX_ALTRO(INT, c)
#define VORKAN_RX_SMA(c) VORKAN_RX_ALTRO(SMA, c)
#define VORKAN_RX_T10(c) VORKAN_RX_ALTRO(T10, c)
#define VORKAN_RX_T50(c) VORKAN_RX_ALTRO(T50, c)
#define VORKAN_RX_T100(c) VORKAN_RX_ALTRO(T100, c)
#define VORKAN_RX_T255(c) VORKAN_RX_ALTRO(T255, c)
#define VORKAN_RX_MEM(c) VORKAN_RX_ALTRO(MEM, c)

// Holds the answers only: COD_VIS and COD_AZI are not elements, and LeggiXML takes them as
// arguments.
const TRachide &TR_Vis_Rachide::ColonneXML()
{
#define ELEMENTO(k, c, riga, controllo, stampa) VORKAN_RX_##k(c),
    static const TRachide colonne = {VORKAN_RACHIDE_CAMPI(ELEMENTO)};
#undef ELEMENTO
    return colonne;
}

TR_Vis_Rachide::TR_Vis_Rachide(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{
    // Answers not named in this constructor keep the 0 or empty text of their declaration. For the
    // codes OBESITA and ERN_DIS too, 2 is the value of the "No" box.
    OBESITA = SPO_PRE = TRA_FRA = ESI_FRA = LOM_ACU = SCIATAL = ERN_DIS = ACC_EFF = SIN_12M = 2;
    RAC_CER = RAC_DOR = RAC_LOM = 2;
    EO_SCOL = PR_US_B = DI_A_IN = LOR_CER = MOT_RID = DOR_CUR = 2;
    // Code 1 is normal for the two lordoses and negative for the others. LOR_CER stands in the
    // group above with 2, as it holds the palpation.
    LOR_LOM = PR_PA_D = LASEGUE = VAL_CLF = 1;
    if (IsClienteGondrinoMurzetta())
        return;
    // These come last because the return above must leave the four at 0 while keeping the defaults
    // before it.
    RE_M_SP = RE_I_PS = 2;
    WASSERM = RI_L_PE = 1;
}

TR_Vis_Rachide::~TR_Vis_Rachide() = default;

int TR_Vis_Rachide::ConfrontaImportazione(const TR_Vis_Rachide &importato, QStringList *log)
{
    // The table's order with the lordoses before the palpation.
    static const std::vector<const TRachide::Colonna *> ordine = [] {
        // The pointers lead into the static table of Colonne(), which outlives this list, so the
        // order is worked out once.
        std::vector<const TRachide::Colonna *> v;
        for (const auto &c : Colonne().Colonne())
            if (c.def.riga && c.def.nome != u"LOR_LOM"_qs && c.def.nome != u"PR_PA_D"_qs) {
                // At LOR_CER the two lordoses go in first and LOR_CER follows by the common push
                // below. The condition above drops them at their own places, so they are not
                // compared twice.
                if (c.def.nome == u"LOR_CER"_qs) {
                    v.push_back(Colonne().Trova(u"LOR_LOM"_qs));
                    v.push_back(Colonne().Trova(u"PR_PA_D"_qs));
                }
                v.push_back(&c);
            }
        return v;
    }();
    int esito = 1;
    // The loop goes on after a difference, because the call also copies the value and writes the
    // journal line.
    for (const TRachide::Colonna *c : ordine)
        if (ConfrontaColonna(*this, importato, *c, c->def.riga, log))
            esito = 2;
    return esito;
}

} // namespace vorkan::records
