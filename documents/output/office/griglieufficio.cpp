#include "documents/output/office/griglieufficio.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/paginaword.h"
#include "documents/output/office/xmlword.h"
#include "services/marcaturacella.h"
#include "services/modellogriglia.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QPair>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vorkan::documents {

using core::Esito;

namespace {

QString TestoEsito(const Esito &e)
{
    return e.dettagli.isEmpty() ? e.messaggio : e.messaggio + u" ("_qs + e.dettagli + u')';
}

// Whether the cell of the grid's texts (the title row being 0) is centred: by its office
// alignment, else by the screen's.
bool Centrata(const QAbstractItemModel &griglia, int riga, int colonna)
{
    const auto allineamento = [&](int ruolo) {
        return riga == 0 ? griglia.headerData(colonna, Qt::Horizontal, ruolo)
                         : griglia.data(griglia.index(riga - 1, colonna), ruolo);
    };
    QVariant a = allineamento(services::RuoloAllineamento);
    if (!a.isValid())
        a = allineamento(Qt::TextAlignmentRole);
    return a.isValid() && (Qt::Alignment(a.toInt()) & Qt::AlignHCenter);
}

} // namespace

QList<QStringList> TestiGriglia(const QAbstractItemModel &griglia, int ultimaRiga, int ultimaColonna)
{
    const int colonne = ultimaColonna < 0 ? griglia.columnCount() : std::min(ultimaColonna + 1, griglia.columnCount());
    const int righe = ultimaRiga < 0 ? griglia.rowCount() + 1 : std::min(ultimaRiga + 1, griglia.rowCount() + 1);
    QList<QStringList> testi;
    testi.reserve(righe);
    for (int r = 0; r < righe; ++r) {
        QStringList riga;
        riga.reserve(colonne);
        for (int c = 0; c < colonne; ++c)
            riga << (r == 0 ? griglia.headerData(c, Qt::Horizontal).toString()
                            : griglia.data(griglia.index(r - 1, c)).toString());
        testi << riga;
    }
    return testi;
}

bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &colonneTesto, const QString &file,
                         bool apri, int ultimaRiga, int ultimaColonna, const ChiediFileDaSalvare &chiedi)
{
    QList<QStringList> testi = TestiGriglia(griglia, ultimaRiga, ultimaColonna);
    // The apostrophe keeps a text column's "0123" or "01/02/2020" as Excel text.
    for (QStringList &riga : testi)
        for (int c : colonneTesto)
            if (c >= 0 && c < riga.size())
                riga[c].prepend(u'\'');
    TExcel excel;
    if (Esito e = excel.CreaNuovo(); !e) {
        core::Errore(e.messaggio);
        return false;
    }
    if (Esito e = excel.ScriviRighe(1, 1, testi); !e)
        core::Errore(e.messaggio); // what was written is still saved
    const int colonne = testi.isEmpty() ? 0 : int(testi.first().size());
    for (int r = 0; r < testi.size(); ++r)
        for (int c = 0; c < colonne; ++c)
            if (Centrata(griglia, r, c))
                if (Esito e = excel.CentraCella(excel::NomeCella(r + 1, c + 1)); !e)
                    core::Errore(e.messaggio + u" c: "_qs + QString::number(c) + u" r: "_qs + QString::number(r));
    if (colonne > 0)
        (void)excel.AdattaColonne(u"A1"_qs, excel::NomeCella(1, colonne));
    QString destinazione = file;
    if (destinazione.isEmpty() && chiedi)
        destinazione = chiedi();
    if (destinazione.isEmpty())
        return false;
    // Saved as XLSX whatever name was asked.
    if (QFileInfo(destinazione).suffix().compare(u"xlsx"_qs, Qt::CaseInsensitive) != 0)
        destinazione =
            QDir(QFileInfo(destinazione).path()).filePath(QFileInfo(destinazione).completeBaseName() + u".xlsx"_qs);
    if (Esito e = excel.SalvaConNome(destinazione); !e) {
        core::Errore(e.messaggio);
        return false;
    }
    if (apri)
        (void)core::ApriFile(destinazione);
    return true;
}

