// The spirometry page's height and weight from the employee's latest medical visit.

#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/registro.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

namespace vorkan::forms {

// Returns false only when one of the two reads reports an error. An employee without a medical
// visit, or a visit without anamnesis, is a success with the missing values left at their
// defaults.
bool PaginaSpirometria::DatiUltimaVisitaMedica(records::TR_Dipendente &dipendente, DatiVisitaMedica &dati)
{
    dati = DatiVisitaMedica();
    const std::unique_ptr<records::TR_Visita> ultima = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (!dipendente.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "last medical visit not read:" << dipendente.GetUltimoErrore();
        return false;
    }
    if (ultima->GetCOD_VIS() == 0)
        return true;
    // The weight is stored before the anamnesis is read, so a failure there returns false with
    // peso filled and altezza untouched.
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
    // An empty description or "NO" in any letter case gives "NO"; any other text gives "SI", so
    // "Ex fumatore" counts as a smoker.
    dati.fumatore = classe.isEmpty() || classe == u"NO"_qs ? u"NO"_qs : u"SI"_qs;
    return true;
}

void PaginaSpirometria::ImpostaDipendente(records::TR_Dipendente *dipendente)
{
    // Cleared first so that a null employee or a failed read cannot leave the previous employee's
    // values on show. The result is dropped because whatever was read is displayed either way.
    m_ultimaVisitaMedica = DatiVisitaMedica();
    if (dipendente)
        (void)DatiUltimaVisitaMedica(*dipendente, m_ultimaVisitaMedica);
    MostraDatiDipendente(u"Altezza : "_qs + m_ultimaVisitaMedica.altezza + u" cm, Peso : "_qs
                         + m_ultimaVisitaMedica.peso);
}

void PaginaSpirometria::Mostrata(ListeVisita &liste, records::TR_Visita &visita)
{
    if (const core::TMyRecord *r = RecordMappatoVisita(liste, &visita, u"VIS_SPIRO"_qs)) {
        // Height decides for both values: a record with ALTEZZA 0 and PESO 70 shows the latest
        // visit's height and weight, not the 70.
        if (const int cm = r->ValoreColonna(u"ALTEZZA"_qs).toInt(); cm != 0)
            MostraAltezzaPeso(QString::number(cm), QString::number(r->ValoreColonna(u"PESO"_qs).toInt()));
        else
            // No height of its own: those of the employee's latest medical visit.
            MostraAltezzaPeso(m_ultimaVisitaMedica.altezza, m_ultimaVisitaMedica.peso);
    }
    RicalcolaPercentuali();
}

} // namespace vorkan::forms
