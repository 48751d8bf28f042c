#pragma once

#include <QList>
#include <QString>

// The grid's own mark-up in cell texts, as a word-processor shows it: "<b>" and "<i>"
// with their ends, "<br>" (also "<br/>"), in any case. Anything else, other tags
// included, is the cell's text as it stands.
namespace vorkan::services {

struct PezzoCella {
    QString testo;
    bool grassetto = false;
    bool corsivo = false;
    bool aCapo = false; // a line break, with no text
};

// The cell's text as pieces in order; an empty text gives none.
QList<PezzoCella> PezziCella(const QString &testo);

} // namespace vorkan::services
