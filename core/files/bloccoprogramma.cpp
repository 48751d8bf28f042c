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

// A process of this user (other than this one) running that very executable file.
bool ProcessoInEsecuzione(const QString &eseguibile)
{
    const QString cercato = QFileInfo(eseguibile).absoluteFilePath();
    const QString reale = QFileInfo(eseguibile).canonicalFilePath();
    const QString proprio = QString::number(QCoreApplication::applicationPid());
    const QStringList processi = QDir(u"/proc"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processi) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero || pid == proprio)
            continue;
        // Another user's exe link cannot be read, which leaves it out.
        QString bersaglio = QFileInfo(u"/proc/"_qs + pid + u"/exe"_qs).symLinkTarget();
        // A program rebuilt or reinstalled while it runs still counts.
        if (bersaglio.endsWith(u" (deleted)"_qs))
            bersaglio.chop(10);
        if (!bersaglio.isEmpty() && (bersaglio == cercato || (!reale.isEmpty() && bersaglio == reale)))
            return true;
    }
    return false;
}

} // namespace

QString PercorsoProgrammaPrincipale() { return QDir(QCoreApplication::applicationDirPath()).filePath(u"Vorkan"_qs); }

bool ProgrammaPrincipaleInEsecuzione(const QString &eseguibile)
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
    return ProcessoInEsecuzione(eseguibile);
}

} // namespace vorkan::core
