#pragma once

#include "core/base/interruttori.h"
#include "core/codes/cachetabelle.h"
#include "core/db/database.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/interruttori_installazione.h"

#include <QString>

#include <memory>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::documents {

// What one composition reads besides its records: one reading of the installation
// settings (owner, options, the texts kept under Confronti) with its switches, and the
// practice settings row read afresh once, at first need. While it lives the reads share
// one read transaction and the code-table entries are read once each; a run of many
// compositions (the multiple print) opens its own AmbitoLettura and CacheTabelle
// around them, so that they share those as well. Its reads are watched by a
// ControlloLetture: a document composed after one of them failed is not written. Nothing
// raises.
class ContestoComposizione
{
public:
    // nullptr is the data module's database.
    explicit ContestoComposizione(core::Database *db = nullptr,
                                  core::ImpostazioniInstallazione impostazioni = core::ImpostazioniInstallazione::Leggi());
    ~ContestoComposizione();

    core::Database *Db() const { return m_db; }
    const core::ImpostazioniInstallazione &Impostazioni() const { return m_interruttori.Impostazioni(); }
    core::ContestoInterruttori &Interruttori() { return m_interruttori; }
    bool Variante(core::Interruttore interruttore) { return m_interruttori.Valuta(interruttore); }
    // Installation kinds 2 and 4.
    bool PiuDottori() const { return Impostazioni().PiuDottori(); }
    // The first text kept under Confronti for the option (a variant's own setting).
    QString TestoOpzione(const QString &opzione) const;
    // CorreggiTitoloDottore over this composition's switches.
    QString CorreggiTitolo(const QString &testo);

    // The settings row as it is now, read once per composition; nullptr (every setting
    // off) when the table does not hold exactly one row.
    const records::TR_Personalizzazioni *PersonalizzazioniAttuali();
    // A flag of that row read afresh: false without a row.
    bool SanMarino();
    // The message of the first read that failed while this composition lived (or of a
    // record its document cannot do without found missing); empty when none did.
    QString LetturaFallita() const { return m_letture.Messaggio(); }

private:
    core::Database *m_db;
    core::AmbitoLettura m_lettura;
    core::ControlloLetture m_letture;
    core::CacheTabelle m_tabelle;
    core::ContestoInterruttori m_interruttori;
    bool m_letta = false;
    // Shared by the compositions of a run of documents (core::LettureInBlocco).
    std::shared_ptr<const records::TR_Personalizzazioni> m_personalizzazioni;
};

} // namespace vorkan::documents
