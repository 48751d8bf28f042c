#pragma once

// The musculoskeletal questionnaire of a visit ("Questionario Apparato Muscolo
// Scheletrico"): nine body regions, three questions each, and the conclusions. It edits
// the visit's VIS_QUE_MUS_SCH record in memory and prints it as document 87.

#include "forms/visit/finestramodulovisita.h"

class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_QueMusSch;
}

namespace vorkan::forms {

class TF_QueAppMusSch : public TF_ModuloVisita
{
    Q_OBJECT
public:
    explicit TF_QueAppMusSch(QWidget *parent = nullptr);

    QToolButton *SB_QueMusSch_TuttiNo;
    core::TML_Memo *MLM_Conclusioni;

    // The record edited (the caller keeps it), the employee and the visit date of the print.
    void ImpostaParametri(records::TR_Vis_QueMusSch &record, int dipendente, const QDate &dataVisita);
    // The box of each answer's value (none for a three-state 0 and for a side 4), the
    // conclusions into the memo.
    void CaricaDatiAVideo();
    // Each group's value; a side group with no box ticked keeps the record's value.
    void SalvaDatiDaVideo() override;

public slots:
    // A ticked box unticks the other boxes of its group (by the suffix of its name).
    void CtrlQMS(QCheckBox *casella);
    // "No" to the 12-month question of every region.
    void SB_QueMusSch_TuttiNoClick();
    void PSB_StampaClick();

protected:
    std::optional<QString> ControllaDati() const override;

private:
    void SalvaIn(records::TR_Vis_QueMusSch &record) const;

    records::TR_Vis_QueMusSch *m_record = nullptr;
};

// Opens the window on the record. On "&Conferma" the record takes the screen and, with the
// practice setting DEF_RIS_CON, risultato the trimmed conclusions; true then.
bool ApriQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch &record, int dipendente, QString &risultato,
                                        const QDate &dataVisita, QWidget *parent = nullptr);

} // namespace vorkan::forms
