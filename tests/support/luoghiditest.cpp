/*
 * Builds the place tables of a test database from the repository's own schema and lists, found
 * under VORKAN_SOURCE_DIR. CreaECaricaLuoghi runs the schema before the load, since the rows need
 * their tables. Errors are reported with ADD_FAILURE, which marks the test as failed but lets it
 * go on, so callers then get an empty string or zero counts.
 */
#include "tests/support/luoghiditest.h"

#include "core/db/database.h"
#include "core/files/luoghi.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vorkan::test {

namespace {

// A UTF-8 file of the repository.
QString LeggiFileSorgenti(const QString &percorso)
{
    QFile f(QStringLiteral(VORKAN_SOURCE_DIR "/") + percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

} // namespace

QString SchemaLuoghi() { return LeggiFileSorgenti(u"schema/base/luoghi.sql"_qs); }

void CreaTabelleLuoghi(DatabaseTemporaneo &t) { t.Esegui(SchemaLuoghi()); }

ContiLuoghi CaricaLuoghi(core::Database &db)
{
    core::LuoghiDiRiferimento luoghi;
    const core::Esito letti = core::LeggiLuoghiDiRiferimento(QStringLiteral(VORKAN_SOURCE_DIR "/data"), luoghi);
    if (!letti) {
        ADD_FAILURE() << "reading the places: " << letti.messaggio.toStdString();
        return {};
    }
    const core::Esito scritti = core::InserisciLuoghiDiRiferimento(db, luoghi);
    if (!scritti) {
        ADD_FAILURE() << "loading the places: " << scritti.messaggio.toStdString() << " "
                      << scritti.dettagli.toStdString();
        return {};
    }
    // Sizes of the lists as read; the tables are not queried for them.
    return {int(luoghi.comuni.size()), int(luoghi.province.size()), int(luoghi.nazioni.size())};
}

ContiLuoghi CreaECaricaLuoghi(DatabaseTemporaneo &t)
{
    CreaTabelleLuoghi(t);
    return CaricaLuoghi(t.db());
}

} // namespace vorkan::test
