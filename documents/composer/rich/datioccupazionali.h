#pragma once

// The medical record's sections on the worker's job: the occupational data of the visit
// and the work history of its previous jobs.

namespace vorkan::records {
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class Editor;

// "Dati  Occupazionali": the job role of the history record at the visit date, with
// stampaContrattoLavoro its contract, then the visit's risks (no exposure time under the
// San Marino rules) and protections.
void ScriviDatiOccupazionali(Editor &editor, records::TR_Visita &visita, records::TR_Dipendente &dipendente,
                             bool stampaContrattoLavoro, bool normativaSanMarino, bool risparmioInchiostro);
// "Anamnesi  Lavorativa": the visit's previous jobs, then the previous exposures.
void ScriviAnamnesiLavorativa(Editor &editor, records::TR_Visita &visita, bool risparmioInchiostro);

} // namespace vorkan::documents
