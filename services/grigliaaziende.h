#pragma once

#include "core/db/comandosql.h"

#include <QString>

#include <functional>
#include <optional>

namespace vorkan::core {
class Database;
}

// The company list of the main window, filled into a grid model in one count and one SELECT.
namespace vorkan::services {

class TModelloGriglia;

// Column numbers read by the main window.
constexpr int kColonnaCodiceAzienda = 2;
constexpr int kColonnaUltimoSopralluogo = 13;

// The installation's variants of the company columns, set by the shell.
struct VariantiAziende {
    bool tarvessi = false;
    bool pervina = false;
    bool velmora = false;
    bool teravelli = false;
    bool velmar = false;
};

// The variants that this installation's switches give.
VariantiAziende VariantiAziendeInstallazione();

struct OpzioniGrigliaAziende {
    bool soloAttive = false; // CAR_AZI_ATT
    int tipoUtente = 0;      // GetTipoUtente of the logged-in user
    QString dottore;         // his doctor name
    QString utente;          // his user name
    VariantiAziende varianti;
    // Receives the timing lines of the start-up while its list exists.
    std::function<void(const QString &)> traccia;
};

// The WHERE clause ("WHERE ..." or empty): active companies with CAR_AZI_ATT; a doctor's
// companies (five slots) or, at Velmora, those he took to the portable copy. Every value
// bound. Throws fb::Error when the portable-copy companies cannot be read.
core::ComandoSql ClausolaAziende(const OpzioniGrigliaAziende &opzioni, core::Database *db = nullptr);

// The group title "Aziende" and the 16 column titles.
void IntestazioneAziende(TModelloGriglia &griglia, const VariantiAziende &varianti);

// The companies of the clause ordered by name, one row each (one empty row without any).
// False, with the header and one empty row, when the database fails (logged).
bool CaricaAziende(const OpzioniGrigliaAziende &opzioni, TModelloGriglia &griglia, core::Database *db = nullptr);

enum class EsitoRiga { Scritta, Assente, Errore };
// Rewrites one row from the company read afresh by its code, in one SELECT; Assente when the
// company is gone, Errore (logged, row unchanged) when the database fails.
EsitoRiga RicaricaRigaAzienda(int codice, const VariantiAziende &varianti, TModelloGriglia &griglia, int riga,
                              core::Database *db = nullptr);

// The number of active companies; nothing when it cannot be read.
std::optional<int> ContaAziendeAttive(core::Database *db = nullptr);
// The date of the newest visit (invalid when there is none); nothing when it cannot be read.
std::optional<QDate> DataUltimaVisita(core::Database *db = nullptr);

} // namespace vorkan::services
