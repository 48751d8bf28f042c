/*
 * Composes the certificate of fitness sent to the employer, and supplies the judgement, signature,
 * consent, appeal and declaration blocks that the medical record uses too. The certificate's
 * overloads lead from a bare document, through a context, to the editor version that writes
 * everything in order. That version takes the San Marino rules from the context, whereas the
 * shared blocks are told by a parameter or option, so each caller must pass the value on. Text is
 * built from runs: one written with aCapo false leaves its paragraph open for the next, and an
 * empty line after it first has to end that paragraph.
 */
#include "documents/composer/rich/certificato.h"

#include "core/base/conversioni.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/identity/interruttori_installazione.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/sezionivisita.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testogiudizio.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

const QString kVerdanaCertificato = u"Verdana"_qs;
const QString kGeorgiaCertificato = u"Georgia"_qs;
// Shared by the address lines written here and by the helpers for company name and plant; they
// must all get the same indent to line up in the window.
const QString kRientroIndirizzoCertificato = QString(88, u' ');

// The certificate's default run: Verdana 9, justified.
void Testo(Editor &e, const QString &testo, Stile stile, bool aCapo, int dimensione = 9, int interlinea = 0)
{
    ScriviRiga(e, testo, stile, kVerdanaCertificato, Qt::black, aCapo, J, dimensione, interlinea);
}

// Writes empty paragraphs at the certificate's own font and size. After an open run the first of
// them just ends the line, so Vuote(e, 2) is needed there to see one blank line.
void Vuote(Editor &e, int volte = 1)
{
    for (int i = 0; i < volte; ++i)
        Testo(e, {}, StilePiano, true);
}

// Used by both the certificate and ScriviRicorso. The text for the ordinary rules is instead
// worded differently in the two places, so a change to one does not reach the other.
const QString kRicorsoSanMarino = u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi "
                                  "del comma c dell'art. 17 del DLgs 31/98 entro il termine di 30 giorni dalla data di "
                                  "comunicazione del giudizio."_qs;

// Writes when the worker must be seen again. A number of days set on the judgement takes
// precedence and ends the matter; otherwise the month of the due date is given, followed by the
// exams to do first, either as a reference to the protocol or as a list.
void FraseProssimaVisita(Editor &e, records::TR_Visita &visita, const OpzioniCertificatoIdoneita &o,
                         const StiliCarattere &s, QStringList &avvisi)
{
    if (visita.GetGG_IDO() != 0) {
        Testo(e, FormattaCampo(u"Da sottoporre a nuova visita tra %s giorni."_qs, visita.GetGG_IDO()), s.StileGrassetto,
              true, 9, 15);
        return;
    }
    // The due date is counted in days from the visit, and just its month and year are printed: a
    // visit on 20/01/2025 with 180 days falls on 19/07/2025 and reads as July 2025.
    const QDate scadenza = visita.GetDAT_VIS().addDays(visita.GetScadenza()->GetGiorni());
    Testo(e,
          u"Da sottoporre a nuova visita entro il mese di "_qs + core::GetNomeMese(scadenza.month()) + u" dell'anno "_qs
              + QString::number(scadenza.year()) + u" previa esecuzione"_qs,
          s.StileGrassetto, true, 9, 15);
    // The sentence above stops at "previa esecuzione" and needs one of the two endings, so neither
    // branch can be dropped without leaving it unfinished.
    if (o.accertamentiProtocollo) {
        Testo(e, u" degli accertamenti previsti dal Protocollo Sanitario."_qs, s.StileNormale, true, 9, 15);
        return;
    }
    Testo(e, u" dei seguenti accertamenti:"_qs, s.StileNormale, true, 9, 15);
    // The certificate's one source of avvisi: the list stays as the caller passed it when days are
    // set, when the protocol is merely cited or when the next visit is not printed.
    ScriviProgrammaSorveglianza(e, visita, false, true, true, o.risparmioInchiostro, QString(88, u'_') + u'.', avvisi);
}

