/*
 * Composes the medical record's cover sheet and its two delivery letters, appending to an open
 * Editor. The Editor overloads do the writing: ApriLettera comes first and fills a CorniceLettera
 * with the styles, employee and company that the body then reads, so a failed opening returns
 * before any body text. The QTextDocument overloads pass through ComponiDocumento and call back
 * into the Editor ones. Text is laid down in runs: aCapo false keeps the line open for the next
 * run, true ends it, which is how one sentence mixes plain and bold.
 */
#include "documents/composer/rich/consegnacartella.h"

#include "core/base/orologio.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/certificato.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

// Fixes the typeface and black ink for the cover; spacing and tab count stay 0 unless a caller
// gives them.
void Georgia(Editor &e, const QString &testo, Stile stile, bool aCapo, int allineamento, int dimensione,
             int interlinea = 0, int numeroTab = 0)
{
    ScriviRiga(e, testo, stile, u"Georgia"_qs, Qt::black, aCapo, allineamento, dimensione, interlinea, numeroTab);
}

// Adds volte empty centred lines at size 9; a count of zero or less adds nothing.
void VuoteCentrate(Editor &e, int volte)
{
    for (int i = 0; i < volte; ++i)
        ScriviRiga(e, {}, StilePiano, u"Verdana"_qs, Qt::black, true, C, 9);
}

// "Label:" with its tabs, then the bold value ending the line.
void VoceCopertina(Editor &e, const StiliCarattere &s, const QString &etichetta, int tab, const QString &valore)
{
    // The label leaves its line open so that the value lands beside it; the value's call ends the
    // line and carries the spacing of 30.
    Georgia(e, etichetta, s.StileNormale, false, J, 15, 0, tab);
    Georgia(e, valore, s.StileGrassetto, true, J, 15, 30);
}

// The standard forwarding letter, to the national insurer.
void LetteraInvioInail(Editor &e, const CorniceLettera &c, const OpzioniLettera &o, const EventoConsegnaCartella &ev)
{
    const StiliCarattere &s = c.stili;
    // Both lambdas pin size 10 and spacing 25; testo is riga with the normal style, leaving bold
    // to the calls that name it.
    const auto riga = [&](const QString &t, bool aCapo, Stile stile) { RigaVerdana(e, t, stile, aCapo, 10, 25); };
    const auto testo = [&](const QString &t, bool aCapo) { riga(t, aCapo, s.StileNormale); };
    testo(u"La presente cartella sanitaria e di rischio viene inviata all'INAIL ai sensi dell'art. 25, comma 1, lett. "
          "f) del D.Lgs. 81/2008 per:"_qs,
          true);
    RigheVuote(e, 1, 25);
    // The two events are tested independently: with both set, both lines are printed, in this
    // order.
    if (ev.cessazioneAttivita)
        riga(u"Cessazione dell'attività di impresa avvenuta il __________"_qs, true, s.StileGrassetto);
    if (ev.risoluzioneRapporto)
        riga(u"Risoluzione del rapporto di lavoro avvenuta il __________"_qs, true, s.StileGrassetto);
    RigheVuote(e, 1, 25);
    // One sentence in three runs so that the name alone takes the bold style. The spaces around
    // the name belong to the plain runs, and the last run ends the line.
    testo(u"La cartella sanitaria viene consegnata al lavoratore "_qs, false);
    riga(c.dipendente->GetNOM_DIP(), false, s.StileGrassetto);
    testo(u" completa di n. ___ allegati ai sensi dell'art. 25, comma 1, lett. e) del D.Lgs. 81/2008."_qs, true);
    RigheVuote(e, 3, 25);
    // These three pieces form a single paragraph: the first two end in a space and stay open, and
    // the third closes it.
    testo(u"Il lavoratore è stato informato riguardo la necessità di conservazione della cartella sanitaria e "_qs,
          false);
    testo(u"dell'opportunità di sottoporsi ad accertamenti sanitari anche dopo la cessazione dell'attività lavorativa "_qs,
          false);
    testo(u"ai sensi dell'art. 25, comma 1, lett. h) del D.Lgs. 81/2008."_qs, true);
    RigheVuote(e, 3, 25);
    // The letter is dated today, not with the visit's date.
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    RigheVuote(e, 2);
}

