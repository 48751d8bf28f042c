#pragma once

// The Spiro2000 database of the tests: the tables and columns of the real one, for a
// SQLite file read through LettoreDatabaseSqlite, and the statements of one test.

#include <QString>

namespace vorkan::test {

// The five tables the import reads, with the four flow variables it knows.
inline const QString kTabelleSpiro2000 =
    u"CREATE TABLE Person (PersonId INTEGER, FirstName TEXT, LastName TEXT, BirthDate DATETIME, "
    u"BirthDateString TEXT, PersonalId TEXT, PatientCode TEXT, Gender INTEGER, Profession TEXT, "
    u"Created DATETIME, LastSessionTime DATETIME, IsTemporary INTEGER, Height INTEGER, Weight INTEGER, "
    u"EthnicGroup INTEGER, RefSetId INTEGER);"
    u"CREATE TABLE Session (PersonId INTEGER, SessionId INTEGER, SessionTime DATETIME, "
    u"VentilationFunction INTEGER, TestResult TEXT);"
    u"CREATE TABLE Signal (SessionId INTEGER, SignalId INTEGER, Phase TEXT, SignalName TEXT);"
    u"CREATE TABLE Result (SignalId INTEGER, VariableId INTEGER, RefValue REAL, AbsValue REAL, RelValue REAL);"
    u"CREATE TABLE Variable (VariableId INTEGER, Abbreviation TEXT, Code TEXT);"
    u"INSERT INTO Variable VALUES (1, 'FVC', 'FEVC'), (2, 'FEV1', 'FEV1'), (3, 'PEF', 'PEF'), (4, 'VC', 'VC');"_qs;

// A test of the person at the time, with its pre-phase flow results (FEVC, FEV1, PEF, VC)
// and one post-phase result.
inline QString ProvaSpiro2000(int persona, int sessione, const char *quando, int ventilazione, double fvc)
{
    return u"INSERT INTO Session VALUES (%1, %2, '%3', %4, '');"
           u"INSERT INTO Signal VALUES (%2, %2 * 10, 'Pre Phase', 'SpirometryFlow'), (%2, %2 * 10 + 1, 'Post Phase', "
           u"'SpirometryFlow');"
           u"INSERT INTO Result VALUES (%2 * 10, 1, 4.4, %5, 0), (%2 * 10, 2, 3.6, 3.75, 0), (%2 * 10, 3, 9, 9.1, 0), "
           u"(%2 * 10, 4, 5, 5, 0), (%2 * 10 + 1, 1, 9.9, 9.9, 0);"_qs.arg(persona)
               .arg(sessione)
               .arg(QString::fromLatin1(quando))
               .arg(ventilazione)
               .arg(fvc);
}

} // namespace vorkan::test
