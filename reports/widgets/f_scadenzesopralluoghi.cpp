/*
 * Lists the sites whose inspection falls due in a period, filtered by town and province,
 * optionally with the companies never inspected. Elabora gathers the fields into one parameter
 * structure, runs the search and rewrites the grid that the Word command prints. Whether the
 * installation has several doctors is read once at construction and governs the search, the
 * headings and the cells alike, so the three always agree.
 */
#include "reports/widgets/f_scadenzesopralluoghi.h"

#include "core/base/globali.h"
#include "core/files/impostazioni.h"
#include "core/ui/ml_controlli.h"
#include "reports/scadenzesopralluoghi.h"

#include <QGridLayout>
#include <QTableView>
#include <QToolButton>

namespace vorkan::reports {

TF_ScadenzeSopralluoghi::TF_ScadenzeSopralluoghi(QWidget *parent, core::Database *db)
    : TF_ElencoScadenze(parent, db, u"F_ScadenzeSopralluoghi"_qs, u"Controllo scadenza sopralluoghi"_qs,
                        u"ASG_Sopralluoghi"_qs)
    , m_piuMedici(core::InstallazionePiuDottori())
{
    m_titoloElenco = u"Elenco sopralluoghi in scadenza"_qs;
    AggiungiPeriodo(u"Da Data scadenza"_qs, u"A Data scadenza"_qs);
    // The town and province fields that Elabora reads are set up by this call, so it must come
    // before any search.
    m_pannello->addWidget(CreaGruppoStabilimento(this, MLE_ComuneStab, MLE_ProvinciaStab, true, false), 0, 2, 2, 1);
    MLChB_VisAncheDipSenzaVisite =
        new core::TML_CheckBox(u"Considera anche le aziende che non hanno effettuato MAI sopralluoghi"_qs, this);
    MLChB_VisAncheDipSenzaVisite->setObjectName(u"MLChB_VisAncheDipSenzaVisite"_qs);
    m_pannello->addWidget(MLChB_VisAncheDipSenzaVisite, 2, 0, 1, 3);
    PSB_Elabora = AggiungiPulsante(u"&Elabora"_qs, u"PSB_Elabora"_qs);
    PSB_ApriInWord = AggiungiPulsanteUfficio(u"&Apri in Word"_qs, u"PSB_ApriInWord"_qs);
    PSB_ApriInWord->setEnabled(false);
    ChiudiComandi();
    PulisciGriglia(colonne());
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_ScadenzeSopralluoghi::Elabora);
    connect(PSB_ApriInWord, &QToolButton::clicked, this, &TF_ScadenzeSopralluoghi::ApriInWord);
}

// The doctor's column has index 5 and exists only with several doctors. Code that touches column 5
// must test m_piuMedici first, as Elabora does.
QStringList TF_ScadenzeSopralluoghi::colonne() const
{
    QStringList c{u"Nr."_qs, u"Azienda"_qs, u"Stabilimento"_qs, u"Data ultimo sopralluogo"_qs, u"Data scadenza"_qs};
    if (m_piuMedici)
        c << u"Dottore"_qs;
    return c;
}

// The window's fields are read afresh at each run. After a search error the rows obtained are
// still shown, and Word is enabled if there is at least one.
void TF_ScadenzeSopralluoghi::Elabora()
{
    if (!ControllaParametri())
        return;
    PulisciGriglia(colonne());
    ParametriSopralluoghi p;
    p.DaData = Da();
    p.AData = A();
    p.Comune = MLE_ComuneStab->text();
    p.Provincia = MLE_ProvinciaStab->text();
    p.AncheMaiEffettuati = MLChB_VisAncheDipSenzaVisite->isChecked();
    p.PiuMedici = m_piuMedici;
    p.Utente = core::UtenteCorrente;
    std::vector<TDati_Scadenza_Sopralluoghi> sopralluoghi;
    QStringList errori;
    if (!CercaScadenzeSopralluoghi(p, sopralluoghi, errori, m_db))
        MostraErrori(errori);
    m_griglia.Svuota();
    for (const TDati_Scadenza_Sopralluoghi &s : sopralluoghi) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, s.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, s.Stabilimento);
        // An invalid date marks a site without inspections, so the cell gets a text in place of an
        // empty date.
        if (s.DataSopralluogo.isValid())
            m_griglia.ImpostaData(r, 3, s.DataSopralluogo);
        else
            m_griglia.ImpostaTesto(r, 3, u"MAI EFFETTUATE"_qs);
        m_griglia.ImpostaData(r, 4, s.DataScadenza);
        if (m_piuMedici)
            m_griglia.ImpostaTesto(r, 5, s.Dottore);
    }
    PSB_ApriInWord->setEnabled(!sopralluoghi.empty());
    // The doctor's column is widened only if ConcludiGriglia returns true and the column exists.
    // The call stands first in the condition because it must run even with a single doctor.
    if (ConcludiGriglia(u"Non sono state trovati sopralluoghi in scadenza nel periodo impostato."_qs) && m_piuMedici)
        m_vista->setColumnWidth(5, 125);
}

void ApriScadenzeSopralluoghi(QWidget *parent)
{
    TF_ScadenzeSopralluoghi finestra(parent);
    finestra.exec();
}

} // namespace vorkan::reports
