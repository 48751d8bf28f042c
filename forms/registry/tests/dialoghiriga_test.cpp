/*
 * Exercises the dialogs that edit one record at a time: a risk, an exam of the surveillance
 * programme or a vaccination, as reached from visits, employees and departments. The tests open a
 * dialog either through an Apri function, with a SulDialogo callback prepared beforehand to
 * operate the modal window, or by building it directly and reading its controls without showing
 * it. In the first case results are read from the record passed in, which must change on a
 * confirmed save and stay untouched when a required choice is missing. The fixture supplies the
 * lookup tables, a department with a noise default and a recorder for messages.
 */
#include "core/base/interruttori.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::SulDialogo;

namespace {

class DialoghiRiga : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // tabelle is read at each query and not copied, so setting it at the start of a test body,
        // before a dialog is built, is enough to grant the permission.
        test::AccendiInterruttori(
            [this](core::Interruttore i) { return tabelle && i == core::Interruttore::ModificaTabelleConsentita; });
        // Visit 100 leads to employee 10, whose department 5 has the noise default 85. Visit 101
        // names employee 99, who has no row, so no default can be found from it. Rumore continuo
        // is in mixed case while the risk added in a later test is in capitals, so the noise
        // button is tried with both.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'RISCHI DIPENDENTE', 1, 'Rumore continuo', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'RISCHI DIPENDENTE', 2, 'POLVERI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, 'UNITA MISURA RISCHI', 1, 'dB(A)', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'UNITA MISURA TEMPO', 1, 'ORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (6, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (7, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (8, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Edile Srl');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, DEF_VAL_RUM) VALUES (5, 1, 'Officina', '85');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (10, 1, 5, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (100, 1, 10);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (101, 1, 99);
)SQL"_qs);
    }
    void TearDown() override { test::SpegniInterruttori(); }

    // A stored risk row: noise, 80 dB(A) for 8 hours, with a note.
    template<class R> static void riempi(R &r)
    {
        // The owner codes are not set here: the visit and employee cases add them, and the
        // department case does without.
        r.SetCOD_RIS(1);
        r.SetUMI_RIS(1);
        r.SetVAL_RIS(u"80"_qs);
        r.SetUMI_TEM(1);
        r.SetVAL_TEM(8);
        r.SetNOT_RIS(u"nota"_qs);
    }
    // Joins the six fields in a fixed order that the expected string of the test must follow; a
    // row fresh from riempi gives 1,1,80,1,8,nota.
    template<class R> static QString valori(const R &r)
    {
        return QStringList{QString::number(r.GetCOD_RIS()), QString::number(r.GetUMI_RIS()), r.GetVAL_RIS(),
                           QString::number(r.GetUMI_TEM()), QString::number(r.GetVAL_TEM()), r.GetNOT_RIS()}
            .join(u',');
    }

    bool tabelle = false;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(DialoghiRiga, RiskRowOfEachLevelShowsItsValuesAndTakesTheNoiseDefaultOfItsLevel)
{
    struct Caso {
        const char *nome;
        std::function<QString()> apri; // opens the dialog on a stored row; the row's values after
        bool idoneita;
        QString valoreDopoD;
    };
    // The inner lambda runs after visita has returned, so it copies codiceVisita instead of
    // referring to it. Two flag letters follow the common values: P or - for IDO_PRZ, N or - for
    // NON_IDO.
    const auto visita = [this](int codiceVisita) {
        return [this, codiceVisita] {
            records::TR_Vis_Rischio r(core::tstrUpdate, db());
            riempi(r);
            r.SetCOD_VIS(codiceVisita);
            r.SetCOD_AZI(1);
            r.SetIDO_PRZ(true);
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
            // giving a QString cannot do.
            EXPECT_TRUE(ApriRischioVisita(r));
            return valori(r) + (r.GetIDO_PRZ() ? u",P"_qs : u",-"_qs) + (r.GetNON_IDO() ? u"N"_qs : u"-"_qs);
        };
    };
    const auto reparto = [this](const QString &rumore) {
        return [this, rumore] {
            records::TR_Rep_Man_Ris r(core::tstrUpdate, db());
            riempi(r);
            EXPECT_TRUE(ApriRischioReparto(r, rumore));
            return valori(r);
        };
    };
    // An absent default and an empty one differ: for visit 101 nothing is found and the box keeps
    // 80, whereas the empty department default replaces 80 with an empty text.
    const QList<Caso> casi = {
        {"visit", visita(100), true, u"85"_qs},
        {"visit of an employee not stored", visita(101), true, u"80"_qs},
        {"employee",
         [this] {
             records::TR_Dip_Ris r(core::tstrUpdate, db());
             riempi(r);
             r.SetCOD_DIP(10);
             r.SetCOD_AZI(1);
             EXPECT_TRUE(ApriRischioDipendente(r));
             return valori(r);
         },
         false, u"85"_qs},
        {"department", reparto(u"90"_qs), false, u"90"_qs},
        {"department with an empty default", reparto({}), false, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Captures c by reference, which holds since the callback runs inside c.apri(), within the
        // same pass of the loop.
        const auto timer = SulDialogo<TF_VisitaRischi>([&](TF_VisitaRischi &d) {
            EXPECT_EQ(d.windowTitle(), u"Rischi del dipendente"_qs);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs)->currentText(), u"Rumore continuo"_qs);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_UnitaMisuraRischio"_qs)->currentText(), u"dB(A)"_qs);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_UnitaMisuraTempo"_qs)->currentText(), u"ORE"_qs);
            EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreRischio"_qs)->text(), u"80"_qs);
            EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs)->text(), u"8"_qs);
            EXPECT_EQ(test::Controllo<core::TML_Memo>(d, u"MLM_Note"_qs)->toPlainText(), u"nota"_qs);
            // The boxes for IDO_PRZ and NON_IDO show for visit rows alone. isVisible() can be
            // asked here because the dialog is on screen.
            EXPECT_EQ(test::Controllo<core::TML_CheckBox>(d, u"MLChB_IdoPrz"_qs)->isVisible(), c.idoneita);
            EXPECT_EQ(test::Controllo<core::TML_CheckBox>(d, u"MLChB_NonIdo"_qs)->isVisible(), c.idoneita);
            if (c.idoneita) {
                EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_IdoPrz"_qs)->isChecked());
                test::Controllo<core::TML_CheckBox>(d, u"MLChB_NonIdo"_qs)->setChecked(true);
            }
            ASSERT_TRUE(test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->isVisible());
            test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->click();
            EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreRischio"_qs)->text(), c.valoreDopoD);
            // An empty time is stored as 0.
            test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs)->clear();
            // The surrounding blanks and the newline are there to be trimmed: the row must end up
            // with "nuova nota".
            test::Controllo<core::TML_Memo>(d, u"MLM_Note"_qs)->setPlainText(u"  nuova nota \n"_qs);
            test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
        });
        // For visit 100 this reads 1,1,85,1,0,nuova nota,PN: the value set by the button, the
        // emptied time as 0, the trimmed note, P from the stored row and N from the box ticked
        // above. For the empty department default it is 1,1,,1,0,nuova nota.
        const QString attesi = u"1,1,"_qs + c.valoreDopoD + u",1,0,nuova nota"_qs
            + (c.idoneita ? u",PN"_qs : QString());
        EXPECT_EQ(c.apri(), attesi);
    }
    // An empty risk value and an empty time are accepted without a message.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(DialoghiRiga, NoiseButtonFollowsTheChosenRiskAndTheTimeTakesDigitsOnly)
{
    // Built directly and not shown, so the checks below use isHidden(), which tells a control's
    // own setting even when its window is not on screen.
    TF_VisitaRischi d(false, [] { return std::optional<QString>(u"85"_qs); });
    ASSERT_TRUE(d.Carica());
    EXPECT_TRUE(test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->isHidden());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs)->text(), u"0"_qs);
    // With tabelle false the button that adds a risk is hidden, while the two serving the value
    // box stay: a risk value can be added or picked without that permission.
    EXPECT_TRUE(test::Controllo<QToolButton>(d, u"SB_AddRischio"_qs)->isHidden());
    EXPECT_FALSE(d.SpeedButton1->isHidden());
    EXPECT_FALSE(test::Controllo<QToolButton>(d, u"SB_AddVR"_qs)->isHidden());
    test::ScegliTesto(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs), u"Rumore continuo"_qs);
    EXPECT_FALSE(test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->isHidden());
    test::ScegliTesto(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs), u"POLVERI"_qs);
    EXPECT_TRUE(test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->isHidden());

    // The box starts at 0, which is cleared so that the result comes from the typed keys alone.
    // keyClicks() sends key events, which setText() would bypass; the letter and the minus are
    // refused, so 1a2- leaves 12.
    test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs)->clear();
    QTest::keyClicks(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs), u"1a2-"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreTempo"_qs)->text(), u"12"_qs);
}

