#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginavisitamedica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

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
    creaSottopagineVisitaMedica();
}

void Ui_F_Visita::creaSottopagineVisitaMedica()
{
    // Fitness judgement and conclusions, with the measures above them.
    QWidget *p = TS_VisMedGenerale;
    auto *v = new QVBoxLayout(p);
    P_AltezzaPeso = Crea<QWidget>(p, u"P_AltezzaPeso"_qs);
    auto *misure = new QHBoxLayout(P_AltezzaPeso);
    misure->setContentsMargins(0, 0, 0, 0);
    const auto misura = [&](const char16_t *etichetta, const char16_t *nome, const QString &testo) {
        misure->addWidget(Etichetta(P_AltezzaPeso, QString::fromUtf16(etichetta), testo));
        auto *e = Crea<core::TML_Edit>(P_AltezzaPeso, QString::fromUtf16(nome));
        e->setMaximumWidth(60);
        misure->addWidget(e);
        return e;
    };
    MLE_Altezza = misura(u"L_Altezza", u"MLE_Altezza", u"Altezza"_qs);
    MLE_Peso = misura(u"L_Peso", u"MLE_Peso", u"Peso"_qs);
    MLE_PrMax = misura(u"L_PrMax", u"MLE_PrMax", u"P. max"_qs);
    MLE_PrMin = misura(u"L_PrMin", u"MLE_PrMin", u"P. min"_qs);
    MLE_Freq = misura(u"L_Freq", u"MLE_Freq", u"Freq."_qs);
    L_IMC = Etichetta(P_AltezzaPeso, u"L_IMC"_qs, u"I.M.C. :  "_qs);
    L_Eta = Etichetta(P_AltezzaPeso, u"L_Eta"_qs, QString());
    misure->addWidget(L_IMC);
    misure->addWidget(L_Eta);
    misure->addStretch();
    v->addWidget(P_AltezzaPeso);

    auto *g = new QGridLayout;
    v->addLayout(g);
    L_Idoneita = Etichetta(p, u"L_Idoneita"_qs, u"Idoneità"_qs);
    MLCB_Idoneita = Crea<core::TML_ComboBox>(p, u"MLCB_Idoneita"_qs);
    SpeedButton1 = PulsanteNuovaVoce(p, u"SpeedButton1"_qs);
    Riga(g, L_Idoneita, MLCB_Idoneita, SpeedButton1);
    MLM_NotIdo = Crea<core::TML_Memo>(p, u"MLM_NotIdo"_qs);
    SB_AddDesNoteIdo = PulsanteNuovaVoce(p, u"SB_AddDesNoteIdo"_qs);
    Riga(g, Etichetta(p, u"L_NotIdo"_qs, u"Note idoneità"_qs), MLM_NotIdo, SB_AddDesNoteIdo);
    L_ValCon = Etichetta(p, u"L_ValCon"_qs, u"Valutazioni conclusive"_qs);
    MLM_ValCon = Crea<core::TML_Memo>(p, u"MLM_ValCon"_qs);
    SB_AddValCon = PulsanteNuovaVoce(p, u"SB_AddValCon"_qs);
    Riga(g, L_ValCon, MLM_ValCon, SB_AddValCon);
    MLE_GGIdo = Crea<core::TML_Edit>(p, u"MLE_GGIdo"_qs);
    Riga(g, Etichetta(p, u"L_GGIdo"_qs, u"Giorni revisione"_qs), MLE_GGIdo);
    MLDTE_DTEsprIdo = Crea<core::TML_DTEdit>(p, u"MLDTE_DTEsprIdo"_qs);
    MLDTE_DTEsprIdo->SetConDateNulle(true);
    Riga(g, Etichetta(p, u"L_DTEsprIdo"_qs, u"Data espressione giudizio"_qs), MLDTE_DTEsprIdo);
    MLDTE_DatTraIdo = Crea<core::TML_DTEdit>(p, u"MLDTE_DatTraIdo"_qs);
    MLDTE_DatTraIdo->SetConDateNulle(true);
    MLE_MezTraIdo = Crea<core::TML_Edit>(p, u"MLE_MezTraIdo"_qs);
    SB_AddDesMezTraIdo = PulsanteNuovaVoce(p, u"SB_AddDesMezTraIdo"_qs);
    Riga(g, Etichetta(p, u"L_DatTraIdo"_qs, u"Trasmissione al datore"_qs), MLDTE_DatTraIdo);
    Riga(g, nullptr, MLE_MezTraIdo, SB_AddDesMezTraIdo);
    MLDTE_DatTraIdoDip = Crea<core::TML_DTEdit>(p, u"MLDTE_DatTraIdoDip"_qs);
    MLDTE_DatTraIdoDip->SetConDateNulle(true);
    MLE_MezTraIdoDip = Crea<core::TML_Edit>(p, u"MLE_MezTraIdoDip"_qs);
    SB_AddDesMezTraIdoDip = PulsanteNuovaVoce(p, u"SB_AddDesMezTraIdoDip"_qs);
    Riga(g, Etichetta(p, u"L_DatTraIdoDip"_qs, u"Trasmissione al dipendente"_qs), MLDTE_DatTraIdoDip);
    Riga(g, nullptr, MLE_MezTraIdoDip, SB_AddDesMezTraIdoDip);
    MLChB_ConEsp = new core::TML_CheckBox(u"Consigli espressi"_qs, p);
    MLChB_ConEsp->setObjectName(u"MLChB_ConEsp"_qs);
    MLM_ConEsp = Crea<core::TML_Memo>(p, u"MLM_ConEsp"_qs);
    Riga(g, nullptr, MLChB_ConEsp);
    Riga(g, nullptr, MLM_ConEsp);
    MLCB_IdoLavNot = Crea<core::TML_ComboBox>(p, u"MLCB_IdoLavNot"_qs);
    Riga(g, Etichetta(p, u"L_IdoLavNot"_qs, u"Lavoro notturno"_qs), MLCB_IdoLavNot);
    SB_AddEsaIntRic2 = PulsanteNuovaVoce(p, u"SB_AddEsaIntRic2"_qs);
    Riga(g, Etichetta(p, u"L_EsaIntRic"_qs, u"Esami integrativi richiesti"_qs), SB_AddEsaIntRic2);
    g->setColumnStretch(1, 1);

    P_ParAttAnamInt = Crea<QWidget>(p, u"P_ParAttAnamInt"_qs);
    auto *pa = new QGridLayout(P_ParAttAnamInt);
    pa->setContentsMargins(0, 0, 0, 0);
    L_PatAtt = Etichetta(P_ParAttAnamInt, u"L_PatAtt"_qs, u"Patologie attuali"_qs);
    MLM_PatAtt = Crea<core::TML_Memo>(P_ParAttAnamInt, u"MLM_PatAtt"_qs);
    SB_PatAtt = Pulsante(P_ParAttAnamInt, u"SB_PatAtt"_qs, u"..."_qs);
    SB_AddPatAtt = PulsanteNuovaVoce(P_ParAttAnamInt, u"SB_AddPatAtt"_qs);
    SB_CheckListPatologiePA = Pulsante(P_ParAttAnamInt, u"SB_CheckListPatologiePA"_qs, u"Patologie"_qs);
    L_AnaInt = Etichetta(P_ParAttAnamInt, u"L_AnaInt"_qs, u"Anamnesi intercorrente"_qs);
    MLM_AnaInt = Crea<core::TML_Memo>(P_ParAttAnamInt, u"MLM_AnaInt"_qs);
    SB_AnaInt = Pulsante(P_ParAttAnamInt, u"SB_AnaInt"_qs, u"..."_qs);
    SB_AddAnaInt = PulsanteNuovaVoce(P_ParAttAnamInt, u"SB_AddAnaInt"_qs);
    SB_CopiaAnaIntInAnaPat = Pulsante(P_ParAttAnamInt, u"SB_CopiaAnaIntInAnaPat"_qs, u"Copia in anam. patologica"_qs);
    pa->addWidget(L_PatAtt, 0, 0);
    pa->addWidget(SB_PatAtt, 0, 1);
    pa->addWidget(SB_AddPatAtt, 0, 2);
    pa->addWidget(SB_CheckListPatologiePA, 0, 3);
    pa->addWidget(MLM_PatAtt, 1, 0, 1, 4);
    pa->addWidget(L_AnaInt, 0, 4);
    pa->addWidget(SB_AnaInt, 0, 5);
    pa->addWidget(SB_AddAnaInt, 0, 6);
    pa->addWidget(SB_CopiaAnaIntInAnaPat, 0, 7);
    pa->addWidget(MLM_AnaInt, 1, 4, 1, 4);
    v->addWidget(P_ParAttAnamInt, 1);
}

} // namespace vorkan::forms
