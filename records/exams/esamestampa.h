#pragma once

// The lines that the printed documents of the exam and questionnaire records share: the
// signature picture, the logo and the letterhead.

#include <QString>
#include <QStringList>

namespace vorkan::core {
struct DatiIntestatario;
}

namespace vorkan::records {

// The key (as "immagineFirmaDottore=") followed by the path of the signing doctor's picture.
QString RigaImmagineFirma(const QString &chiave, const QString &dottore);
// "immagineLogo=" and the logo's path, appended only when the logo file exists.
void AggiungiRigaLogo(QStringList &righe);
// "intestazione=": name, qualification and second line, joined by CR LF.
QString RigaIntestazione(const core::DatiIntestatario &dati);

} // namespace vorkan::records
