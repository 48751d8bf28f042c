#include "core/ui/ml_controlli.h"
#include "forms/visit/f_queappmussch.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_quemussch.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QPushButton>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using records::TR_Vis_QueMusSch;

namespace {

class QueMusSch : public test::ProvaModulo
{
protected:
    // The record has to be handed over before the data is shown. The window keeps working on the
    // caller's record, which SalvaDatiDaVideo later writes, so the record must outlive the window.
    std::unique_ptr<TF_QueAppMusSch> Finestra(TR_Vis_QueMusSch &r)
    {
        auto f = std::make_unique<TF_QueAppMusSch>();
        f->ImpostaParametri(r, 10, QDate(2024, 3, 15));
        f->CaricaDatiAVideo();
        return f;
    }
    static QCheckBox *C(const QWidget &f, const QString &nome)
    {
        return test::Controllo<QCheckBox>(f, u"MLChB_"_qs + nome);
    }
    // Lists the ticked boxes by name without the six characters of "MLChB_", sorted so that the
    // order of the child widgets does not matter.
    static QStringList Spuntate(const QWidget &f)
    {
        QStringList nomi;
        for (QCheckBox *c : f.findChildren<QCheckBox *>())
            if (c->isChecked())
                nomi << c->objectName().mid(6);
        nomi.sort();
        return nomi;
    }
    // Puts the 27 answers and the conclusions into one list, so that a single comparison covers
    // the whole record and a failure prints its values.
    static QStringList Valori(const TR_Vis_QueMusSch &r)
    {
        QStringList v;
        for (int x : {r.COL_FAS, r.COL_IMP, r.COL_U7G, r.SPA_FAS, r.SPA_IMP, r.SPA_U7G, r.GOM_FAS, r.GOM_IMP, r.GOM_U7G,
                      r.POL_FAS, r.POL_IMP, r.POL_U7G, r.DOR_FAS, r.DOR_IMP, r.DOR_U7G, r.LOM_FAS, r.LOM_IMP,
                      r.LOM_U7G, r.COS_FAS, r.COS_IMP, r.COS_U7G, r.GIN_FAS, r.GIN_IMP, r.GIN_U7G, r.CAV_FAS,
                      r.CAV_IMP, r.CAV_U7G})
            v << QString::number(x);
        return v << r.CONCLUS;
    }
    test::StampaModuliDiProva stampa;
};

TEST_F(QueMusSch, RecordToScreenToRecord)
{
    TR_Vis_QueMusSch nuovo(core::tstrInsert), misto(core::tstrInsert), riservato(core::tstrInsert);
    misto.COL_FAS = 1;
    misto.COL_IMP = 2;
    misto.SPA_FAS = 1;
    misto.GOM_FAS = 2;
    misto.POL_FAS = 3;
    misto.CAV_U7G = 1;
    misto.CONCLUS = u"  prima riga\r\nseconda  "_qs;
    riservato.SPA_FAS = 4; // "R": no box, kept
    // Loading and saving without a click must not alter anything: neither the zeros of a new
    // record, nor a 4 that has no box, nor the spaces around the conclusions.
    for (TR_Vis_QueMusSch *r : {&nuovo, &misto, &riservato}) {
        const QStringList prima = Valori(*r);
        auto f = Finestra(*r);
        f->SalvaDatiDaVideo();
        EXPECT_EQ(Valori(*r), prima);
    }
    // A new record shows "No" on the three side questions only.
    EXPECT_EQ(Spuntate(*Finestra(nuovo)), (QStringList{u"Gom12Mesi_NO"_qs, u"Pol12Mesi_NO"_qs, u"Spa12Mesi_NO"_qs}));
    EXPECT_EQ(Spuntate(*Finestra(riservato)), (QStringList{u"Gom12Mesi_NO"_qs, u"Pol12Mesi_NO"_qs}));
    // The text box shows a bare \n where the record holds \r\n. The loop above has checked that
    // saving restores the \r\n.
    EXPECT_EQ(Finestra(misto)->MLM_Conclusioni->toPlainText(), u"  prima riga\nseconda  "_qs);
}

TEST_F(QueMusSch, OneAnswerPerGroup)
{
    // Each case names the boxes to click, the column they belong to as a pointer to member, and
    // its value before and after. From 0, clicking SIDX and then SIEN must leave 3, the second
    // answer alone.
    const struct {
        QStringList clic;
        int TR_Vis_QueMusSch::*colonna;
        int prima, dopo;
    } casi[] = {
        {{u"Spa12Mesi_SISX"_qs}, &TR_Vis_QueMusSch::SPA_FAS, 1, 2},
        {{u"Spa12Mesi_SIDX"_qs, u"Spa12Mesi_SIEN"_qs}, &TR_Vis_QueMusSch::SPA_FAS, 0, 3},
        // Unticking the only box: a four-box group keeps its value, a two-box one is 0.
        {{u"Gom12Mesi_SIDX"_qs}, &TR_Vis_QueMusSch::GOM_FAS, 1, 1},
        {{u"Col12Mesi_SI"_qs}, &TR_Vis_QueMusSch::COL_FAS, 1, 0},
        {{u"Col7GG_NO"_qs}, &TR_Vis_QueMusSch::COL_U7G, 1, 2},
        {{u"Lom12MImpAtt_SI"_qs, u"Lom12MImpAtt_NO"_qs}, &TR_Vis_QueMusSch::LOM_IMP, 0, 2},
    };
    for (const auto &caso : casi) {
        TR_Vis_QueMusSch r(core::tstrInsert);
        r.*caso.colonna = caso.prima;
        auto f = Finestra(r);
        for (const QString &nome : caso.clic)
            C(*f, nome)->click();
        int spuntateNelGruppo = 0;
        // Takes the group from the last name clicked, so "Spa12Mesi_SIEN" gives "Spa12Mesi". The
        // underscore added back below keeps a group whose name merely starts the same from being
        // counted.
        const QString gruppo = caso.clic.last().section(u'_', 0, 0);
        for (QCheckBox *c : f->findChildren<QCheckBox *>())
            spuntateNelGruppo += c->objectName().startsWith(u"MLChB_"_qs + gruppo + u'_') && c->isChecked();
        // No tick at all is allowed, because some cases untick the only one.
        EXPECT_LE(spuntateNelGruppo, 1) << caso.clic.join(u' ').toStdString();
        f->SalvaDatiDaVideo();
        EXPECT_EQ(r.*caso.colonna, caso.dopo) << caso.clic.join(u' ').toStdString();
    }
}

TEST_F(QueMusSch, AllNoTouchesOnlyTheTwelveMonthQuestion)
{
    TR_Vis_QueMusSch r(core::tstrInsert);
    r.SPA_FAS = 1;
    r.SPA_IMP = 1;
    r.SPA_U7G = 1;
    r.COL_FAS = 1;
    auto f = Finestra(r);
    f->SB_QueMusSch_TuttiNo->click();
    f->SalvaDatiDaVideo();
    // No is stored as 0 in a four-box group and as 2 in a two-box one, so the same button gives
    // SPA_FAS 0 and COL_FAS 2. The other two questions of each part keep what they had, even with
    // the first answered No.
    EXPECT_EQ(r.SPA_FAS, 0);
    EXPECT_EQ(r.COL_FAS, 2);
    EXPECT_EQ(r.CAV_FAS, 2);
    EXPECT_EQ(r.SPA_IMP, 1);
    EXPECT_EQ(r.SPA_U7G, 1);
    EXPECT_EQ(r.COL_IMP, 0);
}

TEST_F(QueMusSch, ResultTextWithAndWithoutTheSetting)
{
    for (const bool acceso : {true, false}) {
        ImpostaRisultatoDaConclusioni(acceso);
        TR_Vis_QueMusSch r(core::tstrInsert);
        r.CONCLUS = u"  nella norma  "_qs;
        QString risultato;
        // The click on save is arranged before the window opens, because the call below does not
        // return until the dialog is closed.
        auto t = test::QuandoModale([](QWidget *w) { w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click(); });
        EXPECT_TRUE(ApriQuestionarioMuscoloScheletrico(r, 10, risultato, QDate(2024, 3, 15)));
        // With the setting on, the result is the conclusions without their outer spaces; with it
        // off, the text stays empty although the save succeeded.
        EXPECT_EQ(risultato, acceso ? u"nella norma"_qs : QString());
    }
}

TEST_F(QueMusSch, PrintThenCancelKeepsThePrintedAnswers)
{
    TR_Vis_QueMusSch r(core::tstrInsert);
    // Reads the answer from the record at the moment of printing, to show that the screen was
    // written to it first. The cast holds because this test prints only records of this type.
    stampa.leggi = [](core::TMyRecord &rec) { return QString::number(static_cast<TR_Vis_QueMusSch &>(rec).COL_FAS); };
    QString risultato;
    {
        // One answer is given before the print and one after it, so the record shows which of them
        // was kept.
        auto t = test::QuandoModale([](QWidget *w) {
            w->findChild<QCheckBox *>(u"MLChB_Col12Mesi_SI"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            w->findChild<QCheckBox *>(u"MLChB_Dor12Mesi_SI"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
        });
        EXPECT_FALSE(ApriQuestionarioMuscoloScheletrico(r, 10, risultato, QDate(2024, 3, 15)));
    }
    EXPECT_EQ(stampa.documenti, QList<int>{87});
    EXPECT_EQ(stampa.letto, u"1"_qs);
    EXPECT_TRUE(stampa.cursoreAttesa);
    EXPECT_EQ(stampa.richiesta.dipendente, 10);
    EXPECT_EQ(stampa.richiesta.dataVisita, QDate(2024, 3, 15));
    // The answer printed stays in the record even though the window was cancelled, while the one
    // given after the print is lost.
    EXPECT_EQ(r.COL_FAS, 1);
    EXPECT_EQ(r.DOR_FAS, 0);
    // Cancelling without a print leaves the record as it was.
    auto u = test::QuandoModale([](QWidget *w) {
        w->findChild<QCheckBox *>(u"MLChB_Col12Mesi_NO"_qs)->click();
        w->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
    });
    EXPECT_FALSE(ApriQuestionarioMuscoloScheletrico(r, 10, risultato, QDate(2024, 3, 15)));
    EXPECT_EQ(r.COL_FAS, 1);
}

TEST_F(QueMusSch, TooLongConclusionsAreRefusedFailedPrintIsTold)
{
    TR_Vis_QueMusSch r(core::tstrInsert);
    auto f = Finestra(r);
    f->show();
    // With 256 characters both buttons must refuse: each gives its own message, nothing is
    // printed, the record is not touched and the window stays open for a correction.
    f->MLM_Conclusioni->setPlainText(QString(256, u'x'));
    f->PSB_Stampa->click();
    f->PSB_Salva->click();
    EXPECT_TRUE(stampa.documenti.isEmpty());
    EXPECT_TRUE(r.CONCLUS.isEmpty());
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(messaggi.Testi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"CONCLUS"_qs)) << messaggi.Testi()[0].toStdString();

    messaggi.Pulisci();
    f->MLM_Conclusioni->setPlainText(u"ok"_qs);
    stampa.esito = core::Esito::fallito(u"Modello non trovato"_qs);
    f->PSB_Stampa->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Modello non trovato"_qs});
    // The record is written before the print is tried, so the conclusions are kept even when the
    // print fails.
    EXPECT_EQ(r.CONCLUS, u"ok"_qs);
    // The wait cursor set for the print must be taken away on failure too, or it would stay over
    // the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QueMusSchSenzaStampa, PrintDisabledUntilInstalled)
{
    TF_QueAppMusSch f;
    EXPECT_FALSE(f.PSB_Stampa->isEnabled());
    EXPECT_EQ(f.PSB_Stampa->toolTip(), core::MessaggioFunzioneNonDisponibile);
}

} // namespace
