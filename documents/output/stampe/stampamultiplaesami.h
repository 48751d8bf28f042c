#pragma once

#include "core/base/esito.h"

#include <QDate>

// The company's exam reports of a period, each filed among the employee's documents.
namespace vorkan::documents {

struct RichiestaEsamiMultipli {
    int tipo = 0; // 104 spirometry, 105 audiometry, 106 Titmus, 107 Visiotest
    QDate da;
    QDate a;
    bool copiaDesktop = false; // also into "dd MM yyyy LABEL COMPANY" on the desktop
    bool pdf = false;          // the reports as PDF (output kind 2), else as office files
};

// The kind's report of every visit of the company with the kind's exam in the period,
// newest first: its template filled with the exam's values, written into the employee's
// documents folder under the single print's name and, when asked, copied to the desktop
// folder. A report already there (and its desktop copy, when asked) is not written again.
// The reports are made as DOCX and, for PDF, converted together in one LibreOffice run.
// The messages of the reports are shown once at the end; a missing template or exam
// stops before anything is written.
core::Esito StampaMultiplaEsami(int codiceAzienda, const RichiestaEsamiMultipli &richiesta);

} // namespace vorkan::documents
