/*
 * Reads the one settings row into a record, keeps a copy of it for the whole run and writes
 * changes back. AvviaPersonalizzazioni loads the row through TRL_Personalizzazioni, inserting a
 * default one into an empty table, and installs the copy that PersonalizzazioniCaricate hands out.
 * The column table drives loading, comparing and writing, so values are matched by their position
 * in it. A record remembers its values as loaded, and SalvaModifiche sends only the differences.
 * The two portal passwords take their own path: clear in the members, encrypted in the statement,
 * with their stored state replaced only once the write has succeeded.
 */
#include "records/settings/personalizzazioni.h"

#include "core/base/conversioni.h"
#include "core/db/catalogo.h"
#include "core/db/lettureinblocco.h"
#include "core/files/segreti.h"
#include "core/identity/password.h"
#include "records/settings/registro.h"

#include <QLocale>

namespace vorkan::records {

using namespace core;

const QString MessaggioPersonalizzazioniNonUnivoche =
    u"Impostazioni dello studio non univoche: contattare l'amministratore."_qs;
const QString MessaggioPersonalizzazioniCreate =
    u"Le impostazioni dello studio non erano presenti: sono state create quelle predefinite. "
    u"Controllarle in Utilità -> Personalizzazioni."_qs;

namespace {
// Owns the loaded row. It is empty until AvviaPersonalizzazioni succeeds, and empty again while
// that function runs.
std::unique_ptr<TR_Personalizzazioni> PersonalizzazioniCorrenti;
} // namespace

// The pointer is borrowed and dies at the next replacement or start, so callers should ask again
// rather than keep it.
const TR_Personalizzazioni *PersonalizzazioniCaricate()
{
    return PersonalizzazioniCorrenti.get();
}

void SostituisciPersonalizzazioniCorrenti(std::unique_ptr<TR_Personalizzazioni> nuove)
{
    // The new row is in place before the signal goes out, so a listener that reads the settings at
    // once gets the new values. The previous record is destroyed here.
    PersonalizzazioniCorrenti = std::move(nuove);
    // The interface may not be installed; the row is then replaced without telling anyone.
    if (core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio())
        Q_EMIT p->Cambiate();
}

namespace {

const QString kTabella = QString::fromUtf16(TR_Personalizzazioni::Tabella);

// The shortest decimal form with the system's decimal separator: 1 and 0,5.
QString TestoDecimale(double valore)
{
    return QLocale::c().toString(valore, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// Either separator is accepted; empty or not a number is 0.
double LeggiDecimale(const QString &testo)
{
    // The stored "0,50" becomes "0.50" and reads as 0.5. A text with both separators, such as
    // "1.234,5", turns into "1.234.5", which is no number, and gives 0.
    bool ok = false;
    const double v = QLocale::c().toDouble(testo.trimmed().replace(u',', u'.'), &ok);
    return ok ? v : 0.0;
}

// A number of the member m kept as decimal text.
template<double TR_Personalizzazioni::*m> Valore DecimaleScritto(const TR_Personalizzazioni &p)
{
    // The member is a template argument, so each DEC column gets a plain function of its own that
    // the column table can point to.
    return Valore(TestoDecimale(p.*m));
}
template<double TR_Personalizzazioni::*m> void DecimaleLetto(TR_Personalizzazioni &p, const Valore &v)
{
    p.*m = LeggiDecimale(v.toString());
}

// The letter codes' converters, named after their columns.
const ConversioneCodice kCodiceTIPO_OFFICE{ConvertiTipoOfficeInCodice, ConvertiCodiceInTipoOffice};
// The CODICE kind builds the name kCodice plus the column, so a new column of that kind needs a
// constant named this way or the build stops.
const ConversioneCodice kCodicePDF_MODE{ConvertiModalitaPdfInCodice, ConvertiCodiceInModalitaPdf};

#define VORKAN_CONTA(tipo, colonna, richiesta, iniziale) +1
// Each column of the list expands to +1, and the sum is compared with the constant in the header.
// Adding or removing a column without changing that constant fails the build.
static_assert(NumeroColonnePersonalizzazioni == 0 VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_CONTA));
#undef VORKAN_CONTA

} // namespace

// A portal password: its column, the member that holds it in clear, its state as stored
// and the form older versions kept it in.
struct TR_Personalizzazioni::Password {
    QString colonna;
    // Pointers to members, not values: one static table of passwords serves every record.
    QString TR_Personalizzazioni::*inChiaro;
    Segreto TR_Personalizzazioni::*memorizzata;
    // The function that turns the older stored form into clear text, or nullptr when the older
    // form was the clear text itself.
    Segreto::FormaPrecedente precedente;
};

// The table's order is the list's order. valoriInChiaro, m_letti and righeDaScrivere all index by
// it, so they can be compared position by position.
const TabellaColonne<TR_Personalizzazioni> &TR_Personalizzazioni::Colonne()
{
    using T = TabellaColonne<TR_Personalizzazioni>;
    using P = TR_Personalizzazioni;
#define VORKAN_PERS_COLONNA_FLAG(c) T::Flag(#c, &P::m_##c)
#define VORKAN_PERS_COLONNA_INT(c) T::Intero(#c, &P::m_##c)
#define VORKAN_PERS_COLONNA_SMALL(c) T::Intero(#c, &P::m_##c)
#define VORKAN_PERS_COLONNA_DEC(c)                                                                                     \
    T::Reale(#c, &P::m_##c).Conversione(&DecimaleScritto<&P::m_##c>, &DecimaleLetto<&P::m_##c>)
#define VORKAN_PERS_COLONNA_CODICE(c) T::Codice(#c, &P::m_##c, kCodice##c.scrivi, kCodice##c.leggi).PrimaLettera()
#define VORKAN_PERS_COLONNA_TESTO(c) T::Testo(#c, &P::m_##c)
#define VORKAN_PERS_COLONNA_MEMO(c) T::Memo(#c, &P::m_##c)
// Read as stored (LeggiRiga then holds it in clear) and written by righeDaScrivere.
#define VORKAN_PERS_COLONNA_SEGRETO(c) T::Testo(#c, &P::m_##c)
#define VORKAN_PERS_R(...) __VA_ARGS__
// An O column is marked Successiva, and LeggiRiga lets a marked column be absent from the row; an
// R column stays unmarked and its absence is an error.
#define VORKAN_PERS_O(...) __VA_ARGS__.Successiva()
#define VORKAN_COLONNA(tipo, colonna, richiesta, iniziale)                                                             \
    VORKAN_PERS_##richiesta(VORKAN_PERS_COLONNA_##tipo(colonna).Iniziale(Valore iniziale)),
    // Built once, at the first call, and shared by all records.
    static const T colonne = {VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_COLONNA)};
#undef VORKAN_COLONNA
#undef VORKAN_PERS_O
#undef VORKAN_PERS_R
#undef VORKAN_PERS_COLONNA_SEGRETO
#undef VORKAN_PERS_COLONNA_MEMO
#undef VORKAN_PERS_COLONNA_TESTO
#undef VORKAN_PERS_COLONNA_CODICE
#undef VORKAN_PERS_COLONNA_DEC
#undef VORKAN_PERS_COLONNA_SMALL
#undef VORKAN_PERS_COLONNA_INT
#undef VORKAN_PERS_COLONNA_FLAG
    return colonne;
}

const TR_Personalizzazioni::Password *TR_Personalizzazioni::password(const QString &colonna)
{
    using P = TR_Personalizzazioni;
    // Older versions kept POR_PSW plain and POR_PFT complemented.
    static const Password passwords[] = {
        {u"POR_PSW"_qs, &P::m_POR_PSW, &P::m_segretoPOR_PSW, nullptr},
        {u"POR_PFT"_qs, &P::m_POR_PFT, &P::m_segretoPOR_PFT, &InvertiTestoCp1252},
    };
    // The pointer returned leads into the static array and stays valid. The test by name is also
    // how the other methods tell a password from an ordinary column.
    for (const Password &p : passwords)
        if (p.colonna == colonna)
            return &p;
    return nullptr;
}

TR_Personalizzazioni::TR_Personalizzazioni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabella);
}

