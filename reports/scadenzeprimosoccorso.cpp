/*
 * Builds one statement that finds the companies' persons of one kind by when their training
 * expires, 1095 days after its date. Two lambdas write the date tests, a third pairs each test
 * with the condition that picks the date to count from, and AccodaOr gathers the pairs into one
 * list of alternatives. The options add further alternatives, and the finished list goes as a
 * whole into the WHERE clause before the rows are read and filtered by visible company.
 */
#include "reports/scadenzeprimosoccorso.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "reports/elencoscadenze.h"
#include "services/reports_data/lettura.h"

namespace vorkan::reports {

using core::ComandoSql;

bool CercaScadenzePrimoSoccorso(const ParametriPrimoSoccorso &p, std::vector<TDati_Scadenza_PrimoSoccorso> &risultato,
                                QStringList &errori, core::Database *db)
{
    const AmbitoRicerca ambito(p.Utente, db, errori);
    if (!ambito.ok())
        return false;
    core::Database *d = ambito.db();
    const RegolaUtente &regola = ambito.regola();
    const QDate inizio = InizioPeriodo(p.DaData), fine = FinePeriodo(p.AData), zero = core::DataZero();
    // Both ends count. Training of 1 January 2021 falls due on 1 January 2024, but that of 1
    // January 2020 on 31 December 2022, since 1095 days make no allowance for a leap day. The
    // column name is pasted into the text, the dates are bound.
    const auto nelPeriodo = [&](const QString &data) {
        return ComandoSql(u"("_qs + data + u"+(365*3) BETWEEN "_qs)
            .Parametro(inizio)
            .Testo(u" AND "_qs)
            .Parametro(fine)
            .Testo(u")"_qs);
    };
    // Strictly before the start, so no due date satisfies both this test and the one above.
    const auto primaDelPeriodo = [&](const QString &data) {
        return ComandoSql(u"("_qs + data + u"+(365*3) < "_qs).Parametro(inizio).Testo(u")"_qs);
    };
    // Equal dates satisfy this condition and the next, but alternatives joined by OR still return
    // the row once.
    const QString aggiornata = u"(AZ_PER1.DT_AGGTO >= AZ_PER1.DT_INIT)"_qs;
    const QString formata = u"(AZ_PER1.DT_INIT >= AZ_PER1.DT_AGGTO)"_qs;
    const QString soloFormazione = u"(AZ_PER1.DT_INIT IS NOT NULL AND AZ_PER1.DT_AGGTO IS NULL)"_qs;
    // A comparison with a null date is never true: a person entered with the update date
    // alone needs terms of his own, or he is never listed.
    const QString soloAggiornamento = u"(AZ_PER1.DT_AGGTO IS NOT NULL AND AZ_PER1.DT_INIT IS NULL)"_qs;
    const auto termine = [](const QString &condizione, const ComandoSql &data) {
        return ComandoSql(u"("_qs + condizione + u" AND "_qs).Accoda(data).Testo(u")"_qs);
    };
    ComandoSql termini;
    core::AccodaOr(termini, termine(aggiornata, nelPeriodo(u"AZ_PER1.DT_AGGTO"_qs)));
    core::AccodaOr(termini, termine(formata, nelPeriodo(u"AZ_PER1.DT_INIT"_qs)));
    core::AccodaOr(termini, termine(soloFormazione, nelPeriodo(u"AZ_PER1.DT_INIT"_qs)));
    core::AccodaOr(termini, termine(soloAggiornamento, nelPeriodo(u"AZ_PER1.DT_AGGTO"_qs)));
    if (p.AncheGiaScadute) {
        // Strict comparisons: equal dates are not added here.
        core::AccodaOr(termini, termine(u"(AZ_PER1.DT_AGGTO > AZ_PER1.DT_INIT)"_qs,
                                        primaDelPeriodo(u"AZ_PER1.DT_AGGTO"_qs)));
        core::AccodaOr(termini, termine(u"(AZ_PER1.DT_INIT > AZ_PER1.DT_AGGTO)"_qs,
                                        primaDelPeriodo(u"AZ_PER1.DT_INIT"_qs)));
        core::AccodaOr(termini, termine(soloFormazione, primaDelPeriodo(u"AZ_PER1.DT_INIT"_qs)));
        core::AccodaOr(termini, termine(soloAggiornamento, primaDelPeriodo(u"AZ_PER1.DT_AGGTO"_qs)));
    }
    if (p.AncheSenzaDate) {
        // A date counts as missing when null or zero. SQL equality never matches null, so the four
        // combinations of the two dates are each written out.
        core::AccodaOr(termini, ComandoSql(u"(AZ_PER1.DT_INIT IS NULL AND AZ_PER1.DT_AGGTO IS NULL)"_qs));
        core::AccodaOr(termini, ComandoSql(u"(AZ_PER1.DT_INIT IS NULL AND AZ_PER1.DT_AGGTO = "_qs)
                                    .Parametro(zero)
                                    .Testo(u")"_qs));
        core::AccodaOr(termini, ComandoSql(u"(AZ_PER1.DT_INIT = "_qs)
                                    .Parametro(zero)
                                    .Testo(u" AND AZ_PER1.DT_AGGTO IS NULL)"_qs));
        core::AccodaOr(termini, ComandoSql(u"(AZ_PER1.DT_INIT = "_qs)
                                    .Parametro(zero)
                                    .Testo(u" AND AZ_PER1.DT_AGGTO = "_qs)
                                    .Parametro(zero)
                                    .Testo(u")"_qs));
    }
    // There is no ORDER BY: the hits come in whatever order the engine returns them.
    ComandoSql c(u"SELECT AZIENDE.COD_AZI, AZIENDE.NOM_AZI, AZ_PER1.NOME, AZ_PER1.DT_INIT, AZ_PER1.DT_AGGTO"
                 " FROM AZ_PERSONE AZ_PER1 LEFT OUTER JOIN AZIENDE ON AZ_PER1.COD_AZI = AZIENDE.COD_AZI"
                 " WHERE AZIENDE.ATTIVA = 'S' AND AZ_PER1.TIP_PRS = "_qs);
    // Without the parentheses around the alternatives, OR would bind looser than AND and let in
    // persons of other kinds or of inactive companies.
    c.Parametro(core::ConvertiTipoPersonaInCodice(p.TipoPersona))
        .Testo(u" AND AZ_PER1.ATTIVO = 'S' AND ("_qs)
        .Accoda(termini)
        .Testo(u")"_qs);
    return services::reports::Leggi(d, c, u"Persone"_qs, errori, [&](const core::Riga &r) {
        if (regola.AziendaVisibile(r.Intero(u"COD_AZI"_qs)))
            risultato.push_back({r.Testo(u"NOM_AZI"_qs), r.Testo(u"NOME"_qs), r.Data(u"DT_INIT"_qs),
                                 r.Data(u"DT_AGGTO"_qs)});
    });
}

} // namespace vorkan::reports
