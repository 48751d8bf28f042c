#pragma once

// A row per field of an exam module: the column that stores it, the control that shows
// it and the bookmark lines that print it. The record's columns, its print and its window
// are made from that one row, so a field cannot be stored without being shown or printed.

#include "core/db/colonne.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace vorkan::records {

// How the window shows a field.
enum class VideoCampo : quint8 {
    Altrove, // by code of its own (a memo, a conclusion with its buttons)
    SiNo,    // two boxes <name>_Si and <name>_No over a three-state
    Anno,    // an edit of a year or of days: empty below 1
    Spunta,  // one box
    Lato,    // two boxes <name>_Dx and <name>_Sx over a side
    Testo,   // an edit, trimmed when saved
    // The visit window's pages.
    Lista,         // a list of coded answers: the code of the entry
    Intero,        // an edit: a text that is not a whole number stores 0
    TestoTalQuale, // an edit, as it stands both ways
    Coppia,        // a yes box and a no box over a three-state: 1 yes, 2 no, else 0
    CoppiaNoPrima, // the same, the no box read first; neither ticked keeps the stored answer
    TestoTrim,     // an edit, without the blanks at its ends both ways
    Nota,          // a memo, as it stands both ways
    NotaTrim,      // a memo, without the blanks at its ends both ways
    Scelta,        // up to four boxes, the ticked one's value stored; none ticked keeps the stored answer
    NotaMemorizzataTrim, // a memo, shown as it stands, stored without the blanks at its ends
    SceltaOZero,   // as Scelta; none ticked stores 0
    Data,          // a date edit: an empty or wrong date stores none
    Casella12,     // one box: 1 ticked, 2 not
    InteroAParte,  // an edit the window shows by a rule of its own; stored as a whole number
    InteroStretto, // an edit: a text that is no whole number stops the save, naming the field
    Casella10,     // one box: 1 ticked, 0 not
    RadioSiNo,     // a yes and a no radio over a flag
    CaselleLettere, // each box one letter of the text: "S" ticked, "N" not
    LatoONonRicorda, // right, left and "does not remember" boxes: 1, 2, both 3, 4; none keeps the answer
    UditoRiferito, // normal, reduced right, reduced left: 1, 2, 3, both reduced 4; none 0
    SommaCaselle,  // boxes whose ticked values add up: each its own, all of them their sum; none 0
    Griglia,       // a grid its window marks by code of its own
    ListaOZero,    // a list of coded answers: a code no entry carries shows (and so stores) the entry of 0
};

// The fixed answers of a list of the visit window.
enum class ListaCampo : quint8 {
    Nessuna,
    SiNo, // the three-state: 1 yes, 2 no
    Lati, // a side-coded answer: 1 one side, 2 both, 3 no
    // The AUDIT's answers and clinical signs.
    AuditConsumo,
    AuditBevandeGiorno,
    AuditFrequenza,
    AuditUltimoAnno,
    AuditSegnoClinico,
    AuditGammaGT,
};

struct ControlloCampo {
    VideoCampo tipo = VideoCampo::Altrove;
    // The group of the window that holds it.
    int sezione = 0;
    // The place in the window: rows are laid out in this order.
    int ordine = 0;
    // The control, or the stem of a pair.
    const char16_t *nome = nullptr;
    const char16_t *didascalia = nullptr;
    // The typing limit of an edit (0: none).
    int limite = 0;
    ListaCampo lista = ListaCampo::Nessuna;
    // The no box of a pair.
    const char16_t *nome2 = nullptr;
    // The boxes of a choice (unused ones null) and the value each stores.
    std::array<const char16_t *, 4> caselle{};
    std::array<int, 4> valori{};
    // The field's name in the message of a strict integer.
    const char16_t *nomeMessaggio = nullptr;
    // The captions of the boxes of a choice, for a window that lays them out from the row.
    std::array<const char16_t *, 4> testi{};
    // The boxes of a group of more than four, ended by a null, in place of `caselle`, and
    // the value each stores (none: their place from 1).
    const char16_t *const *elenco = nullptr;
    const int *valoriElenco = nullptr;
};

