/*
 * Sorts typed text into cell entries and writes rows and shared strings directly as XML bytes,
 * without building tree nodes. The rows share one flat vector of cells, each row knowing only
 * where its first cell starts, and all formula texts share one buffer that cells point into by
 * offset. Rows and columns must therefore be added in ascending order: a row's end is the next
 * row's start, and lookups are binary searches.
 */
#include "documents/output/office/foglioinflusso.h"

#include "core/base/testoxml.h"
#include "documents/output/office/formulaexcel.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace vorkan::documents::excel {

namespace {

// The formula of Value: arguments between ";" as the user's Excel writes them.
QString FormulaDaValore(const QString &formula)
{
    // A doubled quote inside a string flips the flag twice and so leaves it right: SUM(A1;B1)&";"
    // becomes SUM(A1,B1)&";". Commas pass unchanged, unlike in FormulaDaLocale.
    QString out;
    bool stringa = false;
    for (const QChar c : formula) {
        if (c == u'"')
            stringa = !stringa;
        out += !stringa && c == u';' ? QChar(u',') : c;
    }
    return out;
}

bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

void AccodaIntero(QByteArray &xml, long long n)
{
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room and its error code can be ignored.
    char buffer[24];
    const auto [fine, errore] = std::to_chars(buffer, buffer + sizeof buffer, n);
    (void)errore;
    xml.append(buffer, qsizetype(fine - buffer));
}

void AccodaColonna(QByteArray &xml, int colonna)
{
    // Column letters have no zero digit, hence the colonna - 1 at each step, and they come out
    // last first. For 28, 27 % 26 gives B and 27 / 26 leaves 1, which gives A: "AB".
    char lettere[4];
    int n = 0;
    while (colonna > 0 && n < 4) {
        lettere[n++] = char('A' + (colonna - 1) % 26);
        colonna = (colonna - 1) / 26;
    }
    while (n > 0)
        xml.append(lettere[--n]);
}

} // namespace

VoceCella LeggiVoce(const QString &testo, bool formatoTesto, bool formulaLocale)
{
    VoceCella v;
    // An empty text leaves the entry Vuota, so a lone apostrophe also gives an empty cell.
    const auto comeTesto = [&v](const QString &t) {
        if (!t.isEmpty()) {
            v.tipo = VoceCella::Tipo::Testo;
            v.testo = t;
        }
        return v;
    };
    // This test comes first so that in a text cell "=A1", "12" and even a leading apostrophe stay
    // as typed.
    if (formatoTesto)
        return comeTesto(testo);
    if (testo.startsWith(u'\''))
        return comeTesto(testo.mid(1));
    // A lone "=" is not a formula and ends up as text.
    if (testo.size() > 1 && testo.startsWith(u'=')) {
        v.tipo = VoceCella::Tipo::Formula;
        v.testo = formulaLocale ? FormulaDaLocale(testo.mid(1)) : FormulaDaValore(testo.mid(1));
        return v;
    }
    // Every number starts with a sign or a digit, every date with a digit: the
    // expressions run only on the texts that can match them.
    const QChar primo = testo.isEmpty() ? QChar() : testo.front();
    // One separator at most, and it is always the decimal one: "1,5" and "1.5" are both one and a
    // half, while "1.234,5" does not match and stays text.
    static const QRegularExpression numero(u"^[+-]?[0-9]+([.,][0-9]+)?$"_qs);
    if ((primo == u'+' || primo == u'-' || Cifra(primo)) && numero.match(testo).hasMatch()) {
        v.tipo = VoceCella::Tipo::Numero;
        // Up to 15 digits without sign or separator read exactly as an integer, at a
        // fraction of the cost.
        if (Cifra(primo) && testo.size() <= 15 && !testo.contains(u'.') && !testo.contains(u','))
            v.numero = double(testo.toLongLong());
        else
            v.numero = QString(testo).replace(u',', u'.').toDouble();
        return v;
    }
    static const QRegularExpression data(u"^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"_qs);
    if (Cifra(primo))
        if (const QRegularExpressionMatch m = data.match(testo); m.hasMatch()) {
            // Day comes first: "1/2/2024" is 1 February. A date that does not exist, such as
            // "31/02/2024", falls through to text.
            const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
            if (d.isValid()) {
                v.tipo = VoceCella::Tipo::Data;
                v.data = d;
                return v;
            }
        }
    return comeTesto(testo);
}

