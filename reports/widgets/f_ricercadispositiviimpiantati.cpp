/*
 * Shows a dialog that searches the employees with implanted electrical devices and lists them in a
 * grid. The view and both commands share one model, m_griglia: PSB_ElaboraClick refills it from
 * the database and PSB_WordClick passes it on as it stands, without searching again. The Word
 * button therefore starts disabled and is enabled by the first search.
 */
#include "reports/widgets/f_ricercadispositiviimpiantati.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/grigliaufficio.h"
#include "services/widgets/delegatogriglia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

TF_RicercaDipendentiDispositiviElettriciAttivi::TF_RicercaDipendentiDispositiviElettriciAttivi(QWidget *parent,
                                                                                               core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_RicercaDipendentiDispositiviElettriciAttivi"_qs);
    setWindowTitle(u"Ricerca dipendenti con dispositivi elettrici impiantati"_qs);
    const auto pulsante = [this](const QString &testo, const char *nome) { return Pulsante(testo, nome, this, 32); };
    PSB_Elabora = pulsante(u"&Elabora"_qs, "PSB_Elabora");
    PSB_Word = pulsante(u"Apri in &Word"_qs, "PSB_Word");
    PSB_Word->setEnabled(false);
    PSB_Esci = pulsante(u"E&sci"_qs, "PSB_Esci");
    ASG_Dipendenti = services::CreaVistaGriglia(m_griglia, u"ASG_Dipendenti"_qs, this);
    // The grid is prepared with an empty result before the widths are set, because QTableView
    // ignores a width for a column its model does not have.
    RiempiGrigliaDispositivi(m_griglia, {});
    m_griglia.AssicuraRigaVuota();
    int colonna = 0;
    // Widths go to columns 0 to 4 in this order: 25 to column 0, 274 to column 1, up to 212 for
    // column 4. They add up to 870, within the window's initial width of 920.
    for (const int larghezza : {25, 274, 279, 80, 212})
        ASG_Dipendenti->setColumnWidth(colonna++, larghezza);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Elabora);
    comandi->addWidget(PSB_Word);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(comandi);
    principale->addWidget(ASG_Dipendenti, 1);
    connect(PSB_Elabora, &QToolButton::clicked, this, [this] { PSB_ElaboraClick(); });
    connect(PSB_Word, &QToolButton::clicked, this, [this] { PSB_WordClick(); });
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
    resize(920, 560);
}

TF_RicercaDipendentiDispositiviElettriciAttivi::~TF_RicercaDipendentiDispositiviElettriciAttivi() = default;

// The result list is local, so nothing from an earlier search is carried over. A failed search
// still refills the grid with whatever rows it returned.
void TF_RicercaDipendentiDispositiviElettriciAttivi::PSB_ElaboraClick()
{
    std::vector<TDati_Dipendenti> dati;
    QString errore;
    const bool ok = CercaDipendentiDispositiviImpiantati(core::UtenteCorrente, dati, errore, m_db);
    m_griglia.Svuota();
    RiempiGrigliaDispositivi(m_griglia, dati);
    PSB_Word->setEnabled(true);
    // The failure message takes precedence: a search that fails with no rows reports the error and
    // not that nobody was found.
    if (!ok)
        core::Errore(u"Errore durante la ricerca dei dipendenti con dispositivi elettrici impiantati."_qs, errore);
    else if (dati.empty())
        core::Informa(u"Non sono stati trovati dipendenti con dispositivi elettrici impiantati."_qs);
    m_griglia.AssicuraRigaVuota();
}

void TF_RicercaDipendentiDispositiviElettriciAttivi::PSB_WordClick()
{
    (void)ApriGrigliaInOffice(m_griglia, {m_griglia.Titolo()}, u"Elenco dipendenti con dispositivi elettrici attivi "_qs,
                              1);
}

void ApriRicercaDispositiviImpiantati(QWidget *parent)
{
    TF_RicercaDipendentiDispositiviElettriciAttivi finestra(parent);
    finestra.exec();
}

} // namespace vorkan::reports
