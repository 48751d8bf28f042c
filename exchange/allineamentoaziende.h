#pragma once

#include "exchange/riepilogo.h"

#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
}

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// The alignment of a database with a company exchange document made from a copy of it:
// the stored companies, sites and departments take the document's changes, missing
// departments and job-role rows are added, and the companies come back online.
namespace vorkan::exchange {

class ContestoAllineamento;

struct OpzioniAllineamento {
    // The target of every lookup and save; nullptr: the data module's database.
    core::Database *db = nullptr;
    records::GrigliaEsiti *griglia = nullptr;
    QStringList *log = nullptr;
    // "Elaborazione terminata" at the end (a company missing from the database is told in any case).
    bool mostraMessaggio = false;
};

// Aligns every `azienda` of the document's root `aziende` with the stored company of the
// same code and name, each company in one unit of work: a database error rolls that
// company back with its summary entries ("Azienda <name> allineamento annullato =>
// ERRORE" and the reason in the log) and the run goes on. True when at least one company
// was marked back online. A file that cannot be parsed or has another root changes
// nothing: false, with the reason in `errore`.
[[nodiscard]] bool ControllaAziendeXml(const QString &file, QString &errore, RiepilogoImportazione &riepilogo,
                                       const OpzioniAllineamento &opzioni = {});

// The nested levels, for a company already found (its conflict mark given).
void ControllaStabilimentiXml(ContestoAllineamento &c, const pugi::xml_node &stabilimenti, int codiceAzienda,
                              const QString &nomeAzienda, bool aziendaInConflitto);
void ControllaRepartiXml(ContestoAllineamento &c, const pugi::xml_node &reparti, int codiceAzienda,
                         int codiceStabilimento, const QString &nomeStabilimento, const QString &nomeAzienda);

// The department counted once among the updated ones ("<name> azienda <key>").
void SegnaRepartoAggiornato(RiepilogoImportazione &riepilogo, const QString &nomeReparto, int codiceAzienda);

} // namespace vorkan::exchange
