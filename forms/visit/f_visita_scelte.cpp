// The writing aids of the visit window: the pathology boxes mirrored into the memo of their
// apparatus and the links of the pages' aids across pages.

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/sceltevisita.h"
#include "records/company/predefiniti.h"

#include <QCheckBox>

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

    // Where the pages' and sections' add buttons store their new entries.
    ui.Panel3->ImpostaDatabase(m_db);
    ui.DatiVisita->ImpostaDatabase(m_db);
    ui.TestDroghe->ImpostaDatabase(m_db);
    ui.Spirometria->ImpostaDatabase(m_db);
    ui.Audiometria->ImpostaDatabase(m_db);
    ui.DisturbiNasali->ImpostaDatabase(m_db);
}

} // namespace vorkan::forms
