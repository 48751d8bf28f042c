// The two "Esame obiettivo" sections on their own, with the window's answers given by the
// test: the lines the conditions write, the colours against the normal findings, the lists and
// boxes the window sets through the section, the new exam's commands over its memos.

#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// Stands in for the window around one section. The section asks its questions through the
// callbacks, so a test can change either flag at any moment and the next event meets the new
// answer. The flags are declared before the section and therefore outlive it on destruction.
struct EsameDiProva {
    bool visitaMedica = true;
    bool inCaricamento = false;
    SezioneEsameObiettivo s{nullptr};

    EsameDiProva()
    {
        // Group 0 alone has a normal finding, "Toni validi". The other groups answer with an empty
        // string, so for them an empty memo is the normal one and any text departs from it. The
        // fourth callback stays empty.
        s.Prepara({[](int gruppo) { return gruppo == 0 ? u"Toni validi"_qs : QString(); },
                   [this] { return visitaMedica; }, [this] { return inCaricamento; }, {}});
    }
    core::TML_Memo *Memo(const QString &nome) { return test::Controllo<core::TML_Memo>(s, nome); }
    core::TML_ComboBox *Lista(const QString &nome) { return test::Controllo<core::TML_ComboBox>(s, nome); }
    core::TML_CheckBox *Casella(const QString &nome) { return test::Controllo<core::TML_CheckBox>(s, nome); }
};

// Every case gets a fresh section and goes through three writes: a condition's box, a side list
// chosen twice, and the same list again once the showing is over.
TEST(SezioneEsameObiettivo, ConditionsWriteTheirLinesOnlyWhenTheVisitLetsThem)
{
    // The box and the side list have separate expectations because the showing silences the list
    // but not the box, as the third case sets out.
    struct Scrittura {
        const char *caso;
        bool visitaMedica;
        bool inCaricamento;
        bool casellaScrive;
        bool latoScrive;
    };
    const Scrittura casi[] = {
        {"medical visit", true, false, true, true},
        {"another exam", false, false, false, false},
        {"while shown: the side list keeps still, the box is the user's", true, true, true, false},
    };
    for (const Scrittura &c : casi) {
        SCOPED_TRACE(c.caso);
        EsameDiProva z;
        z.visitaMedica = c.visitaMedica;
        z.inCaricamento = c.inCaricamento;
        QSignalSpy modificata(&z.s, &SezioneEsameObiettivo::Modificata);
        core::TML_CheckBox *asma = z.Casella(u"MLChB_Asma"_qs);
        asma->click();
        // The line a box writes is its own tool tip, so the expected text follows the form and is
        // not repeated here. Where the visit refuses the line, the memo has to stay empty.
        EXPECT_EQ(z.Memo(u"MLM_Respiratorio"_qs)->toPlainText(), c.casellaScrive ? asma->toolTip() : QString());
        // One signal in all three cases, even where no line was written: the click changes the
        // box, and that alone counts as a change by the user.
        EXPECT_EQ(modificata.count(), 1);
        // A side list writes into the osteo-muscular memo, its line replaced by the next side.
        core::TML_ComboBox *tunnel = z.Lista(u"MLCB_Sindrome_Tunnel_Carpale"_qs);
        // The steps below choose sides by index, so the meaning of index 3 is pinned first; with
        // another order of entries the expected text would be wrong.
        ASSERT_EQ(tunnel->itemText(3), u"Dx/Sx"_qs);
        // A line already in the memo must survive both choices, since the list may replace only
        // the line it wrote itself.
        z.Memo(u"MLM_OsteoMuscolare"_qs)->setPlainText(u"Scoliosi lieve"_qs);
        tunnel->setCurrentIndex(1);
        // The second choice must find and replace the line of the first. If it only appended, the
        // memo would end with three lines instead of two.
        tunnel->setCurrentIndex(3);
        const QString atteso = c.latoScrive ? u"Scoliosi lieve\n"_qs + tunnel->toolTip() + u" Dx/Sx"_qs
                                            : u"Scoliosi lieve"_qs;
        EXPECT_EQ(z.Memo(u"MLM_OsteoMuscolare"_qs)->toPlainText(), atteso);
        // After the showing, the line the showing's side stands for is the one replaced.
        z.inCaricamento = false;
        // The line is put in by hand because in the showing case the list kept still and never
        // wrote it. Index 0 can then remove it only if the section took note of index 3 while
        // writing nothing.
        z.Memo(u"MLM_OsteoMuscolare"_qs)->setPlainText(tunnel->toolTip() + u" Dx/Sx"_qs);
        tunnel->setCurrentIndex(0);
        // Outside a medical visit the list may not touch the memo at all, so the line stays there
        // even with the showing over.
        EXPECT_EQ(z.Memo(u"MLM_OsteoMuscolare"_qs)->toPlainText().isEmpty(), c.visitaMedica);
    }
}

