#pragma once

#include <memory>

class QWidget;

namespace vorkan::documents {

class TF_StampaOpzioniDocumento;

// The print-option window the print dispatcher opens for the document kind, or nullptr
// when the kind has none of these.
std::unique_ptr<TF_StampaOpzioniDocumento> CreaStampaOpzioniDocumento(int tipoDocumento, QWidget *proprietario);
// True for the kinds CreaStampaOpzioniDocumento makes a window for.
bool IsStampaOpzioniDocumento(int tipoDocumento);

} // namespace vorkan::documents