bool ImportaExcelInGriglia(const QString &file, services::TModelloGriglia &griglia)
{
    TExcel excel;
    QList<QStringList> righe;
    Esito e = excel.Create(file);
    if (e)
        e = excel.LeggiFoglio(righe);
    if (!e) {
        core::Errore(e.messaggio);
        return false;
    }
    // Columns: row 1 up to its first empty cell; rows: up to the first empty one.
    const QStringList prima = righe.isEmpty() ? QStringList() : righe.first();
    int colonne = 0;
    while (colonne < prima.size() && !prima[colonne].isEmpty())
        ++colonne;
    int numeroRighe = 0;
    if (colonne > 0)
        while (numeroRighe < righe.size()
               && std::any_of(righe[numeroRighe].cbegin(), righe[numeroRighe].cbegin() + colonne,
                              [](const QString &t) { return !t.isEmpty(); }))
            ++numeroRighe;
    QStringList titoli;
    for (int c = 0; c < colonne; ++c)
        titoli << excel::NomeColonna(c + 1);
    griglia.ImpostaIntestazione({}, titoli);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(numeroRighe, u"Caricamento del file Excel"_qs);
    for (int r = 0; r < numeroRighe; ++r) {
        const int riga = griglia.AggiungiRiga();
        for (int c = 0; c < colonne; ++c)
            griglia.ImpostaTesto(riga, c, righe[r][c]);
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    core::MostraMessaggio(u"Caricamento terminato"_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
    return true;
}

QString NomePdfAccanto(const QString &documento)
{
    const QFileInfo info(documento);
    const QString nome = info.suffix().isEmpty() ? info.fileName() + u".PDF"_qs : info.completeBaseName() + u".PDF"_qs;
    return info.dir().filePath(nome);
}

bool PopolaDocumentoWord(const QString &documento, const QStringList &segnalibri, bool scriviVuoti, bool salvaInPosto)
{
    const auto errore = [&](const QString &motivo) {
        core::Errore(u"Sono occorsi i seguenti errori: "_qs + documento + u": "_qs + motivo);
        return false;
    };
    TDocumentoWord word;
    if (Esito e = word.Apri(documento); !e)
        return errore(TestoEsito(e));
    for (const QString &riga : segnalibri) {
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale <= 0)
            continue;
        const QString nome = riga.left(uguale);
        const QString valore = riga.mid(uguale + 1);
        if (scriviVuoti || !valore.isEmpty())
            word.ImpostaSegnalibro(valore, nome, scriviVuoti);
    }
    if (salvaInPosto) {
        // The opened file is never written: the new one is made beside it and renamed over it.
        const QTemporaryDir accanto(QFileInfo(documento).absolutePath() + u"/.popola-XXXXXX"_qs);
        if (!accanto.isValid())
            return errore(u"impossibile scrivere nella cartella del documento."_qs);
        const QString nuovo = accanto.filePath(QFileInfo(documento).fileName());
        if (Esito e = word.Salva(nuovo); !e)
            return errore(TestoEsito(e));
        if (std::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(documento).constData()) != 0)
            return errore(u"impossibile sostituire il documento."_qs);
        return true;
    }
    // The filled copy goes to a private file; only its PDF lands beside the document.
    const QTemporaryDir lavoro(core::GetCartellaTempWindows() + u"/popola-XXXXXX"_qs);
    const QString copia = lavoro.filePath(QFileInfo(documento).completeBaseName() + u".docx"_qs);
    if (!lavoro.isValid())
        return errore(u"cartella temporanea non disponibile."_qs);
    if (Esito e = word.Salva(copia); !e)
        return errore(TestoEsito(e));
    if (const Esito e = ConvertiDocumento(copia, NomePdfAccanto(documento), FormatoConversione::Pdf); !e)
        return errore(TestoEsito(e));
    return true;
}

