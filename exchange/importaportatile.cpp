/*
 * Takes back the archive a laptop exported and puts its companies into the office database in
 * place of the office's rows. The archive is unpacked into a private folder, and its contents
 * choose the route: a single .fdb is copied table by table, while XML documents without a database
 * go through the company alignment. On the database route, the checks, the renumbering of keys and
 * the reading of the laptop's rows come before one unit of work that deletes, inserts and marks
 * the companies online. The steps share the members of Importazione and depend on their order.
 * Documents are moved last, and the logs and journal row follow whatever the outcome.
 */
#include "exchange/importaportatile.h"

#include "core/base/codici.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/catalogo.h"
#include "core/db/copiadatabase.h"
#include "core/db/database.h"
#include "core/db/giornale.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/files/segreti.h"
#include "exchange/allineamentoaziende.h"
#include "exchange/generatori.h"
#include "exchange/portatile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace vorkan::exchange {

namespace {

using core::ComandoSql;
using core::Valore;

const QString kDescrizione = u"Importazione aziende da Portatile a Fisso"_qs;

// The entities whose keys the laptop draws from copies of the office's generators.
struct Entita {
    // Plain literal pointers let the table below be constexpr; Testo16 makes the QString where one
    // is needed.
    const char16_t *tabella;
    const char16_t *colonna;
    const char16_t *generatore;
};
// The position is the entity's identity: EntitaDellaColonna returns it, and the arrays in
// `m_nuoveChiavi` are indexed by it. Changing the order or the number means changing the literal 3
// in that function and the 4 in that member too.
constexpr std::array<Entita, 4> kEntita{{{u"AZ_STABILIMENTI", u"COD_STA", u"GEN_AZ_STABILIMENTI"},
                                         {u"REPARTI", u"COD_REP", u"GEN_REPARTO"},
                                         {u"DIPENDENTI", u"COD_DIP", u"GEN_DIPENDENTE"},
                                         {u"VISITE", u"COD_VIS", u"GEN_VISITA"}}};

// The tables copied first; the others follow in name order.
constexpr const char16_t *kTabelleIniziali[] = {u"AZIENDE", u"AZ_STABILIMENTI", u"REPARTI", u"DIPENDENTI", u"VISITE"};

QString Testo16(const char16_t *t) { return QString::fromUtf16(t); }

// Which entity's key a column holds in a table, or -1.
int EntitaDellaColonna(const QString &tabella, const QString &colonna)
{
    // COD_ACC_INT holds a visit's key under another name. Without this case it would keep the old
    // number when the visit is renumbered. Other columns are recognised by name in whatever table
    // they appear: COD_DIP in VISITE gives 2, the employee.
    if (tabella == u"VIS_ACC_INT"_qs && colonna == u"COD_ACC_INT"_qs)
        return 3;
    for (size_t i = 0; i < kEntita.size(); ++i)
        if (colonna == Testo16(kEntita[i].colonna))
            return int(i);
    return -1;
}

// Names from the catalogue go into the statements as they stand (dialect 1 has no quoted
// identifiers): anything but a plain name is refused.
bool NomeSemplice(const QString &nome)
{
    // Capitals, digits, underscore and dollar pass, so "AZ_STABILIMENTI" is accepted, while
    // "Visite" or a name with a blank is not.
    static const QRegularExpression re(u"^[A-Z][A-Z0-9_$]*$"_qs);
    return re.match(nome).hasMatch();
}

// A refusal decided by this code, with the text the user will read. StradaDatabase catches it
// apart from fb::Error, whose message gets an "Errore occorso" prefix, and logs it under the
// caption of the step in progress.
struct Fallimento {
    QString dettaglio;
};

// Makes the database triggers of the laptop's private copy (on connect, on transactions,
// on DDL) inactive.
void SpegniTriggerDatabase(core::Database &portatile)
{
    // Firebird stores no relation name for a database trigger, so the first condition leaves out
    // the triggers of tables. COALESCE is there because the flags may be null, which counts as 0.
    const core::fb::ResultSet rs = portatile.Seleziona(ComandoSql(
        u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME IS NULL"
        " AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"_qs));
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const QString nome = rs.valore(i, 0).toString();
        // The import is refused rather than the trigger skipped: one left active would run at the
        // next ordinary attachment.
        if (!NomeSemplice(nome))
            throw Fallimento{u"Trigger "_qs + nome + u" del database del PORTATILE non ammesso: importazione rifiutata."_qs};
        portatile.Esegui(ComandoSql(u"ALTER TRIGGER "_qs + nome + u" INACTIVE"_qs));
    }
}

// The first view, or table with a computed column, of the laptop's database; empty when
// none. The schema has neither: such a relation would run its own code while being read,
// so the copy would no longer be the rows the laptop stored.
QString TabellaNonAmmessa(core::Database &portatile)
{
    // A view is known by its VIEW_BLR and a computed column by the COMPUTED_BLR of its field
    // source. One row is enough, since a single such relation refuses the import.
    const core::fb::ResultSet rs = portatile.Seleziona(ComandoSql(uR"SQL(
SELECT FIRST 1 TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R
WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0
  AND (R.RDB$VIEW_BLR IS NOT NULL
       OR EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
                  WHERE RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND F.RDB$COMPUTED_BLR IS NOT NULL))
ORDER BY 1)SQL"_qs));
    return rs.ContaRighe() > 0 ? rs.valore(0, 0).toString() : QString();
}

// Writes the run's log and tells the caller's callback about the steps. The list and the callback
// are held by reference and must outlive this object; here they belong to
// EseguiImportazionePortatile and its caller.
class Registro
{
public:
    Registro(QStringList &log, const std::function<void(const QString &, bool)> &passo)
        : m_log(log)
        , m_passo(passo)
    { }
    // Adds a line to the log without calling the callback. A detail takes the place of "OK" after
    // the arrow, so an empty detail reads as success.
    void Riga(const QString &didascalia, const QString &dettaglio = {})
    {
        m_log << core::AdessoDiSistema().toString(u"dd/MM/yyyy hh:mm:ss"_qs) + u' ' + didascalia + u" => "_qs
                     + (dettaglio.isEmpty() ? u"OK"_qs : dettaglio);
    }
    // Returns `ok`, so a failing step can be logged and returned in one statement. The log line
    // depends on `dettaglio` alone: a failure passed without a detail would be logged as "OK".
    bool Passo(const QString &didascalia, bool ok, const QString &dettaglio = {})
    {
        Riga(didascalia, dettaglio);
        if (m_passo)
            m_passo(didascalia, ok);
        return ok;
    }

private:
    QStringList &m_log;
    const std::function<void(const QString &, bool)> &m_passo;
};

