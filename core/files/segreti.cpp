/*
 * Encrypts and decrypts short texts with AES-256-GCM under a key read from a file, and keeps them
 * in registry values or hands them to callers for database columns. CifraSegreto and
 * DecifraSegreto get the key through LeggiChiave, which reads the file at each call unless an open
 * ChiaveInUso scope of the thread holds it. ScriviSegretoRegistro makes the key file before
 * encrypting. Segreto pairs a stored text with its clear one and tells whether the stored one may
 * stay.
 */
#include "core/files/segreti.h"

#include "core/files/chiaveinuso.h"

#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorkan::core {

namespace {

constexpr int kLunghezzaChiave = 32;
constexpr int kLunghezzaNonce = 12;
constexpr int kLunghezzaTag = 16;
// Tells encrypted texts from plain ones: Segreto takes a text without it as clear, so a changed
// prefix would turn stored cipher texts into passwords.
const QString kPrefisso = u"aesgcm1:"_qs;
const QString kChiaveRegistro = u"File_Chiave"_qs;

struct Contesto {
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~Contesto() { EVP_CIPHER_CTX_free(ctx); }
};

// Closes the descriptor at scope end; code that closes it earlier must put fd back to -1, or it
// would be closed twice.
struct Descrittore {
    int fd = -1;
    ~Descrittore()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::optional<QByteArray> leggiFileChiave()
{
    Descrittore f;
    // O_NOFOLLOW makes the open fail when the file itself is a link, and the checks below use the
    // open descriptor, so they concern the very file that is read.
    f.fd = ::open(QFile::encodeName(GetPercorsoFileChiave()).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (f.fd < 0)
        return std::nullopt;
    struct stat st { };
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // A copy brought from another workstation may have come with a wider mode.
    if ((st.st_mode & 077) != 0 && st.st_uid == ::getuid())
        ::fchmod(f.fd, 0600);
    QByteArray chiave(kLunghezzaChiave, Qt::Uninitialized);
    // A file shorter than 32 bytes gives no key; of a longer one only the first 32 count.
    if (::read(f.fd, chiave.data(), kLunghezzaChiave) != kLunghezzaChiave)
        return std::nullopt;
    return chiave;
}

// The key of the open ChiaveInUso scopes of the thread.
struct ChiaveLetta {
    int aperture = 0;
    // Set after a failed read too, so within a scope a missing key file is looked for once, not at
    // each secret.
    bool letta = false;
    std::optional<QByteArray> chiave;

    void dimentica()
    {
        if (chiave)
            chiave->fill('\0');
        chiave.reset();
        letta = false;
    }
};
thread_local ChiaveLetta t_chiaveInUso;

// A copy the caller wipes: the wipe detaches it from the scope's key.
std::optional<QByteArray> LeggiChiave()
{
    ChiaveLetta &k = t_chiaveInUso;
    if (k.aperture == 0)
        return leggiFileChiave();
    if (!k.letta) {
        k.chiave = leggiFileChiave();
        k.letta = true;
    }
    return k.chiave;
}

} // namespace

ChiaveInUso::ChiaveInUso() { ++t_chiaveInUso.aperture; }

ChiaveInUso::~ChiaveInUso()
{
    if (--t_chiaveInUso.aperture == 0)
        t_chiaveInUso.dimentica();
}

QString GetPercorsoFileChiave()
{
    const QString registrato = PercorsoDaImpostazione(ApriRegistro()->value(kChiaveRegistro).toString());
    if (!registrato.isEmpty())
        return registrato;
    return AggiungiBackslash(QFileInfo(GetPercorsoFileImpostazioni()).absolutePath()) + u"Vorkan.key"_qs;
}

Esito CreaFileChiave()
{
    // A scope may have remembered that there was no key; without this, CifraSegreto would still
    // fail right after the file is made.
    t_chiaveInUso.dimentica();
    const QString percorso = GetPercorsoFileChiave();
    const auto registra = [&] {
        auto registro = ApriRegistro();
        if (registro->value(kChiaveRegistro).toString().isEmpty())
            registro->setValue(kChiaveRegistro, percorso);
        return Esito::riuscito();
    };
    // An existing file is kept as it is, since a new key would make the secrets encrypted with the
    // old one unreadable.
    if (QFileInfo::exists(percorso))
        return registra();
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QByteArray chiave(kLunghezzaChiave, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(chiave.data()), kLunghezzaChiave) != 1)
        return Esito::fallito(u"Impossibile generare la chiave dell'installazione."_qs);
    Descrittore f;
    // O_EXCL fails if the file appeared after the check above, so a key just made by another
    // process is not overwritten.
    f.fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (f.fd < 0)
        return Esito::fallito(u"Impossibile creare il file "_qs + percorso, QString::fromLocal8Bit(strerror(errno)));
    const bool scritto = ::write(f.fd, chiave.constData(), kLunghezzaChiave) == kLunghezzaChiave && ::fsync(f.fd) == 0;
    chiave.fill('\0');
    if (!scritto) {
        // Taken before close and remove, which may change errno.
        const QString errore = QString::fromLocal8Bit(strerror(errno));
        ::close(f.fd);
        f.fd = -1;
        QFile::remove(percorso);
        return Esito::fallito(u"Impossibile creare il file "_qs + percorso, errore);
    }
    return registra();
}

// The buffer is laid out as nonce, cipher text, tag. GCM keeps the length of the text, so "abc"
// takes 12 + 3 + 16 = 31 bytes, 44 characters of Base64 and 52 with the prefix.
std::optional<QString> CifraSegreto(const QString &segreto)
{
    std::optional<QByteArray> chiave = LeggiChiave();
    if (!chiave)
        return std::nullopt;
    const QByteArray chiaro = segreto.toUtf8();
    QByteArray out(kLunghezzaNonce + chiaro.size() + kLunghezzaTag, Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    auto *cifrato = nonce + kLunghezzaNonce;
    Contesto c;
    int n = 0;
    int fine = 0;
    // The nonce is drawn anew at each call, as GCM must not repeat one under the same key; the
    // same secret thus gives a different text each time. The tag exists only after EncryptFinal.
    const bool ok = c.ctx && RAND_bytes(nonce, kLunghezzaNonce) == 1
        && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(chiave->constData()), nonce)
            == 1
        && EVP_EncryptUpdate(c.ctx, cifrato, &n, reinterpret_cast<const unsigned char *>(chiaro.constData()),
                             int(chiaro.size()))
            == 1
        && EVP_EncryptFinal_ex(c.ctx, cifrato + n, &fine) == 1
        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kLunghezzaTag, cifrato + chiaro.size()) == 1;
    chiave->fill('\0');
    if (!ok)
        return std::nullopt;
    return kPrefisso + QString::fromLatin1(out.toBase64());
}

