/*
 * Gives the visit options their texts and fills the option lists from the constant tables. Each
 * list creates one option per table row, so an option's number is its index in the table, and the
 * table's order must agree with the stored codes. MotiviDelTipoVisita picks the list of reasons
 * for a visit kind.
 */
#include "core/codes/opzionivisita.h"

#include "core/base/costanti.h"

#include <array>

namespace vorkan::core {

namespace {

// N comes from the table passed in, so the bound follows its size; a code outside it gives a null
// string instead of reading past the end.
template<size_t N> QString testo(const std::array<const char16_t *, N> &testi, int codice)
{
    return codice >= 0 && codice < int(N) ? QString::fromUtf16(testi[size_t(codice)]) : QString();
}

} // namespace

QString TO_TipoVisita::GetDescrizione() const { return testo(TipiVisita, m_codice); }
QString TO_TipoVisitaPreventiva::GetDescrizione() const { return testo(MotiviVisitaPreventiva, m_codice); }
QString TO_TipoVisitaPeriodica::GetDescrizione() const { return testo(MotiviVisitaPeriodica, m_codice); }
QString TO_TipoVisitaStraordinaria::GetDescrizione() const { return testo(MotiviVisitaStraordinaria, m_codice); }

// Here m_codice is a position, not the stored value, so the code is looked up in the table.
int TO_AmbienteAudio::GetCodice() const
{
    return m_codice < AmbientiAudiometria.size() ? AmbientiAudiometria[m_codice].Codice : -1;
}

QString TO_AmbienteAudio::GetDescrizione() const
{
    return m_codice < AmbientiAudiometria.size() ? QString::fromUtf16(AmbientiAudiometria[m_codice].Descrizione)
                                                 : QString();
}

TOL_TipoVisita::TOL_TipoVisita() { Riempi<TO_TipoVisita>(int(TipiVisita.size())); }
TOL_TipoVisitaPreventiva::TOL_TipoVisitaPreventiva()
{
    Riempi<TO_TipoVisitaPreventiva>(int(MotiviVisitaPreventiva.size()));
}
TOL_TipoVisitaPeriodica::TOL_TipoVisitaPeriodica()
{
    Riempi<TO_TipoVisitaPeriodica>(int(MotiviVisitaPeriodica.size()));
}
TOL_TipoVisitaStraordinaria::TOL_TipoVisitaStraordinaria()
{
    Riempi<TO_TipoVisitaStraordinaria>(int(MotiviVisitaStraordinaria.size()));
}
TOL_AmbienteAudio::TOL_AmbienteAudio() { Riempi<TO_AmbienteAudio>(int(AmbientiAudiometria.size())); }

std::unique_ptr<TOL_OpzioniVisita> MotiviDelTipoVisita(int tipoVisita)
{
    switch (tipoVisita) {
    case 1:
        return std::make_unique<TOL_TipoVisitaPreventiva>();
    case 2:
        return std::make_unique<TOL_TipoVisitaPeriodica>();
    case 3:
        return std::make_unique<TOL_TipoVisitaStraordinaria>();
    // Callers must test for nullptr before using the list.
    default:
        return nullptr;
    }
}

} // namespace vorkan::core
