// The visit window's further exams: the page's windows, which tests replace.

#include "forms/visit/apertura.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginaaccertamentiintegrativi.h"
#include "records/employee_visit/visita.h"

namespace vorkan::forms {

// The signature is read from the header when the page asks for it, not when the page is prepared,
// so a doctor chosen later is the one used.
void TF_Visita::creaAccertamentiIntegrativi()
{
    ui.AccertamentiIntegrativi->Prepara(
        {[this] { return ui.Panel3->Firma(); },
         [this](const QString &dottore, int &codice, const AggiuntaNuovaVisita &collega) {
             return NuovaVisitaAccertamento(dottore, codice, collega);
         },
         [this](records::TR_Visita &visita, bool nuova, bool &memorizzata) {
             return ApriVisitaAccertamento(visita, nuova, memorizzata);
         }},
        m_db);
}

// The company and visit codes come from the window, so they must be set before this runs.
void TF_Visita::CaricaGrigliaAccertamentiIntegrativi()
{
    ui.AccertamentiIntegrativi->Mostra(m_codiceAzienda, m_codiceVisita);
}

bool TF_Visita::NuovaVisitaAccertamento(const QString &dottore, int &codice, const AggiuntaNuovaVisita &collega)
{
    // A default QDate is null: no date of the present visit is handed on.
    QDate nessunaData;
    return ApriNuovaVisita(m_codiceAzienda, m_codiceDipendente, dottore, nessunaData, codice, this, m_db, collega);
}

bool TF_Visita::ApriVisitaAccertamento(records::TR_Visita &visita, bool nuova, bool &memorizzata)
{
    // The department is this window's own. memorizzata goes by address, so the opening can set the
    // caller's flag.
    return ApriVisita(visita, m_codiceReparto, false, nuova, this, &memorizzata);
}

} // namespace vorkan::forms
