#include "main/f_main.h"
#include "main/f_pannellodicontrollo.h"
#include "main/tests/finestramain.h"
#include "main/tests/doppifinestre.h"
#include "shell/start/tests/ambienteavvio.h"

#include "billing/widgets/f_gestionepreventivi.h"
#include "core/ui/f_dlgerrmsg.h"
#include "tests/support/dialoghimodali.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

TEST_F(Comandi, TabButtonsForwardToTheRecordCommands)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    SelezionaVisita(11);
    finestre.conferma = false;
    finestra->PSB_DocDipVis->click();
    finestra->VaiAllaScheda(3);
    finestra->PSB_DocDip->click();
    finestra->PSB_ModificaDipendente->click();
    EXPECT_EQ(finestre.aperte, (QStringList{u"VISITE 11 reparto 5"_qs, u"DIPENDENTI 1 documenti"_qs,
                                            u"DIPENDENTI 1"_qs}));

    // "Utilità" is the control panel.
    bool pannello = false;
    AlProssimoDialogo<main::TF_PannelloDiControllo>([&](main::TF_PannelloDiControllo *d) {
        pannello = true;
        d->reject();
    });
    finestra->PSB_Utilita->click();
    EXPECT_TRUE(pannello);
}

TEST_F(Comandi, QuotesAreForAdministrators)
{
    Crea();
    Avvia(kDottore);
    QList<QWidget *> aperte;
    const auto quando = QuandoModale([&](QWidget *w) {
        if (auto *p = qobject_cast<billing::TF_GestionePreventivi *>(w); p && !aperte.contains(p)) {
            aperte << p;
            EXPECT_EQ(p->parentWidget(), finestra.get());
            p->reject();
        }
    });
    finestra->PSB_ImportExport->click();
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    Avvia(kAdmin);
    a.Messaggi().Pulisci();
    EXPECT_TRUE(finestra->PSB_ImportExport->isEnabled());
    EXPECT_TRUE(finestra->PSB_ImportExport->toolTip().isEmpty());
    finestra->PSB_ImportExport->click();
    EXPECT_EQ(aperte.size(), 1);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
}

TEST_F(Comandi, MultipleVisitsNeedOneSharedJobRole)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    QStringList aperti;
    VisiteMultipleDiProva visite;
    visite.perDipendenti = [&](int azienda, const QList<int> &dipendenti) {
        aperti << u"%1:%2,%3"_qs.arg(azienda).arg(dipendenti.value(0)).arg(dipendenti.value(1));
    };
    visite.perDipendente = [&](int modo, int azienda, int dipendente) {
        aperti << u"modo %1 %2 %3"_qs.arg(modo).arg(azienda).arg(dipendente);
    };
    finestra->ImpostaComandiLivello();
    int scelta = core::PrimaScelta + 1;
    shell::ImpostaSceltaMessaggio([&](const QString &testo, core::TipoMessaggio, const QStringList &scelte) {
        EXPECT_EQ(testo, u"Tipo di inserimento visite multiple"_qs);
        EXPECT_EQ(scelte.size(), 3);
        return scelta;
    });
    finestra->PSB_VisitaMultiplaVisite->click();
    scelta = core::PrimaScelta + 2; // Annulla
    finestra->VisitaMultiplaVisite();

    finestra->VaiAllaScheda(3);
    QItemSelectionModel *s = finestra->ASG_DatiDipendenti->selectionModel();
    const auto seleziona = [&](const QList<int> &codici) {
        s->clearSelection();
        for (int c : codici)
            s->select(finestra->Modello(3).index(Riga(3, QString::number(c)), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    seleziona({1, 2});
    finestra->PSB_VisiteMultipleDipendenti->click();
    EXPECT_EQ(aperti, (QStringList{u"modo 2 1 1"_qs, u"1:1,2"_qs}));
    a.Messaggi().Pulisci();
    seleziona({1, 3});
    finestra->VisiteMultipleDipendenti();
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_TRUE(a.Messaggi().Messaggi()[0].testo.startsWith(u"I dipendenti selezionati NON hanno tutti la stessa mansione."_qs));
    EXPECT_EQ(a.Messaggi().Messaggi()[0].dettagli, u"NERI LUCA MAGAZZINIERE\r\nROSSI MARIO SALDATORE"_qs);
    EXPECT_EQ(aperti.size(), 2);
}

} // namespace