// Picks the place of issue in order of precedence: the installation's fixed text, which overrides
// the print option, then the owner's town if asked for, then the town of the worker's seat.
QString LuogoEmissione(ContestoComposizione &c, records::TR_Dipendente &dipendente, bool comuneDottore)
{
    if (c.Variante(core::Interruttore::VarianteComuneEmissioneFisso))
        return c.TestoOpzione(u"VarianteComuneEmissioneFisso"_qs);
    if (comuneDottore)
        return c.Impostazioni().Titolare().comune;
    return dipendente.GetComuneSede();
}

// The worker's and the doctor's signature lines, with the names given.
void FirmeLavoratoreMedico(Editor &editor, bool chiudiParagrafo, bool medicoDelLavoro, bool risparmioInchiostro,
                           const QString &nome, int sesso, const QString &secondoNome, int sessoSecondo)
{
    // Both overloads of ScriviFirmeLavoratoreMedico end here, having worked out names and sexes
    // from a visit or from a company. The two columns are made with spaces, so their alignment
    // depends on the font sizes used.
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    ContestoComposizione &c = editor.Contesto();
    Testo(editor, {}, s.StileNormale, true, 9, 15);
    Testo(editor,
          u"          Il lavoratore per presa visione"_qs + Spazi(57) + u"Il"_qs
              + (medicoDelLavoro ? u" medico del lavoro"_qs : u" medico competente"_qs),
          s.StileNormale, false);
    Vuote(editor, 2);
    const auto titolato = [&](const QString &chi, int sesso_) {
        return c.CorreggiTitolo(core::TitolaDottore(chi, sesso_));
    };
    QString completo = titolato(nome, sesso);
    // A titled name of 20 characters or more gets 40 spaces before it, a shorter one 52. The
    // length is taken before the variant below adds its 13 spaces, so that shift does not alter
    // the choice: 18 characters end up after 65 spaces, 20 after 53.
    const QString prima = Spazi(3) + QString(30, u'_') + Spazi(completo.size() >= 20 ? 40 : 52);
    Testo(editor, prima, s.StileNormale, false);
    if (c.Variante(core::Interruttore::VarianteFirmaMedicoRientrata))
        completo.prepend(Spazi(13));
    // StileBold is used directly instead of a style from s, so the doctor's name is bold with ink
    // saving too.
    Testo(editor, completo, StileBold, true, 10);
    // The second doctor goes on a line of its own under the first, and its paragraph is left open.
    if (!secondoNome.isEmpty())
        Testo(editor, Spazi(115) + titolato(secondoNome, sessoSecondo), StileBold, false, 10);
    // After a second name this ends its line; with one doctor the line has already ended and a
    // blank one is added.
    if (chiudiParagrafo)
        Vuote(editor);
}

} // namespace

core::Esito ScriviCertificatoIdoneita(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                      const OpzioniCertificatoIdoneita &opzioni, QStringList &avvisi)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    return ScriviCertificatoIdoneita(documento, visita, tipoDocumento, opzioni, avvisi, contesto);
}

core::Esito ScriviCertificatoIdoneita(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                      const OpzioniCertificatoIdoneita &opzioni, QStringList &avvisi,
                                      ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviCertificatoIdoneita(editor, visita, tipoDocumento, opzioni, avvisi);
    });
}

