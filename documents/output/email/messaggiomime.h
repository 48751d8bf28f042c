#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The MIME writer and reader of the practice's e-mails: a stored message template (.eml)
// read into headers and a decoded body, and a message written out with CRLF lines, its
// headers RFC 2047-encoded and stripped of line breaks, its text quoted-printable and its
// attachments base64.
namespace vorkan::documents {

// The text with every line break (CR LF, LF or CR alone) as CR LF.
QByteArray RigheCrLf(const QByteArray &testo);
// Quoted-printable (RFC 2045) of the bytes, lines within 76 characters, CRLF line breaks
// kept as hard breaks.
QByteArray CodificaQuotedPrintable(const QByteArray &dati);
QByteArray DecodificaQuotedPrintable(const QByteArray &dati);
// A header value: line breaks become blanks, and a value that is not plain ASCII becomes
// RFC 2047 encoded words (UTF-8, base64).
QByteArray CodificaIntestazione(const QString &valore);
// RFC 2047 encoded words of a header value decoded; other text as it stands.
QString DecodificaIntestazione(const QByteArray &valore);
// "Nome <a@b.it>", the name encoded or quoted as it needs; the bare address without a name.
QByteArray IndirizzoConNome(const QString &nome, const QString &indirizzo);
// An address the sending accepts: local part "@" domain with a dot, no blanks, quotes,
// angle brackets or line breaks.
bool IsIndirizzoEmailValido(const QString &indirizzo);

class MessaggioMime
{
public:
    // The headers (unfolded, raw) and the body of a stored message; a single-part body is
    // decoded from its transfer encoding and character set, a multipart one kept as it is.
    static MessaggioMime Leggi(const QByteArray &testo);

    // The raw value of the first header of that name, decoded; empty when missing.
    QString Intestazione(const QByteArray &nome) const;
    // Replaces every header of that name with one holding the value (encoded as it needs);
    // an empty value removes them.
    void ImpostaIntestazione(const QByteArray &nome, const QString &valore);
    // Replaces the headers with a value already encoded (addresses).
    void ImpostaIntestazioneCodificata(const QByteArray &nome, const QByteArray &valore);

    // The body's text (a single-part template) and its type ("text/plain", "text/html").
    const QString &Corpo() const { return m_corpo; }
    void ImpostaCorpo(const QString &testo, const QByteArray &tipo);
    QByteArray TipoCorpo() const { return m_tipoCorpo; }
    bool IsMultipart() const { return !m_multipart.isEmpty(); }
    // Placeholder replacement in the body, whatever its kind.
    void SostituisciNelCorpo(const QString &segnaposto, const QString &valore);

    void AggiungiAllegato(const QString &percorso) { m_allegati << percorso; }
    const QStringList &Allegati() const { return m_allegati; }

    // The message as it is sent: CRLF lines, MIME-Version, Date (when missing) and the body
    // with its attachments as multipart/mixed. Nothing, with the reason, when an
    // attachment cannot be read.
    std::optional<QByteArray> Scrivi(QString &errore) const;

private:
    QList<std::pair<QByteArray, QByteArray>> m_intestazioni; // raw, without Content-* and MIME-Version
    QString m_corpo;
    QByteArray m_tipoCorpo = "text/plain";
    // A multipart body kept whole: its Content-Type header and its bytes.
    QByteArray m_tipoMultipart;
    QByteArray m_multipart;
    QStringList m_allegati;
};

} // namespace vorkan::documents
