#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {

class Database;

// The place tables as the pick lists offer them. Each fails, with the list emptied, with
// "Errore durante la lettura dei dati." and the database's message; an empty table is no
// failure. nullptr is the data module's database.

// One municipality or province of a pick list: its entry and the parts it is made of.
struct VoceLuogo {
    QString voce;
    QString nome;
    QString sigla; // the province's SIGLA, empty when there is none
    QString cap;
};

// Every municipality by name: "NAME (SIGLA) - CAP", its province left-joined.
Esito ElencaComuni(QList<VoceLuogo> &elenco, Database *db = nullptr);
// Every province by name: "NAME (SIGLA)".
Esito ElencaProvince(QList<VoceLuogo> &elenco, Database *db = nullptr);
// Every country name by name.
Esito ElencaNazioni(QStringList &elenco, Database *db = nullptr);
// DES_CIT of the first country (by code) named exactly so; empty when there is none.
Esito GetCittadinanzaNazione(const QString &nazione, QString &cittadinanza, Database *db = nullptr);

} // namespace vorkan::core
