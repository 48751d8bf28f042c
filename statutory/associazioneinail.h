#pragma once

#include "statutory/comunicazioniinail.h"

#include <QString>

namespace vorkan::core {
class Database;
}

// Which company and site of the practice an INAIL production unit is.
namespace vorkan::statutory {

// The marker of a unit without a site, in place of the site's description.
inline constexpr char16_t kStabilimentoNonAssociato[] = u"*******";

struct AssociazioneUnitaInail {
    // How the company was found ("Ragione Sociale", "CF Vrk. - CF Inail", ...); empty
    // when none was.
    QString metodo;
    // Both set only when a site matched; stabilimento is -1 otherwise.
    int azienda = 0;
    int stabilimento = -1;
    // The site's full description, or kStabilimentoNonAssociato.
    QString descrizioneStabilimento = QString::fromUtf16(kStabilimentoNonAssociato);

    bool associata() const { return stabilimento != -1; }
};

// Looks the companies up by name, then fiscal code and VAT number both ways (an empty
// INAIL value skips its attempt); the first attempt that finds any wins. Among those
// companies the first site whose town is within the unit's address, or holds it, is the
// unit's; a company with two sites in one town also needs the site's street, in
// capitals, within the address. False, with the database's reason, when a read fails.
[[nodiscard]] bool AssociaUnitaProduttiva(const inail::TXMLUnitaProduttiva &unita, AssociazioneUnitaInail &associazione,
                                          QString &errore, core::Database *db = nullptr);

} // namespace vorkan::statutory
