#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vorkan::core {
class Database;
class Valore;
} // namespace vorkan::core

// The checks that clean one employee row of a bulk import (text file, spreadsheets) and
// the code-table lookups that turn its texts into codes.
namespace vorkan::exchange {

// What one import run looks up again and again: the codes found or added, and the
// employees already present by name and birth date (read once, with those the run inserts
// added), so that ten thousand rows cost no ten thousand searches. Made for one run.
class CacheImportazioneDipendenti
{
public:
    // nullptr is the data module's database.
    explicit CacheImportazioneDipendenti(core::Database *db = nullptr)
        : m_db(db)
    { }
    core::Database *db() const { return m_db; }

    // Whether an employee with the name and birth date is present in the company, and
    // in another one. Throws fb::Error when the employees cannot be read.
    std::pair<bool, bool> Presente(const QString &nominativo, const QDate &nascita, int codiceAzienda);
    // An employee the run inserted.
    void AggiungiPresente(const QString &nominativo, const QDate &nascita, int codiceAzienda);

    std::optional<int> &Sesso(const QString &testo) { return m_sessi[testo]; }
    std::optional<int> &StatoAttivo() { return m_statoAttivo; }
    // Job roles by description, apart for the two lookups since they choose differently.
    QHash<QString, int> &MansioniDaRiga() { return m_mansioniDaRiga; }
    QHash<QString, int> &MansioniInserite() { return m_mansioniInserite; }

private:
    core::Database *m_db;
    bool m_presentiLetti = false;
    QMultiHash<QString, int> m_presenti; // companies by name and birth date
    QHash<QString, std::optional<int>> m_sessi;
    std::optional<int> m_statoAttivo;
    QHash<QString, int> m_mansioniDaRiga;
    QHash<QString, int> m_mansioniInserite;
};

// The values a field check knows; the names and the dates have their own rules, the
// others are cut to their column's length.
enum class CampoImportato {
    Nominativo,
    Cognome,
    Nome,
    ComuneNascita,
    ProvinciaNascita,
    DataNascita,
    CodiceFiscale,
    ComuneResidenza,
    ProvinciaResidenza,
    Indirizzo,
    Telefono,
    MedicoCurante,
    ComuneMedico,
    ProvinciaMedico,
    IndirizzoMedico,
    TelefonoMedico,
    DataAssunzione,
};

// Appends the message to the text, on a line of its own (CR LF before it when the text
// holds one already).
void AccodaMessaggio(QString &testo, const QString &messaggio);

// Cleans the value in place: an empty name is an error, everything else (truncations, a
// date cleared or kept, a fiscal code of another length) a warning. A date of ten
// characters that reads as day/month/year is rewritten as "dd/mm/yyyy"; one that does not
// is kept, so that the insertion refuses the row.
void ControllaCampo(CampoImportato campo, QString &valore, QString &errori, QString &avvertimenti);

// The sex code of the text: "F..." stays, "M..." becomes "MA", anything else becomes
// "MA" with a warning; the code is CodiceSessoDaDescrizione of the result.
int ControllaSesso(QString &testo, QString &avvertimenti, CacheImportazioneDipendenti &cache);
// The first sex entry (by description) whose description contains the text, in any
// letter case; 0 when none or the table cannot be read.
int CodiceSessoDaDescrizione(const QString &testo, CacheImportazioneDipendenti &cache);
// The code of "ATTIVO" among the employee states; 0 when missing.
int CodiceStatoAttivo(CacheImportazioneDipendenti &cache);

// The job role of a row: 0 for an empty text; the entry with that description (lowest
// code), a new visible one when there is none. When it can be neither found nor added:
// 0, with "Mansione non inserita in archivio : " and the reason in the warnings.
int CodiceMansioneDaRiga(const QString &testo, QString &avvertimenti, CacheImportazioneDipendenti &cache);
// The code of the only job role with that description; with none or several a new
// visible entry is added and its code returned (once per run: the cache keeps it). 0,
// with no message, when that fails.
int CodiceMansioneInserisci(const QString &testo, CacheImportazioneDipendenti &cache);

// The first column of the only row the query gives (a code); nullopt with none or several.
// Throws fb::Error when the query fails.
std::optional<int> CodiceRigaUnica(core::Database *db, const QString &sql, const std::vector<core::Valore> &parametri);

// Surname and first name of a full name: split at the first blank, but at the second for
// a name of three words or more beginning with "DE" (DE ROSSI MARIO, DELLA ROSA ANNA);
// a name without a blank, or without the second blank it needs, gives both empty.
void DividiNominativo(const QString &nominativo, QString &cognome, QString &nome);

} // namespace vorkan::exchange
