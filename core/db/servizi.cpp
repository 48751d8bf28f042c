/*
 * Runs backups, restores, validation and write-mode changes through the Firebird services API. The
 * public functions build a request with Spb; a Servizio attaches, starts it and then polls, since
 * a start does not wait for the work to end. Errors come out as exceptions at the attach, at the
 * start or while polling. A backup can go to a file named to the server, to a local file over the
 * connection, or straight into a restore, where a Flusso joins two threads that have an attachment
 * each.
 */
#include "core/db/servizi.h"

#include <QFile>

#include <ibase.h>

#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vorkan::core::fb {

namespace {

using StatoSvc = ISC_STATUS_ARRAY;

// A status vector that begins with 1 carries an error code in its second element, and a code of 0
// there means success.
void verificaSvc(const ISC_STATUS *stato)
{
    if (stato[0] == 1 && stato[1] != 0)
        throw Error::DaStato(stato);
}

// A service parameter block: the attach block takes one-byte lengths, the request block
// two-byte lengths and four-byte integers.
class Spb
{
public:
    void byte(char b) { m_b.push_back(b); }
    void testoCorto(char tag, const QByteArray &v)
    {
        // The length is one byte, so the value is cut to its first 255 bytes, counted in UTF-8 and
        // not in characters.
        m_b.push_back(tag);
        m_b.push_back(char(qMin<qsizetype>(v.size(), 255)));
        m_b.insert(m_b.end(), v.begin(), v.begin() + qMin<qsizetype>(v.size(), 255));
    }
    void testo(char tag, const QByteArray &v)
    {
        // Refused and not cut, because a shortened path would name another file. The length goes
        // low byte first: 300 is written as 2C 01.
        if (v.size() > 0xFFFF)
            throw Error(u"Percorso troppo lungo per il servizio del database"_qs);
        m_b.push_back(tag);
        m_b.push_back(char(v.size() & 0xFF));
        m_b.push_back(char((v.size() >> 8) & 0xFF));
        m_b.insert(m_b.end(), v.begin(), v.end());
    }
    void intero(char tag, int v)
    {
        m_b.push_back(tag);
        // Low byte first whatever the machine's own order: 258 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            m_b.push_back(char((v >> (8 * i)) & 0xFF));
    }
    const char *dati() const { return m_b.data(); }
    unsigned short lunghezza() const { return static_cast<unsigned short>(m_b.size()); }

private:
    std::vector<char> m_b;
};

// One attachment to a service manager, detached when it goes.
class Servizio
{
public:
    explicit Servizio(const ParametriServizio &p)
    {
        // Without a host the name is the local "service_mgr"; with host "srv" it is
        // "srv:service_mgr".
        const QByteArray nome = (p.host.isEmpty() ? u"service_mgr"_qs : p.host + u":service_mgr"_qs).toUtf8();
        Spb spb;
        spb.byte(char(isc_spb_version));
        spb.byte(char(isc_spb_current_version));
        spb.testoCorto(char(isc_spb_user_name), p.utente.toUtf8());
        if (!p.password.isEmpty())
            spb.testoCorto(char(isc_spb_password), p.password.toUtf8());
        StatoSvc st;
        isc_service_attach(st, static_cast<unsigned short>(nome.size()), nome.constData(), &m_handle, spb.lunghezza(),
                           spb.dati());
        if (st[0] == 1 && st[1] != 0) {
            // Checked here and not by verificaSvc, so that the handle is cleared before the throw.
            // The destructor does not run for a constructor that throws.
            m_handle = 0;
            throw Error::DaStato(st);
        }
    }
    ~Servizio()
    {
        // The outcome of the detach is ignored, since a destructor that may run during another
        // exception must not throw.
        if (m_handle) {
            StatoSvc st;
            isc_service_detach(st, &m_handle);
        }
    }
    Servizio(const Servizio &) = delete;
    Servizio &operator=(const Servizio &) = delete;

    void avvia(const Spb &richiesta)
    {
        // Returns as soon as the service has started. The caller must go on with leggi or
        // alimenta, which wait for the end and report a later failure.
        StatoSvc st;
        isc_service_start(st, &m_handle, nullptr, richiesta.lunghezza(), richiesta.dati());
        verificaSvc(st);
    }

