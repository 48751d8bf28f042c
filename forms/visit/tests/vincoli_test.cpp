/*
 * Opens the window of a medical visit on the test archive, acts on one control and checks what the
 * window does to the controls that depend on it: enabling, showing, clearing, computing or
 * warning. The fixture keeps the visit record while each test holds the window built on it. Input
 * arrives in three ways, as clicks and keys, as choices in a list, or as signals emitted by hand
 * where setting a value from code would not raise them. Warnings end up in the inherited message
 * recorder, which keeps adding to its list until it is cleared, so the expected counts depend on
 * what ran before.
 */
#include "core/base/imc.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <tuple>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;
using test::Scegli;

namespace {

// Adds to the visit fixture a way to open a medical visit of a given type in one call, keeping the
// record alive behind the window.
class VincoliVisita : public test::ProvaVisita
{
protected:
    // A second call replaces the record, so the window from the previous call has to be gone by
    // then. The tests that loop hold the window inside the loop body for this reason.
    std::unique_ptr<TF_Visita> ApriVisitaMedica(int tipoVisita = 2)
    {
        m_visita = Visita(NuovaVisita(kVisitaMedica, 10, tipoVisita));
        return Apri(*m_visita);
    }
    // The window is opened on a reference to this record, which must outlive it. Windows are
    // locals of the test body and so are destroyed before the fixture's members.
    std::unique_ptr<records::TR_Visita> m_visita;
};

// Ticking the assessment enables the two outcomes, which exclude each other. Unticking it clears
// and disables them and puts the days back to 0.
TEST_F(VincoliVisita, AssessmentBoxesEnableTheirFitnessBoxes)
{
    auto f = ApriVisitaMedica();
    auto *accTox = test::Controllo<QCheckBox>(*f, u"MLChB_AccSanTox"_qs);
    auto *ido = test::Controllo<QCheckBox>(*f, u"MLChB_IdoTox"_qs);
    auto *nonIdo = test::Controllo<QCheckBox>(*f, u"MLChB_NonIdoTox"_qs);
    auto *giorni = test::Controllo<QLineEdit>(*f, u"MLE_GgNonIdoTox"_qs);
    EXPECT_FALSE(ido->isEnabled());
    EXPECT_FALSE(nonIdo->isEnabled());
    accTox->click();
    // A click on a disabled check box does nothing, so the steps below would prove nothing if this
    // failed.
    ASSERT_TRUE(ido->isEnabled());
    EXPECT_TRUE(nonIdo->isEnabled());
    nonIdo->click();
    giorni->setText(u"15"_qs);
    // Choosing "fit" drops the opposite outcome and its days: 15 becomes 0.
    ido->click();
    EXPECT_FALSE(nonIdo->isChecked());
    EXPECT_EQ(giorni->text(), u"0"_qs);
    // The days are typed again before the opposite choice, to show that the reset works in one
    // direction: picking "not fit" leaves 15 in place.
    giorni->setText(u"15"_qs);
    nonIdo->click();
    EXPECT_FALSE(ido->isChecked());
    EXPECT_EQ(giorni->text(), u"15"_qs) << "\"Non idoneo\" keeps the days";
    // The assessment is unticked while "not fit" is ticked with 15 days, so the cascade has both a
    // tick and a number to remove.
    accTox->click();
    EXPECT_FALSE(nonIdo->isChecked());
    EXPECT_FALSE(nonIdo->isEnabled());
    EXPECT_EQ(giorni->text(), u"0"_qs);

    // The alcohol group follows the same rule through its own three boxes.
    auto *accAlcol = test::Controllo<QCheckBox>(*f, u"MLChB_AccSanAlcol"_qs);
    auto *idoAlcol = test::Controllo<QCheckBox>(*f, u"MLChB_IdoAlcol"_qs);
    auto *nonIdoAlcol = test::Controllo<QCheckBox>(*f, u"MLChB_NonIdoAlcol"_qs);
    accAlcol->click();
    idoAlcol->click();
    nonIdoAlcol->click();
    EXPECT_FALSE(idoAlcol->isChecked());
    accAlcol->click();
    EXPECT_FALSE(nonIdoAlcol->isChecked());
    EXPECT_FALSE(idoAlcol->isEnabled());
    // Ticking the assessment again enables the outcome boxes but ticks neither for the user.
    accAlcol->click();
    EXPECT_TRUE(idoAlcol->isEnabled());
    EXPECT_FALSE(idoAlcol->isChecked());
}

TEST_F(VincoliVisita, DetailFieldsShowOnlyForYes)
{
    auto f = ApriVisitaMedica();
    // Both pairs of list and detail field go through the same steps: shown by choice 1, hidden and
    // emptied by choice 2 and by the blank entry.
    for (const auto &[lista, dettaglio] :
         {std::pair{test::Controllo<core::TML_ComboBox>(*f, u"MLCB_DisEle"_qs), u"MLE_DesDisEle"},
          std::pair{test::Controllo<core::TML_ComboBox>(*f, u"MLCB_UsoDroghe"_qs), u"MLE_DettDroghe"}}) {
        auto *campo = test::Controllo<QLineEdit>(*f, QString::fromUtf16(dettaglio));
        Scegli(lista, 1);
        EXPECT_TRUE(test::Visibile(campo));
        campo->setText(u"pacemaker"_qs);
        Scegli(lista, 2);
        EXPECT_FALSE(test::Visibile(campo));
        // Hiding the field also empties it, so no detail stays behind an answer that no longer
        // shows it.
        EXPECT_EQ(campo->text(), QString());
        // Going back to the first choice shows an empty field: the old text is not kept aside and
        // restored.
        Scegli(lista, 1);
        EXPECT_TRUE(test::Visibile(campo));
        EXPECT_EQ(campo->text(), QString());
        campo->setText(u"pacemaker"_qs);
        // From index 1 one Up key lands on index 0, the blank entry. This takes the keyboard path,
        // where the choices above were made from code.
        lista->setCurrentIndex(1);
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_FALSE(test::Visibile(campo)) << "the blank entry";
        EXPECT_EQ(campo->text(), QString());
    }
}

// Changing the visit type reloads the list of reasons, and the chosen reason survives only if the
// new list has the same one.
TEST_F(VincoliVisita, TheReasonFollowsTheVisitType)
{
    struct Caso {
        const char *caso;
        // The reason picked while the visit is still of type 2, before the change to type 3 swaps
        // the list.
        int motivoPeriodico;
        QString atteso;
    };
    const Caso casi[] = {
        {"kept when the new list has it", 3, u"su richiesta"_qs},
        {"cleared otherwise", 1, QString()},
    };
    for (const Caso &c : casi) {
        auto f = ApriVisitaMedica(2);
        // The order matters: the reason has to be chosen from the old list for the change of type
        // to have something to keep or clear.
        Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MotivoVisita"_qs), c.motivoPeriodico);
        Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TipoVisita"_qs), 3);
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MotivoVisita"_qs)->currentText(), c.atteso) << c.caso;
        EXPECT_TRUE(test::Visibile(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaInt"_qs))) << c.caso;
    }
    auto f = ApriVisitaMedica(2);
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)));
    // Reason 8 is the open one, and it brings up the free text field next to it.
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MotivoVisita"_qs), 8);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MotivoVisita"_qs)->currentText(), u"altri motivi"_qs);
    EXPECT_TRUE(test::Visibile(test::Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)));
    // With type 1 the free text field goes away together with the reason that showed it, and the
    // intermediate anamnesis memo is hidden, which type 3 left visible.
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TipoVisita"_qs), 1);
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaInt"_qs)));
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)));
}

