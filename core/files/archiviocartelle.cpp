/*
 * Packs folder trees into zip archives with names relative to a root, checks the result and cuts
 * it into numbered parts or joins them again. The usual path is to collect entries with
 * VociCartella, write them with ScriviArchivio and pass the same list to VerificaArchivio, before
 * DividiInParti removes the whole archive. Zip access goes through the helpers of archiviozip,
 * while the parts are plain byte slices that do not depend on the zip format. Failures in writing,
 * checking and cutting share one user message, with the technical reason kept as detail.
 */
#include "core/files/archiviocartelle.h"

#include "core/files/archiviozip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vorkan::core {

namespace {

// Extensions whose content is already compressed: deflating them again only costs time.
bool GiaCompresso(const QString &nome)
{
    static const QSet<QString> estensioni{
        u"gif"_qs, u"png"_qs, u"z"_qs,   u"zip"_qs, u"zoo"_qs, u"arc"_qs, u"lzh"_qs,  u"arj"_qs, u"taz"_qs,
        u"tgz"_qs, u"lha"_qs, u"rar"_qs, u"ace"_qs, u"cab"_qs, u"gz"_qs,  u"gzip"_qs, u"jar"_qs, u"jpg"_qs,
        u"jpeg"_qs, u"7z"_qs, u"mp3"_qs, u"wmv"_qs, u"wma"_qs, u"dvr"_qs, u"avi"_qs};
    // suffix() is the text after the last dot, so "foto.JPG" gives "jpg" and "dati.tar.gz" gives
    // "gz". A name without a dot gives an empty suffix and is deflated.
    return estensioni.contains(QFileInfo(nome).suffix().toLower());
}

} // namespace

VoceArchivio VoceDaRoot(const QString &root, const QString &file)
{
    // With root "/a", "/a/b/c.txt" becomes "b/c.txt" and "/x/c.txt" becomes "../x/c.txt", which
    // the next test turns into an empty name. On Windows a file on another drive stays absolute
    // and is refused too. Testing for "../" with its slash still admits a file called "..dati".
    const QString relativo = QDir(root).relativeFilePath(QFileInfo(file).absoluteFilePath());
    if (relativo.startsWith(u"../"_qs) || relativo == u".."_qs || QDir::isAbsolutePath(relativo))
        return {file, {}};
    return {file, relativo};
}

QList<VoceArchivio> VociCartella(const QString &root, const QString &cartella)
{
    QList<VoceArchivio> voci;
    // Hidden files have to be asked for, while symbolic links are left out. Only files are listed,
    // so an empty folder leaves no trace in the archive.
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const VoceArchivio v = VoceDaRoot(root, it.next());
        if (!v.nome.isEmpty())
            voci << v;
    }
    // The iterator's order depends on the file system; sorting makes the same tree always give the
    // same list.
    std::sort(voci.begin(), voci.end(), [](const VoceArchivio &a, const VoceArchivio &b) { return a.nome < b.nome; });
    return voci;
}

QString MessaggioArchivioIncompleto()
{
    return u"ATTENZIONE! La compressione non è stato completata correttamente.\r\n"
           "Controllare lo spazio su libero disco."_qs;
}

Esito ScriviArchivio(const QString &archivio, const QList<VoceArchivio> &voci, const std::function<void(int)> &progresso)
{
    QString errore;
    Zip z = ApriZip(archivio, ZIP_CREATE | ZIP_TRUNCATE, errore);
    if (!z)
        return Esito::fallito(MessaggioArchivioIncompleto(), errore);
    for (const VoceArchivio &v : voci) {
        // libzip reads the file only during zip_close, so every listed file must stay in place
        // until then. Length -1 means up to its end.
        zip_source_t *sorgente = zip_source_file(z.get(), QFile::encodeName(v.file).constData(), 0, -1);
        if (!sorgente)
            return Esito::fallito(MessaggioArchivioIncompleto(), v.file + u": "_qs + QString::fromUtf8(zip_strerror(z.get())));
        const zip_int64_t indice = zip_file_add(z.get(), v.nome.toUtf8().constData(), sorgente, ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // has to be freed here.
            zip_source_free(sorgente);
            return Esito::fallito(MessaggioArchivioIncompleto(), v.nome + u": "_qs + QString::fromUtf8(zip_strerror(z.get())));
        }
        if (zip_set_file_compression(z.get(), zip_uint64_t(indice), GiaCompresso(v.nome) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     GiaCompresso(v.nome) ? 0 : 6)
            != 0)
            return Esito::fallito(MessaggioArchivioIncompleto(), QString::fromUtf8(zip_strerror(z.get())));
    }
    // Registered before zip_close, because the compression and the writing happen there.
    RegistraAvanzamentoZip(z.get(), progresso);
    // A successful zip_close frees the handle, so z must let go of it afterwards. After a failure
    // the handle is still valid and gives the error text.
    if (zip_close(z.get()) != 0)
        return Esito::fallito(MessaggioArchivioIncompleto(), QString::fromUtf8(zip_strerror(z.get())));
    (void)z.release();
    return Esito::riuscito();
}