TR_Personalizzazioni::~TR_Personalizzazioni() = default;

void TR_Personalizzazioni::fallito(const char *cosa, const QString &errore)
{
    SetUltimoErrore(errore);
    qCWarning(registroImpostazioni).noquote() << cosa << "failed:" << errore;
}

// One value per column, absent ones included, so the size equals Conta(). That size is how
// SalvaModifiche recognises a record that has loaded values to compare with. The result holds the
// passwords in clear and is not meant for display.
std::vector<Valore> TR_Personalizzazioni::valoriInChiaro() const
{
    const auto &t = Colonne();
    std::vector<Valore> valori;
    valori.reserve(size_t(t.Conta()));
    for (const auto &c : t.Colonne())
        valori.push_back(t.ValoreDi(*this, c));
    return valori;
}

// The passwords are missing from the result altogether, not present as empty texts.
QHash<QString, QString> TR_Personalizzazioni::ValoriComeTesto() const
{
    const auto &t = Colonne();
    QHash<QString, QString> testi;
    testi.reserve(t.Conta());
    for (const auto &c : t.Colonne())
        if (!password(c.def.nome))
            testi.insert(c.def.nome, t.ValoreDi(*this, c).toString());
    return testi;
}

// Three outcomes: nothing when the stored text stays, the encrypted text when it must be written,
// or an exception when a password typed anew cannot be stored. An unchanged password never throws
// for a missing key or a narrow column, so it cannot block the saving of other settings.
std::optional<Valore> TR_Personalizzazioni::valoreSegreto(const Password &p)
{
    const QString &inChiaro = this->*p.inChiaro;
    const Segreto &s = this->*p.memorizzata;
    if (s.PuoRestare(inChiaro))
        return std::nullopt;
    const bool invariato = !s.IsCambiato(inChiaro);
    const std::optional<QString> cifrato = Segreto::DaMemorizzare(inChiaro);
    // An older value that cannot be protected now stays as it is until it can.
    if (!cifrato) {
        if (invariato)
            return std::nullopt;
        throw fb::Error(u"La password "_qs + p.colonna
                        + u" non può essere salvata: manca il file della chiave dell'installazione."_qs);
    }
    // A width of 0 or less skips the check. With a width of 100 and an encrypted text of 120, an
    // untouched password is left as stored, while a changed one is refused instead of reaching the
    // statement.
    const int larghezza = LunghezzaColonna(*GetDatabase(), kTabella, p.colonna);
    if (larghezza > 0 && cifrato->size() > larghezza) {
        if (invariato)
            return std::nullopt;
        throw fb::Error(u"La password "_qs + p.colonna + u" è troppo lunga per essere salvata."_qs);
    }
    // Kept aside for now: the member's stored state must not change before the write has
    // succeeded, or a failed save would make the password look stored.
    m_segretiInScrittura.insert(p.colonna, Segreto::Scritto(inChiaro, *cifrato));
    return Valore::Riservato(*cifrato);
}

