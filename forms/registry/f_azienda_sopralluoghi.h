#pragma once

#include "forms/registry/dialogoconferma.h"

class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Azi_Sopralluogo;
class TRL_Azi_Sopralluogo;
} // namespace vorkan::records

namespace vorkan::forms {

// One workplace inspection of a company ("Azienda - Sopralluoghi"). The caller keeps the
// inspection in its list.
class TF_Azienda_Sopralluoghi : public DialogoConferma
{
    Q_OBJECT
public:
    // elenco: the company's inspections in the window, against which date and site must
    // be new (the inspection itself may be among them).
    TF_Azienda_Sopralluoghi(QWidget *parent, const records::TR_Azi_Sopralluogo &sopralluogo,
                            const records::TRL_Azi_Sopralluogo *elenco);

    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;
    void Leggi(records::TR_Azi_Sopralluogo &sopralluogo) const;
    // The standard text with the placeholders of the chosen site, the company and the date.
    QString CompilaTestoStandard(const QString &testo) const;

    core::TML_DTEdit *MLDTE_DataSop;
    core::TML_ComboBox *MLCB_Stabilimento;
    core::TML_Edit *E_Luogo;
    core::TML_Memo *MLM_NoteSop;
    QToolButton *SB_RicNoteSopralluoghi;
    core::TML_CheckBox *MLChB_Fatturabile;
    core::TML_Edit *MLE_Importo;
    core::TML_Edit *MLE_IVa;
    core::TML_DTEdit *MLDT_DataScadenza;
    QLabel *L_EstremiFattura;

    void I_ConfermaClick() override;
    void SB_RicNoteSopralluoghiClick();

private:
    const records::TR_Azi_Sopralluogo &m_sopralluogo;
    const records::TRL_Azi_Sopralluogo *m_elenco;
};

// Shows the inspection (a new one dated today, due in a year); on "&Conferma" the boxes
// are copied into it and the result is true.
bool ApriSopralluogo(records::TR_Azi_Sopralluogo &sopralluogo, const records::TRL_Azi_Sopralluogo *elenco = nullptr,
                     QWidget *parent = nullptr);

} // namespace vorkan::forms
