#pragma once

#include "forms/registry/dialogoconferma.h"

class QToolButton;

namespace vorkan::core {
class TML_Edit;
}
namespace vorkan::records {
class TR_Enti;
}

namespace vorkan::forms {

// One public health body, ASL or SERT ("Gestione Ente: "). Confirming saves it.
class TF_Ente_Singolo : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Ente_Singolo(QWidget *parent, records::TR_Enti &ente);

    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;

    core::TML_Edit *MLE_Descrizione;
    core::TML_Edit *MLE_Comune;
    core::TML_Edit *MLE_Indirizzo;
    core::TML_Edit *MLE_Provincia;
    core::TML_Edit *MLE_CAP;
    core::TML_Edit *MLE_Telefono;
    core::TML_Edit *MLE_Fax;
    core::TML_Edit *MLE_Email;
    core::TML_Edit *MLE_Referente;
    QToolButton *SB_Comune;

    void I_ConfermaClick() override;

private:
    void leggi();

    records::TR_Enti &m_ente;
};

// The editor of one public body, for the company window and the public-bodies list.
// The caller passes a new body of its kind (TIP_ENT 1 ASL or 2 SERT, state tstrInsert:
// only then the description can be typed, and it must be unused by every body of any
// kind) or a loaded one (tstrUpdate). "&Conferma" checks the boxes, copies them into the
// body and saves it (no journal): a new body then holds its COD_ENT. True once saved;
// false when cancelled, and when the save failed: the failure is shown with the
// database's reason and the dialog closes (the body keeps its state, with the typed values).
bool ApriEnte(records::TR_Enti &ente, QWidget *parent = nullptr);

} // namespace vorkan::forms
