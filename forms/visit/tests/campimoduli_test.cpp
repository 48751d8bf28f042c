/*
 * Builds four module windows and has ControllaCampi look up, inside each one, the controls named
 * by the field table of the matching record. No visit is loaded, so a mismatch shows from the
 * table and the built window alone.
 */
#include "forms/visit/f_gestioneartisuperiori.h"
#include "forms/visit/f_gestionerachide.h"
#include "forms/visit/f_gestionevisiotest.h"
#include "forms/visit/f_queappmussch.h"
#include "forms/visit/tests/campimodulidiprova.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_visiotest.h"

using namespace vorkan;

class CampiModuliFinestre : public test::ProvaModulo
{ };

TEST_F(CampiModuliFinestre, EveryRowNamesAControlOfItsModuleWindow)
{
    // No section is passed, so the default -1 checks every row.
    forms::TF_GestioneArtiSuperiori artiSuperiori;
    test::ControllaCampi<records::TR_Vis_Arti_Superiori>(artiSuperiori);
    forms::TF_QueAppMusSch muscoloScheletrico;
    test::ControllaCampi<records::TR_Vis_QueMusSch>(muscoloScheletrico);
    forms::TF_GestioneRachide rachide;
    test::ControllaCampi<records::TR_Vis_Rachide>(rachide);
    forms::TF_GestioneVisiotest visiotest;
    test::ControllaCampi<records::TR_Vis_Visiotest>(visiotest);
}
