#pragma once

#include "exchange/riepilogo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::core {
class Database;
}

// The portable copy taken back into the office database (laptop to office). An archive
// with the laptop's database file takes the database road: the companies' office rows are
// replaced by the portable rows in one unit of work, keys kept except those that another
// office company already uses, which are renumbered while the rows are bound. An archive
// with company exchange documents takes the XML road: each document is aligned. QtCore
// only; the window shows the steps.
namespace vorkan::exchange {

// One renumbered key: the company, the entity table and its key column, the key of the
// portable copy and the one drawn from the office's generator.
struct TRecConflitto {
    qint32 codiceAzienda = 0;
    QString tabella;
    QString colonnaChiave;
    QString vecchiaChiave;
    QString nuovaChiave;
    bool operator==(const TRecConflitto &) const = default;
};

struct EsitoImportazionePortatile {
    bool ok = false;
    // The archive held exchange documents instead of a database.
    bool stradaXml = false;
    // The import log, as import_offline.log and the journal row keep it.
    QStringList log;
    // The companies whose rows were taken over (database road), ascending.
    QList<int> aziende;
    QList<TRecConflitto> conflitti;
    // Each copied table with its row count, as import_comandiSQL.log keeps it.
    QStringList tabelleCopiate;
    // The office tables of the companies that the laptop's database lacks, or has without
    // COD_AZI: their office rows are kept as they were. With the line that tells the user
    // so, which the journal row's detail carries too (empty when none).
    QStringList tabelleMantenute;
    QString avvisoTabelleMantenute;
};

// Runs one import of the archive into the office database; passo gets each step's caption
// and outcome. The XML road fills riepilogo (emptied first). Writes import_offline.log,
// import_comandiSQL.log and bonifica_comandiSQL.log in GetCartellaTemp() and the journal row.
EsitoImportazionePortatile EseguiImportazionePortatile(core::Database &ufficio, const QString &archivio,
                                                      RiepilogoImportazione &riepilogo,
                                                      const std::function<void(const QString &, bool)> &passo = {});

} // namespace vorkan::exchange
