#include "core/db/myrecord.h"

#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "core/base/testosql.h"
#include "core/db/giornale.h"
#include "core/db/ope_slave.h"
#include "core/db/registro.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QThread>

namespace vorkan::core {

namespace {

// Once an insert's attempts have taken this many milliseconds, the next is the last.
constexpr qint64 kDurataMassimaTentativi = 60'000;

// Workstations that met on one key and all retry at once would meet again on the
// next: each waits a random while, longer as its attempts mount (up to 64 ms).
void pausaCasuale(int tentativo)
{
    const int limite = 4 << std::min(tentativo, 4);
    QThread::msleep(ulong(1 + QRandomGenerator::global()->bounded(limite)));
}

// A write of the table that failed, with the database's message; its values stay out of
// the log (they may hold secrets).
void registraFallimento(const QString &tabella, const QString &errore)
{
    qCWarning(registroDb).noquote() << "Scrittura su" << tabella << "non riuscita:" << SenzaValori(errore);
}

// A column name as the key lines compare it; most have no blank to trim.
QStringView senzaSpaziAiLati(const QString &nome)
{
    if (nome.isEmpty() || (!nome.front().isSpace() && !nome.back().isSpace()))
        return nome;
    return QStringView(nome).trimmed();
}

// The INSERT of a table with these column names, markers for the values. A record writes
// the same names at every insert (the shared texts of its column table): the text is made
// once a table and thread, not once a row, and the statement cache finds it by the same text.
const ComandoSql &testoInsert(const QString &tabella, const TMyRecord::ListaCampi &valori)
{
    struct Voce {
        std::vector<QString> nomi;
        ComandoSql modello;
    };
    thread_local QHash<QString, Voce> voci;
    auto stessiNomi = [&](const Voce &v) {
        if (v.nomi.size() != valori.size())
            return false;
        for (size_t i = 0; i < valori.size(); ++i) {
            const QString &a = v.nomi[i];
            const QString &b = valori[i].nome;
            // The held copy keeps a shared text unchanged: the same data is the same name.
            if ((a.constData() != b.constData() || a.size() != b.size()) && a != b)
                return false;
        }
        return true;
    };
    if (const auto it = voci.constFind(tabella); it != voci.cend() && stessiNomi(*it))
        return it->modello;
    if (voci.size() >= 512)
        voci.clear();
    Voce v;
    v.nomi.reserve(valori.size());
    QString sql;
    sql.reserve(qsizetype(32 + tabella.size() + valori.size() * 24));
    sql += u"INSERT INTO "_qs;
    sql += tabella;
    sql += u" ("_qs;
    for (size_t i = 0; i < valori.size(); ++i) {
        if (i > 0)
            sql += u',';
        sql += valori[i].nome;
        v.nomi.push_back(valori[i].nome);
    }
    sql += u") VALUES ("_qs;
    for (size_t i = 0; i < valori.size(); ++i)
        sql += i > 0 ? u",?"_qs : u"?"_qs;
    sql += u')';
    v.modello = ComandoSql::ConParametri(std::move(sql), {});
    return voci.insert(tabella, std::move(v))->modello;
}

} // namespace

TMyRecord::TMyRecord(TStatoRecord stato, Database *db)
    : m_stato(stato)
    , m_db(db)
{ }

TMyRecord::~TMyRecord() = default;

void TMyRecord::ImpostaChiave(const QString &nome, const Valore &valore)
{
    // A column table passes the same shared text at every call: found by its data first,
    // without comparing the characters (a record reads its keys at every row it loads).
    for (Campo &c : m_chiavi) {
        if (c.nome.constData() == nome.constData() && c.nome.size() == nome.size()) {
            c.valore = valore;
            return;
        }
    }
    for (Campo &c : m_chiavi) {
        if (c.nome == nome) {
            c.valore = valore;
            return;
        }
    }
    if (m_chiavi.empty())
        m_chiavi.reserve(4);
    m_chiavi.push_back({nome, valore});
}

Valore TMyRecord::ValoreChiave(const QString &nome) const
{
    for (const Campo &c : m_chiavi) {
        if (senzaSpaziAiLati(c.nome) == senzaSpaziAiLati(nome))
            return c.valore;
    }
    return {};
}

ComandoSql TMyRecord::condizioneChiave() const
{
    ComandoSql condizione;
    for (const Campo &c : m_chiavi) {
        ComandoSql termine;
        termine.Testo(c.nome + u'=').Parametro(c.valore);
        AccodaAnd(condizione, termine);
    }
    return condizione;
}

QString TMyRecord::descrizioneChiave() const { return condizioneChiave().Letterale(); }

ComandoSql TMyRecord::GeneraInsert(bool mantieniChiave)
{
    RiempiValori(mantieniChiave);
    std::vector<Valore> parametri;
    parametri.reserve(m_valori.size());
    for (const Campo &c : m_valori)
        parametri.push_back(c.valore);
    return testoInsert(m_tabella, m_valori).ConValori(std::move(parametri));
}

ComandoSql TMyRecord::GeneraUpdate()
{
    RiempiValori(false);
    ComandoSql c;
    c.Testo(u"UPDATE "_qs + m_tabella + u" SET "_qs);
    for (size_t i = 0; i < m_valori.size(); ++i) {
        if (i > 0)
            c.Testo(u","_qs);
        c.Testo(m_valori[i].nome + u'=').Parametro(m_valori[i].valore);
    }
    if (!m_chiavi.empty())
        c.Testo(u" WHERE "_qs).Accoda(condizioneChiave());
    return c;
}

ComandoSql TMyRecord::GeneraDelete()
{
    if (m_chiavi.empty()) {
        m_ultimoErrore = u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : "_qs
            + m_tabella;
        return {};
    }
    ComandoSql c;
    c.Testo(u"DELETE FROM "_qs + m_tabella + u" WHERE "_qs).Accoda(condizioneChiave());
    return c;
}

void TMyRecord::CreaCopia(const TMyRecord &) { }

QVariant TMyRecord::ValoreColonna(const QString &) const { return {}; }

bool TMyRecord::ImpostaValoreColonna(const QString &, const QVariant &) { return false; }

bool TMyRecord::Cancella()
{
    if (m_stato != tstrDelete) {
        m_ultimoErrore = u"Lo stato del record non è tstrDelete."_qs;
        return false;
    }
    return Elimina(true);
}

bool TMyRecord::esegui(const ComandoSql &comando, const OpzioniScrittura &opzioni, bool *conflitto)
{
    m_ultimoComando = comando;
    bool ok = true;
    try {
        query().SetSQL(comando);
        query().Esegui(opzioni);
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        if (conflitto)
            *conflitto = e.isConflitto();
        // A conflict the insert may retry is logged by the insert if it gives up.
        if (!conflitto || !*conflitto)
            registraFallimento(m_tabella, m_ultimoErrore);
        ok = false;
    }
    if (!ok)
        query().Close();
    return ok;
}

bool TMyRecord::EseguiSQL(const ComandoSql &comando)
{
    const bool ok = esegui(comando, {});
    query().Close();
    return ok;
}

void TMyRecord::Commit() { }

qint64 TMyRecord::GetMaxChiave()
{
    if (m_chiavi.size() != 1)
        throw fb::Error(
            u"Per la tabella "_qs + m_tabella
            + u" è stata impostata una chiave con più di 1 campo ed è stato chiesto di calcolare il MAX sul campo chiave!?"_qs);
    const fb::ResultSet rs = GetDatabase()->Seleziona(u"SELECT MAX("_qs + m_chiavi.front().nome + u") FROM "_qs
                                                      + m_tabella);
    return rs.ContaRighe() ? rs.valore(0, 0).toInt64() : 0;
}

qint64 TMyRecord::GetValoreGeneratore()
{
    if (m_generatore.isEmpty())
        return 0;
    const fb::ResultSet rs = GetDatabase()->Seleziona(u"SELECT GEN_ID("_qs + m_generatore
                                                      + u",0) FROM RDB$DATABASE"_qs);
    return rs.ContaRighe() ? rs.valore(0, 0).toInt64() : 0;
}

Valore TMyRecord::ValoreChiavePerStato(const Valore &chiavePropria, bool mantieniChiave)
{
    if (m_stato != tstrInsert || mantieniChiave)
        return chiavePropria;
    if (!m_generatore.isEmpty())
        return Valore(qint64(0));
    const qint64 massimo = GetMaxChiave();
    return Valore(NumeroSuccessivo(m_chiavi.front().nome, massimo));
}

qint64 TMyRecord::NumeroSuccessivo(const QString &contatore, qint64 massimo)
{
    m_chiaveCalcolata = true;
    qint64 numero = massimo + 1;
    auto tentato = std::find_if(m_numeriTentati.begin(), m_numeriTentati.end(),
                                [&](const auto &n) { return n.first == contatore; });
    if (m_tentativo > 1 && tentato != m_numeriTentati.end()) {
        // The number refused may belong to a transaction still open, which the highest
        // committed value does not show. From the third attempt on, a random step keeps
        // apart the workstations that keep meeting on the same next number.
        const int passo = 1 << std::clamp(m_tentativo - 2, 0, 3);
        numero = std::max(numero, tentato->second + 1) + QRandomGenerator::global()->bounded(passo);
    }
    if (m_tentativo > 0) {
        if (tentato != m_numeriTentati.end())
            tentato->second = numero;
        else
            m_numeriTentati.emplace_back(contatore, numero);
    }
    return numero;
}

bool TMyRecord::tentativoRipetibile(bool mantieniChiave) const
{
    return m_tentativo < TentativiInserimento && (m_chiaveCalcolata || (!mantieniChiave && ChiaveRinnovabile()));
}

bool TMyRecord::Inserisci(bool mantieniChiave, bool giornale)
{
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        registraFallimento(m_tabella, m_ultimoErrore);
        return false;
    }
    // A generator numbers the first key line; the others (the company of an employee)
    // are the record's own.
    const bool conGeneratore = !m_generatore.isEmpty() && !mantieniChiave && !m_chiavi.empty();
    const ListaCampi chiaviPrima = m_chiavi;
    const QString errorePrima = m_ultimoErrore;
    // A key the record may choose itself (the highest plus one of a one-key table, or a
    // renewable one) is tried again after a conflict, so the insert's own transaction
    // does not wait for rows other transactions hold: two workstations inserting the
    // same key at the same instant would each wait for the other, which Firebird does
    // not take for a deadlock, until the lock time-out.
    const bool chiaveScelta = !mantieniChiave
        && ((m_generatore.isEmpty() && m_chiavi.size() == 1) || ChiaveRinnovabile());
    UnitOfWork uow(db, !chiaveScelta, true);
    // Firebird's undo of a failed insert (and a rollback to a savepoint as well) has been
    // seen to keep the row when several workstations clash on the same keys at once, and
    // the row was then committed beside the one of the retry. An insert that owns its
    // unit of work therefore tries again in a new transaction, the old one rolled back
    // and marked dead, so that nothing of it can ever be seen. Inside an outer unit the
    // retry must keep the outer writes and goes on in the same transaction.
    const bool propria = uow.IsEsterna();
    bool ok = false;
    QElapsedTimer durata;
    durata.start();
    m_numeriTentati.clear();
    for (m_tentativo = 1;; ++m_tentativo) {
        m_chiaveCalcolata = false;
        ComandoSql comando;
        try {
            // The highest key is read here, in the insert's transaction: read committed,
            // so a retry sees the row another workstation committed meanwhile.
            comando = GeneraInsert(mantieniChiave);
        } catch (const fb::Error &e) {
            m_ultimoErrore = e.messaggio();
            registraFallimento(m_tabella, m_ultimoErrore);
            break;
        }
        if (conGeneratore)
            comando.Testo(u" RETURNING "_qs + m_chiavi.front().nome);
        // A conflict that will be tried again leaves the unit of work usable; the last
        // attempt fails it as any failed write does. An attempt can wait the whole lock
        // time-out on a transaction that stays open, so once the attempts have taken a
        // minute the next one is the last.
        const bool ripetibile = tentativoRipetibile(mantieniChiave) && durata.elapsed() < kDurataMassimaTentativi;
        OpzioniScrittura opzioni;
        if (ripetibile)
            opzioni.tolleranza = OpzioniScrittura::Tolleranza::Conflitti;
        bool conflitto = false;
        ok = esegui(comando, opzioni, &conflitto);
        if (!ok && conflitto && !ripetibile)
            registraFallimento(m_tabella, m_ultimoErrore);
        if (ok || !ripetibile || !conflitto)
            break;
        if (propria && !uow.Ricomincia()) {
            ok = false;
            m_ultimoErrore = uow.Errore();
            registraFallimento(m_tabella, m_ultimoErrore);
            break;
        }
        if (!m_chiaveCalcolata)
            RinnovaChiave();
        pausaCasuale(m_tentativo);
    }
    const int tentativi = m_tentativo;
    m_tentativo = 0;
    if (!ok) {
        uow.Rollback();
        return false;
    }
    if (tentativi > 1)
        m_ultimoErrore = errorePrima; // the lost races are not this record's error
    std::vector<Valore> ritorno = query().UltimoRisultato().ritorno;
    query().Close();
    m_stato = tstrUpdate;
    chiaviDaiValoriScritti();
    if (conGeneratore && !ritorno.empty()) {
        const qint64 chiave = ritorno.front().toInt64();
        m_chiavi.front().valore = Valore(chiave);
        ImpostaChiaveGenerata(chiave);
    }
    if (m_generatore.isEmpty())
        ImpostaNumeriScritti();
    if (giornale)
        RegistraGiornale(OperazioneRecord::Inserimento);
    if (ModalitaSlave)
        RegistraOperazioneSlave(OperazioneRecord::Inserimento);
    if (!uow.Commit()) {
        m_ultimoErrore = uow.Errore();
        registraFallimento(m_tabella, m_ultimoErrore);
        m_stato = tstrInsert;
        m_chiavi = chiaviPrima;
        return false;
    }
    return true;
}