double SerialeData(const QDateTime &t, bool data1904)
{
    // Day 0 is 30 December 1899 so that 1 March 1900 gets 61. Earlier dates lose one: 1 January
    // 1900 is 2 days on and becomes 1, 28 February becomes 59. The 1904 system counts 1 January
    // 1904 as 0 and needs no correction.
    const QDate base = data1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    double giorni = double(base.daysTo(t.date()));
    if (!data1904 && giorni < 61)
        giorni -= 1; // before Excel's 29 February 1900
    return giorni + double(t.time().msecsSinceStartOfDay()) / 86400000.0;
}

bool ValoreIntero(double valore, qint64 &intero)
{
    // Written as a negation so that NaN is refused too, and placed before the cast, which is
    // undefined for values out of range. Negative zero is refused because an integer would lose
    // its sign.
    if (!(std::abs(valore) < 1e15) || (valore == 0 && std::signbit(valore)))
        return false;
    intero = qint64(valore);
    // For 2.5 intero is already 2 when this returns false, so callers may use it only on true.
    return double(intero) == valore;
}

// 42 takes the integer route; 2.5 and 1500 take the general one, the latter because it ends in
// zero and its shortest form may differ from its plain digits.
QByteArray TestoValore(double valore)
{
    // Most numbers of a grid are whole: their digits cost a fraction of the shortest form,
    // which writes trailing zeros as an exponent ("1e+05").
    if (qint64 intero = 0; ValoreIntero(valore, intero) && (intero % 10 != 0 || intero == 0))
        return QByteArray::number(intero);
    return QString::number(valore, 'g', QLocale::FloatingPointShortest).toUtf8();
}

qsizetype CaratteriRigaPiuLunga(const QString &testo)
{
    qsizetype massimo = 0, inizio = 0;
    // The index runs one past the last character so that the final line is measured too:
    // "ab\ncdef" gives 2, then 4.
    for (qsizetype i = 0; i <= testo.size(); ++i)
        if (i == testo.size() || testo[i] == u'\n') {
            massimo = std::max(massimo, i - inizio);
            inizio = i + 1;
        }
    return massimo;
}

void AccodaTestoXml(QByteArray &xml, const QString &testo)
{
    // What XML 1.0 forbids is left out, as SerializzaXml does for the parts pugixml writes.
    const QByteArray utf8 = core::SenzaCaratteriNonXml(testo).toUtf8();
    const char *s = utf8.constData();
    const char *inizio = s;
    // Ordinary bytes are copied in whole runs, flushed when a special byte appears. The NUL that
    // ends the byte array flushes the last run and stops the loop. Quotes are not escaped, so the
    // result suits element content, not attribute values.
    for (;; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        if (c >= 32 && c != '&' && c != '<' && c != '>')
            continue;
        if (c == '\t' || c == '\n' || c == '\r')
            continue;
        xml.append(inizio, qsizetype(s - inizio));
        inizio = s + 1;
        if (c == 0)
            return;
        if (c == '&')
            xml.append("&amp;");
        else if (c == '<')
            xml.append("&lt;");
        else if (c == '>')
            xml.append("&gt;");
    }
}

int TStringheInFlusso::Aggiungi(const QString &testo)
{
    m_xml.append("<si><t xml:space=\"preserve\">");
    AccodaTestoXml(m_xml, testo);
    m_xml.append("</t></si>");
    // With 10 strings in the tree the first call returns 10, the next 11. Equal texts are not
    // merged; each call adds an entry.
    return m_primo + m_quante++;
}

