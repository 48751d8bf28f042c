/*
 * Shows a caption beside one button and passes the button's click on as ApriChiesto, leaving the
 * opening of a window to whoever is connected to that signal. Imposta switches the caption by exam
 * and can hide the button while the caption stays visible.
 */
#include "forms/visit/pagine/paginatitmus.h"

#include "forms/visit/f_visita_costruzione.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

PaginaTitmus::PaginaTitmus(QWidget *parent)
    : QWidget(parent)
    , L_Titmus(Etichetta(this, u"L_Titmus"_qs, u"Gestione Titmus"_qs))
    , I_Titmus(Pulsante(this, u"I_Titmus"_qs, u"Apri"_qs))
{
    setObjectName(u"TS_Titmus"_qs);
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(I_Titmus);
    h->addWidget(L_Titmus);
    h->addStretch();
    v->addLayout(h);
    v->addStretch(1);
    connect(I_Titmus, &QToolButton::clicked, this, &PaginaTitmus::ApriChiesto);
}

void PaginaTitmus::Imposta(bool visiotest, bool pulsante)
{
    L_Titmus->setText(visiotest ? u"Gestione Visiotest"_qs : u"Gestione Titmus"_qs);
    I_Titmus->setVisible(pulsante);
}

} // namespace vorkan::forms
