/*
 * Drives the statistics chart window by filling it with points through Popola and reading back the
 * Qt Charts series, the legend and the paging controls. The pie, bar and stacked tests check
 * labels, colours and paging; the print tests go through a QPrinter set to PDF, once handed
 * straight to the window and once reached through the print dialog. The last test comes in from
 * the other side, from a grid that opens the window through a registered pointer. Modal windows
 * are answered by callbacks set up before the call that opens them, since that call returns only
 * after the window closes.
 */
#include "reports/widgets/f_statistichegrafico.h"

#include "reports/statistiche.h"
#include "services/modellogriglia.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/strumentipdf.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;
using services::PuntoGrafico;

namespace {

// The value of a point equals its position, so a number read back from a series tells which point
// it came from. The zero is the second value, which the stacked chart takes as its females.
std::vector<PuntoGrafico> Sette()
{
    std::vector<PuntoGrafico> p;
    for (int i = 1; i <= 7; ++i)
        p.push_back({u"Voce "_qs + QString::number(i), i, 0});
    return p;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and need a void
// function. After a recorded failure the null pointer is still returned.
template<class T> T *c(QWidget &f, const char *nome)
{
    T *w = f.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_TRUE(w) << nome;
    return w;
}

TEST(GraficoStatistiche, APieOfTheLabelledItemsWithItsSwitches)
{
    TF_StatisticheGrafico f;
    // The middle point has no label and so gets no slice: two slices are left, and "Non idoneo"
    // moves up to index 1.
    f.Popola({{u"Idoneo"_qs, 3, 0}, {QString(), 2, 0}, {u"Non idoneo"_qs, 1, 0}}, kGraficoTorta,
             TitoloGrafico(kStatRisultatiVisite, u"VISITA MEDICA"_qs));
    EXPECT_EQ(f.GraficoMostrato()->title(), u"Risultati delle Visite effettuate (VISITA MEDICA)"_qs);
    ASSERT_EQ(f.Series_Torta()->count(), 2);
    EXPECT_EQ(f.Series_Torta()->slices()[1]->label(), u"Non idoneo"_qs);
    EXPECT_EQ(f.Series_Torta()->slices()[1]->value(), 1.0);
    // isHidden reads the widget's own state. isVisible would be false for a child of a window that
    // has not been shown, whatever Popola had decided.
    EXPECT_TRUE(c<QWidget>(f, "SE_NrBarre")->isHidden()) << "paging is the bars' own";

    // The switches act on the chart already built, with no second call to Popola.
    c<QCheckBox>(f, "MLChB_EtichettePerc")->setChecked(true);
    // The total counts only the slices drawn: 3 / (3 + 1) is 75.0%, while counting the unlabelled
    // 2 would give 3 / 6, or 50.0%.
    EXPECT_EQ(f.Series_Torta()->slices()[0]->label(), u"Idoneo 75.0%"_qs);
    c<QCheckBox>(f, "MLChB_Etichette")->setChecked(false);
    EXPECT_FALSE(f.Series_Torta()->slices()[0]->isLabelVisible());
    c<QCheckBox>(f, "MLChB_Legenda")->setChecked(false);
    EXPECT_FALSE(f.GraficoMostrato()->legend()->isVisible());

    // This statistic's title takes no exam, so the second argument does not appear in it, unlike
    // the bracketed one above.
    EXPECT_EQ(TitoloGrafico(kStatIdoneitaDipendenti, u"x"_qs), u"Idoneità dipendenti"_qs);
}

TEST(GraficoStatistiche, BarsTakeThePaletteByPositionAndPage)
{
    TF_StatisticheGrafico f;
    std::vector<PuntoGrafico> punti = Sette();
    punti[1].etichetta.clear(); // no bar, but the third still takes the third colour
    f.Popola(punti, kGraficoBarre, u"Mansioni"_qs);
    // The sets are numbered without the skipped point, so barre[1] is "Voce 3" and barre[5] is
    // "Voce 7", while their colours still follow positions 3 and 7 of the input.
    const QList<QBarSet *> barre = f.Series_Istogramma()->barSets();
    ASSERT_EQ(barre.size(), 6);
    EXPECT_EQ(barre[0]->color(), QColor(255, 0, 0));
    EXPECT_EQ(barre[1]->label(), u"Voce 3"_qs);
    EXPECT_EQ(barre[1]->color(), QColor(0, 0, 255));
    EXPECT_EQ(barre[5]->color(), QColor(0, 0, 128));
    // A bar set holds a value for each category and is zero outside its own. "Voce 3" is the
    // second bar drawn, so its 3 stands at index 1 and index 0 is zero.
    EXPECT_EQ(barre[1]->at(1), 3.0);
    EXPECT_EQ(barre[1]->at(0), 0.0);
    // ColoreBarra counts from zero: 18 is the last of the 19 colours, and 19 wraps round to index
    // 0, the red of the first bar.
    EXPECT_EQ(ColoreBarra(18), QColor(255, 0, 128));
    EXPECT_EQ(ColoreBarra(19), QColor(255, 0, 0)) << "past the palette the colours repeat";

    TF_StatisticheGrafico g;
    g.Popola(Sette(), kGraficoBarre, u"Mansioni"_qs);
    auto *label = c<QLabel>(g, "L_PaginaNr");
    EXPECT_FALSE(c<QWidget>(g, "SE_NrBarre")->isHidden());
    EXPECT_EQ(label->text(), u"Pagina 1 di 1"_qs);
    EXPECT_TRUE(c<QWidget>(g, "I_PagSucc")->isHidden());
    // Seven bars at three a page make pages of 3, 3 and 1, and the next-page button appears as
    // soon as there is a page to go to.
    c<QSpinBox>(g, "SE_NrBarre")->setValue(3);
    EXPECT_EQ(label->text(), u"Pagina 1 di 3"_qs);
    EXPECT_FALSE(c<QWidget>(g, "I_PagSucc")->isHidden());
    // Two clicks reach page 3 from page 1; the third must leave it there instead of running past
    // the end.
    for (int i = 0; i < 3; ++i)
        g.I_PagSuccClick();
    EXPECT_EQ(label->text(), u"Pagina 3 di 3"_qs);
    g.I_PagPrecClick();
    EXPECT_EQ(g.PaginaCorrente(), 2);

    TF_StatisticheGrafico due;
    // With two bars the page-size box is hidden, though the chart is of the same kind that showed
    // it for seven.
    due.Popola({{u"A"_qs, 1, 0}, {u"B"_qs, 2, 0}}, kGraficoBarre, u"Mansioni"_qs);
    EXPECT_TRUE(c<QWidget>(due, "SE_NrBarre")->isHidden());
    EXPECT_EQ(due.NumeroPagine(), 1);
}

TEST(GraficoStatistiche, StackedMalesAndFemales)
{
    TF_StatisticheGrafico f;
    f.Popola({{u"Sesso"_qs, 4, 6}, {u"Eta'"_qs, 1, 2}}, kGraficoMaschiFemmine, u"Normopatologie"_qs);
    const QList<QBarSet *> s = f.Series_Stack()->barSets();
    // One set for each sex, with the points as categories: at(0) is "Sesso" and at(1) is "Eta'",
    // so the 6 is the females of the first point.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0]->label(), u"Maschi"_qs);
    EXPECT_EQ(s[0]->color(), QColor(43, 43, 255));
    EXPECT_EQ(s[1]->label(), u"Femmine"_qs);
    EXPECT_EQ(s[1]->at(0), 6.0);
    EXPECT_EQ(s[0]->at(1), 1.0);
    EXPECT_TRUE(c<QWidget>(f, "MLChB_EtichettePerc")->isHidden());
}

TEST(GraficoStatistiche, PrintingGivesOnePagePerBarPage)
{
    QTemporaryDir dir;
    // A zero in barrePerPagina means that the window keeps its own page size; pagine is the number
    // of PDF pages expected.
    struct Caso {
        int tipo;
        int barrePerPagina;
        int pagine;
    };
    for (const Caso &k : {Caso{kGraficoBarre, 3, 3}, Caso{kGraficoBarre, 7, 1}, Caso{kGraficoTorta, 0, 1},
                          Caso{kGraficoMaschiFemmine, 0, 1}}) {
        // Type and page size together name the file, so the two bar cases do not write over each
        // other.
        const QString pdf = dir.filePath(QString::number(k.tipo) + u"_"_qs + QString::number(k.barrePerPagina)
                                         + u".pdf"_qs);
        TF_StatisticheGrafico f;
        std::vector<PuntoGrafico> punti = Sette();
        f.Popola(punti, k.tipo, u"Mansioni"_qs);
        // Called after Popola, so the points are already there to be paged again: 7 at 3 a page
        // print as 3 sheets, 7 at 7 as one.
        if (k.barrePerPagina > 0)
            f.SE_NrBarreChange(k.barrePerPagina);
        EXPECT_FALSE(c<QWidget>(f, "I_StampaGrafico")->isHidden());
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        f.StampaGrafico(stampante);
        EXPECT_EQ(test::PaginePdf(pdf), k.pagine) << k.tipo << " " << k.barrePerPagina;
        // Printing covers all the bar pages, yet the page on screen must be the same afterwards.
        EXPECT_EQ(f.PaginaCorrente(), 1) << "the page shown stays";
    }
}

TEST(GraficoStatistiche, APrintDialogCancelledPrintsNothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"annullato.pdf"_qs);
    TF_StatisticheGrafico f;
    f.Popola(Sette(), kGraficoTorta, u"Mansioni"_qs);
    bool visto = false;
    // Aim the dialog's printer at a file, then cancel: a print that went ahead would write it.
    const auto risposta = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<QPrintDialog *>(w);
        if (!d)
            return;
        // Proof that the dialog did open. Without it the missing file would also be accepted if no
        // print had been asked for at all.
        visto = true;
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(pdf);
        d->reject();
    });
    f.I_StampaGraficoClick();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST(GraficoStatistiche, TheMainWindowsGridOpensThisWindow)
{
    FinestraGraficoStatistiche finestra;
    // The registration keeps a plain pointer to a local object, so it is taken back at the end of
    // the test, before finestra is destroyed.
    services::RegistraFinestraGrafico(&finestra);
    struct Caso {
        QStringList colonne;
        int tipo;
    };
    // The number of columns picks the chart: a label with one quantity opens a pie, a label with
    // two opens the stacked males and females.
    for (const Caso &k : {Caso{{u"Anno"_qs, u"N."_qs}, kGraficoTorta},
                          Caso{{u"Classe"_qs, u"M"_qs, u"F"_qs}, kGraficoMaschiFemmine}}) {
        services::TModelloGriglia g;
        g.ImpostaIntestazione({}, k.colonne);
        const int r = g.AggiungiRiga();
        // The first cell is the label and the others are numbers made from the column, so the
        // second case gives the row "2025", "2", "3".
        for (int col = 0; col < k.colonne.size(); ++col)
            g.ImpostaTesto(r, col, col == 0 ? u"2025"_qs : QString::number(col + 1));
        int aperto = -1;
        QString titolo;
        // A zero timer fires once an event loop runs, here the one of the modal window, when
        // activeModalWidget already returns it. Accepting the window lets MostraGraficoDaGriglia
        // return.
        QTimer::singleShot(0, [&] {
            if (auto *f = qobject_cast<TF_StatisticheGrafico *>(QApplication::activeModalWidget())) {
                aperto = f->TipoGrafico();
                titolo = f->windowTitle();
                f->accept();
            }
        });
        ASSERT_TRUE(services::MostraGraficoDaGriglia(g, true, true, u"Visite"_qs));
        EXPECT_EQ(aperto, k.tipo);
        EXPECT_EQ(titolo, u"Grafico Statistiche: Visite"_qs);
    }
    services::RegistraFinestraGrafico(nullptr);
}

} // namespace
