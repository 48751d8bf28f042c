#include "core/files/csv.h"

#include <QFile>

namespace vorkan::core {

QList<QStringList> LeggiCsvTesto(const QString &testo, bool *chiuso)
{
    QList<QStringList> righe;
    QStringList riga;
    QString campo;
    bool traVirgolette = false;
    bool campoIniziato = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (traVirgolette) {
            if (c == u'"') {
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
        if (c == u'"' && campo.isEmpty()) {
            traVirgolette = true;
            campoIniziato = true;
        } else if (c == u',') {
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
    if (campoIniziato || !campo.isEmpty() || !riga.isEmpty()) {
        riga << campo;
        righe << riga;
    }
    return righe;
}

std::optional<QList<QStringList>> LeggiCsv(const QString &percorso, QString &errore)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file "_qs + percorso + u": "_qs + file.errorString();
        return std::nullopt;
    }
    bool chiuso = true;
    QList<QStringList> righe = LeggiCsvTesto(QString::fromUtf8(file.readAll()), &chiuso);
    if (!chiuso) {
        errore = u"Il file "_qs + percorso + u" è danneggiato: un campo tra virgolette non è chiuso."_qs;
        return std::nullopt;
    }
    return righe;
}

} // namespace vorkan::core
