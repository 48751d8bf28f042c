/*
 * Lists the services that expire within a chosen period and passes the list to Word or Excel. The
 * base class supplies the period fields, the command bar and the grid, while Elabora runs the
 * search and rewrites the rows that both exports then read. The exports stay disabled until a
 * search finds something.
 */
#include "reports/widgets/f_scadenzaservizi.h"

#include "core/base/globali.h"
#include "reports/scadenzeservizi.h"

#include <QToolButton>

namespace vorkan::reports {

namespace {

// The order fixes the column indexes used elsewhere: Elabora writes columns 1 to 4, and the Excel
// export names 3 and 4, the two dates. A column inserted here shifts them all.
const QStringList kColonneServizi{u"Nr."_qs, u"Azienda"_qs, u"Servizio"_qs, u"Data servizio"_qs,
                                  u"Data scadenza"_qs};

} // namespace

TF_ScadenzaServizi::TF_ScadenzaServizi(QWidget *parent, core::Database *db)
    : TF_ElencoScadenze(parent, db, u"F_ScadenzaServizi"_qs, u"Controllo scadenza servizi"_qs, u"ASG_Servizi"_qs)
{
    m_titoloElenco = u"Elenco servizi in scadenza"_qs;
    AggiungiPeriodo(u"Da data scadenza"_qs, u"A data scadenza"_qs);
    PSB_Elabora = AggiungiPulsante(u"&Elabora"_qs, u"PSB_Elabora"_qs);
    PSB_ApriInWord = AggiungiPulsanteUfficio(u"&Apri in Word"_qs, u"PSB_ApriInWord"_qs);
    PSB_ApriInExcel = AggiungiPulsanteUfficio(u"Apri in E&xcel"_qs, u"PSB_ApriInExcel"_qs);
    PSB_ApriInWord->setEnabled(false);
    PSB_ApriInExcel->setEnabled(false);
    ChiudiComandi();
    PulisciGriglia(kColonneServizi);
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_ScadenzaServizi::Elabora);
    connect(PSB_ApriInWord, &QToolButton::clicked, this, &TF_ScadenzaServizi::ApriInWord);
    connect(PSB_ApriInExcel, &QToolButton::clicked, this, &TF_ScadenzaServizi::ApriInExcel);
}

// Rejected parameters return before the grid is touched, so the previous list stays visible.
void TF_ScadenzaServizi::Elabora()
{
    if (!ControllaParametri())
        return;
    PulisciGriglia(kColonneServizi);
    std::vector<TScadenzaServizi> servizi;
    QStringList errori;
    // A failure does not end the method: the errors are shown, then the rows already collected are
    // still listed.
    if (!CercaScadenzeServizi(Da(), A(), core::UtenteCorrente, servizi, errori, m_db))
        MostraErrori(errori);
    m_griglia.Svuota();
    for (const TScadenzaServizi &s : servizi) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, s.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, s.Servizio);
        m_griglia.ImpostaData(r, 3, s.DataServizio);
        m_griglia.ImpostaData(r, 4, s.DataScadenza);
    }
    // Set again at each search, so an empty result disables the exports that an earlier one had
    // enabled.
    const bool trovati = !servizi.empty();
    PSB_ApriInWord->setEnabled(trovati);
    PSB_ApriInExcel->setEnabled(trovati);
    (void)ConcludiGriglia(u"Non sono stati trovati servizi in scadenza nel periodo impostato."_qs);
}

void ApriScadenzaServizi(QWidget *parent)
{
    TF_ScadenzaServizi finestra(parent);
    finestra.exec();
}

} // namespace vorkan::reports
