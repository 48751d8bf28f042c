#pragma once

// The short fitness certificate of the visits other than the full medical visit, the
// drug-related checks included ("Idoneità per visite generiche").

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

class QTextDocument;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

struct OpzioniIdoneitaGenerica : OpzioniLettera {
    bool contratto = false;              // "Stampa contratto di lavoro"
    bool mansioniTossicologiche = false; // "Stampa mansioni inerenti controlli tossicologici"
    bool ricorso = false;                // "Inserisci Ricorso inidoneità"
    bool privacy = false;                // "Inserisci Informativa sulla Privacy"
};

inline const QString kIdoneitaGenericaNonIdoneo
    = u"Il giudizio della visita non è di idoneità: il certificato non viene composto."_qs;

// Appends the certificate of the visit. A visit whose stored judgement is other than
// fit is refused through the notifier, with nothing written (a success: nothing more to
// tell); one without a judgement is written. Fails as ApriLettera and InserisciFirma do.
[[nodiscard]] core::Esito ScriviIdoneitaGenerica(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                                 const OpzioniIdoneitaGenerica &opzioni);
[[nodiscard]] core::Esito ScriviIdoneitaGenerica(QTextDocument &documento, records::TR_Visita &visita,
                                                 int tipoDocumento, const OpzioniIdoneitaGenerica &opzioni,
                                                 ContestoComposizione &contesto);

} // namespace vorkan::documents
