// The visit window's imports: the programme and the risks from their sources (the sections
// import), the drugs of the last medical visit. They change the window's lists and controls;
// the save writes them.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/registro.h"
#include "forms/visit/testorighe.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

void ErroreImportazione(const QString &testo, const QString &dettagli)
{
    qCWarning(registroVisita).noquote() << testo << dettagli;
    core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Errore, dettagli);
}

} // namespace

void TF_Visita::creaImportazioni()
{
    connect(ui.VisitaMedica->ProgrammaSorveglianza(), &SezioneSottorecord::ImportazioneRichiesta, this,
            [this](FonteImportazione fonte) { ImportaDaFonte(false, fonte); });
    connect(ui.VisitaMedica->RischiProtezioni(), &SezioneRischiProtezioni::ImportazioneRichiesta, this,
            [this](FonteImportazione fonte) { ImportaDaFonte(true, fonte); });
    QToolButton *farmaci = pulsanteAccanto(ui.TS_VisMed_Droghe, u"MLM_FarmaciSettPrec"_qs, u"SB_ImportaFarmaci"_qs,
                                           false);
    farmaci->setToolTip(u"Importa i farmaci dell'ultima visita medica"_qs);
    connect(farmaci, &QToolButton::clicked, this, &TF_Visita::SB_ImportaFarmaciClick);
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

void TF_Visita::SB_ImportaFarmaciClick()
{
    if (!m_dipendente)
        return;
    // The employee's newest medical visit, whatever its date.
    const std::unique_ptr<records::TR_Visita> ultima = m_dipendente->GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (!m_dipendente->GetUltimoErrore().isEmpty()) {
        ErroreImportazione(u"Impossibile leggere l'ultima visita medica del dipendente."_qs,
                           m_dipendente->GetUltimoErrore());
        return;
    }
    QString farmaci;
    if (ultima->GetCOD_VIS() != 0) {
        const records::TR_Vis_Anam_Per *anamnesi = ultima->GetAnamPer();
        if (!ultima->GetUltimoErrore().isEmpty()) {
            ErroreImportazione(u"Impossibile leggere l'anamnesi dell'ultima visita medica."_qs,
                               ultima->GetUltimoErrore());
            return;
        }
        if (anamnesi)
            farmaci = anamnesi->GetFARMACI();
    }
    ui.TestDroghe->ImpostaFarmaciSettimanaPrecedente(
        ConRigheAggiunte(ui.TestDroghe->FarmaciSettimanaPrecedente(), {farmaci}));
}

} // namespace vorkan::forms
