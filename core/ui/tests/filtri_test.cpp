/*
 * Opens the period, A3 cover, multiple-print and vaccination filters through their entry routines
 * and checks what each dialog shows and what the routine writes back. The tests hand GuidaDialogo
 * two callables: one calls the routine, the other acts on the dialog while it is open. The second
 * must close the dialog, because the routine returns its outcome only then, and the checks after
 * the call read the caller's variables in their final state. Warnings land in the fixture's
 * message recorder, where their exact texts are compared.
 */
#include "core/base/impostazionielencovaccinazioni.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/f_filtro_frontespizio_a3.h"
#include "core/ui/f_filtro_stampe_multiple.h"
#include "core/ui/f_filtrostampaelencovaccinazioni.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tests/guidaseleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::GuidaDialogo;

namespace {

// The recorder is a fixture member, so it exists before the test body opens a dialog. GoogleTest
// builds a new fixture for each test, which keeps one test's messages out of the next one's list.
class FiltriPeriodo : public ::testing::Test
{
protected:
    test::RegistratoreMessaggi messaggi;
};

const QDate kMaggio3(2024, 5, 3);

// Runs the dialog once per row. A period is accepted when both dates are present and the second is
// not before the first, so 3 May to 3 May passes while 3 May to 2 May is refused.
TEST_F(FiltriPeriodo, APeriodNeedsBothDatesInOrder)
{
    const struct {
        const char *nome;
        QDate da, a;
        bool valido;
    } casi[] = {
        {"same day", kMaggio3, kMaggio3, true},
        {"ordered", kMaggio3, kMaggio3.addDays(30), true},
        {"reversed by a day", kMaggio3, kMaggio3.addDays(-1), false},
        {"no from date", {}, kMaggio3, false},
        {"no to date", kMaggio3, {}, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // The recorder lives through all the rows. Without this, the "no from date" row would
        // still hold the message of the "reversed by a day" row, and the one-element comparison
        // below would fail.
        messaggi.Pulisci();
        // These dates appear in no row, so after the call they tell a written result from an
        // untouched one.
        QDate da(2000, 1, 1), a(2000, 12, 31);
        bool rimastoAperto = false;
        const EsitoDialogo esito = GuidaDialogo<TF_Filtro_Da_Data_A_Data>(
            [&] { return ChiediPeriodo(u"Fatture"_qs, u"Dal"_qs, u"Al"_qs, da, a); },
            [&](TF_Filtro_Da_Data_A_Data &f) {
                EXPECT_EQ(f.windowTitle(), u"Fatture"_qs);
                EXPECT_EQ(test::Controllo<QLabel>(f, u"L_DaDataVis"_qs)->text(), u"Dal"_qs);
                // The caller's starting date must already be in the dialog before the row's own
                // dates replace it.
                EXPECT_EQ(f.DaData(), QDate(2000, 1, 1));
                EXPECT_FALSE(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)->isVisible());
                EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(f, u"MLCHB_DocDip"_qs)->isVisible());
                test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DaDataVis"_qs)->ImpostaData(c.da);
                test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataVis"_qs)->ImpostaData(c.a);
                test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                // click() runs the save handler before it returns, so visibility here already
                // tells whether the dialog refused the dates.
                rimastoAperto = f.isVisible();
                // A refused save leaves the dialog open. It has to be cancelled here, otherwise
                // GuidaDialogo finds it again at its next look and fails the test.
                if (rimastoAperto)
                    test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
            });
        EXPECT_EQ(rimastoAperto, !c.valido);
        if (c.valido) {
            EXPECT_EQ(esito, EsitoDialogo::Confermato);
            EXPECT_TRUE(messaggi.Messaggi().isEmpty());
            EXPECT_EQ(da, c.da);
            EXPECT_EQ(a, c.a);
        } else {
            EXPECT_EQ(esito, EsitoDialogo::Annullato);
            // One message covers a reversed period and a missing date alike, and comparing the
            // whole list also proves that it appeared just once.
            EXPECT_EQ(messaggi.Testi(), QStringList{u"Intervallo date non impostate correttamente."_qs});
            // Cancelling after a refused save must leave the caller's dates alone, even though the
            // dialog's fields were changed.
            EXPECT_EQ(da, QDate(2000, 1, 1));
            EXPECT_EQ(a, QDate(2000, 12, 31));
        }
    }
}

