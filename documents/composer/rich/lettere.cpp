/*
 * Writes four letters about one employee, starting from a visit record. Each writer takes the same
 * path: ApriLettera fills a CorniceLettera with the styles, the San Marino flag and the loaded
 * records and writes the letterhead, the body is appended to the Editor run by run, and
 * ChiudiLettera adds the doctor's lines and signature. The frame must be opened first, because the
 * body and RigaLuogoData read the company and employee through its pointers. A run written with
 * aCapo false leaves its paragraph open for the next one, so the order of calls is the order of
 * the words. The overloads taking a QTextDocument wrap the Editor ones in ComponiDocumento.
 */
#include "documents/composer/rich/lettere.h"

#include "core/base/conversioni.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

// Printed literally in the generic letter and in the letter to the practitioner, where the body
// has still to be typed in.
const QString kTestoDaAggiungere = u"< AGGIUNGERE IL TESTO DEL DOCUMENTO >"_qs;

// Fixes face, colour, alignment and size 11 for the address blocks, so callers choose just the
// style and whether the line ends here. With aCapo false the next run continues on the same line.
void Georgia(Editor &e, const QString &testo, Stile stile, bool aCapo)
{
    ScriviRiga(e, testo, stile, u"Georgia"_qs, Qt::black, aCapo, J, 11);
}

// The employee's identity, residence, hiring and job in one paragraph of runs, the values
// bold; the notice's wording (lower-case title, sexed hiring, trimmed job, no company)
// with avviso.
void ScriviPersona(Editor &e, const CorniceLettera &c, records::TR_Visita &visita, bool avviso, int interlinea)
{
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    // Residence, contract type and job come from the history row valid on the visit's date, so a
    // letter printed later still shows the situation of that day. Name, birth, tax code and hiring
    // date come from the employee record itself.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
    // Just the value 2 selects the feminine wording; any other value, an unset one included, gives
    // the masculine.
    const bool donna = d.GetSessoMF() == 2;
    // Both helpers pass aCapo false, so the whole description stays one open paragraph. The caller
    // adds the closing punctuation and ends the line.
    const auto testo = [&](const QString &t) { RigaVerdana(e, t, s.StileNormale, false, 9, interlinea); };
    const auto valore = [&](const QString &t) { RigaVerdana(e, t, s.StileGrassetto, false, 9, interlinea); };
    // Lower case with avviso because the notice has already begun the sentence with "Con la
    // presente si comunica che ".
    if (avviso)
        testo(donna ? u"la signora "_qs : u"il signor "_qs);
    else
        testo(donna ? u"La signora "_qs : u"Il signor "_qs);
    valore(d.GetNOM_DIP());
    testo(donna ? u" nata il "_qs : u" nato il "_qs);
    valore(DataDocumento(d.GetDAT_NAS()));
    testo(u" a "_qs);
    valore(d.GetCOM_NAS());
    testo(u" ("_qs);
    valore(d.GetPRO_NAS());
    testo(u")"_qs);
    testo(u' ' + core::GetEtichettaCodiceFiscale(c.sanMarino, false, false) + u':');
    valore(d.GetCOD_FIS());
    testo(u", residente a "_qs);
    valore(storico->GetCOM_DIP());
    testo(u" in "_qs);
    valore(storico->GetIND_DIP());
    // The notice agrees the participle with the sex, while the generic letter prints "assunto/a"
    // for everyone.
    if (avviso)
        testo(donna ? u", assunta il "_qs : u", assunto il "_qs);
    else
        testo(u", assunto/a il "_qs);
    valore(DataDocumento(d.GetDAT_ASS()));
    // The notice is addressed to the company itself, so naming the employer again is left to the
    // generic letter.
    if (!avviso) {
        testo(u" presso la ditta "_qs);
        valore(c.azienda->GetNOM_AZI());
    }
    testo(u" con tipo di rapporto "_qs);
    // The suffix is taken from the same history row as the contract type, so the two describe the
    // same date.
    valore(DescrizioneVoce(storico->GetTipoLavoro()) + SuffissoContrattoAtipico(*storico));
    testo(u" e mansione "_qs);
    const QString mansione = DescrizioneVoce(storico->GetMansione());
    // The notice writes a comma straight after this value, so a job stored as "Saldatore " must
    // lose its blank to read "Saldatore,".
    valore(avviso ? mansione.trimmed() : mansione);
}

} // namespace