// The rows of one table to copy, the entity keys already renumbered.
struct CopiaTabella {
    QString tabella;
    QStringList colonne;
    // The values lie in the order of `colonne`; the INSERT in Scrivi binds them by position, so
    // the two must not be reordered apart.
    core::fb::ResultSet righe;
};

// One run on one archive, meant for a single call of Esegui. The outcome goes straight into the
// caller's EsitoImportazionePortatile, so what was logged before a failure is still there.
class Importazione
{
public:
    Importazione(core::Database &ufficio, const QString &archivio, RiepilogoImportazione &riepilogo,
                 EsitoImportazionePortatile &esito, const std::function<void(const QString &, bool)> &passo)
        : m_ufficio(ufficio)
        , m_archivio(archivio)
        , m_nome(QFileInfo(archivio).fileName())
        , m_riepilogo(riepilogo)
        , m_esito(esito)
        , m_reg(esito.log, passo)
    { }

    bool Esegui();
    QStringList Bonifiche() const { return m_bonifiche; }

private:
    bool Estrai();
    bool StradaDatabase();
    bool StradaXml();
    void PreparaAziende();
    void PreparaTabelle();
    void ReimpostaGeneratori();
    void GestioneConflitti();
    void CreaComandiSQL();
    void Scrivi();
    bool CollocaDocumenti();

    // `testa` must end where the list of company codes begins, as in "... COD_AZI IN ".
    // PreparaAziende throws when no company is admitted, so the later database steps do not build
    // an empty list.
    ComandoSql In(const QString &testa) const
    {
        ComandoSql c(testa);
        c.Elenco(m_codici);
        return c;
    }
    static qint64 Scalare(core::Database &db, const ComandoSql &c) { return db.Seleziona(c).valore(0, 0).toInt64(); }

    core::Database &m_ufficio;
    const QString m_archivio;
    const QString m_nome;
    RiepilogoImportazione &m_riepilogo;
    EsitoImportazionePortatile &m_esito;
    Registro m_reg;

    // Declared before `m_portatile` and so destroyed after it: the database object goes first,
    // then the folder that holds its file.
    std::optional<QTemporaryDir> m_estratti;
    // Names relative to the private folder; joined to the office root, they also give each
    // document's destination.
    QStringList m_file;
    QString m_database;
    core::Database m_portatile;
    // The companies admitted to the import. In() builds its statements from this list, so it has
    // to be filled before the steps that use them.
    QList<int> m_codici;
    bool m_aziendaNuova = false;
    bool m_rifiutate = false;
    struct Tabella {
        QString nome;
        // Empty when the table cannot be copied from the laptop. CreaComandiSQL then reads
        // nothing, and Scrivi deletes nothing.
        QStringList colonne;
    };
    QList<Tabella> m_tabelle;
    // By company and entity, the portable key and the one it takes in the office.
    QHash<int, std::array<QHash<qint64, qint64>, 4>> m_nuoveChiavi;
    std::vector<CopiaTabella> m_copie;
    // Has a value just when the laptop has both GIORNALE and EXPORT, and EXPORT holds its row.
    std::optional<CopiaTabella> m_giornale;
    struct Segreto {
        QString tabella;
        QString colonna;
        int azienda;
        Valore valore;
    };
    QList<Segreto> m_segreti;
    QStringList m_bonifiche;
};

// Picks the route from the extracted names. Database errors of the XML route are caught here, as
// StradaXml has no handler of its own for them.
bool Importazione::Esegui()
{
    m_reg.Riga(u"Selezione file zip \""_qs + m_archivio + u'"');
    if (!Estrai())
        return false;
    const QStringList database = m_file.filter(QRegularExpression(u"\\.fdb$"_qs, QRegularExpression::CaseInsensitiveOption));
    // A database takes precedence: an archive holding both a .fdb and XML files goes the database
    // route.
    const bool xml = database.isEmpty()
        && !m_file.filter(QRegularExpression(u"\\.xml$"_qs, QRegularExpression::CaseInsensitiveOption)).isEmpty();
    if (xml) {
        m_esito.stradaXml = true;
        try {
            return StradaXml();
        } catch (const core::fb::Error &e) {
            return m_reg.Passo(u"Estrazione aziende da file zip"_qs, false, u"Errore occorso : "_qs + e.messaggio());
        }
    }
    const QString didascalia = u"Estrazione del database da file zip"_qs;
    if (database.isEmpty())
        return m_reg.Passo(didascalia, false, u"Nel file "_qs + m_nome + u" non è presente il database del portatile."_qs);
    // With two databases nothing tells which one holds the laptop's work.
    if (database.size() > 1)
        return m_reg.Passo(didascalia, false,
                           u"Nel file "_qs + m_nome + u" sono presenti più database: importazione rifiutata."_qs);
    // The health data stay in the private folder, and go with it whatever the outcome: the
    // chosen archive is there for a new run.
    m_database = QDir(m_estratti->path()).filePath(database[0]);
    // Taken off the list so that CollocaDocumenti does not meet the database among the documents.
    m_file.removeAll(database[0]);
    m_reg.Passo(didascalia, true);
    return StradaDatabase();
}

// The whole archive goes into a private folder first: nothing reaches its place before the
// archive passed and the companies are known.
bool Importazione::Estrai()
{
    const QString didascalia = u"Estrazione dei documenti da file zip"_qs;
    // QTemporaryDir does not make missing parent folders, so the root must exist before it; the
    // X's in the template become random characters.
    QDir().mkpath(core::GetCartellaTempRoot());
    m_estratti.emplace(core::GetCartellaTempRoot() + u"importazione-XXXXXX"_qs);
    if (!m_estratti->isValid())
        return m_reg.Passo(didascalia, false, u"Impossibile creare la cartella "_qs + m_estratti->path());
    const core::EsitoEstrazione e = core::EstraiZipSicuro(m_archivio, m_estratti->path(), {});
    // A file that is not a zip gets a message with its name; the other kinds of failure bring
    // their own text.
    if (!e) {
        return m_reg.Passo(didascalia, false,
                           e.tipo == core::EsitoEstrazione::Tipo::ArchivioNonValido
                               ? u"Il file "_qs + m_nome + u" non è un archivio zip valido"_qs
                               : e.messaggio);
    }
    m_file = e.file;
    return m_reg.Passo(didascalia, true);
}

