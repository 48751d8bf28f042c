#pragma once

// The medical record of a visit ("cartella sanitaria e di rischio", kind 10): the full
// record of a preventive visit, the shorter one of a periodic or extraordinary visit.

#include "core/base/esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The record's options, as its print window gives them.
struct OpzioniCartella {
    QString annoCartella;                         // "Anno da inserire in stampa"
    QDate daDataAccertamenti;                     // integrative exams "Dal" (none when not set)
    QDate aDataAccertamenti;                      // "al"
    bool bustaConFinestrella = false;             // "Cartella in busta con finestrella"
    bool stampaContrattoLavoro = false;           // "Stampa contratto di lavoro"
    bool stampaNote = false;                      // "Stampa note della visita"
    bool stampaPresaVisione = false;              // "Stampa presa visione del lavoratore a metà cartella"
    bool stampaDatiIdoneita = false;              // "Stampa dati idoneità"
    bool stampaTrasmissioneIdoneita = false;      // "Stampa trasmissione di idoneità"
    bool dataOdierna = false;                     // "Proponi data di stampa odierna"
    bool normativaSanMarino = false;              // the practice setting IS_RSM, read by the caller
    bool stampaLogo = false;                      // "Stampa logo"
    bool risparmioInchiostro = false;             // "Risparmio inchiostro => No Grassetto"
    bool stampaDatiStabilimento = false;          // "Stampa Dati dello Stabilimento (sotto dati Azienda)"
    bool stampaFirmaAutografa = false;            // "Stampa immagine firma autografa"
    bool inserisciRicorso = false;                // "Inserisci Ricorso inidoneità"
    bool inserisciPrivacy = false;                // "Inserisci Informativa sulla Privacy"
    bool inserisciDichiarazioni = false;          // "Inserisci Dichiarazioni responsabilità dipendente"
    bool inserisciPromemoriaFineRapporto = false; // "Inserisci Promem. vis. fine rapporto Rischi Canc."
};

inline const QString kCartellaTipoVisitaNonValido =
    u"La visita medica non è nè Preventiva nè Periodica nè Straordinaria."_qs;

// Empties the document and writes the visit's medical record into it; the exams of the
// programme never performed go to avvertimenti. A visit that is neither preventive,
// periodic nor extraordinary leaves it empty after telling so through the notifier (the
// result is then a success: nothing more to tell). Fails, with the document empty, when
// the visit's employee or company cannot be loaded, and when a picture cannot be read
// (the record then ends where it stopped).
[[nodiscard]] core::Esito ScriviCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                         const OpzioniCartella &opzioni, QStringList &avvertimenti);
[[nodiscard]] core::Esito ScriviCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                         const OpzioniCartella &opzioni, QStringList &avvertimenti,
                                         ContestoComposizione &contesto);
// The same, appended to the editor.
[[nodiscard]] core::Esito ScriviCartella(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                         const OpzioniCartella &opzioni, QStringList &avvertimenti);

} // namespace vorkan::documents
