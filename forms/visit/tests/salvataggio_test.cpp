/*
 * Checks what the visit window shows for stored rows and what it writes back when saved. The
 * window tests mostly follow one path: rows are prepared with SQL, a visit is loaded as a record,
 * a window is opened on it, controls or lists are changed, a save button is clicked and the rows
 * are read back as text. The window works on the record it is given, so the record has to outlive
 * it. Messages gather in messaggi, which is cleared where earlier ones would be in the way. The
 * rule and spirometry percentage tests run on bare controls or a single page, without a database.
 */
#include "core/base/conversioni_sicure.h"
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/tabellabloccata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Controllo;
using test::kVisitaMedica;

namespace {

// The window with the type's handler replaced, recording it and the reason the showing tells.
class VisitaRegistrata : public TF_Visita
{
public:
    // The base constructor has built the header by the time this body connects to it, and the
    // connection stands before a visit is loaded, so signals sent while the visit is being shown
    // are logged too.
    VisitaRegistrata(QWidget *parent, core::Database *db) : TF_Visita(parent, db)
    {
        // The entry's code is logged, not its index: for the one entry added in
        // MLCB_TipoVisitaChange the line reads "MotivoVisita 3", where the index would be 0.
        connect(&Intestazione(), &IntestazioneVisita::MotivoVisitaScelto, this, [this] {
            chiamate << u"MotivoVisita %1"_qs.arg(
                test::Controllo<core::TML_ComboBox>(*this, u"MLCB_MotivoVisita"_qs)->currentData().toInt());
        });
    }
    // One log for both sources, so a test can check the order between the type's handler and the
    // reason's signal, not only that each of them came.
    QStringList chiamate;

protected:
    // Stands in for the base handler, which is not called. It leaves the reason list with a single
    // entry of code 3, so a stored reason ends up selected only if the window selects it after
    // this call.
    void MLCB_TipoVisitaChange() override
    {
        // Logged before the list is cleared: an index of -1 tells that no reason was selected yet
        // when the type was handled.
        chiamate << u"TipoVisita motivo=%1"_qs.arg(
            test::Controllo<core::TML_ComboBox>(*this, u"MLCB_MotivoVisita"_qs)->currentIndex());
        // The reason list of the type, which the stored reason is then found in.
        test::Controllo<core::TML_ComboBox>(*this, u"MLCB_MotivoVisita"_qs)->clear();
        // The code 3 has to match the TIP_PER that TheShowingCallsTheHandlersInOrder stores in the
        // visit; the text plays no part in the match.
        test::Controllo<core::TML_ComboBox>(*this, u"MLCB_MotivoVisita"_qs)->addItem(u"Cambio mansione"_qs, 3);
    }
};

// Adds two shortcuts to the visit fixture, from which the tests take the database, the recorded
// messages and the calls that create, load and open a visit.
class SalvataggioVisitaTest : public test::ProvaVisita
{
protected:
    // Gives a whole result as one text, with commas between columns, semicolons between rows and
    // dates written day first. A comma inside a value is not quoted: the columns 1, 4, "12,5" and
    // "a digiuno" come back as 1,4,12,5,a digiuno, so an expected text has to be read with its
    // column list at hand.
    QString Riga(const QString &sql) { return test::Righe(t, sql); }
    // One statement as it stands (a trigger's body holds semicolons).
    void Sql(const QString &sql) { (void)db()->Esegui(core::ComandoSql(sql));
    }
};

// The map refers to controls by object name, which the compiler cannot check. A control renamed in
// the window but not in the map shows up here. The names not found are gathered first, so one run
// lists them all.
TEST_F(SalvataggioVisitaTest, EveryMapRowNamesAControlOfTheWindow)
{
    // No visit is loaded: the controls have to exist as soon as the constructor is done. Unused
    // name slots of a row are null and are skipped in the loop below.
    TF_Visita f(nullptr, db());
    QStringList mancanti;
    for (const CampoVisita &c : CampiVisita())
        for (const char16_t *nome : c.controlli)
            if (nome && !f.findChild<QWidget *>(QString::fromUtf16(nome)))
                mancanti << QString::fromUtf16(nome);
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(u' ').toStdString();
}

// Every rule on its own controls: what a value shows and what the controls store.
TEST(RegoleCampiVisita, EachRuleShowsAndStores)
{
    using R = RegolaCampo;
    // Owns the controls created below and deletes them when the test ends, so none of them is
    // deleted by hand.
    QWidget padre;
    auto *testo = new QLineEdit(&padre);
    auto *si = new QCheckBox(&padre);
    auto *no = new QCheckBox(&padre);
    auto *lista = new QComboBox(&padre);
    // Index and code coincide in this list (0, 1, 2), so selecting index 2 in the "Code" case is
    // expected to store 2.
    lista->addItem(QString(), 0);
    lista->addItem(u"Uno"_qs, 1);
    lista->addItem(u"Due"_qs, 2);
    auto *data = new core::TML_DTEdit(&padre);
    data->SetConDateNulle(true);
    // Builds a map row for one rule. Table and column are fillers; the codes 1 and 2 belong to the
    // first and second control. The last argument serves two purposes: for a decimal it is the
    // number pattern, for a strict integer the field name that the error text quotes.
    const auto campo = [](R r, const char16_t *formato = nullptr) {
        CampoVisita c{GruppoCampi::Generale, u"T", u"C", r, {u"a", u"b", nullptr, nullptr}, {1, 2, 0, 0}, formato};
        return c;
    };
    // One reading: the edit is made on the control, then the rule reads it. The old value matters
    // for the rules that keep what was stored when the controls give no answer, and the control
    // also decides which array of widgets the rule receives.
    struct Caso {
        const char *caso;
        CampoVisita campo;
        QWidget *controllo;
        std::function<void()> imposta; // the user's edit
        QVariant vecchio;
        QVariant atteso;
    };
    // The rules take four widget slots in the order of the map row, here "yes" before "no", with
    // null in the slots not used.
    const std::array<QWidget *, 4> coppia{si, no, nullptr, nullptr};
    // Returns the edit instead of making it. The whole table is built before the first case runs
    // and the cases share one line edit, so an immediate edit would leave only the last text
    // there.
    const auto testoA = [testo](const QString &s) { return [testo, s] { testo->setText(s); }; };
    // Sets both boxes each time, so that a tick left by an earlier case cannot change the next
    // one.
    const auto spunte = [si, no](bool a, bool b) { return [si, no, a, b] { si->setChecked(a); no->setChecked(b); }; };
    // Neighbouring rows differ in what an unanswered control does. With neither box ticked and an
    // old value of 1, the plain pair stores 0 and the kept pair stores 1. With both ticked, the
    // first box looked at wins: 1 for the usual pair, 2 for the one that looks at "no" first. A
    // plain integer or decimal that cannot be read becomes 0 without an error, whatever the old
    // value was.
    const Caso casi[] = {
        {"Text keeps the blanks and colons", campo(R::Testo), testo, testoA(u" a:b "_qs), {}, u" a:b "_qs},
        {"Text, stored trimmed", campo(R::TestoMemorizzatoTrim), testo, testoA(u" a "_qs), {}, u"a"_qs},
        {"Text, trimmed", campo(R::TestoTrim), testo, testoA(u"  b"_qs), {}, u"b"_qs},
        {"Text, no colons", campo(R::TestoSenzaDuePunti), testo, testoA(u"Pa: 120:80"_qs), {}, u"Pa 12080"_qs},
        {"Integer", campo(R::Intero), testo, testoA(u"42"_qs), 7, 42},
        {"Integer, not a number", campo(R::Intero), testo, testoA(u"4a"_qs), 7, 0},
        {"Integer, empty", campo(R::Intero), testo, testoA({}), 7, 0},
        {"Integer strict", campo(R::InteroStretto, u"Peso"), testo, testoA(u"70"_qs), 0, 70},
        {"Decimal with grouping", campo(R::Decimale, u"#,##0.00"), testo, testoA(u"1.234,5"_qs), 0.0, 1234.5},
        {"Decimal, not a number", campo(R::Decimale, u"#,##0.00"), testo, testoA(u"x"_qs), 3.0, 0.0},
        {"Date", campo(R::Data), data, [data] { data->ImpostaData(QDate(2024, 3, 15)); }, QDate(), QDate(2024, 3, 15)},
        {"Date, empty", campo(R::Data), data, [data] { data->ImpostaData({}); }, QDate(2020, 1, 1), QDate()},
        {"Code", campo(R::Codice), lista, [lista] { lista->setCurrentIndex(2); }, 0, 2},
        {"Code, no entry selected keeps the stored code", campo(R::Codice), lista,
         [lista] { lista->setCurrentIndex(-1); }, 9, 9},
        {"Box", campo(R::Casella), si, spunte(true, false), false, true},
        {"Box inverted", campo(R::CasellaInvertita), si, spunte(true, false), true, false},
        {"Box 1/2 unticked", campo(R::Casella12), si, spunte(false, false), 1, 2},
        {"Box 1/0 unticked", campo(R::Casella10), si, spunte(false, false), 1, 0},
        {"Pair, no", campo(R::Coppia), si, spunte(false, true), 1, 2},
        {"Pair, neither", campo(R::Coppia), si, spunte(false, false), 1, 0},
        {"Pair kept, neither", campo(R::CoppiaMantenuta), si, spunte(false, false), 1, 1},
        {"Pair kept, both: yes first", campo(R::CoppiaMantenuta), si, spunte(true, true), 0, 1},
        {"Pair no first kept, both: no first", campo(R::CoppiaNoPrimaMantenuta), si, spunte(true, true), 0, 2},
        {"Pair no first kept, neither", campo(R::CoppiaNoPrimaMantenuta), si, spunte(false, false), 1, 1},
        {"Choice, the first ticked", campo(R::Scelta), si, spunte(true, true), 0, 1},
        {"Choice, none", campo(R::Scelta), si, spunte(false, false), 2, 0},
        {"Choice kept, none", campo(R::SceltaMantenuta), si, spunte(false, false), 2, 2},
    };
    // The cases share the same controls and run in table order, so each one has to set everything
    // its rule reads.
    for (const Caso &c : casi) {
        // The yes box stands for the pair, even in the single box rules, which are thus handed a
        // second widget as well. Any other control goes alone into the first slot.
        const std::array<QWidget *, 4> w =
            c.controllo == si ? coppia : std::array<QWidget *, 4>{c.controllo, nullptr, nullptr, nullptr};
        // The edit comes before the reading, and the error text is fresh for each case, so a
        // message can only belong to the case being checked.
        c.imposta();
        QString errore;
        const QVariant v = LeggiCampo(c.campo, w, c.vecchio, errore);
        EXPECT_TRUE(errore.isEmpty()) << c.caso;
        // The type of the expected value picks the comparison. Doubles are allowed a tiny rounding
        // difference and dates go through StessaData, which also has to match the empty date. The
        // rest is compared as text, so an int 2 and a text "2" count as equal: the type of the
        // value returned is not checked there.
        if (c.atteso.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.atteso.toDouble()) << c.caso;
        } else if (c.atteso.typeId() == QMetaType::QDate) {
            EXPECT_TRUE(core::StessaData(v.toDate(), c.atteso.toDate())) << c.caso;
        } else {
            EXPECT_EQ(v.toString(), c.atteso.toString()) << c.caso;
        }
    }

