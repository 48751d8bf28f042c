/*
 * Checks the department window from opening to saving, mostly against department 4 of the shared
 * data. Tests change the window through its buttons, answer row dialogs with timers, and compare
 * the grids with what is stored. Edits stay in the window's lists until I_ConfermaClick writes the
 * department and its child rows together; cancelling or a failed write must leave the database as
 * it was. Figli() turns the five child tables into one string, so a before and after comparison
 * covers them in one step. The last test builds the related windows for a layout check.
 */
#include "core/base/interruttori.h"
#include "core/db/script.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_mansioniesamiscadenze.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/f_repartomansioni.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "forms/registry/tests/reparto_dati.h"
#include "forms/registry/tests/sceltaprotocollo.h"
#include "records/company/mansionireparto.h"
#include "records/company/protocolli.h"
#include "records/company/reparto.h"
#include "tests/support/controllolayout.h"
#include "tests/support/interruttoridiprova.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Scegli;
using namespace vorkan::records;

namespace {

// Adds to the shared base what these tests repeat: a new record, a job role added through its
// dialog, and text forms of the grids and child tables.
class FinestraReparto : public test::ProvaReparto
{
protected:
    std::unique_ptr<TR_Reparto> Nuovo()
    {
        // The record starts in the insert state with its company already set, since the tests
        // never enter a company in the window.
        auto r = std::make_unique<TR_Reparto>(core::tstrInsert, db());
        r->SetCOD_AZI(1);
        return r;
    }
    // The job role added by name in the window's job-role dialog.
    static void AggiungiMansione(TF_Reparto &f, const QString &mansione)
    {
        // The click returns after the dialog has closed, so the timer lives long enough and
        // callers can check the grids at once. The role's defaults are loaded by the same click,
        // and any message about missing ones is recorded by then.
        const auto timer = test::SulDialogo<TF_GestioneRepartoMansioneSingola>([mansione](auto &d) {
            Scegli(d.MLCB_Mansione, mansione);
            d.I_Conferma->click();
        });
        f.SB_AddMansione->click();
    }
    static QStringList Griglia(const QTableWidget *g)
    {
        QStringList righe;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList celle;
            // A cell that was never filled has no item and counts as empty text. Cells are joined
            // with | and not with commas, because values such as 2,5 contain one.
            for (int c = 0; c < g->columnCount(); ++c)
                celle << (g->item(r, c) ? g->item(r, c)->text() : QString());
            righe << celle.join(u'|');
        }
        return righe;
    }
    // The department's child rows, table by table.
    QString Figli(int reparto)
    {
        // Department 4 as first stored gives
        // "1,1|1,100,1,P;1,101,5,R|1,5,0,85,4,rumore|1,T,O|1,saldatura a filo". A table without
        // rows leaves nothing between its bars, and the ORDER BY clauses make the string
        // independent of the order of insertion.
        const QString c = QString::number(reparto);
        return Tabella(u"SELECT COD_MAN, COD_AZI FROM REP_MANSIONI WHERE COD_REP = "_qs + c + u" ORDER BY 1"_qs) + u'|'
            + Tabella(u"SELECT COD_MAN, COD_ESA, COD_SCA, TIP_VIM FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = "_qs + c
                      + u" ORDER BY 1, 2"_qs)
            + u'|'
            + Tabella(u"SELECT COD_MAN, COD_RIS, UMI_RIS, VAL_RIS, VAL_TEM, NOT_RIS FROM REP_MAN_RIS WHERE COD_REP = "_qs
                      + c + u" ORDER BY 1, 2"_qs)
            + u'|'
            + Tabella(u"SELECT COD_MAN, COD_VAC, TIP_OBB FROM REP_MAN_VAC WHERE COD_REP = "_qs + c + u" ORDER BY 1, 2"_qs)
            + u'|' + Tabella(u"SELECT COD_MAN, DES_MAN FROM REP_MAN_DES WHERE COD_REP = "_qs + c + u" ORDER BY 1"_qs);
    }
};

