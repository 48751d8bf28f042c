#pragma once

#include "core/base/esito.h"
#include "documents/composer/rich/cartella.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "forms/visit/compositorecertificato.h"

#include <QDate>
#include <QString>

#include <variant>

// The company's rich-text batch: one composed document per medical visit of a period,
// each in a section of its own, in one Word document.
namespace vorkan::documents {

// The writer's options of the kind: 8 the certificate (written by the installed certificate
// composer, as its window does), 9 the front page, 10 the record.
using OpzioniCartelleRtf = std::variant<forms::OpzioniCertificatoIdoneita, OpzioniFrontespizioCartella, OpzioniCartella>;

struct RichiestaCartelleRtf {
    int tipo = 0; // 8, 9 or 10; the options must be the kind's
    OpzioniCartelleRtf opzioni;
    QString cartella; // the target folder, with its trailing '/'
    QString nome;     // the target's name without extension
    QString prototipo;
    bool usaPrototipo = true;    // on a copy of the template
    bool nuovoDocumento = false; // on a blank document when no template is used
    bool pdf = false;
    bool svuotaPiePagina = false;
    bool messaggio = false; // "Salvataggio effettuato con successo." at the end
    QDate da;
    QDate a;
};

// Writes the kind's document for every medical visit of the company in the period, each
// followed by a section break (so every document starts a page and numbers its pages
// from 1), on the template or a blank document, with the letterhead margins; the result
// goes to folder + name + the document extension, or its PDF. percorso names the file
// written. The composer's warnings are shown once at the end. A period without visits
// gives the template alone. Failures are shown and returned.
core::Esito StampaMultiplaCartelleRtf(int codiceAzienda, const RichiestaCartelleRtf &richiesta, QString &percorso);

} // namespace vorkan::documents