TEST_F(DialoghiRiga, AddButtonsFollowThePermissionAndANewRiskIsSelected)
{
    tabelle = true;
    // No source for the default is passed: the last check on this dialog shows that the noise
    // button depends on the chosen risk, not on a default being available.
    TF_VisitaRischi d(false, {});
    ASSERT_TRUE(d.Carica());
    for (QToolButton *b : {test::Controllo<QToolButton>(d, u"SB_AddRischio"_qs), test::Controllo<QToolButton>(d, u"SB_AddUMR"_qs), test::Controllo<QToolButton>(d, u"SB_AddUMT"_qs)})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    const auto timer = SulDialogo<core::TF_Tabelle>([](core::TF_Tabelle &f) {
        test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"RUMORE IMPULSIVO"_qs);
        test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    });
    d.SB_AddRischioClick();
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs)->currentText(), u"RUMORE IMPULSIVO"_qs);
    // Codes 1 and 2 are taken in RISCHI DIPENDENTE, so the new entry gets 3. The count is also 3
    // because this list has no empty item.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs)->currentData().toInt(), 3);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Rischio"_qs)->count(), 3);
    EXPECT_FALSE(test::Controllo<QToolButton>(d, u"SB_DefValRumoreReparto"_qs)->isHidden());

    TF_PrgSrvSan p(true);
    EXPECT_FALSE(test::Controllo<QToolButton>(p, u"SB_AddEsame"_qs)->isHidden());
    EXPECT_FALSE(test::Controllo<QToolButton>(p, u"SB_AddPeriodicita"_qs)->isHidden());
}

