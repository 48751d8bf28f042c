#pragma once

// The annual health report (kind 2, "RELAZIONE SANITARIA") and its blocks: the company
// block, the departments with their job roles and visits, the company-wide summaries,
// the standard introduction and notes to the company.

#include "core/base/esito.h"
#include "documents/composer/rich/editor.h"

#include <QDate>
#include <QList>
#include <QStringList>

class QTextDocument;

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class ConteggioPatologie;
class ContestoComposizione;
class Editor;
class ListaConteggi;

// The check boxes of the health report's print window.
struct OpzioniRelazioneSanitaria {
    bool datiGeneraliAzienda = false;    // "Stampa dati generali azienda"
    bool etaMediaLavorativa = false;     // "Stampa anzianità media lavorativa per mansione"
    bool nominativiDipIdoneita = false;  // "Stampa nominativi dipendenti idonei / non idonei"
    bool noPresenzaStatiMorbosi = false; // "Stampa No presenza stati morbosi e Mal. Profes."
    bool logo = false;                   // "Stampa logo"
    bool rischi = false;                 // "Stampa i rischi"
    bool patologie = false;              // "Stampa riepilogo patologie dipendenti visitati"
    bool repartoLicenziati = false;      // "Stampa reparto licenziati"
    bool infMalProfAssenza = false;      // "Stampa infortuni, malattie prof., giorni assenza"
    bool nomiDipAttivi = false;          // "Stampa nominativi dipendenti attivi"
    bool risparmioInchiostro = false;    // "Risparmio inchiosto => No Grassetto"
    bool firmaAutografa = false;         // "Stampa immagine firma autografa"
    bool vaccinazioni = false;           // "Stampa elenco vaccinazioni"
};

// "Periodo relazione non impostato correttamente." when a date is missing or the end is
// before the start; nothing is written then. The period is read in one snapshot of the
// database, with the progress display open until the routine returns, however it ends.
// The warnings (missing hiring dates, the age bands) go to avvertimenti; employees
// counted under two job roles of a department are shown in one message at the end. A
// read that fails is the Esito; what was written so far stays.
[[nodiscard]] core::Esito ScriviRelazioneSanitaria(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                                                   const OpzioniRelazioneSanitaria &opzioni, const QDate &da,
                                                   const QDate &a, const QList<int> &stabilimenti,
                                                   QStringList &avvertimenti);
[[nodiscard]] core::Esito ScriviRelazioneSanitaria(QTextDocument &documento, records::TR_Azienda &azienda,
                                                   int tipoDocumento, const OpzioniRelazioneSanitaria &opzioni,
                                                   const QDate &da, const QDate &a, const QList<int> &stabilimenti,
                                                   QStringList &avvertimenti);
[[nodiscard]] core::Esito ScriviRelazioneSanitaria(QTextDocument &documento, records::TR_Azienda &azienda,
                                                   int tipoDocumento, const OpzioniRelazioneSanitaria &opzioni,
                                                   const QDate &da, const QDate &a, const QList<int> &stabilimenti,
                                                   QStringList &avvertimenti, ContestoComposizione &contesto);

// "AZIENDA:", name, address, the site(s) and the business activity in Georgia; then, with
// statistiche, the employee statistics.
[[nodiscard]] core::Esito ScriviDatiAziendaRelazione(Editor &editor, records::TR_Azienda &azienda,
                                                     const QList<int> &stabilimenti, const QDate &da, const QDate &a,
                                                     bool risparmioInchiostro, bool statistiche,
                                                     QStringList &avvertimenti);

// "      =========", "      Tipologie", "      =========" and a "di cui" line per visit
// type, in Courier New 8.
void ScriviTipologieVisite(const ListaConteggi &tipologie, Stile stile, Editor &editor);

// The standard texts of the report under VarianteRelazioneTestiStandard: the
// introduction after the letterhead and the notes to the company before the closing.
void ScriviIntroduzioneRelazione(Editor &editor, const records::TR_Azienda &azienda, bool risparmioInchiostro,
                                 const QDate &da, const QDate &a);
void ScriviComunicazioniAziendaRelazione(Editor &editor, bool risparmioInchiostro);

// The heading block (rulers of two blanks and 89 "*", "  Patologie" in Verdana 12 bold),
// then each group with a count: an empty line, its heading in Courier New 10 bold and its
// lines in Courier New 8. Justified.
void ScriviRiepilogoPatologie(Editor &editor, const ConteggioPatologie &conteggio, bool risparmioInchiostro);

// The counts of the surveilled, not surveilled and visited employees and the eight age
// bands from 16 to 79, in Courier New 10, referred to the period end. The warnings of the
// bands under 16 and 80 and over go to avvisi. A read that fails writes nothing.
core::Esito ScriviStatisticheDipendenti(Editor &editor, records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                        const QDate &da, const QDate &a, QStringList &avvisi, bool risparmioInchiostro);

} // namespace vorkan::documents
