/*
 * Builds the visit window's controls and gives them a Tab order that follows what the user sees.
 * setupUi stacks the header, the scrolling pages and the command panel, and fills the struct's
 * pointers as it goes, so the other members can be used only after it. The pages come from one
 * table that fixes both their order and their titles. OrdinaTabulazione then walks the finished
 * widget tree with a local collector and links the stops it finds pair by pair. It keeps nothing
 * between calls, so it can run again whenever the tree changes.
 */
#include "forms/visit/f_visita_ui.h"

#include "core/ui/dialogobase.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaaccertamentiintegrativi.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginaaudit.h"
#include "forms/visit/pagine/paginaceca.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginadocumenti.h"
#include "forms/visit/pagine/paginaemail.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginalavoronotturno.h"
#include "forms/visit/pagine/paginaquestionariomodulo.h"
#include "forms/visit/pagine/paginamatricewest.h"
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"
#include "forms/visit/pagine/paginaschedaaudiologica.h"
#include "forms/visit/pagine/paginasonnoosas.h"
#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/paginatitmus.h"
#include "forms/visit/pagine/paginavalutazioneergoftalmologica.h"
#include "forms/visit/pagine/paginavestibolare.h"
#include "forms/visit/pagine/paginavideoterminalisti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/paginaquestionarioage.h"
#include "forms/visit/pagine/paginarientrotrasferta.h"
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
    // Bare pointers, valid only while the widgets live: the collector is meant to be filled and
    // used within one call.
    QList<QWidget *> fermate;
    // Each page control with the proxy it had when visited, so the caller can take the proxy off
    // and put the same one back.
    QList<std::pair<QWidget *, QWidget *>> proxy;

    // Walks depth first and appends stops as it meets them. The kinds of widget are tested from
    // special to general, and the order matters: a QScrollArea is also a QAbstractScrollArea, and
    // would end at the later test without its contents being visited. A widget with a focus proxy,
    // other than a page control, is not a stop itself, but its children are still visited.
    void Widget(QWidget *w)
    {
        // Pop-ups and dialogs parented to the window have chains of their own.
        if ((w->isWindow() && !visti.isEmpty()) || visti.contains(w))
            return;
        // Marked before going down, because a control in a layout is reached twice, through the
        // layout and again as a child of its parent. The set being empty also identifies the
        // starting widget, the one window that is let through.
        visti.insert(w);
        if (auto *schede = qobject_cast<QTabWidget *>(w)) {
            // The page control, then its tab bar, then the pages in their order. Ordered with
            // the tab bar as its proxy, Qt would place the first page's stop after every page
            // control's child the chain holds then: the proxy is set back after the ordering.
            fermate << schede;
            // Without a proxy the page control is the only stop added here, and there is nothing
            // to restore later.
            if (QWidget *barra = schede->focusProxy()) {
                proxy << std::pair{schede, barra};
                fermate << barra;
            }
            // Goes by tab index and includes the pages not on show, so the chain is complete
            // whichever page is current.
            for (int i = 0; i < schede->count(); ++i)
                Widget(schede->widget(i));
            return;
        }
        // Hidden sub-pages are walked too, in index order. The stack itself is no stop.
        if (auto *pila = qobject_cast<QStackedWidget *>(w)) {
            for (int i = 0; i < pila->count(); ++i)
                Widget(pila->widget(i));
            return;
        }
        // Only the content counts: the scrolling frame adds no stop of its own, nor do its
        // viewport and scroll bars.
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
        // The layout goes first because it knows the positions; the child list knows only the
        // order of creation. Whatever the layout has already placed is dropped by the visited set
        // in the loop below.
        if (w->layout())
            Layout(w->layout());
        // Controls placed outside the layout come after it, in the order they were made.
        for (QObject *figlio : w->children())
            if (auto *fw = qobject_cast<QWidget *>(figlio); fw && !fw->isWindow())
                Widget(fw);
    }

