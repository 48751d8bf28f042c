#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>
#include <QStringList>

class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
} // namespace vorkan::core

namespace vorkan::forms {

// Up to twenty blood and urine exams ("ESAMI URINE / SANGUE") asked beside a request.
class TF_EsamiExtraRichiesti : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_EsamiExtraRichiesti(core::Database *db, QWidget *parent = nullptr);

    // Every combo filled again with the entries, each keeping the text it showed.
    void Riempi();
    // The non-empty combo texts, combo 1 first.
    QStringList EsamiScelti() const;

    QList<core::TML_ComboBox *> MLCB_Esame;
    QToolButton *SB_AddMansione;

public slots:
    void I_ConfermaClick() override { accept(); }
    void SB_AddMansioneClick();

private:
    core::Database *m_db;
};

// Shows the dialog; on confirmation the chosen exams are appended to esami and the
// result is true.
bool ApriEsamiExtraRichiesti(QStringList &esami, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
