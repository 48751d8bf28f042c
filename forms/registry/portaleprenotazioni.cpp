/*
 * Keeps the portal's settings in the registry store and posts one document as a multipart form
 * through libcurl. An upload asks for host, token and CA file again at each call. Settings and
 * file are checked before any curl object is made, and each early return fills errore first. The
 * handle, the form and the header list sit in unique_ptr guards, so they are freed on whichever
 * path the function leaves.
 */
#include "forms/registry/portaleprenotazioni.h"

#include "core/files/curl.h"
#include "core/files/impostazioni.h"
#include "core/files/segreti.h"

#include <QFileInfo>

#include <curl/curl.h>

#include <memory>

namespace vorkan::forms {

namespace {

const QString kChiaveHost = u"PortalePrenotazioni/Host"_qs;
const QString kChiaveToken = u"PortalePrenotazioni/Token"_qs;
const QString kChiaveCA = u"PortalePrenotazioni/FileCA"_qs;

// libcurl may call this several times for one reply, so the pieces are appended. Returning a count
// other than the one received would make it abort the transfer.
size_t Accumula(char *dati, size_t dimensione, size_t n, void *destinazione)
{
    static_cast<QByteArray *>(destinazione)->append(dati, qsizetype(dimensione * n));
    return dimensione * n;
}

} // namespace

QString GetHostPortalePrenotazioni() { return core::ApriRegistro()->value(kChiaveHost).toString().trimmed(); }

QString GetFileCAPortalePrenotazioni() { return core::ApriRegistro()->value(kChiaveCA).toString().trimmed(); }

core::Esito ImpostaPortalePrenotazioni(const QString &host, const QString &token, const QString &fileCA)
{
    // The token goes first: if it can't be stored, host and CA file keep their old values.
    if (core::Esito e = core::ScriviSegretoRegistro(kChiaveToken, token); !e.ok)
        return e;
    auto registro = core::ApriRegistro();
    registro->setValue(kChiaveHost, host.trimmed());
    registro->setValue(kChiaveCA, fileCA.trimmed());
    // setValue reports no failure itself; sync writes the pending changes out, and status then
    // tells whether that worked.
    registro->sync();
    if (registro->status() != QSettings::NoError)
        return core::Esito::fallito(u"Impossibile scrivere le impostazioni del portale."_qs);
    return core::Esito::riuscito();
}

bool CaricaDocumentoPortale(const QString &cellulare, const QString &codiceFiscale, const QString &file, int idPaziente,
                            QString &errore)
{
    const QString host = GetHostPortalePrenotazioni();
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@')) {
        errore = u"ErroreImpostazioni: indirizzo del portale non impostato o non valido."_qs;
        return false;
    }
    const std::optional<QString> token = core::LeggiSegretoRegistro(kChiaveToken);
    if (!token || token->isEmpty()) {
        errore = u"ErroreImpostazioni: codice di accesso del portale non impostato."_qs;
        return false;
    }
    const QFileInfo documento(file);
    if (!documento.isFile() || !documento.isReadable()) {
        errore = u"ErroreFile: impossibile leggere il file "_qs + file;
        return false;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        errore = core::ErroreCurlNonDisponibile();
        return false;
    }
    CURL *c = curl.get();
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> modulo(curl_mime_init(c), curl_mime_free);
    const auto campo = [&](const char *nome, const QString &valore) {
        curl_mimepart *p = curl_mime_addpart(modulo.get());
        curl_mime_name(p, nome);
        // The bytes may go when the lambda returns, since curl_mime_data copies them.
        const QByteArray v = valore.toUtf8();
        curl_mime_data(p, v.constData(), size_t(v.size()));
    };
    campo("id_paziente", QString::number(idPaziente));
    campo("cellulare", cellulare);
    campo("cod_fiscale", codiceFiscale);
    curl_mimepart *allegato = curl_mime_addpart(modulo.get());
    curl_mime_name(allegato, "file[]");
    if (curl_mime_filedata(allegato, QFile::encodeName(documento.absoluteFilePath()).constData()) != CURLE_OK) {
        errore = u"ErroreFile: impossibile leggere il file "_qs + file;
        return false;
    }
    // Replaces the name that curl_mime_filedata took from the local path, so the portal gets it in
    // UTF-8.
    curl_mime_filename(allegato, documento.fileName().toUtf8().constData());

    // The token is a header of its own; it never reaches a log or an error text.
    curl_slist *intestazioni = curl_slist_append(nullptr, "Content-Type: multipart/form-data");
    intestazioni = curl_slist_append(intestazioni, ("auth-code: " + token->toUtf8()).constData());
    // curl keeps only a pointer to this list, so the guard must live until curl_easy_perform has
    // returned.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guardia(intestazioni, curl_slist_free_all);

    const QByteArray url = "https://" + host.toUtf8() + "/api/third-party-file-upload";
    QByteArray risposta;
    char testoErrore[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    core::ApplicaTlsCurl(c, GetFileCAPortalePrenotazioni());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, intestazioni);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, modulo.get());
    // A status of 400 or above becomes a curl error, so a 404 page ends in the errore branch and
    // isn't compared as a reply.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // 15 seconds to connect, 5 minutes for the whole transfer.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 15000L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 300000L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, testoErrore);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Accumula);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &risposta);
    const CURLcode esito = curl_easy_perform(c);
    if (esito != CURLE_OK) {
        errore = core::ErroreCurl(int(esito), testoErrore);
        return false;
    }
    // The whole reply must match byte for byte: "Uploaded" followed by a newline gives false.
    return risposta == "Uploaded";
}

} // namespace vorkan::forms
