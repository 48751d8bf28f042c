#include "forms/visit/pagine/paginadisturbinasali.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/valorifissicombo.h"
#include "records/exams/campimodulo.h"
#include "records/exams/vis_dis_nasali.h"

#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

PaginaDisturbiNasali::PaginaDisturbiNasali(QWidget *parent)
    : PaginaCampi(parent, u"TS_QuestDistNasali"_qs, GruppoCampi::DisNasali)
{
    CreaRigheCombo(this, GrigliaPagina(this),
                   {
                       {&MLCB_IntChiNas, u"MLCB_IntChiNas", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_IntChiNas")},
                       {&MLCB_TraNasInt, u"MLCB_TraNasInt", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_TraNasInt")},
                       {&MLCB_UtiFarNas, u"MLCB_UtiFarNas", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_UtiFarNas")},
                       {&MLCB_TumGenSup, u"MLCB_TumGenSup", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_TumGenSup")},
                       {&MLCB_MalTesFro, u"MLCB_MalTesFro", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_MalTesFro")},
                       {&MLCB_PerSanNaso, u"MLCB_PerSanNaso", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_PerSanNaso")},
                       {&MLCB_RespBeneNaso, u"MLCB_RespBeneNaso", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_RespBeneNaso")},
                       {&MLCB_SenMenoOdori, u"MLCB_SenMenoOdori", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_SenMenoOdori")},
                       {&MLCB_SenFormicolii, u"MLCB_SenFormicolii", records::DidascaliaDi<records::TR_Vis_Dis_Nasali>(u"MLCB_SenFormicolii")},
                   });
    SB_SetDefQuestDistNasali = core::CreaPulsanteRapido(this, u"SB_SetDefQuestDistNasali"_qs, u"Tutti No"_qs);
    AccantoA(MLCB_SenFormicolii, SB_SetDefQuestDistNasali);
    AccantoA(SB_SetDefQuestDistNasali,
             Etichetta(this, u"L_SetDefQuestDistNasali"_qs, u"Imposta tutte le risposte a No"_qs));
    connect(SB_SetDefQuestDistNasali, &QToolButton::clicked, this, &PaginaDisturbiNasali::TuttiNo);
}

void PaginaDisturbiNasali::Prepara()
{
    for (QComboBox *c : {MLCB_IntChiNas, MLCB_TraNasInt, MLCB_UtiFarNas, MLCB_TumGenSup, MLCB_MalTesFro})
        RiempiComboValoriFissi(c, ValoriFissi::SiNo);
    for (QComboBox *c : {MLCB_PerSanNaso, MLCB_RespBeneNaso, MLCB_SenMenoOdori, MLCB_SenFormicolii})
        RiempiComboValoriFissi(c, ValoriFissi::DisturbiNasali);
    PaginaCampi::Prepara();
}

void PaginaDisturbiNasali::TuttiNo()
{
    // "No" is the code 2 of the yes/no list and 3 of the disorders' list.
    for (QComboBox *c : {MLCB_IntChiNas, MLCB_TraNasInt, MLCB_UtiFarNas, MLCB_TumGenSup, MLCB_MalTesFro})
        c->setCurrentIndex(core::CercaOggettoCombo(c, 2));
    for (QComboBox *c : {MLCB_PerSanNaso, MLCB_RespBeneNaso, MLCB_SenMenoOdori, MLCB_SenFormicolii})
        c->setCurrentIndex(core::CercaOggettoCombo(c, 3));
}

} // namespace vorkan::forms
