#pragma once

// The documents about an employee's medical record: its cover sheet, the hand-over to
// the employer when the doctor's appointment ends, and the forwarding when the business
// ends or the employment is terminated.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

class QTextDocument;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The event of the forwarding letter, from its window's radio buttons.
struct EventoConsegnaCartella {
    bool cessazioneAttivita = false;  // "Cessazione attività dell'azienda"
    bool risoluzioneRapporto = false; // "Risoluzione del rapporto di lavoro"
};

// Each appends its document for the visit; each fails as ApriLettera and InserisciFirma
// do. The cover takes only the logo and ink-saving options.
[[nodiscard]] core::Esito ScriviCopertinaCartella(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                                  const OpzioniLettera &opzioni);
[[nodiscard]] core::Esito ScriviConsCartellaCessazioneIncarico(Editor &editor, records::TR_Visita &visita,
                                                               int tipoDocumento, const OpzioniLettera &opzioni);
// Under VarianteConsegnaCopiaCartellaAlLavoratore the letter hands the worker a copy and
// ends with the employer's signature line.
[[nodiscard]] core::Esito ScriviConsCartellaCessAttRisRapp(Editor &editor, records::TR_Visita &visita,
                                                           int tipoDocumento, const OpzioniLettera &opzioni,
                                                           const EventoConsegnaCartella &evento);

[[nodiscard]] core::Esito ScriviCopertinaCartella(QTextDocument &documento, records::TR_Visita &visita,
                                                  int tipoDocumento, const OpzioniLettera &opzioni,
                                                  ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviConsCartellaCessazioneIncarico(QTextDocument &documento, records::TR_Visita &visita,
                                                               int tipoDocumento, const OpzioniLettera &opzioni,
                                                               ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviConsCartellaCessAttRisRapp(QTextDocument &documento, records::TR_Visita &visita,
                                                           int tipoDocumento, const OpzioniLettera &opzioni,
                                                           const EventoConsegnaCartella &evento,
                                                           ContestoComposizione &contesto);

} // namespace vorkan::documents
