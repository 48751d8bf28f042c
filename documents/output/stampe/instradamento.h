#pragma once

namespace vorkan::documents {

// What the print dispatcher does for a document kind of the catalogue
// (core/identity/catalogodocumenti.h): the step it takes and the print that step ends in.
enum class PassoStampa {
    Nessuno,         // the kind is printed elsewhere, or nowhere
    Finestra,        // the print-option window of the kind, made and shown modally
    Azienda,         // the company loaded, then its print
    Visita,          // the visit loaded, then its print
    VisitaEsame,     // the visit and its exam row loaded, then the print
    Elenco,          // a print of the main window's list
    MultiplaModelli, // the certificate or privacy batch over a period, on templates
    MultiplaRtf,     // the batch of the rich-text print windows over a period
    MultiplaEsami,   // the exam batch over a period
    Diretta,         // a print that takes the codes as they are
};

// The exam lists the visit-and-exam step loads.
enum class EsameStampa {
    Nessuno,
    Titmus,
    TestDroghe,
    Audit,
    VisMedDroghe,
    DisNasali,
    Visiotest,
    QuestionarioVdt,
    Rachide,
    ArtiSuperiori,
    QuestionarioAge,
    Vestibolare,
    QueLavNot,
    QueMusSch,
    Covid,
    ToxAlc,
};

struct InstradamentoStampa {
    PassoStampa passo = PassoStampa::Nessuno;
    // The window, print, list or batch the step ends in, as its routine is named.
    const char16_t *stampa = u"";
    // A print-option window receives the department, employee and visit codes besides the
    // company's.
    bool tuttiCodici = false;
    EsameStampa esame = EsameStampa::Nessuno;
};

// The route of the kind; Nessuno for kinds without an action and outside 1 to 118.
InstradamentoStampa GetInstradamentoStampa(int tipo);

// The messages of a company or a visit that is not in the archive: most kinds end them
// with a full stop, a few do not.
const char16_t *MessaggioAziendaNonTrovata(int tipo);
const char16_t *MessaggioVisitaNonTrovata(int tipo);

} // namespace vorkan::documents
