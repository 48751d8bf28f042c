#pragma once

// The pre-existing conditions of a visit (VIS_NORMOPATOLOGIE) laid out by body system:
// eleven group boxes, each with its memo of normal findings and its conditions. The visit
// window places it on its objective-exam page; the conditions statistic edits its filter
// with it.

#include <QWidget>

#include <span>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_ComboBox;
class TML_GroupBox;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Normopatologie;
}

namespace vorkan::forms {

// One body system: its group box, the caption, its memo and the NORMOPATOLOGIE column of
// the memo's default text.
struct GruppoNormopatologie {
    const char16_t *gruppo;
    const char16_t *didascalia;
    const char16_t *memo;
    const char16_t *colonnaPredefinita;
};

// One condition: the body system (index in GruppiNormopatologie), its control (a check
// box, or a combo of sides with its label), caption, VIS_NORMOPATOLOGIE column and the
// condition's full name, shown as hint.
struct CondizioneNormopatologia {
    int gruppo;
    const char16_t *controllo;
    const char16_t *didascalia;
    const char16_t *colonna;
    const char16_t *nomeCompleto;
    const char16_t *etichetta = nullptr; // the label of a side combo; none for a check box
    bool Lato() const { return etichetta != nullptr; }
};

// The eleven body systems and the 53 conditions, in the frame's order.
std::span<const GruppoNormopatologie> GruppiNormopatologie();
std::span<const CondizioneNormopatologia> CondizioniNormopatologie();
// The practice's normal finding of a body system (index in GruppiNormopatologie).
QString PredefinitoNormopatologia(const records::TR_Normopatologie &predefiniti, int gruppo);
// A findings memo red when it holds something other than its normal finding, white otherwise
// (blanks around either do not count).
void ColoraReperto(QPlainTextEdit *memo, const QString &normale);
// The question before the normal findings replace the memos; true for "Sì".
bool ConfermaRepertiPredefiniti();

class TFR_Normopatologie : public QWidget
{
    Q_OBJECT
public:
    // nullptr is the data module's database (the defaults of "Imp.default Normo").
    explicit TFR_Normopatologie(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The group box of a body system, its memo and a condition's control (a TML_CheckBox,
    // or for a graded condition its TML_ComboBox), by their index in the tables above.
    core::TML_GroupBox *Gruppo(int indice) const;
    core::TML_Memo *Memo(int indice) const;
    QWidget *Condizione(int indice) const;
    // The conditions alone, as a filter shows them: no memos, no defaults, no "Altro".
    void SoloCondizioni();

public slots:
    // Empties the eleven memos; the conditions stay.
    void I_DelNormoClick();
    // After the question, the memos take the practice's default findings (NORMOPATOLOGIE)
    // on a white background, every condition is cleared and every side combo set to its
    // first entry. A defaults row that cannot be read is told and changes nothing.
    void I_SetDefNormoClick();

private:
    core::Database *m_db;
    // "Pulisci Normo" and "Imp.default Normo".
    QToolButton *I_DelNormo;
    QToolButton *I_SetDefNormo;
    QList<core::TML_GroupBox *> m_gruppi;
    QList<core::TML_Memo *> m_memo;
    QList<QWidget *> m_condizioni;
};

} // namespace vorkan::forms
