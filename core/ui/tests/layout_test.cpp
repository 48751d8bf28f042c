/*
 * Builds the windows of the module in many of their states and passes each to LayoutCorretto.
 * varianti() returns named factories rather than finished windows, so a window exists only while
 * its own check runs, and any switch or setting it needs is applied just before it is built. The
 * static helpers prepare one kind of window each and return it in a shared pointer whose deleter
 * suits the way that window is owned. The test then opens the pick list through its real entry
 * routines and checks it while it is on screen.
 */
#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/f_filtro_frontespizio_a3.h"
#include "core/ui/f_filtro_stampe_multiple.h"
#include "core/ui/f_filtrostampaelencovaccinazioni.h"
#include "core/ui/f_grafico.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/richiestetesto.h"
#include "core/ui/selezionaelenchi.h"
#include "core/ui/selezionatabelle.h"
#include "core/ui/tests/guidaseleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::VarianteFinestra;

namespace {

// The code-table editor, the pick-list dialog in what its entry routines show, the period and
// vaccination filters, the message dialog, the progress window and the chart, each in every
// variant its code lays out.
class LayoutUi : public ::testing::Test
{
protected:
    // The loop turns the switches off after each variant, but a failed ASSERT leaves it early;
    // this clears them in that case too.
    void TearDown() override { test::SpegniInterruttori(); }

    // Builds the table editor for one table kind. pannello goes into the entry through SetESAUS
    // before the window is constructed from that entry.
    std::shared_ptr<QWidget> tabella(int tipo, quint8 tipoTesto, bool rsm, bool pannello = false)
    {
        // Written on every call, not just for San Marino, so the variant after it does not inherit
        // the true value.
        impostazioni.IS_RSM = rsm;
        auto voce = std::make_shared<TR_Tabelle>(tstrInsert, tipo);
        voce->SetESAUS(pannello);
        // The deleter keeps a copy of the voce pointer. It deletes the window first, and the entry
        // is released only when the deleter itself is destroyed.
        auto *f = new TF_Tabelle(*voce, tipoTesto, 1);
        // The entry lives as long as its window.
        return std::shared_ptr<QWidget>(f, [voce](QWidget *w) { delete w; });
    }

