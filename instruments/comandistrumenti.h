#pragma once

// The visit window's instrument buttons and the routine of each, by the button's object
// name, and the showing step of the stored instrument pictures. The program installs one
// ComandiStrumenti as the visit window's StrumentiVisita.

#include "forms/visit/strumentivisita.h"

namespace vorkan::instruments {

class ComandiStrumenti final : public forms::StrumentiVisita
{
public:
    bool HaComando(const QString &pulsante) const override;
    void EseguiComando(const QString &pulsante, forms::TF_Visita &finestra) override;
    void MostraImmaginiStrumenti(forms::TF_Visita &finestra) override;
};

} // namespace vorkan::instruments
