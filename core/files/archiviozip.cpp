/*
 * Wraps libzip for reading, writing and checking zip archives, and OpenSSL for SHA-256 digests of
 * files and entries. ApriZip opens the handles, and LeggiVoceZip is the common read loop: it hands
 * decompressed blocks to a callback that may stop it. LeggiVociZip uses it to load entries into
 * memory under limits, and VerificaZipFile to hash the entry of an archive. The two writers only
 * queue their data, and zip_close does the real work, so sources and callbacks must last until it
 * returns. Failures come back as a result or a false value with libzip's text, not as exceptions.
 */
#include "core/files/archiviozip.h"

#include <QFile>

#include <openssl/evp.h>

#include <array>

namespace vorkan::core {

namespace {

// SHA-256 in steps (OpenSSL's, several times faster than a portable one).
class Sha256
{
public:
    // m_ctx has its initialiser at the declaration, so it already exists when this body runs.
    Sha256() { EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(m_ctx); }
    // A copy would hold the same context, and both destructors would free it.
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;
    void Aggiungi(const char *dati, qint64 n) { EVP_DigestUpdate(m_ctx, dati, size_t(n)); }
    // Closes the computation and gives the 32 raw bytes, not hexadecimal text. It is meant to be
    // called once, with no Aggiungi after it.
    QByteArray Risultato()
    {
        unsigned char h[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        EVP_DigestFinal_ex(m_ctx, h, &n);
        return QByteArray(reinterpret_cast<const char *>(h), int(n));
    }

private:
    EVP_MD_CTX *m_ctx = EVP_MD_CTX_new();
};

} // namespace

QString ErroreZip(int codice)
{
    zip_error_t e;
    zip_error_init_with_code(&e, codice);
    // The text belongs to e, so it is copied into a QString before zip_error_fini releases it.
    const QString testo = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return testo;
}

Zip ApriZip(const QString &file, int modo, QString &errore)
{
    // When opening fails there is no handle to ask for the error, so libzip gives a code here and
    // ErroreZip turns it into text. On success errore is left as it was.
    int codice = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), modo, &codice);
    if (!z)
        errore = ErroreZip(codice);
    return Zip(z);
}

Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci, const QByteArray &password)
{
    return LeggiVociZip(file, voci, password, LimitiInMemoriaInstallazione());
}

Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci, const QByteArray &password,
                   const LimitiEstrazione &limiti)
{
    // The list is emptied at the start and again on failure, so a caller sees either every file
    // entry or none.
    voci.clear();
    const auto fallito = [&](const QString &motivo) {
        voci.clear();
        return Esito::fallito(u"Il file "_qs + file + u" non è un archivio valido: "_qs + motivo);
    };
    QString errore;
    const Zip z = ApriZip(file, ZIP_RDONLY, errore);
    if (!z)
        return fallito(errore);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    // Tested before anything is inflated. Folder entries count here, although the loop skips them.
    if (n > limiti.voci)
        return fallito(u"contenuto oltre il limite ammesso ("_qs + QString::number(limiti.voci) + u" voci)"_qs);
    // The bytes actually inflated count, not those the directory claims: a small archive may
    // claim little and inflate to gigabytes, or claim much to make the reader reserve it.
    qint64 letti = 0;
    bool oltre = false;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        const QString nome = QString::fromUtf8(st.name);
        if (nome.endsWith(u'/'))
            continue;
        // 1 << 31 is 2 GiB; the declared size is checked first because the data are gathered in
        // memory.
        if (st.size > (zip_uint64_t(1) << 31))
            return fallito(u"voce troppo grande ("_qs + nome + u")"_qs);
        QByteArray dati;
        QString motivo;
        // Read to the end, so that the CRC is checked: a classic password that passes its
        // one check byte by chance still fails here.
        const bool letta = LeggiVoceZip(
            z.get(), zip_uint64_t(i), password,
            [&](const char *d, qint64 quanti) {
                // An entry that yields more than its declared size is stopped at the first block
                // in excess.
                if (dati.size() + quanti > qint64(st.size))
                    return false;
                // letti runs across all entries, and the block is counted before it is kept: with
                // a limit of 100 bytes, 60 read and a block of 50 make 110, and the reading ends.
                letti += quanti;
                if (letti > limiti.byte) {
                    oltre = true;
                    return false;
                }
                dati.append(d, qsizetype(quanti));
                return true;
            },
            motivo);
        // Stopping the callback makes LeggiVoceZip return false with no text, so oltre is what
        // tells the limit apart from an unreadable entry.
        if (oltre)
            return fallito(u"contenuto oltre il limite ammesso ("_qs + QString::number(limiti.byte) + u" byte)"_qs);
        // Too few bytes is an error as well: the size must match the declared one exactly.
        if (!letta || dati.size() != qsizetype(st.size))
            return fallito(u"voce illeggibile ("_qs + nome + u")"_qs + (motivo.isEmpty() ? QString() : u": "_qs + motivo));
        voci.append({nome, std::move(dati)});
    }
    return Esito::riuscito();
}

