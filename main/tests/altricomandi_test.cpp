/*
 * Drives the main window as a user would, clicking the tabs' buttons and checking which dialogs
 * open, which messages appear and what state the buttons are in. Modal dialogs block the click
 * that opens them, so each test installs its handlers first, and the handlers close the dialogs to
 * let the test go on. The tests share the fixture's recorded messages, which are cleared between
 * steps so that an expectation sees only the latest command. Tab numbers passed to the window
 * start from 1, with the employees at 3.
 */
#include "main/f_main.h"
#include "main/f_pannellodicontrollo.h"
#include "main/tests/finestramain.h"
#include "shell/start/tests/ambienteavvio.h"

#include "billing/widgets/f_gestionepreventivi.h"
#include "core/ui/f_dlgerrmsg.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/sceltaditest.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Checks that the buttons reach the right command with the right arguments. The two document
// buttons must open their record on the documents page, and the plain edit button must open the
// same employee without it.
TEST_F(Comandi, TabButtonsForwardToTheRecordCommands)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    SelezionaVisita(11);
    finestre.conferma = false;
    test::Controllo<QPushButton>(*finestra, u"PSB_DocDipVis"_qs)->click();
    finestra->VaiAllaScheda(3);
    test::Controllo<QPushButton>(*finestra, u"PSB_DocDip"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"PSB_ModificaDipendente"_qs)->click();
    EXPECT_EQ(finestre.aperte, (QStringList{u"VISITE 11 reparto 5 documenti"_qs, u"DIPENDENTI 1 documenti"_qs,
                                            u"DIPENDENTI 1"_qs}));

    // "Utilità" is the control panel.
    bool pannello = false;
    // Installed before the click, which does not return while the dialog is open; the reject
    // inside ends it.
    AlProssimoDialogo<main::TF_PannelloDiControllo>([&](main::TF_PannelloDiControllo *d) {
        pannello = true;
        d->reject();
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Utilita"_qs)->click();
    EXPECT_TRUE(pannello);
}

// What each tab shows below its list when the window is made: its buttons in their order, their
// captions, and which start hidden ("h") or disabled ("d", without the office interfaces).
TEST_F(Comandi, EachTabHoldsItsButtonsInTheirOrder)
{
    // The window is made without going through Avvia, so the states checked are those it starts
    // with, before a user is set up by the test.
    finestra = std::make_unique<main::TF_Main>();
    finestra->show();
    // Each entry is object name, caption and, if needed, state letters, hidden before disabled:
    // "PSB_StampaQuelm QUELM hd" is a button both hidden and disabled. A new, renamed or moved
    // button must be changed here too.
    const QStringList attesi[] = {
        {u"PSB_AggiornaAzienda Aggiorna h"_qs, u"PSB_ModificaAzienda Modifica"_qs, u"PSB_DocAzi Doc.Azienda"_qs,
         u"PSB_CancellaAzienda Cancella"_qs, u"PSB_StampaFlashAzienda Stampa V."_qs, u"PSB_StampaAzienda Stampa"_qs,
         u"PSB_EspotaDocDipAzienda Esporta Doc. d"_qs, u"PSB_ExpAziXML Esp. Azi. h"_qs,
         u"PSB_ExpAzi Esporta Azi. h"_qs, u"PSB_All3BInail All.3B Inail"_qs,
         u"PSB_CruscottoInviiVeltra Invii Veltra h"_qs, u"PSB_EsportaVisite Esporta Vis. hd"_qs,
         u"PSB_ImportaVisiteVernaqua Importa Vis. h"_qs, u"PSB_UploadAziende Upload"_qs,
         u"PSB_ImportaAzi Imp. Azi."_qs, u"PSB_ImportaDocs Importa Doc."_qs, u"PSB_ImpAziXml Imp. Azi. h"_qs,
         u"PSB_PervinaMelcora Melcora hd"_qs, u"PSB_Allegato3B Alleg. 3B"_qs},
        {u"PSB_AggiornaReparto Aggiorna h"_qs, u"PSB_ModificaReparto Modifica"_qs, u"PSB_CancellaReparto Cancella"_qs},
        {u"PSB_AggiornaDipendente Aggiorna h"_qs, u"PSB_ModificaDipendente Modifica"_qs, u"PSB_DocDip Doc. Dip."_qs,
         u"PSB_CancellaDipendente Cancella"_qs, u"PSB_VisiteMultipleDipendenti Visite Mul."_qs,
         u"PSB_CambiaAziendaDipendente Cambia Az"_qs, u"PSB_CambiaRepartoDipendente Cambia Rep"_qs,
         u"PSB_StampaVeloceDip Stampa V."_qs, u"PSB_StampaDipendente Stampa"_qs,
         u"PSB_StampaDipZoltera Richieste hd"_qs, u"PSB_ImportaDipendenti Imp. Dip."_qs,
         u"PSB_EsportaDipendentiXml Esp.Dip. h"_qs, u"PSB_ImportaDipendentiXml Imp.Dip. h"_qs,
         u"PSB_EsportaDipendentiXls Esp.Dip. hd"_qs, u"PSB_EsportaDipReparto Esp.Dip.R. h"_qs,
         u"PSB_ImpAbbottDrugTest Imp. DrugT h"_qs},
        {u"PSB_AggiornaVisita Aggiorna h"_qs, u"PSB_ModificaVisita Modifica"_qs, u"PSB_DocDipVis Doc. Dip."_qs,
         u"PSB_CancellaVisita Cancella"_qs, u"PSB_VisitaMultiplaVisite Visite Mul."_qs,
         u"PSB_CopiaVisita Copia V.M."_qs, u"PSB_IncollaVisita Incolla V.M."_qs,
         u"PSB_StampaFlashVisita Stampa V. d"_qs, u"PSB_StampaVisita Stampa"_qs, u"PSB_StampaQuelm QUELM hd"_qs,
         u"PSB_UploadVisite Upload h"_qs},
    };
    // Same order as the rows of attesi, since the loop pairs them by index.
    const QString pagine[] = {u"TS_Aziende"_qs, u"TS_Reparti"_qs, u"TS_Dipendenti"_qs, u"TS_Visite"_qs};
    for (int i = 0; i < 4; ++i) {
        QStringList visti;
        // Only direct children are taken, so buttons nested in inner widgets do not count. Qt
        // lists children in the order they were added, which is how the sequence of the buttons is
        // checked.
        for (const QPushButton *p :
             test::Controllo<QWidget>(*finestra, pagine[i])->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            // isHidden is used because isVisible would also be false for the buttons of a page
            // that is not the one on show, whatever their own state.
            const QString stato = QString(p->isHidden() ? u"h"_qs : QString()) + (p->isEnabled() ? u""_qs : u"d"_qs);
            visti.append(p->objectName() + u' ' + p->text() + (stato.isEmpty() ? QString() : u' ' + stato));
        }
        EXPECT_EQ(visti, attesi[i]) << pagine[i].toStdString();
    }
}

// Tries the same button first as a doctor, then as an administrator. The doctor gets one message
// and no dialog; the administrator gets the dialog and no message.
TEST_F(Comandi, QuotesAreForAdministrators)
{
    Crea();
    Avvia(kDottore);
    QList<QWidget *> aperte;
    const auto quando = QuandoModale([&](QWidget *w) {
        // A dialog already in the list is ignored, so a handler called again for the same window
        // does not count it twice.
        if (auto *p = qobject_cast<billing::TF_GestionePreventivi *>(w); p && !aperte.contains(p)) {
            aperte << p;
            EXPECT_EQ(p->parentWidget(), finestra.get());
            p->reject();
        }
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportExport"_qs)->click();
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    Avvia(kAdmin);
    // Drops the refusal given to the doctor, so the last check sees only what the administrator's
    // click produced.
    a.Messaggi().Pulisci();
    // An empty tooltip is expected along with the enabled state: nothing on the button may still
    // speak of a restriction.
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ImportExport"_qs)->isEnabled());
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ImportExport"_qs)->toolTip().isEmpty());
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportExport"_qs)->click();
    EXPECT_EQ(aperte.size(), 1);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
}

// Covers both ways into the multiple-visit dialog: from the visits' tab for one employee, with the
// choice of source, and from the employees' tab for several at once, which requires that they
// share a job role.
TEST_F(Comandi, MultipleVisitsNeedOneSharedJobRole)
{
    // The welders of the workshop are due an audiometry by the department's protocol.
    Crea();
    altra->Esegui(u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (5, 1, 2, 1, 1)"_qs);
    Avvia(kAdmin);
    VaiAlleVisite();
    // Each multiple-visit dialog by its title; the one of several employees is confirmed.
    QStringList aperti;
    const auto quando = QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<forms::TF_VisitaNuovaMultipla *>(w);
        // The property marks a dialog already handled, so its title is recorded and its button
        // clicked only once.
        if (!d || d->property("visto").toBool())
            return;
        d->setProperty("visto", true);
        aperti << test::Controllo<QLabel>(*d, u"L_Titolo"_qs)->text();
        EXPECT_EQ(d->parentWidget(), finestra.get());
        // Only the dialog whose title names the department's protocol is saved; the default one is
        // merely opened and closed.
        if (test::Controllo<QLabel>(*d, u"L_Titolo"_qs)->text().contains(u"Reparto"_qs))
            test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
        // Closes a dialog that was not saved or that is still open after the save; otherwise the
        // click that opened it would never return.
        if (d->isVisible())
            d->reject();
    });
    // Captured by reference in the handler below, so assigning a new value changes the answer
    // given to the next click.
    int scelta = core::PrimaScelta + 1;
    const auto risposte = RispondiScelte([&](const QString &testo, const QStringList &scelte) {
        EXPECT_EQ(testo, u"Tipo di inserimento visite multiple"_qs);
        EXPECT_EQ(scelte.size(), 3);
        return scelta;
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_VisitaMultiplaVisite"_qs)->click();
    // The third caption: this click must open nothing, which is why aperti later holds a single
    // title from the visits' tab.
    scelta = core::PrimaScelta + 2; // Annulla
    Clicca(u"PSB_VisitaMultiplaVisite"_qs);

    finestra->VaiAllaScheda(3);
    QItemSelectionModel *s = test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->selectionModel();
    // Clears the old selection, then adds one whole row per code, so {1, 3} leaves exactly two
    // rows selected even though they are not adjacent.
    const auto seleziona = [&](const QList<int> &codici) {
        s->clearSelection();
        for (int c : codici)
            s->select(finestra->Modello(3).index(Riga(3, QString::number(c)), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    seleziona({1, 2});
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_VisiteMultipleDipendenti"_qs)->click();
    // The first title comes from the default choice, the second from the employees' button. The
    // stored answer still stands at cancel, so the second dialog does not depend on it.
    EXPECT_EQ(aperti, (QStringList{u"Esami importati da Utilità -> Default Visite Multiple"_qs,
                                   u"Esami importati dal Protocollo del Reparto"_qs}));
    // Each employee selected got his own visits in the company of the list (Rossi's told of
    // his new job role on the way), the closing report naming each.
    ASSERT_FALSE(a.Messaggi().Messaggi().isEmpty());
    // Only the last message is checked, because others may come before the closing report.
    EXPECT_EQ(a.Messaggi().Messaggi().back().testo, u"Inserimento visite terminato."_qs);
    EXPECT_EQ(a.Messaggi().Messaggi().back().dettagli,
              u"ROSSI MARIO 30121899: visite inserite 1\r\nVERDI ANNA 30121899: visite inserite 1"_qs);
    a.Messaggi().Pulisci();
    // These two have different job roles, so the command must stop with a single message before
    // any dialog opens.
    seleziona({1, 3});
    Clicca(u"PSB_VisiteMultipleDipendenti"_qs);
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_TRUE(a.Messaggi().Messaggi()[0].testo.startsWith(u"I dipendenti selezionati NON hanno tutti la stessa mansione."_qs));
    // The details pair each employee with the job role, and employee 3 comes before employee 1:
    // the lines follow the names, not the order of selection.
    EXPECT_EQ(a.Messaggi().Messaggi()[0].dettagli, u"NERI LUCA MAGAZZINIERE\r\nROSSI MARIO SALDATORE"_qs);
    // Still the two titles of before, proof that the refused command opened no dialog.
    EXPECT_EQ(aperti.size(), 2);
}

} // namespace
