/*
 * Builds the archive of a backup or export and picks the folder it goes to. CreaArchivio gathers a
 * list of entries, each a file on disk with its name in the archive: a database copy, company XML
 * and document folders, or the installation's folders, depending on the mode. The list is then
 * measured against the free space, written under a temporary name, verified, split if asked, and
 * renamed last. Problems are shown to the user where they arise, while export errors collect in
 * the caller's list and decide the final outcome. The free-space reader is one replaceable
 * function shared by the whole process.
 */
#include "exchange/archiviobackup.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/copiadatabase.h"
#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/archiviocartelle.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/servizifile.h"
#include "exchange/aziendexml.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace vorkan::exchange {

namespace {

// The connection to the file: the data module's own when it is on this database (a
// server's file is the server's), else the local file in embedded mode.
core::fb::ParametriConnessione ParametriPer(const QString &file)
{
    // User and charset come from the current connection even when it is on another database;
    // without a data module they keep their defaults.
    core::fb::ParametriConnessione p;
    if (const core::Database *dm = core::DatabaseOPredefinito(nullptr)) {
        const core::fb::ParametriConnessione corrente = dm->Parametri();
        p.utente = corrente.utente;
        p.charset = corrente.charset;
        QString percorso = corrente.database;
        // The search for the colon starts at position 2 so that a drive letter's own colon is not
        // taken for the host separator: "srv:C:\dati\a.fdb" is cut at position 3 and gives
        // "C:\dati\a.fdb".
        if (core::Database::IsRemoto(percorso))
            percorso = percorso.mid(percorso.indexOf(u':', 2) + 1);
        // Only the file names are compared, without regard to case, because the server's path need
        // not exist on this machine.
        if (QFileInfo(percorso).fileName().compare(QFileInfo(file).fileName(), Qt::CaseInsensitive) == 0
            && core::Database::IsRemoto(corrente.database))
            return corrente;
    }
    p.database = file;
    return p;
}

// The installation's folders of a backup; each missing one adds its warning, on lines of its own.
void InsiemeBackup(const QString &root, QList<core::VoceArchivio> &voci)
{
    // Missing items do not stop the backup: their warnings are gathered here and shown in one
    // message at the end.
    QString avvertimenti;
    const auto cartella = [&](const QString &percorso, const QString &messaggio) {
        if (!percorso.isEmpty() && QFileInfo(percorso).isDir())
            voci += core::VociCartella(root, percorso);
        else
            avvertimenti += messaggio + u"\r\n"_qs + percorso + u"\r\n"_qs;
    };
    cartella(core::GetCartellaPrototipi(), u"La directory dei prototipi non verrà copiata perchè non trovata."_qs);
    cartella(core::GetCartellaDocumenti(), u"La directory dei documenti non verrà copiata perchè non trovata."_qs);
    const QString logo = core::GetFileLogo();
    // An empty entry name means the logo has no place under the root, so it gets the same warning
    // as a missing file.
    const core::VoceArchivio voceLogo = core::VoceDaRoot(root, logo);
    if (!logo.isEmpty() && QFileInfo(logo).isFile() && !voceLogo.nome.isEmpty())
        voci << voceLogo;
    else
        avvertimenti += u"La posizione del file del logo dei documenti non verrà copiata perchè non trovata.\r\n"_qs + logo + u"\r\n"_qs;
    cartella(core::GetCartellaImmagini(), u"La directory delle immagini non verrà copiata perchè non trovata."_qs);
    cartella(core::GetCartellaModulistica(), u"La directory della modulistica non verrà copiata perchè non trovata."_qs);
    cartella(core::GetCartellaModulisticaPersonale(),
             u"La directory della \"modulistica personale\" non verrà copiata perchè non trovata."_qs);
    if (!avvertimenti.isEmpty())
        core::Informa(u"ATTENZIONE! Sono stati rilevati i seguenti avvertimenti:\r\n"_qs + avvertimenti);
}

// Per company of the file: its exchange XML under "esportazioni/" (mode 2 or xml) and, unless
// xml, its document folder.
void InsiemeAziende(const OpzioniBackup &o, const QString &file, bool xml, const QString &root,
                    QList<core::VoceArchivio> &voci, QStringList &errori)
{
    QList<core::AziendaDatabase> aziende;
    // With change tracking on, only the companies modified since their export are taken; otherwise
    // every company listed in the file.
    const core::Esito elenco = o.tracciaModifiche ? core::AziendeModificateDopoEsportazione(file, aziende)
                                                  : core::ElencoAziendeDatabase(file, aziende);
    if (!elenco) {
        core::Informa(u"ATTENZIONE! Sono stati rilevati i seguenti errori:\r\n"_qs + elenco.messaggio);
        return;
    }
    // A connection of its own, opened on the archived file and passed to each call below that
    // reads company data, so the rows come from that database and not from the current one.
    core::Database separato;
    separato.SetParametri(ParametriPer(file));
    if (!separato.Open()) {
        core::Informa(u"ATTENZIONE! Non è stato possibile connettersi al database "_qs + file);
        return;
    }
    // The document folders follow the settings of the database archived.
    if (std::unique_ptr<records::TR_Personalizzazioni> p = records::CaricaPersonalizzazioni(&separato))
        records::SostituisciPersonalizzazioniCorrenti(std::move(p));
    const QString esportazioni = core::GetCartellaEsportazioni();
    for (const core::AziendaDatabase &a : aziende) {
        // Mode 2 writes the XML whether or not folders are wanted; xml is true only when the XML
        // is wanted alone, and then the folder step below is skipped.
        if (o.modo == 2 || xml) {
            QDir().mkpath(esportazioni);
            QString nome = a.nome;
            // Dots are dropped so that the only one left is that of the extension: "Alfa S.r.l."
            // becomes "Alfa Srl".
            nome.remove(u'.');
            const QString xmlFile = QDir(esportazioni).filePath(
                core::PulisciNomeFile(nome) + u'_' + core::AdessoDiSistema().toString(u"yyyy MM dd hh mm ss"_qs) + u".xml"_qs);
            OpzioniEsportazioneAziende e;
            e.conSottoRecord = e.conStabilimenti = e.conReparti = e.conDipendenti = true;
            e.file = xmlFile;
            e.errori = &errori;
            // A backup holds every visit: a partial one would lose visits on a restore.
            e.visibilita = core::VisibilitaVisite::Tutte();
            EsportaAziendeXml(a.codice, e, &separato);
            const core::VoceArchivio v = core::VoceDaRoot(root, xmlFile);
            // The file on disk decides whether there is an entry; whatever the export adds to
            // errori makes CreaArchivio end with the errors message.
            if (QFileInfo(xmlFile).isFile() && !v.nome.isEmpty())
                voci << v;
        }
        if (!xml) {
            // A company whose folder has no path or does not exist is passed over without a
            // warning.
            const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(true, false, a.codice, 0, &separato);
            if (p.ok && QFileInfo(p.percorso).isDir())
                voci += core::VociCartella(root, p.percorso);
        }
    }
    separato.Close();
}

// Holds the one reader for the process; while it is empty the system is asked instead.
LetturaSpazioLibero &SpazioLibero()
{
    static LetturaSpazioLibero lettura;
    return lettura;
}

// A negative result means the free space is unknown, not that the disk is full.
qint64 LiberiSulDisco(const QString &cartella)
{
    if (SpazioLibero())
        return SpazioLibero()(cartella);
    QStorageInfo disco(cartella);
    return disco.isValid() ? disco.bytesAvailable() : -1;
}

// The stop when the disk of the folder has less room than needed; none when it has enough
// or its free space cannot be read.
std::optional<QString> SpazioMancante(const QString &cartella, qint64 servono)
{
    const qint64 liberi = LiberiSulDisco(cartella);
    if (liberi < 0 || liberi >= servono)
        return std::nullopt;
    constexpr qint64 mb = qint64(1) << 20;
    // The need is rounded up and the free space down, so the message cannot show equal figures:
    // 10.5 MB needed with 10.2 MB free reads 11 against 10.
    return u"Spazio insufficiente sul disco di "_qs + cartella + u": servono circa "_qs
        + QString::number((servono + mb - 1) / mb) + u" MB, liberi "_qs + QString::number(liberi / mb) + u" MB."_qs;
}

// Adds up the sizes on disk before archiving; a file that does not exist counts as 0.
qint64 DimensioneVoci(const QList<core::VoceArchivio> &voci)
{
    qint64 totale = 0;
    for (const core::VoceArchivio &v : voci)
        totale += QFileInfo(v.file).size();
    return totale;
}

} // namespace

