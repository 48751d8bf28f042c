/*
 * Makes the archive that carries the office database to a portable computer. It works on a
 * physical copy, which is prepared, compacted and zipped with the chosen folders and a version
 * file, while the office database itself gets only the export row or the offline marks. The steps
 * form a chain through one flag: each starts only if those before it succeeded, and each writes
 * its outcome to the same log. Cleaning up, the journal entry and the log file come after the
 * chain and take place on failure too.
 */
#include "exchange/esportazioneportatile.h"

#include "core/base/codici.h"
#include "core/db/copiadatabase.h"
#include "core/db/database.h"
#include "core/db/giornale.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/versione.h"
#include "core/files/archiviocartelle.h"
#include "core/files/cartelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace vorkan::exchange {

using core::Esito;

QStringList AltreConnessioni(core::Database &ufficio)
{
    QStringList altre;
    // Leaves out this program's own connection and those of the database engine itself, which
    // would otherwise show up as other users. A missing remote address becomes an empty text, and
    // the user is then listed without brackets.
    const core::fb::ResultSet rs = ufficio.Seleziona(
        u"SELECT TRIM(MON$USER), TRIM(COALESCE(MON$REMOTE_ADDRESS, '')) FROM MON$ATTACHMENTS"
        " WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const QString indirizzo = rs.valore(i, 1).toString();
        altre << rs.valore(i, 0).toString() + (indirizzo.isEmpty() ? QString() : u" ("_qs + indirizzo + u')');
    }
    return altre;
}

namespace {

QString Ora() { return core::AdessoDiSistema().toString(u"yyyy/MM/dd hh:mm:ss:zzz : "_qs); }

// Writes the steps to the log and tells the caller about those that finish. It holds references,
// so the log and the callback must outlive it; the callback may be empty.
class Passi
{
public:
    Passi(QStringList &log, const std::function<void(const QString &, bool)> &passo)
        : m_log(log)
        , m_passo(passo)
    { }
    void Scrivi(const QString &testo, const QString &esito = {})
    {
        // An empty outcome means success: the step "Compattazione database" is logged as
        // "Compattazione database => OK" after the time, a failed one with its message in place of
        // OK.
        m_log << Ora() + testo + u" => "_qs + (esito.isEmpty() ? u"OK"_qs : esito);
    }
    bool Fine(const QString &didascalia, const Esito &esito)
    {
        Scrivi(didascalia, esito ? QString() : (esito.messaggio + (esito.dettagli.isEmpty() ? QString() : u": "_qs + esito.dettagli)));
        if (m_passo)
            m_passo(didascalia, bool(esito));
        // Gives the outcome back, so that a step can be logged and put into the chain's flag in
        // one statement.
        return bool(esito);
    }

private:
    QStringList &m_log;
    const std::function<void(const QString &, bool)> &m_passo;
};

// The files of the archive, named relative to the root.
QList<core::VoceArchivio> VociPortatile(core::Database &ufficio, const OpzioniEsportazionePortatile &o,
                                        const QString &copia, const QString &nomeCopia, const QString &versione)
{
    const QString root = core::GetCartellaRoot();
    // The database copy lies outside the root, so it gets its name in the archive explicitly; the
    // folders' files get theirs from their place under the root.
    QList<core::VoceArchivio> voci{{copia, u"database/"_qs + nomeCopia}};
    if (o.documenti) {
        for (const AziendaScelta &a : o.aziende) {
            const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, a.codice, 0, &ufficio);
            // A company with no document folder on disk is passed over without an error.
            if (cartella.ok && QFileInfo(cartella.percorso).isDir())
                voci += core::VociCartella(root, cartella.percorso);
        }
    }
    if (o.prototipiImmagini) {
        for (const QString &cartella :
             {core::GetCartellaPrototipi(), core::GetCartellaImmagini(), core::GetCartellaImmaginiDrugTest()}) {
            if (QFileInfo(cartella).isDir())
                voci += core::VociCartella(root, cartella);
        }
    }
    voci << core::VoceArchivio{versione, u"temp/versione.txt"_qs};
    // A folder inside another one (drug-test images under the images) lists its files once.
    QList<core::VoceArchivio> uniche;
    // Entries are compared by their name in the archive, and the first one met is kept in its
    // place.
    QSet<QString> nomi;
    for (const core::VoceArchivio &v : voci) {
        if (nomi.contains(v.nome))
            continue;
        nomi.insert(v.nome);
        uniche << v;
    }
    return uniche;
}