private:
    QSet<QWidget *> visti;

    // Gives every item a row and a column, sorts on them and visits in that order. A nested layout
    // is finished completely before the next item of the outer one, so a column of fields inside a
    // grid cell stays together.
    void Layout(QLayout *l)
    {
        // Box layouts hold their items in reading order; grids and forms by row, then column.
        struct Voce {
            // indice is the item's place in the layout, needed after the sort to fetch it again
            // with itemAt.
            int riga, colonna, indice;
        };
        QList<Voce> voci;
        auto *griglia = qobject_cast<QGridLayout *>(l);
        auto *modulo = qobject_cast<QFormLayout *>(l);
        for (int i = 0; i < l->count(); ++i) {
            // For a box layout the item's own index serves as the row, so the sort leaves its
            // order as it is.
            int riga = i, colonna = 0;
            // Items of a grid are stored as they were added, not by position. Added at (1,0),
            // (0,1) and (0,0), they have indexes 0, 1 and 2 and are visited as 2, 1, 0. The spans
            // are required by the call but play no part.
            if (griglia) {
                int righe = 0, colonne = 0;
                griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
            } else if (modulo) {
                QFormLayout::ItemRole ruolo = QFormLayout::LabelRole;
                modulo->getItemPosition(i, &riga, &ruolo);
                // LabelRole is lower than FieldRole, so a label and any control in its place come
                // before the field of the same row.
                colonna = ruolo;
            }
            voci << Voce{riga, colonna, i};
        }
        // Stable, so items that share a cell keep the order in which they were added.
        std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
            return std::tie(a.riga, a.colonna) < std::tie(b.riga, b.colonna);
        });
        for (const Voce &v : std::as_const(voci)) {
            // Spacers have neither widget nor layout and fall through both tests.
            QLayoutItem *item = l->itemAt(v.indice);
            if (QWidget *w = item->widget())
                Widget(w);
            else if (QLayout *interno = item->layout())
                Layout(interno);
        }
    }
};

} // namespace

// Each part is created before it is added, since the add calls read the pointers that the creation
// steps set. The order of the calls is also the order from top to bottom. Stretch 1 on the pages
// alone gives them the spare height, while header and commands keep theirs.
void Ui_F_Visita::setupUi(QDialog *finestra)
{
    auto *layout = new QVBoxLayout(finestra);
    creaIntestazione(finestra);
    layout->addWidget(Panel3);
    creaPagine(finestra);
    // The tallest page is taller than many screens: the pages scroll, so the commands below
    // them stay on screen.
    layout->addWidget(core::PagineScorrevoli(PageControl1, u"SA_Pagine"_qs), 1);
    creaComandi(finestra);
    layout->addWidget(P_Gestione);
}

// Needs the tree that setupUi builds. The steps cannot be swapped: collect while the proxies are
// still set, remove them, link the stops, then restore them.
void Ui_F_Visita::OrdinaTabulazione(QDialog *finestra)
{
    FermateTabulazione f;
    f.Widget(finestra);
    for (const auto &[w, p] : std::as_const(f.proxy))
        w->setFocusProxy(nullptr);
    // Links neighbours: stops A, B, C give the calls (A, B) and (B, C). Starting at 1 means that
    // an empty list or a single stop links nothing.
    for (qsizetype i = 1; i < f.fermate.size(); ++i)
        QWidget::setTabOrder(f.fermate[i - 1], f.fermate[i]);
    // Until this runs, focus given to a page control would not be handed to its tab bar.
    for (const auto &[w, p] : std::as_const(f.proxy))
        w->setFocusProxy(p);
    // Tab leaves a memo for the next field, as in the window's other controls; no note holds
    // a tab character.
    for (QWidget *w : std::as_const(f.fermate))
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setTabChangesFocus(true);
}

void Ui_F_Visita::creaIntestazione(QDialog *finestra) { Panel3 = new IntestazioneVisita(finestra); }

