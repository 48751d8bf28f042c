#pragma once

// The raw copy of table rows from one database file into another through the Firebird
// client, the baseline of the exchange benchmarks that write rows.

#include "bench/tabellaprova.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::bench::grezzo {

struct Tabella {
    QString nome;
    QStringList colonne; // those the rows fill
};

// Each table's rows of the filter (" WHERE ...") fetched from the source and inserted in
// the destination through the fetched buffers; text and binary BLOBs copied segment by
// segment. Dialect 1.
class CopiaGrezza
{
public:
    CopiaGrezza(const QString &sorgente, const QString &destinazione, const QList<Tabella> &tabelle,
                const QString &filtro);

    // The destination's rows of the filter deleted first when asked, then every table
    // copied in one transaction; the rows copied.
    int Esegui(bool cancella = true);

private:
    int Copia(const Tabella &t, Transazione &leggi, Transazione &scrivi);

    Connessione m_sorgente;
    Connessione m_destinazione;
    QList<Tabella> m_tabelle;
    QString m_filtro;
};

} // namespace vorkan::bench::grezzo
