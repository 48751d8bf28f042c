/*
 * Counts the visits of a period per doctor, optionally split by exam, on top of the general
 * statistics window. The base class supplies the filters, the checks, the buttons and their
 * connections; its calculate command calls the Elabora override here, which fills the inherited
 * grid and keeps the visit rows in m_visite. Both charts are drawn from m_visite rather than from
 * the grid, so the service rows stay out of them.
 */
#include "reports/widgets/f_statistichedottori.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "reports/widgets/f_statistichegrafico.h"

#include <QGridLayout>
#include <QTableView>
#include <QToolButton>

namespace vorkan::reports {

TF_StatisticheDottori::TF_StatisticheDottori(QWidget *parent, core::Database *db)
    : TF_StatisticheGenerale(kStatVisitePerDottore, parent, db)
{
    setObjectName(u"F_StatisticheDottori"_qs);
    MLChB_DettagliEsami = new core::TML_CheckBox(u"Visualizza tutti gli ESAMI"_qs, this);
    MLChB_DettagliEsami->setObjectName(u"MLChB_DettagliEsami"_qs);
    // The base constructor has already filled rows 0 to 8 of this layout, so row 9 is the next
    // free one.
    m_filtri->addWidget(MLChB_DettagliEsami, 9, 1, 1, 3);
    // Switching the detail changes what a row means, so the results on screen are cleared.
    connect(MLChB_DettagliEsami, &QCheckBox::toggled, this, [this] { ImpostaPulsanti(false, false); });
}

QString TF_StatisticheDottori::Titolo() const
{
    return u"Visite effettuati dai Dottori"_qs;
}

// Returns true when at least one visit or service row was found. A failed calculation shows its
// error, clears the grid and returns false.
bool TF_StatisticheDottori::Elabora()
{
    std::vector<TRisultatoDottore> servizi;
    QString errore;
    bool ok;
    const bool perEsame = MLChB_DettagliEsami->isChecked();
    {
        const core::CursoreAttesa clessidra;
        m_griglia.Svuota();
        m_griglia.AssicuraRigaVuota();
        ok = ContaVisiteDottori(Parametri(), perEsame, m_visite, servizi, errore, m_db);
    }
    P_VisiteTotali->hide();
    if (!ok) {
        core::Errore(u"Errore nel calcolo della statistica \""_qs + TitoloStatistica(m_tipo) + u"\"."_qs, errore);
        ImpostaPulsanti(false, false);
        return false;
    }
    const bool trovati = !m_visite.empty() || !servizi.empty();
    if (!trovati) {
        core::Informa(u"Nessun risultato trovato con i dati impostati a video."_qs);
    } else {
        m_griglia.ImpostaIntestazione({}, {u"Dottore"_qs, u"Esame"_qs, u"Quant."_qs});
        for (const auto *righe : {&m_visite, &servizi}) {
            for (const TRisultatoDottore &r : *righe) {
                const int riga = m_griglia.AggiungiRiga();
                m_griglia.ImpostaTesto(riga, 0, r.Dottore);
                m_griglia.ImpostaTesto(riga, 1, r.Esame);
                m_griglia.ImpostaTesto(riga, 2, QString::number(r.Conta));
            }
        }
        int colonna = 0;
        for (const int larghezza : {200, 161, 50})
            ASG_Risultati->setColumnWidth(colonna++, larghezza);
    }
    // The chart shows one total per doctor, which only the medical-visit rows are.
    ImpostaPulsanti(trovati, trovati && !perEsame && !m_visite.empty());
    // ImpostaPulsanti shows the bars whenever there are results, so this line must follow it to
    // hide them again. With service rows only, Word is enabled but both charts stay hidden.
    I_GraficoIstogramma->setVisible(trovati && !perEsame && !m_visite.empty());
    return trovati;
}

void TF_StatisticheDottori::I_GraficoTortaClick()
{
    std::vector<services::PuntoGrafico> punti;
    for (const TRisultatoDottore &r : m_visite)
        punti.push_back({r.Dottore, r.Conta, 0});
    ApriGraficoStatistiche(punti, kGraficoTorta, m_tipo, {}, this);
}

void TF_StatisticheDottori::I_GraficoIstogrammaClick()
{
    std::vector<services::PuntoGrafico> punti;
    for (const TRisultatoDottore &r : m_visite)
        punti.push_back({r.Dottore, r.Conta, 0});
    ApriGraficoStatistiche(punti, kGraficoBarre, m_tipo, {}, this);
}

void ApriStatisticheDottori(QWidget *parent)
{
    TF_StatisticheDottori finestra(parent);
    if (finestra.ImpostaFiltriPerTipo())
        finestra.exec();
}

} // namespace vorkan::reports
