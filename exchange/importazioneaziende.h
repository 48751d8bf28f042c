#pragma once

#include "exchange/inserimentodipendenti.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The company import from a spreadsheet: row 1 a header, then one company a row from A
// (name) to Z (notes) until the first row without a name: registered office, main site,
// legal representative, RSPP and RLS.
namespace vorkan::exchange {

// The 26 columns, A to Z.
enum ColonnaAzienda : int {
    caNome,
    caPartitaIva,
    caCodiceFiscale,
    caComuneLegale,
    caProvinciaLegale,
    caIndirizzoLegale,
    caCapLegale,
    caStabilimento,
    caComuneStabilimento,
    caProvinciaStabilimento,
    caIndirizzoStabilimento,
    caCapStabilimento,
    caTelefono,
    caFax,
    caEmail,
    caAteco,
    caRappresentante,
    caNascitaRappresentante,
    caDataNascitaRappresentante,
    caResidenzaRappresentante,
    caTelefonoRappresentante,
    caCellulareRappresentante,
    caEmailRappresentante,
    caRspp,
    caRls,
    caNote,
    NumeroColonneAzienda
};

// Imports the first sheet's rows, each through ControllaRigaAzienda, and counts them as
// inserted or not. False, with "Il file <name> non è un foglio nel formato atteso: " and
// the reason in `errore` and nothing written, when the sheet cannot be read.
[[nodiscard]] bool ImportaAziendeExcel(const QString &file, ContatoriImportazione &contatori, QStringList &log,
                                       QString &errore, core::Database *db = nullptr);

// The checks of the row's values in column order (truncations, the site taken from the
// registered office, the representative's birth date), then the insertion.
bool ControllaRigaAzienda(QStringList valori, QStringList &log, core::Database *db = nullptr);

// Inserts the company of the checked values with its main site, its one department
// (NomeRepartoUnico) and the RSPP and RLS when named, in one unit of work: any of them
// that cannot be saved takes the whole row back. A company whose name is present already
// is refused with a warning. Appends the error block and the warning block to the log,
// each when its text is not empty.
bool InserisciAziendaImportata(const QStringList &valori, QString &errori, QString &avvertimenti, QStringList &log,
                               core::Database *db = nullptr);

} // namespace vorkan::exchange
