#pragma once

// Texts that the printed drug and AUDIT documents build alike from the visit's employee,
// company and signing doctor.

#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QString>

namespace vorkan::records {

// NOM_DIP, " nato a ", the birth town, " (", the birth province, ") ", " il " and the
// birth date: two blanks before "il", as the templates have it.
QString TestoNascitaDipendente(TR_Dipendente &dipendente);
// The birth text, " residente a ", the history row's town, " (", its province, ") in "
// and its street.
QString TestoResidenzaDipendente(TR_Dipendente &dipendente, TR_Dip_Storico &storico);
// The site of that code of the company as town, " (", province, ") " and street (an
// empty site gives " () ").
QString LuogoStabilimento(TR_Azienda &azienda, int codiceStabilimento);
// The signature given with "Dr.ssa " when the visit's signing doctor exists and is a woman,
// else "Dr. " (core::TitolaDottore: a signature with its title keeps it).
QString FirmaTitolata(TR_Visita &visita, const QString &firma);

} // namespace vorkan::records
