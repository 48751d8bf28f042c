#include "core/files/documentiprotetti.h"

#include "core/base/notificatore.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/registro.h"
#include "core/files/segreti.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <memory>

namespace vorkan::core {

namespace {

struct Coppia {
    const char16_t *piana;
    const char16_t *protetta;
};

// DOCX and XLSX: the office output takes the place of DOC and XLS.
constexpr std::array<Coppia, 15> kEstensioni{{
    {u"RTF", u"RTFZS"},
    {u"DOC", u"DOCZS"},
    {u"PDF", u"PDFZS"},
    {u"XLS", u"XLSZS"},
    {u"JPG", u"JPGZS"},
    {u"JPEG", u"JPEGZS"},
    {u"BMP", u"BMPZS"},
    {u"GIF", u"GIFZS"},
    {u"TIF", u"TIFZS"},
    {u"PNG", u"PNGZS"},
    {u"TXT", u"TXTZS"},
    {u"FDB", u"FDBZS"},
    {u"ODT", u"ODTZS"},
    {u"DOCX", u"DOCXZS"},
    {u"XLSX", u"XLSXZS"},
}};

const QString kChiavePassword = u"PasswordDocumentiProtetti"_qs;
RichiestaPasswordDocumenti *g_richiesta = nullptr;

// The extensions are upper-case ASCII starting with '.', which no other character matches in
// any case: only the name's dots are tried, without copying it, as the document lists ask
// this of every file they show.
bool ContieneUna(const QString &file, std::initializer_list<const char16_t *> estensioni)
{
    const QStringView nome(file);
    for (qsizetype punto = nome.indexOf(u'.'); punto >= 0; punto = nome.indexOf(u'.', punto + 1)) {
        const QStringView coda = nome.sliced(punto);
        if (std::any_of(estensioni.begin(), estensioni.end(),
                        [&](const char16_t *e) { return coda.startsWith(QStringView(e), Qt::CaseInsensitive); }))
            return true;
    }
    return false;
}

} // namespace

QString GetEstensioneProtetta(const QString &estensione)
{
    for (const Coppia &c : kEstensioni) {
        if (estensione == QStringView(c.piana))
            return QString::fromUtf16(c.protetta);
    }
    return {};
}

QString GetEstensioneNonProtetta(const QString &estensione)
{
    for (const Coppia &c : kEstensioni) {
        if (estensione == QStringView(c.protetta))
            return QString::fromUtf16(c.piana);
    }
    return {};
}

bool IsEstensioneProteggibile(const QString &file)
{
    return !GetEstensioneProtetta(QFileInfo(file).suffix()).isEmpty();
}

bool IsDocumentoProtetto(const QString &file) { return !GetEstensioneNonProtetta(QFileInfo(file).suffix()).isEmpty(); }

Esito ProteggiDocumentoScritto(QString &percorso)
{
    const QString scritto = percorso;
    if (ProteggiDocumento(percorso))
        return Esito::riuscito();
    qCWarning(registroFile).noquote() << "written document not protected, removed:" << scritto;
    QFile::remove(scritto);
    return Esito::fallito(u"Impossibile proteggere il documento "_qs + scritto);
}

bool ProteggiDocumento(QString &percorso)
{
    const QFileInfo documento(percorso);
    // An extension without a protected form would give an archive named "name.".
    const QString estensione = GetEstensioneProtetta(documento.suffix().toUpper());
    if (!documento.isFile() || estensione.isEmpty())
        return false;
    const std::optional<QString> password = GetPasswordDocumentiProtetti();
    const std::optional<QByteArray> hash = ImprontaSha256File(percorso);
    if (!password || !hash)
        return false;
    const QByteArray pwd = password->toUtf8();
    const QString archivio = documento.path() + u'/' + documento.completeBaseName() + u'.' + estensione;
    const QString nomeVoce = documento.fileName();
    const QByteArray nomeVoceUtf8 = nomeVoce.toUtf8();

    QString errore;
    Zip z = ApriZip(archivio, ZIP_CREATE, errore);
    if (!z)
        return false;
    zip_source_t *sorgente = zip_source_file(z.get(), QFile::encodeName(percorso).constData(), 0, -1);
    if (!sorgente)
        return false;
    // A copy extracted with its extension in capitals goes back in place of its entry.
    zip_int64_t indice = zip_name_locate(z.get(), nomeVoceUtf8.constData(), ZIP_FL_NOCASE);
    if (indice >= 0) {
        if (zip_file_replace(z.get(), zip_uint64_t(indice), sorgente, 0) != 0) {
            zip_source_free(sorgente);
            return false;
        }
        if (QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(indice), 0)) != nomeVoce
            && zip_file_rename(z.get(), zip_uint64_t(indice), nomeVoceUtf8.constData(), ZIP_FL_ENC_UTF_8) != 0)
            return false;
    } else {
        indice = zip_file_add(z.get(), nomeVoceUtf8.constData(), sorgente, ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            zip_source_free(sorgente);
            return false;
        }
    }
    if (zip_file_set_encryption(z.get(), zip_uint64_t(indice), ZIP_EM_AES_256, pwd.constData()) != 0
        || zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_DEFLATE, 6) != 0)
        return false;
    // libzip writes a temporary file and renames it over the archive.
    if (zip_close(z.get()) != 0)
        return false;
    z.release();

    if (!VerificaZipFile(archivio, nomeVoce, pwd, *hash) || !QFile::remove(percorso))
        return false;
    percorso = archivio;
    return true;
}

