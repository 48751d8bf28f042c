/*
 * The restore itself and the checks around it, with no dialogs: outcomes and texts go back to the
 * windows, which show them. Before a run, archive names are split and dated to find newer backups
 * beside the chosen one. Ripristina then joins a part set if needed, extracts into a folder aside,
 * checks every entry and every database there, and only then moves the files into place.
 * Afterwards the restored files are examined for passwords this installation cannot read and, for
 * imports, for the version they came from.
 */
#include "tools/ripristino.h"

#include "core/db/catalogo.h"
#include "core/db/copiadatabase.h"
#include "core/db/database.h"
#include "core/files/archiviocartelle.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace vorkan::tools {

using core::Esito;

// "Studio_05032024.zip" gives base "Studio_05032024" and extension ".zip"; the raw part
// "Studio_05032024.001" gives the same base and ".001". Other names are split at their last dot,
// and a name without one has an empty extension.
NomeArchivio DividiNomeArchivio(const QString &file)
{
    const QString nome = QFileInfo(file).fileName();
    NomeArchivio n;
    if (nome.contains(u".zip"_qs)) {
        n.base = QString(nome).remove(u".zip"_qs);
        n.estensione = u".zip"_qs;
    } else if (nome.contains(u".0"_qs)) {
        n.estensione = u'.' + QFileInfo(nome).suffix();
        n.base = QString(nome).remove(n.estensione);
    } else {
        n.base = QFileInfo(nome).completeBaseName();
        n.estensione = QFileInfo(nome).suffix().isEmpty() ? QString() : u'.' + QFileInfo(nome).suffix();
    }
    return n;
}

// The last eight characters are read as day, month and year: "Studio_05032024" is 5 March 2024.
// "Studio_31022024" passes the digit test but is no real date, so it counts as undated.
std::optional<QDate> DataDelBackup(const QString &base)
{
    if (base.size() < 8)
        return std::nullopt;
    const QString cifre = base.right(8);
    for (QChar c : cifre)
        if (!c.isDigit())
            return std::nullopt;
    const QDate d = QDate::fromString(cifre, u"ddMMyyyy"_qs);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// False also when the chosen name carries no date, as there is nothing to compare with.
bool EsistonoBackupPiuRecenti(const QString &file, bool ancheVersoPortatile)
{
    const NomeArchivio scelto = DividiNomeArchivio(file);
    if (!ancheVersoPortatile && scelto.base.contains(u"_FISSO_TO_PORTATILE"_qs))
        return false;
    const std::optional<QDate> data = DataDelBackup(scelto.base);
    if (!data)
        return false;
    // The same database: the base without "_ddmmyyyy".
    const QString database = scelto.base.left(scelto.base.size() - 8);
    const QDir cartella = QFileInfo(file).absoluteDir();
    for (const QString &nome : cartella.entryList(QDir::Files)) {
        if (nome == QFileInfo(file).fileName())
            continue;
        const NomeArchivio altro = DividiNomeArchivio(nome);
        // For "Studio_05032024" the prefix compared is "Studio_", and equal length leaves room for
        // exactly eight more characters, which keeps "Studio_Due_06032024" out. Equal extensions
        // match a part ".001" only with another ".001", so the other parts of a set are not taken
        // for backups of their own.
        if (altro.estensione != scelto.estensione || altro.base.size() != scelto.base.size()
            || !altro.base.startsWith(database))
            continue;
        const std::optional<QDate> d = DataDelBackup(altro.base);
        // Compared as dates, not as text: 01042024 is later than 15032024 although it sorts before
        // it. A backup of the same day is not newer.
        if (d && *d > *data)
            return true;
    }
    return false;
}

// The first entry under "database/", with its folder, so that callers can join it to a
// destination. Empty when there is none or the archive does not open: z is then null and the loop
// never starts. Backslashes are turned first, for archives written with Windows separators.
QString NomeDatabaseInArchivio(const QString &archivio)
{
    QString errore;
    core::Zip z = core::ApriZip(archivio, ZIP_RDONLY, errore);
    for (zip_int64_t i = 0; z && i < zip_get_num_entries(z.get(), 0); ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), 0)).replace(u'\\', u'/');
        if (nome.startsWith(u"database/"_qs))
            return nome;
    }
    return {};
}