TEST_F(VincoliVisita, ResultValueFollowsTheChoicesUnlessTyped)
{
    auto f = ApriVisitaMedica();
    QComboBox *risultato = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Risultato"_qs);
    // The list is refilled by hand so the texts are known without rows in the archive. The second
    // argument is the item's data, with 0 for the blank entry.
    risultato->clear();
    risultato->addItem(QString(), 0);
    risultato->addItem(u"Nella norma"_qs, 1);
    risultato->addItem(u"Alterato"_qs, 2);
    Scegli(risultato, 1);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"Nella norma"_qs);
    // The value field still holds the text of the previous result, "Nella norma", which is how the
    // window recognises it as not typed by hand.
    Scegli(risultato, 2);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"Alterato"_qs)
        << "untouched, it follows";
    // This text matches no result in the list, so the next choice must not overwrite it.
    test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->setText(u"Vedi referto"_qs);
    Scegli(risultato, 1);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"Vedi referto"_qs)
        << "typed, it stays";

    // The spirometry outcome writes to the same value field, and it replaces even the typed "Vedi
    // referto" left there by the steps above.
    QComboBox *spiro = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs);
    spiro->clear();
    spiro->addItem(QString(), 0);
    spiro->addItem(u"Deficit ostruttivo lieve"_qs, 1);
    Scegli(spiro, 1);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"Deficit ostruttivo lieve"_qs);
}

