/*
 * Reads and edits an XLSX workbook directly in the XML parts of its package. A sheet's index or
 * name leads through the workbook's relationships to its part, then to a row, a cell and the
 * cell's text, which for numbers depends on the format its style names. The workbook's part name,
 * the styles root and the list of shared strings are kept after first use, so new shared strings
 * must go through AggiungiStringaCondivisa to keep that list in step. Cells refer to styles, fonts
 * and strings by position, so these lists only grow at the end and existing entries are never
 * altered. Rows and cells are kept in ascending order, which both searches and insertions rely on.
 */
#include "documents/output/office/libroexcel.h"

#include "core/files/documentoxml.h"
#include "documents/output/office/foglioinflusso.h"
#include "documents/output/office/xmlword.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace vorkan::documents::excel {

// The children of a worksheet in the sequence the format prescribes; an element added out of turn
// can make Excel report the file as damaged.
const std::vector<const char *> kOrdineFoglio{
    "sheetPr",        "dimension",        "sheetViews",     "sheetFormatPr",   "cols",           "sheetData",
    "sheetCalcPr",    "sheetProtection",  "protectedRanges", "scenarios",      "autoFilter",     "sortState",
    "dataConsolidate", "customSheetViews", "mergeCells",    "phoneticPr",      "conditionalFormatting",
    "dataValidations", "hyperlinks",      "printOptions",   "pageMargins",     "pageSetup",      "headerFooter",
    "rowBreaks",      "colBreaks",        "customProperties", "cellWatches",   "ignoredErrors",  "smartTags",
    "drawing",        "legacyDrawing",    "legacyDrawingHF", "picture",        "oleObjects",     "controls",
    "webPublishItems", "tableParts",      "extLst"};
const std::vector<const char *> kOrdineLibro{
    "fileVersion", "fileSharing", "workbookPr",  "workbookProtection", "bookViews",     "sheets",
    "functionGroups", "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews",
    "pivotCaches", "smartTagPr",  "smartTagTypes", "webPublishing",   "fileRecoveryPr", "webPublishObjects", "extLst"};
// IdFormato passes this order along so that numFmts stands ahead of the fonts.
const std::vector<const char *> kOrdineStili{"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                             "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};

