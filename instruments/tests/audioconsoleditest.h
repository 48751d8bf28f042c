#pragma once

// AudioConsole's database of the tests: the tables Patient and Audiogram with AudioConsole's
// column names, for a SQLite file read through LettoreDatabaseSqlite.

#include <QDate>
#include <QString>

namespace vorkan::test {

// The threshold series and frequencies of an audiogram, each a column and its _STATUS.
inline const char *const kSerieAudioConsole[] = {"R", "L", "BONE_R", "BONE_L"};
inline const int kHzAudioConsole[] = {250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000};

inline QString TabelleAudioConsole()
{
    QString colonne;
    for (const char *s : kSerieAudioConsole)
        for (const int hz : kHzAudioConsole)
            colonne += u", %1%2 INTEGER, %1%2_STATUS INTEGER"_qs.arg(QString::fromLatin1(s)).arg(hz);
    return u"CREATE TABLE Patient (ID TEXT, recID INTEGER, sex TEXT, birthDate DATETIME, birthDateYear INTEGER, "
           u"birthDateMonth INTEGER, birthDateDay INTEGER, firstName TEXT, lastName TEXT, firmSchool TEXT, "
           u"department TEXT, lastAudiogramYear INTEGER, lastAudiogramMonth INTEGER, lastAudiogramDay INTEGER, "
           u"lastAudiogramHour INTEGER, lastAudiogramMinute INTEGER, lastAudiogramSecond INTEGER);"
           u"CREATE TABLE Audiogram (PatientRecId INTEGER, dateYear INTEGER, dateMonth INTEGER, dateDay INTEGER, "
           u"timeHour INTEGER, timeMinute INTEGER, timeSecond INTEGER, notes TEXT"_qs
        + colonne + u");"_qs;
}

// A patient of AudioConsole.
inline QString PazienteAudioConsole(const QString &id, int recId, const QDate &nascita, const QString &nome,
                                    const QString &cognome)
{
    return u"INSERT INTO Patient (ID, recID, birthDateYear, birthDateMonth, birthDateDay, firstName, lastName) "
           u"VALUES ('%1', %2, %3, %4, %5, '%6', '%7');"_qs.arg(id)
        .arg(recId)
        .arg(nascita.year())
        .arg(nascita.month())
        .arg(nascita.day())
        .arg(nome, cognome);
}

} // namespace vorkan::test
