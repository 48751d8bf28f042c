/*
 * Builds the base schema by splitting each script into statements and running them in turn; a
 * database exception becomes a failed Esito.
 */
#include "shell/upgrade/schemabase.h"

#include "core/db/database.h"
#include "core/db/script.h"

#include <QDir>
#include <QFile>

namespace vorkan::shell {

core::Esito EseguiSchemaBase(core::Database &db, const QString &cartella)
{
    const QDir dir(cartella);
    const QStringList files = dir.entryList({u"*.sql"_qs}, QDir::Files, QDir::Name);
    // A missing folder ends here too; otherwise an empty database would be reported as a success.
    if (files.isEmpty())
        return core::Esito::fallito(u"Nessun file dello schema di base nella cartella "_qs + cartella + u'.');
    for (const QString &nome : files) {
        QFile file(dir.filePath(nome));
        if (!file.open(QIODevice::ReadOnly))
            return core::Esito::fallito(u"Impossibile leggere il file "_qs + file.fileName() + u'.',
                                        file.errorString());
        // Statements that ran before a failure are not undone here, so a second run would meet a
        // partly built schema.
        for (const QString &sql : core::DividiScript(QString::fromUtf8(file.readAll()))) {
            try {
                (void)db.Esegui(sql);
            } catch (const core::fb::Error &e) {
                return core::Esito::fallito(u"Errore nel file "_qs + nome + u" dello schema di base."_qs, e.messaggio(),
                                            sql);
            }
        }
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::shell
