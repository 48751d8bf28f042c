#pragma once

#include "core/base/esito.h"
#include "core/files/luoghi.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

struct OpzioniNuovoDatabase {
    QString cartellaSchema; // the base-schema SQL files
    QString cartellaDati;   // the reference lists (places and ATECO)
    QString nomeStudio;     // FILEUTEN.NOM_UTE
    bool forcedWrites = true;
};

// Creates a new practice database (UTF8, dialect 1) the way every customer database
// came to be: the base schema, the rows every database held at the base release (the
// place lists, one FILEUTEN and one PERSONALIZZAZIONI row), the whole upgrade chain,
// then the remaining seed rows (the e-mail settings, the practice settings' initial
// values, the row of the default normal findings). A missing or damaged reference file
// stops it before the file is made, with the file named; on any failure no file is left
// behind. The chain's timing lines are appended to `tempi` when given.
core::Esito CreaNuovoDatabase(const QString &percorso, const OpzioniNuovoDatabase &opzioni,
                              QStringList *tempi = nullptr);

} // namespace vorkan::shell
