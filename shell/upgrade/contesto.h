#pragma once

#include "core/db/comandosql.h"
#include "core/db/myrecordlist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include <initializer_list>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

// Tables that several steps extend: the installation's settings, the companies.
inline const QString kPersonalizzazioni = u"PERSONALIZZAZIONI"_qs;
inline const QString kAziende = u"AZIENDE"_qs;

// How a failed fill of a newly added column is reported.
struct Riempimento {
    enum class Rapporto {
        Nessuno, // not reported
        Coda,    // "Errori occorsi durante impostazione campo T.C " + tail + " : "
        Riga,    // the whole prefix is given
    };
    QString valore; // SQL literal; empty: the column is not filled
    Rapporto rapporto = Rapporto::Nessuno;
    QString testo;

    static Riempimento Nessuno() { return {}; }
    static Riempimento Muto(const QString &valore) { return {valore, Rapporto::Nessuno, {}}; }
    static Riempimento Coda(const QString &valore, const QString &coda) { return {valore, Rapporto::Coda, coda}; }
    static Riempimento Riga(const QString &valore, const QString &prefisso)
    {
        return {valore, Rapporto::Riga, prefisso};
    }
};

// What one run of the upgrade shares among its steps: the statement runner on the
// practice database, the collected error text, the timing lines and the state of the
// version writes. Every probe reads the catalogue; the error-text probe is kept only
// for when the catalogue itself cannot be read. A probe whose read fails throws the
// engine's core::fb::Error: the step stops there and its version is not written.
class ContestoAggiornamento
{
public:
    ContestoAggiornamento(core::Database &db, QStringList &tempi, const QDateTime &inizio);

    core::Database &db() { return m_db; }
    core::TMyRecordList &Esecutore() { return m_esecutore; }

    // The collected error text: one line per failure, each ending in CR LF.
    const QString &Errori() const { return m_errori; }
    int ContaErrori() const { return m_contaErrori; }
    // prefix + the database's error text + CR LF.
    void AggiungiErrore(const QString &prefisso, const QString &errore);
    // A line without database text.
    void AggiungiRiga(const QString &riga);

    // Timing line: label + elapsed time since the start, "nn:ss:zzz".
    void Tempo(const QString &etichetta);
    // A timing line as it is (the version line, notices).
    void Nota(const QString &riga) { m_tempi << riga; }
    QString Trascorso() const;

    // Runs a statement; on failure appends prefix + error. True on success.
    bool Esegui(const core::ComandoSql &comando, const QString &prefisso);
    // On failure appends the line without database text.
    bool EseguiSenzaTesto(const core::ComandoSql &comando, const QString &riga);
    // A failure is not reported.
    bool EseguiMuto(const core::ComandoSql &comando);
    QString UltimoErrore() const { return m_esecutore.GetUltimoErrore(); }
    // Keeps the text of every statement run through the context from now on (for the
    // benchmark's raw replay); nullptr stops.
    void RegistraStatementi(QStringList *registro) { m_registro = registro; }

    // Probes.
    bool MancaColonna(const QString &tabella, const QString &colonna);
    bool MancaTabella(const QString &tabella);
    bool EsisteTabella(const QString &tabella) { return !MancaTabella(tabella); }
    // False also when the table is missing: an index is never made on a missing table.
    bool MancaIndice(const QString &tabella, const QString &indice);
    // Declared length in characters; 0 when missing or not a text.
    int Lunghezza(const QString &tabella, const QString &colonna);
    // Number of rows of a SELECT; -1 when it fails.
    int ContaRighe(const core::ComandoSql &select);

    // Adds the column when missing, then fills it. True when the column was added.
    bool AggiungiCampo(const QString &tabella, const QString &colonna, const QString &tipo,
                       const Riempimento &riempimento = Riempimento::Nessuno());
    // Creates the table when missing. True when it was created now.
    bool CreaTabella(const QString &tabella, const QString &create);
    // Creates the index when the table exists and the index does not; an empty prefix
    // leaves a failure unreported.
    bool CreaIndice(const QString &tabella, const QString &indice, const QString &colonne, bool unico,
                    const QString &prefisso, bool senzaTesto = false);
    // Creates the generator when missing; restart is the value set right after it is made
    // (negative: none).
    bool CreaGeneratore(const QString &generatore, qint64 restart, const QString &riga, const QString &rigaRestart);
    // Creates the key trigger (TriggerChiave) when missing; one that exists is left as it
    // is (the start-up step brings the older unconditional ones to this form).
    bool CreaTriggerChiave(const QString &trigger, const QString &tabella, const QString &colonna,
                           const QString &generatore, const QString &riga);
    // Widens a text column declared `da` characters long to VARCHAR(a); the prefix is
    // the line of a failed ALTER. True when the column was widened.
    bool AllargaCampo(const QString &tabella, const QString &colonna, int da, int a, const QString &prefisso);
    // Drops the primary key of the table; true when the table is left without one and the
    // caller should build the replacement. With `escludi`, only a key of another name is
    // dropped, and a table without a key is left alone.
    bool EliminaChiavePrimaria(const QString &tabella, const QString &escludi = {});

