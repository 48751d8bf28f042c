/*
 * Composes the letter in which a doctor certifies his or her own titles, from the logo down to
 * place and date, straight into the caller's editor. Whose data fill it depends on the context:
 * with several doctors the company's signing doctor, with one the owner held in the settings. The
 * missing-company check comes before the first write, while the logo and the signature picture can
 * still stop the letter part way. The ink-saving option is applied once, when the line writer is
 * built, and its styles serve all the text.
 */
#include "documents/composer/rich/autocertificazione.h"

#include "core/base/orologio.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"

namespace vorkan::documents {

core::Esito ScriviAutocertificazioneTitoli(Editor &e, int tipoDocumento, const OpzioniAutocertificazioneTitoli &o,
                                           records::TR_Azienda *azienda)
{
    ContestoComposizione &contesto = e.Contesto();
    const bool piuDottori = contesto.PiuDottori();
    // azienda is dereferenced further down whenever piuDottori is true, and this return is what
    // makes that valid. With one doctor a null azienda goes on.
    if (piuDottori && !azienda)
        return core::Esito::fallito(kAutocertificazioneSenzaAzienda);
    RigheLettera w(e, o.risparmioInchiostro);
    const StiliCarattere &s = w.s;
    const auto riga = [&](const QString &t, Stile stile, bool aCapo, int allineamento = J, int interlinea = 0,
                          int dimensione = 10) { w.Riga(t, stile, aCapo, allineamento, interlinea, dimensione); };
    const auto vuote = [&](int volte) { w.Vuote(volte); };

    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = intestazione.righeVuoteFinali = true;
    ScriviIntestazione(e, tipoDocumento, intestazione);
    vuote(5);

    // The doctor's data: values bold, the words between them plain, at least 20 points apart.
    const auto valore = [&](const QString &t) { w.Valore(t, 20); };
    const auto testo = [&](const QString &t) { w.Testo(t, 20); };
    testo(u"Il sottoscritto Dott. "_qs);
    QString nome, comune, provincia, indirizzo;
    if (piuDottori) {
        // Without a signing doctor the four strings stay empty: the letter is still written, with
        // nothing between the fixed words.
        if (const records::TR_Dottore *d = azienda->GetDottoreFirmatario()) {
            nome = d->GetNOM_DOT();
            comune = d->GetCOM_DOT();
            provincia = d->GetPRO_DOT();
            indirizzo = d->GetIND_DOT();
        }
    } else {
        const core::DatiTitolare &t = contesto.Impostazioni().Titolare();
        nome = t.nome;
        comune = t.comune;
        provincia = t.provincia;
        indirizzo = t.indirizzo;
    }
    valore(nome);
    testo(u" nato a "_qs);
    // Birthplace, province and date are blanks to fill in by hand, longer when there are several
    // doctors (24 underscores against 17).
    valore(QString(piuDottori ? 24 : 17, u'_'));
    testo(u" ("_qs);
    valore(u"__"_qs);
    testo(u") il "_qs);
    valore(piuDottori ? u"___/__/____"_qs : u"__/__/____"_qs);
    testo(u" e residente a "_qs);
    valore(comune);
    testo(u" ("_qs);
    valore(provincia);
    testo(u") in "_qs);
    valore(indirizzo);
    vuote(3);

    riga(u"autocertifica"_qs, s.StileGrassetto, false, C);
    riga({}, s.StileNormale, true, C);
    vuote(2);
    riga(u"di essere in possesso dei titoli e requisiti, di cui all\u2019art. 38 comma 1 lettera c) , comma 3 e 4 del "
         "D.Lgs 81/08, per poter svolgere l\u2019attività di medico competente in qualità di libero professionista."_qs,
         s.StileNormale, true, J, 20);
    riga({}, s.StileNormale, true, J, 20);
    testo(u"In particolare dichiara di essere in possesso dell\u2019autorizzazione all\u2019esercizio dell\u2019attività "
          "di medico competente,"_qs);
    // medicoSpecialista wins if both flags are set. With neither, no article is cited and the
    // sentence runs on to the register of doctors.
    if (o.medicoSpecialista)
        testo(u" ex art. 5 D.Lgs 277/91, in quanto specialista in Medicina del Lavoro"_qs);
    else if (o.medicoCompetente)
        testo(u" ex art. 55 D.Lgs 277/91, con delibera regionale n. ____ del __/__/____"_qs);
    riga(u"; di essere iscritto all\u2019Albo Nazionale dei Medici Competenti e di essere in regola con i crediti ECM."_qs,
         s.StileNormale, true, J, 20);
    vuote(4);
    riga(Spazi(123) + u"In fede"_qs, s.StileGrassetto, true);

    // The name line: the company's signing doctor, or the owner without a company.
    QString firmatario, secondo, telefono;
    int sesso = 0;
    if (azienda)
        azienda->GetDatiDottore(firmatario, secondo, telefono, sesso);
    else
        firmatario = contesto.Impostazioni().NomeTitolare();
    const QString linea = contesto.CorreggiTitolo(core::TitolaDottore(firmatario, sesso));
    // Spaces place the name, so its length decides the indent: 20 characters get 110 spaces, 21
    // get 96, which starts a longer name further left.
    riga(Spazi(linea.size() <= 20 ? 110 : 96) + linea, s.StileGrassetto, false);
    // Ends the paragraph the name left open, at 1 point so that it adds hardly any height.
    riga({}, s.StileNormale, true, J, 0, 1);
    if (o.stampaFirmaAutografa) {
        // The picture is looked up by company code, 0 when there is no company.
        riga({}, s.StileNormale, true, R, 0, 1);
        // The picture's own right-aligned paragraph end closes the block.
        if (core::Esito esito = InserisciFirmaMedicoAzienda(e, azienda ? azienda->GetCOD_AZI() : 0); !esito)
            return esito;
    }
    const QString oggi = DataDocumento(core::Oggi());
    riga((o.comuneEmissioneDottoreStudio ? contesto.Impostazioni().Titolare().comune : u"___________________"_qs)
             + u", lì "_qs + oggi,
         s.StileNormale, true, J, 0, 9);
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