TEST_F(FiltriPeriodo, OneDateStartsEmptyAndIsRequired)
{
    // A valid date goes in, yet the dialog is expected to open empty: the user has to enter a
    // date, and the caller's value is not offered as a default.
    QDate data(2000, 1, 1);
    const EsitoDialogo esito = GuidaDialogo<TF_Filtro_Da_Data_A_Data>(
        [&] { return ChiediDataFiltro(u"Data"_qs, u"Alla data"_qs, data); }, [&](TF_Filtro_Da_Data_A_Data &f) {
            // In single-date mode the "from" field carries the date; the "to" field and the
            // company box are hidden.
            EXPECT_TRUE(f.GetSoloData());
            EXPECT_FALSE(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataVis"_qs)->isVisible());
            EXPECT_FALSE(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)->isVisible());
            EXPECT_FALSE(f.DaData().isValid());
            // The first save has no date, so it must warn with a text of its own and stay open.
            // The second one, after the date is set, closes the dialog, so no cancel is needed.
            test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare la data."_qs});
            test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DaDataVis"_qs)->ImpostaData(kMaggio3);
            test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        });
    EXPECT_EQ(esito, EsitoDialogo::Confermato);
    EXPECT_EQ(data, kMaggio3);
}

// The desktop tick depends on the folder tick: it can be set only while the other is on, and it is
// lost when the other goes off.
TEST_F(FiltriPeriodo, TheDesktopCopyFollowsTheEmployeesFolders)
{
    QDate da = kMaggio3, a = kMaggio3;
    // Both start false, so the true values expected at the end can come only from the dialog.
    bool salva = false, copia = false;
    const EsitoDialogo esito = GuidaDialogo<TF_Filtro_Da_Data_A_Data>(
        [&] { return ChiediPeriodoSalvataggio(u"Stampa"_qs, u"Dal"_qs, u"Al"_qs, da, a, salva, copia); },
        [&](TF_Filtro_Da_Data_A_Data &f) {
            QCheckBox *dip = test::Controllo<core::TML_CheckBox>(f, u"MLCHB_DocDip"_qs);
            QCheckBox *desktop = test::Controllo<core::TML_CheckBox>(f, u"MLChB_UltCopiaDesktop"_qs);
            EXPECT_TRUE(dip->isVisible());
            EXPECT_TRUE(desktop->isVisible());
            EXPECT_FALSE(desktop->isEnabled());
            dip->setChecked(true);
            EXPECT_TRUE(desktop->isEnabled());
            desktop->setChecked(true);
            // Clearing the folder tick must disable the desktop box and untick it too; a box
            // merely disabled would still report a copy the user can no longer remove.
            dip->setChecked(false);
            EXPECT_FALSE(desktop->isEnabled());
            EXPECT_FALSE(desktop->isChecked());
            // Ticking the folder box again enables the desktop box but does not bring back its
            // earlier tick, so it is set once more before saving.
            dip->setChecked(true);
            EXPECT_TRUE(desktop->isEnabled());
            EXPECT_FALSE(desktop->isChecked());
            desktop->setChecked(true);
            test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        });
    EXPECT_EQ(esito, EsitoDialogo::Confermato);
    EXPECT_TRUE(salva);
    EXPECT_TRUE(copia);
}

