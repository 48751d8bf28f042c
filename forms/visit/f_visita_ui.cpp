#include "forms/visit/f_visita_ui.h"

#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginaceca.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginalavoronotturno.h"
#include "records/exams/vis_covid.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The Tab stops under a widget in reading order.
class FermateTabulazione
{
public:
    QList<QWidget *> fermate;
    QList<std::pair<QWidget *, QWidget *>> proxy;

    void Widget(QWidget *w)
    {
        // Pop-ups and dialogs parented to the window have chains of their own.
        if ((w->isWindow() && !visti.isEmpty()) || visti.contains(w))
            return;
        visti.insert(w);
        if (auto *schede = qobject_cast<QTabWidget *>(w)) {
            // The page control, then its tab bar, then the pages in their order. Ordered with
            // the tab bar as its proxy, Qt would place the first page's stop after every page
            // control's child the chain holds then: the proxy is set back after the ordering.
            fermate << schede;
            if (QWidget *barra = schede->focusProxy()) {
                proxy << std::pair{schede, barra};
                fermate << barra;
            }
            for (int i = 0; i < schede->count(); ++i)
                Widget(schede->widget(i));
            return;
        }
        if (auto *pila = qobject_cast<QStackedWidget *>(w)) {
            for (int i = 0; i < pila->count(); ++i)
                Widget(pila->widget(i));
            return;
        }
        if (auto *scorrimento = qobject_cast<QScrollArea *>(w)) {
            if (scorrimento->widget())
                Widget(scorrimento->widget());
            return;
        }
        // A control reached by mouse only keeps its place too: Tab from it goes on from there.
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            fermate << w;
        // Grids, lists, combos and spin boxes move inside themselves.
        if (qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w))
            return;
        if (w->layout())
            Layout(w->layout());
        // Controls placed outside the layout come after it, in the order they were made.
        for (QObject *figlio : w->children())
            if (auto *fw = qobject_cast<QWidget *>(figlio); fw && !fw->isWindow())
                Widget(fw);
    }

private:
    QSet<QWidget *> visti;

    void Layout(QLayout *l)
    {
        // Box layouts hold their items in reading order; grids and forms by row, then column.
        struct Voce {
            int riga, colonna, indice;
        };
        QList<Voce> voci;
        auto *griglia = qobject_cast<QGridLayout *>(l);
        auto *modulo = qobject_cast<QFormLayout *>(l);
        for (int i = 0; i < l->count(); ++i) {
            int riga = i, colonna = 0;
            if (griglia) {
                int righe = 0, colonne = 0;
                griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
            } else if (modulo) {
                QFormLayout::ItemRole ruolo = QFormLayout::LabelRole;
                modulo->getItemPosition(i, &riga, &ruolo);
                colonna = ruolo;
            }
            voci << Voce{riga, colonna, i};
        }
        std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
            return std::tie(a.riga, a.colonna) < std::tie(b.riga, b.colonna);
        });
        for (const Voce &v : std::as_const(voci)) {
            QLayoutItem *item = l->itemAt(v.indice);
            if (QWidget *w = item->widget())
                Widget(w);
            else if (QLayout *interno = item->layout())
                Layout(interno);
        }
    }
};

} // namespace

void Ui_F_Visita::setupUi(QDialog *finestra)
{
    auto *layout = new QVBoxLayout(finestra);
    creaIntestazione(finestra);
    layout->addWidget(Panel3);
    creaPagine(finestra);
    creaControlliPagine();
    // The tallest page is taller than many screens: the pages scroll, so the commands below
    // them stay on screen.
    auto *scorrimento = Crea<QScrollArea>(finestra, u"SA_Pagine"_qs);
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    // Only a frame around the pages: Tab goes straight to their controls.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    scorrimento->setWidget(PageControl1);
    layout->addWidget(scorrimento, 1);
    creaComandi(finestra);
    layout->addWidget(P_Gestione);
}

void Ui_F_Visita::OrdinaTabulazione(QDialog *finestra)
{
    FermateTabulazione f;
    f.Widget(finestra);
    for (const auto &[w, p] : std::as_const(f.proxy))
        w->setFocusProxy(nullptr);
    for (qsizetype i = 1; i < f.fermate.size(); ++i)
        QWidget::setTabOrder(f.fermate[i - 1], f.fermate[i]);
    for (const auto &[w, p] : std::as_const(f.proxy))
        w->setFocusProxy(p);
    // Tab leaves a memo for the next field, as in the window's other controls; no note holds
    // a tab character.
    for (QWidget *w : std::as_const(f.fermate))
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setTabChangesFocus(true);
}

