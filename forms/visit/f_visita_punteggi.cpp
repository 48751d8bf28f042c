// The scores of the visit window's questionnaires: the smoking matrix and the sleepiness
// scale (exclusive answer groups).

#include "core/services/questionari.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_sonno_osas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// Starting text of the two smoking verdicts and of the sleepiness result; the score labels next to
// the questions start at "0" instead.
const QString kInizialeVerdetti = u"BASSA / ALTA"_qs;

// Holds what the record's field table does not give: the captions and the names of the boxes come
// from Campi() and are paired with these rows by position, so the two tables must keep the same
// order.
struct DomandaMatrice {
    const char16_t *etichetta;
    const char16_t *risposte[4]; // the boxes' texts, null past the last
    const char16_t *punti;
};

// The six questions of the smoking matrix in the order of the module's table: the first
// two form the dependence grade.
const DomandaMatrice kDomandeMatrice[] = {
    {u"L_MW_MinRis", {u"Nei primi 5", u"Da 6 a 30", u"Da 31 a 60", u"Più di 60"}, u"L_MW_MinRisValue"},
    {u"L_MW_SigGio", {u"31 e più", u"Da 21 a 30", u"Da 11 a 20", u"Meno di 10"}, u"L_MW_SigGioValue"},
    {u"L_MW_PiaSme", {u"No", u"Sì"}, u"L_MW_PiaSmeValue"},
    {u"L_MW_IntSme", {u"Per niente", u"Un pò", u"Abbastanza", u"Molto"}, u"L_MW_IntSme_Value"},
    {u"L_MW_ProSme", {u"Sicuramente no", u"Forse sì", u"Sì", u"Sicuramente sì"}, u"L_MW_ProSmeValue"},
    {u"L_MW_6MeSme", {u"Sicuramente no", u"Forse sì", u"Sì", u"Sicuramente sì"}, u"L_MW_6MeSmeValue"},
};
// Rows 0 and 1 of the table form group 1, rows 2 to 5 group 2; a click adds up the scores of its
// own group only.
constexpr int kDomandeDipendenza = 2;

// The texts of the sleepiness answers, in the boxes' order of the module's table.
const char16_t *const kRisposteSonno[] = {
    u"Non mi appis./addormento mai",
    u"Ho qualche possibilità di appis./addorm.",
    u"Ho una moderata probabilità di appis./addorm.",
    u"Ho un'alta probabilità di appis./addorm.",
};

// A score label's number; a text that is not a whole number counts as 0.
int NumeroEtichetta(const QLabel *l)
{
    bool ok = false;
    const int n = l->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An index past the end counts as not ticked, so a question with fewer boxes can be scored without
// reading beyond its list.
bool CasellaSpuntata(const QList<QCheckBox *> &c, int i) { return i < c.size() && c.at(i)->isChecked(); }

} // namespace

