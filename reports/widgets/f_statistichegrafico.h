#pragma once

#include "services/griglieelenchi.h"

#include <QDialog>
#include <QString>

#include <vector>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QPieSeries;
class QPrinter;
class QSpinBox;
class QStackedBarSeries;
class QTabWidget;
class QToolButton;
class QValueAxis;

namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::reports {

// The chart kinds.
enum TipoGrafico { kGraficoTorta = 0, kGraficoBarre = 1, kGraficoMaschiFemmine = 2 };

// The 19 bar colours, by the item's position from 0 (items beyond take them again).
QColor ColoreBarra(int posizione);
// The chart title of a statistics kind: its title, for kind 0 with " (" subtitle ")".
QString TitoloGrafico(int tipoStatistica, const QString &sottotitolo);

// "Grafico Statistiche": labelled counts as a pie, as paged bars or as stacked male and
// female bars, with legend, label and percentage switches, and the print of the chart shown.
class TF_StatisticheGrafico : public QDialog
{
    Q_OBJECT
public:
    explicit TF_StatisticheGrafico(QWidget *parent = nullptr);
    ~TF_StatisticheGrafico() override;

    // Fills the chart of the kind once, before the window shows; items with an empty label
    // draw nothing but keep their palette position.
    void Popola(const std::vector<services::PuntoGrafico> &punti, int tipoGrafico, const QString &titolo);

    // The commands, also for the tests.
    void I_PagPrecClick();
    void I_PagSuccClick();
    void SE_NrBarreChange(int barre);
    // "Stampa grafico": the print dialog, then StampaGrafico on the printer it set up.
    void I_StampaGraficoClick();
    // The chart shown on the printer, a page per bar page; the page shown stays.
    void StampaGrafico(QPrinter &stampante);

    int TipoGrafico() const { return m_tipo; }
    int PaginaCorrente() const { return m_pagina; }
    int NumeroPagine() const { return m_pagine; }
    // The chart of the kind shown.
    QChart *GraficoMostrato() const;
    QPieSeries *Series_Torta() const { return m_torta; }
    QStackedBarSeries *Series_Istogramma() const { return m_barre; }
    QStackedBarSeries *Series_Stack() const { return m_stack; }

private:
    void creaControlli();
    void aggiornaPagina();
    void aggiornaEtichette();

    int m_tipo = kGraficoTorta;
    int m_elementi = 0;
    int m_perPagina = 1;
    int m_pagina = 1;
    int m_pagine = 1;
    QStringList m_categorie; // the bars' labels, in order
    std::vector<qint64> m_valori;

    QTabWidget *m_pagineGrafico;
    QChart *Chart_Torta;
    QChart *Chart_Istogramma;
    QChart *Chart_Stack;
    QChartView *m_vistaTorta;
    QChartView *m_vistaIstogramma;
    QChartView *m_vistaStack;
    QPieSeries *m_torta;
    QStackedBarSeries *m_barre;
    QStackedBarSeries *m_stack;
    QBarCategoryAxis *m_asseBarre;
    QBarCategoryAxis *m_asseStack;
    QValueAxis *m_asseValoriBarre;
    QValueAxis *m_asseValoriStack;
    QLabel *L_NrBarre;
    QSpinBox *SE_NrBarre;
    QLabel *L_PaginaNr;
    QToolButton *I_PagPrec;
    QToolButton *I_PagSucc;
    QToolButton *I_StampaGrafico;
    QCheckBox *MLChB_Legenda;
    QCheckBox *MLChB_Etichette;
    QCheckBox *MLChB_EtichettePerc;
    QToolButton *I_Esci;
};

// Opens the window modally on the points, its caption "Grafico Statistiche: " and the
// chart title.
void ApriGraficoStatistiche(const std::vector<services::PuntoGrafico> &punti, int tipoGrafico, int tipoStatistica,
                            const QString &sottotitolo, QWidget *parent = nullptr);
// The same on a result grid's rows: two columns give label and value, three label, males
// and females.
void ApriGraficoDaGriglia(const services::TModelloGriglia &griglia, int tipoGrafico, int tipoStatistica,
                          const QString &sottotitolo, QWidget *parent = nullptr);

// The main window's chart hook on this window: two values open the stacked bars, one the
// pie; the display flags mean nothing here.
class FinestraGraficoStatistiche final : public services::FinestraGrafico
{
public:
    void Mostra(const std::vector<services::PuntoGrafico> &punti, bool dueValori, bool flag1, bool flag2,
                const QString &titolo) override;
};

} // namespace vorkan::reports
