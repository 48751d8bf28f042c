#pragma once

// The objective examination of the medical record, and the occupational data of its
// periodic and extraordinary form.

#include <QString>

namespace vorkan::records {
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class Editor;
class MembriVisita;

// Height, weight, heart rate, pressures, the body-mass index when the practice prints it
// and with stampaNote the visit's notes.
void ScriviValoriAntropometrici(Editor &editor, MembriVisita &membri, bool stampaNote, bool risparmioInchiostro);
// The title, the anthropometric values and the findings per body system, each joined on
// one line with unaRiga ("Altro" as stored).
void ScriviEsameObiettivo(Editor &editor, MembriVisita &membri, const QString &titolo, bool risparmioInchiostro,
                          bool unaRiga, bool stampaNote);
// The occupational data as the preventive record writes them.
void ScriviDatiOccupazionaliPeriodica(Editor &editor, records::TR_Visita &visita, records::TR_Dipendente &dipendente,
                                      bool stampaContrattoLavoro, bool normativaSanMarino, bool risparmioInchiostro);

} // namespace vorkan::documents
