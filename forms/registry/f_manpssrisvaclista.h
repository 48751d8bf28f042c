#pragma once

#include "core/ui/aiutiinput.h"
#include "forms/registry/dialogoconferma.h"

#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vorkan::forms {

// "Mansioni -> Protocollo Sanitario (massivo)": every job role, marked when it has a
// protocol, with the protocol of the selected one; protocols cleared, copied to job roles
// without one, or merged from several into one without. The job-role protocol editor
// (ModificaProtocolloMansioni) edits, its selection mode (SelezionaMansioni) picks.
class TF_ManPssRisVacLista : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_ManPssRisVacLista(QWidget *parent = nullptr);

    // Fills the list; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // The captions of the items with (or without) the mark.
    QStringList Marcate(bool conProtocollo) const;

    QListWidget *LV_Mansioni;
    QLabel *L_MansionePss, *L_MansioneRis, *L_MansioneVacc;
    QPushButton *PSB_Nuovo, *PSB_Modifica, *PSB_Cancella, *PSB_Copia, *PSB_CopiaSoloPSS, *PSB_CopiaDaPiuMansioni,
        *PSB_Esci;

public slots:
    void LV_MansioniClick();
    void PSB_NuovoClick();
    void PSB_ModificaClick();
    void PSB_CancellaClick();
    void PSB_CopiaClick() { CopiaProtocollo(true); }
    void PSB_CopiaSoloPSSClick() { CopiaProtocollo(false); }
    void PSB_CopiaDaPiuMansioniClick() { UnisciProtocolli(); }

private:
    void CopiaProtocollo(bool tutto);
    void UnisciProtocolli();
    // The selected job role's code, after telling why there is none (0).
    int mansioneScelta();
    void marca(QListWidgetItem *voce, bool conProtocollo);
    // The mark of the item from the tables; false after telling a failed read.
    bool aggiornaVoce(QListWidgetItem *voce);
};

void ApriProtocolliMansioni(QWidget *parent = nullptr);

} // namespace vorkan::forms