void Ui_F_Visita::creaPagine(QDialog *finestra)
{
    // Parent of every page below, so it must exist before the loop.
    PageControl1 = Crea<QTabWidget>(finestra, u"PageControl1"_qs);
    struct Pagina {
        // Address of the struct's member, not its value: the loop writes the new page through it
        // and also uses it to tell which row it is on.
        QWidget **pagina;
        const char16_t *nome;
        const char16_t *titolo;
    };
    // The order of the rows is the order of the tabs. A page with a class of its own needs a
    // branch in the loop as well as a row here; a row without one becomes a plain widget.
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
    // Each branch sets two pointers to one object: the typed one, for code that needs the page's
    // own members, and the generic TS_ one, which addTab takes. The branches compare addresses, so
    // they do not depend on what the pointers held before. The page control is the parent and
    // deletes the pages.
    for (const Pagina &p : pagine) {
        // The pages that are classes of their own build their controls.
        if (p.pagina == &TS_DatiVisita)
            *p.pagina = DatiVisita = new PaginaDatiVisita(PageControl1);
        else if (p.pagina == &TS_VisitaMedica)
            *p.pagina = VisitaMedica = new PaginaVisitaMedica(PageControl1);
        else if (p.pagina == &TS_QuestDistNasali)
            *p.pagina = DisturbiNasali = new PaginaDisturbiNasali(PageControl1);
        else if (p.pagina == &TS_QueLavNot)
            *p.pagina = LavoroNotturno = new PaginaLavoroNotturno(PageControl1);
        else if (p.pagina == &TS_Audiometria)
            *p.pagina = Audiometria = new PaginaAudiometria(PageControl1);
        else if (p.pagina == &TS_TestDroghe)
            *p.pagina = TestDroghe = new PaginaTestDroghe(PageControl1);
        else if (p.pagina == &TS_Spirometria)
            *p.pagina = Spirometria = new PaginaSpirometria(PageControl1);
        else if (p.pagina == &TS_RieTra)
            *p.pagina = RientroTrasferta = new PaginaRientroTrasferta(PageControl1);
        else if (p.pagina == &TS_CECA)
            *p.pagina = Ceca = new PaginaCeca(PageControl1);
        else if (p.pagina == &TS_Covid)
            *p.pagina = Covid = new PaginaCampi(PageControl1, u"TS_Covid"_qs, GruppoCampi::Covid,
                                                CampiDellaTabella<records::TR_Vis_Covid>());
        else if (p.pagina == &TS_Quest_AGE)
            *p.pagina = QuestionarioAGE = new PaginaQuestionarioAGE(PageControl1);
        else if (p.pagina == &TS_Audit)
            *p.pagina = Audit = new PaginaAudit(PageControl1);
        else if (p.pagina == &TS_Quest_VDT)
            *p.pagina = Videoterminalisti = new PaginaVideoterminalisti(PageControl1);
        else if (p.pagina == &TS_Vestibolare)
            *p.pagina = Vestibolare = new PaginaVestibolare(PageControl1);
        else if (p.pagina == &TS_SchedaAudiologica)
            *p.pagina = SchedaAudiologica = new PaginaSchedaAudiologica(PageControl1);
        else if (p.pagina == &TS_RadiazioniIonizzanti)
            *p.pagina = RadiazioniIonizzanti = new PaginaRadiazioniIonizzanti(PageControl1);
        else if (p.pagina == &TS_EsamiUrineSangue)
            *p.pagina = EsamiUrineSangue = new PaginaEsamiUrineSangue(PageControl1);
        else if (p.pagina == &TS_AccInt)
            *p.pagina = AccertamentiIntegrativi = new PaginaAccertamentiIntegrativi(PageControl1);
        else if (p.pagina == &TS_VisMed_Droghe)
            *p.pagina = VisitaMedicaDroghe = new PaginaVisitaMedicaDroghe(PageControl1);
        else if (p.pagina == &TS_Documenti)
            *p.pagina = Documenti = new PaginaDocumenti(PageControl1);
        else if (p.pagina == &TS_Email)
            *p.pagina = Email = new PaginaEmail(PageControl1);
        else if (p.pagina == &TS_Rachide)
            *p.pagina = Rachide = new PaginaModuloQuestionario(PageControl1, records::ModuloEsame::Rachide);
        else if (p.pagina == &TS_ArtiSuperiori)
            *p.pagina = ArtiSuperiori = new PaginaModuloQuestionario(PageControl1, records::ModuloEsame::ArtiSuperiori);
        else if (p.pagina == &TS_QueAppMusSch)
            *p.pagina = QueAppMusSch = new PaginaModuloQuestionario(PageControl1, records::ModuloEsame::QueMusSch);
        else if (p.pagina == &TS_Titmus)
            *p.pagina = Titmus = new PaginaTitmus(PageControl1);
        else if (p.pagina == &TS_MatriceWest)
            *p.pagina = MatriceWest = new PaginaMatriceWest(PageControl1);
        else if (p.pagina == &TS_Sonno_Osas)
            *p.pagina = SonnoOsas = new PaginaSonnoOsas(PageControl1);
        else if (p.pagina == &TS_Valutazione_Ergoftalmologica)
            *p.pagina = ValutazioneErgoftalmologica = new PaginaValutazioneErgoftalmologica(PageControl1);
        else
            *p.pagina = Crea<QWidget>(PageControl1, QString::fromUtf16(p.nome));
        PageControl1->addTab(*p.pagina, QString::fromUtf16(p.titolo));
    }
    // These run after the loop, when the pointers to all the pages are set.
    creaVisitaMedica();
    creaAudiometriaSpirometria();
    creaDrogheAudit();
    creaQuestionari();
}

