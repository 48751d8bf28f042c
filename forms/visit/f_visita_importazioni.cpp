// The visit window's imports and copies: the programme and the risks from their sources, the
// drugs of the last medical visit, the intercurrent history and the chronic-condition checklist. They change the window's lists and controls; the save writes them.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/f_gesvispatologie.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/registro.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// The text's lines with more lines after them, as adding lines to a memo does.
QString ConRigheAggiunte(const QString &testo, const QStringList &righe)
{
    QStringList tutte;
    if (!testo.isEmpty())
        tutte = testo.split(u'\n');
    for (const QString &r : righe)
        tutte << r.split(u'\n');
    return tutte.join(u'\n');
}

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
    connect(ui.VisitaMedica->DatiGenerali(), &SezioneDatiGeneraliVisitaMedica::CopiaAnamnesiRichiesta, this,
            &TF_Visita::SB_CopiaAnaIntInAnaPatClick);
    connect(ui.VisitaMedica->AnamnesiPatologica(), &SezioneAnamnesiPatologica::PatologieRichieste, this,
            &TF_Visita::SB_CheckListPatologieAPClick);
    connect(ui.VisitaMedica->DatiGenerali(), &SezioneDatiGeneraliVisitaMedica::PatologieRichieste, this,
            &TF_Visita::SB_CheckListPatologiePAClick);
}

void TF_Visita::ImportaDaFonte(bool rischi, FonteImportazione fonte)
{
    if (rischi)
        ImportaRischiVisita(fonte);
    else
        ImportaProgrammaSorveglianzaVisita(fonte);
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

void TF_Visita::SB_CopiaAnaIntInAnaPatClick()
{
    const QDate dataVisita = ui.Panel3->DataVisita();
    const QString quando = dataVisita.isValid() ? dataVisita.toString(u"dd/MM/yyyy"_qs) : QString();
    const QString anamnesi = ui.VisitaMedica->DatiGenerali()->AnamnesiIntercorrente();
    QStringList righe{QString()};
    if (core::IsClienteVarnetti()) {
        righe << u" Visita medica del "_qs + quando + u" : "_qs + anamnesi;
    } else {
        const QString separatore(24, u'=');
        righe << separatore << u" Visita medica del "_qs + quando << separatore << QString() << anamnesi;
    }
    ui.VisitaMedica->AnamnesiPatologica()->ImpostaAnamnesi(
        ConRigheAggiunte(ui.VisitaMedica->AnamnesiPatologica()->Anamnesi(), righe));
    core::MostraMessaggio(u"Copia dei dati ultimata."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

bool TF_Visita::ApriPatologieVisita(records::TR_Vis_Normopatologia &record, bool copia, QString &testo)
{
    return ApriGesVisPatologie(record, copia, testo, this);
}

void TF_Visita::apriCheckListPatologie(bool copia)
{
    records::TR_Vis_Normopatologia *record = m_liste->Normopatologia();
    if (!record)
        return;
    QString testo;
    if (!ApriPatologieVisita(*record, copia, testo) || !copia || testo.isEmpty())
        return;
    const QString attuale = ui.VisitaMedica->AnamnesiPatologica()->Anamnesi();
    ui.VisitaMedica->AnamnesiPatologica()->ImpostaAnamnesi(attuale.isEmpty() ? testo : attuale + u'\n' + testo);
}

void TF_Visita::SB_CheckListPatologieAPClick() { apriCheckListPatologie(true); }

void TF_Visita::SB_CheckListPatologiePAClick() { apriCheckListPatologie(false); }

} // namespace vorkan::forms
