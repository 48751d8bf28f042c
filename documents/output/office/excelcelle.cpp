/*
 * Turns cell writes, reads and formatting into edits of the workbook's XML, reached through a
 * short-lived TLibroExcel over m_pacchetto. Single writes end in scriviValore or scriviTesto,
 * which hand over to each other by value type. Bulk rows first try a compact stream beside the
 * sheet's tree and fall back to cell-by-cell writing. Formatting does not edit a style in place:
 * it derives a new one and points the cell at it. Changes call modificato(), which also drops the
 * recalculated copy, so that later formula reads do not use old results.
 */
#include "documents/output/office/excel.h"

#include "documents/output/office/foglioinflusso.h"
#include "documents/output/office/formulaexcel.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/xmlword.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>

namespace vorkan::documents {

using core::Esito;
using namespace excel;

namespace {

// Child order given to FiglioInOrdine when FormattaIntervallo adds a name, size or bold mark to a
// font.
const std::vector<const char *> kOrdineFont{"b", "i", "strike", "condense", "extend", "outline", "shadow", "u",
                                            "vertAlign", "sz", "color", "name", "family", "charset", "scheme"};
// The file format fixes the sequence of an xf's children, so an alignment has to go before an
// existing protection or extLst.
const std::vector<const char *> kOrdineXf{"alignment", "protection", "extLst"};
// Format given to a date whose cell does not show dates yet. scriviRigheInFlusso spells out the
// same code, so the two have to change together for streamed and single dates to look alike.
const QString kFormatoData = u"dd/mm/yyyy"_qs;

// Removes a cell's content and keeps its "s" attribute, so an emptied or rewritten cell keeps its
// formatting. Writers call it before adding new children, otherwise an old formula or inline
// string would stay beside the new value.
void Svuota(pugi::xml_node c)
{
    // The inner loop repeats because remove_child takes away one child of that name per call.
    for (const char *n : {"f", "v", "is"})
        while (c.child(n))
            c.remove_child(n);
    // Without "t" a cell is numeric, which is what ImpostaNumero relies on; texts and booleans set
    // it again afterwards.
    c.remove_attribute("t");
}

void ImpostaNumero(pugi::xml_node c, double v)
{
    Svuota(c);
    c.append_child("v").text() = TestoValore(v).constData();
}

// A cell without "s" has style 0, the default that as_int() returns for a missing attribute.
int Stile(const pugi::xml_node &c) { return c.attribute("s").as_int(); }

void ImpostaStile(pugi::xml_node c, int stile)
{
    // Style 0 is written by leaving the attribute out, the counterpart of how Stile reads it.
    if (stile == 0)
        c.remove_attribute("s");
    else
        word::ImpostaAttributo(c, "s", QString::number(stile));
}

// The <col> of one column, split out of a range of columns or added in order.
pugi::xml_node ColonnaSingola(pugi::xml_node foglio, int n)
{
    // The search below relies on the <col> entries being in ascending order without overlaps, and
    // keeps them that way.
    pugi::xml_node cols = word::FiglioInOrdine(foglio, "cols", kOrdineFoglio);
    for (pugi::xml_node col : cols.children("col")) {
        const int min = col.attribute("min").as_int(), max = col.attribute("max").as_int();
        // The column falls in a gap before this entry, so it gets its own <col> with the sheet's
        // default width, or 9.140625 when the sheet names none.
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
        // Splits a range around n, with the copies keeping its width and style. For n = 4 in a
        // range 2 to 6, the copy before becomes 2 to 3 and this entry starts at 4; the next step
        // makes a copy 5 to 6 and ends this entry at 4.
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
    // No entry reaches n, so the new one goes last and the order holds.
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
    // Rows 1 to kRigheMax are how whole columns such as "A:A" arrive here. The column style covers
    // cells created later, but cells already present carry their own style and have to be changed
    // as well.
    if (r1 == 1 && r2 == kRigheMax) {
        for (int n = c1; n <= c2 && n <= kColonneMax; ++n) {
            pugi::xml_node col = ColonnaSingola(foglio, n);
            word::ImpostaAttributo(col, "style",
                                   QString::number(libro.StileDerivato(col.attribute("style").as_int(), modifica)));
        }
        for (pugi::xml_node r : foglio.child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c")) {
                // A cell whose reference cannot be read is left as it is, since its column is
                // unknown.
                Area a;
                if (LeggiArea(Attributo(c, "r"), a) && a.colonna1 >= c1 && a.colonna1 <= c2)
                    ImpostaStile(c, libro.StileDerivato(Stile(c), modifica));
            }
        return;
    }
    for (int r = r1; r <= r2; ++r)
        for (int n = c1; n <= c2; ++n) {
            // Missing cells are created here, because an absent cell has nowhere to keep a style.
            // The cost therefore grows with the area, not with the cells in use.
            pugi::xml_node c = TLibroExcel::Cella(foglio, r, n, true);
            ImpostaStile(c, libro.StileDerivato(Stile(c), modifica));
        }
}

// Returns the xf's alignment element, creating it if needed, and flags the xf so that its own
// alignment is applied. Attributes already there stay, so a caller changes just the ones it sets.
pugi::xml_node Allineamento(pugi::xml_node xf)
{
    word::ImpostaAttributo(xf, "applyAlignment", u"1"_qs);
    return word::FiglioInOrdine(xf, "alignment", kOrdineXf);
}

} // namespace

// For a single write. ScriviRighe uses the other overload, to share one TLibroExcel among all its
// cells.
Esito TExcel::scriviTesto(const QString &parte, int riga, int colonna, const QString &testo, bool formulaLocale)
{
    TLibroExcel libro(m_pacchetto);
    return scriviTesto(libro, parte, riga, colonna, testo, formulaLocale);
}

// Tries the stream first and otherwise writes through the tree. Texts that would fall beyond the
// last column are dropped without an error. If a cell fails in the tree path, the cells before it
// stay written.
Esito TExcel::ScriviRighe(int riga, int colonna, const QList<QStringList> &righe)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    // The last row written is riga - 1 + righe.size(): one row at kRigheMax fits, two rows from
    // there are refused before anything is written.
    if (riga < 1 || colonna < 1 || riga - 1 + righe.size() > kRigheMax)
        return Esito::fallito(u"Indirizzo di cella non valido: "_qs + NomeCella(riga, colonna) + u" ("_qs + m_file + u')');
    const QString parte = parteAttiva();
    // A false result means that nothing was written yet, so starting again through the tree cannot
    // store a row twice.
    if (scriviRigheInFlusso(parte, riga, colonna, righe))
        return Esito::riuscito();
    TLibroExcel libro(m_pacchetto);
    for (qsizetype r = 0; r < righe.size(); ++r)
        for (qsizetype c = 0; c < righe[r].size() && colonna + c <= kColonneMax; ++c)
            if (Esito e = scriviTesto(libro, parte, riga + int(r), colonna + int(c), righe[r][c], false); !e)
                return e;
    return Esito::riuscito();
}

// Stores the rows as compact cells and returns true, or returns false with the workbook's content
// untouched when they cannot be streamed. All refusals come before modificato(); past that call
// the method runs to the end.
bool TExcel::scriviRigheInFlusso(const QString &parte, int riga, int colonna, const QList<QStringList> &righe)
{
    TLibroExcel libro(m_pacchetto);
    pugi::xml_node foglio = libro.FoglioSenzaFlusso(parte);
    const pugi::xml_node dati = foglio.child("sheetData");
    if (!dati)
        return false;
    // Only rows past the last one, of the tree and of the rows streamed so far.
    int ultima = 0;
    // Looks at the last child alone, which is enough while rows stand in ascending order. If it is
    // not a row with a number, the end of the sheet is unknown and streaming is refused. An empty
    // sheetData leaves ultima at 0, so row 1 can be streamed.
    if (const pugi::xml_node u = dati.last_child()) {
        if (std::strcmp(u.name(), "row") != 0 || !u.attribute("r"))
            return false;
        ultima = u.attribute("r").as_int();
    }
    TRigheInFlusso *flusso = righeInFlusso(parte);
    if (flusso)
        ultima = std::max(ultima, flusso->UltimaRiga());
    // With a tree ending at row 10 and streamed rows up to 25, ultima is 25: a block from row 26
    // on is streamed, one from row 25 is not.
    if (riga <= ultima)
        return false;
    if (!flusso) {
        auto nuovo = std::make_shared<TRigheInFlusso>();
        // The package and this object share the stream. The members change after the package has
        // accepted it, so a refusal leaves them describing the earlier stream.
        if (!m_pacchetto.AccodaInFlusso(parte, "sheetData", nuovo))
            return false;
        m_righe = std::move(nuovo);
        m_parteRighe = parte;
        flusso = m_righe.get();
    }
    modificato();
    const bool data1904 = libro.Libro().child("workbookPr").attribute("date1904").as_bool();
    // What a new cell of each column takes: its column's style, and whether that keeps texts.
    struct Colonna {
        // -1 means not looked up yet; real style numbers start at 0.
        int stile = -1;
        bool testo = false;
    };
    std::vector<Colonna> colonne;
    // Looks up a column once, however many rows follow. With colonna = 3, column 5 is entry 2. The
    // returned reference lasts until the next call, since a resize may move the entries.
    const auto perColonna = [&](int n) -> const Colonna & {
        const size_t i = size_t(n - colonna);
        if (i >= colonne.size())
            colonne.resize(i + 1);
        if (colonne[i].stile < 0) {
            colonne[i].stile = TLibroExcel::StileNuovaCella(foglio, pugi::xml_node(), n);
            colonne[i].testo = libro.CodiceFormato(libro.IdFormatoStile(colonne[i].stile)) == u"@";
        }
        return colonne[i];
    };
    // A date keeps a style that shows dates; any other gets one derived with dd/mm/yyyy,
    // as scriviValore gives it.
    QHash<int, int> stiliData;
    // Remembers the result per base style, so a long column of dates derives its style once.
    const auto stileData = [&](int stile) {
        const auto trovato = stiliData.constFind(stile);
        if (trovato != stiliData.cend())
            return *trovato;
        int nuovo = stile;
        const int id = libro.IdFormatoStile(stile);
        if (!IsFormatoData(id, libro.CodiceFormato(id))) {
            const int formato = libro.IdFormato(u"dd/mm/yyyy"_qs);
            nuovo = libro.StileDerivato(stile, [&](pugi::xml_node xf) {
                word::ImpostaAttributo(xf, "numFmtId", QString::number(formato));
                word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
            });
        }
        stiliData.insert(stile, nuovo);
        return nuovo;
    };
    const auto stringhe = [&]() -> TStringheInFlusso & {
        // The strings kept from an earlier call count only while the package still has them queued
        // for that part; otherwise a new stream is started.
        if (!m_stringhe || !m_pacchetto.InFlusso(m_parteStringhe, m_stringhe.get())) {
            const QString parteStringhe = libro.ParteStringheCondivise(true);
            int presenti = 0;
            // Cells refer to shared strings by position from 0, so the new stream must know how
            // many the tree holds: with 40 entries, 0 to 39 are taken and 40 is the next free one.
            for (pugi::xml_node si : m_pacchetto.XmlSenzaFlusso(parteStringhe)->child("sst").children("si")) {
                (void)si;
                ++presenti;
            }
            auto nuove = std::make_shared<TStringheInFlusso>(presenti);
            m_pacchetto.AccodaInFlusso(parteStringhe, {}, nuove);
            m_stringhe = std::move(nuove);
            m_parteStringhe = parteStringhe;
        }
        return *m_stringhe;
    };
    bool testi = false;
    for (qsizetype r = 0; r < righe.size(); ++r)
        for (qsizetype c = 0; c < righe[r].size() && colonna + c <= kColonneMax; ++c) {
            const int n = colonna + int(c);
            const Colonna &col = perColonna(n);
            // The cell is added before its text is looked at, so an empty text still leaves a cell
            // with the column's style.
            TRigheInFlusso::Cella &cella = flusso->AggiungiCella(riga + int(r), n, col.stile);
            const VoceCella voce = LeggiVoce(righe[r][c], col.testo, false);
            switch (voce.tipo) {
            case VoceCella::Tipo::Vuota:
                break;
            case VoceCella::Tipo::Testo:
                cella.tipo = TRigheInFlusso::Tipo::Stringa;
                cella.valore = stringhe().Aggiungi(voce.testo);
                // The length of the longest line is kept with the cell, so that AdattaColonne can
                // measure it without going back to the string.
                cella.lunghezza = int(CaratteriRigaPiuLunga(voce.testo));
                testi = true;
                break;
            case VoceCella::Tipo::Formula:
                flusso->ImpostaFormula(cella, voce.testo);
                break;
            case VoceCella::Tipo::Numero:
                cella.tipo = TRigheInFlusso::Tipo::Numero;
                cella.numero = voce.numero;
                break;
            case VoceCella::Tipo::Data:
                cella.tipo = TRigheInFlusso::Tipo::Numero;
                // Serial numbers depend on the workbook's date system: 12/05/2014 is 41771 counted
                // from 1900 and 40309 counted from 1904.
                cella.numero = SerialeData(voce.data.startOfDay(), data1904);
                // Changes this cell alone; the column's cached style stays the base for the rows
                // that follow.
                cella.stile = stileData(col.stile);
                break;
            }
        }
    if (testi) {
        // As AggiungiStringaCondivisa leaves the table's counts.
        pugi::xml_node sst = m_pacchetto.XmlSenzaFlusso(m_parteStringhe)->child("sst");
        word::ImpostaAttributo(sst, "uniqueCount", QString::number(m_stringhe->Totale()));
        // "count" is optional and totals the references from cells, which the new cells have made
        // out of date.
        sst.remove_attribute("count");
    }
    return true;
}

// Works in two passes: the cells are gathered with their positions, then their values are read and
// the used size is found from those that are not empty. Only then is the grid sized and filled.
// After a failure righe is left empty.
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
        // A row without a number after row 5 is taken as row 6; cells without a reference are
        // placed in the same way within their row.
        const int rc = r.attribute("r").as_int(rigaPrecedente + 1);
        rigaPrecedente = rc;
        int colonnaPrecedente = 0;
        for (pugi::xml_node c : r.children("c")) {
            Area a;
            const int cc = LeggiArea(Attributo(c, "r"), a) ? a.colonna1 : colonnaPrecedente + 1;
            colonnaPrecedente = cc;
            // These positions become list indexes further down, so those outside the sheet are
            // dropped here.
            if (rc >= 1 && rc <= kRigheMax && cc >= 1 && cc <= kColonneMax)
                celle.append({rc, cc, c});
        }
    }
    QList<std::tuple<int, int, QString>> valori;
    for (const auto &[rc, cc, c] : celle) {
        QString v;
        // The result stored with a formula holds only while the workbook is unchanged. After a
        // change, or when there is no stored result, the value comes from leggi instead.
        if (TLibroExcel::HaFormula(c) && (m_modificato || !c.child("v"))) {
            if (Esito e = leggi(parte, rc, cc, v); !e)
                return e;
        } else {
            v = libro.Valore(c);
        }
        // Cells that have formatting but no text do not enlarge the grid.
        if (v.isEmpty())
            continue;
        ultimaRiga = std::max(ultimaRiga, rc);
        ultimaColonna = std::max(ultimaColonna, cc);
        valori.append({rc, cc, v});
    }
    // With values in A1 and C2 alone the grid becomes two rows of three texts, and C2 goes to
    // righe[1][2]. With no values at all it has no rows.
    righe.resize(ultimaRiga, QStringList(ultimaColonna));
    for (const auto &[rc, cc, v] : valori)
        righe[rc - 1][cc - 1] = v;
    return Esito::riuscito();
}

