/*
 * Builds and reads GDT text in code page 1252. Each written line counts itself, and the record's
 * total is filled in last, over a placeholder of the same width. The reader relies on fixed
 * positions and hands over its lines only when all of them passed.
 */
#include "instruments/spirometri/filegdt.h"

#include "core/base/cp1252.h"
#include "core/base/testoriga.h"

#include <QFile>
#include <QStringList>

namespace vorkan::instruments {

namespace {

const QByteArray kSegnapostoLunghezza = "XXXXX";

QByteArray Riga(const QString &campo, const QString &contenuto)
{
    // A name with a line end would start a field of its own.
    const QString riga = core::SuUnaRiga(contenuto);
    return core::CodificaCp1252(LunghezzaRigaGDT(campo, riga) + campo + riga) + "\r\n";
}

} // namespace

// The 5 stands for the three length digits and the CR LF: 3101 with "Rossi" gives 4 + 5 + 5 = 14,
// written "014".
QString LunghezzaRigaGDT(const QString &campo, const QString &contenuto)
{
    // Counted in the bytes written: every character is one byte in code page 1252.
    const qsizetype n = core::CodificaCp1252(campo + contenuto).size() + 5;
    return u"%1"_qs.arg(n, 3, 10, QLatin1Char('0'));
}

QByteArray ComponiRecordGDT(const QString &tipoRecord, const QString &numeroPaziente, const PazienteGDT &p)
{
    // Dates up to 30 December 1899 count as no birth date and leave the field empty.
    const bool dataValida = p.nascita.isValid() && p.nascita > QDate(1899, 12, 30);
    QByteArray record = Riga(u"8000"_qs, tipoRecord) + Riga(u"8100"_qs, QString::fromLatin1(kSegnapostoLunghezza))
        + Riga(u"9218"_qs, u"02.10"_qs) + Riga(u"3000"_qs, numeroPaziente) + Riga(u"3101"_qs, p.cognome)
        + Riga(u"3102"_qs, p.nome) + Riga(u"3103"_qs, dataValida ? p.nascita.toString(u"ddMMyyyy"_qs) : QString())
        + Riga(u"3110"_qs, p.sesso == 1 || p.sesso == 2 ? QString::number(p.sesso) : QString())
        + Riga(u"3622"_qs, p.altezza) + Riga(u"3623"_qs, p.peso);
    // The placeholder and the count have the same width, so the count stays right.
    return record.replace(kSegnapostoLunghezza, QByteArray::number(record.size()).rightJustified(5, '0'));
}

bool LeggiFileGDT(const QString &file, QList<RigaGDT> &righe, QString &errore)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file "_qs + file + u" : "_qs + f.errorString();
        return false;
    }
    QStringList testo = core::DecodificaCp1252(f.readAll()).split(u'\n');
    // Only trailing blank lines are dropped; one between other lines is too short and fails the
    // check below.
    while (!testo.isEmpty() && testo.last().trimmed().isEmpty())
        testo.removeLast();
    QList<RigaGDT> lette;
    for (int i = 0; i < testo.size(); ++i) {
        QString riga = testo[i];
        if (riga.endsWith(u'\r'))
            riga.chop(1);
        if (riga.size() < 7) {
            errore = u"Riga %1 del file %2 più corta di 7 caratteri."_qs.arg(i + 1).arg(file);
            return false;
        }
        // "0143101Rossi" gives field "3101" and content "Rossi"; a line of exactly seven
        // characters has empty content.
        lette.append({riga.mid(3, 4), riga.mid(7)});
    }
    righe = lette;
    return true;
}

} // namespace vorkan::instruments
