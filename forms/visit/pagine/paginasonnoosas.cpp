/*
 * Lays out the sleepiness scale from the record's own field table and keeps the boxes and the
 * score label of each situation in m_situazioni. A click runs risposta, which leaves one answer,
 * stores the score in m_punti and has mostraTotale rewrite the total; the default button does the
 * same for all situations at once. The total is summed from m_punti, not from the labels, so
 * whatever changes a score must update both.
 */
#include "forms/visit/pagine/paginasonnoosas.h"

#include "core/services/questionari.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/finestramodulovisita.h"
#include "records/exams/vis_sonno_osas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <numeric>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The texts of the answers, in the boxes' order of the module's table.
const char16_t *const kRisposteSonno[] = {
    u"Non mi appis./addormento mai",
    u"Ho qualche possibilità di appis./addorm.",
    u"Ho una moderata probabilità di appis./addorm.",
    u"Ho un'alta probabilità di appis./addorm.",
};

} // namespace

PaginaSonnoOsas::PaginaSonnoOsas(QWidget *parent)
    : PaginaCampi(parent, u"TS_Sonno_Osas"_qs, GruppoCampi::SonnoOsas, CampiDellaFinestra{})
    , I_DefOsas(Pulsante(this, u"I_DefOsas"_qs, u"Default"_qs))
    , L_DefOsas(Etichetta(this, u"L_DefOsas"_qs, u"Imp. default OSAS"_qs))
{
    // The page installs its own layout, which works only while the base has set none: a widget
    // accepts a single layout.
    auto *v = new QVBoxLayout(this);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(I_DefOsas);
    comandi->addWidget(L_DefOsas);
    comandi->addStretch();
    v->addLayout(comandi);
    auto *g = new QGridLayout;
    int riga = 0;
    int s = 0;
    for (const records::CampoModulo<records::TR_Vis_Sonno_Osas> &campo : records::TR_Vis_Sonno_Osas::Campi()) {
        // m_situazioni and m_punti have kSituazioni slots, so further fields of the table are not
        // laid out.
        if (s >= kSituazioni)
            break;
        // "MLChB_SedLeg_Mai" names the row "SedLeg": its caption "L_SedLeg", its score "L_SedLeg_Punteggio".
        const QString prima = QString::fromUtf16(campo.controllo.caselle[0]);
        // The prefix "MLChB_" is 6 characters long. In "MLChB_SedLeg_Mai" the last underscore is
        // at 12, so 12 - 6 = 6 characters are taken from position 6: "SedLeg".
        const QString radice = prima.mid(6, prima.lastIndexOf(u'_') - 6);
        // Each situation takes two grid rows: its caption across five columns, then four answers
        // in columns 0 to 3 with the score in column 4.
        g->addWidget(Etichetta(this, u"L_"_qs + radice, QString::fromUtf16(campo.controllo.didascalia)), riga++, 0, 1,
                     5);
        Situazione &situazione = m_situazioni[size_t(s)];
        for (int colonna = 0; colonna < int(std::size(kRisposteSonno)); ++colonna) {
            auto *b = Crea<QCheckBox>(this, QString::fromUtf16(campo.controllo.caselle[size_t(colonna)]));
            b->setText(QString::fromUtf16(kRisposteSonno[colonna]));
            g->addWidget(b, riga, colonna);
            situazione.caselle << b;
            // s is captured by value, so each box keeps the index of its own situation while the
            // loop goes on.
            connect(b, &QCheckBox::clicked, this, [this, s, b] { risposta(s, b); });
        }
        situazione.punti = Etichetta(this, u"L_"_qs + radice + u"_Punteggio"_qs, u"0"_qs);
        g->addWidget(situazione.punti, riga++, 4);
        ++s;
    }
    v->addLayout(g);
    L_RisultatoOsas_Value = Etichetta(this, u"L_RisultatoOsas_Value"_qs, u"BASSA / ALTA"_qs);
    QFont f = L_RisultatoOsas_Value->font();
    f.setBold(true);
    L_RisultatoOsas_Value->setFont(f);
    v->addWidget(L_RisultatoOsas_Value);
    v->addStretch(1);
    connect(I_DefOsas, &QToolButton::clicked, this, &PaginaSonnoOsas::predefiniti);
}

void PaginaSonnoOsas::risposta(int situazione, QCheckBox *casella)
{
    const Situazione &q = m_situazioni[size_t(situazione)];
    // The other answers are unticked before the boxes are read, so the score is computed from the
    // new answer alone.
    EscludiAltre(q.caselle, casella);
    // A box missing from the list counts as not ticked.
    const auto b = [&q](int i) { return i < q.caselle.size() && q.caselle.at(i)->isChecked(); };
    const int punti = core::CalcolaPunteggioSonnolenza(b(0), b(1), b(2), b(3));
    m_punti[size_t(situazione)] = punti;
    q.punti->setText(QString::number(punti));
    mostraTotale();
}

void PaginaSonnoOsas::predefiniti()
{
    for (const Situazione &q : m_situazioni) {
        // Box 0 is the "never" answer. setChecked does not emit clicked, so risposta does not run
        // and the scores and the total are reset here.
        for (int i = 0; i < q.caselle.size(); ++i)
            q.caselle.at(i)->setChecked(i == 0);
        q.punti->setText(u"0"_qs);
    }
    m_punti = {};
    mostraTotale();
}

void PaginaSonnoOsas::mostraTotale()
{
    // Scores of 1, 2 and six zeros give "Punti 3 - " followed by the verdict for 3.
    const int totale = std::accumulate(m_punti.begin(), m_punti.end(), 0);
    L_RisultatoOsas_Value->setText(u"Punti "_qs + QString::number(totale) + u" - "_qs
                                   + core::GetGiudizioSonnolenza(totale));
}

} // namespace vorkan::forms