namespace {

// The cell's pieces with its line breaks ("\r\n" or "\n", as a multi-line heading has
// them) as breaks of their own.
QList<services::PezzoCella> PezziConRighe(const QString &testo)
{
    QList<services::PezzoCella> pezzi;
    for (const services::PezzoCella &pezzo : services::PezziCella(testo)) {
        if (pezzo.aCapo || !pezzo.testo.contains(u'\n')) {
            pezzi << pezzo;
            continue;
        }
        const QStringList righe = QString(pezzo.testo).remove(u'\r').split(u'\n');
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (i > 0) {
                services::PezzoCella a;
                a.aCapo = true;
                pezzi << a;
            }
            if (!righe[i].isEmpty()) {
                services::PezzoCella parte = pezzo;
                parte.testo = righe[i];
                pezzi << parte;
            }
        }
    }
    return pezzi;
}

// The merges, centring and bold of a grid's cells, by their row in the texts (the title
// row being 0) and column.
struct FormaCelle {
    QHash<QPair<int, int>, int> unite; // the columns a cell spans, past the last never
    QSet<QPair<int, int>> centrate;
    QSet<QPair<int, int>> grassette;
};

// The grid's cells as its texts hold them, the title row and the data rows.
FormaCelle FormaGriglia(const QAbstractItemModel &griglia)
{
    FormaCelle forma;
    const int colonne = griglia.columnCount();
    for (int r = 0; r <= griglia.rowCount(); ++r)
        for (int c = 0; c < colonne; ++c) {
            if (Centrata(griglia, r, c))
                forma.centrate.insert({r, c});
            if (r == 0)
                continue;
            const int unione = std::min(griglia.data(griglia.index(r - 1, c), services::RuoloUnione).toInt(), colonne - c);
            if (unione > 1)
                forma.unite.insert({r, c}, unione);
            if (griglia.data(griglia.index(r - 1, c), services::RuoloGrassetto).toBool())
                forma.grassette.insert({r, c});
        }
    return forma;
}

// The forms of the rows da.. moved to the rows from a on.
void SpostaForma(const FormaCelle &origine, int da, int a, int righe, FormaCelle &forma)
{
    for (auto i = origine.unite.cbegin(); i != origine.unite.cend(); ++i)
        if (i.key().first >= da && i.key().first < da + righe)
            forma.unite.insert({i.key().first - da + a, i.key().second}, i.value());
    for (const QPair<int, int> &cella : origine.centrate)
        if (cella.first >= da && cella.first < da + righe)
            forma.centrate.insert({cella.first - da + a, cella.second});
    for (const QPair<int, int> &cella : origine.grassette)
        if (cella.first >= da && cella.first < da + righe)
            forma.grassette.insert({cella.first - da + a, cella.second});
}

// A bordered table of colonne columns before prima (null: at the end), without rows.
pugi::xml_node NuovaTabella(pugi::xml_node corpo, pugi::xml_node prima, int colonne)
{
    pugi::xml_node tbl = prima ? corpo.insert_child_before("w:tbl", prima) : corpo.append_child("w:tbl");
    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    tblPr.append_child("w:tblW").append_attribute("w:w") = "5000";
    tblPr.child("w:tblW").append_attribute("w:type") = "pct";
    pugi::xml_node bordi = tblPr.append_child("w:tblBorders");
    for (const char *lato : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = bordi.append_child(lato);
        b.append_attribute("w:val") = "single";
        b.append_attribute("w:sz") = "4";
        b.append_attribute("w:space") = "0";
        b.append_attribute("w:color") = "000000";
    }
    pugi::xml_node griglia = tbl.append_child("w:tblGrid");
    for (int c = 0; c < colonne; ++c)
        griglia.append_child("w:gridCol");
    return tbl;
}

