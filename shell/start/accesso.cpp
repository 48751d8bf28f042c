/*
 * Does the database work around starting, logging in and leaving. One archive is chosen as the
 * default database and opened, then credentials are checked, passwords changed and the last exit
 * read or recorded. Where a function takes a database, null stands for the default one, so
 * choosing the archive has to come before the calls that rely on it. Failures are mostly returned
 * as results with a text for the user, while reading the installation data only logs them.
 */
#include "shell/start/accesso.h"

#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "records/company/fileuten.h"
#include "shell/start/registro.h"
#include "shell/start/statoapplicazione.h"

namespace vorkan::shell {

namespace {

// Leaves an open connection alone, so callers can use it without knowing who opened it. It can
// fail by result or by exception, which is why the callers test the one and catch the other.
core::Esito Apri(core::Database &db) { return db.IsOpen() ? core::Esito::riuscito() : db.Open(); }

} // namespace

// Never reports a failure to the caller: it logs a warning and returns data whose "letti" is still
// false.
DatiInstallazione CaricaDatiInstallazione(core::Database *db)
{
    DatiInstallazione dati;
    try {
        core::Database *d = core::DatabaseOPredefinito(db);
        if (const core::Esito aperto = Apri(*d); !aperto) {
            qCWarning(registroAvvio).noquote() << "Installation data not read:" << aperto.messaggio << aperto.dettagli;
            return dati;
        }
        records::TRL_FileUten lista(d);
        if (!lista.Carica({}, true)) {
            if (!lista.GetUltimoErrore().isEmpty())
                qCWarning(registroAvvio).noquote() << "Installation data not read:" << lista.GetUltimoErrore();
            return dati;
        }
        dati.letti = true;
        dati.ultimaUscita = lista.GetCorrente()->GetULT_USC();
    } catch (const core::fb::Error &e) {
        // The login shows no last exit: the database's failure comes with the login attempt.
        qCWarning(registroAvvio).noquote() << "Installation data not read:" << e.messaggio();
        // The exception may come after "letti" was set, while the exit date was being read.
        // Starting afresh keeps half-read data from passing as read.
        dati = {};
    }
    return dati;
}

// Only prepares the connection; ApriDatabaseCorrente() opens it. The database is closed first
// because the parameters apply to the next opening.
void ImpostaDatabaseCorrente(const QString &file)
{
    core::Database &db = *core::DatabaseOPredefinito(nullptr);
    db.Close();
    core::fb::ParametriConnessione p = db.Parametri();
    p.database = core::GetPercorsoDatabase() + file;
    // The parameters are copied from the previous archive, so its password is dropped. Only a
    // remote path gets one, and it is empty when no server password is available.
    p.password.clear();
    if (core::Database::IsRemoto(p.database))
        p.password = GetPasswordServer().value_or(QString());
    db.SetParametri(p);
}

core::Esito ApriDatabaseCorrente()
{
    try {
        return Apri(*core::DatabaseOPredefinito(nullptr));
    } catch (const core::fb::Error &e) {
        return core::Esito::fallito(e.messaggio());
    }
}

// An empty name and credentials that match no user both return the untouched initial result, so
// the caller can't tell which was wrong. A disabled or expired account is reported only after the
// credentials were accepted, and the user is then filled in as well.
ControlloAccesso ControllaAccesso(const QString &nome, const QString &password, const QDateTime &adesso,
                                  core::Database *db)
{
    ControlloAccesso controllo;
    // Every user has a name: the first administrator is made with the archive.
    if (nome.isEmpty())
        return controllo;
    try {
        core::Database *d = core::DatabaseOPredefinito(db);
        if (core::Esito e = Apri(*d); !e) {
            controllo.esito = EsitoAccesso::Errore;
            controllo.errore = e.messaggio + (e.dettagli.isEmpty() ? QString() : u"\r\n"_qs + e.dettagli);
            return controllo;
        }
        core::EsitoCredenziali credenziali = core::VerificaCredenziali(nome, password, d);
        controllo.utente = std::move(credenziali.utente);
    } catch (const core::fb::Error &e) {
        controllo.esito = EsitoAccesso::Errore;
        controllo.errore = e.messaggio();
        return controllo;
    }
    if (!controllo.utente)
        return controllo;
    if (!controllo.utente->GetATTIVO()) {
        controllo.esito = EsitoAccesso::Disattivato;
        return controllo;
    }
    controllo.giorniRimasti = controllo.utente->GetGiorniValiditaPassword(adesso);
    // With 1 day left the login is still valid; at 0 or below it has expired.
    controllo.esito = controllo.giorniRimasti <= 0 ? EsitoAccesso::Scaduta : EsitoAccesso::Valido;
    return controllo;
}

// Gives a text only from 1 day up to the warning limit, both included. Outside that range the
// empty string means there is nothing to show.
QString MessaggioPasswordInScadenza(int giorniRimasti)
{
    if (giorniRimasti < 1 || giorniRimasti > core::GiorniAvvisoScadenzaPassword)
        return {};
    return u"ATTENZIONE!!! LA PASSWORD STA PER SCADERE.\r\nMancano ancora "_qs + QString::number(giorniRimasti)
        + u" gg."_qs;
}

// Collects every problem instead of stopping at the first. With the right old password "a", the
// new one "a" and the confirmation "b", the result has two entries: the mismatch and the reuse.
QStringList ProblemiAggiornamentoPassword(const core::TR_Utenti &utente, const QString &vecchia, const QString &nuova,
                                          const QString &conferma)
{
    QStringList problemi;
    if (utente.VerificaPassword(vecchia) == core::TR_Utenti::Verifica::Errata)
        problemi.append(u"* La vecchia password non è stata inserita correttamente."_qs);
    if (nuova.isEmpty() || conferma.isEmpty())
        problemi.append(u"* Impostare sia la nuova password che la conferma."_qs);
    if (nuova != conferma)
        problemi.append(u"* La nuova password non corrisponde a quella della conferma."_qs);
    if (nuova == vecchia)
        problemi.append(u"* La nuova password non può essere identica alla vecchia password."_qs);
    return problemi;
}

core::Esito AggiornaPassword(const QString &nome, const QString &vecchia, const QString &nuova, const QString &conferma,
                             const QDate &oggi, core::Database *db)
{
    try {
        // Here the database's text goes into the details and the message stays empty, unlike the
        // list of problems below, which is itself the message.
        if (core::Esito e = Apri(*core::DatabaseOPredefinito(db)); !e)
            return core::Esito::fallito({}, e.messaggio);
    } catch (const core::fb::Error &e) {
        return core::Esito::fallito({}, e.messaggio());
    }
    core::TRL_Utenti lista(db);
    if (!lista.CaricaPerNome(nome))
        return core::Esito::fallito({}, lista.GetUltimoErrore());
    core::TR_Utenti &utente = *lista.GetCorrente();
    const QStringList problemi = ProblemiAggiornamentoPassword(utente, vecchia, nuova, conferma);
    if (!problemi.isEmpty()) {
        QString testo = u"La nuova password non può essere salvata, effettuare i seguenti controlli:\r\n"_qs;
        for (const QString &p : problemi)
            testo += p + u"\r\n"_qs;
        return core::Esito::fallito(testo);
    }
    const auto fallito = [](const QString &errore) {
        return core::Esito::fallito(u"Errori occorsi durante l'aggiornamento della password:\r\n"_qs + errore);
    };
    // The record is marked as an update before its fields change, and it is saved only once the
    // hash has been computed. A failed hash therefore leaves the stored password as it was.
    utente.SetStato(core::tstrUpdate);
    if (!utente.ImpostaPassword(nuova))
        return fallito(u"Impossibile calcolare l'hash della password."_qs);
    utente.SetMOD_PSW(oggi.startOfDay());
    if (!core::SalvaRecord(&utente, false, false))
        return fallito(utente.GetUltimoErrore());
    return core::Esito::riuscito();
}

core::Esito RegistraUscita(const QDateTime &adesso, core::Database *db)
{
    try {
        records::TRL_FileUten lista(db);
        if (!lista.Carica({}, true))
            return core::Esito::fallito(lista.GetUltimoErrore());
        // The date is passed as text in a fixed form: 5 March 2024 at 9:07:03 becomes "05/03/2024
        // 09:07:03". The condition uses the name from the row just loaded, so that row is the one
        // updated.
        core::ComandoSql comando(u"UPDATE FILEUTEN SET ULT_USC = "_qs);
        comando.Parametro(adesso.toString(u"dd/MM/yyyy hh:mm:ss"_qs))
            .Testo(u" WHERE NOM_UTE = "_qs)
            .Parametro(lista.GetCorrente()->GetNOM_UTE());
        lista.GetDatabase()->Esegui(comando);
        return core::Esito::riuscito();
    } catch (const core::fb::Error &e) {
        return core::Esito::fallito(e.messaggio());
    }
}

core::Esito ElencoAziendeRemote(QList<AziendaRemota> &elenco)
{
    // Emptied first so that a second call doesn't add to the old list. If reading fails midway the
    // rows already added remain, so look at the result before using them.
    elenco.clear();
    try {
        // This query belongs to a shared data module and has its own database, not the default
        // one. It is closed after the loop so that the next user finds it free.
        core::Query &q = core::DM_Ostrel->IBQR_Ostrel;
        if (core::Esito e = Apri(*q.database()); !e)
            return e;
        q.SetSQL(u"SELECT COD_AZI, NOM_AZI FROM AZIENDE ORDER BY NOM_AZI"_qs);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            elenco.append({q.Corrente().Intero(u"COD_AZI"_qs), q.Corrente().Testo(u"NOM_AZI"_qs)});
        q.Close();
        return core::Esito::riuscito();
    } catch (const core::fb::Error &e) {
        return core::Esito::fallito(e.messaggio());
    }
}

} // namespace vorkan::shell
