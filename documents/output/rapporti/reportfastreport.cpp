/*
 * Fills an HTML layout with named values and turns it into a PDF, an RTF file, a print or a
 * preview. Create loads a layout and passes it through ApplicaInformazioni, which finds the
 * element whose id is the value's name, changes or removes it, and then applies rules chosen by
 * words in the layout's path. The result is the current page; CaricaReport can set it aside before
 * it loads another. Printing and preview put the pages set aside before the current one, while the
 * two exports write the current page alone.
 */
#include "documents/output/rapporti/reportfastreport.h"

#include "core/base/interruttori.h"
#include "core/base/listavalori.h"
#include "core/identity/impostazioni_installazione.h"
#include "documents/output/rapporti/scritturartf.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <optional>

namespace vorkan::documents {

namespace {

// Where a component lies in the HTML: its opening tag, its content and its closing tag.
struct Elemento {
    // Offsets into the HTML, each end being one past the last character. For <p id="a">Hi</p> they
    // are 0, 10, 12 and 16, so the content runs from 10 up to 12. They hold only until the text is
    // changed.
    qsizetype inizio = 0;
    qsizetype fineApertura = 0;
    qsizetype inizioChiusura = 0;
    qsizetype fine = 0;
    QString tag;
};

// These tags have no closing tag; without this check TrovaElemento would look for one and report
// the element as not found.
bool IsVuoto(const QString &tag)
{
    static const QStringList vuoti{u"img"_qs, u"br"_qs, u"hr"_qs, u"input"_qs, u"meta"_qs};
    return vuoti.contains(tag.toLower());
}

// The closing or opening tags of that name (case apart), compiled once per name.
const QRegularExpression &TagDiNome(const QString &nome)
{
    // One cache per thread, so no lock is needed. The returned reference is good only until
    // another name is inserted.
    thread_local QHash<QString, QRegularExpression> tag;
    const QString chiave = nome.toLower();
    // Group 1 catches the slash of a closing tag, group 2 that of a self-closed one. The word
    // boundary keeps p from matching pre.
    auto i = tag.find(chiave);
    if (i == tag.end())
        i = tag.insert(chiave, QRegularExpression(u"<(/?)"_qs + QRegularExpression::escape(chiave) + u"\\b[^>]*?(/?)>"_qs,
                                                  QRegularExpression::CaseInsensitiveOption));
    return *i;
}

std::optional<Elemento> TrovaElemento(const QString &html, const QString &id)
{
    // A layout holds a component for nearly every value: the id is looked for as plain text
    // and only the tag around each quoted hit is matched, the first in the document winning.
    static const QRegularExpression apertura(
        u"<([A-Za-z][A-Za-z0-9]*)\\b[^>]*\\bid\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')[^>]*>"_qs);
    QRegularExpressionMatch m;
    // The search starts at 1 because a quote must stand before the id, which also keeps pos - 1
    // within the text.
    for (qsizetype pos = html.indexOf(id, 1); pos > 0 && !m.hasMatch(); pos = html.indexOf(id, pos + 1)) {
        const QChar virgolette = html.at(pos - 1);
        const qsizetype dopo = pos + id.size();
        // The same quote is required on both sides, so Memo1 does not stop at Memo10.
        if ((virgolette != u'"' && virgolette != u'\'') || dopo >= html.size() || html.at(dopo) != virgolette)
            continue;
        const qsizetype inizio = html.lastIndexOf(u'<', pos);
        if (inizio < 0)
            continue;
        // Anchored at the bracket just found; otherwise the expression could run on and match a
        // later tag.
        const QRegularExpressionMatch t
            = apertura.match(html, inizio, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // The quoted text may be the value of another attribute, such as a name. Only a hit where
        // the id's own value begins is accepted.
        if (t.hasMatch() && (t.capturedStart(2) == pos || t.capturedStart(3) == pos))
            m = t;
    }
    if (!m.hasMatch())
        return std::nullopt;
    Elemento e;
    e.tag = m.captured(1);
    e.inizio = m.capturedStart();
    e.fineApertura = m.capturedEnd();
    // An element without content has its last three offsets together at the end of the opening
    // tag.
    e.inizioChiusura = e.fine = e.fineApertura;
    if (IsVuoto(e.tag) || m.captured().endsWith(u"/>"_qs))
        return e;
    // The closing tag that matches, past the same tags nested inside.
    const QRegularExpression &tag = TagDiNome(e.tag);
    // Starts at 1 for the element itself. With a div nested in a div the level goes 1, 2, 1, 0,
    // and the tag that brings it to 0 is the right one.
    int livello = 1;
    for (auto i = tag.globalMatch(html, e.fineApertura); i.hasNext();) {
        const QRegularExpressionMatch t = i.next();
        // A self-closed tag opens nothing, so it leaves the level alone.
        if (!t.captured(2).isEmpty())
            continue;
        livello += t.captured(1).isEmpty() ? 1 : -1;
        if (livello == 0) {
            e.inizioChiusura = t.capturedStart();
            e.fine = t.capturedEnd();
            return e;
        }
    }
    // An element that is not closed counts as not found, so callers neither cut nor fill a range
    // with no known end.
    return std::nullopt;
}

// Takes the element and its content out of the text, so it cannot be shown again later. An id that
// is not there changes nothing.
void Nascondi(QString &html, const QString &id)
{
    if (const auto e = TrovaElemento(html, id))
        html.remove(e->inizio, e->fine - e->inizio);
}

// Can only remove: with visibile true the layout stays as it is.
void Mostra(QString &html, const QString &id, bool visibile)
{
    if (!visibile)
        Nascondi(html, id);
}

QString TestoHtml(const QString &valore)
{
    // Escaping comes first, or the line break tags added next would be escaped too. The
    // two-character line end is replaced before the single one so that no carriage return is left
    // over.
    QString t = valore.toHtmlEscaped();
    t.replace(u"\r\n"_qs, u"<br/>"_qs);
    t.replace(u'\n', u"<br/>"_qs);
    return t;
}

// Replaces the whole content, nested markup included, with escaped text.
void ImpostaTesto(QString &html, const QString &id, const QString &valore)
{
    if (const auto e = TrovaElemento(html, id); e && !IsVuoto(e->tag))
        html.replace(e->fineApertura, e->inizioChiusura - e->fineApertura, TestoHtml(valore));
}

// The offsets in e must come from this same text with no change in between.
void ImpostaImmagine(QString &html, const Elemento &e, const QString &file)
{
    QString apertura = html.mid(e.inizio, e.fineApertura - e.inizio);
    static const QRegularExpression src(u"\\s+src\\s*=\\s*([\"'])[^\"']*\\1"_qs);
    // The old source goes first, so that the tag ends up with only one.
    apertura.remove(src);
    const QString url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString().toHtmlEscaped();
    // The position just after the tag name: 4 for an img, counting the opening bracket.
    apertura.insert(e.tag.size() + 1, u" src=\""_qs + url + u'"');
    html.replace(e.inizio, e.fineApertura - e.inizio, apertura);
}

// The ids whose picture a value may replace, compared with case. ApplicaInformazioni leaves other
// images as the layout has them.
bool IsImmagineValore(const QString &nome)
{
    static const QStringList immagini{u"immagineLogo"_qs,          u"immagineFirmaDottore"_qs,
                                      u"immagineFirmaDottore2"_qs, u"immagineFirmaDipendente"_qs,
                                      u"immagineWinSpiroPro"_qs,   u"immagineAudio"_qs};
    return immagini.contains(nome);
}

// The body of a layout, for pages put one after another.
QString Corpo(const QString &html)
{
    static const QRegularExpression corpo(u"<body[^>]*>(.*)</body>"_qs,
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = corpo.match(html);
    // A text without a body is taken whole.
    return m.hasMatch() ? m.captured(1) : html;
}

void StampaHtml(const QString &html, QPagedPaintDevice &dispositivo)
{
    QTextDocument documento;
    documento.setHtml(html);
    documento.print(&dispositivo);
}

} // namespace

namespace {

// One observer for the whole process, empty until one is set; ApplicaInformazioni checks for that
// before calling it.
TReportFastReport::OsservatoreComponenti &Osservatore()
{
    static TReportFastReport::OsservatoreComponenti osservatore;
    return osservatore;
}

} // namespace

void TReportFastReport::OsservaComponentiMancanti(OsservatoreComponenti osservatore)
{
    Osservatore() = std::move(osservatore);
}

// Works on a copy of the layout. The values go in first and the rules after, because the rules
// remove or overwrite elements the values may have filled.
QString TReportFastReport::ApplicaInformazioni(const QString &modello, const QString &percorso,
                                               const QStringList &valori, const OpzioniReport &o)
{
    QString html = modello;
    for (const auto &[nome, valore] : core::ListaValori::DaRighe(valori)) {
        // Looked up again for each value, since the previous replacement has shifted the offsets.
        const auto e = nome.isEmpty() ? std::nullopt : TrovaElemento(html, nome);
        if (!e) {
            if (!nome.isEmpty() && Osservatore())
                Osservatore()(percorso, nome);
            continue;
        }
        if (e->tag.compare(u"img"_qs, Qt::CaseInsensitive) == 0) {
            if (!IsImmagineValore(nome))
                continue;
            // Without a file to show, the image is removed, so the layout's own picture does not
            // stay in its place.
            if (!valore.isEmpty() && QFileInfo(valore).isFile())
                ImpostaImmagine(html, *e, valore);
            else
                Nascondi(html, nome);
        } else if (nome == u"prescrizioniLimitazioniNote"_qs) {
            ImpostaTesto(html, nome, valore + u"\n "_qs);
        } else if (nome == u"scadenzaPeriodicitaVisitaMedica"_qs && o.conGiorni) {
            // With a number of days the deadline is told by another line, filled further down.
            Nascondi(html, nome);
        } else {
            ImpostaTesto(html, nome, valore);
        }
    }
    const QString maiuscolo = percorso.toUpper();
    // The search covers the whole path, folders included. The word stops before its last letter,
    // so it matches with or without the accent.
    if (maiuscolo.contains(u"IDONEIT"_qs)) {
        Mostra(html, u"genitoreTitolo"_qs, o.minorenne);
        Mostra(html, u"genitoreLinea"_qs, o.minorenne);
        const bool corvasi = core::IsClienteCorvasi();
        const auto in = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
        // Comes first, so a number of days wins over the conditions that would hide the line. With
        // giorni at 30 it reads "tra 30 giorni".
        if (o.conGiorni) {
            ImpostaTesto(html, u"M_DaSottoporreANuovaVisita"_qs,
                         u"Da sottoporre a nuova visita tra %1 giorni."_qs.arg(o.giorni));
        } else if ((o.tipoVisita == 2 && in(o.motivoPeriodica, {3, 4, 5, 7, 9})
                    && core::NomeTitolare() != u"Gondrino Quirino Murzetta"_qs)
                   || (o.tipoVisita == 3
                       && (o.motivoStraordinaria == 3 || (in(o.motivoStraordinaria, {2, 5, 7}) && !corvasi)))
                   || o.giudizio == 4) {
            // Visit type 2 with reason 5 gets here unless the holder's name is the excepted one.
            // Type 3 gets here with reason 3 in any case, and with 2, 5 or 7 only if corvasi is
            // false. A giudizio of 4 is enough alone.
            for (const char16_t *id : {u"M_DaSottoporreANuovaVisita", u"scadenzaPeriodicitaVisitaMedica",
                                       u"scadenzaPrecisaPeriodicitaVM"})
                Nascondi(html, QString::fromUtf16(id));
            if (corvasi && o.motivoStraordinaria == 3)
                for (const char16_t *id : {u"Memo2", u"esitoVisitaMedicaFullUpper", u"Memo1", u"dataEsitoIdoneita",
                                           u"Memo3", u"prescrizioniLimitazioniNote"})
                    Nascondi(html, QString::fromUtf16(id));
        }
    }
    if (maiuscolo.contains(u"CARTELLA"_qs)) {
        if (!o.donna)
            for (const char16_t *id : {u"M_Menarca", u"M_Menopausa", u"M_AbortiSpontanei", u"M_AbortiVolontari",
                                       u"M_Mestruazioni", u"M_Gravidanze", u"M_UsoContraccettivi", u"M_PartiTermine",
                                       u"M_PartiPretermine", u"M_FigliViventi"}) {
                // The value and its caption are separate elements and must go together.
                Nascondi(html, QString::fromUtf16(id));
                Nascondi(html, QString::fromUtf16(id) + u"_Label"_qs);
            }
        const auto in = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
        // Only the reasons count here, not the visit type, so either one is enough to drop the
        // next deadline and its caption.
        if (in(o.motivoPeriodica, {3, 4, 5, 7, 9}) || in(o.motivoStraordinaria, {2, 3, 5, 7})) {
            Nascondi(html, u"Memo30"_qs);
            Nascondi(html, u"M_ScadenzaVisitaMedicaSuccessiva"_qs);
        }
    }
    return html;
}

TReportFastReport::TReportFastReport(QStringList valori, const OpzioniReport &opzioni)
    : m_valori(std::move(valori))
    , m_opzioni(opzioni)
{ }

// Returns an object only once its layout has been read and filled; errore is written only on
// failure.
std::unique_ptr<TReportFastReport> TReportFastReport::Create(const QString &percorso, const QStringList &valori,
                                                             const OpzioniReport &opzioni, QString &errore)
{
    std::unique_ptr<TReportFastReport> r(new TReportFastReport(valori, opzioni));
    if (!r->carica(percorso)) {
        errore = u"Il file "_qs + percorso + u" non è stato trovato."_qs;
        return nullptr;
    }
    return r;
}

bool TReportFastReport::carica(const QString &percorso)
{
    QFile f(percorso);
    // Both checks come before the assignment, so a failed load leaves the current page as it was.
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    m_html = ApplicaInformazioni(QString::fromUtf8(f.readAll()), percorso, m_valori, m_opzioni);
    return true;
}

bool TReportFastReport::CaricaReport(const QString &percorso, bool preparaCorrente)
{
    // Set aside before the new layout replaces it; without preparaCorrente the current page is
    // dropped once the load succeeds.
    if (preparaCorrente)
        m_preparate.append(m_html);
    if (!QFileInfo(percorso).isFile())
        return false;
    return carica(percorso);
}

bool TReportFastReport::EsportaPdf(const QString &file)
{
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setCreator(u"."_qs);
    StampaHtml(m_html, pdf);
    // Printing the document returns no result, so success is judged from the file.
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) {
        m_ultimoErrore = u"Impossibile scrivere il file "_qs + file;
        return false;
    }
    return true;
}

bool TReportFastReport::EsportaRtf(const QString &file)
{
    QTextDocument documento;
    documento.setHtml(m_html);
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
    // untouched.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(DocumentoRtf(documento)) < 0 || !f.commit()) {
        m_ultimoErrore = u"Impossibile scrivere il file "_qs + file;
        return false;
    }
    return true;
}

QString TReportFastReport::pagine() const
{
    QStringList pagine = m_preparate;
    pagine.append(m_html);
    QString tutto;
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        // The break goes between pages: two set aside and the current one give three pages and two
        // breaks.
        if (i > 0)
            tutto += u"<div style=\"page-break-before: always\"></div>"_qs;
        tutto += Corpo(pagine[i]);
    }
    return tutto;
}

void TReportFastReport::Stampa(QPrinter &stampante) const
{
    StampaHtml(pagine(), stampante);
}

void TReportFastReport::MostraAnteprima(QWidget *proprietario)
{
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog anteprima(&stampante, proprietario);
    // The dialog asks for the pages whenever it has to draw them, for instance after a change of
    // format. The captured object outlives these calls because exec blocks until the dialog
    // closes.
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [this](QPrinter *p) { Stampa(*p); });
    anteprima.exec();
}

} // namespace vorkan::documents
