/*
 * Creates the family anamnesis' caption, memo and two buttons without placing them, since they can
 * live in two different places. DisponiAccanto hands them to another section's grid and
 * SuPaginaPropria brings them to this section's own page, even after they have been in the grid.
 * One of the two has to run for the controls to be laid out. The section reports only what is
 * typed in the memo, and new entries need the database given through ImpostaDatabase.
 */
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/vocetabellavisita.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

SezioneAnamnesiFamiliare::SezioneAnamnesiFamiliare(QWidget *parent)
    : SezioneCampi(parent)
{
    L_AnaFam = Etichetta(this, u"L_AnaFam"_qs, u"Anamnesi familiare"_qs);
    MLM_AnaFam = Crea<core::TML_Memo>(this, u"MLM_AnaFam"_qs);
    SB_DefMsgAnamFam = Pulsante(this, u"SB_DefMsgAnamFam"_qs, u"..."_qs);
    SB_AddAnaFam = PulsanteNuovaVoce(this, u"SB_AddAnaFam"_qs);
    CollegaElenco(SB_DefMsgAnamFam, ElencoVisita::AnamnesiFamiliare, u"Anamnesi familiare"_qs, MLM_AnaFam);
    // The focus test tells typing from loading: text set by code while the focus is elsewhere
    // doesn't mark the visit as changed.
    connect(MLM_AnaFam, &QPlainTextEdit::textChanged, this, [this] {
        if (MLM_AnaFam->hasFocus())
            emit Modificata();
    });
    // m_db is read at the click, so the database may be set after construction; until then it is
    // null.
    connect(SB_AddAnaFam, &QToolButton::clicked, this,
            [this] { NuovaVoceTabella(core::TipoTabella::AnamnesiFamiliare, ModoVoce::MemoTesto, MLM_AnaFam, m_db); });
    RaccogliCampi();
}

void SezioneAnamnesiFamiliare::ImpostaDatabase(core::Database *db) { m_db = db; }

void SezioneAnamnesiFamiliare::DisponiAccanto(QGridLayout *g, int colonna)
{
    // A layout manages only children of its own widget, so the controls move to the grid's widget
    // first. With colonna 2, the caption and buttons take columns 2, 3 and 4 of row 0, and the
    // memo spans the same three on row 1.
    for (QWidget *w : {static_cast<QWidget *>(L_AnaFam), static_cast<QWidget *>(SB_DefMsgAnamFam),
                       static_cast<QWidget *>(SB_AddAnaFam), static_cast<QWidget *>(MLM_AnaFam)})
        w->setParent(g->parentWidget());
    g->addWidget(L_AnaFam, 0, colonna);
    g->addWidget(SB_DefMsgAnamFam, 0, colonna + 1);
    g->addWidget(SB_AddAnaFam, 0, colonna + 2);
    g->addWidget(MLM_AnaFam, 1, colonna, 1, 3);
    g->setColumnStretch(colonna, 1);
}

void SezioneAnamnesiFamiliare::SuPaginaPropria()
{
    // Meant to run once, as a widget can have only one layout.
    auto *v = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(L_AnaFam), static_cast<QWidget *>(SB_DefMsgAnamFam),
                       static_cast<QWidget *>(SB_AddAnaFam)}) {
        // The control leaves its old layout before it changes parent, so the grid keeps no item
        // for it. If it never left this section, the layout found is the new one, which doesn't
        // hold it yet, and the removal does nothing.
        if (QLayout *vecchio = w->parentWidget()->layout())
            vecchio->removeWidget(w);
        w->setParent(this);
        riga->addWidget(w);
    }
    riga->addStretch();
    v->addLayout(riga);
    if (QLayout *vecchio = MLM_AnaFam->parentWidget()->layout())
        vecchio->removeWidget(MLM_AnaFam);
    MLM_AnaFam->setParent(this);
    v->addWidget(MLM_AnaFam, 1);
}

void SezioneAnamnesiFamiliare::MostraNuoveVoci(bool visibili) { SB_AddAnaFam->setVisible(visibili); }

void SezioneAnamnesiFamiliare::MemoAlto() { MLM_AnaFam->setMinimumHeight(350); }

} // namespace vorkan::forms
