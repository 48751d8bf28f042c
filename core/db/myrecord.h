#pragma once

#include "core/base/codici.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/query.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace vorkan::core {

enum TStatoRecord : quint8 {
    tstrNessuno = 0, // saving does nothing
    tstrInsert = 1,  // new: saving inserts
    tstrUpdate = 2,  // loaded or saved: saving updates
    tstrDelete = 3,  // saving deletes
};

// Base of the rows a list holds: records or generic rows.
class ElementoLista
{
public:
    virtual ~ElementoLista() = default;
};

// Base of every record class: one row of one table, which builds its own INSERT,
// UPDATE and DELETE from its field list and runs them with bound parameters.
class TMyRecord : public ElementoLista
{
public:
    struct Campo {
        QString nome;
        Valore valore;
    };
    using ListaCampi = std::vector<Campo>;

    // nullptr is the data module's database.
    explicit TMyRecord(TStatoRecord stato, Database *db = nullptr);
    ~TMyRecord() override;

    QString GetTabella() const { return m_tabella; }
    void SetTabella(const QString &tabella) { m_tabella = tabella; }
    // The key lines: the WHERE of UPDATE and DELETE.
    const ListaCampi &GetChiavi() const { return m_chiavi; }
    // Adds a key line with its neutral value (constructors) or sets its value (loaders).
    void ImpostaChiave(const QString &nome, const Valore &valore);
    // Adds the key lines of a record that has none yet, names all different (a column
    // table's keys), without looking for them among the lines before.
    void AggiungiChiaviNuove(ListaCampi chiavi) { m_chiavi = std::move(chiavi); }
    Valore ValoreChiave(const QString &nome) const;
    void PulisciChiavi() { m_chiavi.clear(); }
    QString GetGeneratore() const { return m_generatore; }
    void SetGeneratore(const QString &generatore) { m_generatore = generatore; }
    TStatoRecord GetStato() const { return m_stato; }
    void SetStato(TStatoRecord stato) { m_stato = stato; }
    QString GetUltimoErrore() const { return m_ultimoErrore; }
    void SetUltimoErrore(const QString &errore) { m_ultimoErrore = errore; }
    QString GetUltimoSQL() const { return m_ultimoComando.Letterale(); }
    void SetUltimoSQL(const QString &sql) { m_ultimoComando = ComandoSql(sql); }
    Database *GetDatabase() const { return DatabaseOPredefinito(m_db); }
    // The value lines of the last statement built.
    const ListaCampi &GetValori() const { return m_valori; }

    // Fills the value list with one line per column (the key as ValoreChiavePerStato says).
    virtual void RiempiValori(bool mantieniChiave) = 0;
    virtual ComandoSql GeneraInsert(bool mantieniChiave);
    virtual ComandoSql GeneraUpdate();
    // Empty, with the refusal as last error, when the key list is empty.
    virtual ComandoSql GeneraDelete();
    // Copies the data fields of a record of the same class (the base copies nothing).
    virtual void CreaCopia(const TMyRecord &sorgente);
    // Puts back the state and key lines a save changed (RipristinoSalvataggio); records that
    // keep a numbered key in a member of their own take it back too.
    virtual void RipristinaChiavi(TStatoRecord stato, const ListaCampi &chiavi);
    // Deletes a record in state tstrDelete, with the journal.
    [[nodiscard]] virtual bool Cancella();
    // A column's member by the column's name, for the windows that map controls to columns
    // by name: a number (a code as its number), a text, a date or a flag as a bool; null
    // when the record has no such column (the base has none).
    virtual QVariant ValoreColonna(const QString &colonna) const;
    // Sets the column's member from such a value (a text cut to its width); false when the
    // record has no such column.
    virtual bool ImpostaValoreColonna(const QString &colonna, const QVariant &valore);

    // Runs a statement and commits at once (or joins the unit of work); false keeps
    // the database's message as last error.
    [[nodiscard]] bool EseguiSQL(const ComandoSql &comando);
    // Kept for callers that ask for a commit: writes already commit, so it does nothing.
    void Commit();
    // Highest key of a one-key table (0 when empty). Throws fb::Error.
    qint64 GetMaxChiave();
    // Current value of the generator, 0 without one. Throws fb::Error.
    qint64 GetValoreGeneratore();

