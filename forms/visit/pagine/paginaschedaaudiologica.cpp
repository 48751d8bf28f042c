/*
 * Splits the questionnaire in two: the rows the base lays out, and the questions of
 * DomandeSchedaAudiologica, built here as rows of check boxes. CampiSenzaRisposte takes the second
 * set out of the list given to the base, so that no answer appears twice. The constructor then
 * creates the boxes, hands each to AggiungiControllo and connects the exclusion among the answers
 * of a question. The table drives both steps, so the two sets stay complementary when a question
 * is added to it.
 */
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

// The questions whose answers exclude each other: caption, boxes. Where the answers after
// the first may go together (reduced hearing on the right and on the left), only the first
// excludes them and they it.
struct DomandaScheda {
    const char16_t *domanda;
    // Always three slots; a null name marks an unused one, as in the question with only two
    // answers, and is skipped when searching and when building.
    std::array<std::pair<const char16_t *, const char16_t *>, 3> risposte;
    bool insiemeDopoLaPrima = false;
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
       {u"MLChB_SelUdi_RidSx", u"ridotto a sx"}}},
     true},
    {u"- E' insorto", {{{u"MlChB_CalIns_Len", u"lentamente"}, {u"MlChB_CalIns_Bru", u"bruscamente"}, {}}}},
    {u"- Ronzii e sibili",
     {{{u"MLChB_RonSub_Mai", u"mai"}, {u"MLChB_RonSub_Sal", u"saltuariamente"}, {u"MLChB_RonSub_Sem", u"sempre"}}}},
    {u"- Li avverte di più ",
     {{{u"MLChB_RonQua_FinLav", u"alla fine del lavoro"},
       {u"MLChB_RonQua_DurLav", u"durante il lavoro"},
       {u"MLChB_RonQua_SenLav", u"senza rapporti con il lavoro"}}}},
};

// The comparison is exact, letter case included, so the names in the table must be spelled as in
// the group's fields: two of them begin with "MlChB" rather than "MLChB".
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
    // Only the first control of a row is tested, and the whole row goes when it is an answer of
    // the table.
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
        QList<QCheckBox *> caselle;
        for (const auto &[nome, testo] : d.risposte)
            if (nome) {
                auto *b = new core::TML_CheckBox(QString::fromUtf16(testo), domande);
                b->setObjectName(QString::fromUtf16(nome));
                riga->addWidget(b);
                AggiungiControllo(b);
                caselle << b;
            }
        riga->addStretch(1);
        form->addRow(QString::fromUtf16(d.domanda), riga);
        // The user's clicks only, so that a stored answer is shown as it is.
        for (int i = 0; i < caselle.size(); ++i)
            connect(caselle.at(i), &QCheckBox::clicked, this, [caselle, i, insieme = d.insiemeDopoLaPrima](bool si) {
                // Unticking an answer changes no other box, so a question can be left without an
                // answer.
                if (!si)
                    return;
                // With insieme, ticking box 1 unticks box 0 and keeps box 2, while ticking box 0
                // unticks both others. Without it the clicked box alone stays. setChecked does not
                // emit clicked, so these changes do not run the handler again.
                for (int k = 0; k < caselle.size(); ++k)
                    if (k != i && !(insieme && i > 0 && k > 0))
                        caselle.at(k)->setChecked(false);
            });
    }
    auto *v = qobject_cast<QBoxLayout *>(layout());
    // Inserted before the layout's last item, which stays at the bottom: with 5 items the index is
    // 4. An empty layout gives 0 instead of -1.
    v->insertWidget(std::max(0, v->count() - 1), domande);
}

} // namespace vorkan::forms