TEST_F(DialoghiRiga, TheValueBoxTakesANewRiskValueOrOneFromTheList)
{
    // The common seed has no VALORI RISCHI entry, so one is added for the pick from the list
    // further down.
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9, 'VALORI RISCHI', 1, 'BASSO', 'S')"_qs);
    TF_VisitaRischi d(false, {});
    ASSERT_TRUE(d.Carica());
    {
        const auto timer = SulDialogo<core::TF_Tabelle>([](core::TF_Tabelle &f) {
            test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"MEDIO"_qs);
            test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        });
        d.SB_AddVRClick();
    }
    // The new entry's description, not its code, goes into the box. The two rows counted next are
    // BASSO and MEDIO.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreRischio"_qs)->text(), u"MEDIO"_qs);
    EXPECT_EQ(t.Conta(u"TABELLE WHERE TABELLA = 'VALORI RISCHI'"_qs), 2);

    // Emptied so that BASSO must come from the list and no trace of MEDIO can remain in the box.
    test::Controllo<core::TML_Edit>(d, u"MLE_ValoreRischio"_qs)->clear();
    const auto timer = SulDialogo<core::TF_Seleziona>([](core::TF_Seleziona &f) {
        EXPECT_EQ(f.windowTitle(), u"Valore rischio"_qs);
        for (int i = 0; i < test::Controllo<QListWidget>(f, u"ChLB_Elenco"_qs)->count(); ++i)
            if (test::Controllo<QListWidget>(f, u"ChLB_Elenco"_qs)->item(i)->text() == u"BASSO"_qs)
                test::Controllo<QListWidget>(f, u"ChLB_Elenco"_qs)->item(i)->setCheckState(Qt::Checked);
        test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    });
    d.SpeedButton1Click();
    EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_ValoreRischio"_qs)->text(), u"BASSO"_qs);
    EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(DialoghiRiga, MissingChoicesAreToldAndLeaveTheRowAsItWas)
{
    struct Caso {
        const char *nome;
        std::function<bool()> apri;
        std::function<void(DialogoConferma &)> scegli;
        QString messaggio;
    };
    // The cases reach these rows by reference, and vaccino is opened twice; that works because a
    // refused confirmation leaves it unset, as the last checks confirm.
    records::TR_Dip_Ris rischio(core::tstrInsert, db());
    records::TR_Dip_Prg_Srv_San esame(core::tstrInsert, db());
    records::TR_Rep_Man_Prg_Srv_San esameReparto(core::tstrInsert, db());
    records::TR_Dip_Vaccinazioni vaccino(core::tstrInsert, db());
    const auto nulla = [](DialogoConferma &) {};
    const QList<Caso> casi = {
        {"risk", [&] { return ApriRischioDipendente(rischio); }, nulla, u"Rischio non impostato.\r\n"_qs},
        {"programme", [&] { return ApriPrgSrvSanDipendente(esame); }, nulla,
         u"Esame non impostato.\r\nPeriodicità non impostata.\r\n"_qs},
        {"programme without periodicity", [&] { return ApriPrgSrvSanReparto(esameReparto); },
         [](DialogoConferma &d) {
             // The cast is unchecked: scegli must be paired with an apri that opens this very
             // dialog type.
             auto &p = static_cast<TF_PrgSrvSan &>(d);
             test::ScegliTesto(test::Controllo<QComboBox>(p, u"MLCB_Esame"_qs), u"AUDIOMETRIA"_qs);
         },
         u"Periodicità non impostata.\r\n"_qs},
        {"vaccination", [&] { return ApriVaccinazioneDipendente(vaccino); }, nulla,
         u"Vaccinazione non impostata.\r\nObbligatorietà non impostata.\r\n"_qs},
        {"the empty vaccination", [&] { return ApriVaccinazioneDipendente(vaccino); },
         [](DialogoConferma &d) {
             auto &v = static_cast<TF_GestioneRepartoVaccinazione &>(d);
             // Data 0 is the empty entry. An item is then selected, yet it counts as no
             // vaccination; with MLCB_Obbligatorieta set to 1, just one of the two complaints
             // remains.
             test::ScegliDato(test::Controllo<QComboBox>(v, u"MLCB_Vaccinazione"_qs), 0);
             test::ScegliDato(test::Controllo<core::TML_ComboBox>(v, u"MLCB_Obbligatorieta"_qs), 1);
         },
         u"Vaccinazione non impostata.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The recorder keeps messages across passes, and the size check below expects exactly one.
        messaggi.Pulisci();
        // Starts false so that a callback that did not run also fails the test. It is set between
        // the confirm and the cancel, since the refused confirm must leave the dialog open and the
        // cancel then closes it.
        bool aperto = false;
        const auto timer = SulDialogo<DialogoConferma>([&](DialogoConferma &d) {
            c.scegli(d);
            // The dialogs name their commands apart: their common base's pointers reach them.
            d.I_Conferma->click();
            aperto = d.isVisible();
            d.I_Annulla->click();
        });
        EXPECT_FALSE(c.apri());
        EXPECT_TRUE(aperto);
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi()[0].testo, c.messaggio);
        EXPECT_EQ(messaggi.Messaggi()[0].tipo, core::TipoMessaggio::Informazioni);
    }
    EXPECT_EQ(rischio.GetCOD_RIS(), 0);
    // AUDIOMETRIA (code 2) had been chosen for this row, yet it still holds 0: a choice does not
    // reach the row unless the confirmation succeeds.
    EXPECT_EQ(esameReparto.GetCOD_ESA(), 0);
    EXPECT_EQ(vaccino.GetCOD_VAC(), 0);
}

