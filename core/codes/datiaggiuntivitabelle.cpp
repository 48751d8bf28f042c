/*
 * Reads and replaces the rows that go with a code-table entry in ESA_ESAUS and TABELLE2. Both
 * writers delete the old rows and then insert the new ones, without opening a transaction
 * themselves, so a failure between the two steps is undone only by the caller's unit of work.
 */
#include "core/codes/datiaggiuntivitabelle.h"

#include "core/codes/tabelle.h"
#include "core/db/database.h"

namespace vorkan::core {

std::vector<ComponenteEsame> CaricaComponentiEsame(int codiceEsame, Database *db)
{
    // The kind is part of the join because a code is numbered within its kind. The inner join
    // leaves out components whose entry is not in TABELLE.
    ComandoSql c(u"SELECT ESA_ESAUS.COD_ESAUS, ESA_ESAUS.PROGR, TABELLE.DESCRIZ FROM ESA_ESAUS INNER JOIN TABELLE"
                 " ON (ESA_ESAUS.COD_ESAUS = TABELLE.CODICE AND TABELLE.TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(TipoTabella::EsamiUrineSangue)).Testo(u") WHERE COD_ESA = "_qs).Parametro(codiceEsame);
    c.Testo(u" ORDER BY PROGR"_qs);
    const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
    std::vector<ComponenteEsame> componenti;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        componenti.push_back(
            {int(rs.valore(i, 0).toInt64()), int(rs.valore(i, 1).toInt64()), rs.valore(i, 2).toString()});
    return componenti;
}

void ScriviComponentiEsame(int codiceEsame, const std::vector<std::optional<int>> &righe, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    ComandoSql cancella(u"DELETE FROM ESA_ESAUS WHERE COD_ESA = "_qs);
    cancella.Parametro(codiceEsame);
    d->Esegui(cancella);
    // Positions follow the index, not the count of rows written: 7, empty, 9 are stored with PROGR
    // 1 and 3.
    for (size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i])
            continue;
        ComandoSql inserisci(u"INSERT INTO ESA_ESAUS (COD_ESA, COD_ESAUS, PROGR) VALUES ("_qs);
        inserisci.Parametro(codiceEsame).Testo(u", "_qs).Parametro(*righe[i]).Testo(u", "_qs);
        inserisci.Parametro(int(i + 1)).Testo(u")"_qs);
        d->Esegui(inserisci);
    }
}

void ScriviDettaglioTabella(int tipoTabella, int codice, const QString &testo, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    const QString nome = NomeTipoTabella(tipoTabella);
    ComandoSql cancella(u"DELETE FROM TABELLE2 WHERE TABELLA = "_qs);
    cancella.Parametro(nome).Testo(u" AND CODICE = "_qs).Parametro(codice);
    d->Esegui(cancella);
    // The delete has already run, so returning on blank text leaves the entry with no description.
    // Otherwise the trimmed text is what gets stored.
    const QString dettaglio = testo.trimmed();
    if (dettaglio.isEmpty())
        return;
    ComandoSql inserisci(u"INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ("_qs);
    inserisci.Parametro(nome).Testo(u", "_qs).Parametro(codice).Testo(u", "_qs).Parametro(dettaglio).Testo(u")"_qs);
    d->Esegui(inserisci);
}

} // namespace vorkan::core