std::optional<QString> DecifraSegreto(const QString &cifrato)
{
    if (!cifrato.startsWith(kPrefisso))
        return std::nullopt;
    QByteArray dati = QByteArray::fromBase64(cifrato.mid(kPrefisso.size()).toLatin1());
    // Below 28 bytes the nonce and tag do not fit and lunghezza would be negative; exactly 28 is
    // an encrypted empty text.
    if (dati.size() < kLunghezzaNonce + kLunghezzaTag)
        return std::nullopt;
    std::optional<QByteArray> chiave = LeggiChiave();
    if (!chiave)
        return std::nullopt;
    const qsizetype lunghezza = dati.size() - kLunghezzaNonce - kLunghezzaTag;
    auto *nonce = reinterpret_cast<unsigned char *>(dati.data());
    auto *testo = nonce + kLunghezzaNonce;
    auto *tag = testo + lunghezza;
    QByteArray chiaro(lunghezza, Qt::Uninitialized);
    Contesto c;
    int n = 0;
    int fine = 0;
    // The tag must be set before DecryptFinal, which compares it: with another key or altered data
    // it fails, and the bytes already in chiaro are dropped.
    const bool ok = c.ctx
        && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(chiave->constData()), nonce)
            == 1
        && EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char *>(chiaro.data()), &n, testo, int(lunghezza)) == 1
        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kLunghezzaTag, tag) == 1
        && EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char *>(chiaro.data()) + n, &fine) == 1;
    chiave->fill('\0');
    if (!ok)
        return std::nullopt;
    return QString::fromUtf8(chiaro);
}