TEST_F(VincoliVisita, ResultRuleStartsFromTheShownResult)
{
    // The two results have to be in the table before the window opens, because the list is filled
    // from it and the stored code 1 has to find its description.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'RISULTATI', 1, "
             u"'Nella norma', 'S')"_qs);
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'RISULTATI', 2, "
             u"'Alterato', 'S')"_qs);
    const int codice = NuovaVisita(kVisitaMedica);
    // The stored value differs from the description in its capital letter alone. It must still
    // count as the result's own text, otherwise the choice of "Alterato" below would leave it
    // alone.
    t.Esegui(u"UPDATE VISITE SET COD_RIS = 1, VAL_RIS = 'nella norma' WHERE COD_VIS = %1"_qs.arg(codice));
    m_visita = Visita(codice);
    auto f = Apri(*m_visita);
    QComboBox *risultato = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Risultato"_qs);
    ASSERT_EQ(risultato->currentText(), u"Nella norma"_qs);
    const PaginaDatiVisita &generale = f->DatiGenerali();
    EXPECT_EQ(generale.RisultatoRicordato(), u"Nella norma"_qs);
    // Picked without a key or a click first, the stored value still counts as the shown result's.
    risultato->setCurrentIndex(risultato->findData(2));
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is
    // sent by hand.
    emit risultato->activated(risultato->currentIndex());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"Alterato"_qs);

    // Any of the result lists, keyed, remembers the result list's text (a key that picks nothing);
    // each case starts from the other result remembered.
    struct Caso {
        const char16_t *lista;
        int risultato;
        // The text expected is the one shown in the result list, even when the key went to one of
        // the other two lists.
        QString ricordato;
    };
    for (const Caso &c : {Caso{u"MLCB_Risultato", 1, u"Nella norma"_qs}, Caso{u"MLCB_DroEsiLab", 2, u"Alterato"_qs},
                          Caso{u"MLCB_InvCenAlc", 1, u"Nella norma"_qs}}) {
        risultato->setCurrentIndex(risultato->findData(c.risultato));
        // Shift goes through the list's key handling without moving the selection, so the
        // remembered text can come from nothing but the key press itself.
        QTest::keyClick(test::Controllo<core::TML_ComboBox>(*f, QString::fromUtf16(c.lista)), Qt::Key_Shift);
        EXPECT_EQ(generale.RisultatoRicordato(), c.ricordato) << QString::fromUtf16(c.lista).toStdString();
    }
}

