#pragma once

// The installation of a benchmark: the program folder and the practice's root in its
// temporary base, so that the settings, prototypes and documents are the run's own.

#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/segreti.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

namespace vorkan::bench {

// Writes the file with its folders. Throws std::runtime_error.
inline void Scrivi(const QString &file, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        throw std::runtime_error("cannot write " + file.toStdString());
}

// The key file, the program folder base/programma/ and settings naming base/root/ as the
// practice's root. Undone by core::ImpostaCartellaProgramma({}). Throws std::runtime_error.
inline void InstallaInBase(const QTemporaryDir &base)
{
    if (const core::Esito e = core::CreaFileChiave(); !e.ok)
        throw std::runtime_error(e.messaggio.toStdString());
    const QString root = base.filePath(u"root/"_qs);
    core::ImpostaCartellaProgramma(base.filePath(u"programma/"_qs));
    Scrivi(core::GetCartellaConfigurazione() + u"Impostazioni.xml"_qs,
           (u"<?xml version=\"1.0\"?>\n<Impostazioni><Root>"_qs + root.toHtmlEscaped() + u"</Root></Impostazioni>\n"_qs)
               .toUtf8());
}

} // namespace vorkan::bench
