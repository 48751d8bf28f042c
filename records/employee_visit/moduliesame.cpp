#include "records/employee_visit/moduliesame.h"

#include "records/employee_visit/registro.h"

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

bool EliminaRigheModulo(core::Database *db, const QString &tabella, const core::TFiltroVisita &filtro,
                        QString &errore)
{
    errore.clear();
    try {
        (void)core::DatabaseOPredefinito(db)->Esegui(core::ComandoSql(u"DELETE FROM "_qs + tabella
                                                                      + u" WHERE COD_VIS = "_qs)
                                                         .Parametro(filtro.GetCodice())
                                                         .Testo(u" AND COD_AZI = "_qs)
                                                         .Parametro(filtro.GetCOD_AZI()));
        return true;
    } catch (const core::fb::Error &e) {
        errore = e.messaggio();
        qCWarning(registroDipendentiVisite).noquote() << tabella << "rows of a visit not deleted:" << errore;
        return false;
    }
}

} // namespace vorkan::records
