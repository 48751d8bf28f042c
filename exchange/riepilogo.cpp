/*
 * Collects what an import did in a grid of entity by outcome and turns it into the text shown in
 * detail. The imports call Aggiungi for each record; ComponiResoconto later reads the lists
 * through Righe and changes nothing in the summary.
 */
#include "exchange/riepilogo.h"

namespace vorkan::exchange {

void RiepilogoImportazione::Aggiungi(Entita entita, Esito esito, const QString &riga)
{
    // The indexes are not checked: NumeroEntita and NumeroEsiti are sizes, and passing one would
    // reach outside the arrays.
    Voce &v = m_voci[entita][esito];
    ++v.conta;
    v.righe << riga;
}

void RiepilogoImportazione::Azzera()
{
    m_voci = {};
}

void AccodaSezione(const QString &titolo, const QStringList &righe, QString &testo)
{
    testo += titolo + u"\r\n"_qs;
    for (const QString &riga : righe)
        testo += riga + u"\r\n"_qs;
}

QString ComponiResoconto(const RiepilogoImportazione &riepilogo, bool tracciaModifiche)
{
    using R = RiepilogoImportazione;
    struct Sezione {
        R::Entita entita;
        R::Esito esito;
        const char16_t *titolo;
    };
    // The order of the rows is the order of the report. A new entity or outcome needs its rows
    // here, or its lines are counted but never printed.
    static constexpr Sezione sezioni[] = {
        {R::Aziende, R::Inserite, u"Nuove Aziende inserite"},
        {R::Aziende, R::Aggiornate, u"Aziende aggiornate"},
        {R::Aziende, R::InConflitto, u"Aziende in CONFLITTO"},
        {R::Reparti, R::Inserite, u"Nuovi Reparti inseriti"},
        {R::Reparti, R::Aggiornate, u"Reparti aggiornati"},
        {R::Reparti, R::InConflitto, u"Reparti in CONFLITTO"},
        {R::Dipendenti, R::Inserite, u"Nuovi Dipendenti inseriti"},
        {R::Dipendenti, R::Aggiornate, u"Dipendenti aggiornati"},
        {R::Dipendenti, R::InConflitto, u"Dipendenti in CONFLITTO"},
        {R::Visite, R::Inserite, u"Nuove Visite inserite"},
        {R::Visite, R::Aggiornate, u"Visite aggiornate"},
        {R::Visite, R::InConflitto, u"Visite in CONFLITTO"},
    };
    QString testo;
    for (const Sezione &s : sezioni) {
        if (s.esito == R::InConflitto && !tracciaModifiche)
            continue;
        const QStringList &righe = riepilogo.Righe(s.entita, s.esito);
        if (!righe.isEmpty())
            AccodaSezione(QString::fromUtf16(s.titolo), righe, testo);
    }
    // Empty when no section had lines to show.
    return testo;
}

} // namespace vorkan::exchange