core::Esito ScriviCertificatoIdoneita(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                      const OpzioniCertificatoIdoneita &o, QStringList &avvisi)
{
    ContestoComposizione &c = e.Contesto();
    // Drives several choices below: the company and worker codes, the date of the judgement, the
    // nearby exams, the appeal text and who signs where.
    const bool sanMarino = c.SanMarino();
    const StiliCarattere s = ImpostaStiliCarattere(o.risparmioInchiostro);
    // A certificate goes to the employer: never without the worker's name.
    std::unique_ptr<records::TR_Azienda> azienda;
    std::unique_ptr<records::TR_Dipendente> dipendente;
    // Loaded before the first write, so a failure here leaves the editor untouched.
    if (core::Esito caricati = CaricaDipendenteAziendaVisita(records::DatabaseDi(visita), visita, dipendente, azienda);
        !caricati)
        return caricati;
    // Sex 2 is a woman. The ending is joined to cut words, so "nat" gives "nata" or "nato" and
    // "sottopost" follows the same way.
    const bool donna = dipendente->GetSessoMF() == 2;
    const QString oa = donna ? u"a"_qs : u"o"_qs;
    const QString ilLa = donna ? u"La"_qs : u"Il"_qs;

    if (o.logo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    const bool senzaIntestazione = c.Variante(core::Interruttore::VarianteCertificatoSenzaIntestazione);
    const bool soloTitolo = c.Variante(core::Interruttore::VarianteCertificatoSoloTitolo);
    // Eight blank paragraphs at 16 points, the first made of two runs, push the address down in
    // place of a heading.
    if (senzaIntestazione) {
        ScriviRiga(e, u" "_qs, s.StileNormale, kGeorgiaCertificato, Qt::black, false, J, 16);
        ScriviRiga(e, u" "_qs, s.StileNormale, kGeorgiaCertificato, Qt::black, true, J, 16);
        for (int i = 0; i < 7; ++i)
            ScriviRiga(e, {}, s.StileNormale, kGeorgiaCertificato, Qt::black, true, J, 16);
    }
    if (soloTitolo) {
        ScriviRiga(e, u" "_qs, s.StileNormale, kGeorgiaCertificato, Qt::black, false, J, 16);
        ScriviRiga(e, u" "_qs, s.StileNormale, kGeorgiaCertificato, Qt::black, false, C, 16);
        ScriviRiga(e, u"CERTIFICATO DI IDONEITA'"_qs, StileBold | StileUnderline, kGeorgiaCertificato, Qt::black, true,
                   C, 14);
        ScriviRiga(e, {}, s.StileNormale, kGeorgiaCertificato, Qt::black, true, C, 16);
        for (int i = 0; i < 2; ++i)
            ScriviRiga(e, {}, s.StileNormale, kGeorgiaCertificato, Qt::black, true, J, 16);
    }
    // Either switch suppresses the standard heading. With both on, the blank space and the bare
    // title are written one after the other.
    if (!senzaIntestazione && !soloTitolo) {
        OpzioniIntestazione intestazione;
        intestazione.stampaDatiMedico = true;
        intestazione.righeVuoteFinali = true;
        ScriviIntestazione(e, tipoDocumento, intestazione);
    }

    // The addressee, in the envelope's window.
    const auto indirizzo = [&](const QString &testo) {
        ScriviRiga(e, kRientroIndirizzoCertificato + testo, s.StileCorsivo, kGeorgiaCertificato, Qt::black, true, J,
                   11);
    };
    indirizzo(u"Spett.le Ditta"_qs);
    ScriviValoreRientrato(e, azienda->GetNOM_AZI(), kRientroIndirizzoCertificato, o.risparmioInchiostro);
    indirizzo(azienda->GetIND_LEG());
    indirizzo(azienda->GetCAP_LEG() + u' ' + azienda->GetCOM_LEG() + u" ("_qs + azienda->GetPRO_LEG() + u')');
    if (sanMarino)
        indirizzo(u"C.O.E."_qs + u" : "_qs + azienda->GetPAR_IVA());
    if (o.datiStabilimento)
        ScriviStabilimentoReparto(e, dipendente->GetCOD_REP(), kRientroIndirizzoCertificato, s.StileCorsivo);
    Testo(e, {}, s.StileNormale, true, 12);
    Testo(e, {}, s.StileNormale, true, 12);

    // Who, when, for which job.
    Testo(e, u"Con la presente si comunica che "_qs + (donna ? u"la Sig.ra"_qs : u"il Sig."_qs) + u' ', s.StileNormale,
          false);
    Testo(e, NomeCompletoDipendente(*dipendente), s.StileGrassetto, false, 10);
    Testo(e, u" nat"_qs + oa + u" a "_qs, s.StileNormale, false);
    Testo(e, dipendente->GetCOM_NAS(), s.StileGrassetto, false);
    Testo(e, u" il "_qs, s.StileNormale, false);
    Testo(e, DataDocumento(dipendente->GetDAT_NAS()), s.StileGrassetto, false);
    // The worker's code is printed under the San Marino rules alone; the comma that follows closes
    // the personal data in both cases.
    if (sanMarino) {
        Testo(e, u' ' + core::GetEtichettaCodiceFiscale(true, false, true) + u' ', s.StileNormale, false);
        Testo(e, dipendente->GetCOD_FIS(), s.StileGrassetto, false);
    }
    Testo(e, u","_qs, s.StileNormale, false);
    if (o.contratto) {
        Testo(e, u" assunt"_qs + oa + u" con contratto "_qs, s.StileNormale, false);
        // The contract is looked up at the date of the visit, not of printing, so a certificate
        // printed after a change of contract still refers to the one of that day.
        records::TR_Dip_Storico *storico = dipendente->GetStoricoAllaData(visita.GetDAT_VIS());
        Testo(e, storico->GetTipoLavoro()->GetDESCRIZ() + SuffissoContrattoAtipico(*storico), s.StileGrassetto, false,
              10);
    }
    Testo(e, u" con mansione di "_qs, s.StileNormale, false);
    Testo(e, visita.GetDescrizioneMansioni(), s.StileGrassetto, false, 10);
    Testo(e, u", in data "_qs, s.StileNormale, false);
    Testo(e, DataDocumento(visita.GetDAT_VIS()), s.StileGrassetto, false, 10);
    Testo(e, u" è stat"_qs + oa + u" sottopost"_qs + oa + u" alla "_qs, s.StileNormale, false);
    ScriviTitoloVisita(e, visita, kVerdanaCertificato, o.risparmioInchiostro);
    // Ends the long paragraph begun at "Con la presente"; the runs written here in between pass
    // false so that the sentence stays whole.
    Testo(e, u" per esposizione a :"_qs, s.StileNormale, true, 9, 15);

    // Risks and protections.
    Vuote(e);
    ScriviRiga(e, u"Rischi"_qs, s.StileGrassettoSottolineato, kGeorgiaCertificato, Qt::black, false, J, 12);
    Vuote(e);
    ScriviRischi(e, visita, false, sanMarino, o.risparmioInchiostro, !o.rischiSuUnaRiga, false);
    Vuote(e);
    ScriviProtezioni(e, visita, true, false, o.risparmioInchiostro);
    Vuote(e);

    // The judgement.
    Testo(e,
          o.nessunaPatologia ? u"Allo stato attuale non sono rilevabili patologie correlabili con l'attività lavorativa "
                               "svolta presso questa azienda, pertanto si ritiene tuttora "_qs
                             : u"con il seguente esito : "_qs,
          s.StileNormale, false);
    // conSeguito is not set here because the certificate writes its own notices, date and
    // signatures further down; setting it would print them twice.
    OpzioniGiudizio giudizio;
    giudizio.femminile = donna;
    giudizio.normativaSanMarino = sanMarino;
    giudizio.risparmioInchiostro = o.risparmioInchiostro;
    // The date of the judgement appears when the certificate includes the transmission to the
    // employer, and under the San Marino rules in any case.
    giudizio.dataGiudizio = o.trasmissione || sanMarino;
    GiudizioIdoneita(e, visita, giudizio);
    Vuote(e);
    if (o.controlliTossicologici) {
        Vuote(e);
        Testo(e,
              u"Qualora il protocollo sanitario preveda l'effettuazione di accertamenti relativi a condizioni di "
              "tossicodipendenza il giudizio di idoneità alla mansione specifica è da intendersi conforme a quanto "
              "previsto dal Provvedimento n.99/C.U. 30/10/2007 (Gazzetta Ufficiale n.266 del 15/11/2007)."_qs,
              s.StileNormale, true);
        Vuote(e);
    }
    if (o.prossimaVisita)
        FraseProssimaVisita(e, visita, o, s, avvisi);
    // San Marino lists the exams done within 75 days either side of the visit: for one on
    // 15/06/2025, from 01/04/2025 to 29/08/2025.
    if (sanMarino)
        ScriviEsamiIntegrativi(e, visita, false, visita.GetDAT_VIS().addDays(-75), visita.GetDAT_VIS().addDays(75), false,
                               o.risparmioInchiostro, false);
    if (o.trasmissione)
        ScriviTrasmissioneDatore(e, visita, true, o.risparmioInchiostro, true);
    // Age is taken at the date of the visit, so a worker who has since come of age still gets the
    // sentence about minors.
    if (!dipendente->IsMaggiorenne(visita.GetDAT_VIS())) {
        Vuote(e);
        Testo(e,
              ilLa + u" dipendente è soggett"_qs + oa + u" alle limitazioni previste dalla normativa"_qs
                  + u" vigente per i minori (D.L. 04/08/99 Nr. 345 e succ.)."_qs,
              s.StileNormale, false);
    }
    Vuote(e);
    if (o.accertamentiPeriodici) {
        Vuote(e);
        Testo(e,
              ilLa + u" dipendente è stat"_qs + oa
                  + u" informato della utilità di sottoporsi nei prossimi anni a periodici accertamenti"_qs
                  + u" per escludere eventi patologici correlabili alla pregressa esposizione ai rischi di cui sopra."_qs,
              s.StileNormale, true, 7);
    }
    if (o.promemoriaFineRapporto)
        ScriviPromemoriaFineRapporto(e, o.risparmioInchiostro);
    if (o.ricorso) {
        Vuote(e);
        // The variant that enlarges the appeal from 7 to 9 points acts on the ordinary text; the
        // San Marino one stays at 7.
        if (sanMarino)
            Testo(e, kRicorsoSanMarino, s.StileNormale, true, 7);
        else
            Testo(e,
                  u"Avverso il parere del medico competente è ammesso ricorso entro 30 gg. dalla data di comunicazione "
                  "del  giudizio medesimo all'organo di vigilanza territorialmente competente ai sensi del comma 9 "
                  "dell'art. 41 del D.Lgs 81/2008 e successive modifiche."_qs,
                  s.StileNormale, true, c.Variante(core::Interruttore::VarianteRicorsoCorpo9) ? 9 : 7);
    }
    if (o.dichiarazioniDipendente)
        ScriviDichiarazioniLavoratore(e, sanMarino, o.risparmioInchiostro);
    if (o.consensoPrivacy)
        ScriviConsensoPrivacy(e, *azienda, sanMarino, o.risparmioInchiostro);

    // Place, date and signatures.
    Vuote(e);
    // Without dataVisita the certificate carries the day it is printed, so printing it again later
    // changes the date.
    const QDate data = o.dataVisita ? visita.GetDAT_VIS() : core::Oggi();
    Testo(e, LuogoEmissione(c, *dipendente, o.comuneDottore) + u", lì "_qs + DataDocumento(data), s.StileNormale, false);
    Vuote(e);
    // Under the ordinary rules worker and doctor sign side by side. San Marino has the doctor sign
    // here and the worker further down, after the part addressed to the worker.
    if (!sanMarino)
        ScriviFirmeLavoratoreMedico(e, false, false, o.risparmioInchiostro, visita);
    else
        ScriviFirmaMedicoVisita(e, true, true, o.risparmioInchiostro, visita);
    // Must follow the signature lines, since the picture goes in at the point reached. If it
    // fails, the text so far remains and the fields below are not written.
    if (o.firmaAutografa) {
        if (core::Esito esito = InserisciFirma(e, visita); !esito)
            return esito;
    }
    if (o.dataConsegna) {
        Vuote(e, 2);
        Testo(e, u"   Data consegna ___________"_qs, s.StileNormale, false);
    }
    if (o.firmaDatore) {
        Vuote(e, 2);
        Testo(e, u"              Firma Datore di Lavoro"_qs, s.StileNormale, false);
        Vuote(e);
        Testo(e, u"   ______________________________"_qs, s.StileNormale, false);
    }
    // The closing part for the worker is left out when the certificate already carries the
    // transmission to the employer.
    if (sanMarino && !o.trasmissione) {
        ScriviTrasmissioneDipendente(e, visita, o.risparmioInchiostro, false);
        Vuote(e);
        Testo(e, Spazi(104) + u"Il lavoratore per presa visione"_qs, s.StileNormale, true);
        Testo(e, Spazi(98) + QString(28, u'_'), s.StileNormale, true);
    }
    return core::Esito::riuscito();
}

// Writes the judgement as one sentence, then night work and notes if there are any, and with
// conSeguito everything up to the signatures. The certificate uses it for the sentence, the
// medical record for the whole block, so a change to the first half shows in both.
void GiudizioIdoneita(Editor &e, records::TR_Visita &visita, const OpzioniGiudizio &o)
{
    const StiliCarattere s = ImpostaStiliCarattere(o.risparmioInchiostro);
    if (o.conTitolo) {
        Vuote(e, 2);
        ScriviRiga(e, u"Idoneità"_qs, s.StileGrassettoSottolineato, kGeorgiaCertificato, Qt::black, false, J, 12);
        Vuote(e, 2);
    }
    if (o.siRitiene)
        Testo(e, u"Si ritiene "_qs, s.StileNormale, false);
    const GiudizioIdoneitaVisita g = LeggiGiudizioIdoneita(visita, o.femminile);
    // A recognised judgement is printed at 11 points, with its days, if any, smaller beside it.
    // Any other text goes at 12, and loses the underline when the judgement is empty.
    if (g.riconosciuto) {
        Testo(e, g.testo, s.StileGrassettoSottolineato, false, 11);
        if (!g.giorni.isEmpty())
            Testo(e, g.giorni, s.StileGrassettoSottolineato, false, 9);
    } else {
        Testo(e, g.testo, g.vuoto ? s.StileGrassetto : s.StileGrassettoSottolineato, false, 12);
    }
    // Written whatever the branch above, as it completes the sentence even for an empty judgement.
    Testo(e, u" alla mansione specifica"_qs, s.StileGrassettoSottolineato, false);
    if (o.dataGiudizio) {
        Testo(e, u"; giudizio espresso in data "_qs, s.StileNormale, false);
        Testo(e, g.dataEspressione, s.StileGrassetto, false);
    }
    Testo(e, u"."_qs, s.StileNormale, true, 9, 15);
    if (!g.lavoroNotturno.isEmpty()) {
        Testo(e, u"Il dipendente risulta : "_qs, s.StileNormale, false, 9, 15);
        Testo(e, g.lavoroNotturno, s.StileGrassetto, false, 9, 15);
        Testo(e, u"."_qs, s.StileNormale, true, 9, 15);
    }
    // Notes go in brackets in a paragraph of their own; without them the label is omitted too.
    if (!g.note.isEmpty()) {
        Testo(e, u"Prescrizioni / Limitazioni / Note"_qs, s.StileNormale, false);
        Testo(e, {}, s.StileNormale, false);
        Testo(e, u" ("_qs + g.note + u')', s.StileGrassetto, false, 11);
        Testo(e, u"."_qs, s.StileNormale, true);
    }
    // Callers with a closing of their own stop here; what follows is the closing used by the
    // medical record.
    if (!o.conSeguito)
        return;
    if (o.normativaSanMarino) {
        Vuote(e);
        // Valid through the day before the anniversary: a visit on 15/03/2025 with 12 months gives
        // 14/03/2026. addMonths falls back to the last day of a shorter month, so 31/08/2025 with
        // 6 months goes to 28/02/2026 and prints 27/02/2026.
        const int mesi = visita.GetScadenza()->GetMesi();
        Testo(e,
              u"Scadenza del giudizio di idoneità: il seguente giudizio ha validità fino a : "_qs
                  + DataDocumento(visita.GetDAT_VIS().addMonths(mesi).addDays(-1)),
              s.StileNormale, false);
    }
    ScriviDataStampa(e, o.risparmioInchiostro, o.dataOdierna);
    if (o.conRicorso)
        ScriviRicorso(e, o.normativaSanMarino, o.risparmioInchiostro);
    if (o.conConsenso) {
        // The visit holds just the company's code, so the record is loaded here for the names of
        // its doctors. If it cannot be loaded an empty record stands in and the consent is still
        // written. The list and the empty record are locals that must outlive the call, which
        // takes a reference.
        core::Database *db = records::DatabaseDi(visita);
        records::TRL_Azienda aziende(db);
        core::TFiltroAzienda filtro;
        filtro.SetCodice(visita.GetCOD_AZI());
        records::TR_Azienda vuota(core::tstrUpdate, db);
        ScriviConsensoPrivacy(e, aziende.Carica(filtro, true) ? *aziende.Elemento(0) : vuota, o.normativaSanMarino,
                              o.risparmioInchiostro);
    }
    if (o.conDichiarazioni)
        ScriviDichiarazioniLavoratore(e, o.normativaSanMarino, o.risparmioInchiostro);
    if (o.conPromemoria)
        ScriviPromemoriaFineRapporto(e, o.risparmioInchiostro);
    // The signatures come last so that they cover the notices above. The San Marino flag also
    // selects the title "medico del lavoro" instead of "medico competente".
    ScriviFirmeLavoratoreMedico(e, true, o.normativaSanMarino, o.risparmioInchiostro, visita);
}

// Prints today's date or a blank to fill in by hand. The medical record calls it directly when it
// leaves out the judgement.
void ScriviDataStampa(Editor &e, bool risparmioInchiostro, bool dataOdierna)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    Vuote(e, 2);
    Testo(e, dataOdierna ? u"Data "_qs + DataDocumento(core::Oggi()) : u"Data __________"_qs, s.StileNormale, true);
    Vuote(e);
}