// Constructor and destructor are defined here because the header just forward-declares TR_Azienda
// and TR_Dipendente. The unique_ptr members need the complete types, included above, to delete
// them; defaulting these in the header would break files that include nothing else.
CorniceLettera::CorniceLettera() = default;
CorniceLettera::~CorniceLettera() = default;

// Fills cornice as an output, so a caller must stop on failure: the record pointers may then be
// null. The letterhead options come by value, which lets the function force some of them without
// changing the caller's copy.
core::Esito ApriLettera(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniLettera &o,
                        CorniceLettera &cornice, OpzioniIntestazione intestazione)
{
    cornice.stili = ImpostaStiliCarattere(o.risparmioInchiostro);
    cornice.sanMarino = e.Contesto().SanMarino();
    core::Database *db = records::DatabaseDi(visita);
    // Loading stays ahead of the first write, so a visit whose records are missing does not leave
    // a logo or letterhead behind.
    if (core::Esito caricati = CaricaDipendenteAziendaVisita(db, visita, cornice.dipendente, cornice.azienda); !caricati)
        return caricati;
    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    // These two are set whatever the caller passed; the other letterhead options go through
    // unchanged.
    intestazione.stampaDatiMedico = true;
    intestazione.righeVuoteFinali = true;
    ScriviIntestazione(e, tipoDocumento, intestazione);
    return core::Esito::riuscito();
}

// The name lines come first and the picture goes beneath them. Without the option the result is
// success, so callers can return it directly as the outcome of the whole letter.
core::Esito ChiudiLettera(Editor &e, records::TR_Visita &visita, const CorniceLettera &cornice, bool stampaTitolo,
                          const OpzioniLettera &o)
{
    ScriviFirmaMedicoVisita(e, cornice.sanMarino, stampaTitolo, o.risparmioInchiostro, visita);
    return o.stampaFirmaAutografa ? InserisciFirma(e, visita) : core::Esito::riuscito();
}

void RigaLuogoData(Editor &e, const CorniceLettera &cornice, bool comuneDottore, const QDate &data, int interlinea)
{
    // The owner's town comes from the settings and needs no record, whereas the other choice reads
    // the employee, so the frame must have been opened successfully.
    const QString comune
        = comuneDottore ? e.Contesto().Impostazioni().Titolare().comune : cornice.dipendente->GetComuneSede();
    RigaVerdana(e, comune + u", lì "_qs + DataDocumento(data), cornice.stili.StileNormale, true, 9, interlinea);
}

core::Esito ScriviDocumentoGenericoDipendente(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                              const OpzioniLettera &o)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    RigheVuote(e, 5);
    // The indent is a separate run in normal style that keeps the line open, so the bold italic
    // applies to the name alone.
    Georgia(e, kRientroIndirizzo, s.StileNormale, false);
    Georgia(e, c.dipendente->GetNOM_DIP(), s.StileGrassettoCorsivo, true);
    ScriviValoreRientrato(e, c.azienda->GetNOM_AZI(), kRientroIndirizzo, o.risparmioInchiostro);
    RigheVuote(e, 5);
    ScriviPersona(e, c, visita, false, 0);
    // Ends the paragraph ScriviPersona left open. This run asks for a line spacing of 20, while
    // the runs before it ask for none.
    RigaVerdana(e, u"."_qs, s.StileNormale, true, 9, 20);
    RigheVuote(e, 2);
    RigaVerdana(e, kTestoDaAggiungere, s.StileNormale, true);
    RigheVuote(e, 5);
    // Dated with the day of printing, not with the visit's date.
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    RigheVuote(e);
    // The false leaves out the doctor's title line, which the non-attendance notice and the
    // maternity opinion do print.
    return ChiudiLettera(e, visita, c, false, o);
}

