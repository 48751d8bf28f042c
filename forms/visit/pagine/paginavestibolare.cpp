#include "forms/visit/pagine/paginavestibolare.h"

#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_vestibolare.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;
using records::TR_Vis_Vestibolare;

PaginaVestibolare::PaginaVestibolare(QWidget *parent)
    : PaginaCampi(parent, u"TS_Vestibolare"_qs, GruppoCampi::Vestibolare, CampiNelleSchede{})
{
    auto *v = new QVBoxLayout(this);
    PageControl2 = Crea<QTabWidget>(this, u"PageControl2"_qs);
    v->addWidget(PageControl2);
    TS_Vestibolare1 = Crea<QWidget>(PageControl2, u"TS_Vestibolare1"_qs);
    TS_Vestibolare2 = Crea<QWidget>(PageControl2, u"TS_Vestibolare2"_qs);
    PageControl2->addTab(TS_Vestibolare1, u"Esame vestibolare"_qs);
    PageControl2->addTab(TS_Vestibolare2, u"Esame vestibolare"_qs);
    auto *esame = new QVBoxLayout(TS_Vestibolare1);
    auto *predefiniti = new QHBoxLayout;
    I_SetDefVestibolare = Pulsante(TS_Vestibolare1, u"I_SetDefVestibolare"_qs, u"Valori di default"_qs);
    L_SetDefVestibolare = Etichetta(TS_Vestibolare1, u"L_SetDefVestibolare"_qs, u"Imposta i valori di default"_qs);
    predefiniti->addWidget(I_SetDefVestibolare);
    predefiniti->addWidget(L_SetDefVestibolare);
    predefiniti->addStretch();
    esame->addLayout(predefiniti);
    esame->addStretch(1);
    new QVBoxLayout(TS_Vestibolare2);
    CostruisciCampiIn(TS_Vestibolare1, CampiDellaTabella<TR_Vis_Vestibolare>(TR_Vis_Vestibolare::SchedaEsame));
    CostruisciCampiIn(TS_Vestibolare2, CampiDellaTabella<TR_Vis_Vestibolare>(TR_Vis_Vestibolare::SchedaAnamnesi));
    connect(I_SetDefVestibolare, &QToolButton::clicked, this, &PaginaVestibolare::ValoriPredefiniti);
}

void PaginaVestibolare::MostraScheda(bool anamnesi)
{
    PageControl2->setTabVisible(PageControl2->indexOf(TS_Vestibolare1), !anamnesi);
    PageControl2->setTabVisible(PageControl2->indexOf(TS_Vestibolare2), anamnesi);
    I_SetDefVestibolare->setVisible(!anamnesi);
    L_SetDefVestibolare->setVisible(!anamnesi);
}

void PaginaVestibolare::ValoriPredefiniti()
{
    struct Valore {
        const char16_t *controllo;
        const char16_t *testo;
    };
    static constexpr Valore kValori[] = {
        {u"MLE_AnaVes", u"Silente"},
        {u"MLE_NisSpo", u"Assente"},
        {u"MLE_NisPos", u"Assente"},
        {u"MLE_DevInn", u"Corretta"},
        {u"MLE_RombergEV", u"Assenza di prevalenza di lato"},
        {u"MLE_MarciaEV", u"Rettilinea"},
        {u"MLE_ManHal", u"Assenza di nistagmo"},
        {u"MLE_TesFuk", u"Senza prevalenza di lato"},
        {u"MLM_ConclusioniVestibolare", u"Nulla da segnalare al controllo odierno"},
    };
    for (const Valore &v : kValori) {
        const QString nome = QString::fromUtf16(v.controllo);
        if (auto *e = Campo<QLineEdit>(nome))
            e->setText(QString::fromUtf16(v.testo));
        else if (auto *m = Campo<QPlainTextEdit>(nome))
            m->setPlainText(QString::fromUtf16(v.testo));
    }
}

} // namespace vorkan::forms