// Writes one text by the entry rules, creating the cell if it is missing. LeggiVoce decides what
// the text means; this method stores the outcome.
Esito TExcel::scriviTesto(TLibroExcel &libro, const QString &parte, int riga, int colonna, const QString &testo,
                          bool formulaLocale)
{
    pugi::xml_node c = TLibroExcel::Cella(libro.Foglio(parte), riga, colonna, true);
    modificato();
    // The cell's present format matters before the text is read: under "@" an entry such as "12"
    // stays text instead of becoming a number.
    const VoceCella voce = LeggiVoce(testo, libro.CodiceFormato(libro.IdFormatoStile(Stile(c))) == u"@", formulaLocale);
    switch (voce.tipo) {
    case VoceCella::Tipo::Vuota:
        Svuota(c);
        break;
    case VoceCella::Tipo::Testo:
        Svuota(c);
        c.append_attribute("t") = "s";
        // With t="s" the value is the string's position in the shared table, not the string
        // itself.
        c.append_child("v").text() = libro.AggiungiStringaCondivisa(voce.testo);
        break;
    case VoceCella::Tipo::Formula:
        Svuota(c);
        // No <v> is written beside the formula, so LeggiFoglio finds no stored result and asks
        // leggi for it.
        c.append_child("f").text() = voce.testo.toUtf8().constData();
        break;
    case VoceCella::Tipo::Numero:
        ImpostaNumero(c, voce.numero);
        break;
    case VoceCella::Tipo::Data:
        // The date goes on as a QDate, which scriviValore stores without coming back here, so the
        // two methods cannot call each other endlessly.
        return scriviValore(parte, riga, colonna, voce.data);
    }
    return Esito::riuscito();
}