bool TMyRecord::scriviPerChiave(const ComandoSql &comando, const OpzioniScrittura &opzioni, OperazioneRecord operazione,
                                bool giornale)
{
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        registraFallimento(m_tabella, m_ultimoErrore);
        return false;
    }
    UnitOfWork uow(db);
    if (!esegui(comando, opzioni)) {
        // The row-count check names the key by its columns; its values go into the
        // record's own error alone, never into the log or the unit of work's error.
        if (!m_chiavi.empty())
            m_ultimoErrore.replace(condizioneChiave().sql(), descrizioneChiave());
        uow.Rollback();
        return false;
    }
    query().Close();
    if (giornale)
        RegistraGiornale(operazione);
    if (!uow.Commit()) {
        m_ultimoErrore = uow.Errore();
        registraFallimento(m_tabella, m_ultimoErrore);
        return false;
    }
    return true;
}

bool TMyRecord::Aggiorna(bool giornale)
{
    ComandoSql comando;
    try {
        comando = GeneraUpdate();
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        registraFallimento(m_tabella, m_ultimoErrore);
        return false;
    }
    OpzioniScrittura opzioni;
    if (!m_chiavi.empty()) {
        // An update by key must find its one row.
        const QString tabella = m_tabella;
        const QString chiave = condizioneChiave().sql();
        const bool unaRiga = ChiaveDiUnaRiga();
        opzioni.controlloRighe = [tabella, chiave, unaRiga](qint64 righe) -> QString {
            if (righe == 0)
                return u"Nessuna riga di "_qs + tabella + u" con chiave "_qs + chiave
                    + u": aggiornamento non eseguito."_qs;
            if (righe > 1 && unaRiga)
                return u"L'aggiornamento di "_qs + tabella + u" con chiave "_qs + chiave + u" riguarda "_qs
                    + QString::number(righe) + u" righe: annullato."_qs;
            return {};
        };
    }
    if (!scriviPerChiave(comando, opzioni, OperazioneRecord::Aggiornamento, giornale))
        return false;
    // The row now holds the values written: a key column the update changed must find
    // it at the next save.
    chiaviDaiValoriScritti();
    return true;
}

