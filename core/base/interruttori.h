#pragma once

// Installation switches that select a practice's variants.
namespace vorkan::core {

// The installation does not use the feminine wording of the fitness texts.
bool IsClienteSenzaFormaFemminile();

} // namespace vorkan::core
