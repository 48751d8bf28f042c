#pragma once

#include "exchange/inserimentodipendenti.h"

#include <QString>
#include <QStringList>

namespace vorkan::exchange {

enum class TipoCaricamento { Dipendenti, Aziende };

// The end of a bulk import's command: the log saved as "processo_caricamento_dipendenti.log"
// (or "..._aziende.log") in the temporary folder, its lines joined by CR LF, the counters
// shown ("Procedura di caricamento ... ultimata"; the companies' import has no updated
// count) and the log opened for viewing. Returns the log's path; empty, after saying why,
// when it cannot be written (the counters are shown all the same).
QString ConcludiImportazione(TipoCaricamento tipo, const QStringList &log, const ContatoriImportazione &contatori);

// The counters' message of the import's end.
QString MessaggioConclusione(TipoCaricamento tipo, const ContatoriImportazione &contatori);

} // namespace vorkan::exchange
