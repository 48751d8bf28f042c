/*
 * Turns the text of a card command into bytes, and splits the length-prefixed data of the card
 * into the fields of a DatiTessera. Decoding fills a local record and copies it out after the last
 * field, so a failure sets errore and leaves the caller's record as it was.
 */
#include "core/services/tesserasanitaria.h"

#include <QList>

namespace vorkan::core {

QByteArray BytesComando(const QString &testo)
{
    QByteArray cifre;
    for (const QChar c : testo.toUpper())
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
            cifre.append(char(c.unicode()));
    if (cifre.size() % 2 != 0)
        cifre.append('0');
    return QByteArray::fromHex(cifre);
}

bool DecodificaDatiTessera(const QByteArray &dati, DatiTessera &tessera, QString &errore)
{
    const auto esadecimale = [](const QByteArray &t, int &valore) {
        bool ok = false;
        valore = t.toInt(&ok, 16);
        // toInt also accepts a sign and blanks around the digits; without these tests "-F" would
        // pass as the length -15 and move pos back.
        return ok && !t.contains(' ') && !t.startsWith('-') && !t.startsWith('+');
    };
    int lunghezza = 0;
    if (dati.size() < 6 || !esadecimale(dati.left(6), lunghezza) || lunghezza > dati.size() - 6) {
        errore = u"Lunghezza dei dati della tessera non valida."_qs;
        return false;
    }
    const QByteArray contenuto = dati.mid(6, lunghezza);
    QList<QString> campi;
    qsizetype pos = 0;
    for (int i = 0; i < 16; ++i) {
        int n = 0;
        if (pos + 2 > contenuto.size() || !esadecimale(contenuto.mid(pos, 2), n) || pos + 2 + n > contenuto.size()) {
            errore = u"Dati della tessera incompleti (campo %1)."_qs.arg(i + 1);
            return false;
        }
        campi.append(QString::fromLatin1(contenuto.mid(pos + 2, n)).trimmed());
        // With "05ROSSI" at pos 0, n is 5 and pos moves to 7.
        pos += 2 + n;
    }
    DatiTessera t;
    t.cognome = campi[3];
    t.nome = campi[4];
    t.testoNascita = campi[5];
    t.dataNascita = QDate::fromString(t.testoNascita, u"ddMMyyyy"_qs);
    t.sesso = campi[6];
    t.codiceFiscale = campi[8];
    t.codiceNascita = campi[10];
    t.codiceResidenza = campi[13];
    tessera = t;
    return true;
}

} // namespace vorkan::core