// Replaces the reader used by all later space checks; an empty one brings back the system's
// figure.
void ImpostaLetturaSpazioLibero(LetturaSpazioLibero lettura) { SpazioLibero() = std::move(lettura); }

// In mode 0 a text that is not a bare drive is returned as the destination, trimmed: "/mnt/copie"
// is kept, while "E", "E:" and "E:\" are ignored. In those cases, and in the other modes, the last
// ready volume mounted under the user's media folders is chosen, else the desktop.
QString DestinazioneBackup(const QString &letteraBackup, int modo)
{
    const QString lettera = letteraBackup.trimmed();
    const QRegularExpression unita(u"^[A-Za-z](:\\\\?)?$"_qs);
    if (modo == 0 && !lettera.isEmpty() && !unita.match(lettera).hasMatch())
        return lettera;
    const QString utente = qEnvironmentVariable("USER");
    QString ultimo;
    if (!utente.isEmpty()) {
        for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
            const QString radice = v.rootPath();
            if (v.isValid() && v.isReady()
                && (radice.startsWith(u"/media/"_qs + utente + u'/') || radice.startsWith(u"/run/media/"_qs + utente + u'/')))
                ultimo = radice;
        }
    }
    return ultimo.isEmpty() ? core::GetCartellaDesktop() : ultimo;
}