void ScriviRicorso(Editor &e, bool normativaSanMarino, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    Vuote(e);
    // This run leaves its paragraph open; the empty line after it is what ends it.
    Testo(e,
          normativaSanMarino
              ? kRicorsoSanMarino
              : u"Avverso il giudizio di idoneità è ammesso il ricorso all'Organo di vigilanza territorialmente "
                "competente, ai sensi del comma 9 dell'art. 41 del D.Lgs 81/2008 e successive modifiche, entro il "
                "termine di 30 giorni."_qs,
          s.StileNormale, false, 7);
    Vuote(e);
}

// The name comes from the visit itself, and the doctor's record serves for the sex alone. With no
// doctor the sex is 0 and the signature is still written.
void ScriviFirmeLavoratoreMedico(Editor &editor, bool chiudiParagrafo, bool medicoDelLavoro, bool risparmioInchiostro,
                                 records::TR_Visita &visita)
{
    const std::unique_ptr<records::TR_Dottore> dottore = visita.GetDottore();
    FirmeLavoratoreMedico(editor, chiudiParagrafo, medicoDelLavoro, risparmioInchiostro, visita.GetFIRMA(),
                          dottore ? dottore->GetSESSO() : 0, {}, 0);
}

// Takes the doctors from the company instead of a visit, and so can print two names.
// GetDatiDottore gives a single sex, which is used for both.
void ScriviFirmeLavoratoreMedico(Editor &editor, bool chiudiParagrafo, bool medicoDelLavoro, bool risparmioInchiostro,
                                 records::TR_Azienda &azienda)
{
    QString nome, secondo, telefono;
    int sesso = 0;
    azienda.GetDatiDottore(nome, secondo, telefono, sesso);
    FirmeLavoratoreMedico(editor, chiudiParagrafo, medicoDelLavoro, risparmioInchiostro, nome, sesso, secondo, sesso);
}

