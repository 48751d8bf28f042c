#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QString>

// The company's batches on templates: a document per visit or per employee, filled by its
// single print, all merged into one document on the multiple-documents template.
namespace vorkan::documents {

// Where and how the merged document goes.
struct UnioneMultipla {
    QString cartella; // the target folder, with its trailing '/'
    QString nome;     // the target's name without extension
    // On "documento_base_mutiple_A3" with the documents separated by page breaks (one
    // section); otherwise on "documento_base_multiple", each document a section of its own
    // numbered from 1.
    bool a3 = false;
    bool pdf = false;
    bool svuotaPiePagina = false;
    bool messaggio = false; // "Salvataggio effettuato con successo." at the end
};

struct RichiestaCertificatiMultipli {
    // 37 the medical record (of the visit kind's template), 38 and 114 the fitness
    // certificate ("certificato_idoneita", "certificato_idoneita_2"), 43 the A3 front page.
    int tipo = 0;
    int dipendente = 0; // 0: every employee
    int reparto = 0;    // 0: every department
    QDate da;
    QDate a;
    bool unoPerDipendente = false; // only each employee's earliest visit of the period
    // Handed to the single prints as their dialog's boxes would be.
    bool comuneEmissione = false;
    bool rischiSuUnaRiga = false;
    int dataStampaIdoneita = 0;
    UnioneMultipla unione;
};

// The documents in order on the base template of the options, from its templates folder,
// written to destinazione (folder + name + the document extension, or ".PDF"); cartellaLavoro
// holds the intermediate document. A missing base is told with "Non è stato trovato il
// prototipo per il documento base multiple : " and the lookup's error. Failures are returned.
core::Esito UnisciSuBaseMultipla(const QStringList &documenti, const UnioneMultipla &unione,
                                 const QString &cartellaLavoro, const QString &destinazione);

// The kind's document of every medical visit of the company (0: any company) in the
// period, by employee name and then date, merged; percorso names the file written. An
// empty period gives the base template alone. The single prints' messages are gathered
// and shown once at the end. Failures are shown and returned.
core::Esito StampaMultiplaCertificati(int codiceAzienda, const RichiestaCertificatiMultipli &richiesta,
                                      QString &percorso);
// The privacy notice ("informativa GDPR 2016 679 per dipendenti") of every active employee
// of the company who has not given the privacy consent (CON_PRI), by name, merged; a company
// the user may not open fails as the other batches do.
core::Esito StampaMultiplaPrivacy(int codiceAzienda, const UnioneMultipla &unione, QString &percorso);

} // namespace vorkan::documents
