#pragma once

class QWidget;

// The dispatcher's multiple prints of the record and front-page windows for a company.
namespace vorkan::documents {

// Kind 31 (fitness certificates), 32 (medical records) or 62 (front pages) for every medical visit of a period: the
// period, the destination through the save dialog, the window's options, the batch on
// "documento_base_multiple", then the preview. Any cancel ends it with nothing written.
void StampaMultiplaCartelleAzienda(int tipo, int codiceAzienda, QWidget *owner);

} // namespace vorkan::documents
