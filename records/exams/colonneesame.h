#pragma once

// Integer columns of the exam records stored as the number held but read through a
// check: a SMALLINT kept as its low 16 bits, an answer number outside its list read as
// not answered. Used as a column's Conversione with the member as template argument.

#include "core/db/valore.h"

namespace vorkan::records {

template<class> struct ClasseDelMembro;
template<class R, class T> struct ClasseDelMembro<T R::*> {
    using Tipo = R;
};
template<auto M> using ProprietarioDi = typename ClasseDelMembro<decltype(M)>::Tipo;

template<auto M> core::Valore ScriviIntero(const ProprietarioDi<M> &r) { return core::Valore(r.*M); }

// An unsigned 16-bit field: the low 16 bits of what the row holds.
template<auto M> void LeggiBassi16(ProprietarioDi<M> &r, const core::Valore &v) { r.*M = v.toInt() & 0xFFFF; }

// A listed answer number through its decoder (0 for anything else, NULL included).
template<auto M, int (*Decodifica)(int)> void LeggiRisposta(ProprietarioDi<M> &r, const core::Valore &v)
{
    r.*M = Decodifica(v.toInt());
}

} // namespace vorkan::records