// The look of a cell beyond its mark-up.
struct AspettoCella {
    bool grassetto = false;
    int dimensione = 0; // points; 0 for the document's
    int unione = 1;     // the columns it spans
    QVariant sfondo;    // 0xRRGGBB, when set
    bool centrata = false;
};

AspettoCella InGrassetto(bool grassetto)
{
    AspettoCella a;
    a.grassetto = grassetto;
    return a;
}

// A cell of the row, its text's mark-up shown as bold, italic and line breaks.
void ScriviCella(pugi::xml_node tr, const QString &testo, const AspettoCella &aspetto = {})
{
    pugi::xml_node tc = tr.append_child("w:tc");
    if (aspetto.unione > 1 || aspetto.sfondo.isValid()) {
        pugi::xml_node tcPr = tc.append_child("w:tcPr");
        if (aspetto.unione > 1)
            tcPr.append_child("w:gridSpan").append_attribute("w:val") = aspetto.unione;
        if (aspetto.sfondo.isValid()) {
            pugi::xml_node shd = tcPr.append_child("w:shd");
            shd.append_attribute("w:val") = "clear";
            shd.append_attribute("w:color") = "auto";
            shd.append_attribute("w:fill") =
                QString::number(aspetto.sfondo.toUInt() & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper()
                    .toUtf8().constData();
        }
    }
    pugi::xml_node p = tc.append_child("w:p");
    if (aspetto.centrata || aspetto.dimensione > 0) {
        pugi::xml_node pPr = p.append_child("w:pPr");
        if (aspetto.centrata)
            pPr.append_child("w:jc").append_attribute("w:val") = "center";
        // The paragraph mark in the cell's size too: an empty cell is as high as that.
        if (aspetto.dimensione > 0)
            pPr.append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = aspetto.dimensione * 2;
    }
    for (const services::PezzoCella &pezzo : PezziConRighe(testo)) {
        pugi::xml_node run = p.append_child("w:r");
        const bool grassetto = aspetto.grassetto || pezzo.grassetto;
        if (grassetto || pezzo.corsivo || aspetto.dimensione > 0) {
            pugi::xml_node rPr = run.append_child("w:rPr");
            if (grassetto)
                rPr.append_child("w:b");
            if (pezzo.corsivo)
                rPr.append_child("w:i");
            if (aspetto.dimensione > 0)
                rPr.append_child("w:sz").append_attribute("w:val") = aspetto.dimensione * 2;
        }
        if (pezzo.aCapo) {
            run.append_child("w:br");
            continue;
        }
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text() = pezzo.testo.toUtf8().constData();
    }
}

// A row repeated at the top of each page.
pugi::xml_node RigaIntestazione(pugi::xml_node tbl)
{
    pugi::xml_node tr = tbl.append_child("w:tr");
    tr.append_child("w:trPr").append_child("w:tblHeader");
    return tr;
}

// A bordered table of the texts before prima (null: at the end), the title row in bold
// and repeated on each page; a merged cell of forma stands for the next columns it spans.
pugi::xml_node AggiungiTabella(pugi::xml_node corpo, pugi::xml_node prima, const QList<QStringList> &testi,
                               const FormaCelle &forma = {})
{
    const int colonne = testi.isEmpty() ? 0 : int(testi.first().size());
    pugi::xml_node tbl = NuovaTabella(corpo, prima, colonne);
    for (int r = 0; r < testi.size(); ++r) {
        pugi::xml_node tr = r == 0 ? RigaIntestazione(tbl) : tbl.append_child("w:tr");
        for (int c = 0; c < colonne;) {
            AspettoCella aspetto = InGrassetto(r == 0 || forma.grassette.contains({r, c}));
            aspetto.unione = std::min(forma.unite.value({r, c}, 1), colonne - c);
            aspetto.centrata = forma.centrate.contains({r, c});
            ScriviCella(tr, testi[r].value(c), aspetto);
            c += aspetto.unione;
        }
    }
    return tbl;
}

// Whether the grid is a list print with a title row of its own.
bool ConTitoloStampa(const QAbstractItemModel &griglia)
{
    return griglia.headerData(0, Qt::Horizontal, services::RuoloTitoloStampa).isValid();
}

// A grid row of 24 pixels, in twentieths of a point.
constexpr int kAltezzaRigaGriglia = 360;

// The table of a list print: its title row merged over every column (as high as the grid
// asks), the column titles (unless left out, intestazione standing for them) and the rows
// with their cells' merges, backgrounds, bold and font sizes. A row that copies the
// column titles (a group's header) shows them as intestazione does.
pugi::xml_node AggiungiTabellaElenco(pugi::xml_node corpo, pugi::xml_node prima, const QAbstractItemModel &griglia,
                                     const QStringList &intestazione)
{
    const int colonne = griglia.columnCount();
    pugi::xml_node tbl = NuovaTabella(corpo, prima, colonne);
    const QString titolo = griglia.headerData(0, Qt::Horizontal, services::RuoloTitoloStampa).toString();
    if (!titolo.isEmpty() && colonne > 0) {
        AspettoCella aspetto = InGrassetto(true);
        aspetto.dimensione = griglia.headerData(0, Qt::Horizontal, services::RuoloDimensioneCarattere).toInt();
        aspetto.unione = colonne;
        pugi::xml_node tr = tbl.append_child("w:tr");
        if (const int righe = griglia.headerData(0, Qt::Horizontal, services::RuoloAltezzaTitolo).toInt(); righe > 1) {
            pugi::xml_node altezza = tr.append_child("w:trPr").append_child("w:trHeight");
            altezza.append_attribute("w:val") = righe * kAltezzaRigaGriglia;
            altezza.append_attribute("w:hRule") = "atLeast";
        }
        ScriviCella(tr, titolo, aspetto);
    }
    QStringList titoli;
    for (int c = 0; c < colonne; ++c)
        titoli << griglia.headerData(c, Qt::Horizontal).toString();
    const bool titoliCambiati = titoli != intestazione.mid(0, colonne);
    if (!griglia.headerData(0, Qt::Horizontal, services::RuoloSenzaIntestazione).toBool()) {
        pugi::xml_node tr = RigaIntestazione(tbl);
        for (int c = 0; c < colonne; ++c) {
            AspettoCella aspetto = InGrassetto(true);
            aspetto.centrata = Centrata(griglia, 0, c);
            ScriviCella(tr, intestazione.value(c), aspetto);
        }
    }
    for (int r = 0; r < griglia.rowCount(); ++r) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        bool copiaTitoli = titoliCambiati;
        for (int c = 0; c < colonne && copiaTitoli; ++c)
            copiaTitoli = griglia.index(r, c).data().toString() == titoli[c];
        for (int c = 0; c < colonne;) {
            const QModelIndex i = griglia.index(r, c);
            AspettoCella aspetto{griglia.data(i, services::RuoloGrassetto).toBool(),
                                 griglia.data(i, services::RuoloDimensioneCarattere).toInt(),
                                 std::clamp(griglia.data(i, services::RuoloUnione).toInt(), 1, colonne - c),
                                 griglia.data(i, services::RuoloColore), Centrata(griglia, r + 1, c)};
            ScriviCella(tr, copiaTitoli ? intestazione.value(c) : griglia.data(i).toString(), aspetto);
            c += aspetto.unione;
        }
    }
    return tbl;
}