TEST(SezioneEsameObiettivo, MemosTurnRedAwayFromTheirNormalFinding)
{
    EsameDiProva z;
    core::TML_Memo *cardio = z.Memo(u"MLM_Cardiovascolare"_qs);
    core::TML_Memo *altro = z.Memo(u"MLM_Altro"_qs);
    // The colour is read from the palette's Base role, the background behind the memo's text.
    const auto colore = [](const core::TML_Memo *m) { return m->palette().color(QPalette::Base); };
    // The leading space and the final line break are deliberate differences from "Toni validi":
    // the memo must still come out white, so blanks around the text do not count.
    cardio->setPlainText(u" Toni validi\n"_qs);
    altro->setPlainText(u"Obeso"_qs);
    // Only the first memo reports being left, yet the other one turns red too: leaving one memo
    // checks them together.
    emit cardio->Uscita();
    EXPECT_EQ(colore(cardio), QColor(Qt::white));
    EXPECT_EQ(colore(altro), QColor(Qt::red));
    // The periodic exams' boxes check the memos too, for a medical visit only.
    altro->clear();
    z.visitaMedica = false;
    // The memo is already empty but still red from the last check. It keeps that stale colour
    // here, which shows that no check ran for the other kind of exam.
    z.Casella(u"MLChB_NullaDaSegnalare"_qs)->click();
    EXPECT_EQ(colore(altro), QColor(Qt::red));
    z.visitaMedica = true;
    // The same click under a medical visit runs the check; the empty memo matches its group's
    // empty finding and goes back to white.
    z.Casella(u"MLChB_NullaDaSegnalare"_qs)->click();
    EXPECT_EQ(colore(altro), QColor(Qt::white));
}

// The lists are filled from rows of the archive, so this test needs the fixture with a database
// while the others do without.
class SezioneEsameObiettivoTabelle : public test::ProvaSuArchivio
{ };

