#pragma once

#include "core/ui/aiutiinput.h"

#include <QDialog>
#include <QList>

class QTableWidget;

namespace vorkan::forms {

// The outcome of a series of operations: one row per operation with its success or
// failure mark.
class TF_RisultatoListaOperazioniEffettuate : public QDialog
{
    Q_OBJECT
public:
    explicit TF_RisultatoListaOperazioniEffettuate(QWidget *parent = nullptr);

    // One row per line; a line whose attached number is 1 succeeded.
    void Imposta(const QList<core::VoceElenco> &righe);

    QTableWidget *ASG_Esiti;
};

// Shows the dialog modally over the active window.
void MostraRisultatoOperazioni(const QList<core::VoceElenco> &righe);

} // namespace vorkan::forms
