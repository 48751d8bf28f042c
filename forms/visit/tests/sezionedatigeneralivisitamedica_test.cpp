// "Dati generali Visita Medica" on its own page, without the window: the body-mass index from
// the measures left, the review days told to the window, the intercurrent anamnesis and the
// place the window's map fields go.

#include "core/base/date.h"
#include "core/base/imc.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "tests/support/controlli.h"
#include "tests/support/registratoremessaggi.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// Builds the general data section on a bare page and drives it through its named fields, checking
// labels, visibility, signals and recorded messages. Most input follows one path: text is set on a
// field, the field's Uscita signal is emitted by hand, and the section answers with a new label, a
// signal or a message. The struct creates the section on the heap with the page as its parent and
// calls Prepara before a test can touch a field. Tests that expect messages or their absence
// create a RegistratoreMessaggi before the action they check.
struct PaginaDatiGenerali {
    QWidget pagina;
    SezioneDatiGeneraliVisitaMedica *sezione;

    PaginaDatiGenerali()
    {
        pagina.setObjectName(u"TS_VisMedGenerale"_qs);
        sezione = new SezioneDatiGeneraliVisitaMedica(&pagina);
        sezione->Prepara();
    }
    core::TML_Edit *Campo(const char16_t *nome)
    {
        // Looked up by name from the page at each call, so tests hold no field pointers of their
        // own.
        return test::Controllo<core::TML_Edit>(pagina, QString::fromUtf16(nome));
    }
    QLabel *Indice() { return test::Controllo<QLabel>(pagina, u"L_IMC"_qs); }
    // The measures typed, then the one named left.
    void Misure(const QString &altezza, const QString &peso, const char16_t *lasciato)
    {
        Campo(u"MLE_Altezza")->setText(altezza);
        Campo(u"MLE_Peso")->setText(peso);
        // Emitted after both texts are set, so the section reads the complete pair whichever field
        // is named as left. No real focus change is needed.
        emit Campo(lasciato)->Uscita();
    }
};