    // Hands every piece of the given kind of output (lines or raw stream) to ricevi until the
    // service ends; a service that failed throws its error here.
    void leggi(char tipo, const std::function<void(const char *, int)> &ricevi)
    {
        std::vector<char> buffer(32768);
        const char richiesta[] = {tipo};
        for (;;) {
            StatoSvc st;
            isc_service_query(st, &m_handle, nullptr, 0, nullptr, sizeof richiesta, richiesta,
                              static_cast<unsigned short>(buffer.size()), buffer.data());
            verificaSvc(st);
            const char *p = buffer.data();
            const char *fine = p + buffer.size();
            // altro means the answer held output or announced more, so the next query follows at
            // once. finito is set by an empty line. A line of five characters sets altro; an empty
            // line, or an answer without output, leads to the question whether the service still
            // runs.
            bool altro = false;
            bool finito = false;
            while (p < fine && *p != isc_info_end) {
                const char voce = *p++;
                if (voce == tipo) {
                    if (fine - p < 2)
                        throw Error(u"Risposta del servizio del database non valida"_qs);
                    const int n = int(isc_vax_integer(p, 2));
                    p += 2;
                    // Keeps ricevi from being given bytes beyond the buffer.
                    if (n > fine - p)
                        throw Error(u"Risposta del servizio del database non valida"_qs);
                    if (n > 0) {
                        // The bytes live in a buffer that the next query overwrites, so ricevi
                        // must copy what it keeps. It may throw to stop the reading.
                        ricevi(p, n);
                        altro = true;
                    } else if (tipo == char(isc_info_svc_line)) {
                        finito = true;
                    }
                    p += n;
                } else if (voce == isc_info_truncated || voce == isc_info_data_not_ready
                           || voce == isc_info_svc_timeout) {
                    altro = true;
                } else {
                    // The length of an unknown item is not known either, so the rest of this
                    // answer cannot be walked. Only the inner loop ends; the flags decide about
                    // another query.
                    break;
                }
            }
            // Under load the engine may answer with no output while the service still works (a
            // restore creating its indexes, the database not yet back online; a raw stream
            // coming back empty): only a service that has stopped running has ended.
            if ((finito || !altro) && !inCorso())
                return;
        }
    }

    // Whether the service's own thread still runs: the item, then a four-byte flag.
    bool inCorso()
    {
        // The answer buffer starts as zeros, so an answer without the item counts as not running.
        const char richiesta[] = {char(isc_info_svc_running)};
        char risposta[16] = {};
        StatoSvc st;
        isc_service_query(st, &m_handle, nullptr, 0, nullptr, sizeof richiesta, richiesta, sizeof risposta, risposta);
        verificaSvc(st);
        return risposta[0] == char(isc_info_svc_running) && isc_vax_integer(risposta + 1, 4) != 0;
    }

