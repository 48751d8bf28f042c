#pragma once

#include "forms/visit/pagine/paginacampi.h"

namespace vorkan::forms {

// "Radiazioni Ionizzanti": the exposed worker's record of the visit (VIS_RAD_ION), its
// exposures, doses and fitness judgement. The risks of the visit switch the page on; the
// window keeps that link.
class PaginaRadiazioniIonizzanti : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaRadiazioniIonizzanti(QWidget *parent);

    // The fitness judgement's three answers besides the lists of the base.
    void Prepara() override;
    // For the visit's type (1 preventive, 2 periodic, 3 extraordinary, 0 none): the period of
    // reference only for a periodic or extraordinary visit, the previous exposures only for a
    // preventive one.
    void MostraPerTipoVisita(int tipo);
};

} // namespace vorkan::forms
