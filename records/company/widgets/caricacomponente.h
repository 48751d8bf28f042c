#pragma once

#include "core/base/esito.h"

#include <QList>

class QComboBox;
class QWidget;

namespace vorkan::core {
class Database;
}

// The fillers of the pick lists of companies, sites, departments, doctors, public health
// bodies and carcinogens. Each loads its list afresh (nullptr is the data module's database) and
// gives every item its key as Qt::UserRole data. A failed load fails with the list's
// error as details and leaves the control empty, but for a combo's first empty item.
namespace vorkan::records {

// An empty item (no data), then the companies by name, but for those without a name
// and the one of codiceDaEscludere; only the active ones with soloAttive.
core::Esito PopolaComboAziende(QComboBox *combo, int codiceDaEscludere, bool soloAttive, core::Database *db = nullptr);
// An empty item, then the sites of the company by name (every company's for code 0),
// but for those without a name and the one of codiceStabilimentoDaEscludere.
core::Esito PopolaComboStabilimenti(QComboBox *combo, int codiceAzienda, int codiceStabilimentoDaEscludere,
                                    core::Database *db = nullptr);
// An empty item, then the company's departments by name, of the site when it is not 0,
// but for those without a name and the one of codiceRepartoDaEscludere.
core::Esito PopolaComboReparti(QComboBox *combo, int codiceAzienda, int codiceStabilimento,
                               int codiceRepartoDaEscludere, core::Database *db = nullptr);
// The same for the departments of any of the sites (of every site when the list is empty).
core::Esito PopolaComboRepartiStabilimenti(QComboBox *combo, int codiceAzienda, const QList<int> &stabilimenti,
                                           int codiceRepartoDaEscludere, core::Database *db = nullptr);

// The doctors' names by name into a QComboBox or a check list (a QListWidget whose items
// can be ticked, none ticked); a name is its own data, doctors being keyed by name. A
// combo starts with an empty item only when some doctor was loaded. Any other control
// fails before anything is loaded, its items untouched.
core::Esito CaricaComponenteDottori(QWidget *controllo, core::Database *db = nullptr);
// The bodies of the kind (1 ASL, 2 SERT, every kind for 0) by name as "DES_ENT - COM_ENT
// (PRO_ENT)" with COD_ENT as data, but for those without a name, into a QComboBox (after
// an empty item) or a check list. Any other control fails, its items untouched.
core::Esito CaricaComponenteEnti(QWidget *controllo, int tipo, core::Database *db = nullptr);
// The carcinogenic substances by name with COD_SOS as data, no empty item, but for those
// with a code and no name; a name held twice is listed twice. An empty table is no failure.
core::Esito CaricaComponenteCancerogeni(QComboBox *combo, core::Database *db = nullptr);

} // namespace vorkan::records