TEST_F(VincoliVisita, BodyMassIndexAndReviewDate)
{
    auto f = ApriVisitaMedica();
    test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs)->setText(u"180"_qs);
    // Leaving the weight, or one of the questionnaires' fields that act as it does, recomputes
    // the index from the medical visit's height and weight.
    struct Caso {
        const char16_t *campo;
        const char16_t *peso;
        const char16_t *indice;
    };
    // With a height of 180 cm the divisor is 1.8 x 1.8 = 3.24: 90 kg gives 27.777, shown as 27,78,
    // and 60 kg gives 18.518, shown as 18,52. The weight of 81 comes last because the colour check
    // after the loop expects an index of exactly 25.
    const Caso casi[] = {
        {u"MLE_AltezzaAge", u"90", u"27,78"},  {u"MLE_PesoAge", u"70", u"21,60"},
        {u"MLE_GlicemiaAge", u"60", u"18,52"}, {u"MLE_VisLonNatDx", u"100", u"30,86"},
        {u"MLE_VisVicNatDx", u"75", u"23,15"}, {u"MLE_VisLonLenDx", u"65", u"20,06"},
        {u"MLE_VisVicLenDx", u"85", u"26,23"}, {u"MLE_Peso", u"81", u"25,00"},
    };
    for (const Caso &c : casi) {
        // The weight always goes into the medical visit's field, whichever field is left
        // afterwards. It changes with each case, so a label that was not recomputed fails.
        test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->setText(QString::fromUtf16(c.peso));
        // setText() does not count as leaving the field, so the exit signal is emitted here.
        emit test::Controllo<core::TML_Edit>(*f, QString::fromUtf16(c.campo))->Uscita();
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_IMC"_qs)->text(), u"I.M.C. :  "_qs + QString::fromUtf16(c.indice))
            << QString::fromUtf16(c.campo).toStdString();
    }
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_IMC"_qs)->palette().color(QPalette::Window),
              QColor::fromRgb(core::GetColoreIMC(25.0)));
    const QString prima = test::Controllo<QLabel>(*f, u"L_IMC"_qs)->text();
    // A height written in metres is refused: one message naming the field, and the index already
    // shown stays. The count of one also proves that the eight valid cases before it raised no
    // message.
    test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs)->setText(u"1,80"_qs);
    emit test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs)->Uscita();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"Altezza"_qs));
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_IMC"_qs)->text(), prima);

    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)->ImpostaData(QDate(2024, 3, 1));
    // The deadline as it stands after the visit date is set, kept to show that 0 days does not
    // touch it.
    const QDate scadenza = test::Controllo<core::TML_DTEdit>(*f, u"MLDT_DatScadForced"_qs)->LeggiData();
    test::Controllo<core::TML_Edit>(*f, u"MLE_GGIdo"_qs)->setText(u"0"_qs);
    emit test::Controllo<core::TML_Edit>(*f, u"MLE_GGIdo"_qs)->Uscita();
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDT_DatScadForced"_qs)->LeggiData(), scadenza);
    // The deadline becomes the visit date plus the days: 1 March 2024 plus 30 is 31 March 2024.
    test::Controllo<core::TML_Edit>(*f, u"MLE_GGIdo"_qs)->setText(u"30"_qs);
    emit test::Controllo<core::TML_Edit>(*f, u"MLE_GGIdo"_qs)->Uscita();
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDT_DatScadForced"_qs)->LeggiData(), QDate(2024, 3, 31));
}

TEST_F(VincoliVisita, NightWorkWarningWithoutANightRisk)
{
    auto f = ApriVisitaMedica();
    // The check runs when a choice is made in the list, and here the signal stands for that
    // choice. The selection itself does not change.
    emit test::Controllo<core::TML_ComboBox>(*f, u"MLCB_IdoLavNot"_qs)->activated(0);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo,
              u"Attenzione!!! Lavoro Notturno non trovato tra i rischi del dipendente."_qs);
}