Esito ScriviVociZip(const QString &file, const QList<VoceZip> &voci, bool primaNonCompressa, int livello,
                    const CifraturaZip &cifratura)
{
    const auto fallito = [&](const QString &motivo) {
        return Esito::fallito(u"Impossibile scrivere il file "_qs + file + u": "_qs + motivo);
    };
    // libzip removes an archive closed without entries.
    if (voci.isEmpty())
        return fallito(u"nessun contenuto."_qs);
    QString errore;
    Zip z = ApriZip(file, ZIP_CREATE | ZIP_TRUNCATE, errore);
    if (!z)
        return fallito(errore);
    for (qsizetype i = 0; i < voci.size(); ++i) {
        // The buffers live in voci until zip_close has written them.
        zip_source_t *s = zip_source_buffer(z.get(), voci[i].dati.constData(), zip_uint64_t(voci[i].dati.size()), 0);
        if (!s)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry instead of failing.
        const zip_int64_t indice
            = zip_file_add(z.get(), voci[i].nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (indice < 0) {
            zip_source_free(s);
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        }
        // The exception for the first entry wins over livello. A livello of 0 or less sets nothing
        // and leaves libzip's default compression.
        if (i == 0 && primaNonCompressa)
            zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_STORE, 0);
        else if (livello > 0)
            zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_DEFLATE, zip_uint32_t(livello));
        // Encryption is set entry by entry, so it has to be repeated inside the loop; an empty
        // password leaves the entries in the clear.
        if (!cifratura.password.isEmpty()
            && zip_file_set_encryption(z.get(), zip_uint64_t(indice), cifratura.metodo, cifratura.password.constData())
                   != 0)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
    }
    // The handle is gone once zip_close succeeds and must be released from z; after a failure z
    // still owns it.
    if (zip_close(z.get()) != 0)
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    (void)z.release();
    return Esito::riuscito();
}

std::optional<QByteArray> ImprontaSha256File(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Sha256 h;
    // A block of 64 KiB keeps memory use constant whatever the size of the file.
    std::array<char, 1 << 16> blocco{};
    for (;;) {
        const qint64 n = f.read(blocco.data(), qint64(blocco.size()));
        // A negative count is a read error and gives no digest, while zero is the end of the file.
        // An empty file therefore still has a digest, that of no bytes.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return h.Risultato();
        h.Aggiungi(blocco.data(), n);
    }
}