// Chooses how to store a value by its QVariant type. Strings go through the entry rules of
// scriviTesto, so the string "12" is stored as a number; other types are stored directly where
// they can be.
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
        // A plain date starts at midnight and gives a whole serial number; a QDateTime keeps its
        // time of day as the fraction.
        const QDateTime t = valore.typeId() == QMetaType::QDate ? valore.toDate().startOfDay() : valore.toDateTime();
        ImpostaNumero(c, SerialeData(t, libro.Libro().child("workbookPr").attribute("date1904").as_bool()));
        const int id = libro.IdFormatoStile(Stile(c));
        // A cell that already shows dates keeps its format. Any other would show the bare serial
        // number, so it gets a style derived with kFormatoData.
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
        // An invalid or null value empties the cell and leaves its formatting.
        if (!valore.isValid() || valore.isNull()) {
            Svuota(c);
            return Esito::riuscito();
        }
        bool ok = false;
        const double v = valore.toDouble(&ok);
        // Infinity and NaN have no numeric form in a cell, so they take the text path below, like
        // values that do not convert to a number.
        if (ok && std::isfinite(v)) {
            ImpostaNumero(c, v);
            return Esito::riuscito();
        }
        return scriviTesto(parte, riga, colonna, valore.toString(), false);
    }
}