// The node after the paragraph of Bookmark1; null when the body has no such bookmark.
pugi::xml_node DopoBookmark1(pugi::xml_node corpo, bool &trovato)
{
    trovato = false;
    pugi::xml_node dopo;
    for (pugi::xml_node p : corpo.children("w:p"))
        for (pugi::xml_node b : p.children("w:bookmarkStart"))
            if (std::strcmp(b.attribute("w:name").value(), "Bookmark1") == 0) {
                trovato = true;
                dopo = p.next_sibling();
            }
    return dopo;
}

// A table must be followed by a paragraph.
void ParagrafoDopo(pugi::xml_node tbl)
{
    if (!tbl.next_sibling() || std::strcmp(tbl.next_sibling().name(), "w:p") != 0)
        tbl.parent().insert_child_after("w:p", tbl);
}

void SalvataggioRiuscito(bool messaggio)
{
    if (messaggio)
        core::MostraMessaggio(u"Salvataggio effettuato con successo."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
}

// The base template of a grid export opened, pages portrait (0) or landscape (1), once
// the folder of destinazione is there.
Esito ApriBaseGriglia(TDocumentoWord &word, const QString &nome, const QString &destinazione, int orientamento)
{
    const QString cartella = QFileInfo(destinazione).absolutePath();
    if (!QDir().mkpath(cartella))
        return Esito::fallito(u"La cartella "_qs + cartella + u" non esiste e non è stato possibile crearla."_qs);
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(nome, core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok)
        return Esito::fallito(u"Non è stato trovato il prototipo per il documento base : "_qs + prototipo.errore);
    if (Esito e = word.Apri(prototipo.percorso); !e)
        return e;
    ImpostaOrientamento(word, orientamento);
    return Esito::riuscito();
}

// Saves the document under file: as DOCX, or with pdf as its PDF.
Esito SalvaGriglia(TDocumentoWord &word, const QString &file, bool pdf, bool messaggio)
{
    if (!pdf) {
        if (Esito e = word.Salva(file); !e)
            return e;
        SalvataggioRiuscito(messaggio);
        return Esito::riuscito();
    }
    const QTemporaryDir lavoro(core::GetCartellaTempWindows() + u"/griglia-XXXXXX"_qs);
    if (!lavoro.isValid())
        return Esito::fallito(u"Cartella temporanea non disponibile per "_qs + file);
    const QString copia = lavoro.filePath(u"griglia.docx"_qs);
    if (Esito e = word.Salva(copia); !e)
        return e;
    if (Esito e = ConvertiDocumento(copia, file, FormatoConversione::Pdf); !e)
        return e;
    SalvataggioRiuscito(messaggio);
    return Esito::riuscito();
}

} // namespace