    // Feeds the service's standard input with what prendi gives (at most the size asked; empty
    // at the end of the data) until the service has ended; a failed service throws here.
    void alimenta(const std::function<QByteArray(int)> &prendi)
    {
        std::vector<char> risposta(32768);
        std::vector<char> invio;
        // How many bytes the service asked for in its last answer. The first query sends nothing;
        // if the answer asks for 4096 and prendi has 1000, the next query carries the item, the
        // length E8 03 and those 1000 bytes.
        int richiesti = 0;
        for (;;) {
            invio.clear();
            if (richiesti > 0) {
                // The cap keeps the length within its two bytes, and the whole block of at most
                // 32771 bytes within the unsigned short of the call. An empty result is still
                // sent, as a block of length 0 that marks the end of the data.
                const QByteArray dati = prendi(qMin(richiesti, 32768));
                invio.push_back(char(isc_info_svc_line));
                invio.push_back(char(dati.size() & 0xFF));
                invio.push_back(char((dati.size() >> 8) & 0xFF));
                invio.insert(invio.end(), dati.begin(), dati.end());
            }
            const char richiesta[] = {char(isc_info_svc_stdin), char(isc_info_svc_line)};
            StatoSvc st;
            isc_service_query(st, &m_handle, nullptr, static_cast<unsigned short>(invio.size()),
                              invio.empty() ? nullptr : invio.data(), sizeof richiesta, richiesta,
                              static_cast<unsigned short>(risposta.size()), risposta.data());
            verificaSvc(st);
            // A request covers one block only; the service must ask again in this answer.
            richiesti = 0;
            bool altro = false;
            const char *p = risposta.data();
            const char *fine = p + risposta.size();
            while (p < fine && *p != isc_info_end) {
                const char voce = *p++;
                if (voce == char(isc_info_svc_stdin) && fine - p >= 4) {
                    richiesti = int(isc_vax_integer(p, 4));
                    p += 4;
                } else if (voce == char(isc_info_svc_line) && fine - p >= 2) {
                    const int n = int(isc_vax_integer(p, 2)) & 0xFFFF;
                    p += 2;
                    if (n > fine - p)
                        throw Error(u"Risposta del servizio del database non valida"_qs);
                    // The service's messages are skipped here, but they show that it has more to
                    // say.
                    altro = altro || n > 0;
                    p += n;
                } else if (voce == isc_info_truncated || voce == isc_info_data_not_ready || voce == isc_info_svc_timeout) {
                    altro = true;
                } else {
                    break;
                }
            }
            // No data wanted and no output can also be a pause in the work, so the running flag
            // has the last word.
            if (richiesti == 0 && !altro && !inCorso())
                return;
        }
    }

    void leggiRighe(const RigaServizio &riga)
    {
        // The output is read to its end even without a receiver, because this reading is also the
        // wait for the service and the place where its failure appears.
        leggi(char(isc_info_svc_line), [&](const char *p, int n) {
            if (riga)
                riga(QString::fromUtf8(p, n));
        });
    }

private:
    FB_API_HANDLE m_handle = 0;
};

// A backup's stream on its way to a restore, at most kInCoda bytes held in memory.
class Flusso
{
public:
    // The backup's side; false once the restore has stopped taking data.
    bool metti(const char *p, int n)
    {
        std::unique_lock blocco(m_mutex);
        // The limit is tested before the piece is added, so the queue can pass it by one piece.
        // m_fermo is part of the condition so that a backup waiting on a full queue wakes when the
        // restore ends.
        m_cambio.wait(blocco, [&] { return m_inCoda < kInCoda || m_fermo; });
        if (m_fermo)
            return false;
        // A copy, since the bytes belong to the reading buffer of leggi.
        m_coda.emplace_back(p, n);
        m_inCoda += n;
        m_cambio.notify_all();
        return true;
    }
    // The end of the backup, with its error when it failed.
    void chiudi(const QString &errore)
    {
        const std::lock_guard blocco(m_mutex);
        m_chiuso = true;
        m_errore = errore;
        m_cambio.notify_all();
    }
    // The restore's side: up to massimo bytes, waiting for some; empty at the end.
    QByteArray prendi(int massimo)
    {
        std::unique_lock blocco(m_mutex);
        // Waits for some data, not for massimo bytes. Pieces still queued after chiudi are handed
        // out first, so the empty result comes only when nothing is left.
        m_cambio.wait(blocco, [&] { return !m_coda.empty() || m_chiuso; });
        QByteArray dati;
        while (!m_coda.empty() && dati.size() < massimo) {
            QByteArray &primo = m_coda.front();
            // With pieces of 10 and 20 bytes queued, a request for 16 takes the first whole and 6
            // bytes of the second; 14 stay at the front for the next call.
            const qsizetype k = qMin(massimo - dati.size(), primo.size());
            dati.append(primo.constData(), k);
            m_inCoda -= k;
            if (k == primo.size())
                m_coda.pop_front();
            else
                primo.remove(0, k);
        }
        m_cambio.notify_all();
        return dati;
    }
    // The restore has ended: the backup stops at its next piece.
    void ferma()
    {
        const std::lock_guard blocco(m_mutex);
        m_fermo = true;
        m_cambio.notify_all();
    }
    QString errore()
    {
        const std::lock_guard blocco(m_mutex);
        return m_errore;
    }

private:
    // 8 << 20 is 8388608 bytes, 8 MiB.
    static constexpr qsizetype kInCoda = 8 << 20;
    std::mutex m_mutex;
    std::condition_variable m_cambio;
    std::deque<QByteArray> m_coda;
    qsizetype m_inCoda = 0;
    bool m_chiuso = false;
    bool m_fermo = false;
    QString m_errore;
};

// Thrown from the backup's output callback to leave leggi once the restore takes no more. It is
// not an Error, so the stop is not recorded as a failure of the backup.
struct Interrotto {
};

// A request for the action naming its files (database, backup, copy) in the order given.
Spb Richiesta(int azione, std::initializer_list<std::pair<int, QString>> file)
{
    // The action has to be the first byte; callers append their options after the files.
    Spb r;
    r.byte(char(azione));
    for (const auto &[tag, percorso] : file)
        r.testo(char(tag), percorso.toUtf8());
    return r;
}

// Runs the request to its end, its output lines handed to riga.
void Esegui(const ParametriServizio &servizio, const Spb &richiesta, const RigaServizio &riga)
{
    Servizio s(servizio);
    s.avvia(richiesta);
    s.leggiRighe(riga);
}

} // namespace

