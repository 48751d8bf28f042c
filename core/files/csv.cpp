/*
 * Turns CSV text into records and records back into CSV text. One pass over the characters fills a
 * field, then a record, then the list; the file reader wraps that pass and rejects a text that
 * ends inside quotes. The writer quotes the characters the parser treats as special, so both
 * directions must be given the same separator.
 */
#include "core/files/csv.h"

#include <QFile>

namespace vorkan::core {

QList<QStringList> LeggiCsvTesto(const QString &testo, bool *chiuso, QChar separatore)
{
    QList<QStringList> righe;
    QStringList riga;
    QString campo;
    bool traVirgolette = false;
    // Tells an empty quoted field from no field: a line holding just "" gives a record with one
    // empty field, a blank line gives no record.
    bool campoIniziato = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (traVirgolette) {
            if (c == u'"') {
                // A doubled quote stands for one and both are consumed here, so "a""b" reads as
                // a"b instead of closing after the a.
                if (i + 1 < testo.size() && testo[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    traVirgolette = false;
                }
            } else {
                campo += c;
            }
            continue;
        }
        // A quote opens quoting only while the field is empty; in ab"c it is kept as an ordinary
        // character.
        if (c == u'"' && campo.isEmpty()) {
            traVirgolette = true;
            campoIniziato = true;
        } else if (c == separatore) {
            riga << campo;
            campo.clear();
            campoIniziato = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
                ++i;
            if (campoIniziato || !campo.isEmpty() || !riga.isEmpty()) {
                riga << campo;
                righe << riga;
            }
            riga.clear();
            campo.clear();
            campoIniziato = false;
        } else {
            campo += c;
            campoIniziato = true;
        }
    }
    if (chiuso)
        *chiuso = !traVirgolette;
    // The last record may lack a line end; the text of an unclosed quoted field is kept too, so
    // callers need chiuso to notice it.
    if (campoIniziato || !campo.isEmpty() || !riga.isEmpty()) {
        riga << campo;
        righe << riga;
    }
    return righe;
}

std::optional<QList<QStringList>> LeggiCsv(const QString &percorso, QString &errore, QChar separatore)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file "_qs + percorso + u": "_qs + file.errorString();
        return std::nullopt;
    }
    bool chiuso = true;
    QList<QStringList> righe = LeggiCsvTesto(QString::fromUtf8(file.readAll()), &chiuso, separatore);
    if (!chiuso) {
        errore = u"Il file "_qs + percorso + u" è danneggiato: un campo tra virgolette non è chiuso."_qs;
        return std::nullopt;
    }
    return righe;
}

void AggiungiRecordCsv(QString &riga, const QStringList &campi, QChar separatore)
{
    for (qsizetype i = 0; i < campi.size(); ++i) {
        if (i > 0)
            riga += separatore;
        const QString &campo = campi[i];
        bool virgolette = false;
        for (const QChar c : campo)
            if (c == separatore || c == u'"' || c == u'\n' || c == u'\r') {
                virgolette = true;
                break;
            }
        if (!virgolette) {
            riga += campo;
            continue;
        }
        riga += u'"';
        for (const QChar c : campo) {
            if (c == u'"')
                riga += u'"';
            riga += c;
        }
        riga += u'"';
    }
}

QString ScriviCsvTesto(const QList<QStringList> &righe, QChar separatore)
{
    QString testo;
    for (const QStringList &r : righe) {
        AggiungiRecordCsv(testo, r, separatore);
        testo += u"\r\n"_qs;
    }
    return testo;
}

} // namespace vorkan::core
