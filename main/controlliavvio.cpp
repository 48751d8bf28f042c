/*
 * Supplies the startup checks: two counts taken from the database and two looks at folders. Both
 * counts hand ContaPerRegola a query, the company column that the user's rule applies to, and that
 * rule, loaded anew on each call.
 */
#include "main/controlliavvio.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "reports/ricercadipendenti.h"
#include "services/visitevisibili.h"

#include <QDir>
#include <QStringList>

namespace vorkan::main {

using core::ComandoSql;

int ContaEsamiIntegrativiScaduti(const QDate &oggi, const QString &utente, core::Database *db)
{
    return services::ContaPerRegola(reports::DaEsamiIntegrativiScaduti(oggi), u"VIS_ESA_INT.COD_AZI"_qs,
                                    services::CaricaRegolaUtente(utente, db), db);
}

int ContaEsamiAperti(const QString &utente, core::Database *db)
{
    // The fragment begins at FROM, with a leading space, so that a select list can stand before
    // it; the state's code travels as a parameter, not as text.
    const ComandoSql da =
        ComandoSql(u" FROM VISITE WHERE VISITE.APE_CHI = "_qs).Parametro(core::ConvertiStatoVisitaInCodice(1));
    return services::ContaPerRegola(da, u"VISITE.COD_AZI"_qs, services::CaricaRegolaUtente(utente, db), db);
}

bool TroppiFileTemporanei(const QString &cartella, int limite)
{
    QStringList file;
    (void)core::ElencaFileCartella(cartella, file, {}, true, false, false);
    // Strictly more: with the default limit of 100, 100 files give false and 101 give true.
    return file.size() > limite;
}

void CopiaPrototipiMancanti()
{
    const QString backup = core::GetCartellaPrototipiBackup();
    // mkpath also returns true when the folder already exists, so the copy is skipped only if the
    // folder cannot be made.
    if (QDir().mkpath(backup))
        core::CopiaFileMancanti(core::GetCartellaPrototipi(), backup);
}

} // namespace vorkan::main