void TMyRecord::chiaviDaiValoriScritti()
{
    for (Campo &k : m_chiavi) {
        const QStringView chiave = senzaSpaziAiLati(k.nome);
        for (const Campo &v : m_valori) {
            if (senzaSpaziAiLati(v.nome) == chiave)
                k.valore = v.valore;
        }
    }
}

bool TMyRecord::Elimina(bool giornale)
{
    const ComandoSql comando = GeneraDelete();
    if (comando.isEmpty())
        return false;
    OpzioniScrittura opzioni;
    // A row already gone is fine; a key that matches several rows is not.
    const QString tabella = m_tabella;
    const QString chiave = condizioneChiave().sql();
    const bool unaRiga = ChiaveDiUnaRiga();
    opzioni.controlloRighe = [tabella, chiave, unaRiga](qint64 righe) -> QString {
        if (righe > 1 && unaRiga)
            return u"La cancellazione di "_qs + tabella + u" con chiave "_qs + chiave + u" riguarda "_qs
                + QString::number(righe) + u" righe: annullata."_qs;
        return {};
    };
    return scriviPerChiave(comando, opzioni, OperazioneRecord::Cancellazione, giornale);
}

void TMyRecord::RegistraGiornale(OperazioneRecord operazione)
{
    OperazioneGiornale codice = OperazioneGiornale::Nessuna;
    QString descrizione;
    Database *db = nullptr;
    try {
        db = GetDatabase();
        TolleranzaErrori tolleranza(db);
        if (!DatiGiornale(codice, descrizione))
            return;
    } catch (const fb::Error &e) {
        // The write stands without its journal row.
        qCWarning(registroDb).noquote() << "Riga del giornale di" << m_tabella
                                        << "non scritta:" << SenzaValori(e.messaggio());
        return;
    }
    const int tipo = int(codice) + int(operazione) - 1;
    if (codice == OperazioneGiornale::Nessuna || tipo >= int(TipiOperazioneGiornale.size())) {
        qCWarning(registroDb) << "Riga del giornale di" << m_tabella << "non scritta: tipo" << tipo << "non previsto";
        return;
    }
    // On the record's own database, in the unit of work of its write.
    ScriviGiornale(OperazioneGiornale(tipo),
                   QString::fromUtf16(TipiOperazioneGiornale[size_t(tipo)]) + u" : "_qs + descrizione, {}, db);
}

