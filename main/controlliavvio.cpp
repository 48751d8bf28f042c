#include "main/controlliavvio.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "reports/ricercadipendenti.h"

#include <QDir>
#include <QStringList>

namespace vorkan::main {

using core::ComandoSql;

int ContaEsamiIntegrativiScaduti(const QDate &oggi, core::Database *db)
{
    ComandoSql conta(u"SELECT COUNT(*)"_qs);
    conta.Accoda(reports::DaEsamiIntegrativiScaduti(oggi));
    return core::DatabaseOPredefinito(db)->Seleziona(conta).valore(0, 0).toInt();
}

int ContaEsamiAperti(core::Database *db)
{
    return core::DatabaseOPredefinito(db)
        ->Seleziona(u"SELECT COUNT(*) FROM VISITE WHERE APE_CHI = 'A'"_qs)
        .valore(0, 0)
        .toInt();
}

bool TroppiFileTemporanei(const QString &cartella, int limite)
{
    QStringList file;
    (void)core::ElencaFileCartella(cartella, file, {}, true, false, false);
    return file.size() > limite;
}

void CopiaPrototipiMancanti()
{
    const QString backup = core::GetCartellaPrototipiBackup();
    if (QDir().mkpath(backup))
        core::CopiaFileMancanti(core::GetCartellaPrototipi(), backup);
}

} // namespace vorkan::main
