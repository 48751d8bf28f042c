#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/exams/vis_covid.h"

#include <pugixml.hpp>

namespace vorkan::records {

void RegistraModuliEsami()
{
    RegistraModuloEsame<ModuloEsame::Covid>(OperazioniModuloStandard<ModuloEsame::Covid, TRL_Vis_Covid>());
}

} // namespace vorkan::records