void Ui_F_Visita::creaIntestazione(QDialog *finestra)
{
    Panel3 = Crea<QWidget>(finestra, u"Panel3"_qs);
    auto *g = new QGridLayout(Panel3);
    g->setContentsMargins(0, 0, 0, 0);
    L_Codice = Etichetta(Panel3, u"L_Codice"_qs, u"Codice"_qs);
    E_Codice = Crea<QLineEdit>(Panel3, u"E_Codice"_qs);
    E_Codice->setReadOnly(true);
    E_Codice->setMaximumWidth(90);
    L_DataVis = Etichetta(Panel3, u"L_DataVis"_qs, u"Data visita"_qs);
    MLDTE_DataVis = Crea<core::TML_DTEdit>(Panel3, u"MLDTE_DataVis"_qs);
    MLDTE_DataVis->SetConDateNulle(true);
    L_Esame = Etichetta(Panel3, u"L_Esame"_qs, u"Esame"_qs);
    MLCB_Esame = Crea<core::TML_ComboBox>(Panel3, u"MLCB_Esame"_qs);
    SB_AddEsame = PulsanteNuovaVoce(Panel3, u"SB_AddEsame"_qs);
    L_Periodicita = Etichetta(Panel3, u"L_Periodicita"_qs, u"Periodicità"_qs);
    MLCB_Periodicita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_Periodicita"_qs);
    L_DatScadForced = Etichetta(Panel3, u"L_DatScadForced"_qs, u"Scadenza forzata"_qs);
    MLDT_DatScadForced = Crea<core::TML_DTEdit>(Panel3, u"MLDT_DatScadForced"_qs);
    MLDT_DatScadForced->SetConDateNulle(true);
    L_TipoVisita = Etichetta(Panel3, u"L_TipoVisita"_qs, u"Tipo visita"_qs);
    MLCB_TipoVisita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_TipoVisita"_qs);
    L_MotivoVisita = Etichetta(Panel3, u"L_MotivoVisita"_qs, u"Motivo"_qs);
    MLCB_MotivoVisita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_MotivoVisita"_qs);
    MLE_AltroMotivoVisita = Crea<core::TML_Edit>(Panel3, u"MLE_AltroMotivoVisita"_qs);
    L_StatoDipendente = Etichetta(Panel3, u"L_StatoDipendente"_qs, QString());
    L_EtichettaFirma = Etichetta(Panel3, u"L_EtichettaFirma"_qs, u"Medico firmatario :"_qs);
    L_Firma = Etichetta(Panel3, u"L_Firma"_qs, QString());
    SB_ModificaFirmaDottore = Pulsante(Panel3, u"SB_ModificaFirmaDottore"_qs, u"..."_qs);
    SB_ModificaFirmaDottore->setToolTip(u"Cambia il medico firmatario"_qs);
    L_EsportazioneVeltra = Etichetta(Panel3, u"L_EsportazioneVeltra"_qs, QString());

    g->addWidget(L_Codice, 0, 0);
    g->addWidget(E_Codice, 0, 1);
    g->addWidget(L_DataVis, 0, 2);
    g->addWidget(MLDTE_DataVis, 0, 3);
    g->addWidget(L_Esame, 0, 4);
    g->addWidget(MLCB_Esame, 0, 5);
    g->addWidget(SB_AddEsame, 0, 6);
    g->addWidget(L_Periodicita, 0, 7);
    g->addWidget(MLCB_Periodicita, 0, 8);
    g->addWidget(L_DatScadForced, 1, 0);
    g->addWidget(MLDT_DatScadForced, 1, 1);
    g->addWidget(L_TipoVisita, 1, 2);
    g->addWidget(MLCB_TipoVisita, 1, 3);
    g->addWidget(L_MotivoVisita, 1, 4);
    g->addWidget(MLCB_MotivoVisita, 1, 5, 1, 2);
    g->addWidget(MLE_AltroMotivoVisita, 1, 7, 1, 2);
    g->addWidget(L_StatoDipendente, 2, 0, 1, 3);
    g->addWidget(L_EtichettaFirma, 2, 3);
    g->addWidget(L_Firma, 2, 4, 1, 2);
    g->addWidget(SB_ModificaFirmaDottore, 2, 6);
    g->addWidget(L_EsportazioneVeltra, 2, 7, 1, 2);
    g->setColumnStretch(5, 2);
    g->setColumnStretch(8, 1);
}

