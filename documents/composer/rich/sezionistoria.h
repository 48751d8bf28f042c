#pragma once

// The medical record's health-history sections: vaccinations, allergies, accidents,
// occupational diseases, invalidity, concurrent exposure, the further notes, the worker's
// acknowledgement and the intercurrent anamnesis of periodic visits.

namespace vorkan::documents {

class Editor;
class MembriVisita;

void ScriviVaccinazioni(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// The flags come from the visit's own personal anamnesis.
void ScriviAllergie(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// Each description in pieces of 40 characters, the first after the date.
void ScriviInfortuni(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
void ScriviMalattieProfessionali(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
void ScriviInvalidita(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
void ScriviContemporaneaEsposizione(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// The six sections above, in that order.
void ScriviSezioniStoria(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// "Altre notizie utili ai fini anamnestici lavorativi": the pathological anamnesis.
void ScriviAltreNotizieUtili(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// "Per presa visione" with the date and signature line; nothing unless stampa.
void ScriviPresaVisioneLavoratore(Editor &editor, bool stampa, bool dataOdierna, bool risparmioInchiostro);
// "Anamnesi intercorrente / Raccordo anamnestico" with the history sections, with
// stampaPatologieAttuali the current pathologies, the acknowledgement and with
// stampaVariazioneProtocollo the programme's changes since the visit of comparison.
void ScriviAnamnesiIntercorrente(Editor &editor, MembriVisita &membri, bool stampaPresaVisione, bool dataOdierna,
                                 bool stampaVariazioneProtocollo, bool risparmioInchiostro,
                                 bool stampaPatologieAttuali);

} // namespace vorkan::documents
