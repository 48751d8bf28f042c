#include "documents/output/office/excel.h"

#include "documents/output/office/formulaexcel.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/xmlword.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <tuple>

namespace vorkan::documents {

using core::Esito;
using namespace excel;

namespace {

const std::vector<const char *> kOrdineFont{"b", "i", "strike", "condense", "extend", "outline", "shadow", "u",
                                            "vertAlign", "sz", "color", "name", "family", "charset", "scheme"};
const std::vector<const char *> kOrdineXf{"alignment", "protection", "extLst"};
const QString kFormatoData = u"dd/mm/yyyy"_qs;

void Svuota(pugi::xml_node c)
{
    for (const char *n : {"f", "v", "is"})
        while (c.child(n))
            c.remove_child(n);
    c.remove_attribute("t");
}

void ImpostaNumero(pugi::xml_node c, double v)
{
    Svuota(c);
    c.append_child("v").text() = QString::number(v, 'g', QLocale::FloatingPointShortest).toUtf8().constData();
}

double SerialeData(const QDateTime &t, bool data1904)
{
    const QDate base = data1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    double giorni = double(base.daysTo(t.date()));
    if (!data1904 && giorni < 61)
        giorni -= 1; // before Excel's 29 February 1900
    return giorni + double(t.time().msecsSinceStartOfDay()) / 86400000.0;
}

// The formula of Value: arguments between ";" as the user's Excel writes them.
QString FormulaDaValore(const QString &formula)
{
    QString out;
    bool stringa = false;
    for (const QChar c : formula) {
        if (c == u'"')
            stringa = !stringa;
        out += !stringa && c == u';' ? QChar(u',') : c;
    }
    return out;
}

int Stile(const pugi::xml_node &c) { return c.attribute("s").as_int(); }

void ImpostaStile(pugi::xml_node c, int stile)
{
    if (stile == 0)
        c.remove_attribute("s");
    else
        word::ImpostaAttributo(c, "s", QString::number(stile));
}

// The <col> of one column, split out of a range of columns or added in order.
pugi::xml_node ColonnaSingola(pugi::xml_node foglio, int n)
{
    pugi::xml_node cols = word::FiglioInOrdine(foglio, "cols", kOrdineFoglio);
    for (pugi::xml_node col : cols.children("col")) {
        const int min = col.attribute("min").as_int(), max = col.attribute("max").as_int();
        if (n < min) {
            pugi::xml_node nuova = cols.insert_child_before("col", col);
            nuova.append_attribute("min") = n;
            nuova.append_attribute("max") = n;
            const double larghezza = foglio.child("sheetFormatPr").attribute("defaultColWidth").as_double(9.140625);
            nuova.append_attribute("width") = larghezza;
            return nuova;
        }
        if (n > max)
            continue;
        if (min < n) {
            pugi::xml_node prima = cols.insert_copy_before(col, col);
            prima.attribute("max") = n - 1;
            col.attribute("min") = n;
        }
        if (n < max) {
            pugi::xml_node dopo = cols.insert_copy_after(col, col);
            dopo.attribute("min") = n + 1;
            col.attribute("max") = n;
        }
        return col;
    }
    pugi::xml_node nuova = cols.append_child("col");
    nuova.append_attribute("min") = n;
    nuova.append_attribute("max") = n;
    nuova.append_attribute("width") = foglio.child("sheetFormatPr").attribute("defaultColWidth").as_double(9.140625);
    return nuova;
}

// Every cell of the area gets a style derived from its own; whole columns change their
// column's style and the cells they already hold instead of a million new cells.
void FormattaArea(TLibroExcel &libro, pugi::xml_node foglio, int r1, int c1, int r2, int c2,
                  const std::function<void(pugi::xml_node)> &modifica)
{
    if (r1 == 1 && r2 == kRigheMax) {
        for (int n = c1; n <= c2 && n <= kColonneMax; ++n) {
            pugi::xml_node col = ColonnaSingola(foglio, n);
            word::ImpostaAttributo(col, "style",
                                   QString::number(libro.StileDerivato(col.attribute("style").as_int(), modifica)));
        }
        for (pugi::xml_node r : foglio.child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c")) {
                Area a;
                if (LeggiArea(Attributo(c, "r"), a) && a.colonna1 >= c1 && a.colonna1 <= c2)
                    ImpostaStile(c, libro.StileDerivato(Stile(c), modifica));
            }
        return;
    }
    for (int r = r1; r <= r2; ++r)
        for (int n = c1; n <= c2; ++n) {
            pugi::xml_node c = TLibroExcel::Cella(foglio, r, n, true);
            ImpostaStile(c, libro.StileDerivato(Stile(c), modifica));
        }
}

pugi::xml_node Allineamento(pugi::xml_node xf)
{
    word::ImpostaAttributo(xf, "applyAlignment", u"1"_qs);
    return word::FiglioInOrdine(xf, "alignment", kOrdineXf);
}

} // namespace

Esito TExcel::scriviTesto(const QString &parte, int riga, int colonna, const QString &testo, bool formulaLocale)
{
    TLibroExcel libro(m_pacchetto);
    return scriviTesto(libro, parte, riga, colonna, testo, formulaLocale);
}

Esito TExcel::ScriviRighe(int riga, int colonna, const QList<QStringList> &righe)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (riga < 1 || colonna < 1 || riga - 1 + righe.size() > kRigheMax)
        return Esito::fallito(u"Indirizzo di cella non valido: "_qs + NomeCella(riga, colonna) + u" ("_qs + m_file + u')');
    const QString parte = parteAttiva();
    TLibroExcel libro(m_pacchetto);
    for (qsizetype r = 0; r < righe.size(); ++r)
        for (qsizetype c = 0; c < righe[r].size() && colonna + c <= kColonneMax; ++c)
            if (Esito e = scriviTesto(libro, parte, riga + int(r), colonna + int(c), righe[r][c], false); !e)
                return e;
    return Esito::riuscito();
}

