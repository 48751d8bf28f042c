#include "main/controlliavvio.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QStringList>

namespace vorkan::main {

using core::ComandoSql;

int ContaEsamiIntegrativiScaduti(const QDate &oggi, core::Database *db)
{
    ComandoSql conta(u"SELECT COUNT(*) FROM VIS_ESA_INT INNER JOIN VISITE ON VIS_ESA_INT.COD_VIS = VISITE.COD_VIS"
                     " INNER JOIN AZIENDE ON VIS_ESA_INT.COD_AZI = AZIENDE.COD_AZI"
                     " INNER JOIN DIPENDENTI ON VISITE.COD_DIP = DIPENDENTI.COD_DIP"
                     " LEFT OUTER JOIN TABELLE AS STATODIP ON (DIPENDENTI.STATO = STATODIP.CODICE"
                     " AND STATODIP.TABELLA = 'STATO DEL DIPENDENTE' AND STATODIP.DESCRIZ = 'ATTIVO')"
                     " WHERE VIS_ESA_INT.ESEGUIT <> 'S' AND VIS_ESA_INT.DT_SCAD <= "_qs);
    conta.Parametro(oggi).Testo(u" AND VIS_ESA_INT.DT_SCAD > "_qs).Parametro(core::DataZero());
    conta.Testo(u" AND AZIENDE.ATTIVA = 'S' AND STATODIP.DESCRIZ = 'ATTIVO'"_qs);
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
