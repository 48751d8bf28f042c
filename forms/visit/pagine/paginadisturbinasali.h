#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// "Quest. Disturbi Nasali": the nine questions of the nasal-disorders module with their
// years and durations, and the button that answers them all "No".
class PaginaDisturbiNasali : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaDisturbiNasali(QWidget *parent);
    // Where the notes' new entries go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

private:
    // Every question answered "No".
    void TuttiNo();

    QToolButton *SB_SetDefQuestDistNasali;
    QToolButton *SpeedButton3;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