QString SproteggiDocumento(const QString &percorsoProtetto, bool nellaTemp, bool ricorda, bool silenzioso)
{
    const QFileInfo archivio(percorsoProtetto);
    QString errore;
    const auto fallito = [&] {
        if (silenzioso) {
            qCWarning(registroFile).noquote() << "protected file not extracted:" << percorsoProtetto << errore;
            return QString();
        }
        MostraMessaggio(u"File protetto non estrapolato correttamente."_qs + u"\r\n"_qs + percorsoProtetto, {mbOk},
                        TipoMessaggio::Informazioni, errore);
        return QString();
    };
    const QString cartella = nellaTemp ? GetCartellaTempWindows() : archivio.path() + u'/';
    if (cartella.isEmpty())
        return fallito();
    const QString nomePiano = archivio.completeBaseName() + u'.' + GetEstensioneNonProtetta(archivio.suffix());
    const std::optional<QString> password = GetPasswordDocumentiProtetti();
    if (!password)
        return fallito();
    Zip z = ApriZip(percorsoProtetto, ZIP_RDONLY | ZIP_CHECKCONS, errore);
    if (!z)
        return fallito();
    const zip_int64_t indice = zip_name_locate(z.get(), nomePiano.toUtf8().constData(), ZIP_FL_NOCASE);
    if (indice < 0) {
        errore = QString::fromUtf8(zip_strerror(z.get()));
        return fallito();
    }
    const QString destinazione = cartella + nomePiano;
    QSaveFile out(destinazione);
    if (!out.open(QIODevice::WriteOnly)) {
        errore = out.errorString();
        return fallito();
    }
    const bool letto = LeggiVoceZip(
        z.get(), zip_uint64_t(indice), password->toUtf8(),
        [&](const char *d, qint64 n) { return out.write(d, n) == n; }, errore);
    if (!letto || !out.commit()) {
        if (errore.isEmpty())
            errore = out.errorString();
        out.cancelWriting();
        return fallito();
    }
    if (ricorda && !DocumentiDaProteggere.contains(destinazione)) {
        DocumentiDaProteggere.append(destinazione);
        // On disk at once: a crash must not leave the plain copy forgotten.
        SalvaDocumentiDaProteggere();
    }
    return destinazione;
}

bool IsFilePdf(const QString &file) { return ContieneUna(file, {u".PDF", u".PDFZS"}); }
bool IsFileDoc(const QString &file) { return ContieneUna(file, {u".DOC", u".DOCZS"}); }
bool IsFileImmagine(const QString &file)
{
    return ContieneUna(file,
                       {u".JPG", u".JPGZS", u".JPEG", u".JPEGZS", u".BMP", u".BMPZS", u".GIF", u".GIFZS", u".TIF",
                        u".TIFZS", u".PNG", u".PNGZS"});
}
bool IsFileXls(const QString &file) { return ContieneUna(file, {u".XLS", u".XLSZS"}); }
bool IsFileRtf(const QString &file) { return ContieneUna(file, {u".RTF"}); }
bool IsFileVisualizzabile(const QString &file)
{
    return IsFilePdf(file) || IsFileDoc(file) || IsFileImmagine(file) || IsFileXls(file) || IsFileRtf(file);
}

bool IsEstensioneDocumentoAmmessa(const QString &file)
{
    static const QStringList ammesse{u"PDF"_qs, u"DOC"_qs, u"DOCX"_qs, u"XLS"_qs, u"XLSX"_qs, u"RTF"_qs, u"JPG"_qs,
                                     u"JPEG"_qs, u"BMP"_qs, u"GIF"_qs, u"TIF"_qs, u"TIFF"_qs, u"PNG"_qs};
    const qsizetype punto = file.lastIndexOf(u'.');
    if (punto < 0 || file.indexOf(u'/', punto) >= 0)
        return false;
    QString estensione = file.mid(punto + 1).toUpper();
    if (estensione.endsWith(u"ZS"_qs))
        estensione.chop(2);
    return ammesse.contains(estensione);
}

void RegistraRichiestaPasswordDocumenti(RichiestaPasswordDocumenti *implementazione) { g_richiesta = implementazione; }

RichiestaPasswordDocumenti *GetRichiestaPasswordDocumenti() { return g_richiesta; }

std::optional<QString> GetPasswordDocumentiProtetti()
{
    RichiestaSegreto richiesta;
    if (g_richiesta)
        richiesta = [] { return g_richiesta->Chiedi(); };
    return LeggiSegretoRegistro(kChiavePassword, richiesta);
}

Esito ImpostaPasswordDocumentiProtetti(const QString &password)
{
    return ScriviSegretoRegistro(kChiavePassword, password);
}

QString GetPercorsoDocumentiDaProteggere()
{
    const QString cartella = GetCartellaUtenteApplicazione();
    return cartella.isEmpty() ? QString() : cartella + u"DocumentiDaProteggere.txt"_qs;
}

void RecuperaDocumentiDaProteggere()
{
    QFile f(GetPercorsoDocumentiDaProteggere());
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    for (const QString &riga : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (QFileInfo::exists(riga) && !DocumentiDaProteggere.contains(riga))
            DocumentiDaProteggere.append(riga);
    }
}

void SalvaDocumentiDaProteggere()
{
    const QString file = GetPercorsoDocumentiDaProteggere();
    if (file.isEmpty())
        return;
    if (DocumentiDaProteggere.isEmpty()) {
        QFile::remove(file);
        return;
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(DocumentiDaProteggere.join(u'\n').toUtf8() + '\n');
    (void)f.commit();
}

} // namespace vorkan::core
