/*
 * Fills the exam-module registry by pairing ModuloEsame values with their list classes. For each
 * pair a set of operations is built from the standard template, extended with the XML functions
 * where the module takes part in the visit XML, and then moved into the registry. Covid, SonnoOsas
 * and Ceca keep the standard operations alone, while Spiro also gets its own way of clearing
 * values.
 */
#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_vismed_droghe.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// A module of the visit XML: the standard operations and its XML pair.
template<ModuloEsame M, class L> void RegistraConXml()
{
    // ImpostaXmlModulo completes op in place, so it has to run before op is moved into the
    // registry.
    OperazioniModuloEsame op = OperazioniModuloStandard<M, L>();
    ImpostaXmlModulo<M>(op);
    RegistraModuloEsame<M>(std::move(op));
}

} // namespace

void RegistraModuliEsami()
{
    RegistraConXml<ModuloEsame::Audio, TRL_Vis_Audio>();

    // Written out instead of using RegistraConXml because azzeraValori must be set between
    // building the operations and moving them away, and the helper gives no access to its local
    // op.
    auto spiro = OperazioniModuloStandard<ModuloEsame::Spiro, TRL_Vis_Spiro>();
    ImpostaXmlModulo<ModuloEsame::Spiro>(spiro);
    // The operation receives the base record type, hence the downcast. static_cast checks nothing
    // at run time, so it may be called only with a TR_Vis_Spiro.
    spiro.azzeraValori = [](core::TMyRecord &r) { static_cast<TR_Vis_Spiro &>(r).PulisciValori(); };
    RegistraModuloEsame<ModuloEsame::Spiro>(std::move(spiro));

    // Covid serology takes no part in the visit XML.
    RegistraModuloEsame<ModuloEsame::Covid>(OperazioniModuloStandard<ModuloEsame::Covid, TRL_Vis_Covid>());
    RegistraConXml<ModuloEsame::DisNasali, TRL_Vis_Dis_Nasali>();
    RegistraConXml<ModuloEsame::QuestionarioAGE, TRL_Vis_Questionario_AGE>();
    RegistraConXml<ModuloEsame::QuestionarioVDT, TRL_Vis_Questionario_VDT>();
    RegistraConXml<ModuloEsame::MatriceWest, TRL_Vis_MatriceWest>();
    // Not part of the visit XML.
    RegistraModuloEsame<ModuloEsame::SonnoOsas>(OperazioniModuloStandard<ModuloEsame::SonnoOsas, TRL_Vis_Sonno_Osas>());
    RegistraModuloEsame<ModuloEsame::Ceca>(OperazioniModuloStandard<ModuloEsame::Ceca, TRL_Vis_Ceca>());
    RegistraConXml<ModuloEsame::Titmus, TRL_Vis_Titmus>();
    RegistraConXml<ModuloEsame::Visiotest, TRL_Vis_Visiotest>();
    RegistraConXml<ModuloEsame::TestDroghe, TRL_Vis_Test_Droghe>();
    RegistraConXml<ModuloEsame::VisMedDroghe, TRL_Vis_VisMed_Droghe>();
    RegistraConXml<ModuloEsame::Audit, TRL_Vis_Audit>();
    RegistraConXml<ModuloEsame::EsitiAll3b, TRL_Vis_Esiti_All3b>();
    RegistraConXml<ModuloEsame::Vestibolare, TRL_Vis_Vestibolare>();
    RegistraConXml<ModuloEsame::Rachide, TRL_Vis_Rachide>();
    RegistraConXml<ModuloEsame::ArtiSuperiori, TRL_Vis_Arti_Superiori>();
    RegistraConXml<ModuloEsame::QueMusSch, TRL_Vis_QueMusSch>();
    RegistraConXml<ModuloEsame::QueLavNot, TRL_Vis_QueLavNot>();
}

} // namespace vorkan::records
