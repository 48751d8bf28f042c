/*
 * Small text builders shared by the visit bookmark lists; the address and date ones drop an absent
 * part together with its blanks and brackets.
 */
#include "documents/composer/segnalibricomuni.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "documents/composer/contestocomposizione.h"
#include "records/company/dottore.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

QString Prefissato(const QString &prima, const QString &valore, const QString &dopo)
{
    // An empty value takes its affixes with it, so callers can chain parts without testing each
    // one.
    return valore.isEmpty() ? QString() : prima + valore + dopo;
}

QString MeseEAnno(const QDate &data)
{
    return core::IsDataZero(data) ? QString() : core::GetNomeMese(data.month()) + u' ' + QString::number(data.year());
}

QString IndirizzoCompleto(const QString &via, const QString &cap, const QString &comune, const QString &provincia)
{
    return via + Prefissato(u" "_qs, cap) + Prefissato(u" "_qs, comune) + Prefissato(u" ("_qs, provincia, u")"_qs);
}

QString FirmaConTitolo(ContestoComposizione &contesto, records::TR_Visita &visita)
{
    // The visit may yield no doctor record; the sex then passed on is 0, and the signature text
    // still gets its title.
    const std::unique_ptr<records::TR_Dottore> dottore = visita.GetDottore();
    return contesto.CorreggiTitolo(core::TitolaDottore(visita.GetFIRMA().trimmed(), dottore ? dottore->GetSESSO() : 0));
}

} // namespace vorkan::documents
