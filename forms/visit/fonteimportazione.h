#pragma once

namespace vorkan::forms {

// Where a visit's programme or risks are imported from (risks have no standard protocol).
enum class FonteImportazione { Dipendente, Reparto, Mansione, ProtocolloStandard };

} // namespace vorkan::forms