    // Integer strict: a text that is not a whole number stops with its field and text named.
    for (const QString &sbagliato : {QString(), u"7 0"_qs, u"abc"_qs}) {
        // The empty text is refused too, unlike in the plain integer rule, where it reads as 0. "7
        // 0" shows that a number with a blank inside is not joined into 70.
        testo->setText(sbagliato);
        QString errore;
        // A null result is the sign of refusal. The old value 70 must not come back in its place,
        // or a caller could take it for a valid reading.
        EXPECT_TRUE(LeggiCampo(campo(R::InteroStretto, u"Peso"), {testo}, 70, errore).isNull());
        EXPECT_TRUE(errore.contains(u"\"Peso\""_qs)) << errore.toStdString();
        EXPECT_TRUE(errore.contains(u'"' + sbagliato + u'"')) << errore.toStdString();
    }

    // Shown: a code no entry carries selects nothing; the decimal in its pattern.
    MostraCampo(campo(R::Codice), {lista}, 5);
    // The entries carry 0, 1 and 2, so 5 matches none. The selection of -1 is what lets the
    // reading rule keep a stored code that is not in the list.
    EXPECT_EQ(lista->currentIndex(), -1);
    // The night-work fitness and the AUDIT answers show a code out of their list as the entry of 0.
    MostraCampo(campo(R::CodiceOZero), {lista}, 5);
    // The selection was -1 after the step before, so index 0 can only come from this call.
    EXPECT_EQ(lista->currentIndex(), 0);
    MostraCampo(campo(R::Decimale, u"#,##0.00"), {testo}, 1234.5);
    // Patterns are written with a comma for grouping and a point for decimals, while the text uses
    // the Italian signs: 1234.5 in "#,##0.00" becomes 1.234,50, and in "0.0" it becomes 1234,5.
    EXPECT_EQ(testo->text(), u"1.234,50"_qs);
    MostraCampo(campo(R::Decimale, u"0.0"), {testo}, 1234.5);
    EXPECT_EQ(testo->text(), u"1234,5"_qs);
    MostraCampo(campo(R::Coppia), coppia, 2);
    EXPECT_FALSE(si->isChecked());
    EXPECT_TRUE(no->isChecked());
}