// Which bookmark lines a field gives.
enum class RegolaStampa : quint8 {
    Tri,              // the first key when 1, the second when 2
    Spunta,           // its key when ticked
    Lato,             // the first key for 1 or 3, the second for 2 or 3
    LatoSxDx,         // the same with the left's key first
    Testo,            // always, with the text
    TestoSeDato,      // with the text when not empty
    Numero,           // always, with the number
    NumeroSeDato,     // with the number when not 0
    NumeroSeMaggiore, // with the number when above 0
    SiNoLati,         // under the key as prefix: "NO" for 3; "SI" and "Monolaterale" for 1, "Bilaterale" for 2
    TriSempre,        // both keys always: "X" under the first for 1, under the second for 2
    TriSempreNoPrima, // the same, the second key's line first
    NumeroOVuoto,     // always, with the number when above 0, else empty
    Risposta,         // the first key when the text is exactly the first answer, the second for the second
    SiNoTesto,        // always, with "Sì" for 1, "No" for 2, else empty
    Codici,           // the key of the code (1 the first of the list), when the list has one
    CodiciDaZero,     // the same, 0 the first of the list
    CodiciSempre,     // every key of the list always (1 the first): "X" under the code's own
    Altrove,          // printed by code of its own
};

struct StampaCampo {
    RegolaStampa regola = RegolaStampa::Testo;
    // The place among the printed lines, which is not the table's.
    int ordine = 0;
    const char16_t *chiave = nullptr;
    const char16_t *chiave2 = nullptr;
    // The two answers of a free text that the print recognises.
    std::array<const char16_t *, 2> risposte{};
    // The keys of the codes from 1, ended by a null.
    const char16_t *const *codici = nullptr;
};

// Where a field's value is kept.
enum class DepositoCampo : quint8 {
    Colonna, // a column of the module's table
    SoloXml, // a member the exchange file carries that the table has no column for
};

template<class R> struct CampoModulo {
    typename core::TabellaColonne<R>::Colonna colonna;
    ControlloCampo controllo;
    StampaCampo stampa;
    DepositoCampo deposito = DepositoCampo::Colonna;
};