// The text becomes a string QVariant, so scriviValore applies the entry rules to it; an address of
// several cells fills them all.
Esito TExcel::ScriviCella(const QString &indirizzo, const QString &testo) { return ScriviRange(indirizzo, testo); }

// Puts the same value in each cell of the area. A formula is repeated with the same text, without
// shifting its references. If a cell fails, those written before it stay.
Esito TExcel::ScriviRange(const QString &indirizzo, const QVariant &valore)
{
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(indirizzo, parte, r1, c1, r2, c2); !e)
        return e;
    // Counted in 64 bits because the cells of a whole sheet exceed an int. A1:J10000 is exactly
    // 100000 cells and passes; A1:J10001 is refused.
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
    // The numbers reach scriviValore without passing through an address, so their range is checked
    // here.
    if (riga < 1 || riga > kRigheMax || colonna < 1 || colonna > kColonneMax)
        return Esito::fallito(u"Cella fuori dal foglio: riga "_qs + QString::number(riga) + u", colonna "_qs
                              + QString::number(colonna) + u" ("_qs + m_file + u')');
    return scriviValore(parteAttiva(), riga, colonna, valore);
}

// Takes the path of a text entry, with the flag that tells LeggiVoce to read the formula in the
// user's language.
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
    // Looked up first so that a wrong name gets an error naming the sheet.
    if (TLibroExcel(m_pacchetto).ParteFoglio(foglio).isEmpty())
        return Esito::fallito(u"Foglio "_qs + foglio + u" non trovato in "_qs + m_file);
    QString nome = foglio;
    // The sheet name is put in quotes with its own apostrophes doubled: L'Aquila and B2 give
    // 'L''Aquila'!B2. Spaces and apostrophes in a name then do not break the address.
    return ScriviRange(u'\'' + nome.replace(u"'"_qs, u"''"_qs) + u"'!"_qs + cella, testo);
}