// Takes the rows from the real map, not made-up ones, because here the link between a control and
// its stored value is part of the row: letters for a fitness, or codes that differ from those of
// the list.
TEST(RegoleCampiVisita, TheSpecialRowsOfTheVisit)
{
    // The rows of the table itself: the radiation fitness letter, the exposure kind, the
    // state radios, the donor.
    const auto riga = [](const char16_t *colonna) {
        // The first row with that column name is taken, whatever its table, so a column looked up
        // here should occur once in the map. A copy is returned.
        for (const CampoVisita &c : CampiVisita())
            if (std::u16string_view(c.colonna) == colonna)
                return c;
        // ASSERT_TRUE cannot be used here, since it returns without a value and this lambda
        // returns a row. The failure is recorded and an empty row lets the test go on.
        ADD_FAILURE() << "no row";
        return CampoVisita{};
    };
    QWidget padre;
    auto *lista = new QComboBox(&padre);
    // Entries 0 to 3 cover the three letters and the "no fitness" code, with index and code equal.
    for (int i = 0; i <= 3; ++i)
        lista->addItem(QString::number(i), i);
    auto *a = new QRadioButton(&padre);
    auto *b = new QRadioButton(&padre);
    QString errore;
    // What is stored, the code of the entry it selects, and what is read back from that entry.
    struct CasoLettera {
        QString mostrato;
        int codice;
        QString memorizzato;
    };
    // I, C and N go to 1, 2 and 3 and come back unchanged. An unknown letter selects the entry of
    // 0 and is then stored as empty, so "X" does not survive a save even though it is passed as
    // the old value.
    for (const CasoLettera &c : {CasoLettera{u"I"_qs, 1, u"I"_qs}, {u"C"_qs, 2, u"C"_qs}, {u"N"_qs, 3, u"N"_qs},
                                 {u"X"_qs, 0, QString()}}) {
        MostraCampo(riga(u"IDONEITA"), {lista}, c.mostrato);
        EXPECT_EQ(lista->currentData().toInt(), c.codice) << c.mostrato.toStdString();
        EXPECT_EQ(LeggiCampo(riga(u"IDONEITA"), {lista}, c.mostrato, errore).toString(), c.memorizzato);
    }
    // With nothing selected the letter is emptied, not kept: the old value "I" is passed in and an
    // empty text comes out. The plain code rule would have returned the old value.
    lista->setCurrentIndex(-1);
    EXPECT_EQ(LeggiCampo(riga(u"IDONEITA"), {lista}, u"I"_qs, errore).toString(), QString());

    // IRR_EXT_TIP: "I" and "P"; neither ticked keeps the letter.
    MostraCampo(riga(u"IRR_EXT_TIP"), {a, b}, u"P"_qs);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(LeggiCampo(riga(u"IRR_EXT_TIP"), {a, b}, u"P"_qs, errore).toString(), u"P"_qs);
    // Qt does not let the ticked button of an exclusive group be unticked by setChecked(false).
    // Without this line b would stay ticked and the "neither" case would not be reached.
    b->setAutoExclusive(false);
    b->setChecked(false);
    EXPECT_EQ(LeggiCampo(riga(u"IRR_EXT_TIP"), {a, b}, u"I"_qs, errore).toString(), u"I"_qs);

    // APE_CHI: Chiusa 2, Aperta 1, neither keeps the state.
    const CampoVisita stato = riga(u"APE_CHI");
    auto *chiusa = new QRadioButton(&padre);
    auto *aperta = new QRadioButton(&padre);
    MostraCampo(stato, {chiusa, aperta}, 1);
    EXPECT_TRUE(aperta->isChecked());
    EXPECT_EQ(LeggiCampo(stato, {chiusa, aperta}, 1, errore).toInt(), 1);
    // Buttons with the same parent exclude each other, so ticking Chiusa also unticks Aperta. The
    // reading then gives 2, although the old state passed in is 1.
    chiusa->setChecked(true);
    EXPECT_EQ(LeggiCampo(stato, {chiusa, aperta}, 1, errore).toInt(), 2);

    // The donor: "Sì" 1, "No" 2, the empty entry 0, no selection keeps the answer.
    auto *donatore = new QComboBox(&padre);
    donatore->addItem(u"No"_qs, 0);
    donatore->addItem(u"Sì"_qs, 1);
    donatore->addItem(QString(), 2);
    const CampoVisita avis = riga(u"AVIS");
    // Each pair is the stored answer and the code of the entry that shows it, which are not the
    // same numbers: a stored 2 selects "No", whose code is 0, and is read back as 2. The old value
    // 7 is none of the answers, so a rule that merely returned it would fail.
    for (const auto &[memorizzato, voce] : {std::pair{1, 1}, {2, 0}, {0, 2}}) {
        MostraCampo(avis, {donatore}, memorizzato);
        EXPECT_EQ(donatore->currentData().toInt(), voce);
        EXPECT_EQ(LeggiCampo(avis, {donatore}, 7, errore).toInt(), memorizzato);
    }
    donatore->setCurrentIndex(-1);
    EXPECT_EQ(LeggiCampo(avis, {donatore}, 1, errore).toInt(), 1);
    EXPECT_TRUE(errore.isEmpty());
}

// The quotient is given in percent with at most one decimal in these cases: 4,2 over 5 is 84 and
// 4,23 over 5 is 84,6. A result below one has no leading zero (0,02 over 5 gives ",4"), and a
// result of zero is left empty. So is the percentage of a number that cannot be read or of a
// predicted value that is empty or zero, which avoids the division.
TEST(PercentualeSpirometria, MeasuredOverPredicted)
{
    struct Caso {
        QString misurato, predetto, atteso;
    };
    for (const Caso &c : {Caso{u"4,2"_qs, u"5"_qs, u"84"_qs}, {u"4,23"_qs, u"5"_qs, u"84,6"_qs},
                          {u"4,2"_qs, QString(), QString()}, {u","_qs, u"5"_qs, QString()},
                          {u"3"_qs, u"0"_qs, QString()}, {u"0,02"_qs, u"5"_qs, u",4"_qs},
                          {u"0"_qs, u"5"_qs, QString()}})
        EXPECT_EQ(core::TestoPercentuale(c.misurato, c.predetto), c.atteso)
            << c.misurato.toStdString() << "/" << c.predetto.toStdString();
}

TEST(PercentualeSpirometria, AValueWrittenByColumnRecomputesItsPercentage)
{
    // The page is used on its own, without the visit window; Prepara is called before any value is
    // written.
    PaginaSpirometria pagina(nullptr);
    pagina.Prepara();
    // The measured value goes in first, when there is nothing to divide it by. The predicted value
    // then completes the pair, and 4,2 over 5 puts 84 in the percentage control without that
    // control being written directly.
    pagina.ImpostaValore(u"M_FEV1_M"_qs, u"4,2"_qs);
    pagina.ImpostaValore(u"M_FEV1_T"_qs, u"5"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(pagina, u"MLE_M_FEV1_M"_qs)->text(), u"4,2"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(pagina, u"MLE_M_FEV1_SC"_qs)->text(), u"84"_qs);
    // A column the page lacks is neither written nor read.
    pagina.ImpostaValore(u"ALTEZZA"_qs, u"180"_qs);
    // A column the page does not know reads as empty, and the height stays empty too, so the write
    // was dropped and not kept elsewhere.
    EXPECT_TRUE(pagina.Valore(u"ALTEZZA"_qs).isEmpty());
    EXPECT_TRUE(pagina.Altezza().isEmpty());
}

// Which module tables get a row depends on the exam of the visit. Both directions are checked, the
// tables that must have gained a row and others that must not have.
TEST_F(SalvataggioVisitaTest, ConfermaWritesTheVisitAndOnlyTheFlaggedModules)
{
    // The exam, the module tables expected to hold one row after the save, and some that must stay
    // empty.
    struct Caso {
        int esame;
        QStringList scritte;
        QStringList non;
    };
    const Caso casi[] = {
        {102, {u"VIS_RACHIDE"_qs, u"VIS_ART_SUP"_qs}, {u"VIS_AUDIO"_qs, u"VIS_ANAM_PER"_qs}},
        {104, {u"VIS_VISIOTEST"_qs}, {u"VIS_TITMUS"_qs, u"VIS_RACHIDE"_qs}},
        {kVisitaMedica, {u"VIS_ANAM_PER"_qs, u"VIS_INVALIDITA"_qs, u"VIS_TOX_ALC"_qs}, {u"VIS_AUDIO"_qs}},
    };
    for (const Caso &c : casi) {
        const int codice = NuovaVisita(c.esame);
        // Declared before the window and so destroyed after it, since the window goes on using
        // this record while it is open.
        auto v = Visita(codice);
        auto f = Apri(*v);
        test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"nota"_qs);
        // The entry is looked up by its code, so the test does not depend on the order of the
        // list. Both tests that press PSB_Salva choose a fitness first; those that press
        // PSB_SalvaVisita do without.
        test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)
            ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)->findData(4));
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_Salva"_qs)->click();
        // PSB_Salva closes the window as accepted when the save succeeds. The messages are printed
        // on failure, as they tell why a save was refused.
        EXPECT_EQ(f->result(), QDialog::Accepted) << c.esame << messaggi.Testi().join(u' ').toStdString();
        // The due date was not typed: the save works it out from the periodicity, here a year less
        // one day.
        EXPECT_EQ(Riga(u"SELECT NOTE, DAT_SCAD FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), u"nota,14/03/2025"_qs)
            << c.esame;
        for (const QString &tabella : c.scritte)
            EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(codice)), u"1"_qs)
                << tabella.toStdString();
        for (const QString &tabella : c.non)
            EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(codice)), u"0"_qs)
                << tabella.toStdString();
        // A second save adds no second module row.
        auto w = Visita(codice);
        // A new window on a freshly read record, so the module rows are found as stored ones. They
        // have to be updated: a second insert would make the count 2.
        auto g = Apri(*w);
        test::Controllo<QToolButton>(*g, u"PSB_SalvaVisita"_qs)->click();
        for (const QString &tabella : c.scritte)
            EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(codice)), u"1"_qs)
                << tabella.toStdString();
    }
}