ParametriServizio ServizioDellaConnessione(const ParametriConnessione &connessione, QString *percorso)
{
    ParametriServizio s;
    s.utente = connessione.utente;
    s.password = connessione.password;
    QString file = connessione.database;
    // Only the first colon counts: "srv:C:\a.fdb" gives host "srv" and file "C:\a.fdb". In
    // "C:\a.fdb" the colon is at position 1, and a path that starts with a slash is local even if
    // it holds a colon.
    const qsizetype dueP = file.indexOf(u':');
    // A drive letter ("C:\...") is a local path, not a host.
    if (dueP > 1 && !file.startsWith(u'/')) {
        s.host = file.left(dueP);
        file = file.mid(dueP + 1);
    }
    if (percorso)
        *percorso = file;
    return s;
}

void BackupConServizio(const ParametriServizio &servizio, const QString &database, const QString &fileBackup,
                       const RigaServizio &riga)
{
    // The server opens both paths, so they are paths on its machine.
    Spb r = Richiesta(isc_action_svc_backup, {{isc_spb_dbname, database}, {isc_spb_bkp_file, fileBackup}});
    if (riga)
        r.byte(char(isc_spb_verbose));
    Esegui(servizio, r, riga);
}

void BackupInFlusso(const ParametriServizio &servizio, const QString &database, const QString &fileLocale)
{
    QFile uscita(fileLocale);
    // Opened before the service is attached, so a path that cannot be written fails before a
    // backup starts.
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
    Servizio s(servizio);
    // With "stdout" as the backup file the server sends the backup over the connection, read below
    // as a raw stream and not as lines.
    s.avvia(Richiesta(isc_action_svc_backup, {{isc_spb_dbname, database}, {isc_spb_bkp_file, u"stdout"_qs}}));
    s.leggi(char(isc_info_svc_to_eof), [&](const char *p, int n) {
        if (uscita.write(p, n) != n)
            throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
    });
    // QFile buffers its writes, so a full disk may show only here; the close in the destructor
    // could not report it.
    if (!uscita.flush())
        throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
}

void RestoreConServizio(const ParametriServizio &servizio, const QString &fileBackup, const QString &database,
                        bool sostituisci, const RigaServizio &riga)
{
    Spb r = Richiesta(isc_action_svc_restore, {{isc_spb_bkp_file, fileBackup}, {isc_spb_dbname, database}});
    // With the create option the restore fails when the database already exists; with replace it
    // overwrites it.
    r.intero(char(isc_spb_options), sostituisci ? isc_spb_res_replace : isc_spb_res_create);
    if (riga)
        r.byte(char(isc_spb_verbose));
    Esegui(servizio, r, riga);
}

void BackupFisicoConServizio(const ParametriServizio &servizio, const QString &database, const QString &fileCopia,
                             const RigaServizio &riga)
{
    Spb r = Richiesta(isc_action_svc_nbak, {{isc_spb_dbname, database}, {isc_spb_nbk_file, fileCopia}});
    // Level 0 is a copy of the whole database, not of the changes since an earlier copy.
    r.intero(char(isc_spb_nbk_level), 0);
    Esegui(servizio, r, riga);
}

