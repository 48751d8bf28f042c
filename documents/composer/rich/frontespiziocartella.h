#pragma once

// The front page of the paper medical record and the worker's general data, which the
// medical record writes too.

#include "core/base/esito.h"

#include <QDate>
#include <QString>

class QTextDocument;

namespace vorkan::records {
class TR_Azienda;
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The front page's options, as its print window gives them.
struct OpzioniFrontespizioCartella {
    QString motivoIstituzione;     // the chosen item's text (" - " and the free text for "altri motivi")
    bool firmaDatoreSostituita = false; // "Firma Datore sostituita da attestazione firmata"
    bool logo = false;                  // "Stampa logo"
    bool dataStampaDataVisita = false;  // "Data di stampa uguale Data Visita"
    bool dataStampaOdierna = false;     // "Data di stampa odierna"
    bool risparmioInchiostro = false;
    bool firmaAutografa = false;        // "Stampa immagine firma autografa"
    bool espostoAmianto = false;        // "Dipendente esposto a rischio amianto"
};

// The statement that the printed record conforms to the computerised one.
inline const QString kConformita = u"Il presente documento costituisce stampa conforme della cartella sanitaria e di "
                                   "rischio informatizzata ai sensi dell'art. 25 comma 1 lettera c e dell'art. 53 commi "
                                   "1, 2 e 4 del D.Lgs. 81/2008 e successive modifiche e del D.Lgs. 241/2000, nel "
                                   "rispetto delle norme ivi previste per l'informatizzazione della documentazione "
                                   "sanitaria."_qs;

// Appends the front page of the visit. Fails, writing nothing, when the visit's employee
// or company cannot be loaded, and when a picture cannot be read (the page then ends
// where it stopped). A department without its site writes the site's values empty.
[[nodiscard]] core::Esito ScriviFrontespizioCartella(QTextDocument &documento, records::TR_Visita &visita,
                                                     int tipoDocumento, const OpzioniFrontespizioCartella &opzioni,
                                                     ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviFrontespizioCartella(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                                     const OpzioniFrontespizioCartella &opzioni);

// "Dati  Generali": with conDitta the company line first, then the worker's identity and
// the domicile of the history record valid at dataVisita.
void ScriviDatiGenerali(Editor &editor, records::TR_Azienda &azienda, records::TR_Dipendente &dipendente,
                        bool conDitta, bool risparmioInchiostro, const QDate &dataVisita);

} // namespace vorkan::documents