TEST_F(VincoliVisita, AudiologicalCardAnswersExcludeEachOther)
{
    struct Caso {
        const char *caso;
        // Clicked in this order. A name that appears twice is ticked and then unticked.
        std::vector<const char16_t *> clic;
        // The complete set of ticked boxes expected on the whole page, not just in the group
        // clicked.
        std::vector<const char16_t *> spuntate;
    };
    const Caso casi[] = {
        {"\"normale\" unticks both reduced sides",
         {u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx", u"MLChB_SelUdi_Nor"},
         {u"MLChB_SelUdi_Nor"}},
        {"the two reduced sides go together", {u"MLChB_SelUdi_Nor", u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx"},
         {u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx"}},
        {"one side of three", {u"MLChB_SotDov_DX", u"MLChB_SotDov_SX", u"MLChB_SotDov_NR"}, {u"MLChB_SotDov_NR"}},
        {"one frequency of three", {u"MLChB_UsaCuf_Mai", u"MLChB_UsaCuf_Sem"}, {u"MLChB_UsaCuf_Sem"}},
        {"slowly or suddenly", {u"MlChB_CalIns_Len", u"MlChB_CalIns_Bru"}, {u"MlChB_CalIns_Bru"}},
        {"unticking changes nothing else", {u"MLChB_RonQua_FinLav", u"MLChB_RonSub_Sal", u"MLChB_RonQua_FinLav"},
         {u"MLChB_RonSub_Sal"}},
    };
    // Collects the ticked boxes of the whole page, so a rule that reached into another group would
    // show up as a missing or extra name.
    const auto tutte = [](const TF_Visita &f) {
        QStringList nomi;
        for (QCheckBox *b : test::Controllo<QWidget>(f, u"TS_SchedaAudiologica"_qs)->findChildren<QCheckBox *>())
            if (b->isChecked())
                nomi << b->objectName();
        // Both lists are sorted because the children come in the order they were created, which
        // the test does not care about.
        nomi.sort();
        return nomi;
    };
    for (const Caso &c : casi) {
        // A new window for each case, so ticks from the case before cannot count.
        auto f = ApriVisitaMedica();
        for (const char16_t *nome : c.clic)
            test::Controllo<QCheckBox>(*f, QString::fromUtf16(nome))->click();
        QStringList attese;
        for (const char16_t *nome : c.spuntate)
            attese << QString::fromUtf16(nome);
        attese.sort();
        EXPECT_EQ(tutte(*f), attese) << c.caso;
    }
}

TEST_F(VincoliVisita, AcousticRestHoursOnlyForYes)
{
    auto f = ApriVisitaMedica();
    auto *ore = test::Controllo<QLineEdit>(*f, u"MLE_OreRipAcu"_qs);
    EXPECT_FALSE(ore->isEnabled());
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs), 1);
    ASSERT_TRUE(ore->isEnabled());
    ore->setText(u"12"_qs);
    // Leaving "yes" both disables the hours and resets them: 12 becomes 0.
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs), 2);
    EXPECT_FALSE(ore->isEnabled());
    EXPECT_EQ(ore->text(), u"0"_qs);

    // The summary result list applies the rule to the acoustic rest shown.
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs), 1);
    ore->setText(u"12"_qs);
    // With its signals blocked, the acoustic rest list changes to choice 2 without applying its
    // own rule, and the hours stay at 12. The reset to 0 can then come from the summary result
    // list alone.
    const QSignalBlocker blocco(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs));
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RipostoAcustico"_qs)->findData(2));
    emit test::Controllo<core::TML_ComboBox>(*f, u"MLCB_RisAudioRsm"_qs)->activated(0);
    EXPECT_EQ(ore->text(), u"0"_qs);
}

