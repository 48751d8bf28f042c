// The visit window's imports: the programme and the risks from their sources (the sections
// import with the job roles of the general data page), the drugs of the last medical visit
// (the drug-test page imports). They change the window's lists and controls; the save writes
// them.

#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/sceltevisita.h"
#include "records/employee_visit/dipendente.h"

#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

void TF_Visita::creaImportazioni()
{
    connect(ui.VisitaMedica->ProgrammaSorveglianza(), &SezioneSottorecord::ImportazioneRichiesta, this,
            [this](FonteImportazione fonte) { ImportaDaFonte(false, fonte); });
    connect(ui.VisitaMedica->RischiProtezioni(), &SezioneRischiProtezioni::ImportazioneRichiesta, this,
            [this](FonteImportazione fonte) { ImportaDaFonte(true, fonte); });
    QToolButton *farmaci =
        PulsanteAccantoCampo(findChild<QWidget *>(u"MLM_FarmaciSettPrec"_qs), u"SB_ImportaFarmaci"_qs);
    farmaci->setToolTip(u"Importa i farmaci dell'ultima visita medica"_qs);
    connect(farmaci, &QToolButton::clicked, this, [this] {
        if (m_dipendente)
            ui.TestDroghe->ImportaFarmaciUltimaVisita(*m_dipendente);
    });
    ui.VisitaMedica->ImpostaDataVisita([this] { return ui.Panel3->DataVisita(); });
}

void TF_Visita::ImportaDaFonte(bool rischi, FonteImportazione fonte)
{
    const auto [principale, prima, seconda] = ui.DatiVisita->CodiciMansioni();
    const ContestoImportazione contesto{principale, prima, seconda, m_dipendente.get(), m_codiceReparto};
    if (rischi)
        (void)ui.VisitaMedica->RischiProtezioni()->ImportaRischi(fonte, contesto);
    else
        (void)ui.VisitaMedica->ProgrammaSorveglianza()->Importa(fonte, contesto);
}

} // namespace vorkan::forms
