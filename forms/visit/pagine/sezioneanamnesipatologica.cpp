/*
 * Lays out the memo of the remote pathological anamnesis with its two buttons, puts the family
 * section into the same grid and passes texts in and out of the memo. The constructor collects the
 * memo for the base class; opening the check list is left to whoever receives PatologieRichieste.
 * NuovaVoce works on the database given by ImpostaDatabase, which has to come first, as m_db is
 * null until then.
 */
#include "forms/visit/pagine/sezioneanamnesipatologica.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/vocetabellavisita.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

SezioneAnamnesiPatologica::SezioneAnamnesiPatologica(QWidget *parent, SezioneAnamnesiFamiliare *familiare)
    : SezioneCampi(parent)
{
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    v->addLayout(g, 1);
    L_AnaPat = Etichetta(this, u"L_AnaPat"_qs, u"Anamnesi patologica remota"_qs);
    MLM_AnaPat = Crea<core::TML_Memo>(this, u"MLM_AnaPat"_qs);
    SB_DefMsgAnamPat = Pulsante(this, u"SB_DefMsgAnamPat"_qs, u"..."_qs);
    SB_CheckListPatologieAP = Pulsante(this, u"SB_CheckListPatologieAP"_qs, u"Patologie"_qs);
    CollegaElenco(SB_DefMsgAnamPat, ElencoVisita::AnamnesiPatologica, u"Anamnesi patologica"_qs, MLM_AnaPat);
    g->addWidget(L_AnaPat, 0, 0);
    g->addWidget(SB_DefMsgAnamPat, 0, 1);
    g->addWidget(SB_CheckListPatologieAP, 0, 2);
    g->addWidget(MLM_AnaPat, 1, 0, 1, 3);
    g->setColumnStretch(0, 1);
    // Before the family anamnesis joins the grid: its memo stays that section's.
    RaccogliCampi();
    familiare->DisponiAccanto(g, 3);
    connect(SB_CheckListPatologieAP, &QToolButton::clicked, this, &SezioneAnamnesiPatologica::PatologieRichieste);
    // setPlainText fires textChanged too, so the focus test tells typing from ImpostaAnamnesi
    // filling the memo while the focus is elsewhere; without it, showing a visit would already
    // count as a change.
    connect(MLM_AnaPat, &QPlainTextEdit::textChanged, this, [this] {
        if (MLM_AnaPat->hasFocus())
            emit Modificata();
    });
}

QString SezioneAnamnesiPatologica::Anamnesi() const { return MLM_AnaPat->toPlainText(); }

void SezioneAnamnesiPatologica::ImpostaAnamnesi(const QString &testo) { MLM_AnaPat->setPlainText(testo); }

void SezioneAnamnesiPatologica::MostraPatologie(bool visibile) { SB_CheckListPatologieAP->setVisible(visibile); }

void SezioneAnamnesiPatologica::AccogliPatologieAttuali(QWidget *pannello)
{
    // The cast is unchecked: it holds because the constructor installs a QVBoxLayout on this
    // widget, and a section rebuilt on a grid would break it.
    SpostaInLayout(pannello, static_cast<QBoxLayout *>(layout()), 1);
}

void SezioneAnamnesiPatologica::MemoAlto() { MLM_AnaPat->setMinimumHeight(350); }

void SezioneAnamnesiPatologica::ImpostaDatabase(core::Database *db) { m_db = db; }

void SezioneAnamnesiPatologica::NuovaVoce()
{
    NuovaVoceTabella(core::TipoTabella::AnamnesiPatologica, ModoVoce::MemoTesto, MLM_AnaPat, m_db);
}

} // namespace vorkan::forms