// Opens the laptop's file, looks at its relations, turns off its database triggers, closes it for
// the validation and reopens it for the copy. The order matters: the validation attaches on its
// own, so the triggers have to be inactive by then. The steps that follow report failure by
// throwing.
bool Importazione::StradaDatabase()
{
    {
        const QString didascalia = u"Collegamento al database OFFLINE."_qs;
        // Always the embedded engine on the private file, wherever the office database lies,
        // as SYSDBA and with none of the file's own database triggers run.
        core::fb::ParametriConnessione p;
        p.database = m_database;
        // Both connections use the same character set, so text read from one is written to the
        // other in the same encoding.
        p.charset = m_ufficio.Parametri().charset;
        p.senzaTriggerDatabase = true;
        m_portatile.SetParametri(p);
        // Gives the error text, or nothing when the file opened. It serves twice, before and after
        // the validation.
        const auto apri = [&]() -> std::optional<QString> {
            if (core::Esito o = m_portatile.Open(); !o)
                return u"Errore occorso : "_qs + o.messaggio + u' ' + o.dettagli + u" (percorso database : "_qs
                    + m_database;
            return std::nullopt;
        };
        if (const auto errore = apri()) {
            // A damaged file is told as the validation sees it.
            const core::Esito v = core::ValidaDatabaseLocale(m_database);
            // When the validation finds nothing wrong, the reason the opening gave is reported
            // instead.
            return m_reg.Passo(didascalia, false, v ? *errore : v.messaggio);
        }
        try {
            if (const QString nonAmmessa = TabellaNonAmmessa(m_portatile); !nonAmmessa.isEmpty())
                return m_reg.Passo(didascalia, false,
                                   u"Tabella "_qs + nonAmmessa
                                       + u" del database del PORTATILE non ammessa: importazione rifiutata."_qs);
            // The validation's own attachment would run them: they are turned off in the private copy.
            SpegniTriggerDatabase(m_portatile);
        } catch (const Fallimento &f) {
            return m_reg.Passo(didascalia, false, f.dettaglio);
        } catch (const core::fb::Error &e) {
            return m_reg.Passo(didascalia, false, u"Errore occorso : "_qs + e.messaggio());
        }
        m_portatile.Close();
        if (core::Esito v = core::ValidaDatabaseLocale(m_database); !v)
            return m_reg.Passo(didascalia, false, v.messaggio);
        if (const auto errore = apri())
            return m_reg.Passo(didascalia, false, *errore);
        m_reg.Passo(didascalia, true);
    }
    // Declared outside the try so that the handlers can read it: each step sets its caption before
    // it starts, and a failure is logged under the step that was running.
    QString didascalia;
    try {
        didascalia = u"Popolamento lista aziende gestite nel PORTATILE"_qs;
        PreparaAziende();
        m_reg.Passo(didascalia, true);
        didascalia = u"Popolamento lista tabelle da controllare"_qs;
        PreparaTabelle();
        m_reg.Passo(didascalia, true);
        didascalia = u"Reimposta generatori"_qs;
        ReimpostaGeneratori();
        m_reg.Passo(didascalia, true);
        didascalia = u"Gestione Conflitti"_qs;
        GestioneConflitti();
        m_reg.Passo(didascalia, true);
        didascalia = u"Creazione comandi SQL per passaggio dati da PORTATILE a PC FISSO"_qs;
        CreaComandiSQL();
        m_reg.Passo(didascalia, true);
        // No Passo follows this step, because Scrivi logs the same caption itself, between its
        // inserts and its commit.
        didascalia = u"Esecuzione comandi SQL di popolamento UFFICIO"_qs;
        Scrivi();
    } catch (const Fallimento &f) {
        return m_reg.Passo(didascalia, false, f.dettaglio);
    } catch (const core::fb::Error &e) {
        return m_reg.Passo(didascalia, false, u"Errore occorso : "_qs + e.messaggio());
    }
    // Filled just after the commit, so a failed database import reports no companies.
    m_esito.aziende = m_codici;
    // The connection is closed before the file is removed, as Windows refuses to delete a file
    // that is open.
    m_portatile.Close();
    // The companies are in: what fails from here on is told, and undoes nothing.
    const bool cancellato = QFile::remove(m_database);
    m_reg.Passo(u"Cancella database OFFLINE temporneao"_qs, cancellato,
                cancellato ? QString() : u"Non è stato possibile cancellare il File del database OFFLINE : "_qs + m_database);
    const bool documenti = CollocaDocumenti();
    // False can therefore come with the companies already in the office: a file not deleted,
    // documents not placed or a company refused is enough.
    return cancellato && documenti && !m_rifiutate;
}

