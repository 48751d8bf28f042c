#pragma once

class QAbstractItemModel;
class QWidget;

namespace vorkan::documents {

// The kinds of the print dispatcher that end in a list print or export of this folder.
bool IsStampaElenco(int tipo);
// Asks what the kind's list needs (its settings, period or company), then makes and shows
// it for the company (and the employee, for his spirometries; the department and the list
// the caller shows, for the department's and the companies' lists, which without that
// list print nothing);
// false, doing nothing, for another kind.
bool StampaElenco(int tipo, int codiceAzienda, int codiceDipendente, int codiceReparto = 0,
                  const QAbstractItemModel *elenco = nullptr);

} // namespace vorkan::documents