void Ui_F_Visita::creaPagine(QDialog *finestra)
{
    PageControl1 = Crea<QTabWidget>(finestra, u"PageControl1"_qs);
    struct Pagina {
        QWidget **pagina;
        const char16_t *nome;
        const char16_t *titolo;
    };
    const Pagina pagine[] = {
        {&TS_DatiVisita, u"TS_DatiVisita", u"Dati generali Visita"},
        {&TS_VisitaMedica, u"TS_VisitaMedica", u"Visita Medica"},
        {&TS_Audiometria, u"TS_Audiometria", u"Audiometria"},
        {&TS_SchedaAudiologica, u"TS_SchedaAudiologica", u"Scheda Audiologica"},
        {&TS_Spirometria, u"TS_Spirometria", u"Spirometria"},
        {&TS_Titmus, u"TS_Titmus", u"Titmus"},
        {&TS_TestDroghe, u"TS_TestDroghe", u"Test Droghe 1° Liv."},
        {&TS_VisMed_Droghe, u"TS_VisMed_Droghe", u"Visita specialistica tossicologica"},
        {&TS_Audit, u"TS_Audit", u"Audit"},
        {&TS_QuestDistNasali, u"TS_QuestDistNasali", u"Quest. Disturbi Nasali"},
        {&TS_Quest_VDT, u"TS_Quest_VDT", u"Quest. Videoterminalisti"},
        {&TS_Rachide, u"TS_Rachide", u"Quest. Rachide"},
        {&TS_ArtiSuperiori, u"TS_ArtiSuperiori", u"Quest. Arti Superiori"},
        {&TS_Quest_AGE, u"TS_Quest_AGE", u"Visita Medica e Quest. Add.Gest.Emergenze"},
        {&TS_Valutazione_Ergoftalmologica, u"TS_Valutazione_Ergoftalmologica", u"Valutazione Ergoftalmologica"},
        {&TS_Vestibolare, u"TS_Vestibolare", u"Vestibolare"},
        {&TS_QueLavNot, u"TS_QueLavNot", u"Quest.Lavoro Notturno"},
        {&TS_QueAppMusSch, u"TS_QueAppMusSch", u"Quest. App. Muscolo-Scheletrico"},
        {&TS_RadiazioniIonizzanti, u"TS_RadiazioniIonizzanti", u"Radiazioni Ionizzanti"},
        {&TS_MatriceWest, u"TS_MatriceWest", u"Matrice West"},
        {&TS_Sonno_Osas, u"TS_Sonno_Osas", u"Sonno - OSAS"},
        {&TS_RieTra, u"TS_RieTra", u"Rientro Trasferta"},
        {&TS_CECA, u"TS_CECA", u"CECA"},
        {&TS_Covid, u"TS_Covid", u"Covid"},
        {&TS_EsamiUrineSangue, u"TS_EsamiUrineSangue", u"Esami urine sangue"},
        {&TS_AccInt, u"TS_AccInt", u"Acc.  Integrativi "},
        {&TS_Documenti, u"TS_Documenti", u"Documenti del dipendente"},
        {&TS_Email, u"TS_Email", u"Email"},
    };
    for (const Pagina &p : pagine) {
        // The pages that are classes of their own build their controls.
        if (p.pagina == &TS_QuestDistNasali)
            *p.pagina = DisturbiNasali = new PaginaDisturbiNasali(PageControl1);
        else if (p.pagina == &TS_QueLavNot)
            *p.pagina = LavoroNotturno = new PaginaLavoroNotturno(PageControl1);
        else if (p.pagina == &TS_RieTra)
            *p.pagina = RientroTrasferta = new PaginaCampi(PageControl1, u"TS_RieTra"_qs, GruppoCampi::RieTra);
        else if (p.pagina == &TS_CECA)
            *p.pagina = Ceca = new PaginaCeca(PageControl1);
        else if (p.pagina == &TS_Covid)
            *p.pagina = Covid = new PaginaCampi(PageControl1, u"TS_Covid"_qs, GruppoCampi::Covid,
                                                CampiDellaTabella<records::TR_Vis_Covid>());
        else
            *p.pagina = Crea<QWidget>(PageControl1, QString::fromUtf16(p.nome));
        PageControl1->addTab(*p.pagina, QString::fromUtf16(p.titolo));
    }
    creaDatiVisita();
    creaVisitaMedica();
    creaAudiometriaSpirometria();
    creaDrogheAudit();
    creaQuestionari();
}

