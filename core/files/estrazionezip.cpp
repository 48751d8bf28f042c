#include "core/files/archiviozip.h"
#include "core/files/impostazioni.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace vorkan::core {

namespace {

// A full backup holds the database file and every employee's documents.
constexpr qint64 kVociPredefinite = 500000;
constexpr qint64 kBytePredefiniti = qint64(256) << 30;
// An office document or a spreadsheet, read whole into memory.
constexpr qint64 kVociInMemoria = 10000;
constexpr qint64 kByteInMemoria = qint64(512) << 20;

qint64 LimiteImpostato(const QString &nome, qint64 predefinito)
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    if (!impostazioni)
        return predefinito;
    bool ok = false;
    const qint64 valore = impostazioni->TestoAnnidato(u"Archivi"_qs, nome).trimmed().toLongLong(&ok);
    return ok && valore > 0 ? valore : predefinito;
}

// The entry's name as a relative path with '/', or empty when it may not be extracted.
QString PercorsoAmmesso(const QString &nome)
{
    QString percorso = nome;
    percorso.replace(u'\\', u'/');
    if (percorso.isEmpty() || percorso.startsWith(u'/'))
        return {};
    static const QRegularExpression unita(u"^[A-Za-z]:"_qs);
    if (unita.match(percorso).hasMatch())
        return {};
    for (const QChar c : percorso) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    QStringList parti = percorso.split(u'/', Qt::SkipEmptyParts);
    parti.removeAll(u"."_qs);
    if (parti.isEmpty() || parti.contains(u".."_qs))
        return {};
    return parti.join(u'/');
}

bool IsCollegamento(zip_t *z, zip_uint64_t indice)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t attributi = 0;
    if (zip_file_get_external_attributes(z, indice, 0, &sistema, &attributi) != 0)
        return false;
    return sistema == ZIP_OPSYS_UNIX && ((attributi >> 16) & S_IFMT) == S_IFLNK;
}

EsitoEstrazione Fallita(EsitoEstrazione::Tipo tipo, const QString &messaggio, int erroreZip = 0)
{
    EsitoEstrazione e;
    e.tipo = tipo;
    e.messaggio = messaggio;
    e.erroreZip = erroreZip;
    return e;
}

// Moves the extracted tree into the destination, file by file, so that an existing
// folder keeps what the archive does not replace.
bool Sposta(const QString &da, const QString &a, const QStringList &file, QString &errore)
{
    for (const QString &relativo : file) {
        const QString origine = da + u'/' + relativo;
        const QString arrivo = a + u'/' + relativo;
        if (!QDir().mkpath(QFileInfo(arrivo).absolutePath())) {
            errore = u"Impossibile creare la cartella di "_qs + arrivo;
            return false;
        }
        if (QFileInfo(arrivo).isDir() || (QFileInfo::exists(arrivo) && !QFile::remove(arrivo))
            || !QFile::rename(origine, arrivo)) {
            errore = u"Impossibile scrivere il file "_qs + arrivo;
            return false;
        }
    }
    return true;
}

} // namespace

LimitiEstrazione LimitiEstrazioneInstallazione()
{
    return {LimiteImpostato(u"VociMassime"_qs, kVociPredefinite), LimiteImpostato(u"ByteMassimi"_qs, kBytePredefiniti)};
}

LimitiEstrazione LimitiInMemoriaInstallazione()
{
    return {LimiteImpostato(u"VociMassimeInMemoria"_qs, kVociInMemoria),
            LimiteImpostato(u"ByteMassimiInMemoria"_qs, kByteInMemoria)};
}