// Each case starts from a known index on a new page, then enters its own measures. Zero is
// accepted and blanks the value, while text that is not a whole number is reported and leaves the
// earlier index in place.
TEST(SezioneDatiGeneraliVisitaMedica, IndexFollowsTheMeasuresLeftAndKeepsItsValueOnAWrongOne)
{
    struct CasoIndice {
        const char *caso;
        QString altezza, peso;
        const char16_t *lasciato;
        QString indice; // empty: the index shown before stays
        QString errore; // the measure told, if any
    };
    // The index is kilograms over metres squared, with the height typed in centimetres: 81 / 1.80²
    // = 25,00 and 70 / 1.75² = 22,86. A blanked index still has its label text, so it differs from
    // the empty string that means "unchanged".
    const CasoIndice casi[] = {
        {"height and weight", u"180"_qs, u"81"_qs, u"MLE_Peso", u"I.M.C. :  25,00"_qs, {}},
        {"left from the height", u"175"_qs, u"70"_qs, u"MLE_Altezza", u"I.M.C. :  22,86"_qs, {}},
        {"no weight", u"175"_qs, u"0"_qs, u"MLE_Peso", u"I.M.C. :  "_qs, {}},
        {"no height", u"0"_qs, u"70"_qs, u"MLE_Altezza", u"I.M.C. :  "_qs, {}},
        {"height in metres", u"1,80"_qs, u"81"_qs, u"MLE_Altezza", {}, u"Altezza"_qs},
        {"weight not typed", u"180"_qs, u""_qs, u"MLE_Peso", {}, u"Peso"_qs},
    };
    for (const CasoIndice &c : casi) {
        SCOPED_TRACE(c.caso);
        test::RegistratoreMessaggi messaggi;
        PaginaDatiGenerali p;
        // 64 / 1.60² = 25,00, the value the two wrong entries must leave on show.
        p.Misure(u"160"_qs, u"64"_qs, u"MLE_Peso");
        ASSERT_EQ(p.Indice()->text(), u"I.M.C. :  25,00"_qs);
        p.Misure(c.altezza, c.peso, c.lasciato);
        EXPECT_EQ(p.Indice()->text(), c.indice.isEmpty() ? u"I.M.C. :  25,00"_qs : c.indice);
        if (c.errore.isEmpty()) {
            EXPECT_TRUE(messaggi.Messaggi().isEmpty());
        } else {
            // Stops here on a wrong count, because first() on an empty list is not allowed.
            ASSERT_EQ(messaggi.Messaggi().size(), 1);
            EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(c.errore))
                << messaggi.Messaggi().first().testo.toStdString();
        }
    }
    // The index in its class's colour; none without one.
    PaginaDatiGenerali p;
    p.Misure(u"175"_qs, u"70"_qs, u"MLE_Peso");
    EXPECT_TRUE(p.Indice()->autoFillBackground());
    // 22.857 is 70 / 1.75² before rounding to the two decimals shown.
    EXPECT_EQ(p.Indice()->palette().color(QPalette::Window), QColor::fromRgb(core::GetColoreIMC(22.857)));
    p.Misure(u"175"_qs, u"0"_qs, u"MLE_Peso");
    // A label paints its palette's background only while this flag is on, so turning it off
    // removes the colour.
    EXPECT_FALSE(p.Indice()->autoFillBackground());
    // The showing computes it silently, whatever the fields hold.
    test::RegistratoreMessaggi messaggi;
    p.Campo(u"MLE_Altezza")->setText(u"180"_qs);
    p.Campo(u"MLE_Peso")->setText(u"81"_qs);
    p.sezione->MostraIndiceMassa();
    EXPECT_EQ(p.Indice()->text(), u"I.M.C. :  25,00"_qs);
    // Leaving a field with unreadable text keeps the old index and tells the user; here the same
    // kind of text blanks the index and no message appears.
    p.Campo(u"MLE_Altezza")->setText(u"x"_qs);
    p.sezione->MostraIndiceMassa();
    EXPECT_EQ(p.Indice()->text(), u"I.M.C. :  "_qs);
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST(SezioneDatiGeneraliVisitaMedica, ReviewDaysToldOnlyWhenAWholeNumberPastZero)
{
    // A second value of 0 means that no signal is expected. Spaces around the number are accepted,
    // but a sign or a decimal comma is not.
    const std::pair<QString, int> casi[] = {
        {u"30"_qs, 30}, {u" 7 "_qs, 7}, {u"0"_qs, 0}, {u""_qs, 0}, {u"-5"_qs, 0}, {u"3,5"_qs, 0},
    };
    for (const auto &[testo, giorni] : casi) {
        SCOPED_TRACE(testo.toStdString());
        PaginaDatiGenerali p;
        // The spy must exist before Uscita is emitted, as it records only signals raised after its
        // creation.
        QSignalSpy detti(p.sezione, &SezioneDatiGeneraliVisitaMedica::GiorniRevisione);
        p.Campo(u"MLE_GGIdo")->setText(testo);
        emit p.Campo(u"MLE_GGIdo")->Uscita();
        ASSERT_EQ(detti.count(), giorni ? 1 : 0);
        if (giorni) {
            EXPECT_EQ(detti.first().first().toInt(), giorni);
        }
    }
}

TEST(SezioneDatiGeneraliVisitaMedica, MeasuresTakeDigitsOnly)
{
    PaginaDatiGenerali p;
    for (const char16_t *nome : {u"MLE_Altezza", u"MLE_Peso", u"MLE_PrMax", u"MLE_PrMin", u"MLE_Freq", u"MLE_GGIdo"}) {
        core::TML_Edit *e = p.Campo(nome);
        e->setFocus();
        // Sent as key presses because the filter acts on typing: "a" and the comma are dropped and
        // 123 remains. Text given through setText can still hold other characters, as the index
        // cases do with "1,80".
        QTest::keyClicks(e, u"1a2,3"_qs);
        EXPECT_EQ(e->text(), u"123"_qs) << QString::fromUtf16(nome).toStdString();
    }
}

