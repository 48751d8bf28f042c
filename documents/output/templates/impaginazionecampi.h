#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QRegularExpression;

// How a shipped default lays out the bookmarks its print writes: each in a paragraph behind
// an Italian caption, the paragraphs grouped as the page is read (the doctor, the company,
// the worker, the document's own data, the transmission, place, date and signature, then
// the other forms of the same data), one part per copy the print fills.
namespace vorkan::documents {

struct GruppoCampi {
    QString titolo;
    QList<std::pair<QString, QString>> campi; // caption, bookmark
    bool minore = false;                      // the other forms of data shown already: in small print
};

struct CopiaCampi {
    QString titolo; // empty for a print that fills one copy
    QList<GruppoCampi> gruppi;
};

// The end of a name that belongs to one of a print's copies.
const QRegularExpression &SuffissoCopia();

// The caption of a bookmark: its own, else its name's words; with nomeCompleto the
// employee's "nomeDipendente" is the whole name.
QString Didascalia(const QString &segnalibro, bool nomeCompleto = false);

// The bookmarks in copies (a copy's names end in "_CI", "_CI1", "_CI2", "_AC" or "_ASA") and
// groups; titoloDati heads the document's own data. A certificate's two copies are the
// employer's and the worker's.
QList<CopiaCampi> ImpaginaCampi(const QStringList &segnalibri, const QString &titoloDati, bool certificato);

} // namespace vorkan::documents
