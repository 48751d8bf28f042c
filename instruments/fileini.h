#pragma once

// Our own line editor of an instrument's INI file: it sets keys and leaves every other line
// as its bytes were (QSettings would rewrite the whole file).

#include <QList>
#include <QString>

namespace vorkan::instruments {

struct ChiaveIni {
    QString sezione;
    QString chiave;
    QString valore;
};

// Sets each key of its section (names compared without regard to case), in the file's own
// line ends, values in Windows-1252; a missing key is added at its section's end, a missing
// section at the file's end. The file is created when missing. False, with an Italian
// message naming the file in errore, when it cannot be read or written, or is no text INI
// (NUL bytes, a UTF-16 byte-order mark, over 1 MiB): it is then left as it was.
[[nodiscard]] bool ImpostaChiaviIni(const QString &file, const QList<ChiaveIni> &chiavi, QString &errore);

} // namespace vorkan::instruments
