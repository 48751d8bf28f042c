#pragma once

// A risk with its exposure (the risk, its value with unit, the time with unit, a note):
// the columns that a department job role's risks, an employee's own risks and a visit's
// risks share, their entries (kinds 45, 66, 67, re-read on every call) and their XML
// children. Base is the record base the table's class builds on.

#include "core/codes/tipitabella.h"
#include "core/db/myrecord.h"
#include "records/company/campi.h"
#include "records/company/scritturaxml.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <utility>

namespace vorkan::records {

template<class Base>
class ConEsposizione : public Base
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

protected:
    template<class... Argomenti>
    explicit ConEsposizione(Argomenti &&...argomenti) : Base(std::forward<Argomenti>(argomenti)...)
    {
    }

    // COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS, in this order.
    void AggiungiValoriEsposizione()
    {
        this->AggiungiValore(u"COD_RIS"_qs, m_COD_RIS);
        this->AggiungiValore(u"UMI_RIS"_qs, m_UMI_RIS);
        this->AggiungiValore(u"VAL_RIS"_qs, m_VAL_RIS);
        this->AggiungiValore(u"UMI_TEM"_qs, m_UMI_TEM);
        this->AggiungiValore(u"VAL_TEM"_qs, m_VAL_TEM);
        this->AggiungiValore(u"NOT_RIS"_qs, m_NOT_RIS);
    }
    void LeggiEsposizione(const core::Riga &r)
    {
        m_COD_RIS = int(r.Intero(u"COD_RIS"_qs));
        m_UMI_RIS = int(r.Intero(u"UMI_RIS"_qs));
        SetVAL_RIS(r.Testo(u"VAL_RIS"_qs));
        m_UMI_TEM = int(r.Intero(u"UMI_TEM"_qs));
        m_VAL_TEM = int(r.Intero(u"VAL_TEM"_qs));
        SetNOT_RIS(r.Testo(u"NOT_RIS"_qs));
    }
    void CopiaEsposizione(const ConEsposizione &s)
    {
        m_COD_RIS = s.m_COD_RIS;
        m_UMI_RIS = s.m_UMI_RIS;
        m_VAL_RIS = s.m_VAL_RIS;
        m_UMI_TEM = s.m_UMI_TEM;
        m_VAL_TEM = s.m_VAL_TEM;
        m_NOT_RIS = s.m_NOT_RIS;
    }
    // The six children: descrizione, UMiRis, ValRis, UMiTem, ValTem, NotRis.
    void ScriviEsposizioneXML(pugi::xml_node nodo)
    {
        FiglioXML(nodo, "descrizione", GetRischio()->GetDESCRIZ());
        FiglioXML(nodo, "UMiRis", GetUnitaMisuraRischio()->GetDESCRIZ());
        FiglioXML(nodo, "ValRis", m_VAL_RIS);
        FiglioXML(nodo, "UMiTem", GetUnitaMisuraTempo()->GetDESCRIZ());
        FiglioXML(nodo, "ValTem", m_VAL_TEM);
        FiglioXML(nodo, "NotRis", m_NOT_RIS);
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

} // namespace vorkan::records
