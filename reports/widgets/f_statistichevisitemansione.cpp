/*
 * Counts visits per job role and lists them in the base window's grid, in the order chosen in a
 * combo box added to the base filters. Elabora empties the grid, runs ContaVisiteMansione, then
 * shows either the error or the rows. The button updates made here go through
 * ImpostaPulsantiMansioni, which keeps the two chart controls hidden.
 */
#include "reports/widgets/f_statistichevisitemansione.h"

#include "core/base/notificatore.h"
#include "core/ui/cursoreattesa.h"
#include "reports/statistichevisite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::reports {

TF_StatisticheVisiteMansione::TF_StatisticheVisiteMansione(QWidget *parent, core::Database *db)
    : TF_StatisticheGenerale(kStatVisiteMansioni, parent, db)
{
    setObjectName(u"F_StatisticheVisiteMansione"_qs);
    MLCB_Ordinamento = new QComboBox(this);
    MLCB_Ordinamento->setObjectName(u"MLCB_Ordinamento"_qs);
    // Elabora only tests for "Quantità", so the blank item and the initial index of -1 ask for the
    // same order as "Mansione".
    MLCB_Ordinamento->addItems({QString(), u"Mansione"_qs, u"Quantità"_qs});
    MLCB_Ordinamento->setCurrentIndex(-1);
    m_filtri->addWidget(new QLabel(u"Ordinamento"_qs, this), 9, 0);
    m_filtri->addWidget(MLCB_Ordinamento, 9, 1, 1, 3);
    // Connected last: filling the combo and resetting its index change the current index too, and
    // must not run this slot during construction.
    connect(MLCB_Ordinamento, &QComboBox::currentIndexChanged, this, [this] { ImpostaPulsantiMansioni(false, false); });
}

void TF_StatisticheVisiteMansione::ImpostaPulsantiMansioni(bool conRisultati, bool conTorta)
{
    // The base call comes first, so that the two hide calls have the last word on the chart
    // controls.
    ImpostaPulsanti(conRisultati, conTorta);
    I_GraficoTorta->hide();
    I_GraficoIstogramma->hide();
}

QString TF_StatisticheVisiteMansione::Titolo() const
{
    return u"Statistiche Visite per Mansione"_qs;
}

bool TF_StatisticheVisiteMansione::Elabora()
{
    RisultatoStatistica risultato;
    QString errore;
    bool ok;
    {
        // Lives only inside this block, so it is destroyed before an error message opens.
        const core::CursoreAttesa clessidra;
        m_griglia.Svuota();
        m_griglia.AssicuraRigaVuota();
        ok = ContaVisiteMansione(Parametri(), MLCB_Ordinamento->currentText() == u"Quantità"_qs, risultato, errore,
                                 m_db);
    }
    if (!ok) {
        core::Errore(u"Errore nel calcolo della statistica \""_qs + TitoloStatistica(m_tipo) + u"\"."_qs, errore);
        ImpostaPulsantiMansioni(false, false);
        return false;
    }
    MostraRisultati(risultato, u"Mansione"_qs, u"Qt."_qs, {}, 330, 50);
    // A count that succeeds without entries also makes Elabora return false, but with no error
    // shown here.
    const bool trovati = !risultato.Voci.empty();
    ImpostaPulsantiMansioni(trovati, trovati);
    return trovati;
}

void ApriStatisticheVisiteMansione(QWidget *parent)
{
    TF_StatisticheVisiteMansione finestra(parent);
    if (finestra.ImpostaFiltriPerTipo())
        finestra.exec();
}

} // namespace vorkan::reports