// Builds the words naming the doctors, with a leading space because they are joined to a sentence
// already begun. Two doctors A and B give " i Dott. A e B", whatever their sex; one doctor gets an
// article and a title.
QString ClausolaDottoriConsenso(records::TR_Azienda &azienda, const QString &articoloDottoressa)
{
    QString nome, secondo, telefono;
    int sesso = 0;
    azienda.GetDatiDottore(nome, secondo, telefono, sesso);
    if (!secondo.isEmpty())
        return u" i Dott. "_qs + nome + u" e "_qs + secondo;
    // The caller supplies the article for a woman, spaces included; any sex other than 2, an unset
    // 0 too, takes " il ".
    return (sesso == 2 ? articoloDottoressa : u" il "_qs) + core::TitolaDottore(nome, sesso);
}

void ScriviConsensoPrivacy(Editor &e, records::TR_Azienda &azienda, bool normativaSanMarino, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    // Returns before azienda is read, so the company has no effect on the San Marino text. The run
    // is left open for the caller to end.
    if (normativaSanMarino) {
        Testo(e, u"Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs,
              s.StileNormale, false, 7);
        return;
    }
    const QString dottori = ClausolaDottoriConsenso(azienda, u" la "_qs);
    Vuote(e);
    QString testo = u"Il lavoratore, informato sui diritti e sui limiti di cui al GDPR 2016/679  Regolamento europeo "
                    "concernente \"La protezione dei dati\", esprime il suo  consenso e autorizza al trattamento dei "
                    "dati personali, esclusivamente ai  fini di diagnosi e cura,"_qs
        + dottori;
    // The full stop is added after this choice, so the sentence closes properly with or without
    // the words about the copy.
    if (!e.Contesto().Variante(core::Interruttore::VarianteConsensoSenzaCopiaDocumentazione))
        testo += u" e riceve copia della documentazione sanitaria"_qs;
    Testo(e, testo + u'.', s.StileNormale, true, 7);
    Vuote(e);
}