    // A new row that meets a unique violation or a lock conflict, whose key the record
    // chose (the highest plus one, or a key the record can move on), is tried again
    // after a short random pause, up to TentativiInserimento times.
    [[nodiscard]] bool Inserisci(bool mantieniChiave, bool giornale);
    [[nodiscard]] bool Aggiorna(bool giornale);
    [[nodiscard]] bool Elimina(bool giornale);
    // The journal row and the slave-log row of a write; neither ever fails the write.
    void RegistraGiornale(OperazioneRecord operazione);
    void RegistraOperazioneSlave(OperazioneRecord operazione);

protected:
    void PulisciValori() { m_valori.clear(); }
    void AggiungiValore(const QString &nome, const Valore &valore) { m_valori.push_back({nome, valore}); }
    void AggiungiValore(const QString &nome, Valore &&valore) { m_valori.push_back({nome, std::move(valore)}); }
    void RiservaValori(size_t altri) { m_valori.reserve(m_valori.size() + altri); }
    // The value of the key column for the current state: the own key on update and
    // when kept; on a new row 0 for generator tables, else NumeroSuccessivo of the
    // highest key.
    Valore ValoreChiavePerStato(const Valore &chiavePropria, bool mantieniChiave);
    // The next value of a counter the record numbers itself (a key, a code), from its
    // highest value read in the insert's transaction: that plus one, and on a retry
    // after a conflict also above the value refused, by a small random step, so that
    // the workstations refused together do not meet again. A conflict after it is retried.
    qint64 NumeroSuccessivo(const QString &contatore, qint64 massimo);
    // For a record whose new key is a value it takes itself (a moment), not the highest
    // plus one: true when it can take another after a conflict, which RinnovaChiave
    // does. The base has no such key.
    virtual bool ChiaveRinnovabile() const { return false; }
    // Whether the key lines name one row at most, so that an update or delete that touches
    // several is refused; false for a table whose rows the key cannot tell apart (the
    // user's forms by description), where it acts on all of them.
    virtual bool ChiaveDiUnaRiga() const { return true; }
    virtual void RinnovaChiave() { }
    // Receives the key the generator gave a new row.
    virtual void ImpostaChiaveGenerata(qint64 chiave) { }
    // After an insert without a generator: the record takes the values it numbered itself
    // (the highest plus one) as written, so that it holds the row's key, not the one it
    // showed before. The base numbers nothing of its own.
    virtual void ImpostaNumeriScritti() { }
    // For the journaled tables: the code of the insert (InserimentoAzienda, ...Reparto,
    // ...Dipendente, ...Visita; update and delete follow it) and the description.
    virtual bool DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione) { return false; }
    // For the same tables: the note of the slave log; none for the other tables.
    virtual std::optional<QString> NotaOperazioneSlave() { return std::nullopt; }

private:
    friend bool SalvaRecord(TMyRecord *, bool, bool);
    // A column table's loops fill the value and key lines.
    friend class TabellaComune;
    bool esegui(const ComandoSql &comando, const OpzioniScrittura &opzioni, bool *conflitto = nullptr);
    // Whether the attempt of Inserisci under way can be tried again after a conflict.
    bool tentativoRipetibile(bool mantieniChiave) const;
    // Runs an UPDATE or DELETE by key in a unit of work, with its journal row.
    bool scriviPerChiave(const ComandoSql &comando, const OpzioniScrittura &opzioni, OperazioneRecord operazione,
                         bool giornale);
    ComandoSql condizioneChiave() const;
    QString descrizioneChiave() const;
    // After a write: each key line takes the value the statement wrote into its column.
    void chiaviDaiValoriScritti();

    QString m_tabella;
    ListaCampi m_chiavi;
    QString m_generatore;
    TStatoRecord m_stato;
    QString m_ultimoErrore;
    ComandoSql m_ultimoComando;
    // Made by the first statement: loaded records that are never saved do not carry one.
    Query &query()
    {
        if (!m_query)
            m_query = std::make_unique<Query>(m_db);
        return *m_query;
    }
    Database *m_db;
    std::unique_ptr<Query> m_query;
    ListaCampi m_valori;
    // The attempt of Inserisci under way (0 outside it), the numbers its counters took
    // and whether this attempt took any.
    int m_tentativo = 0;
    std::vector<std::pair<QString, qint64>> m_numeriTentati;
    bool m_chiaveCalcolata = false;
};

// Attempts of an insert that meets unique violations or lock conflicts.
inline constexpr int TentativiInserimento = 20;

// The one save entry: inserts, updates or deletes by the record's state. False when
// nothing was written (no record, state tstrNessuno) or the write failed, whose reason
// is then the record's last error.
[[nodiscard]] bool SalvaRecord(TMyRecord *record, bool mantieniChiave, bool giornale);

} // namespace vorkan::core
