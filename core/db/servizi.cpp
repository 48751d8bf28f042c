#include "core/db/servizi.h"

#include <QFile>

#include <ibase.h>

#include <vector>

namespace vorkan::core::fb {

namespace {

using StatoSvc = ISC_STATUS_ARRAY;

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
        m_b.push_back(tag);
        m_b.push_back(char(qMin<qsizetype>(v.size(), 255)));
        m_b.insert(m_b.end(), v.begin(), v.begin() + qMin<qsizetype>(v.size(), 255));
    }
    void testo(char tag, const QByteArray &v)
    {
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
            m_handle = 0;
            throw Error::DaStato(st);
        }
    }
    ~Servizio()
    {
        if (m_handle) {
            StatoSvc st;
            isc_service_detach(st, &m_handle);
        }
    }
    Servizio(const Servizio &) = delete;
    Servizio &operator=(const Servizio &) = delete;

    void avvia(const Spb &richiesta)
    {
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
            bool altro = false;
            bool finito = false;
            while (p < fine && *p != isc_info_end) {
                const char voce = *p++;
                if (voce == tipo) {
                    if (fine - p < 2)
                        throw Error(u"Risposta del servizio del database non valida"_qs);
                    const int n = int(isc_vax_integer(p, 2));
                    p += 2;
                    if (n > fine - p)
                        throw Error(u"Risposta del servizio del database non valida"_qs);
                    if (n > 0) {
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
                    break;
                }
            }
            // Under load the engine may answer with no output while the service still works (a
            // restore creating its indexes, the database not yet back online): only a service
            // that has stopped running has ended.
            if ((finito || !altro) && !inCorso())
                return;
        }
    }

    // Whether the service's own thread still runs: the item, then a four-byte flag.
    bool inCorso()
    {
        const char richiesta[] = {char(isc_info_svc_running)};
        char risposta[16] = {};
        StatoSvc st;
        isc_service_query(st, &m_handle, nullptr, 0, nullptr, sizeof richiesta, richiesta, sizeof risposta, risposta);
        verificaSvc(st);
        return risposta[0] == char(isc_info_svc_running) && isc_vax_integer(risposta + 1, 4) != 0;
    }

    void leggiRighe(const RigaServizio &riga)
    {
        leggi(char(isc_info_svc_line), [&](const char *p, int n) {
            if (riga)
                riga(QString::fromUtf8(p, n));
        });
    }

private:
    FB_API_HANDLE m_handle = 0;
};

} // namespace

ParametriServizio ServizioDellaConnessione(const ParametriConnessione &connessione, QString *percorso)
{
    ParametriServizio s;
    s.utente = connessione.utente;
    s.password = connessione.password;
    QString file = connessione.database;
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
    Servizio s(servizio);
    Spb r;
    r.byte(char(isc_action_svc_backup));
    r.testo(char(isc_spb_dbname), database.toUtf8());
    r.testo(char(isc_spb_bkp_file), fileBackup.toUtf8());
    r.byte(char(isc_spb_verbose));
    s.avvia(r);
    s.leggiRighe(riga);
}

void BackupInFlusso(const ParametriServizio &servizio, const QString &database, const QString &fileLocale)
{
    QFile uscita(fileLocale);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
    Servizio s(servizio);
    Spb r;
    r.byte(char(isc_action_svc_backup));
    r.testo(char(isc_spb_dbname), database.toUtf8());
    r.testo(char(isc_spb_bkp_file), QByteArrayLiteral("stdout"));
    s.avvia(r);
    s.leggi(char(isc_info_svc_to_eof), [&](const char *p, int n) {
        if (uscita.write(p, n) != n)
            throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
    });
    if (!uscita.flush())
        throw Error(u"Impossibile scrivere il file "_qs + fileLocale + u": "_qs + uscita.errorString());
}

void RestoreConServizio(const ParametriServizio &servizio, const QString &fileBackup, const QString &database,
                        bool sostituisci, const RigaServizio &riga)
{
    Servizio s(servizio);
    Spb r;
    r.byte(char(isc_action_svc_restore));
    r.testo(char(isc_spb_bkp_file), fileBackup.toUtf8());
    r.testo(char(isc_spb_dbname), database.toUtf8());
    r.intero(char(isc_spb_options), sostituisci ? isc_spb_res_replace : isc_spb_res_create);
    r.byte(char(isc_spb_verbose));
    s.avvia(r);
    s.leggiRighe(riga);
}

QStringList ValidaConServizio(const ParametriServizio &servizio, const QString &database)
{
    Servizio s(servizio);
    Spb r;
    r.byte(char(isc_action_svc_validate));
    r.testo(char(isc_spb_dbname), database.toUtf8());
    s.avvia(r);
    QStringList errori;
    s.leggiRighe([&](const QString &riga) {
        // The engine reports each damaged relation or index with a count of "ERRORS".
        if (riga.contains(u"ERROR"_qs, Qt::CaseInsensitive) && !riga.contains(u" 0 errors"_qs, Qt::CaseInsensitive))
            errori << riga.trimmed();
    });
    return errori;
}

} // namespace vorkan::core::fb
