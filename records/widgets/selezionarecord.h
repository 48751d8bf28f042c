#pragma once

#include "core/ui/aiutiinput.h"
#include "core/ui/esitodialogo.h"

#include <QList>
#include <QString>

// The pick lists over record classes: occupational diseases, carcinogens, generic notes,
// companies, sites and doctors. Each returns Confermato with its outputs written,
// Annullato with them untouched (but where said), Fallito when its list could not be
// read (shown to the user and logged).
namespace vorkan::records {

// The occupational diseases of the visit (of every visit for code 0), each once, sorted;
// the one ticked replaces the text. No disease confirms at once with the text unchanged.
[[nodiscard]] core::EsitoDialogo SelezionaMalattiaProfessionale(const QString &titolo, int codiceVisita,
                                                                QString &testo);
// A substance whose name contains the search text (nothing listed while it is empty).
[[nodiscard]] core::EsitoDialogo SelezionaCancerogeno(const QString &titolo, const QString &ricerca, QString &nome);
// A generic note of the kind (1 inspection texts; 0 every note) as "name - text", read
// again when chosen: its text. A note gone meanwhile is told and Fallito.
[[nodiscard]] core::EsitoDialogo SelezionaNotaGenerica(const QString &titolo, int tipoNota, QString &testoNota);
// The companies of the doctor (every company for an empty name) but those taken to the
// portable copy; aziende is emptied at once and takes the ticked names with their codes.
[[nodiscard]] core::EsitoDialogo SelezionaAziende(const QString &titolo, QList<core::VoceElenco> &aziende,
                                                  const QString &dottore, bool sceltaSingola);
// The company's sites by full description; the ticked ones are appended with their codes.
[[nodiscard]] core::EsitoDialogo SelezionaStabilimenti(int codiceAzienda, QList<core::VoceElenco> &stabilimenti);
// A doctor, the one of the name ticked at the start, in a single choice.
[[nodiscard]] core::EsitoDialogo SelezionaDottore(QString &nome);

} // namespace vorkan::records