// Exam 102 does not ask for the audiometry module, yet an old row may exist. The save must neither
// delete that row nor write the page's controls into it.
TEST_F(SalvataggioVisitaTest, AModuleWhoseIndicatorIsClearKeepsItsRow)
{
    const int codice = NuovaVisita(102);
    t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MER) VALUES (%1, 1, 3)"_qs.arg(codice));
    const QString prima = Riga(u"SELECT * FROM VIS_AUDIO WHERE COD_VIS = %1"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    // The stored value is 3. If the page were saved in spite of its indicator, the 5 typed here
    // would change the row.
    test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziDx"_qs)->setText(u"5"_qs);
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    EXPECT_EQ(Riga(u"SELECT * FROM VIS_AUDIO WHERE COD_VIS = %1"_qs.arg(codice)), prima);
}

TEST_F(SalvataggioVisitaTest, TheDueDateAndTheCompany)
{
    // Adds a periodicity on request, code 2, for which no due date can be worked out.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'SCADENZE', 2, "
             u"'A RICHIESTA', 'S');"_qs);
    // The flag duplica is the value given to the DUP_DAT_VIS_1T setting. It decides the outcome
    // when the periodicity has no due date: off clears the stored date, on keeps it.
    struct Caso {
        const char *caso;
        int periodicita;
        bool duplica;
        QDate atteso; // none: no due date
    };
    for (const Caso &c : {Caso{"annual", 1, false, QDate(2025, 3, 14)}, {"none stores no date", 2, false, QDate()},
                          {"none keeps the old date", 2, true, QDate(2023, 1, 31)}}) {
        const int codice = NuovaVisita(101);
        // Date literals in SQL are written month first, so this is 31 January 2023, while Riga
        // gives dates day first. The old date is there to tell "kept" from "cleared", and the zero
        // company makes the save look it up.
        t.Esegui(u"UPDATE VISITE SET COD_SCA = %1, DAT_SCAD = '01/31/2023', COD_AZI = 0 WHERE COD_VIS = %2"_qs
                     .arg(c.periodicita)
                     .arg(codice));
        // The setting is shared by the whole process, so each case sets its own value, before the
        // window opens.
        test::Personalizzazioni()->SetDUP_DAT_VIS_1T(c.duplica);
        records::TRL_Visita lista(db());
        core::TFiltroVisita filtro;
        filtro.SetCodice(codice);
        ASSERT_TRUE(lista.Carica(filtro, {}, false, true));
        auto righe = lista.Rilascia();
        // Takes the record over from the list: the element gives up its pointer and v becomes the
        // only owner. The cast to the visit type is not checked at run time and holds because the
        // list is one of visits.
        std::unique_ptr<records::TR_Visita> v(static_cast<records::TR_Visita *>(righe.front().release()));
        auto f = Apri(*v);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs}) << c.caso;
        // The company comes from the employee when the visit has none.
        EXPECT_EQ(Riga(u"SELECT COD_AZI FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), u"1"_qs) << c.caso;
        // The window knows the company as well, not only the stored row.
        EXPECT_EQ(f->GetCodiceAzienda(), 1) << c.caso;
        if (c.atteso.isValid()) {
            EXPECT_EQ(Riga(u"SELECT DAT_SCAD FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)),
                      c.atteso.toString(u"dd/MM/yyyy"_qs))
                << c.caso;
        } else {
            // Read through a record, not as text, so that the check covers whatever the record
            // treats as no date.
            EXPECT_TRUE(core::IsDataZero(Visita(codice)->GetDAT_SCAD())) << c.caso;
        }
    }
}

// The save has to read and check every control before it copies the first one. If it copied as it
// went, the note would already be in the record when the weight was refused.
TEST_F(SalvataggioVisitaTest, AStrictFieldStopsTheSaveAndChangesNoRecord)
{
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    // The whole row as one text, so that a change in any column shows.
    const QString prima = Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice));
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"non salvata"_qs);
    // The weight is a strict integer: a text such as "sett" is refused and not stored as 0.
    test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->setText(u"sett"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    // Stops the test here if there is not exactly one message, since first() must not be called on
    // an empty list.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"\"Peso\" contiene \"sett\""_qs))
        << messaggi.Messaggi().first().testo.toStdString();
    EXPECT_EQ(Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), prima);
    // The records too: the note typed before the failing field was not copied.
    EXPECT_TRUE(v->GetNOTE().isEmpty());
    // The window keeps what was typed, so the user can correct the weight without writing the note
    // again.
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(), u"non salvata"_qs);
}

// Visit, modules and lists are one unit. The failure is placed in the last table written, when the
// others have already been changed, so it shows whether those changes are undone.
TEST_F(SalvataggioVisitaTest, AFailureInTheLastWriteLeavesEveryRowAsItWas)
{
    const int codice = NuovaVisita(kVisitaMedica);
    // Gives the save a row to rewrite in the table that is blocked next; the old family of rows in
    // VIS_ANAM_PAT shows whether an earlier write was undone.
    t.Esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, 1, 101, 1)"_qs.arg(codice));
    t.Esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'vecchia')"_qs.arg(codice));
    test::BloccaTabella(t, u"VIS_PRG_SRV_SAN"_qs);
    const QString visita = Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"nuova nota"_qs);
    test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->setPlainText(u"nuova anamnesi"_qs);
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)->findData(4));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"VIS_PRG_SRV_SAN"_qs));
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"riga bloccata"_qs))
        << messaggi.Messaggi().first().dettagli.toStdString();
    // The value 0 is also QDialog::Rejected, so this tells only that the window was not accepted.
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->toPlainText(), u"nuova anamnesi"_qs);
    EXPECT_EQ(Riga(u"SELECT * FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), visita);
    // The new text is still in the control and the old one in the table: the failed save has
    // touched neither.
    EXPECT_EQ(Riga(u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = %1"_qs.arg(codice)), u"vecchia"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_PRG_SRV_SAN WHERE COD_VIS = %1"_qs.arg(codice)), u"1"_qs);
    // Once the cause is gone the same window saves (its records kept their states).
    test::SbloccaTabella(t, u"VIS_PRG_SRV_SAN"_qs);
    messaggi.Pulisci();
    // The second attempt goes through only if the records still count as changed. Had the failed
    // save marked them as stored, the new history would be skipped and the old text would remain.
    test::Controllo<QToolButton>(*f, u"PSB_Salva"_qs)->click();
    EXPECT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u' ').toStdString();
    EXPECT_EQ(Riga(u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = %1"_qs.arg(codice)), u"nuova anamnesi"_qs);
}

// The lists are changed in the same way for both exams; only the medical visit may write them. For
// exam 101 the deleted risk and protection must still be in the tables afterwards.
TEST_F(SalvataggioVisitaTest, SubRecordListsAreRewrittenOnlyForAMedicalVisit)
{
    for (const int esame : {kVisitaMedica, 101}) {
        const int codice = NuovaVisita(esame);
        for (const int rischio : {7, 8})
            t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, %2)"_qs.arg(codice).arg(rischio));
        t.Esegui(u"INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (%1, 1, 3)"_qs.arg(codice));
        t.Esegui(u"INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'Ipertensione')"_qs.arg(codice));
        auto v = Visita(codice);
        auto f = Apri(*v);
        // One risk removed, the protections emptied.
        f->Liste().Rischi().Primo();
        // Removes the entry that Primo made current, in the list only; the table changes at the
        // save. One of the two risks is left.
        f->Liste().Rischi().EliminaCorrente();
        f->Liste().Protezioni().Svuota();
        test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
        const bool medica = esame == kVisitaMedica;
        EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_RISCHI WHERE COD_VIS = %1"_qs.arg(codice)), medica ? u"1"_qs : u"2"_qs);
        EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_PROTEZIONI WHERE COD_VIS = %1"_qs.arg(codice)),
                  medica ? u"0"_qs : u"1"_qs);
        // This list was not changed, so its row has to survive in both cases, also where the lists
        // are rewritten.
        EXPECT_EQ(Riga(u"SELECT DIA_PRI FROM VIS_DIA_PRI WHERE COD_VIS = %1"_qs.arg(codice)), u"Ipertensione"_qs);
    }
}

