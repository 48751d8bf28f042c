/*
 * Opens, reads and saves an Excel workbook held in memory as an XLSX package, leaving the XLS
 * format and the calculation of formulas to ConvertiDocumento. Create or CreaNuovo must succeed
 * first, as reading and saving are refused while m_aperto is false. An XLS file is converted on
 * loading and converted back on saving, with m_xls remembering which way to go. Plain cells are
 * read straight from the package; a formula without a usable stored result is read from
 * m_calcolato, a second package produced by saving, converting and reloading the first. The load
 * and save paths also collect their error messages in m_errori.
 */
#include "documents/output/office/excel.h"

#include "core/files/cartelle.h"
#include "documents/output/office/foglioinflusso.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/xmlword.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::documents {

using core::Esito;
using namespace excel;

namespace {

const QString kCaricamento = u"Errori occorsi durante il caricamento di Excel : "_qs;
const QString kSalvataggio = u"Errori occorsi durante il salvataggio del file : "_qs;
const QString kNsFoglio = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_qs;
const QString kRel = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_qs;

// A private working folder; invalid when the private temporary folder is not there.
std::unique_ptr<QTemporaryDir> CartellaLavoro()
{
    // The name is joined to the folder without a separator, so the path has to end with one. The
    // folder is deleted together with the returned object, which callers must keep until they have
    // finished with the files in it.
    const QString privata = core::GetCartellaTempWindows();
    return std::make_unique<QTemporaryDir>(privata.isEmpty() ? QString() : privata + u"excel-XXXXXX"_qs);
}

// The path is tested as well because QTemporaryDir, given an empty template, falls back to a
// default location and can still be valid there.
bool Valida(const std::unique_ptr<QTemporaryDir> &d) { return !core::GetCartellaTempWindows().isEmpty() && d->isValid(); }

// Only the text after the last dot counts, in any letter case: "LIBRO.XLS" is accepted,
// "libro.xls.xlsx" is not. The content is not examined.
bool IsXls(const QString &file) { return QFileInfo(file).suffix().compare(u"xls"_qs, Qt::CaseInsensitive) == 0; }

void ParteTesto(TPacchetto &p, const QString &parte, const QString &xml)
{
    // The bytes must be UTF-8 to agree with the declaration put in front of them.
    p.ImpostaDati(parte, (u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"_qs + xml).toUtf8());
}

} // namespace

Esito TExcel::caricamento(const QString &motivo)
{
    // Closing the workbook makes later calls answer that none is open, instead of working on a
    // package left from before or loaded in part.
    m_aperto = false;
    m_errori.append(kCaricamento + motivo);
    return Esito::fallito(m_errori.last());
}

Esito TExcel::salvataggio(const Esito &e)
{
    // A success passes through untouched, so save calls can be wrapped in this directly; only
    // failures are recorded and given the prefix.
    if (e)
        return e;
    m_errori.append(kSalvataggio + e.messaggio + (e.dettagli.isEmpty() ? QString() : u" ("_qs + e.dettagli + u')'));
    return Esito::fallito(m_errori.last());
}

QString TExcel::nessunLibro() const { return u"Nessuna cartella di lavoro aperta."_qs; }

void TExcel::azzeraFlussi()
{
    // Rows and strings being streamed belong to the workbook about to be replaced, so both Create
    // and CreaNuovo call this before they touch the package.
    m_parteRighe.clear();
    m_righe.reset();
    m_parteStringhe.clear();
    m_stringhe.reset();
    m_stiliCentrati.clear();
}

TRigheInFlusso *TExcel::righeInFlusso(const QString &parte)
{
    // The stream is returned only for its own part, and only while the package still has this very
    // object registered for it. In any other case the result is null.
    return m_righe && parte == m_parteRighe && m_pacchetto.InFlusso(parte, m_righe.get()) ? m_righe.get() : nullptr;
}

Esito TExcel::Create(const QString &file)
{
    azzeraFlussi();
    m_file = file;
    m_xls = IsXls(file);
    // With nothing modified yet, the formula results stored in the file may be used as they are.
    m_modificato = m_calcolatoValido = false;
    if (!QFileInfo(file).isFile())
        return caricamento(u"il file "_qs + file + u" non esiste."_qs);
    QString daLeggere = file;
    // Declared at function level so that the converted copy outlives the block below and is still
    // there when the package is loaded.
    const auto lavoro = CartellaLavoro();
    if (m_xls) {
        if (!Valida(lavoro))
            return caricamento(u"cartella temporanea non disponibile per "_qs + file);
        // Only the package comes from the converted copy. m_file keeps the path of the XLS, so
        // messages name it and Salva writes back to it.
        daLeggere = lavoro->filePath(u"libro.xlsx"_qs);
        if (Esito e = ConvertiDocumento(file, daLeggere, FormatoConversione::Xlsx); !e)
            return caricamento(e.messaggio);
    }
    if (Esito e = m_pacchetto.Carica(daLeggere); !e)
        return caricamento(e.messaggio + (e.dettagli.isEmpty() ? QString() : u" ("_qs + e.dettagli + u')'));
    // Any readable package gets this far, a Word document included, so the workbook structure is
    // checked before the object counts as open.
    if (!TLibroExcel(m_pacchetto).Valido())
        return caricamento(u"il file "_qs + file + u" non è una cartella di lavoro di Excel leggibile."_qs);
    m_aperto = true;
    return Esito::riuscito();
}

Esito TExcel::CreaNuovo()
{
    azzeraFlussi();
    m_pacchetto = TPacchetto();
    // With no name, Salva fails until SalvaConNome has supplied one.
    m_file.clear();
    m_xls = false;
    ParteTesto(m_pacchetto, u"[Content_Types].xml"_qs,
               u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
               "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
               "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
               "</Types>"_qs);
    ParteTesto(m_pacchetto, u"_rels/.rels"_qs,
               u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\""_qs + kRel + u"/officeDocument\" Target=\"xl/workbook.xml\"/>"
               "</Relationships>"_qs);
    // The sheet is reached through its r:id: rId1 here must equal the Id of the worksheet
    // relationship in the part written next, whose target in turn is the sheet's part.
    ParteTesto(m_pacchetto, u"xl/workbook.xml"_qs,
               u"<workbook xmlns=\""_qs + kNsFoglio + u"\" xmlns:r=\""_qs + kRel + u"\">"
               "<bookViews><workbookView activeTab=\"0\"/></bookViews>"
               "<sheets><sheet name=\"Dati dipendente\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_qs);
    ParteTesto(m_pacchetto, u"xl/_rels/workbook.xml.rels"_qs,
               u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\""_qs + kRel + u"/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId2\" Type=\""_qs + kRel + u"/styles\" Target=\"styles.xml\"/>"
               "</Relationships>"_qs);
    ParteTesto(m_pacchetto, u"xl/worksheets/sheet1.xml"_qs,
               u"<worksheet xmlns=\""_qs + kNsFoglio + u"\" xmlns:r=\""_qs + kRel + u"\"><sheetData/></worksheet>"_qs);
    // The ids in a format are positions counted from 0, so the single cellXfs entry points to the
    // first font, fill, border and base style, and each list needs at least that entry. The first
    // two fills, none and gray125, are reserved by Excel, so added fills have to follow them.
    ParteTesto(m_pacchetto, u"xl/styles.xml"_qs,
               u"<styleSheet xmlns=\""_qs + kNsFoglio + u"\">"
               "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
               "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
               "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
               "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
               "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
               "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
               "</styleSheet>"_qs);
    // The new workbook goes through the same test as a loaded one, which also catches parts that
    // do not fit together.
    m_aperto = TLibroExcel(m_pacchetto).Valido();
    if (!m_aperto)
        return caricamento(u"impossibile creare la cartella di lavoro."_qs);
    modificato();
    return Esito::riuscito();
}

QString TExcel::parteAttiva()
{
    // The view is built on the current package at each call, so it follows a change of active
    // sheet.
    TLibroExcel libro(m_pacchetto);
    return libro.ParteFoglio(libro.FoglioAttivo());
}

Esito TExcel::area(const QString &indirizzo, QString &parte, int &r1, int &c1, int &r2, int &c2)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    Area a;
    if (!LeggiArea(indirizzo, a))
        return Esito::fallito(u"Indirizzo di cella non valido: "_qs + indirizzo + u" ("_qs + m_file + u')');
    TLibroExcel libro(m_pacchetto);
    // An address without a sheet name refers to the active sheet. "B2:C5" gives rows 2 to 5 and
    // columns 2 to 3 there.
    parte = a.foglio.isEmpty() ? parteAttiva() : libro.ParteFoglio(a.foglio);
    if (parte.isEmpty() || !libro.Foglio(parte))
        return Esito::fallito(u"Foglio "_qs + a.foglio + u" non trovato in "_qs + m_file);
    // The coordinates are set only once the sheet is known to exist; after a failure the caller's
    // numbers are unchanged.
    r1 = a.riga1;
    c1 = a.colonna1;
    r2 = a.riga2;
    c2 = a.colonna2;
    return Esito::riuscito();
}

Esito TExcel::cella(const QString &indirizzo, QString &parte, int &riga, int &colonna)
{
    // The far corner is read and dropped, so a range given where one cell is expected stands for
    // its first corner: "B2:C5" means B2.
    int r2 = 0, c2 = 0;
    return area(indirizzo, parte, riga, colonna, r2, c2);
}

Esito TExcel::LeggiCella(int riga, int colonna, QString &valore)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    // Rows and columns count from 1. The limits are checked here because numbers, unlike a textual
    // address, do not pass through LeggiArea.
    if (riga < 1 || riga > kRigheMax || colonna < 1 || colonna > kColonneMax)
        return Esito::fallito(u"Cella fuori dal foglio: riga "_qs + QString::number(riga) + u", colonna "_qs
                              + QString::number(colonna) + u" ("_qs + m_file + u')');
    return leggi(parteAttiva(), riga, colonna, valore);
}

Esito TExcel::LeggiRange(const QString &indirizzo, QString &valore)
{
    QString parte;
    int riga = 0, colonna = 0;
    if (Esito e = cella(indirizzo, parte, riga, colonna); !e)
        return e;
    return leggi(parte, riga, colonna, valore);
}

Esito TExcel::leggi(const QString &parte, int riga, int colonna, QString &valore)
{
    TLibroExcel libro(m_pacchetto);
    const pugi::xml_node c = TLibroExcel::Cella(libro.Foglio(parte), riga, colonna, false);
    // A formula's cached value holds only until the workbook changes.
    if (!TLibroExcel::HaFormula(c) || (!m_modificato && c.child("v"))) {
        valore = libro.Valore(c);
        return Esito::riuscito();
    }
    // The recalculated copy is reused while it is valid, so reading many formulas in a row costs a
    // single conversion.
    if (!m_calcolatoValido)
        if (Esito e = ricalcola(); !e)
            return e;
    TLibroExcel calcolato(m_calcolato);
    // The sheet is matched by name, since the converted file may store it under a different part
    // path.
    const QString nome = libro.NomeFoglio(parte);
    valore = calcolato.Valore(TLibroExcel::Cella(calcolato.Foglio(calcolato.ParteFoglio(nome)), riga, colonna, false));
    return Esito::riuscito();
}

Esito TExcel::ricalcola()
{
    const auto lavoro = CartellaLavoro();
    if (!Valida(lavoro))
        return Esito::fallito(u"Cartella temporanea non disponibile per il ricalcolo di "_qs + m_file);
    const QString scritto = lavoro->filePath(u"libro.xlsx"_qs);
    const QString ricalcolato = lavoro->filePath(u"ricalcolato.xlsx"_qs);
    // This strips stored results from the live tree as well, not just from the saved file. Later
    // formula reads therefore find no value there even in an unmodified workbook, and depend on
    // m_calcolato.
    preparaSalvataggio();
    if (Esito e = m_pacchetto.Salva(scritto); !e)
        return e;
    if (Esito e = ConvertiDocumento(scritto, ricalcolato, FormatoConversione::Xlsx); !e)
        return e;
    if (Esito e = m_calcolato.Carica(ricalcolato); !e)
        return e;
    // Set only after saving, converting and loading have all succeeded, so after a failure the
    // next formula read tries again.
    m_calcolatoValido = true;
    return Esito::riuscito();
}

void TExcel::preparaSalvataggio()
{
    TLibroExcel libro(m_pacchetto);
    // Streamed rows hold no formula values: they stay out of the tree.
    for (int i = 0; i < libro.Fogli().size(); ++i)
        for (pugi::xml_node r : libro.FoglioSenzaFlusso(libro.ParteFoglio(i)).child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c"))
                if (c.child("f")) {
                    // The formula stays and only its result goes. The t attribute gives the type
                    // of that result, for instance text, and would describe nothing without it.
                    c.remove_child("v");
                    c.remove_attribute("t");
                }
    // With the results removed, Excel is told to compute every formula on opening. The element has
    // to stand at its place in the workbook's child order.
    pugi::xml_node calcolo = word::FiglioInOrdine(libro.Libro(), "calcPr", kOrdineLibro);
    word::ImpostaAttributo(calcolo, "fullCalcOnLoad", u"1"_qs);
    // The calculation chain lists cells that may have moved; Excel rebuilds it.
    const QString catena = libro.ParteCollegata(u"/calcChain"_qs);
    // The chain is known in three places: the part, its relationship and its content type. All
    // three go together, or the package would refer to a part that is not in it.
    if (!catena.isEmpty()) {
        m_pacchetto.Rimuovi(catena);
        if (pugi::xml_document *rels = m_pacchetto.Xml(TPacchetto::FileRelazioni(libro.ParteLibro())))
            for (pugi::xml_node r : rels->child("Relationships").children("Relationship"))
                if (Attributo(r, "Type").endsWith(u"/calcChain"_qs)) {
                    // The loop must stop right after the removal, because its iterator stands on
                    // the node just removed.
                    r.parent().remove_child(r);
                    break;
                }
        // Part names in the content types begin with a slash, while the package's own do not:
        // "xl/calcChain.xml" is listed as "/xl/calcChain.xml".
        if (pugi::xml_document *tipi = m_pacchetto.Xml(u"[Content_Types].xml"_qs))
            for (pugi::xml_node o : tipi->child("Types").children("Override"))
                if (Attributo(o, "PartName") == u'/' + catena) {
                    o.parent().remove_child(o);
                    break;
                }
    }
}

Esito TExcel::scrivi(const QString &file, bool xls)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    // Both formats need this step, as the XLS is itself converted from a saved XLSX.
    preparaSalvataggio();
    if (!xls)
        return m_pacchetto.Salva(file);
    // The folder has to live until the conversion returns, since the converter reads the
    // intermediate file from it.
    const auto lavoro = CartellaLavoro();
    if (!Valida(lavoro))
        return Esito::fallito(u"Cartella temporanea non disponibile per "_qs + file);
    const QString scritto = lavoro->filePath(u"libro.xlsx"_qs);
    if (Esito e = m_pacchetto.Salva(scritto); !e)
        return e;
    return ConvertiDocumento(scritto, file, FormatoConversione::Xls);
}

Esito TExcel::Salva()
{
    // The refusal goes through salvataggio too, so it is recorded like a failed write.
    if (m_file.isEmpty())
        return salvataggio(Esito::fallito(u"la cartella di lavoro non ha ancora un nome."_qs));
    return salvataggio(scrivi(m_file, m_xls));
}

Esito TExcel::SalvaConNome(const QString &file)
{
    // The suffix alone chooses the format: xlsx, in any letter case, is written directly, and
    // everything else, be it "dati.xls" or plain "dati", takes the XLS conversion.
    const bool xls = QFileInfo(file).suffix().compare(u"xlsx"_qs, Qt::CaseInsensitive) != 0;
    if (Esito e = salvataggio(scrivi(file, xls)); !e)
        return e;
    // Name and format change only after a successful write, so when it fails Salva still goes to
    // the previous file in its previous format.
    m_file = file;
    m_xls = xls;
    return Esito::riuscito();
}

} // namespace vorkan::documents
