#pragma once

#include "forms/registry/dialogoconferma.h"

class QLabel;

namespace vorkan::core {
class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Azi_Persone;
}

namespace vorkan::forms {

// One responsible person of a company ("Persone responsabili"); the date labels follow
// the person's kind. The caller keeps the person.
class TF_Gestione_Azienda_Persone : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Gestione_Azienda_Persone(QWidget *parent, const records::TR_Azi_Persone &persona);

    void Leggi(records::TR_Azi_Persone &persona) const;

    core::TML_Edit *MLE_Nominativo;
    QLabel *L_DataInit;
    core::TML_DTEdit *MLDTE_DataInit;
    QLabel *L_DataAggto;
    core::TML_DTEdit *MLDTE_DataAggto;
    core::TML_CheckBox *MLChB_Attivo;

    void I_ConfermaClick() override;
};

// Shows the person; on "&Conferma" name, dates and active flag are copied into it (its
// company and kind stay) and the result is true.
bool ApriPersonaAzienda(records::TR_Azi_Persone &persona, QWidget *parent = nullptr);

} // namespace vorkan::forms
