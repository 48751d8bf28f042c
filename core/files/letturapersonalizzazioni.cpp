/*
 * Reads single settings from the PERSONALIZZAZIONI table by column name. One private reader runs
 * the query and keeps two outcomes apart: the empty text when there is no database, single row or
 * column to read, and no value at all when the database raises an error. The plain readers fold
 * the second into the first, while the flag reader with an error text passes it on to its caller.
 */
#include "core/files/letturapersonalizzazioni.h"

#include "core/base/conversioni.h"
#include "core/db/dm_ostrel.h"
#include "core/files/registro.h"

namespace vorkan::core {

namespace {

// The column's text; nothing, with the database's message, when the table cannot be read.
std::optional<QString> Leggi(const QString &colonna, Database *db, QString &errore)
{
    try {
        if (!db && !DM_Ostrel)
            return QString();
        Database *d = DatabaseOPredefinito(db);
        if (!d->IsOpen())
            return QString();
        const fb::ResultSet rs = d->Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        const int i = rs.IndiceColonna(colonna);
        // The column is looked up in the result, not named in the query, so an unknown one gives a
        // negative index here instead of a database error.
        if (rs.ContaRighe() != 1 || i < 0)
            return QString();
        return rs.valore(0, i).toString();
    } catch (const fb::Error &e) {
        qCWarning(registroFile).noquote() << "Impostazione" << colonna << "non letta:" << e.messaggio();
        errore = e.messaggio();
        return std::nullopt;
    }
}

} // namespace

QString LeggiPersonalizzazione(const QString &colonna, Database *db)
{
    // The lower folders take an unreadable setting as its default, the empty text.
    QString errore;
    return Leggi(colonna, db, errore).value_or(QString());
}

bool LeggiFlagPersonalizzazione(const QString &colonna, Database *db)
{
    return LeggiPersonalizzazione(colonna, db) == u"S"_qs;
}

std::optional<bool> LeggiFlagPersonalizzazione(const QString &colonna, Database *db, QString &errore)
{
    QString dettagli;
    const std::optional<QString> valore = Leggi(colonna, db, dettagli);
    if (!valore) {
        errore = MessaggioTabellaNonLetta(u"PERSONALIZZAZIONI"_qs, dettagli);
        return std::nullopt;
    }
    return *valore == u"S"_qs;
}

int LeggiTipoOffice(Database *db)
{
    return ConvertiCodiceInTipoOffice(LeggiPersonalizzazione(u"TIPO_OFFICE"_qs, db).left(1));
}

} // namespace vorkan::core
