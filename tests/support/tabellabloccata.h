#pragma once

#include "tests/support/databasetemporaneo.h"

#include <QString>

namespace vorkan::test {

// Makes the database refuse writes to a table, as a full disk or a broken row would: a
// trigger raising "riga bloccata" before the events ("INSERT", "UPDATE OR DELETE", ...),
// always or when the condition over NEW/OLD holds. How a test sees a store fail half-way.
inline void BloccaTabella(DatabaseTemporaneo &t, const QString &tabella, const QString &eventi = QStringLiteral("INSERT"),
                          const QString &condizione = {})
{
    const QString eccezione = QStringLiteral("EXCEPTION BLOCCATO;");
    const QString corpo =
        condizione.isEmpty() ? eccezione : QStringLiteral("IF (%1) THEN %2").arg(condizione, eccezione);
    t.Esegui(QStringLiteral("CREATE OR ALTER EXCEPTION BLOCCATO 'riga bloccata';\n"
                            "SET TERM ^ ;\n"
                            "CREATE OR ALTER TRIGGER BLOCCA_%1 FOR %1 BEFORE %2 AS BEGIN %3 END^\n"
                            "SET TERM ; ^\n")
                 .arg(tabella, eventi, corpo));
}

inline void SbloccaTabella(DatabaseTemporaneo &t, const QString &tabella)
{
    t.Esegui(QStringLiteral("DROP TRIGGER BLOCCA_%1;").arg(tabella));
}

} // namespace vorkan::test
