#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_elenchi.h"

#include <QDate>

namespace vorkan::core {
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_RadioButton;
} // namespace vorkan::core

namespace vorkan::documents {

// The print-option window of a company's health-surveillance protocol, stored under
// "PROTOCOLLO": its basis, a year or a period (not with the departments' programmes) and
// a site of the company.
class TF_StampaProtocollo : public TF_StampaOpzioniDi<records::TR_Stampe_Protocollo_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaProtocollo(QWidget *owner = nullptr, int tipoDocumento = 3, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Base;
    core::TML_RadioButton *MLRB_ByPrgSrvSanReparti;
    core::TML_RadioButton *MLRB_ByVisiteEffettuateNelPeriodo;
    core::TML_RadioButton *MLRB_ByPrgSrvSanUltimaVisita;
    core::TML_GroupBox *MLGB_Periodo;
    core::TML_Edit *MLE_AnnoProtocollo;
    core::TML_DTEdit *MLDTE_DaDataProtocollo;
    core::TML_DTEdit *MLDTE_ADataProtocollo;
    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_InBaseSopralluogo;
    core::TML_CheckBox *MLChB_StampaAttivitaAzienda;
    core::TML_CheckBox *MLChB_StampaResponsabilitaAzienda;
    core::TML_CheckBox *MLCHB_StampaPromVisFinRap;
    core::TML_CheckBox *MLChB_NonStampareRepartoLicenziati;
    core::TML_GroupBox *MLGB_AnnoIntestazione;
    core::TML_CheckBox *MLChB_StampaAnnoIntestazione;
    core::TML_ComboBox *MLCB_Stabilimento;

    // The period controls show exactly when the basis is not the departments' programmes.
    void MLRB_ByVisiteEffettuateNelPeriodoClick();
    // "Anno o Periodo Protocollo non impostati correttamente." when the basis needs a
    // period and neither the year nor the dates give one; otherwise the protocol is composed.
    void PSB_GeneraClick() override;

protected:
    // The stored options, then the company's sites.
    void CaricaOpzioni() override;
    void MostraProprie(const records::TR_Stampe_Protocollo_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Protocollo_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;

private:
    void Periodo(QDate &da, QDate &a) const;
    int AnnoRiferimento() const;
};

} // namespace vorkan::documents