TEST_F(SalvataggioVisitaTest, TheBloodAndUrineGridBecomesTheVisitsRows)
{
    // Turns the blood and urine module on for exam 101, so that its grid is saved.
    t.Esegui(u"UPDATE TABELLE SET ESAUS = 'S' WHERE TABELLA = 'ESAMI' AND CODICE = 101;"_qs);
    const int codice = NuovaVisita(101);
    t.Esegui(u"INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO) VALUES (%1, 1, 9, 1, 'old')"_qs
                 .arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_Esaus"_qs);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), u"old"_qs);
    // Shown again, the page tells of no change; a typed result is one.
    auto *pagina = test::Controllo<PaginaEsamiUrineSangue>(*f, u"TS_EsamiUrineSangue"_qs);
    // The spy is set after the window has opened and so counts only the signals sent from here on.
    QSignalSpy modificata(pagina, &PaginaEsamiUrineSangue::Modificata);
    // Filling the grid changes its cells just as typing does. The page has to tell the two apart,
    // or opening a visit would already mark it as changed.
    pagina->Mostra(f->Liste());
    EXPECT_EQ(modificata.count(), 0);
    g->item(0, 2)->setText(u"new"_qs);
    EXPECT_EQ(modificata.count(), 1);
    g->setRowCount(2);
    // The grid is read by column: 0 the sequence number, 1 the exam, 2 the result, 3 the notes.
    // The exam is the code kept in the cell's user data, not its text, which is left empty here.
    // The grid takes ownership of the items and deletes those they replace.
    const auto riga = [g](int r, const QString &prog, int esame, const QString &risultato, const QString &note) {
        g->setItem(r, 0, new QTableWidgetItem(prog));
        auto *e = new QTableWidgetItem;
        e->setData(Qt::UserRole, esame);
        g->setItem(r, 1, e);
        g->setItem(r, 2, new QTableWidgetItem(risultato));
        g->setItem(r, 3, new QTableWidgetItem(note));
    };
    riga(0, u"1"_qs, 4, u"12,5"_qs, u"a digiuno"_qs);
    // A sequence number that is not a number is stored as 0; the row itself is kept.
    riga(1, u"x"_qs, 5, u"neg"_qs, QString());
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    // Sorted by exam so that the text is stable. The first row reads 1, 4, "12,5", "a digiuno";
    // the second ends in a comma because its notes are empty. The old row of exam 9 is gone, as
    // the grid replaces the stored rows.
    EXPECT_EQ(Riga(u"SELECT PROG, COD_ESAUS, RISULTATO, NOTE FROM VIS_ESAUS WHERE COD_VIS = %1 ORDER BY COD_ESAUS"_qs
                       .arg(codice)),
              u"1,4,12,5,a digiuno;0,5,neg,"_qs);
    // The one empty row of an empty grid writes nothing.
    g->clearContents();
    // clearContents has deleted the items, so the save meets a row whose cells are null. It must
    // write nothing for it and still remove the two rows stored before.
    g->setRowCount(1);
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_ESAUS WHERE COD_VIS = %1"_qs.arg(codice)), u"0"_qs);
}

TEST_F(SalvataggioVisitaTest, FitnessNotesThatComeBackDifferentAreTold)
{
    const QString avviso = u"ATTENZIONE!!! Le note idoneità NON sono state salvate correttamente."_qs;
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    // Blanks at both ends must not be reported as a difference between what was typed and what was
    // stored.
    test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->setPlainText(u"  con limitazioni  "_qs);
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_FALSE(messaggi.Testi().contains(avviso));
    // The trigger alters the notes while they are being written, so the text read back after the
    // save is not the one in the window.
    Sql(u"CREATE TRIGGER CAMBIA_NOTE FOR VISITE BEFORE UPDATE AS BEGIN NEW.NOT_IDO_NEW = 'altro'; END"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    // The save itself went through, so the success message still follows the warning. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(messaggi.Testi(), (QStringList{avviso, u"Salvataggio effettuato."_qs}));
}

TEST_F(SalvataggioVisitaTest, FitnessNotesThatCannotBeReadBackAreTold)
{
    const QString avviso = u"ATTENZIONE!!! Non è stato possibile verificare il salvataggio delle note idoneità."_qs;
    // Has to exist before the trigger below that raises it.
    Sql(u"CREATE EXCEPTION BLOCCATO 'lettura bloccata'"_qs);
    // The read after the save fails: the save's update arms a guard that refuses the next
    // transaction, which is the read's.
    Sql(u"CREATE TRIGGER ARMA_GUASTO FOR VISITE AFTER UPDATE AS BEGIN "
        u"IF (RDB$GET_CONTEXT('USER_SESSION', 'GUASTO') = 'PRONTO') THEN "
        u"RDB$SET_CONTEXT('USER_SESSION', 'GUASTO', 'ARMATO'); END"_qs);
    // Clears its flag before raising the exception, so one transaction is refused and later ones
    // are not. A session variable is not undone by a rollback, which is why the clearing lasts.
    Sql(u"CREATE TRIGGER GUASTO_LETTURA ON TRANSACTION START AS BEGIN "
        u"IF (RDB$GET_CONTEXT('USER_SESSION', 'GUASTO') = 'ARMATO') THEN BEGIN "
        u"RDB$SET_CONTEXT('USER_SESSION', 'GUASTO', NULL); EXCEPTION BLOCCATO; END END"_qs);
    // The row moves to another code as it is saved: the read finds none.
    Sql(u"CREATE TRIGGER SPOSTA_VISITA FOR VISITE BEFORE UPDATE AS BEGIN "
        u"IF (RDB$GET_CONTEXT('USER_SESSION', 'SPOSTA') = 'S') THEN NEW.COD_VIS = NEW.COD_VIS + 1000000; END"_qs);
    // Each case is switched on by one session variable, so the triggers can stay in place for both
    // and do nothing until asked. The last field is a text that the details of the warning must
    // contain.
    const struct {
        const char *caso;
        const char16_t *variabile;
        const char16_t *valore;
        const char16_t *dettagli;
    } casi[] = {
        {"the read fails", u"GUASTO", u"PRONTO", u"lettura bloccata"},
        {"no row", u"SPOSTA", u"S", u"Visita non trovata in archivio."},
    };
    for (const auto &c : casi) {
        const int codice = NuovaVisita(kVisitaMedica);
        auto v = Visita(codice);
        auto f = Apri(*v);
        test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->setPlainText(u"con limitazioni"_qs);
        // Set only now, with the visit created and the window open, so that nothing but the save
        // meets the triggers. The variable belongs to the connection, which the window shares with
        // the test.
        Sql(u"SELECT RDB$SET_CONTEXT('USER_SESSION', '%1', '%2') FROM RDB$DATABASE"_qs
                .arg(QString::fromUtf16(c.variabile), QString::fromUtf16(c.valore)));
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
        // Switches the case off, so that it cannot disturb the next one or the remaining reads.
        Sql(u"SELECT RDB$SET_CONTEXT('USER_SESSION', '%1', NULL) FROM RDB$DATABASE"_qs
                .arg(QString::fromUtf16(c.variabile)));
        ASSERT_EQ(messaggi.Testi(), (QStringList{avviso, u"Salvataggio effettuato."_qs}))
            << c.caso << ": " << messaggi.Testi().join(u'|').toStdString();
        const auto &m = messaggi.Messaggi().first();
        // The details are in the warning, the first of the two messages. It is shown as an error
        // even though the save is then told as done.
        EXPECT_EQ(m.tipo, core::TipoMessaggio::Errore) << c.caso;
        EXPECT_TRUE(m.dettagli.contains(QString::fromUtf16(c.dettagli))) << c.caso << ": " << m.dettagli.toStdString();
    }
}

// The two jobs differ only in the company, which is not part of the key. The clash is found before
// the first write, so the note typed in the same window is not stored either.
TEST_F(SalvataggioVisitaTest, TwoPreviousJobsWithTheSameKeyStopTheSaveBeforeWriting)
{
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    for (int i = 0; i < 2; ++i) {
        // The list becomes the owner of the record when it is moved in.
        auto l = std::make_unique<records::TR_Vis_Lav_Prec>(core::tstrInsert, db());
        l->SetPERIODO(u"1990-1995"_qs);
        l->SetAZIENDA(i ? u"Fonderia"_qs : u"Cantiere"_qs);
        f->Liste().LavoriPrecedenti().Aggiungi(std::move(l));
    }
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"non scritta"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"\"1990-1995\""_qs))
        << messaggi.Messaggi().first().testo.toStdString();
    // Still empty as the visit was created: the visit row was not written ahead of the check on
    // the list.
    EXPECT_EQ(Riga(u"SELECT NOTE FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), QString());
}

TEST_F(SalvataggioVisitaTest, TheShowingCallsTheHandlersInOrder)
{
    t.Esegui(u"UPDATE TABELLE SET AUDITC = 'S' WHERE TABELLA = 'ESAMI' AND CODICE = 100;"_qs);
    const int codice = NuovaVisita(kVisitaMedica, 10, 2);
    t.Esegui(u"UPDATE VISITE SET TIP_PER = 3 WHERE COD_VIS = %1"_qs.arg(codice));
    // The stored answers 2 and 1 have to appear as 1 and 0 points, so the labels show a score and
    // not the codes themselves.
    t.Esegui(u"INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, FRQ_CON, FRQ_GIO) VALUES (%1, 1, 2, 1)"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri<VisitaRegistrata>(*v);
    // The reason is selected after the type's list is refilled, so the stored one is found.
    EXPECT_EQ(f->chiamate, (QStringList{u"TipoVisita motivo=-1"_qs, u"MotivoVisita 3"_qs}));
    // The AUDIT page scored the answers it showed.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_FrqCon_P"_qs)->text(), u"1"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_FrqGio_P"_qs)->text(), u"0"_qs);
    // The caption is made of the exam, the company and the employee.
    EXPECT_EQ(f->windowTitle(), u"VISITA MEDICA (Officine Sarde - ROSSI ANNA)"_qs);
}

TEST_F(SalvataggioVisitaTest, AJustCreatedMedicalVisitShowsTheUsualAnswers)
{
    const int codice = NuovaVisita(kVisitaMedica);
    // The stored answers are the opposite of the usual ones in every box checked below, so the two
    // ways of loading cannot give the same text by chance.
    t.Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, INV_PRE, NUL_SEG, CTR_MEC) VALUES (%1, 1, 'N', 'N', "
             u"'S')"_qs.arg(codice));
    t.Esegui(u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, ACC_TOX, IDO_TOX, GG_NOIT) VALUES (%1, 1, 'S', 'S', 5)"_qs
                 .arg(codice));
    // Loads the same stored visit with the flag on or off and sums the controls up in one text: X
    // or - for five boxes, then the days. Nothing is saved, so the second call starts from the
    // same rows.
    const auto mostra = [&](bool appenaCreata) {
        auto v = Visita(codice);
        auto f = std::make_unique<TF_Visita>(nullptr, db());
        EXPECT_TRUE(f->Carica(*v, 3, false, appenaCreata).ok);
        QStringList s;
        // The casts give the braced list a single element type, which the loop needs, as the boxes
        // are of two classes.
        for (QCheckBox *b :
             {static_cast<QCheckBox *>(
                  test::Controllo<core::TML_CheckBox>(*f, u"MLChB_InvariatoRispettoPrecedente"_qs)),
              static_cast<QCheckBox *>(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_NullaDaSegnalare"_qs)),
              static_cast<QCheckBox *>(
                  test::Controllo<core::TML_CheckBox>(*f, u"MLChB_ControlliPressoriMedicoCurante"_qs)),
              Controllo<QCheckBox>(*f, u"MLChB_AccSanTox"_qs), Controllo<QCheckBox>(*f, u"MLChB_IdoTox"_qs)})
            s << (b->isChecked() ? u"X"_qs : u"-"_qs);
        s << Controllo<QLineEdit>(*f, u"MLE_GgNonIdoTox"_qs)->text();
        return s.join(u' ');
    };
    // For a visit just created the first two boxes are ticked and the rest cleared, with 0 days,
    // although the rows say otherwise. Loaded normally, the rows decide.
    EXPECT_EQ(mostra(true), u"X X - - - 0"_qs);
    EXPECT_EQ(mostra(false), u"- - X X X 5"_qs);
}

TEST_F(SalvataggioVisitaTest, TheRadiationTabFollowsTheRisksInAnyCase)
{
    // Mixed case in the description: the tab depends on the text of the risk, and its match must
    // not depend on capitals.
    t.Esegui(u"UPDATE TABELLE SET DESCRIZ = 'RADIAZIONI Ionizzanti' WHERE ID = 9006;"_qs);
    for (const bool conRischio : {true, false}) {
        const int codice = NuovaVisita(101);
        if (conRischio)
            t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 7)"_qs.arg(codice));
        // The radiation row is stored in both turns, so the risk alone decides whether the tab
        // appears.
        t.Esegui(u"INSERT INTO VIS_RAD_ION (COD_VIS, COD_AZI, PER_RIF, IDONEITA) VALUES (%1, 1, '2023', 'C')"_qs
                     .arg(codice));
        auto v = Visita(codice);
        auto f = Apri(*v);
        EXPECT_EQ(PagineVisibili(*f).contains(u"Radiazioni Ionizzanti"_qs), conRischio);
        // Without the risk the field stays empty although the table holds 2023, so the page is not
        // filled in behind the hidden tab.
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_Periodo"_qs)->text(), conRischio ? u"2023"_qs : QString());
        if (conRischio) {
            // The letter C of the row is shown as the entry of code 2, as in the rule test of
            // IDONEITA.
            EXPECT_EQ(Controllo<QComboBox>(*f, u"MLCB_IdoneitaRI"_qs)->currentText(),
                      u"Idoneo con le seguenti condizioni"_qs);
        }
    }
}

TEST_F(SalvataggioVisitaTest, TheOpenAndClosedState)
{
    const int codice = NuovaVisita(kVisitaMedica);
    t.Esegui(u"UPDATE VISITE SET APE_CHI = 'C' WHERE COD_VIS = %1"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    // Shown closed without a question.
    EXPECT_TRUE(test::Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaChiusa"_qs)->isChecked());
    // Loading ticks the same button that asks when the user ticks it, so the question has to be
    // held back while the visit is being shown.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_FALSE(test::Controllo<core::TML_Edit>(*f, u"MLE_MotivoApertaChiusa"_qs)->isEnabled());
    // Aperta: the reason is enabled and the group yellow.
    test::Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaAperta"_qs)->setChecked(true);
    EXPECT_TRUE(test::Controllo<core::TML_Edit>(*f, u"MLE_MotivoApertaChiusa"_qs)->isEnabled());
    EXPECT_EQ(test::Controllo<core::TML_GroupBox>(*f, u"GB_StatoVisita"_qs)->palette().color(QPalette::Window),
              QColor(u"yellow"_qs));
    // Chiusa asks; "No" changes nothing, "Sì" sets the three dates to today.
    messaggi.ImpostaRisposta(core::mbNo);
    // The answer is set beforehand because the question is asked, and answered, inside this call.
    test::Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaChiusa"_qs)->setChecked(true);
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_FALSE(test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DTEsprIdo"_qs)->LeggiData().isValid());
    // The answer decides only about the dates: after "No" the group still takes the colour of a
    // closed visit.
    EXPECT_EQ(test::Controllo<core::TML_GroupBox>(*f, u"GB_StatoVisita"_qs)->palette().color(QPalette::Window),
              QColor(u"white"_qs));
    // Back to open first, since ticking a button that is already ticked sends no signal and would
    // ask nothing.
    test::Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaAperta"_qs)->setChecked(true);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaChiusa"_qs)->setChecked(true);
    for (core::TML_DTEdit *d : {test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DTEsprIdo"_qs),
                                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdo"_qs),
                                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdoDip"_qs)})
        EXPECT_EQ(d->LeggiData(), core::Oggi());
}

} // namespace

namespace {

TEST_F(SalvataggioVisitaTest, AVisitOpenedAndSavedUntouchedKeepsEveryRow)
{
    // Turns the AUDIT module on for the medical visit, so that its row goes through the save as
    // well.
    t.Esegui(u"UPDATE TABELLE SET AUDIT = 'S' WHERE TABELLA = 'ESAMI' AND CODICE = 100;"_qs);
    const int codice = NuovaVisita(kVisitaMedica, 10, 2);
    const QString c = QString::number(codice);
    // Fills many columns with telling values, such as a note with a colon, an empty period,
    // answers of both kinds and days other than 0, so that a column a rule would change or drop
    // shows. Dates are month first. The code replaces each %1, so the text must hold no other
    // percent sign followed by a digit.
    t.Esegui(uR"SQL(
UPDATE VISITE SET TIP_PER = 4, MOT_PER = 'rientro', COD_MAN = 55, VAL_RIS = 'nella norma', NOTE = 'prima riga: note',
  FATTURA = 'S', NO_SCAD = 'N', IS_ALTE = 'S', NO_AL3B = 'N', APE_CHI = 'A', DES_MAC = 'in attesa',
  PESO = 70, PRESS_MAX = 130, PRESS_MIN = 80, FREQUENZA = 66, PAT_ATT = 'nessuna', ANA_INT = 'nulla',
  VAL_CON = 'buone', CON_ESP = 'S', NOT_COE = 'polveri', IDONEIT = 4, NOT_IDO_NEW = 'con limitazioni', IDO_LVN = 1,
  DAT_TID = '03/20/2024', TIP_TID = 'PEC', GG_IDO = 365, ESP_PRE = 'S', DAT_ESP_IDO = '03/16/2024',
  DAT_TI_DIP = '03/21/2024', TIP_TI_DIP = 'a mano', DAT_SCA_FORCED = '09/15/2024' WHERE COD_VIS = %1;
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, ATT_MOT, POR_FRV, UNI_ALC, HOBBY, AVIS, PAR_TER, PAR_PRE, FIG_VIV,
  ASMIGE, RINOC, DERMA, FARMACI, DET_DRO, DES_DIS, PARTO) VALUES (%1, 1, 172, 2.5, 3, 2, 'vela', 'S', 1, 0, 1, 'S', 'N', 'N',
  'nessuno', 'mai', 'nessuno', 9);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL, MILITA, INPS, ASS_PRI, AUTONOMIA)
  VALUES (%1, 1, 10, 5, 0, 0, 3, 0);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, ASMA, APP_RES, TUN_CAR, INV_PRE, NUL_SEG, CTR_MEC)
  VALUES (%1, 1, 'S', 'Asma', 'S', 'S', 'N', 'S');
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'appendicectomia');
INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (%1, 1, 'diabete');
INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT, DT_SCAD, ESEGUIT) VALUES (%1, 1, 'ECG', '06/30/2024', 'N');
INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, ACC_TOX, IDO_TOX, GG_NOIT, ACC_ALC, IDO_ALC) VALUES (%1, 1, 'S', 'N', 30, 'N', 'S');
INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, FRQ_CON, FRQ_GIO, FAT_MAL, LIV_GAM, NOT_AUD) VALUES (%1, 1, 2, 1, 3, 2, 'bevitore');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 8);
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (%1, 1, 3);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, 1, 101, 1);
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA) VALUES (%1, 1, '01/01/2000', '12/31/2005', '', 'Cantiere');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT) VALUES (%1, 1, 'ipoacusia', '05/05/2010', 'A1');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (%1, 1, '02/02/2012', 'caduta');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL) VALUES (%1, 1, 2);
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) VALUES (%1, 1, 4, 'S', 'N');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (%1, 1, 6, '04/04/2020');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'Ipertensione');
)SQL"_qs.arg(c));
    const QStringList tabelle{
        u"VISITE"_qs,         u"VIS_ANAM_PER"_qs,   u"VIS_INVALIDITA"_qs, u"VIS_NORMOPATOLOGIE"_qs, u"VIS_ANAM_PAT"_qs,
        u"VIS_ANAM_FAM"_qs,   u"VIS_ESA_INT"_qs,    u"VIS_TOX_ALC"_qs,    u"VIS_AUDIT"_qs,          u"VIS_RISCHI"_qs,
        u"VIS_PROTEZIONI"_qs, u"VIS_PRG_SRV_SAN"_qs, u"VIS_LAV_PREC"_qs,  u"VIS_MAL_PRO"_qs,        u"VIS_INFORTUNI"_qs,
        u"VIS_ALLERGIE"_qs,   u"VIS_SOST_STUP"_qs,  u"VIS_VACCINAZIONI"_qs, u"VIS_DIA_PRI"_qs};
    QHash<QString, QStringList> prima;
    // The rows are taken before the window is opened, so a change made by loading alone would be
    // caught as well.
    for (const QString &tabella : tabelle)
        prima.insert(tabella, test::RigheVisita(db(), tabella, codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    for (const QString &tabella : tabelle) {
        // A table with no rows would compare equal after the save and prove nothing, so each one
        // must have had some.
        EXPECT_FALSE(prima.value(tabella).isEmpty()) << tabella.toStdString();
        EXPECT_EQ(test::RigheVisita(db(), tabella, codice), prima.value(tabella)) << tabella.toStdString();
    }
    // The due date follows the visit date, the only column the rules rewrite here.
    EXPECT_EQ(Riga(u"SELECT DAT_SCAD FROM VISITE WHERE COD_VIS = %1"_qs.arg(codice)), u"14/03/2025"_qs);
}

} // namespace