// To be called only after a successful write. The keys come from valoreSegreto, which takes them
// from the password table, so the lookup by name always finds its entry.
void TR_Personalizzazioni::segretiSalvati()
{
    // A password left as stored keeps its state: an older form is protected by a later save.
    for (auto i = m_segretiInScrittura.cbegin(); i != m_segretiInScrittura.cend(); ++i)
        this->*password(i.key())->memorizzata = i.value();
    m_segretiInScrittura.clear();
}

TMyRecord::ListaCampi TR_Personalizzazioni::righeDaScrivere(const std::vector<Valore> *letti)
{
    const auto &colonne = Colonne().Colonne();
    const QSet<QString> presenti = ColonneTabella(*GetDatabase(), kTabella);
    const std::vector<Valore> valori = valoriInChiaro();
    // Drops what an earlier statement left behind when its write failed.
    m_segretiInScrittura.clear();
    ListaCampi righe;
    for (size_t i = 0; i < colonne.size(); ++i) {
        const QString &nome = colonne[i].def.nome;
        // A column that this database's table does not have yet is skipped, so an older schema can
        // still be saved.
        if (!presenti.contains(nome))
            continue;
        std::optional<Valore> v;
        // Passwords skip the comparison with letti, because one that has not changed may still
        // need writing to replace its older form.
        if (const Password *p = password(nome))
            v = valoreSegreto(*p);
        else if (!letti || valori[i] != (*letti)[i])
            v = valori[i];
        if (v)
            righe.push_back({nome, *v});
    }
    return righe;
}

