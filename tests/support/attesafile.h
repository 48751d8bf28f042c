#pragma once

// Waiting for a file that a program started on its own (a stand-in instrument) writes.

#include <QCoreApplication>
#include <QDeadlineTimer>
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

} // namespace vorkan::test
