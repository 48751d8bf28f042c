#pragma once

#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

#include <QList>

class QToolButton;

namespace vorkan::core {
class TML_Edit;
class TML_RadioButton;
} // namespace vorkan::core

namespace vorkan::documents {

// The print-option window of the record's front page, stored under "FRONTESPIZIO
// CARTELLA": the reason the record was instituted (not stored), the print date and the
// asbestos exposure (San Marino rules only). For the multiple prints of a company the
// dispatcher shows it as an option dialog closed by the hidden "&Conferma".
class TF_StampaFrontespizioCartella : public TF_StampaOpzioniDi<records::TR_Stampe_Frontespizio_Cartella_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaFrontespizioCartella(QWidget *owner = nullptr, int tipoDocumento = 9,
                                           core::Database *db = nullptr);

    core::TML_GroupBox *RG_IstituzioneCartella;
    // "prima istituzione", "esaurimento del documento precedente", "altri motivi".
    QList<core::TML_RadioButton *> RG_IstituzioneCartellaItems;
    core::TML_Edit *E_AltriMotiviCartella;
    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_FirmaDatoreSostituita;
    core::TML_GroupBox *GB_DataStampa;
    core::TML_RadioButton *RB_DataStampaDataVisita;
    core::TML_RadioButton *RB_DataStampaOdierna;
    core::TML_CheckBox *MLChB_DipSogRisAmianto;
    QToolButton *PSB_Conferma;

    // The chosen item; for "altri motivi" followed by " - " and the reason typed.
    QString TestoIstituzione() const;
    // The values the controls give the composer.
    OpzioniFrontespizioCartella Opzioni() const;

protected:
    // The stored options, then the asbestos box only under San Marino rules.
    void CaricaOpzioni() override;
    void MostraProprie(const records::TR_Stampe_Frontespizio_Cartella_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Frontespizio_Cartella_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