    // Builds a pick list without its entry routine. prepara runs after the mode is set, so
    // whatever it shows or hides is applied last.
    static std::shared_ptr<QWidget> seleziona(int modalita, std::function<void(TF_Seleziona &)> prepara, int voci = 5)
    {
        auto d = std::make_shared<TF_Seleziona>();
        d->SetModalita(quint8(modalita));
        prepara(*d);
        // Both lists are filled, so whichever one prepara leaves visible has rows to lay out.
        for (QListWidget *l : {test::Controllo<QListWidget>(*d, u"LB_Elenco"_qs), test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs)}) {
            for (int i = 0; i < voci; ++i) {
                // Passing the list as parent inserts the item and gives the list ownership of it.
                auto *v = new QListWidgetItem(u"VOCE %1"_qs.arg(i), l);
                // A list item shows a check box only once it has a check state, so it is set for
                // the tick list alone.
                if (l == test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs))
                    v->setCheckState(Qt::Unchecked);
            }
        }
        return d;
    }

    // Swaps the plain list for the tick list and hides the search field with its label. It serves
    // directly as a prepara function and as the first step of the variants that show more
    // controls.
    static void spunte(TF_Seleziona &d)
    {
        test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->hide();
        test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->show();
        test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->hide();
        test::Controllo<QLabel>(d, u"L_Descrizione"_qs)->hide();
    }

    static std::shared_ptr<QWidget> messaggio(const QList<int> &pulsanti, const QString &testo, const QString &dettagli,
                                              bool aperto)
    {
        auto d = std::make_shared<TF_DlgErrMsg>();
        // The second argument follows from the details text: an empty one builds the dialog
        // without the means to open details.
        d->ImpostaPulsanti(pulsanti, !dettagli.isEmpty());
        d->ImpostaTipo(TipoMessaggio::Errore, false);
        d->ImpostaTesti(testo, dettagli);
        // This toggles, so a single call on a new dialog opens the details. It comes after the
        // texts, so the details are already filled in when they open.
        if (aperto)
            d->AlternaDettagli();
        return d;
    }

    // Opens the progress window through its static interface. A total of 0 gives the form without
    // a count, 250 the one with a count.
    static std::shared_ptr<QWidget> caricamento(int totale, const QString &testo)
    {
        TDialogCaricamentoInCorso::Apri(totale, testo);
        // Apri hands back no pointer here, so the window is looked up by object name among the
        // top-level widgets. If it is not found, the null result stops the test at its ASSERT.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The window belongs to its class, so the deleter ignores the pointer and calls Chiudi
            // instead of deleting the widget.
            if (w->objectName() == u"DialogoCaricamentoInCorso"_qs)
                return std::shared_ptr<QWidget>(w, [](QWidget *) { TDialogCaricamentoInCorso::Chiudi(); });
        }
        return nullptr;
    }

    static std::shared_ptr<QWidget> grafico(int tipo)
    {
        auto g = std::make_shared<TF_Grafico>();
        // The shared pointer owns this chart. If closing also deleted it, the pointer would free
        // the same window a second time.
        g->setAttribute(Qt::WA_DeleteOnClose, false);
        g->ImpostaTitolo(u"Fumo"_qs);
        g->PopolaGrafico({{u"Fumatori"_qs, 12}, {u"Non fumatori"_qs, 30}, {u"Ex fumatori"_qs, 7}}, tipo);
        return g;
    }

    static std::shared_ptr<QWidget> periodo(std::function<void(TF_Filtro_Da_Data_A_Data &)> prepara)
    {
        auto f = std::make_shared<TF_Filtro_Da_Data_A_Data>();
        f->Imposta(u"Filtro stampa certificati"_qs, u"Da data visita"_qs, u"A data visita"_qs, QDate(2024, 1, 1),
                   QDate(2024, 12, 31));
        // A blank entry comes first, as the current one, and a long company name second, so the
        // box is laid out with realistic content. prepara runs afterwards and may hide it.
        test::Controllo<QComboBox>(*f, u"MLCB_Azienda"_qs)->addItems({QString(), u"Officine Meccaniche Lombarde S.p.A."_qs});
        prepara(*f);
        return f;
    }

    // Pairs a name for the failure trace with a factory for each window state. The factories run
    // after this method has returned, so they may capture this or copies, but no references to its
    // locals.
    QList<VarianteFinestra> varianti()
    {
        // A text of several sentences, for the message dialog that has to wrap it over many lines.
        const QString lungo = u"Impossibile completare l'operazione richiesta perché l'archivio è in uso da un'altra "
                              "postazione di lavoro. Chiudere il programma sulle altre postazioni, attendere qualche "
                              "istante e ripetere l'operazione; se il problema persiste rivolgersi all'assistenza "
                              "tecnica indicando il messaggio riportato nei dettagli, la data e l'ora in cui si è "
                              "verificato e l'operazione che si stava eseguendo."_qs;
        return {
            {u"F_Tabelle esami"_qs, [this] { return tabella(24, 0, false); }},
            {u"F_Tabelle esami con pannello e Doc. QUELM"_qs,
             [this] {
                 // The switch is turned on inside the factory, right before the window is built;
                 // turning it on while the list is being assembled would affect all the variants
                 // that run earlier.
                 test::AccendiInterruttori([](Interruttore i) { return i == Interruttore::ClienteBortavia; });
                 return tabella(24, 0, false, true);
             }},
            {u"F_Tabelle note idoneità con tipo testo"_qs, [this] { return tabella(39, 2, false); }},
            {u"F_Tabelle note idoneità"_qs, [this] { return tabella(39, 0, false); }},
            {u"F_Tabelle rischi"_qs, [this] { return tabella(45, 0, false); }},
            {u"F_Tabelle rischi San Marino"_qs, [this] { return tabella(45, 0, true); }},
            {u"F_Tabelle servizi"_qs, [this] { return tabella(49, 0, false); }},
            {u"F_Tabelle mansioni"_qs, [this] { return tabella(33, 2, false); }},
            {u"F_Tabelle testo libero con tipo testo"_qs, [this] { return tabella(70, 2, false); }},
            {u"F_Seleziona ricerca"_qs, [] { return seleziona(0, [](TF_Seleziona &) {}); }},
            {u"F_Seleziona spunte con tipo testo"_qs, [] { return seleziona(7, spunte); }},
            {u"F_Seleziona data"_qs,
             [] {
                 // In the date form the date field takes the place of the text field, and the list
                 // disappears together with its label.
                 return seleziona(17, [](TF_Seleziona &d) {
                     test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->hide();
                     test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->show();
                     test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->hide();
                     test::Controllo<QLabel>(d, u"L_Elenco"_qs)->hide();
                 });
             }},
            {u"F_Seleziona file di oggi"_qs,
             [] {
                 // The tick list comes first, then the box for today's documents is shown on top
                 // of that arrangement.
                 return seleziona(29, [](TF_Seleziona &d) {
                     spunte(d);
                     test::Controllo<core::TML_CheckBox>(d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->show();
                 });
             }},
            {u"F_Seleziona diagnosi"_qs,
             [] {
                 return seleziona(31, [](TF_Seleziona &d) {
                     spunte(d);
                     test::Controllo<QToolButton>(d, u"SB_AddDiaPri"_qs)->show();
                     test::Controllo<QToolButton>(d, u"PSB_AddDiaPri"_qs)->show();
                 });
             }},
            {u"F_Seleziona elenco lungo"_qs, [] { return seleziona(10, spunte, 40); }},
            {u"F_DlgErrMsg un pulsante"_qs, [] { return messaggio({mbOk}, u"Operazione completata."_qs, {}, false); }},
            {u"F_DlgErrMsg cinque pulsanti"_qs,
             [] {
                 // Five buttons at once, to check that the row still fits beside a very short
                 // text.
                 return messaggio({mbOk, mbAnnulla, mbSi, mbNo, mbSiTutti}, u"Continuare?"_qs, {}, false);
             }},
            {u"F_DlgErrMsg dettagli chiusi"_qs,
             [] {
                 return messaggio({mbOk, mbAnnulla}, u"Errore di scrittura."_qs, u"ISC ERROR 335544344"_qs, false);
             }},
            {u"F_DlgErrMsg dettagli aperti"_qs,
             [] {
                 return messaggio({mbOk, mbAnnulla}, u"Errore di scrittura."_qs, u"ISC ERROR 335544344"_qs, true);
             }},
            {u"F_DlgErrMsg messaggio lungo"_qs,
             [lungo] {
                 // lungo is captured by value because it is a local of varianti(), which has ended
                 // by the time this runs.
                 return messaggio({mbSi, mbNo}, lungo, {}, false);
             }},
            {u"F_DlgErrMsg scelte libere"_qs,
             [] {
                 // Built by hand because messaggio() takes button codes, while this form is given
                 // its own captions.
                 auto d = std::make_shared<TF_DlgErrMsg>();
                 d->ImpostaPulsantiLiberi({u"&Word"_qs, u"&PDF"_qs, u"&Excel"_qs}, false);
                 d->ImpostaTesti(u"Tipo di stampa?"_qs, {});
                 return std::shared_ptr<QWidget>(d);
             }},
            {u"DialogoCaricamentoInCorso senza conteggio"_qs, [] { return caricamento(0, {}); }},
            {u"DialogoCaricamentoInCorso con conteggio"_qs,
             [] { return caricamento(250, u"Aggiornamento nr. dipendenti attivi per aziende"_qs); }},
            {u"F_Filtro_Da_Data_A_Data periodo"_qs, [] { return periodo([](auto &f) { f.MostraAzienda(false); }); }},
            {u"F_Filtro_Da_Data_A_Data azienda"_qs, [] { return periodo([](auto &) {}); }},
            {u"F_Filtro_Da_Data_A_Data salvataggio"_qs,
             [] {
                 // The same layout as the period with saving: company hidden, both ticks shown.
                 return periodo([](TF_Filtro_Da_Data_A_Data &f) {
                     f.MostraAzienda(false);
                     test::Controllo<core::TML_CheckBox>(f, u"MLCHB_DocDip"_qs)->show();
                     test::Controllo<core::TML_CheckBox>(f, u"MLChB_UltCopiaDesktop"_qs)->show();
                 });
             }},
            {u"F_Filtro_Da_Data_A_Data una data"_qs, [] { return periodo([](auto &f) { f.SetSoloData(true); }); }},
            {u"F_Filtro_Da_Data_A_Data_Frontespizion_A3"_qs,
             [] { return std::make_shared<TF_Filtro_Da_Data_A_Data_Frontespizion_A3>(); }},
            {u"F_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende"_qs,
             [] { return std::make_shared<TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende>(); }},
            {u"F_FiltroStampaElencoVaccinazioni"_qs,
             [] { return std::make_shared<TF_FiltroStampaElencoVaccinazioni>(); }},
            {u"F_FiltroStampaElencoVaccinazioniNoAntitetanica"_qs,
             [] {
                 auto f = std::make_shared<TF_FiltroStampaElencoVaccinazioniNoAntitetanica>();
                 // The dialog is constructed directly, without its entry routine, so the entries
                 // are added here; the check state gives them their boxes.
                 for (const QString &v : {u"ANTINFLUENZALE"_qs, u"EPATITE B"_qs, u"MORBILLO PAROTITE ROSOLIA"_qs})
                     (new QListWidgetItem(v, f->ChLB_Vaccinazioni))->setCheckState(Qt::Unchecked);
                 return f;
             }},
            {u"F_Grafico torta"_qs, [] { return grafico(0); }},
            {u"F_Grafico con legenda"_qs, [] { return grafico(1); }},
        };
    }

    test::ArchivioDiTest t;
    // Uses the path of the archive declared above it. Members are built in declaration order and
    // destroyed in reverse, so moving this line up would read the path before the archive exists.
    test::ModuloDatiDiTest modulo{t.Percorso()};
    test::PersonalizzazioniDiProva impostazioni;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(LayoutUi, Finestre)
{
    for (const VarianteFinestra &v : varianti()) {
        SCOPED_TRACE(v.nome.toStdString());
        // Released at the end of each pass, which also closes the progress window. Without that,
        // the second progress variant could find the first one's window by name.
        const std::shared_ptr<QWidget> finestra = v.crea();
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(test::LayoutCorretto(finestra.get()));
        // Runs after the check, while the window is still alive, so that the next variant starts
        // with all switches off.
        test::SpegniInterruttori();
    }

    // The pick list as its entry routines lay it out, checked while it is open.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5001, 'FARMACI', 1, 'ASPIRINA', 'S');"
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5002, 'FARMACI', 2, 'TACHIPIRINA', 'S');"_qs);
    // Taken by reference in the lambdas below, so these must outlive the loop. testo serves three
    // routines in turn, and each of those calls is cancelled.
    QString testo;
    QDate data(2024, 5, 3);
    int tipo = 0;
    // Wrapping each routine as a call without arguments lets one loop drive them all, despite
    // their different parameters.
    const QList<std::pair<const char *, std::function<EsitoDialogo()>>> routine = {
        {"ChiediNomeDocumento", [&] { return ChiediNomeDocumento(u"Nome"_qs, testo); }},
        {"ChiediTesto", [&] { return ChiediTesto(u"Testo"_qs, u"Descrizione del referto"_qs, testo); }},
        {"ChiediData", [&] { return ChiediData(u"Data"_qs, u"Data visita"_qs, data); }},
        {"SelezionaFarmaci", [&] { return SelezionaFarmaci(u"Farmaci"_qs, testo); }},
        {"SelezionaTipoScadenza", [&] { return SelezionaTipoScadenza(u"Scadenze"_qs, tipo); }},
    };
    for (const auto &[nome, esegui] : routine) {
        SCOPED_TRACE(nome);
        // Without this flag, a routine that returned Annullato without ever opening its dialog
        // would pass unnoticed.
        bool mostrato = false;
        EXPECT_EQ(test::GuidaSeleziona(esegui,
                                       [](TF_Seleziona &d) {
                                           // Checked from inside the running dialog, after the
                                           // routine has set its title, fields and rows, which the
                                           // hand-built variants above only imitate.
                                           EXPECT_TRUE(test::LayoutCorretto(&d));
                                           // Closes the dialog so that the routine can return; the
                                           // expected Annullato comes from this call.
                                           d.reject();
                                       },
                                       &mostrato),
                  EsitoDialogo::Annullato);
        EXPECT_TRUE(mostrato);
    }
}

} // namespace
