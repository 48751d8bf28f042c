/*
 * Collects a company's medical visits over a period and turns them into the data of two printed
 * forms, and starts the health report with its own period question. Both form routines ask for
 * period and site, pass the answers to CaricaVisiteModuloConsegna and print from the structure it
 * fills. The loader shows no message and reports a failed read through its Esito, so the dialogs
 * and error messages stay in the routines that print. The health report does not use the loader:
 * it hands a callback to its print, which asks for the dates.
 */
#include "documents/output/stampe/moduliconsegna.h"

#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/templates/stampeazienda.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/widgets/f_filtri_da_data_a_data.h"

#include <algorithm>

namespace vorkan::documents {

namespace {

QString Data(const QDate &d) { return core::FormattaData(u"dd/mm/yyyy"_qs, true, d); }

// The period and the site of the company; false when cancelled.
bool ChiediPeriodoModulo(int azienda, QDate &da, QDate &a, int &stabilimento)
{
    return records::ChiediPeriodoStabilimento(u"Periodo di riferimento"_qs, u"Da data visita"_qs,
                                              u"A data visita"_qs, da, a, azienda, stabilimento)
        == core::EsitoDialogo::Confermato;
}

} // namespace

// The result is built in a local structure and assigned at the end, so a failed read leaves the
// caller's visite as it was.
core::Esito CaricaVisiteModuloConsegna(int azienda, const QDate &da, const QDate &a, int stabilimento,
                                       VisiteModuloConsegna &visite, core::Database *db)
{
    VisiteModuloConsegna v;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica(db));
    // Site 0 must not reach the filter: leaving the site unset is what makes the search cover all
    // of them.
    if (stabilimento != 0)
        filtro.SetCOD_STA(stabilimento);
    records::TRL_Visita lista(db);
    // Carica also returns false without an error text, which here means no visits found. A false
    // result counts as a failure when an error text comes with it.
    if (!lista.Carica(filtro, u"DAT_VIS, COD_VIS"_qs, false, false) && !lista.GetUltimoErrore().isEmpty())
        return core::Esito::fallito(lista.GetUltimoErrore());
    // Counts visits, not people, and includes those whose employee is not found below. An employee
    // seen twice gives 2 here but one name and one row.
    v.visite = lista.Conta();
    QStringList chiavi;
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Visita *visita = lista.Elemento(i);
        const auto dipendente = CaricaDipendente(db, visita->GetCOD_DIP(), azienda);
        if (!dipendente)
            continue;
        const QString nome = dipendente->GetNOM_DIP();
        // Names are kept once by name alone, while the rows below also look at the birth date. Two
        // namesakes born on different days therefore give one name and two rows.
        if (!v.nomi.contains(nome))
            v.nomi << nome;
        const QString nascita = Data(dipendente->GetDAT_NAS());
        const QString chiave = nome + u'=' + nascita;
        // The list is read by visit date, so the row kept for an employee is that of the earliest
        // visit in the period, with its job and date. Later visits are skipped.
        if (chiavi.contains(chiave))
            continue;
        chiavi << chiave;
        v.righe << RigaFirmaRicevutaIdoneita{nome, nascita, visita->GetMansione()->GetDESCRIZ(),
                                             Data(visita->GetDAT_VIS())};
    }
    v.nomi.sort(Qt::CaseInsensitive);
    // The comparison is on text, ignoring case. For namesakes the date is compared as dd/mm/yyyy,
    // so 01/12/1990 comes before 02/01/1970.
    std::stable_sort(v.righe.begin(), v.righe.end(),
                     [](const RigaFirmaRicevutaIdoneita &x, const RigaFirmaRicevutaIdoneita &y) {
                         return QString::compare(x.nome + u'=' + x.dataNascita, y.nome + u'=' + y.dataNascita,
                                                 Qt::CaseInsensitive)
                             < 0;
                     });
    visite = v;
    return core::Esito::riuscito();
}

QString TestoPeriodoModulo(const QDate &da, const QDate &a) { return Data(da) + u" - "_qs + Data(a); }

void StampaModuloConsegnaPeriodo(records::TR_Azienda &azienda, core::Database *db)
{
    QDate da, a;
    int stabilimento = 0;
    VisiteModuloConsegna visite;
    // Cancelling skips the load and goes on to the print with 0 visits and no names. A failed
    // read, instead, ends the routine.
    if (ChiediPeriodoModulo(azienda.GetCOD_AZI(), da, a, stabilimento)) {
        if (const core::Esito e = CaricaVisiteModuloConsegna(azienda.GetCOD_AZI(), da, a, stabilimento, visite, db);
            !e) {
            core::Errore(e.messaggio);
            return;
        }
    }
    StampaModuloConsegna(&azienda, visite.visite, visite.nomi.join(u", "_qs), true, db);
}

void StampaModuloFirmaRicevutaPeriodo(records::TR_Azienda &azienda, core::Database *db)
{
    QDate da, a;
    int stabilimento = 0;
    if (!ChiediPeriodoModulo(azienda.GetCOD_AZI(), da, a, stabilimento))
        return;
    VisiteModuloConsegna visite;
    if (const core::Esito e = CaricaVisiteModuloConsegna(azienda.GetCOD_AZI(), da, a, stabilimento, visite, db); !e) {
        core::Errore(e.messaggio);
        return;
    }
    // Tests the count of visits rather than the rows, so the message appears when the search
    // itself found nothing.
    if (visite.visite == 0) {
        core::Errore(u"Nessuna visita trovata nel periodo impostato."_qs);
        return;
    }
    StampaModuloFirmaRicevutaIdoneita(&azienda, TestoPeriodoModulo(da, a), visite.righe, true, db);
}

void StampaRelazioneSanitariaPeriodo(records::TR_Azienda *azienda, core::Database *db)
{
    StampaRelazioneSanitariaVelmar(
        azienda,
        [](QDate &da, QDate &a) {
            // The dialog works on copies, so cancelling leaves the dates proposed by the print
            // unchanged.
            QDate sceltaDa = da, sceltaA = a;
            if (core::ChiediPeriodo(u"Periodo Relazione"_qs, u"Da data visita"_qs, u"A data visita"_qs, sceltaDa,
                                    sceltaA)
                == core::EsitoDialogo::Confermato) {
                da = sceltaDa;
                a = sceltaA;
            }
        },
        true, db);
}

} // namespace vorkan::documents
