#pragma once

class QWidget;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

// Kind 85, the company's invoice on the template "fattura", with the word processor only
// (otherwise nothing is asked or written): the dialog "Stampa Fattura" (through billing),
// the document's name and folder, the bookmark list and the table's lines from one
// reading of the items, the electronic invoice in the same folder, the document. A trial
// is then previewed. A definitive invoice's electronic file is written under a temporary
// name, then the document, then the invoice is registered (number, invoice row, item
// marks); only then is the file named IT<code>_<progressive>.xml and the document
// previewed. A refused or failed registration removes both. A refused electronic invoice
// ends the print before the document.
void StampaFatturaPrototipo(records::TR_Azienda *azienda, QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::documents
