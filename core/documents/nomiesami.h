#pragma once

#include <QDate>
#include <QString>

// File names of the exam instruments' outputs in an employee's folder: prefisso (the
// folder and the employee part) + the name + suffisso (the extension). With NOM_FIL_DAT
// the name begins with the exam date as yyyy_mm_dd.
namespace vorkan::core {

QString GeneraNomeFileSpirometria(const QString &prefisso, const QDate &data);
QString GeneraNomeFileReportSpirometria(const QString &prefisso, const QString &suffisso, const QDate &data);
QString GeneraNomeFileAudiometria(const QString &prefisso, const QString &suffisso, const QDate &data);
QString GeneraNomeFileECG(const QString &prefisso, const QString &suffisso, const QDate &data);
// Without a date (null or the zero date) the drug-test names carry none.
QString GeneraNomeFileDrugTest(const QString &prefisso, const QString &suffisso, const QDate &data);
// "REPORT DRUG TEST" with referto, else "VERBALE DRUG TEST" with verbale, else no name.
QString GeneraNomeFileDocumentoDrugTest(const QString &prefisso, const QString &suffisso, bool referto,
                                        const QDate &data, bool verbale);

// The folders of the two spirometry programs, from the registry values
// "Strumenti/PercorsoWinspiro" and "Strumenti/PercorsoMirSpiro"; empty when unset.
QString GetPercorsoWinspiro();
QString GetPercorsoMirSpiro();

} // namespace vorkan::core