namespace {

constexpr char kRelDocumento[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// Raw output without indentation, so that two nodes compare equal by their content. The order of
// attributes still counts.
QString Serializza(const pugi::xml_node &n)
{
    return QString::fromUtf8(core::SerializzaXml(n, "", pugi::format_raw));
}

// The index of a copy of nodo among the children of its list, reusing an equal one.
int AggiungiUnico(pugi::xml_node lista, const char *nome, const pugi::xml_node &nodo)
{
    const QString cercato = Serializza(nodo);
    int i = 0;
    for (pugi::xml_node n : lista.children(nome)) {
        if (Serializza(n) == cercato)
            return i;
        ++i;
    }
    // After a search without a match i is the number of entries, and so the index of the new one:
    // with 5 entries the copy gets index 5 and count becomes 6.
    lista.append_copy(nodo);
    lista.attribute("count") ? void(lista.attribute("count") = i + 1)
                             : void(lista.append_attribute("count") = i + 1);
    return i;
}

// "BC12" gives column 55 and row 12. An empty reference gives 0 for both.
void SpezzaRiferimento(const QString &r, int &riga, int &colonna)
{
    qsizetype i = 0;
    while (i < r.size() && r[i].isLetter())
        ++i;
    colonna = NumeroColonna(r.left(i));
    riga = r.mid(i).toInt();
}

} // namespace

QString NomeColonna(int colonna)
{
    QString s;
    while (colonna > 0) {
        // Column letters have no zero digit, hence the minus one. 28: 27 % 26 = 1 gives B, then 27
        // / 26 = 1 gives A, so "AB"; 26 gives "Z". Zero and negative columns give an empty name.
        const int resto = (colonna - 1) % 26;
        s.prepend(QChar(u'A' + resto));
        colonna = (colonna - 1) / 26;
    }
    return s;
}

int NumeroColonna(const QString &nome)
{
    // Three letters are enough for the last column; the limit also keeps the sum below from
    // overflowing. 0 stands for an invalid name.
    if (nome.isEmpty() || nome.size() > 3)
        return 0;
    int n = 0;
    for (const QChar c : nome) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        // "AB" is 1 * 26 + 2 = 28.
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= kColonneMax ? n : 0;
}

QString NomeCella(int riga, int colonna) { return NomeColonna(colonna) + QString::number(riga); }

// Takes "B3", "A1:C5", whole columns "A:C" and whole rows "2:5", with or without a sheet name.
// area is reset first and may be partly filled when the result is false.
bool LeggiArea(const QString &indirizzo, Area &area)
{
    QString testo = indirizzo.trimmed();
    area = {};
    // The last exclamation mark, because a quoted sheet name may hold one itself. 'L''anno'!A1
    // gives the sheet L'anno.
    if (const qsizetype esc = testo.lastIndexOf(u'!'); esc >= 0) {
        area.foglio = testo.left(esc);
        if (area.foglio.size() >= 2 && area.foglio.startsWith(u'\'') && area.foglio.endsWith(u'\''))
            area.foglio = area.foglio.mid(1, area.foglio.size() - 2).replace(u"''"_qs, u"'"_qs);
        testo = testo.mid(esc + 1);
    }
    // Only after the sheet name is split off, so that a dollar sign in the name survives.
    testo.remove(u'$');
    // Seven digits at most keep toInt within range. Each part is optional here; the tests below
    // sort out the combinations.
    static const QRegularExpression forma(u"^([A-Za-z]{0,3})([0-9]{0,7})(?::([A-Za-z]{0,3})([0-9]{0,7}))?$"_qs);
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch() || testo.isEmpty())
        return false;
    const bool due = testo.contains(u':');
    const QString c1 = m.captured(1), r1 = m.captured(2);
    const QString c2 = due ? m.captured(3) : c1, r2 = due ? m.captured(4) : r1;
    // Both ends must have the same shape: "A1:C" is refused.
    if (c1.isEmpty() != c2.isEmpty() || r1.isEmpty() != r2.isEmpty() || (c1.isEmpty() && r1.isEmpty()))
        return false;
    // A lone "A" or "5" is refused; a whole column has to be written "A:A".
    if ((c1.isEmpty() || r1.isEmpty()) && !due)
        return false;
    // A missing part stretches to the edge of the sheet: "2:5" becomes rows 2 to 5 and columns 1
    // to kColonneMax.
    area.colonna1 = c1.isEmpty() ? 1 : NumeroColonna(c1);
    area.colonna2 = c2.isEmpty() ? kColonneMax : NumeroColonna(c2);
    area.riga1 = r1.isEmpty() ? 1 : r1.toInt();
    area.riga2 = r2.isEmpty() ? kRigheMax : r2.toInt();
    if (area.colonna1 <= 0 || area.colonna2 <= 0 || area.riga1 <= 0 || area.riga2 <= 0 || area.riga1 > kRigheMax
        || area.riga2 > kRigheMax)
        return false;
    // Rows and columns are put in order separately, so "A5:C2" becomes A2:C5 and callers can rely
    // on first <= last.
    if (area.riga1 > area.riga2)
        std::swap(area.riga1, area.riga2);
    if (area.colonna1 > area.colonna2)
        std::swap(area.colonna1, area.colonna2);
    return true;
}

QString TestoNumero(double valore)
{
    // Catches negative zero too, which would otherwise print with its sign.
    if (valore == 0)
        return u"0"_qs;
    if (qint64 intero = 0; ValoreIntero(valore, intero))
        return QString::number(intero);
    // Fifteen significant digits, as Excel keeps them.
    QString s = QString::number(valore, 'g', 15);
    // 1234.5 becomes "1234,5"; a value with an exponent goes on to the last line, where 1.5e-07
    // becomes "1,5E-07".
    if (!s.contains(u'e'))
        return s.replace(u'.', u',');
    return s.replace(u'.', u',').toUpper();
}

