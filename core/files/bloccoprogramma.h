#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock file that the main program holds from its start-up to its end, so that the
// restore and transfer tools do not replace the files of a running installation.
namespace vorkan::core {

// GetCartellaTempRoot() + "Vorkan.lock".
QString PercorsoBloccoProgramma();

// Holds the lock file while it lives.
class BloccoProgramma
{
public:
    BloccoProgramma();
    ~BloccoProgramma();
    BloccoProgramma(const BloccoProgramma &) = delete;
    BloccoProgramma &operator=(const BloccoProgramma &) = delete;

    // Takes the lock (a stale one, left by a program that died, is taken over); false when
    // another live program holds it or the folder cannot be written.
    bool Prendi();
    bool Preso() const;

private:
    std::unique_ptr<QLockFile> m_blocco;
};

// The main program of this installation: "Vorkan" beside the running program.
QString PercorsoProgrammaPrincipale();

// Whether the main program of this installation runs: a live holder of its lock file, or a
// process of this user running the executable eseguibile. A Vorkan of another installation
// (another folder) does not count.
bool ProgrammaPrincipaleInEsecuzione(const QString &eseguibile = PercorsoProgrammaPrincipale());

} // namespace vorkan::core
