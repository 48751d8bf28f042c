/*
 * Finds employees by three different conditions on their visits and appends the hits to the
 * caller's list. Each search first opens an AmbitoRicerca, which yields the database and the
 * user's rule, then completes the shared column list with its own joins and condition.
 * ElencaDipendenti finishes the work for the three of them: it adds the rule's condition and the
 * sort order, runs the statement and drops the rows of companies the user may not see.
 */
#include "reports/ricercadipendenti.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "reports/elencoscadenze.h"
#include "reports/registro.h"
#include "services/idoneitasospese.h"
#include "services/reports_data/lettura.h"

namespace vorkan::reports {

using core::ComandoSql;
using core::termini::StessoDipendente;

namespace {

// There is no FROM here: the text appended must bring in AZIENDE, DIPENDENTI and VISITE under
// these names. COD_AZI is selected for the visibility test alone.
const QString kColonneDipendenti = u"SELECT AZIENDE.COD_AZI, AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, VISITE.DAT_VIS"_qs;
const QString kOrdineDipendenti = u" ORDER BY AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, VISITE.DAT_VIS"_qs;

// The statement must arrive with its WHERE clause still open at the end, since the rule's
// condition is appended to it and ORDER BY has to come last.
bool ElencaDipendenti(core::Database *d, ComandoSql c, const RegolaUtente &regola, const QString &cosa,
            std::vector<TDati_Dipendenti> &risultato, QStringList &errori)
{
    c.Accoda(regola.CondizioneVisite()).Testo(kOrdineDipendenti);
    return services::reports::Leggi(d, c, cosa, errori, [&](const core::Riga &r) {
        if (regola.AziendaVisibile(r.Intero(u"COD_AZI"_qs)))
            risultato.push_back({r.Testo(u"NOM_AZI"_qs), r.Testo(u"NOM_DIP"_qs), r.Data(u"DAT_VIS"_qs),
                                 r.Testo(u"DES_MAC"_qs), QString()});
    });
}

} // namespace

bool CercaIdoneitaSospese(const QString &utente, std::vector<TDati_Dipendenti> &risultato, QStringList &errori,
                          core::Database *db)
{
    const AmbitoRicerca ambito(utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    std::optional<ComandoSql> codici;
    try {
        codici = services::CodiciIdoneitaSospese(d);
    } catch (const core::fb::Error &e) {
        qCWarning(registroReports).noquote() << "suspended fitness codes not read:" << e.messaggio();
        errori << u"Idoneità sospese : "_qs + e.messaggio();
        return false;
    }
    // No value means there are no codes to look for: the search succeeds without hits, unlike the
    // false returned above for a failed read.
    if (!codici)
        return true;
    ComandoSql c(kColonneDipendenti);
    c.Accoda(services::DaIdoneitaSospese(*codici));
    return ElencaDipendenti(d, c, regola, u"Idoneità sospese"_qs, risultato, errori);
}

// The visit is joined on code and company together. The tests on AZIENDE and STATODIP in the WHERE
// clause undo their left joins, so an exam without a stored company or an active employee drops
// out, while the left join to ESAMI by itself drops nothing.
ComandoSql DaEsamiIntegrativiScaduti(const QDate &oggi)
{
    ComandoSql c(u" FROM VIS_ESA_INT INNER JOIN VISITE ON VIS_ESA_INT.COD_VIS = VISITE.COD_VIS"
                 " AND VIS_ESA_INT.COD_AZI = VISITE.COD_AZI"
                 " LEFT OUTER JOIN AZIENDE ON VIS_ESA_INT.COD_AZI = AZIENDE.COD_AZI"
                 " LEFT OUTER JOIN DIPENDENTI ON "_qs
                 + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                 + u" LEFT OUTER JOIN TABELLE ESAMI ON (VISITE.COD_ESA = ESAMI.CODICE AND ESAMI.TABELLA = 'ESAMI'"
                   " AND ESAMI.DESCRIZ = 'VISITA MEDICA')"
                 " LEFT OUTER JOIN TABELLE STATODIP ON (DIPENDENTI.STATO = STATODIP.CODICE"
                 " AND STATODIP.TABELLA = 'STATO DEL DIPENDENTE' AND STATODIP.DESCRIZ = 'ATTIVO')"
                 " WHERE VIS_ESA_INT.ESEGUIT <> 'S' AND VIS_ESA_INT.DT_SCAD <= "_qs);
    // With oggi 10 March, an exam due on 10 March is listed and one due on 11 March is not. The
    // lower bound leaves out the zero date, and a null date fails both comparisons.
    c.Parametro(oggi).Testo(u" AND VIS_ESA_INT.DT_SCAD > "_qs).Parametro(core::DataZero());
    c.Testo(u" AND AZIENDE.ATTIVA = 'S' AND STATODIP.DESCRIZ = 'ATTIVO'"_qs);
    return c;
}

bool CercaEsamiIntegrativiScaduti(const QDate &oggi, const QString &utente, std::vector<TDati_Dipendenti> &risultato,
                                  QStringList &errori, core::Database *db)
{
    const AmbitoRicerca ambito(utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    ComandoSql c(kColonneDipendenti);
    c.Accoda(DaEsamiIntegrativiScaduti(oggi));
    return ElencaDipendenti(d, c, regola, u"Accertamenti integrativi"_qs, risultato, errori);
}

bool CercaVisiteAperte(const QString &utente, std::vector<TDati_Dipendenti> &risultato, QStringList &errori,
                       core::Database *db)
{
    const AmbitoRicerca ambito(utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    // Unlike the supplementary exams, this statement itself does not test whether the company or
    // the employee is active.
    ComandoSql c(kColonneDipendenti
                 + u", VISITE.DES_MAC FROM VISITE LEFT OUTER JOIN AZIENDE ON VISITE.COD_AZI = AZIENDE.COD_AZI"
                   " LEFT OUTER JOIN DIPENDENTI ON "_qs
                 + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                 + u" LEFT OUTER JOIN TABELLE ESAMI ON (VISITE.COD_ESA = ESAMI.CODICE AND ESAMI.TABELLA = 'ESAMI')"
                   " WHERE VISITE.APE_CHI = "_qs);
    c.Parametro(core::ConvertiStatoVisitaInCodice(1));
    return ElencaDipendenti(d, c, regola, u"Visite aperte"_qs, risultato, errori);
}

} // namespace vorkan::reports
