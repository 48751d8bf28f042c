/*
 * Adds the visit's employee to the reader's SQLite database as a new scan row, and later brings
 * the scan of the visit's day back into the form. Each handler opens the database for one call and
 * leaves the closing to destructors; statements are declared after the connection, so they are
 * finalized before it closes. The export looks for the donor first, then works out the key and
 * inserts the row in one write transaction. The import reads the scan and its lines before it
 * changes the form, then marks the grid, sets time and result, and files the report last.
 */
#include "instruments/droghe/dxlink.h"
#include "instruments/strumenti.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/documents/nomiesami.h"
#include "core/files/documentiprotetti.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita.h"
#include "instruments/droghe/analiti.h"
#include "instruments/registro.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/dxlink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <sqlite3.h>

#include <optional>

namespace vorkan::instruments {

namespace {

// How long SQLite keeps retrying while another connection holds a lock, before a call fails as
// busy.
constexpr int kAttesaOccupatoMs = 5000;

// One statement on DxLink's database, its values bound.
class Istruzione
{
public:
    // A statement that fails to prepare leaves m_st null: nothing is bound, Riga gives false and
    // Errore true, so callers need no separate check after construction.
    Istruzione(sqlite3 *db, const char *sql, const QVariantList &valori) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK)
            return;
        // SQLite numbers parameters from 1, hence i + 1, while the columns read by Testo and
        // Intero count from 0. Integers are bound as integers and all other values as text.
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the UTF-8 buffer is a
        // temporary that dies at the end of the call.
        for (int i = 0; i < valori.size(); ++i) {
            const QVariant &v = valori[i];
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(m_st, i + 1, v.toLongLong());
            else
                sqlite3_bind_text(m_st, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
    }
    ~Istruzione() { sqlite3_finalize(m_st); }
    // A copy would finalize the same statement twice.
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;

    // The next row; false at the end or on an error (Errore() tells).
    bool Riga()
    {
        if (!m_st)
            return false;
        const int r = sqlite3_step(m_st);
        // False from Riga means either the end of the rows or a failure, so the two are told apart
        // here for Errore.
        m_errore = r != SQLITE_ROW && r != SQLITE_DONE;
        return r == SQLITE_ROW;
    }
    // For statements that return no rows: success is reaching the end at once without an error,
    // and a returned row would count as failure.
    bool Esegui() { return !Riga() && !Errore(); }
    bool Errore() const { return !m_st || m_errore; }
    QString Testo(int colonna) const
    {
        // Valid only after Riga has returned true. A NULL column gives a null pointer, which
        // fromUtf8 turns into an empty string.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, colonna)));
    }
    qint64 Intero(int colonna) const { return sqlite3_column_int64(m_st, colonna); }
    bool Nullo(int colonna) const { return sqlite3_column_type(m_st, colonna) == SQLITE_NULL; }
    // The connection keeps only the message of its latest call, so read it before running anything
    // else on the same database.
    QString Messaggio() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_st = nullptr;
    bool m_errore = false;
};

// DxLink's database, open while a handler runs.
class DatabaseDxLink
{
public:
    // Closing a null handle does nothing, so an object whose Apri stopped early is destroyed
    // without harm.
    ~DatabaseDxLink() { sqlite3_close(m_db); }
    // Opens the file and checks that it is DxLink's; an Italian message otherwise.
    bool Apri(const QString &percorso)
    {
        if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
            core::Errore(u"Percorso database non impostato correttamente : \n"_qs + percorso);
            return false;
        }
        // Without the create flag SQLite opens only a file that exists and never makes an empty
        // database at a mistyped path. On failure the handle is normally still set, which lets the
        // message be read here and the destructor release it.
        if (sqlite3_open_v2(percorso.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            core::Errore(u"Non connesso al database : \n"_qs + percorso, QString::fromUtf8(sqlite3_errmsg(m_db)));
            return false;
        }
        sqlite3_busy_timeout(m_db, kAttesaOccupatoMs);
        // Names found in the file are struck off, so what remains is the list of missing tables
        // for the message.
        QStringList mancanti{u"scans"_qs, u"scan_lines"_qs, u"results"_qs, u"users"_qs};
        // SQLite does not read the file when opening it, so a file that is not a database first
        // shows up in this query. That is why its error is checked along with the missing tables.
        Istruzione tabelle(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'", {});
        while (tabelle.Riga())
            mancanti.removeAll(tabelle.Testo(0));
        if (tabelle.Errore() || !mancanti.isEmpty()) {
            const QString difetto = tabelle.Errore() ? tabelle.Messaggio()
                                                     : u"mancano le tabelle "_qs + mancanti.join(u", "_qs);
            core::Errore(u"Il file \"%1\" non è un database di DxLink: %2."_qs.arg(percorso, difetto));
            return false;
        }
        return true;
    }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// Year first and zero-padded, so that comparing the texts in a BETWEEN gives the order of the
// dates.
QString Giorno(const QDate &d) { return d.toString(u"yyyy-MM-dd"_qs); }

// DescrizioneRisultatoDxLink: the result's name upper-cased when exactly one row has it.
QString DescrizioneRisultato(sqlite3 *db, qint64 codice)
{
    // A code with no row and a code with two rows both give an empty string, since neither names
    // one result.
    Istruzione q(db, "SELECT ResultName FROM results WHERE Result = ?", {codice});
    QStringList nomi;
    while (q.Riga())
        nomi.append(q.Testo(0));
    return nomi.size() == 1 ? nomi.first().toUpper() : QString();
}

// Seven values are bound: the first six columns in order, with the given name before the family
// name, then UserID. A change to the columns must be matched in the value list of EsportaDxLink.
// SampleTime goes in empty and so falls outside the day range that ImportaDxLink searches until it
// is filled.
const char *const kInserimento
    = "INSERT INTO scans ( ScanID, DonorID, DonorGivenName, DonorFamilyName, DonorBirthDate, DonorGender, "
      "DonorContactInfo, TestLocName, TestLocAddress, PackageType, LotID, PackageID, ExpirationDate, UserID, "
      "UserRealName, UserTitle, UserOrganizationName, UserOrganizationAddress, SampleTime, SampleTime2, Comments, "
      "OverallResult, Image, Image2, SavedToHL7, FillerOrderNumber) VALUES (?, ?, ?, ?, ?, ?, '', '', '', '', '', '', "
      "'', ?, '', '', '', '', '', '', '', 1, '', '', '', '')";

} // namespace

QString PercorsoDatabaseDxLink(const records::TR_Personalizzazioni &impostazioni)
{
    const QString percorso = impostazioni.GetPATH_DB_DXL();
    if (!percorso.isEmpty())
        return percorso;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"DxLINK/Scans.db"_qs);
}

void EsportaDxLink(forms::TF_Visita &f)
{
    const records::TR_Dipendente *dip = f.Dipendente();
    DatabaseDxLink dx;
    if (!dip || !dx.Apri(PercorsoDatabaseDxLink(f.Impostazioni())))
        return;
    const QString nascita = Giorno(dip->GetDAT_NAS());
    {
        // The two bounds take in the whole day of birth whatever time is stored with it. The inner
        // block finalizes this read before the write transaction begins.
        Istruzione presente(dx.db(),
                            "SELECT DonorID FROM scans WHERE DonorFamilyName = ? AND DonorGivenName = ? AND "
                            "DonorBirthDate BETWEEN ? AND ?",
                            {dip->GetCOGNOME(), dip->GetNOME(), nascita + u" 00:00:00"_qs, nascita + u" 23:59:59"_qs});
        if (presente.Riga()) {
            core::Errore(u"Dipendente "_qs + dip->GetCOGNOME() + u' ' + dip->GetNOME() + u" già presente con codice "_qs
                         + presente.Testo(0));
            return;
        }
    }
    const QString utente = f.Impostazioni().GetNOM_UTE_DXL().trimmed();
    // The key is the highest plus one: DxLink has no generator, so the read and the insert
    // share one write transaction.
    const auto fallito = [&](const QString &messaggio) {
        // The message arrives as a string already taken from the connection, because ROLLBACK
        // would replace it. If BEGIN itself failed there is nothing to roll back, and the error
        // that ROLLBACK returns is ignored.
        sqlite3_exec(dx.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        core::Errore(u"Errore occorso in fase di inserimento del dipendente : \n"_qs + messaggio,
                     QString::fromUtf8(kInserimento));
    };
    // IMMEDIATE takes the write lock now instead of at the insert, so no other connection can add
    // a row between the reading of the maximum and its use.
    if (sqlite3_exec(dx.db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fallito(QString::fromUtf8(sqlite3_errmsg(dx.db())));
        return;
    }
    qint64 chiave = 1;
    {
        Istruzione massimo(dx.db(), "SELECT MAX(ScanID) AS MaxScanId FROM scans", {});
        // MAX over an empty table still returns one row, holding NULL, and the key then stays 1.
        // With a highest ScanID of 41 the new one is 42.
        if (massimo.Riga() && !massimo.Nullo(0))
            chiave = massimo.Intero(0) + 1;
    }
    // Stays 1 when no user has the configured name, or "Amministratore" if none is configured.
    qint64 codiceUtente = 1;
    {
        Istruzione utenti(dx.db(), "SELECT UserID FROM users WHERE UserName = ?",
                          {utente.isEmpty() ? u"Amministratore"_qs : utente});
        if (utenti.Riga())
            codiceUtente = utenti.Intero(0);
    }
    Istruzione inserimento(dx.db(), kInserimento,
                           {chiave, dip->GetCOD_FIS(), dip->GetNOME(), dip->GetCOGNOME(), nascita + u" 00:00:00"_qs,
                            core::GetDescrizioneSesso(dip->GetSESSO()), codiceUtente});
    if (!inserimento.Esegui()) {
        fallito(inserimento.Messaggio());
        return;
    }
    if (sqlite3_exec(dx.db(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fallito(QString::fromUtf8(sqlite3_errmsg(dx.db())));
        return;
    }
    core::Informa(u"Dipendente inserito con successo in GIMA DxLink."_qs);
}

void ImportaDxLink(forms::TF_Visita &f)
{
    const records::TR_Dipendente *dip = f.Dipendente();
    DatabaseDxLink dx;
    if (!dip || !dx.Apri(PercorsoDatabaseDxLink(f.Impostazioni())))
        return;
    const QString nascita = Giorno(dip->GetDAT_NAS());
    const QDate giorno = f.Intestazione().DataVisita();
    struct Scansione {
        qint64 codice = 0;
        QDateTime prelievo;
        QString risultato;
    };
    QList<Scansione> scansioni;
    {
        // The outer join keeps a scan whose OverallResult has no entry in results. Its name is
        // then NULL, becomes an empty string, and the visit's result is left alone further down.
        Istruzione q(dx.db(),
                     "SELECT scans.ScanID, scans.SampleTime, scans.Image, results.ResultName FROM scans LEFT OUTER "
                     "JOIN results ON scans.OverallResult = results.Result WHERE DonorFamilyName = ? AND "
                     "DonorGivenName = ? AND (DonorBirthDate BETWEEN ? AND ?) AND (SampleTime BETWEEN ? AND ?)",
                     {dip->GetCOGNOME(), dip->GetNOME(), nascita + u" 00:00:00"_qs, nascita + u" 23:59:59"_qs,
                      Giorno(giorno) + u" 00:00:00"_qs, Giorno(giorno) + u" 23:59:59"_qs});
        while (q.Riga())
            scansioni.append({q.Intero(0), QDateTime::fromString(q.Testo(1), u"yyyy-MM-dd HH:mm:ss"_qs),
                              q.Nullo(3) ? QString() : q.Testo(3)});
    }
    // No scan and several scans end the same way: there is no single one to trust, so the form is
    // not touched.
    if (scansioni.size() != 1) {
        core::Errore(u"Scansione "_qs + dip->GetCOGNOME() + u' ' + dip->GetNOME() + u" del "_qs
                     + giorno.toString(u"dd/MM/yyyy"_qs) + u" non trovata."_qs);
        return;
    }
    const Scansione s = scansioni.first();
    // The lines and their results are read whole before the grid changes.
    QStringList esiti(RigaBUP + 1);
    bool righe = false;
    {
        Istruzione linee(dx.db(), "SELECT LineName, LineResult FROM scan_lines WHERE ScanID = ?", {s.codice});
        while (linee.Riga()) {
            righe = true;
            // Codes that match no grid row are skipped, yet they still count as lines found. If
            // two lines map to the same row the later one wins. The inner query runs on the same
            // connection while this one is still being stepped, which SQLite allows.
            if (const int riga = RigaCodiceAnalita(linee.Testo(0)); riga >= 0)
                esiti[riga] = DescrizioneRisultato(dx.db(), linee.Intero(1));
        }
    }
    if (!righe) {
        core::Informa(u"Linee di scansione non trovate in archivio per lo ScanID "_qs + QString::number(s.codice));
        return;
    }
    // Asked for before the grid is marked, so that a failure here leaves the visit unchanged.
    const core::EsitoPercorso cartella = CartellaPdfDipendente(f);
    if (!cartella.ok)
        return;
    QStringList ignoti;
    // Every row from RigaMDMA to RigaBUP is passed on, including those with no scan line, whose
    // result is empty.
    for (int riga = RigaMDMA; riga <= RigaBUP; ++riga)
        SegnaEsitoSostanza(f.TestDroghe(), riga, esiti[riga], ignoti);
    if (!ignoti.isEmpty())
        core::Informa(u"Esiti non riconosciuti, sostanze non segnate: "_qs + ignoti.join(u", "_qs));
    // The minutes are cut, not rounded.
    f.Visita().SetORA_VIS(s.prelievo.toString(u"HH:mm"_qs));
    if (!s.risultato.isEmpty())
        (void)f.DatiGenerali().ScegliRisultato(s.risultato);
    QString copia = core::GeneraNomeFileDrugTest(cartella.percorso, u".pdf"_qs, f.Visita().GetDAT_VIS());
    // The grid, time and result are already set by now, and a report that cannot be fetched does
    // not undo them.
    const services::EsitoRefertoDxLink referto = services::PrelevaRefertoDxLink(copia);
    if (referto.stato == services::EsitoRefertoDxLink::Errore) {
        core::Informa(u"ATTENZIONE!!! Aggancio del referto DxLink non avvenuto."_qs,
                      referto.dettagli.isEmpty() ? referto.errore : referto.errore + u"\n"_qs + referto.dettagli);
    } else if (referto && f.Impostazioni().GetGEST_DOC_CRY() && !core::ProteggiDocumento(copia)) {
        // The report stays in DxLink's folder; no plain copy of it does.
        QFile::remove(copia);
        core::Errore(u"Il file "_qs + copia + u" non è stato protetto."_qs);
    }
}

} // namespace vorkan::instruments