namespace {

TEST_F(SalvataggioVisitaTest, AVisitNotYetStoredGetsItsModuleRecordsOnce)
{
    // A record in the insert state, not yet in the table; it is declared before the window, which
    // writes the new code into it.
    records::TR_Visita v(core::tstrInsert, db());
    v.SetCOD_DIP(10);
    v.SetCOD_AZI(1);
    v.SetCOD_ESA(104);
    v.SetCOD_SCA(1);
    v.SetDAT_VIS(QDate(2024, 3, 15));
    TF_Visita f(nullptr, db());
    // The window is loaded by hand here, in the two steps the caller has to make: Carica and then
    // FineCaricamento.
    ASSERT_TRUE(f.Carica(v, 3, false, false).ok);
    f.FineCaricamento();
    // Only the header: the code, today, the caption, the employee's state.
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"E_Codice"_qs)->text(), u"0"_qs);
    // The record says 15 March 2024, but the window of a visit not yet stored proposes today. The
    // exam of the record is likewise not selected, as the check on MLCB_Esame shows.
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataVis"_qs)->LeggiData(), core::Oggi());
    EXPECT_EQ(f.windowTitle(), u"VISIOTEST (Officine Sarde - ROSSI ANNA)"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_StatoDipendente"_qs)->text(), u"Stato dipendente : ATTIVO"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_Esame"_qs)->currentIndex(), -1);
    // The user picks exam and periodicity.
    test::Controllo<core::TML_ComboBox>(f, u"MLCB_Esame"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(f, u"MLCB_Esame"_qs)->findData(104));
    test::Controllo<core::TML_ComboBox>(f, u"MLCB_Periodicita"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(f, u"MLCB_Periodicita"_qs)->findData(1));
    // Choosing an entry in code does not move the focus, so the handler for leaving the field is
    // called directly.
    f.MLCB_EsameExit();
    // The first save inserts the visit and its module row, the second must find both as stored.
    // Saving twice in the same window checks that the records changed state after the insert.
    for (int volta = 0; volta < 2; ++volta) {
        messaggi.Pulisci();
        test::Controllo<QToolButton>(f, u"PSB_SalvaVisita"_qs)->click();
        ASSERT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
        ASSERT_GT(v.GetCOD_VIS(), 0);
        EXPECT_EQ(Riga(u"SELECT COD_VIS, COD_AZI FROM VIS_VISIOTEST WHERE COD_VIS = %1"_qs.arg(v.GetCOD_VIS())),
                  u"%1,1"_qs.arg(v.GetCOD_VIS()))
            << volta;
        // Counts the whole table, without the visit's code, so a module row written with code 0
        // before the visit had its own would be found.
        EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_VISIOTEST"_qs), u"1"_qs) << volta;
        // The window shows the code the visit was given, which the next save stores again.
        EXPECT_EQ(test::Controllo<QLineEdit>(f, u"E_Codice"_qs)->text(), QString::number(v.GetCOD_VIS()));
    }
}

} // namespace

