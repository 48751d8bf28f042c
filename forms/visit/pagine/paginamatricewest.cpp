/*
 * Builds the smoking questions as rows of answer boxes and scores them as they are clicked. Two
 * parallel tables feed each row: the record's fields name the boxes, the local table gives their
 * texts and the score label's name. A click unticks the row's other boxes, gets the question's
 * points from the scoring functions, writes them in its label and adds up the labels of the same
 * group for one of the two verdicts. The labels are thus where the page keeps its scores.
 */
#include "forms/visit/pagine/paginamatricewest.h"

#include "core/services/questionari.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/finestramodulovisita.h"
#include "records/exams/vis_matricewest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// What the record's field table does not supply for a question. Only the position links the two,
// so both tables must keep the same order.
struct DomandaMatrice {
    const char16_t *etichetta;
    const char16_t *risposte[4]; // the boxes' texts, null past the last
    const char16_t *punti;
};

// The six questions in the order of the module's table: the first two form the dependence
// grade.
const DomandaMatrice kDomandeMatrice[] = {
    {u"L_MW_MinRis", {u"Nei primi 5", u"Da 6 a 30", u"Da 31 a 60", u"Più di 60"}, u"L_MW_MinRisValue"},
    {u"L_MW_SigGio", {u"31 e più", u"Da 21 a 30", u"Da 11 a 20", u"Meno di 10"}, u"L_MW_SigGioValue"},
    {u"L_MW_PiaSme", {u"No", u"Sì"}, u"L_MW_PiaSmeValue"},
    {u"L_MW_IntSme", {u"Per niente", u"Un pò", u"Abbastanza", u"Molto"}, u"L_MW_IntSme_Value"},
    {u"L_MW_ProSme", {u"Sicuramente no", u"Forse sì", u"Sì", u"Sicuramente sì"}, u"L_MW_ProSmeValue"},
    {u"L_MW_6MeSme", {u"Sicuramente no", u"Forse sì", u"Sì", u"Sicuramente sì"}, u"L_MW_6MeSmeValue"},
};
// Questions 0 and 1 count towards dependence, the later ones towards motivation; risposta uses
// this bound both to pick the group and to pick the verdict.
constexpr int kDomandeDipendenza = 2;

// The verdicts before any answer is clicked.
const QString kInizialeVerdetti = u"BASSA / ALTA"_qs;

