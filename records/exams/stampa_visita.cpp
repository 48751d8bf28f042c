/*
 * Joins record fields with fixed Italian words and punctuation into the texts on employee, site
 * and signature that printed documents share. Fields are neither trimmed nor tested for emptiness,
 * so a missing one leaves the fixed parts around it standing.
 */
#include "records/exams/stampa_visita.h"

#include "core/identity/interruttori_installazione.h"
#include "records/company/dottore.h"
#include "records/company/stabilimento.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

QString TestoNascitaDipendente(TR_Dipendente &dipendente)
{
    return dipendente.GetNOM_DIP() + u" nato a "_qs + dipendente.GetCOM_NAS() + u" ("_qs + dipendente.GetPRO_NAS()
        + u") "_qs + u" il "_qs + DataDocumento(dipendente.GetDAT_NAS());
}

QString TestoResidenzaDipendente(TR_Dipendente &dipendente, TR_Dip_Storico &storico)
{
    // Name and birth data come from the employee, the address from the history row passed in, so
    // the caller decides which address is printed.
    return TestoNascitaDipendente(dipendente) + u" residente a "_qs + storico.GetCOM_DIP() + u" ("_qs
        + storico.GetPRO_DIP() + u") in "_qs + storico.GetIND_DIP();
}

QString LuogoStabilimento(TR_Azienda &azienda, int codiceStabilimento)
{
    TR_Azi_Stabilimento *sede = azienda.GetStabilimento(codiceStabilimento);
    return sede->GetCOM_STA() + u" ("_qs + sede->GetPRO_STA() + u") "_qs + sede->GetIND_STA();
}

QString FirmaTitolata(TR_Visita &visita, const QString &firma)
{
    const std::unique_ptr<TR_Dottore> dottore = visita.GetDottore();
    return core::TitolaDottore(firma, dottore ? dottore->GetSESSO() : 0);
}

} // namespace vorkan::records
