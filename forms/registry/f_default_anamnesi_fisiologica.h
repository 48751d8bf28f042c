#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>

class QComboBox;

namespace vorkan::forms {

// The answers of the physiological anamnesis that a new visit starts from (DEF_ANAM_PER,
// one row): a code-table entry per question, the blood donor and the drug use.
class TF_Default_Anamnesi_Fisiologica : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_Default_Anamnesi_Fisiologica(QWidget *parent = nullptr);

    // Fills the lists and selects the stored answers; false after telling a failed read.
    [[nodiscard]] bool Carica();

    // The 23 code-table lists, in column order, then the two three-state lists.
    QList<QComboBox *> Liste;
    QComboBox *MLCB_Donatore;
    QComboBox *MLCB_UsoDroghe;

    QComboBox *Lista(const QString &nome) const;

public slots:
    void I_ConfermaClick() override;
};

// Opens the dialog, which saves on its own confirmation; true when confirmed.
bool ApriDefaultAnamnesiFisiologica(QWidget *parent = nullptr);

} // namespace vorkan::forms
