/*
 * Lists employees in one of three modes: suspended fitness judgements (0), overdue supplementary
 * examinations (1), and open visits or exams (2). ImpostaModo sets the titles and columns, Elabora
 * runs the search of that mode and fills the grid, and the Apri functions choose the mode and
 * whether the search starts by itself. The mode must be set before the search, because m_modo
 * selects the query, the columns and the message for an empty result.
 */
#include "reports/widgets/f_ricercadipendentiidoneitasospese.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "reports/ricercadipendenti.h"

#include <QTableView>
#include <QToolButton>

namespace vorkan::reports {

TF_RicercaDipendentiIdoneitaSospese::TF_RicercaDipendentiIdoneitaSospese(QWidget *parent, core::Database *db)
    : TF_ElencoScadenze(parent, db, u"F_RicercaDipendentiIdoneitaSospese"_qs,
                        u"Ricerca dipendenti con sospensione del giudizio di idoneità"_qs, u"ASG_Dipendenti"_qs)
{
    PSB_Elabora = AggiungiPulsante(u"&Elabora"_qs, u"PSB_Elabora"_qs);
    PSB_Word = AggiungiPulsanteUfficio(u"Apri in &Word"_qs, u"PSB_Word"_qs);
    // There is nothing to export until Elabora has run once.
    PSB_Word->setEnabled(false);
    ChiudiComandi();
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_RicercaDipendentiIdoneitaSospese::Elabora);
    connect(PSB_Word, &QToolButton::clicked, this, &TF_RicercaDipendentiIdoneitaSospese::ApriInWord);
    ImpostaModo(0);
}

// Values other than 1 and 2 behave as 0, whose window title is the one given in the constructor.
void TF_RicercaDipendentiIdoneitaSospese::ImpostaModo(int modo)
{
    m_modo = modo;
    if (modo == 1)
        setWindowTitle(u"Dipendenti con accertamenti integrativi scaduti"_qs);
    else if (modo == 2)
        setWindowTitle(u"Dipendenti con visite/esami aperti"_qs);
    m_titoloElenco = modo == 1   ? u"Elenco dipendenti con richiesta esami integrativi"_qs
                     : modo == 2 ? u"Elenco dipendenti con visite od esami aperti"_qs
                                 : u"Elenco dipendenti con sospensione del giudizio di idoneità"_qs;
    // The Motivo column needs room. The flag makes the widening happen once: a width of 700
    // becomes 800 and stays there if mode 2 is set again.
    if (modo == 2 && !m_allargata) {
        m_allargata = true;
        resize(width() + 100, height());
    }
    PulisciGriglia(colonne());
}

// The order is tied to the column numbers in Elabora: 1 company, 2 name, 3 date and, in mode 2
// alone, 4 reason.
QStringList TF_RicercaDipendentiIdoneitaSospese::colonne() const
{
    if (m_modo == 2)
        return {u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, u"Data esame"_qs, u"Motivo"_qs};
    return {u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, u"Data visita medica"_qs};
}

// The search button goes away because the search runs at once.
void TF_RicercaDipendentiIdoneitaSospese::EseguiSubito()
{
    PSB_Elabora->hide();
    Elabora();
}

// The old rows are cleared before the query, so they do not remain beside a new result. A failed
// search shows its errors and goes on with the rows it did collect.
void TF_RicercaDipendentiIdoneitaSospese::Elabora()
{
    PulisciGriglia(colonne());
    std::vector<TDati_Dipendenti> dipendenti;
    QStringList errori;
    const QString utente = core::UtenteCorrente;
    const bool ok = m_modo == 1   ? CercaEsamiIntegrativiScaduti(core::Oggi(), utente, dipendenti, errori, m_db)
                    : m_modo == 2 ? CercaVisiteAperte(utente, dipendenti, errori, m_db)
                                  : CercaIdoneitaSospese(utente, dipendenti, errori, m_db);
    if (!ok)
        MostraErrori(errori);
    m_griglia.Svuota();
    for (const TDati_Dipendenti &d : dipendenti) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, d.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, d.NomeDipendente);
        m_griglia.ImpostaData(r, 3, d.DataVisita);
        if (m_modo == 2)
            m_griglia.ImpostaTesto(r, 4, d.Motivo);
    }
    // Each mode its own message (one text for all three would mislead).
    const QString vuoto = m_modo == 1   ? u"Nessun accertamento integrativo scaduto trovato."_qs
                          : m_modo == 2 ? u"Nessuna visita aperta trovata."_qs
                                        : u"Nessun dipendente con idoneità sospesa trovato."_qs;
    // ConcludiGriglia must stay the first operand: it has to run in every mode, and with the order
    // reversed && would skip it in modes 0 and 1.
    if (ConcludiGriglia(vuoto) && m_modo == 2)
        m_vista->setColumnWidth(4, 100);
    // Enabled after every search, also when nothing was found.
    PSB_Word->setEnabled(true);
}

namespace {

// With subito the search finishes before exec(), so the window opens already filled.
void Apri(int modo, bool subito, QWidget *parent)
{
    TF_RicercaDipendentiIdoneitaSospese finestra(parent);
    finestra.ImpostaModo(modo);
    if (subito)
        finestra.EseguiSubito();
    finestra.exec();
}

} // namespace

// Opens with an empty grid and waits for the user to start the search; the three functions below
// search immediately.
void ApriRicercaIdoneitaSospese(QWidget *parent) { Apri(0, false, parent); }

void ApriElencoIdoneitaSospese(QWidget *parent) { Apri(0, true, parent); }

void ApriAccertamentiIntegrativiScaduti(QWidget *parent) { Apri(1, true, parent); }

void ApriVisiteEsamiAperti(QWidget *parent) { Apri(2, true, parent); }

} // namespace vorkan::reports
