#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_spiro.h"

#include <pugixml.hpp>

namespace vorkan::records {

void RegistraModuliEsami()
{
    auto audio = OperazioniModuloStandard<ModuloEsame::Audio, TRL_Vis_Audio>();
    ImpostaXmlModulo<ModuloEsame::Audio>(audio);
    RegistraModuloEsame<ModuloEsame::Audio>(std::move(audio));

    auto spiro = OperazioniModuloStandard<ModuloEsame::Spiro, TRL_Vis_Spiro>();
    ImpostaXmlModulo<ModuloEsame::Spiro>(spiro);
    spiro.azzeraValori = [](core::TMyRecord &r) { static_cast<TR_Vis_Spiro &>(r).PulisciValori(); };
    RegistraModuloEsame<ModuloEsame::Spiro>(std::move(spiro));

    // Covid serology takes no part in the visit XML.
    RegistraModuloEsame<ModuloEsame::Covid>(OperazioniModuloStandard<ModuloEsame::Covid, TRL_Vis_Covid>());
}

} // namespace vorkan::records
