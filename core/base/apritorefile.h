#pragma once

#include <QString>

namespace vorkan::core {

// The one way to open a file or a web address with the desktop's program for it. The
// program installs the desktop's opener; tests install a recorder.
class ApritoreFile
{
public:
    virtual ~ApritoreFile() = default;
    // Opens the local file or the address; tipoContenuto (a MIME type, may be empty)
    // asks for it to be opened as that kind. True when the desktop took it.
    virtual bool Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) = 0;
};

// Installs the opener used by ApriFile; nullptr restores the default, which logs the
// request and opens nothing.
void ImpostaApritoreFile(ApritoreFile *apritore);
ApritoreFile *GetApritoreFile();

[[nodiscard]] bool ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto = {});

} // namespace vorkan::core
