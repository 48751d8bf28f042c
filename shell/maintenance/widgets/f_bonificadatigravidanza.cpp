/*
 * Drives the one-time pregnancy data clean-up from a small dialog with one progress bar for
 * employees and one for visits. Conferma runs the work in the GUI thread, and the progress
 * callbacks let events through, so both buttons can be pressed while it is running. The flags
 * m_iniziata and m_terminata exist for that: they turn away a second start and a cancel halfway
 * through.
 */
#include "shell/maintenance/widgets/f_bonificadatigravidanza.h"

#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "shell/maintenance/bonificagravidanza.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace vorkan::shell {

namespace {

void messaggio(const QString &testo) { core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Sistema); }

// Makes the callback for one bar and its counter. It keeps the bare pointers, so it must not be
// called after the dialog is gone.
Avanzamento avanzamento(QProgressBar *barra, QLabel *conta)
{
    return [barra, conta](int n, int totale) {
        conta->setText(QString::number(n) + u" di "_qs + QString::number(totale));
        // The bars keep Qt's default range of 0 to 100, so the count is turned into a percentage:
        // 2 of 3 gives 67. The factor 100.0 makes the division a floating-point one.
        barra->setValue(int(std::lround(100.0 * n / totale)));
        // Redraws the bar and also delivers clicks, which may enter Conferma or Annulla while the
        // run is still going.
        QApplication::processEvents();
    };
}

} // namespace

TF_BonificaDatiGravidanza::TF_BonificaDatiGravidanza(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_BonificaDatiGravidanza"_qs);
    setWindowTitle(u"Bonifica Dati Gravidanza"_qs);
    G_Dipendenti = new QProgressBar(this);
    G_Dipendenti->setObjectName(u"G_Dipendenti"_qs);
    G_Visite = new QProgressBar(this);
    G_Visite->setObjectName(u"G_Visite"_qs);
    L_CountDip = new QLabel(this);
    L_CountDip->setObjectName(u"L_CountDip"_qs);
    L_CountDip->setAlignment(Qt::AlignCenter);
    L_CountVis = new QLabel(this);
    L_CountVis->setObjectName(u"L_CountVis"_qs);
    L_CountVis->setAlignment(Qt::AlignCenter);
    PSB_Salva = new QPushButton(u"&Conferma"_qs, this);
    PSB_Salva->setObjectName(u"PSB_Salva"_qs);
    PSB_Annulla = new QPushButton(u"&Annulla"_qs, this);
    PSB_Annulla->setObjectName(u"PSB_Annulla"_qs);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Dipendenti"_qs, this), 0, 0);
    g->addWidget(G_Dipendenti, 0, 1);
    g->addWidget(L_CountDip, 1, 1);
    g->addWidget(new QLabel(u"Visite"_qs, this), 2, 0);
    g->addWidget(G_Visite, 2, 1);
    g->addWidget(L_CountVis, 3, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Salva);
    pulsanti->addWidget(PSB_Annulla);
    g->addLayout(pulsanti, 4, 0, 1, 2);
    resize(450, 200);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_BonificaDatiGravidanza::Conferma);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_BonificaDatiGravidanza::Annulla);
}

// Starts the clean-up unless it is running or has been done, either in this window or earlier.
void TF_BonificaDatiGravidanza::Conferma()
{
    if (m_iniziata) {
        messaggio(m_terminata ? u"Bonifica già effettuata"_qs : u"Bonifica già iniziata"_qs);
        return;
    }
    // The flags know only this window; this call covers a clean-up completed before it was opened.
    if (BonificaGravidanzaEffettuata()) {
        messaggio(u"Bonifica già effettuata"_qs);
        return;
    }
    // Must be set before the run, since a click delivered during the run enters this method again.
    m_iniziata = true;
    const EsitoBonificaGravidanza esito =
        EseguiBonificaGravidanza(avanzamento(G_Dipendenti, L_CountDip), avanzamento(G_Visite, L_CountVis));
    m_terminata = true;
    if (!esito.ok) {
        // Nothing was written: the clean-up may be started again.
        m_iniziata = m_terminata = false;
        core::MostraMessaggio(esito.errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    // The run can itself report that the work had been done already, even though the check above
    // passed.
    messaggio(esito.giaEffettuata ? u"Bonifica già effettuata"_qs : u"Bonifica terminata"_qs);
}

// Closes the dialog before a start or after the end, but not in between.
void TF_BonificaDatiGravidanza::Annulla()
{
    if (m_iniziata && !m_terminata) {
        messaggio(u"Bonifica già iniziata"_qs);
        return;
    }
    reject();
}

void ApriBonificaDatiGravidanza(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    TF_BonificaDatiGravidanza finestra(parent);
    finestra.exec();
}

} // namespace vorkan::shell
