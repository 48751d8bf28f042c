#include "documents/output/email/messaggiomime.h"

#include "core/base/orologio.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

namespace vorkan::documents {

namespace {

bool IsAsciiStampabile(const QString &testo)
{
    for (const QChar c : testo)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

QString SenzaFineRiga(QString testo)
{
    testo.replace(u"\r\n"_qs, u" "_qs);
    testo.replace(u'\r', u' ');
    testo.replace(u'\n', u' ');
    return testo;
}

// Encoded words of at most 45 bytes of UTF-8 each, never splitting a character.
QByteArray ParoleCodificate(const QString &testo)
{
    QByteArrayList parole;
    QByteArray pezzo;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        qsizetype n = testo.at(i).isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QByteArray carattere = testo.mid(i, n).toUtf8();
        i += n - 1;
        if (pezzo.size() + carattere.size() > 45) {
            parole << "=?UTF-8?B?" + pezzo.toBase64() + "?=";
            pezzo.clear();
        }
        pezzo += carattere;
    }
    if (!pezzo.isEmpty())
        parole << "=?UTF-8?B?" + pezzo.toBase64() + "?=";
    return parole.join("\r\n ");
}

QByteArray Base64ARighe(const QByteArray &dati)
{
    const QByteArray b = dati.toBase64();
    QByteArray righe;
    righe.reserve(b.size() + (b.size() / 76 + 1) * 2);
    for (qsizetype i = 0; i < b.size(); i += 76) {
        righe.append(b.constData() + i, std::min<qsizetype>(76, b.size() - i));
        righe.append("\r\n", 2);
    }
    return righe;
}

// The parameter of a header ("charset", "boundary") without its quotes.
QByteArray Parametro(const QByteArray &valore, const QByteArray &nome)
{
    for (const QByteArray &p : valore.split(';')) {
        const QByteArray t = p.trimmed();
        if (t.toLower().startsWith(nome + '=')) {
            QByteArray v = t.mid(nome.size() + 1).trimmed();
            if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2)
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}


QByteArray DataRfc2822(const QDateTime &quando)
{
    const int secondi = quando.offsetFromUtc();
    const int minuti = std::abs(secondi) / 60;
    return QLocale::c().toString(quando, u"ddd, dd MMM yyyy hh:mm:ss "_qs).toLatin1()
        + QString::asprintf("%c%02d%02d", secondi < 0 ? '-' : '+', minuti / 60, minuti % 60).toLatin1();
}

// A header line folded after its "; " and ", " where it passes 76 characters; one already
// folded (encoded words) stays as it is.
QByteArray Piega(const QByteArray &nome, const QByteArray &valore)
{
    QByteArray riga = nome + ": " + valore;
    if (riga.size() <= 76 || valore.contains("\r\n"))
        return riga + "\r\n";
    QByteArray uscita;
    qsizetype colonna = 0;
    qsizetype inizio = 0;
    while (inizio < riga.size()) {
        qsizetype fine = inizio;
        // The next piece: up to the blank after a separator, which starts the following one.
        while (fine < riga.size() && !(fine > inizio && riga[fine] == ' ' && (riga[fine - 1] == ';' || riga[fine - 1] == ',')))
            ++fine;
        const QByteArray pezzo = riga.mid(inizio, fine - inizio);
        if (colonna > 0 && colonna + pezzo.size() > 76) {
            uscita += "\r\n";
            colonna = 0;
        }
        uscita += pezzo;
        colonna += pezzo.size();
        inizio = fine;
    }
    return uscita + "\r\n";
}

bool IsIntestazioneContenuto(const QByteArray &nome)
{
    const QByteArray n = nome.toLower();
    return n.startsWith("content-") || n == "mime-version";
}

} // namespace

QByteArray RigheCrLf(const QByteArray &testo)
{
    // A message already in CRLF lines (the usual case) is not copied.
    bool cambia = false;
    for (qsizetype i = testo.indexOf('\n'); i >= 0 && !cambia; i = testo.indexOf('\n', i + 1))
        cambia = i == 0 || testo.at(i - 1) != '\r';
    for (qsizetype i = testo.indexOf('\r'); i >= 0 && !cambia; i = testo.indexOf('\r', i + 1))
        cambia = i + 1 == testo.size() || testo.at(i + 1) != '\n';
    if (!cambia)
        return testo;
    QByteArray uscita;
    uscita.reserve(testo.size() + testo.size() / 32);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo.at(i);
        if (c == '\r') {
            uscita += "\r\n";
            if (i + 1 < testo.size() && testo.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            uscita += "\r\n";
        } else {
            uscita += c;
        }
    }
    return uscita;
}

QByteArray CodificaQuotedPrintable(const QByteArray &dati)
{
    QByteArray uscita;
    uscita.reserve(dati.size() * 11 / 10 + 16);
    const QByteArray testo = RigheCrLf(dati);
    qsizetype colonna = 0;
    const auto aggiungi = [&](const QByteArray &pezzo) {
        if (colonna + pezzo.size() > 75) {
            uscita += "=\r\n";
            colonna = 0;
        }
        uscita += pezzo;
        colonna += pezzo.size();
    };
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const uchar c = uchar(testo.at(i));
        if (c == '\r' && i + 1 < testo.size() && testo.at(i + 1) == '\n') {
            // A blank before a line break would be lost on the way.
            if (!uscita.isEmpty() && colonna > 0 && (uscita.endsWith(' ') || uscita.endsWith('\t'))) {
                const char ultimo = uscita.back();
                uscita.chop(1);
                --colonna;
                aggiungi(ultimo == ' ' ? "=20" : "=09");
            }
            uscita += "\r\n";
            colonna = 0;
            ++i;
        } else if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
            // A dot at a line's start is safe from SMTP's dot-stuffing as "=2E".
            if (c == '.' && colonna == 0)
                aggiungi("=2E");
            else
                aggiungi(QByteArray(1, char(c)));
        } else {
            aggiungi('=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
        }
    }
    if (uscita.endsWith(' ') || uscita.endsWith('\t'))
        uscita += "=\r\n";
    return uscita;
}

QByteArray DecodificaQuotedPrintable(const QByteArray &dati)
{
    QByteArray uscita;
    uscita.reserve(dati.size());
    for (qsizetype i = 0; i < dati.size(); ++i) {
        const char c = dati.at(i);
        if (c != '=') {
            uscita += c;
            continue;
        }
        if (dati.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else if (dati.mid(i + 1, 1) == "\n") {
            i += 1;
        } else {
            bool ok = false;
            const int v = dati.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                uscita += char(v);
                i += 2;
            } else {
                uscita += c;
            }
        }
    }
    return uscita;
}

QByteArray CodificaIntestazione(const QString &valore)
{
    const QString v = SenzaFineRiga(valore);
    return IsAsciiStampabile(v) ? v.toLatin1() : ParoleCodificate(v);
}

QString DecodificaIntestazione(const QByteArray &valore)
{
    static const QRegularExpression kParola(uR"(=\?([^?]+)\?([BbQq])\?([^?]*)\?=(\s+(?==\?))?)"_qs);
    const QString testo = QString::fromUtf8(valore);
    QString uscita;
    qsizetype pos = 0;
    for (auto i = kParola.globalMatch(testo); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        uscita += testo.mid(pos, m.capturedStart() - pos);
        const QByteArray dati = m.captured(3).toLatin1();
        QByteArray byte;
        if (m.captured(2).toUpper() == u"B"_qs) {
            byte = QByteArray::fromBase64(dati);
        } else {
            QByteArray q = dati;
            q.replace('_', ' ');
            byte = DecodificaQuotedPrintable(q);
        }
        QStringDecoder decodifica(m.captured(1).toLatin1().constData());
        uscita += decodifica.isValid() ? QString(decodifica(byte)) : QString::fromUtf8(byte);
        pos = m.capturedEnd();
    }
    return uscita + testo.mid(pos);
}

QByteArray IndirizzoConNome(const QString &nome, const QString &indirizzo)
{
    const QByteArray a = SenzaFineRiga(indirizzo).trimmed().toUtf8();
    const QString n = SenzaFineRiga(nome).trimmed();
    if (n.isEmpty())
        return a;
    if (!IsAsciiStampabile(n))
        return ParoleCodificate(n) + " <" + a + '>';
    QString citato = n;
    citato.replace(u'\\', u"\\\\"_qs).replace(u'"', u"\\\""_qs);
    return '"' + citato.toLatin1() + "\" <" + a + '>';
}

bool IsIndirizzoEmailValido(const QString &indirizzo)
{
    static const QRegularExpression kIndirizzo(uR"(^[^\s@"<>(),;:\\\[\]]+@[^\s@"<>(),;:\\\[\]]+\.[^\s@"<>(),;:\\\[\].]+$)"_qs);
    return kIndirizzo.match(indirizzo).hasMatch();
}

