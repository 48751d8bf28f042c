#pragma once

// The file through which visits are copied from one employee to another, also across
// archives: root "visita" with one "esame" element per visit, sub-records included.

#include "core/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Visita;

// The file's name in the temporary folder.
inline constexpr auto NomeFileDatiVisita = u"dati_visita.xml";

// Writes the visits, in order, with their sub-records and without the company and
// employee codes, replacing the file as a whole (a partial file never stays). A visit
// that fails goes into `errori` (see TR_Visita::ScriviXML) and the others are written.
// False, with the reason naming the file in `errore`, when the file cannot be written.
[[nodiscard]] bool ScriviFileDatiVisita(const QString &percorso, const QList<TR_Visita *> &visite, QStringList &errori,
                                        QString &errore);

// Reads the sub-records that a pasted visit takes back from its element ("anamnesiPatologica"
// ... "sostanzeStupefacenti" and "esitoAllegato3b", in document order), each saved as a new
// row of the company and visit. False at the first one that cannot be read or saved, with
// the reason in `errore`; the caller's unit of work then undoes the whole.
[[nodiscard]] bool SalvaSottoRecordVisitaXML(const pugi::xml_node &esame, int codiceAzienda, int codiceVisita,
                                             core::Database *db, QString &errore);

// Creates from the file one new visit of the employee and company per "esame", in order,
// with its sub-records, all in one unit of work on the database: `prepara`, when given,
// adjusts each visit before it is saved (the paste dates it today). The new codes in
// order; nothing, with the reason naming the file in `errore` and nothing written, when
// the file is missing, is not well-formed XML, holds no visit, or a visit or sub-record
// cannot be read or saved (a code-table entry that cannot be added among them).
std::optional<QList<int>> IncollaFileDatiVisita(const QString &percorso, int codiceAzienda, int codiceDipendente,
                                                const std::function<void(TR_Visita &)> &prepara,
                                                core::Database *db, QString &errore);

} // namespace vorkan::records
