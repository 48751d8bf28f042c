#pragma once

#include "forms/registry/listaordinabile.h"

#include <memory>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Tabsheet_Visita_Medica;
}

namespace vorkan::forms {

// The order of the medical-visit sections ("Schede visita medica") for preventive
// (contesto 1) or periodic (2) visits: row r of the grid is the section at position r.
class TF_SchedeVisitaMedica : public ListaOrdinabile
{
    Q_OBJECT
public:
    TF_SchedeVisitaMedica(int contesto, core::Database *db = nullptr, QWidget *parent = nullptr);
    ~TF_SchedeVisitaMedica() override;

    // Loads the order (a first use stores the default one) and fills the grid; false
    // after telling a failed read.
    [[nodiscard]] bool Carica();

public slots:
    // Each row's section takes the row's position; sections not listed keep theirs.
    void I_ConfermaClick() override;

private:
    std::unique_ptr<records::TR_Tabsheet_Visita_Medica> m_schede;
    bool m_variante;
};

// Opens the window for an administrator (anybody else is told and nothing opens); true
// when the new order was confirmed and stored.
bool ApriSchedeVisitaMedica(int contesto, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