// Sorts the laptop's companies into admitted and refused. Say it holds 3, 7 and 9, and the office
// has 3 offline, 7 online and no 9: then 3 and 9 are admitted, 7 is refused, `m_aziendaNuova` is
// set for 9, and the run ends with a false result.
void Importazione::PreparaAziende()
{
    const core::fb::ResultSet portatili = m_portatile.Seleziona(u"SELECT COD_AZI FROM AZIENDE ORDER BY COD_AZI"_qs);
    QList<int> tutte;
    for (int i = 0; i < portatili.ContaRighe(); ++i)
        tutte << portatili.valore(i, 0).toInt();
    if (tutte.isEmpty()) {
        m_reg.Riga(u"Importazione interrotta in maniera forzata! Aziende non trovate"_qs);
        throw Fallimento{u"Nessuna azienda nel database del PORTATILE"_qs};
    }
    ComandoSql c(u"SELECT COD_AZI, NOM_AZI, OFFLINE FROM AZIENDE WHERE COD_AZI IN "_qs);
    c.Elenco(tutte);
    const core::fb::ResultSet ufficio = m_ufficio.Seleziona(c);
    // Code to name and OFFLINE flag. A code not found in it is a company the office does not have.
    QHash<int, std::pair<QString, bool>> stato;
    for (int i = 0; i < ufficio.ContaRighe(); ++i)
        stato.insert(ufficio.valore(i, 0).toInt(), {ufficio.valore(i, 1).toString(), ufficio.valore(i, 2).toFlag()});
    QStringList rifiutate;
    for (int codice : tutte) {
        const auto it = stato.constFind(codice);
        if (it == stato.cend()) {
            m_aziendaNuova = true;
            m_codici << codice;
        } else if (it->second) {
            m_codici << codice;
        } else {
            rifiutate << u"L'azienda "_qs + it->first + u" ("_qs + QString::number(codice)
                    + u") non risulta esportata sul portatile: importazione rifiutata."_qs;
        }
    }
    // A company the office still works on is never replaced: it is left out, and the run
    // ends with errors once the others are in.
    for (const QString &r : rifiutate)
        m_reg.Riga(u"Controllo aziende"_qs, r);
    m_rifiutate = !rifiutate.isEmpty();
    // With every company refused there is nothing to import, so the refusals become the failure's
    // text.
    if (m_codici.isEmpty())
        throw Fallimento{rifiutate.join(u"\r\n"_qs)};
}

void Importazione::PreparaTabelle()
{
    QStringList nomi;
    // Tables with LEGACY in their name stay out of `m_tabelle`, so the import neither deletes nor
    // copies their rows.
    for (const QString &t : TabelleConCodiceAzienda(m_ufficio))
        if (!t.contains(u"LEGACY"_qs))
            nomi << t;
    QStringList ordinate;
    // removeAll takes the name out of `nomi` and says whether it was there, so a table is listed
    // once, and just when the office has it.
    for (const char16_t *t : kTabelleIniziali)
        if (nomi.removeAll(Testo16(t)) > 0)
            ordinate << Testo16(t);
    ordinate += nomi;
    // Both catalogues are read once, before the loop, rather than once per table.
    const QHash<QString, QSet<QString>> colonneUfficio = core::ColonneDelleTabelle(m_ufficio);
    const QHash<QString, QSet<QString>> colonnePortatile = core::ColonneDelleTabelle(m_portatile);
    for (const QString &t : ordinate) {
        if (!NomeSemplice(t))
            throw Fallimento{u"Nome di tabella non ammesso: "_qs + t};
        if (!colonnePortatile.contains(t)) {
            m_reg.Riga(u"Tabella "_qs + t + u" assente nel database del PORTATILE: nessuna riga copiata"_qs);
            m_tabelle << Tabella{t, {}};
            m_esito.tabelleMantenute << t;
            continue;
        }
        const QSet<QString> ufficio = colonneUfficio.value(t);
        const QSet<QString> portatile = colonnePortatile.value(t);
        // Just the columns both databases have are copied. A set has no order, so the list is
        // sorted; the SELECT and the INSERT then share it.
        QStringList colonne = (ufficio & portatile).values();
        colonne.sort();
        for (const QString &c : colonne)
            if (!NomeSemplice(c))
                throw Fallimento{u"Nome di colonna non ammesso: "_qs + t + u'.' + c};
        // Without the company code there is no telling which rows belong to the admitted
        // companies, so the office's rows are kept.
        if (!colonne.contains(u"COD_AZI"_qs)) {
            m_reg.Riga(u"Tabella "_qs + t + u" senza COD_AZI nel database del PORTATILE: nessuna riga copiata"_qs);
            m_tabelle << Tabella{t, {}};
            m_esito.tabelleMantenute << t;
            continue;
        }
        // The two differences do not stop the import. A column the laptop lacks is left out of the
        // INSERT and takes its default in the copied rows; a column just the laptop has is not
        // read.
        QStringList mancanti = (ufficio - portatile).values();
        QStringList ignorate = (portatile - ufficio).values();
        mancanti.sort();
        ignorate.sort();
        if (!mancanti.isEmpty())
            m_reg.Riga(u"Tabella "_qs + t + u": colonne assenti nel PORTATILE"_qs, mancanti.join(u", "_qs));
        if (!ignorate.isEmpty())
            m_reg.Riga(u"Tabella "_qs + t + u": colonne del PORTATILE assenti nel database UFFICIO, non copiate"_qs,
                       ignorate.join(u", "_qs));
        m_tabelle << Tabella{t, colonne};
    }
}

// Each generator rises to the highest key of both databases, never lower: the keys drawn
// next lie above every key in use. Generators are outside transactions, so this happens
// before the unit of work.
void Importazione::ReimpostaGeneratori()
{
    // A table the laptop lacks counts as 0, so the office's own highest key decides. A missing
    // office generator stops the import, since later keys could not be drawn.
    const auto alza = [&](const QString &generatore, const QString &tabella, const QString &colonna) {
        if (!core::EsisteGeneratore(m_ufficio, generatore))
            throw Fallimento{u"Generatore "_qs + generatore + u" assente nel database UFFICIO"_qs};
        const qint64 portatile = core::EsisteTabella(m_portatile, tabella)
            ? Scalare(m_portatile, u"SELECT COALESCE(MAX("_qs + colonna + u"), 0) FROM "_qs + tabella)
            : 0;
        // With the generator at 510, the office's highest key at 500 and the laptop's at 520, it
        // goes to 520 and the next draw gives 521.
        const qint64 valore = AlzaGeneratore(m_ufficio, generatore, tabella, colonna, portatile);
        m_reg.Riga(u"Reimposta generatore "_qs + generatore, u"OK ("_qs + QString::number(valore) + u')');
    };
    for (const Entita &e : kEntita)
        alza(Testo16(e.generatore), Testo16(e.tabella), Testo16(e.colonna));
    // GEN_AZIENDA matters here when a company unknown to the office arrives with a code of its
    // own.
    if (m_aziendaNuova)
        alza(u"GEN_AZIENDA"_qs, u"AZIENDE"_qs, u"COD_AZI"_qs);
}

