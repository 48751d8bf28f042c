/*
 * Raises Firebird generators past keys that were written with values of their own, so that keys
 * drawn later do not meet them. AlzaGeneratore handles one generator; GeneratoriChiaviMantenute
 * collects the highest key while records are being saved, then raises the generators in one go
 * through the same function.
 */
#include "exchange/generatori.h"

#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "core/db/myrecord.h"

#include <algorithm>

namespace vorkan::exchange {

namespace {

// Reads one value without checking for an empty result: the queries passed here, a MAX without
// grouping or a GEN_ID on RDB$DATABASE, give exactly one row.
qint64 Scalare(core::Database &db, const QString &sql)
{
    return db.Seleziona(core::ComandoSql(sql)).valore(0, 0).toInt64();
}

} // namespace

qint64 AlzaGeneratore(core::Database &db, const QString &generatore, const QString &tabella, const QString &colonna,
                      qint64 altroMassimo)
{
    const qint64 alto = std::max(altroMassimo,
                                 Scalare(db, u"SELECT COALESCE(MAX("_qs + colonna + u"), 0) FROM "_qs + tabella));
    // A step of 0 reads the generator without moving it.
    const qint64 ora = Scalare(db, u"SELECT GEN_ID("_qs + generatore + u", 0) FROM RDB$DATABASE"_qs);
    if (alto <= ora)
        return ora;
    // The step is the gap itself. With the generator at 120, the table at 150 and `altroMassimo`
    // at 140, it moves by 30 to 150, and the next key drawn is 151.
    return Scalare(
        db, u"SELECT GEN_ID("_qs + generatore + u", "_qs + QString::number(alto - ora) + u") FROM RDB$DATABASE"_qs);
}

void GeneratoriChiaviMantenute::Nota(const core::TMyRecord &record)
{
    // The first key is the one the generator draws (the insert returns it).
    if (record.GetGeneratore().isEmpty() || record.GetChiavi().empty())
        return;
    const core::TMyRecord::Campo &chiave = record.GetChiavi().front();
    const qint64 valore = chiave.valore.toInt64();
    // The entry is found by generator and table together, so a generator serving two tables has
    // two entries and is compared with each table's column.
    for (Voce &v : m_voci)
        if (v.generatore == record.GetGeneratore() && v.tabella == record.GetTabella()) {
            v.massimo = std::max(v.massimo, valore);
            return;
        }
    m_voci.append({record.GetGeneratore(), record.GetTabella(), chiave.nome, valore});
}

bool GeneratoriChiaviMantenute::Alza(core::Database &db, QStringList &errori, QStringList *log)
{
    bool ok = true;
    for (const Voce &v : std::as_const(m_voci)) {
        try {
            const qint64 valore = AlzaGeneratore(db, v.generatore, v.tabella, v.colonna, v.massimo);
            if (log)
                *log << u"Generatore "_qs + v.generatore + u" portato a "_qs + QString::number(valore) + u" => OK"_qs;
        } catch (const core::fb::Error &e) {
            ok = false;
            errori << u"Generatore "_qs + v.generatore + u" non aggiornato: "_qs + e.messaggio();
            if (log)
                *log << u"Generatore "_qs + v.generatore + u" => ERRORE"_qs << e.messaggio();
        }
    }
    // The list is emptied after failures too; trying again needs the records noted again.
    m_voci.clear();
    return ok;
}

} // namespace vorkan::exchange
