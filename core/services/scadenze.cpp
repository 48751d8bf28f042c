/*
 * Works out deadlines from periodicities, converts between periodicity names, months, ranks and
 * table codes, and builds the SQL condition for visits falling due. Names are the common ground:
 * the due date by name, the months of a code and the search by rank all pass through
 * GetMesiPeriodicita. There 0 months stands for an unknown name, and the callers rely on it.
 */
#include "core/services/scadenze.h"

#include "core/base/costanti.h"
#include "core/base/testosql.h"
#include "core/codes/tipitabella.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"

namespace vorkan::core {

namespace {

bool contieneEntrambi(const QString &testo, const QString &primo, const QString &secondo)
{
    return testo.contains(primo, Qt::CaseInsensitive) && testo.contains(secondo, Qt::CaseInsensitive);
}

// None of these words contains another, so finding two of them means the description really names
// both periods.
const QString kBiennale = u"BIENNALE"_qs;
const QString kQuinquennale = u"QUINQUENNALE"_qs;
const QString kQuadriennale = u"QUADRIENNALE"_qs;

} // namespace

QDate CalcolaDataScadenza(const QDate &data, int mesi)
{
    // 15 March 2023 with 12 months falls due on 14 March 2024; 31 January 2023 with 1 month is
    // first clamped to 28 February, then falls due on the 27th.
    if (!data.isValid() || mesi <= 0)
        return {};
    // QDate::addMonths keeps the day and clamps it to the target month's end.
    return data.addMonths(mesi).addDays(-1);
}

QDate CalcolaDataScadenza(const QDate &data, const QString &periodicita)
{
    return CalcolaDataScadenza(data, GetMesiPeriodicita(periodicita));
}

int GetMesiPeriodicita(const QString &periodicita)
{
    // The periodicity entry of the code table owns the name lookup.
    TR_Scadenza voce(tstrInsert, nullptr);
    // The entry serves this one lookup and is never saved.
    voce.SetDESCRIZ(periodicita);
    return voce.GetMesi();
}

int GetRangoPeriodicita(int mesi, const QString &descrizione)
{
    // Months win over the wording; the description is examined just for entries without months.
    if (mesi != 0)
        return mesi;
    if (contieneEntrambi(descrizione, kBiennale, kQuinquennale))
        return RangoBiennaleQuinquennale;
    if (contieneEntrambi(descrizione, kBiennale, kQuadriennale))
        return RangoBiennaleQuadriennale;
    return RangoNonClassificato;
}

Esito GetCodiceScadenzaDaRango(int rango, const QString &descrizione, int &codice, Database *db)
{
    // Cleared before the read, so a failure cannot leave an older code in the caller's variable.
    codice = 0;
    try {
        TRL_Tabelle lista(TR_Scadenza::Tipo, db);
        // A false result has two meanings: with an error text the table could not be read, without
        // one there was nothing to load, which is a success with code 0.
        if (!lista.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs)) {
            if (!lista.GetUltimoErrore().isEmpty())
                return Esito::fallito(MessaggioTabellaNonLetta(u"TABELLE"_qs, lista.GetUltimoErrore()));
            return Esito::riuscito();
        }
        for (int i = 0; i < lista.Conta(); ++i) {
            const TR_Tabelle &t = *lista.Elemento(i);
            const QString d = t.GetDESCRIZ();
            bool trovata = false;
            switch (rango) {
            case RangoNonClassificato:
                // An empty text names no periodicity.
                trovata = !descrizione.isEmpty() && d.contains(descrizione, Qt::CaseInsensitive);
                break;
            case RangoBiennaleQuinquennale:
                trovata = contieneEntrambi(d, kBiennale, kQuinquennale);
                break;
            case RangoBiennaleQuadriennale:
                trovata = contieneEntrambi(d, kBiennale, kQuadriennale);
                break;
            default:
                // Unknown names have 0 months, so without the first test a rank of 0 would match
                // the first of them. The ranks 37, 42 and 999 are taken by the cases above and are
                // never compared as months.
                trovata = rango > 0 && GetMesiPeriodicita(d) == rango;
                break;
            }
            if (trovata) {
                codice = t.GetCODICE();
                return Esito::riuscito();
            }
        }
    } catch (const fb::Error &e) {
        // A database error that arrives as an exception gets the same table message as one
        // reported by the list.
        return Esito::fallito(MessaggioTabellaNonLetta(u"TABELLE"_qs, e.messaggio()));
    }
    return Esito::riuscito();
}

int GetMesiScadenza(int codiceScadenza, Database *db)
{
    // The lookup gives the empty text unless exactly one entry has the code.
    return GetMesiPeriodicita(GetDescrizioneScadenza(codiceScadenza, db));
}

int GiorniInMesi(int giorni)
{
    // Exact values only: 360 days give 0, not 12.
    switch (giorni) {
    case 30:
        return 1;
    case 180:
        return 6;
    case 365:
        return 12;
    case 3650:
        return 120;
    default:
        return 0;
    }
}

QString ElencoNomiPeriodicita()
{
    QStringList nomi;
    for (const TPeriodicita &p : ElencoPeriodicita)
        nomi.append(QuotaTesto(QString::fromUtf16(p.Descrizione)));
    return nomi.join(u", "_qs);
}

ComandoSql CondizioneScadenzaVisite(const QDate &da, const QDate &a)
{
    // The visit filter owns the deadline term, so that the deadline lists and the visit
    // search agree; a filter without a range adds no term, which here must match nothing.
    if (!termini::IsIntervallo(da, a))
        return ComandoSql(u"1 = 0"_qs);
    // The bounds go in as dates, and the filter turns them into the condition and its parameters.
    TFiltroVisita filtro;
    filtro.SetScadenzaDa(da);
    filtro.SetScadenzaA(a);
    return CondizioneFiltro(filtro);
}

} // namespace vorkan::core
