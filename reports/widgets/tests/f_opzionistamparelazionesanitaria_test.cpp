/*
 * Tests the options dialog of the health report by filling its controls, calling its confirm or
 * cancel method directly and then reading the stored options through a separate record object.
 * Finestra() hands out windows already loaded by Prepara(), so opening a second one shows whether
 * stored values find their way back to the controls. The dialogs are never executed; result()
 * tells how a click method ended. Window and record object meet only in the database.
 */
#include "reports/widgets/f_opzionistamparelazionesanitaria.h"

#include "core/ui/ml_dtedit.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// The order is that of the valori array in the first test, where index i names the box in the
// failure message. MLChB_StampaNominativiDipIdoneita is left out because it cannot be ticked
// together with MLChB_StampaPresLimit.
const char *const kCaselle[] = {
    "MLChB_StampaDatiGeneraliAzienda", "MLChB_StampaEtaMediaLavorativa", "MLChB_StampaNoPresenzaStatiMorbosi",
    "MLChB_StampaRischi",              "MLChB_StampaPatologie",          "MLCHB_StampaRepartoLicenziati",
    "MLChB_InfMalProfAssenza",         "MLChB_StampaNomiDipAttivi",      "MLChB_StampaPresLimit",
    "MLChB_StampaVaccinazioni",        "MLChB_NonStampareRepartiMansioni",
};

class OpzioniRelazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Site 7, Sede, goes in before site 3, Deposito, so a list in insertion order would come
        // out the other way round from what the sites test expects.
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');"
                 "INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, IND_STA, CAP_STA, COM_STA, PRO_STA)"
                 " VALUES (7, 1, 'Sede', 'Via Roma 1', '09100', 'Cagliari', 'CA');"
                 "INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, IND_STA, CAP_STA, COM_STA, PRO_STA)"
                 " VALUES (3, 1, 'Deposito', 'Zona Industriale', '09170', 'Oristano', 'OR');"_qs);
    }
    std::unique_ptr<TF_Opzioni_Stampa_Relazione_Sanitaria> Finestra(int azienda = 1)
    {
        auto f = std::make_unique<TF_Opzioni_Stampa_Relazione_Sanitaria>(azienda, nullptr, db());
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; the window is returned even when Prepara() fails.
        EXPECT_TRUE(f->Prepara());
        return f;
    }
    template<class T> static T *Figlio(QWidget &f, const char *nome)
    {
        T *w = f.findChild<T *>(QString::fromLatin1(nome));
        // The object name is the only link between test and control, so a name that finds nothing
        // is reported here before the caller uses the pointer.
        EXPECT_TRUE(w) << nome;
        return w;
    }
    // Loads a new object at each call, so the tests compare what the database holds and not what a
    // window keeps in memory. Carica() returns false when no options are stored, which the cancel
    // test relies on.
    std::unique_ptr<records::TR_Stampe_Relazione_Opzioni> Memorizzate()
    {
        auto o = std::make_unique<records::TR_Stampe_Relazione_Opzioni>(db());
        EXPECT_TRUE(o->Carica());
        return o;
    }
};

TEST_F(OpzioniRelazione, ConfirmStoresEveryKeyAndReopeningShowsThem)
{
    auto f = Finestra();
    Figlio<QLineEdit>(*f, "MLE_AnnoRelazione")->setText(u"2024"_qs);
    for (const char *nome : kCaselle)
        Figlio<QCheckBox>(*f, nome)->setChecked(true);
    f->PSB_SalvaClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const auto memorizzate = Memorizzate();
    const records::TR_Stampe_Relazione_Opzioni &o = *memorizzate;
    EXPECT_EQ(o.GetAnnoRelazione(), 2024);
    // With a year set, the period is stored without dates; year and dates exclude each other.
    EXPECT_FALSE(o.GetDaDataRelazione().isValid());
    const bool valori[] = {o.GetDatiGeneraliAzienda(),    o.GetAnzianitaMediaLavorativa(), o.GetNoPresenzaStatiMorbosi(),
                           o.GetRischi(),                 o.GetRiepoligoPatologie(),       o.GetRepartoLicenziati(),
                           o.GetInfortuniMalproAssenze(), o.GetNominativiDipendentiAttivi(), o.GetStampaPresLimit(),
                           o.GetStampaVaccinazioni(),     o.GetNonStampareRepartiMansioni()};
    for (size_t i = 0; i < std::size(valori); ++i)
        EXPECT_TRUE(valori[i]) << kCaselle[i];
    // MLChB_StampaPresLimit was ticked in the loop above, so its counterpart has to be stored as
    // false.
    EXPECT_FALSE(o.GetNominativiDipendentiIdoneiNonIdonei()) << "excluded by the detail option";

    auto g = Finestra();
    EXPECT_EQ(Figlio<QLineEdit>(*g, "MLE_AnnoRelazione")->text(), u"2024"_qs);
    for (const char *nome : kCaselle)
        EXPECT_TRUE(Figlio<QCheckBox>(*g, nome)->isChecked()) << nome;
}

