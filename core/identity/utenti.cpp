/*
 * Maps the rows of UTENTI to records, checks and upgrades passwords, and saves or deletes a user
 * together with his companies. A login runs through VerificaCredenziali: the list loads the user
 * by name, the record checks the password, and a matching legacy hash is replaced and saved at
 * once. A salted hash, once present, is the one that decides, and setting it clears the legacy
 * one. SalvaUtente and CancellaUtente pass their work to ConAziende, which commits it whole or not
 * at all. Database failures arrive as fb::Error and are turned into error texts, except in
 * RiempiValori, which throws.
 */
#include "core/identity/utenti.h"

#include "core/base/conversioni.h"
#include "core/db/catalogo.h"
#include "core/identity/password.h"

#include <QTimeZone>

#include <functional>

namespace vorkan::core {

namespace {

const QString kTabella = u"UTENTI"_qs;
const QString kNOM_UTE = u"NOM_UTE"_qs;

// May throw fb::Error: VerificaCredenziali catches it, RiempiValori lets it through to its caller.
bool HaColonnaHash(Database &db) { return EsisteColonna(db, kTabella, QString::fromUtf16(ColonnaHashPassword)); }

// The wall-clock reading as a fixed time line: a day is always 24 hours, as the
// system's own date arithmetic counts them.
QDateTime Orologio(const QDateTime &t) { return QDateTime(t.date(), t.time(), QTimeZone::utc()); }

} // namespace

// The single description of how fields and columns correspond. Successiva marks the columns an
// older table may lack, Chiave the one that identifies the row; a new field needs its entry here
// to be loaded and saved.
const TabellaColonne<TR_Utenti> &TR_Utenti::Colonne()
{
    using T = TabellaColonne<TR_Utenti>;
    using U = TR_Utenti;
    // Built once, on the first call, and shared by every record, so the returned reference stays
    // valid.
    static const T colonne = {
        T::Testo("NOM_UTE", &U::m_NOM_UTE, LunghezzaNome).Chiave(),
        T::Testo("PSW_UTE", &U::m_PSW_UTE, LunghezzaHashLegacy),
        T::Codice("AMM_UTE", &U::m_AMM_UTE, ConvertiTipoUtenteInCodice, ConvertiCodiceInTipoUtente),
        // A DATE column: only the day is stored.
        T::Momento("MOD_PSW", &U::m_MOD_PSW)
            .Conversione([](const U &u) { return Valore(u.m_MOD_PSW.date()); },
                         [](U &u, const Valore &v) { u.m_MOD_PSW = v.toDateTime(); }),
        T::Intero("GG_PSW", &U::m_GG_PSW),
        T::Testo("NOM_DOT", &U::m_NOM_DOT).Successiva(),
        T::Flag("ATTIVO", &U::m_ATTIVO),
        T::Testo("PSW_HASH", &U::m_PSW_HASH).Successiva(),
    };
    return colonne;
}

TR_Utenti::TR_Utenti(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabella);
    DichiaraChiavi();
}

bool TR_Utenti::ImpostaPassword(const QString &password)
{
    // Computed before any field is touched, so that a failure leaves both hashes as they were.
    const QString hash = CalcolaHashPasswordSicuro(password);
    if (hash.isEmpty())
        return false;
    m_PSW_HASH = hash;
    m_PSW_UTE.clear();
    return true;
}

TR_Utenti::Verifica TR_Utenti::VerificaPassword(const QString &password) const
{
    // A salted hash decides alone: a mismatch does not fall back to the legacy one. The legacy
    // check needs the name as stored, since "x" for anna was hashed as "xanna".
    if (!m_PSW_HASH.isEmpty())
        return VerificaHashPasswordSicuro(password, m_PSW_HASH) ? Verifica::Valida : Verifica::Errata;
    return VerificaHashPasswordLegacy(password, m_NOM_UTE, m_PSW_UTE) ? Verifica::ValidaLegacy : Verifica::Errata;
}

int TR_Utenti::GetGiorniValiditaPassword(const QDateTime &adesso) const
{
    return GiorniValiditaPassword(m_MOD_PSW, m_GG_PSW, adesso);
}

