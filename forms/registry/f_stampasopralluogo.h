#pragma once

#include "core/documents/widgets/f_neweditorrtf.h"

#include <QDate>

namespace vorkan::core {
class Database;
class TML_CheckBox;
} // namespace vorkan::core

namespace vorkan::forms {

// The print-option window of the company information sheet of one inspection
// ("Stampa scheda informativa aziendale", document kind 5), with the options stored
// under "SOPRALLUOGO".
class TF_StampaSopralluogo : public core::TF_NewEditorRTF
{
    Q_OBJECT
public:
    explicit TF_StampaSopralluogo(QWidget *owner = nullptr, core::Database *db = nullptr);

    // The inspection to print: the company (SetCodiceAzienda), its day and its site.
    void SetDataSopralluogo(const QDate &giorno) { m_dataSopralluogo = giorno; }
    void SetCodiceStabilimento(int codice) { m_codiceStabilimento = codice; }

    core::TML_CheckBox *MLChB_StampaAnnoIntestazione;

    // Composes the sheet of the company's inspection of that day and site; with none the
    // editor stays empty.
    void PSB_GeneraClick() override;

protected:
    void CaricaOpzioni() override;
    void SalvaOpzioni() override;
    core::ComandiRapidi GetComandiRapidi() override;

private:
    core::Database *m_db;
    QDate m_dataSopralluogo;
    int m_codiceStabilimento = 0;
};

// Creates the window for the inspection and shows it modally.
void ApriStampaSopralluogo(int azienda, const QDate &giorno, int stabilimento, core::Database *db = nullptr,
                           QWidget *parent = nullptr);

} // namespace vorkan::forms
