// The add buttons of the visit window: a new entry of the field's code table, stored at
// once through the code-table editor, then put into the field by the button's way.

#include "core/base/codici.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/vocetabellavisita.h"

#include <QComboBox>
#include <QToolButton>

namespace vorkan::forms {

namespace {

using T = core::TipoTabella;

struct VoceTabellaVisita {
    const char16_t *pulsante;
    T tipo;
    const char16_t *destinazione;
    ModoVoce modo;
};
using M = ModoVoce;
const VoceTabellaVisita VociTabellaVisita[] = {
    {u"SpeedButton1", T::AnamnesiPatologica, u"MLM_AnaPat", M::MemoTesto},
    {u"SB_AddFarmaci", T::Farmaci, u"MLM_Farmaci", M::AccodaVirgola},
    {u"SB_AddEsaIntRic2", T::EsamiIntegrativi, u"M_EsaIntRic", M::MemoTesto},
};
static_assert(std::size(VociTabellaVisita) == 3);

} // namespace

void TF_Visita::collegaVociTabella()
{
    ui.Panel3->ImpostaDatabase(m_db);
    ui.DatiVisita->ImpostaDatabase(m_db);
    ui.TestDroghe->ImpostaDatabase(m_db);
    ui.Spirometria->ImpostaDatabase(m_db);
    ui.Audiometria->ImpostaDatabase(m_db);
    ui.DisturbiNasali->ImpostaDatabase(m_db);
    for (const VoceTabellaVisita &v : VociTabellaVisita) {
        const QString nome = QString::fromUtf16(v.pulsante);
        if (auto *b = controllo<QToolButton>(nome))
            connect(b, &QToolButton::clicked, this, [this, b] { SB_AddVoceTabellaClick(b); });
    }
}

void TF_Visita::SB_AddVoceTabellaClick(QToolButton *pulsante)
{
    const VoceTabellaVisita *v = nullptr;
    for (const VoceTabellaVisita &r : VociTabellaVisita)
        if (pulsante->objectName() == QString::fromUtf16(r.pulsante))
            v = &r;
    if (!v)
        return;
    QWidget *destinazione = v->destinazione ? controllo<QWidget>(QString::fromUtf16(v->destinazione)) : nullptr;
    // The lists' own buttons are their pages'; these write into memos and line edits.
    NuovaVoceTabella(v->tipo, v->modo, destinazione, m_db);
}

} // namespace vorkan::forms