namespace {

TEST_F(SalvataggioVisitaTest, TheSpirometryCurveOfTheEmployeesFolder)
{
    // Keeps a test installation for the length of the test, so that the documents folder used
    // below is its own.
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {});
    QDir().mkpath(core::GetCartellaDocumenti());
    const int codice = NuovaVisita(109);
    auto v = Visita(codice);
    // This first window serves to ask for the employee's folder, where the curve must lie before
    // the windows under test are opened.
    auto f0 = Apri(*v);
    const QString cartella = f0->CartellaDocumentiDipendente().percorso;
    ASSERT_FALSE(cartella.isEmpty());
    // The file name is built from the date, so this has to be the visit's date or the window would
    // look for another file.
    const QString file = core::GeneraNomeFileSpirometria(cartella, QDate(2024, 3, 15));
    QImage curva(40, 30, QImage::Format_RGB32);
    curva.fill(Qt::blue);
    ASSERT_TRUE(curva.save(file, "JPG"));
    struct Caso {
        const char *caso;
        bool impostazione;
        bool danneggiata;
        bool mostrata;
    };
    // The damaged case comes last, because it overwrites the file that the first case needs.
    for (const Caso &c : {Caso{"shown", true, false, true}, {"setting off", false, false, false},
                          {"damaged", true, true, false}}) {
        // The file object lives only in this block: its end closes the file and writes the bytes
        // out before the window reads it.
        if (c.danneggiata) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("non una jpeg");
        }
        test::Personalizzazioni()->SetGEST_WINSPIROPRO(c.impostazione);
        messaggi.Pulisci();
        auto f = Apri(*v);
        const QLabel *immagine = Controllo<QLabel>(*f, u"I_FVC_WinSpiroPro"_qs);
        EXPECT_EQ(!immagine->pixmap().isNull(), c.mostrata) << c.caso;
        // With the setting off nothing is shown and nothing is said; only a file that is there and
        // cannot be read gives a message, which names it.
        EXPECT_EQ(messaggi.Testi().size(), c.danneggiata ? 1 : 0) << c.caso;
        if (c.danneggiata) {
            EXPECT_TRUE(messaggi.Testi().first().contains(file)) << messaggi.Testi().first().toStdString();
        }
    }
}

} // namespace