// The keys of the imported companies that another company already uses, found before
// anything is written: the office key sets are read once per entity, and a company's keys
// are checked against those and the keys the companies before it keep.
void Importazione::GestioneConflitti()
{
    for (size_t e = 0; e < kEntita.size(); ++e) {
        const QString tabella = Testo16(kEntita[e].tabella);
        const QString colonna = Testo16(kEntita[e].colonna);
        if (!core::EsisteTabella(m_portatile, tabella))
            continue;
        QSet<qint64> usate;
        // The admitted companies' office keys are left out on purpose: their rows are going to be
        // deleted, so the laptop's rows may use those keys again.
        const core::fb::ResultSet altre =
            m_ufficio.Seleziona(In(u"SELECT "_qs + colonna + u" FROM "_qs + tabella + u" WHERE COD_AZI NOT IN "_qs));
        for (int i = 0; i < altre.ContaRighe(); ++i)
            usate.insert(altre.valore(i, 0).toInt64());
        // The loop needs the rows grouped by company, which the ordering gives: it notices a new
        // company by the change of code.
        const core::fb::ResultSet nostre = m_portatile.Seleziona(In(u"SELECT COD_AZI, "_qs + colonna + u" FROM "_qs
                                                                    + tabella + u" WHERE COD_AZI IN "_qs)
                                                                     .Testo(u" ORDER BY 1, 2"_qs));
        int azienda = -1;
        QSet<qint64> tenute;
        for (int i = 0; i < nostre.ContaRighe(); ++i) {
            if (nostre.valore(i, 1).isNull())
                continue;
            const int a = nostre.valore(i, 0).toInt();
            if (a != azienda) {
                // The keys of the company just finished now count as used for the next. If
                // companies 3 and 7 both hold COD_DIP 40 and no other office company does, 3 keeps
                // 40 and 7 gets a new key. Keys of the same company are not in conflict with each
                // other.
                usate += tenute;
                tenute.clear();
                azienda = a;
            }
            const qint64 k = nostre.valore(i, 1).toInt64();
            auto &mappa = m_nuoveChiavi[a][e];
            if (mappa.contains(k))
                continue;
            if (!usate.contains(k)) {
                tenute.insert(k);
                continue;
            }
            // ReimpostaGeneratori has already raised this generator to the highest key of both
            // databases, so the number drawn is above them. The draw is not undone if the import
            // fails later, which just leaves a gap in the numbers.
            const qint64 n =
                Scalare(m_ufficio, u"SELECT GEN_ID("_qs + Testo16(kEntita[e].generatore) + u", 1) FROM RDB$DATABASE"_qs);
            mappa.insert(k, n);
            // The new key is kept, not the old one, so the companies that follow are checked
            // against what will really be written.
            tenute.insert(n);
            m_esito.conflitti << TRecConflitto{a, tabella, colonna, QString::number(k), QString::number(n)};
            m_reg.Riga(u"Calcola nuovo valore generatore "_qs + Testo16(kEntita[e].generatore),
                       tabella + u'.' + colonna + u' ' + QString::number(k) + u" => "_qs + QString::number(n));
        }
    }
}

