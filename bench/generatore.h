#pragma once

// The generator of practice databases: a new archive made as "Nuovo archivio…" makes it,
// filled through the record classes with a plausible practice of the chosen size, the
// same rows for the same options. The README's run command makes the demo with it and
// the benchmarks their databases.

#include "core/base/codici.h"
#include "core/base/esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::bench {

// The owner, administrator and file name of the generated archives.
inline constexpr auto TitolareDemo = u"Studio Medico Dimostrativo";
inline constexpr auto AmministratoreDemo = u"admin";
inline constexpr auto NomeArchivioDemo = u"Demo";

// The repository's base schema and reference lists, where the options look by default.
QString CartellaSchemaRepository();
QString CartellaDatiRepository();
// The build tree's default templates (prototipi/, modulistica/).
QString CartellaPrototipiPredefiniti();

struct OpzioniGeneratore {
    QString file; // the database to make, <folder>/<name>.fdb
    std::uint64_t seme = 1;
    QDate riferimento; // the day the data lead up to; null is today
    int aziende = 50;
    int repartiPerAzienda = 4;
    int dipendentiPerReparto = 10;
    int visitePerDipendente = 4;
    QString cartellaSchema = CartellaSchemaRepository(); // the base-schema SQL files
    QString cartellaDati = CartellaDatiRepository();     // the reference lists
    QString cartellaPrototipi = CartellaPrototipiPredefiniti(); // the default templates
    // The archive joins the installation (its key file, the owner in its settings), as
    // the run command's demo does; off, nothing of the installation is touched.
    bool installazione = false;
};

struct ArchivioGenerato {
    QString file;
    QString amministratore;
    QString password; // drawn afresh for every archive; shown once, never stored
};

// Makes the archive of the options and fills it: the practice's doctors and the
// code-table entries its rows use, then, one unit of work per company, the company with
// its sites, departments and job roles, its employees with their history and their
// visits with judgements. Refuses an existing file without writing anything; a failure
// after the file was made removes it.
[[nodiscard]] core::Esito GeneraArchivio(const OpzioniGeneratore &opzioni, ArchivioGenerato &archivio);

// For the benchmarks: GeneraArchivio, throwing its message and details when it fails.
ArchivioGenerato GeneraArchivioOEccezione(const OpzioniGeneratore &opzioni);

// For the benchmarks: one company at file whose employees (about dipendenti) sit in
// departments of perReparto, each with visite visits, made by GeneraArchivio; throws when
// it fails. The options returned give the shape made.
OpzioniGeneratore GeneraArchivioUnaAzienda(const QString &file, const QDate &riferimento, int dipendenti, int perReparto,
                                           int visite);

// For the benchmarks: aziende companies of reparti departments each at file, with about
// dipendenti employees spread evenly, each with visite visits; throws when it fails.
OpzioniGeneratore GeneraArchivioAziende(const QString &file, const QDate &riferimento, int aziende, int reparti,
                                        int dipendenti, int visite);

// The code of the first company of an archive the generator made.
int PrimaAzienda(core::Database &db);

// Turns the archive's forced writes on or off with gfix; the archive must not be open.
[[nodiscard]] core::Esito ImpostaScrittureForzate(const QString &file, bool forzate);

// The code of the code-table entry of the kind with that description, inserted when
// missing: for the benchmarks' own rows. Throws std::runtime_error.
int VoceTabella(core::Database &db, core::TipoTabella tipo, const QString &descrizione);

// What the command line asks for.
enum class Comando {
    Genera,        // an archive at the file of the options
    Installazione, // the set-up step: the user's folders and the demo (bench/preparazione.h)
    Aiuto,         // the usage text was asked for
    Errore,        // bad input: the message names it
};
// Reads the program's arguments (the program name first) over the defaults in
// `opzioni`: the file, the seed, the reference date (yyyy-mm-dd), the counts per level,
// the folders and the set-up step's switch. `testo` gets the usage text or the message.
Comando LeggiRigaDiComando(const QStringList &argomenti, OpzioniGeneratore &opzioni, QString &testo);

} // namespace vorkan::bench
