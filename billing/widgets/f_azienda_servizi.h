#pragma once

#include "forms/registry/dialogoconferma.h"

class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Azi_Servizi;
}

namespace vorkan::billing {

// One service rendered to a company ("Azienda - Servizi"): what, when, how many or how
// many hours, at which amount and VAT rate, by which doctor. Choosing a service proposes
// the amount and rate of the company's price list. The caller keeps and saves the record.
class TF_Azienda_Servizi : public forms::DialogoConferma
{
    Q_OBJECT
public:
    TF_Azienda_Servizi(const records::TR_Azi_Servizi &servizio, QWidget *parent = nullptr);

    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;
    void Leggi(records::TR_Azi_Servizi &servizio) const;
    // "Importo complessivo: " and amount x number x hours (an empty, zero or unreadable
    // number or hours counting as 1), e.g. "Importo complessivo: 25,00 €".
    void AggiornaTotale();

    core::TML_DTEdit *MLDTE_Data;
    core::TML_ComboBox *MLCB_Servizio;
    QToolButton *SB_AddServizio;
    core::TML_Edit *MLE_Numero;
    core::TML_Edit *MLE_Ore;
    core::TML_Edit *MLE_Importo;
    core::TML_Edit *MLE_Iva;
    QLabel *L_Totale;
    core::TML_Memo *MLM_Note;
    core::TML_DTEdit *MLDTE_DataScadenza;
    QLabel *L_Dottore;
    core::TML_ComboBox *MLCB_Dottore;
    QLabel *L_Fattura;

    void I_ConfermaClick() override;
    void SB_AddServizioClick();
    void MLCB_ServizioChange();

private:
    int m_azienda;
};

// Shows the service; on "&Conferma" the fields are copied into it and the result is true.
bool ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent = nullptr);

} // namespace vorkan::billing
