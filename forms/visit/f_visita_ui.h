#pragma once

// The controls of the visit window, built by setupUi in the window's own files: the
// header, the command panel, the 28 pages and the medical visit's 15 sub-pages. The later
// parts of the window (field maps, page behaviours, module buttons) add their controls
// here, beside the ones of their page.

#include <QList>

class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace vorkan::core {
class TML_CheckBox;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_GroupBox;
class TML_Memo;
class TML_RadioButton;
} // namespace vorkan::core

namespace vorkan::forms {

class IntestazioneVisita;
class PaginaAccertamentiIntegrativi;
class PaginaAudiometria;
class PaginaAudit;
class PaginaCampi;
class PaginaCeca;
class PaginaDatiVisita;
class PaginaDisturbiNasali;
class PaginaDocumenti;
class PaginaEmail;
class PaginaEsamiUrineSangue;
class PaginaLavoroNotturno;
class PaginaRadiazioniIonizzanti;
class PaginaSchedaAudiologica;
class PaginaSpirometria;
class PaginaTestDroghe;
class PaginaVestibolare;
class PaginaVideoterminalisti;
class PaginaVisitaMedica;

struct Ui_F_Visita {
    // The header, a frame of its own that keeps its controls.
    IntestazioneVisita *Panel3;

    // The pages, in the page control's order.
    QTabWidget *PageControl1;
    QWidget *TS_DatiVisita, *TS_VisitaMedica, *TS_Audiometria, *TS_SchedaAudiologica, *TS_Spirometria, *TS_Titmus,
        *TS_TestDroghe, *TS_VisMed_Droghe, *TS_Audit, *TS_QuestDistNasali, *TS_Quest_VDT, *TS_Rachide,
        *TS_ArtiSuperiori, *TS_Quest_AGE, *TS_Valutazione_Ergoftalmologica, *TS_Vestibolare, *TS_QueLavNot,
        *TS_QueAppMusSch, *TS_RadiazioniIonizzanti, *TS_MatriceWest, *TS_Sonno_Osas, *TS_RieTra, *TS_CECA, *TS_Covid,
        *TS_EsamiUrineSangue, *TS_AccInt, *TS_Documenti, *TS_Email;
    // The pages that are classes of their own, which keep their controls.
    PaginaDisturbiNasali *DisturbiNasali;
    PaginaLavoroNotturno *LavoroNotturno;
    PaginaCampi *RientroTrasferta;
    PaginaDatiVisita *DatiVisita;
    PaginaAudiometria *Audiometria;
    PaginaTestDroghe *TestDroghe;
    PaginaSpirometria *Spirometria;
    PaginaCeca *Ceca;
    PaginaCampi *Covid;
    PaginaCampi *QuestionarioAGE;
    PaginaVestibolare *Vestibolare;
    PaginaDocumenti *Documenti;
    PaginaEmail *Email;
    PaginaRadiazioniIonizzanti *RadiazioniIonizzanti;
    PaginaSchedaAudiologica *SchedaAudiologica;
    PaginaEsamiUrineSangue *EsamiUrineSangue;
    PaginaAccertamentiIntegrativi *AccertamentiIntegrativi;
    PaginaAudit *Audit;
    PaginaVideoterminalisti *Videoterminalisti;
    QList<PaginaCampi *> PagineClassi() const;

