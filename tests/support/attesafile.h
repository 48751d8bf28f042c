#pragma once

// Waiting for a file that a program started on its own (a stand-in instrument) writes.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

namespace vorkan::test {

// True once the file exists, false when limiteMs passed first. The stand-in programs write
// their results under another name and rename them, so an existing file is complete.
inline bool AttendiFile(const QString &file, int limiteMs = 20000)
{
    const QDeadlineTimer scadenza(limiteMs);
    while (!QFileInfo::exists(file)) {
        if (scadenza.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// The file's content once it exists and holds parte (a result written again over an older one),
// empty when limiteMs passed first.
inline QByteArray AttendiContenuto(const QString &file, const QByteArray &parte, int limiteMs = 20000)
{
    const QDeadlineTimer scadenza(limiteMs);
    for (;;) {
        if (QFile f(file); f.open(QIODevice::ReadOnly)) {
            const QByteArray contenuto = f.readAll();
            if (contenuto.contains(parte))
                return contenuto;
        }
        if (scadenza.hasExpired())
            return {};
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

} // namespace vorkan::test
