#pragma once

#include "tests/support/serverpostaditest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// The HTTPS server of the tests, on 127.0.0.1 and a free port, over OpenSSL: it keeps the
// requests it receives and answers each with the status and body the test chose. One
// connection at a time, in a thread of its own. Made with InChiaro it speaks plain HTTP.
namespace vorkan::test {

struct RichiestaRicevuta {
    QByteArray metodo;
    QByteArray percorso;
    QMap<QByteArray, QByteArray> intestazioni; // names in lower case
    QByteArray corpo;
};

// One part of a multipart/form-data body.
struct ParteModulo {
    QByteArray nome;
    QByteArray nomeFile; // empty for a text field
    QByteArray dati;
};
// The parts of a body, in their order, by the boundary of its Content-Type; empty when
// the type names no boundary.
QList<ParteModulo> PartiModulo(const RichiestaRicevuta &richiesta);

class ServerHttpsDiTest
{
public:
    // Serves with the certificate and key (PEM files).
    ServerHttpsDiTest(const QString &certificato, const QString &chiave);
    struct InChiaro {};
    explicit ServerHttpsDiTest(InChiaro);
    ~ServerHttpsDiTest();
    ServerHttpsDiTest(const ServerHttpsDiTest &) = delete;
    ServerHttpsDiTest &operator=(const ServerHttpsDiTest &) = delete;

    bool Avviato() const { return m_socket >= 0 && (m_ctx || m_inChiaro); }
    int Porta() const { return m_porta; }
    void ImpostaRisposta(int stato, const QByteArray &corpo);
    QList<RichiestaRicevuta> Richieste() const;

private:
    void servi();
    void sessione(int client);

    void *m_ctx = nullptr; // SSL_CTX
    bool m_inChiaro = false;
    int m_socket = -1;
    int m_porta = 0;
    std::atomic<bool> m_fine{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    int m_stato = 200;
    QByteArray m_corpo = "Uploaded";
    QList<RichiestaRicevuta> m_richieste;
};

} // namespace vorkan::test
