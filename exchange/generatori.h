#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
class TMyRecord;
} // namespace vorkan::core

// The generators of an import that keeps the keys it brings: each one raised so that the
// keys drawn next lie above every key in use.
namespace vorkan::exchange {

// Raises `generatore` to the highest `colonna` of `tabella`, or to `altroMassimo` when that
// is higher; never lowers it. Generators live outside transactions: the rise stays even
// when the caller's unit of work is given up. The value it holds after. Throws fb::Error.
qint64 AlzaGeneratore(core::Database &db, const QString &generatore, const QString &tabella, const QString &colonna,
                      qint64 altroMassimo = 0);

// The generators touched by the records an import saved with their own keys, with the
// highest key kept for each; raised together once the records are written.
class GeneratoriChiaviMantenute
{
public:
    // A record with a generator, just saved with its own key; others are ignored.
    void Nota(const core::TMyRecord &record);
    // Raises each generator noted (AlzaGeneratore) and forgets them. One that cannot be
    // raised leaves "Generatore <name> non aggiornato: <reason>" in errori. Each rise is
    // logged, when a log is given, as "Generatore <name> portato a <value> => OK" or the
    // error line's "=> ERRORE" form. False when one could not be raised.
    bool Alza(core::Database &db, QStringList &errori, QStringList *log = nullptr);
    bool IsVuoto() const { return m_voci.isEmpty(); }

private:
    struct Voce {
        QString generatore;
        QString tabella;
        QString colonna;
        qint64 massimo = 0;
    };
    QList<Voce> m_voci;
};

} // namespace vorkan::exchange