// Whether the office database waits for the disk at each commit; the copy gets the same.
bool ScrittureForzate(core::Database &ufficio)
{
    try {
        return ufficio.Seleziona(u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_qs).valore(0, 0).toInt64() != 0;
    } catch (const core::fb::Error &) {
        // If the setting cannot be read, the copy gets the slower choice that waits for the disk,
        // and the export goes on.
        return true;
    }
}

Esito SegnaAziendeOffline(core::Database &ufficio, const QList<AziendaScelta> &aziende)
{
    QList<int> codici;
    for (const AziendaScelta &a : aziende)
        codici << int(a.codice);
    // With no company there is nothing to mark, and SQL does not allow an empty IN list.
    if (codici.isEmpty())
        return Esito::riuscito();
    try {
        core::ComandoSql cmd(u"UPDATE AZIENDE SET OFFLINE = 'S' WHERE COD_AZI IN "_qs);
        cmd.Elenco(codici);
        ufficio.Esegui(cmd);
        return Esito::riuscito();
    } catch (const core::fb::Error &e) {
        // The database error becomes an outcome, so that the caller can log it as a failed step
        // and still write the journal.
        return Esito::fallito(u"Imposto aziende ad OFFLINE"_qs, e.messaggio());
    }
}

} // namespace

EsitoEsportazionePortatile EseguiEsportazionePortatile(core::Database &ufficio, const OpzioniEsportazionePortatile &o,
                                                      const std::function<void(const QString &, bool)> &passo)
{
    EsitoEsportazionePortatile r;
    Passi passi(r.log, passo);
    const QString nome = o.completo ? u"COMPLETO"_qs : NomeEsportazionePortatile(o.aziende);
    const QString nomeCopia = NomeCopiaPortatile(nome, o.momento.date());
    QList<qint64> codici;
    for (const AziendaScelta &a : o.aziende)
        codici << a.codice;

    // Every temporary file lives in a private folder, gone with it.
    QTemporaryDir privata(QDir(core::GetCartellaTemp()).filePath(u"portatile-XXXXXX"_qs));
    const QString copia = QDir(privata.path()).filePath(nomeCopia);
    const QString temporaneo = QDir(privata.path()).filePath(u"esportazione_temporanea.zip"_qs);
    const auto riga = [&](const QString &testo) { r.log << testo; };

    // If the private folder could not be made, every step is skipped and the export ends as
    // failed, but the journal and the log are still written.
    bool ok = privata.isValid();
    if (ok) {
        passi.Scrivi(u"Prima di CopiaFileDB"_qs);
        passi.Scrivi(u"File sorgente : "_qs + ufficio.DatabaseName());
        passi.Scrivi(u"File destinazione : "_qs + nomeCopia);
        ok = passi.Fine(u"GBak - Bck e Rst"_qs,
                        core::CopiaDatabaseFisica(ufficio.Parametri(), copia, privata.path(), riga));
    }
    if (ok) {
        passi.Scrivi(u"Prima di CancellazioneAziende, il filtro aziende è : "_qs + TestoCodiciAziende(o.aziende));
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = copia;
        p.utente = ufficio.Parametri().utente;
        p.charset = ufficio.Parametri().charset;
        db.SetParametri(p);
        // The copy is private until it is in the archive: the preparation's many small commits
        // and the compaction need not each wait for the disk. It gets the office's setting
        // back once compacted.
        Esito esito = core::ScrittureForzateLocali(copia, false);
        if (esito)
            esito = db.Open();
        QStringList istruzioni;
        // A complete export passes an empty list of codes, even if companies were chosen.
        if (esito)
            esito = PreparaDatabasePortatile(db, o.completo ? QList<qint64>{} : codici, o.momento, istruzioni);
        // Closed on failure as well, before the compaction works on the file itself.
        db.Close();
        // Added before the outcome is tested, so the log also shows the statements of a
        // preparation that failed.
        r.log += istruzioni;
        // This row goes to the office database, and only once the copy has been prepared without
        // errors.
        if (esito && o.completo)
            esito = AggiungiRigaExport(ufficio, o.momento);
        ok = passi.Fine(o.completo ? u"Agg.to tabelle export e personalizzazioni"_qs : u"Cancellazione aziende"_qs, esito);
    }
    if (ok) {
        Esito esito = core::CompattaDatabaseLocale(copia, privata.path());
        if (esito)
            esito = core::ScrittureForzateLocali(copia, ScrittureForzate(ufficio));
        ok = passi.Fine(u"Compattazione database"_qs, esito);
    }
    if (ok) {
        passi.Scrivi(u"Prima di CreoFileZip"_qs);
        const QString didascalia = o.documenti ? u"Creazione file zip (database e documenti)"_qs
                                               : u"Creazione file zip (database)"_qs;
        const QString versione = QDir(core::GetCartellaTempRoot()).filePath(u"versione.txt"_qs);
        Esito esito = Esito::riuscito();
        QDir().mkpath(core::GetCartellaTempRoot());
        QFile fv(versione);
        // The write is buffered, so the flush is what brings out a full disk while the error can
        // still be reported.
        if (!fv.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || fv.write((core::TestoVersioneFile() + u"\r\n"_qs).toUtf8()) < 0 || !fv.flush())
            esito = Esito::fallito(u"Impossibile scrivere il file "_qs + versione, fv.errorString());
        fv.close();
        const QList<core::VoceArchivio> voci = VociPortatile(ufficio, o, copia, nomeCopia, versione);
        if (esito)
            esito = core::ScriviArchivio(temporaneo, voci);
        // The archive is checked against the same list it was written from while still in the
        // private folder, so a bad one never reaches the destination.
        if (esito)
            esito = core::VerificaArchivio(temporaneo, voci);
        if (esito) {
            // QFile::copy does not overwrite, so an older archive must go first; it is removed
            // only now that a checked replacement is ready.
            QFile::remove(o.archivio);
            if (!QFile::copy(temporaneo, o.archivio))
                esito = Esito::fallito(u"Errore occorso durante la copia del file "_qs + temporaneo + u" in \""_qs
                                       + o.archivio + u"\"."_qs);
            else if (QFileInfo(o.archivio).size() != QFileInfo(temporaneo).size())
                esito = Esito::fallito(u"Errore occorso durante la copia del file "_qs + temporaneo + u" in \""_qs
                                           + o.archivio + u"\".\r\n"_qs,
                                       u"Il file è di dimensione 0 byte"_qs);
            // Nothing incomplete may stay under the final name, where it could be taken for a good
            // archive.
            if (!esito)
                QFile::remove(o.archivio);
        }
        ok = passi.Fine(didascalia, esito);
    }
    QFile::remove(copia);
    QFile::remove(temporaneo);
    // Done last, so that companies are not marked offline in the office without an archive that
    // holds them. If the marking fails the archive stays, but the export is reported as failed. A
    // complete export marks none.
    if (ok && !o.completo) {
        passi.Scrivi(u"Prima di ImpostoCampoAziendeOffLine"_qs);
        ok = passi.Fine(u"Imposto aziende ad OFFLINE"_qs, SegnaAziendeOffline(ufficio, o.aziende));
    }
    r.ok = ok;
    const QString descrizione = u"Esportazione aziende da Fisso a Portatile"_qs;
    // The journal gets the whole log, for success and failure alike.
    core::ScriviGiornale(core::OperazioneGiornale::EsportazioneVersoPortatile,
                         descrizione + (ok ? u" : OK"_qs : u" : CON ERRORI"_qs), r.log.join(u"\r\n"_qs), &ufficio);
    r.fileLog = QDir(core::GetCartellaTemp())
                    .filePath(u"esportazione_"_qs + core::AdessoDiSistema().toString(u"yyyyMMddhhmmss"_qs) + u".log"_qs);
    QFile fl(r.fileLog);
    // A log file that cannot be opened does not change the result, since the same lines are in
    // r.log and were passed to the journal.
    if (fl.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fl.write(r.log.join(u"\r\n"_qs).toUtf8() + "\r\n");
    return r;
}

} // namespace vorkan::exchange
