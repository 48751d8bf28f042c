#pragma once

// The controls of the visit window, built by setupUi in the window's own files: the
// header, the command panel, the 28 pages and the medical visit's 15 sub-pages. The pages
// that are classes of their own keep their controls; the window's field map adds the
// fields no page builds yet.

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
class PaginaModuloQuestionario;
class PaginaMatriceWest;
class PaginaRadiazioniIonizzanti;
class PaginaSchedaAudiologica;
class PaginaSonnoOsas;
class PaginaSpirometria;
class PaginaTestDroghe;
class PaginaTitmus;
class PaginaValutazioneErgoftalmologica;
class PaginaVestibolare;
class PaginaVideoterminalisti;
class PaginaVisitaMedica;
class PaginaVisitaMedicaDroghe;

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
    PaginaVisitaMedicaDroghe *VisitaMedicaDroghe;
    PaginaTitmus *Titmus;
    PaginaMatriceWest *MatriceWest;
    PaginaSonnoOsas *SonnoOsas;
    PaginaAudit *Audit;
    PaginaVideoterminalisti *Videoterminalisti;
    PaginaValutazioneErgoftalmologica *ValutazioneErgoftalmologica;
    // The questionnaires kept in module windows of their own.
    PaginaModuloQuestionario *Rachide, *ArtiSuperiori, *QueAppMusSch;
    QList<PaginaCampi *> PagineClassi() const;

    // The medical visit, a page of its own: its side menu, its sub-pages and the sections
    // that are classes of their own.
    PaginaVisitaMedica *VisitaMedica;
    // Its sub-pages the window still fills (VisitaMedica->Pagina).
    QWidget *TS_VisMedGenerale, *TS_VisAnamnesiPersonale, *TS_EsameObiettivo,
        *TS_AnaPat_AnaFam, *TS_PrgSrvSan, *TS_AnamnesiFamiliare, *TS_EsameObiettivoNew, *TS_IdoAlcolDroghe;

    // Command panel.
    QWidget *P_Gestione;
    QToolButton *PSB_Salva;       // "Conferma"
    QToolButton *PSB_Annulla;     // "Annulla"
    QToolButton *PSB_SalvaVisita; // "Salva"
    QToolButton *PSB_Stampa;      // "Stampa"

    void setupUi(QDialog *finestra);
    // Tab follows the reading order of the layouts: the header, the page tabs, each page's
    // controls top to bottom and left to right, then the commands. Run again once controls
    // are added or moved, so they take their place and not the end of the chain.
    void OrdinaTabulazione(QDialog *finestra);

private:
    void creaIntestazione(QDialog *finestra);
    void creaPagine(QDialog *finestra);
    void creaVisitaMedica();
    void creaAudiometriaSpirometria();
    void creaDrogheAudit();
    void creaQuestionari();
    void creaComandi(QDialog *finestra);
};

} // namespace vorkan::forms