TEST_F(FiltriPeriodo, MultiplePrintsListEveryProblemAndTakeTheFormat)
{
    using F = TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende;
    // The period starts reversed, 3 May to 2 May, so the first attempt already has one problem
    // before the ticks are touched.
    QDate da = kMaggio3, a = kMaggio3.addDays(-1);
    bool salva = true, copia = true;
    quint8 formato = 0;
    const EsitoDialogo esito = GuidaDialogo<F>(
        [&] { return ChiediPeriodoStampeMultiple(u"Stampe"_qs, u"Dal"_qs, u"Al"_qs, da, a, salva, copia, formato); },
        [&](F &f) {
            // The desktop box opens unticked although copia comes in as true, so the caller's
            // value does not decide how it starts.
            EXPECT_TRUE(f.MLCHB_DocDip->isChecked());
            EXPECT_FALSE(f.MLChB_UltCopiaDesktop->isChecked());
            f.MLCHB_DocDip->setChecked(false);
            f.PSB_Word->click();
            EXPECT_TRUE(f.isVisible());
            // Both problems arrive in a single message, one per line and in this order, rather
            // than one at a time over repeated attempts.
            EXPECT_EQ(messaggi.Testi(), QStringList{u"- Intervallo date non impostate correttamente.\n"
                                                    "- Almeno uno dei due check deve essere attivato"_qs});
            // The desktop copy alone is enough.
            f.MLChB_UltCopiaDesktop->setChecked(true);
            // With both dates on 3 May the period is valid again. The button pressed to confirm
            // also chooses the format: P_Pdf gives 2, PSB_Word gives 1.
            f.MLDTE_ADataVis->ImpostaData(kMaggio3);
            f.P_Pdf->click();
        });
    EXPECT_EQ(esito, EsitoDialogo::Confermato);
    EXPECT_EQ(formato, 2);
    EXPECT_EQ(a, kMaggio3);
    EXPECT_FALSE(salva);
    EXPECT_TRUE(copia);

    // Reset so that the 1 below must come from the Word button and not from a leftover value.
    formato = 0;
    // Word is pressed at once and the dialog accepts, so it must open with at least one of the two
    // ticks set; with neither, the second problem above would keep it open.
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediPeriodoStampeMultiple(u"Stampe"_qs, u"Dal"_qs, u"Al"_qs, da, a,
                                                                      salva, copia, formato); },
                              [](F &f) { f.PSB_Word->click(); }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(formato, 1);
}

TEST_F(FiltriPeriodo, TheA3CoverKeepsTheCallersTick)
{
    using F = TF_Filtro_Da_Data_A_Data_Frontespizion_A3;
    QDate da = kMaggio3, a = kMaggio3;
    bool soloPrima = false;
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediPeriodoFrontespizioA3(u"A3"_qs, u"Dal"_qs, u"Al"_qs, da, a,
                                                                      soloPrima); },
                              [](F &f) {
                                  EXPECT_FALSE(f.MLChB_ConsideraSolo1Visita->isChecked());
                                  f.MLChB_ConsideraSolo1Visita->setChecked(true);
                                  // An empty "to" date makes the first save fail. The tick set
                                  // just before must survive that refusal and still reach
                                  // soloPrima on the second save.
                                  test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataVis"_qs)->ImpostaData({});
                                  test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                                  EXPECT_TRUE(f.isVisible());
                                  test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataVis"_qs)->ImpostaData(kMaggio3.addDays(1));
                                  test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                              }),
              EsitoDialogo::Confermato);
    EXPECT_TRUE(soloPrima);
    EXPECT_EQ(a, kMaggio3.addDays(1));
    // A single entry: the refused save warned, the accepted one added nothing.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Intervallo date non impostate correttamente."_qs});
}

// Built on the archive fixture because the tetanus test replaces table rows by SQL before its
// dialog opens.
class FiltriVaccinazioni : public test::ProvaSuArchivio
{
protected:
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FiltriVaccinazioni, CancellingLeavesTheSettingsAndConfirmingWritesThem)
{
    using F = TF_FiltroStampaElencoVaccinazioni;
    TImpostazioniElencoVaccinazioni impostazioni;
    impostazioni.SetTipoDipendenti(1);
    impostazioni.SetIncludiDipSenzaVacc(false);
    // This dialog's actions never touch the notes setting. It is set here so that the check after
    // confirming can show that saving leaves it as it was.
    impostazioni.SetStampaNote(true);
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediFiltroElencoVaccinazioni(impostazioni); },
                              [](F &f) {
                                  // The button ids equal the stored kind, so kind 1 opens with
                                  // button 1 checked.
                                  EXPECT_TRUE(f.TipoDipendenti->button(1)->isChecked());
                                  EXPECT_EQ(f.TipoDipendenti->button(1)->text(),
                                            u"Solo dipendenti con vaccinazione presente in scheda Reparto o scheda "
                                            "Dipendente"_qs);
                                  EXPECT_TRUE(f.MLChB_IncludiDipLicenziati->isChecked());
                                  EXPECT_FALSE(f.MLChB_IncludiDipSenzaVacc->isChecked());
                                  f.TipoDipendenti->button(0)->setChecked(true);
                                  f.MLChB_IncludiDipLicenziati->setChecked(false);
                                  f.PSB_Annulla->click();
                              }),
              EsitoDialogo::Annullato);
    // The changes made before cancelling must not show here: the dialog may write to the settings
    // only when it is confirmed.
    EXPECT_EQ(impostazioni.TipoDipendenti, 1);
    EXPECT_TRUE(impostazioni.IncludiDipLicenziati);
    EXPECT_FALSE(impostazioni.IncludiDipSenzaVacc);

    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediFiltroElencoVaccinazioni(impostazioni); },
                              [](F &f) {
                                  f.TipoDipendenti->button(0)->setChecked(true);
                                  f.MLChB_IncludiDipLicenziati->setChecked(false);
                                  f.MLChB_IncludiDipSenzaVacc->setChecked(true);
                                  f.PSB_Salva->click();
                              }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(impostazioni.TipoDipendenti, 0);
    EXPECT_FALSE(impostazioni.IncludiDipLicenziati);
    EXPECT_TRUE(impostazioni.IncludiDipSenzaVacc);
    EXPECT_TRUE(impostazioni.StampaNote);

    // A kind the dialog does not offer opens with no choice and stays as it was.
    impostazioni.SetTipoDipendenti(5);
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediFiltroElencoVaccinazioni(impostazioni); },
                              [](F &f) {
                                  // QButtonGroup returns -1 when no button is checked. Saving must
                                  // not store that value, or the 5 would be lost.
                                  EXPECT_EQ(f.TipoDipendenti->checkedId(), -1);
                                  f.PSB_Salva->click();
                              }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(impostazioni.TipoDipendenti, 5);
}