TEST_F(SezioneEsameObiettivoTabelle, TheWindowSetsListsAndBoxesThroughTheSection)
{
    // The existing rows of the three tables go first, so that the counts and codes below depend on
    // these four rows alone.
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA IN ('CONDIZIONI GENERALI', 'STRUTTURA SCHELETRIC', 'MANSIONI');"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES "
             u"(9601, 'CONDIZIONI GENERALI', 1, 'Buone', 'S');"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES "
             u"(9602, 'CONDIZIONI GENERALI', 2, 'Discrete', 'S');"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES "
             u"(9603, 'STRUTTURA SCHELETRIC', 5, 'Normale', 'S');"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES "
             u"(9604, 'MANSIONI', 1, 'Saldatore', 'S');"_qs);
    core::TRL_Tabelle voci(0, db());
    // One kind more than the section asks for is loaded on purpose. The counts of 2 and 1 below
    // show that "Saldatore" ends up in neither list.
    ASSERT_TRUE(voci.CaricaTipi(SezioneEsameObiettivo::TipiTabella() << int(core::TipoTabella::Mansione)));
    EsameDiProva z;
    QSignalSpy modificata(&z.s, &SezioneEsameObiettivo::Modificata);
    core::TML_ComboBox *condizioni = z.Lista(u"MLCB_CondizioniGenerali"_qs);
    core::TML_ComboBox *struttura = z.Lista(u"MLCB_StrutturaScheletrica"_qs);
    z.s.RiempiTabelle(voci);
    z.s.RiempiTabelle(voci); // filled again, not doubled
    ASSERT_EQ(condizioni->count(), 2);
    // The item's data is the entry's code, here 2 for "Discrete", and not its ID 9602. The
    // defaults below are looked up by that code.
    EXPECT_EQ(condizioni->itemData(1).toInt(), 2);
    ASSERT_EQ(struttura->count(), 1);
    // Filling must leave the choice blank, not on the first entry, or a visit would appear to have
    // an answer nobody gave.
    EXPECT_EQ(condizioni->currentIndex(), -1);

    // Both arguments are codes and not positions: 2 finds the second general condition, while 5
    // finds the only entry of the other list, at index 0.
    z.s.ImpostaPredefiniti(2, 5);
    EXPECT_EQ(condizioni->currentText(), u"Discrete"_qs);
    EXPECT_EQ(struttura->currentText(), u"Normale"_qs);
    z.s.ImpostaPredefiniti(9, 5); // a code the list lacks leaves it blank
    // The earlier choice "Discrete" must not remain when the new code is unknown, as it would pass
    // for the answer to code 9.
    EXPECT_EQ(condizioni->currentIndex(), -1);

    z.s.RisposteUsuali();
    EXPECT_TRUE(z.Casella(u"MLChB_InvariatoRispettoPrecedente"_qs)->isChecked());
    EXPECT_TRUE(z.Casella(u"MLChB_NullaDaSegnalare"_qs)->isChecked());
    EXPECT_FALSE(z.Casella(u"MLChB_ControlliPressoriMedicoCurante"_qs)->isChecked());
    // The spy has been listening since before the lists were filled, so this covers the filling,
    // both sets of defaults and the usual answers.
    EXPECT_EQ(modificata.count(), 0) << "only the user's changes count";

    z.s.MostraNuoveVoci(false);
    z.s.MostraEsamiPeriodici(false);
    // The section is never shown in this test, so visibility would be false for every control.
    // Being hidden explicitly is what tells these five apart.
    for (const char16_t *nome : {u"SB_AddCondGen", u"SB_AddStrSch", u"MLChB_InvariatoRispettoPrecedente",
                                 u"MLChB_NullaDaSegnalare", u"MLChB_ControlliPressoriMedicoCurante"})
        EXPECT_TRUE(test::Controllo<QWidget>(z.s, QString::fromUtf16(nome))->isHidden())
            << QString::fromUtf16(nome).toStdString();
}

TEST(SezioneEsameObiettivo, TheMeasuresGoOnTopAndThePreExistingConditionsBelowThemIfAsked)
{
    for (const bool subito : {false, true}) {
        SCOPED_TRACE(subito);
        // The measures start inside another widget's layout, so that the test can see them leave
        // it and not just arrive.
        QWidget altra;
        auto *misure = new QWidget(&altra);
        (new QVBoxLayout(&altra))->addWidget(misure);
        EsameDiProva z;
        z.s.MettiMisureInAlto(misure, subito);
        auto *v = static_cast<QBoxLayout *>(z.s.layout());
        EXPECT_EQ(misure->parentWidget(), &z.s);
        // The old layout must give up its item as well: a new parent alone would not prove that.
        EXPECT_EQ(altra.layout()->count(), 0);
        EXPECT_EQ(v->itemAt(0)->widget(), misure);
        auto *frame = test::Controllo<TFR_Normopatologie>(z.s, u"FR_Normopatologie"_qs);
        // If asked at once, the frame sits at index 1, right below the measures; otherwise it
        // remains the last item, wherever that falls.
        EXPECT_EQ(v->indexOf(frame), subito ? 1 : v->count() - 1);
        // The frame takes the spare height in either position, so its stretch has to follow it
        // when it moves.
        EXPECT_EQ(v->stretch(v->indexOf(frame)), 1);
    }
}

