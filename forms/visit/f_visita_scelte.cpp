// The writing aids of the visit window: the pathology boxes mirrored into the memo of their
// apparatus, the pick lists of standard answers beside the vestibular and
// emergency-management fields, and the buttons that fill or clear a group of fields.

#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/registro.h"
#include "forms/visit/sceltevisita.h"
#include "records/company/predefiniti.h"

#include <QCheckBox>
#include <QFormLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// A pick button, the field it writes (a memo when its name starts with MLM_), the page both
// stand on, and the choices in the order offered.
struct SceltaCampo {
    const char16_t *pulsante;
    const char16_t *campo;
    QWidget *Ui_F_Visita::*pagina;
    std::array<const char16_t *, 3> voci;
};
using U = Ui_F_Visita;
const SceltaCampo SceltePulsanti[] = {
    {u"SB_AnaVes", u"MLE_AnaVes", &U::TS_Vestibolare, {u"Silente"}},
    {u"SB_NisSpo", u"MLE_NisSpo", &U::TS_Vestibolare, {u"Assente", u"Presente"}},
    {u"SB_NisPos", u"MLE_NisPos", &U::TS_Vestibolare, {u"Assente", u"Presente"}},
    {u"SB_DevInn", u"MLE_DevInn", &U::TS_Vestibolare, {u"Corretta"}},
    {u"SB_RombergEV", u"MLE_RombergEV", &U::TS_Vestibolare, {u"Assenza di prevalenza di lato"}},
    {u"SB_MarciaEV", u"MLE_MarciaEV", &U::TS_Vestibolare, {u"Rettilinea"}},
    {u"SB_ManHal", u"MLE_ManHal", &U::TS_Vestibolare, {u"Assenza di nistagmo"}},
    {u"SB_TesFuk", u"MLE_TesFuk", &U::TS_Vestibolare,
     {u"Senza prevalenza di lato", u"Prevalenza di lato sinistro", u"Prevalenza di lato destro"}},
    {u"SB_ConclusioniVestibolare", u"MLM_ConclusioniVestibolare", &U::TS_Vestibolare,
     {u"Nulla da segnalare al controllo odierno"}},
    {u"SB_SoffertoSoffreVertigini", u"MLE_SoffertoSoffreVertigini", &U::TS_Vestibolare, {u"Sì", u"No"}},
    {u"SB_SeSiIndividuataCausa", u"MLE_SeSiIndividuataCausa", &U::TS_Vestibolare, {u"Sì", u"No"}},
    {u"SB_SeNoPerditaCoscienza", u"MLE_SeNoPerditaCoscienza", &U::TS_Vestibolare, {u"Sì", u"No"}},
    {u"SB_HaDisturbiUdito", u"MLE_HaDisturbiUdito", &U::TS_Vestibolare, {u"Sì", u"No"}},
    {u"SB_LaVertgineEraE", u"MLE_LaVertgineEraE", &U::TS_Vestibolare, {u"Soggettiva", u"Oggettiva"}},
    {u"SB_MovimentiCapoPeggiorano", u"MLE_MovimentiCapoPeggiorano", &U::TS_Vestibolare, {u"Sì", u"No"}},
    {u"SB_DurataVertigine", u"MLE_DurataVertigine", &U::TS_Vestibolare, {u"Minuti", u"Ore/Giorni"}},
    {u"SB_ManovraRomberg", u"MLE_ManovraRomberg", &U::TS_Vestibolare, {u"Positiva", u"Negativa"}},
    {u"SB_ProvaIndiceNaso2", u"MLE_ProvaIndiceNaso2", &U::TS_Vestibolare, {u"Positiva", u"Negativa"}},
    {u"SB_NotAnaAge", u"MLM_NotAnaAge", &U::TS_Quest_AGE, {u"Non variazioni nel periodo intercorso"}},
    {u"SB_EcgAge", u"MLM_EcgAge", &U::TS_Quest_AGE, {u"Nei limiti della norma"}},
};
static_assert(std::size(SceltePulsanti) == 20);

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
    // The pick buttons beside their fields.
    for (const SceltaCampo &s : SceltePulsanti) {
        const QString campo = QString::fromUtf16(s.campo);
        QToolButton *pulsante = pulsanteAccanto(ui.*s.pagina, campo, QString::fromUtf16(s.pulsante), false);
        QStringList voci;
        for (const char16_t *voce : s.voci)
            if (voce)
                voci << QString::fromUtf16(voce);
        CollegaScelte(pulsante, findChild<QWidget *>(campo), voci);
    }

    for (const char16_t *nome : CaselleRicolorazione)
        if (auto *casella = findChild<QCheckBox *>(QString::fromUtf16(nome)))
            connect(casella, &QCheckBox::clicked, this, [this] {
                if (m_moduli.visitaMedica)
                    ControllaEsameObiettivo();
            });

    // The fillers.
    QToolButton *b = ComandoPagina(ui.TS_VisAnamnesiPersonale, u"I_DefAnaPer"_qs, u"Default"_qs,
                                   u"Imposta default anamnesi personale"_qs);
    connect(b, &QToolButton::clicked, this, &TF_Visita::I_DefAnaPerClick);

    collegaVociTabella();
    collegaPredefiniti();
}

// ---------------------------------------------------------------- fillers

void TF_Visita::I_DefAnaPerClick()
{
    if (core::MostraMessaggio(u"ATTENZIONE!!! Vuoi confermare l' aggiornamento dell' ANAMNESI FISIOLOGICA con quanto "
                              u"previsto in Utilità?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    records::TRL_Default_Anamnesi_Personale predefiniti(m_db);
    if (!predefiniti.Carica()) {
        // None or several rows: no defaults, as the practice set none. A failed read is told.
        if (!predefiniti.GetUltimoErrore().isEmpty()) {
            qCWarning(registroVisita).noquote() << "anamnesis defaults not read:" << predefiniti.GetUltimoErrore();
            core::MostraMessaggio(u"Impossibile leggere i default dell'anamnesi personale."_qs, {core::mbOk},
                                  core::TipoMessaggio::Errore, predefiniti.GetUltimoErrore());
        }
        return;
    }
    const records::TR_Default_Anamnesi_Personale &d = *predefiniti.Elemento(0);
    ui.VisitaMedica->EsameObiettivo()->ImpostaPredefiniti(d.GetCON_GEN(), d.GetSTR_SCH());
    ui.VisitaMedicaDroghe->ImpostaUsoDroghe(d.GetUSO_DRO());
    ui.VisitaMedica->AnamnesiPersonale()->ImpostaPredefiniti(d);
    core::MostraMessaggio(u"Aggiornamento ANAMNESI FISIOLOGICA effettuato"_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
}

} // namespace vorkan::forms