// The smoking rows must enter m_gruppiRisposte first and the list must be empty on entry, because
// RispostaEsclusivaClick chooses the smoking score by the group's index, 0 to 5. The sleepiness
// rows follow and are recognised by their sonno index.
void TF_Visita::creaPunteggi()
{
    // Smoking matrix: each question a row of exclusive boxes and its score.
    QWidget *p = ui.TS_MatriceWest;
    auto *g = new QGridLayout;
    int riga = 0;
    const auto &campiMatrice = records::TR_Vis_MatriceWest::Campi();
    // The shorter of the two tables ends the loop, so neither is read past its end.
    for (int d = 0; d < int(std::min(std::size(kDomandeMatrice), campiMatrice.size())); ++d) {
        const DomandaMatrice &q = kDomandeMatrice[d];
        const records::ControlloCampo &campo = campiMatrice[size_t(d)].controllo;
        // A question takes two grid rows, its caption and then its boxes with the score: the third
        // one (d = 2) has the caption on row 4 and the boxes on row 5.
        g->addWidget(Etichetta(p, QString::fromUtf16(q.etichetta), QString::fromUtf16(campo.didascalia)), riga++, 0, 1,
                     6);
        GruppoRisposte gruppo;
        // The record's table decides how many boxes a row gets: the loop ends at its first null
        // name, not at the first null text.
        for (int colonna = 0; colonna < 4 && campo.caselle[size_t(colonna)]; ++colonna) {
            auto *b = Crea<QCheckBox>(p, QString::fromUtf16(campo.caselle[size_t(colonna)]));
            b->setText(QString::fromUtf16(q.risposte[colonna]));
            g->addWidget(b, riga, colonna);
            gruppo.caselle << b;
        }
        gruppo.punti = Etichetta(p, QString::fromUtf16(q.punti), u"0"_qs);
        g->addWidget(gruppo.punti, riga++, 5);
        // Only the smoking group is set here. The click handler takes a sonno of 0 or more for a
        // sleepiness row, so these rows rely on that member being negative by default.
        gruppo.matrice = d < kDomandeDipendenza ? 1 : 2;
        m_gruppiRisposte.push_back(gruppo);
    }
    ui.L_MW_GradoDipendenzaValore->setText(kInizialeVerdetti);
    ui.L_MW_MotivazioneSmettereValue->setText(kInizialeVerdetti);
    if (auto *l = qobject_cast<QBoxLayout *>(p->layout()))
        l->insertLayout(0, g);

    // Sleepiness scale: eight situations of four exclusive answers, the result below.
    p = ui.TS_Sonno_Osas;
    auto *v = qobject_cast<QBoxLayout *>(p->layout());
    if (!v)
        v = new QVBoxLayout(p);
    auto *predefiniti = new QHBoxLayout;
    auto *def = Pulsante(p, u"I_DefOsas"_qs, u"Default"_qs);
    predefiniti->addWidget(def);
    predefiniti->addWidget(Etichetta(p, u"L_DefOsas"_qs, u"Imp. default OSAS"_qs));
    predefiniti->addStretch();
    v->addLayout(predefiniti);
    g = new QGridLayout;
    riga = 0;
    int s = 0;
    for (const records::CampoModulo<records::TR_Vis_Sonno_Osas> &campo : records::TR_Vis_Sonno_Osas::Campi()) {
        // "MLChB_SedLeg_Mai" names the row "SedLeg": its caption "L_SedLeg", its score "L_SedLeg_Punteggio".
        const QString prima = QString::fromUtf16(campo.controllo.caselle[0]);
        // The prefix "MLChB_" is 6 characters long. In "MLChB_SedLeg_Mai" the last underscore is
        // at 12, so 12 - 6 = 6 characters are taken from position 6: "SedLeg".
        const QString radice = prima.mid(6, prima.lastIndexOf(u'_') - 6);
        g->addWidget(Etichetta(p, u"L_"_qs + radice, QString::fromUtf16(campo.controllo.didascalia)), riga++, 0, 1, 5);
        GruppoRisposte gruppo;
        for (int colonna = 0; colonna < int(std::size(kRisposteSonno)); ++colonna) {
            auto *b = Crea<QCheckBox>(p, QString::fromUtf16(campo.controllo.caselle[size_t(colonna)]));
            b->setText(QString::fromUtf16(kRisposteSonno[colonna]));
            g->addWidget(b, riga, colonna);
            gruppo.caselle << b;
        }
        gruppo.punti = Etichetta(p, u"L_"_qs + radice + u"_Punteggio"_qs, u"0"_qs);
        g->addWidget(gruppo.punti, riga++, 4);
        // This number is the row's place in m_punteggiOsas, counted from 0 apart from the index in
        // m_gruppiRisposte.
        gruppo.sonno = s++;
        m_gruppiRisposte.push_back(gruppo);
    }
    v->addLayout(g);
    auto *risultato = Etichetta(p, u"L_RisultatoOsas_Value"_qs, kInizialeVerdetti);
    QFont f = risultato->font();
    f.setBold(true);
    risultato->setFont(f);
    v->addWidget(risultato);
    v->addStretch(1);
    m_risultatoOsas = risultato;
    connect(def, &QToolButton::clicked, this, &TF_Visita::I_DefOsasClick);

    // Connected once all groups are in the list, and by index rather than by reference, since
    // push_back can move the groups. The clicked signal comes from the user's click and not from
    // setChecked, so ticks set by code do not start a recalculation.
    for (size_t i = 0; i < m_gruppiRisposte.size(); ++i)
        for (QCheckBox *b : std::as_const(m_gruppiRisposte[i].caselle))
            connect(b, &QCheckBox::clicked, this, [this, i, b] { RispostaEsclusivaClick(int(i), b); });
}

