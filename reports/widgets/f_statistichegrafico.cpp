/*
 * Draws labelled counts in a modal dialog as a pie, as one stacked bar series split into pages, or
 * as male and female stacks, and prints what is shown. The constructor builds the three charts
 * with their views and controls; Popola then picks one by kind, fills it and sets the page state.
 * Labels without text are dropped there, leaving m_categorie and m_valori index-aligned, and the
 * label and page updates rely on that. The page buttons, the spin box and the print loop change
 * m_pagina, m_pagine or m_perPagina and then call aggiornaPagina, which moves the category axis
 * without touching the bars. The free functions at the end create the dialog, fill it before exec
 * and block until it is closed.
 */
#include "reports/widgets/f_statistichegrafico.h"

#include "core/ui/f_grafico.h"
#include "reports/statistiche.h"
#include "reports/widgets/controllinominati.h"
#include "services/modellogriglia.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPrintDialog>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <tuple>

namespace vorkan::reports {

namespace {

// The bar palette as blue-green-red values: red, yellow, blue, fuchsia, aqua, olive, navy,
// purple, teal, gray, lime, black, maroon, green, white, orange, pink, brown, rose.
constexpr std::array<quint32, 19> kPaletteBarre = {
    0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0x00FF00, 0x000000, 0x000080, 0x008000, 0xFFFFFF, 0x0080FF, 0xC080FF, 0x004080, 0x8000FF,
};

// The value axis from 0 to a round number above the highest bar.
void ImpostaScala(QValueAxis *asse, qint64 massimo)
{
    // The maximum is raised to at least 1, so that no points or all-zero counts still give a range
    // with some height. applyNiceNumbers widens the range already set, so it has to come second.
    asse->setRange(0, double(qMax<qint64>(massimo, 1)));
    asse->applyNiceNumbers();
}

// One decimal, for example 1 of 3 gives "33.3%". A total of zero gives "0%" and avoids the
// division.
QString Percentuale(qint64 valore, qint64 totale)
{
    return totale > 0 ? QString::number(100.0 * double(valore) / double(totale), 'f', 1) + u"%"_qs : u"0%"_qs;
}

} // namespace

QColor ColoreBarra(int posizione)
{
    // The position must not be negative. The modulo starts the palette again: position 19 gives
    // index 0, red, like the first bar.
    return core::ColoreBGR(kPaletteBarre[size_t(posizione) % kPaletteBarre.size()]);
}

QString TitoloGrafico(int tipoStatistica, const QString &sottotitolo)
{
    QString titolo = TitoloStatistica(tipoStatistica);
    if (tipoStatistica == kStatRisultatiVisite)
        titolo += u" ("_qs + sottotitolo + u")"_qs;
    return titolo;
}

TF_StatisticheGrafico::TF_StatisticheGrafico(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_StatisticheGrafico"_qs);
    setWindowTitle(u"Grafico Statistiche"_qs);
    creaControlli();
    resize(1000, 700);
}

TF_StatisticheGrafico::~TF_StatisticheGrafico() = default;

void TF_StatisticheGrafico::creaControlli()
{
    // The chart and view pointers are taken by reference because this helper assigns the members
    // themselves. The view takes ownership of its chart, and the dialog owns the view.
    const auto grafico = [this](QChart *&chart, QChartView *&vista, const char *nome) {
        chart = new QChart;
        chart->setObjectName(QString::fromLatin1(nome));
        QFont font = chart->titleFont();
        font.setBold(true);
        font.setPointSize(15);
        chart->setTitleFont(font);
        vista = new QChartView(chart, this);
        vista->setRenderHint(QPainter::Antialiasing);
    };
    grafico(Chart_Torta, m_vistaTorta, "Chart_Torta");
    grafico(Chart_Istogramma, m_vistaIstogramma, "Chart_Istogramma");
    grafico(Chart_Stack, m_vistaStack, "Chart_Stack");
    m_torta = new QPieSeries(Chart_Torta);
    Chart_Torta->addSeries(m_torta);
    Chart_Torta->legend()->setAlignment(Qt::AlignTop);
    m_barre = new QStackedBarSeries(Chart_Istogramma);
    m_barre->setBarWidth(0.5);
    Chart_Istogramma->addSeries(m_barre);
    m_asseBarre = new QBarCategoryAxis(Chart_Istogramma);
    // An axis and a series must both belong to the chart before attachAxis can join them, hence
    // the order addSeries, addAxis, attachAxis here and for the value axes below.
    Chart_Istogramma->addAxis(m_asseBarre, Qt::AlignBottom);
    m_barre->attachAxis(m_asseBarre);
    m_stack = new QStackedBarSeries(Chart_Stack);
    Chart_Stack->addSeries(m_stack);
    m_asseStack = new QBarCategoryAxis(Chart_Stack);
    Chart_Stack->addAxis(m_asseStack, Qt::AlignBottom);
    m_stack->attachAxis(m_asseStack);
    m_asseValoriBarre = new QValueAxis(Chart_Istogramma);
    m_asseValoriStack = new QValueAxis(Chart_Stack);
    for (auto [chart, serie, asse] : {std::tuple{Chart_Istogramma, m_barre, m_asseValoriBarre},
                                      std::tuple{Chart_Stack, m_stack, m_asseValoriStack}}) {
        // The values are counts, so the axis shows whole numbers.
        asse->setLabelFormat(u"%d"_qs);
        chart->addAxis(asse, Qt::AlignLeft);
        serie->attachAxis(asse);
    }
    m_torta->setLabelsVisible(true);
    m_barre->setLabelsVisible(true);
    m_stack->setLabelsVisible(true);

    m_pagineGrafico = Nominato(new QTabWidget(this), "PC_Grafici");
    m_pagineGrafico->addTab(m_vistaTorta, u"Torta"_qs);
    m_pagineGrafico->addTab(m_vistaIstogramma, u"Istogramma"_qs);
    m_pagineGrafico->addTab(m_vistaStack, u"Istogramma"_qs);

    L_NrBarre = Nominato(new QLabel(u"Nr. Barre per pagina"_qs, this), "L_NrBarre");
    SE_NrBarre = Nominato(new QSpinBox(this), "SE_NrBarre");
    L_PaginaNr = Nominato(new QLabel(u"Pagina 1 di 1"_qs, this), "L_PaginaNr");
    const auto pulsante = [this](const QString &testo, const char *nome) {
        auto *b = Nominato(new QToolButton(this), nome);
        b->setText(testo);
        b->setMinimumSize(80, 30);
        return b;
    };
    I_PagPrec = pulsante(u"Prec."_qs, "I_PagPrec");
    I_PagSucc = pulsante(u"Succ."_qs, "I_PagSucc");
    I_StampaGrafico = pulsante(u"Stampa grafico"_qs, "I_StampaGrafico");
    I_Esci = pulsante(u"&Esci"_qs, "I_Esci");
    MLChB_Legenda = Nominato(new QCheckBox(u"Visualizza Legenda"_qs, this), "MLChB_Legenda");
    MLChB_Etichette = Nominato(new QCheckBox(u"Visualizza Etichette"_qs, this), "MLChB_Etichette");
    MLChB_EtichettePerc =
        Nominato(new QCheckBox(u"Visualizza Etichette con perc."_qs, this), "MLChB_EtichettePerc");
    // Set before the signals are connected, so no handler runs while the window is being built.
    // The percentage switch starts off.
    MLChB_Legenda->setChecked(true);
    MLChB_Etichette->setChecked(true);

    auto *comandi = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{L_NrBarre, SE_NrBarre, I_PagPrec, L_PaginaNr, I_PagSucc,
                                                       MLChB_Legenda, MLChB_Etichette, MLChB_EtichettePerc})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(I_StampaGrafico);
    comandi->addWidget(I_Esci);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(m_pagineGrafico, 1);
    principale->addLayout(comandi);