namespace {

// The top folders an archive may fill: the installation's folders that lie under the root.
QSet<QString> CartelleAmmesse(const QString &root)
{
    QSet<QString> ammesse;
    for (const QString &c : {core::GetCartellaDatabase(), core::GetCartellaDocumenti(), core::GetCartellaPrototipi(),
                             core::GetCartellaImmagini(), core::GetCartellaModulistica(),
                             core::GetCartellaEsportazioni(), core::GetCartellaTempRoot()}) {
        // A folder outside the root shows up as a path starting with ".." or, on another drive, as
        // an absolute one, and is left out. Of the rest only the first part counts: root/temp/x
        // admits "temp".
        const QString relativo = QDir(root).relativeFilePath(c);
        if (!c.isEmpty() && !relativo.startsWith(u".."_qs) && !QDir::isAbsolutePath(relativo))
            ammesse.insert(relativo.section(u'/', 0, 0));
    }
    return ammesse;
}

} // namespace

EsitoRipristino Ripristina(const QString &archivio, const QString &destinazione, const std::function<void(int)> &progresso)
{
    EsitoRipristino r;
    const QString nomeArchivio = QFileInfo(archivio).fileName();
    // Holds the joined part set. Both temporary folders delete themselves when the function
    // returns, so the early returns need no cleanup.
    QTemporaryDir privata(QDir(core::GetCartellaTemp()).filePath(u"ripristino-XXXXXX"_qs));
    if (!privata.isValid()) {
        r.esito = Esito::fallito(u"Impossibile creare la cartella temporanea"_qs, privata.errorString());
        return r;
    }
    // A raw part set is joined first.
    QString sorgente = archivio;
    if (!nomeArchivio.contains(u".zip"_qs) && nomeArchivio.contains(u".0"_qs)) {
        sorgente = QDir(privata.path()).filePath(u"insieme.zip"_qs);
        r.esito = core::RiunisciParti(core::PartiDellInsieme(archivio), sorgente);
        if (!r.esito)
            return r;
    }
    // The gauge marks stages, not bytes: 10 sources ready, 60 extracted, 80 checked, 100 moved.
    // The callback may be empty.
    if (progresso)
        progresso(10);
    // Extracted aside, on the destination's file system, so that the files are moved in.
    QTemporaryDir appoggio(QDir(destinazione).filePath(u".ripristino-XXXXXX"_qs));
    if (!appoggio.isValid()) {
        r.esito = Esito::fallito(u"Impossibile scrivere nella cartella "_qs + destinazione, appoggio.errorString());
        return r;
    }
    const core::EsitoEstrazione estratto = core::EstraiZipSicuro(sorgente, appoggio.path(), {});
    if (!estratto) {
        r.esito = Esito::fallito(estratto.tipo == core::EsitoEstrazione::Tipo::ArchivioNonValido
                                     ? u"Il file "_qs + nomeArchivio + u" non è un archivio zip valido"_qs
                                     : estratto.messaggio,
                                 estratto.messaggio);
        return r;
    }
    if (progresso)
        progresso(60);
    const QString root = destinazione;
    const QSet<QString> ammesse = CartelleAmmesse(root);
    // The logo is the one file admitted by its full relative path, whatever folder it lies in.
    const QString logo = QDir(root).relativeFilePath(core::GetFileLogo());
    // The whole list is checked before the destination's own files are touched, so a single entry
    // outside the admitted folders refuses the entire archive.
    for (const QString &f : estratto.file) {
        if (!ammesse.contains(f.section(u'/', 0, 0)) && f != logo) {
            r.esito = Esito::fallito(u"Voce dell'archivio non ammessa: "_qs + f);
            return r;
        }
    }
    for (const QString &f : estratto.file) {
        if (f.startsWith(u"database/"_qs) && f.endsWith(u".fdb"_qs, Qt::CaseInsensitive)) {
            // Validated while still aside: a database that fails leaves the one now in use where
            // it is.
            const Esito valido = core::ValidaDatabaseLocale(QDir(appoggio.path()).filePath(f));
            if (!valido) {
                r.esito = valido;
                return r;
            }
        }
    }
    if (progresso)
        progresso(80);
    for (const QString &f : estratto.file) {
        const QString da = QDir(appoggio.path()).filePath(f);
        const QString a = QDir(destinazione).filePath(f);
        QDir().mkpath(QFileInfo(a).absolutePath());
        // QFile::rename does not overwrite, so the old file has to go first. r.file grows after
        // each move and thus names only the entries that are in place.
        QFile::remove(a);
        if (!QFile::rename(da, a)) {
            r.esito = Esito::fallito(u"Impossibile scrivere il file "_qs + a);
            return r;
        }
        r.file << f;
    }
    if (progresso)
        progresso(100);
    r.esito = Esito::riuscito();
    return r;
}