bool LeggiVoceZip(zip_t *z, zip_uint64_t indice, const QByteArray &password,
               const std::function<bool(const char *, qint64)> &scrivi, QString &errore, int *codice)
{
    // A null pointer tells libzip that no password is given for this entry, which an empty string
    // would not say.
    zip_file_t *f = zip_fopen_index_encrypted(z, indice, 0, password.isEmpty() ? nullptr : password.constData());
    if (!f) {
        errore = QString::fromUtf8(zip_strerror(z));
        if (codice)
            *codice = zip_error_code_zip(zip_get_error(z));
        return false;
    }
    std::array<char, 1 << 16> blocco{};
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, blocco.data(), blocco.size());
        if (n < 0) {
            // The error belongs to the open entry, so its text and code are taken before
            // zip_fclose frees it.
            errore = QString::fromUtf8(zip_error_strerror(zip_file_get_error(f)));
            if (codice)
                *codice = zip_error_code_zip(zip_file_get_error(f));
            ok = false;
            break;
        }
        // libzip compares the CRC when it reaches the end, so only a read that gets to zero has
        // been checked.
        if (n == 0)
            break;
        // When the callback refuses a block, errore stays untouched, so the caller has to keep its
        // own reason.
        if (!scrivi(blocco.data(), n)) {
            ok = false;
            break;
        }
    }
    zip_fclose(f);
    return ok;
}

bool VerificaZipFile(const QString &archivio, const QString &nomeVoce, const QByteArray &password,
                      const QByteArray &hash)
{
    QString errore;
    Zip z = ApriZip(archivio, ZIP_RDONLY | ZIP_CHECKCONS, errore);
    // The archive must hold exactly one entry; a second one fails the check even if the first is
    // right.
    if (!z || zip_get_num_entries(z.get(), 0) != 1)
        return false;
    const char *nome = zip_get_name(z.get(), 0, 0);
    if (!nome || QString::fromUtf8(nome) != nomeVoce)
        return false;
    Sha256 h;
    const bool letto = LeggiVoceZip(
        z.get(), 0, password,
        [&](const char *d, qint64 n) {
            h.Aggiungi(d, n);
            return true;
        },
        errore);
    // The digest is compared only after a complete read. hash must be raw bytes, in the form
    // ImprontaSha256File returns.
    return letto && h.Risultato() == hash;
}

void RegistraAvanzamentoZip(zip_t *z, const std::function<void(int)> &progresso)
{
    // An empty function registers nothing, so callers can pass progresso on without testing it.
    if (progresso)
        zip_register_progress_callback_with_state(
            z, 0.01,
            [](zip_t *, double quanto, void *stato) {
                (*static_cast<const std::function<void(int)> *>(stato))(int(quanto * 100.0 + 0.5));
            },
            nullptr, const_cast<std::function<void(int)> *>(&progresso));
}

Esito ComprimiFileZip(const QString &file, const QString &archivio, const QString &nomeVoce,
                     const QByteArray &password, const std::function<void(int)> &progresso)
{
    const auto fallito = [&](const QString &motivo) {
        return Esito::fallito(u"Impossibile scrivere il file "_qs + archivio + u": "_qs + motivo);
    };
    QString errore;
    Zip z = ApriZip(archivio, ZIP_CREATE | ZIP_TRUNCATE, errore);
    if (!z)
        return fallito(errore);
    // The source only names the file; its content is read during zip_close, so the file must not
    // be moved or changed before then.
    zip_source_t *sorgente = zip_source_file(z.get(), QFile::encodeName(file).constData(), 0, -1);
    if (!sorgente)
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    const zip_int64_t indice = zip_file_add(z.get(), nomeVoce.toUtf8().constData(), sorgente, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        // The source still belongs to this function when zip_file_add fails.
        zip_source_free(sorgente);
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    }
    // The encryption call is reached only with a password; without one the entry is just deflated
    // at level 6.
    if (zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_DEFLATE, 6) != 0
        || (!password.isEmpty()
            && zip_file_set_encryption(z.get(), zip_uint64_t(indice), ZIP_EM_AES_256, password.constData()) != 0))
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    RegistraAvanzamentoZip(z.get(), progresso);
    // libzip writes a temporary file and renames it over the archive.
    if (zip_close(z.get()) != 0)
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    (void)z.release();
    return Esito::riuscito();
}

} // namespace vorkan::core
