/*
 * Lists a company's employees for a period with one query and marks those whose data would spoil
 * the yearly figures. The query joins each employee to at most one visit of the period, to the
 * latest history row and to the descriptions of state, job role and judgement. The marks are
 * worked out in the SQL itself, so the code after it only turns rows into RigaControlloDati. The
 * caller's list is replaced in one step at the end, and a database error becomes the text in
 * errore.
 */
#include "statutory/controllodatirelazione.h"

#include "core/base/codici.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "services/visitevisibili.h"

namespace vorkan::statutory {

using namespace core;

namespace {

// TABELLE is joined on the code and on this list name together; with the code alone, an equal code
// of another list would match too. The enum value is the array index, so tipo must be one that
// NomiTipiTabella covers.
ComandoSql NomeTabella(TipoTabella tipo)
{
    return termini::Testo(QString::fromUtf16(NomiTipiTabella[size_t(tipo)]));
}

} // namespace

// With a period from 1 January to 31 December 2024, someone dismissed on 10 March 2024 without a
// visit is listed with "(L)". If dismissed in November 2023 without a visit he is left out, and if
// active without a visit he is listed with no mark.
bool CercaControlloDatiRelazioneSanitaria(int azienda, const QDate &da, const QDate &a, const QString &dottore,
                                          QList<RigaControlloDati> &righe, QString &errore, Database *db)
{
    try {
        db = DatabaseOPredefinito(db);
        const int visitaMedica = GetCodiceEsameVisitaMedica(db);
        // The WHERE clause compares the state by this code, while the "(L)" mark compares the
        // description, so both rest on the same 'ATTIVO' entry.
        const int attivo = GetCodiceStatoDipendente(u"ATTIVO"_qs, db);
        // A dialect 1 DATE carries a time: the period runs from the first instant of its
        // first day to the last of its last.
        const Valore inizio = termini::InizioGiorno(da);
        const Valore fine = termini::FineGiorno(a);

        // CASE stops at the first match: a visit with neither judgement nor matching job role
        // shows "(I)" only. A missing role description on either side makes the comparison null,
        // so it gives no "(M)".
        ComandoSql c(u"SELECT CASE WHEN SD.DESCRIZ <> 'ATTIVO' AND V2.COD_VIS IS NULL AND D.DAT_LIC >= "_qs);
        c.Parametro(inizio)
            .Testo(u" THEN '(L)' WHEN V2.COD_VIS IS NOT NULL AND (ID.DESCRIZ = '' OR ID.DESCRIZ IS NULL) THEN '(I)'"
                   " WHEN MD.DESCRIZ <> MV.DESCRIZ THEN '(M)' END SEGNO,"
                   " D.COD_DIP, D.NOM_DIP, SD.DESCRIZ STATO, D.DAT_LIC, V2.DAT_VIS, ID.DESCRIZ IDONEITA,"
                   " MD.DESCRIZ MANSIONE_DIP, MV.DESCRIZ MANSIONE_VISITA FROM DIPENDENTI D"
                   // The latest medical visit of the period, one even when two share a day; visits
                   // and employees are keyed by their code and company.
                   " LEFT OUTER JOIN VISITE V2 ON V2.COD_AZI = D.COD_AZI AND V2.COD_VIS = (SELECT FIRST 1"
                   " VISITE.COD_VIS FROM VISITE WHERE VISITE.COD_DIP = D.COD_DIP AND VISITE.COD_AZI = D.COD_AZI"
                   " AND VISITE.COD_ESA = "_qs)
            .Parametro(visitaMedica)
            .Testo(u" AND VISITE.DAT_VIS BETWEEN "_qs)
            .Parametro(inizio)
            .Testo(u" AND "_qs)
            .Parametro(fine);
        // The doctor's condition belongs inside the subselect: the latest visit is then chosen
        // among those he sees, instead of being chosen first and lost if he does not see it.
        if (!dottore.isEmpty())
            c.Testo(u" AND "_qs).Accoda(services::ClausolaVisiteVisibili(dottore, db));
        // Of visits 10 and 12 on the same day, the descending code picks 12, so repeated runs give
        // the same row.
        c.Testo(u" ORDER BY VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC)"
                " LEFT OUTER JOIN TABELLE SD ON D.STATO = SD.CODICE AND SD.TABELLA = "_qs)
            .Accoda(NomeTabella(TipoTabella::StatoDipendente))
            // The latest history row in the employee's own company: rows left in another
            // company would list him twice.
            .Testo(u" LEFT OUTER JOIN DIP_STORICO DS ON DS.COD_DIP = D.COD_DIP AND DS.COD_AZI = D.COD_AZI"
                   " AND DS.DAT_STO = (SELECT MAX(DS2.DAT_STO) FROM DIP_STORICO DS2"
                   " WHERE DS2.COD_DIP = D.COD_DIP AND DS2.COD_AZI = D.COD_AZI)"
                   " LEFT OUTER JOIN TABELLE MV ON V2.COD_MAN = MV.CODICE AND MV.TABELLA = "_qs)
            .Accoda(NomeTabella(TipoTabella::Mansione))
            .Testo(u" LEFT OUTER JOIN TABELLE MD ON DS.MANSION = MD.CODICE AND MD.TABELLA = "_qs)
            .Accoda(NomeTabella(TipoTabella::Mansione))
            .Testo(u" LEFT OUTER JOIN TABELLE ID ON V2.IDONEIT = ID.CODICE AND ID.TABELLA = "_qs)
            .Accoda(NomeTabella(TipoTabella::Idoneita))
            .Testo(u" WHERE D.COD_AZI = "_qs)
            .Parametro(azienda)
            .Testo(u" AND (V2.COD_VIS IS NOT NULL OR D.STATO = "_qs)
            .Parametro(attivo)
            .Testo(u" OR (D.STATO <> "_qs)
            .Parametro(attivo)
            .Testo(u" AND D.DAT_LIC >= "_qs)
            .Parametro(inizio)
            .Testo(u")) ORDER BY D.NOM_DIP, D.COD_DIP"_qs);

        const fb::ResultSet rs = db->Seleziona(c);
        QList<RigaControlloDati> lette;
        lette.reserve(rs.ContaRighe());
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            const Riga v(&rs, r);
            // The values fill the struct by position. Several neighbours share a type, so a swap
            // of the two dates or of two texts would still compile.
            lette.append({v.Testo(u"SEGNO"_qs).trimmed(), int(v.Intero(u"COD_DIP"_qs)), v.Testo(u"NOM_DIP"_qs),
                          v.Testo(u"STATO"_qs), v.Data(u"DAT_LIC"_qs), v.Data(u"DAT_VIS"_qs),
                          v.Testo(u"IDONEITA"_qs), v.Testo(u"MANSIONE_DIP"_qs), v.Testo(u"MANSIONE_VISITA"_qs)});
        }
        // Reached only when every row has been read; an fb::Error earlier leaves the caller's list
        // as it was.
        righe = std::move(lette);
        return true;
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        return false;
    }
}

} // namespace vorkan::statutory
