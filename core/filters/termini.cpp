/*
 * Turns single search criteria into SQL terms and joins them to a condition the caller keeps
 * extending. An Aggiungi function tests whether its criterion counts as set and leaves the
 * condition untouched if not; otherwise it builds a small statement of its own and hands it to
 * AccodaAnd. Texts go through Testo, days through InizioGiorno and FineGiorno, and literal LIKE
 * patterns through EscapeLike before AccodaLike. Column names and prefixes are pasted into the SQL
 * text, so they have to be identifiers, not searched values.
 */
#include "core/filters/termini.h"

#include "core/base/date.h"

namespace vorkan::core::termini {

ComandoSql Testo(const QString &testo)
{
    ComandoSql c;
    // Only the closing literal goes through arg, so a "%1" inside the searched text stays as
    // typed.
    c.Testo(u"CAST("_qs).Parametro(testo).Testo(u" AS VARCHAR(%1))"_qs.arg(LarghezzaTesto));
    return c;
}

Valore InizioGiorno(const QDate &giorno) { return Valore(giorno); }

// BETWEEN includes both ends, so the day stops at 23:59:59.999; ending at the next midnight would
// also match a plain date of the following day.
Valore FineGiorno(const QDate &giorno) { return Valore(Valore::Momento{giorno, QTime(23, 59, 59, 999)}); }

std::pair<QDate, QTime> GiornoEOra(const Valore &v)
{
    if (const auto *m = std::get_if<Valore::Momento>(&v.variante()))
        return {m->data, m->ora};
    if (const auto *d = std::get_if<QDate>(&v.variante()))
        return {*d, QTime(0, 0)};
    return {};
}

bool IsData(const QDate &data) { return !IsDataZero(data); }

// One missing bound drops the whole range instead of leaving it open on that side; da equal to a
// is a valid one-day range.
bool IsIntervallo(const QDate &da, const QDate &a) { return IsData(da) && IsData(a) && a >= da; }

QString EscapeLike(const QString &testo)
{
    QString out;
    out.reserve(testo.size() * 2);
    for (const QChar c : testo) {
        // The backslash is escaped as well, being the escape character itself: "5%_a" becomes
        // "5\%\_a".
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

void AccodaLike(ComandoSql &comando, const QString &modello)
{
    comando.Testo(u" LIKE "_qs).Accoda(Testo(modello)).Testo(u" ESCAPE '\\'"_qs);
}

void AggiungiCodice(ComandoSql &condizione, const QString &colonna, int codice)
{
    if (codice == 0)
        return;
    AccodaAnd(condizione, ComandoSql().Testo(colonna + u" = "_qs).Parametro(codice));
}

void AggiungiTesto(ComandoSql &condizione, const QString &colonna, const QString &testo)
{
    if (testo.isEmpty())
        return;
    AccodaAnd(condizione, ComandoSql().Testo(colonna + u" = "_qs).Accoda(Testo(testo)));
}

void AggiungiFlag(ComandoSql &condizione, const QString &colonna, bool flag)
{
    if (!flag)
        return;
    AccodaAnd(condizione, ComandoSql().Testo(colonna + u" = "_qs).Parametro(Valore::Flag(true)));
}

void AggiungiTriStato(ComandoSql &condizione, const QString &colonna, int stato)
{
    if (stato != 1 && stato != 2)
        return;
    AccodaAnd(condizione, ComandoSql().Testo(colonna + u" = "_qs).Parametro(Valore::Flag(stato == 1)));
}

void AggiungiGiorno(ComandoSql &condizione, const QString &colonna, const QDate &giorno)
{
    if (!IsData(giorno))
        return;
    ComandoSql t;
    t.Testo(colonna + u" BETWEEN "_qs).Parametro(InizioGiorno(giorno)).Testo(u" AND "_qs).Parametro(FineGiorno(giorno));
    AccodaAnd(condizione, t);
}

void AggiungiIntervallo(ComandoSql &condizione, const QString &colonna, const QDate &da, const QDate &a)
{
    if (!IsIntervallo(da, a))
        return;
    ComandoSql t;
    t.Testo(u"("_qs + colonna + u" BETWEEN "_qs)
        .Parametro(InizioGiorno(da))
        .Testo(u" AND "_qs)
        .Parametro(FineGiorno(a));
    AccodaAnd(condizione, t.Testo(u")"_qs));
}

void AggiungiContiene(ComandoSql &condizione, const QString &colonna, const QString &testo)
{
    if (testo.isEmpty())
        return;
    ComandoSql t(colonna);
    // The outer wildcards are added after escaping, or they would be escaped too: "a_b" gives
    // "%a\_b%".
    AccodaLike(t, u'%' + EscapeLike(testo) + u'%');
    AccodaAnd(condizione, t);
}

void AggiungiContieneConJolly(ComandoSql &condizione, const QString &colonna, const QString &testo)
{
    if (testo.isEmpty())
        return;
    // No ESCAPE clause: a backslash is then an ordinary character too.
    ComandoSql t(colonna);
    t.Testo(u" LIKE "_qs).Accoda(Testo(u'%' + testo + u'%'));
    AccodaAnd(condizione, t);
}

void AggiungiIniziaCon(ComandoSql &condizione, const QString &colonna, const QString &testo)
{
    if (testo.isEmpty())
        return;
    ComandoSql t(colonna);
    AccodaLike(t, EscapeLike(testo) + u'%');
    AccodaAnd(condizione, t);
}

void AggiungiLista(ComandoSql &condizione, const QString &colonna, const QList<int> &codici)
{
    // An empty list means no restriction, and "IN ()" would not be valid SQL; codes 3 and 5 give
    // "IN (?, ?)".
    if (codici.isEmpty())
        return;
    ComandoSql t(colonna + u" IN ("_qs);
    for (qsizetype i = 0; i < codici.size(); ++i) {
        if (i > 0)
            t.Testo(u", "_qs);
        t.Parametro(codici.at(i));
    }
    AccodaAnd(condizione, t.Testo(u")"_qs));
}

void AggiungiFattura(ComandoSql &condizione, const QString &numero, int anno, const QString &prefisso)
{
    // A number without a year, or a year without a number, filters nothing.
    if (numero.isEmpty() || anno == 0)
        return;
    ComandoSql t;
    t.Testo(u"("_qs + prefisso + u"NUM_FAT = "_qs).Accoda(Testo(numero));
    t.Testo(u" AND "_qs + prefisso + u"ANN_FAT = "_qs).Parametro(anno).Testo(u")"_qs);
    AccodaAnd(condizione, t);
}

void AggiungiStatoFatturazione(ComandoSql &condizione, int stato, const QString &prefisso)
{
    const QString numero = prefisso + u"NUM_FAT"_qs;
    // The outer parentheses keep the OR in one piece once other terms are joined with AND.
    if (stato == 1)
        AccodaAnd(condizione, ComandoSql(u"(("_qs + numero + u" = '') OR ("_qs + numero + u" IS NULL))"_qs));
    else if (stato == 2)
        AccodaAnd(condizione, ComandoSql(u"(("_qs + numero + u" <> '') AND ("_qs + numero + u" IS NOT NULL))"_qs));
}

QString StessoDipendente(const QString &a, const QString &b)
{
    return u"%1.COD_DIP = %2.COD_DIP AND %1.COD_AZI = %2.COD_AZI"_qs.arg(a, b);
}

QString StessaVisita(const QString &a, const QString &b)
{
    return u"%1.COD_VIS = %2.COD_VIS AND %1.COD_AZI = %2.COD_AZI"_qs.arg(a, b);
}

} // namespace vorkan::core::termini
