#pragma once

#include "core/base/orologio.h"
#include "exchange/portatile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::core {
class Database;
}

// The portable copy export's steps, run in order by the export window: the database copied
// into a private folder by the engine's page copy (a server's database by its backup and
// restore), prepared, then backed up and restored so that no deleted row stays in the file,
// put with the documents, templates, images and versione.txt into a checked archive, and the
// companies marked offline last, only after all of that succeeded.
namespace vorkan::exchange {

struct OpzioniEsportazionePortatile {
    // The chosen companies; none for the whole-database copy ("COMPLETO").
    QList<AziendaScelta> aziende;
    bool completo = false;
    bool documenti = true;
    bool prototipiImmagini = true;
    // The archive the user chose.
    QString archivio;
    QDateTime momento = core::Adesso();
};

struct EsitoEsportazionePortatile {
    bool ok = false;
    // The step log, as the journal row and the log file keep it.
    QStringList log;
    QString fileLog;
};

// The other users' attachments to the office database (user and address), from
// MON$ATTACHMENTS: the window names them before the export.
QStringList AltreConnessioni(core::Database &ufficio);

// Runs the export on the office database; passo gets each step's caption and outcome.
EsitoEsportazionePortatile EseguiEsportazionePortatile(core::Database &ufficio, const OpzioniEsportazionePortatile &opzioni,
                                                      const std::function<void(const QString &, bool)> &passo = {});

} // namespace vorkan::exchange
