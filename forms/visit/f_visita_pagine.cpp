#include "forms/visit/f_visita.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/documents/ufficio.h"
#include "core/services/questionari.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/registro.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "records/company/normopatologie.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/modellogriglia.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

// ---------------------------------------------------------------- grids

// ---------------------------------------------------------------- computed labels

void TF_Visita::AggiornaEtaDipendente()
{
    ui.VisitaMedica->DatiGenerali()->MostraEta(m_dipendente ? m_dipendente->GetDAT_NAS() : QDate());
}

// ---------------------------------------------------------------- findings memos

void TF_Visita::ControllaEsameObiettivo() { ui.VisitaMedica->EsameObiettivo()->Controlla(); }

QString TF_Visita::RepertoNormale(int gruppo) const
{
    if (!m_normopatologie || m_normopatologie->Conta() == 0)
        return {};
    return PredefinitoNormopatologia(*m_normopatologie->Elemento(0), gruppo);
}

// ---------------------------------------------------------------- routines of the other handlers

bool TF_Visita::GetAltezzaFumatorePeso(records::TR_Dipendente &dipendente, DatiVisitaMedica &dati)
{
    dati = DatiVisitaMedica();
    const std::unique_ptr<records::TR_Visita> ultima = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (!dipendente.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "last medical visit not read:" << dipendente.GetUltimoErrore();
        return false;
    }
    if (ultima->GetCOD_VIS() == 0)
        return true;
    dati.peso = QString::number(ultima->GetPESO());
    records::TR_Vis_Anam_Per *anamnesi = ultima->GetAnamPer();
    if (!ultima->GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "personal anamnesis not read:" << ultima->GetUltimoErrore();
        return false;
    }
    if (!anamnesi || anamnesi->GetCOD_VIS() == 0)
        return true;
    dati.altezza = QString::number(anamnesi->GetSTATURA());
    const core::TR_Fumatore *fumatore = anamnesi->GetFumatore();
    const QString classe = fumatore ? fumatore->GetDESCRIZ().toUpper() : QString();
    dati.fumatore = classe.isEmpty() || classe == u"NO"_qs ? u"NO"_qs : u"SI"_qs;
    return true;
}

QString TF_Visita::PercorsoDatabaseDxLink() const
{
    const QString percorso = Impostazioni().GetPATH_DB_DXL();
    if (!percorso.isEmpty())
        return percorso;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"DxLINK/Scans.db"_qs);
}

// ---------------------------------------------------------------- connections

void TF_Visita::collegaComportamentiPagine()
{
    ui.VisitaMedica->EsameObiettivo()->Prepara({[this](int gruppo) { return RepertoNormale(gruppo); },
                                                [this] { return m_moduli.visitaMedica; },
                                                [this] { return m_caricamento; }, [this] { return m_db; }});
    PaginaAudiometria *audio = ui.Audiometria;
    audio->PreparaAccess({[this] { return SalvaVisitaConMessaggio(true); }, [this] { return m_dipendente.get(); },
                          [this] { return m_visita->GetDAT_VIS(); }});
    // The result value is another page's: the audiometry says what it becomes.
    connect(audio, &PaginaAudiometria::ClassiCambiate, this, [this, audio] {
        if (m_caricamento)
            return audio->RicordaValoreRisultato(ui.DatiVisita->ValoreRisultati());
        if (const std::optional<QString> valore = audio->ValoreRisultatoAggiornato(ui.DatiVisita->ValoreRisultati()))
            ui.DatiVisita->ImpostaValoreRisultati(*valore);
    });
    connect(audio, &PaginaAudiometria::AiutoMerluzziChiesto, this, &TF_Visita::SB_HelpMerluzziClick);
    ui.VisitaMedica->EsameObiettivoNuovo()->Prepara([this](int gruppo) { return RepertoNormale(gruppo); });
    ui.EsamiUrineSangue->Prepara(
        core::IsClienteMorvella(), GetSegnalibriLaboratorio() && core::GetConsegnaDocumenti() && core::GetModelliUfficio(),
        core::GetModelliUfficio() != nullptr,
        {[this] { return SalvaVisitaConMessaggio(true); }, [this] { return m_visita; }, m_db});
}

} // namespace vorkan::forms
