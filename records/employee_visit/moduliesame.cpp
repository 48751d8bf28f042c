#include "records/employee_visit/moduliesame.h"


#include <optional>

namespace vorkan::records {

namespace {

// Filled at program start, on the main thread, before any visit is read.
std::array<std::optional<OperazioniModuloEsame>, NumeroModuliEsame> &registro()
{
    static std::array<std::optional<OperazioniModuloEsame>, NumeroModuliEsame> moduli;
    return moduli;
}

} // namespace

void dettaglio::RegistraModulo(ModuloEsame modulo, OperazioniModuloEsame operazioni)
{
    registro()[size_t(modulo)] = std::move(operazioni);
}

void RimuoviModuloEsame(ModuloEsame modulo) { registro()[size_t(modulo)].reset(); }

const OperazioniModuloEsame *OperazioniModulo(ModuloEsame modulo)
{
    const auto &op = registro()[size_t(modulo)];
    return op ? &*op : nullptr;
}

} // namespace vorkan::records
