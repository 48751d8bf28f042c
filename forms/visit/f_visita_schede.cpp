// The visit window's pages whose content is read only when they are chosen, and the three
// pages whose only content opens a questionnaire window.

#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/apertura.h"
#include "forms/visit/f_gestionevisiotest.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/gestionetitmus.h"
#include "forms/visit/pagine/paginaaccertamentiintegrativi.h"
#include "forms/visit/pagine/paginadocumenti.h"
#include "forms/visit/pagine/paginaemail.h"
#include "forms/visit/pagine/paginaquestionariomodulo.h"
#include "forms/visit/pagine/paginatitmus.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_visiotest.h"

#include <QTabWidget>
#include <QToolButton>

namespace vorkan::forms {

// Hands the pages callbacks instead of values, so employee, signature and codes are read when a
// page needs them and not when the window is built.
void TF_Visita::creaSchedeDocumenti()
{
    // The employee window's documents frame, on the visit's employee.
    const auto dato = [this](auto campo) {
        // The returned callback keeps the window and a copy of the field reader. It looks at
        // m_dipendente on each call and gives an empty text while there is no employee.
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
    // The further exams: visits of their own, on the visit's employee, in windows of their own.
    ui.AccertamentiIntegrativi->Prepara(
        {[this] { return ui.Panel3->Firma(); },
         [this](const QString &dottore, int &codice, const AggiuntaNuovaVisita &collega) {
             // Passed as a null date and not looked at afterwards; the new visit's code is what
             // goes back to the page, through codice.
             QDate nessunaData;
             return ApriNuovaVisita(m_codiceAzienda, m_codiceDipendente, dottore, nessunaData, codice, this, m_db,
                                    collega);
         },
         [this](records::TR_Visita &visita, bool nuova, bool &memorizzata) {
             return ApriVisita(visita, m_codiceReparto, false, nuova, this, &memorizzata);
         }},
        m_db);
}

// Fills a page each time it is chosen, so coming back to it calls Mostra again with the current
// codes. Documents and e-mail are keyed by the employee and are left alone while that code is 0;
// the further exams are keyed by the visit and have no such condition.
void TF_Visita::PageControl1Change()
{
    QWidget *pagina = ui.PageControl1->currentWidget();
    if (pagina == ui.TS_AccInt)
        ui.AccertamentiIntegrativi->Mostra(m_codiceAzienda, m_codiceVisita);
    else if (pagina == ui.TS_Documenti && m_codiceDipendente > 0)
        ui.Documenti->Mostra(m_codiceAzienda, m_codiceDipendente);
    else if (pagina == ui.TS_Email && m_codiceDipendente > 0)
        ui.Email->Mostra(m_codiceAzienda, m_codiceDipendente);
}

void TF_Visita::collegaModuliVisita()
{
    // The three pages share the same callbacks and tell themselves apart by the module they pass.
    // The record is asked of m_liste at each use, which makes it when missing, and with the codes
    // of that moment.
    for (PaginaModuloQuestionario *p : {ui.ArtiSuperiori, ui.QueAppMusSch, ui.Rachide}) {
        p->Prepara(
            [this](records::ModuloEsame m) { return m_liste->AssicuraModulo(m, m_codiceVisita, m_codiceAzienda); },
            [this](records::ModuloEsame m, core::TMyRecord &record, QString &risultato) {
                return FinestraModuloQuestionario(m, record, risultato);
            });
        // The result text of a questionnaire ends up on the general page, whichever of the three
        // pages it comes from.
        connect(p, &PaginaModuloQuestionario::Risultato, this,
                [this](const QString &testo) { ui.DatiVisita->ImpostaValoreRisultati(testo); });
    }
    connect(ui.Titmus, &PaginaTitmus::ApriChiesto, this, &TF_Visita::I_TitmusClick);
}

// One button serves two modules. The vision test goes first and returns, so the Titmus window does
// not open for a visit that has both.
void TF_Visita::I_TitmusClick()
{
    const QString note = ui.DatiVisita->Note().trimmed();
    const QDate dataVisita = m_visita->GetDAT_VIS();
    // The page serves the vision-test module too, and then takes its caption.
    if (m_moduli.Ha(core::FlagEsame::VISIOTEST)) {
        // The cast gives null when there is no record or it is of another class, and then no
        // window opens.
        auto *r = dynamic_cast<records::TR_Vis_Visiotest *>(
            m_liste->AssicuraModulo(records::ModuloEsame::Visiotest, m_codiceVisita, m_codiceAzienda));
        // Reaches the general page only if the window returns true and the text is not empty, so
        // results already entered there are not wiped by an empty one.
        QString risultato;
        if (r && ApriGestioneVisiotest(*r, m_codiceDipendente, note, risultato, dataVisita, this, m_db)
            && !risultato.isEmpty())
            ui.DatiVisita->ImpostaValoreRisultati(risultato);
        return;
    }
    // Without a registered Titmus handler, or without the module, the click does nothing.
    GestioneTitmus *titmus = GetGestioneTitmus();
    if (!titmus || !m_moduli.Ha(core::FlagEsame::TITMUS))
        return;
    if (auto *r = dynamic_cast<records::TR_Vis_Titmus *>(
            m_liste->AssicuraModulo(records::ModuloEsame::Titmus, m_codiceVisita, m_codiceAzienda)))
        titmus->ApriGestioneTitmus(*r, m_codiceDipendente, note, dataVisita, this);
}

// Adds the employee, the visit date and the database to what the page knows, since the
// questionnaire pages hold none of them in the calls made here.
bool TF_Visita::FinestraModuloQuestionario(records::ModuloEsame modulo, core::TMyRecord &record, QString &risultato)
{
    return PaginaModuloQuestionario::ApriFinestra(modulo, record, risultato, m_codiceDipendente, m_visita->GetDAT_VIS(),
                                                  this, m_db);
}

} // namespace vorkan::forms
