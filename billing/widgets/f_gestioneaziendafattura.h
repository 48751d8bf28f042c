#pragma once

#include "forms/registry/dialogoconferma.h"

class QPushButton;
class QRadioButton;

namespace vorkan::core {
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Azi_Fattura;
}

namespace vorkan::billing {

// "Gestione Fattura": one invoice of a company, its amount, the two payments and the
// payment state; number, year, date and billing contact are shown only. The caller keeps
// and saves the record.
class TF_GestioneAziendaFattura : public forms::DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_GestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent = nullptr);

    // The failing rules, one line each followed by a line break; empty when none fails.
    QString Verifica() const;
    void Leggi(records::TR_Azi_Fattura &fattura) const;

    void I_ConfermaClick() override;
    void PSB_DettagliClick();

private:
    core::TML_Edit *MLE_Anno;
    core::TML_Edit *MLE_Numero;
    core::TML_DTEdit *MLDTE_Data;
    core::TML_Edit *MLE_Importo;
    core::TML_Edit *MLE_Referente;
    core::TML_Edit *MLE_ImportoPagato1;
    core::TML_DTEdit *MLDTE_DataPagamento1;
    core::TML_ComboBox *MLCB_TipoPagamento1;
    core::TML_Edit *MLE_ImportoPagato2;
    core::TML_DTEdit *MLDTE_DataPagamento2;
    core::TML_ComboBox *MLCB_TipoPagamento2;
    QRadioButton *RB_Pagato;
    QRadioButton *RB_NonPagato;
    QRadioButton *RB_Acconto;
    QPushButton *PSB_Dettagli;
};

// "Dettagli Fattura": what the invoice billed, read-only.
class TF_DettaglioFattura : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_DettaglioFattura(const QString &numero, int anno, QWidget *parent = nullptr);
    QString Testo() const;

private:
    class QPlainTextEdit *m_testo;
};

// Shows the invoice; on "&Conferma" the fields are copied into it and the result is true.
bool ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent = nullptr);
void ApriDettaglioFattura(const QString &numero, int anno, QWidget *parent = nullptr);

} // namespace vorkan::billing