void TR_Personalizzazioni::RiempiValori(bool)
{
    // The lines are built before the old values are cleared: if a password cannot be stored, the
    // exception leaves the earlier values in place.
    const ListaCampi righe = righeDaScrivere(nullptr);
    PulisciValori();
    for (const Campo &c : righe)
        AggiungiValore(c.nome, c.valore);
}

// The argument is ignored, since the table has no key to keep.
ComandoSql TR_Personalizzazioni::GeneraInsert(bool) { return TMyRecord::GeneraInsert(false); }

void TR_Personalizzazioni::LeggiRiga(const Riga &riga)
{
    const auto &colonne = Colonne().Colonne();
    // All required columns are checked before any member is filled, so a row lacking one leaves
    // the record as it was.
    for (const auto &c : colonne)
        if (!c.def.successiva && !riga.Ha(c.def.nome))
            throw fb::Error(u"Campo "_qs + c.def.nome + u" non trovato in "_qs + kTabella + u'.');
    RecordConColonne::LeggiRiga(riga);
    // The passwords came as stored: that is their state, and they are held in clear.
    for (const auto &c : colonne) {
        const Password *p = password(c.def.nome);
        if (!p || !riga.Ha(c.def.nome))
            continue;
        Segreto &s = this->*p->memorizzata;
        // The order matters: the Segreto must take the stored text from the member before the next
        // line overwrites it with the clear one.
        s = Segreto(this->*p->inChiaro, p->precedente);
        this->*p->inChiaro = s.InChiaro();
    }
    // Taken from the members and not from the raw row, so both sides of a later comparison have
    // the same form. A stored "1,00" is read as 1 and remembered as "1", and does not count as a
    // change.
    m_letti = valoriInChiaro();
}

void TR_Personalizzazioni::CreaCopia(const TMyRecord &sorgente)
{
    RecordConColonne::CreaCopia(sorgente);
    // The column values alone are not enough. Without the password states and m_letti a copy could
    // not tell what was edited, and its save would rewrite the whole row. The cached result
    // entries are not taken over; the copy looks up its own.
    const auto *s = dynamic_cast<const TR_Personalizzazioni *>(&sorgente);
    if (!s)
        return;
    m_segretoPOR_PSW = s->m_segretoPOR_PSW;
    m_segretoPOR_PFT = s->m_segretoPOR_PFT;
    m_letti = s->m_letti;
}

// One function serves both directions, because complementing a text twice gives it back.
#define VORKAN_ACCESSO_IN_CHIARO(colonna)                                                                              \
    QString TR_Personalizzazioni::Get##colonna##InChiaro() const { return InvertiTestoCp1252(m_##colonna); }           \
    void TR_Personalizzazioni::Set##colonna##InChiaro(const QString &valore) { m_##colonna = InvertiTestoCp1252(valore); }
