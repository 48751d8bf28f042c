/*
 * A small HTTP server for tests, over TLS or in clear, that logs each complete request and sends
 * back a preset answer. One thread accepts connections and runs sessione on them, while the test
 * sets the answer and reads the log from its own thread, with m_mutex guarding both. PartiModulo
 * then splits the body of a logged multipart form into its fields.
 */
#include "tests/support/serverhttpsditest.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace vorkan::test {

// Walks from one delimiter to the next. With boundary=X the delimiter is --X, and --X-- ends the
// form. A request without a boundary gives an empty list, and a last part with no delimiter after
// it is dropped.
QList<ParteModulo> PartiModulo(const RichiestaRicevuta &richiesta)
{
    const QByteArray tipo = richiesta.intestazioni.value("content-type");
    const qsizetype b = tipo.indexOf("boundary=");
    if (b < 0)
        return {};
    QByteArray confine = tipo.mid(b + 9);
    if (const qsizetype fine = confine.indexOf(';'); fine >= 0)
        confine.truncate(fine);
    confine = "--" + confine.trimmed();
    QList<ParteModulo> parti;
    const QByteArray &c = richiesta.corpo;
    qsizetype pos = c.indexOf(confine);
    while (pos >= 0) {
        const qsizetype inizio = pos + confine.size();
        if (c.mid(inizio, 2) == "--")
            break;
        const qsizetype prossimo = c.indexOf("\r\n" + confine, inizio);
        if (prossimo < 0)
            break;
        // Skips the CRLF after the delimiter and stops before the CRLF that precedes the next one,
        // so binary data keeps its exact bytes.
        const QByteArray parte = c.mid(inizio + 2, prossimo - inizio - 2);
        const qsizetype separatore = parte.indexOf("\r\n\r\n");
        const QByteArray testa = separatore < 0 ? parte : parte.left(separatore);
        ParteModulo p;
        p.dati = separatore < 0 ? QByteArray() : parte.mid(separatore + 4);
        const auto valore = [&](const QByteArray &chiave) {
            const qsizetype i = testa.indexOf(chiave + "=\"");
            if (i < 0)
                return QByteArray();
            const qsizetype da = i + chiave.size() + 2;
            return testa.mid(da, testa.indexOf('"', da) - da);
        };
        // The leading space keeps this from matching inside filename=".
        p.nome = valore(" name");
        p.nomeFile = valore("filename");
        parti.append(p);
        // Steps over the CRLF, so that pos is again on the delimiter itself.
        pos = prossimo + 2;
    }
    return parti;
}

// If the context, certificate or key fails to load, nothing listens and no thread starts.
ServerHttpsDiTest::ServerHttpsDiTest(const QString &certificato, const QString &chiave)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        return;
    if (SSL_CTX_use_certificate_chain_file(ctx, certificato.toLocal8Bit().constData()) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, chiave.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx);
        return;
    }
    m_ctx = ctx;
    m_socket = AscoltaLocale(m_porta);
    if (m_socket >= 0)
        m_thread = std::thread([this] { servi(); });
}

ServerHttpsDiTest::ServerHttpsDiTest(InChiaro)
    : m_inChiaro(true)
{
    m_socket = AscoltaLocale(m_porta);
    if (m_socket >= 0)
        m_thread = std::thread([this] { servi(); });
}

// The thread uses the socket and the TLS context, so it must be joined before either is released.
ServerHttpsDiTest::~ServerHttpsDiTest()
{
    m_fine = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_ctx)
        SSL_CTX_free(static_cast<SSL_CTX *>(m_ctx));
}

void ServerHttpsDiTest::ImpostaRisposta(int stato, const QByteArray &corpo)
{
    std::lock_guard<std::mutex> blocco(m_mutex);
    m_stato = stato;
    m_corpo = corpo;
}

QList<RichiestaRicevuta> ServerHttpsDiTest::Richieste() const
{
    std::lock_guard<std::mutex> blocco(m_mutex);
    return m_richieste;
}

void ServerHttpsDiTest::servi()
{
    ServiConnessioni(m_socket, m_fine, [this](int client) { sessione(client); });
}

void ServerHttpsDiTest::sessione(int client)
{
    // A client silent for five seconds makes the read fail, which ends the session without logging
    // a request and keeps the destructor's join from hanging on it.
    timeval attesa{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &attesa, sizeof attesa);
    SSL *ssl = nullptr;
    if (!m_inChiaro) {
        ssl = SSL_new(static_cast<SSL_CTX *>(m_ctx));
        SSL_set_fd(ssl, client);
        // A client that does not trust the certificate leaves here.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            return;
        }
    }
    const auto scrivi = [&](const char *dati, int n) {
        if (ssl)
            SSL_write(ssl, dati, n);
        else
            ::send(client, dati, size_t(n), MSG_NOSIGNAL);
    };
    QByteArray ricevuti;
    char buffer[16384];
    qsizetype fineTesta = -1;
    qsizetype lunghezza = -1;
    RichiestaRicevuta r;
    while (!m_fine) {
        // Parsed once, when the blank line has arrived; a head split over several reads just waits
        // for more data.
        if (fineTesta < 0 && (fineTesta = ricevuti.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> righe = ricevuti.left(fineTesta).split('\n');
            const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
            r.metodo = prima.value(0);
            r.percorso = prima.value(1);
            for (qsizetype i = 1; i < righe.size(); ++i) {
                const qsizetype dp = righe[i].indexOf(':');
                // Names are stored in lower case, since HTTP ignores their case and the lookups
                // here use lower case. Trimming also removes the CR left by splitting at LF.
                if (dp > 0)
                    r.intestazioni.insert(righe[i].left(dp).trimmed().toLower(), righe[i].mid(dp + 1).trimmed());
            }
            lunghezza = r.intestazioni.value("content-length", "0").toLongLong();
            // Such a client holds its body back until it gets this interim reply.
            if (r.intestazioni.value("expect").toLower() == "100-continue") {
                static const char continua[] = "HTTP/1.1 100 Continue\r\n\r\n";
                scrivi(continua, int(sizeof continua - 1));
            }
        }
        // With the head ending at 100 and a length of 20, the request is complete at 124 bytes.
        // Without a Content-Length the head alone is enough.
        if (fineTesta >= 0 && ricevuti.size() - fineTesta - 4 >= lunghezza)
            break;
        const int letti = ssl ? SSL_read(ssl, buffer, int(sizeof buffer)) : int(::recv(client, buffer, sizeof buffer, 0));
        if (letti <= 0) {
            if (ssl)
                SSL_free(ssl);
            return;
        }
        ricevuti.append(buffer, letti);
    }
    r.corpo = ricevuti.mid(fineTesta + 4, lunghezza);
    int stato;
    QByteArray corpo;
    {
        // Logged before the answer goes out, so a client that has its answer finds its request in
        // Richieste. Status and body are copied under the same lock, so they belong together, and
        // the sending happens outside it.
        std::lock_guard<std::mutex> blocco(m_mutex);
        m_richieste.append(r);
        stato = m_stato;
        corpo = m_corpo;
    }
    const QByteArray risposta = "HTTP/1.1 " + QByteArray::number(stato) + (stato == 200 ? " OK" : " Errore")
        + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(corpo.size())
        + "\r\nConnection: close\r\n\r\n" + corpo;
    scrivi(risposta.constData(), int(risposta.size()));
    if (ssl) {
        // Tells the client that the stream ended on purpose and was not cut off.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

} // namespace vorkan::test
