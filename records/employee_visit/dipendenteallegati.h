#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// The largest attached file an employee's XML may carry.
inline constexpr qint64 kDimensioneMassimaAllegato = 64 * 1024 * 1024;

// One attached file read from an employee's XML: its cleaned name and its bytes.
struct AllegatoDipendente {
    QString nomeFile;
    QByteArray dati;
};

// Adds one "dipendenteAllegati" element under the employee's node, with one "allegato"
// (nomeFile, base64) per file of the folder, when the folder lists at least one. False,
// with the reason in errore, when a listed file cannot be read.
[[nodiscard]] bool ScriviAllegatiDipendente(pugi::xml_node nodo, const QString &cartella, QString &errore);

// The attached files of a "dipendente" element, all checked before any is kept: a name
// with a folder part, an absolute or empty one (after PulisciNomeFile), Base64 that does
// not decode or a file over kDimensioneMassimaAllegato refuses them all, and errore names
// the file. The importers refuse the employee then.
[[nodiscard]] bool LeggiAllegatiDipendente(pugi::xml_node nodoDipendente, QList<AllegatoDipendente> &allegati,
                                           QString &errore);

// Writes the files into the folder; a file of that name already there is kept, not
// overwritten, unless sostituisci is set (the imports): then the new file, written beside
// it, is renamed over it. False, with the file named in errore, when one cannot be
// written: then none of the files new to the folder is left in it.
[[nodiscard]] bool SalvaAllegatiDipendente(const QList<AllegatoDipendente> &allegati, const QString &cartella,
                                           QString &errore, bool sostituisci = false);

} // namespace vorkan::records
