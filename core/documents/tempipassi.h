#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {

// The timing lines of a document's generation: each step's text followed by the time
// since the start as "mm:ss:zzz", and by the time of day "hh:mm:ss" when asked. Support
// reads them in a file of the temporary folder.
class TempiPassi
{
public:
    TempiPassi();
    void Passo(const QString &testo, bool conOra = false);
    const QStringList &Righe() const { return m_righe; }
    // The lines written to the file of that name in GetCartellaTemp(), replacing it; a file
    // that cannot be written is a warning of the log that names it, and nothing else.
    void Scrivi(const QString &nomeFile) const;

private:
    qint64 m_inizio;
    QStringList m_righe;
};

} // namespace vorkan::core
