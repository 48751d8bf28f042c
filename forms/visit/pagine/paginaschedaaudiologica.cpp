#include "forms/visit/pagine/paginaschedaaudiologica.h"

#include "core/ui/ml_controlli.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace vorkan::forms {

namespace {

// The questions whose answers exclude each other: caption, boxes.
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
     {{{u"MLChB_SelUdi_Nor", u"normale"},
       {u"MLChB_SelUdi_RidDx", u"ridotto a dx"},
       {u"MLChB_SelUdi_RidSx", u"ridotto a sx"}}}},
    {u"- E' insorto", {{{u"MlChB_CalIns_Len", u"lentamente"}, {u"MlChB_CalIns_Bru", u"bruscamente"}, {}}}},
    {u"- Ronzii e sibili",
     {{{u"MLChB_RonSub_Mai", u"mai"}, {u"MLChB_RonSub_Sal", u"saltuariamente"}, {u"MLChB_RonSub_Sem", u"sempre"}}}},
    {u"- Li avverte di più ",
     {{{u"MLChB_RonQua_FinLav", u"alla fine del lavoro"},
       {u"MLChB_RonQua_DurLav", u"durante il lavoro"},
       {u"MLChB_RonQua_SenLav", u"senza rapporti con il lavoro"}}}},
};

// The boxes that a ticked box unticks; reduced hearing on the right and on the left may go
// together, "normale" goes alone.
struct EsclusioneScheda {
    const char16_t *casella;
    std::array<const char16_t *, 2> esclude;
};
const EsclusioneScheda EsclusioniSchedaAudiologica[] = {
    {u"MLChB_SotDov_DX", {u"MLChB_SotDov_SX", u"MLChB_SotDov_NR"}},
    {u"MLChB_SotDov_SX", {u"MLChB_SotDov_DX", u"MLChB_SotDov_NR"}},
    {u"MLChB_SotDov_NR", {u"MLChB_SotDov_DX", u"MLChB_SotDov_SX"}},
    {u"MLChB_UsaIns_Mai", {u"MLChB_UsaIns_Sal", u"MLChB_UsaIns_Sem"}},
    {u"MLChB_UsaIns_Sal", {u"MLChB_UsaIns_Mai", u"MLChB_UsaIns_Sem"}},
    {u"MLChB_UsaIns_Sem", {u"MLChB_UsaIns_Mai", u"MLChB_UsaIns_Sal"}},
    {u"MLChB_UsaCuf_Mai", {u"MLChB_UsaCuf_Sal", u"MLChB_UsaCuf_Sem"}},
    {u"MLChB_UsaCuf_Sal", {u"MLChB_UsaCuf_Mai", u"MLChB_UsaCuf_Sem"}},
    {u"MLChB_UsaCuf_Sem", {u"MLChB_UsaCuf_Mai", u"MLChB_UsaCuf_Sal"}},
    {u"MLChB_SelUdi_Nor", {u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx"}},
    {u"MLChB_SelUdi_RidDx", {u"MLChB_SelUdi_Nor", nullptr}},
    {u"MLChB_SelUdi_RidSx", {u"MLChB_SelUdi_Nor", nullptr}},
    {u"MlChB_CalIns_Len", {u"MlChB_CalIns_Bru", nullptr}},
    {u"MlChB_CalIns_Bru", {u"MlChB_CalIns_Len", nullptr}},
    {u"MLChB_RonSub_Mai", {u"MLChB_RonSub_Sal", u"MLChB_RonSub_Sem"}},
    {u"MLChB_RonSub_Sal", {u"MLChB_RonSub_Mai", u"MLChB_RonSub_Sem"}},
    {u"MLChB_RonSub_Sem", {u"MLChB_RonSub_Mai", u"MLChB_RonSub_Sal"}},
    {u"MLChB_RonQua_FinLav", {u"MLChB_RonQua_DurLav", u"MLChB_RonQua_SenLav"}},
    {u"MLChB_RonQua_DurLav", {u"MLChB_RonQua_FinLav", u"MLChB_RonQua_SenLav"}},
    {u"MLChB_RonQua_SenLav", {u"MLChB_RonQua_FinLav", u"MLChB_RonQua_DurLav"}},
};

bool TraLeRisposte(const QString &nome)
{
    return std::any_of(std::begin(DomandeSchedaAudiologica), std::end(DomandeSchedaAudiologica),
                       [&](const DomandaScheda &d) {
                           return std::any_of(d.risposte.begin(), d.risposte.end(),
                                              [&](const auto &r) { return r.first && nome == QStringView(r.first); });
                       });
}

// The group's rows but the questions laid out with their answers.
std::vector<costruzionevisita::CampoPagina> CampiSenzaRisposte()
{
    std::vector<costruzionevisita::CampoPagina> campi = costruzionevisita::CampiDelGruppo(
        GruppoCampi::SchedaAudiologica);
    campi.erase(std::remove_if(campi.begin(), campi.end(),
                               [](const costruzionevisita::CampoPagina &c) {
                                   return !c.controlli.isEmpty() && TraLeRisposte(c.controlli.first());
                               }),
                campi.end());
    return campi;
}

} // namespace

PaginaSchedaAudiologica::PaginaSchedaAudiologica(QWidget *parent)
    : PaginaCampi(parent, u"TS_SchedaAudiologica"_qs, GruppoCampi::SchedaAudiologica, CampiSenzaRisposte())
{
    auto *domande = new QWidget(this);
    domande->setObjectName(u"P_SchedaAudiologicaRisposte"_qs);
    auto *form = new QFormLayout(domande);
    for (const DomandaScheda &d : DomandeSchedaAudiologica) {
        auto *riga = new QHBoxLayout;
        for (const auto &[nome, testo] : d.risposte)
            if (nome) {
                auto *b = new core::TML_CheckBox(QString::fromUtf16(testo), domande);
                b->setObjectName(QString::fromUtf16(nome));
                riga->addWidget(b);
                AggiungiControllo(b);
            }
        riga->addStretch(1);
        form->addRow(QString::fromUtf16(d.domanda), riga);
    }
    auto *v = qobject_cast<QBoxLayout *>(layout());
    v->insertWidget(std::max(0, v->count() - 1), domande);

    // The user's clicks only, so that a stored answer is shown as it is.
    for (const EsclusioneScheda &e : EsclusioniSchedaAudiologica) {
        auto *casella = Campo<QCheckBox>(QString::fromUtf16(e.casella));
        connect(casella, &QCheckBox::clicked, this, [this, e](bool spuntata) {
            if (!spuntata)
                return;
            for (const char16_t *altra : e.esclude)
                if (auto *b = altra ? Campo<QCheckBox>(QString::fromUtf16(altra)) : nullptr)
                    b->setChecked(false);
        });
    }
}

} // namespace vorkan::forms