QList<PaginaCampi *> Ui_F_Visita::PagineClassi() const {
    return {DisturbiNasali, LavoroNotturno, RientroTrasferta, Ceca, Covid};
}

void Ui_F_Visita::creaDatiVisita()
{
    QWidget *p = TS_DatiVisita;
    QGridLayout *g = GrigliaPagina(p);
    L_Mansione = Etichetta(p, u"L_Mansione"_qs, u"Mansione"_qs);
    MLCB_Mansione = Crea<core::TML_ComboBox>(p, u"MLCB_Mansione"_qs);
    SB_AddMansione = PulsanteNuovaVoce(p, u"SB_AddMansione"_qs);
    Riga(g, L_Mansione, MLCB_Mansione, SB_AddMansione);
    MLCB_MansioneSec1 = Crea<core::TML_ComboBox>(p, u"MLCB_MansioneSec1"_qs);
    Riga(g, Etichetta(p, u"L_MansioneSec1"_qs, u"Mansione secondaria"_qs), MLCB_MansioneSec1);
    MLCB_MansioneSec2 = Crea<core::TML_ComboBox>(p, u"MLCB_MansioneSec2"_qs);
    Riga(g, Etichetta(p, u"L_MansioneSec2"_qs, u"Mansione secondaria"_qs), MLCB_MansioneSec2);

    L_Risultato = Etichetta(p, u"L_Risultato"_qs, u"Risultato"_qs);
    MLCB_Risultato = Crea<core::TML_ComboBox>(p, u"MLCB_Risultato"_qs);
    auto *pulsantiRisultato = new QWidget(p);
    auto *h = new QHBoxLayout(pulsantiRisultato);
    h->setContentsMargins(0, 0, 0, 0);
    SB_AddRisultato = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultato"_qs);
    SB_AddRisultato2 = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultato2"_qs);
    SB_SelRisultato = Pulsante(pulsantiRisultato, u"SB_SelRisultato"_qs, u"..."_qs);
    SB_SelAudRis = Pulsante(pulsantiRisultato, u"SB_SelAudRis"_qs, u"..."_qs);
    SB_AddRisultatoAudio = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultatoAudio"_qs);
    SB_SelSpiroRis = Pulsante(pulsantiRisultato, u"SB_SelSpiroRis"_qs, u"..."_qs);
    SB_AddRisultatoSpiro = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultatoSpiro"_qs);
    for (QToolButton *b : {SB_AddRisultato, SB_AddRisultato2, SB_SelRisultato, SB_SelAudRis, SB_AddRisultatoAudio,
                           SB_SelSpiroRis, SB_AddRisultatoSpiro})
        h->addWidget(b);
    h->addStretch();
    Riga(g, L_Risultato, MLCB_Risultato, pulsantiRisultato);
    L_ValoreRisultati = Etichetta(p, u"L_ValoreRisultati"_qs, u"Valore risultati"_qs);
    MLE_ValoreRisultati = Crea<core::TML_Edit>(p, u"MLE_ValoreRisultati"_qs);
    Riga(g, L_ValoreRisultati, MLE_ValoreRisultati);
    L_Note = Etichetta(p, u"L_Note"_qs, u"Note"_qs);
    MLM_Note = Crea<core::TML_Memo>(p, u"MLM_Note"_qs);
    MLM_Note->setMinimumHeight(60);
    Riga(g, L_Note, MLM_Note);

    GB_StatoVisita = new core::TML_GroupBox(u"Stato visita / esame"_qs, p);
    GB_StatoVisita->setObjectName(u"GB_StatoVisita"_qs);
    auto *stato = new QHBoxLayout(GB_StatoVisita);
    RB_StatoVisitaAperta = new core::TML_RadioButton(u"Aperta"_qs, GB_StatoVisita);
    RB_StatoVisitaAperta->setObjectName(u"RB_StatoVisitaAperta"_qs);
    RB_StatoVisitaChiusa = new core::TML_RadioButton(u"Chiusa"_qs, GB_StatoVisita);
    RB_StatoVisitaChiusa->setObjectName(u"RB_StatoVisitaChiusa"_qs);
    MLE_MotivoApertaChiusa = Crea<core::TML_Edit>(GB_StatoVisita, u"MLE_MotivoApertaChiusa"_qs);
    stato->addWidget(RB_StatoVisitaAperta);
    stato->addWidget(RB_StatoVisitaChiusa);
    stato->addWidget(MLE_MotivoApertaChiusa, 1);
    g->addWidget(GB_StatoVisita, g->rowCount(), 0, 1, 3);

    // The statutory outcomes of the second-level tests.
    auto *esiti = new QHBoxLayout;
    const auto gruppo = [&](const char16_t *nome, const QString &titolo) {
        auto *b = new core::TML_GroupBox(titolo, p);
        b->setObjectName(QString::fromUtf16(nome));
        new QVBoxLayout(b);
        esiti->addWidget(b);
        return b;
    };
    MLGB_Esito_Droghe_All3B = gruppo(u"MLGB_Esito_Droghe_All3B", u"Esito accertamenti droghe (Allegato 3B)"_qs);
    MLGB_Esito_Droghe_All3B_2016 = gruppo(u"MLGB_Esito_Droghe_All3B_2016", u"Esito droghe (Allegato 3B 2016)"_qs);
    MLGB_Esito_Alcol_All3B = gruppo(u"MLGB_Esito_Alcol_All3B", u"Esito accertamenti alcol (Allegato 3B)"_qs);
    MLGB_Esito_Alcol_All3B_2016 = gruppo(u"MLGB_Esito_Alcol_All3B_2016", u"Esito alcol (Allegato 3B 2016)"_qs);
    g->addLayout(esiti, g->rowCount(), 0, 1, 3);

    auto *ecg = new QHBoxLayout;
    PSB_TouchEcgPatientGdt = Pulsante(p, u"PSB_TouchEcgPatientGdt"_qs, u"ECG: invia paziente"_qs);
    PSB_TouchEcgEsamePdf = Pulsante(p, u"PSB_TouchEcgEsamePdf"_qs, u"ECG: importa esame"_qs);
    PSB_EdanEcgPatientGdt = Pulsante(p, u"PSB_EdanEcgPatientGdt"_qs, u"ECG Edan: invia paziente"_qs);
    PSB_EdanEcgEsamePdf = Pulsante(p, u"PSB_EdanEcgEsamePdf"_qs, u"ECG Edan: importa esame"_qs);
    PSB_ECGDaImg = Pulsante(p, u"PSB_ECGDaImg"_qs, u"Referto ECG da immagini"_qs);
    for (QToolButton *b :
         {PSB_TouchEcgPatientGdt, PSB_TouchEcgEsamePdf, PSB_EdanEcgPatientGdt, PSB_EdanEcgEsamePdf, PSB_ECGDaImg}) {
        ecg->addWidget(b);
        PulsantiStrumenti << b;
    }
    ecg->addStretch();
    g->addLayout(ecg, g->rowCount(), 0, 1, 3);
    g->setColumnStretch(1, 1);

    // The documents' page and the others are filled by the parts that own them.
    new QVBoxLayout(TS_Documenti);
    new QVBoxLayout(TS_Email);
}

void Ui_F_Visita::creaComandi(QDialog *finestra)
{
    P_Gestione = Crea<QWidget>(finestra, u"P_Gestione"_qs);
    auto *h = new QHBoxLayout(P_Gestione);
    h->setContentsMargins(0, 0, 0, 0);
    PSB_Salva = Pulsante(P_Gestione, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Salva->setIcon(core::IconaConferma());
    PSB_Annulla = Pulsante(P_Gestione, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    PSB_Annulla->setIcon(core::IconaAnnulla());
    PSB_SalvaVisita = Pulsante(P_Gestione, u"PSB_SalvaVisita"_qs, u"&Salva"_qs);
    PSB_Stampa = Pulsante(P_Gestione, u"PSB_Stampa"_qs, u"S&tampa"_qs);
    h->addStretch();
    for (QToolButton *b : {PSB_Salva, PSB_Annulla, PSB_SalvaVisita, PSB_Stampa}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setMinimumWidth(100);
        h->addWidget(b);
    }
    h->addStretch();
}

} // namespace vorkan::forms
