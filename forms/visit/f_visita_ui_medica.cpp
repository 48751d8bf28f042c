#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/menuimmaginivisita.h"
#include "forms/visit/pagine/sezioneallergie.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezioneanamnesilavorativa.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"
#include "forms/visit/pagine/sezioneinfortuni.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionemalattieprofessionali.h"
#include "forms/visit/pagine/sezionesostanzestupefacenti.h"
#include "forms/visit/pagine/sezionevaccinazioni.h"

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
    auto *h = new QHBoxLayout(TS_VisitaMedica);
    ALV_MenuVisMed = Crea<QListWidget>(TS_VisitaMedica, u"ALV_MenuVisMed"_qs);
    ALV_MenuVisMed->setFixedWidth(150);
    ALV_MenuVisMed->setIconSize(QSize(24, 24));
    PC_VisMed = Crea<QStackedWidget>(TS_VisitaMedica, u"PC_VisMed"_qs);
    creaMenuImmagini();
    h->addWidget(P_MenuImmagini);
    h->addWidget(ALV_MenuVisMed);
    h->addWidget(PC_VisMed, 1);
    // The sub-pages in design order; their captions are kept as their window titles.
    struct Sottopagina {
        QWidget **pagina;
        const char16_t *nome;
        const char16_t *titolo;
    };
    const Sottopagina sottopagine[] = {
        {&TS_VisMedGenerale, u"TS_VisMedGenerale", u"Dati generali Visita Medica"},
        {&TS_VisRischiProtezioni, u"TS_VisRischiProtezioni", u"Rischi - Protezioni"},
        {&TS_VisAnamnesiPersonale, u"TS_VisAnamnesiPersonale", u"Anamnesi personale"},
        {&TS_SostanzeStupefacenti, u"TS_SostanzeStupefacenti", u"Sostanze stupefacenti"},
        {&TS_EsameObiettivo, u"TS_EsameObiettivo", u"Esame obiettivo"},
        {&TS_Vaccinazioni, u"TS_Vaccinazioni", u"Vaccinazioni"},
        {&TS_MalattieProfessionali, u"TS_MalattieProfessionali", u"Malattie professionali"},
        {&TS_AnamnesiLavorativa, u"TS_AnamnesiLavorativa", u"Anamnesi lavorativa"},
        {&TS_Infortuni, u"TS_Infortuni", u"Infortuni - Traumi"},
        {&TS_AnaPat_AnaFam, u"TS_AnaPat_AnaFam", u"Ananmesi Patol. - Familiare"},
        {&TS_PrgSrvSan, u"TS_PrgSrvSan", u"Prog. Sorv. Sanitaria"},
        {&TS_AnamnesiFamiliare, u"TS_AnamnesiFamiliare", u"Anamnesi Familiare"},
        {&TS_EsameObiettivoNew, u"TS_EsameObiettivoNew", u"Esame obiettivo"},
        {&TS_DiagnosiPrincipali, u"TS_DiagnosiPrincipali", u"Diagnosi principali"},
        {&TS_IdoAlcolDroghe, u"TS_IdoAlcolDroghe", u"Idoneità alcol - droghe"},
    };
    for (const Sottopagina &s : sottopagine) {
        *s.pagina = Crea<QWidget>(PC_VisMed, QString::fromUtf16(s.nome));
        (*s.pagina)->setWindowTitle(QString::fromUtf16(s.titolo));
        PC_VisMed->addWidget(*s.pagina);
    }
    creaSottopagineVisitaMedica();
    creaAnamnesiPersonale();
    // A section fills its sub-page, which keeps its name and caption for the side menu.
    const auto sezione = [](QWidget *pagina, auto *s) {
        auto *l = new QVBoxLayout(pagina);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(s);
        return s;
    };
    SostanzeStupefacenti = sezione(TS_SostanzeStupefacenti, new SezioneSostanzeStupefacenti(TS_SostanzeStupefacenti));
    Vaccinazioni = sezione(TS_Vaccinazioni, new SezioneVaccinazioni(TS_Vaccinazioni));
    MalattieProfessionali =
        sezione(TS_MalattieProfessionali, new SezioneMalattieProfessionali(TS_MalattieProfessionali));
    Infortuni = sezione(TS_Infortuni, new SezioneInfortuni(TS_Infortuni));
    AnamnesiLavorativa = sezione(TS_AnamnesiLavorativa, new SezioneAnamnesiLavorativa(TS_AnamnesiLavorativa));
    ProgrammaSorveglianza = sezione(TS_PrgSrvSan, new SezioneProgrammaSorveglianza(TS_PrgSrvSan));
    DiagnosiPrincipali = sezione(TS_DiagnosiPrincipali, new SezioneDiagnosiPrincipali(TS_DiagnosiPrincipali));
    EsameObiettivo = sezione(TS_EsameObiettivo, new SezioneEsameObiettivo(TS_EsameObiettivo));
    EsameObiettivoNuovo = sezione(TS_EsameObiettivoNew, new SezioneEsameObiettivoNuovo(TS_EsameObiettivoNew));
    // The family anamnesis sits beside the pathological one unless the practice gives it its page.
    AnamnesiFamiliare = sezione(TS_AnamnesiFamiliare, new SezioneAnamnesiFamiliare(TS_AnamnesiFamiliare));
    AnamnesiPatologica =
        sezione(TS_AnaPat_AnaFam, new SezioneAnamnesiPatologica(TS_AnaPat_AnaFam, AnamnesiFamiliare));
    IdoneitaAlcolDroghe = sezione(TS_IdoAlcolDroghe, new SezioneIdoneitaAlcolDroghe(TS_IdoAlcolDroghe));
}

