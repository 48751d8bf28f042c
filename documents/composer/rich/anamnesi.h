#pragma once

// The family and personal anamnesis of the medical record.

namespace vorkan::records {
class TR_Dipendente;
}

namespace vorkan::documents {

class Editor;
class MembriVisita;

void ScriviAnamnesiFamiliare(Editor &editor, MembriVisita &membri, bool risparmioInchiostro);
// The physiological items (the women's for a woman), the narcotic substances, unless
// senzaStoria the history sections, the further notes and with conPresaVisione the
// worker's acknowledgement (written only with stampaPresaVisione).
void ScriviAnamnesiPersonale(Editor &editor, MembriVisita &membri, records::TR_Dipendente &dipendente, bool senzaStoria,
                             bool stampaPresaVisione, bool dataOdierna, bool normativaSanMarino,
                             bool risparmioInchiostro, bool conPresaVisione);

} // namespace vorkan::documents
