#pragma once

// The check-list of a visit's chronic conditions by body system ("Patologie"): it edits the
// visit's VIS_NORMOPATOLOGIE record in memory and can turn the ticked conditions into one
// line for the pathological anamnesis.

#include "forms/visit/finestramodulovisita.h"

#include <span>

class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_ComboBox;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_Normopatologia;
}

namespace vorkan::forms {

// One condition of the window: its group box (index), control, caption, the hint the copy
// text uses (nullptr: the caption) and its column. A side condition is a list of sides
// with a label, whose caption the copy text uses.
struct PatologiaVisita {
    int gruppo;
    const char16_t *controllo;
    const char16_t *didascalia;
    const char16_t *suggerimento;
    bool (records::TR_Vis_Normopatologia::*leggi)() const = nullptr;
    void (records::TR_Vis_Normopatologia::*scrivi)(bool) = nullptr;
    int (records::TR_Vis_Normopatologia::*leggiLato)() const = nullptr;
    void (records::TR_Vis_Normopatologia::*scriviLato)(int) = nullptr;
    bool Lato() const { return leggiLato != nullptr; }
};

// The group boxes' captions and the 75 conditions in the copy text's order.
std::span<const char16_t *const> GruppiPatologieVisita();
std::span<const PatologiaVisita> PatologieVisita();

class TF_GesVisPatologie : public TF_ModuloVisita
{
    Q_OBJECT
public:
    explicit TF_GesVisPatologie(QWidget *parent = nullptr);

    QToolButton *PSB_CopiaPatologie;

    // A condition's control (a TML_CheckBox, or a TML_ComboBox for a side) by its index in
    // PatologieVisita.
    QWidget *Controllo(int indice) const { return m_controlli.value(indice); }

    // The lists and the controls from the record; the copy button shown only with mostraCopia.
    void CaricaDati(const records::TR_Vis_Normopatologia &record, bool mostraCopia);
    // The controls into the record: a side without a selection is 0.
    void SalvaDati(records::TR_Vis_Normopatologia &record) const;
    // The text of the last press of the copy button (empty before).
    QString TestoCopia() const { return m_testoCopia; }

public slots:
    // The hints of the ticked conditions and "<label> <side>" of the chosen sides, joined by ", ".
    void PSB_CopiaPatologieClick();

private:
    QList<QWidget *> m_controlli;
    QString m_testoCopia;
};

// Opens the window on the record; on "&Conferma" the record takes the screen, testoCopia the
// copy text, and the answer is true. Otherwise the record and the text stay as they were.
bool ApriGesVisPatologie(records::TR_Vis_Normopatologia &record, bool mostraCopia, QString &testoCopia,
                         QWidget *parent = nullptr);

} // namespace vorkan::forms
