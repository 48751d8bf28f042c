#include "forms/visit/pagine/paginalavoronotturno.h"

#include "forms/visit/f_visita_costruzione.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The questions, each with its "_Si" and "_No" box.
constexpr const char16_t *kDomande[] = {
    u"MLChB_CarIsc",  u"MLChB_DiaMis", u"MLChB_InsRen", u"MLChB_RetUlc", u"MLChB_CriEpi", u"MLChB_FarAnt",
    u"MLChB_Etilism", u"MLChB_DisVis", u"MLChB_MalSnc", u"MLChB_RipAbs", u"MLChB_StaGra", u"MLChB_DonB1A",
    u"MLChB_PlaMak",  u"MLChB_IpeArt", u"MLChB_AsmBro", u"MLChB_AlcGas", u"MLChB_DiaMni",
};

} // namespace

PaginaLavoroNotturno::PaginaLavoroNotturno(QWidget *parent)
    : PaginaCampi(parent, u"TS_QueLavNot"_qs, GruppoCampi::QueLavNot)
{ }

void PaginaLavoroNotturno::Prepara()
{
    SB_QueNot_TuttiNo = costruzionevisita::Pulsante(this, u"SB_QueNot_TuttiNo"_qs, u"Tutti No"_qs);
    auto *l = qobject_cast<QBoxLayout *>(layout());
    if (!l)
        l = new QVBoxLayout(this);
    l->insertWidget(0, SB_QueNot_TuttiNo, 0, Qt::AlignLeft);
    connect(SB_QueNot_TuttiNo, &QToolButton::clicked, this, &PaginaLavoroNotturno::TuttiNo);
    PaginaCampi::Prepara();
}

void PaginaLavoroNotturno::TuttiNo()
{
    for (const char16_t *domanda : kDomande) {
        const QString nome = QString::fromUtf16(domanda);
        // A click, as the user's: the pair's other box follows it.
        if (auto *no = findChild<QCheckBox *>(nome + u"_No"_qs); no && !no->isChecked())
            no->click();
        if (auto *si = findChild<QCheckBox *>(nome + u"_Si"_qs))
            si->setChecked(false);
    }
}

} // namespace vorkan::forms