std::span<const ColonnaSegreta> ColonneSegrete()
{
    static constexpr ColonnaSegreta kColonne[] = {
        {u"PERSONALIZZAZIONI", u"POR_PSW", u"Portale - password"},
        {u"PERSONALIZZAZIONI", u"POR_PFT", u"Portale - password FTP"},
        {u"SETTING_EMAIL", u"PASSWOR", u"Posta elettronica - password SMTP"},
        {u"SETTING_EMAIL", u"PASSWOR_IMAP", u"Posta elettronica - password IMAP"},
        {u"AZIENDE", u"POR_PSW", u"Portale aziende - password", u"aziende"},
    };
    return kColonne;
}

QString MessaggioSegretoIlleggibile(const QString &tabella, const QString &colonna)
{
    QString impostazione = colonna;
    // Both names must match, as POR_PSW is in two tables: with AZIENDE it gives "Portale aziende -
    // password". A pair not listed keeps the column name.
    for (const ColonnaSegreta &c : ColonneSegrete())
        if (tabella == QStringView(c.tabella) && colonna == QStringView(c.colonna))
            impostazione = QString::fromUtf16(c.impostazione);
    return u"La password "_qs + impostazione
        + u" non è leggibile con la chiave di questa installazione: inserirla di nuovo nelle Personalizzazioni."_qs;
}

Segreto::Segreto(const QString &memorizzato, FormaPrecedente precedente)
    : m_memorizzato(memorizzato)
    , m_cifrato(memorizzato.startsWith(kPrefisso))
{
    // precedente is called just for texts without the prefix, never for an encrypted one that
    // fails to open.
    if (m_cifrato) {
        const std::optional<QString> chiaro = DecifraSegreto(memorizzato);
        m_illeggibile = !chiaro;
        m_inChiaro = chiaro.value_or(QString());
    } else
        m_inChiaro = precedente ? precedente(memorizzato) : memorizzato;
}

Segreto Segreto::Scritto(const QString &inChiaro, const QString &memorizzato)
{
    Segreto s;
    s.m_memorizzato = memorizzato;
    s.m_inChiaro = inChiaro;
    s.m_cifrato = memorizzato.startsWith(kPrefisso);
    return s;
}

// An unchanged plain text gives false, so that it gets stored again encrypted. An unreadable one
// reads as empty, so PuoRestare("") is true and a field left blank does not cost the stored
// secret.
bool Segreto::PuoRestare(const QString &inChiaro) const
{
    return !IsCambiato(inChiaro) && (m_cifrato || m_memorizzato.isEmpty());
}

std::optional<QString> Segreto::DaMemorizzare(const QString &inChiaro)
{
    if (inChiaro.isEmpty())
        return QString();
    return CifraSegreto(inChiaro);
}

std::optional<QString> LeggiSegretoRegistro(const QString &chiave, const RichiestaSegreto &richiesta)
{
    const QString cifrato = ApriRegistro()->value(chiave).toString();
    if (!cifrato.isEmpty()) {
        if (std::optional<QString> s = DecifraSegreto(cifrato))
            return s;
    }
    if (!richiesta)
        return std::nullopt;
    std::optional<QString> s = richiesta();
    // The answer is returned only once stored; it overwrites a value that this key does not open.
    if (!s || s->isEmpty() || !ScriviSegretoRegistro(chiave, *s))
        return std::nullopt;
    return s;
}

Esito ScriviSegretoRegistro(const QString &chiave, const QString &segreto)
{
    if (Esito e = CreaFileChiave(); !e)
        return e;
    const std::optional<QString> cifrato = CifraSegreto(segreto);
    if (!cifrato)
        return Esito::fallito(u"Impossibile cifrare la password con la chiave dell'installazione."_qs);
    auto registro = ApriRegistro();
    registro->setValue(chiave, *cifrato);
    registro->sync();
    if (registro->status() != QSettings::NoError)
        return Esito::fallito(u"Impossibile salvare le impostazioni."_qs);
    return Esito::riuscito();
}

} // namespace vorkan::core
