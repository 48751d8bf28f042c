#pragma once

// The report of a visit's audiometry: the patient, the test conditions, the audiogram and
// the table of hearing thresholds, the result, the diagnosis and the doctor's signature.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

#include <QString>

class QTextDocument;

namespace vorkan::core {
class RendererAudiogramma;
}
namespace vorkan::records {
class TR_Vis_Audio;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The options of the audiometry report's print window.
struct OpzioniAudiometria : OpzioniLettera {
    bool grafico = false; // "Inserisci il grafico"
    bool valori = false;  // "Inserisci i valori"
};

// The condition texts of the report: "Sì, Destra e Sinistra", "Sì, Sinistra", "No" (the
// no-wax flag wins), "" for none; the rest's "Sì (12 ore)", "No" or "".
QString TestoTappoCerume(const records::TR_Vis_Audio &audio);
QString TestoRiposoAcustico(const records::TR_Vis_Audio &audio);

// Appends the report. With grafico the renderer, built by the caller around the visit's
// audiometry record, draws the audiogram; its file is loaded into the document and
// deleted before this returns. Fails as ApriLettera and InserisciFirma do.
[[nodiscard]] core::Esito ScriviAudiometria(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                            const OpzioniAudiometria &opzioni, core::RendererAudiogramma &renderer);
[[nodiscard]] core::Esito ScriviAudiometria(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                            const OpzioniAudiometria &opzioni, core::RendererAudiogramma &renderer,
                                            ContestoComposizione &contesto);

} // namespace vorkan::documents
