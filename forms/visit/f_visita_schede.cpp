// The visit window's pages whose content is read only when they are chosen, and the three
// pages whose only content opens a questionnaire window.

#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_gestioneartisuperiori.h"
#include "forms/visit/f_gestionerachide.h"
#include "forms/visit/f_gestionevisiotest.h"
#include "forms/visit/f_queappmussch.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/gestionetitmus.h"
#include "forms/visit/pagine/paginadocumenti.h"
#include "forms/visit/pagine/paginaemail.h"
#include "forms/visit/pagine/paginatitmus.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_visiotest.h"

#include <QTabWidget>
#include <QToolButton>

namespace vorkan::forms {

void TF_Visita::creaSchedeDocumenti()
{
    // The employee window's documents frame, on the visit's employee.
    const auto dato = [this](auto campo) {
        return [this, campo] { return m_dipendente ? QString(campo(*m_dipendente)) : QString(); };
    };
    // The telephone and address are those of the employee's history valid today, not at the
    // visit: the documents go to where he can be reached now.
    ui.Documenti->Prepara(
        {dato([](records::TR_Dipendente &d) { return d.GetStoricoAllaData(core::Oggi())->GetTELEFON(); }),
         dato([](records::TR_Dipendente &d) { return d.GetCOD_FIS(); }),
         dato([](records::TR_Dipendente &d) { return d.GetStoricoAllaData(core::Oggi())->GetEMAIL(); }),
         dato([](records::TR_Dipendente &d) { return d.GetCOGNOME(); }),
         dato([](records::TR_Dipendente &d) { return d.GetNOME(); })},
        m_db);
    ui.Email->Prepara(m_db);
}

void TF_Visita::PageControl1Change()
{
    QWidget *pagina = ui.PageControl1->currentWidget();
    if (pagina == ui.TS_AccInt)
        CaricaGrigliaAccertamentiIntegrativi();
    else if (pagina == ui.TS_Documenti && m_codiceDipendente > 0)
        ui.Documenti->Mostra(m_codiceAzienda, m_codiceDipendente);
    else if (pagina == ui.TS_Email && m_codiceDipendente > 0)
        ui.Email->Mostra(m_codiceAzienda, m_codiceDipendente);
}

void TF_Visita::collegaModuliVisita()
{
    const std::pair<QToolButton *, records::ModuloEsame> moduli[] = {
        {ui.I_GesArtiSuperiori, records::ModuloEsame::ArtiSuperiori},
        {ui.I_QueAppMusSch, records::ModuloEsame::QueMusSch},
        {ui.I_Rachide, records::ModuloEsame::Rachide},
    };
    for (const auto &[pulsante, modulo] : moduli)
        connect(pulsante, &QToolButton::clicked, this, [this, m = modulo] { ApriModuloQuestionario(m); });
    connect(ui.Titmus, &PaginaTitmus::ApriChiesto, this, &TF_Visita::I_TitmusClick);
}

void TF_Visita::I_TitmusClick()
{
    const QString note = ui.DatiVisita->Note().trimmed();
    const QDate dataVisita = m_visita->GetDAT_VIS();
    // The page serves the vision-test module too, and then takes its caption.
    if (m_moduli.Ha(core::FlagEsame::VISIOTEST)) {
        auto *r = dynamic_cast<records::TR_Vis_Visiotest *>(
            m_liste->AssicuraModulo(records::ModuloEsame::Visiotest, m_codiceVisita, m_codiceAzienda));
        QString risultato;
        if (r && ApriGestioneVisiotest(*r, m_codiceDipendente, note, risultato, dataVisita, this, m_db)
            && !risultato.isEmpty())
            ui.DatiVisita->ImpostaValoreRisultati(risultato);
        return;
    }
    GestioneTitmus *titmus = GetGestioneTitmus();
    if (!titmus || !m_moduli.Ha(core::FlagEsame::TITMUS))
        return;
    if (auto *r = dynamic_cast<records::TR_Vis_Titmus *>(
            m_liste->AssicuraModulo(records::ModuloEsame::Titmus, m_codiceVisita, m_codiceAzienda)))
        titmus->ApriGestioneTitmus(*r, m_codiceDipendente, note, dataVisita, this);
}

bool TF_Visita::FinestraModuloQuestionario(records::ModuloEsame modulo, core::TMyRecord &record, QString &risultato)
{
    const QDate dataVisita = m_visita->GetDAT_VIS();
    switch (modulo) {
    case records::ModuloEsame::ArtiSuperiori:
        if (auto *r = dynamic_cast<records::TR_Vis_Arti_Superiori *>(&record))
            return ApriGestioneArtiSuperiori(*r, m_codiceDipendente, risultato, dataVisita, this, m_db);
        return false;
    case records::ModuloEsame::QueMusSch:
        if (auto *r = dynamic_cast<records::TR_Vis_QueMusSch *>(&record))
            return ApriQuestionarioMuscoloScheletrico(*r, m_codiceDipendente, risultato, dataVisita, this);
        return false;
    case records::ModuloEsame::Rachide:
        if (auto *r = dynamic_cast<records::TR_Vis_Rachide *>(&record))
            return ApriGestioneRachide(*r, m_codiceDipendente, risultato, dataVisita, this, m_db);
        return false;
    default:
        return false;
    }
}

void TF_Visita::ApriModuloQuestionario(records::ModuloEsame modulo)
{
    core::TMyRecord *record = m_liste->AssicuraModulo(modulo, m_codiceVisita, m_codiceAzienda);
    if (!record)
        return;
    QString risultato;
    // A cancelled window, or one whose conclusions are empty, leaves the result as it was.
    if (FinestraModuloQuestionario(modulo, *record, risultato) && !risultato.isEmpty())
        ui.DatiVisita->ImpostaValoreRisultati(risultato);
}

} // namespace vorkan::forms
