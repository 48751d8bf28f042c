/*
 * Moves employees to another department or company from the main window's employee grid, then
 * compares the messages, the grid and the DIPENDENTI table. The fixture walks down to the
 * employees, selects rows by code and answers the move dialog from a timer while the click is
 * still waiting. Each test holds that timer for its whole length and changes the answer between
 * clicks through variables captured by reference, such as conferma and intanto. The recorded
 * titles and offers pile up across clicks, so they are cleared before a new count starts.
 */
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "shell/start/tests/ambienteavvio.h"

#include "forms/visit/f_cambiarepartoazienda.h"
#include "services/grigliaaziende.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QComboBox>
#include <QDialog>

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Compared whole with the message shown, so it has to match to the letter.
const QString kPiuDipendenti = u"E' stato selezionato più di un dipendente. Vuoi procedere con lo spostamento di "
                                 "tutti i dipendenti selezionati?"_qs;

// A move is looked at from two sides: Codici() gives what the grid shows, Reparto() what the
// database holds.
class Spostamenti : public Comandi
{
protected:
    // Down to the employees of company 1, department 5.
    void VaiAiDipendenti(int azienda = 1, int reparto = 5)
    {
        // The company grid is searched in its own code column, while the other two grids use
        // Riga's default column. Each tab is entered with the row above it already selected:
        // company, then department, then employees.
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, QString::number(azienda), services::kColonnaCodiceAzienda));
        finestra->VaiAllaScheda(2);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, QString::number(reparto)));
        finestra->VaiAllaScheda(3);
        // Drops whatever the navigation may have said, so that the tests' exact message lists
        // start empty.
        a.Messaggi().Pulisci();
    }
    void SelezionaDipendenti(const QList<int> &codici)
    {
        QItemSelectionModel *s = test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->selectionModel();
        // Select adds to what is already selected, so without this the rows of an earlier call
        // would be moved as well.
        s->clearSelection();
        for (int codice : codici)
            s->select(finestra->Modello(3).index(Riga(3, QString::number(codice)), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Column 0 in the order of the rows, so a comparison with this list checks the sorting too.
    QStringList Codici()
    {
        QStringList c;
        for (int r = 0; r < finestra->Modello(3).rowCount(); ++r)
            c << finestra->Modello(3).Testo(r, 0);
        return c;
    }
    // Answers each move dialog (noting its title), then closes it if still open.
    std::unique_ptr<QTimer> Rispondi(std::function<void(forms::TF_Cambia_Reparto_Azienda &)> risposta)
    {
        return QuandoModale([this, risposta](QWidget *w) {
            auto *d = qobject_cast<forms::TF_Cambia_Reparto_Azienda *>(w);
            // The watcher can meet the same dialog again while it is open; the property marks it
            // as answered, so risposta runs once for each dialog.
            if (!d || d->property("rispostoSpostamento").toBool())
                return;
            // Set before the answer runs, because the clicks in it may let events through and
            // bring the watcher back here.
            d->setProperty("rispostoSpostamento", true);
            dialoghi << d->windowTitle();
            risposta(*d);
            // Still visible means the answer did not confirm. Rejecting it plays the user's cancel
            // and lets the waiting click return.
            if (d->isVisible())
                d->reject();
        });
    }
    static QStringList Voci(const QComboBox *combo)
    {
        QStringList voci;
        for (int i = 0; i < combo->count(); ++i)
            voci << combo->itemText(i);
        return voci;
    }
    qint64 Reparto(int dipendente)
    {
        // Conta returns the number the query yields, here a department code and not a count.
        return Conta(u"SELECT COD_REP FROM DIPENDENTI WHERE COD_DIP = %1"_qs.arg(dipendente));
    }
    QStringList dialoghi;
    // Filled by the tests' own answers, unlike dialoghi, which Rispondi fills.
    QStringList offerti;
};

TEST_F(Spostamenti, DepartmentMovesTakeTheMovedRowsOutOfTheGrid)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti();
    // The rows follow the names and not the codes: GIALLI (4), NERI (3), ROSSI (1), VERDI (2).
    ASSERT_EQ(Codici(), (QStringList{u"4"_qs, u"3"_qs, u"1"_qs, u"2"_qs}));

    // Nothing selected: nothing happens.
    bool conferma = false;
    // Stays armed for the whole test. The company box must be hidden here, since this dialog
    // changes the department only.
    const auto t = Rispondi([&](forms::TF_Cambia_Reparto_Azienda &d) {
        EXPECT_TRUE(test::Controllo<QComboBox>(d, u"MLCB_NuovaAzienda"_qs)->isHidden());
        offerti << Voci(test::Controllo<QComboBox>(d, u"MLCB_NuovoReparto"_qs)).join(u'|');
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_NuovoReparto"_qs), u"Vuoto"_qs);
        // With conferma false the choice is made but not saved, and Rispondi then cancels the
        // dialog.
        if (conferma)
            test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
    });
    test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->selectionModel()->clearSelection();
    Clicca(u"PSB_CambiaRepartoDipendente"_qs);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_TRUE(dialoghi.isEmpty());

    // One: the dialog offers the company's other departments; cancelled, it moves nobody.
    SelezionaDipendenti({2});
    test::Controllo<QPushButton>(*finestra, u"PSB_CambiaRepartoDipendente"_qs)->click();
    // The text before the bar is the empty first entry, so "|Vuoto" stands for two entries. The
    // employee's present department is not offered.
    EXPECT_EQ(offerti, QStringList{u"|Vuoto"_qs});
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(Codici().size(), 4);
    EXPECT_EQ(Reparto(2), 5);
    conferma = true;
    test::Controllo<QPushButton>(*finestra, u"PSB_CambiaRepartoDipendente"_qs)->click();
    // The list was not cleared since the cancelled attempt, so this also shows that cancelling
    // said nothing.
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Cambio reparto ultimato."_qs});
    EXPECT_EQ(Codici(), (QStringList{u"4"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(Reparto(2), 6);

    // Several: the question, then the picker of every department of the company; No or a
    // cancelled picker moves nobody.
    conferma = false;
    offerti.clear();
    dialoghi.clear();
    // The first pass answers No to the question; the second answers Yes but cancels the picker, as
    // conferma is false. Both must leave employees 1 and 4 in department 5.
    for (const int risposta : {core::mbNo, core::mbSi}) {
        SCOPED_TRACE(risposta);
        a.Messaggi().Pulisci();
        a.Messaggi().ImpostaRisposta(risposta);
        SelezionaDipendenti({1, 4});
        Clicca(u"PSB_CambiaRepartoDipendente"_qs);
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{kPiuDipendenti});
        EXPECT_EQ(Codici().size(), 3);
        EXPECT_EQ(Reparto(1), 5);
        EXPECT_EQ(Reparto(4), 5);
    }
    // One title after two passes: the No stopped before the picker.
    EXPECT_EQ(dialoghi, QStringList{u"Cambia Reparto / Azienda del dipendente"_qs});
    // Officina is offered here, though it was left out for the single employee.
    EXPECT_EQ(offerti, QStringList{u"|Officina|Vuoto"_qs});
    conferma = true;
    a.Messaggi().Pulisci();
    // No new reply is set for the question, as the loop ended on mbSi.
    SelezionaDipendenti({1, 4});
    Clicca(u"PSB_CambiaRepartoDipendente"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kPiuDipendenti, u"Cambio reparto ultimato."_qs}));
    EXPECT_EQ(Codici(), QStringList{u"3"_qs});
    EXPECT_EQ(Reparto(1), 6);
    EXPECT_EQ(Reparto(4), 6);
    // Employee 3 was never selected and must stay where it was.
    EXPECT_EQ(Reparto(3), 5);
}

TEST_F(Spostamenti, CompanyMovesRewriteTheRows)
{
    Crea();
    // Gives company 3 a department to receive the employees; the queries below look for its code,
    // 8.
    altra->Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (8, 'Magazzino', 3)"_qs);
    Avvia(kAdmin);
    VaiAiDipendenti();
    // The dialog moves the employees to GAMMA's store, dismissing them here; meanwhile the
    // rows change elsewhere, so that what the window reads again shows.
    std::function<void()> intanto;
    const auto t = Rispondi([&](forms::TF_Cambia_Reparto_Azienda &d) {
        offerti << Voci(test::Controllo<QComboBox>(d, u"MLCB_NuovaAzienda"_qs)).join(u'|');
        // The company is chosen before the department, because Magazzino belongs to GAMMA SRL.
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_NuovaAzienda"_qs), u"GAMMA SRL"_qs);
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_NuovoReparto"_qs), u"Magazzino"_qs);
        test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DatAss"_qs)->ImpostaData(QDate::currentDate());
        // The dismissal is dated the day before the new hire, so the two employments do not
        // overlap.
        test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DatLic"_qs)->ImpostaData(QDate::currentDate().addDays(-1));
        // Runs just before saving, so its changes are in the database when the window reads the
        // rows again. It is empty for the first move, and calling an empty std::function would
        // throw.
        if (intanto)
            intanto();
        test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
    });
    SelezionaDipendenti({2});
    test::Controllo<QPushButton>(*finestra, u"PSB_CambiaAziendaDipendente"_qs)->click();
    EXPECT_EQ(offerti, QStringList{u"|BETA SRL|GAMMA SRL"_qs}) << "every other company";
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Cambio azienda ultimato."_qs});
    // The old code still finds a row, now marked as dismissed, while the next query finds the
    // employee at the new company by name.
    const int verdi = Riga(3, u"2"_qs);
    ASSERT_GE(verdi, 0) << "the moved employee stays in the grid, dismissed";
    EXPECT_EQ(finestra->Modello(3).Testo(verdi, 3), u"LICENZIATO"_qs);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = 3 AND COD_REP = 8 AND NOM_DIP = 'VERDI ANNA'"_qs),
              1);

    // Several: only the last-visit columns are read again.
    intanto = [&] {
        altra->Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = 'NON RISCRITTO' WHERE COD_DIP IN (1, 4)"_qs);
        altra->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (20, 4, 1, 1, '%1')"_qs.arg(
            QDate::currentDate().toString(Qt::ISODate)));
    };
    a.Messaggi().Pulisci();
    a.Messaggi().ImpostaRisposta(core::mbSi);
    SelezionaDipendenti({1, 4});
    Clicca(u"PSB_CambiaAziendaDipendente"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kPiuDipendenti, u"Cambio azienda ultimato."_qs}));
    // VERDI ANNA from the first move plus the two of this one. Names are left out of the query
    // because intanto has just changed them.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = 3 AND COD_REP = 8"_qs), 3);
    const int gialli = Riga(3, u"4"_qs);
    ASSERT_GE(gialli, 0);
    // The date is stored in ISO form and shown as day, month and year. Finding it proves the row
    // was read again, which gives the next check its meaning.
    EXPECT_EQ(finestra->Modello(3).Testo(gialli, 6), QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
    EXPECT_NE(finestra->Modello(3).Testo(gialli, 1), u"NON RISCRITTO"_qs) << "only the last-visit columns";
}

TEST_F(Spostamenti, ACompanyOnThePortableCopyRefusesMoves)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti(2, 7);
    // Rispondi still closes a dialog that should not have come, so a failure is reported and the
    // test does not hang.
    const auto t = Rispondi([](forms::TF_Cambia_Reparto_Azienda &) { ADD_FAILURE() << "no dialog"; });
    const QString esportata = u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;
    Clicca(u"PSB_CambiaAziendaDipendente"_qs);
    Clicca(u"PSB_CambiaRepartoDipendente"_qs);
    // The same text twice, one for each button.
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{esportata, esportata}));
}

} // namespace