TEST_F(FinestraReparto, NewDepartmentTakesTheJobRoleDefaultsAndIsStoredWithEveryRow)
{
    auto r = Nuovo();
    auto f = Apri(*r);
    // The window is never shown in this test, so isVisible would be false in any case. isVisibleTo
    // tells whether the field would appear with its window.
    EXPECT_FALSE(f->E_Codice->isVisibleTo(f.get()));
    EXPECT_EQ(f->E_Codice->text(), u"0"_qs);
    EXPECT_EQ(f->MLCB_Stabilimento->count(), 2);
    EXPECT_EQ(f->LB_Mansioni->count(), 0);

    f->MLE_Nome->setText(u"VERNICIATURA"_qs);
    f->MLCB_Stabilimento->setCurrentIndex(f->MLCB_Stabilimento->findData(2));
    // The department's default values are entered before the job role is added, because the risks
    // take them at that moment: RUMORE gets 90 and the hand-arm vibration gets 2,5.
    f->MLE_DefValRumore->setText(u"90"_qs);
    f->MLE_DefValVibrMB->setText(u"2,5"_qs);
    AggiungiMansione(*f, u"SALDATORE"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(f->LB_Mansioni->currentItem()->text(), u"SALDATORE"_qs);
    // Periodicity BIENNALE comes from the job-role table, as a new department has no rows of its
    // own.
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan), (QStringList{u"VISITA MEDICA|BIENNALE|-"_qs, u"AUDIOMETRIA|A CHIAMATA|Periodica"_qs}));
    EXPECT_EQ(Griglia(f->ASG_Rischi),
              (QStringList{u"RUMORE|Lex dB(A)|90|||"_qs, u"VIBRAZIONI MANO BRACCIO|m/sec2|2,5|||"_qs}));
    EXPECT_EQ(Griglia(f->ASG_Vaccinazioni), (QStringList{u"AntiEpatite B|Raccomandata"_qs}));
    // The memo is not left before confirming, so the confirmation itself has to collect its text.
    f->MLM_DesMan->setPlainText(u"cabina"_qs);

    f->I_ConfermaClick();
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(r->GetCOD_REP(), 11);
    // The record leaves the insert state with the save, so confirming it again updates department
    // 11 and does not add another.
    EXPECT_EQ(r->GetStato(), core::tstrUpdate);
    // The last two pieces, 2 and 5, are the single value 2,5.
    EXPECT_EQ(Tabella(u"SELECT DES_REP, COD_AZI, COD_STA, DEF_VAL_RUM, DEF_VAL_VMB FROM REPARTI WHERE COD_REP = 11"_qs),
              u"VERNICIATURA,1,2,90,2,5"_qs);
    const QString lex = Unita(u"Lex dB(A)"_qs);
    const QString msec = Unita(u"m/sec2"_qs);
    // Units are stored by code. The exposure time that was never entered is written as 0 and the
    // note as empty.
    EXPECT_EQ(Figli(11), u"1,1|1,100,2,P;1,101,5,R|1,5,"_qs + lex + u",90,0,;1,7,"_qs + msec
                             + u",2,5,0,|1,B,R|1,cabina"_qs);

    // Reopened it shows its rows; cancelling writes nothing.
    const QString prima = Figli(11);
    auto g = Apri(*r);
    EXPECT_TRUE(g->E_Codice->isVisibleTo(g.get()));
    EXPECT_EQ(g->E_Codice->text(), u"11"_qs);
    EXPECT_EQ(g->MLCB_Stabilimento->currentData().toInt(), 2);
    EXPECT_EQ(g->LB_Mansioni->count(), 1);
    EXPECT_EQ(Griglia(g->ASG_PrgSrvSan).size(), 2);
    EXPECT_EQ(g->MLM_DesMan->toPlainText(), u"cabina"_qs);
    // Both the name and the job roles are changed before cancelling, so the check covers the
    // department row and its child rows.
    g->MLE_Nome->setText(u"ALTRO"_qs);
    AggiungiMansione(*g, u"MAGAZZINIERE"_qs);
    g->PSB_Annulla->click();
    EXPECT_EQ(g->result(), QDialog::Rejected);
    EXPECT_EQ(Figli(11), prima);
    EXPECT_EQ(Tabella(u"SELECT DES_REP FROM REPARTI WHERE COD_REP = 11"_qs), u"VERNICIATURA"_qs);
}

TEST_F(FinestraReparto, ConfirmationNeedsSiteAndName)
{
    auto r = Nuovo();
    auto f = Apri(*r);
    const qint64 reparti = t.Conta(u"REPARTI"_qs);
    f->I_ConfermaClick();
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // The missing fields are told together, in one message with one line each, site first.
    EXPECT_EQ(messaggi.Testi().front(), u"Stabilimento non impostato.\r\nNome Reparto non impostato.\r\n"_qs);
    f->MLE_Nome->setText(u"X"_qs);
    messaggi.Pulisci();
    f->I_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stabilimento non impostato.\r\n"_qs});
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), reparti);
}