// The catalogue is asked only when there is a salted hash to store, so users with a legacy hash
// can still be saved to an older table.
void TR_Utenti::RiempiValori(bool mantieniChiave)
{
    // Saving without the column would keep neither hash: the legacy one is cleared.
    if (!m_PSW_HASH.isEmpty() && !HaColonnaHash(*GetDatabase()))
        throw fb::Error(u"La password non può essere salvata: la tabella UTENTI non ha ancora la colonna "_qs
                        + QString::fromUtf16(ColonnaHashPassword) + u'.');
    RecordConColonne::RiempiValori(mantieniChiave);
}

void TR_Utenti::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    // Padding would spoil the comparison of the hashes, and a PSW_HASH of blanks alone would count
    // as present in VerificaPassword and shut out the legacy hash.
    m_PSW_UTE = m_PSW_UTE.trimmed();
    m_PSW_HASH = m_PSW_HASH.trimmed();
}

bool TRL_Utenti::Carica(const TFiltroUtenti &filtro, bool esattamenteUno)
{
    // Cleared first, so that the message of an earlier load is not taken for one of this load.
    SetUltimoErrore({});
    return CaricaRecord<TR_Utenti>(GeneraSelect(kTabella, CondizioneFiltro(filtro), kNOM_UTE), esattamenteUno);
}

bool TRL_Utenti::CaricaPerNome(const QString &nome)
{
    SetUltimoErrore({});
    ComandoSql condizione;
    // Bound as a parameter, so quotes in the name need no care and an empty name remains a
    // condition.
    condizione.Testo(u"NOM_UTE = "_qs).Parametro(nome);
    return CaricaRecord<TR_Utenti>(GeneraSelect(kTabella, condizione, kNOM_UTE), true);
}

// Changed on 15 January 2025 for 180 days, a password reaches its limit on 14 July at 00:00. On 13
// July at 06:00, 18 hours are left: 0 whole days plus one is 1. On 14 July at 20:00 the difference
// is minus 20 hours, which also truncates to 0 and gives 1. On 15 July at 00:00 it is minus one
// day, which gives 0.
int GiorniValiditaPassword(const QDateTime &modifica, int giorni, const QDateTime &adesso)
{
    const qint64 ms = Orologio(adesso).msecsTo(Orologio(modifica).addDays(giorni));
    // Integer division truncates toward zero, as the count asks.
    return int(ms / (qint64(24) * 60 * 60 * 1000)) + 1;
}

EsitoCredenziali VerificaCredenziali(const QString &nome, const QString &password, Database *db)
{
    EsitoCredenziali esito;
    TRL_Utenti lista(db);
    if (!lista.CaricaPerNome(nome)) {
        esito.errore = lista.GetUltimoErrore();
        // The same work as for a known user, so that the time does not tell names apart.
        static const QString kFinto = u"pbkdf2-sha256$"_qs + QString::number(IterazioniHashPassword) + u'$'
            + QString::fromLatin1(QByteArray(16, '\0').toBase64()) + u'$'
            + QString::fromLatin1(QByteArray(32, '\0').toBase64());
        (void)VerificaHashPasswordSicuro(password, kFinto);
        // The result of that comparison is dropped; utente stays null whatever it was.
        return esito;
    }
    const TR_Utenti *letto = lista.GetCorrente();
    const TR_Utenti::Verifica verifica = letto->VerificaPassword(password);
    // Both members stay empty here, which tells a wrong password from a load that failed with a
    // message.
    if (verifica == TR_Utenti::Verifica::Errata)
        return esito;
    // The loaded record is reached through the local list, so the caller gets a copy of his own,
    // bound to the same database and ready to be saved as an update.
    esito.utente = std::make_unique<TR_Utenti>(tstrUpdate, lista.GetDatabase());
    TR_Utenti &utente = *esito.utente;
    utente.CreaCopia(*letto);
    utente.ImpostaChiave(kNOM_UTE, letto->GetNOM_UTE());
    // A match on the salted hash ends here; what follows only replaces a legacy hash, and none of
    // its failures takes the user away again.
    if (verifica != TR_Utenti::Verifica::ValidaLegacy)
        return esito;
    try {
        // Without the column the legacy hash stays until the schema step has run.
        if (!HaColonnaHash(*lista.GetDatabase()))
            return esito;
    } catch (const fb::Error &e) {
        esito.errore = e.messaggio();
        return esito;
    }
    if (!utente.ImpostaPassword(password)) {
        esito.errore = u"Impossibile calcolare l'hash della password."_qs;
    } else if (!SalvaRecord(&utente, false, false)) {
        // ImpostaPassword has already changed both hashes in memory, so they are put back to match
        // the row.
        esito.errore = utente.GetUltimoErrore();
        utente.CreaCopia(*letto); // the stored row is unchanged
    }
    return esito;
}