EsitoEstrazione EstraiZipSicuro(const QString &archivio, const QString &destinazione, const QByteArray &password,
                                const LimitiEstrazione &limiti)
{
    using Tipo = EsitoEstrazione::Tipo;
    QString errore;
    const Zip z = ApriZip(archivio, ZIP_RDONLY, errore);
    if (!z)
        return Fallita(Tipo::ArchivioNonValido, u"Il file "_qs + archivio + u" non è un archivio valido: "_qs + errore);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    if (n > limiti.voci)
        return Fallita(Tipo::LimiteSuperato, u"L'archivio "_qs + archivio + u" contiene più di "_qs
                                                 + QString::number(limiti.voci) + u" voci."_qs);

    // Every name is checked before anything is written.
    QStringList percorsi;
    QList<bool> cartelle;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char *grezzo = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!grezzo)
            return Fallita(Tipo::ArchivioNonValido, u"Il file "_qs + archivio + u" non è un archivio valido: "_qs
                                                        + QString::fromUtf8(zip_strerror(z.get())));
        const QString nome = QString::fromUtf8(grezzo);
        // Guessed as the DOS code page, a control byte reads as a picture character.
        const char *byte = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const bool controllo = byte && std::any_of(byte, byte + std::strlen(byte), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        });
        const QString percorso = controllo ? QString() : PercorsoAmmesso(nome);
        if (percorso.isEmpty() || IsCollegamento(z.get(), zip_uint64_t(i)))
            return Fallita(Tipo::VoceNonAmmessa, u"Voce dell'archivio non ammessa: "_qs + nome);
        percorsi << percorso;
        cartelle << (nome.endsWith(u'/') || nome.endsWith(u'\\'));
    }

    const QString cartella = QDir::cleanPath(QDir(destinazione).absolutePath());
    if (!QDir().mkpath(cartella))
        return Fallita(Tipo::ScritturaFallita, u"Impossibile creare la cartella "_qs + cartella);
    QTemporaryDir temporanea(cartella + u".estrazione-XXXXXX"_qs);
    if (!temporanea.isValid())
        return Fallita(Tipo::ScritturaFallita, u"Impossibile creare la cartella temporanea per "_qs + cartella);
    const QString radice = QDir::cleanPath(temporanea.path());

    EsitoEstrazione esito;
    qint64 scritti = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString destino = QDir::cleanPath(radice + u'/' + percorsi[i]);
        if (!destino.startsWith(radice + u'/'))
            return Fallita(Tipo::VoceNonAmmessa, u"Voce dell'archivio non ammessa: "_qs + percorsi[i]);
        if (cartelle[i]) {
            if (!QDir().mkpath(destino))
                return Fallita(Tipo::ScritturaFallita, u"Impossibile creare la cartella "_qs + destino);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
            return Fallita(Tipo::ScritturaFallita, u"Impossibile creare la cartella di "_qs + destino);
        QFile file(destino);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Fallita(Tipo::ScritturaFallita, u"Impossibile scrivere il file "_qs + destino);
        bool oltre = false;
        bool scritto = true;
        int codice = 0;
        const bool letto = LeggiVoceZip(
            z.get(), zip_uint64_t(i), password,
            [&](const char *dati, qint64 quanti) {
                // The bytes written count, not the sizes the archive claims.
                if (quanti > limiti.byte - scritti) {
                    oltre = true;
                    return false;
                }
                scritti += quanti;
                scritto = file.write(dati, quanti) == quanti;
                return scritto;
            },
            errore, &codice);
        file.close();
        if (oltre)
            return Fallita(Tipo::LimiteSuperato, u"L'archivio "_qs + archivio + u" supera "_qs
                                                     + QString::number(limiti.byte) + u" byte una volta estratto."_qs);
        if (!scritto)
            return Fallita(Tipo::ScritturaFallita, u"Impossibile scrivere il file "_qs + destino);
        if (!letto)
            return Fallita(Tipo::VoceIlleggibile, u"Voce illeggibile ("_qs + percorsi[i] + u"): "_qs + errore, codice);
        esito.file << percorsi[i];
    }
    for (qsizetype i = 0; i < percorsi.size(); ++i) {
        if (cartelle[i] && !QDir().mkpath(cartella + u'/' + percorsi[i]))
            return Fallita(Tipo::ScritturaFallita, u"Impossibile creare la cartella "_qs + cartella + u'/' + percorsi[i]);
    }
    if (!Sposta(radice, cartella, esito.file, errore))
        return Fallita(Tipo::ScritturaFallita, errore);
    return esito;
}

} // namespace vorkan::core