QString TestoData(double seriale, bool data1904)
{
    double giorni = std::floor(seriale);
    // Rounding to whole seconds can reach 86400: 0.999999 of a day is 86399.9 seconds, which the
    // next line carries over as a full day with no time left.
    const long long secondi = std::llround((seriale - giorni) * 86400.0);
    giorni += double(secondi / 86400);
    const long long resto = secondi % 86400;
    // Serial 61 counted from 30 December 1899 is 1 March 1900. Smaller serials count from the
    // 31st, so that 1 is 1 January 1900; 60, the day that never was, falls on 1 March as well.
    QDate base = data1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Excel's calendar counts a 29 February 1900 that never was.
    if (!data1904 && giorni < 61)
        base = QDate(1899, 12, 31);
    const QString ora = QStringLiteral("%1:%2:%3")
                            .arg(resto / 3600, 2, 10, QChar(u'0'))
                            .arg(resto / 60 % 60, 2, 10, QChar(u'0'))
                            .arg(resto % 60, 2, 10, QChar(u'0'));
    // A serial below one is a time alone: 0.5 gives "12:00:00". In the 1904 system day 0 is a real
    // date, 1 January 1904.
    if (giorni == 0 && !data1904)
        return ora;
    const QString data = base.addDays(qint64(giorni)).toString(u"dd/MM/yyyy"_qs);
    // A moment exactly at midnight shows as its date only.
    return resto == 0 ? data : data + u' ' + ora;
}

