#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>

class QPlainTextEdit;

namespace vorkan::forms {

// The normal findings an objective exam starts from (NORMOPATOLOGIE, one row): one text
// per body apparatus.
class TF_Gestione_Normopatologie : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_Gestione_Normopatologie(QWidget *parent = nullptr);

    // Puts the stored texts into the memos; false after telling a failed read.
    [[nodiscard]] bool Carica();

    // The eleven memos, in the order of the table's columns.
    QList<QPlainTextEdit *> Memo;

    QPlainTextEdit *MemoDi(const QString &nome) const;

public slots:
    void I_ConfermaClick() override;
};

// Opens the dialog and saves the texts on confirmation; true when confirmed.
bool ApriNormopatologie(QWidget *parent = nullptr);

} // namespace vorkan::forms