TEST(SezioneEsameObiettivoNuovo, CommandsAboveTheMeasuresAboveTheMemos)
{
    QWidget pagina;
    // The page is named before the section is built: the widget with the fields is looked up below
    // under this name with "_Campi" added.
    pagina.setObjectName(u"TS_EsameObiettivoNew"_qs);
    auto *s = new SezioneEsameObiettivoNuovo(&pagina);
    QWidget altrove;
    auto *misure = new QWidget(&altrove);
    (new QVBoxLayout(&altrove))->addWidget(misure);
    s->MettiMisure(misure);
    auto *v = static_cast<QBoxLayout *>(s->layout());
    // Two rows of commands, the measures and the memos. The count is asserted because the lines
    // below dereference the items at these positions.
    ASSERT_EQ(v->count(), 4);
    EXPECT_EQ(v->itemAt(0)->layout()->itemAt(0)->widget(), test::Controllo<QToolButton>(pagina, u"I_DelNormo"_qs));
    EXPECT_EQ(v->itemAt(1)->layout()->itemAt(0)->widget(),
              test::Controllo<QToolButton>(pagina, u"I_SetDefNormoNew"_qs));
    EXPECT_EQ(v->itemAt(2)->widget(), misure);
    EXPECT_EQ(v->itemAt(3)->widget(), test::Controllo<QWidget>(pagina, u"TS_EsameObiettivoNew_Campi"_qs));
    // The memos here bear the names of the other section's memos with "New" added, so the same
    // table of groups serves to find them.
    for (const GruppoNormopatologie &g : GruppiNormopatologie())
        test::Controllo<core::TML_Memo>(pagina, QString::fromUtf16(g.memo) + u"New"_qs);
}

TEST(SezioneEsameObiettivoNuovo, TheMemosEmptiedFilledAndCheckedAgainstTheNormalFindings)
{
    // Questions are answered by the recorder with the reply set beforehand, so no message box
    // waits for a user.
    test::RegistratoreMessaggi messaggi;
    QWidget pagina;
    auto *s = new SezioneEsameObiettivoNuovo(&pagina);
    s->Prepara([](int gruppo) { return gruppo == 0 ? u"Toni validi"_qs : QString(); });
    QSignalSpy modificata(s, &SezioneEsameObiettivoNuovo::Modificata);
    auto *cardio = test::Controllo<core::TML_Memo>(pagina, u"MLM_CardiovascolareNew"_qs);
    auto *altro = test::Controllo<core::TML_Memo>(pagina, u"MLM_AltroNew"_qs);
    const auto colore = [](const core::TML_Memo *m) { return m->palette().color(QPalette::Base); };

    altro->setPlainText(u"Obeso"_qs);
    emit altro->Uscita();
    EXPECT_EQ(colore(altro), QColor(Qt::red));
    messaggi.ImpostaRisposta(core::mbNo);
    // The label's link is a second way into the command of the button clicked below; declining
    // through one and accepting through the other exercises both.
    emit test::Controllo<QLabel>(pagina, u"L_SetDefNormoNew"_qs)->linkActivated(u"#"_qs);
    EXPECT_EQ(altro->toPlainText(), u"Obeso"_qs) << "declined";
    EXPECT_EQ(modificata.count(), 0);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(pagina, u"I_SetDefNormoNew"_qs)->click();
    // Filling replaces what was there: the first memo receives its group's finding, and "Obeso"
    // gives way to the empty finding of its own group.
    EXPECT_EQ(cardio->toPlainText(), u"Toni validi"_qs);
    EXPECT_TRUE(altro->toPlainText().isEmpty());
    // The red must go with the text, without waiting for the memo to be left again.
    EXPECT_EQ(colore(altro), QColor(Qt::white));
    test::Controllo<QToolButton>(pagina, u"I_DelNormo"_qs)->click();
    EXPECT_TRUE(cardio->toPlainText().isEmpty());
    // One change for the accepted filling and one for the emptying. The declined filling and the
    // text set by the test add none.
    EXPECT_EQ(modificata.count(), 2);
    // Three commands ran but two messages were recorded: each filling asks first, the emptying
    // does not.
    EXPECT_EQ(messaggi.Testi().size(), 2);
}

} // namespace