TEST_F(FinestraReparto, JobRolesWithoutDefaultsAndTwiceAreTold)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    AggiungiMansione(*f, u"AUTISTA"_qs);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi().front(),
              u"Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> Prog. Sorv. Sanitaria\".\r\n"
              u"Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> Rischi\".\r\n"
              u"Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> Vaccinazioni\"."_qs);
    // A grid without rows keeps one blank row, here three empty cells.
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan), QStringList{u"||"_qs});
    messaggi.Pulisci();
    AggiungiMansione(*f, u"SALDATORE"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Mansione già presente nel reparto."_qs});
    // The stored role and AUTISTA: the refused second SALDATORE was not added.
    EXPECT_EQ(f->Mansioni().Conta(), 2);
}

TEST_F(FinestraReparto, StoredDepartmentSavedAgainKeepsItsRowsAndDeletingAJobRoleDropsAllOfThem)
{
    // Taken before any window is opened, so it is the state the unchanged save must reproduce.
    const QString prima = Figli(4);
    {
        auto r = Memorizzato();
        auto f = Apri(*r);
        EXPECT_EQ(Griglia(f->ASG_Rischi), QStringList{u"RUMORE||85||4|rumore"_qs});
        f->I_ConfermaClick();
        ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
        // Covers values that the window shows as blank, such as the risk unit 0, which must be
        // written back unchanged.
        EXPECT_EQ(Figli(4), prima);
    }
    auto r = Memorizzato();
    auto f = Apri(*r);
    AggiungiMansione(*f, u"MAGAZZINIERE"_qs);
    // Adding a role makes it the current one, so the role to delete has to be selected again.
    Seleziona(*f, u"SALDATORE"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f->SB_DelMansione->click();
    // Looks at the last message because adding MAGAZZINIERE, which has no default vaccinations,
    // may have recorded one before.
    EXPECT_EQ(messaggi.Testi().last(), u"Sei sicuro di voler cancellare la mansione selezionata?"_qs);
    EXPECT_EQ(f->LB_Mansioni->currentItem()->text(), u"MAGAZZINIERE"_qs);
    f->I_ConfermaClick();
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // Leaving the memo on the selected job role gave it a description row.
    EXPECT_EQ(Figli(4), u"3,1|3,103,1,S|3,6,0,,0,||3,"_qs);
}

TEST_F(FinestraReparto, RowsFromTheStoredDepartmentAndTheRowDialogsKeepOneRowPerKey)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    // The stored exposure comes back with the risk.
    ASSERT_TRUE(f->CaricaRischiDaReparto(1));
    EXPECT_EQ(Griglia(f->ASG_Rischi), QStringList{u"RUMORE||85||4|rumore"_qs});
    // Role 3 is not part of department 4, so there is nothing to load and the answer is false.
    EXPECT_FALSE(f->CaricaProtocolloDaReparto(3));

    // A pair, a risk and a vaccine the job role has already are not added twice.
    int aperti = 0;
    {
        const auto timer = test::SulDialogo<TF_PrgSrvSan>([&](TF_PrgSrvSan &d) {
            ++aperti;
            Scegli(d.MLCB_Esame, u"VISITA MEDICA"_qs);
            Scegli(d.MLCB_Periodicita, u"ANNUALE"_qs);
            d.I_Conferma->click();
        });
        f->SB_AddPrgSrvSan->click();
    }
    {
        // The department's noise default reaches the risk dialog.
        const auto timer = test::SulDialogo<TF_VisitaRischi>([&](TF_VisitaRischi &d) {
            ++aperti;
            d.SB_DefValRumoreReparto->click();
            EXPECT_EQ(d.MLE_ValoreRischio->text(), u"87"_qs);
            Scegli(d.MLCB_Rischio, u"RUMORE"_qs);
            d.I_Conferma->click();
        });
        f->SB_AddRischio->click();
    }
    {
        const auto timer = test::SulDialogo<TF_GestioneRepartoVaccinazione>([&](TF_GestioneRepartoVaccinazione &d) {
            ++aperti;
            Scegli(d.MLCB_Vaccinazione, u"Antitetanica"_qs);
            Scegli(d.MLCB_Obbligatorieta, u"Raccomandata"_qs);
            d.I_Conferma->click();
        });
        f->SB_AddVaccinazione->click();
    }
    // The grids below are expected to be unchanged, which would also hold if no dialog had opened;
    // the count rules that out.
    EXPECT_EQ(aperti, 3);
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan), (QStringList{u"VISITA MEDICA|ANNUALE|-"_qs, u"AUDIOMETRIA|A CHIAMATA|Periodica"_qs}));
    // The stored 85 stays although the dialog was confirmed with 87: the risk is the key and the
    // row already there wins.
    EXPECT_EQ(Griglia(f->ASG_Rischi), QStringList{u"RUMORE||85||4|rumore"_qs});
    // For vaccinations the vaccine alone is the key, so the different obligation chosen in the
    // dialog neither adds a row nor changes the old one.
    EXPECT_EQ(Griglia(f->ASG_Vaccinazioni), QStringList{u"Antitetanica|Obbligatoria"_qs});

    // An edit into a pair already there leaves the first row.
    f->ASG_PrgSrvSan->selectRow(1);
    {
        const auto timer = test::SulDialogo<TF_PrgSrvSan>([&](TF_PrgSrvSan &d) {
            ++aperti;
            EXPECT_EQ(d.MLCB_Esame->currentText(), u"AUDIOMETRIA"_qs);
            Scegli(d.MLCB_Esame, u"VISITA MEDICA"_qs);
            Scegli(d.MLCB_Periodicita, u"ANNUALE"_qs);
            d.I_Conferma->click();
        });
        f->SB_EditPrgSrvSan->click();
    }
    EXPECT_EQ(aperti, 4);
    // Row 1 was turned into the pair of row 0, so the edited row disappears and one row is left.
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan), QStringList{u"VISITA MEDICA|ANNUALE|-"_qs});

    // A standard protocol takes every pair that holds an exam, once.
    t.Esegui(u"INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, ESAME_2, SCADE_2, ESAME_12, SCADE_12, ESAME_15) "
             "VALUES (9, 102, 1, 102, 1, 103, 2, 104)"_qs);
    const auto timer = test::ScegliProtocollo(9);
    messaggi.ImpostaRisposta(core::mbSi);
    f->SB_ProStd->click();
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan),
              (QStringList{u"SPIROMETRIA|ANNUALE|Tutte"_qs, u"ECG|BIENNALE|Tutte"_qs, u"ESAMI EMATICI||Tutte"_qs}));
    f->I_ConfermaClick();
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
}

