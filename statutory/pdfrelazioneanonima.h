#pragma once

#include "core/documents/catalogoprototipi.h"
#include "statutory/relazionesanitariarsm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vorkan::core {
class Database;
}

// The San Marino anonymous health report filled into its PDF form, for the one-company
// window and the batch alike.
namespace vorkan::statutory {

// The base form's name in the templates folder, as the catalogue lists it.
inline const QString FilePdfBaseRsm =
    core::VoceCatalogo(u"relazione_anonima_sanitaria_rsm"_qs, core::FormatoPrototipo::Pdf)->File();

// The templates folder and the base form's path; false, with the reason, when either is
// missing.
bool ControllaFilePdfBaseRsm(QString &cartella, QString &fileBase, QString &errore);

// Each form field's full name with its value, in the items' order.
QList<std::pair<QString, QString>> ValoriPdfRelazioneAnonima(const QList<VoceRelazioneRsm> &voci);

// A work copy of the base form filled with valori, copied into the company's document folder
// as "RELAZIONE ANOMINA SANITARIA <anno>.PDF" (replaced): its path, or empty with the message
// to show in errore, nothing being copied. The fields the form lacks are told in avvisi.
QString GeneraPdfRelazioneAnonima(int azienda, const QString &anno, const QList<std::pair<QString, QString>> &valori,
                                  QString &errore, QStringList &avvisi, core::Database *db = nullptr);

} // namespace vorkan::statutory