core::Esito ScriviComunicazioneNonPresentazione(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                                const OpzioniLettera &o)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Azienda &a = *c.azienda;
    RigheVuote(e, 5);
    Georgia(e, kRientroIndirizzo + u"Spett.le Ditta"_qs, s.StileCorsivo, true);
    ScriviValoreRientrato(e, a.GetNOM_AZI(), kRientroIndirizzo, o.risparmioInchiostro);
    Georgia(e, kRientroIndirizzo + a.GetIND_LEG(), s.StileCorsivo, true);
    Georgia(e, kRientroIndirizzo + a.GetCAP_LEG() + u' ' + a.GetCOM_LEG() + u" ("_qs + a.GetPRO_LEG() + u')',
            s.StileCorsivo, true);
    RigheVuote(e, 4);
    // Passed to each call from here to the place-and-date line, so the runs that make up one
    // paragraph all ask for the same spacing.
    constexpr int kInterlinea = 15;
    RigaVerdana(e, u"Con la presente si comunica che "_qs, s.StileNormale, false, 9, kInterlinea);
    ScriviPersona(e, c, visita, true, kInterlinea);
    RigaVerdana(e, u","_qs, s.StileNormale, false, 9, kInterlinea);
    RigaVerdana(e, u" in data "_qs, s.StileNormale, false, 9, kInterlinea);
    // The missed appointment is dated today, not with the visit's date, and the closing sentence
    // says "data odierna". The text is therefore right just when the notice is composed on the day
    // of the absence.
    RigaVerdana(e, DataDocumento(core::Oggi()), s.StileGrassetto, false, 9, kInterlinea);
    RigheVuote(e, 2, kInterlinea);
    ScriviRiga(e, u"NON SI E' PRESENTATO ALLA VISITA MEDICA"_qs, s.StileGrassettoSottolineato, u"Verdana"_qs,
               Qt::black, true, C, 9, kInterlinea);
    RigheVuote(e, 1, kInterlinea);
    RigaVerdana(e, u"prevista per la data odierna in base al protocollo sanitario."_qs, s.StileNormale, true, 9,
                kInterlinea);
    RigheVuote(e, 3, kInterlinea);
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi(), kInterlinea);
    RigheVuote(e, 2, kInterlinea);
    return ChiudiLettera(e, visita, c, true, o);
}

core::Esito ScriviComunicazioneMedicoCurante(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                             const OpzioniLettera &o, bool ricevuta)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    // The practitioner's name and address belong to the history row, so the letter goes to the
    // doctor recorded for the employee on the visit's date.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
    const auto testo = [&](const QString &t, bool aCapo = false, int interlinea = 0) {
        RigaVerdana(e, t, s.StileNormale, aCapo, 9, interlinea);
    };
    // Values are bold and one point larger than the words around them, 10 against 9.
    const auto valore = [&](const QString &t, bool aCapo = false) { RigaVerdana(e, t, s.StileGrassetto, aCapo, 10); };
    RigheVuote(e, 2);
    Georgia(e, kRientroIndirizzo + u"Alla cortese attenzione"_qs, s.StileNormale, true);
    Georgia(e, kRientroIndirizzo + u"Dott."_qs, s.StileGrassetto, false);
    Georgia(e, storico->GetMED_CUR(), s.StileGrassetto, true);
    Georgia(e, kRientroIndirizzo + storico->GetMED_VIA(), s.StileGrassetto, true);
    const QString provincia = storico->GetMED_PRV();
    // The parentheses appear just when a province is recorded: "Rimini" with "RN" gives "Rimini
    // (RN)", and with an empty province plain "Rimini".
    Georgia(e, kRientroIndirizzo + storico->GetMED_COM() + (provincia.isEmpty() ? QString() : u" ("_qs + provincia + u')'),
            s.StileGrassetto, false);
    RigheVuote(e, 4);
    testo(u"Oggetto: "_qs);
    testo(u"Comunicazione inerente il paziente "_qs);
    valore(d.GetNOM_DIP(), true);
    // The 16 blanks set the second line of the subject in from the margin, under the text that
    // follows "Oggetto: ".
    testo(Spazi(16) + u"nato a "_qs);
    valore(d.GetCOM_NAS());
    testo(u" ("_qs);
    valore(d.GetPRO_NAS());
    testo(u")"_qs);
    testo(u" il "_qs);
    valore(DataDocumento(d.GetDAT_NAS()));
    testo(u' ' + core::GetEtichettaCodiceFiscale(c.sanMarino, false, false) + u':');
    valore(d.GetCOD_FIS(), true);
    RigheVuote(e, 4);
    testo(u"In occasione della visita medica di idoneità del "_qs);
    // The sentence cites the visit's own date, while the place-and-date line further down carries
    // today's.
    valore(DataDocumento(visita.GetDAT_VIS()));
    testo(u", ai sensi del D.Lgs. 81/2008, si comunica che:"_qs, true, 15);
    RigheVuote(e);
    testo(kTestoDaAggiungere, true);
    RigheVuote(e, 3);
    testo(u"Cordialmente, Dr. "_qs + visita.GetFIRMA(), true);
    RigheVuote(e, 3);
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    RigheVuote(e);
    // One exit serves two cases: a failed signature returns its error, and a letter without
    // receipt returns the success already obtained. The receipt is written after this point
    // because it belongs below the doctor's signature.
    if (core::Esito esito = ChiudiLettera(e, visita, c, false, o); !esito || !ricevuta)
        return esito;
    RigheVuote(e, 2);
    // The line breaks inside the string set the rule of 116 hyphens some lines below the sentence,
    // leaving space between them.
    testo(u"Riceve il lavoratore e si impegna a consegnare la presente comunicazione al medico curante"_qs
              + u"\r\n\r\n\r\n\r\n"_qs + QString(116, u'-'),
          true);
    RigheVuote(e, 2);
    return core::Esito::riuscito();
}