    // The spin box emits this for changes made by code too; code that sets it without wanting a
    // page update has to block its signals.
    connect(SE_NrBarre, &QSpinBox::valueChanged, this, [this](int n) { SE_NrBarreChange(n); });
    connect(I_PagPrec, &QToolButton::clicked, this, [this] { I_PagPrecClick(); });
    connect(I_PagSucc, &QToolButton::clicked, this, [this] { I_PagSuccClick(); });
    connect(I_StampaGrafico, &QToolButton::clicked, this, [this] { I_StampaGraficoClick(); });
    connect(I_Esci, &QToolButton::clicked, this, &QDialog::accept);
    connect(MLChB_Legenda, &QCheckBox::toggled, this, [this](bool si) {
        for (QChart *c : {Chart_Torta, Chart_Istogramma, Chart_Stack})
            c->legend()->setVisible(si);
    });
    connect(MLChB_Etichette, &QCheckBox::toggled, this, [this] { aggiornaEtichette(); });
    connect(MLChB_EtichettePerc, &QCheckBox::toggled, this, [this] { aggiornaEtichette(); });
}

void TF_StatisticheGrafico::Popola(const std::vector<services::PuntoGrafico> &punti, int tipoGrafico,
                                   const QString &titolo)
{
    // The kind is stored first because GraficoMostrato, aggiornaPagina and aggiornaEtichette all
    // read m_tipo.
    m_tipo = tipoGrafico;
    // Counts the unlabelled points as well, so it can be larger than m_categorie.
    m_elementi = int(punti.size());
    // Only the chart of the kind keeps its page.
    QWidget *vista = m_tipo == kGraficoTorta ? static_cast<QWidget *>(m_vistaTorta)
                     : m_tipo == kGraficoBarre ? static_cast<QWidget *>(m_vistaIstogramma)
                                               : static_cast<QWidget *>(m_vistaStack);
    // Goes backwards because removing a tab shifts the indexes after it. removeTab does not delete
    // the view, but nothing adds it again, which is why one window serves a single kind.
    for (int i = m_pagineGrafico->count() - 1; i >= 0; --i)
        if (m_pagineGrafico->widget(i) != vista)
            m_pagineGrafico->removeTab(i);
    const bool barre = m_tipo == kGraficoBarre;
    for (QWidget *w : std::initializer_list<QWidget *>{L_NrBarre, SE_NrBarre, L_PaginaNr, I_PagPrec, I_PagSucc})
        w->setVisible(barre);
    MLChB_EtichettePerc->setVisible(m_tipo != kGraficoMaschiFemmine);
    GraficoMostrato()->setTitle(titolo);

    m_categorie.clear();
    m_valori.clear();
    // Original index of each kept point, used for the bar colour. With the labels "X", "" and "Y"
    // it holds 0 and 2, so Y is blue, the third colour, and not yellow.
    std::vector<int> posizioni;
    for (size_t i = 0; i < punti.size(); ++i) {
        if (punti[i].etichetta.isEmpty())
            continue;
        // A category axis needs distinct texts.
        QString categoria = punti[i].etichetta;
        // Trailing spaces tell equal labels apart while looking the same on the chart: three
        // points "A" become "A", "A " and "A  ". aggiornaPagina also depends on this, since it
        // names the ends of the range by text.
        while (m_categorie.contains(categoria))
            categoria += u' ';
        m_categorie.append(categoria);
        m_valori.push_back(punti[i].valore1);
        posizioni.push_back(int(i));
    }
    if (m_tipo == kGraficoTorta) {
        m_torta->clear();
        for (size_t k = 0; k < m_valori.size(); ++k)
            m_torta->append(m_categorie[qsizetype(k)], double(m_valori[k]));
    } else if (barre) {
        m_barre->clear();
        m_asseBarre->clear();
        m_asseBarre->append(m_categorie);
        // One set per bar, its value in its own category alone: a set has one colour.
        for (size_t k = 0; k < m_valori.size(); ++k) {
            // The values 5, 2 and 7 give the sets 5,0,0 then 0,2,0 then 0,0,7. Stacked, the zeros
            // add no height, so each category shows one bar of full width in its own colour.
            auto *set = new QBarSet(m_categorie[qsizetype(k)]);
            for (qsizetype c = 0; c < m_categorie.size(); ++c)
                set->append(c == qsizetype(k) ? double(m_valori[k]) : 0.0);
            set->setColor(ColoreBarra(posizioni[k]));
            set->setBorderColor(Qt::black);
            set->setLabelColor(Qt::black);
            m_barre->append(set);
        }
        // One value per category is not zero, so the highest single value is also the highest
        // stack.
        ImpostaScala(m_asseValoriBarre, m_valori.empty() ? 0 : *std::max_element(m_valori.begin(), m_valori.end()));
        // The spin box does not go below 3 bars per page, so with fewer points there is nothing to
        // choose and it is hidden.
        SE_NrBarre->setVisible(m_elementi >= 3);
        L_NrBarre->setVisible(m_elementi >= 3);
        {
            // Without the blocker, setRange and setValue could call SE_NrBarreChange while the
            // page fields are not yet set. They are set directly below, with all the points on one
            // page: 10 points give 10 per page, page 1 of 1.
            const QSignalBlocker blocco(SE_NrBarre);
            SE_NrBarre->setRange(3, qMax(3, m_elementi));
            SE_NrBarre->setValue(qMax(3, m_elementi));
        }
        m_perPagina = qMax(1, m_elementi);
        m_pagina = 1;
        m_pagine = 1;
        aggiornaPagina();
    } else {
        m_stack->clear();
        m_asseStack->clear();
        m_asseStack->append(m_categorie);
        auto *maschi = new QBarSet(u"Maschi"_qs);
        auto *femmine = new QBarSet(u"Femmine"_qs);
        maschi->setColor(QColor(43, 43, 255));
        femmine->setColor(QColor(255, 128, 128));
        qint64 massimo = 0;
        // Skips the same points as the loop that built m_categorie, so value n of both sets falls
        // on category n.
        for (size_t i = 0; i < punti.size(); ++i) {
            if (punti[i].etichetta.isEmpty())
                continue;
            maschi->append(double(punti[i].valore1));
            femmine->append(double(punti[i].valore2));
            // The two sets stand on top of each other, so the scale must hold their sum: 4 males
            // and 6 females need 10.
            massimo = qMax(massimo, punti[i].valore1 + punti[i].valore2);
        }
        m_stack->append(maschi);
        m_stack->append(femmine);
        ImpostaScala(m_asseValoriStack, massimo);
    }
    // Must follow the filling: the pie's label visibility applies to the slices present at the
    // time of the call.
    aggiornaEtichette();
}

