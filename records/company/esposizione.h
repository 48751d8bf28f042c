#pragma once

// A risk with its exposure (the risk, its value with unit, the time with unit, a note):
// the columns that a department job role's risks, an employee's own risks and a visit's
// risks share, their entries (kinds 45, 66, 67, re-read on every call) and their XML
// children. Base is the record base the table's class builds on.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "records/company/campi.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// The exposure as its XML children show it: the risk and the two units by description.
struct FigliEsposizione {
    QString rischio;
    QString unitaRischio;
    QString valoreRischio;
    QString unitaTempo;
    int valoreTempo = 0;
    QString note;
};
// The six children: descrizione, UMiRis, ValRis, UMiTem, ValTem, NotRis.
void ScriviFigliEsposizioneXML(const pugi::xml_node &nodo, const FigliEsposizione &figli);

template<class Base> class ConEsposizione : public Base
{
public:
    static constexpr int LunghezzaVAL_RIS = 10;
    static constexpr int LunghezzaNOT_RIS = 255;

    int GetCOD_RIS() const { return m_COD_RIS; }
    void SetCOD_RIS(int v) { m_COD_RIS = v; }
    int GetUMI_RIS() const { return m_UMI_RIS; }
    void SetUMI_RIS(int v) { m_UMI_RIS = v; }
    QString GetVAL_RIS() const { return m_VAL_RIS; }
    void SetVAL_RIS(const QString &v) { m_VAL_RIS = TagliaTesto(v, LunghezzaVAL_RIS); }
    int GetUMI_TEM() const { return m_UMI_TEM; }
    void SetUMI_TEM(int v) { m_UMI_TEM = v; }
    int GetVAL_TEM() const { return m_VAL_TEM; }
    void SetVAL_TEM(int v) { m_VAL_TEM = v; }
    QString GetNOT_RIS() const { return m_NOT_RIS; }
    void SetNOT_RIS(const QString &v) { m_NOT_RIS = TagliaTesto(v, LunghezzaNOT_RIS); }

    core::TR_RischioDipendente *GetRischio() { return CaricaVoce(m_rischio, *this, m_COD_RIS); }
    core::TR_UnitaMisuraRischi *GetUnitaMisuraRischio() { return CaricaVoce(m_unitaRischio, *this, m_UMI_RIS); }
    core::TR_UnitaMisuraTempo *GetUnitaMisuraTempo() { return CaricaVoce(m_unitaTempo, *this, m_UMI_TEM); }

    // The six columns in the table of R (a class built on this one): COD_RIS (a key
    // line), UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS, in this order.
    template<class R> static std::array<typename core::TabellaColonne<R>::Colonna, 6> ColonneEsposizione()
    {
        using T = core::TabellaColonne<R>;
        return {
            T::Intero("COD_RIS", &ConEsposizione::m_COD_RIS).Chiave(),
            T::Intero("UMI_RIS", &ConEsposizione::m_UMI_RIS),
            T::Testo("VAL_RIS", &ConEsposizione::m_VAL_RIS, LunghezzaVAL_RIS),
            T::Intero("UMI_TEM", &ConEsposizione::m_UMI_TEM),
            T::Intero("VAL_TEM", &ConEsposizione::m_VAL_TEM),
            T::Testo("NOT_RIS", &ConEsposizione::m_NOT_RIS, LunghezzaNOT_RIS),
        };
    }

protected:
    using Base::Base;

    // The six XML children, from the entries and the values.
    void ScriviEsposizioneXML(const pugi::xml_node &nodo)
    {
        ScriviFigliEsposizioneXML(nodo,
                                  {GetRischio()->GetDESCRIZ(), GetUnitaMisuraRischio()->GetDESCRIZ(), m_VAL_RIS,
                                   GetUnitaMisuraTempo()->GetDESCRIZ(), m_VAL_TEM, m_NOT_RIS});
    }

private:
    int m_COD_RIS = 0;
    int m_UMI_RIS = 0;
    QString m_VAL_RIS;
    int m_UMI_TEM = 0;
    int m_VAL_TEM = 0;
    QString m_NOT_RIS;
    std::unique_ptr<core::TR_RischioDipendente> m_rischio;
    std::unique_ptr<core::TR_UnitaMisuraRischi> m_unitaRischio;
    std::unique_ptr<core::TR_UnitaMisuraTempo> m_unitaTempo;
};

namespace dettaglio {

template<class R, class C, std::size_t... I, std::size_t... J, std::size_t... K>
core::TabellaColonne<R> UnisciColonne(const C *prima, const std::array<C, 6> &esposizione, const C *dopo,
                                      std::index_sequence<I...>, std::index_sequence<J...>, std::index_sequence<K...>)
{
    return {prima[I]..., esposizione[J]..., dopo[K]...};
}

} // namespace dettaglio

// The column table of R, a record of a risk: the columns before the exposure, its six
// columns, then the columns after it.
template<class R, std::size_t N, std::size_t M>
core::TabellaColonne<R> TabellaConEsposizione(const typename core::TabellaColonne<R>::Colonna (&prima)[N],
                                              const typename core::TabellaColonne<R>::Colonna (&dopo)[M])
{
    return dettaglio::UnisciColonne<R>(prima, R::template ColonneEsposizione<R>(), dopo, std::make_index_sequence<N>(),
                                       std::make_index_sequence<6>(), std::make_index_sequence<M>());
}

} // namespace vorkan::records
