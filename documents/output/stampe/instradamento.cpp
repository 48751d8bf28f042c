/*
 * Maps the number of a print kind to the step that must precede it and to the name of the window
 * or print that carries it out. It is a pure lookup: nothing is opened, loaded or printed here,
 * and no state is kept between calls. Three small builders fill the result, one for windows, one
 * for plain steps and one for steps that also need an exam. Two further functions choose the
 * wording shown when the company or the visit is not found, again from the kind alone.
 */
#include "documents/output/stampe/instradamento.h"

namespace vorkan::documents {

namespace {

using P = PassoStampa;
using E = EsameStampa;

// The names given to these builders are string literals, which live as long as the program, so a
// result can hold the bare pointer. The compiler does not check their spelling against any class
// or print.
InstradamentoStampa Finestra(const char16_t *classe, bool tuttiCodici) { return {P::Finestra, classe, tuttiCodici}; }
// Leaves the all-codes flag and the exam at their defaults, so a step that needs an exam has to go
// through ConEsame.
InstradamentoStampa Passo(P passo, const char16_t *stampa) { return {passo, stampa}; }
// The false fills the all-codes flag, which comes before the exam in the initialiser and cannot be
// skipped.
InstradamentoStampa ConEsame(E esame, const char16_t *stampa) { return {P::VisitaEsame, stampa, false, esame}; }

} // namespace

// Grouped by step; the kinds, their captions and titles are the catalogue's.
InstradamentoStampa GetInstradamentoStampa(int tipo)
{
    // Each group of labels returns at once, so the order of the cases has no effect. A number
    // listed twice would not compile, but a number left out compiles and silently gets the empty
    // result at the end.
    switch (tipo) {
    // In this group the second argument is false for kinds 2, 3, 4 and 7 and true for the others.
    case 1: return Finestra(u"TF_StampaDocumentoGenericoDipendente", true);
    case 2: return Finestra(u"TF_StampaRelazione", false);
    case 3: return Finestra(u"TF_StampaProtocollo", false);
    // Kind 4 goes through the invoice window, where the choices are made; kind 85 is another
    // invoice print and takes the company step instead.
    case 4: return Finestra(u"TF_StampaFattura", false);
    case 7: return Finestra(u"TF_StampaAutocertificazioneTitoli", false);
    case 8: return Finestra(u"TF_StampaIdoneita", true);
    case 9: return Finestra(u"TF_StampaFrontespizioCartella", true);
    case 10: return Finestra(u"TF_StampaCartella", true);
    case 11: return Finestra(u"TF_StampaSpirometria", true);
    case 12: return Finestra(u"TF_StampaAudiometria", true);
    case 13: return Finestra(u"TF_StampaIdoneitaGenerica", true);
    case 14: return Finestra(u"TF_StampaCopertinaCartella", true);
    case 23: return Finestra(u"TF_ConsCartellaCessazioneIncarico", true);
    case 24: return Finestra(u"TF_ConsCartellaCessAttRisRapp", true);
    case 25: return Finestra(u"TF_VerbalePrelievoLiquidiBiologici", true);
    case 41: return Finestra(u"TF_StampaComunicazioneNonPresentazioneVisitaMedica", true);

    case 6: return Passo(P::Azienda, u"StampaIncaricoMedico");
    case 45: return Passo(P::Azienda, u"StampaRelazioneSanitaria");
    case 47: return Passo(P::Azienda, u"StampaRelazioneSanitariaVelmar");
    case 48: return Passo(P::Azienda, u"StampaAvvisoAppuntamentoDottore");
    case 49: return Passo(P::Azienda, u"StampaConvocazioneInStudio");
    case 50: return Passo(P::Azienda, u"StampaCambioMedico");
    case 51: return Passo(P::Azienda, u"StampaPrimoAppuntamentoNuovaAzienda");
    case 52: return Passo(P::Azienda, u"StampaAvvisoAppuntamentoInfermiere");
    case 53: return Passo(P::Azienda, u"StampaComunicazioneMultipla");
    case 56: return Passo(P::Azienda, u"StampaProtocolloSanitarioRsm");
    case 59: return Passo(P::Azienda, u"StampaModuloConsegna");
    case 60: return Passo(P::Azienda, u"StampaSopralluogo");
    case 61: return Passo(P::Azienda, u"StampaProtocolloSanitario");
    case 68: return Passo(P::Azienda, u"StampaComunicazioneGenericaAzienda");
    case 78: return Passo(P::Azienda, u"StampaAvvisoDipendentiAssenti");
    case 85: return Passo(P::Azienda, u"StampaFatturaPrototipo");
    case 96: return Passo(P::Azienda, u"StampaDeterminantiSalute");
    case 100: return Passo(P::Azienda, u"StampaLavoratoriSensibili");
    case 113: return Passo(P::Azienda, u"StampaModuloFirmaRicevutaIdoneita");

    case 18: return Passo(P::Visita, u"StampaComunicazioneMedicoCurante");
    // Kinds 21, 22 and 117 share one print, so the name alone does not tell them apart: whoever
    // runs it still needs the kind. The same holds wherever labels are stacked below.
    case 21:
    case 22:
    case 117: return Passo(P::Visita, u"StampaMaternita");
    case 28: return Passo(P::Visita, u"StampaCertificatoMalattiaProfessionale");
    case 33: return Passo(P::Visita, u"StampaDenunciaMalattiaProfessionale");
    case 37: return Passo(P::Visita, u"StampaCartellaSanitaria");
    // These three kinds run the fitness print directly on a visit, while kind 8 opens the window
    // TF_StampaIdoneita.
    case 38:
    case 66:
    case 114: return Passo(P::Visita, u"StampaIdoneita");
    case 42: return Passo(P::Visita, u"StampaEsamiIntegrativiGiudizio");
    case 43: return Passo(P::Visita, u"StampaFrontespizioA3");
    case 44: return Passo(P::Visita, u"StampaGiudizioIdoneita");
    case 54: return Passo(P::Visita, u"StampaTesserinoAntitetanica");
    case 57: return Passo(P::Visita, u"StampaRichiestaEsamiIntegrativi");
    case 71: return Passo(P::Visita, u"StampaInformativaFirmaElettronica");
    case 72: return Passo(P::Visita, u"StampaCartellaConIdoneita");
    case 73: return Passo(P::Visita, u"StampaNonIdoneitaRsm");
    case 74: return Passo(P::Visita, u"StampaCartellaConIdoneitaAuditC");
    case 75: return Passo(P::Visita, u"StampaInformativaLavoroMinorile");
    case 82: return Passo(P::Visita, u"StampaAudiometriaSchedaAudiologica");
    case 89: return Passo(P::Visita, u"StampaAddettiEmergenze");
    // The name StampaPrototipoVisita comes back under the exam step for kinds 99, 101, 102, 110
    // and 111. A print is therefore identified by step and name together, not by name alone.
    case 90:
    case 91:
    case 92:
    case 93:
    case 97:
    case 98:
    case 108:
    case 109: return Passo(P::Visita, u"StampaPrototipoVisita");
    case 103: return Passo(P::Visita, u"StampaIdoneitaProroga");
    case 118: return Passo(P::Visita, u"StampaCartellaRadiazioniIonizzanti");

    // The exam and the print vary independently: TestDroghe serves kinds 20, 69 and 99 with three
    // different prints, and StampaPrototipoVisita is used with three different exams.
    case 19: return ConEsame(E::Titmus, u"StampaTitmus");
    case 20: return ConEsame(E::TestDroghe, u"StampaTestDroghe");
    case 29:
    case 30: return ConEsame(E::Audit, u"StampaAudit");
    case 35: return ConEsame(E::VisMedDroghe, u"StampaVisitaSostanzeStupefacenti");
    case 36: return ConEsame(E::DisNasali, u"StampaQuestionarioDisturbiNasali");
    case 55: return ConEsame(E::Visiotest, u"StampaVisiotest");
    case 63:
    case 80: return ConEsame(E::QuestionarioVdt, u"StampaQuestionarioVdt");
    case 67:
    case 95: return ConEsame(E::Rachide, u"StampaRachide");
    case 69: return ConEsame(E::TestDroghe, u"StampaVerbalePrelievoConsenso");
    case 70: return ConEsame(E::ArtiSuperiori, u"StampaQuestionarioArtiSuperiori");
    case 81: return ConEsame(E::QuestionarioAge, u"StampaQuestionarioAge");
    case 83: return ConEsame(E::Vestibolare, u"StampaVestibolare");
    case 86: return ConEsame(E::QueLavNot, u"StampaQuestionarioLavoroNotturno");
    case 87: return ConEsame(E::QueMusSch, u"StampaQuestionarioMuscoloScheletrico");
    case 99: return ConEsame(E::TestDroghe, u"StampaPrototipoVisita");
    case 101:
    case 102: return ConEsame(E::Covid, u"StampaPrototipoVisita");
    case 110:
    case 111: return ConEsame(E::ToxAlc, u"StampaPrototipoVisita");

    // Kinds 15, 16 and 34 share the employee list and 26 and 27 the company list; 46 takes the
    // same step, but its name is an export.
    case 15:
    case 16:
    case 34: return Passo(P::Elenco, u"StampaElencoDipendenti");
    case 26:
    case 27: return Passo(P::Elenco, u"StampaElencoAziende");
    case 46: return Passo(P::Elenco, u"EsportaElencoSpirometrie");

    // The multiple prints are split over three steps, for models, RTF records and exams. Kind 94
    // shares the models step with the certificates but has a print of its own.
    case 39:
    case 40:
    case 65:
    case 88:
    case 115: return Passo(P::MultiplaModelli, u"StampaMultiplaCertificati");
    case 94: return Passo(P::MultiplaModelli, u"StampaMultiplaPrivacy");
    case 31:
    case 32:
    case 62: return Passo(P::MultiplaRtf, u"StampaMultiplaCartelleRtf");
    case 104:
    case 105:
    case 106:
    case 107: return Passo(P::MultiplaEsami, u"StampaMultiplaEsami");

    // No company, visit or exam step is named for these kinds. The names are not all prints: 76
    // converts documents and 77 opens a list.
    case 17: return Passo(P::Diretta, u"StampaOrganigramma");
    case 58: return Passo(P::Diretta, u"StampaElencoAccertamenti");
    case 64: return Passo(P::Diretta, u"StampaElencoVaccinazioniAntitetanica");
    case 76: return Passo(P::Diretta, u"ConvertiDocumentiInPdf");
    case 77: return Passo(P::Diretta, u"ApriElencoDipendenti");
    case 79: return Passo(P::Diretta, u"StampaElencoVaccinazioni");
    case 112: return Passo(P::Diretta, u"StampaPrototipoDipendente");

    // 5 is printed from the company window, 84 from the NIOSH window, 116 by the quote print.
    default: return {};
    }
}

// The two texts differ only in the final full stop, which kinds 56, 60 and 78 go without. The
// kind's step is not checked, so any other number gets the text with the stop.
const char16_t *MessaggioAziendaNonTrovata(int tipo)
{
    return tipo == 56 || tipo == 60 || tipo == 78 ? u"Azienda non trovata in archivio"
                                                  : u"Azienda non trovata in archivio.";
}

// Here the default is the other way round: the text has no full stop except for 21, 22 and 117,
// the kinds that share StampaMaternita. A new kind added to that print needs adding here too if
// its message is to match.
const char16_t *MessaggioVisitaNonTrovata(int tipo)
{
    return tipo == 21 || tipo == 22 || tipo == 117 ? u"Visita non trovata in archivio."
                                                   : u"Visita non trovata in archivio";
}

} // namespace vorkan::documents
