#pragma once

// The check every electronic invoice a test writes goes through: the FatturaPA schema
// (libxml2, offline) and the receiving system's rules a schema cannot express, each
// failure led by its rule ("00423", "schema", ...) and naming the element.
// A test that includes this links vorkan_test_fatturapa.

#include <QHash>
#include <QString>
#include <QStringList>

namespace vorkan::test {

// The repository's copy of the schema.
QString SchemaFatturaPA();

// The failures of one file; empty when it passes. A trial ("_PROVA.xml") is exempt from
// the name rule.
QStringList ControllaFatturaPA(const QString &file);

// The files of one test: each is checked, and two definitive files of one transmitter
// sharing a name or a progressive fail (00002), whatever their year.
class RaccoltaFatturePA
{
public:
    // The file's failures, with those of a name or progressive already collected.
    QStringList Aggiungi(const QString &file);

private:
    QHash<QString, QString> m_nomi;        // transmitter + name -> file
    QHash<QString, QString> m_progressivi; // transmitter + progressive -> file
};

} // namespace vorkan::test