    // Step bookkeeping: a step's version is written only when none of its items failed
    // and no earlier step of this run held its version back.
    void InizioPasso() { m_erroriInizioPasso = m_contaErrori; }
    bool PassoSenzaErrori() const { return m_contaErrori == m_erroriInizioPasso; }
    bool VersioneTrattenuta() const { return m_versioneTrattenuta; }
    // Writes FILEUTEN.VER_DB; true when written.
    bool ScriviVersione(const QString &versione);

private:
    core::Database &m_db;
    core::TMyRecordList m_esecutore;
    QStringList &m_tempi;
    QDateTime m_inizio;
    QString m_errori;
    int m_contaErrori = 0;
    int m_erroriInizioPasso = 0;
    bool m_versioneTrattenuta = false;
    QStringList *m_registro = nullptr;
};

// The SQL text of a quoted literal, with inner quotes doubled (for the few constant
// texts written into DDL, never for outside input).
QString Letterale(const QString &testo);

// The before-insert trigger that numbers a key column from a generator, only for a new
// key that is NULL or 0: a key the caller gives (an import's, the main site's) is kept.
struct TriggerChiave {
    QString trigger;
    QString tabella;
    QString colonna;
    QString generatore;

    // From "AS" on: what the catalogue keeps as the trigger's source (RDB$TRIGGER_SOURCE).
    QString Corpo() const;
    // CREATE OR ALTER TRIGGER, before insert at position 0, in the given state.
    QString Istruzione(bool attivo = true) const;
};

// One column of an ALTER TABLE that adds several.
struct CampoNuovo {
    QString nome;
    QString tipo;
    Riempimento riempimento = {};
};

// Fills a column just added, reporting a failure as the fill says.
void RiempiCampo(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna,
                 const Riempimento &riempimento);
// Adds the columns with one ALTER TABLE when the first is missing, then runs their fills
// in order. A failed ALTER appends `prefisso` (by default the standard line for the first
// column). True when the columns were added.
bool AggiungiCampi(ContestoAggiornamento &ctx, const QString &tabella, const QList<CampoNuovo> &campi,
                   const QString &prefisso = {});

struct IndiceNuovo {
    const char16_t *nome;
    const char16_t *colonne;
    bool unico = false;
};
// Creates the table when missing, then every index of the list it lacks (failures of the
// indexes are not reported). True when the table exists afterwards.
bool CreaTabellaConIndici(ContestoAggiornamento &ctx, const QString &tabella, const QString &create,
                          std::initializer_list<IndiceNuovo> indici = {});

// Like AggiungiCampi, but each column of the group is probed on its own: the missing ones
// are added with one ALTER TABLE and filled, so a group that an older release left half
// added is completed. Returns the names added now (none when the ALTER failed).
QStringList AggiungiCampiMancanti(ContestoAggiornamento &ctx, const QString &tabella, const QList<CampoNuovo> &campi,
                                  const QString &prefisso = {});
// "A VARCHAR(1), B NUMERIC(18,4)" as columns without fill; a comma inside parentheses
// belongs to the type.
QList<CampoNuovo> CampiDa(const QString &elenco);

// The first column of the first row of a SELECT; nullopt when it finds no row. A failed
// read throws core::fb::Error, which stops the step.
std::optional<core::Valore> Scalare(ContestoAggiornamento &ctx, const core::ComandoSql &select);

// After a data repair that a step runs on a column it has just added: a failed repair
// changed nothing and is noted in the timing lines (the repair handles its own errors,
// so it is not an error line of the step).
void NotaBonifica(ContestoAggiornamento &ctx, const QString &campo, bool ok, const QString &errore);

// ", A type, B type, ...": columns of one type for a CREATE TABLE.
QString ColonneDelTipo(std::initializer_list<const char16_t *> nomi, const QString &tipo);

} // namespace vorkan::shell
