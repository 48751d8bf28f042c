/*
 * Counts the visits of a period per signature or per job role: it builds a grouped statement, runs
 * it and folds the rows into the caller's list. The user's rights act in two places: the rule's
 * condition on visits goes into the SQL, while companies are sifted row by row, which is why each
 * statement selects and groups COD_AZI. Both public functions load the rule, compose the statement
 * clause by clause and hand it to CaricaSommando, which adds up the companies that remain. Results
 * are emptied at the start and hold nothing after a failure, so a caller gets no partial count.
 */
#include "reports/statistichevisite.h"

#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "reports/registro.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

#include <algorithm>

namespace vorkan::reports {

using namespace core;

namespace {

// Opens the WHERE, so it must follow the joins, and closes its parenthesis so that callers can go
// on with AND. The column name enters the SQL text as it is and must be a constant; the two dates
// are bound as parameters.
ComandoSql Periodo(const QString &colonna, const ParametriStatistica &p)
{
    ComandoSql c(u" WHERE ("_qs + colonna + u" BETWEEN "_qs);
    c.Parametro(termini::InizioGiorno(p.DaData)).Testo(u" AND "_qs).Parametro(termini::FineGiorno(p.AData));
    return c.Testo(u")"_qs);
}

// Reads the rows and sums those of one key (they come together, the statement ordering by
// it) over the companies the rule leaves.
template<class Chiave, class Aggiungi>
bool CaricaSommando(Database *db, const ComandoSql &c, const services::RegolaUtente &regola, int tipo, QString &errore,
                    Chiave chiave, Aggiungi aggiungi)
{
    QStringList errori;
    QString ultima;
    bool prima = true;
    const bool ok = services::reports::Leggi(db, c, TitoloStatistica(tipo), errori,
                                             [&](const Riga &r) {
                                                 // A hidden company's row leaves `prima` and `ultima`
                                                 // alone, so the next visible row of the same key can
                                                 // still open its entry, and a key with hidden
                                                 // companies only yields none. With company 2 hidden,
                                                 // counts 3, 5 and 4 of companies 1, 2 and 3 give 7.
                                                 if (!regola.Accessibile(r.Intero(u"COD_AZI"_qs)))
                                                     return;
                                                 const QString k = chiave(r);
                                                 // `prima` covers a first key that is empty, which
                                                 // would equal the initial `ultima`: without it the
                                                 // callers would use back() on an empty vector.
                                                 aggiungi(r, prima || k != ultima, int(r.Intero(u"CONTA"_qs)));
                                                 prima = false;
                                                 ultima = k;
                                             });
    if (!ok)
        errore = errori.join(u'\n');
    return ok;
}

} // namespace

bool ContaVisiteDottori(const ParametriStatistica &p, bool perEsame, std::vector<TRisultatoDottore> &visite,
                        std::vector<TRisultatoDottore> &servizi, QString &errore, Database *db)
{
    visite.clear();
    servizi.clear();
    db = DatabaseOPredefinito(db);
    try {
        const services::RegolaUtente regola = services::CaricaRegolaUtente(p.Utente, db);
        ComandoSql c(u"SELECT TRIM(VISITE.FIRMA) FIRMA"_qs);
        if (perEsame)
            c.Testo(u", TRIM(ESAMI.DESCRIZ) ESAME"_qs);
        c.Testo(u", VISITE.COD_AZI, COUNT(*) CONTA FROM VISITE"_qs);
        // An inner join: a visit whose exam code has no row among the exams is not counted.
        if (perEsame)
            c.Testo(u" INNER JOIN TABELLE ESAMI ON (ESAMI.TABELLA = "_qs)
                .Parametro(NomeTipoTabella(TipoTabella::Esame))
                .Testo(u" AND ESAMI.CODICE = VISITE.COD_ESA)"_qs);
        c.Accoda(Periodo(u"VISITE.DAT_VIS"_qs, p));
        if (p.Azienda != 0)
            c.Testo(u" AND VISITE.COD_AZI = "_qs).Parametro(p.Azienda);
        if (!perEsame)
            c.Testo(u" AND VISITE.COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(db));
        // An empty condition is skipped, since an AND with nothing after it would not parse.
        if (!regola.visite.isEmpty())
            c.Testo(u" AND "_qs).Accoda(regola.visite);
        // The same expressions group and sort. CaricaSommando compares a row only with the one
        // before it, so without this order a key could come out as several entries.
        const QString gruppi = perEsame ? u"TRIM(VISITE.FIRMA), TRIM(ESAMI.DESCRIZ)"_qs : u"TRIM(VISITE.FIRMA)"_qs;
        c.Testo(u" GROUP BY "_qs + gruppi + u", VISITE.COD_AZI ORDER BY "_qs + gruppi);
        // The separator keeps pairs such as "AB" with "C" and "A" with "BC" apart. ESAME is read
        // only when the statement selects it.
        const auto chiave = [&](const Riga &r) { return r.Testo(u"FIRMA"_qs) + u'\x1f' + (perEsame ? r.Testo(u"ESAME"_qs) : QString()); };
        if (!CaricaSommando(db, c, regola, kStatVisitePerDottore, errore, chiave,
                            [&](const Riga &r, bool nuova, int conta) {
                                if (nuova)
                                    visite.push_back({r.Testo(u"FIRMA"_qs),
                                                      perEsame ? r.Testo(u"ESAME"_qs) : u"Visita medica"_qs, 0});
                                visite.back().Conta += conta;
                            })) {
            visite.clear();
            return false;
        }
        // For other customers `servizi` stays empty and the visits alone are a success.
        if (!IsClienteMorvella())
            return true;
        ComandoSql s(u"SELECT TRIM(AZ_SERVIZI.FIRMA) FIRMA, TRIM(SERVIZI.DESCRIZ) SERVIZIO, AZ_SERVIZI.COD_AZI,"
                     " COUNT(*) CONTA FROM AZ_SERVIZI INNER JOIN TABELLE SERVIZI ON (AZ_SERVIZI.COD_SER = SERVIZI.CODICE"
                     " AND SERVIZI.TABELLA = "_qs);
        s.Parametro(NomeTipoTabella(TipoTabella::ServizioAzienda)).Testo(u")"_qs);
        s.Accoda(Periodo(u"AZ_SERVIZI.DAT_SER"_qs, p));
        if (p.Azienda != 0)
            s.Testo(u" AND AZ_SERVIZI.COD_AZI = "_qs).Parametro(p.Azienda);
        // A doctor sees the services he signed, his name bound whole.
        if (!regola.dottore.isEmpty())
            s.Testo(u" AND "_qs).Accoda(core::ClausolaServiziVisibili(regola.visibilita));
        s.Testo(u" GROUP BY TRIM(AZ_SERVIZI.FIRMA), TRIM(SERVIZI.DESCRIZ), AZ_SERVIZI.COD_AZI"
                " ORDER BY TRIM(AZ_SERVIZI.FIRMA), TRIM(SERVIZI.DESCRIZ)"_qs);
        const auto chiaveServizio = [](const Riga &r) { return r.Testo(u"FIRMA"_qs) + u'\x1f' + r.Testo(u"SERVIZIO"_qs); };
        if (!CaricaSommando(db, s, regola, kStatVisitePerDottore, errore, chiaveServizio,
                            [&](const Riga &r, bool nuova, int conta) {
                                if (nuova)
                                    servizi.push_back({r.Testo(u"FIRMA"_qs), r.Testo(u"SERVIZIO"_qs), 0});
                                servizi.back().Conta += conta;
                            })) {
            // The visits were read in full by now, yet they go too: the caller gets both lists or
            // neither.
            visite.clear();
            servizi.clear();
            return false;
        }
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << "visits per doctor not read:" << e.messaggio();
        errore = TitoloStatistica(kStatVisitePerDottore) + u" : "_qs + e.messaggio();
        visite.clear();
        servizi.clear();
        return false;
    }
    return true;
}

bool ContaVisiteMansione(const ParametriStatistica &p, bool perQuantita, RisultatoStatistica &risultato,
                         QString &errore, Database *db)
{
    risultato = {};
    db = DatabaseOPredefinito(db);
    try {
        const services::RegolaUtente regola = services::CaricaRegolaUtente(p.Utente, db);
        ComandoSql c(u"SELECT MANSIONI.DESCRIZ, VISITE.COD_AZI, COUNT(*) CONTA FROM VISITE INNER JOIN TABELLE MANSIONI"
                     " ON (VISITE.COD_MAN = MANSIONI.CODICE AND MANSIONI.TABELLA = "_qs);
        c.Parametro(NomeTipoTabella(TipoTabella::Mansione)).Testo(u")"_qs);
        c.Accoda(Periodo(u"VISITE.DAT_VIS"_qs, p));
        c.Testo(u" AND VISITE.COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(db));
        if (p.Azienda != 0)
            c.Testo(u" AND VISITE.COD_AZI = "_qs).Parametro(p.Azienda);
        if (!regola.visite.isEmpty())
            c.Testo(u" AND "_qs).Accoda(regola.visite);
        // Grouping by description merges roles that have different codes but the same name.
        c.Testo(u" GROUP BY MANSIONI.DESCRIZ, VISITE.COD_AZI ORDER BY MANSIONI.DESCRIZ"_qs);
        // Filled apart from `risultato`, which stays empty if the read stops halfway.
        std::vector<VoceStatistica> voci;
        const auto chiave = [](const Riga &r) { return r.Testo(u"DESCRIZ"_qs); };
        if (!CaricaSommando(db, c, regola, kStatVisiteMansioni, errore, chiave,
                            [&](const Riga &r, bool nuova, int conta) {
                                if (nuova)
                                    voci.push_back({r.Testo(u"DESCRIZ"_qs), 0, 0});
                                voci.back().Valore += conta;
                            }))
            return false;
        // The rows arrive by name and the sort is stable, so equal counts stay in name order:
        // AUTISTA 3, CUOCO 5, SALDATORE 3 become CUOCO, AUTISTA, SALDATORE.
        if (perQuantita)
            std::stable_sort(voci.begin(), voci.end(),
                             [](const VoceStatistica &a, const VoceStatistica &b) { return a.Valore > b.Valore; });
        risultato.Voci = std::move(voci);
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << "visits per job role not read:" << e.messaggio();
        errore = TitoloStatistica(kStatVisiteMansioni) + u" : "_qs + e.messaggio();
        risultato = {};
        return false;
    }
    return true;
}

} // namespace vorkan::reports
