#include "core/files/bloccoprogramma.h"

#include "core/files/cartelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>


namespace vorkan::core {

QString PercorsoBloccoProgramma() { return QDir(GetCartellaTempRoot()).filePath(u"Vorkan.lock"_qs); }

BloccoProgramma::BloccoProgramma() = default;
BloccoProgramma::~BloccoProgramma() = default;

bool BloccoProgramma::Prendi()
{
    if (Preso())
        return true;
    const QString percorso = PercorsoBloccoProgramma();
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    m_blocco = std::make_unique<QLockFile>(percorso);
    // A lock is stale only when its holder is gone, never by its age: the program runs for days.
    m_blocco->setStaleLockTime(0);
    if (m_blocco->tryLock(0))
        return true;
    m_blocco.reset();
    return false;
}

bool BloccoProgramma::Preso() const { return m_blocco && m_blocco->isLocked(); }

namespace {

// A process of this user (other than this one) running an executable of that name.
bool ProcessoInEsecuzione(const QString &programma)
{
    const QString proprio = QString::number(QCoreApplication::applicationPid());
    const QStringList processi = QDir(u"/proc"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processi) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero || pid == proprio)
            continue;
        // Another user's exe link cannot be read, which leaves it out.
        const QString eseguibile = QFileInfo(u"/proc/"_qs + pid + u"/exe"_qs).symLinkTarget();
        if (!eseguibile.isEmpty() && QFileInfo(eseguibile).fileName() == programma)
            return true;
    }
    return false;
}

} // namespace

bool ProgrammaPrincipaleInEsecuzione(const QString &programma)
{
    QLockFile prova(PercorsoBloccoProgramma());
    prova.setStaleLockTime(0);
    if (!prova.tryLock(0)) {
        // Held by a live process (a stale lock is taken over by tryLock).
        if (prova.error() == QLockFile::LockFailedError)
            return true;
    } else {
        prova.unlock();
    }
    return ProcessoInEsecuzione(programma);
}

} // namespace vorkan::core