Esito VerificaArchivio(const QString &archivio, const QList<VoceArchivio> &voci)
{
    const auto fallito = [&](const QString &motivo) {
        return Esito::fallito(MessaggioArchivioIncompleto(), archivio + u": "_qs + motivo);
    };
    QString errore;
    Zip z = ApriZip(archivio, ZIP_CHECKCONS | ZIP_RDONLY, errore);
    if (!z)
        return fallito(errore);
    QSet<QString> attese;
    for (const VoceArchivio &v : voci)
        attese.insert(v.nome);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    if (n != zip_int64_t(voci.size()))
        return fallito(u"voci diverse da quelle scritte"_qs);
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), 0));
        // Each name is struck off when met, so a second entry of the same name counts as
        // unexpected even if the totals agree.
        if (!attese.remove(nome))
            return fallito(u"voce inattesa "_qs + nome);
        // Reading to the end makes libzip compare the data with the stored CRC.
        if (!LeggiVoceZip(z.get(), zip_uint64_t(i), {}, [](const char *, qint64) { return true; }, errore))
            return fallito(nome + u": "_qs + errore);
    }
    return attese.isEmpty() ? Esito::riuscito() : fallito(u"voci mancanti"_qs);
}

Esito DividiInParti(const QString &archivio, qint64 dimensione, QStringList &parti)
{
    parti.clear();
    QString base = archivio;
    // "copia.zip" gives "copia.001"; any other ending is kept in front of the number.
    if (base.endsWith(u".zip"_qs, Qt::CaseInsensitive))
        base.chop(4);
    QFile ingresso(archivio);
    // A size of zero or less is refused, since the loop below would then create parts without ever
    // advancing in the archive.
    if (dimensione <= 0 || !ingresso.open(QIODevice::ReadOnly))
        return Esito::fallito(MessaggioArchivioIncompleto(), archivio + u": "_qs + ingresso.errorString());
    const auto annulla = [&](const QString &motivo) {
        for (const QString &p : parti)
            QFile::remove(p);
        parti.clear();
        return Esito::fallito(MessaggioArchivioIncompleto(), motivo);
    };
    QByteArray buffer;
    int numero = 0;
    // The body runs at least once, so an empty archive still gives one empty part. With a limit of
    // 10 MiB, 25 MiB gives parts of 10, 10 and 5, and 20 MiB gives exactly two.
    do {
        const QString nome = base + u'.' + QString::number(++numero).rightJustified(3, u'0');
        QFile parte(nome);
        if (!parte.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return annulla(nome + u": "_qs + parte.errorString());
        // Listed as soon as it is created, so that annulla also covers a part that is only half
        // written.
        parti << nome;
        qint64 scritti = 0;
        while (scritti < dimensione && !ingresso.atEnd()) {
            // Reads at most 4 MiB at a time, so memory use does not grow with the part size: a 10
            // MiB part takes 4, 4 and 2.
            buffer = ingresso.read(qMin<qint64>(dimensione - scritti, 4 << 20));
            if (buffer.isEmpty() || parte.write(buffer) != buffer.size())
                return annulla(nome + u": "_qs + parte.errorString());
            scritti += buffer.size();
        }
        // QFile buffers its writes, so a full disk may show only here; the destructor would not
        // report it.
        if (!parte.flush())
            return annulla(nome + u": "_qs + parte.errorString());
    } while (!ingresso.atEnd());
    // Closed before the removal, because Windows does not delete an open file.
    ingresso.close();
    QFile::remove(archivio);
    return Esito::riuscito();
}

QStringList PartiDellInsieme(const QString &parte)
{
    static const QRegularExpression numero(u"\\.(\\d{3})$"_qs);
    const QRegularExpressionMatch m = numero.match(parte);
    if (!m.hasMatch())
        return {parte};
    const QString base = parte.left(m.capturedStart());
    QStringList parti;
    // Counting starts at 001 whichever part was given, so "X.003" also finds the earlier ones, and
    // it ends at the first number not on disk.
    for (int i = 1; QFile::exists(base + u'.' + QString::number(i).rightJustified(3, u'0')); ++i)
        parti << base + u'.' + QString::number(i).rightJustified(3, u'0');
    return parti;
}

Esito RiunisciParti(const QStringList &parti, const QString &destinazione)
{
    QFile uscita(destinazione);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, uscita.errorString());
    // The parts carry no mark of their position, so the order of the list alone decides the
    // content.
    for (const QString &p : parti) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return Esito::fallito(u"Impossibile leggere il file "_qs + p, f.errorString());
        while (!f.atEnd()) {
            const QByteArray b = f.read(4 << 20);
            if (uscita.write(b) != b.size())
                return Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, uscita.errorString());
        }
    }
    return uscita.flush() ? Esito::riuscito()
                          : Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, uscita.errorString());
}

} // namespace vorkan::core