QChart *TF_StatisticheGrafico::GraficoMostrato() const
{
    return m_tipo == kGraficoTorta ? Chart_Torta : m_tipo == kGraficoBarre ? Chart_Istogramma : Chart_Stack;
}

void TF_StatisticheGrafico::aggiornaEtichette()
{
    const bool visibili = MLChB_Etichette->isChecked();
    // The kind is tested too, because the stacked chart hides this switch and its two sets are not
    // matched to m_valori.
    const bool percentuali = MLChB_EtichettePerc->isChecked() && m_tipo != kGraficoMaschiFemmine;
    qint64 totale = 0;
    for (qint64 v : m_valori)
        totale += v;
    m_torta->setLabelsVisible(visibili);
    const QList<QPieSlice *> fette = m_torta->slices();
    for (qsizetype k = 0; k < fette.size(); ++k) {
        // The text is rebuilt from the category and not from the current label, so switching
        // repeatedly does not pile up percentages.
        const QString testo = m_categorie.value(k);
        fette[k]->setLabel(percentuali ? testo + u" "_qs + Percentuale(m_valori[size_t(k)], totale) : testo);
    }
    m_barre->setLabelsVisible(visibili);
    const QList<QBarSet *> insiemi = m_barre->barSets();
    for (qsizetype k = 0; k < insiemi.size(); ++k) {
        const QString testo = m_categorie.value(k);
        // A bar set's label is its legend text, so the percentage shows in the legend while the
        // bar itself is labelled with its value.
        insiemi[k]->setLabel(percentuali ? testo + u" "_qs + Percentuale(m_valori[size_t(k)], totale) : testo);
    }
    m_stack->setLabelsVisible(visibili);
}