// Centres an area made up entirely of streamed cells, without building them in the tree. It is all
// or nothing: on false no style has changed, and CentraCella does the work through the tree.
bool TExcel::centraInFlusso(const QString &indirizzo)
{
    Area a;
    if (!m_aperto || !LeggiArea(indirizzo, a) || (a.riga1 == 1 && a.riga2 == kRigheMax))
        return false;
    TLibroExcel libro(m_pacchetto);
    TRigheInFlusso *flusso = righeInFlusso(a.foglio.isEmpty() ? parteAttiva() : libro.ParteFoglio(a.foglio));
    // An area reaching outside the streamed rows is refused: with rows 5 to 20 streamed, A4:A6
    // returns false.
    if (!flusso || a.riga1 < flusso->PrimaRiga() || a.riga2 > flusso->UltimaRiga())
        return false;
    // All cells are found before the first one is changed, so a missing cell cannot leave the area
    // half centred. The pointers stay usable because no cell is added in between.
    std::vector<TRigheInFlusso::Cella *> celle;
    for (int r = a.riga1; r <= a.riga2; ++r)
        for (int n = a.colonna1; n <= a.colonna2; ++n) {
            TRigheInFlusso::Cella *c = flusso->Trova(r, n);
            if (!c)
                return false;
            celle.push_back(c);
        }
    for (TRigheInFlusso::Cella *c : celle) {
        // A style is derived the first time it is met and then reused, also by later calls, so
        // centring many cells one at a time stays cheap.
        auto centrato = m_stiliCentrati.constFind(c->stile);
        if (centrato == m_stiliCentrati.cend())
            centrato = m_stiliCentrati.insert(c->stile, libro.StileDerivato(c->stile, [](pugi::xml_node xf) {
                word::ImpostaAttributo(Allineamento(xf), "horizontal", u"center"_qs);
            }));
        c->stile = *centrato;
    }
    modificato();
    return true;
}

