/*
 * Gathers what a period report needs of one employee: the visits of the period, service today and
 * at its end, the newest medical visit, job roles and seniority. Each read is followed by a check
 * of its error text, and the first failure ends the load with d partly filled, so d is usable only
 * after a success.
 */
#include "services/reports_data/dipendenteperiodo.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/lettura.h"

#include <algorithm>

namespace vorkan::services::reports {

using core::Esito;

namespace {
const QString kVisitaMedica = u"VISITA MEDICA"_qs;

MansioniStorico Mansioni(const records::TR_Dip_Storico &riga)
{
    return {riga.GetMANSION(), riga.GetMANSION1(), riga.GetMANSION2()};
}
} // namespace

Esito CaricaDipendentePeriodo(records::TR_Dipendente &dip, int codiceAzienda, const QDate &da, const QDate &a,
                              VociDipendenti &voci, DipendentePeriodo &d)
{
    d.dipendente = &dip;
    d.visite = std::make_unique<records::TRL_Visita>(records::DatabaseDi(dip));
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_DIP(dip.GetCOD_DIP());
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    // A false Carica without an error text is taken as a period without visits, not as a failure.
    if (!d.visite->Carica(filtro, {}, false, false) && !d.visite->GetUltimoErrore().isEmpty())
        return Esito::fallito(core::MessaggioTabellaNonLetta(u"VISITE"_qs, d.visite->GetUltimoErrore()));
    for (int i = 0; i < d.visite->Conta(); ++i)
        d.decrescenti.push_back(d.visite->Elemento(i));
    // The pointers belong to d.visite. The sort is stable, so visits of the same day keep the
    // order in which they were loaded.
    std::stable_sort(d.decrescenti.begin(), d.decrescenti.end(), [](const records::TR_Visita *x, const records::TR_Visita *y) {
        return x->GetDAT_VIS() > y->GetDAT_VIS();
    });
    d.inServizioOggi = voci.IsAttivoAllaData(dip, core::Oggi(), false);
    d.inServizioFine = voci.IsAttivoAllaData(dip, a, false);
    // Whether this read failed is told by the employee's last error, not by the returned visit.
    d.ultimaVisitaMedica = dip.GetUltimaVisita(kVisitaMedica, {});
    if (!dip.GetUltimoErrore().isEmpty())
        return Esito::fallito(core::MessaggioTabellaNonLetta(u"VISITE"_qs, dip.GetUltimoErrore()));
    // Copies: the employee's rows are made again by its next history read.
    d.storicoFine = Mansioni(*dip.GetStoricoAllaData(a));
    records::TRL_Dip_Storico *storico = dip.GetStorico();
    if (!storico->GetUltimoErrore().isEmpty())
        return Esito::fallito(core::MessaggioTabellaNonLetta(u"DIP_STORICO"_qs, storico->GetUltimoErrore()));
    const records::TR_Dip_Storico *recente = nullptr;
    // The strict comparison keeps the first of several rows with the same date. Without history
    // rows storicoRecente stays unset.
    for (int i = 0; i < storico->Conta(); ++i)
        if (!recente || storico->Elemento(i)->GetDAT_STO() > recente->GetDAT_STO())
            recente = storico->Elemento(i);
    if (recente)
        d.storicoRecente = Mansioni(*recente);
    // Seniority leaves out a missing hiring date rather than counting from day zero.
    if (core::termini::IsData(dip.GetDAT_ASS()))
        d.anzianita = core::CalcolaGiorniTraDate(dip.GetDAT_ASS(), a);
    return Esito::riuscito();
}

} // namespace vorkan::services::reports