pugi::xml_node ParagrafoSegnalibro(TDocumentoWord &word, pugi::xml_node prima, const QString &nome, int id)
{
    pugi::xml_node corpo = word.Corpo();
    if (!prima)
        prima = corpo.child("w:sectPr");
    pugi::xml_node p = prima ? corpo.insert_child_before("w:p", prima) : corpo.append_child("w:p");
    if (id <= 0)
        id = word.NuovoIdSegnalibro();
    pugi::xml_node inizio = p.append_child("w:bookmarkStart");
    inizio.append_attribute("w:id") = id;
    inizio.append_attribute("w:name") = nome.toUtf8().constData();
    p.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
    return p;
}

Esito EsportaGrigliaWord(const QAbstractItemModel &griglia, QString &destinazione, int orientamento, bool pdf,
                         const QAbstractItemModel *seconda, int codiceAzienda, int tipoDocumento, bool messaggio)
{
    const bool tressavio = tipoDocumento == 15 && codiceAzienda == 28 && core::IsClienteElencoDipendentiTressavio();
    TDocumentoWord word;
    if (Esito e = ApriBaseGriglia(word, tressavio ? u"documento_base_Tressavio"_qs : u"documento_base"_qs, destinazione,
                                  orientamento);
        !e)
        return e;
    QList<QStringList> testi = TestiGriglia(griglia);
    const bool elenco = ConTitoloStampa(griglia);
    // The job-role heading: in a list print's header row, else in the grid's second row.
    const int rigaMansione = elenco ? 0 : 1;
    if (tressavio && testi.size() > rigaMansione && testi[rigaMansione].size() > 4)
        testi[rigaMansione][4] = u"Mansione"_qs;
    pugi::xml_node corpo = word.Corpo();
    // After the paragraph of Bookmark1, else before the last section's properties.
    bool conBookmark1 = false;
    pugi::xml_node prima = DopoBookmark1(corpo, conBookmark1);
    if (!conBookmark1)
        prima = corpo.child("w:sectPr");
    pugi::xml_node tbl = elenco ? AggiungiTabellaElenco(corpo, prima, griglia, testi.value(0))
                                : AggiungiTabella(corpo, prima, testi, FormaGriglia(griglia));
    if (seconda) {
        // The second grid in a paragraph of its own: two tables side by side would merge.
        const pugi::xml_node p = ParagrafoSegnalibro(word, tbl.next_sibling(), u"Bookmark2"_qs);
        tbl = AggiungiTabella(corpo, p.next_sibling(), TestiGriglia(*seconda));
    }
    ParagrafoDopo(tbl);
    const QString file = pdf ? NomePdfAccanto(destinazione) : destinazione;
    if (Esito e = SalvaGriglia(word, file, pdf, messaggio); !e)
        return e;
    destinazione = file;
    return Esito::riuscito();
}

