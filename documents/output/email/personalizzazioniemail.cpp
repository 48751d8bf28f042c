/*
 * Moves the e-mail settings between the single SETTING_EMAIL row, this record and the plain struct
 * the rest of the program uses. Carica reads the row and ImpostaValori and Valori exchange the
 * struct, while Sostituisci deletes the row and inserts it anew. Each password lives in three
 * members: the clear text, the Segreto with the state of the stored text, and the text the next
 * INSERT writes. The three have to be kept in step, which is why reading, copying and saving each
 * treat the passwords apart from the other columns.
 */
#include "documents/output/email/personalizzazioniemail.h"

#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "documents/output/email/registro.h"

namespace vorkan::documents {

using namespace core;

namespace {

const QString kTabella = QString::fromUtf16(TPersonalizzazioniEmail::Tabella);

// TYPE_EMAIL_DIP is a number in memory and a letter in the row. Codes other than 1 and 2 are
// written as empty text and texts other than "E" and "H" read as 0, so a 3 comes back as 0.
QString ScriviTipoEmail(int codice) { return codice == 1 ? u"E"_qs : codice == 2 ? u"H"_qs : QString(); }
int LeggiTipoEmail(const QString &testo) { return testo == u"E"_qs ? 1 : testo == u"H"_qs ? 2 : 0; }

} // namespace

// The table is built at the first call and shared by all records. The macros make both the column
// name and the member name from one word: VER_SSL gives "VER_SSL" and m_VER_SSL, so a password
// column also needs its m_scritta member under the same name.
const TabellaColonne<TPersonalizzazioniEmail> &TPersonalizzazioniEmail::Colonne()
{
    using T = TabellaColonne<TPersonalizzazioniEmail>;
    using R = TPersonalizzazioniEmail;
    // Authentication kinds: a negative one reads as 0. SSL versions: empty reads as 0, a
    // negative one as 4.
#define VORKAN_EMAIL_AUTENTICAZIONE(c)                                                                                 \
    T::Intero(#c, &R::m_##c)                                                                                           \
        .Conversione([](const R &r) { return Valore(r.m_##c); },                                                      \
                     [](R &r, const Valore &v) { r.m_##c = std::max(0, v.toInt()); })
#define VORKAN_EMAIL_VERSIONE(c)                                                                                       \
    T::Intero(#c, &R::m_##c)                                                                                           \
        .Conversione([](const R &r) { return Valore(r.m_##c); },                                                      \
                     [](R &r, const Valore &v) { r.m_##c = v.toInt() < 0 ? 4 : v.toInt(); })
    // Read as stored (LeggiRiga then holds them in clear); written as Sostituisci chose.
#define VORKAN_EMAIL_PASSWORD(c)                                                                                       \
    T::Testo(#c, &R::m_##c)                                                                                            \
        .Conversione([](const R &r) { return Valore::Riservato(r.m_scritta##c); },                                    \
                     [](R &r, const Valore &v) { r.m_##c = v.toString(); })
    static const T colonne = {
        T::Testo("NOM_MIT", &R::m_NOM_MIT),
        T::Testo("EMA_MIT", &R::m_EMA_MIT),
        T::Testo("EMA_CC", &R::m_EMA_CC),
        T::Testo("UTENTE", &R::m_UTENTE),
        VORKAN_EMAIL_PASSWORD(PASSWOR),
        VORKAN_EMAIL_AUTENTICAZIONE(TIP_AUT),
        T::Testo("SV_SMTP", &R::m_SV_SMTP),
        T::Intero("PO_SMTP", &R::m_PO_SMTP),
        T::Flag("USA_SSL", &R::m_USA_SSL),
        VORKAN_EMAIL_VERSIONE(VER_SSL),
        T::Flag("USA_ELH", &R::m_USA_ELH),
        T::Flag("LOG_IND", &R::m_LOG_IND),
        T::Testo("SV_IMAP", &R::m_SV_IMAP).Successiva(),
        T::Intero("PO_IMAP", &R::m_PO_IMAP).Successiva(),
        T::Testo("UTENTE_IMAP", &R::m_UTENTE_IMAP).Successiva(),
        VORKAN_EMAIL_PASSWORD(PASSWOR_IMAP).Successiva(),
        VORKAN_EMAIL_AUTENTICAZIONE(TIP_AUT_IMAP).Successiva(),
        T::Flag("USA_SSL_IMAP", &R::m_USA_SSL_IMAP).Successiva(),
        VORKAN_EMAIL_VERSIONE(VER_SSL_IMAP).Successiva(),
        T::Flag("USA_ELH_IMAP", &R::m_USA_ELH_IMAP).Successiva(),
        T::Flag("LOG_IND_IMAP", &R::m_LOG_IND_IMAP).Successiva(),
        T::Testo("MAILBOX_SENT", &R::m_MAILBOX_SENT).Successiva(),
        T::Codice("TYPE_EMAIL_DIP", &R::m_TYPE_EMAIL_DIP, &ScriviTipoEmail, &LeggiTipoEmail).Successiva(),
        T::Testo("SUBJECT_DIP", &R::m_SUBJECT_DIP).Successiva(),
        T::Testo("SUBJECT_AZI", &R::m_SUBJECT_AZI).Successiva(),
        T::Flag("MOD_EML_DIP", &R::m_MOD_EML_DIP).Successiva(),
        T::Flag("MOD_EML_AZI", &R::m_MOD_EML_AZI).Successiva(),
    };
#undef VORKAN_EMAIL_PASSWORD
#undef VORKAN_EMAIL_VERSIONE
#undef VORKAN_EMAIL_AUTENTICAZIONE
    return colonne;
}

TPersonalizzazioniEmail::TPersonalizzazioniEmail(Database *db)
    : RecordConColonne(tstrInsert, db)
{
    SetTabella(kTabella);
}

// The order matters: the base class puts the stored text into m_PASSWOR, the Segreto is built from
// it, and only then does the clear text take its place. Built afterwards, the Segreto would take
// the clear text for the stored one.
void TPersonalizzazioniEmail::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    // The passwords came as stored: that is their state, and they are held in clear.
    m_segretoPASSWOR = Segreto(m_PASSWOR);
    m_PASSWOR = m_segretoPASSWOR.InChiaro();
    m_segretoPASSWOR_IMAP = Segreto(m_PASSWOR_IMAP);
    m_PASSWOR_IMAP = m_segretoPASSWOR_IMAP.InChiaro();
}

// The Segreto members are not in Colonne, so they are copied by name. Carica fills its object
// through this method, and Sostituisci then takes the stored passwords from an object loaded that
// way. A source of another record type leaves them as they were.
void TPersonalizzazioniEmail::CreaCopia(const TMyRecord &sorgente)
{
    RecordConColonne::CreaCopia(sorgente);
    if (const auto *s = dynamic_cast<const TPersonalizzazioniEmail *>(&sorgente)) {
        m_segretoPASSWOR = s->m_segretoPASSWOR;
        m_segretoPASSWOR_IMAP = s->m_segretoPASSWOR_IMAP;
    }
}

// A false result has two meanings, told apart by the last error: empty means no row or more than
// one, a text means the query failed. Sostituisci relies on this to go on in the first case and
// stop in the second.
bool TPersonalizzazioniEmail::Carica()
{
    SetUltimoErrore({});
    m_righe = 0;
    try {
        Database *db = GetDatabase();
        const fb::ResultSet rs = db->Seleziona(u"SELECT * FROM SETTING_EMAIL"_qs);
        m_righe = rs.ContaRighe();
        if (m_righe != 1)
            return false;
        // The row is read into a separate object and copied only when complete, so an exception
        // while reading leaves this object's values untouched.
        TPersonalizzazioniEmail letto(db);
        letto.LeggiRiga(Riga(&rs, 0));
        CreaCopia(letto);
        SetStato(tstrUpdate);
    } catch (const fb::Error &e) {
        qCWarning(registroEmail).noquote() << "e-mail settings not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return false;
    }
    return true;
}

QString TPersonalizzazioniEmail::ErrorePassword(shell::ProtocolloPosta protocollo) const
{
    const bool smtp = protocollo == shell::ProtocolloPosta::Smtp;
    const core::Segreto &s = smtp ? m_segretoPASSWOR : m_segretoPASSWOR_IMAP;
    // Typing a new password clears the stop even before it is saved: the stored text still cannot
    // be opened, but IsCambiato is then true and the new clear text can be used.
    if (!s.IsIlleggibile() || s.IsCambiato(smtp ? m_PASSWOR : m_PASSWOR_IMAP))
        return {};
    return core::MessaggioSegretoIlleggibile(QString::fromUtf16(Tabella), smtp ? u"PASSWOR"_qs : u"PASSWOR_IMAP"_qs);
}

shell::ImpostazioniEmail TPersonalizzazioniEmail::Valori() const
{
    shell::ImpostazioniEmail v;
    v.nomeMittente = m_NOM_MIT;
    v.emailMittente = m_EMA_MIT;
    v.emailCC = m_EMA_CC;
    // Both connections are filled by position: user, password, authentication, server, port, SSL,
    // SSL version, the USA_ELH flag, log. Swapping two values of the same type would still
    // compile, so a change in the struct's order must be followed here.
    v.smtp = {m_UTENTE, m_PASSWOR, m_TIP_AUT, m_SV_SMTP, m_PO_SMTP, m_USA_SSL, m_VER_SSL, m_USA_ELH, m_LOG_IND};
    v.imap = {m_UTENTE_IMAP, m_PASSWOR_IMAP, m_TIP_AUT_IMAP, m_SV_IMAP,     m_PO_IMAP,
              m_USA_SSL_IMAP, m_VER_SSL_IMAP, m_USA_ELH_IMAP, m_LOG_IND_IMAP};
    v.mailboxInviate = m_MAILBOX_SENT;
    v.tipoEmailDipendente = m_TYPE_EMAIL_DIP;
    v.oggettoDipendente = m_SUBJECT_DIP;
    v.oggettoAzienda = m_SUBJECT_AZI;
    v.modificaEmailDipendente = m_MOD_EML_DIP;
    v.modificaEmailAzienda = m_MOD_EML_AZI;
    return v;
}

// Changes only the values in memory. The Segreto members stay as last read or saved, so
// ErrorePassword can still compare the new password with the stored one.
void TPersonalizzazioniEmail::ImpostaValori(const shell::ImpostazioniEmail &v)
{
    m_NOM_MIT = v.nomeMittente;
    m_EMA_MIT = v.emailMittente;
    m_EMA_CC = v.emailCC;
    m_UTENTE = v.smtp.utente;
    m_PASSWOR = v.smtp.password;
    m_TIP_AUT = v.smtp.tipoAutenticazione;
    m_SV_SMTP = v.smtp.server;
    m_PO_SMTP = v.smtp.porta;
    m_USA_SSL = v.smtp.usaSsl;
    m_VER_SSL = v.smtp.versioneSsl;
    m_USA_ELH = v.smtp.usaElho;
    m_LOG_IND = v.smtp.log;
    m_SV_IMAP = v.imap.server;
    m_PO_IMAP = v.imap.porta;
    m_UTENTE_IMAP = v.imap.utente;
    m_PASSWOR_IMAP = v.imap.password;
    m_TIP_AUT_IMAP = v.imap.tipoAutenticazione;
    m_USA_SSL_IMAP = v.imap.usaSsl;
    m_VER_SSL_IMAP = v.imap.versioneSsl;
    m_USA_ELH_IMAP = v.imap.usaElho;
    m_LOG_IND_IMAP = v.imap.log;
    m_MAILBOX_SENT = v.mailboxInviate;
    m_TYPE_EMAIL_DIP = v.tipoEmailDipendente;
    m_SUBJECT_DIP = v.oggettoDipendente;
    m_SUBJECT_AZI = v.oggettoAzienda;
    m_MOD_EML_DIP = v.modificaEmailDipendente;
    m_MOD_EML_AZI = v.modificaEmailAzienda;
}

std::optional<QString> TPersonalizzazioniEmail::daScrivere(const QString &colonna, const QString &inChiaro,
                                                          const Segreto &stato)
{
    // An unchanged password keeps its stored text and needs no new encryption.
    if (stato.PuoRestare(inChiaro))
        return stato.Memorizzato();
    const std::optional<QString> cifrato = Segreto::DaMemorizzare(inChiaro);
    if (!cifrato) {
        SetUltimoErrore(u"La password "_qs + colonna
                        + u" non può essere salvata: manca il file della chiave dell'installazione."_qs);
        return std::nullopt;
    }
    const int larghezza = LunghezzaColonna(*GetDatabase(), kTabella, colonna);
    // The encrypted text is measured, not the typed one, as it is what goes into the column. With
    // a width of 100, 100 characters pass and 101 are refused; a width of 0 or less sets no limit.
    if (larghezza > 0 && cifrato->size() > larghezza) {
        SetUltimoErrore(u"La password "_qs + colonna + u" è troppo lunga per essere salvata."_qs);
        return std::nullopt;
    }
    return cifrato;
}

// Both password texts are settled before the DELETE, so a refusal comes while the old row is still
// there. The DELETE has no condition: a table with several rows ends up with one.
bool TPersonalizzazioniEmail::Sostituisci()
{
    SetUltimoErrore({});
    try {
        Database *db = GetDatabase();
        UnitOfWork uow(db);
        // The passwords as the row stores them now, in this unit's view of it.
        TPersonalizzazioniEmail attuale(db);
        // With no row, or more than one, these stay default-built: there is no single stored
        // password to keep.
        Segreto psw, pswImap;
        if (attuale.Carica()) {
            psw = attuale.m_segretoPASSWOR;
            pswImap = attuale.m_segretoPASSWOR_IMAP;
        } else if (!attuale.GetUltimoErrore().isEmpty()) {
            SetUltimoErrore(attuale.GetUltimoErrore());
            return false;
        }
        const std::optional<QString> smtp = daScrivere(u"PASSWOR"_qs, m_PASSWOR, psw);
        // After a refused SMTP password the IMAP one is not tried, so the last error keeps the
        // first reason.
        const std::optional<QString> imap = smtp ? daScrivere(u"PASSWOR_IMAP"_qs, m_PASSWOR_IMAP, pswImap) : std::nullopt;
        if (!smtp || !imap) {
            uow.Rollback();
            qCWarning(registroEmail).noquote() << "e-mail settings not saved:" << GetUltimoErrore();
            return false;
        }
        // The INSERT takes the passwords from these members through Colonne, so they must be set
        // before SalvaRecord.
        m_scrittaPASSWOR = *smtp;
        m_scrittaPASSWOR_IMAP = *imap;
        const ComandoSql cancella(u"DELETE FROM SETTING_EMAIL"_qs);
        SetUltimoSQL(cancella.Letterale());
        (void)db->Esegui(cancella);
        // The row was just deleted, so the record has to be saved as a new one even if it was
        // loaded from the table.
        SetStato(tstrInsert);
        if (!SalvaRecord(this, false, false)) {
            uow.Rollback();
            qCWarning(registroEmail).noquote() << "e-mail settings not saved:" << GetUltimoErrore();
            return false;
        }
        if (!uow.Commit()) {
            SetUltimoErrore(uow.Errore());
            qCWarning(registroEmail).noquote() << "e-mail settings not saved:" << GetUltimoErrore();
            return false;
        }
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        qCWarning(registroEmail).noquote() << "e-mail settings not saved:" << e.messaggio();
        return false;
    }
    // What was written is the row's state from now on.
    m_segretoPASSWOR = Segreto::Scritto(m_PASSWOR, m_scrittaPASSWOR);
    m_segretoPASSWOR_IMAP = Segreto::Scritto(m_PASSWOR_IMAP, m_scrittaPASSWOR_IMAP);
    // From here the object stands for an existing row, as after Carica. This comes only after the
    // commit; a failed save leaves the Segreto members at their earlier state.
    SetStato(tstrUpdate);
    return true;
}

} // namespace vorkan::documents