TEST_F(FinestraReparto, CommandsNeedAJobRoleAndTheMemoNeedsOne)
{
    auto r = Nuovo();
    auto f = Apri(*r);
    // The new department has no job role, so each button has to stop at its message and open no
    // dialog; no timer is there to close one.
    const std::vector<std::pair<QToolButton *, QString>> casi{
        {f->SB_AddPrgSrvSan, u"E' necessario impostare la Mansione."_qs},
        {f->SB_EditPrgSrvSan, u"Nessun esame selezionato."_qs},
        {f->SB_DelPrgSrvSan, u"Nessun esame selezionato."_qs},
        {f->SB_ImportaProgSorvSanDaUtilita, u"E' necessario selezionare una Mansione."_qs},
        {f->SB_ProStd, u"E' necessario selezionare una Mansione."_qs},
        {f->SpeedButton1, u"Selezionare una mansione"_qs},
        {f->SB_AddRischio, u"E' necessario impostare la Mansione."_qs},
        {f->SB_EditRischio, u"Nessun rischio selezionato."_qs},
        {f->SB_ImportaRischiDaUtilita, u"E' necessario selezionare una Mansione."_qs},
        {f->SB_GesRisRep, u"Selezionare una mansione"_qs},
        {f->SB_AddVaccinazione, u"E' necessario impostare la Mansione."_qs},
        {f->SB_EditVaccinazione, u"Nessuna Vaccinazione selezionata."_qs},
        {f->SB_DelVaccinazione, u"Nessuna vaccinazione selezionata."_qs},
        {f->SB_DelMansione, u"Nessuna mansione selezionata."_qs},
    };
    for (const auto &[pulsante, testo] : casi) {
        messaggi.Pulisci();
        pulsante->click();
        // Comparing the whole list also catches a command that tells more than one thing. The
        // button's name is printed because the loop hides which case failed.
        EXPECT_EQ(messaggi.Testi(), QStringList{testo}) << pulsante->objectName().toStdString();
    }
    f->MLM_DesMan->setPlainText(u"nessuna"_qs);
    // Called directly, as leaving the field would do. Without a job role the text has no row to
    // belong to and is dropped.
    f->MLM_DesManUscita();
    EXPECT_EQ(f->Descrizioni().Conta(), 0);
}

