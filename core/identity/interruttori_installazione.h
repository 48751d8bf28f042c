#pragma once

#include "core/base/interruttori.h"
#include "core/identity/impostazioni_installazione.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vorkan::core {

class Database;

// The installation switches answered from the settings file. Each switch is a named
// option (its own name, "IsClienteVelmar"): an option set by an administrator decides
// the switch's test of the installation; when it is not set the test is derived from
// the owner name (NomeTitolare) and the texts kept for the option under Confronti:
//   containment, letter case ignored (most switches);
//   plain containment, case-sensitive (IsClienteDalvane and its sisters, the
//     "Avviso parcella" title);
//   equality, exact;
// or from the switches it is made of (IsClienteTosvani, IsClienteConsegnaCartella ...).
// What a switch also asks of the practice's doctors (IsClienteVernaqua without its
// flag, IsClienteVernaquaStudio1 to 4, whose surnames are their texts) or of the
// logged-in user (IsClienteTolsatiAmministratore) is always checked on the data.

// The option of a switch; empty for the two that are not options
// (IsModificaTabelleConsentita, and the doctor count of IsClienteVernaqua(false),
// which shares IsClienteVernaqua's option).
QString NomeOpzione(Interruttore interruttore);
// Every option name, in the switches' order.
QStringList NomiOpzioniInterruttori();

// Every switch's test of the installation (option, else owner name and parts), without
// what the switches ask of the doctors and the user; ImpostazioniInstallazione keeps it.
std::array<bool, size_t(Interruttore::Conteggio)> CalcolaTestInstallazione(
    const ImpostazioniInstallazione &impostazioni);

// The switches of one operation over one reading of the settings file; the doctors,
// the user's kind and the practice settings are read from the database at first need.
// Nothing raises: a database that cannot be read counts no doctors and no user kind.
class ContestoInterruttori
{
public:
    // nullptr is the data module's database.
    explicit ContestoInterruttori(ImpostazioniInstallazione impostazioni = ImpostazioniInstallazione::Leggi(),
                                  Database *db = nullptr);

    bool Valuta(Interruttore interruttore);
    const ImpostazioniInstallazione &Impostazioni() const { return m_impostazioni; }

private:
    bool calcola(Interruttore interruttore);
    const QStringList &dottori();

    ImpostazioniInstallazione m_impostazioni;
    Database *m_db;
    std::array<std::optional<bool>, size_t(Interruttore::Conteggio)> m_valori{};
    std::optional<QStringList> m_dottori;
};

// A switch over a fresh reading of the settings file and the data module's database.
bool ValutaInterruttoreInstallazione(Interruttore interruttore);
// The switches of core/base answered through ValutaInterruttoreInstallazione; the program
// registers it at start-up.
class InterruttoriInstallazione final : public FornitoreInterruttori
{
public:
    bool Valuta(Interruttore interruttore) const override { return ValutaInterruttoreInstallazione(interruttore); }
};

// With IsClienteUniversita on and the text holding one of the doctors' names kept
// under Confronti/CorreggiTitoloDottore, the first "Dr." becomes "Prof."; any other text
// is returned unchanged.
QString CorreggiTitoloDottore(const QString &testo);
QString CorreggiTitoloDottore(const QString &testo, ContestoInterruttori &contesto);

// A doctor's name with "Dr.ssa " (sesso 2) or "Dr. " before it; a name that already starts
// with a title ("Dr.", "Dr.ssa", "Dott.", "Dott.ssa", "Prof.", "Prof.ssa") is kept as it is,
// so a name stored with its title is not titled twice. Blanks are kept as given.
QString TitolaDottore(const QString &nome, int sesso);
// The same with the title given ("Dott. " where a peer's file wants it).
QString TitolaDottore(const QString &nome, const QString &titolo);

} // namespace vorkan::core