TEST_F(DialoghiRiga, ProgrammeRowsKeepTheVisitKindExceptForTheMedicalVisit)
{
    struct Caso {
        const char *nome;
        int esame;
        bool visitaVisibile;
        QString sceltaVisita; // chosen when the list shows
        int tipoDopo;
    };
    // Exam 1 is VISITA MEDICA: the list of visit kinds is hidden and saving turns the stored 2
    // into 0. Exam 2 shows 2 as Periodica, and choosing Preventiva stores 1.
    const QList<Caso> casi = {
        {"medical visit", 1, false, {}, 0},
        {"another exam", 2, true, u"Preventiva"_qs, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        records::TR_Dip_Prg_Srv_San r(core::tstrUpdate, db());
        r.SetCOD_ESA(c.esame);
        r.SetCOD_SCA(1);
        r.SetTIP_VIM(2);
        const auto timer = SulDialogo<TF_PrgSrvSan>([&](TF_PrgSrvSan &d) {
            EXPECT_EQ(d.windowTitle(), u"Esame del programma di sorveglianza sanitaria"_qs);
            EXPECT_EQ(test::Controllo<QComboBox>(d, u"MLCB_Periodicita"_qs)->currentText(), u"ANNUALE"_qs);
            EXPECT_EQ(test::Controllo<QLabel>(d, u"L_VisMed"_qs)->isVisible(), c.visitaVisibile);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_VisMed"_qs)->isVisible(), c.visitaVisibile);
            if (c.visitaVisibile) {
                EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_VisMed"_qs)->currentText(), u"Periodica"_qs);
                test::ScegliTesto(test::Controllo<core::TML_ComboBox>(d, u"MLCB_VisMed"_qs), c.sceltaVisita);
            }
            test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_Periodicita"_qs), u"BIENNALE"_qs);
            test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
        });
        ASSERT_TRUE(ApriPrgSrvSanDipendente(r));
        EXPECT_EQ(r.GetCOD_ESA(), c.esame);
        EXPECT_EQ(r.GetCOD_SCA(), 2);
        EXPECT_EQ(r.GetTIP_VIM(), c.tipoDopo);
    }

    // A visit row has no visit kind: a new one takes the chosen exam and periodicity.
    records::TR_Vis_Prg_Srv_San v(core::tstrInsert, db());
    const auto timer = SulDialogo<TF_PrgSrvSan>([](TF_PrgSrvSan &d) {
        EXPECT_FALSE(test::Controllo<core::TML_ComboBox>(d, u"MLCB_VisMed"_qs)->isVisible());
        // The index is -1 and not 0: a new row starts with no exam selected, so the first entry is
        // not taken by default.
        EXPECT_EQ(test::Controllo<QComboBox>(d, u"MLCB_Esame"_qs)->currentIndex(), -1);
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_Esame"_qs), u"AUDIOMETRIA"_qs);
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_Periodicita"_qs), u"ANNUALE"_qs);
        test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
    });
    ASSERT_TRUE(ApriPrgSrvSanVisita(v));
    EXPECT_EQ(v.GetCOD_ESA(), 2);
    EXPECT_EQ(v.GetCOD_SCA(), 1);
}

TEST_F(DialoghiRiga, VaccinationListsAreSortedAndAStoredRowIsShown)
{
    records::TR_Rep_Man_Vac r(core::tstrUpdate, db());
    r.SetCOD_VAC(3);
    r.SetTIP_OBB(2);
    const auto timer = SulDialogo<TF_GestioneRepartoVaccinazione>([](TF_GestioneRepartoVaccinazione &d) {
        EXPECT_EQ(d.windowTitle(), u"Reparto -> Vaccinazione"_qs);
        QStringList vaccini;
        for (int i = 0; i < test::Controllo<QComboBox>(d, u"MLCB_Vaccinazione"_qs)->count(); ++i)
            vaccini << test::Controllo<QComboBox>(d, u"MLCB_Vaccinazione"_qs)->itemText(i);
        // The empty entry comes first, then the names sorted without regard to case: Antitetanica
        // falls between AntiRosolia and AntiTifica, whereas a case-sensitive order would put it
        // last.
        EXPECT_EQ(vaccini,
                  (QStringList{QString(), u"AntiCOVID-19"_qs, u"AntiDifterite"_qs, u"AntiEpatite A"_qs,
                               u"AntiEpatite B"_qs, u"AntiMorbillo"_qs, u"AntiParotite"_qs, u"AntiRosolia"_qs,
                               u"Antitetanica"_qs, u"AntiTifica"_qs, u"AntiVaricella"_qs}));
        EXPECT_EQ(test::Controllo<QComboBox>(d, u"MLCB_Vaccinazione"_qs)->currentText(), u"AntiEpatite B"_qs);
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Obbligatorieta"_qs)->currentText(), u"Raccomandata"_qs);
        test::ScegliTesto(test::Controllo<QComboBox>(d, u"MLCB_Vaccinazione"_qs), u"AntiCOVID-19"_qs);
        test::ScegliTesto(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Obbligatorieta"_qs), u"Obbligatoria"_qs);
        test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
    });
    ASSERT_TRUE(ApriVaccinazioneReparto(r));
    // AntiCOVID-19 is the second item but has code 10, so the row receives the code tied to the
    // item and not its position.
    EXPECT_EQ(r.GetCOD_VAC(), 10);
    EXPECT_EQ(r.GetTIP_OBB(), 1);
}

} // namespace