VORKAN_PORTALE_IN_CHIARO(VORKAN_ACCESSO_IN_CHIARO)
#undef VORKAN_ACCESSO_IN_CHIARO

TR_Risultati *TR_Personalizzazioni::cercaRisultato(std::unique_ptr<TR_Risultati> &voce, int codice) const
{
    // The entry is created once and then reused, which keeps the pointer given to callers the same
    // for the record's life.
    if (!voce) {
        Database *db = nullptr;
        try {
            db = GetDatabase();
        } catch (const fb::Error &e) {
            // The entry then searches the data module's database, and tells its own failure.
            qCWarning(registroImpostazioni).noquote() << "database of the settings:" << e.messaggio();
        }
        voce = std::make_unique<TR_Risultati>(GetStato(), db);
    }
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    // Cerca returns false both for a code not found and for a failed search; only the last error
    // tells them apart, so one left from an earlier call must go first.
    voce->SetUltimoErrore({});
    // Not found keeps what the entry held; a failed search does too, and is logged.
    if (!voce->Cerca(filtro, true, u"DESCRIZ"_qs) && !voce->GetUltimoErrore().isEmpty())
        qCWarning(registroImpostazioni).noquote() << "result" << codice << "not read:" << voce->GetUltimoErrore();
    return voce.get();
}

TR_Risultati *TR_Personalizzazioni::GetRisultatoDefault() const
{
    return cercaRisultato(m_risultatoDefault, m_RIS_DEFAULT);
}

TR_Risultati *TR_Personalizzazioni::GetRisultatoDefaultAudioSpiro() const
{
    return cercaRisultato(m_risultatoDefaultAudioSpiro, m_RIS_DEFAULT_AUSP);
}

std::optional<RisultatoComando> TR_Personalizzazioni::scriviRigaUnica(const ComandoSql &comando)
{
    // Set before the attempt, so the statement is known also when it fails.
    SetUltimoSQL(comando.Letterale());
    try {
        Database *db = GetDatabase();
        // Leaving the block before Commit, by return or by exception, ends the transaction without
        // saving.
        UnitOfWork uow(db);
        OpzioniScrittura opzioni;
        // The statements passed here have no WHERE and would change every row. A count of 1 gives
        // an empty text, meaning no objection; 0 or 2 gives the message that the settings are not
        // unique.
        opzioni.controlloRighe = [](qint64 righe) {
            return righe == 1 ? QString() : MessaggioPersonalizzazioniNonUnivoche;
        };
        RisultatoComando r = db->Esegui(comando, opzioni);
        // A failed commit is reported by the return value and not by an exception, so it needs its
        // own branch.
        if (!uow.Commit()) {
            fallito("settings write", uow.Errore());
            return std::nullopt;
        }
        return r;
    } catch (const fb::Error &e) {
        fallito("settings write", e.messaggio());
        return std::nullopt;
    }
}

bool TR_Personalizzazioni::SalvaModifiche()
{
    // A new record, or one never loaded, has nothing to compare with and is written whole by
    // SalvaRecord. Only a loaded one takes the path of the differences below.
    if (GetStato() != tstrUpdate || m_letti.size() != size_t(Colonne().Conta())) {
        if (!SalvaRecord(this, false, false)) {
            fallito("settings save", GetUltimoErrore());
            return false;
        }
        m_letti = valoriInChiaro();
        segretiSalvati();
        return true;
    }
    ComandoSql comando;
    try {
        int n = 0;
        for (const Campo &c : righeDaScrivere(&m_letti)) {
            // The first changed column opens the statement and the others follow a comma. With
            // NUM_FAT and ANN_FAT changed it reads UPDATE PERSONALIZZAZIONI SET NUM_FAT= and a
            // parameter, then ,ANN_FAT= and a parameter. With no change it stays empty.
            comando.Testo(n++ == 0 ? u"UPDATE "_qs + kTabella + u" SET "_qs : u","_qs);
            comando.Testo(c.nome + u'=').Parametro(c.valore);
        }
    } catch (const fb::Error &e) {
        fallito("settings save", e.messaggio());
        return false;
    }
    // Nothing to write counts as success, and no transaction is opened.
    if (comando.isEmpty())
        return true;
    if (!scriviRigaUnica(comando))
        return false;
    // Reached only after the commit. A failed save keeps the old m_letti, so the next attempt
    // finds the same differences and writes them again.
    m_letti = valoriInChiaro();
    segretiSalvati();
    return true;
}

