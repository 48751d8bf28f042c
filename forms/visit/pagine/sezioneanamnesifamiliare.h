#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::forms {

// "Anamnesi Familiare": the family anamnesis, its memo with the list of usual texts and the
// new-entry button. Its controls sit beside the pathological anamnesis, in that section's grid,
// unless the practice gives them the page of their own.
class SezioneAnamnesiFamiliare : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneAnamnesiFamiliare(QWidget *parent);

    // The controls in the grid g from column colonna: the caption and buttons on row 0, the memo
    // below them.
    void DisponiAccanto(QGridLayout *g, int colonna);
    // The controls on this section's own page: caption and buttons on a row, the memo below.
    void SuPaginaPropria();
    void MostraNuoveVoci(bool visibili);
    // Where the memo's new entries go.
    void ImpostaDatabase(core::Database *db);
    // The memo as tall as a page without the current pathologies beside it.
    void MemoAlto();

signals:
    // The user typed in the memo.
    void Modificata();

private:
    QLabel *L_AnaFam;
    QToolButton *SB_DefMsgAnamFam, *SB_AddAnaFam;
    core::TML_Memo *MLM_AnaFam;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
