#pragma once

#include "services/protocolli.h"

#include <QString>

#include <optional>

namespace vorkan::records {
class TR_Dipendente;
}

namespace vorkan::forms {

// Where a visit's programme or risks are imported from (risks have no standard protocol).
enum class FonteImportazione { Dipendente, Reparto, Mansione, ProtocolloStandard };

// What an import reads besides the section's list, as the window has it at the click: the
// visit's job roles (main, first and second further), its employee (nullptr when not
// loaded) and its department.
struct ContestoImportazione {
    int mansione = 0, mansioneSec1 = 0, mansioneSec2 = 0;
    records::TR_Dipendente *dipendente = nullptr;
    int reparto = 0;
};

// The source as the question replacing a list names it.
QString EtichettaFonte(FonteImportazione fonte);
// The job roles an import merges (the second further one only with the first); nothing,
// told, without a main one, or when the list has entries (presenti) and the question's
// replacement is not confirmed.
std::optional<services::MansioniDipendente> MansioniImportazione(const ContestoImportazione &contesto, bool presenti,
                                                                 const QString &domanda);
// A source that cannot be read: logged and shown with the database's text.
void MostraErroreImportazione(const core::Esito &esito);

} // namespace vorkan::forms
