#pragma once

// The reference lists of municipalities, provinces and countries (the data folder's
// CSV files) and their rows as the practice tables hold them.

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {

class Database;

// The file names of the place lists in the reference data folder.
inline constexpr auto FileComuni = u"comuni.csv";
inline constexpr auto FileProvince = u"province.csv";
inline constexpr auto FileNazioni = u"nazioni.csv";

// The rows of the three place lists as the practice tables hold them.
struct LuoghiDiRiferimento {
    struct Provincia {
        int codice = 0;
        QString descrizione, sigla, regione;
    };
    struct Comune {
        int provincia = 0;
        int codice = 0;
        QString istat, cap, descrizione, belfiore, regione;
    };
    struct Nazione {
        QString descrizione, sigla, euExtra, belfiore, istat;
    };
    QList<Provincia> province;
    QList<Comune> comuni;
    QList<Nazione> nazioni;
};

// Reads the lists of the folder: the municipalities in force (the first postcode of
// each), every province (a ceased one only when no province in force has its code), the
// countries with a cadastral code, names in capitals, regions as their ISTAT codes.
// Fails naming the file that is missing or damaged.
Esito LeggiLuoghiDiRiferimento(const QString &cartella, LuoghiDiRiferimento &luoghi);
// Inserts the lists into PROVINCE, COMUNI and NAZIONI in one transaction (all or none);
// the countries take their codes from the table's generator.
Esito InserisciLuoghiDiRiferimento(Database &db, const LuoghiDiRiferimento &luoghi);

} // namespace vorkan::core