bool CaricaAziendeUtente(const QString &nomeUtente, QList<AziendaUtente> &aziende, QString &errore, Database *db)
{
    // The list is emptied even if the query then fails; errore is written only in that case. The
    // inner join leaves out codes that have no row in AZIENDE.
    aziende.clear();
    try {
        ComandoSql c(u"SELECT USER_AZI_OFFLINE.COD_AZI, AZIENDE.NOM_AZI FROM USER_AZI_OFFLINE INNER JOIN AZIENDE ON "
                     "USER_AZI_OFFLINE.COD_AZI = AZIENDE.COD_AZI WHERE USER_AZI_OFFLINE.NOM_UTE = "_qs);
        c.Parametro(nomeUtente).Testo(u" ORDER BY AZIENDE.NOM_AZI"_qs);
        DatabaseOPredefinito(db)->SelezionaPerRiga(c, [&](const fb::ResultSet &r) {
            aziende.append(AziendaUtente{r.valore(0, 0).toInt64(), r.valore(0, 1).toString().trimmed()});
        });
        return true;
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        return false;
    }
}

namespace {

// Opens no unit of work itself, so that it takes part in the one of ConAziende.
void CancellaAziendeUtente(Database &db, const QString &nomeUtente)
{
    db.Esegui(ComandoSql(u"DELETE FROM USER_AZI_OFFLINE WHERE NOM_UTE = "_qs).Parametro(nomeUtente));
}

} // namespace

namespace {

// The user's row and his set in one unit of work: nothing stays when any of it fails,
// and the reason is the user's last error.
bool ConAziende(TR_Utenti &utente, const std::function<bool(Database &)> &lavoro)
{
    Database &db = *DatabaseOPredefinito(utente.GetDatabase());
    try {
        // Declared inside the try block, so it has ended before the handler below stores the
        // message.
        UnitOfWork uow(&db);
        // No message is set here: false comes from SalvaRecord, which leaves its reason in the
        // record.
        if (!lavoro(db))
            return false;
        if (!uow.Commit()) {
            utente.SetUltimoErrore(uow.Errore());
            return false;
        }
        return true;
    } catch (const fb::Error &e) {
        utente.SetUltimoErrore(e.messaggio());
        return false;
    }
}

} // namespace

bool SalvaUtente(TR_Utenti &utente, const QList<qint64> &aziende, bool aggiornaAziende)
{
    return ConAziende(utente, [&](Database &db) {
        if (!SalvaRecord(&utente, false, false))
            return false;
        if (aggiornaAziende) {
            // Old rows go before the new ones are written, so the list replaces the set instead of
            // adding to it; an empty list leaves the user without companies.
            CancellaAziendeUtente(db, utente.GetNOM_UTE());
            for (qint64 codice : aziende)
                db.Esegui(ComandoSql::ConParametri(u"INSERT INTO USER_AZI_OFFLINE (NOM_UTE, COD_AZI) VALUES (?, ?)"_qs,
                                                   {Valore(utente.GetNOM_UTE()), Valore(codice)}));
        }
        return true;
    });
}

bool CancellaUtente(TR_Utenti &utente)
{
    return ConAziende(utente, [&](Database &db) {
        // The state turns the save below into a deletion. The name is still in the record
        // afterwards, and the company rows are found by it.
        utente.SetStato(tstrDelete);
        if (!SalvaRecord(&utente, false, false))
            return false;
        CancellaAziendeUtente(db, utente.GetNOM_UTE());
        return true;
    });
}

} // namespace vorkan::core