// The button adds the ten air thresholds, five for each ear, and divides by 10, dropping the
// decimals. One ear gives 25 + 30 + 35 + 40 + 45 = 175, both give 350 and the result is 35. With
// 54 in place of one 45 the sum is 359 and the result is still 35.
TEST_F(VincoliVisita, AlberaBeatriceFromTheAirThresholds)
{
    struct Caso {
        const char *caso;
        std::array<const char *, 5> soglie; // 500 to 4000 Hz, the same on both ears
        const char *sx4000;                 // the left 4000 Hz threshold
        QString atteso;
        bool messaggio;
    };
    const Caso casi[] = {
        {"sum 350", {"25", "30", "35", "40", "45"}, "45", u"35"_qs, false},
        {"sum 359 truncated", {"25", "30", "35", "40", "45"}, "54", u"35"_qs, false},
        {"a threshold that is no number", {"25", "30", "35", "40", "45"}, "4a", u"7"_qs, true},
    };
    for (const Caso &c : casi) {
        auto f = ApriVisitaMedica();
        // One recorder serves all the cases, so it is emptied before the messages of this one are
        // counted.
        messaggi.Pulisci();
        // A value no case computes: finding 7 again in the last case proves that a bad threshold
        // leaves the field as it was.
        test::Controllo<core::TML_Edit>(*f, u"MLE_AlbBea"_qs)->setText(u"7"_qs);
        const char16_t *hz[] = {u"500", u"1000", u"2000", u"3000", u"4000"};
        for (int i = 0; i < 5; ++i)
            for (const char16_t *lato : {u"Dx", u"Sx"})
                f->findChild<QLineEdit *>(u"MLE_Hz"_qs + QString::fromUtf16(hz[i]) + QString::fromUtf16(lato) + u"_Aereo"_qs)
                    ->setText(QString::fromLatin1(c.soglie[i]));
        // Set after the loop, which has just written the common value into this field as well.
        test::Controllo<QLineEdit>(*f, u"MLE_Hz4000Sx_Aereo"_qs)->setText(QString::fromLatin1(c.sx4000));
        test::Controllo<QToolButton>(*f, u"SB_AlbBea"_qs)->click();
        EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_AlbBea"_qs)->text(), c.atteso) << c.caso;
        ASSERT_EQ(messaggi.Messaggi().size(), c.messaggio ? 1 : 0) << c.caso;
        if (c.messaggio) {
            EXPECT_TRUE(messaggi.Messaggi().first().testo.startsWith(u"Valori impostati errati : \"4a\""_qs));
        }
    }
}

TEST_F(VincoliVisita, NumberFieldsSwallowOtherKeys)
{
    auto f = ApriVisitaMedica();
    // Four of these fields take digits alone, so even the comma of "1a,2" is dropped and 12
    // remains. The last one accepts decimals and keeps the comma of "1,5x".
    for (const auto &[nome, testo, atteso] :
         {std::tuple{u"MLE_UnitaAlcoliche", "1a,2", u"12"_qs}, std::tuple{u"MLE_FigViv", "2x", u"2"_qs},
          std::tuple{u"MLE_InvINPS", "3%4", u"34"_qs}, std::tuple{u"MLE_PorFruVer", "5-", u"5"_qs},
          std::tuple{u"MLE_AttMot", "1,5x", u"1,5"_qs}}) {
        auto *e = test::Controllo<QLineEdit>(*f, QString::fromUtf16(nome));
        if (!e)
            continue;
        e->clear();
        // The text is typed key by key, since setText() would bypass the filter on the keys.
        QTest::keyClicks(e, QString::fromLatin1(testo));
        EXPECT_EQ(e->text(), atteso) << QString::fromUtf16(nome).toStdString();
    }
}

TEST_F(VincoliVisita, BodyMassIndexLegend)
{
    auto f = ApriVisitaMedica();
    test::Controllo<QToolButton>(*f, u"SB_IMC"_qs)->click();
    auto *legenda = test::Controllo<QMenu>(*f, u"PM_IMC"_qs);
    ASSERT_NE(legenda, nullptr);
    EXPECT_TRUE(legenda->isVisible());
    QStringList voci;
    // Separators have no text of their own and are written as "-", so the grouping of the entries
    // is checked along with their order.
    for (QAction *a : legenda->actions())
        voci << (a->isSeparator() ? u"-"_qs : a->text());
    EXPECT_EQ(voci, (QStringList{u"Obesità di III classe (gravissima) >=40"_qs, u"Obesità di II classe (grave)"_qs,
                                 u"Obesità di I classe (moderata)"_qs, u"Sovrappeso"_qs, u"-"_qs,
                                 u"Regolare (peso ideale)"_qs, u"-"_qs, u"Leggermente sottopeso"_qs,
                                 u"Visibilmente sottopeso (anoressia moderata)"_qs,
                                 u"Grave magrezza (anoressia grave)"_qs}));
    // Entry 3 is "Sovrappeso", and it carries the same colour the index label takes at 25.
    EXPECT_EQ(legenda->actions().at(3)->data().value<QColor>(), QColor::fromRgb(core::GetColoreIMC(25.0)));
    // The menu is closed here so that no open popup is left when the window is destroyed.
    legenda->close();
}

} // namespace
