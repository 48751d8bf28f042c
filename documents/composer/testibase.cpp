/*
 * Supplies the small formatting rules used across the composer, for missing values, employee
 * names, contract suffixes and dates.
 */
#include "documents/composer/testibase.h"

#include "core/base/date.h"
#include "core/codes/tipitabella.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

QString ValoreOPuntini(const QString &valore)
{
    if (!valore.isEmpty())
        return valore;
    // Until settings are loaded the pointer is null and the dots are used.
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    return p && p->GetNO_PUNTINI() ? QString() : u"..."_qs;
}

QString NomeCompletoDipendente(const records::TR_Dipendente &dipendente)
{
    if (!dipendente.GetCOGNOME().isEmpty() && !dipendente.GetNOME().isEmpty())
        return dipendente.GetCOGNOME() + u' ' + dipendente.GetNOME();
    return dipendente.GetNOM_DIP();
}

QString SuffissoContrattoAtipico(records::TR_Dip_Storico &storico)
{
    // Case is ignored but the whole description must match. The result begins with its own comma,
    // so it can be appended directly to another text.
    if (storico.GetTipoLavoro()->GetDESCRIZ().toUpper() != u"ATIPICO"_qs)
        return {};
    return u", "_qs + storico.GetDettaglioTipoLavoro()->GetDESCRIZ();
}

QString DataDocumento(const QDate &data) { return core::FormattaData(u"dd/mm/yyyy"_qs, true, data); }

} // namespace vorkan::documents
