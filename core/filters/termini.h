#pragma once

#include "core/db/comandosql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <utility>

// Pieces of search conditions shared by the condition builders. Each Aggiungi* call
// appends one term with AccodaAnd, only when its criterion is set; every value is a
// bound parameter.
namespace vorkan::core::termini {

// The width a text parameter is cast to. A parameter compared with a column takes the
// column's length, and a longer text would fail with string truncation instead of
// simply finding nothing.
inline constexpr int LarghezzaTesto = 8191;

// A text parameter as "CAST(? AS VARCHAR(LarghezzaTesto))".
ComandoSql Testo(const QString &testo);
// The first and the last instant of a day: a dialect 1 DATE carries a time of day,
// so a day is the span between the two.
Valore InizioGiorno(const QDate &giorno);
Valore FineGiorno(const QDate &giorno);
// A DATE read back as one comparable day and time, as the database orders them: a plain
// date is its midnight, the zero date a day too; another kind gives a null pair.
std::pair<QDate, QTime> GiornoEOra(const Valore &v);
// A date criterion is set unless null or the zero date.
bool IsData(const QDate &data);
// A range applies when both bounds are set and the end is not before the start.
bool IsIntervallo(const QDate &da, const QDate &a);
// The text with '\', '%' and '_' escaped by '\', to match literally in a LIKE ... ESCAPE '\'.
QString EscapeLike(const QString &testo);
// Appends "LIKE <pattern> ESCAPE '\'" with the pattern as a widened parameter.
void AccodaLike(ComandoSql &comando, const QString &modello);

// "colonna = ?" for a code or number other than 0.
void AggiungiCodice(ComandoSql &condizione, const QString &colonna, int codice);
// "colonna = ?" for a non-empty text (exact match).
void AggiungiTesto(ComandoSql &condizione, const QString &colonna, const QString &testo);
// "colonna = 'S'" for a set flag; a cleared flag adds nothing.
void AggiungiFlag(ComandoSql &condizione, const QString &colonna, bool flag);
// "colonna = 'S'" for 1, "colonna = 'N'" for 2; 0 (and any other value) adds nothing.
void AggiungiTriStato(ComandoSql &condizione, const QString &colonna, int stato);
// The column's day equals the day: "colonna BETWEEN <start> AND <end of day>".
void AggiungiGiorno(ComandoSql &condizione, const QString &colonna, const QDate &giorno);
// "(colonna BETWEEN ? AND ?)" over whole days, when the range applies.
void AggiungiIntervallo(ComandoSql &condizione, const QString &colonna, const QDate &da, const QDate &a);
// "colonna LIKE '%text%'" with the text matched literally.
void AggiungiContiene(ComandoSql &condizione, const QString &colonna, const QString &testo);
// "colonna LIKE '%text%'" where a "%" or "_" of the text is a LIKE wildcard. For the
// published lists alone (occupational diseases, ATECO codes), whose searches take
// wildcards on purpose; every other search matches its text literally.
void AggiungiContieneConJolly(ComandoSql &condizione, const QString &colonna, const QString &testo);
// "colonna LIKE 'text%'" with the text matched literally.
void AggiungiIniziaCon(ComandoSql &condizione, const QString &colonna, const QString &testo);
// "colonna IN (?, ...)" for a non-empty list.
void AggiungiLista(ComandoSql &condizione, const QString &colonna, const QList<int> &codici);
// "(NUM_FAT = ? AND ANN_FAT = ?)" when both the invoice number and the year are set;
// prefisso qualifies the columns ("VISITE.").
void AggiungiFattura(ComandoSql &condizione, const QString &numero, int anno, const QString &prefisso = {});
// An employee is his code and his company, and so is a visit: after an import two companies
// hold the same codes, and a join on the code alone hands one's worker the other's visits.
// "a.COD_DIP = b.COD_DIP AND a.COD_AZI = b.COD_AZI", a and b being table names or aliases.
QString StessoDipendente(const QString &a, const QString &b);
// "a.COD_VIS = b.COD_VIS AND a.COD_AZI = b.COD_AZI".
QString StessaVisita(const QString &a, const QString &b);
// Invoicing state on NUM_FAT: 1 not invoiced (empty or null), 2 invoiced; 0 any.
void AggiungiStatoFatturazione(ComandoSql &condizione, int stato, const QString &prefisso = {});

} // namespace vorkan::core::termini