// The variant letter, handing the worker a copy.
void LetteraCopiaLavoratore(Editor &e, const CorniceLettera &c)
{
    // This letter has a single style, so the lambda takes no style argument, just the text and
    // whether the line ends.
    const auto testo = [&](const QString &t, bool aCapo) { RigaVerdana(e, t, c.stili.StileNormale, aCapo, 10, 25); };
    // Left open: the next piece starts with a space and continues the same paragraph.
    testo(u"Con riferimento all'art.25 comma 1 lettera e del D.Lgs.81/2008 ss.mm.ii.(modificata dall'articolo 15, comma "
          "1, lettera b) del decreto legislativo 106/09)"_qs,
          false);
    testo(u" Le consegnamo copia della cartella sanitaria e di rischio, predisposta dal medico competente nel rispetto "
          "di quanto disposto dal GDPR (Regolamento UE 2016/679)."_qs,
          true);
    RigheVuote(e, 2, 25);
    testo(u"La suddetta documentazione andrà da Lei debitamente conservata e presentata in occasioni di ulteriori visite "
          "mediche."_qs,
          true);
    RigheVuote(e, 1, 25);
    testo(u"Le rammentiamo inoltre che la cartella sanitaria originale sarà conservata dal datore di lavoro per almeno "
          "dieci anni, nel rispetto di quanto disposto dal GDPR (Regolamento UE 2016/679)"_qs,
          false);
    testo(u" e fatto salvo diverse disposizioni di norma."_qs, true);
    RigheVuote(e, 1, 25);
    testo(u"Cordiali saluti"_qs, true);
    RigheVuote(e, 2, 25);
    // The signature is a caption with a ruled line to sign by hand; the caller returns right after
    // it, so no doctor's signature block follows.
    testo(u"Datore di lavoro (firma)"_qs, true);
    RigheVuote(e, 1, 25);
    testo(u"________________________"_qs, true);
}

} // namespace

core::Esito ScriviCopertinaCartella(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniLettera &o)
{
    // A fresh set of options with two fields copied: whatever else the caller switched on stays at
    // its default when ApriLettera reads them.
    OpzioniLettera solo;
    solo.stampaLogo = o.stampaLogo;
    solo.risparmioInchiostro = o.risparmioInchiostro;
    CorniceLettera c;
    OpzioniIntestazione intestazione;
    intestazione.riferimentoDLgs31 = e.Contesto().SanMarino();
    // c is filled here, and the references taken below point into it, so the check has to come
    // before them.
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, solo, c, intestazione); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    VuoteCentrate(e, 3);
    Georgia(e, u"CARTELLA CLINICA"_qs, s.StileGrassetto, true, C, 30);
    VuoteCentrate(e, 1);
    VoceCopertina(e, s, u"Nominativo: "_qs, 1, d.GetNOM_DIP());
    VoceCopertina(e, s, u"Nato il: "_qs, 2, DataDocumento(d.GetDAT_NAS()));
    VoceCopertina(e, s, u"Data assunz.: "_qs, 1, DataDocumento(d.GetDAT_ASS()));
    // The job comes from the employee's history at the visit's date, so a cover printed later
    // still shows the job of that time.
    VoceCopertina(e, s, u"Mansione: "_qs, 1, DescrizioneVoce(d.GetStoricoAllaData(visita.GetDAT_VIS())->GetMansione()));
    VuoteCentrate(e, 3);
    Georgia(e, u"Ditta"_qs, s.StileNormale, true, C, 20);
    // An empty run that ends no line; the blank line written next closes it.
    Georgia(e, {}, s.StileNormale, false, C, 20);
    VuoteCentrate(e, 1);
    Georgia(e, c.azienda->GetNOM_AZI(), s.StileGrassetto, true, C, 20);
    VuoteCentrate(e, 3);
    // The conformity text is the last thing on the cover, left open in small type; no
    // ChiudiLettera or signature follows.
    Georgia(e, kConformita, s.StileNormale, false, J, 8, 16);
    return core::Esito::riuscito();
}