// Every row of the companies is read once from the laptop and its entity keys are
// renumbered in place; a key of another table that an office company already holds
// refuses the import here, before anything is written.
void Importazione::CreaComandiSQL()
{
    // Prepares in memory what Scrivi will write: the tables' rows with their new keys, the
    // laptop's journal rows and the office's secrets. It must follow GestioneConflitti, whose map
    // it applies.
    for (const Tabella &t : m_tabelle) {
        if (t.colonne.isEmpty()) {
            m_reg.Riga(u"Creazione comandi SQL tabella "_qs + t.nome);
            continue;
        }
        CopiaTabella c{t.nome, t.colonne, {}};
        c.righe = m_portatile.Seleziona(In(u"SELECT "_qs + t.colonne.join(u", "_qs) + u" FROM "_qs + t.nome
                                           + u" WHERE COD_AZI IN "_qs));
        const int colAzienda = int(t.colonne.indexOf(u"COD_AZI"_qs));
        std::vector<std::pair<int, int>> chiavi;
        // Pairs each column's position with its entity, so the names are looked at once per table
        // and not once per row.
        for (int i = 0; i < t.colonne.size(); ++i)
            if (const int e = EntitaDellaColonna(t.nome, t.colonne[i]); e >= 0)
                chiavi.emplace_back(i, e);
        // The values form one flat list, row after row: with 5 columns, row 2 and column 3, both
        // counted from 0, are at 2 * 5 + 3 = 13. It is a reference, so the new keys go straight
        // into `c.righe`.
        std::vector<Valore> &valori = c.righe.valori();
        const int n = c.righe.ContaRighe();
        const size_t larghezza = size_t(t.colonne.size());
        if (!chiavi.empty() && !m_nuoveChiavi.isEmpty()) {
            for (int r = 0; r < n; ++r) {
                // The map is chosen by the row's own company, because the same key can be
                // renumbered for one company and kept for another.
                const auto it = m_nuoveChiavi.constFind(valori[size_t(r) * larghezza + size_t(colAzienda)].toInt());
                if (it == m_nuoveChiavi.cend())
                    continue;
                for (const auto &[i, e] : chiavi) {
                    Valore &v = valori[size_t(r) * larghezza + size_t(i)];
                    if (v.isNull())
                        continue;
                    // A key without an entry had no conflict and stays as it is. References go
                    // through the same map as the entity's own table, so a visit follows its
                    // renumbered employee.
                    if (const auto nuova = (*it)[size_t(e)].constFind(v.toInt64()); nuova != (*it)[size_t(e)].cend())
                        v = Valore(*nuova);
                }
            }
        }
        // A key without COD_AZI could be another company's.
        const QStringList primaria = core::ColonneChiavePrimaria(m_ufficio, t.nome);
        if (!primaria.isEmpty() && !primaria.contains(u"COD_AZI"_qs) && n > 0) {
            std::vector<int> indici;
            for (const QString &k : primaria)
                indici.push_back(int(t.colonne.indexOf(k)));
            // indexOf gives -1 for a key column that is not copied; the comparison is made when
            // all the key columns are among the copied ones.
            if (std::find(indici.begin(), indici.end(), -1) == indici.end()) {
                QSet<QString> occupate;
                // The rows are handled one at a time and just their key text is kept, so a large
                // table is not held in memory.
                m_ufficio.SelezionaPerRiga(In(u"SELECT "_qs + primaria.join(u", "_qs) + u" FROM "_qs + t.nome
                                              + u" WHERE COD_AZI NOT IN "_qs),
                                           [&](const core::fb::ResultSet &riga) {
                                               QStringList parti;
                                               for (int i = 0; i < riga.ContaColonne(); ++i)
                                                   parti << riga.valore(0, i).Letterale();
                                               occupate.insert(parti.join(u", "_qs));
                                           });
                // `valori` already has the new entity keys, so the key compared is the one that
                // will be inserted. When the other companies hold no rows in the table, the loop
                // ends at once.
                for (int r = 0; r < n && !occupate.isEmpty(); ++r) {
                    QStringList parti;
                    for (int i : indici)
                        parti << valori[size_t(r) * larghezza + size_t(i)].Letterale();
                    const QString chiave = parti.join(u", "_qs);
                    if (occupate.contains(chiave))
                        throw Fallimento{u"Chiave "_qs + chiave + u" della tabella "_qs + t.nome
                                         + u" già usata nel database UFFICIO: importazione rifiutata."_qs};
                }
            }
        }
        m_esito.tabelleCopiate << t.nome + u": "_qs + QString::number(n) + u" righe"_qs;
        m_reg.Riga(u"Creazione comandi SQL tabella "_qs + t.nome);
        m_copie.push_back(std::move(c));
    }

    // The journal rows the laptop wrote after the export.
    if (core::EsisteTabella(m_portatile, u"GIORNALE"_qs) && core::EsisteTabella(m_portatile, u"EXPORT"_qs)) {
        const core::fb::ResultSet ex = m_portatile.Seleziona(u"SELECT FIRST 1 DAT_EXP, ORA_EXP FROM EXPORT"_qs);
        if (ex.ContaRighe() == 1) {
            const QDate giorno = ex.valore(0, 0).toDate();
            QStringList colonne =
                (core::ColonneTabella(m_ufficio, u"GIORNALE"_qs) & core::ColonneTabella(m_portatile, u"GIORNALE"_qs))
                    .values();
            colonne.sort();
            CopiaTabella g{u"GIORNALE"_qs, colonne, {}};
            // Takes the days after the export and, on the export's own day, the later times. For
            // an export on the 10th at 14:00 that is all from the 11th on, plus the 10th after
            // 14:00. The day is tested as a range, so a date that carries a time of day matches
            // too.
            g.righe = m_portatile.Seleziona(ComandoSql::ConParametri(
                u"SELECT "_qs + colonne.join(u", "_qs)
                    + u" FROM GIORNALE WHERE DAT_OPE >= ? OR (DAT_OPE >= ? AND DAT_OPE < ? AND ORA_OPE > ?)"_qs,
                {Valore(giorno.addDays(1)), Valore(giorno), Valore(giorno.addDays(1)), ex.valore(0, 1)}));
            m_esito.tabelleCopiate << u"GIORNALE: "_qs + QString::number(g.righe.ContaRighe()) + u" righe"_qs;
            m_giornale = std::move(g);
        }
    }
    m_reg.Riga(u"Creazione comandi SQL tabella GIORNALE"_qs);

    // The secrets the export blanked on the laptop: the office keeps its own values in the
    // company tables it takes back.
    for (const core::ColonnaSegreta &c : core::ColonneSegrete()) {
        const char16_t *tabella = c.tabella;
        const char16_t *colonna = c.colonna;
        // A secret column without a company code, or one the office does not have, cannot be put
        // back by company and is passed over.
        if (!core::EsisteColonna(m_ufficio, Testo16(tabella), u"COD_AZI"_qs)
            || !core::EsisteColonna(m_ufficio, Testo16(tabella), Testo16(colonna)))
            continue;
        // Read now because Scrivi deletes these rows. A company new to the office has no row here,
        // so it keeps what the laptop brings.
        const core::fb::ResultSet rs = m_ufficio.Seleziona(
            In(u"SELECT COD_AZI, "_qs + Testo16(colonna) + u" FROM "_qs + Testo16(tabella) + u" WHERE COD_AZI IN "_qs));
        for (int i = 0; i < rs.ContaRighe(); ++i)
            m_segreti << Segreto{Testo16(tabella), Testo16(colonna), rs.valore(i, 0).toInt(), rs.valore(i, 1)};
    }
}

