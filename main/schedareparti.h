#pragma once

#include "main/schedalista.h"

namespace vorkan::main {

// The departments' tab: its list with the "Modifica" and "Cancella" commands of the department
// selected, run over the selection the window keeps.
class SchedaReparti final : public SchedaLista
{
    Q_OBJECT
public:
    SchedaReparti(ContestoSchede &contesto, QWidget *parent);

    // The department opened under its lock, unless its company is closed to this installation;
    // the list reloaded after.
    void Modifica();
    // Refused on the slave and to users without administrative rights; asked first; refused
    // again when the settings keep departments with employees.
    void Cancella();

private:
    ContestoSchede &m_contesto;
};

} // namespace vorkan::main