    // The medical visit, a page of its own: its side menu, its sub-pages and the sections
    // that are classes of their own.
    PaginaVisitaMedica *VisitaMedica;
    // Its sub-pages the window still fills (VisitaMedica->Pagina).
    QWidget *TS_VisMedGenerale, *TS_VisRischiProtezioni, *TS_VisAnamnesiPersonale, *TS_EsameObiettivo,
        *TS_AnaPat_AnaFam, *TS_PrgSrvSan, *TS_AnamnesiFamiliare, *TS_EsameObiettivoNew, *TS_IdoAlcolDroghe;
    // Fitness judgement and conclusions.
    QLabel *L_Idoneita;
    core::TML_ComboBox *MLCB_Idoneita;
    QToolButton *SpeedButton1, *SB_AddDesNoteIdo;
    core::TML_Memo *MLM_NotIdo;
    QLabel *L_ValCon;
    core::TML_Memo *MLM_ValCon;
    QToolButton *SB_AddValCon;
    core::TML_Edit *MLE_GGIdo;
    core::TML_DTEdit *MLDTE_DTEsprIdo, *MLDTE_DatTraIdo, *MLDTE_DatTraIdoDip;
    core::TML_Edit *MLE_MezTraIdo, *MLE_MezTraIdoDip;
    QToolButton *SB_AddDesMezTraIdo, *SB_AddDesMezTraIdoDip;
    core::TML_CheckBox *MLChB_ConEsp;
    core::TML_Memo *MLM_ConEsp;
    core::TML_ComboBox *MLCB_IdoLavNot;
    QToolButton *SB_AddEsaIntRic2;
    // Height, weight, pressures, heart rate, body-mass index, age.
    QWidget *P_AltezzaPeso;
    core::TML_Edit *MLE_Altezza, *MLE_Peso, *MLE_PrMax, *MLE_PrMin, *MLE_Freq;
    QLabel *L_IMC, *L_Eta;
    // Current pathologies and intercurrent anamnesis.
    QWidget *P_ParAttAnamInt;
    QLabel *L_PatAtt, *L_AnaInt;
    core::TML_Memo *MLM_PatAtt, *MLM_AnaInt;
    QToolButton *SB_PatAtt, *SB_AddPatAtt, *SB_AnaInt, *SB_AddAnaInt, *SB_CopiaAnaIntInAnaPat;
    // The current pathologies' check list.
    QToolButton *SB_CheckListPatologiePA;

    // Titmus or Visiotest.
    QLabel *L_Titmus;
    QToolButton *I_Titmus;
    // The drug-related medical visit.
    QTabWidget *PC_VisMedDroghe;
    QWidget *TS_TD_VisitaMedica, *TS_TD_InfoRiferite;
    core::TML_ComboBox *MLCB_TipAcc, *MLCB_ROT, *MLCB_Romberg, *MLCB_LingNormale, *MLCB_ProvaIndiceNaso, *MLCB_Marcia,
        *MLCB_Acrotremori, *MLCB_OriSpazioTemporale, *MLCB_Sensorio, *MLCB_DroEsiLab, *MLCB_InvSert,
        *MLCB_DipSostStupConfermata, *MLCB_InvCenAlc, *MLCB_DipAlcConfermata, *MLCB_UsoDroghe;
    // The module windows' buttons.
    QToolButton *I_Rachide, *I_GesArtiSuperiori, *I_QueAppMusSch;
    QLabel *L_Rachide, *L_GesArtiSuperiori, *L_QueAppMusSch;

    // Command panel.
    QWidget *P_Gestione;
    QToolButton *PSB_Salva;       // "Conferma"
    QToolButton *PSB_Annulla;     // "Annulla"
    QToolButton *PSB_SalvaVisita; // "Salva"
    QToolButton *PSB_Stampa;      // "Stampa"

    // The instrument buttons of the pages not yet classes of their own, each shown by its
    // setting when the instrument layer has its routine.
    QList<QToolButton *> PulsantiStrumenti;

    // ---- The page behaviours' controls: the sub-record grids of the medical visit, the
    // allergy kinds and the smoking-matrix verdicts.
    QLabel *L_MW_GradoDipendenza, *L_MW_GradoDipendenzaValore, *L_MW_MotivazioneSmettere,
        *L_MW_MotivazioneSmettereValue;
    // The sub-record grids the pages did not hold before (f_visita_sottorecord.cpp).
    QTableWidget *ASG_Rischi, *ASG_Protezioni;

    void setupUi(QDialog *finestra);
    // Tab follows the reading order of the layouts: the header, the page tabs, each page's
    // controls top to bottom and left to right, then the commands. Run again once controls
    // are added or moved, so they take their place and not the end of the chain.
    void OrdinaTabulazione(QDialog *finestra);

private:
    void creaIntestazione(QDialog *finestra);
    void creaPagine(QDialog *finestra);
    void creaVisitaMedica();
    void creaSottopagineVisitaMedica();
    void creaAudiometriaSpirometria();
    void creaDrogheAudit();
    void creaQuestionari();
    void creaComandi(QDialog *finestra);
    void creaControlliPagine();
};

} // namespace vorkan::forms