MessaggioMime MessaggioMime::Leggi(const QByteArray &testo)
{
    MessaggioMime m;
    const QByteArray t = RigheCrLf(testo);
    qsizetype fine = t.indexOf("\r\n\r\n");
    const QByteArray testa = t.startsWith("\r\n") ? QByteArray() : (fine < 0 ? t : t.left(fine));
    QByteArray corpo = t.startsWith("\r\n") ? t.mid(2) : (fine < 0 ? QByteArray() : t.mid(fine + 4));
    QList<std::pair<QByteArray, QByteArray>> tutte;
    for (const QByteArray &riga : testa.split('\n')) {
        const QByteArray r = riga.endsWith('\r') ? riga.chopped(1) : riga;
        if ((r.startsWith(' ') || r.startsWith('\t')) && !tutte.isEmpty()) {
            tutte.last().second += ' ' + r.trimmed();
            continue;
        }
        const qsizetype dp = r.indexOf(':');
        if (dp > 0)
            tutte.push_back({r.left(dp).trimmed(), r.mid(dp + 1).trimmed()});
    }
    QByteArray tipo = "text/plain";
    QByteArray codifica;
    for (const auto &[nome, valore] : tutte) {
        if (nome.compare("Content-Type", Qt::CaseInsensitive) == 0)
            tipo = valore;
        else if (nome.compare("Content-Transfer-Encoding", Qt::CaseInsensitive) == 0)
            codifica = valore.trimmed().toLower();
        if (!IsIntestazioneContenuto(nome))
            m.m_intestazioni.push_back({nome, valore});
    }
    if (tipo.trimmed().toLower().startsWith("multipart/")) {
        m.m_tipoMultipart = tipo;
        m.m_multipart = corpo;
        return m;
    }
    if (codifica == "quoted-printable")
        corpo = DecodificaQuotedPrintable(corpo);
    else if (codifica == "base64")
        corpo = QByteArray::fromBase64(corpo);
    const QByteArray charset = Parametro(tipo, "charset");
    QStringDecoder decodifica(charset.isEmpty() ? "UTF-8" : charset.constData());
    m.m_corpo = decodifica.isValid() ? QString(decodifica(corpo)) : QString::fromUtf8(corpo);
    const QByteArray solo = tipo.split(';').value(0).trimmed().toLower();
    m.m_tipoCorpo = solo.startsWith("text/") ? solo : QByteArray("text/plain");
    return m;
}