std::optional<int> TR_Personalizzazioni::IncrementaNUM_FAT()
{
    // A number never set is shown and billed as 1 (the invoice window): the next one is 2.
    const ComandoSql comando(
        u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = MAXVALUE(COALESCE(NUM_FAT, 0), 1) + 1 RETURNING NUM_FAT"_qs);
    // The sum is made by the database from the stored number, not from m_NUM_FAT, which may be out
    // of date. A stored 7 gives 8; NULL and 0 both count as 1 and give 2.
    const std::optional<RisultatoComando> r = scriviRigaUnica(comando);
    if (!r)
        return std::nullopt;
    // Without a returned row there is no number to hand out, and the member keeps its old one.
    if (r->ritorno.empty()) {
        fallito("invoice number", MessaggioPersonalizzazioniNonUnivoche);
        return std::nullopt;
    }
    m_NUM_FAT = r->ritorno.front().toInt();
    // The number is saved already: a later save of the changed fields must not write it.
    if (m_letti.size() == size_t(Colonne().Conta()))
        m_letti = valoriInChiaro();
    return m_NUM_FAT;
}

bool TRL_Personalizzazioni::Carica()
{
    // Emptied first, so a failed load cannot leave the row of an earlier one in the list.
    Svuota();
    SetUltimoErrore({});
    m_righe = 0;
    try {
        Database *db = GetDatabase();
        const ComandoSql select(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        // Inside a run of documents the row is read once for all of them.
        std::shared_ptr<const fb::ResultSet> rs;
        if (LettureInBlocco *blocco = LettureInBlocco::Aperta(db))
            rs = blocco->Seleziona(select).risultato;
        else
            rs = std::make_shared<const fb::ResultSet>(db->Seleziona(select));
        // Stored before the test, so that a caller can tell no row from several. It stays 1 when
        // the row was found but lacked a required column, so the last error has to be looked at
        // first.
        m_righe = rs->ContaRighe();
        if (m_righe != 1)
            return false;
        // The record joins the list only after LeggiRiga has succeeded; if that throws, the
        // half-filled record is freed.
        auto r = std::make_unique<TR_Personalizzazioni>(tstrUpdate, db);
        r->LeggiRiga(Riga(rs.get(), 0));
        Aggiungi(std::move(r));
    } catch (const fb::Error &e) {
        qCWarning(registroImpostazioni).noquote() << "settings not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        Svuota();
        return false;
    }
    // Makes the row the current one, which the callers fetch with GetCorrente.
    Primo();
    return true;
}

std::unique_ptr<TR_Personalizzazioni> CaricaPersonalizzazioni(Database *db)
{
    try {
        TRL_Personalizzazioni lista(db);
        if (!lista.Carica()) {
            // A failed read is logged by the load; a table without exactly one row here.
            if (lista.GetUltimoErrore().isEmpty())
                qCWarning(registroImpostazioni) << "settings not loaded:" << lista.RigheTrovate() << "rows";
            return nullptr;
        }
        // The list owns its record and is destroyed on return, so the caller gets a copy, complete
        // with the loaded values that a later save compares with.
        auto r = std::make_unique<TR_Personalizzazioni>(tstrUpdate, lista.GetDatabase());
        r->CreaCopia(*lista.GetCorrente());
        return r;
    } catch (const fb::Error &e) {
        qCWarning(registroImpostazioni).noquote() << "settings not loaded:" << e.messaggio();
        return nullptr;
    }
}

bool IsInstallazioneOffline(Database *db)
{
    QString errore;
    // A failed read becomes false here, and its message is dropped after being logged.
    return CaricaInstallazioneOffline(db, errore).value_or(false);
}

// The result has three states: true, false, or nothing for a failed read. errore is written only
// in the last case, so a caller should test the result and not the text.
std::optional<bool> CaricaInstallazioneOffline(Database *db, QString &errore)
{
    try {
        // The one column: every stamped write asks, and the whole row is wide.
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(
            ComandoSql(u"SELECT OFFLINE FROM PERSONALIZZAZIONI"_qs));
        if (rs.ContaRighe() != 1)
            return false; // not exactly one row: no portable copy, as the settings load says
        return rs.valore(0, 0).toFlag();
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        qCWarning(registroImpostazioni).noquote() << "settings not loaded:" << errore;
    }
    return std::nullopt;
}

// Does not check whether a row exists already; AvviaPersonalizzazioni calls it only after a load
// that found none. Columns without a starting value go in as the constructor left them: off, 0 or
// empty.
Esito InserisciPersonalizzazioniPredefinite(Database *db)
{
    const QString errore = u"Errori occorsi durante l'inserimento delle impostazioni dello studio."_qs;
    try {
        TR_Personalizzazioni r(tstrInsert, DatabaseOPredefinito(db));
        r.ImpostaValoriIniziali();
        if (!SalvaRecord(&r, false, false)) {
            qCWarning(registroImpostazioni).noquote() << "default settings not inserted:" << r.GetUltimoErrore();
            return Esito::fallito(errore, r.GetUltimoErrore(), r.GetUltimoSQL());
        }
    } catch (const fb::Error &e) {
        qCWarning(registroImpostazioni).noquote() << "default settings not inserted:" << e.messaggio();
        return Esito::fallito(errore, e.messaggio());
    }
    return Esito::riuscito();
}

Esito AvviaPersonalizzazioni(Database *db, QString *avviso)
{
    if (avviso)
        avviso->clear();
    // From here on no settings are loaded, and a start that fails leaves it so. No signal is sent
    // for this step.
    PersonalizzazioniCorrenti.reset();
    const QString errore = u"Errori occorsi durante la lettura delle impostazioni dello studio."_qs;
    try {
        Database *d = DatabaseOPredefinito(db);
        TRL_Personalizzazioni lista(d);
        if (!lista.Carica()) {
            // The error must be tested before the row count: a failed query also reports 0 rows,
            // and would otherwise be taken for an empty table and answered with an insert.
            if (!lista.GetUltimoErrore().isEmpty())
                return Esito::fallito(errore, lista.GetUltimoErrore());
            if (lista.RigheTrovate() > 1)
                return Esito::fallito(MessaggioPersonalizzazioniNonUnivoche);
            // Only the case of no row is left here, as errors and several rows have returned
            // above.
            if (Esito e = InserisciPersonalizzazioniPredefinite(d); !e)
                return e;
            if (avviso)
                *avviso = MessaggioPersonalizzazioniCreate;
            // The row is read back, so the settings kept for the run come from the table like
            // those of any other start.
            if (!lista.Carica())
                return Esito::fallito(errore, lista.GetUltimoErrore());
        }
        auto caricate = std::make_unique<TR_Personalizzazioni>(tstrUpdate, d);
        caricate->CreaCopia(*lista.GetCorrente());
        // Listeners hear of the settings only now, when the row has been read and copied in full.
        SostituisciPersonalizzazioniCorrenti(std::move(caricate));
    } catch (const fb::Error &e) {
        qCWarning(registroImpostazioni).noquote() << "settings not started:" << e.messaggio();
        return Esito::fallito(errore, e.messaggio());
    }
    return Esito::riuscito();
}

} // namespace vorkan::records
