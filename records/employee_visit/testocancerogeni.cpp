/*
 * Turns the carcinogen rows of a visit into sorted text lines, then optionally hangs them under a
 * fixed heading after a text the caller supplies. The second function gets its lines from the
 * first and treats an empty list as nothing to add, so the heading cannot appear alone.
 */
#include "records/employee_visit/testocancerogeni.h"

#include "core/base/conversioni.h"
#include "core/codes/tipitabella.h"
#include "records/company/cancerogeni.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/visita.h"

namespace vorkan::records {

void GeneraTestoCancerogeni(TR_Visita &visita, QStringList &righe)
{
    TRL_Vis_Cancerogeni *lista = visita.GetCancerogeni();
    if (!lista)
        return;
    QStringList nuove;
    for (int i = 0; i < lista->Conta(); ++i) {
        TR_Vis_Cancerogeni *c = lista->Elemento(i);
        const TR_Cancerogeni *agente = c->GetCancerogeno();
        const core::TR_UnitaMisuraRischi *unitaRischio = c->GetUnitaMisuraRischio();
        const core::TR_UnitaMisuraTempo *unitaTempo = c->GetUnitaMisuraTempo();
        QString riga = (agente ? agente->GetDESCRIZ() : QString()) + u" CAS: "_qs
            + (agente ? agente->GetCAS() : QString()) + u"  Tipo: "_qs
            + core::GetDescrizioneTipoCancerogeno(c->GetTIP_SOS()) + u" Esposizione: "_qs + c->GetVAL_RIS() + u' '
            + (unitaRischio ? unitaRischio->GetDESCRIZ() : QString());
        const QString tempo = unitaTempo ? unitaTempo->GetDESCRIZ() : QString();
        // The time value means nothing without its unit, so both go together: 2 with the unit
        // "ore" adds " per 2 ore", and a missing or blank unit adds nothing.
        if (!tempo.isEmpty())
            riga += u" per "_qs + QString::number(c->GetVAL_TEM()) + u' ' + tempo;
        nuove << riga;
    }
    // Sorting the separate list leaves lines already in `righe` in their place.
    nuove.sort();
    righe << nuove;
}

QString AggiungiTestoCancerogeni(TR_Visita &visita, const QString &testo)
{
    QStringList righe;
    GeneraTestoCancerogeni(visita, righe);
    if (righe.isEmpty())
        return testo;
    QString risultato = testo + u"\r\n\r\nAGENTI CANCEROGENI E MUTAGENI, D.Lgs 81/2008 TITOLO VIII CAPO II:"_qs;
    for (const QString &riga : righe)
        risultato += u"\r\n"_qs + riga;
    return risultato;
}

} // namespace vorkan::records
