#pragma once

#include "exchange/conclusioneimportazione.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::exchange {
struct ContatoriImportazione;
}

namespace vorkan::main {

// The rows of a bulk import file written by importa: false with errore when the file cannot be read.
using LetturaImportazione =
    std::function<bool(exchange::ContatoriImportazione &contatori, QStringList &log, QString &errore)>;

// The end of the companies' and employees' bulk imports: "File non selezionato" without a file,
// else the import read and its log shown, or its error.
void ConcludiImportazioneFile(const QString &file, exchange::TipoCaricamento tipo, const LetturaImportazione &importa);

} // namespace vorkan::main
