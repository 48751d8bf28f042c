/*
 * Counts the visits of a year by month and exam for a set of exam codes, and shows them in a
 * three-column grid. The SQL counts by company as well, so that CalcolaEsamiMese can drop the
 * companies the user may not see and add the others up again. That summing, like the blanks the
 * grid leaves under a repeated month, relies on rows arriving sorted by month and then exam.
 */
#include "reports/esamimese.h"

#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "reports/registro.h"
#include "services/modellogriglia.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

namespace vorkan::reports {

using namespace core;

namespace {

ComandoSql ComandoMesi(int anno, const QList<int> &esami, const services::RegolaUtente &regola)
{
    ComandoSql c(u"SELECT EXTRACT(MONTH FROM VISITE.DAT_VIS) MESE, TABELLE.DESCRIZ, VISITE.COD_AZI, COUNT(*) NUMERO"
                 " FROM VISITE LEFT OUTER JOIN TABELLE ON (VISITE.COD_ESA = TABELLE.CODICE AND TABELLE.TABELLA = "_qs);
    // The table name is tested in the join, not in WHERE, so a visit whose exam code has no
    // description is still counted.
    c.Parametro(NomeTipoTabella(TipoTabella::Esame)).Testo(u") WHERE (VISITE.DAT_VIS BETWEEN "_qs);
    c.Parametro(termini::InizioGiorno(QDate(anno, 1, 1))).Testo(u" AND "_qs);
    c.Parametro(termini::FineGiorno(QDate(anno, 12, 31))).Testo(u") AND VISITE.COD_ESA IN "_qs).Elenco(esami);
    if (!regola.visite.isEmpty())
        c.Testo(u" AND "_qs).Accoda(regola.visite);
    // By company too, for the company rule; the rows are summed again per month and exam.
    return c.Testo(u" GROUP BY EXTRACT(MONTH FROM VISITE.DAT_VIS), TABELLE.DESCRIZ, VISITE.COD_AZI"
                   " ORDER BY EXTRACT(MONTH FROM VISITE.DAT_VIS), TABELLE.DESCRIZ"_qs);
}

} // namespace

ComandoSql ComandoEsamiMese(int anno, const QList<int> &esami, const QString &utente, Database *db)
{
    return ComandoMesi(anno, esami, services::CaricaRegolaUtente(utente, db));
}

bool CalcolaEsamiMese(int anno, const QList<int> &esami, const QString &utente, std::vector<TRisultato> &risultato,
                      QString &errore, Database *db)
{
    const core::AvanzamentoInCorso avanzamento(0, u"Elaborazione in corso"_qs);
    risultato.clear();
    // No exam chosen is a valid, empty answer; an empty IN list would not be valid SQL.
    if (esami.isEmpty())
        return true;
    db = DatabaseOPredefinito(db);
    services::RegolaUtente regola;
    try {
        regola = services::CaricaRegolaUtente(utente, db);
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << "doctor-user rule not read:" << e.messaggio();
        errore = e.messaggio();
        return false;
    }
    // Month and raw description of the last row counted. March with the same exam at two visible
    // companies, 3 and 4 visits, arrives as two adjacent rows and becomes one line of 7.
    int mese = 0;
    QString esame;
    QStringList errori;
    const bool ok = services::reports::Leggi(
        db, ComandoMesi(anno, esami, regola), u"Visite effettuate nel mese dell'anno"_qs, errori, [&](const Riga &r) {
            // Left before mese and esame change, so a hidden company neither opens a line nor
            // splits one.
            if (!regola.Accessibile(r.Intero(u"COD_AZI"_qs)))
                return;
            const int m = int(r.Intero(u"MESE"_qs));
            const QString e = r.Testo(u"DESCRIZ"_qs);
            if (risultato.empty() || m != mese || e != esame)
                risultato.push_back({GetNomeMese(m), FormattaMaiuscolaIniziale(e), 0});
            risultato.back().Numero += int(r.Intero(u"NUMERO"_qs));
            mese = m;
            esame = e;
        });
    if (!ok) {
        risultato.clear();
        errore = errori.join(u'\n');
    }
    return ok;
}

void RiempiGrigliaEsamiMese(services::TModelloGriglia &griglia, const std::vector<TRisultato> &risultato)
{
    griglia.ImpostaIntestazione({}, {u"Mese"_qs, u"Esame"_qs, u"Nr."_qs});
    QString precedente;
    for (const TRisultato &r : risultato) {
        const int riga = griglia.AggiungiRiga();
        // The month is written on the first of its lines only.
        if (riga == 0 || r.Mese != precedente)
            griglia.ImpostaTesto(riga, 0, r.Mese);
        griglia.ImpostaTesto(riga, 1, r.Esame);
        griglia.ImpostaTesto(riga, 2, QString::number(r.Numero));
        precedente = r.Mese;
    }
}

} // namespace vorkan::reports
