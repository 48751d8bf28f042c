#pragma once

#include "shell/maintenance/bonificadipendenti.h"

#include <QString>
#include <QStringList>

#include <functional>

// Protection of the whole company archive, and its removal.
namespace vorkan::shell {

struct EsitoProtezioneArchivio {
    int trattati = 0;      // files protected, or unprotected
    QStringList falliti;   // the files that failed, left as they were
    bool Completo() const { return falliti.isEmpty(); }
};

// Where the walk is: the company folder, the folder below it and the file (each may be empty).
using PassoArchivio = std::function<void(const QString &azienda, const QString &cartella, const QString &file)>;

// Protects every protectable document of the company folders below radice (the company
// folders themselves and every folder below them), skipping "Thumbs.db" and "~$" names.
EsitoProtezioneArchivio ProteggiArchivio(const QString &radice, const PassoArchivio &passo = {});

// The protected Word and PDF documents below radice, at any depth, by path.
QStringList ElencaDocumentiProtetti(const QString &radice);

// Unprotects each file beside itself (the plain copy replaces a file of that name only
// when the extraction succeeded); the protected file is deleted once the copy is there.
EsitoProtezioneArchivio SproteggiArchivio(const QStringList &file, const Avanzamento &avanzamento = {});

} // namespace vorkan::shell