QList<QStringList> CopiaRigheGriglia(const QList<QStringList> &testi, int prima, bool includiUltima, int ultima)
{
    QList<QStringList> blocco;
    if (testi.isEmpty())
        return blocco;
    blocco << testi.first();
    const int fine = std::min(includiUltima ? ultima : ultima - 1, int(testi.size()) - 1);
    for (int r = std::max(prima, 1); r <= fine; ++r) {
        QStringList riga = testi[r];
        if (!riga.isEmpty())
            riga[0] = QString::number(blocco.size());
        blocco << riga;
    }
    return blocco;
}

Esito EsportaGrigliaWordABlocchi(const QAbstractItemModel &griglia, const QString &destinazione, int orientamento,
                                 bool pdf, bool messaggio)
{
    TDocumentoWord word;
    if (Esito e = ApriBaseGriglia(word, u"documento_base"_qs, destinazione, orientamento); !e)
        return e;
    const QList<QStringList> testi = TestiGriglia(griglia);
    const FormaCelle forma = FormaGriglia(griglia);
    const int ultima = int(testi.size()) - 1;
    // A group starts at each row whose column 1 is not empty and differs from its group's.
    QList<int> inizi;
    QString chiave;
    for (int r = 1; r <= ultima; ++r) {
        const QString k = testi[r].value(1);
        if (inizi.isEmpty() || (!k.isEmpty() && k != chiave)) {
            inizi << r;
            chiave = k;
        }
    }
    pugi::xml_node corpo = word.Corpo();
    bool conBookmark1 = false;
    const pugi::xml_node dopoBookmark1 = DopoBookmark1(corpo, conBookmark1);
    // The blocks' bookmark ids counted here: looking each up would read every table again.
    int id = word.NuovoIdSegnalibro();
    for (qsizetype n = 0; n < inizi.size(); ++n) {
        const bool ultimo = n + 1 == inizi.size();
        const QList<QStringList> blocco = CopiaRigheGriglia(testi, inizi[n], ultimo, ultimo ? ultima : inizi[n + 1]);
        pugi::xml_node prima;
        if (n == 0 && conBookmark1) {
            prima = dopoBookmark1;
        } else {
            // Each later group on a page of its own, at the end of the document.
            if (n > 0)
                word.InserisciInterruzioneSezione();
            prima = ParagrafoSegnalibro(word, {}, u"Bookmark"_qs + QString::number(n + 1), id++).next_sibling();
        }
        // The block's title row and rows keep the grid's merges and centring.
        FormaCelle formaBlocco;
        SpostaForma(forma, 0, 0, 1, formaBlocco);
        SpostaForma(forma, std::max(inizi[n], 1), 1, int(blocco.size()) - 1, formaBlocco);
        ParagrafoDopo(AggiungiTabella(corpo, prima, blocco, formaBlocco));
    }
    return SalvaGriglia(word, destinazione, pdf, messaggio);
}

