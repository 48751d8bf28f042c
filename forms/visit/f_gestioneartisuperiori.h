#pragma once

// The upper-limb questionnaire of a visit ("Questionario Arti Superiori"): shoulder, elbow,
// wrist and hand pain, night-time and daytime paresthesias, absences, known diagnoses and
// traumas, notes and the conclusion. It edits the visit's VIS_ART_SUP record in memory and
// prints it as document 70.

#include "forms/visit/finestramodulovisita.h"

class QToolButton;

namespace vorkan::core {
class Database;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_Arti_Superiori;
}

namespace vorkan::forms {

class TF_GestioneArtiSuperiori : public TF_ModuloVisita
{
    Q_OBJECT
public:
    // nullptr is the data module's database (the new code-table entries).
    explicit TF_GestioneArtiSuperiori(QWidget *parent = nullptr, core::Database *db = nullptr);

    core::TML_Memo *MLM_Note;
    core::TML_Edit *MLE_Conclusioni;
    QToolButton *SB_NoteOperative, *SB_AddNotaOperativa, *SB_Giudizio1Rachide, *SB_AddGiudizio1, *SB_CopiaConValRis;

    void ImpostaParametri(records::TR_Vis_Arti_Superiori &record, int dipendente, const QDate &dataVisita);
    // Record to controls; no click rule runs.
    void CaricaDatiAVideo();
    // Controls to record: every column written.
    void SalvaDatiDaVideo() override;
    // The conclusion kept by "Copia la Conclusione come Valore Risultato"; nothing before.
    std::optional<QString> Risultato() const { return m_risultato; }

public slots:
    // A yes/no box: its twin unticked, the question's year, days or when edit opened by
    // "SI" and cleared and locked by "NO".
    void CheckSiNo(QCheckBox *casella);
    // A threshold criterion unticks the other two of its group.
    void CheckSogliaPositiva(QCheckBox *casella);
    void PSB_StampaClick();
    void SB_NoteOperativeClick();
    void SB_AddNotaOperativaClick();
    void SB_Giudizio1RachideClick();
    void SB_AddGiudizio1Click();
    void SB_CopiaConValRisClick();

protected:
    std::optional<QString> ControllaDati() const override;

private:
    void SalvaIn(records::TR_Vis_Arti_Superiori &record) const;
    QCheckBox *casella(const QString &nome) const;

    core::Database *m_db;
    records::TR_Vis_Arti_Superiori *m_record = nullptr;
    std::optional<QString> m_risultato;
};

// Opens the window on the record. On "&Conferma" the result text becomes, with the practice
// setting DEF_RIS_CON, the trimmed conclusion, otherwise the copied one when there is one;
// then the record takes the screen; true then.
bool ApriGestioneArtiSuperiori(records::TR_Vis_Arti_Superiori &record, int dipendente, QString &risultato,
                               const QDate &dataVisita, QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::forms