namespace {

TEST_F(SalvataggioVisitaTest, TheCarcinogenGridAndItsSave)
{
    t.Esegui(u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (1, 'Benzene', '71-43-2');"
             u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (2, 'Amianto', '1332-21-4');"_qs);
    const int codice = NuovaVisita(kVisitaMedica);
    t.Esegui(u"INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, VAL_RIS, VAL_TEM) VALUES (%1, 1, 1, 1, "
             u"'0,5', 8);"
             u"INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, VAL_RIS, VAL_TEM) VALUES (%1, 1, 2, 3, "
             u"'', 0);"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    auto *g = Controllo<QTableWidget>(*f, u"ASG_Cancerogeni"_qs);
    // Joins the cells of a row; a cell without an item counts as empty, so a blank row can be
    // compared too.
    const auto riga = [g](int r) {
        QStringList celle;
        for (int c = 0; c < g->columnCount(); ++c)
            celle << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return celle.join(u'|');
    };
    ASSERT_EQ(g->rowCount(), 2);
    // The rows come by name, Amianto before Benzene, although Benzene was inserted first. Type 3
    // is shown as its description, and a time of 0 as an empty cell.
    EXPECT_EQ(riga(0), u"Amianto|1332-21-4|Processo all. VIII 626/94||||"_qs);
    EXPECT_EQ(riga(1), u"Benzene|71-43-2|Sostanza||0,5||8"_qs);
    // The first cell carries the code of the substance, which its text does not show.
    EXPECT_EQ(g->item(0, 0)->data(Qt::UserRole).toInt(), 2);
    // One removed: the save leaves the other; an empty list shows one empty row.
    f->Liste().Cancerogeni().Primo();
    // The list keeps its own order: its first entry is Benzene, code 1, while the first row of the
    // grid is Amianto. That is why code 2 is the one left after the save.
    f->Liste().Cancerogeni().EliminaCorrente();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(Riga(u"SELECT COD_SOS FROM VIS_CANCEROGENI WHERE COD_VIS = %1"_qs.arg(codice)), u"2"_qs);
    f->Liste().Cancerogeni().Svuota();
    // Changing the list does not redraw the grid by itself; the section has to show it again.
    f->findChild<SezioneRischiProtezioni *>()->Mostra();
    EXPECT_EQ(g->rowCount(), 1);
    // Six bars are seven empty cells: the grid keeps one blank row instead of none.
    EXPECT_EQ(riga(0), u"||||||"_qs);
}

} // namespace

namespace {

TEST_F(SalvataggioVisitaTest, TheDrugTestMarks)
{
    const int codice = NuovaVisita(105);
    t.Esegui(u"INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_OPI, T_COC) VALUES (%1, 1, 'N', 'P')"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs);
    // Columns 3 and 5 hold the negative and positive marks, and each substance has a fixed row.
    const auto segnata = [g](int r, int c) { return g->item(r, c)->text() == u"X"_qs; };
    EXPECT_TRUE(segnata(1, 3));  // OPI negative
    EXPECT_TRUE(segnata(5, 5));  // COC positive
    EXPECT_FALSE(segnata(0, 3)); // MDMA none
    // One mark each way is stored; both marks on a row refuse the save, naming the substance.
    g->item(0, 5)->setText(u"X"_qs);
    // Taking the only mark away clears the stored answer: the third column of the result below is
    // empty, while the untouched N of the second stays.
    g->item(5, 5)->setText(QString());
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(Riga(u"SELECT T_MDMA, T_OPI, T_COC FROM VIS_TEST_DROGHE WHERE COD_VIS = %1"_qs.arg(codice)),
              u"P,N,"_qs);
    // This row already has its negative mark, so it now carries both.
    g->item(1, 5)->setText(u"X"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"\"Oppiacei/Morfina\""_qs))
        << messaggi.Messaggi().first().testo.toStdString();
    // The refused save has written nothing: the negative answer stored before is still there.
    EXPECT_EQ(Riga(u"SELECT T_OPI FROM VIS_TEST_DROGHE WHERE COD_VIS = %1"_qs.arg(codice)), u"N"_qs);
}

} // namespace
