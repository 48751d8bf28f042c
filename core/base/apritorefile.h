#pragma once

#include <QString>

namespace vorkan::core {

// What became of an opening: opened, or not and why (empty when the desktop gave no reason).
struct EsitoApertura {
    bool aperto = false;
    QString motivo;
    explicit operator bool() const { return aperto; }
};

// The one way to open a file or a web address with the desktop's program for it. The
// program installs the desktop's opener; tests install a recorder.
class ApritoreFile
{
public:
    virtual ~ApritoreFile() = default;
    // Opens the local file or the address; tipoContenuto (a MIME type, may be empty)
    // asks for it to be opened as that kind.
    virtual EsitoApertura Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraApritoreFile(ApritoreFile *implementazione);
// The installed implementation, or nullptr.
ApritoreFile *GetApritoreFile();

// Through the installed opener; with none the request is logged and nothing opens.
[[nodiscard]] EsitoApertura ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto = {});

// The reason of a file whose kind no program on this computer is set to open: the kind
// is the file's suffix, as the user knows it ("PDF").
QString MotivoNessunProgramma(const QString &percorso);
// What the user is told of a file that did not open: its reason, else the plain error
// naming the file.
QString MessaggioMancataApertura(const EsitoApertura &esito, const QString &percorso);

} // namespace vorkan::core