// Valid only after creaPagine has set the pointers. The order is not that of the tabs, so a
// position here is no tab index. Some pages are not in it, such as the medical visit, Titmus,
// Documenti and Email: a loop over this list does not reach them.
QList<PaginaCampi *> Ui_F_Visita::PagineClassi() const {
    return {DisturbiNasali, LavoroNotturno, RientroTrasferta, DatiVisita, Audiometria, TestDroghe, Spirometria, Ceca,
            Covid, QuestionarioAGE, Vestibolare, RadiazioniIonizzanti, SchedaAudiologica,
            VisitaMedicaDroghe, MatriceWest, SonnoOsas, Audit, Videoterminalisti,
            ValutazioneErgoftalmologica};
}

void Ui_F_Visita::creaComandi(QDialog *finestra)
{
    P_Gestione = Crea<QWidget>(finestra, u"P_Gestione"_qs);
    auto *h = new QHBoxLayout(P_Gestione);
    // The window's layout already has margins; a second set would indent the panel against the
    // pages.
    h->setContentsMargins(0, 0, 0, 0);
    PSB_Salva = Pulsante(P_Gestione, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Salva->setIcon(core::IconaConferma());
    PSB_Annulla = Pulsante(P_Gestione, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    PSB_Annulla->setIcon(core::IconaAnnulla());
    PSB_SalvaVisita = Pulsante(P_Gestione, u"PSB_SalvaVisita"_qs, u"&Salva"_qs);
    // The mnemonic is on the t because &Salva already takes Alt+S; the four buttons answer to C,
    // A, S and T.
    PSB_Stampa = Pulsante(P_Gestione, u"PSB_Stampa"_qs, u"S&tampa"_qs);
    // Equal stretches before and after the buttons keep them centred at any width.
    h->addStretch();
    // The order of this list is the order on screen, from left to right.
    for (QToolButton *b : {PSB_Salva, PSB_Annulla, PSB_SalvaVisita, PSB_Stampa}) {
        // A tool button shows only its icon by default when it has one, which would hide the
        // captions of Conferma and Annulla.
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // A common minimum gives short captions the same width; a longer one can still grow.
        b->setMinimumWidth(100);
        h->addWidget(b);
    }
    h->addStretch();
}

} // namespace vorkan::forms