// The helpers the rows of a module's table are written with.
namespace video {
constexpr ControlloCampo Altrove() { return {}; }
constexpr ControlloCampo SiNo(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::SiNo, sezione, ordine, nome, didascalia};
}
constexpr ControlloCampo Anno(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia, int limite)
{
    return {VideoCampo::Anno, sezione, ordine, nome, didascalia, limite};
}
constexpr ControlloCampo Spunta(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::Spunta, sezione, ordine, nome, didascalia};
}
constexpr ControlloCampo Lato(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::Lato, sezione, ordine, nome, didascalia};
}
constexpr ControlloCampo Testo(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia, int limite)
{
    return {VideoCampo::Testo, sezione, ordine, nome, didascalia, limite};
}
constexpr ControlloCampo Lista(int ordine, const char16_t *nome, const char16_t *didascalia, ListaCampo lista)
{
    return {VideoCampo::Lista, 0, ordine, nome, didascalia, 0, lista};
}
// A null caption: the window words it from the control's name.
constexpr ControlloCampo Intero(int ordine, const char16_t *nome, const char16_t *didascalia = nullptr)
{
    return {VideoCampo::Intero, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo TestoTalQuale(int ordine, const char16_t *nome, const char16_t *didascalia = nullptr)
{
    return {VideoCampo::TestoTalQuale, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo Coppia(int ordine, const char16_t *si, const char16_t *no, const char16_t *didascalia)
{
    return {VideoCampo::Coppia, 0, ordine, si, didascalia, 0, ListaCampo::Nessuna, no};
}
constexpr ControlloCampo Nota(int ordine, const char16_t *nome, const char16_t *didascalia = nullptr)
{
    return {VideoCampo::Nota, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo ListaOZero(int sezione, int ordine, const char16_t *nome, const char16_t *didascalia,
                                   ListaCampo lista)
{
    return {VideoCampo::ListaOZero, sezione, ordine, nome, didascalia, 0, lista};
}
constexpr ControlloCampo Data(int ordine, const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::Data, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo InteroAParte(int ordine, const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::InteroAParte, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo InteroStretto(int ordine, const char16_t *nome, const char16_t *nomeMessaggio)
{
    return {VideoCampo::InteroStretto, 0, ordine, nome, nullptr, 0, ListaCampo::Nessuna, nullptr, {}, {}, nomeMessaggio};
}
constexpr ControlloCampo Casella10(int ordine, const char16_t *nome, const char16_t *didascalia = nullptr)
{
    return {VideoCampo::Casella10, 0, ordine, nome, didascalia};
}
constexpr ControlloCampo RadioSiNo(int ordine, const char16_t *si, const char16_t *no, const char16_t *didascalia)
{
    return {VideoCampo::RadioSiNo, 0, ordine, si, didascalia, 0, ListaCampo::Nessuna, no};
}
// Boxes of one of the kinds that name their boxes, with their values where the kind reads them.
constexpr ControlloCampo Caselle(VideoCampo tipo, int ordine, const char16_t *didascalia,
                                 std::array<const char16_t *, 4> caselle, std::array<int, 4> valori = {})
{
    return {tipo, 0, ordine, nullptr, didascalia, 0, ListaCampo::Nessuna, nullptr, caselle, valori};
}
constexpr ControlloCampo Casella12(int ordine, const char16_t *nome, const char16_t *didascalia = nullptr)
{
    return {VideoCampo::Casella12, 0, ordine, nome, didascalia};
}
// The rows below keep the table's order on the page.
constexpr ControlloCampo CoppiaNoPrima(const char16_t *si, const char16_t *no, const char16_t *didascalia)
{
    return {VideoCampo::CoppiaNoPrima, 0, 0, si, didascalia, 0, ListaCampo::Nessuna, no};
}
constexpr ControlloCampo TestoMemorizzatoTrim(const char16_t *nome) { return {VideoCampo::Testo, 0, 0, nome, nullptr}; }
constexpr ControlloCampo TestoTrim(const char16_t *nome) { return {VideoCampo::TestoTrim, 0, 0, nome, nullptr}; }
constexpr ControlloCampo NotaTrim(const char16_t *nome) { return {VideoCampo::NotaTrim, 0, 0, nome, nullptr}; }
// Laid out by the page's own code, with the scores the answers give.
constexpr ControlloCampo Scelta(const char16_t *didascalia, std::array<const char16_t *, 4> caselle,
                                std::array<int, 4> valori)
{
    return {VideoCampo::Scelta, 0, 0, nullptr, didascalia, 0, ListaCampo::Nessuna, nullptr, caselle, valori};
}
// A choice in a module window's grid: its place the question's column.
constexpr ControlloCampo SceltaOZero(int ordine, const char16_t *didascalia,
                                     std::array<const char16_t *, 4> caselle, std::array<int, 4> valori)
{
    return {VideoCampo::SceltaOZero, 0, ordine, nullptr, didascalia, 0, ListaCampo::Nessuna, nullptr, caselle, valori};
}
constexpr ControlloCampo SceltaMantenuta(int ordine, const char16_t *didascalia,
                                         std::array<const char16_t *, 4> caselle, std::array<int, 4> valori)
{
    return {VideoCampo::Scelta, 0, ordine, nullptr, didascalia, 0, ListaCampo::Nessuna, nullptr, caselle, valori};
}
// A group of boxes of a kind that names its boxes, as many as the list holds.
constexpr ControlloCampo Elenco(VideoCampo tipo, const char16_t *const *caselle, const int *valori = nullptr)
{
    ControlloCampo c{tipo};
    c.elenco = caselle;
    c.valoriElenco = valori;
    return c;
}
constexpr ControlloCampo Griglia(const char16_t *nome) { return {VideoCampo::Griglia, 0, 0, nome}; }
constexpr ControlloCampo Combo(const char16_t *nome, const char16_t *didascalia)
{
    return {VideoCampo::Lista, 0, 0, nome, didascalia};
}
constexpr ControlloCampo Edit(const char16_t *nome, const char16_t *didascalia, int limite)
{
    return {VideoCampo::TestoTalQuale, 0, 0, nome, didascalia, limite};
}
} // namespace video

namespace stampa {
constexpr StampaCampo Tri(int ordine, const char16_t *si, const char16_t *no)
{
    return {RegolaStampa::Tri, ordine, si, no};
}
constexpr StampaCampo Spunta(int ordine, const char16_t *k) { return {RegolaStampa::Spunta, ordine, k}; }
constexpr StampaCampo Lato(int ordine, const char16_t *dx, const char16_t *sx)
{
    return {RegolaStampa::Lato, ordine, dx, sx};
}
constexpr StampaCampo LatoSxDx(int ordine, const char16_t *sx, const char16_t *dx)
{
    return {RegolaStampa::LatoSxDx, ordine, sx, dx};
}
constexpr StampaCampo Testo(int ordine, const char16_t *k) { return {RegolaStampa::Testo, ordine, k}; }
constexpr StampaCampo TestoSeDato(int ordine, const char16_t *k) { return {RegolaStampa::TestoSeDato, ordine, k}; }
constexpr StampaCampo Numero(int ordine, const char16_t *k) { return {RegolaStampa::Numero, ordine, k}; }
constexpr StampaCampo NumeroSeDato(int ordine, const char16_t *k) { return {RegolaStampa::NumeroSeDato, ordine, k}; }
constexpr StampaCampo NumeroSeMaggiore(int ordine, const char16_t *k)
{
    return {RegolaStampa::NumeroSeMaggiore, ordine, k};
}
constexpr StampaCampo SiNoLati(int ordine, const char16_t *prefisso)
{
    return {RegolaStampa::SiNoLati, ordine, prefisso};
}
constexpr StampaCampo TriSempre(int ordine, const char16_t *si, const char16_t *no)
{
    return {RegolaStampa::TriSempre, ordine, si, no};
}
constexpr StampaCampo TriSempreNoPrima(int ordine, const char16_t *si, const char16_t *no)
{
    return {RegolaStampa::TriSempreNoPrima, ordine, si, no};
}
constexpr StampaCampo NumeroOVuoto(int ordine, const char16_t *k) { return {RegolaStampa::NumeroOVuoto, ordine, k}; }
constexpr StampaCampo Risposta(int ordine, const char16_t *prima, const char16_t *seconda,
                               std::array<const char16_t *, 2> risposte)
{
    return {RegolaStampa::Risposta, ordine, prima, seconda, risposte};
}
constexpr StampaCampo SiNoTesto(int ordine, const char16_t *k) { return {RegolaStampa::SiNoTesto, ordine, k}; }
constexpr StampaCampo Codici(int ordine, const char16_t *const *codici)
{
    return {RegolaStampa::Codici, ordine, nullptr, nullptr, {}, codici};
}
constexpr StampaCampo CodiciDaZero(int ordine, const char16_t *const *codici)
{
    return {RegolaStampa::CodiciDaZero, ordine, nullptr, nullptr, {}, codici};
}
constexpr StampaCampo CodiciSempre(int ordine, const char16_t *const *codici)
{
    return {RegolaStampa::CodiciSempre, ordine, nullptr, nullptr, {}, codici};
}
constexpr StampaCampo Altrove() { return {RegolaStampa::Altrove}; }
} // namespace stampa

// The names of the controls of a field: both of a pair, none when shown elsewhere.
QStringList NomiControlli(const ControlloCampo &c);

// The bookmark keys a field may give.
QStringList ChiaviStampa(const StampaCampo &s);

// The lines of one field for a number, a tick or a text as the rule reads it.
void RigheCampo(QStringList &righe, const StampaCampo &s, int numero, bool spunta, const QString &testo);

template<class R> void RigheCampo(QStringList &righe, const R &r, const CampoModulo<R> &campo)
{
    using M = typename core::TabellaColonne<R>::Membro;
    const M &m = campo.colonna.membro;
    const auto *numero = std::get_if<int R::*>(&m);
    const auto *spunta = std::get_if<bool R::*>(&m);
    const auto *testo = std::get_if<QString R::*>(&m);
    RigheCampo(righe, campo.stampa, numero ? r.**numero : 0, spunta ? r.**spunta : false,
               testo ? r.**testo : QString());
}

// The caption of the row whose control is `nome`; empty when no row has that control.
template<class R> QString DidascaliaDi(QStringView nome)
{
    for (const CampoModulo<R> &c : R::Campi())
        if (c.controllo.nome && nome == QStringView(c.controllo.nome))
            return c.controllo.didascalia ? QString::fromUtf16(c.controllo.didascalia) : QString();
    return QString();
}

// The rows in the order a key of theirs gives (the print's, the window's).
template<class R, class Chiave>
std::vector<const CampoModulo<R> *> InOrdine(const std::vector<CampoModulo<R>> &campi, Chiave chiave)
{
    std::vector<const CampoModulo<R> *> in;
    in.reserve(campi.size());
    for (const CampoModulo<R> &c : campi)
        in.push_back(&c);
    std::stable_sort(in.begin(), in.end(), [&](const auto *a, const auto *b) { return chiave(*a) < chiave(*b); });
    return in;
}

// Past the place of every field: the end of a run that takes the rest.
inline constexpr int kOltreUltimoPosto = std::numeric_limits<int>::max();

// The printed lines of the fields whose place is from `da` up to before `a`, in the print's
// order: a print that puts lines of its own between the fields prints them in runs.
template<class R>
void RigheCampi(QStringList &righe, const R &r, const std::vector<CampoModulo<R>> &campi, int da, int a)
{
    for (const CampoModulo<R> *c : InOrdine(campi, [](const CampoModulo<R> &x) { return x.stampa.ordine; }))
        if (c->stampa.ordine >= da && c->stampa.ordine < a)
            RigheCampo(righe, r, *c);
}

// The printed lines of every field of the record, in the print's order.
template<class R> void RigheCampi(QStringList &righe, const R &r, const std::vector<CampoModulo<R>> &campi)
{
    RigheCampi(righe, r, campi, std::numeric_limits<int>::min(), kOltreUltimoPosto);
}

} // namespace vorkan::records
