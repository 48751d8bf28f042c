#pragma once

#include <QDialog>

class QToolButton;

namespace vorkan::core {
class Database;
class TFiltroVisitaNormopatologie;
} // namespace vorkan::core
namespace vorkan::forms {
class TFR_Normopatologie;
}

namespace vorkan::reports {

// "Statistiche: Normopatologie": the visit's checklist of pre-existing conditions, without
// its memos, as the conditions of the statistic.
class TF_StatisticheNormopatologie : public QDialog
{
    Q_OBJECT
public:
    explicit TF_StatisticheNormopatologie(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The filter's conditions into the controls, and back.
    void MostraFiltro(const core::TFiltroVisitaNormopatologie &filtro);
    void LeggiFiltro(core::TFiltroVisitaNormopatologie &filtro) const;

    forms::TFR_Normopatologie *FR_Normopatologie;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// Edits the conditions of the filter; true when confirmed, the filter then holding the
// choices. On cancel the filter stays as it was.
bool ApriStatisticheNormopatologie(core::TFiltroVisitaNormopatologie &filtro, QWidget *parent = nullptr,
                                   core::Database *db = nullptr);

} // namespace vorkan::reports