core::Esito ScriviMaternita(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniLettera &o)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    records::TR_Azienda &a = *c.azienda;
    // This letter does not use ScriviPersona: its wording is feminine throughout, and its runs are
    // size 10 with a spacing of 25.
    constexpr int kInterlinea = 25;
    const auto testo = [&](const QString &t, bool aCapo = false) {
        RigaVerdana(e, t, s.StileNormale, aCapo, 10, kInterlinea);
    };
    const auto valore = [&](const QString &t) { RigaVerdana(e, t, s.StileGrassetto, false, 10, kInterlinea); };
    RigheVuote(e, 5);
    testo(u"Presa visione del certificato redatto dal Medico Specialista Ginecologo e dall'analisi della tipologia "
          "della mansione svolta dall'interessata, ritengo che la Sig.ra "_qs);
    valore(d.GetNOM_DIP());
    testo(u" nata a "_qs);
    valore(d.GetCOM_NAS());
    testo(u" il "_qs);
    // An unset birth date stays empty rather than showing the zero date.
    valore(DataDocumento(d.GetDAT_NAS()));
    testo(u" dipendente della Ditta "_qs);
    valore(a.GetNOM_AZI());
    testo(u" con sede a "_qs);
    valore(a.GetCOM_LEG());
    testo(u" ("_qs);
    valore(a.GetPRO_LEG());
    testo(u") "_qs);
    valore(a.GetIND_LEG());
    testo(u", con mansione di "_qs);
    // The job is read from the visit itself, not from the employee's history row as in the letters
    // built on ScriviPersona.
    valore(DescrizioneVoce(visita.GetMansione()));
    testo(u" possa, allo stato attuale, proseguire l'attività lavorativa fino ad un mese prima della data presunta "
          "del parto in quanto ciò non arreca pregiudizio alla salute della gestante e del nascituro."_qs,
          true);
    RigheVuote(e, 6);
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    return ChiudiLettera(e, visita, c, true, o);
}

// Opens the editor on the document and hands over to the overload taking an Editor, chosen by the
// type of the first argument. The lambda captures by reference, and its outcome becomes the result
// of the call.
core::Esito ScriviDocumentoGenericoDipendente(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                              const OpzioniLettera &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviDocumentoGenericoDipendente(editor, visita, tipoDocumento, opzioni);
    });
}

core::Esito ScriviComunicazioneNonPresentazione(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                                const OpzioniLettera &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) { return ScriviComunicazioneNonPresentazione(editor, visita, tipoDocumento, opzioni); });
}

// The receipt choice travels beside the options because it concerns this letter alone and is not a
// field of OpzioniLettera.
core::Esito ScriviComunicazioneMedicoCurante(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                             const OpzioniLettera &opzioni, bool ricevuta,
                                             ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) { return ScriviComunicazioneMedicoCurante(editor, visita, tipoDocumento, opzioni, ricevuta); });
}

core::Esito ScriviMaternita(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                            const OpzioniLettera &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) { return ScriviMaternita(editor, visita, tipoDocumento, opzioni); });
}

} // namespace vorkan::documents