// The deletes, the copy, the secrets put back, the journal rows and the companies back
// online: one unit of work, rolled back whole at the first failure.
void Importazione::Scrivi()
{
    // The unit of work covers the office database alone; the laptop's rows are already in memory.
    core::UnitOfWork uow(&m_ufficio);
    try {
        // All the deletes come before the first insert, so an insert does not meet an old row of
        // the admitted companies.
        for (const Tabella &t : m_tabelle) {
            // What the laptop cannot give back is not taken away.
            if (t.colonne.isEmpty()) {
                m_reg.Riga(u"Tabella "_qs + t.nome + u" non copiata dal PORTATILE: righe del database UFFICIO mantenute"_qs);
                continue;
            }
            m_ufficio.Esegui(In(u"DELETE FROM "_qs + t.nome + u" WHERE COD_AZI IN "_qs));
            m_reg.Riga(u"Cancellazione aziende da tabella "_qs + t.nome + u" database UFFICIO"_qs);
        }
        m_reg.Passo(u"Cancellazione aziende da database UFFICIO"_qs, true);

        // Inserts one table's rows in one of two ways. Without tolerance they go as one batch, and
        // the first error ends the import. With tolerance they go one by one, so a row that fails
        // is logged and the rest go on.
        const auto copia = [&](const CopiaTabella &c, const core::OpzioniScrittura &o) {
            QStringList segnaposti;
            for (qsizetype i = 0; i < c.colonne.size(); ++i)
                segnaposti << u"?"_qs;
            const QString sql = u"INSERT INTO "_qs + c.tabella + u" ("_qs + c.colonne.join(u", "_qs) + u") VALUES ("_qs
                + segnaposti.join(u", "_qs) + u')';
            if (o.tolleranza == core::OpzioniScrittura::Tolleranza::Nessuna) {
                m_ufficio.EseguiPerOgniRiga(sql, c.righe);
                return;
            }
            const int larghezza = c.righe.ContaColonne();
            for (int r = 0; r < c.righe.ContaRighe(); ++r) {
                std::vector<Valore> valori;
                valori.reserve(size_t(larghezza));
                for (int i = 0; i < larghezza; ++i)
                    valori.push_back(c.righe.valore(r, i));
                const ComandoSql cmd = ComandoSql::ConParametri(sql, std::move(valori));
                try {
                    m_ufficio.Esegui(cmd, o);
                } catch (const core::fb::Error &e) {
                    m_reg.Riga(u"Riga di "_qs + c.tabella + u" già presente, non copiata"_qs, e.messaggio());
                }
            }
        };
        for (const CopiaTabella &c : m_copie)
            copia(c, {});
        // This comes after the copy because the rows must exist again before they can be updated.
        // A null secret goes back as null, so it does not become an empty text.
        for (const Segreto &s : m_segreti)
            m_ufficio.Esegui(ComandoSql::ConParametri(
                u"UPDATE "_qs + s.tabella + u" SET "_qs + s.colonna + u" = ? WHERE COD_AZI = ?"_qs,
                {s.valore.isNull() ? Valore() : Valore::Riservato(s.valore.toString()), Valore(s.azienda)}));
        if (m_giornale) {
            core::OpzioniScrittura o;
            // A journal row may already be in the office, and that should not undo the whole
            // import.
            o.tolleranza = core::OpzioniScrittura::Tolleranza::Conflitti;
            copia(*m_giornale, o);
        }
        m_reg.Passo(u"Esecuzione comandi SQL di popolamento UFFICIO"_qs, true);

        // Nothing is changed here: the keys were renumbered in CreaComandiSQL. These are the lines
        // of the repair log, such as "AZIENDA 7 DIPENDENTI.COD_DIP 40 => 521".
        for (const TRecConflitto &r : m_esito.conflitti)
            m_bonifiche << u"AZIENDA "_qs + QString::number(r.codiceAzienda) + u' ' + r.tabella + u'.' + r.colonnaChiave
                    + u' ' + r.vecchiaChiave + u" => "_qs + r.nuovaChiave;
        m_reg.Passo(u"Bonifica Conflitti"_qs, true);

        // This has to follow the copy, which has just written the laptop's own OFFLINE value where
        // that column is shared. In the same unit of work, a company comes back online together
        // with its data or not at all.
        m_ufficio.Esegui(In(u"UPDATE AZIENDE SET OFFLINE = 'N' WHERE COD_AZI IN "_qs));
        // A failed commit is thrown so that it takes the same way out as the other failures.
        if (!uow.Commit())
            throw Fallimento{u"Errore occorso : "_qs + uow.Errore()};
        m_reg.Passo(u"Imposta aziende ONLINE (rimozione flag OFFLINE)"_qs, true);
    } catch (...) {
        // A unit of work that is already closed is not rolled back again. The exception goes on to
        // StradaDatabase, which logs it.
        if (!uow.Chiusa())
            uow.Rollback();
        throw;
    }
}

// The documents of the companies taken over, and nothing else of the archive, move from
// the private folder into their places.
bool Importazione::CollocaDocumenti()
{
    // Builds `ammesse`, the folders allowed to receive documents, relative to the root as the
    // names in `m_file` are. A file outside them stays in the private folder and goes with it.
    const QString root = core::GetCartellaRoot();
    QStringList ammesse;
    for (int codice : m_codici) {
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(true, false, codice, 0, &m_ufficio);
        // The closing slash makes the prefix a whole folder name: "a/1/" matches "a/1/x.pdf" but
        // not "a/10/x.pdf".
        if (p.ok)
            ammesse << QDir(root).relativeFilePath(p.percorso) + u'/';
    }
    // Without PATH_DIP_IN_AZI the employees' folders lie apart, one per employee of the
    // companies: only those are let in from the employees' group folder.
    const QString documenti = core::GetCartellaDocumenti();
    const QString gruppo = documenti + u"dipendenti/"_qs;
    const QString gruppoRelativo = QDir(root).relativeFilePath(gruppo) + u'/';
    bool dipendentiLetti = true;
    // The cheap conditions come first, and the group folder is made last, once the archive is
    // known to hold something for it.
    if (!m_codici.isEmpty() && !core::Personalizzazione(&core::PersonalizzazioniStudio::GetPATH_DIP_IN_AZI)
        && QFileInfo(documenti).isDir()
        && std::any_of(m_file.cbegin(), m_file.cend(), [&](const QString &f) { return f.startsWith(gruppoRelativo); })
        && QDir().mkpath(gruppo)) {
        try {
            // Both routes get here after their changes to the database, so these are the employees
            // as they stand after the import.
            const core::fb::ResultSet dipendenti =
                m_ufficio.Seleziona(In(u"SELECT NOM_DIP, DAT_NAS FROM DIPENDENTI WHERE COD_AZI IN "_qs));
            for (int i = 0; i < dipendenti.ContaRighe(); ++i) {
                const QString cartella = core::GetPercorsoDocumentiDipendente(
                    {}, dipendenti.valore(i, 0).toString(), dipendenti.valore(i, 1).toDate());
                if (cartella.startsWith(gruppo))
                    ammesse << QDir(root).relativeFilePath(cartella) + u'/';
            }
        } catch (const core::fb::Error &e) {
            // The companies' own folders are still served. The flag makes the step fail at the
            // end.
            dipendentiLetti = false;
            m_reg.Riga(u"Lettura dipendenti delle aziende importate"_qs, u"Errore occorso : "_qs + e.messaggio());
        }
    }
    QStringList errori;
    for (const QString &f : m_file) {
        if (std::none_of(ammesse.cbegin(), ammesse.cend(), [&](const QString &a) { return f.startsWith(a); }))
            continue;
        const QString destinazione = QDir(root).filePath(f);
        QDir().mkpath(QFileInfo(destinazione).path());
        // QFile::rename does not overwrite, so the old document is removed first. If the two
        // folders lie on different volumes, Qt copies the file and deletes the source.
        QFile::remove(destinazione);
        if (!QFile::rename(QDir(m_estratti->path()).filePath(f), destinazione))
            errori << destinazione;
    }
    // An empty detail is what makes this step succeed, so both kinds of trouble are joined into
    // it.
    QString dettaglio = errori.isEmpty() ? QString() : u"Impossibile scrivere "_qs + errori.join(u", "_qs);
    if (!dipendentiLetti)
        dettaglio = (dettaglio.isEmpty() ? QString() : dettaglio + u"; "_qs)
            + u"cartelle dei dipendenti non collocate"_qs;
    return m_reg.Passo(u"Collocazione documenti delle aziende importate"_qs, dettaglio.isEmpty(), dettaglio);
}