// The result has fatto set only when everything succeeded and errori is empty, so entries already
// in that list on the call count too. After an early stop r.file is empty; after export errors the
// archive stays and is listed, with fatto still false.
EsitoBackup CreaArchivio(const OpzioniBackup &o, QStringList &errori, const std::function<void(int)> &progresso)
{
    EsitoBackup r;
    const QString nome = o.modo == 0 ? u"Backup"_qs : u"Esportazione"_qs;
    // The ending agrees with the Italian noun: "Backup terminato", "Esportazione terminata".
    const QString fine = o.modo == 0 ? u"o"_qs : u"a"_qs;
    const QString nomeFile = QFileInfo(o.fileDatabase).fileName();
    // Only the name of the given database is used; the file itself is looked for in the database
    // folder.
    const QString file = QDir(core::GetCartellaDatabase()).filePath(nomeFile);
    if (!QFileInfo(file).isFile()) {
        core::Informa(u"ATTENZIONE! Il file di database non è reperibile per l'operazione di "_qs + nome + u".\r\n"_qs + nome
                          + u" non effettuat"_qs + fine + u'.',
                      file);
        return r;
    }
    const auto problema = [&](const core::Esito &e) {
        core::Informa(u"ATTENZIONE! Sono occorsi problemi durante l'operazione di "_qs + nome + u" :\r\n"_qs + e.messaggio
                      + (e.dettagli.isEmpty() ? QString() : u"\r\n"_qs + e.dettagli));
    };
    // Only the database copy is made in a private folder, gone with it: the archive and its
    // parts are written straight into the target.
    QTemporaryDir privata(QDir(core::GetCartellaTemp()).filePath(u"backup-XXXXXX"_qs));
    // The folder lasts until this function returns, on every path, which the archive needs because
    // its database entry points to the copy inside it.
    if (!privata.isValid()) {
        problema(core::Esito::fallito(u"Impossibile creare la cartella temporanea"_qs, privata.errorString()));
        return r;
    }
    const QString root = core::GetCartellaRoot();
    const QString cartella = QFileInfo(o.archivio).absolutePath();
    QList<core::VoceArchivio> voci;
    // Mode 2 carries no database. For a 3 GB database the other modes ask for 6 GB free on the
    // temporary disk.
    if (o.modo == 0 || o.modo == 1) {
        // The backup file and the restored copy lie there together for a moment.
        if (const auto manca = SpazioMancante(privata.path(), 2 * QFileInfo(file).size())) {
            core::Informa(*manca);
            return r;
        }
        // The copy goes in a subfolder, where it can keep the database's own file name.
        const QString copia = QDir(privata.path()).filePath(u"copia/"_qs + nomeFile);
        QDir().mkpath(QFileInfo(copia).absolutePath());
        const core::Esito esito = core::CopiaDatabaseConServizi(ParametriPer(file), copia, privata.path());
        if (!esito) {
            problema(esito);
            return r;
        }
        voci << core::VoceArchivio{copia, u"database/"_qs + nomeFile};
    }
    // Mode 0 adds company folders with soloDocumentiAziende, else the installation's folders with
    // copiaDocumenti, else nothing more. Mode 1 adds company folders. Mode 2 adds XML, and the
    // company folders too when copiaDocumenti is set.
    const bool xml = o.copiaDocumenti ? false : o.modo == 2;
    if (o.modo != 0 || o.soloDocumentiAziende)
        InsiemeAziende(o, file, xml, root, voci, errori);
    else if (o.copiaDocumenti)
        InsiemeBackup(root, voci);

    // The archive, and its parts beside it while they are cut, at most twice the entries.
    const bool aBlocchi = o.modo == 0 && o.blocchi;
    // Checked once the entries are complete, since their sizes give the need: 500 MB of entries
    // ask for 1000 MB when the archive is split, 500 MB otherwise.
    if (const auto manca = SpazioMancante(cartella, DimensioneVoci(voci) * (aBlocchi ? 2 : 1))) {
        core::Informa(*manca);
        return r;
    }
    // Written under a name beginning with a dot, checked, and only then given its own name.
    const QString temporaneo = QDir(cartella).filePath(u'.' + QFileInfo(o.archivio).fileName());
    core::Esito esito = core::ScriviArchivio(temporaneo, voci, progresso);
    if (esito)
        esito = core::VerificaArchivio(temporaneo, voci);
    if (!esito) {
        QFile::remove(temporaneo);
        core::Informa(core::MessaggioArchivioIncompleto(), esito.dettagli);
        return r;
    }
    // Without splitting the archive is handled as a single part. After splitting, the list must
    // hold only the parts, since the whole is deleted and the loop below renames every name in it.
    QStringList parti{temporaneo};
    if (aBlocchi) {
        esito = core::DividiInParti(temporaneo, o.dimensioneBlocco, parti);
        QFile::remove(temporaneo);
        if (!esito) {
            core::Informa(core::MessaggioArchivioIncompleto(), esito.messaggio + u"\r\n"_qs + esito.dettagli);
            return r;
        }
    }
    for (const QString &parte : parti) {
        // Dropping the first character removes the dot, so each part name must still begin with
        // it: ".a.zip" becomes "a.zip".
        const QString destinazione = QDir(cartella).filePath(QFileInfo(parte).fileName().mid(1));
        // Qt's rename does not overwrite, so a file already bearing the name has to go first.
        QFile::remove(destinazione);
        if (!QFile::rename(parte, destinazione)) {
            // All parts are delivered or none. If the second of three cannot be renamed, this loop
            // removes the second and third, and the next one removes the first under its final
            // name.
            for (const QString &p : std::as_const(parti))
                QFile::remove(p);
            for (const QString &scritto : std::as_const(r.file))
                QFile::remove(scritto);
            r.file.clear();
            core::Informa(core::MessaggioArchivioIncompleto(), destinazione);
            return r;
        }
        r.file << destinazione;
    }
    if (!errori.isEmpty()) {
        core::Informa(nome + u" terminat"_qs + fine + u" con ERRORI."_qs, errori.join(u"\r\n"_qs));
        return r;
    }
    core::Informa(nome + u" terminat"_qs + fine + u" con SUCCESSO."_qs);
    r.fatto = true;
    return r;
}

} // namespace vorkan::exchange
