#pragma once

#include "exchange/controlliimportazione.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class ContestoNuoveVisite;
}

// The visits of the other occupational-health program, one a row of its spreadsheet with
// the company, department and employee they belong to: the check of a loaded sheet and
// its import.
namespace vorkan::exchange {

// The columns read, counted from A = 0.
enum ColonnaVisiteVernaqua : int {
    cvAzienda = 0,
    cvCodiceAzienda = 1, // VAT number or fiscal code
    cvReparto = 2,
    cvNominativo = 3,
    cvCognome = 4,
    cvNome = 5,
    cvDataNascita = 6,
    cvComuneNascita = 7,
    cvProvinciaNascita = 8,
    cvSesso = 9,
    cvCodiceFiscale = 10,
    cvComuneResidenza = 11,
    cvProvinciaResidenza = 12,
    cvIndirizzo = 13,
    cvMansione = 15,
    cvEsame = 16,
    cvDataVisita = 17,
    cvPeriodicita = 18,
    cvIdoneita = 20,
    cvTipoVisita = 22,
    cvMotivo = 23,
    cvTestoMotivo = 24,
    cvRisultato = 25,
    cvNoteIdoneita = 26,
};

// The icon of a result line: 0 information, 1 error, 2 insertion.
enum class TipoEsito { Informazione = 0, Errore = 1, Inserimento = 2 };

struct RigaEsito {
    TipoEsito tipo = TipoEsito::Informazione;
    QString testo;
};

// What the check of a loaded sheet found.
struct ControlloVisite {
    int aziende = 0;
    int reparti = 0;
    int dipendenti = 0;
    int mansioni = 0;
    // The cells to mark: data row (from 0) and column.
    QList<std::pair<int, int>> celleErrate;
    // One line per employee not found: full name, " - ", fiscal code.
    QStringList errori;

    int Totale() const { return aziende + reparti + dipendenti + mansioni; }
    // "Errori : 3 ( Azienda:1, Dipendente:2 )".
    QString Didascalia() const;
};

struct DipendenteTrovato {
    int codice = 0;
    QString mansione; // of the history row valid today
};

// The lookups and writes of one check pass or import, with the companies, departments and
// employees read once and kept for the run.
class ArchivioVisiteVernaqua
{
public:
    explicit ArchivioVisiteVernaqua(core::Database *db = nullptr);

    // Exactly one company by VAT number, else by fiscal code (both only for a code given),
    // else by name.
    std::optional<int> CercaAziendaVisite(const QString &nome, const QString &codice);
    // Exactly one department of the company with that name; with no name, the company's
    // only department.
    std::optional<int> CercaRepartoVisite(int azienda, const QString &nome);
    // Exactly one employee of the company by fiscal code (only for a code given), else by
    // full name.
    std::optional<DipendenteTrovato> CercaDipendenteVisite(const QString &nominativo, const QString &codiceFiscale,
                                                           int azienda);

    // What the import wrote, for the next lookups.
    void AggiungiReparto(int azienda, const QString &nome, int codice);
    void AggiungiDipendente(int azienda, const QString &nominativo, const QString &codiceFiscale, int codice,
                            const QString &mansione);
    void CambiaMansione(int azienda, int codice, const QString &mansione);
    // Departments, employees and the codes the rows added are read again: a row's writes
    // were rolled back.
    void DimenticaScritture();

    core::Database *db() const { return m_db; }
    CacheImportazioneDipendenti &Cache() { return m_cache; }

private:
    struct Dipendente {
        int codice = 0;
        QString nominativo;
        QString codiceFiscale;
        QString mansione;
    };
    QList<Dipendente> &dipendenti(int azienda);

    core::Database *m_db;
    CacheImportazioneDipendenti m_cache;
    QHash<QString, std::optional<int>> m_aziende;
    QHash<int, QList<std::pair<QString, int>>> m_reparti;
    QHash<int, QList<Dipendente>> m_dipendenti;
};

// Marks the rows' unmatched companies, departments, employees and job roles.
ControlloVisite ControllaVisiteCaricate(const QList<QStringList> &righe, ArchivioVisiteVernaqua &archivio);

// The import of the rows of one sheet, row after row; each record is committed as it is
// saved (a visit with its rows in one unit of work). Every line goes to the results and to
// the log.
class ImportazioneVisiteVernaqua
{
public:
    ImportazioneVisiteVernaqua(const QString &dottore, ArchivioVisiteVernaqua &archivio);
    ~ImportazioneVisiteVernaqua();
    ImportazioneVisiteVernaqua(ImportazioneVisiteVernaqua &&) noexcept;

    void ImportaRiga(const QStringList &riga);

    const QList<RigaEsito> &Esiti() const { return m_esiti; }
    const QStringList &Log() const { return m_log; }

private:
    void aggiungi(TipoEsito tipo, const QString &testo);
    void importaRiga(const QStringList &riga);
    void reparto(const QStringList &riga);
    void dipendente(const QStringList &riga);
    void visita(const QStringList &riga);
    bool esisteVisita(int esame, const QDate &data);
    bool inserisciVisita(const QStringList &riga, const QDate &data, QString &motivo);
    void aggiornaMansione(const QString &mansione, const QDate &data);
    // The code of the description in the table, found (or added, with aggiungi) once a run.
    std::optional<int> codiceTabella(int tipoTabella, const QString &descrizione, bool aggiungi, QString &motivo);

    QString m_dottore;
    ArchivioVisiteVernaqua &m_archivio;
    QList<RigaEsito> m_esiti;
    QStringList m_log;
    std::optional<int> m_azienda;
    QString m_nomeAzienda;
    int m_reparto = 0;
    std::optional<int> m_dipendente;
    // What the new visits share, read once for the run.
    std::unique_ptr<records::ContestoNuoveVisite> m_contesto;
    QHash<QString, int> m_codici; // by kind and description
    QHash<QString, int> m_idoneita; // the fitness codes by description
    // The exam and moment of each visit of an employee in a company, read once for the run
    // and kept up with the visits it creates.
    struct VisitaEsistente {
        int esame = 0;
        QDate giorno;
        bool mezzanotte = true; // a moment with no time of day, as a visit date is bound
    };
    std::map<std::pair<int, int>, QList<VisitaEsistente>> m_visite;
};

// The end of an import: the log saved as "Importazione Visite <yyyy MM dd hh mm ss>.txt" in
// the installation's temporary folder and the journal row "Importazione Xls Visite" with
// the log as detail. Returns the file's path, empty when it could not be written.
QString ConcludiImportazioneVisite(const QStringList &log, core::Database *db = nullptr);

} // namespace vorkan::exchange
