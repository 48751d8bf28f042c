#pragma once

class QWidget;

// The dispatcher's multiple prints of a company on templates, and its exam batches.
namespace vorkan::documents {

// Kinds 39 and 88 (medical records), 40 and 115 (fitness certificates), 65 (A3 front
// pages) of the medical visits of a period, and 94 (the privacy notice of the employees
// without consent, no period): the period, the destination through the save dialog, the
// batch merged on the multiple-documents template, then the preview. Kind 88 takes the
// employee's visits. Any cancel ends it with nothing written.
void StampaMultiplaModelliAzienda(int tipo, int codiceAzienda, int codiceDipendente, QWidget *owner);

// Kinds 104 (spirometry), 105 (audiometry), 106 (Titmus) and 107 (Visiotest): the period
// with the desktop-copy box and the format, the exam batch, then "Elaborazione terminata".
void StampaMultiplaEsamiAzienda(int tipo, int codiceAzienda);

} // namespace vorkan::documents