Esito TExcel::LeggiFoglio(QList<QStringList> &righe)
{
    righe.clear();
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    TLibroExcel libro(m_pacchetto);
    const QString parte = parteAttiva();
    int ultimaRiga = 0, ultimaColonna = 0;
    QList<std::tuple<int, int, pugi::xml_node>> celle;
    // Rows and cells may leave out their reference: then they follow the one before.
    int rigaPrecedente = 0;
    for (pugi::xml_node r : libro.Foglio(parte).child("sheetData").children("row")) {
        const int rc = r.attribute("r").as_int(rigaPrecedente + 1);
        rigaPrecedente = rc;
        int colonnaPrecedente = 0;
        for (pugi::xml_node c : r.children("c")) {
            Area a;
            const int cc = LeggiArea(Attributo(c, "r"), a) ? a.colonna1 : colonnaPrecedente + 1;
            colonnaPrecedente = cc;
            if (rc >= 1 && rc <= kRigheMax && cc >= 1 && cc <= kColonneMax)
                celle.append({rc, cc, c});
        }
    }
    QList<std::tuple<int, int, QString>> valori;
    for (const auto &[rc, cc, c] : celle) {
        QString v;
        if (TLibroExcel::HaFormula(c) && (m_modificato || !c.child("v"))) {
            if (Esito e = leggi(parte, rc, cc, v); !e)
                return e;
        } else {
            v = libro.Valore(c);
        }
        if (v.isEmpty())
            continue;
        ultimaRiga = std::max(ultimaRiga, rc);
        ultimaColonna = std::max(ultimaColonna, cc);
        valori.append({rc, cc, v});
    }
    righe.resize(ultimaRiga, QStringList(ultimaColonna));
    for (const auto &[rc, cc, v] : valori)
        righe[rc - 1][cc - 1] = v;
    return Esito::riuscito();
}

