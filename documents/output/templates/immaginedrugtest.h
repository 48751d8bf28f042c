#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

// The picture of the first-level drug test: with GES_DIA_READER on, the reader's cassette
// picture from its export beside the employee's documents, a fifth of its size, written
// as "img_drug_test.jpg" in the temporary folder; on the installations with their own
// pictures (immagini_drugtest), the next of the pictures 1 to 21 instead. Empty when there
// is none; an export that cannot be read is logged and gives none.
QString GetImmagineDrugTest(core::Database *db, int codiceAzienda, int codiceDipendente, const QDate &dataVisita);

} // namespace vorkan::documents