QString MessaggioMime::Intestazione(const QByteArray &nome) const
{
    for (const auto &[n, v] : m_intestazioni)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return DecodificaIntestazione(v);
    return {};
}

void MessaggioMime::ImpostaIntestazioneCodificata(const QByteArray &nome, const QByteArray &valore)
{
    QByteArray v = valore;
    v.replace('\r', ' ').replace('\n', ' ');
    qsizetype dove = -1;
    for (qsizetype i = m_intestazioni.size() - 1; i >= 0; --i)
        if (m_intestazioni[i].first.compare(nome, Qt::CaseInsensitive) == 0) {
            m_intestazioni.removeAt(i);
            dove = i;
        }
    if (v.trimmed().isEmpty())
        return;
    if (dove < 0)
        m_intestazioni.push_back({nome, v});
    else
        m_intestazioni.insert(dove, {nome, v});
}

void MessaggioMime::ImpostaIntestazione(const QByteArray &nome, const QString &valore)
{
    ImpostaIntestazioneCodificata(nome, CodificaIntestazione(valore));
}

void MessaggioMime::ImpostaCorpo(const QString &testo, const QByteArray &tipo)
{
    m_corpo = testo;
    m_tipoCorpo = tipo;
    m_tipoMultipart.clear();
    m_multipart.clear();
}