void RipristinoFisicoConServizio(const ParametriServizio &servizio, const QString &fileCopia, const QString &database,
                                 const RigaServizio &riga)
{
    Esegui(servizio, Richiesta(isc_action_svc_nrest, {{isc_spb_dbname, database}, {isc_spb_nbk_file, fileCopia}}), riga);
}

void ScrittureForzateConServizio(const ParametriServizio &servizio, const QString &database, bool forzate)
{
    Spb r = Richiesta(isc_action_svc_properties, {{isc_spb_dbname, database}});
    r.byte(char(isc_spb_prp_write_mode));
    // The write mode is a single byte after its tag, not a four-byte integer.
    r.byte(char(forzate ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async));
    Esegui(servizio, r, {});
}

void BackupERestoreInFlusso(const ParametriServizio &servizio, const QString &database, const QString &destinazione,
                            bool sostituisci)
{
    // Declared before the thread that refers to it, and alive until after the join.
    Flusso flusso;
    std::thread backup([&] {
        QString errore;
        try {
            Servizio s(servizio);
            s.avvia(Richiesta(isc_action_svc_backup, {{isc_spb_dbname, database}, {isc_spb_bkp_file, u"stdout"_qs}}));
            s.leggi(char(isc_info_svc_to_eof), [&](const char *p, int n) {
                if (!flusso.metti(p, n))
                    throw Interrotto{};
            });
        } catch (const Error &e) {
            // An empty text means success to the code after the join, so an error without a
            // message gets a general one.
            errore = e.messaggio().isEmpty() ? u"Backup del database non riuscito"_qs : e.messaggio();
        } catch (const Interrotto &) {
        } catch (...) {
            // An exception leaving a thread's function would end the program, so everything is
            // caught here.
            errore = u"Backup del database non riuscito"_qs;
        }
        // Reached on every path: without it prendi would wait for data forever.
        flusso.chiudi(errore);
    });
    // The restore's error is kept for later and not thrown at once, because destroying a thread
    // that was not joined ends the program.
    QString erroreRestore;
    try {
        Servizio s(servizio);
        Spb r = Richiesta(isc_action_svc_restore, {{isc_spb_bkp_file, u"stdin"_qs}, {isc_spb_dbname, destinazione}});
        r.intero(char(isc_spb_options), sostituisci ? isc_spb_res_replace : isc_spb_res_create);
        s.avvia(r);
        s.alimenta([&](int massimo) { return flusso.prendi(massimo); });
    } catch (const Error &e) {
        erroreRestore = e.messaggio().isEmpty() ? u"Ripristino del database non riuscito"_qs : e.messaggio();
    } catch (...) {
        erroreRestore = u"Ripristino del database non riuscito"_qs;
    }
    // Must come before the join: the backup may be waiting on a full queue that is no longer
    // emptied.
    flusso.ferma();
    backup.join();
    // A backup that broke off leaves the restore short of data: its own error says more.
    if (const QString errore = flusso.errore(); !errore.isEmpty())
        throw Error(errore);
    // Reached with an error when the restore failed by itself; the backup it stopped has then left
    // no error.
    if (!erroreRestore.isEmpty())
        throw Error(erroreRestore);
}

QStringList ValidaConServizio(const ParametriServizio &servizio, const QString &database)
{
    // Stays empty when no line reports damage. A line with " 0 errors" is dropped, while "10
    // errors" is kept because the blank must stand right before the zero.
    QStringList errori;
    Esegui(servizio, Richiesta(isc_action_svc_validate, {{isc_spb_dbname, database}}), [&](const QString &riga) {
        // The engine reports each damaged relation or index with a count of "ERRORS".
        if (riga.contains(u"ERROR"_qs, Qt::CaseInsensitive) && !riga.contains(u" 0 errors"_qs, Qt::CaseInsensitive))
            errori << riga.trimmed();
    });
    return errori;
}

} // namespace vorkan::core::fb
