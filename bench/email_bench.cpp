// The sending of a document e-mail against its raw baseline, measured in the same run:
// - Email/CreaEInvia_vs_curl: a message of about 10 MB (one PDF attachment) built from the
//   employee template by CreaEmail and sent by InviaEmail (the settings read, the log
//   off) to the SMTP server of the tests on 127.0.0.1, against a raw libcurl upload of the
//   same bytes to the same server. Target: at most 1.5 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, curl_ms the
// raw one.
//
//   build/bench/vorkan_bench_email
//   VORKAN_BENCH_RIGHE=2 build/bench/vorkan_bench_email   (MB of attachment; quick run)

#include "bench/installazione.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;

struct Lettura {
    const QByteArray *dati;
    qsizetype pos = 0;
};

size_t Leggi(char *buffer, size_t dimensione, size_t quanti, void *utente)
{
    auto *l = static_cast<Lettura *>(utente);
    const size_t n = std::min(dimensione * quanti, size_t(l->dati->size() - l->pos));
    memcpy(buffer, l->dati->constData() + l->pos, n);
    l->pos += qsizetype(n);
    return n;
}

// The raw path: one SMTP upload of the bytes, nothing else.
void InviaGrezzo(int porta, const QByteArray &messaggio)
{
    CURL *curl = curl_easy_init();
    const QByteArray url = "smtp://127.0.0.1:" + QByteArray::number(porta);
    curl_slist *rcpt = curl_slist_append(nullptr, "<mario.rossi@example.it>");
    rcpt = curl_slist_append(rcpt, "<archivio@example.it>");
    Lettura l{&messaggio};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<studio@example.it>");
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Leggi);
    curl_easy_setopt(curl, CURLOPT_READDATA, &l);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(messaggio.size()));
    const CURLcode r = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (r != CURLE_OK)
        throw std::runtime_error(std::string("raw upload failed: ") + curl_easy_strerror(r));
}

// Our path: the message built and sent; its bytes for the raw path.
QByteArray CreaEInvia(core::Database &db, const QString &allegato)
{
    documents::RichiestaEmail r;
    r.dipendente = true;
    r.destinatari = u"mario.rossi@example.it"_qs;
    r.cognomeDipendente = u"Rossi"_qs;
    r.nomeDipendente = u"Mario"_qs;
    r.allegati = {allegato};
    core::Esito esito;
    const std::optional<documents::EmailCreata> e = documents::CreaEmail(r, esito, &db);
    if (!e)
        throw std::runtime_error(("not built: " + esito.messaggio + u' ' + esito.dettagli).toStdString());
    if (const core::Esito inviata = documents::InviaEmail(e->fileMessaggio, &db); !inviata)
        throw std::runtime_error(("not sent: " + inviata.dettagli).toStdString());
    QFile f(e->fileMessaggio);
    QByteArray dati = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QFile::remove(e->fileMessaggio);
    return dati;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "mb", 7, [](const QTemporaryDir &base, int mb) {
        bench::InstallaInBase(base);
        bench::Scrivi(core::GetCartellaPrototipi() + u"InvioEmailDipendente.eml"_qs,
               "Subject: x\n\nGentile @NomeDipendente @CognomeDipendente,\nin allegato i documenti.\n");
        // About 10 MB once in base64: 7.5 MB of PDF bytes.
        QByteArray pdf(qsizetype(mb) * 1048576 + 524288, '\0');
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(pdf.data()), pdf.size() / 4);
        const QString allegato = base.filePath(u"referto.pdf"_qs);
        bench::Scrivi(allegato, pdf);

        test::ServerSmtpDiTest server;
        if (!server.Avviato())
            throw std::runtime_error("SMTP server not started");
        core::Database db;
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, base.filePath(u"email.fdb"_qs));
        shell::ImpostazioniEmail v;
        v.nomeMittente = u"Studio"_qs;
        v.emailMittente = u"studio@example.it"_qs;
        v.emailCC = u"archivio@example.it"_qs;
        // PO_SMTP is a SMALLINT: the account names 2525, which leads to the server's port.
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
        v.smtp = {{}, {}, 0, u"127.0.0.1"_qs, 2525, false, 4, true, false};
        v.oggettoDipendente = u"Documenti per @CognomeDipendente @NomeDipendente"_qs;
        documents::TPersonalizzazioniEmail impostazioni(&db);
        impostazioni.ImpostaValori(v);
        if (!impostazioni.Sostituisci())
            throw std::runtime_error(impostazioni.GetUltimoErrore().toStdString());

        QByteArray messaggio = CreaEInvia(db, allegato);
        bench::Misura m;
        bench::RegistraConfronto("Email/CreaEInvia_vs_curl", 6, [&](benchmark::State &s) {
            bench::ConfrontaPercorsi(
                s, m,
                [&] {
                    bench::Cronometro c;
                    InviaGrezzo(server.Porta(), messaggio);
                    m.Aggiungi(false, c);
                },
                [&] {
                    bench::Cronometro c;
                    messaggio = CreaEInvia(db, allegato);
                    m.Aggiungi(true, c);
                },
                "curl_ms");
        });
        benchmark::RunSpecifiedBenchmarks();
        std::printf("message of %.1f MB: ", double(messaggio.size()) / 1048576.0);
        bench::StampaConfronto(nullptr, m, kObiettivo, 1);
        core::ImpostaCartellaProgramma({});
    });
}