// Leaves at most the clicked box ticked, scores the row, then refreshes the total the row belongs
// to. Clicking a ticked box clears it, and the row is then scored with no answer at all.
void TF_Visita::RispostaEsclusivaClick(int indice, QCheckBox *casella)
{
    GruppoRisposte &g = m_gruppiRisposte[size_t(indice)];
    // While the flag is up, a nested call for the same row skips the unticking and only recomputes
    // the score.
    if (!g.guardia) {
        g.guardia = true;
        for (QCheckBox *altra : std::as_const(g.caselle))
            if (altra != casella)
                altra->setChecked(false);
        g.guardia = false;
    }
    const auto b = [&g](int i) { return CasellaSpuntata(g.caselle, i); };
    int punti = 0;
    // The sleepiness rows are tested first because their indexes start after the smoking ones and
    // would otherwise end in the last branch.
    if (g.sonno >= 0) {
        punti = core::CalcolaPunteggioSonnolenza(b(0), b(1), b(2), b(3));
        m_punteggiOsas[size_t(g.sonno)] = punti;
    } else if (indice == 0) {
        // Only three boxes are passed for the first two questions: a tick on the fourth reaches
        // the function as three false values, the same as no answer.
        punti = core::CalcolaPunteggioMWRisveglio(b(0), b(1), b(2));
    } else if (indice == 1) {
        punti = core::CalcolaPunteggioMWSigarette(b(0), b(1), b(2));
    } else if (indice == 2) {
        punti = core::CalcolaPunteggioMWPiacere(b(0), b(1));
    } else if (indice == 3) {
        punti = core::CalcolaPunteggioMWInteresse(b(0), b(1), b(2), b(3));
    } else if (indice == 4) {
        punti = core::CalcolaPunteggioMWProvare(b(0), b(1), b(2), b(3));
    } else {
        punti = core::CalcolaPunteggioMW6Mesi(b(0), b(1), b(2), b(3));
    }
    // The label must be written before the totals, which read the smoking scores back from the
    // labels.
    g.punti->setText(QString::number(punti));

    if (g.sonno >= 0)
        return AggiornaTotaleOsas();
    // Added up afresh instead of adjusting the old total, so changing an answer cannot count
    // twice: labels 2 and 1 in a group give 3.
    int totale = 0;
    for (const GruppoRisposte &altro : m_gruppiRisposte)
        if (altro.matrice == g.matrice)
            totale += NumeroEtichetta(altro.punti);
    if (g.matrice == 1) {
        PunteggioDipendenzaMW = totale;
        AggiornaGradoDipendenza();
    } else {
        PunteggioMotivazioneMW = totale;
        AggiornaMotivazioneSmettere();
    }
}

// Sums the stored scores, not the labels, so m_punteggiOsas must be up to date before the call.
// Scores of 2 and 1 with the rest at 0 give a text that starts with "Punti 3 - ".
void TF_Visita::AggiornaTotaleOsas()
{
    m_totaleOsas = 0;
    for (int punti : m_punteggiOsas)
        m_totaleOsas += punti;
    m_risultatoOsas->setText(u"Punti "_qs + QString::number(m_totaleOsas) + u" - "_qs
                             + core::GetGiudizioSonnolenza(m_totaleOsas));
}

// Gives each sleepiness row its first answer and leaves the smoking rows alone. No click handler
// runs for these ticks, so labels, stored scores and total are set here by hand, with 0 as the
// score of the first answer.
void TF_Visita::I_DefOsasClick()
{
    for (const GruppoRisposte &g : m_gruppiRisposte) {
        if (g.sonno < 0)
            continue;
        for (int i = 0; i < g.caselle.size(); ++i)
            g.caselle.at(i)->setChecked(i == 0);
        g.punti->setText(u"0"_qs);
    }
    m_punteggiOsas = {};
    AggiornaTotaleOsas();
}

} // namespace vorkan::forms