// The rows are aligned by ControllaAziendeXml, document by document. Around that, this notes which
// companies are offline before and which are online after, because just the ones that changed have
// their documents placed.
bool Importazione::StradaXml()
{
    const QString didascalia = u"Estrazione aziende da file zip"_qs;
    // The documents are aligned where they were extracted, and go with the private folder.
    QStringList documenti;
    for (const QString &f : m_file)
        if (f.endsWith(u".xml"_qs, Qt::CaseInsensitive))
            documenti << QDir(m_estratti->path()).filePath(f);
    // The companies of the documents that are away: those that come back online take
    // their documents.
    QList<int> via;
    for (const QString &d : documenti) {
        pugi::xml_document doc;
        // A document that does not parse adds no codes here; the alignment loop below still looks
        // at it.
        if (!doc.load_file(QFile::encodeName(d).constData()))
            continue;
        for (const pugi::xml_node a : doc.child("aziende").children("azienda")) {
            bool ok = false;
            const int codice = core::TestoNodoXml(a.child("codice")).trimmed().toInt(&ok);
            if (ok && !via.contains(codice))
                via << codice;
        }
    }
    if (!via.isEmpty()) {
        // `via` goes from the codes the documents name to those that are offline at this moment.
        // The guard around it keeps the list in the statement from being empty.
        ComandoSql c(u"SELECT COD_AZI FROM AZIENDE WHERE OFFLINE = 'S' AND COD_AZI IN "_qs);
        c.Elenco(via);
        const core::fb::ResultSet rs = m_ufficio.Seleziona(c);
        via.clear();
        for (int i = 0; i < rs.ContaRighe(); ++i)
            via << rs.valore(i, 0).toInt();
    }
    m_riepilogo.Azzera();
    QStringList rapporto;
    QString ultimoErrore;
    const auto cornice = [&](const QString &riga) {
        rapporto << QString(24, u'*') << riga << core::AdessoDiSistema().toString(u"dd/MM/yyyy hh:mm:ss"_qs)
                 << QString(24, u'*') << QString();
    };
    for (const QString &d : documenti) {
        QFile f(d);
        // Other XML files may lie among the documents, so just those containing this tag go to the
        // alignment.
        if (!f.open(QIODevice::ReadOnly) || !f.readAll().contains("<aziende>"))
            continue;
        f.close();
        cornice(u"Inizio importazione file "_qs + QFileInfo(d).fileName());
        QString errore;
        OpzioniAllineamento o;
        o.db = &m_ufficio;
        o.log = &rapporto;
        // A failure does not stop the remaining documents. The last error text is kept for the
        // step's log line; the full account is in `rapporto`.
        if (!ControllaAziendeXml(d, errore, m_riepilogo, o) && !errore.isEmpty())
            ultimoErrore = errore;
        cornice(u"Fine importazione"_qs);
    }
    // Beside the run's own log, in the user's private temporary folder.
    QFile r(QDir(core::GetCartellaTemp()).filePath(u"importazione_aziende_"_qs
                                                   + core::AdessoDiSistema().toString(u"yyyyMMddhhmmss"_qs) + u".txt"_qs));
    // When the report cannot be opened, the import goes on without it.
    if (r.open(QIODevice::WriteOnly | QIODevice::Truncate))
        r.write((rapporto.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8());
    m_reg.Passo(didascalia, true, ultimoErrore);
    if (!via.isEmpty()) {
        // If 3 and 7 were offline before and 3 alone is online now, just 3 enters `m_codici`, and
        // the documents of 7 are not moved.
        ComandoSql c(u"SELECT COD_AZI FROM AZIENDE WHERE OFFLINE = 'N' AND COD_AZI IN "_qs);
        c.Elenco(via);
        const core::fb::ResultSet rs = m_ufficio.Seleziona(c);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            m_codici << rs.valore(i, 0).toInt();
    }
    return CollocaDocumenti();
}

// An empty list still truncates the file, so lines of an earlier run are not mistaken for this
// one's.
void ScriviLogImportazione(const QString &nome, const QStringList &righe)
{
    QFile f(QDir(core::GetCartellaTemp()).filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(righe.isEmpty() ? QByteArray() : (righe.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8());
}

} // namespace

EsitoImportazionePortatile EseguiImportazionePortatile(core::Database &ufficio, const QString &archivio,
                                                      RiepilogoImportazione &riepilogo,
                                                      const std::function<void(const QString &, bool)> &passo)
{
    EsitoImportazionePortatile r;
    QStringList bonifiche;
    {
        // The inner block ends the object, and with it the laptop's connection and the private
        // folder, before the logs are written. The repair lines are copied out first; the other
        // results are already in `r`.
        Importazione imp(ufficio, archivio, riepilogo, r, passo);
        r.ok = imp.Esegui();
        bonifiche = imp.Bonifiche();
    }
    // Rows the laptop could not change are not deleted: the user learns which tables kept theirs.
    if (r.ok && !r.tabelleMantenute.isEmpty()) {
        r.avvisoTabelleMantenute =
            u"Tabelle assenti nel database del PORTATILE, mantenute come erano in UFFICIO: "_qs
            + r.tabelleMantenute.join(u", "_qs);
        r.log << r.avvisoTabelleMantenute;
    }
    // The three logs and the journal row are written after failures too, so a refused import
    // leaves its reasons.
    ScriviLogImportazione(u"import_comandiSQL.log"_qs, r.tabelleCopiate);
    ScriviLogImportazione(u"bonifica_comandiSQL.log"_qs, bonifiche);
    ScriviLogImportazione(u"import_offline.log"_qs, r.log);
    core::ScriviGiornale(core::OperazioneGiornale::ImportazioneDaPortatile,
                         kDescrizione + (r.ok ? u" : OK"_qs : u" : CON ERRORI"_qs), r.log.join(u"\r\n"_qs), &ufficio);
    return r;
}

} // namespace vorkan::exchange
