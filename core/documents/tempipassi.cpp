/*
 * Collects timed lines in memory and writes them to disk in one go when asked. The clock starts
 * with the object, and each time is the total since then, not the length of the step.
 */
#include "core/documents/tempipassi.h"

#include "core/base/orologio.h"
#include "core/documents/registro.h"
#include "core/files/cartelle.h"

#include <QFile>

namespace vorkan::core {

TempiPassi::TempiPassi()
    : m_inizio(AdessoDiSistema().toMSecsSinceEpoch())
{ }

void TempiPassi::Passo(const QString &testo, bool conOra)
{
    const QDateTime adesso = AdessoDiSistema();
    // The system clock can be set back during a run; the time then stays at zero instead of going
    // negative.
    const qint64 ms = std::max<qint64>(0, adesso.toMSecsSinceEpoch() - m_inizio);
    // 65432 ms gives "01:05:432"; minutes go on past 59, as there are no hours.
    QString riga = testo
        + QStringLiteral("%1:%2:%3")
              .arg(ms / 60000, 2, 10, QLatin1Char('0'))
              .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
              .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    if (conOra)
        riga += u' ' + adesso.time().toString(u"hh:mm:ss"_qs);
    m_righe.append(riga);
}

void TempiPassi::Scrivi(const QString &nomeFile) const
{
    QFile log(GetCartellaTemp() + nomeFile);
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        log.write((m_righe.join(u'\n') + u'\n').toUtf8());
    else
        qCWarning(registroDocumenti).noquote() << "step log not written:" << log.fileName();
}

} // namespace vorkan::core
