#pragma once

// What every fuzz target shares: the input as a file for the readers that take a path, and
// the Qt application some readers need.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace vorkan::fuzz {

inline QByteArray Dati(const uint8_t *dati, size_t quanti)
{
    return QByteArray(reinterpret_cast<const char *>(dati), qsizetype(quanti));
}

// The input written to one file of a private folder, named with the suffix the reader expects.
inline QString FileDiIngresso(const uint8_t *dati, size_t quanti, const QString &nome)
{
    static QTemporaryDir cartella;
    const QString file = cartella.filePath(nome);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    f.write(reinterpret_cast<const char *>(dati), qint64(quanti));
    return file;
}

// A QCoreApplication for the run, made once.
inline void ApriApplicazione()
{
    static int argc = 1;
    static char nome[] = "fuzz";
    static char *argv[] = {nome, nullptr};
    static QCoreApplication applicazione(argc, argv);
}

} // namespace vorkan::fuzz
