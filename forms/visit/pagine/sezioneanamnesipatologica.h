#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::forms {

class SezioneAnamnesiFamiliare;

// "Ananmesi Patol. - Familiare": the remote pathological anamnesis with its list of usual texts
// and its pathology check list, the family anamnesis beside it.
class SezioneAnamnesiPatologica : public SezioneCampi
{
    Q_OBJECT
public:
    SezioneAnamnesiPatologica(QWidget *parent, SezioneAnamnesiFamiliare *familiare);

    [[nodiscard]] QString Anamnesi() const;
    void ImpostaAnamnesi(const QString &testo);
    // The pathology check list, which only the new objective exam uses.
    void MostraPatologie(bool visibile);
    // The current pathologies' panel below the anamneses (a practice's setting).
    void AccogliPatologieAttuali(QWidget *pannello);
    // The memo as tall as a page without the current pathologies below it.
    void MemoAlto();
    // Where the memo's new entries go.
    void ImpostaDatabase(core::Database *db);
    // A new entry of the remote pathological anamneses, its text added to the memo.
    void NuovaVoce();

signals:
    // "Patologie": the check list of the visit's pathologies, which the window opens.
    void PatologieRichieste();
    // The user typed in the memo.
    void Modificata();

private:
    QLabel *L_AnaPat;
    core::TML_Memo *MLM_AnaPat;
    QToolButton *SB_DefMsgAnamPat, *SB_CheckListPatologieAP;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
