#include "core/codes/schema_tabelle.h"

#include "core/db/catalogo.h"
#include "core/db/database.h"

#include <QStringList>

namespace vorkan::core {

Esito CreaIndiceUnivocoTabelle(Database &db)
{
    const QString indice = QString::fromUtf16(IndiceUnivocoTabelle);
    try {
        if (EsisteIndice(db, indice))
            return Esito{true, u"Indice "_qs + indice + u" già presente."_qs, {}, {}};
        // Only keys wholly NULL never collide in a unique index; a NULL code of a kind does.
        const fb::ResultSet doppi = db.Seleziona(
            u"SELECT TABELLA, CODICE, COUNT(*), LIST(ID, ', ') FROM TABELLE"
            " WHERE TABELLA IS NOT NULL OR CODICE IS NOT NULL"
            " GROUP BY TABELLA, CODICE HAVING COUNT(*) > 1 ORDER BY TABELLA, CODICE"_qs);
        if (doppi.ContaRighe() > 0) {
            QStringList righe;
            for (int i = 0; i < doppi.ContaRighe(); ++i) {
                const Valore &codice = doppi.valore(i, 1);
                righe << u"%1, codice %2: %3 righe (ID %4)"_qs.arg(
                    doppi.valore(i, 0).toString(), codice.isNull() ? u"NULL"_qs : QString::number(codice.toInt64()),
                    QString::number(doppi.valore(i, 2).toInt64()), doppi.valore(i, 3).toString());
            }
            return Esito::fallito(u"Indice "_qs + indice
                                      + u" non creato: in TABELLE lo stesso codice compare più volte"
                                        " nella stessa tabella."_qs,
                                  righe.join(u'\n'));
        }
        const QString sql = u"CREATE UNIQUE INDEX "_qs + indice + u" ON TABELLE (TABELLA, CODICE)"_qs;
        (void)db.Esegui(sql);
        return Esito{true, u"Indice "_qs + indice + u" creato."_qs, {}, sql};
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errore nella creazione dell'indice "_qs + indice + u'.', e.messaggio());
    }
}

Esito AggiungiColonnaRadiazioniIonizzanti(Database &db)
{
    return AggiungiColonnaSeManca(db, u"TABELLE"_qs, QString::fromUtf16(ColonnaRadiazioniIonizzanti), u"VARCHAR(1)"_qs);
}

} // namespace vorkan::core
