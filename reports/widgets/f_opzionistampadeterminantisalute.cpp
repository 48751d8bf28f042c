/*
 * Asks for the year of the health-determinants report and, when a company is given, for the sites
 * it covers. The constructor only builds the fields; Prepara fills them and has to run before the
 * window is shown, and confirming is refused until the year is plausible.
 * ApriOpzioniDeterminantiSalute runs these steps in order on a local window and reads the answers
 * after exec() returns. Company code 0 means "no sites" in every method that deals with them.
 */
#include "reports/widgets/f_opzionistampadeterminantisalute.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/dialogobase.h"
#include "reports/widgets/elencostabilimenti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

TF_Opzioni_Stampa_Determinanti_Salute::TF_Opzioni_Stampa_Determinanti_Salute(int codiceAzienda, QWidget *parent,
                                                                             core::Database *db)
    : QDialog(parent)
    , m_azienda(codiceAzienda)
    , m_db(db)
{
    setObjectName(u"F_Opzioni_Stampa_Determinanti_Salute"_qs);
    setWindowTitle(u"Opzioni stampa Determinanti Salute"_qs);
    L_PeriodoRelazione = new QLabel(u"Anno da elaborare"_qs, this);
    L_PeriodoRelazione->setObjectName(u"L_PeriodoRelazione"_qs);
    MLE_AnnoRelazione = new QLineEdit(this);
    MLE_AnnoRelazione->setObjectName(u"MLE_AnnoRelazione"_qs);
    // This limits the length only: "12" or "abcd" can still be typed, so the range check on
    // confirming stays necessary.
    MLE_AnnoRelazione->setMaxLength(4);
    L_PeriodoRelazione->setBuddy(MLE_AnnoRelazione);
    GB_Stabilimenti = new QGroupBox(u"Stabilimenti"_qs, this);
    GB_Stabilimenti->setObjectName(u"GB_Stabilimenti"_qs);
    ChLB_Stabilimenti = new QListWidget(GB_Stabilimenti);
    ChLB_Stabilimenti->setObjectName(u"ChLB_Stabilimenti"_qs);
    (new QVBoxLayout(GB_Stabilimenti))->addWidget(ChLB_Stabilimenti);
    // The group and its list exist for company 0 too, so no method has to test the pointers for
    // null. Hidden, the group takes no room in the layout.
    GB_Stabilimenti->setVisible(m_azienda != 0);

    PSB_Salva = core::CreaPulsanteRapido(this, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Annulla = core::CreaPulsanteRapido(this, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    connect(PSB_Salva, &QToolButton::clicked, this, &TF_Opzioni_Stampa_Determinanti_Salute::I_ConfermaClick);
    connect(PSB_Annulla, &QToolButton::clicked, this, &TF_Opzioni_Stampa_Determinanti_Salute::I_AnnullaClick);
    auto *anno = new QHBoxLayout;
    anno->addWidget(L_PeriodoRelazione);
    anno->addWidget(MLE_AnnoRelazione);
    anno->addStretch();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Salva);
    pulsanti->addWidget(PSB_Annulla);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(anno);
    principale->addWidget(GB_Stabilimenti);
    principale->addLayout(pulsanti);
    // Without sites the window is shorter by the group's height.
    resize(325, m_azienda != 0 ? 201 : 80);
}

// With company 0 the || stops at its first operand, so no site is read and the result is true.
bool TF_Opzioni_Stampa_Determinanti_Salute::Prepara()
{
    MLE_AnnoRelazione->setText(QString::number(core::Oggi().year()));
    return m_azienda == 0 || RiempiStabilimenti(*ChLB_Stabilimenti, m_azienda, m_db);
}

int TF_Opzioni_Stampa_Determinanti_Salute::Anno() const
{
    return core::ConvertiStringaIntero(MLE_AnnoRelazione->text().trimmed());
}

void TF_Opzioni_Stampa_Determinanti_Salute::I_ConfermaClick()
{
    // Only a year gives the statistics their reference dates.
    const int anno = Anno();
    // Text that is not a number arrives as 0 and is refused like 1899, while 1900 and 2999 both
    // pass. Returning without accept() keeps exec() running with the typed text intact.
    if (anno < 1900 || anno > 2999) {
        core::Informa(u"Dati non impostati correttamente:\r\n\r\n* Impostare l'anno\r\n"_qs);
        return;
    }
    accept();
}

QList<int> TF_Opzioni_Stampa_Determinanti_Salute::StabilimentiScelti() const
{
    return m_azienda == 0 ? QList<int>() : StabilimentiSpuntati(*ChLB_Stabilimenti);
}

bool ApriOpzioniDeterminantiSalute(int codiceAzienda, int &anno, QList<int> &stabilimenti, QWidget *parent)
{
    stabilimenti.clear();
    TF_Opzioni_Stampa_Determinanti_Salute finestra(codiceAzienda, parent);
    // When Prepara fails the window is never shown, and the caller gets the same false as for a
    // cancel.
    if (!finestra.Prepara() || finestra.exec() != QDialog::Accepted)
        return false;
    if (codiceAzienda != 0) {
        anno = finestra.Anno();
        stabilimenti = finestra.StabilimentiScelti();
    }
    return true;
}

} // namespace vorkan::reports
