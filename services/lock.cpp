/*
 * Keeps one row in TABELLA_LOCK for a record open for editing and decides from its holder text
 * whether a new opening may go on. Testing and taking a lock both read the rows through
 * RigheRecord and judge each with Classifica, so they share one notion of ownership. BloccoRecord
 * ties taking and releasing to the lifetime of an object. Database errors raised by the lock
 * statements are turned into results here and logged, not passed on to the caller.
 */
#include "services/lock.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "core/base/sistema.h"
#include "core/db/database.h"
#include "records/company/tabellalock.h"
#include "records/settings/personalizzazioni.h"
#include "services/registro.h"

#include <QCoreApplication>

#include <cerrno>
#include <signal.h>

namespace vorkan::services {

using namespace core;
using records::TR_TabellaLock;
using records::TRL_TabellaLock;

namespace {

// A default value, with no host and pid 0, stands for a text that could not be split.
struct Postazione {
    QString host;
    qint64 pid = 0;
};

Postazione Scomponi(const QString &testo)
{
    const QString t = testo.trimmed();
    // The last blank separates the two parts, so a host name may hold blanks itself: "PC STUDIO
    // 4711" gives "PC STUDIO" and 4711. Without a blank the index is -1 and the result stays
    // empty.
    const qsizetype spazio = t.lastIndexOf(u' ');
    if (spazio <= 0)
        return {};
    bool ok = false;
    const qint64 pid = t.mid(spazio + 1).toLongLong(&ok);
    return ok ? Postazione{t.left(spazio), pid} : Postazione{};
}

bool ProcessoVivo(qint64 pid)
{
    // For kill, 0 and negative numbers address process groups, so the answer would not concern one
    // holder.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests that the process exists. EPERM means that it exists
    // but belongs to another system user, so it counts as alive.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Nostra is a row of this very process, Abbandonata one that InserisciLock may replace, Altrui one
// that blocks the opening.
enum class Tenuta { Nostra, Abbandonata, Altrui };

// How this run stands to one lock row. A row without a holder is another's: nothing shows
// that it was ours.
Tenuta Classifica(const TR_TabellaLock &riga, const QString &utente)
{
    const QString postazione = riga.GetPOSTAZIONE().trimmed();
    if (postazione.isEmpty())
        return Tenuta::Altrui;
    if (postazione == PostazioneCorrente())
        return Tenuta::Nostra;
    const Postazione p = Scomponi(postazione);
    // A process can be tested only on its own host, hence the host comparison. For a run "PC1
    // 5020", a row "PC1 4711" of the same user is abandoned once process 4711 has ended; "PC2
    // 4711" remains another's.
    if (riga.GetUTENTE().trimmed() == utente.trimmed() && p.host == GetNomeComputer()
        && p.pid != QCoreApplication::applicationPid() && !ProcessoVivo(p.pid))
        return Tenuta::Abbandonata;
    return Tenuta::Altrui;
}

TFiltroLock FiltroRecord(const QString &tabella, int codice)
{
    TFiltroLock filtro;
    filtro.SetTABELLA(tabella);
    filtro.SetCODICE(codice);
    return filtro;
}

// The rows of the record; throws fb::Error when they cannot be read.
std::vector<TR_TabellaLock *> RigheRecord(TRL_TabellaLock &lista, const QString &tabella, int codice)
{
    // A false result alone is no failure: only an error text turns it into an exception, otherwise
    // the rows in the list are used.
    if (!lista.Carica(FiltroRecord(tabella, codice), u"DAT_LOCK, UTENTE"_qs) && !lista.GetUltimoErrore().isEmpty())
        throw fb::Error(lista.GetUltimoErrore());
    // The pointers refer to elements of the list, so the caller keeps it alive while using them.
    std::vector<TR_TabellaLock *> righe;
    for (int i = 0; i < lista.Conta(); ++i)
        righe.push_back(static_cast<TR_TabellaLock *>(lista.Elemento(i)));
    return righe;
}

} // namespace

QString PostazioneCorrente() { return GetNomeComputer() + u' ' + QString::number(QCoreApplication::applicationPid()); }

bool GestioneLockAttiva() { return records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetINST_RETE); }

QString MessaggioRecordBloccato(const QString &utente)
{
    return u"Impossibile accedere al record perchè è attualmente utilizzato dall'utente "_qs + utente + u'.';
}

bool ControllaLock(const QString &tabella, int codice, QString &utente, Database *db)
{
    if (!GestioneLockAttiva())
        return false;
    TRL_TabellaLock lista(DatabaseOPredefinito(db));
    try {
        for (TR_TabellaLock *riga : RigheRecord(lista, tabella, codice)) {
            // The user compared is the global current one, whereas InserisciLock compares the user
            // it is given. The first row held by another ends the search; when none is found,
            // utente is left as it was.
            if (Classifica(*riga, UtenteCorrente) == Tenuta::Altrui) {
                utente = riga->GetUTENTE().trimmed();
                return true;
            }
        }
    } catch (const fb::Error &e) {
        // An unread lock table is no proof that the record is free.
        qCWarning(registroServizi).noquote() << "Lock di" << tabella << codice << "non letti:" << e.messaggio();
        utente.clear();
        return true;
    }
    return false;
}

RisultatoLock InserisciLock(const QString &tabella, const QString &utente, int codice, const QDate &giorno,
                            Database *db)
{
    RisultatoLock r;
    if (!GestioneLockAttiva())
        return r;
    Database *d = DatabaseOPredefinito(db);
    try {
        // The returns inside the loop leave before Commit; only the path through the insert
        // reaches it.
        UnitOfWork unita(d);
        TRL_TabellaLock lista(d);
        // Rows come ordered by date and user, and the first one that is ours or another's settles
        // the outcome. Abandoned rows are deleted on the way, and the loop goes on to the next.
        for (TR_TabellaLock *riga : RigheRecord(lista, tabella, codice)) {
            switch (Classifica(*riga, utente)) {
            case Tenuta::Nostra:
                r.esito = EsitoLock::GiaTenuto;
                return r;
            case Tenuta::Altrui:
                r.esito = EsitoLock::Occupato;
                r.utente = riga->GetUTENTE().trimmed();
                return r;
            case Tenuta::Abbandonata:
                // Removed here and written anew below, in the same unit of work.
                (void)d->Esegui(ComandoSql(u"DELETE FROM TABELLA_LOCK WHERE TABELLA = "_qs)
                                    .Parametro(riga->GetTABELLA())
                                    .Testo(u" AND CODICE = "_qs)
                                    .Parametro(codice)
                                    .Testo(u" AND UTENTE = "_qs)
                                    .Parametro(riga->GetUTENTE())
                                    .Testo(u" AND POSTAZIONE = "_qs)
                                    .Parametro(riga->GetPOSTAZIONE()));
                break;
            }
        }
        (void)d->Esegui(
            ComandoSql(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) VALUES ("_qs)
                .Parametro(tabella)
                .Testo(u", "_qs)
                .Parametro(codice)
                .Testo(u", "_qs)
                .Parametro(utente)
                .Testo(u", "_qs)
                .Parametro(giorno)
                .Testo(u", "_qs)
                .Parametro(PostazioneCorrente())
                .Testo(u")"_qs));
        // A failed commit is reported by its return value, unlike the statements above, which
        // throw.
        if (!unita.Commit()) {
            r.esito = EsitoLock::Errore;
            r.errore = unita.Errore();
            return r;
        }
        r.esito = EsitoLock::Preso;
        return r;
    } catch (const fb::Error &e) {
        // Unwinding has already destroyed the unit of work and the list, so the holder is read
        // after that unit has ended. If the holder has released the row meanwhile, the outcome
        // stays Occupato with an empty user.
        if (e.isViolazioneUnica() || e.isConflitto()) {
            // Another workstation took it between the test and the insert.
            r.esito = EsitoLock::Occupato;
            QString holder;
            (void)ControllaLock(tabella, codice, holder, d);
            r.utente = holder;
            return r;
        }
        qCWarning(registroServizi).noquote() << "Lock di" << tabella << codice << "non scritto:" << e.messaggio();
        r.esito = EsitoLock::Errore;
        r.errore = e.messaggio();
        return r;
    }
}

// The workstation text in the condition keeps the delete from touching the same user's lock in
// another process. Deleting no row also counts as success.
bool EliminaLock(const QString &tabella, const QString &utente, int codice, Database *db)
{
    if (!GestioneLockAttiva())
        return true;
    try {
        (void)DatabaseOPredefinito(db)->Esegui(ComandoSql(u"DELETE FROM TABELLA_LOCK WHERE TABELLA = "_qs)
                                                   .Parametro(tabella)
                                                   .Testo(u" AND CODICE = "_qs)
                                                   .Parametro(codice)
                                                   .Testo(u" AND UTENTE = "_qs)
                                                   .Parametro(utente)
                                                   .Testo(u" AND POSTAZIONE = "_qs)
                                                   .Parametro(PostazioneCorrente()));
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Lock di" << tabella << codice << "non rilasciato:" << e.messaggio();
        return false;
    }
    return true;
}

bool EliminaTuttiLock(std::optional<QDate> primaDi, Database *db)
{
    ComandoSql c(u"DELETE FROM TABELLA_LOCK"_qs);
    // The day itself is excluded: with 10 March, locks of 9 March and before go. Without a day
    // even the locks of running processes are deleted.
    if (primaDi)
        c.Testo(u" WHERE DAT_LOCK < "_qs).Parametro(*primaDi);
    try {
        (void)DatabaseOPredefinito(db)->Esegui(c);
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Lock non eliminati:" << e.messaggio();
        return false;
    }
    return true;
}

// The lock is attempted during construction and a refusal does not throw, so the caller must ask
// Consente() before opening the record.
BloccoRecord::BloccoRecord(const QString &tabella, int codice, const QString &utente, Database *db)
    : m_tabella(tabella)
    , m_codice(codice)
    , m_utente(utente)
    , m_db(db)
    , m_risultato(InserisciLock(tabella, utente, codice, core::Oggi(), db))
{ }

BloccoRecord::~BloccoRecord()
{
    // Only the opening that wrote the row deletes it. If a record is opened twice in this run, the
    // second gets GiaTenuto; closing it leaves the row to the first.
    if (m_risultato.esito == EsitoLock::Preso)
        (void)EliminaLock(m_tabella, m_utente, m_codice, m_db);
}

} // namespace vorkan::services