TEST_F(FiltriVaccinazioni, TheOtherVaccinationsLeaveOutTetanus)
{
    using F = TF_FiltroStampaElencoVaccinazioniNoAntitetanica;
    // The table kind is emptied first, so the list depends on these five rows alone. Rows 1, 3 and
    // 4 name tetanus in different forms and letter cases and must be left out; ANTINFLUENZALE
    // shares only the opening letters of ANTITETANICA and must stay.
    t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'VACCINAZIONI';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5001, 'VACCINAZIONI', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5002, 'VACCINAZIONI', 2, 'Epatite B', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5003, 'VACCINAZIONI', 3, 'richiamo tetano', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5004, 'VACCINAZIONI', 4, 'Difterite-Tetanica', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5005, 'VACCINAZIONI', 5, 'ANTINFLUENZALE', 'S');
)SQL"_qs);
    QStringList vaccinazioni{u"di prima"_qs};
    // Each flag starts opposite to the value expected after saving, which shows that the dialog
    // opens with its own defaults and overwrites what the caller passed.
    bool licenziati = false, senza = false, note = true;
    EXPECT_EQ(GuidaDialogo<F>(
                  [&] { return ChiediFiltroElencoVaccinazioniNoAntitetanica(vaccinazioni, licenziati, senza, note); },
                  [](F &f) {
                      // The entries come in alphabetical order, not by code: code 5 stands before
                      // code 2.
                      EXPECT_EQ(test::TestiElenco(f.ChLB_Vaccinazioni),
                                (QStringList{u"ANTINFLUENZALE"_qs, u"Epatite B"_qs}));
                      EXPECT_FALSE(f.MLChB_StampaNote->isChecked());
                      f.PSB_Salva->click();
                  }),
              EsitoDialogo::Confermato);
    // Saving with nothing ticked adds nothing and does not clear what the caller's list already
    // held.
    EXPECT_EQ(vaccinazioni, QStringList{u"di prima"_qs});
    EXPECT_TRUE(licenziati);
    EXPECT_TRUE(senza);
    EXPECT_FALSE(note);

    EXPECT_EQ(GuidaDialogo<F>(
                  [&] { return ChiediFiltroElencoVaccinazioniNoAntitetanica(vaccinazioni, licenziati, senza, note); },
                  [](F &f) {
                      test::Spunta(f.ChLB_Vaccinazioni, {u"Epatite B"_qs, u"ANTINFLUENZALE"_qs});
                      f.MLChB_StampaNote->setChecked(true);
                      f.PSB_Salva->click();
                  }),
              EsitoDialogo::Confermato);
    // The picks are appended after the existing entry, in list order. Epatite B was ticked first
    // but comes last. A caller that wants only the new picks must pass an empty list.
    EXPECT_EQ(vaccinazioni, (QStringList{u"di prima"_qs, u"ANTINFLUENZALE"_qs, u"Epatite B"_qs}));
    EXPECT_TRUE(note);
}

} // namespace