Esito TExcel::scriviTesto(TLibroExcel &libro, const QString &parte, int riga, int colonna, const QString &testo,
                          bool formulaLocale)
{
    pugi::xml_node c = TLibroExcel::Cella(libro.Foglio(parte), riga, colonna, true);
    modificato();
    const int idFormato = libro.IdFormatoStile(Stile(c));
    const QString codice = libro.CodiceFormato(idFormato);
    const auto comeTesto = [&](const QString &t) {
        Svuota(c);
        if (t.isEmpty())
            return;
        c.append_attribute("t") = "s";
        c.append_child("v").text() = libro.AggiungiStringaCondivisa(t);
    };
    if (codice == u"@") {
        comeTesto(testo);
        return Esito::riuscito();
    }
    if (testo.startsWith(u'\'')) {
        comeTesto(testo.mid(1));
        return Esito::riuscito();
    }
    if (testo.size() > 1 && testo.startsWith(u'=')) {
        Svuota(c);
        const QString formula = formulaLocale ? FormulaDaLocale(testo.mid(1)) : FormulaDaValore(testo.mid(1));
        c.append_child("f").text() = formula.toUtf8().constData();
        return Esito::riuscito();
    }
    static const QRegularExpression numero(u"^[+-]?[0-9]+([.,][0-9]+)?$"_qs);
    if (numero.match(testo).hasMatch()) {
        ImpostaNumero(c, QString(testo).replace(u',', u'.').toDouble());
        return Esito::riuscito();
    }
    static const QRegularExpression data(u"^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"_qs);
    if (const QRegularExpressionMatch m = data.match(testo); m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            return scriviValore(parte, riga, colonna, d);
    }
    comeTesto(testo);
    return Esito::riuscito();
}

Esito TExcel::scriviValore(const QString &parte, int riga, int colonna, const QVariant &valore)
{
    TLibroExcel libro(m_pacchetto);
    pugi::xml_node c = TLibroExcel::Cella(libro.Foglio(parte), riga, colonna, true);
    modificato();
    switch (valore.typeId()) {
    case QMetaType::QString:
        return scriviTesto(parte, riga, colonna, valore.toString(), false);
    case QMetaType::Bool:
        Svuota(c);
        c.append_attribute("t") = "b";
        c.append_child("v").text() = valore.toBool() ? 1 : 0;
        return Esito::riuscito();
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDateTime t = valore.typeId() == QMetaType::QDate ? valore.toDate().startOfDay() : valore.toDateTime();
        ImpostaNumero(c, SerialeData(t, libro.Libro().child("workbookPr").attribute("date1904").as_bool()));
        const int id = libro.IdFormatoStile(Stile(c));
        if (!IsFormatoData(id, libro.CodiceFormato(id))) {
            const int formato = libro.IdFormato(kFormatoData);
            ImpostaStile(c, libro.StileDerivato(Stile(c), [&](pugi::xml_node xf) {
                word::ImpostaAttributo(xf, "numFmtId", QString::number(formato));
                word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
            }));
        }
        return Esito::riuscito();
    }
    default:
        if (!valore.isValid() || valore.isNull()) {
            Svuota(c);
            return Esito::riuscito();
        }
        bool ok = false;
        const double v = valore.toDouble(&ok);
        if (ok && std::isfinite(v)) {
            ImpostaNumero(c, v);
            return Esito::riuscito();
        }
        return scriviTesto(parte, riga, colonna, valore.toString(), false);
    }
}

Esito TExcel::ScriviCella(const QString &indirizzo, const QString &testo) { return ScriviRange(indirizzo, testo); }

Esito TExcel::ScriviRange(const QString &indirizzo, const QVariant &valore)
{
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(indirizzo, parte, r1, c1, r2, c2); !e)
        return e;
    if (qint64(r2 - r1 + 1) * (c2 - c1 + 1) > 100000)
        return Esito::fallito(u"Intervallo troppo grande: "_qs + indirizzo + u" ("_qs + m_file + u')');
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (Esito e = scriviValore(parte, r, c, valore); !e)
                return e;
    return Esito::riuscito();
}

Esito TExcel::ScriviCellaRigaColonna(int riga, int colonna, const QVariant &valore)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (riga < 1 || riga > kRigheMax || colonna < 1 || colonna > kColonneMax)
        return Esito::fallito(u"Cella fuori dal foglio: riga "_qs + QString::number(riga) + u", colonna "_qs
                              + QString::number(colonna) + u" ("_qs + m_file + u')');
    return scriviValore(parteAttiva(), riga, colonna, valore);
}

Esito TExcel::ScriviFormula(int riga, int colonna, const QString &formula)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (riga < 1 || riga > kRigheMax || colonna < 1 || colonna > kColonneMax)
        return Esito::fallito(u"Cella fuori dal foglio: riga "_qs + QString::number(riga) + u", colonna "_qs
                              + QString::number(colonna) + u" ("_qs + m_file + u')');
    return scriviTesto(parteAttiva(), riga, colonna, formula, true);
}

