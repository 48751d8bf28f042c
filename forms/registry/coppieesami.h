#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::forms {

// An exam (code-table kind 24) with its periodicity (kind 47).
struct CoppiaEsame {
    int esame = 0;
    int periodicita = 0;
    bool operator==(const CoppiaEsame &) const = default;
};

// Lines of an exam list (MLCB_Esame1, 2, ...) beside a periodicity list (MLCB_Scadenza1, 2,
// ...) under the labels "Esame" and "Periodicità", laid out in Griglia; each item carries
// its entry's code. Line n is index n - 1.
class CoppieEsami
{
public:
    // The lists are named nomeEsame and nomeScadenza followed by the line number.
    CoppieEsami(QWidget *parent, int linee, const QString &nomeEsame = u"MLCB_Esame"_qs,
                const QString &nomeScadenza = u"MLCB_Scadenza"_qs);

    // Every line gets the visible exams and periodicities by description, with an empty
    // item of code 0 at the end when conVuota; nothing is selected.
    [[nodiscard]] core::Esito Carica(bool conVuota);
    // Selects the codes in the line; a stored code no longer offered is read and added, so
    // that it shows and is kept (code 0 leaves no choice).
    [[nodiscard]] core::Esito Seleziona(int indice, const CoppiaEsame &coppia);
    // The codes of the selected items (0 where none is selected).
    CoppiaEsame Coppia(int indice) const;
    // Both lists of the line show a text.
    bool Completa(int indice) const;
    int Conta() const { return int(MLCB_Esame.size()); }
    // Every list, line by line, for the dialog's keys.
    QList<QWidget *> Controlli() const;

    QGridLayout *Griglia;
    QList<core::TML_ComboBox *> MLCB_Esame;
    QList<core::TML_ComboBox *> MLCB_Scadenza;
};

// The list has an item chosen that shows a text.
bool MostraTesto(const QComboBox *combo);

} // namespace vorkan::forms