namespace {

// A copy of the ODT base template, pages portrait (0) or landscape (1).
Esito ApriBaseOdt(TDocumentoOdt &odt, int orientamento)
{
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(u"documento_base"_qs, core::FormatoPrototipo::Word, 2);
    const Esito aperto = prototipo.ok ? odt.Apri(prototipo.percorso) : Esito::fallito(prototipo.errore);
    if (!aperto)
        return Esito::fallito(u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs,
                              TestoEsito(aperto));
    odt.ImpostaOrientamento(orientamento, u"Standard"_qs);
    return Esito::riuscito();
}

// Saves as ODT under destinazione without the apostrophes of its file name, which then
// names the file written.
Esito SalvaOdtSenzaApostrofi(TDocumentoOdt &odt, QString &destinazione, bool messaggio)
{
    // Apostrophes leave the file's name only: its folder is the caller's.
    const QFileInfo info(destinazione);
    const QString scritto = info.dir().filePath(info.fileName().remove(u'\''));
    if (Esito e = odt.Salva(scritto); !e)
        return e;
    destinazione = scritto;
    SalvataggioRiuscito(messaggio);
    return Esito::riuscito();
}

} // namespace

Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &griglia, QString &destinazione, int orientamento,
                               bool messaggio)
{
    TDocumentoOdt odt;
    if (Esito e = ApriBaseOdt(odt, orientamento); !e)
        return e;
    QList<QStringList> testi = TestiGriglia(griglia);
    const FormaCelle formaGriglia = FormaGriglia(griglia);
    FormaCelle forma = formaGriglia;
    if (ConTitoloStampa(griglia)) {
        // The title goes in a first row of its own, merged over every column.
        forma = {};
        const bool senzaIntestazione = griglia.headerData(0, Qt::Horizontal, services::RuoloSenzaIntestazione).toBool();
        if (senzaIntestazione && !testi.isEmpty())
            testi.removeFirst();
        const QString titolo = griglia.headerData(0, Qt::Horizontal, services::RuoloTitoloStampa).toString();
        int sopra = 0;
        if (!titolo.isEmpty() && griglia.columnCount() > 0) {
            QStringList riga(griglia.columnCount());
            riga[0] = titolo;
            testi.prepend(riga);
            forma.unite.insert({0, 0}, griglia.columnCount());
            sopra = 1;
        }
        if (!senzaIntestazione)
            SpostaForma(formaGriglia, 0, sopra++, 1, forma);
        SpostaForma(formaGriglia, 1, sopra, griglia.rowCount(), forma);
    }
    odt.InserisciTabella(testi, forma.unite, forma.centrate);
    return SalvaOdtSenzaApostrofi(odt, destinazione, messaggio);
}

Esito GeneraDocWord_Da_Memo(const QString &testo, const QString &destinazione, int orientamento, bool messaggio)
{
    const QString cartella = QFileInfo(destinazione).absolutePath();
    if (!QDir().mkpath(cartella))
        return Esito::fallito(u"La cartella "_qs + cartella + u" non esiste e non è stato possibile crearla."_qs);
    TDocumentoWord word;
    word.Nuovo();
    ImpostaOrientamento(word, orientamento);
    const pugi::xml_node p = ParagrafoSegnalibro(word, word.Corpo().first_child(), u"Bookmark1"_qs);
    (void)word::InserisciTesto({p, p.last_child()}, testo, {});
    if (Esito e = word.Salva(destinazione); !e)
        return e;
    SalvataggioRiuscito(messaggio);
    return Esito::riuscito();
}

Esito GeneraDocOpenOffice_Da_Memo(const QString &testo, QString &destinazione, int orientamento, bool messaggio)
{
    TDocumentoOdt odt;
    if (Esito e = ApriBaseOdt(odt, orientamento); !e)
        return e;
    odt.InserisciTesto(testo);
    return SalvaOdtSenzaApostrofi(odt, destinazione, messaggio);
}

} // namespace vorkan::documents
