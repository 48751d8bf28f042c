/*
 * Builds the vestibular page as two tabs, one for the examination and one for the history, each
 * filled from its own section of the same field table. Prepara then adds the pick buttons,
 * MostraScheda leaves one tab visible, and ValoriPredefiniti writes the usual findings on request.
 * Fields are found by object name, so the names in the lists here must match the field table.
 */
#include "forms/visit/pagine/paginavestibolare.h"

#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"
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
    // Given the tab as parent, the layout installs itself on it and belongs to it, so the pointer
    // need not be kept. The first tab gets its layout the same way, and both are in place before
    // the fields are built.
    new QVBoxLayout(TS_Vestibolare2);
    CostruisciCampiIn(TS_Vestibolare1, CampiDellaTabella<TR_Vis_Vestibolare>(TR_Vis_Vestibolare::SchedaEsame));
    CostruisciCampiIn(TS_Vestibolare2, CampiDellaTabella<TR_Vis_Vestibolare>(TR_Vis_Vestibolare::SchedaAnamnesi));
    connect(I_SetDefVestibolare, &QToolButton::clicked, this, &PaginaVestibolare::ValoriPredefiniti);
}

// Runs the base preparation first, then puts a button beside each listed field. Rows with a single
// choice still get a button, which offers just that standard answer.
void PaginaVestibolare::Prepara()
{
    PaginaCampi::Prepara();
    const QStringList sino{u"Sì"_qs, u"No"_qs}, assente{u"Assente"_qs, u"Presente"_qs},
        positiva{u"Positiva"_qs, u"Negativa"_qs};
    // Each row names the button to create, the field it writes to and the answers in the order
    // offered.
    const struct {
        const char16_t *pulsante, *campo;
        QStringList voci;
    } scelte[] = {
        {u"SB_AnaVes", u"MLE_AnaVes", {u"Silente"_qs}},
        {u"SB_NisSpo", u"MLE_NisSpo", assente},
        {u"SB_NisPos", u"MLE_NisPos", assente},
        {u"SB_DevInn", u"MLE_DevInn", {u"Corretta"_qs}},
        {u"SB_RombergEV", u"MLE_RombergEV", {u"Assenza di prevalenza di lato"_qs}},
        {u"SB_MarciaEV", u"MLE_MarciaEV", {u"Rettilinea"_qs}},
        {u"SB_ManHal", u"MLE_ManHal", {u"Assenza di nistagmo"_qs}},
        {u"SB_TesFuk", u"MLE_TesFuk",
         {u"Senza prevalenza di lato"_qs, u"Prevalenza di lato sinistro"_qs, u"Prevalenza di lato destro"_qs}},
        {u"SB_ConclusioniVestibolare", u"MLM_ConclusioniVestibolare", {u"Nulla da segnalare al controllo odierno"_qs}},
        {u"SB_SoffertoSoffreVertigini", u"MLE_SoffertoSoffreVertigini", sino},
        {u"SB_SeSiIndividuataCausa", u"MLE_SeSiIndividuataCausa", sino},
        {u"SB_SeNoPerditaCoscienza", u"MLE_SeNoPerditaCoscienza", sino},
        {u"SB_HaDisturbiUdito", u"MLE_HaDisturbiUdito", sino},
        {u"SB_LaVertgineEraE", u"MLE_LaVertgineEraE", {u"Soggettiva"_qs, u"Oggettiva"_qs}},
        {u"SB_MovimentiCapoPeggiorano", u"MLE_MovimentiCapoPeggiorano", sino},
        {u"SB_DurataVertigine", u"MLE_DurataVertigine", {u"Minuti"_qs, u"Ore/Giorni"_qs}},
        {u"SB_ManovraRomberg", u"MLE_ManovraRomberg", positiva},
        {u"SB_ProvaIndiceNaso2", u"MLE_ProvaIndiceNaso2", positiva},
    };
    for (const auto &s : scelte) {
        const QString nome = QString::fromUtf16(s.campo);
        // The lookup depends on the widget type, so a line edit is tried first and a multi-line
        // memo second; MLM_ConclusioniVestibolare is meant for the second. A name found as neither
        // is skipped.
        QWidget *campo = Campo<QLineEdit>(nome);
        if (!campo)
            campo = Campo<QPlainTextEdit>(nome);
        if (campo)
            CollegaScelte(PulsanteAccantoCampo(campo, QString::fromUtf16(s.pulsante)), campo, s.voci);
    }
}

// Both tabs stay built and keep their contents; only their visibility changes. With anamnesi true
// the second tab shows, and the default button and its label are hidden along with the first.
void PaginaVestibolare::MostraScheda(bool anamnesi)
{
    PageControl2->setTabVisible(PageControl2->indexOf(TS_Vestibolare1), !anamnesi);
    PageControl2->setTabVisible(PageControl2->indexOf(TS_Vestibolare2), anamnesi);
    I_SetDefVestibolare->setVisible(!anamnesi);
    L_SetDefVestibolare->setVisible(!anamnesi);
}

// Overwrites whatever the nine examination fields hold, without asking. The history tab's fields
// are not in the list and keep their answers.
void PaginaVestibolare::ValoriPredefiniti()
{
    struct Valore {
        const char16_t *controllo;
        const char16_t *testo;
    };
    // Each text equals the first choice offered for the same field in Prepara, so a change to one
    // list calls for the same change in the other.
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
        // The two kinds of field take text through different calls, setText and setPlainText; a
        // name that matches neither is passed over.
        if (auto *e = Campo<QLineEdit>(nome))
            e->setText(QString::fromUtf16(v.testo));
        else if (auto *m = Campo<QPlainTextEdit>(nome))
            m->setPlainText(QString::fromUtf16(v.testo));
    }
}

} // namespace vorkan::forms