Esito TExcel::CentraCella(const QString &indirizzo)
{
    // Streamed cells change their style where they are, when the area holds only them.
    if (centraInFlusso(indirizzo))
        return Esito::riuscito();
    QString parte;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (Esito e = area(indirizzo, parte, r1, c1, r2, c2); !e)
        return e;
    TLibroExcel libro(m_pacchetto);
    // Sets the same attribute as centraInFlusso, so both paths look alike; vertical alignment and
    // wrapping stay as they were.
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
    // The format is turned from "#.##0,00" into "#,##0.00" and its id found once; the styles
    // derived below then just refer to that id.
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
    // The rows in the address are ignored: 1 to kRigheMax makes FormattaArea treat the area as
    // whole columns, so "A1:B5" formats all of A and B.
    FormattaArea(libro, libro.Foglio(libro.ParteFoglio(0)), 1, a.colonna1, kRigheMax, a.colonna2,
                 [&](pugi::xml_node xf) {
                     word::ImpostaAttributo(xf, "numFmtId", QString::number(id));
                     word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
                 });
    modificato();
    return Esito::riuscito();
}

// Measures the texts of tree cells and streamed cells into one table of widths per column, then
// writes the widths. Columns where nothing was measured keep theirs.
Esito TExcel::AdattaColonne(const QString &prima, const QString &ultima)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    Area a, b;
    // A lone cell or column is doubled to make an area, "C" becoming "C:C". The two ends may come
    // in either order, as the smallest and largest columns are taken.
    if (!LeggiArea(prima.contains(u':') ? prima : prima + u':' + prima, a)
        || !LeggiArea(ultima.contains(u':') ? ultima : ultima + u':' + ultima, b))
        return Esito::fallito(u"Indirizzo di colonne non valido: "_qs + prima + u':' + ultima + u" ("_qs + m_file + u')');
    const int c1 = std::min(a.colonna1, b.colonna1), c2 = std::max(a.colonna2, b.colonna2);
    TLibroExcel libro(m_pacchetto);
    const QString parte = libro.ParteFoglio(0);
    // Gets the tree without taking the streamed rows into it; those are measured separately below.
    pugi::xml_node foglio = libro.FoglioSenzaFlusso(parte);
    // Widths in characters of the default font: the text each cell shows, scaled by its
    // font's size and weight.
    QHash<int, double> scale;
    // Scale against an 11-point regular font, remembered per style because finding the font walks
    // the style list. Bold 22-point gives 22 / 11 * 1.1 = 2.2; a font without a size counts as 11.
    const auto scala = [&](int stile) {
        const auto trovata = scale.constFind(stile);
        if (trovata != scale.cend())
            return *trovata;
        int indice = 0, id = 0;
        for (pugi::xml_node xf : libro.Stili().child("cellXfs").children("xf"))
            if (indice++ == stile)
                id = xf.attribute("fontId").as_int();
        const pugi::xml_node font = libro.Font(id);
        return *scale.insert(stile,
                             font.child("sz").attribute("val").as_double(11) / 11.0 * (font.child("b") ? 1.1 : 1.0));
    };
    QMap<int, double> larghezze;
    const auto misura = [&](int colonna, qsizetype caratteri, int stile) {
        // Keeps the widest text of the column plus one character of margin: ten characters in bold
        // 11-point need 10 * 1.1 + 1 = 12.
        larghezze[colonna] = std::max(larghezze.value(colonna), double(caratteri) * scala(stile) + 1.0);
    };
    for (pugi::xml_node r : foglio.child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c")) {
            Area posto;
            if (!LeggiArea(Attributo(c, "r"), posto) || posto.colonna1 < c1 || posto.colonna1 > c2)
                continue;
            const QString testo = libro.Valore(c);
            if (!testo.isEmpty())
                misura(posto.colonna1, CaratteriRigaPiuLunga(testo), Stile(c));
        }
    // The streamed cells show their strings, and their numbers as Value reads them.
    if (TRigheInFlusso *flusso = righeInFlusso(parte)) {
        const bool data1904 = libro.Libro().child("workbookPr").attribute("date1904").as_bool();
        QHash<int, bool> stiliData;
        // Streamed formulas add nothing to the widths; just texts and numbers are measured.
        // Whether a style shows dates is remembered, since many cells share few styles.
        flusso->PerOgniCella([&](int, const TRigheInFlusso::Cella &c) {
            if (c.colonna < c1 || c.colonna > c2)
                return;
            if (c.tipo == TRigheInFlusso::Tipo::Stringa) {
                misura(c.colonna, c.lunghezza, c.stile);
            } else if (c.tipo == TRigheInFlusso::Tipo::Numero) {
                auto data = stiliData.constFind(c.stile);
                if (data == stiliData.cend()) {
                    const int id = libro.IdFormatoStile(c.stile);
                    data = stiliData.insert(c.stile, IsFormatoData(id, libro.CodiceFormato(id)));
                }
                misura(c.colonna, (*data ? TestoData(c.numero, data1904) : TestoNumero(c.numero)).size(), c.stile);
            }
        });
    }
    for (auto i = larghezze.cbegin(); i != larghezze.cend(); ++i) {
        pugi::xml_node col = ColonnaSingola(foglio, i.key());
        // Rounded up to a quarter of a character and held to 255, the widest column Excel accepts:
        // 14.3 becomes 58 / 4 = 14.5.
        word::ImpostaAttributo(col, "width", QString::number(std::min(255.0, std::ceil(i.value() * 4) / 4)));
        word::ImpostaAttributo(col, "customWidth", u"1"_qs);
        word::ImpostaAttributo(col, "bestFit", u"1"_qs);
    }
    modificato();
    return Esito::riuscito();
}

