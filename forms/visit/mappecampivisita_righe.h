#pragma once

// The short constructors of the field-map rows and the mapped tables' names, for the
// files that write the map table (mappecampivisita*.cpp) only.

#include "forms/visit/mappecampivisita.h"
#include "records/exams/campimodulo.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vorkan::forms::righecampi {

using R = RegolaCampo;
using G = GruppoCampi;

inline constexpr CampoVisita C(G g, const char16_t *tab, const char16_t *col, R r, const char16_t *ctl)
{
    return {g, tab, col, r, {ctl, nullptr, nullptr, nullptr}, {}, nullptr};
}
// A strict integer, named in its message.
inline constexpr CampoVisita S(G g, const char16_t *tab, const char16_t *col, const char16_t *ctl, const char16_t *nome)
{
    return {g, tab, col, R::InteroStretto, {ctl, nullptr, nullptr, nullptr}, {}, nome};
}
inline constexpr CampoVisita D(G g, const char16_t *tab, const char16_t *col, const char16_t *ctl,
                               const char16_t *formato)
{
    return {g, tab, col, R::Decimale, {ctl, nullptr, nullptr, nullptr}, {}, formato};
}
inline constexpr CampoVisita P(G g, const char16_t *tab, const char16_t *col, R r, const char16_t *si,
                               const char16_t *no)
{
    return {g, tab, col, r, {si, no, nullptr, nullptr}, {1, 2, 0, 0}};
}
inline constexpr CampoVisita L2(G g, const char16_t *tab, const char16_t *col, R r, const char16_t *a, int va,
                                const char16_t *b, int vb)
{
    return {g, tab, col, r, {a, b, nullptr, nullptr}, {va, vb, 0, 0}};
}

// Up to four boxes with their values (a choice, a side, the ear-wax letters).
inline constexpr CampoVisita B(G g, const char16_t *tab, const char16_t *col, R r,
                               std::array<const char16_t *, 4> caselle, std::array<int, 4> valori = {})
{
    return {g, tab, col, r, caselle, valori};
}

// The rule of a page's control of a module's field table; none for the module windows'
// own kinds, which the visit window does not map.
inline std::optional<R> RegolaDelCampo(records::VideoCampo tipo)
{
    switch (tipo) {
    case records::VideoCampo::Lista:
        return R::Codice;
    case records::VideoCampo::Spunta:
        return R::Casella;
    case records::VideoCampo::ListaOZero:
        return R::CodiceOZero;
    case records::VideoCampo::Intero:
        return R::Intero;
    case records::VideoCampo::TestoTalQuale:
    case records::VideoCampo::Nota:
        return R::Testo;
    case records::VideoCampo::Testo:
    case records::VideoCampo::NotaMemorizzataTrim:
        return R::TestoMemorizzatoTrim;
    case records::VideoCampo::TestoTrim:
    case records::VideoCampo::NotaTrim:
        return R::TestoTrim;
    case records::VideoCampo::Coppia:
        return R::Coppia;
    case records::VideoCampo::CoppiaNoPrima:
        return R::CoppiaNoPrimaMantenuta;
    case records::VideoCampo::Scelta:
        return R::SceltaMantenuta;
    case records::VideoCampo::SceltaOZero:
        return R::Scelta;
    case records::VideoCampo::Data:
        return R::Data;
    case records::VideoCampo::Casella12:
        return R::Casella12;
    case records::VideoCampo::InteroAParte:
        return R::InteroMostratoAParte;
    case records::VideoCampo::InteroStretto:
        return R::InteroStretto;
    case records::VideoCampo::Casella10:
        return R::Casella10;
    case records::VideoCampo::RadioSiNo:
        return R::RadioSiNo;
    case records::VideoCampo::CaselleLettere:
        return R::CaselleLettere;
    case records::VideoCampo::LatoONonRicorda:
        return R::Lato;
    case records::VideoCampo::UditoRiferito:
        return R::UditoRiferito;
    default:
        return std::nullopt;
    }
}

// Which order a module's rows take in the map: the showing and the storing walk the map in
// its order, the page lays them out by their place.
enum class OrdineRighe : quint8 {
    Tabella, // the table's
    Posto,   // their place on the page, where the map always walked them so (a module whose
             // window order is not its columns')
};

// The rows of a module whose fields stand in one table, of those kinds. A section given
// takes only its rows (a module shown over two pages).
template<class Record>
void AggiungiCampiTabella(std::vector<CampoVisita> &campi, G gruppo, std::initializer_list<records::VideoCampo> tipi,
                          int sezione = -1, OrdineRighe ordine = OrdineRighe::Tabella)
{
    using Campo = records::CampoModulo<Record>;
    const auto posto = [ordine](const Campo &x) { return ordine == OrdineRighe::Posto ? x.controllo.ordine : 0; };
    for (const Campo *riga : records::InOrdine(Record::Campi(), posto)) {
        const Campo &c = *riga;
        if (const std::optional<R> regola = RegolaDelCampo(c.controllo.tipo);
            regola && std::find(tipi.begin(), tipi.end(), c.controllo.tipo) != tipi.end()
            && (sezione < 0 || c.controllo.sezione == sezione))
        {
            // The table's names live as long as the program.
            const char16_t *colonna = QStringView(c.colonna.def.nome).utf16();
            if (c.controllo.caselle[0])
                campi.push_back(B(gruppo, Record::Tabella, colonna, *regola, c.controllo.caselle, c.controllo.valori));
            else
                campi.push_back(c.controllo.nome2
                                    ? P(gruppo, Record::Tabella, colonna, *regola, c.controllo.nome, c.controllo.nome2)
                                    : C(gruppo, Record::Tabella, colonna, *regola, c.controllo.nome));
            campi.back().didascalia = c.controllo.didascalia;
            if (c.controllo.nomeMessaggio)
                campi.back().formato = c.controllo.nomeMessaggio;
        }
    }
}

inline constexpr const char16_t *VIS = u"VISITE";
inline constexpr const char16_t *PER = u"VIS_ANAM_PER";
inline constexpr const char16_t *INV = u"VIS_INVALIDITA";
inline constexpr const char16_t *NOR = u"VIS_NORMOPATOLOGIE";
inline constexpr const char16_t *A3B = u"VIS_ESITI_A3B";
inline constexpr const char16_t *VMD = u"VIS_VM_DROGHE";
inline constexpr const char16_t *NAS = u"VIS_DIS_NAS";
inline constexpr const char16_t *RAD = u"VIS_RAD_ION";

} // namespace vorkan::forms::righecampi
