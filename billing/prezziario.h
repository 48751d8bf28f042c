#pragma once

#include "core/base/money.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {
class Database;
}

// The price lists: the five tariffs (owners -1 to -5, the first being the general list)
// and each company's own list, of exams, company services or vaccinations (the kinds are
// the code-table numbers 24, 49 and 69).
namespace vorkan::billing {

inline constexpr int kTariffarioGenerale = -1;
inline constexpr int kTariffari = 5;
// The vaccination list's only entry.
inline constexpr int kCodiceVaccinazioni = 1;

// True for the vaccination kind, whose list holds one amount.
bool IsTipoVaccinazioni(int tipo);
// True for the owners -1 to -5.
bool IsTariffario(int proprietario);
// "Tariffario 1" to "Tariffario 5".
QString NomeTariffario(int tariffario);

// One entry as its editor gives it: the owner and kind of the list, the code of the entry
// edited (0 for a new one), the item chosen, amount and rate as typed.
struct PrezzoSingolo {
    int proprietario = 0;
    int tipo = 0;
    int codiceEsistente = 0;
    int codiceScelto = 0;
    QString importo;
    QString iva;
};

// An entry's amount and VAT rate.
struct Prezzo {
    core::Money importo;
    int iva = 0;
};
// The price of the item in the owner's list of that kind, when the list holds exactly one
// entry for it (nothing otherwise, or when it cannot be read).
std::optional<Prezzo> PrezzoDiListino(int proprietario, int tipo, int codice, core::Database *db = nullptr);

// The editor's checks, one line each: "Esame non impostato.", "Importo non impostato.",
// "Importo impostato non correttamente.", "Iva non impostata.", "Iva impostata non
// correttamente.". Empty when the entry can be saved.
QStringList ControllaPrezzoSingolo(const PrezzoSingolo &prezzo);
// Saves the entry in one unit of work: the entry of this owner, kind and item code goes
// (the edited one, or the item's own when "Nuovo" chose an item the list prices already)
// and the new one is written; a vaccination is always code 1. The code stored in
// `codiceSalvato`. False with the check lines or the failure's line in `errori`.
[[nodiscard]] bool SalvaPrezzoSingolo(const PrezzoSingolo &prezzo, int &codiceSalvato, QStringList &errori,
                                      core::Database *db = nullptr);
// The editor's "Cancella": the entries of this owner, kind and item code.
[[nodiscard]] bool EliminaPrezzo(int proprietario, int tipo, int codice, QString &errore, core::Database *db = nullptr);
// "Importa": the company's list of this kind replaced whole by the tariff's, in one unit
// of work; the other kinds stay. A tariff without entries of the kind empties the list.
[[nodiscard]] bool ImportaTariffario(int azienda, int tipo, int tariffario, QString &errore,
                                     core::Database *db = nullptr);

} // namespace vorkan::billing
