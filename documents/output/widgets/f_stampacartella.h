#pragma once

#include "documents/composer/rich/cartella.h"
#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

class QToolButton;

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::documents {

// The print-option window of the health and risk record of a visit, stored under
// "CARTELLA": the year printed, the period of the integrative exams, the record's parts.
// For the multiple prints of a company the dispatcher shows it as an option dialog
// closed by the hidden "&Conferma".
class TF_StampaCartella : public TF_StampaOpzioniDi<records::TR_Stampe_Cartella_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaCartella(QWidget *owner = nullptr, int tipoDocumento = 10, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_Edit *MLE_AnnoCartella;
    core::TML_DTEdit *MLDTE_DaDataAccInt;
    core::TML_DTEdit *MLDTE_ADataAccInt;
    core::TML_CheckBox *MLChB_CartellaInBustaConFinestrella;
    core::TML_CheckBox *MLChB_StampaNoteVisita;
    core::TML_CheckBox *MLChB_StampaPresaVisioneDip;
    core::TML_CheckBox *MLChB_StampaContrattoLavoro;
    core::TML_CheckBox *MLChB_StampaTrasmIdoneita;
    core::TML_CheckBox *MLChB_StampaDatiIdoneita;
    core::TML_CheckBox *MLChB_StampaDataOdierna;
    core::TML_CheckBox *MLChB_StampaDatiStabilimento;
    core::TML_CheckBox *MLChB_Ricorso;
    core::TML_CheckBox *MLChB_Privacy;
    core::TML_CheckBox *MLChB_DichResponsabilita;
    core::TML_CheckBox *MLCHB_StampaPromVisFinRap;
    QToolButton *PSB_Conferma;

    // The site's data only go with the envelope: unchecking it unchecks them.
    void MLChB_CartellaInBustaConFinestrellaClick();
    // The appeal, privacy, declarations and reminder parts go with the fitness data.
    void MLChB_StampaDatiIdoneitaClick();
    // Asks before composing a year other than the current one.
    void PSB_GeneraClick() override;
    // The values the controls give the composer; San Marino rules are not the window's.
    OpzioniCartella Opzioni() const;

protected:
    // The visit's year and its whole year for the exams, then the stored options where
    // they hold a year or dates.
    void CaricaOpzioni() override;
    void MostraProprie(const records::TR_Stampe_Cartella_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Cartella_Opzioni &o) const override;
    // The warnings shown after the composer, also when it fails.
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
