/*
 * Hands the lower layers the implementations they call back into, by registering the address of
 * one object for each role along with the exam modules.
 */
#include "exchange/componenti.h"

#include "core/base/personalizzazionistudio.h"
#include "exchange/dipendentireparto.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::exchange {

void InstallaComponentiScambio()
{
    // The objects are static because the registrations take their addresses; a repeated call
    // passes the same ones again.
    static records::PersonalizzazioniCorrentiStudio personalizzazioni;
    core::RegistraPersonalizzazioniStudio(&personalizzazioni);
    records::RegistraModuliEsami();
    static records::EliminazioneDipendentiRepartoRecord eliminazioneDipendenti;
    records::RegistraEliminazioneDipendentiReparto(&eliminazioneDipendenti);
    static ScritturaDipendentiRepartoRecord scritturaDipendenti;
    records::RegistraScritturaDipendentiReparto(&scritturaDipendenti);
}

} // namespace vorkan::exchange
