#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The report layouts of the quick prints: HTML files in the subset QTextDocument reads, filled
// by component name and turned into a PDF or a print preview. A component is the element whose
// `id` is its name: a memo's value (HTML-escaped) replaces the element's content, a picture is an
// <img> whose `src` is set, and hiding removes the element. The filling works on the HTML before
// QTextDocument reads it.
namespace vorkan::documents {

// What the layout rules of certificates and records need to know of the print.
struct OpzioniReport {
    bool donna = false;
    bool conGiorni = false; // a new visit is due after `giorni` days
    int giorni = 0;
    bool minorenne = false;
    quint8 tipoVisita = 0; // 1 preventive, 2 periodic, 3 extraordinary
    quint8 motivoPeriodica = 0;
    quint8 motivoStraordinaria = 0;
    quint8 giudizio = 0; // 4 not fit
};

class TReportFastReport
{
public:
    // The layout at percorso filled with the name=value lines; nullptr with "Il file <path> non
    // è stato trovato." in errore when there is no such file.
    static std::unique_ptr<TReportFastReport> Create(const QString &percorso, const QStringList &valori,
                                                     const OpzioniReport &opzioni, QString &errore);

    // Loads another layout with the same values; with preparaCorrente the current one is kept
    // as pages before it (for the preview). False, and nothing loaded, when the file is missing.
    bool CaricaReport(const QString &percorso, bool preparaCorrente);
    // The current layout alone as a PDF at file; false with the reason in UltimoErrore.
    bool EsportaPdf(const QString &file);
    // The current layout alone as RTF at file; false with the reason in UltimoErrore.
    bool EsportaRtf(const QString &file);
    // The prepared pages in the print preview, from which the user may print them.
    void MostraAnteprima(QWidget *proprietario);
    // The prepared pages, as the preview shows them, on the printer.
    void Stampa(QPrinter &stampante) const;

    // The filled HTML of the current layout.
    const QString &Html() const { return m_html; }
    const QString &UltimoErrore() const { return m_ultimoErrore; }

    // Fills the layout's HTML with the values and applies the certificate and record rules of
    // the layout's path.
    static QString ApplicaInformazioni(const QString &html, const QString &percorso, const QStringList &valori,
                                       const OpzioniReport &opzioni);
    // Told of each name a fill gives and the layout has no component for, with the layout's
    // path: the checks that a layout has a place for every value its print writes. Empty: none.
    using OsservatoreComponenti = std::function<void(const QString &layout, const QString &nome)>;
    static void OsservaComponentiMancanti(OsservatoreComponenti osservatore);

private:
    TReportFastReport(QStringList valori, const OpzioniReport &opzioni);
    bool carica(const QString &percorso);
    QString pagine() const;

    QStringList m_valori;
    OpzioniReport m_opzioni;
    QString m_html;
    QStringList m_preparate; // the pages kept before the current layout
    QString m_ultimoErrore;
};

} // namespace vorkan::documents
