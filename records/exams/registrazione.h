#pragma once

namespace vorkan::records {

// Registers the exam and questionnaire modules of this library in the exam-module
// registry of the visit. Called once at start-up and by the tests: a registration made by
// a static object would be dropped by the linker with the unused object file.
void RegistraModuliEsami();

} // namespace vorkan::records
