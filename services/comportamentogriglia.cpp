/*
 * Decides how grid cells are coloured, where a typed search lands and where a year ends, reading
 * the grid model and never changing it. The search text is built key by key with the caller's
 * clock and then looked up row by row. Colour functions work on the date role of a cell, take
 * today as a parameter, and return no value when the cell keeps its normal colour.
 */
#include "services/comportamentogriglia.h"

#include "services/grigliaaziende.h"
#include "services/modellogriglia.h"

namespace vorkan::services {

namespace {

QDate DataCella(const TModelloGriglia &g, int riga, int colonna) { return g.Dato(riga, colonna, RuoloData).toDate(); }

// Dark red when the date is at most the given days ahead (or past).
std::optional<unsigned> ColoreProssimaVisita(const QDate &data, const QDate &oggi, int giorni)
{
    if (!data.isValid())
        return std::nullopt;
    // daysTo is negative for past dates, so they pass too. With 30 days and today 1 March, 31
    // March is coloured and 1 April is not.
    if (oggi.daysTo(data) <= giorni)
        return kRossoScuro;
    return std::nullopt;
}

} // namespace

void RicercaTastiera::scaduta(qint64 istanteMs)
{
    // The pause runs from the previous key, not from the start of the text: keys at 0, 2000 and
    // 4000 ms build one text, and a key at 6500 ms starts a new one.
    if (m_ultimo && istanteMs - *m_ultimo >= kPausaMs)
        m_testo.clear();
    m_ultimo = istanteMs;
}

QString RicercaTastiera::Tasto(QChar tasto, qint64 istanteMs)
{
    scaduta(istanteMs);
    m_testo = (m_testo + tasto).toUpper();
    return m_testo;
}

QString RicercaTastiera::Backspace(qint64 istanteMs)
{
    scaduta(istanteMs);
    // After a long pause the text is already empty here, and chop then leaves it empty.
    m_testo.chop(1);
    return m_testo;
}

int CercaRigaPerTesto(const TModelloGriglia &g, int colonna, const QString &testo)
{
    if (testo.isEmpty())
        return -1;
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.Testo(r, colonna).startsWith(testo, Qt::CaseSensitive))
            return r;
    return -1;
}

std::optional<unsigned> ColoreCellaAzienda(const TModelloGriglia &g, int riga, int colonna, const VariantiAziende &v,
                                           int ggProssimaVisita, const QDate &oggi)
{
    const int giorni = ggProssimaVisita == 0 ? 30 : ggProssimaVisita;
    switch (colonna) {
    case 0:
        return g.Testo(riga, 0) == u"S"_qs ? kVerde : kRossoScuro;
    case 5:
        return v.tarvessi ? ColoreProssimaVisita(DataCella(g, riga, colonna), oggi, giorni) : std::nullopt;
    case 7:
    case 8:
    case 9:
        if (v.velmora || (colonna == 9 && (v.teravelli || v.velmar)))
            return std::nullopt;
        return ColoreProssimaVisita(DataCella(g, riga, colonna), oggi, giorni);
    case kColonnaUltimoSopralluogo: {
        // Text and date are separate roles of the cell: without visible text the date is not
        // looked at.
        if (g.Testo(riga, colonna).isEmpty())
            return std::nullopt;
        const QDate scadenza = DataCella(g, riga, colonna);
        if (!scadenza.isValid())
            return std::nullopt;
        if (scadenza <= oggi)
            return kRossoScuro;
        // The month is counted back from the deadline: one of 15 May is orange from 15 April and
        // red from 15 May.
        if (oggi >= scadenza.addMonths(-1))
            return kArancio;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<unsigned> ColoreCellaDipendente(const TModelloGriglia &g, int riga, int colonna, const QDate &oggi)
{
    if (colonna != 8)
        return std::nullopt;
    const QDate data = DataCella(g, riga, colonna);
    if (!data.isValid())
        return std::nullopt;
    if (data <= oggi)
        return kRossoScuro;
    // Here the month is counted forward from today, which differs at month ends: 31 March turns
    // orange on 1 March, not on 28 February.
    if (data <= oggi.addMonths(1))
        return kArancio;
    return std::nullopt;
}

bool BordoFineAnno(const TModelloGriglia &g, int riga)
{
    auto anno = [&](int r) {
        const QDate d = DataCella(g, r, 0);
        return r < g.rowCount() && d.isValid() ? d.year() : 0;
    };
    // The last row always gets the border, and testing it first keeps riga + 1 inside the grid.
    // Rows without a valid date count as year 0, so neighbouring ones are not separated.
    return riga == g.rowCount() - 1 || anno(riga) != anno(riga + 1);
}

} // namespace vorkan::services
