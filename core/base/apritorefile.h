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

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraApritoreFile(ApritoreFile *implementazione);
// The installed implementation, or nullptr.
ApritoreFile *GetApritoreFile();

// Through the installed opener; with none the request is logged and nothing opens (false).
[[nodiscard]] bool ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto = {});

} // namespace vorkan::core
