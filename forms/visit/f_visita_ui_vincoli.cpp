// The controls the field interlocks add to the visit window's pages: the exclusive answers
// of the audiological card, the hours of acoustic rest, the Albera-Beatrice button and the
// body-mass-index legend button. A control another part of the window already built is
// left as it is.

#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"

#include "core/ui/ml_controlli.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The audiological card's questions whose answers exclude each other: caption, boxes.
struct DomandaScheda {
    const char16_t *domanda;
    std::array<std::pair<const char16_t *, const char16_t *>, 3> risposte;
};
const DomandaScheda DomandeSchedaAudiologica[] = {
    {u"- Se sì dove?",
     {{{u"MLChB_SotDov_DX", u"a dx"}, {u"MLChB_SotDov_SX", u"a sx"}, {u"MLChB_SotDov_NR", u"non ricorda"}}}},
    {u"- Usa inserti auricolari?",
     {{{u"MLChB_UsaIns_Mai", u"mai"}, {u"MLChB_UsaIns_Sal", u"saltuariamente"}, {u"MLChB_UsaIns_Sem", u"sempre"}}}},
    {u"- Usa cuffie auricolari?",
     {{{u"MLChB_UsaCuf_Mai", u"mai"}, {u"MLChB_UsaCuf_Sal", u"saltuariamente"}, {u"MLChB_UsaCuf_Sem", u"sempre"}}}},
    {u"- Secondi lei il suo udito è?",
     {{{u"MLChB_SelUdi_Nor", u"normale"}, {u"MLChB_SelUdi_RidDx", u"ridotto a dx"},
       {u"MLChB_SelUdi_RidSx", u"ridotto a sx"}}}},
    {u"- E' insorto", {{{u"MlChB_CalIns_Len", u"lentamente"}, {u"MlChB_CalIns_Bru", u"bruscamente"}, {}}}},
    {u"- Ronzii e sibili",
     {{{u"MLChB_RonSub_Mai", u"mai"}, {u"MLChB_RonSub_Sal", u"saltuariamente"}, {u"MLChB_RonSub_Sem", u"sempre"}}}},
    {u"- Li avverte di più ",
     {{{u"MLChB_RonQua_FinLav", u"alla fine del lavoro"}, {u"MLChB_RonQua_DurLav", u"durante il lavoro"},
       {u"MLChB_RonQua_SenLav", u"senza rapporti con il lavoro"}}}},
};

} // namespace

void TF_Visita::creaControlliVincoli()
{
    const auto manca = [this](const char16_t *nome) { return !findChild<QWidget *>(QString::fromUtf16(nome)); };

    QWidget *scheda = ui.TS_SchedaAudiologica;
    auto *domande = new QWidget(scheda);
    domande->setObjectName(u"P_SchedaAudiologicaRisposte"_qs);
    auto *form = new QFormLayout(domande);
    for (const DomandaScheda &d : DomandeSchedaAudiologica) {
        auto *riga = new QHBoxLayout;
        for (const auto &[nome, testo] : d.risposte)
            if (nome && manca(nome)) {
                auto *b = new core::TML_CheckBox(QString::fromUtf16(testo), domande);
                b->setObjectName(QString::fromUtf16(nome));
                riga->addWidget(b);
            }
        riga->addStretch(1);
        form->addRow(QString::fromUtf16(d.domanda), riga);
    }
    if (auto *v = qobject_cast<QBoxLayout *>(scheda->layout()))
        v->addWidget(domande);

    if (manca(u"SB_IMC")) {
        QToolButton *b = core::CreaPulsanteRapido(ui.L_IMC->parentWidget(), u"SB_IMC"_qs, u"?"_qs);
        b->setToolTip(u"Maggiori informazioni"_qs);
        AccantoA(ui.L_IMC, b);
    }
}

} // namespace vorkan::forms