TEST_F(FinestraReparto, ManagingTheJobRolesTakesTheRowsOfTheNewOnes)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    // The department's job roles ticked in the job-role list, as they are shown.
    const auto gestisci = [&](const QStringList &spuntate) {
        const auto timer = test::SulDialogo<TF_GestioneRepartoMansioniMultipla>([&](auto &d) {
            test::Spunta(d.ChLB_Mansioni, spuntate);
            d.I_Conferma->click();
        });
        f->SB_GesMansioni->click();
    };
    gestisci({u"SALDATORE"_qs, u"MAGAZZINIERE"_qs});
    EXPECT_EQ(f->LB_Mansioni->count(), 2);
    // Two exams of the role that was already there and one default of the new role: the rows of a
    // role that stays ticked are kept.
    EXPECT_EQ(f->Programma().Conta(), 3);
    Seleziona(*f, u"MAGAZZINIERE"_qs);
    EXPECT_EQ(Griglia(f->ASG_PrgSrvSan), QStringList{u"ECG|ANNUALE|Straordinaria"_qs});
    // Nothing ticked: the department is left without job roles and rows.
    gestisci({});
    EXPECT_EQ(f->LB_Mansioni->count(), 0);
    // Counts cannot be negative, so a sum of 0 means that each of the four lists is empty.
    EXPECT_EQ(f->Programma().Conta() + f->Rischi().Conta() + f->Vaccinazioni().Conta() + f->Descrizioni().Conta(), 0);
}

TEST_F(FinestraReparto, AFailedSaveLeavesTheDatabaseAndTheWindowAsTheyWere)
{
    // Both triggers draw from one generator and refuse the insert that draws 3. Saving department
    // 4 inserts one job role and two exams again, so the third of them fails after others have
    // been written, which is what makes the rollback worth checking. The triggers are created on
    // the module's connection because that is the one that saves.
    EseguiSuModulo(uR"SQL(
CREATE EXCEPTION RIGA_VIETATA 'riga vietata';
CREATE GENERATOR G_PROVA_FIGLI;
SET TERM ^ ;
CREATE TRIGGER REP_MANSIONI_VIETA FOR REP_MANSIONI BEFORE INSERT AS
BEGIN
  IF (GEN_ID(G_PROVA_FIGLI, 1) = 3) THEN EXCEPTION RIGA_VIETATA;
END^
CREATE TRIGGER REP_MAN_PRG_VIETA FOR REP_MAN_PRG_SRV_SAN BEFORE INSERT AS
BEGIN
  IF (GEN_ID(G_PROVA_FIGLI, 1) = 3) THEN EXCEPTION RIGA_VIETATA;
END^
SET TERM ; ^
)SQL"_qs);
    // The name is included because the department row is changed in the same save and must be
    // undone with the child rows.
    const QString prima = Figli(4) + Tabella(u"SELECT DES_REP FROM REPARTI WHERE COD_REP = 4"_qs);
    auto r = Memorizzato();
    auto f = Apri(*r);
    f->MLE_Nome->setText(u"RINOMINATO"_qs);
    f->I_ConfermaClick();
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(messaggi.Messaggi().last().testo, u"Errore durante la memorizzazione dei dati."_qs);
    EXPECT_TRUE(messaggi.Messaggi().last().dettagli.contains(u"riga vietata"_qs))
        << messaggi.Messaggi().last().dettagli.toStdString();
    EXPECT_EQ(Figli(4) + Tabella(u"SELECT DES_REP FROM REPARTI WHERE COD_REP = 4"_qs), prima);
    EXPECT_EQ(f->LB_Mansioni->count(), 1);

    // A new department: the failure leaves it new, cancelling answers false, and once the
    // trigger is gone a second confirmation stores it once.
    EseguiSuModulo(u"SET GENERATOR G_PROVA_FIGLI TO 0;"_qs);
    auto nuovo = Nuovo();
    bool aperta = false;
    {
        const auto timer = test::SuiModali({[&](QWidget *w) {
            auto *g = qobject_cast<TF_Reparto *>(w);
            ASSERT_TRUE(g);
            g->MLE_Nome->setText(u"NUOVO"_qs);
            g->MLCB_Stabilimento->setCurrentIndex(0);
            AggiungiMansione(*g, u"SALDATORE"_qs);
            g->PSB_Conferma->click();
            // Read between the failed confirmation and the cancel, since afterwards the window is
            // closed in either case.
            aperta = g->isVisible();
            g->PSB_Annulla->click();
        }});
        EXPECT_FALSE(ApriReparto(*nuovo));
    }
    EXPECT_TRUE(aperta);
    // The state must still be insert: marked as stored, the record would make the next save update
    // a row that does not exist.
    EXPECT_EQ(nuovo->GetStato(), core::tstrInsert);
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 1);
    auto g = Apri(*nuovo);
    g->MLE_Nome->setText(u"NUOVO"_qs);
    g->MLCB_Stabilimento->setCurrentIndex(0);
    AggiungiMansione(*g, u"SALDATORE"_qs);
    EseguiSuModulo(u"SET GENERATOR G_PROVA_FIGLI TO 0;"_qs);
    g->I_ConfermaClick();
    EXPECT_NE(g->result(), QDialog::Accepted);
    // With this trigger gone the one on REP_MANSIONI remains, but the failed save has left the
    // generator at 3. The next role draws 4 and passes.
    EseguiSuModulo(u"DROP TRIGGER REP_MAN_PRG_VIETA;"_qs);
    g->I_ConfermaClick();
    ASSERT_EQ(g->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // The failed attempts left no department behind: the count is the original one plus this one.
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 2);
    // The code is read from the record and not assumed, because failed saves may have used up
    // generator values. Two exams show that the repeated confirmations did not double the rows.
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = "_qs
                      + QString::number(nuovo->GetCOD_REP())),
              u"2"_qs);
}

} // namespace