TEST(SezioneDatiGeneraliVisitaMedica, IntercurrentAnamnesisAndChecklistShownAsTold)
{
    PaginaDatiGenerali p;
    // isVisible is false for a child of a hidden page, so without this the visible pass would fail
    // and the hidden one would prove nothing.
    p.pagina.show();
    const char16_t *intercorrente[] = {u"L_AnaInt", u"MLM_AnaInt", u"SB_CopiaAnaIntInAnaPat", u"SB_AnaInt",
                                       u"SB_AddAnaInt"};
    for (bool visibile : {false, true}) {
        p.sezione->MostraAnamnesiIntercorrente(visibile);
        for (const char16_t *nome : intercorrente)
            EXPECT_EQ(test::Controllo<QWidget>(p.pagina, QString::fromUtf16(nome))->isVisible(), visibile)
                << QString::fromUtf16(nome).toStdString();
        // The current pathologies stay whatever the visit type.
        EXPECT_TRUE(test::Controllo<QWidget>(p.pagina, u"MLM_PatAtt"_qs)->isVisible());
    }
    // Both requests are watched so that the copy button is also shown not to raise the one for the
    // pathologies.
    QSignalSpy copia(p.sezione, &SezioneDatiGeneraliVisitaMedica::CopiaAnamnesiRichiesta);
    QSignalSpy patologie(p.sezione, &SezioneDatiGeneraliVisitaMedica::PatologieRichieste);
    test::Controllo<QToolButton>(p.pagina, u"SB_CopiaAnaIntInAnaPat"_qs)->click();
    EXPECT_EQ(copia.count(), 1);
    EXPECT_EQ(patologie.count(), 0);
    p.sezione->MostraPatologie(true);
    test::Controllo<QToolButton>(p.pagina, u"SB_CheckListPatologiePA"_qs)->click();
    EXPECT_EQ(patologie.count(), 1);
    p.sezione->MostraPatologie(false);
    EXPECT_FALSE(test::Controllo<QWidget>(p.pagina, u"SB_CheckListPatologiePA"_qs)->isVisible());
}

TEST(SezioneDatiGeneraliVisitaMedica, MapFieldsGoBetweenTheJudgementAndThePathologies)
{
    PaginaDatiGenerali p;
    auto *colonna = qobject_cast<QBoxLayout *>(p.sezione->layout());
    ASSERT_NE(colonna, nullptr);
    // indexOf gives -1 for a widget outside the layout, which the comparisons below would reject
    // for the map fields.
    const int campi = colonna->indexOf(test::Controllo<QWidget>(p.pagina, u"TS_VisMedGenerale_Campi"_qs));
    const int misure = colonna->indexOf(p.sezione->PannelloMisure());
    const int patologie = colonna->indexOf(p.sezione->PannelloPatologieAttuali());
    EXPECT_EQ(misure, 0);
    // At least one item must lie between the measures and the map fields, so with the measures at
    // 0 the fields stand at 2 or later. The pathologies follow them directly, at 3 in that case.
    EXPECT_GT(campi, misure + 1) << "after the judgement's grid";
    EXPECT_EQ(patologie, campi + 1);
    EXPECT_EQ(colonna->stretch(patologie), 1) << "the pathologies take the free height";
}

TEST(SezioneDatiGeneraliVisitaMedica, AgeInWholeYearsFromTheBirthDate)
{
    PaginaDatiGenerali p;
    auto *eta = test::Controllo<QLabel>(p.pagina, u"L_Eta"_qs);
    // Someone who turns 40 tomorrow is still 39 today; subtracting the years alone would give 40.
    const QDate nascita = core::Oggi().addYears(-40).addDays(1);
    p.sezione->MostraEta(nascita);
    EXPECT_EQ(eta->text(), u"Età: 39 anni"_qs);
    // An invalid date must also clear the 39 left by the call before.
    p.sezione->MostraEta(QDate());
    EXPECT_EQ(eta->text(), u"Età: "_qs);
}

TEST(SezioneDatiGeneraliVisitaMedica, NightWorkWithoutTheVisitsRisksWarns)
{
    test::RegistratoreMessaggi messaggi;
    PaginaDatiGenerali p;
    auto *lavoroNotturno = test::Controllo<QComboBox>(p.pagina, u"MLCB_IdoLavNot"_qs);
    // The activation below names row 0, which has to exist.
    ASSERT_GT(lavoroNotturno->count(), 0) << "its fixed answers";
    // The section has been given no risks at this point, so choosing an answer must raise the
    // warning exactly once.
    emit lavoroNotturno->activated(0);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo,
              u"Attenzione!!! Lavoro Notturno non trovato tra i rischi del dipendente."_qs);
}

} // namespace
