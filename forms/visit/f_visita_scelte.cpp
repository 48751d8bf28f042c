// The writing aids of the visit window: the pathology boxes mirrored into the memo of their
// apparatus and the placing of the buttons beside fields no page holds.

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/sceltevisita.h"
#include "records/company/predefiniti.h"

#include <QCheckBox>
#include <QFormLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The boxes of other pages that carry no pathology but recolour the examination memos when
// clicked (the objective exam's own do so by themselves).
constexpr const char16_t *CaselleRicolorazione[] = {
    u"MLChB_Fatturabile",
    u"MLCHB_NoScadenziario",
    u"MLCHB_ConsideraAllegato3B",
};

} // namespace

QToolButton *TF_Visita::pulsanteAccanto(QWidget *pagina, const QString &campo, const QString &pulsante, bool nuovaVoce)
{
    QWidget *controllo = findChild<QWidget *>(campo);
    QToolButton *b = findChild<QToolButton *>(pulsante);
    if (b && controllo)
        return b;
    QWidget *padre = controllo ? controllo->parentWidget() : pagina;
    if (!b)
        b = nuovaVoce ? PulsanteNuovaVoce(padre, pulsante) : core::CreaPulsanteRapido(padre, pulsante, u"..."_qs);
    if (controllo) {
        AccantoA(controllo, b);
        return b;
    }
    // A field no other part of the window built yet: a row of the page's own form.
    const QString nomeModulo = pagina->objectName() + u"_Scelte"_qs;
    auto *box = pagina->findChild<QWidget *>(nomeModulo, Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QWidget(pagina);
        box->setObjectName(nomeModulo);
        new QFormLayout(box);
        auto *l = qobject_cast<QBoxLayout *>(pagina->layout());
        if (!l)
            l = new QVBoxLayout(pagina);
        l->addWidget(box);
    }
    controllo = campo.startsWith(u"MLM_"_qs) ? static_cast<QWidget *>(new core::TML_Memo(box))
                                              : static_cast<QWidget *>(new core::TML_Edit(box));
    controllo->setObjectName(campo);
    b->setParent(box);
    auto *riga = new QHBoxLayout;
    riga->addWidget(controllo, 1);
    riga->addWidget(b, 0, Qt::AlignTop);
    static_cast<QFormLayout *>(box->layout())->addRow(campo.mid(4), riga);
    return b;
}

void TF_Visita::collegaScelte()
{
    for (const char16_t *nome : CaselleRicolorazione)
        if (auto *casella = findChild<QCheckBox *>(QString::fromUtf16(nome)))
            connect(casella, &QCheckBox::clicked, this, [this] {
                if (m_moduli.visitaMedica)
                    ui.VisitaMedica->EsameObiettivo()->Controlla();
            });

    // The personal anamnesis' defaults reach the toxicology page.
    connect(ui.VisitaMedica->AnamnesiPersonale(), &SezioneAnamnesiPersonale::PredefinitiApplicati, this,
            [this](const records::TR_Default_Anamnesi_Personale &d) {
                ui.VisitaMedicaDroghe->ImpostaUsoDroghe(d.GetUSO_DRO());
            });

    collegaVociTabella();
    collegaPredefiniti();
}

} // namespace vorkan::forms