QStringList PasswordDiAltraInstallazione(const QString &fileDatabase)
{
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = fileDatabase;
    p.senzaTriggerDatabase = true;
    db.SetParametri(p);
    // A database that does not open gives an empty list, the same as one with nothing to report.
    if (!db.Open())
        return {};
    QStringList righe;
    try {
        for (const core::ColonnaSegreta &c : core::ColonneSegrete()) {
            const QString tabella = QString::fromUtf16(c.tabella);
            const QString colonna = QString::fromUtf16(c.colonna);
            // A database of another structure may lack the column; without this test the SELECT
            // would throw and the catch below would skip the remaining columns too.
            if (!core::EsisteColonna(db, tabella, colonna))
                continue;
            // The condition leaves out NULL as well as empty text, so a password never set is not
            // counted as unreadable.
            const core::fb::ResultSet rs = db.Seleziona(u"SELECT "_qs + colonna + u" FROM "_qs + tabella + u" WHERE "_qs
                                                        + colonna + u" <> ''"_qs);
            int illeggibili = 0;
            for (int i = 0; i < rs.ContaRighe(); ++i)
                illeggibili += core::Segreto(rs.valore(i, 0).toString()).IsIlleggibile() ? 1 : 0;
            if (illeggibili == 0)
                continue;
            QString riga = QString::fromUtf16(c.impostazione);
            // Where perRiga is set the line also tells how many rows are affected: the setting's
            // name, then "di 3" and the perRiga text for three unreadable values. Otherwise the
            // name stands alone.
            if (c.perRiga)
                riga += u" di "_qs + QString::number(illeggibili) + u' ' + QString::fromUtf16(c.perRiga);
            righe << riga;
        }
    } catch (const core::fb::Error &) {
        // A file this check cannot read is left for the program to report when it opens it.
    }
    // Reached after an error too, and the lines gathered before it are still returned.
    db.Close();
    return righe;
}

// Picks the databases by the same test that Ripristina uses to validate them. An empty result
// means there is nothing to tell, and AvvisaPassword then shows no message.
QString AvvisoPasswordRipristinate(const QString &destinazione, const QStringList &file)
{
    QStringList righe;
    for (const QString &f : file)
        if (f.startsWith(u"database/"_qs) && f.endsWith(u".fdb"_qs, Qt::CaseInsensitive))
            righe << PasswordDiAltraInstallazione(QDir(destinazione).filePath(f));
    if (righe.isEmpty())
        return {};
    return u"ATTENZIONE!!! Le seguenti password del database ripristinato sono state salvate con la chiave di "
           u"un'altra installazione e vanno inserite di nuovo:\r\n"_qs
        + righe.join(u"\r\n"_qs);
}

// An empty messaggio means that the versions agree. The text is trimmed, so a line end in the file
// does not matter, but otherwise it must be identical: "1.2" and "1.2.0" differ.
AvvisoVersione ControllaVersione(const QString &fileVersione, const QString &versioneLocale)
{
    QFile f(fileVersione);
    if (!f.open(QIODevice::ReadOnly))
        return {u"ATTENZIONE!!! Non è stato trovato il file per il controllo della versione con quella del server"_qs, {}};
    const QString archivio = QString::fromUtf8(f.readAll()).trimmed();
    if (archivio == versioneLocale)
        return {};
    return {u"ATTENZIONE!!! La versione presente sul portatile NON è la stessa di quella presente sui server.\r\n"
            u"Questo può comportare dei problemi in fase di utilizzo del programma e di successiva esportazione."_qs,
            u"Portatile : "_qs + versioneLocale + u"\r\nServer    : "_qs + archivio};
}

} // namespace vorkan::tools