Esito TExcel::ScriviCellaFoglio(const QString &foglio, const QString &testo, const QString &cella)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (TLibroExcel(m_pacchetto).ParteFoglio(foglio).isEmpty())
        return Esito::fallito(u"Foglio "_qs + foglio + u" non trovato in "_qs + m_file);
    QString nome = foglio;
    return ScriviRange(u'\'' + nome.replace(u"'"_qs, u"''"_qs) + u"'!"_qs + cella, testo);
}

Esito TExcel::CentraCella(const QString &indirizzo)
{
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(indirizzo, parte, r1, c1, r2, c2); !e)
        return e;
    TLibroExcel libro(m_pacchetto);
    FormattaArea(libro, libro.Foglio(parte), r1, c1, r2, c2, [](pugi::xml_node xf) {
        word::ImpostaAttributo(Allineamento(xf), "horizontal", u"center"_qs);
    });
    modificato();
    return Esito::riuscito();
}

Esito TExcel::ImpostaFormatoNumero(const QString &indirizzo, const QString &formato)
{
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(indirizzo, parte, r1, c1, r2, c2); !e)
        return e;
    TLibroExcel libro(m_pacchetto);
    const int id = libro.IdFormato(FormatoDaLocale(formato));
    FormattaArea(libro, libro.Foglio(parte), r1, c1, r2, c2, [&](pugi::xml_node xf) {
        word::ImpostaAttributo(xf, "numFmtId", QString::number(id));
        word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
    });
    modificato();
    return Esito::riuscito();
}

Esito TExcel::ImpostaFormatoColonna(const QString &colonne, const QString &formato)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    Area a;
    if (!LeggiArea(colonne, a))
        return Esito::fallito(u"Indirizzo di colonne non valido: "_qs + colonne + u" ("_qs + m_file + u')');
    TLibroExcel libro(m_pacchetto);
    const int id = libro.IdFormato(FormatoDaLocale(formato));
    FormattaArea(libro, libro.Foglio(libro.ParteFoglio(0)), 1, a.colonna1, kRigheMax, a.colonna2,
                 [&](pugi::xml_node xf) {
                     word::ImpostaAttributo(xf, "numFmtId", QString::number(id));
                     word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
                 });
    modificato();
    return Esito::riuscito();
}

Esito TExcel::AdattaColonne(const QString &prima, const QString &ultima)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    Area a, b;
    if (!LeggiArea(prima.contains(u':') ? prima : prima + u':' + prima, a)
        || !LeggiArea(ultima.contains(u':') ? ultima : ultima + u':' + ultima, b))
        return Esito::fallito(u"Indirizzo di colonne non valido: "_qs + prima + u':' + ultima + u" ("_qs + m_file + u')');
    const int c1 = std::min(a.colonna1, b.colonna1), c2 = std::max(a.colonna2, b.colonna2);
    TLibroExcel libro(m_pacchetto);
    pugi::xml_node foglio = libro.Foglio(libro.ParteFoglio(0));
    // Widths in characters of the default font: the text each cell shows, scaled by its
    // font's size and weight.
    QMap<int, double> larghezze;
    for (pugi::xml_node r : foglio.child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c")) {
            Area posto;
            if (!LeggiArea(Attributo(c, "r"), posto) || posto.colonna1 < c1 || posto.colonna1 > c2)
                continue;
            const QString testo = libro.Valore(c);
            if (testo.isEmpty())
                continue;
            int indice = 0, id = 0;
            for (pugi::xml_node xf : libro.Stili().child("cellXfs").children("xf"))
                if (indice++ == Stile(c))
                    id = xf.attribute("fontId").as_int();
            const pugi::xml_node font = libro.Font(id);
            const double scala = font.child("sz").attribute("val").as_double(11) / 11.0 * (font.child("b") ? 1.1 : 1.0);
            qsizetype caratteri = 0;
            for (const QString &linea : testo.split(u'\n'))
                caratteri = std::max(caratteri, linea.size());
            larghezze[posto.colonna1] = std::max(larghezze.value(posto.colonna1), double(caratteri) * scala + 1.0);
        }
    for (auto i = larghezze.cbegin(); i != larghezze.cend(); ++i) {
        pugi::xml_node col = ColonnaSingola(foglio, i.key());
        word::ImpostaAttributo(col, "width", QString::number(std::min(255.0, std::ceil(i.value() * 4) / 4)));
        word::ImpostaAttributo(col, "customWidth", u"1"_qs);
        word::ImpostaAttributo(col, "bestFit", u"1"_qs);
    }
    modificato();
    return Esito::riuscito();
}

