/*
 * Finds the visits with a suspended fitness judgement in two steps: one query collects the
 * matching codes, and a second statement is built around them. The list of codes is spliced into
 * the shared FROM and WHERE text, which ContaPerRegola then counts for the user's rule. Without
 * codes the chain ends early with 0.
 */
#include "services/idoneitasospese.h"

#include "core/db/database.h"
#include "core/filters/termini.h"

namespace vorkan::services {

using namespace core;

std::optional<ComandoSql> CodiciIdoneitaSospese(Database *db)
{
    const fb::ResultSet codici = DatabaseOPredefinito(db)->Seleziona(
        u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'IDONEITA'' DIPENDENTE' AND UPPER(DESCRIZ) LIKE '%SOSPENS%'"_qs);
    // An empty list would leave "IN ()", which is no valid SQL, so callers must test for nullopt
    // first.
    if (codici.ContaRighe() == 0)
        return std::nullopt;
    ComandoSql elenco;
    for (int r = 0; r < codici.ContaRighe(); ++r) {
        if (r > 0)
            elenco.Testo(u", "_qs);
        elenco.Parametro(codici.valore(r, 0));
    }
    return elenco;
}

ComandoSql DaIdoneitaSospese(const ComandoSql &codici)
{
    ComandoSql da(u" FROM VISITE"
                  " LEFT OUTER JOIN AZIENDE ON VISITE.COD_AZI = AZIENDE.COD_AZI"
                  " LEFT OUTER JOIN DIPENDENTI ON "_qs
                  + core::termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                  + u" LEFT OUTER JOIN TABELLE ESAMI ON (VISITE.COD_ESA = ESAMI.CODICE AND ESAMI.TABELLA = 'ESAMI'"
                  " AND ESAMI.DESCRIZ = 'VISITA MEDICA')"
                  " WHERE VISITE.IDONEIT IN ("_qs);
    // The comparison is strict: a medical visit of the same day does not supersede the suspension.
    // Adding 0 leaves the date unchanged but makes the column an expression.
    da.Accoda(codici).Testo(
        u") AND NOT EXISTS (SELECT * FROM VISITE VISITE2"
        " LEFT OUTER JOIN TABELLE ESAMI2 ON (VISITE2.COD_ESA = ESAMI2.CODICE AND ESAMI2.TABELLA = 'ESAMI'"
        " AND ESAMI2.DESCRIZ = 'VISITA MEDICA')"
        " WHERE "_qs + core::termini::StessoDipendente(u"VISITE2"_qs, u"VISITE"_qs)
        + u" AND VISITE2.DAT_VIS + 0 > VISITE.DAT_VIS"
        " AND ESAMI2.DESCRIZ = 'VISITA MEDICA')"_qs);
    return da;
}

int ContaIdoneitaSospese(Database *db) { return ContaIdoneitaSospese(RegolaUtente(), db); }

int ContaIdoneitaSospese(const RegolaUtente &regola, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    const std::optional<ComandoSql> elenco = CodiciIdoneitaSospese(d);
    if (!elenco)
        return 0;
    return ContaPerRegola(DaIdoneitaSospese(*elenco), u"VISITE.COD_AZI"_qs, regola, d);
}

} // namespace vorkan::services
