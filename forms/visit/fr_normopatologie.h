#pragma once

// The pre-existing conditions of a visit (VIS_NORMOPATOLOGIE) laid out by body system:
// eleven group boxes, each with its memo of normal findings and its conditions. The visit
// window places it on its objective-exam page; the conditions statistic edits its filter
// with it.

#include <QWidget>

#include <span>

class QLabel;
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

class TFR_Normopatologie : public QWidget
{
    Q_OBJECT
public:
    // nullptr is the data module's database (the defaults of "Imp.default Normo").
    explicit TFR_Normopatologie(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The memos of normal findings.
    core::TML_Memo *MLM_Cardiovascolare, *MLM_Respiratorio, *MLM_OsteoMuscolare, *MLM_Urogenitale, *MLM_Endocrino,
        *MLM_Visivo, *MLM_Uditivo, *MLM_CuteAnnessi, *MLM_SistemaNervoso, *MLM_Organi_Ipocondriaci, *MLM_Altro;
    // The six graded conditions, filled by the window that shows the frame.
    core::TML_ComboBox *MLCB_Sindrome_Tunnel_Carpale, *MLCB_Meniscectomia, *MLCB_Lesioni_Cuffia_Rotatori,
        *MLCB_Epicondilite, *MLCB_ParestesieAS, *MLCB_ParestesieAI;
    core::TML_GroupBox *MLGB_Altro;
    // "Pulisci Normo" and "Imp.default Normo".
    QToolButton *I_DelNormo;
    QToolButton *I_SetDefNormo;

    // The group box of a body system, its memo and a condition's control (a TML_CheckBox,
    // or for a graded condition its TML_ComboBox), by their index in the tables above.
    core::TML_GroupBox *Gruppo(int indice) const;
    core::TML_Memo *Memo(int indice) const;
    QWidget *Condizione(int indice) const;
    // Every check box and combo of the conditions, in the table's order.
    QList<QWidget *> Controlli() const;

public slots:
    // Empties the eleven memos; the conditions stay.
    void I_DelNormoClick();
    // After the question, the memos take the practice's default findings (NORMOPATOLOGIE)
    // on a white background, every condition is cleared and every side combo set to its
    // first entry. A defaults row that cannot be read is told and changes nothing.
    void I_SetDefNormoClick();

private:
    core::Database *m_db;
    QList<core::TML_GroupBox *> m_gruppi;
    QList<core::TML_Memo *> m_memo;
    QList<QWidget *> m_condizioni;
};

} // namespace vorkan::forms