// Formats the cells first and then merges them, so the covered cells keep the new style even
// though their values go.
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
        // Leftovers of the cell's earlier alignment, which would otherwise carry over into the
        // derived style.
        for (const char *a : {"textRotation", "indent", "shrinkToFit", "readingOrder"})
            allineamento.remove_attribute(a);
        if (numero) {
            // Id 1 is the built-in format "0", which needs no entry among the workbook's own
            // formats.
            word::ImpostaAttributo(xf, "numFmtId", u"1"_qs);
            word::ImpostaAttributo(xf, "applyNumberFormat", u"1"_qs);
        }
        // The font is derived too, not edited, because other styles may share it. An empty name or
        // a size of 0 keeps what the cell had, whereas bold is set or removed in either case.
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
        // Taken before the removal, since a removed node no longer leads to its neighbour.
        pugi::xml_node prossima = m.next_sibling("mergeCell");
        Area u;
        // Two areas touch when both their rows and their columns overlap. For a range C3:D4 the
        // merge B2:C3 goes, as they share C3, while a merge A1:B2 stays.
        if (LeggiArea(Attributo(m, "ref"), u) && u.riga1 <= r2 && r1 <= u.riga2 && u.colonna1 <= c2 && c1 <= u.colonna2)
            unioni.remove_child(m);
        m = prossima;
    }
    // A single cell is not merged, though a merge that covered it has been removed above.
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
    // An empty mergeCells element is not valid in the format, so it is removed, also when it was
    // created just for this call.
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
    // 409 points is the tallest row Excel allows; 0 is accepted.
    if (riga < 1 || riga > kRigheMax || altezza < 0 || altezza > 409)
        return Esito::fallito(u"Riga o altezza non valida: riga "_qs + QString::number(riga) + u" ("_qs + m_file + u')');
    pugi::xml_node r = TLibroExcel::Riga(TLibroExcel(m_pacchetto).Foglio(parteAttiva()), riga, true);
    word::ImpostaAttributo(r, "ht", QString::number(altezza));
    // Marks the height as set by hand, so that it is not fitted to the content again.
    word::ImpostaAttributo(r, "customHeight", u"1"_qs);
    modificato();
    return Esito::riuscito();
}

} // namespace vorkan::documents
