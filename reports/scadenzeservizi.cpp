/*
 * Lists the services of active companies whose expiry falls in a period, with one statement that
 * both picks the latest service and tests its expiry. A doctor's name in the user's rule adds a
 * further condition, and each row read is still checked for a visible company.
 */
#include "reports/scadenzeservizi.h"

#include "core/base/codici.h"
#include "core/db/database.h"
#include "core/filters/visibilitavisite.h"
#include "reports/elencoscadenze.h"
#include "services/reports_data/lettura.h"

namespace vorkan::reports {

using core::ComandoSql;

bool CercaScadenzeServizi(const QDate &da, const QDate &a, const QString &utente,
                          std::vector<TScadenzaServizi> &risultato, QStringList &errori, core::Database *db)
{
    const AmbitoRicerca ambito(utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    // The table name is tested in the join, not in WHERE, so a service whose kind has no entry is
    // still listed.
    ComandoSql c(u"SELECT AZIENDE.COD_AZI, AZIENDE.NOM_AZI, TABELLE.DESCRIZ AS SERVIZIO, AZ_SER1.DAT_SER, AZ_SER1.DAT_SCA"
                 " FROM AZ_SERVIZI AZ_SER1 LEFT OUTER JOIN AZIENDE ON AZ_SER1.COD_AZI = AZIENDE.COD_AZI"
                 " LEFT OUTER JOIN TABELLE ON (AZ_SER1.COD_SER = TABELLE.CODICE AND TABELLE.TABELLA = "_qs);
    // The latest service is chosen regardless of the period: if one of 2020 expires in the period
    // but one of 2023 expires after it, neither is listed. Two services of the same latest date
    // both stay.
    c.Parametro(core::NomeTipoTabella(core::TipoTabella::ServizioAzienda))
        .Testo(u") WHERE AZIENDE.ATTIVA = 'S' AND NOT EXISTS(SELECT * FROM AZ_SERVIZI AZ_SER2"
               " WHERE AZ_SER2.COD_AZI = AZ_SER1.COD_AZI AND AZ_SER2.DAT_SER > AZ_SER1.DAT_SER"
               " AND AZ_SER2.COD_SER = AZ_SER1.COD_SER) AND (AZ_SER1.DAT_SCA BETWEEN "_qs)
        .Parametro(InizioPeriodo(da))
        .Testo(u" AND "_qs)
        .Parametro(FinePeriodo(a))
        .Testo(u")"_qs);
    // A doctor user sees the services he signed.
    if (!regola.Dottore().isEmpty())
        c.Testo(u" AND "_qs)
            .Accoda(core::ClausolaServiziVisibili(core::VisibilitaVisite::DelDottore(regola.Dottore()), u"AZ_SER1"_qs));
    return services::reports::Leggi(d, c, u"Servizi"_qs, errori, [&](const core::Riga &r) {
        if (regola.AziendaVisibile(r.Intero(u"COD_AZI"_qs)))
            risultato.push_back({r.Testo(u"NOM_AZI"_qs), r.Testo(u"SERVIZIO"_qs), r.Data(u"DAT_SER"_qs),
                                 r.Data(u"DAT_SCA"_qs)});
    });
}

} // namespace vorkan::reports
