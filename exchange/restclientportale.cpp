/*
 * Turns two portal operations, creating a user and hashing a stored file, into single HTTP posts.
 * The constructor fixes what a call needs: the connection settings go into the request, and the
 * password and the day become a key. Each operation builds its JSON body with OggettoJson and
 * hands it to chiama, which checks the settings, completes the URL and the headers and posts. The
 * reply lands in m_risposta, which the operation then reads.
 */
#include "exchange/restclientportale.h"

#include "core/base/conversioni_sicure.h"
#include "exchange/pbkdf2.h"
#include "exchange/registro.h"
#include "records/settings/personalizzazioni.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vorkan::exchange {

namespace {

ConnessionePortale ConnessioneDaImpostazioni()
{
    if (const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate())
        return LeggiConnessionePortale(*p);
    // A default connection has an empty host, which chiama refuses before anything is sent.
    return {};
}

QByteArray StringaJson(const QString &testo)
{
    QByteArray uscita = "\"";
    for (const char c : testo.toUtf8()) {
        switch (c) {
        case '"': uscita += "\\\""; break;
        case '\\': uscita += "\\\\"; break;
        case '/': uscita += "\\/"; break;
        case '\n': uscita += "\\n"; break;
        case '\r': uscita += "\\r"; break;
        case '\t': uscita += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                uscita += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                uscita += c;
        }
    }
    return uscita + '"';
}

} // namespace

QByteArray OggettoJson(const QList<std::pair<QString, QString>> &membri)
{
    QByteArray uscita = "{";
    for (const auto &[nome, valore] : membri) {
        // Before the first member only the opening brace is there, so a size above 1 means that a
        // comma is due. An empty list gives {}.
        if (uscita.size() > 1)
            uscita += ',';
        uscita += StringaJson(nome) + ':' + StringaJson(valore);
    }
    return uscita + '}';
}

TRestClientPortale::TRestClientPortale(const QString &utente, const QString &password)
    : TRestClientPortale(utente, password, ConnessioneDaImpostazioni())
{
}

// The key is derived once, here: a client kept past midnight still sends the key of the day it was
// built for.
TRestClientPortale::TRestClientPortale(const QString &utente, const QString &password,
                                       const ConnessionePortale &connessione, const QDate &oggi)
    : m_connessione(connessione)
    , m_utente(utente)
    , m_chiave(GeneraChiave(password, oggi))
{
    if (!connessione.https)
        qCWarning(registroScambio) << "portal requests go over plain HTTP: PortaleSchema is \"http\"";
    m_richiesta.SetScheme(connessione.https ? u"https"_qs : u"http"_qs).SetHost(connessione.host);
    m_richiesta.SetFileCA(connessione.fileCA);
}

// Derives twice with the same salt. The first pass turns the password into 24 bytes, written as 48
// digits; the second takes the prefix, the day as six digits (5 March starts with 0503) and those
// 48 digits, so the result changes with the date.
QString TRestClientPortale::GeneraChiave(const QString &password, const QDate &oggi)
{
    const QString sale = QString::fromLatin1(SalePortale);
    const QString prima = TPBKDF2Class::DeriveKeyHex(password, sale, IterazioniChiavePortale, 24);
    const QString seconda = QString::fromLatin1(PrefissoChiavePortale) + oggi.toString(u"ddMMyy"_qs) + prima;
    return TPBKDF2Class::DeriveKeyHex(seconda, sale, IterazioniChiavePortale, 24);
}

// Resources and headers are appended to m_richiesta and never removed, so a second call on the
// same client would lengthen the path and repeat the headers. errore is written only when the
// result is false.
bool TRestClientPortale::chiama(const QString &operazione, const QByteArray &corpo, QString &errore)
{
    if (!m_connessione.errorePassword.isEmpty()) {
        errore = m_connessione.errorePassword;
        return false;
    }
    const QString &host = m_connessione.host;
    // Url() escapes nothing, so one of these characters would end the host early or move it to
    // another part of the URL. A port, as in host:8080, passes.
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@') || host.contains(u'?') || host.contains(u'#')) {
        errore = u"ErroreImpostazioni: indirizzo del portale non impostato o non valido."_qs;
        return false;
    }
    // Url() puts a slash before the resource: with percorso "p" the address ends in
    // /p/rest/hashFile.php.
    m_richiesta.AddResource(m_connessione.percorso + u"/rest/"_qs + operazione);
    // The token proves the caller; it never reaches a log or an error text.
    m_richiesta.AddHeader(u"token"_qs, m_chiave + u"|||"_qs + m_utente + u"|||"_qs + QString::fromLatin1(SalePortale));
    m_richiesta.AddHeader(u"charset"_qs, u"UTF-8"_qs);
    return m_richiesta.Post(corpo, m_risposta, errore);
}

int TRestClientPortale::CreaUtente(const QString &nomeUtente, const QString &password, const QString &tipoUtente,
                                   const QString &email, const QString &relazione, QString &errore)
{
    errore.clear();
    const QByteArray corpo = OggettoJson({{u"username"_qs, nomeUtente},
                                          {u"password"_qs, password},
                                          {u"usertype"_qs, tipoUtente},
                                          {u"root_folder"_qs, m_connessione.cartellaUtente + u'/' + nomeUtente},
                                          {u"active"_qs, u"1"_qs},
                                          {u"email"_qs, email},
                                          {u"spazio"_qs, u"0"_qs},
                                          {u"abbonamento"_qs, u"0000-00-00"_qs},
                                          {u"relation"_qs, relazione}});
    if (!chiama(u"creaUtente.php"_qs, corpo, errore))
        return 0;
    if (m_risposta.ResponseCode != 200) {
        errore = m_risposta.ResponseText;
        return 0;
    }
    QJsonParseError analisi;
    const QJsonDocument json = QJsonDocument::fromJson(m_risposta.ResponseText.toUtf8(), &analisi);
    if (analisi.error != QJsonParseError::NoError) {
        errore = u"ErroreJson: "_qs + analisi.errorString();
        return 0;
    }
    // Valid JSON is not enough: an array, or an object without the member, also ends with 0.
    if (!json.isObject() || !json.object().contains(u"id"_qs)) {
        errore = u"ErroreJson: la risposta non ha il membro \"id\""_qs;
        return 0;
    }
    // The id is accepted as a number or as a string, so 42 and "42" both reach the conversion as
    // the text 42.
    const QJsonValue id = json.object().value(u"id"_qs);
    QString testo;
    if (id.isDouble())
        testo = id.toVariant().toString();
    else if (id.isString())
        testo = id.toString();
    return core::ConvertiStringaIntero(testo);
}

// Both outputs are cleared first, so nothing from an earlier call survives. The quotes around a
// JSON string reply are removed from a copy; Response() still shows the text as it came.
void TRestClientPortale::HashFile(const QString &percorso, QString &errore, QString &hash)
{
    hash.clear();
    errore.clear();
    if (!chiama(u"hashFile.php"_qs, OggettoJson({{u"path"_qs, percorso}}), errore))
        return;
    if (m_risposta.ResponseCode == 200)
        hash = QString(m_risposta.ResponseText).remove(u'"');
    else
        errore = m_risposta.ResponseText;
}

} // namespace vorkan::exchange
