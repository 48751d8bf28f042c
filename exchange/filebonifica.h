#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vorkan::core {
class Database;
}

// The data repair files: the checklist of pre-existing conditions of a visit, one file
// "<COD_VIS>.xml" a visit (root "vis_normopatologie" with the checklist's elements, then the
// employee's COD_FIS and the visit's DAT_VIS as dd/mm/yyyy), and the anamnesis conversion file
// (root "Anamnesi", one DATA_RECORD per employee with AZIENDA, NOMINATIVO, APR and RA) imported
// into the intercurrent anamnesis of each employee's one medical visit.
namespace vorkan::exchange {

// The folder of the repair files: the text element CartellaBonifica of the settings file,
// else (empty or missing) "Bonifica" on the Desktop; made when missing.
QString GetCartellaBonifica();

// Writes the checklist of every visit whose code lies in one of the ranges (both ends
// included) into the folder, replacing files of the same name. Returns the files written;
// the reasons of the others go to `errori`.
int EsportaNormopatologie(const QList<std::pair<int, int>> &intervalli, const QString &cartella, QStringList &errori,
                          core::Database *db = nullptr);

// Inserts the checklist of each ".xml" file of the folder and its sub-folders into the
// database, only when its fiscal code and visit date match those of the visit its name
// gives and the visit has no checklist yet; each file skipped (an older file without the
// two elements, a mismatch, a visit with a checklist, a malformed file) is named in the
// log "Importazione normopatologie.log" of the folder. Returns the checklists inserted.
int ImportaNormopatologie(const QString &cartella, core::Database *db = nullptr);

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
