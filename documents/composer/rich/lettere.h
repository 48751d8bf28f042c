#pragma once

// The letters about one employee written from a visit: the letter frame and the
// place-and-date line they share, and the generic letter, the non-attendance notice,
// the letter to the general practitioner and the maternity opinion.

#include "core/base/esito.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"

#include <QDate>

#include <memory>

class QTextDocument;

namespace vorkan::records {
class TR_Azienda;
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The options of every letter's print window.
struct OpzioniLettera {
    bool comuneEmissioneDottoreStudio = false; // "Comune di emissione dottore/studio"
    bool stampaLogo = false;                   // "Stampa logo"
    bool risparmioInchiostro = false;          // "Risparmio inchiosto => No Grassetto"
    bool stampaFirmaAutografa = false;         // "Stampa immagine firma autografa"
};

// What a letter reads once: its style sets, the San Marino flag and the visit's records.
struct CorniceLettera {
    StiliCarattere stili;
    bool sanMarino = false;
    std::unique_ptr<records::TR_Azienda> azienda;
    std::unique_ptr<records::TR_Dipendente> dipendente;
    CorniceLettera();
    ~CorniceLettera();
};

// The 88 blanks that put the addressee on the right.
inline const QString kRientroIndirizzo = Spazi(88);

// Loads the visit's company and employee, then writes the logo (with the option) and the
// letterhead of that kind with the doctor's data and the closing blank lines (and the
// other letterhead options given). Fails, writing nothing, when the company or the
// employee cannot be loaded, and when the logo cannot be read.
[[nodiscard]] core::Esito ApriLettera(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                      const OpzioniLettera &opzioni, CorniceLettera &cornice,
                                      OpzioniIntestazione intestazione = {});
// The visit's doctor's name lines (with the title line when asked) and, with the option,
// the signature picture.
[[nodiscard]] core::Esito ChiudiLettera(Editor &editor, records::TR_Visita &visita, const CorniceLettera &cornice,
                                        bool stampaTitolo, const OpzioniLettera &opzioni);
// "<town>, lì dd/mm/yyyy": the owner's town with comuneDottore, else the employee's
// workplace town; at least interlinea points between lines.
void RigaLuogoData(Editor &editor, const CorniceLettera &cornice, bool comuneDottore, const QDate &data,
                   int interlinea = 0);

// Each appends its letter for the visit; each fails as ApriLettera and InserisciFirma do.
[[nodiscard]] core::Esito ScriviDocumentoGenericoDipendente(Editor &editor, records::TR_Visita &visita,
                                                            int tipoDocumento, const OpzioniLettera &opzioni);
[[nodiscard]] core::Esito ScriviComunicazioneNonPresentazione(Editor &editor, records::TR_Visita &visita,
                                                              int tipoDocumento, const OpzioniLettera &opzioni);
// With ricevuta, the worker's receipt after the signature.
[[nodiscard]] core::Esito ScriviComunicazioneMedicoCurante(Editor &editor, records::TR_Visita &visita,
                                                           int tipoDocumento, const OpzioniLettera &opzioni,
                                                           bool ricevuta);
[[nodiscard]] core::Esito ScriviMaternita(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                          const OpzioniLettera &opzioni);

// The same, appended to the document.
[[nodiscard]] core::Esito ScriviDocumentoGenericoDipendente(QTextDocument &documento, records::TR_Visita &visita,
                                                            int tipoDocumento, const OpzioniLettera &opzioni,
                                                            ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviComunicazioneNonPresentazione(QTextDocument &documento, records::TR_Visita &visita,
                                                              int tipoDocumento, const OpzioniLettera &opzioni,
                                                              ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviComunicazioneMedicoCurante(QTextDocument &documento, records::TR_Visita &visita,
                                                           int tipoDocumento, const OpzioniLettera &opzioni,
                                                           bool ricevuta, ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviMaternita(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                          const OpzioniLettera &opzioni, ContestoComposizione &contesto);

} // namespace vorkan::documents