void TMyRecord::RegistraOperazioneSlave(OperazioneRecord operazione)
{
    std::optional<QString> nota;
    try {
        TolleranzaErrori tolleranza(GetDatabase());
        nota = NotaOperazioneSlave();
    } catch (const fb::Error &e) {
        // The write stands without its slave-log row.
        qCWarning(registroDb).noquote() << "Riga di OPE_SLAVE di" << m_tabella
                                        << "non scritta:" << SenzaValori(e.messaggio());
        return;
    }
    if (!nota || m_chiavi.empty())
        return;
    ScriviOperazioneSlave(operazione, m_tabella, m_chiavi.front().valore.toInt64(), *nota);
}

void TMyRecord::RipristinaChiavi(TStatoRecord stato, const ListaCampi &chiavi)
{
    m_stato = stato;
    m_chiavi = chiavi;
}

bool SalvaRecord(TMyRecord *record, bool mantieniChiave, bool giornale)
{
    if (!record)
        return false;
    switch (record->GetStato()) {
    case tstrInsert:
        return record->Inserisci(mantieniChiave, giornale);
    case tstrUpdate:
        return record->Aggiorna(giornale);
    case tstrDelete:
        return record->Elimina(giornale);
    default:
        return false;
    }
}

} // namespace vorkan::core