void TF_StatisticheGrafico::SE_NrBarreChange(int barre)
{
    // A count of zero or less would break the division below.
    if (m_tipo != kGraficoBarre || barre <= 0)
        return;
    {
        // Brings the spin box in line when the method is called directly; blocked, it does not
        // call back here.
        const QSignalBlocker blocco(SE_NrBarre);
        SE_NrBarre->setValue(barre);
    }
    m_perPagina = barre;
    // Division rounded up: 10 points at 4 per page give (10 + 3) / 4 = 3 pages.
    m_pagine = qMax(1, (m_elementi + barre - 1) / barre);
    // The old page number has no meaning with another page size, so the view returns to the first.
    m_pagina = 1;
    aggiornaPagina();
}

void TF_StatisticheGrafico::I_PagPrecClick()
{
    // The button is hidden with a single page but stays visible on the first of several, so the
    // limit is checked here.
    if (m_pagina > 1) {
        --m_pagina;
        aggiornaPagina();
    }
}

void TF_StatisticheGrafico::I_PagSuccClick()
{
    if (m_pagina < m_pagine) {
        ++m_pagina;
        aggiornaPagina();
    }
}

void TF_StatisticheGrafico::aggiornaPagina()
{
    const bool piuPagine = m_pagine > 1;
    I_PagPrec->setVisible(m_tipo == kGraficoBarre && piuPagine);
    I_PagSucc->setVisible(m_tipo == kGraficoBarre && piuPagine);
    L_PaginaNr->setText(u"Pagina "_qs + QString::number(m_pagina) + u" di "_qs + QString::number(m_pagine));
    // The page's items by position; items with an empty label have no category.
    if (m_categorie.isEmpty())
        return;
    // With 10 labelled points at 4 per page, page 3 runs from index 8 to min(9, 11) = 9. The
    // limits keep both indexes inside m_categorie, which can be shorter than m_elementi.
    const int primo = qMin(int(m_categorie.size()) - 1, (m_pagina - 1) * m_perPagina);
    const int ultimo = qMin(int(m_categorie.size()) - 1, m_pagina * m_perPagina - 1);
    m_asseBarre->setRange(m_categorie[primo], m_categorie[ultimo]);
}