// A score label's number; a text that is not a whole number counts as 0.
int NumeroEtichetta(const QLabel *l)
{
    bool ok = false;
    const int n = l->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

PaginaMatriceWest::PaginaMatriceWest(QWidget *parent)
    : PaginaCampi(parent, u"TS_MatriceWest"_qs, GruppoCampi::MatriceWest, CampiDellaFinestra{})
{
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    int riga = 0;
    const auto &campi = records::TR_Vis_MatriceWest::Campi();
    // Stopping at the shorter table keeps either from being read past its end.
    for (int d = 0; d < int(std::min(std::size(kDomandeMatrice), campi.size())); ++d) {
        const DomandaMatrice &q = kDomandeMatrice[d];
        const records::ControlloCampo &campo = campi[size_t(d)].controllo;
        // Each question takes two grid rows, the label first and then the boxes with the score in
        // column 5: question 0 fills rows 0 and 1, question 1 rows 2 and 3.
        g->addWidget(Etichetta(this, QString::fromUtf16(q.etichetta), QString::fromUtf16(campo.didascalia)), riga++,
                     0, 1, 6);
        Domanda domanda;
        // The record decides how many boxes a question has: the first null name ends the row, and
        // four is the most. The local table needs a text for each of them.
        for (int colonna = 0; colonna < 4 && campo.caselle[size_t(colonna)]; ++colonna) {
            auto *b = Crea<QCheckBox>(this, QString::fromUtf16(campo.caselle[size_t(colonna)]));
            b->setText(QString::fromUtf16(q.risposte[colonna]));
            g->addWidget(b, riga, colonna);
            domanda.caselle << b;
            // The clicked signal comes from the user's clicks and not from setChecked, so ticks
            // set by code do not start a scoring.
            connect(b, &QCheckBox::clicked, this, [this, d, b] { risposta(d, b); });
        }
        domanda.punti = Etichetta(this, QString::fromUtf16(q.punti), u"0"_qs);
        g->addWidget(domanda.punti, riga++, 5);
        // Appended in loop order, so the index d captured by the clicks is also the question's
        // position in m_domande.
        m_domande.push_back(domanda);
    }
    v->addLayout(g);

    auto *verdetti = new QGridLayout;
    L_MW_GradoDipendenza = Etichetta(this, u"L_MW_GradoDipendenza"_qs, u"Grado di dipendenza :"_qs);
    L_MW_GradoDipendenzaValore = Etichetta(this, u"L_MW_GradoDipendenzaValore"_qs, kInizialeVerdetti);
    L_MW_MotivazioneSmettere = Etichetta(this, u"L_MW_MotivazioneSmettere"_qs, u"Motivazione a smettere :"_qs);
    L_MW_MotivazioneSmettereValue = Etichetta(this, u"L_MW_MotivazioneSmettereValue"_qs, kInizialeVerdetti);
    for (QLabel *valore : {L_MW_GradoDipendenzaValore, L_MW_MotivazioneSmettereValue}) {
        QFont f = valore->font();
        f.setBold(true);
        valore->setFont(f);
    }
    verdetti->addWidget(L_MW_GradoDipendenza, 0, 0);
    verdetti->addWidget(L_MW_GradoDipendenzaValore, 0, 1);
    verdetti->addWidget(L_MW_MotivazioneSmettere, 1, 0);
    verdetti->addWidget(L_MW_MotivazioneSmettereValue, 1, 1);
    verdetti->setColumnStretch(2, 1);
    v->addLayout(verdetti);
}

void PaginaMatriceWest::risposta(int domanda, QCheckBox *casella)
{
    const Domanda &q = m_domande[size_t(domanda)];
    // Must come before the points are taken, or a box ticked earlier would still count beside the
    // new one.
    EscludiAltre(q.caselle, casella);
    // A position past the question's last box reads as not ticked, instead of overrunning the
    // list.
    const auto b = [&q](int i) { return i < q.caselle.size() && q.caselle.at(i)->isChecked(); };
    int punti = 0;
    // The first two questions pass only three boxes: ticking the fourth answer gives the function
    // the same input as ticking none.
    if (domanda == 0)
        punti = core::CalcolaPunteggioMWRisveglio(b(0), b(1), b(2));
    else if (domanda == 1)
        punti = core::CalcolaPunteggioMWSigarette(b(0), b(1), b(2));
    else if (domanda == 2)
        punti = core::CalcolaPunteggioMWPiacere(b(0), b(1));
    else if (domanda == 3)
        punti = core::CalcolaPunteggioMWInteresse(b(0), b(1), b(2), b(3));
    else if (domanda == 4)
        punti = core::CalcolaPunteggioMWProvare(b(0), b(1), b(2), b(3));
    else
        punti = core::CalcolaPunteggioMW6Mesi(b(0), b(1), b(2), b(3));
    q.punti->setText(QString::number(punti));

    const bool dipendenza = domanda < kDomandeDipendenza;
    int totale = 0;
    // Comparing the two conditions selects the clicked question's own group. With labels 3, 1, 0,
    // 2, 1, 2, a click in question 1 totals 3 + 1 = 4 and a click in question 4 totals 0 + 2 + 1 +
    // 2 = 5. Questions not yet answered add their initial 0.
    for (int i = 0; i < int(m_domande.size()); ++i)
        if ((i < kDomandeDipendenza) == dipendenza)
            totale += NumeroEtichetta(m_domande[size_t(i)].punti);
    // Only the verdict of the clicked group is rewritten; the other keeps its text, which is the
    // initial one until a question of its own is clicked.
    if (dipendenza)
        L_MW_GradoDipendenzaValore->setText(core::GetLivelloDipendenza(totale));
    else
        L_MW_MotivazioneSmettereValue->setText(core::GetLivelloMotivazione(totale));
}

} // namespace vorkan::forms
