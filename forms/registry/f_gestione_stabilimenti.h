#pragma once

#include "forms/registry/dialogoconferma.h"

class QToolButton;

namespace vorkan::core {
class TML_Edit;
}
namespace vorkan::records {
class TR_Azi_Stabilimento;
}

namespace vorkan::forms {

// One site of a company ("Azienda - Stabilimento"). The caller keeps and saves the site.
class TF_Gestione_Stabilimenti : public DialogoConferma
{
    Q_OBJECT
public:
    // nuovaAzienda: the company is not stored yet, so no stored site can share the name.
    TF_Gestione_Stabilimenti(QWidget *parent, bool nuovaAzienda);

    void Mostra(const records::TR_Azi_Stabilimento &stabilimento);
    void Leggi(records::TR_Azi_Stabilimento &stabilimento) const;
    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;

    core::TML_Edit *MLE_Descrizione;
    core::TML_Edit *MLE_Comune;
    core::TML_Edit *MLE_Provincia;
    core::TML_Edit *MLE_CAP;
    core::TML_Edit *MLE_Indirizzo;
    core::TML_Edit *MLE_Telefono;
    QToolButton *SB_Comune;

    void I_ConfermaClick() override;

private:
    bool m_nuovaAzienda;
    int m_codiceAzienda = 0;
    int m_codiceStabilimento = 0;
};

// Shows the site; on "&Conferma" the boxes are copied into it and the result is true.
bool ApriStabilimento(records::TR_Azi_Stabilimento &stabilimento, bool nuovaAzienda, QWidget *parent = nullptr);

} // namespace vorkan::forms
