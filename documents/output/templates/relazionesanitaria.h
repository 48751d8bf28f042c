#pragma once

#include "core/documents/ufficio.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

// Kind 45 with the grid setting on: the yearly health report, which the reports above this
// layer compose and write; here only what it is handed.
namespace vorkan::documents {

// What the report receives to compose one company's report on the template.
struct DatiRelazioneSanitaria {
    int codiceAzienda = 0;
    QList<int> stabilimenti; // the sites reported
    bool tuttiStabilimenti = false;
    QDate aData; // the stored period, null without stored options
    QDate daData;
    int anno = 0;         // the stored year, 0 without stored options
    QString modello;      // the template's path
    QString destinazione; // the document's path
    core::TipoFormatoDoc tipo = core::TipoFormatoDoc::Ufficio;
};

// The report's two steps: its options window and the report itself.
class PassiRelazioneSanitaria
{
public:
    virtual ~PassiRelazioneSanitaria() = default;
    // The options window for the company: the site codes chosen, none when cancelled.
    virtual QList<int> ApriOpzioni(int codiceAzienda) = 0;
    // Collects the company's figures and writes the report.
    virtual void Genera(const DatiRelazioneSanitaria &dati) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraPassiRelazioneSanitaria(PassiRelazioneSanitaria *implementazione);
// The installed implementation, or nullptr when none is: the report then answers
// "Funzione non ancora disponibile".
PassiRelazioneSanitaria *GetPassiRelazioneSanitaria();

// The codes of the company's sites, in their list's order.
QList<int> StabilimentiAzienda(records::TR_Azienda &azienda);

// The grid report of the company on the template "relazione_sanitaria": a destination given
// is written without the dialog, and comes back with the path written. Not previewed.
void StampaRelazioneSanitariaGriglia(records::TR_Azienda *azienda, QString &destinazione);

} // namespace vorkan::documents