TRigheInFlusso::Cella &TRigheInFlusso::AggiungiCella(int riga, int colonna, int stile)
{
    // Only the last row is compared, so going back to an earlier row would open a second entry for
    // it and break the order Trova relies on.
    if (m_righe.empty() || m_righe.back().numero != riga)
        m_righe.push_back({riga, m_celle.size()});
    // The reference returned holds only until the next cell is added, which may reallocate the
    // vector.
    Cella &c = m_celle.emplace_back();
    c.colonna = colonna;
    c.stile = stile;
    c.stilePrima = stile != 0;
    return c;
}

void TRigheInFlusso::ImpostaFormula(Cella &cella, const QString &formula)
{
    cella.tipo = Tipo::Formula;
    // An offset rather than a pointer, since the buffer moves as it grows. The length is that of
    // the escaped text: A1<5 takes 7 bytes as A1&lt;5.
    cella.valore = int(m_formule.size());
    AccodaTestoXml(m_formule, formula);
    cella.lunghezza = int(m_formule.size()) - cella.valore;
}

TRigheInFlusso::Cella *TRigheInFlusso::Trova(int riga, int colonna)
{
    const auto r = std::lower_bound(m_righe.begin(), m_righe.end(), riga,
                                    [](const Riga &a, int n) { return a.numero < n; });
    if (r == m_righe.end() || r->numero != riga)
        return nullptr;
    const auto inizio = m_celle.begin() + qsizetype(r->prima);
    // The last row has no successor to mark its end, so its cells run to the end of the vector.
    const auto fine = r + 1 == m_righe.end() ? m_celle.end() : m_celle.begin() + qsizetype((r + 1)->prima);
    const auto c = std::lower_bound(inizio, fine, colonna, [](const Cella &a, int n) { return a.colonna < n; });
    return c != fine && c->colonna == colonna ? &*c : nullptr;
}

void TRigheInFlusso::Scrivi(QByteArray &xml) const
{
    xml.reserve(xml.size() + qsizetype(m_celle.size()) * 28 + qsizetype(m_righe.size()) * 20 + m_formule.size());
    const auto stile = [&xml](const Cella &c) {
        xml.append(" s=\"");
        AccodaIntero(xml, c.stile);
        xml.append('"');
    };
    for (size_t i = 0; i < m_righe.size(); ++i) {
        const Riga &r = m_righe[i];
        xml.append("<row r=\"");
        AccodaIntero(xml, r.numero);
        xml.append("\">");
        const size_t fine = i + 1 < m_righe.size() ? m_righe[i + 1].prima : m_celle.size();
        for (size_t k = r.prima; k < fine; ++k) {
            const Cella &c = m_celle[k];
            xml.append("<c r=\"");
            AccodaColonna(xml, c.colonna);
            AccodaIntero(xml, r.numero);
            xml.append('"');
            if (c.stile != 0 && c.stilePrima)
                stile(c);
            if (c.tipo == Tipo::Stringa)
                xml.append(" t=\"s\"");
            if (c.stile != 0 && !c.stilePrima)
                stile(c);
            switch (c.tipo) {
            case Tipo::Vuota:
                xml.append("/>");
                break;
            case Tipo::Stringa:
                xml.append("><v>");
                AccodaIntero(xml, c.valore);
                xml.append("</v></c>");
                break;
            case Tipo::Numero:
                xml.append("><v>");
                xml.append(TestoValore(c.numero));
                xml.append("</v></c>");
                break;
            case Tipo::Formula:
                xml.append("><f>");
                // Already escaped by ImpostaFormula; escaping again would turn &lt; into &amp;lt;.
                // No <v> follows, so the file carries no computed result for the cell.
                xml.append(m_formule.constData() + c.valore, c.lunghezza);
                xml.append("</f></c>");
                break;
            }
        }
        xml.append("</row>");
    }
}

} // namespace vorkan::documents::excel