QList<SezioneSottorecord *> Ui_F_Visita::SezioniSottorecord() const
{
    return {SostanzeStupefacenti, Vaccinazioni, MalattieProfessionali, Infortuni, AnamnesiLavorativa, Allergie};
}

void Ui_F_Visita::creaMenuImmagini()
{
    // Placed by hand, a pair a step below the other: the general layout moves them.
    P_MenuImmagini = Crea<QWidget>(TS_VisitaMedica, u"P_MenuImmagini"_qs);
    P_MenuImmagini->setFixedWidth(170);
    P_MenuImmagini->setMinimumHeight(int(kVociMenuImmagini.size()) * kPassoMenuImmagini);
    P_MenuImmagini->setAutoFillBackground(true);
    QPalette sfondo = P_MenuImmagini->palette();
    sfondo.setColor(QPalette::Window, QColor(0x2B, 0x3A, 0x55));
    P_MenuImmagini->setPalette(sfondo);
    P_MenuImmagini->hide();
    for (const VoceMenuImmagini &v : kVociMenuImmagini) {
        auto *immagine = Crea<QToolButton>(P_MenuImmagini, QString::fromUtf16(v.immagine));
        immagine->setAutoRaise(true);
        immagine->setIconSize(QSize(32, 32));
        immagine->setFocusPolicy(Qt::NoFocus);
        immagine->setGeometry(4, v.codice * kPassoMenuImmagini + 3, 36, 36);
        auto *etichetta = Etichetta(P_MenuImmagini, QString::fromUtf16(v.etichetta), QString::fromUtf16(v.testo));
        etichetta->setGeometry(44, v.codice * kPassoMenuImmagini + 3, 122, 36);
        etichetta->setCursor(Qt::PointingHandCursor);
        I_VM << immagine;
        L_VM << etichetta;
    }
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

void Ui_F_Visita::creaAnamnesiPersonale()
{
    QWidget *p = TS_VisAnamnesiPersonale;
    auto *v = new QVBoxLayout(p);
    auto *colonne = new QHBoxLayout;
    v->addLayout(colonne);
    auto *sinistra = new QGridLayout;
    auto *destra = new QGridLayout;
    colonne->addLayout(sinistra, 1);
    colonne->addLayout(destra, 1);
    // A code-table combo with its label and new-entry button.
    const auto voce = [&](QGridLayout *g, const char16_t *combo, const QString &testo, const char16_t *aggiungi,
                          QToolButton **pulsante) {
        auto *c = Crea<core::TML_ComboBox>(p, QString::fromUtf16(combo));
        QToolButton *b = aggiungi ? PulsanteNuovaVoce(p, QString::fromUtf16(aggiungi)) : nullptr;
        if (pulsante)
            *pulsante = b;
        Riga(g, Etichetta(p, u"L_"_qs + QString::fromUtf16(combo).mid(5), testo), c, b);
        return c;
    };
    MLCB_Parto = voce(sinistra, u"MLCB_Parto", u"Parto"_qs, u"SB_AddParto", &SB_AddParto);
    MLCB_SvilPsicoFis = voce(sinistra, u"MLCB_SvilPsicoFis", u"Sviluppo psicofisico"_qs, u"SB_AddSviPsi", &SB_AddSviPsi);
    MLCB_AttFis = voce(sinistra, u"MLCB_AttFis", u"Attività fisica"_qs, u"SB_AddAttFis", &SB_AddAttFis);
    MLE_Hobby = Crea<core::TML_Edit>(p, u"MLE_Hobby"_qs);
    Riga(sinistra, Etichetta(p, u"L_Hobby"_qs, u"Hobby"_qs), MLE_Hobby);
    MLCB_Mangiatore = voce(sinistra, u"MLCB_Mangiatore", u"Mangiatore"_qs, u"SB_AddMangiatore", &SB_AddMangiatore);
    MLCB_Digestione = voce(sinistra, u"MLCB_Digestione", u"Digestione"_qs, u"SB_AddDigestione", &SB_AddDigestione);
    MLCB_Caffe = voce(sinistra, u"MLCB_Caffe", u"Caffè"_qs, u"SB_AddCaffe", &SB_AddCaffe);
    MLCB_Bevitore = voce(sinistra, u"MLCB_Bevitore", u"Bevitore"_qs, u"SB_AddBevitore", &SB_AddBevitore);
    MLE_UnitaAlcoliche = Crea<core::TML_Edit>(p, u"MLE_UnitaAlcoliche"_qs);
    Riga(sinistra, Etichetta(p, u"L_UnitaAlcoliche"_qs, u"Unità alcoliche"_qs), MLE_UnitaAlcoliche);
    MLCB_Fumatore = voce(sinistra, u"MLCB_Fumatore", u"Fumatore"_qs, u"SB_AddFumatore", &SB_AddFumatore);
    MLCB_AlvoRegolare = voce(sinistra, u"MLCB_AlvoRegolare", u"Alvo"_qs, u"SB_AddAlvo", &SB_AddAlvo);
    MLCB_Gruppo = voce(destra, u"MLCB_Gruppo", u"Gruppo sanguigno"_qs, u"SB_AddGruppoSang", &SB_AddGruppoSang);
    MLCB_RH = voce(destra, u"MLCB_RH", u"RH"_qs, u"SB_AddRH", &SB_AddRH);
    MLCB_Donatore = voce(destra, u"MLCB_Donatore", u"Donatore"_qs, nullptr, nullptr);
    MLCB_Diuresi = voce(destra, u"MLCB_Diuresi", u"Diuresi"_qs, u"SB_AddDiuresi", &SB_AddDiuresi);
    MLCB_Sonno = voce(destra, u"MLCB_Sonno", u"Sonno"_qs, u"SB_AddSonno", &SB_AddSonno);
    MLCB_UsoFarmaci = voce(destra, u"MLCB_UsoFarmaci", u"Uso farmaci"_qs, u"SB_AddUsoFarmaci", &SB_AddUsoFarmaci);
    SB_AddFarmaci = PulsanteNuovaVoce(p, u"SB_AddFarmaci"_qs);
    Riga(destra, Etichetta(p, u"L_Farmaci"_qs, u"Farmaci"_qs), SB_AddFarmaci);
    MLCB_Autonomia = voce(destra, u"MLCB_Autonomia", u"Autonomia"_qs, u"SB_AddAutonomia", &SB_AddAutonomia);
    MLCB_DisEle = voce(destra, u"MLCB_DisEle", u"Dispositivi elettromedicali"_qs, nullptr, nullptr);

    // What only a woman's anamnesis asks.
    MLGB_AnamPersFemminile = new core::TML_GroupBox(u"Anamnesi femminile"_qs, p);
    MLGB_AnamPersFemminile->setObjectName(u"MLGB_AnamPersFemminile"_qs);
    auto *fem = new QGridLayout(MLGB_AnamPersFemminile);
    const auto voceFemminile = [&](QLabel **etichetta, const char16_t *nomeEtichetta, const char16_t *combo,
                                   const QString &testo, const char16_t *aggiungi, QToolButton **pulsante) {
        QWidget *box = MLGB_AnamPersFemminile;
        auto *c = Crea<core::TML_ComboBox>(box, QString::fromUtf16(combo));
        *pulsante = PulsanteNuovaVoce(box, QString::fromUtf16(aggiungi));
        *etichetta = Etichetta(box, QString::fromUtf16(nomeEtichetta), testo);
        Riga(fem, *etichetta, c, *pulsante);
        return c;
    };
    MLCB_Menarca = voceFemminile(&L_Menarca, u"L_Menarca", u"MLCB_Menarca", u"Menarca"_qs, u"SB_AddMenarca",
                                 &SB_AddMenarca);
    MLCB_Menopausa = voceFemminile(&L_Menopausa, u"L_Menopausa", u"MLCB_Menopausa", u"Menopausa"_qs,
                                   u"SB_AddMenopausa", &SB_AddMenopausa);
    MLCB_Mestruazioni = voceFemminile(&L_Mestruazioni, u"L_Mestruazioni", u"MLCB_Mestruazioni", u"Mestruazioni"_qs,
                                      u"SB_AddMestruazioni", &SB_AddMestruazioni);
    MLCB_Gravidanza = voceFemminile(&L_Gravidanza, u"L_Gravidanza", u"MLCB_Gravidanza", u"Gravidanze"_qs,
                                    u"SB_AddGravidanza", &SB_AddGravidanza);
    MLCB_AbortiSpontanei = voceFemminile(&L_AbortiSpontanei, u"L_AbortiSpontanei", u"MLCB_AbortiSpontanei",
                                         u"Aborti spontanei"_qs, u"SB_AddAbortiS", &SB_AddAbortiS);
    MLCB_AbortiVolontari = voceFemminile(&L_AbortiVolontari, u"L_AbortiVolontari", u"MLCB_AbortiVolontari",
                                         u"Aborti volontari"_qs, u"SB_AddAbortiV", &SB_AddAbortiV);
    MLCB_UsoContraccettivi = voceFemminile(&L_UsoContraccettivi, u"L_UsoContraccettivi", u"MLCB_UsoContraccettivi",
                                           u"Uso contraccettivi"_qs, u"SB_AddUsoContr", &SB_AddUsoContr);
    auto *parti = new QHBoxLayout;
    const auto parte = [&](const char16_t *nome, const QString &testo) {
        auto *e = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        e->setMaximumWidth(50);
        e->setPlaceholderText(testo);
        e->setToolTip(testo);
        parti->addWidget(e);
        return e;
    };
    MLE_ParTer = parte(u"MLE_ParTer", u"Parti a termine"_qs);
    MLE_ParPre = parte(u"MLE_ParPre", u"Parti prematuri"_qs);
    MLE_FigViv = parte(u"MLE_FigViv", u"Figli viventi"_qs);
    parti->addStretch();
    v->addWidget(MLGB_AnamPersFemminile);
    v->addLayout(parti);

    // Invalidity percentages.
    auto *inv = new QHBoxLayout;
    const auto invalidita = [&](QLabel **etichetta, const char16_t *nomeEtichetta, const char16_t *nome,
                                const QString &testo) {
        *etichetta = Etichetta(p, QString::fromUtf16(nomeEtichetta), testo);
        auto *e = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        e->setMaximumWidth(50);
        inv->addWidget(*etichetta);
        inv->addWidget(e);
        return e;
    };
    MLE_InvCiv = invalidita(&L_InvCiv, u"L_InvCiv", u"MLE_InvCiv", u"Inv. civile %"_qs);
    MLE_InvINAIL = invalidita(&L_InvINAIL, u"L_InvINAIL", u"MLE_InvINAIL", u"INAIL %"_qs);
    MLE_InvMil = invalidita(&L_InvMil, u"L_InvMil", u"MLE_InvMil", u"Militare %"_qs);
    MLE_InvINPS = invalidita(&L_InvINPS, u"L_InvINPS", u"MLE_InvINPS", u"INPS %"_qs);
    MLE_InvAssPriv = invalidita(&L_InvAssPriv, u"L_InvAssPriv", u"MLE_InvAssPriv", u"Ass. privata %"_qs);
    inv->addStretch();
    v->addLayout(inv);
    v->addStretch(1);
}

} // namespace vorkan::forms