void ScriviDichiarazioniLavoratore(Editor &e, bool normativaSanMarino, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    Vuote(e);
    Testo(e, u"Il lavoratore dichiara:"_qs, s.StileNormale, true, 7);
    // The San Marino declarations are separate texts, not the same ones with a part removed: they
    // cite no Italian decree and say "Medico" where the others say "Medico Competente". A change
    // in substance has to be made in both.
    if (normativaSanMarino) {
        Testo(e,
              u"- di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza "
              "Sanitaria, degli accertamenti eseguiti e sul loro risultato."_qs,
              s.StileNormale, true, 7);
        Testo(e,
              u"- che quanto riferito al Medico e riportato nella cartella sanitaria e di rischio risponde a verità. "
              "E' consapevole inoltre di essere tenuto ad informare il Medico su ogni variazione significativa del "
              "proprio stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa."_qs,
              s.StileNormale, true, 7);
        return;
    }
    Testo(e,
          u"- di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza "
          "Sanitaria, degli accertamenti eseguiti e sul loro risultato, ai sensi dell'art. 25 comma 1 lettera g-h del  "
          "D.Lgs.81/08 e successive modifiche."_qs,
          s.StileNormale, true, 7);
    Testo(e,
          u"- che quanto riferito al Medico Competente e riportato nella cartella sanitaria e di rischio risponde a "
          "verità. E' consapevole inoltre di essere tenuto ad informare il Medico Competente su ogni variazione "
          "significativa del proprio stato di salute, specie se in relazione allo svolgimento dell'attività "
          "lavorativa."_qs,
          s.StileNormale, true, 7);
}

// Takes no San Marino flag: the wording names no specific law, and the same text is printed under
// either set of rules.
void ScriviPromemoriaFineRapporto(Editor &e, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    Vuote(e);
    Testo(e,
          u"In base ai provvedimenti legislativi attualmente vigenti si rammenta l'obbligo della visita medica di fine "
          "rapporto in tutti i dipendenti che risultano esposti a Rischio Chimico e/o Cancerogeno."_qs,
          s.StileNormale, true, 7);
}

} // namespace vorkan::documents
