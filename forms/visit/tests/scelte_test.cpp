/*
 * Clicks the visit window's quick-entry controls by object name and checks the text, list entry or
 * memo lines they leave behind. The fixture keeps the visit record while a test holds the window
 * opened on it, so clicks and checks run against the same live form. Checkboxes and a list
 * maintain whole lines of a memo, pick buttons share one popup menu that fills a field, and other
 * buttons apply defaults or clear memos. The last test builds a bare window by hand, which
 * exercises the popup menu without the database or the visit form.
 */
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <span>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;
using test::Scegli;

namespace {

// The record lives in the fixture because the window is opened on a reference to it; the window
// itself belongs to the test and goes out of scope first.
class ScelteVisita : public test::ProvaVisita
{
protected:
    // A second call replaces m_visita and so destroys the previous record. A test that opens
    // several visits must let the earlier window go first, as the defaults test does by declaring
    // it inside its loop.
    std::unique_ptr<TF_Visita> ApriVisita(int esame = kVisitaMedica)
    {
        m_visita = Visita(NuovaVisita(esame));
        return Apri(*m_visita);
    }
    // Searches inside the pathology frame, not the whole window. EXPECT_NE is used since ASSERT
    // macros cannot return from a non-void function: a wrong name is logged here, and the null
    // pointer still reaches the caller.
    static QCheckBox *Casella(const TF_Visita &f, const char16_t *nome)
    {
        auto *b = test::Controllo<TFR_Normopatologie>(f, u"FR_Normopatologie"_qs)
                      ->findChild<QCheckBox *>(QString::fromUtf16(nome));
        EXPECT_NE(b, nullptr) << QString::fromUtf16(nome).toStdString();
        return b;
    }
    // Carriage returns are dropped so that CRLF and LF texts compare equal. An empty memo gives a
    // list holding one empty string, not an empty list.
    static QStringList Righe(const QPlainTextEdit *memo) { return memo->toPlainText().remove(u'\r').split(u'\n'); }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(ScelteVisita, PathologyBoxesWriteWholeLinesOfTheirMemo)
{
    auto f = ApriVisita();
    TFR_Normopatologie *n = test::Controllo<TFR_Normopatologie>(*f, u"FR_Normopatologie"_qs);
    core::TML_Memo *respiro = test::Controllo<core::TML_Memo>(*n, u"MLM_Respiratorio"_qs);
    QCheckBox *asma = Casella(*f, u"MLChB_Asma");
    // The tooltip doubles as the line the box writes. It must not be empty, or the comparison with
    // the memo would also hold for a box that writes nothing.
    const QString riga = asma->toolTip();
    ASSERT_FALSE(riga.isEmpty());
    asma->click();
    EXPECT_EQ(respiro->toPlainText(), riga);
    // Off and on again: the memo goes from the line to empty and back to one line. A tick that
    // appended without the untick removing would leave the line twice.
    asma->click();
    asma->click();
    EXPECT_EQ(respiro->toPlainText(), riga) << "added only once";
    asma->click();
    EXPECT_EQ(respiro->toPlainText(), QString());

    // Unticking removes the hint's own line, first or not, and never part of another line.
    QCheckBox *gastrite = Casella(*f, u"MLChB_Gastrite");
    // The texts below are built around this exact hint, which is also the beginning of a longer
    // line in the memo.
    ASSERT_EQ(gastrite->toolTip(), u"Gastrite"_qs);
    core::TML_Memo *memo = test::Controllo<core::TML_Memo>(*n, u"MLM_Organi_Ipocondriaci"_qs);
    // The box is still unticked while its line is already there. Ticking must find it and leave
    // three lines; unticking must then drop the first line alone, leaving two, although the second
    // also starts with the same word.
    memo->setPlainText(u"Gastrite\r\nGastrite cronica atrofica\r\nColecistectomia"_qs);
    gastrite->click();
    EXPECT_EQ(Righe(memo), (QStringList{u"Gastrite"_qs, u"Gastrite cronica atrofica"_qs, u"Colecistectomia"_qs}));
    gastrite->click();
    EXPECT_EQ(Righe(memo), (QStringList{u"Gastrite cronica atrofica"_qs, u"Colecistectomia"_qs}));

    // The carpal-tunnel list replaces its own line.
    QComboBox *tunnel = test::Controllo<core::TML_ComboBox>(*n, u"MLCB_Sindrome_Tunnel_Carpale"_qs);
    core::TML_Memo *osteo = test::Controllo<core::TML_Memo>(*n, u"MLM_OsteoMuscolare"_qs);
    osteo->setPlainText(u"Scoliosi lieve"_qs);
    // Choosing Dx first gives the list a line of its own to replace. After Sx the memo must hold
    // two lines, the handwritten one and the hint followed by Sx, with no trace of Dx.
    tunnel->setCurrentIndex(tunnel->findText(u"Dx"_qs));
    tunnel->setCurrentIndex(tunnel->findText(u"Sx"_qs));
    EXPECT_EQ(Righe(osteo),
              (QStringList{u"Scoliosi lieve"_qs, tunnel->toolTip() + u" Sx"_qs}));
}

// The same click that fills this memo on a medical visit must leave it empty when the visit
// carries another examination code.
TEST_F(ScelteVisita, AnotherVisitChangesNoMemo)
{
    auto f = ApriVisita(kVisitaMedica + 1);
    Casella(*f, u"MLChB_Asma")->click();
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Respiratorio"_qs)->toPlainText(),
              QString());
}

TEST_F(ScelteVisita, PickButtonsOfferTheirChoicesInOrder)
{
    struct Caso {
        const char16_t *pulsante, *campo;
        QStringList voci;
    };
    const QStringList sino{u"Sì"_qs, u"No"_qs}, orto{u"Ortoforia"_qs, u"Exoforia"_qs},
        norma{u"Nella norma"_qs, u"Alterato"_qs}, assente{u"Assente"_qs, u"Presente"_qs},
        positiva{u"Positiva"_qs, u"Negativa"_qs};
    // Row order counts: the closing check takes the first ten rows as those of the
    // ergophthalmology page, so a row for another page belongs after them. Entries are compared
    // exactly and in sequence, trailing blanks included.
    const Caso casi[] = {
        {u"SB_Convergenza", u"MLE_Convergenza", {u"Buona"_qs, u"Discreta"_qs, u"Scarsa"_qs}},
        {u"SB_CovTesLonConLenti", u"MLE_CovTesLonConLenti", orto},
        {u"SB_CovTesLonSenzaLenti", u"MLE_CovTesLonSenzaLenti", orto},
        {u"SB_CovTesVicConLenti", u"MLE_CovTesVicConLenti", orto},
        {u"SB_CovTesVicSenzaLenti", u"MLE_CovTesVicSenzaLenti", orto},
        {u"SB_MotOcu", u"MLE_MotOcu", {u"Nella norma"_qs, u"Alterata"_qs}},
        {u"SB_SensoCromatico", u"MLE_SensoCromatico", {u"Normale"_qs, u"Deutero"_qs, u"Anomalia  "_qs}},
        {u"SB_Stereopsi", u"MLE_Stereopsi", {u"Presente"_qs, u"Scarsa"_qs, u"Assente"_qs}},
        {u"SB_Amsler", u"MLE_Amsler", norma},
        {u"SB_Astigmatismo", u"MLE_Astigmatismo", norma},
        {u"SB_AnaVes", u"MLE_AnaVes", {u"Silente"_qs}},
        {u"SB_NisSpo", u"MLE_NisSpo", assente},
        {u"SB_NisPos", u"MLE_NisPos", assente},
        {u"SB_DevInn", u"MLE_DevInn", {u"Corretta"_qs}},
        {u"SB_RombergEV", u"MLE_RombergEV", {u"Assenza di prevalenza di lato"_qs}},
        {u"SB_MarciaEV", u"MLE_MarciaEV", {u"Rettilinea"_qs}},
        {u"SB_ManHal", u"MLE_ManHal", {u"Assenza di nistagmo"_qs}},
        {u"SB_TesFuk", u"MLE_TesFuk",
         {u"Senza prevalenza di lato"_qs, u"Prevalenza di lato sinistro"_qs, u"Prevalenza di lato destro"_qs}},
        {u"SB_ConclusioniVestibolare", u"MLM_ConclusioniVestibolare", {u"Nulla da segnalare al controllo odierno"_qs}},
        {u"SB_SoffertoSoffreVertigini", u"MLE_SoffertoSoffreVertigini", sino},
        {u"SB_SeSiIndividuataCausa", u"MLE_SeSiIndividuataCausa", sino},
        {u"SB_SeNoPerditaCoscienza", u"MLE_SeNoPerditaCoscienza", sino},
        {u"SB_HaDisturbiUdito", u"MLE_HaDisturbiUdito", sino},
        {u"SB_LaVertgineEraE", u"MLE_LaVertgineEraE", {u"Soggettiva"_qs, u"Oggettiva"_qs}},
        {u"SB_MovimentiCapoPeggiorano", u"MLE_MovimentiCapoPeggiorano", sino},
        {u"SB_DurataVertigine", u"MLE_DurataVertigine", {u"Minuti"_qs, u"Ore/Giorni"_qs}},
        {u"SB_ManovraRomberg", u"MLE_ManovraRomberg", positiva},
        {u"SB_ProvaIndiceNaso2", u"MLE_ProvaIndiceNaso2", positiva},
        {u"SB_NotAnaAge", u"MLM_NotAnaAge", {u"Non variazioni nel periodo intercorso"_qs}},
        {u"SB_EcgAge", u"MLM_EcgAge", {u"Nei limiti della norma"_qs}},
    };
    auto f = ApriVisita();
    // Fields are either single-line edits or memos, so the text is read through whichever cast
    // succeeds. A missing field records a failure and yields an empty string, which lets the
    // remaining rows still run.
    const auto testo = [&](const char16_t *nome) {
        QWidget *w = f->findChild<QWidget *>(QString::fromUtf16(nome));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            return m->toPlainText();
        ADD_FAILURE() << "no field " << QString::fromUtf16(nome).toStdString();
        return QString();
    };
    for (const Caso &c : casi) {
        const std::string nome = QString::fromUtf16(c.pulsante).toStdString();
        auto *pulsante = f->findChild<QToolButton *>(QString::fromUtf16(c.pulsante));
        ASSERT_NE(pulsante, nullptr) << nome;
        pulsante->click();
        auto *menu = f->findChild<QMenu *>(u"PM_Ergo"_qs);
        ASSERT_NE(menu, nullptr);
        // The click has already returned while the menu is still open, so the menu must be shown
        // without blocking; a blocking one would hold the test inside click().
        EXPECT_TRUE(menu->isVisible()) << nome;
        QStringList voci;
        // The values are read from the action data, not the captions, because captions double
        // their ampersands.
        for (QAction *a : menu->actions())
            voci << a->data().toString();
        EXPECT_EQ(voci, c.voci) << nome;
        // Taking the last entry shows that the chosen action decides the text: the first row must
        // end with Scarsa, not Buona. The menu is then closed by hand so that the next visibility
        // check proves a new showing.
        menu->actions().last()->trigger();
        menu->close();
        EXPECT_EQ(testo(c.campo), c.voci.last()) << nome;
    }

    // The choice lands in the field of the button pressed last, whatever it replaces.
    auto *conclusioni = f->findChild<QPlainTextEdit *>(u"MLM_ConclusioniVestibolare"_qs);
    auto *tesFuk = f->findChild<QLineEdit *>(u"MLE_TesFuk"_qs);
    conclusioni->setPlainText(u"scritto a mano"_qs);
    tesFuk->setText(u"da rivedere"_qs);
    // Two buttons are pressed with no choice made in between. The entry triggered next must belong
    // to the second button and overwrite its field, while the memo of the first keeps its
    // handwritten text.
    f->findChild<QToolButton *>(u"SB_ConclusioniVestibolare"_qs)->click();
    f->findChild<QToolButton *>(u"SB_TesFuk"_qs)->click();
    f->findChild<QMenu *>(u"PM_Ergo"_qs)->actions().first()->trigger();
    EXPECT_EQ(tesFuk->text(), u"Senza prevalenza di lato"_qs);
    EXPECT_EQ(conclusioni->toPlainText(), u"scritto a mano"_qs);

    // The evaluation's first ten stand beside their fields on its own page.
    const QWidget &ergo = *test::Controllo<QWidget>(*f, u"TS_Valutazione_Ergoftalmologica"_qs);
    // Both lookups start from the page, so a control placed elsewhere fails to be found, and the
    // shared parent shows that button and field sit in the same container.
    for (const Caso &c : std::span(casi).first(10))
        EXPECT_EQ(test::Controllo<QToolButton>(ergo, QString::fromUtf16(c.pulsante))->parentWidget(),
                  test::Controllo<QLineEdit>(ergo, QString::fromUtf16(c.campo))->parentWidget())
            << QString::fromUtf16(c.pulsante).toStdString();
}

// The defaults are applied when the user answers Yes and the table holds a single row. Refusal, no
// row and two rows must each leave the lists as they were.
TEST_F(ScelteVisita, PersonalAnamnesisDefaultsNeedExactlyOneRow)
{
    struct Caso {
        const char *caso;
        QString righe;
        int risposta;
        bool applicati;
    };
    // PARTO and FUMAT carry different codes, 5 and 7, so that a swap between the two lists would
    // show. AVIS and USO_DRO carry S and N, which have to be translated into list entries.
    const Caso casi[] = {
        {"one row", u"INSERT INTO DEF_ANAM_PER (PARTO, FUMAT, AVIS, USO_DRO) VALUES (5, 7, 'S', 'N');"_qs, core::mbSi,
         true},
        {"answered No", u"INSERT INTO DEF_ANAM_PER (PARTO, FUMAT, AVIS, USO_DRO) VALUES (5, 7, 'S', 'N');"_qs,
         core::mbNo, false},
        {"no row", QString(), core::mbSi, false},
        {"two rows",
         u"INSERT INTO DEF_ANAM_PER (PARTO, FUMAT) VALUES (5, 7);\nINSERT INTO DEF_ANAM_PER (PARTO, FUMAT) VALUES (5, 7);"_qs,
         core::mbSi, false},
    };
    for (const Caso &c : casi) {
        // Emptied on each pass so that the row count is exactly what the case inserts: one, one,
        // none and two.
        t.Esegui(u"DELETE FROM DEF_ANAM_PER"_qs);
        if (!c.righe.isEmpty())
            t.Esegui(c.righe);
        auto f = ApriVisita();
        for (QComboBox *lista :
             {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Parto"_qs)),
              static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Fumatore"_qs))}) {
            // The lists are refilled with known codes, starting on an entry with code 0 and no
            // text. An untouched list therefore reads 0 or empty, while an applied one reads 5 or
            // voce 7.
            lista->clear();
            lista->addItem(QString(), 0);
            lista->addItem(u"voce 5"_qs, 5);
            lista->addItem(u"voce 7"_qs, 7);
            lista->setCurrentIndex(0);
        }
        // With nothing selected beforehand, a later index of -1 proves the list was left alone.
        test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Donatore"_qs)->setCurrentIndex(-1);
        messaggi.Pulisci();
        // The answer has to be in place before the click, because the question is asked and
        // answered while the click runs.
        messaggi.ImpostaRisposta(c.risposta);
        test::Controllo<QToolButton>(*f, u"I_DefAnaPer"_qs)->click();
        ASSERT_GE(messaggi.Messaggi().size(), 1) << c.caso;
        EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Domanda) << c.caso;
        // Applied defaults produce the question and then the confirmation, two messages. The other
        // cases stop after the question, which is asked even when the table has no row or two.
        EXPECT_EQ(messaggi.Messaggi().size(), c.applicati ? 2 : 1) << c.caso;
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Parto"_qs)->currentData().toInt(), c.applicati ? 5 : 0)
            << c.caso;
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Fumatore"_qs)->currentText(),
                  c.applicati ? u"voce 7"_qs : QString())
            << c.caso;
        if (c.applicati) {
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Donatore"_qs)->currentText(), u"Sì"_qs);
            // The stored N must select the entry whose code is 2, while the S of AVIS selects the
            // one reading Sì.
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_UsoDroghe"_qs)->currentData().toInt(), 2);
            EXPECT_EQ(messaggi.Messaggi().last().testo, u"Aggiornamento ANAMNESI FISIOLOGICA effettuato"_qs);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Menarca"_qs)->currentIndex(), -1)
                << "a code no entry carries";
        } else {
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Donatore"_qs)->currentIndex(), -1) << c.caso;
        }
    }
}

