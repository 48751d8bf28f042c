/*
 * Writes the urine sample report as one run of text, from the opening of the letter to the
 * worker's delegation at the end. ApriLettera comes first, since it supplies the employee and
 * company records that the sentences draw on. After that the order of the calls is the order of
 * the text, whether they go through the line writer or straight to the editor. The overload for a
 * QTextDocument adds no text and hands an editor to the other one.
 */
#include "documents/composer/rich/verbaleprelievo.h"

#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/certificato.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

core::Esito ScriviVerbalePrelievo(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniLettera &o)
{
    // Decides the reference in the heading, the doctor's title (del Lavoro or Competente) and an
    // argument of the signature lines.
    const bool sanMarino = e.Contesto().SanMarino();
    OpzioniIntestazione intestazione;
    intestazione.stampaPartitaIva = intestazione.stampaCodiceFiscale = intestazione.stampaIndirizzo = true;
    intestazione.riferimentoDLgs31 = sanMarino;
    CorniceLettera c;
    // Fills c, whose employee and company pointers are dereferenced below, so nothing may use c
    // before this has succeeded.
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c, intestazione); !esito)
        return esito;
    RigheLettera r(e, o.risparmioInchiostro);
    const Stile normale = r.s.StileNormale;
    const Stile grassetto = r.s.StileGrassetto;
    records::TR_Dipendente &d = *c.dipendente;
    records::TR_Azienda &a = *c.azienda;
    // Looked up by the visit date and not by today, so the residence printed further down is taken
    // as of the visit.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
    const QString dottore = visita.GetFIRMA();
    // Sets a bold centred title between two empty lines above and two below; of each pair, the one
    // next to the title is centred as well.
    const auto titolo = [&](const QString &testo) {
        r.Riga({}, normale, true);
        r.Riga({}, normale, true, C);
        r.Riga(testo, grassetto, false, C);
        r.Riga({}, normale, true, C);
        r.Riga({}, normale, true);
    };

    r.Vuote(3);
    // The sentence is built from fixed pieces and record values in turn. The fixed pieces carry
    // the blanks and commas around each value, so a changed piece must keep its leading and
    // trailing space.
    r.Testo(u"Il sottoscritto Dott. "_qs, 25);
    r.Valore(dottore);
    r.Testo(u", in qualità di Medico "_qs, 25);
    r.Testo(sanMarino ? u"del Lavoro "_qs : u"Competente "_qs, 25);
    r.Testo(u"della Ditta "_qs, 25);
    r.Valore(a.GetNOM_AZI());
    r.Testo(u" con sede in "_qs);
    r.Valore(a.GetCOM_LEG());
    titolo(u"DICHIARO"_qs);
    r.Testo(u"che gli allegati campioni di urina sono contrassegnati con le lettere A - B - C, sigillati e "
            "controfirmati dal sottoscritto e "_qs
            + (d.GetSessoMF() == 2 ? u"dalla Sig.ra"_qs : u"dal Sig."_qs) + u' ');
    r.Valore(d.GetNOM_DIP());
    r.Testo(u" Codice Fiscale "_qs);
    r.Valore(d.GetCOD_FIS());
    r.Testo(u" nato a "_qs);
    r.Valore(d.GetCOM_NAS());
    r.Testo(u" il "_qs);
    r.Valore(DataDocumento(d.GetDAT_NAS()));
    r.Testo(u" residente a "_qs);
    r.Valore(storico->GetCOM_DIP());
    r.Testo(u" ("_qs);
    r.Valore(storico->GetPRO_DIP());
    r.Testo(u") in "_qs);
    r.Valore(storico->GetIND_DIP());
    r.Testo(u", dipendente della Ditta di cui sopra, informato che per le mansioni che comportano particolari rischi "
            "per la sicurezza, "_qs);
    r.Testo(u"l'incolumità e la salute di terzi, elencate nell'allegato I del provvedimento 16 marzo 2006 e "
            "nell'allegato del provvedimento "_qs);
    r.Testo(u"30 ottobre 2007, tale sorveglianza è finalizzata anche alla \"verifica di assenza di condizioni di "
            "alcool dipendenza e di assunzione di sostanze psicotrope e stupefacenti\" (D.Lgs. 81/2008, art. 41, "
            "comma 4)"_qs);
    titolo(u"DICHIARO INOLTRE"_qs);
    r.Testo(u"che i campioni sono stati forniti dal lavoratore, che ne attesta l'appartenenza, presso l'infermeria "
            "della Ditta "_qs);
    r.Valore(a.GetNOM_AZI());
    r.Testo(u", raccolti in data odierna e conservati secondo le modalità e procedure previste dall'Allegato A "
            "dell'Accordo tra il Governo, le Regioni e le Province Autonome di Trento e Bolzano del 18/09/2008."_qs);
    r.Vuote(2);
    // This takes the current day, not the visit date, so composing the same visit on another day
    // passes another date.
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, core::Oggi());
    r.Riga({}, normale, true);
    r.Riga({}, normale, true, C);
    r.Riga(u"In fede"_qs, grassetto, false, C);
    r.Riga({}, normale, true, C);

    ScriviFirmeLavoratoreMedico(e, false, sanMarino, o.risparmioInchiostro, visita);
    // Comes after the signature lines are written. If it fails, the text up to this point is
    // already in the editor and the rest is not added.
    if (o.stampaFirmaAutografa) {
        if (core::Esito esito = InserisciFirma(e, visita); !esito)
            return esito;
    }
    r.Vuote(3);
    r.Riga(u"CAMPIONE N° _______________________ del __________ ora del prelievo ____"_qs, normale, true);
    r.Riga(u"Note: _____________________________________________________________________________"_qs, normale, true);
    r.Vuote(2);
    r.Testo(u"Io sottoscritto "_qs);
    r.Valore(d.GetNOM_DIP());
    r.Testo(u" delego il Dott. "_qs);
    r.Valore(dottore);
    r.Riga(u" a ritirare l'esito degli accertamenti eseguiti sui campioni di urina da me forniti allo scopo di "
           "ottenere l'idoneità alla mansione a rischio."_qs,
           normale, true);
    r.Vuote(2);
    // Placed by counting blanks: the words start after 99 of them and the 22 underscores below
    // after 86. How the two line up depends on the font's widths, so a change of font needs both
    // numbers looked at again.
    r.Riga(Spazi(99) + u"In fede"_qs, normale, true);
    r.Riga(Spazi(86) + QString(22, u'_'), normale, false);
    return core::Esito::riuscito();
}

core::Esito ScriviVerbalePrelievo(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                  const OpzioniLettera &opzioni, ContestoComposizione &contesto)
{
    // The record and the options are captured by reference, and a failure of the inner call is
    // returned to ComponiDocumento as it is.
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviVerbalePrelievo(editor, visita, tipoDocumento, opzioni);
    });
}

} // namespace vorkan::documents