// Hand-over to the employer. It opens with the default heading options, and the outcome of
// ChiudiLettera is returned as its own, so a failure at the end reaches the caller too.
core::Esito ScriviConsCartellaCessazioneIncarico(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                                 const OpzioniLettera &o)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    // aCapo defaults to false here, so the five runs below join into one sentence; the final "."
    // passes true and ends it, with the two names in bold.
    const auto riga = [&](const QString &t, Stile stile, bool aCapo = false) {
        RigaVerdana(e, t, stile, aCapo, 10, 25);
    };
    RigheVuote(e, 5);
    riga(u"Per cessazione dell'incarico, avvenuta il _________ la presente Cartella sanitaria e di rischi, del "
         "dipendente "_qs,
         s.StileNormale);
    riga(c.dipendente->GetNOM_DIP(), s.StileGrassetto);
    riga(u", completa di n. ___ allegati, viene consegnata al datore di lavoro nella persona di "_qs, s.StileNormale);
    riga(c.azienda->GetNOM_RAP(), s.StileGrassetto);
    riga(u"."_qs, s.StileNormale, true);
    RigheVuote(e, 6);
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    return ChiudiLettera(e, visita, c, true, o);
}

core::Esito ScriviConsCartellaCessAttRisRapp(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                             const OpzioniLettera &o, const EventoConsegnaCartella &evento)
{
    CorniceLettera c;
    OpzioniIntestazione intestazione;
    intestazione.riferimentoDLgs31 = e.Contesto().SanMarino();
    // The same event flags go to the heading here and to the letter's body below, which keeps the
    // two in agreement.
    intestazione.cessazioneAttivita = evento.cessazioneAttivita;
    intestazione.risoluzioneRapporto = evento.risoluzioneRapporto;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c, intestazione); !esito)
        return esito;
    RigheVuote(e, 5);
    // The heading is common to both letters; the branch comes after it. The worker's copy returns
    // at once, so the signature lines and the signature image below belong to the insurer's
    // letter.
    if (e.Contesto().Variante(core::Interruttore::VarianteConsegnaCopiaCartellaAlLavoratore)) {
        LetteraCopiaLavoratore(e, c);
        return core::Esito::riuscito();
    }
    LetteraInvioInail(e, c, o, evento);
    // The San Marino flag is passed as medicoDelLavoro, so it selects the doctor's wording. The
    // image, when requested, is inserted after these lines.
    ScriviFirmeLavoratoreMedico(e, false, c.sanMarino, o.risparmioInchiostro, visita);
    // A failure to insert the image becomes the letter's result even though the text is already
    // written; without the option the letter succeeds here.
    return o.stampaFirmaAutografa ? InserisciFirma(e, visita) : core::Esito::riuscito();
}

core::Esito ScriviCopertinaCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                    const OpzioniLettera &opzioni, ContestoComposizione &contesto)
{
    // The lambda's call has an Editor first and no context, so it resolves to the Editor overload
    // and does not recurse. The other two wrappers work the same way.
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviCopertinaCartella(editor, visita, tipoDocumento, opzioni);
    });
}

core::Esito ScriviConsCartellaCessazioneIncarico(QTextDocument &documento, records::TR_Visita &visita,
                                                 int tipoDocumento, const OpzioniLettera &opzioni,
                                                 ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) { return ScriviConsCartellaCessazioneIncarico(editor, visita, tipoDocumento, opzioni); });
}

core::Esito ScriviConsCartellaCessAttRisRapp(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                             const OpzioniLettera &opzioni, const EventoConsegnaCartella &evento,
                                             ContestoComposizione &contesto)
{
    // The captures are references to this call's parameters, evento included, so the callback must
    // not be kept beyond it.
    return ComponiDocumento(documento, contesto, [&](Editor &editor) { return ScriviConsCartellaCessAttRisRapp(editor, visita, tipoDocumento, opzioni, evento); });
}

} // namespace vorkan::documents
