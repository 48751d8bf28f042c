#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_grafico.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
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

// The code-table editor, the pick-list dialog in what its entry routines show, the message
// dialog, the progress window and the chart, each in every variant its code lays out.
class LayoutUi : public ::testing::Test
{
protected:
    void TearDown() override { ImpostaFornitoreInterruttori({}); }

    std::shared_ptr<QWidget> tabella(int tipo, quint8 tipoTesto, bool rsm, bool pannello = false)
    {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = '%1';"_qs.arg(rsm ? u"S"_qs : u"N"_qs));
        auto voce = std::make_shared<TR_Tabelle>(tstrInsert, tipo);
        voce->SetESAUS(pannello);
        auto *f = new TF_Tabelle(*voce, tipoTesto, 1);
        // The entry lives as long as its window.
        return std::shared_ptr<QWidget>(f, [voce](QWidget *w) { delete w; });
    }

    static std::shared_ptr<QWidget> seleziona(int modalita, std::function<void(TF_Seleziona &)> prepara, int voci = 5)
    {
        auto d = std::make_shared<TF_Seleziona>();
        d->SetModalita(quint8(modalita));
        prepara(*d);
        for (QListWidget *l : {d->ui.LB_Elenco, d->ui.ChLB_Elenco}) {
            for (int i = 0; i < voci; ++i) {
                auto *v = new QListWidgetItem(u"VOCE %1"_qs.arg(i), l);
                if (l == d->ui.ChLB_Elenco)
                    v->setCheckState(Qt::Unchecked);
            }
        }
        return d;
    }

    static void spunte(TF_Seleziona &d)
    {
        d.ui.LB_Elenco->hide();
        d.ui.ChLB_Elenco->show();
        d.ui.MLE_Descrizione->hide();
        d.ui.L_Descrizione->hide();
    }

    static std::shared_ptr<QWidget> messaggio(const QList<int> &pulsanti, const QString &testo, const QString &dettagli,
                                              bool aperto)
    {
        auto d = std::make_shared<TF_DlgErrMsg>();
        d->ImpostaPulsanti(pulsanti, !dettagli.isEmpty());
        d->ImpostaTipo(TipoMessaggio::Errore, false);
        d->ImpostaTesti(testo, dettagli);
        if (aperto)
            d->AlternaDettagli();
        return d;
    }

    static std::shared_ptr<QWidget> caricamento(int totale, const QString &testo)
    {
        TDialogCaricamentoInCorso::Apri(totale, testo);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"DialogoCaricamentoInCorso"_qs)
                return std::shared_ptr<QWidget>(w, [](QWidget *) { TDialogCaricamentoInCorso::Chiudi(); });
        }
        return nullptr;
    }

    static std::shared_ptr<QWidget> grafico(int tipo)
    {
        auto g = std::make_shared<TF_Grafico>();
        g->setAttribute(Qt::WA_DeleteOnClose, false);
        g->ImpostaTitolo(u"Fumo"_qs);
        g->PopolaGrafico({{u"Fumatori"_qs, 12}, {u"Non fumatori"_qs, 30}, {u"Ex fumatori"_qs, 7}}, tipo);
        return g;
    }

    QList<VarianteFinestra> varianti()
    {
        const QString lungo = u"Impossibile completare l'operazione richiesta perché l'archivio è in uso da un'altra "
                              "postazione di lavoro. Chiudere il programma sulle altre postazioni, attendere qualche "
                              "istante e ripetere l'operazione; se il problema persiste rivolgersi all'assistenza "
                              "tecnica indicando il messaggio riportato nei dettagli, la data e l'ora in cui si è "
                              "verificato e l'operazione che si stava eseguendo."_qs;
        return {
            {u"F_Tabelle esami"_qs, [this] { return tabella(24, 0, false); }},
            {u"F_Tabelle esami con pannello e Doc. QUELM"_qs,
             [this] {
                 ImpostaFornitoreInterruttori([](Interruttore i) { return i == Interruttore::ClienteBortavia; });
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
                 return seleziona(17, [](TF_Seleziona &d) {
                     d.ui.MLE_Descrizione->hide();
                     d.ui.MLDT_Data->show();
                     d.ui.LB_Elenco->hide();
                     d.ui.L_Elenco->hide();
                 });
             }},
            {u"F_Seleziona file di oggi"_qs,
             [] {
                 return seleziona(29, [](TF_Seleziona &d) {
                     spunte(d);
                     d.ui.MLChB_SelezionaDocumentiDiOggi->show();
                 });
             }},
            {u"F_Seleziona diagnosi"_qs,
             [] {
                 return seleziona(31, [](TF_Seleziona &d) {
                     spunte(d);
                     d.ui.SB_AddDiaPri->show();
                     d.ui.PSB_AddDiaPri->show();
                 });
             }},
            {u"F_Seleziona elenco lungo"_qs, [] { return seleziona(10, spunte, 40); }},
            {u"F_DlgErrMsg un pulsante"_qs, [] { return messaggio({mbOk}, u"Operazione completata."_qs, {}, false); }},
            {u"F_DlgErrMsg cinque pulsanti"_qs,
             [] {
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
                 return messaggio({mbSi, mbNo}, lungo, {}, false);
             }},
            {u"F_DlgErrMsg scelte libere"_qs,
             [] {
                 auto d = std::make_shared<TF_DlgErrMsg>();
                 d->ImpostaPulsantiLiberi({u"&Word"_qs, u"&PDF"_qs, u"&Excel"_qs}, false);
                 d->ImpostaTesti(u"Tipo di stampa?"_qs, {});
                 return std::shared_ptr<QWidget>(d);
             }},
            {u"DialogoCaricamentoInCorso senza conteggio"_qs, [] { return caricamento(0, {}); }},
            {u"DialogoCaricamentoInCorso con conteggio"_qs,
             [] { return caricamento(250, u"Aggiornamento nr. dipendenti attivi per aziende"_qs); }},
            {u"F_Grafico torta"_qs, [] { return grafico(0); }},
            {u"F_Grafico con legenda"_qs, [] { return grafico(1); }},
        };
    }

    test::ArchivioDiTest t;
    test::ModuloDatiDiTest modulo{t.Percorso()};
    test::RegistratoreMessaggi messaggi;
};

TEST_F(LayoutUi, Finestre)
{
    for (const VarianteFinestra &v : varianti()) {
        SCOPED_TRACE(v.nome.toStdString());
        const std::shared_ptr<QWidget> finestra = v.crea();
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(test::LayoutCorretto(finestra.get()));
        ImpostaFornitoreInterruttori({});
    }
}

} // namespace
