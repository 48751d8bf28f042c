#pragma once

// Municipalities, provinces and countries as a practice database holds them, filled
// from the reference lists of the repository (data/comuni.csv, province.csv,
// nazioni.csv).

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::test {

class DatabaseTemporaneo;

// The three tables, with GEN_NAZIONI and its trigger, as the base schema creates them
// (schema/base/luoghi.sql); fails the test when the file cannot be read.
QString SchemaLuoghi();


// How many rows each table received.
struct ContiLuoghi {
    int comuni = 0;
    int province = 0;
    int nazioni = 0;
};

// Runs SchemaLuoghi.
void CreaTabelleLuoghi(DatabaseTemporaneo &t);
// Fills the tables from the reference lists, in one transaction: COMUNI with the
// municipalities in force (one row each), PROVINCE with every province (a ceased one
// only when no province in force has its code), NAZIONI with the countries that have a
// cadastral code, names in capitals. Fails the test on any error.
ContiLuoghi CaricaLuoghi(core::Database &db);
// Both of the above.
ContiLuoghi CreaECaricaLuoghi(DatabaseTemporaneo &t);

} // namespace vorkan::test
