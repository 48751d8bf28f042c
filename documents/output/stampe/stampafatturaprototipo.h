#pragma once

class QWidget;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

// Kind 85, the company's invoice on the template "fattura": the dialog "Stampa Fattura"
// (through billing), the document's name and folder, the bookmark list and the table's
// lines from one reading of the items, the electronic invoice in the same folder, the
// document and its preview; a definitive invoice is then registered (number, invoice row,
// item marks) once its document exists. A refused electronic invoice ends the print
// before the document.
void StampaFatturaPrototipo(records::TR_Azienda *azienda, QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::documents
