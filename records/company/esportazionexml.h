#pragma once

// What the exchange's writers of companies, sites and departments share: the options the
// company writer passes down unchanged, the outcome grid of the export window, what one
// export reads once, and the tests of what changed since the last export.

#include "core/filters/visibilitavisite.h"
#include "records/company/campi.h"
#include "records/company/mansioniazienda.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vorkan::records {

// The outcome grid of an export window, one line per step, its last row the step under
// way. The window implements it over its grid; without a window the writers get none.
class GrigliaEsiti
{
public:
    virtual ~GrigliaEsiti() = default;
    // The text into the last row with the success or failure mark; a new row follows
    // unless mantieniRiga.
    virtual void ScriviEsito(const QString &testo, bool successo, bool mantieniRiga) = 0;
    // The text of a step under way into the last row, its value "0"; a new row follows
    // unless mantieniRiga.
    virtual void ScriviFase(const QString &testo, bool mantieniRiga) = 0;
    // The value of the last row (how far its step has got).
    virtual void ScriviPercentuale(const QString &testo) = 0;
    // The success or failure mark of the last row in place of its value.
    virtual void ScriviEsitoFase(bool successo) = 0;
    virtual void AggiungiRiga() = 0;
};

// What one export reads once for every record it writes: whether the database is the
// portable copy, the moment of the last export, the code-table descriptions and, company
// by company, the job-role rows of its departments and the names of its sites.
class ContestoEsportazione
{
public:
    // nullptr is the data module's database.
    explicit ContestoEsportazione(core::Database *db = nullptr);

    // The database is the portable copy (practice setting OFFLINE): companies and
    // departments carry their change stamps.
    bool Offline();
    // Only what changed since the last export is written: on the portable copy and where
    // the installation switch asks for it.
    bool SoloModificati();
    // The newest row of EXPORT (CaricaUltimaEsportazione); null when there is none, nothing
    // with the message in `errore` when EXPORT cannot be read (the export then stops).
    [[nodiscard]] std::optional<QDateTime> UltimaEsportazione(QString &errore);
    CacheVoci &Voci() { return m_voci; }
    // The job-role rows of the company's departments, read at the first call for the
    // company (the export goes company by company: the previous one's are let go);
    // nullptr, with the reason in `errore`, when they cannot be read.
    const MansioniAzienda *Mansioni(int codiceAzienda, QString &errore);
    // The name of the company's site of that code, its sites read once per company; empty
    // when there is no such site, nothing (the reason in `errore`) when they cannot be read.
    std::optional<QString> NomeStabilimento(int codiceAzienda, int codiceStabilimento, QString &errore);

private:
    core::Database *m_db;
    std::optional<bool> m_offline;
    std::optional<QDateTime> m_ultimaEsportazione;
    CacheVoci m_voci;
    std::unique_ptr<MansioniAzienda> m_mansioni;
    std::optional<int> m_aziendaStabilimenti;
    QHash<int, QString> m_stabilimenti;
};

// How far the company writer goes; it passes the options unchanged to the site writer,
// which passes them to the department writer.
struct OpzioniScritturaXML {
    // Company: its inspections, price list, services, employee counts, invoices and
    // active persons.
    bool conSottoRecord = false;
    // Company: its sites; only those of `stabilimenti` when it is not empty.
    bool conStabilimenti = false;
    QList<int> stabilimenti;
    // Site: its departments; only those of `reparti` when it is not empty.
    bool conReparti = false;
    QList<int> reparti;
    // Department: its employees.
    bool conDipendenti = false;
    // The log lines and the outcome grid, each optional.
    QStringList *log = nullptr;
    GrigliaEsiti *griglia = nullptr;
    // The export the element belongs to; without one each writer reads its own.
    ContestoEsportazione *contesto = nullptr;
    // The visits and services written: by default the logged-in user's; the copies of the
    // practice's whole record ask for every one.
    core::VisibilitaVisite visibilita = core::VisibilitaUtenteCorrente();
};

// The options a writer works with and passes down: the given ones, with a context of its
// own on `db` when they bring none.
class OpzioniConContesto
{
public:
    OpzioniConContesto(const OpzioniScritturaXML &opzioni, core::Database *db);
    OpzioniConContesto(const OpzioniConContesto &) = delete;
    OpzioniConContesto &operator=(const OpzioniConContesto &) = delete;

    const OpzioniScritturaXML &operator*() const { return m_opzioni; }
    const OpzioniScritturaXML *operator->() const { return &m_opzioni; }
    ContestoEsportazione &Contesto() { return *m_opzioni.contesto; }

private:
    std::optional<ContestoEsportazione> m_proprio;
    OpzioniScritturaXML m_opzioni;
};

// A writer's failure, logged and added to the error lines as the exchange reports it:
// `cosa` ("Azienda", "Stabilimento", "Reparto"), the quoted name, " occorso il seguente
// errore: " and the reason.
void AggiungiErroreEsportazione(QStringList &errori, const QString &cosa, const QString &nome, const QString &errore);

// True when an employee of the department, or a visit of one of its employees, was
// stamped on or after the day of the last export; false when nothing was ever exported.
// A failed read is logged and counts as a change: an export then leaves nothing out.
bool RepartoConDipendentiModificati(int codiceReparto, core::Database *db = nullptr);
// The same against the last export read before (null: none).
bool RepartoConDipendentiModificati(int codiceReparto, const QDateTime &ultimaEsportazione, core::Database *db);
// True when a visit of the employee was stamped on or after the day of the last export
// (only the day counts); false when nothing was ever exported. A failed read is logged
// and counts as a change.
bool VisiteDipendenteModificateDopoEsportazione(int codiceDipendente, core::Database *db = nullptr);
bool VisiteDipendenteModificateDopoEsportazione(int codiceDipendente, const QDateTime &ultimaEsportazione,
                                                core::Database *db);

} // namespace vorkan::records
