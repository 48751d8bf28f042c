#pragma once

// The fitness certificate ("CERTIFICATO DI IDONEITA'", kinds 8 and 31), its judgement
// block, which the medical record writes too, and its small paragraphs.

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

class QTextDocument;

namespace vorkan::records {
class TR_Azienda;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The certificate's options, in the order of its print window's check boxes.
struct OpzioniCertificatoIdoneita {
    bool consensoPrivacy = false;         // "Inserisci Informativa sulla Privacy"
    bool ricorso = false;                 // "Inserisci Ricorso inidoneità"
    bool dichiarazioniDipendente = false; // "Inserisci Dichiarazioni responsabilità dipendente"
    bool contratto = false;               // "Stampa contratto di lavoro"
    bool prossimaVisita = false;          // "Stampa frase "Da sottoporre a nuova visita medica ...""
    bool dataVisita = false;              // "Data di stampa dell'Idoneità": the visit's date, not today
    bool accertamentiProtocollo = false;  // "Stampa "previa esecuzione accertamenti previsti dal P.S.""
    bool comuneDottore = false;           // "Comune di emissione dottore/studio"
    bool logo = false;                    // "Stampa logo"
    bool dataConsegna = false;            // "Stampa "Data consegna""
    bool controlliTossicologici = false;  // "Stampa "Idoneità alla mansione attinente controlli tossicol.""
    bool nessunaPatologia = false;        // "Non rilevabili patologie correlabili con l'attività lavorativa"
    bool accertamentiPeriodici = false;   // "Informativa accertamenti periodici ad esclusione patologie"
    bool risparmioInchiostro = false;     // "Risparmio inchiosto => No Grassetto"
    bool firmaDatore = false;             // "Stampa "Firma datore di lavoro""
    bool promemoriaFineRapporto = false;  // "Stampa "Promemoria vis. fine rapporto per Ris.Chim.Canc.""
    bool datiStabilimento = false;        // "Stampa Dati dello Stabilimento (sotto dati Azienda)"
    bool firmaAutografa = false;          // "Stampa immagine firma autografa"
    bool rischiSuUnaRiga = false;         // "Stampa Rischi su una sola riga"
    bool trasmissione = false;            // the transmission sections (off from the window)
};

// Appends the visit's certificate of that kind; the exams of the programme that were
// never performed go to avvisi. Fails only when a picture cannot be read: the
// document then ends where it stopped. A company or employee that cannot be loaded
// leaves its values empty.
[[nodiscard]] core::Esito ScriviCertificatoIdoneita(QTextDocument &documento, records::TR_Visita &visita,
                                                    int tipoDocumento, const OpzioniCertificatoIdoneita &opzioni,
                                                    QStringList &avvisi);
[[nodiscard]] core::Esito ScriviCertificatoIdoneita(QTextDocument &documento, records::TR_Visita &visita,
                                                    int tipoDocumento, const OpzioniCertificatoIdoneita &opzioni,
                                                    QStringList &avvisi, ContestoComposizione &contesto);
[[nodiscard]] core::Esito ScriviCertificatoIdoneita(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                                    const OpzioniCertificatoIdoneita &opzioni, QStringList &avvisi);

// The judgement block (see the certificate and the medical record).
struct OpzioniGiudizio {
    bool conTitolo = false;
    bool siRitiene = false;
    bool conSeguito = false;
    bool femminile = false;
    bool dataOdierna = false;
    bool normativaSanMarino = false;
    bool risparmioInchiostro = false;
    bool dataGiudizio = false;
    bool conRicorso = false;
    bool conConsenso = false;
    bool conDichiarazioni = false;
    bool conPromemoria = false;
};
void GiudizioIdoneita(Editor &editor, records::TR_Visita &visita, const OpzioniGiudizio &opzioni);

// The small paragraphs.
void ScriviDataStampa(Editor &editor, bool risparmioInchiostro, bool dataOdierna);
void ScriviRicorso(Editor &editor, bool normativaSanMarino, bool risparmioInchiostro);
void ScriviFirmeLavoratoreMedico(Editor &editor, bool chiudiParagrafo, bool medicoDelLavoro, bool risparmioInchiostro,
                                 records::TR_Visita &visita);
void ScriviFirmeLavoratoreMedico(Editor &editor, bool chiudiParagrafo, bool medicoDelLavoro, bool risparmioInchiostro,
                                 records::TR_Azienda &azienda);
void ScriviConsensoPrivacy(Editor &editor, records::TR_Azienda &azienda, bool normativaSanMarino,
                           bool risparmioInchiostro);
// The company's doctors as the consent names them: " i Dott. " and both names, else the
// article given for a woman (the documents word it apart) or " il ", and the titled name.
QString ClausolaDottoriConsenso(records::TR_Azienda &azienda, const QString &articoloDottoressa);
void ScriviDichiarazioniLavoratore(Editor &editor, bool normativaSanMarino, bool risparmioInchiostro);
void ScriviPromemoriaFineRapporto(Editor &editor, bool risparmioInchiostro);

} // namespace vorkan::documents