TEST_F(ScelteVisita, ToxicologyDefaultsAndClearingTheNewExamination)
{
    auto f = ApriVisita();
    f->findChild<QToolButton *>(u"I_ImpDefVisTocs"_qs)->click();
    for (QComboBox *lista : {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_ROT"_qs)),
                             static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Sensorio"_qs)),
                             static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Marcia"_qs))})
        EXPECT_EQ(lista->currentData().toInt(), 1) << lista->objectName().toStdString();
    // A box the form does not have is passed over; one that is found must be ticked. Object names
    // are matched with case, so the two spellings of the prefix must stay as they are.
    for (const char16_t *nome : {u"MLCHB_PresenzaPilifera", u"MLChB_PupilleReagenti", u"MLChB_Isocoriche"})
        if (auto *b = f->findChild<QCheckBox *>(QString::fromUtf16(nome))) {
            EXPECT_TRUE(b->isChecked()) << QString::fromUtf16(nome).toStdString();
        }

    // The memos are gathered and filled first, so that an empty one afterwards is the work of the
    // button. The check for an empty list keeps the loops from passing without looking at
    // anything.
    const QList<QPlainTextEdit *> memo =
        test::Controllo<QWidget>(*f, u"TS_EsameObiettivoNew"_qs)->findChildren<QPlainTextEdit *>();
    ASSERT_FALSE(memo.isEmpty());
    for (QPlainTextEdit *m : memo)
        m->setPlainText(u"nella norma"_qs);
    test::Controllo<QWidget>(*f, u"TS_EsameObiettivoNew"_qs)->findChild<QToolButton *>(u"I_DelNormo"_qs)->click();
    for (QPlainTextEdit *m : memo)
        if (m->objectName().endsWith(u"New"_qs)) {
            EXPECT_EQ(m->toPlainText(), QString()) << m->objectName().toStdString();
        }
}

// The one menu outside the visit window: each showing writes into its own button's field only,
// its captions escaping the ampersands the values keep.
TEST(MenuScelte, TheChoiceGoesToTheFieldOfTheButtonPressedLast)
{
    // The window owns the controls as their parent, so nothing needs deleting at the end. Deleting
    // a child early is fine too, since Qt takes it off its parent's list.
    QWidget finestra;
    auto *campo = new QLineEdit(&finestra);
    auto *memo = new QPlainTextEdit(&finestra);
    auto *pulsante = new QToolButton(&finestra);
    auto *altro = new QToolButton(&finestra);
    CollegaScelte(pulsante, campo, {u"Sì & No"_qs, u"Forse"_qs});
    CollegaScelte(altro, memo, {u"Nulla da segnalare"_qs});
    pulsante->click();
    // Pressed while the first button's menu is still open. The menu must now hold this button's
    // single entry instead of the two before it, and the choice must reach the memo and leave the
    // line edit empty.
    altro->click();
    auto *menu = test::Controllo<QMenu>(finestra, u"PM_Ergo"_qs);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    EXPECT_EQ(memo->toPlainText(), u"Nulla da segnalare"_qs);
    EXPECT_EQ(campo->text(), QString());
    pulsante->click();
    // Three showings still leave one menu under the window, so it is reused and refilled, not
    // created per click.
    ASSERT_EQ(finestra.findChildren<QMenu *>().size(), 1);
    ASSERT_EQ(menu->actions().size(), 2);
    // Qt takes a single ampersand in a caption as a shortcut marker and shows a doubled one as a
    // plain character. The field must still receive the value with one ampersand.
    EXPECT_EQ(menu->actions().first()->text(), u"Sì && No"_qs);
    menu->actions().first()->trigger();
    EXPECT_EQ(campo->text(), u"Sì & No"_qs);
    EXPECT_EQ(memo->toPlainText(), u"Nulla da segnalare"_qs);
    menu->close();
    // The field gone, a choice writes nowhere.
    delete campo;
    // The menu still holds the entries of the deleted field. There is no text left to compare: the
    // test passes if the trigger returns without touching the dead widget.
    menu->actions().first()->trigger();
}

} // namespace
