/*
 * Lists inspections falling due and, on request, companies that have none, in two reads that share
 * their columns, the doctor join and the aggiungi lambda. The municipality and province conditions
 * are built once and appended where they apply. The hits of the second read follow those of the
 * first in the same list, and a failure of either makes the result false without stopping the
 * other.
 */
#include "reports/scadenzesopralluoghi.h"

#include "core/db/database.h"
#include "core/filters/termini.h"
#include "reports/elencoscadenze.h"
#include "services/reports_data/lettura.h"

namespace vorkan::reports {

using core::ComandoSql;

namespace {

const QString kColonneSopralluoghi = u"SELECT AZIENDE.COD_AZI, AZIENDE.NOM_AZI, AZ_STABILIMENTI.DES_STA, AZ_STABILIMENTI.COM_STA,"
                         " AZ_STABILIMENTI.PRO_STA, DOTTORI.NOM_DOT"_qs;
// The company's first doctor, as the doctors' table has him.
const QString kDottoreSopralluoghi = u" LEFT OUTER JOIN DOTTORI ON DOTTORI.NOM_DOT = AZIENDE.MED_LAV"_qs;

// The text starts with AND, so it can only follow a WHERE clause that already has a condition.
ComandoSql UgualeSito(const QString &colonna, const QString &testo)
{
    return ComandoSql(u" AND ("_qs + colonna + u" = "_qs).Accoda(core::termini::Testo(testo.trimmed())).Testo(u")"_qs);
}

} // namespace

bool CercaScadenzeSopralluoghi(const ParametriSopralluoghi &p, std::vector<TDati_Scadenza_Sopralluoghi> &risultato,
                               QStringList &errori, core::Database *db)
{
    const AmbitoRicerca ambito(p.Utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    ComandoSql comune, provincia;
    if (!p.Comune.trimmed().isEmpty())
        comune = UgualeSito(u"AZ_STABILIMENTI.COM_STA"_qs, p.Comune);
    if (!p.Provincia.trimmed().isEmpty())
        provincia = UgualeSito(u"AZ_STABILIMENTI.PRO_STA"_qs, p.Provincia);
    // The dates are passed in because the second read has no inspection columns to take them from.
    const auto aggiungi = [&](const core::Riga &r, const QDate &sopralluogo, const QDate &scadenza) {
        if (!regola.AziendaVisibile(r.Intero(u"COD_AZI"_qs)))
            return;
        risultato.push_back({r.Testo(u"NOM_AZI"_qs),
                             r.Testo(u"DES_STA"_qs) + u" - "_qs + r.Testo(u"COM_STA"_qs) + u" ("_qs
                                 + r.Testo(u"PRO_STA"_qs) + u")"_qs,
                             sopralluogo, scadenza, p.PiuMedici ? r.Testo(u"NOM_DOT"_qs) : QString()});
    };

    // The doctor join refers to AZIENDE and must come after it. Only a strictly later inspection
    // of the same company and site hides a row, so two on the same day both stay, and one followed
    // by a later inspection is not listed even if its own due date lies in the period.
    ComandoSql c(kColonneSopralluoghi + u", AZ_SOP1.DAT_SOP, AZ_SOP1.DAT_SCA FROM AZ_SOPRALLUOGHI AZ_SOP1"
                            " LEFT OUTER JOIN AZIENDE ON AZ_SOP1.COD_AZI = AZIENDE.COD_AZI"
                            " LEFT OUTER JOIN AZ_STABILIMENTI ON AZ_SOP1.COD_STA = AZ_STABILIMENTI.COD_STA"_qs
                 + kDottoreSopralluoghi
                 + u" WHERE AZIENDE.ATTIVA = 'S' AND NOT EXISTS(SELECT * FROM AZ_SOPRALLUOGHI AZ_SOP2"
                   " WHERE AZ_SOP2.COD_AZI = AZ_SOP1.COD_AZI AND AZ_SOP2.COD_STA = AZ_SOP1.COD_STA"
                   " AND AZ_SOP2.DAT_SOP > AZ_SOP1.DAT_SOP) AND (AZ_SOP1.DAT_SCA BETWEEN "_qs);
    c.Parametro(InizioPeriodo(p.DaData)).Testo(u" AND "_qs).Parametro(FinePeriodo(p.AData)).Testo(u")"_qs);
    c.Accoda(comune).Accoda(provincia);
    bool ok = services::reports::Leggi(d, c, u"Sopralluoghi"_qs, errori, [&](const core::Riga &r) {
        aggiungi(r, r.Data(u"DAT_SOP"_qs), r.Data(u"DAT_SCA"_qs));
    });
    if (p.AncheMaiEffettuati) {
        // Starts from the companies, as there is no inspection to start from. One inspected site
        // is enough to keep the whole company out, its other sites included.
        ComandoSql mai(kColonneSopralluoghi
                       + u" FROM AZIENDE LEFT OUTER JOIN AZ_STABILIMENTI ON AZIENDE.COD_AZI = AZ_STABILIMENTI.COD_AZI"_qs
                       + kDottoreSopralluoghi
                       + u" WHERE AZIENDE.ATTIVA = 'S' AND NOT EXISTS(SELECT * FROM AZ_SOPRALLUOGHI AZ_SOP2"
                         " WHERE AZ_SOP2.COD_AZI = AZIENDE.COD_AZI)"_qs);
        // With a municipality set, a company without sites drops out too, its COM_STA being null.
        mai.Accoda(comune);
        ok = services::reports::Leggi(d, mai, u"Aziende senza sopralluoghi"_qs, errori,
                                      [&](const core::Riga &r) { aggiungi(r, {}, {}); })
             && ok;
    }
    return ok;
}

} // namespace vorkan::reports
