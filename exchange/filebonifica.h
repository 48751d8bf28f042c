#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The anamnesis conversion file (root "Anamnesi", one DATA_RECORD per employee with AZIENDA,
// NOMINATIVO, APR and RA) and its import into the intercurrent anamnesis of each employee's
// one medical visit.
namespace vorkan::exchange {

struct VoceAnamnesi {
    QString azienda;
    QString nominativo;
    QString apr; // remote pathological anamnesis
    QString ra;  // anamnesis summary
};

// The file's items in order. False, with the reader's reason in `errore`, when the file
// cannot be read or parsed or its root is not "Anamnesi".
[[nodiscard]] bool LoadAnamnesi(const QString &file, QList<VoceAnamnesi> &voci, QString &errore);

// What the import will write: each visit's code with its new text, and the log lines of the
// items it skips.
struct VisitaAnamnesi {
    int visita = 0;
    QString nominativo; // as the file gives it
    QString testo;
};
struct PianoAnamnesi {
    QList<VisitaAnamnesi> visite;
    QStringList log;
};

// Looks up, in the company, the one employee of each item's name (double blanks made single,
// in capitals) and his one medical visit.
PianoAnamnesi PreparaImportazioneAnamnesi(const QList<VoceAnamnesi> &voci, int codiceAzienda,
                                          core::Database *db = nullptr);

// The text written for an item: "Ana.Pat.Rem." and APR, a blank line, "Rac.Anam." and RA,
// each part only when given.
QString TestoAnamnesi(const VoceAnamnesi &voce);

// The command: reads the file, says how many visits it will overwrite and asks once, writes
// them (a failed save logged, the rest going on), saves the log beside the file under its
// name with ".log" and shows "Elaborazione terminata". False when nothing was written.
bool ImportaAnamnesi(const QString &file, int codiceAzienda, core::Database *db = nullptr);

} // namespace vorkan::exchange
