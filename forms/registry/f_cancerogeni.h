#pragma once

#include "forms/registry/dialogoconferma.h"

namespace vorkan::core {
class TML_Edit;
}
namespace vorkan::records {
class TR_Cancerogeni;
}

namespace vorkan::forms {

// A carcinogenic substance with its CAS number ("Gestione sostanze cancerogene").
// Confirming saves it.
class TF_Cancerogeni : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Cancerogeni(QWidget *parent, records::TR_Cancerogeni &sostanza);

    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;

    core::TML_Edit *MLE_Descrizione;
    core::TML_Edit *MLE_CAS;

    void I_ConfermaClick() override;

private:
    records::TR_Cancerogeni &m_sostanza;
};

// The substance (new, state tstrInsert, or loaded) edited and saved on "&Conferma" (no
// journal; a new one takes the next code, which the caller reads from it). True once
// saved; false when cancelled, and when the save failed, which is shown with the
// database's reason (the dialog then closes).
bool ApriNuovoCancerogeno(records::TR_Cancerogeni &sostanza, QWidget *parent = nullptr);

} // namespace vorkan::forms
