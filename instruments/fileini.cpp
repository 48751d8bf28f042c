#include "instruments/fileini.h"

#include "core/base/cp1252.h"
#include "core/base/testoriga.h"

#include <QFile>
#include <QSaveFile>

namespace vorkan::instruments {

namespace {

// The section name of a "[name]" line; empty for any other line.
QByteArray Sezione(const QByteArray &riga)
{
    const QByteArray t = riga.trimmed();
    return t.size() > 2 && t.startsWith('[') && t.endsWith(']') ? t.mid(1, t.size() - 2).trimmed() : QByteArray();
}

// The key of a "key=value" line; empty for a comment or any other line.
QByteArray Chiave(const QByteArray &riga)
{
    const QByteArray t = riga.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return {};
    const qsizetype uguale = t.indexOf('=');
    return uguale > 0 ? t.left(uguale).trimmed() : QByteArray();
}

// Windows programs may write their INI in UTF-16, and a damaged one may be anything: only a
// file of single-byte text lines is edited.
constexpr qint64 kDimensioneMassimaIni = 1024 * 1024;

bool IsTestoIni(const QByteArray &dati)
{
    return dati.size() <= kDimensioneMassimaIni && !dati.contains('\0') && !dati.startsWith("\xFF\xFE")
        && !dati.startsWith("\xFE\xFF");
}

bool Uguali(const QByteArray &a, const QString &b) { return QString::fromLatin1(a).compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

bool ImpostaChiaviIni(const QString &file, const QList<ChiaveIni> &chiavi, QString &errore)
{
    QByteArray dati;
    if (QFile in(file); in.exists()) {
        if (!in.open(QIODevice::ReadOnly)) {
            errore = u"Impossibile leggere il file \"%1\": %2"_qs.arg(file, in.errorString());
            return false;
        }
        dati = in.read(kDimensioneMassimaIni + 1);
        if (!IsTestoIni(dati)) {
            errore = u"Il file \"%1\" non è un file INI leggibile: non modificato."_qs.arg(file);
            return false;
        }
    }
    const QByteArray fine = dati.contains("\r\n") || dati.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    // The lines without their ends; a last line without an end stays so.
    QList<QByteArray> righe = dati.split('\n');
    const bool chiusa = dati.isEmpty() || dati.endsWith('\n');
    if (chiusa)
        righe.removeLast();
    for (QByteArray &r : righe)
        if (r.endsWith('\r'))
            r.chop(1);
    for (const ChiaveIni &c : chiavi) {
        // A value with a line end would add a key or a section.
        const QByteArray nuova = c.chiave.toLatin1() + '=' + core::CodificaCp1252(core::SuUnaRiga(c.valore));
        qsizetype inizio = -1;
        for (qsizetype i = 0; i < righe.size(); ++i)
            if (Uguali(Sezione(righe[i]), c.sezione)) {
                inizio = i;
                break;
            }
        if (inizio < 0) {
            righe.append('[' + c.sezione.toLatin1() + ']');
            righe.append(nuova);
            continue;
        }
        qsizetype ultima = inizio; // the last non-blank line of the section
        bool fatta = false;
        for (qsizetype i = inizio + 1; i < righe.size() && Sezione(righe[i]).isEmpty(); ++i) {
            if (Uguali(Chiave(righe[i]), c.chiave)) {
                righe[i] = nuova;
                fatta = true;
                break;
            }
            if (!righe[i].trimmed().isEmpty())
                ultima = i;
        }
        if (!fatta)
            righe.insert(ultima + 1, nuova);
    }
    QByteArray uscita = righe.join(fine);
    if (chiusa)
        uscita += fine;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(uscita) != uscita.size() || !out.commit()) {
        errore = u"Impossibile scrivere il file \"%1\": %2"_qs.arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace vorkan::instruments