void TF_StatisticheGrafico::I_StampaGraficoClick()
{
    QPrinter stampante(QPrinter::HighResolution);
    // Set before the dialog opens, so landscape is what the user finds there and can still change.
    stampante.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&stampante, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    StampaGrafico(stampante);
}

void TF_StatisticheGrafico::StampaGrafico(QPrinter &stampante)
{
    QChartView *vista = m_tipo == kGraficoTorta ? m_vistaTorta : m_tipo == kGraficoBarre ? m_vistaIstogramma : m_vistaStack;
    // A window not shown yet has not laid its chart out.
    if (!vista->isVisible())
        vista->resize(qMax(vista->width(), 1000), qMax(vista->height(), 650));
    QPainter pittore(&stampante);
    // Only the size of the printable area is used: the painter's origin is already at its top left
    // corner. The size is in printer pixels, and so is the margin of 10 on each side.
    const QRect pagina = stampante.pageLayout().paintRectPixels(stampante.resolution());
    const QRect area(10, 10, pagina.width() - 20, pagina.height() - 20);
    // The loop moves the window's own m_pagina, because aggiornaPagina reads it to set the axis;
    // the value is kept here to be put back after printing.
    const int paginaMostrata = m_pagina;
    const int pagine = m_tipo == kGraficoBarre ? m_pagine : 1;
    for (int p = 1; p <= pagine; ++p) {
        if (m_tipo == kGraficoBarre) {
            m_pagina = p;
            aggiornaPagina();
        }
        // The printer's first page exists once the painter has begun, so a new one is needed only
        // from the second on.
        if (p > 1)
            stampante.newPage();
        // render scales the view into the area and keeps its proportions, so part of the page can
        // stay blank.
        vista->render(&pittore, area);
    }
    pittore.end();
    if (m_tipo == kGraficoBarre) {
        m_pagina = paginaMostrata;
        aggiornaPagina();
    }
}

void ApriGraficoStatistiche(const std::vector<services::PuntoGrafico> &punti, int tipoGrafico, int tipoStatistica,
                            const QString &sottotitolo, QWidget *parent)
{
    TF_StatisticheGrafico finestra(parent);
    const QString titolo = TitoloGrafico(tipoStatistica, sottotitolo);
    finestra.setWindowTitle(u"Grafico Statistiche: "_qs + titolo);
    // Filled before exec, which does not return until the window is closed; the window then goes
    // out of scope.
    finestra.Popola(punti, tipoGrafico, titolo);
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.exec();
}

void ApriGraficoDaGriglia(const services::TModelloGriglia &griglia, int tipoGrafico, int tipoStatistica,
                          const QString &sottotitolo, QWidget *parent)
{
    ApriGraficoStatistiche(services::PuntiDaGriglia(griglia), tipoGrafico, tipoStatistica, sottotitolo, parent);
}

void FinestraGraficoStatistiche::Mostra(const std::vector<services::PuntoGrafico> &punti, bool dueValori, bool,
                                        bool, const QString &titolo)
{
    TF_StatisticheGrafico finestra;
    finestra.setWindowTitle(u"Grafico Statistiche: "_qs + titolo);
    // The paged bars cannot be reached from this hook: the choice is between the male and female
    // stacks and the pie.
    finestra.Popola(punti, dueValori ? kGraficoMaschiFemmine : kGraficoTorta, titolo);
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.exec();
}

} // namespace vorkan::reports
