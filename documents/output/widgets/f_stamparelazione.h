#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_elenchi.h"

#include <QDate>

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::documents {

// The print-option window of a company's annual health report, stored under "RELAZIONE":
// a year or a period, the report's blocks, and the composer's warnings shown after it.
class TF_StampaRelazione : public TF_StampaOpzioniDi<records::TR_Stampe_Relazione_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaRelazione(QWidget *owner = nullptr, int tipoDocumento = 2, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Periodo;
    core::TML_Edit *MLE_AnnoRelazione;
    core::TML_DTEdit *MLDTE_DaDataRelazione;
    core::TML_DTEdit *MLDTE_ADataRelazione;
    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_StampaDatiGeneraliAzienda;
    core::TML_CheckBox *MLChB_StampaEtaMediaLavorativa;
    core::TML_CheckBox *MLChB_StampaNoPresenzaStatiMorbosi;
    core::TML_CheckBox *MLChB_StampaNominativiDipIdoneita;
    core::TML_CheckBox *MLChB_StampaRischi;
    core::TML_CheckBox *MLChB_StampaPatologie;
    core::TML_CheckBox *MLCHB_StampaRepartoLicenziati;
    core::TML_CheckBox *MLChB_InfMalProfAssenza;
    core::TML_CheckBox *MLChB_StampaNomiDipAttivi;
    core::TML_CheckBox *MLChB_StampaVaccinazioni;

    // "Anno o Periodo Relazione non impostati correttamente." when neither the year nor
    // the period is usable; otherwise the report is composed.
    void PSB_GeneraClick() override;

protected:
    void MostraProprie(const records::TR_Stampe_Relazione_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Relazione_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;

private:
    // The report's period: the whole year (up to today for the current one), else the dates.
    void Periodo(QDate &da, QDate &a) const;
};

} // namespace vorkan::documents
