#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace vorkan::core {
class Database;
}

// The portable copy of chosen companies (office to laptop): its names and the preparation
// of the copied database. QtCore only; the window drives the steps.
namespace vorkan::exchange {

// A company the user chose: its name and code, in the chooser's order.
struct AziendaScelta {
    QString nome;
    qint64 codice = 0;
};

// The chosen codes joined by " ,": "12 ,15".
QString TestoCodiciAziende(const QList<AziendaScelta> &aziende);
// For each company its code, "_" and its name up to the first blank, cleaned for a file name,
// joined by "_" and cut to 30 characters: "12_ACME_15_BETA".
QString NomeEsportazionePortatile(const QList<AziendaScelta> &aziende);
// nome + "_FISSO_TO_PORTATILE_" + dd_MM_yyyy + ".zip".
QString NomeArchivioPortatile(const QString &nomeEsportazione, const QDate &giorno);
// nome + "_" + dd_MM_yyyy + ".FDB", the copy's file name inside "database/".
QString NomeCopiaPortatile(const QString &nomeEsportazione, const QDate &giorno);

// The archive names of the backup window: mode 0 <db>_ddMMyyyy.zip, mode 1
// <db>_PORTATILE_TO_FISSO_dd_MM_yyyy.zip, mode 2 <db>_PORTATILE_TO_FISSO_XML_dd_MM_yyyy.zip.
QString NomeArchivioBackup(const QString &database, int modo, const QDate &giorno);

// The tables of the database with a COD_AZI column (user tables only).
QStringList TabelleConCodiceAzienda(core::Database &db);

// How the portable copy treats a table without COD_AZI.
enum class TrattamentoPortatile {
    Intera,   // kept whole: the laptop works with it
    Ridotta,  // cut to the chosen companies (all of it in the whole-database copy)
    Svuotata, // emptied, in the whole-database copy too: none of it comes back
};
struct TabellaSenzaAzienda {
    const char16_t *nome;
    TrattamentoPortatile trattamento;
};
// Every table of the schema without COD_AZI, each with its treatment.
std::span<const TabellaSenzaAzienda> TabelleSenzaCodiceAzienda();

// Turns a copy of the office database into the portable database. With codici, every
// COD_AZI table keeps only those companies' rows, REFERENTI only the referents their
// companies name and INVII_VELTRA only the sendings of their names; with none (the
// whole-database copy) these keep every row and the modification marks are cleared. The
// tables that never come back (TabelleSenzaCodiceAzienda's Svuotata) are emptied in both. Then: OFFLINE = 'S', TER_SER = 'N',
// one EXPORT row at momento, the terminal-server paths "\\tsclient\c\" of the instrument
// programs turned into "C:\", and the office's secrets blanked (portal passwords of the
// settings and of the companies, the e-mail passwords). Each statement is written to log.
// Stops at the first statement refused.
core::Esito PreparaDatabasePortatile(core::Database &copia, const QList<qint64> &codici, const QDateTime &momento,
                                     QStringList &log);

// The EXPORT row of the office database in the whole-database variant.
core::Esito AggiungiRigaExport(core::Database &db, const QDateTime &momento);

} // namespace vorkan::exchange
