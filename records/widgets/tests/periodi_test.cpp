/*
 * Drives the period entry routines through their dialogs on the fixture's archive and checks the
 * outcome, the output arguments and the messages. GuidaDialogo gets the call to run and a callback
 * that acts on the dialog the call opens, finding most controls by object name and ending with a
 * save or a cancel. Codes are preset to -1, so an argument left alone can be told from 0, which
 * means nothing was chosen.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tests/guidaseleziona.h"
#include "records/widgets/f_filtri_da_data_a_data.h"
#include "records/widgets/tests/provawidgetsrecord.h"
#include "tests/support/controlli.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using vorkan::test::GuidaDialogo;

namespace {

using PeriodiRecord = test::ProvaWidgetsRecord;

// Copied into da and a at the start of each test; being const, kA can still be compared with a
// after a dialog has run.
const QDate kDa(2024, 1, 1);
const QDate kA(2024, 12, 31);

// Keeps the order of the combo, so comparing the result also checks the sorting and the blank
// first entry.
QStringList testi(const QComboBox *c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// A text that is not in the combo fails the test here, but ASSERT_GE returns from this helper
// only: the combo keeps its entry and the calling callback goes on to its next step.
void scegli(QComboBox *c, const QString &testo)
{
    const int i = c->findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString();
    c->setCurrentIndex(i);
}

TEST_F(PeriodiRecord, ACompanyOrADepartmentOfThePeriod)
{
    using F = TF_Filtro_Da_Data_A_Data;
    QDate da = kDa, a = kA;
    int azienda = -1;
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediPeriodoAzienda(u"Filtro"_qs, u"Dal"_qs, u"Al"_qs, da, a, azienda); },
                              [](F &f) {
                                  // The order is by name, not by code: the companies listed have
                                  // codes 2, 3 and 1. The one on the portable copy is offered
                                  // here, unlike in SelezionaAziende.
                                  EXPECT_EQ(testi(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)),
                                            (QStringList{QString(), u"Alfa Portatile"_qs, u"Gamma L'Aquila"_qs,
                                                         u"Officine Beta"_qs}));
                                  scegli(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs), u"Gamma L'Aquila"_qs);
                                  test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                              }),
              EsitoDialogo::Confermato);
    // Gamma L'Aquila is at index 2 of the combo and has COD_AZI 3, so this tells the code from the
    // position.
    EXPECT_EQ(azienda, 3);
    // No company chosen.
    EXPECT_EQ(GuidaDialogo<F>([&] { return ChiediPeriodoAzienda(u"Filtro"_qs, u"Dal"_qs, u"Al"_qs, da, a, azienda); },
                              [](F &f) { test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click(); }),
              EsitoDialogo::Confermato);
    // The run before left 3 here, so 0 shows that confirming the blank entry writes the argument.
    EXPECT_EQ(azienda, 0);

    int reparto = -1;
    EXPECT_EQ(GuidaDialogo<F>(
                  [&] { return ChiediPeriodoReparto(u"Filtro"_qs, u"Dal"_qs, u"Al"_qs, da, a, 1, reparto); },
                  [](F &f) {
                      // The department dialog is the company dialog with another label: the same
                      // combo now lists the departments of company 1. Uffici belongs to company 3
                      // and stays out.
                      EXPECT_EQ(test::Controllo<QLabel>(f, u"L_Azienda"_qs)->text(), u"Reparto"_qs);
                      EXPECT_EQ(testi(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)), (QStringList{QString(), u"Magazzino"_qs, u"Officina"_qs}));
                      scegli(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs), u"Officina"_qs);
                      // Two years back gives 2022-12-31, before the start of 2024-01-01, so the
                      // save that follows must be refused.
                      test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataVis"_qs)->ImpostaData(kA.addYears(-2));
                      test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                      // A reversed period keeps it open.
                      EXPECT_TRUE(f.isVisible());
                      // The refused save left the dialog open, so the callback has to end it
                      // itself.
                      test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
                  }),
              EsitoDialogo::Annullato);
    // Officina was chosen and the end date edited before the cancel, yet neither reaches the
    // caller: reparto is still -1 and a is still 2024-12-31.
    EXPECT_EQ(reparto, -1);
    EXPECT_EQ(a, kA);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Intervallo date non impostate correttamente."_qs});
}

TEST_F(PeriodiRecord, ADoctorAndWhatIsStillToInvoice)
{
    using F = TF_Filtro_Da_Data_A_Data_Con_Medico;
    QDate da = kDa, a = kA;
    int azienda = -1;
    // Recognisable starting values, so that the checks after the cancel can tell an untouched
    // argument from a rewritten one.
    QString dottore = u"di prima"_qs;
    bool daFatturare = true;
    // Captures by reference, so both runs work on the same variables and the second starts from
    // what the first left.
    auto chiedi = [&] {
        return ChiediPeriodoMedico(u"Fatture"_qs, u"Dal"_qs, u"Al"_qs, da, a, azienda, dottore, daFatturare);
    };
    EXPECT_EQ(GuidaDialogo<F>(chiedi,
                              [](F &f) {
                                  EXPECT_TRUE(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)->isVisible());
                                  EXPECT_EQ(testi(f.MLCB_Dottore).first(), QString());
                                  // The blank entry and the fixture's two doctors.
                                  EXPECT_EQ(f.MLCB_Dottore->count(), 3);
                                  // Ticked before cancelling, so the false expected afterwards
                                  // cannot come from the state of the box.
                                  f.MLChB_SoloEsamiDaFatturare->setChecked(true);
                                  test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
                              }),
              EsitoDialogo::Annullato);
    // Cancelling says nothing is to invoice, and leaves the rest.
    EXPECT_FALSE(daFatturare);
    EXPECT_EQ(azienda, -1);
    EXPECT_EQ(dottore, u"di prima"_qs);

    EXPECT_EQ(GuidaDialogo<F>(chiedi,
                              [](F &f) {
                                  scegli(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs), u"Officine Beta"_qs);
                                  scegli(f.MLCB_Dottore, u"Dott.ssa Bianchi"_qs);
                                  f.MLChB_SoloEsamiDaFatturare->setChecked(true);
                                  test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                              }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(azienda, 1);
    EXPECT_EQ(dottore, u"Dott.ssa Bianchi"_qs);
    EXPECT_TRUE(daFatturare);
}

TEST_F(PeriodiRecord, SensitiveWorkersAndSites)
{
    using L = TF_Filtro_Da_Data_A_Data_LavoratoriSensibili;
    QDate da = kDa, a = kA;
    int azienda = -1, ordinamento = -1;
    EXPECT_EQ(GuidaDialogo<L>(
                  [&] {
                      return ChiediPeriodoLavoratoriSensibili(u"Lavoratori"_qs, u"Dal"_qs, u"Al"_qs, da, a, azienda,
                                                              ordinamento);
                  },
                  [](L &f) {
                      // The first ordering is preselected; choosing the other makes the returned
                      // id, 1, differ from both the default and the preset -1.
                      EXPECT_EQ(f.BG_Ordinamento->checkedId(), 0);
                      f.BG_Ordinamento->button(1)->setChecked(true);
                      test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                  }),
              EsitoDialogo::Confermato);
    // No company was picked, so the preset -1 becomes 0.
    EXPECT_EQ(azienda, 0);
    EXPECT_EQ(ordinamento, 1);

    using S = TF_Filtro_Da_Data_A_Data_Stabilimento;
    int stabilimento = -1;
    EXPECT_EQ(GuidaDialogo<S>(
                  [&] {
                      return ChiediPeriodoStabilimento(u"Filtro"_qs, u"Dal"_qs, u"Al"_qs, da, a, 1, stabilimento);
                  },
                  [](S &f) {
                      // The company is already given by the caller as 1, so its combo is hidden
                      // and only the site is asked for.
                      EXPECT_FALSE(test::Controllo<QComboBox>(f, u"MLCB_Azienda"_qs)->isVisible());
                      // Each text joins description, town, province and address. Site 12 belongs
                      // to company 3 and is left out; Deposito comes first by name although its
                      // code, 11, is the higher one.
                      EXPECT_EQ(testi(f.MLCB_Stabilimento),
                                (QStringList{QString(), u"Deposito - LATINA (LT) Via Roma 2"_qs,
                                             u"Sede - ROMA (RM) Via Appia 1"_qs}));
                      scegli(f.MLCB_Stabilimento, u"Sede - ROMA (RM) Via Appia 1"_qs);
                      test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                  }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(stabilimento, 10);
}

TEST_F(PeriodiRecord, ACompanyListThatCannotBeReadOpensNothing)
{
    // With the connection closed the company list cannot be read. The callback's reject() matters
    // only if a dialog opens after all, so that the run still ends.
    modulo.db().Close();
    QDate da = kDa, a = kA;
    int azienda = -1;
    bool mostrato = false;
    EXPECT_EQ(GuidaDialogo<TF_Filtro_Da_Data_A_Data>(
                  [&] { return ChiediPeriodoAzienda(u"Filtro"_qs, u"Dal"_qs, u"Al"_qs, da, a, azienda); },
                  [](TF_Filtro_Da_Data_A_Data &f) { f.reject(); }, &mostrato),
              EsitoDialogo::Fallito);
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(azienda, -1);
    // Asserted, not just expected, because first() below needs a list that is not empty.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
    ASSERT_TRUE(modulo.db().Open());
}

} // namespace