Esito TExcel::FormattaIntervallo(const QString &prima, const QString &ultima, bool grassetto, int dimensione,
                                 const QString &nomeFont, bool numero)
{
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(prima + u':' + ultima, parte, r1, c1, r2, c2); !e)
        return e;
    TLibroExcel libro(m_pacchetto);
    pugi::xml_node foglio = libro.Foglio(parte);
    FormattaArea(libro, foglio, r1, c1, r2, c2, [&](pugi::xml_node xf) {
        pugi::xml_node allineamento = Allineamento(xf);
        word::ImpostaAttributo(allineamento, "vertical", u"top"_qs);
        word::ImpostaAttributo(allineamento, "wrapText", u"1"_qs);
        for (const char *a : {"textRotation", "indent", "shrinkToFit", "readingOrder"})
            allineamento.remove_attribute(a);
        if (numero) {
            word::ImpostaAttributo(xf, "numFmtId", u"1"_qs);
            word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
        }
        const int font = libro.FontDerivato(xf.attribute("fontId").as_int(), [&](pugi::xml_node f) {
            if (!nomeFont.isEmpty())
                word::ImpostaAttributo(word::FiglioInOrdine(f, "name", kOrdineFont), "val", nomeFont);
            if (dimensione > 0)
                word::ImpostaAttributo(word::FiglioInOrdine(f, "sz", kOrdineFont), "val", QString::number(dimensione));
            if (grassetto)
                word::FiglioInOrdine(f, "b", kOrdineFont);
            else
                f.remove_child("b");
        });
        word::ImpostaAttributo(xf, "fontId", QString::number(font));
        word::ImpostaAttributo(xf, "applyFont", u"1"_qs);
    });
    // Any merge the range touches goes; the range becomes one merged cell keeping the
    // top-left value.
    pugi::xml_node unioni = word::FiglioInOrdine(foglio, "mergeCells", kOrdineFoglio);
    for (pugi::xml_node m = unioni.child("mergeCell"); m;) {
        pugi::xml_node prossima = m.next_sibling("mergeCell");
        Area u;
        if (LeggiArea(Attributo(m, "ref"), u) && u.riga1 <= r2 && r1 <= u.riga2 && u.colonna1 <= c2 && c1 <= u.colonna2)
            unioni.remove_child(m);
        m = prossima;
    }
    if (r1 != r2 || c1 != c2) {
        for (int r = r1; r <= r2; ++r)
            for (int n = c1; n <= c2; ++n)
                if (r != r1 || n != c1)
                    Svuota(TLibroExcel::Cella(foglio, r, n, true));
        unioni.append_child("mergeCell").append_attribute("ref")
            = (NomeCella(r1, c1) + u':' + NomeCella(r2, c2)).toUtf8().constData();
    }
    int n = 0;
    for (pugi::xml_node m = unioni.child("mergeCell"); m; m = m.next_sibling("mergeCell"))
        ++n;
    if (n == 0)
        foglio.remove_child(unioni);
    else
        word::ImpostaAttributo(unioni, "count", QString::number(n));
    modificato();
    return Esito::riuscito();
}

Esito TExcel::AltezzaRiga(int riga, double altezza)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (riga < 1 || riga > kRigheMax || altezza < 0 || altezza > 409)
        return Esito::fallito(u"Riga o altezza non valida: riga "_qs + QString::number(riga) + u" ("_qs + m_file + u')');
    pugi::xml_node r = TLibroExcel::Riga(TLibroExcel(m_pacchetto).Foglio(parteAttiva()), riga, true);
    word::ImpostaAttributo(r, "ht", QString::number(altezza));
    word::ImpostaAttributo(r, "customHeight", u"1"_qs);
    modificato();
    return Esito::riuscito();
}

} // namespace vorkan::documents
