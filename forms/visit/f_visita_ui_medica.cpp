/*
 * Points the window's own page members at the sub-pages VisitaMedica hands out, so both names
 * reach the same widgets. VisitaMedica is dereferenced at once and must therefore be built before
 * this runs.
 */
#include "forms/visit/f_visita_ui.h"

#include "forms/visit/pagine/paginavisitamedica.h"

namespace vorkan::forms {

void Ui_F_Visita::creaVisitaMedica()
{
    using S = PaginaVisitaMedica::Sottopagina;
    TS_VisMedGenerale = VisitaMedica->Pagina(S::DatiGenerali);
    TS_VisAnamnesiPersonale = VisitaMedica->Pagina(S::AnamnesiPersonale);
    TS_EsameObiettivo = VisitaMedica->Pagina(S::EsameObiettivo);
    TS_AnaPat_AnaFam = VisitaMedica->Pagina(S::AnaPatAnaFam);
    TS_PrgSrvSan = VisitaMedica->Pagina(S::PrgSrvSan);
    TS_AnamnesiFamiliare = VisitaMedica->Pagina(S::AnamnesiFamiliare);
    TS_EsameObiettivoNew = VisitaMedica->Pagina(S::EsameObiettivoNew);
    TS_IdoAlcolDroghe = VisitaMedica->Pagina(S::IdoAlcolDroghe);
}

} // namespace vorkan::forms
