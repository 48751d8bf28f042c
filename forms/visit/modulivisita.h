#pragma once

#include "core/codes/tabelle.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/visita.h"

#include <array>

namespace vorkan::forms {

// The module indicators of an open visit: they decide the pages shown, the print context
// and which module records the save writes. Every flag of the exam type by its column,
// the medical visit and the spirometry by the exam's description, the ionising radiation
// by the visit's risks.
struct ModuliVisita {
    bool visitaMedica = false;         // "VISITA MEDICA"
    bool spirometria = false;          // "SPIROMETRIA"
    bool radiazioniIonizzanti = false; // a risk of the visit is "RADIAZIONI IONIZZANTI"
    std::array<bool, core::NumeroFlagEsame> flag{};

    bool Ha(core::FlagEsame f) const { return flag[size_t(f)]; }
    // Whether the exam-module kind belongs to the visit (see records::ModuloPrevisto).
    bool Prevede(records::ModuloEsame modulo) const
    {
        return records::ModuloPrevisto(modulo, spirometria, [this](core::FlagEsame f) { return Ha(f); });
    }
    // The indicators of the exam-type entry; the ionising radiation stays off.
    static ModuliVisita DaEsame(const core::TR_Tabelle &esame)
    {
        ModuliVisita m;
        m.visitaMedica = esame.GetDESCRIZ() == u"VISITA MEDICA"_qs;
        m.spirometria = esame.GetDESCRIZ() == u"SPIROMETRIA"_qs;
        for (int i = 0; i < core::NumeroFlagEsame; ++i)
            m.flag[size_t(i)] = esame.GetFlag(core::FlagEsame(i));
        return m;
    }
};

} // namespace vorkan::forms