void MessaggioMime::SostituisciNelCorpo(const QString &segnaposto, const QString &valore)
{
    if (IsMultipart())
        m_multipart.replace(segnaposto.toUtf8(), valore.toUtf8());
    else
        m_corpo.replace(segnaposto, valore);
}

std::optional<QByteArray> MessaggioMime::Scrivi(QString &errore) const
{
    QByteArray testa;
    bool data = false;
    for (const auto &[nome, valore] : m_intestazioni) {
        if (nome.compare("Bcc", Qt::CaseInsensitive) == 0 && valore.isEmpty())
            continue;
        data = data || nome.compare("Date", Qt::CaseInsensitive) == 0;
        testa += Piega(nome, valore);
    }
    if (!data)
        testa += "Date: " + DataRfc2822(core::AdessoDiSistema()) + "\r\n";
    testa += "MIME-Version: 1.0\r\n";

    QByteArray parteCorpo;
    if (IsMultipart())
        parteCorpo = "Content-Type: " + m_tipoMultipart + "\r\n\r\n" + m_multipart;
    else
        parteCorpo = "Content-Type: " + m_tipoCorpo + "; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
            + CodificaQuotedPrintable(m_corpo.toUtf8());
    if (!parteCorpo.endsWith("\r\n"))
        parteCorpo += "\r\n";
    if (m_allegati.isEmpty())
        return testa + parteCorpo;

    const QByteArray confine = "=_Vorkan_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray uscita = testa + Piega("Content-Type", "multipart/mixed; boundary=\"" + confine + '"') + "\r\n"
        + "Messaggio in formato MIME.\r\n";
    uscita += "--" + confine + "\r\n" + parteCorpo;
    static const QMimeDatabase tipi;
    for (const QString &percorso : m_allegati) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) {
            errore = u"Allegato non leggibile: "_qs + percorso;
            return std::nullopt;
        }
        const QString nome = QFileInfo(percorso).fileName();
        QByteArray nomeCitato;
        if (IsAsciiStampabile(nome)) {
            QString n = nome;
            n.replace(u'\\', u"\\\\"_qs).replace(u'"', u"\\\""_qs);
            nomeCitato = '"' + n.toLatin1() + '"';
        } else {
            nomeCitato = '"' + ParoleCodificate(nome).replace("\r\n ", " ") + '"';
        }
        const QByteArray nomeRfc2231 = "UTF-8''" + nome.toUtf8().toPercentEncoding();
        uscita += "--" + confine + "\r\n"
            + Piega("Content-Type", tipi.mimeTypeForFile(percorso).name().toLatin1() + "; name=" + nomeCitato)
            + "Content-Transfer-Encoding: base64\r\n"
            + Piega("Content-Disposition", "attachment; filename=" + nomeCitato
                                               + (IsAsciiStampabile(nome) ? QByteArray() : "; filename*=" + nomeRfc2231))
            + "\r\n" + Base64ARighe(f.readAll());
    }
    uscita += "--" + confine + "--\r\n";
    return uscita;
}

} // namespace vorkan::documents