TEST_F(OpzioniRelazione, ADateAsksForARangeAndAStoredYearHidesTheStoredDates)
{
    auto f = Finestra();
    Figlio<QLineEdit>(*f, "MLE_AnnoRelazione")->setText(u"2024"_qs);
    Figlio<core::TML_DTEdit>(*f, "MLDTE_DaDataRelazione")->ImpostaData({2025, 2, 1});
    Figlio<core::TML_DTEdit>(*f, "MLDTE_ADataRelazione")->ImpostaData({2025, 11, 30});
    // Setting a date puts the year back to 0, the value for no year, so the 2024 typed before is
    // gone.
    EXPECT_EQ(Figlio<QLineEdit>(*f, "MLE_AnnoRelazione")->text(), u"0"_qs);
    f->PSB_SalvaClick();
    const auto memorizzate = Memorizzate();
    records::TR_Stampe_Relazione_Opzioni &o = *memorizzate;
    EXPECT_EQ(o.GetAnnoRelazione(), 0);
    EXPECT_EQ(o.GetDaDataRelazione(), QDate(2025, 2, 1));
    EXPECT_EQ(o.GetADataRelazione(), QDate(2025, 11, 30));
    auto g = Finestra();
    EXPECT_EQ(Figlio<QLineEdit>(*g, "MLE_AnnoRelazione")->text(), u"0"_qs) << "loading a date asks nothing";
    EXPECT_EQ(Figlio<core::TML_DTEdit>(*g, "MLDTE_DaDataRelazione")->LeggiData(), QDate(2025, 2, 1));

    // The object still holds the dates it loaded, so this stores 2023 together with 1 February to
    // 30 November 2025, a mix that bypasses the window. On reopening, the year wins and the dates
    // show empty.
    o.SetAnnoRelazione(2023);
    ASSERT_TRUE(o.Salva());
    auto h = Finestra();
    EXPECT_EQ(Figlio<QLineEdit>(*h, "MLE_AnnoRelazione")->text(), u"2023"_qs);
    EXPECT_FALSE(Figlio<core::TML_DTEdit>(*h, "MLDTE_DaDataRelazione")->LeggiData().isValid());
    h->PSB_SalvaClick();
    EXPECT_EQ(Memorizzate()->GetAnnoRelazione(), 2023);
    EXPECT_FALSE(Memorizzate()->GetDaDataRelazione().isValid()) << "confirming unchanged clears the dates";
}

TEST_F(OpzioniRelazione, TheTwoDetailOptionsNeverBothTicked)
{
    // The record accepts both options at once, so the window has to sort out the pair while
    // loading. The test only asks that they are not both ticked, not which one remains.
    records::TR_Stampe_Relazione_Opzioni o(db());
    o.SetNominativiDipendentiIdoneiNonIdonei(true);
    o.SetStampaPresLimit(true);
    ASSERT_TRUE(o.Salva());
    auto f = Finestra();
    QCheckBox *nominativi = Figlio<QCheckBox>(*f, "MLChB_StampaNominativiDipIdoneita");
    QCheckBox *dettaglio = Figlio<QCheckBox>(*f, "MLChB_StampaPresLimit");
    EXPECT_FALSE(nominativi->isChecked() && dettaglio->isChecked()) << "after loading";
    // Either box may have survived the loading, possibly with the other disabled, so both are
    // first brought to a known state.
    dettaglio->setChecked(false);
    nominativi->setEnabled(true);
    nominativi->setChecked(true);
    EXPECT_FALSE(dettaglio->isChecked());
    EXPECT_FALSE(dettaglio->isEnabled());
    nominativi->setChecked(false);
    EXPECT_TRUE(dettaglio->isEnabled());
    // The exclusion works in both directions: ticking one box unticks and disables the other, and
    // unticking it enables the other again.
    dettaglio->setChecked(true);
    EXPECT_FALSE(nominativi->isChecked());
    EXPECT_FALSE(nominativi->isEnabled());
}

TEST_F(OpzioniRelazione, SitesTickedInListOrderAndCancelSavesNothing)
{
    auto f = Finestra();
    QListWidget *siti = Figlio<QListWidget>(*f, "ChLB_Stabilimenti");
    ASSERT_EQ(siti->count(), 2);
    EXPECT_EQ(siti->item(0)->text(), u"Deposito"_qs) << "by name";
    EXPECT_TRUE(f->StabilimentiScelti().isEmpty());
    // Ticked from the bottom up, Sede and then Deposito, yet the codes come back in list order, 3
    // before 7.
    siti->item(1)->setCheckState(Qt::Checked);
    siti->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(f->StabilimentiScelti(), (QList<int>{3, 7}));
    f->PSB_AnnullaClick();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    records::TR_Stampe_Relazione_Opzioni o(db());
    EXPECT_FALSE(o.Carica()) << "nothing stored";
    auto senzaAzienda = Finestra(0);
    // isHidden() and not isVisible(), because the window is never shown and a child of it would be
    // invisible in any case.
    EXPECT_TRUE(Figlio<QGroupBox>(*senzaAzienda, "GB_Stabilimenti")->isHidden());
    EXPECT_TRUE(senzaAzienda->StabilimentiScelti().isEmpty());
}

TEST_F(OpzioniRelazione, AFailedWriteIsShownAndTheWindowStaysOpen)
{
    // The trigger makes the database itself refuse the write, on insert and on update alike. SET
    // TERM moves the terminator to ^ so that the semicolons in the trigger's body do not end the
    // statement.
    t.Esegui(uR"SQL(
CREATE EXCEPTION OPZIONI_VIETATE 'opzioni rifiutate';
SET TERM ^ ;
CREATE TRIGGER STAMPE_OPZIONI_VIETA FOR STAMPE_OPZIONI BEFORE INSERT OR UPDATE AS
BEGIN
  EXCEPTION OPZIONI_VIETATE;
END^
SET TERM ; ^
)SQL"_qs);
    test::RegistratoreMessaggi messaggi;
    auto f = Finestra();
    f->PSB_SalvaClick();
    // Rejected is also the result of a dialog that has not been closed yet, so the check is that
    // it did not become Accepted.
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    // The database's own text must reach the user through the details of the single message.
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"opzioni rifiutate"_qs))
        << messaggi.Messaggi()[0].dettagli.toStdString();
}

} // namespace