bool IsFormatoData(int idFormato, const QString &codice)
{
    // Built-in date and time formats are known by id alone: files need not list their code, and
    // CodiceFormato returns an empty one for them.
    if ((idFormato >= 14 && idFormato <= 22) || (idFormato >= 27 && idFormato <= 36) || (idFormato >= 45 && idFormato <= 47)
        || (idFormato >= 50 && idFormato <= 58))
        return true;
    // Letters of dates and times outside quotes, escapes and [colour] or [$-410] parts.
    bool quote = false;
    // "[Red]0.00" is no date although Red holds a d, while "[h]:mm" is one by its m. A backslash,
    // underscore or asterisk takes the next character as a literal, so that one is skipped.
    int parentesi = 0;
    for (qsizetype i = 0; i < codice.size(); ++i) {
        const QChar c = codice[i];
        if (c == u'"')
            quote = !quote;
        else if (quote)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            ++parentesi;
        else if (c == u']')
            --parentesi;
        else if (parentesi == 0 && QStringView(u"dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// Turns a number format written with Italian separators into the form the file stores: "#.##0,00"
// becomes "#,##0.00". Other codes come back unchanged.
QString FormatoDaLocale(const QString &codice)
{
    // Italian when its last separator is a comma or its point groups thousands.
    bool quote = false;
    QChar ultimo;
    for (qsizetype i = 0; i < codice.size(); ++i) {
        const QChar c = codice[i];
        if (c == u'"')
            quote = !quote;
        else if (!quote && (c == u'.' || c == u','))
            ultimo = c;
    }
    // A point followed by exactly three digit places groups thousands, as in "#.##0"; in "0.00" it
    // is a decimal point and the code stays as it is.
    static const QRegularExpression migliaia(u"[#0]\\.(##0|###|000)(?![0-9#])"_qs);
    if (ultimo != u',' && !migliaia.match(codice).hasMatch())
        return codice;
    QString out;
    quote = false;
    for (const QChar c : codice) {
        if (c == u'"')
            quote = !quote;
        // Points and commas swap places, except inside quoted text.
        out += quote ? c : c == u'.' ? QChar(u',') : c == u',' ? QChar(u'.') : c;
    }
    return out;
}

QString TLibroExcel::ParteLibro()
{
    if (!m_parteLibro.isEmpty())
        return m_parteLibro;
    // The usual name stands in when the package's own relationships do not name the workbook.
    m_parteLibro = u"xl/workbook.xml"_qs;
    if (pugi::xml_document *rels = m_p.Xml(u"_rels/.rels"_qs))
        for (pugi::xml_node r : rels->child("Relationships").children("Relationship"))
            if (std::strcmp(r.attribute("Type").value(), kRelDocumento) == 0) {
                const QString t = Attributo(r, "Target");
                // Part names are used here without a leading slash, so an absolute target loses
                // it.
                m_parteLibro = t.startsWith(u'/') ? t.mid(1) : t;
                break;
            }
    return m_parteLibro;
}

pugi::xml_node TLibroExcel::Libro()
{
    // Without the part this is a null node, on which further child and attribute calls give
    // nothing, so callers chain them without a test.
    pugi::xml_document *doc = m_p.Xml(ParteLibro());
    return doc ? doc->child("workbook") : pugi::xml_node();
}

bool TLibroExcel::Valido()
{
    // At least one sheet is needed, and each must be a worksheet with sheetData: a workbook that
    // also holds a chart sheet is therefore not valid here.
    if (!Libro() || !Libro().child("sheets").child("sheet"))
        return false;
    for (int i = 0; i < Fogli().size(); ++i)
        if (!Foglio(ParteFoglio(i)).child("sheetData"))
            return false;
    return true;
}

QStringList TLibroExcel::Fogli()
{
    QStringList nomi;
    for (pugi::xml_node s : Libro().child("sheets").children("sheet"))
        nomi.append(Attributo(s, "name"));
    return nomi;
}

QString TLibroExcel::ParteFoglio(int indice)
{
    int i = 0;
    // The index counts from 0 in the order of the workbook's list, hidden sheets included. The
    // part comes from the relationship id, as its file name need not follow that order.
    for (pugi::xml_node s : Libro().child("sheets").children("sheet"))
        if (i++ == indice)
            return m_p.ParteRelazione(ParteLibro(), Attributo(s, "r:id"));
    return {};
}

QString TLibroExcel::ParteFoglio(const QString &nome)
{
    // An exact match wins; otherwise case is ignored, as Excel does with sheet names. An unknown
    // name gives an empty part.
    const qsizetype i = Fogli().indexOf(nome, 0);
    if (i >= 0)
        return ParteFoglio(int(i));
    const QStringList fogli = Fogli();
    for (qsizetype j = 0; j < fogli.size(); ++j)
        if (fogli[j].compare(nome, Qt::CaseInsensitive) == 0)
            return ParteFoglio(int(j));
    return {};
}

QString TLibroExcel::NomeFoglio(const QString &parte)
{
    const QStringList fogli = Fogli();
    for (int i = 0; i < fogli.size(); ++i)
        if (ParteFoglio(i) == parte)
            return fogli[i];
    return {};
}

int TLibroExcel::FoglioAttivo()
{
    const int attivo = Libro().child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    // An index past the last sheet falls back to the first one.
    return attivo >= 0 && attivo < Fogli().size() ? attivo : 0;
}

pugi::xml_node TLibroExcel::Foglio(const QString &parte)
{
    pugi::xml_document *doc = parte.isEmpty() ? nullptr : m_p.Xml(parte);
    return doc ? doc->child("worksheet") : pugi::xml_node();
}

pugi::xml_node TLibroExcel::FoglioSenzaFlusso(const QString &parte)
{
    pugi::xml_document *doc = parte.isEmpty() ? nullptr : m_p.XmlSenzaFlusso(parte);
    return doc ? doc->child("worksheet") : pugi::xml_node();
}

// Without crea a missing row gives a null node and the sheet is not changed. The search needs the
// rows in ascending order, and insertion keeps them so.
pugi::xml_node TLibroExcel::Riga(pugi::xml_node foglio, int riga, bool crea)
{
    pugi::xml_node dati = foglio.child("sheetData");
    pugi::xml_node prima;
    // Rows are mostly written in order: the last one answers without a walk.
    if (pugi::xml_node ultima = dati.last_child(); ultima && std::strcmp(ultima.name(), "row") == 0) {
        const int n = ultima.attribute("r").as_int();
        if (n == riga)
            return ultima;
        if (n < riga) {
            if (!crea)
                return {};
            pugi::xml_node r = dati.append_child("row");
            r.append_attribute("r") = riga;
            return r;
        }
    }
    // Stops at the first higher row, before which a new one belongs: with rows 2 and 7, row 5 goes
    // before 7.
    for (pugi::xml_node r : dati.children("row")) {
        const int n = r.attribute("r").as_int();
        if (n == riga)
            return r;
        if (n > riga) {
            prima = r;
            break;
        }
    }
    if (!crea)
        return {};
    pugi::xml_node r = prima ? dati.insert_child_before("row", prima) : dati.append_child("row");
    r.append_attribute("r") = riga;
    return r;
}

pugi::xml_node TLibroExcel::Cella(pugi::xml_node foglio, int riga, int colonna, bool crea)
{
    // With crea the row is made too, so asking for a cell can add both.
    pugi::xml_node r = Riga(foglio, riga, crea);
    if (!r)
        return {};
    pugi::xml_node prima;
    bool dopoUltima = false;
    if (pugi::xml_node ultima = r.last_child(); ultima && std::strcmp(ultima.name(), "c") == 0) {
        int rc = 0, cc = 0;
        SpezzaRiferimento(Attributo(ultima, "r"), rc, cc);
        if (cc == colonna)
            return ultima;
        // When the last cell lies to the left of the wanted one, nothing further can match: the
        // walk is skipped and a new cell goes at the end.
        dopoUltima = cc < colonna;
    }
    for (pugi::xml_node c = dopoUltima ? pugi::xml_node() : r.child("c"); c; c = c.next_sibling("c")) {
        int rc = 0, cc = 0;
        SpezzaRiferimento(Attributo(c, "r"), rc, cc);
        if (cc == colonna)
            return c;
        if (cc > colonna) {
            prima = c;
            break;
        }
    }
    if (!crea)
        return {};
    // A new cell names its own style. Without this it would show the default one instead of its
    // row's or column's formatting.
    const int stile = StileNuovaCella(foglio, r, colonna);
    pugi::xml_node c = prima ? r.insert_child_before("c", prima) : r.append_child("c");
    c.append_attribute("r") = NomeCella(riga, colonna).toUtf8().constData();
    if (stile > 0)
        c.append_attribute("s") = stile;
    return c;
}

int TLibroExcel::StileNuovaCella(pugi::xml_node foglio, pugi::xml_node riga, int colonna)
{
    // The row's style comes before the column's, but counts only when customFormat says it
    // applies.
    if (riga.attribute("customFormat").as_bool())
        return riga.attribute("s").as_int();
    // One col element covers a range: min 2 and max 4 stand for columns B to D.
    for (pugi::xml_node col : foglio.child("cols").children("col"))
        if (col.attribute("min").as_int() <= colonna && colonna <= col.attribute("max").as_int())
            return col.attribute("style").as_int();
    return 0;
}

// The cell's content as Italian text, chosen by its type attribute. A formula gives the result
// stored with it; nothing is calculated here.
QString TLibroExcel::Valore(const pugi::xml_node &cella)
{
    const QString tipo = Attributo(cella, "t");
    // Inline text lies under "is" instead of "v", either plain or in formatted runs that are
    // joined.
    if (tipo == u"inlineStr") {
        QString s;
        for (pugi::xml_node n : cella.child("is").children())
            if (std::strcmp(n.name(), "t") == 0)
                s += Testo(n);
            else if (std::strcmp(n.name(), "r") == 0)
                s += Testo(n.child("t"));
        return s;
    }
    // A cell that only carries formatting, or a formula stored without a result, reads as empty.
    if (!cella.child("v"))
        return {};
    const QString v = Testo(cella.child("v"));
    // Here the value is a position in the shared strings, not the text itself.
    if (tipo == u"s")
        return StringaCondivisa(v.toInt());
    if (tipo == u"str" || tipo == u"e")
        return v;
    if (tipo == u"b")
        return v == u"1" ? u"VERO"_qs : u"FALSO"_qs;
    bool ok = false;
    const double numero = v.toDouble(&ok);
    // What is no number, such as a date stored as ISO text, is returned as written.
    if (!ok)
        return v;
    // A date is stored as a plain number and only the style's format tells it apart: 45292 under
    // format 14 reads "01/01/2024", under format 0 "45292".
    const int id = IdFormatoStile(cella.attribute("s").as_int());
    if (IsFormatoData(id, CodiceFormato(id)))
        return TestoData(numero, Libro().child("workbookPr").attribute("date1904").as_bool());
    return TestoNumero(numero);
}

pugi::xml_node TLibroExcel::condivise(bool crea)
{
    const QString parte = ParteStringheCondivise(crea);
    pugi::xml_document *doc = parte.isEmpty() ? nullptr : m_p.Xml(parte);
    return doc ? doc->child("sst") : pugi::xml_node();
}

QString TLibroExcel::ParteStringheCondivise(bool crea)
{
    QString parte = ParteCollegata(u"/sharedStrings"_qs);
    // A relationship whose part cannot be read counts as none, and with crea a new table is made.
    if (!parte.isEmpty() && m_p.XmlSenzaFlusso(parte))
        return parte;
    if (!crea)
        return {};
    parte = u"xl/sharedStrings.xml"_qs;
    pugi::xml_document &nuovo = m_p.NuovoXml(parte);
    nuovo.append_child("sst").append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QString libro = ParteLibro();
    // The new part needs both the workbook's relationship and its content type, or Excel would not
    // find it as the string table. The target is relative to the workbook's folder.
    m_p.AggiungiRelazione(libro, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings"_qs,
                          parte.mid(libro.lastIndexOf(u'/') + 1));
    m_p.AggiungiTipoParte(parte, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"_qs);
    return parte;
}

const std::vector<pugi::xml_node> &TLibroExcel::indiceCondivise()
{
    // Built once, in document order, so that each string cell is looked up by position instead of
    // walking the whole table.
    if (!m_indiceCondivise) {
        m_condivise.clear();
        for (pugi::xml_node si : condivise(false).children("si"))
            m_condivise.push_back(si);
        m_indiceCondivise = true;
    }
    return m_condivise;
}

QString TLibroExcel::StringaCondivisa(int indice)
{
    const std::vector<pugi::xml_node> &indiceStringhe = indiceCondivise();
    // An index outside the table reads as empty text.
    if (indice < 0 || size_t(indice) >= indiceStringhe.size())
        return {};
    // The plain text of the runs; phonetic guides are no part of it.
    QString s;
    for (pugi::xml_node n : indiceStringhe[size_t(indice)].children())
        if (std::strcmp(n.name(), "t") == 0)
            s += Testo(n);
        else if (std::strcmp(n.name(), "r") == 0)
            s += Testo(n.child("t"));
    return s;
}

int TLibroExcel::AggiungiStringaCondivisa(const QString &testo)
{
    // The list must exist before the new entry is appended: built afterwards it would already hold
    // the entry, and push_back would add it twice. Equal texts are not searched for, so each call
    // adds an entry.
    indiceCondivise();
    pugi::xml_node sst = condivise(true);
    const int n = int(m_condivise.size());
    pugi::xml_node si = sst.append_child("si");
    m_condivise.push_back(si);
    pugi::xml_node t = si.append_child("t");
    // Keeps leading and trailing spaces, which a reader may otherwise drop.
    t.append_attribute("xml:space") = "preserve";
    t.text() = testo.toUtf8().constData();
    word::ImpostaAttributo(sst, "uniqueCount", QString::number(n + 1));
    // count is the number of cells using the table, which is not known here; the attribute is
    // optional, so it goes rather than turn stale.
    sst.remove_attribute("count");
    return n;
}

QString TLibroExcel::ParteCollegata(const QString &tipo)
{
    const QString libro = ParteLibro();
    if (pugi::xml_document *rels = m_p.Xml(TPacchetto::FileRelazioni(libro)))
        for (pugi::xml_node r : rels->child("Relationships").children("Relationship"))
            if (Attributo(r, "Type").endsWith(tipo))
                return m_p.ParteRelazione(libro, Attributo(r, "Id"));
    return {};
}

pugi::xml_node TLibroExcel::Stili()
{
    // The root is kept once found. While it is missing each call looks again and gives a null
    // node.
    if (!m_stili)
        if (pugi::xml_document *doc = m_p.Xml(ParteCollegata(u"/styles"_qs)))
            m_stili = doc->child("styleSheet");
    return m_stili;
}

int TLibroExcel::IdFormatoStile(int stile)
{
    // A style number is the position of its xf in cellXfs; an unknown one gives format 0, General.
    int i = 0;
    for (pugi::xml_node xf : Stili().child("cellXfs").children("xf"))
        if (i++ == stile)
            return xf.attribute("numFmtId").as_int();
    return 0;
}

QString TLibroExcel::CodiceFormato(int idFormato)
{
    // The file's own codes come first, then the built-in ones, which files usually leave out. An
    // empty code means an id known to neither.
    for (pugi::xml_node f : Stili().child("numFmts").children("numFmt"))
        if (f.attribute("numFmtId").as_int() == idFormato)
            return Attributo(f, "formatCode");
    switch (idFormato) {
    case 0: return u"General"_qs;
    case 1: return u"0"_qs;
    case 2: return u"0.00"_qs;
    case 3: return u"#,##0"_qs;
    case 4: return u"#,##0.00"_qs;
    case 9: return u"0%"_qs;
    case 10: return u"0.00%"_qs;
    case 49: return u"@"_qs;
    default: return {};
    }
}

int TLibroExcel::IdFormato(const QString &codice)
{
    static const std::pair<const char16_t *, int> predefiniti[] = {
        {u"General", 0}, {u"0", 1}, {u"0.00", 2}, {u"#,##0", 3}, {u"#,##0.00", 4}, {u"0%", 9}, {u"0.00%", 10}, {u"@", 49}};
    for (const auto &[c, id] : predefiniti)
        if (codice == QStringView(c))
            return id;
    pugi::xml_node stili = Stili();
    pugi::xml_node formati = word::FiglioInOrdine(stili, "numFmts", kOrdineStili);
    // Ids below 164 are kept for built-in formats, so the first own format gets 164; with 164 and
    // 170 present the next is 171.
    int massimo = 163;
    for (pugi::xml_node f : formati.children("numFmt")) {
        if (Attributo(f, "formatCode") == codice)
            return f.attribute("numFmtId").as_int();
        massimo = std::max(massimo, f.attribute("numFmtId").as_int());
    }
    pugi::xml_node f = formati.append_child("numFmt");
    f.append_attribute("numFmtId") = massimo + 1;
    f.append_attribute("formatCode") = codice.toUtf8().constData();
    // The count is taken again from the elements, so a wrong or missing one in the file is put
    // right.
    int n = 0;
    for (pugi::xml_node x = formati.child("numFmt"); x; x = x.next_sibling("numFmt"))
        ++n;
    word::ImpostaAttributo(formati, "count", QString::number(n));
    return massimo + 1;
}

// Returns the index of a style equal to stile after modifica, to be set as a cell's "s". The
// change is made on a copy, because other cells may share the original.
int TLibroExcel::StileDerivato(int stile, const std::function<void(pugi::xml_node)> &modifica)
{
    pugi::xml_node xfs = Stili().child("cellXfs");
    pugi::xml_node base;
    int i = 0;
    for (pugi::xml_node xf : xfs.children("xf"))
        if (i++ == stile)
            base = xf;
    pugi::xml_document copia;
    pugi::xml_node xf = base ? copia.append_copy(base) : copia.append_child("xf");
    // An unknown style starts from a plain xf whose references all point to entry 0.
    if (!base)
        for (const char *a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
            xf.append_attribute(a) = 0;
    modifica(xf);
    // An equal style is reused, so formatting many cells alike adds a single entry.
    return AggiungiUnico(xfs, "xf", xf);
}

pugi::xml_node TLibroExcel::Font(int indice)
{
    // A null node for an index outside the list, which FontDerivato takes as an empty font to
    // start from.
    int i = 0;
    for (pugi::xml_node f : Stili().child("fonts").children("font"))
        if (i++ == indice)
            return f;
    return {};
}

int TLibroExcel::FontDerivato(int font, const std::function<void(pugi::xml_node)> &modifica)
{
    pugi::xml_document copia;
    pugi::xml_node base = Font(font);
    pugi::xml_node f = base ? copia.append_copy(base) : copia.append_child("font");
    modifica(f);
    // The index returned is a font's, not a style's: it reaches a cell only as the fontId of an
    // xf, for instance one made by StileDerivato.
    return AggiungiUnico(Stili().child("fonts"), "font", f);
}

} // namespace vorkan::documents::excel