namespace {

// The department window, the job-role protocol editor in both modes and the job-role
// dialogs, every button shown.
TEST_F(FinestraReparto, LayoutOfTheWindows)
{
    // Turns on the one switch that allows changing the tables, so the buttons depending on it are
    // part of the checked layout.
    test::AccendiInterruttori(
        [](core::Interruttore i) { return i == core::Interruttore::ModificaTabelleConsentita; });
    // Each variant is a name and a function that builds the window, so the layout check decides
    // when a window is made. The functions return a value, therefore a failed load is reported
    // with EXPECT and not with ASSERT.
    const QList<test::VarianteFinestra> varianti{
        {u"F_Reparto"_qs,
         [this]() -> std::shared_ptr<QWidget> {
             // Shared ownership lets the deleter below hold a copy of the record. The deleter
             // destroys the window first and releases its copy afterwards, so the window never
             // refers to a record that is gone.
             auto r = std::shared_ptr<TR_Reparto>(Memorizzato());
             auto f = Apri(*r);
             // The window keeps the record: both go together.
             return std::shared_ptr<QWidget>(f.release(), [r](QWidget *w) { delete w; });
         }},
        {u"F_MansioniEsamiScadenzeRischiVaccinazioni"_qs,
         [] {
             auto d = std::make_shared<TF_MansioniEsamiScadenzeRischiVaccinazioni>(true, QStringList{}, 1);
             EXPECT_TRUE(d->Carica());
             return std::shared_ptr<QWidget>(d);
         }},
        {u"F_MansioniEsamiScadenzeRischiVaccinazioni scelta"_qs,
         [] {
             auto d = std::make_shared<TF_MansioniEsamiScadenzeRischiVaccinazioni>(false, QStringList{}, 0);
             EXPECT_TRUE(d->Carica());
             return std::shared_ptr<QWidget>(d);
         }},
        {u"F_GestioneRepartoMansioneSingola"_qs,
         [] {
             auto d = std::make_shared<TF_GestioneRepartoMansioneSingola>();
             EXPECT_TRUE(d->Carica(1));
             return std::shared_ptr<QWidget>(d);
         }},
        {u"F_GestioneRepartoMansioniMultipla"_qs,
         [] {
             auto d = std::make_shared<TF_GestioneRepartoMansioniMultipla>();
             EXPECT_TRUE(d->Carica({1}));
             return std::shared_ptr<QWidget>(d);
         }},
    };
    test::ControllaVarianti(varianti);
    // The switches are set outside the fixture, so they are put back here to keep them from
    // reaching later tests.
    test::SpegniInterruttori();
}

} // namespace
