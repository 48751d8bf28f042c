/*
 * Writes the letter appointing the company's doctor: logo, heading, the legal representative and
 * the company, the appointment, the doctor's details, the optional duties, where the records are
 * kept, the duration and the signatures. Values come from the company record, from the settings'
 * holder or from option texts, depending on the context's variants. The fixed medical company
 * variant has the widest effect, as it drops several passages and replaces the doctor's address
 * and the place of keeping. Long sentences are built from fragments on an open line, so each
 * branch must leave the line as the next step expects it.
 */
#include "documents/composer/rich/incarico.h"

#include "core/base/conversioni.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/stabilimento.h"

namespace vorkan::documents {

// Fourteen printed lines but nine duties: five of them (3, 5, 6, 8 and 9) take two lines. A
// continuation starts with six spaces, the width in characters of "   1. ", to sit under the text
// above. The header declares the array with its size, so adding a line means changing the 14 in
// both places.
const char16_t *const kIncarichiMedico[14] = {
    u"   1. effettuazione degli accertamenti sanitari (sia preventivi che periodici);",
    u"   2. definizione dei giudizi di idoneità dei lavoratori alla mansione specifica;",
    u"   3. istituzione, aggiornamento e custodia, sotto propria responsabilità, per ogni lavoratore",
    u"      soggetto a sorveglianza sanitaria, di una cartella sanitaria e di rischio;",
    u"   4. informazioni ai lavoratori sugli accertamenti sanitari, sulla loro necessità e sui risultati;",
    u"   5. comunicazione dei risultati anonimi degli accertamenti sanitari al Rappresentante per la",
    u"      Sicurezza;",
    u"   6. controllo di sicurezza e salubrità degli ambienti di lavoro, con visite a frequenza di almeno",
    u"      una volta all'anno;",
    u"   7. partecipazione alla riunione annuale di prevenzione e protezione dei rischi;",
    u"   8. effettuazione di visite mediche su richiesta dei lavoratori solo se giustificate sulla base dei",
    u"      rischi professionali;",
    u"   9. collaborazione con il Datore di Lavoro per l'attività di formazione ed informazione dei",
    u"      lavoratori in tema di sicurezza;",
};

core::Esito ScriviIncaricoMedico(Editor &e, records::TR_Azienda &a, int tipoDocumento, const OpzioniIncaricoMedico &o)
{
    using core::Interruttore;
    ContestoComposizione &c = e.Contesto();
    // Holds the letter's styles and row writers; s refers to its member, so w must outlive the
    // lambdas and each use of s.
    RigheLettera w(e, o.risparmioInchiostro);
    const StiliCarattere &s = w.s;
    const bool sanMarino = c.SanMarino();
    // When set, the company register, the court and REA entries, the production unit and the
    // doctor's residence are left out, and the texts SocietaMedicaNome and SocietaMedicaSede are
    // used instead.
    const bool societaFissa = c.Variante(Interruttore::VarianteDatiSocietaMedicaFissi);
    // Gives the usual row its defaults: justified, spacing 0, size 10. The order is alignment,
    // spacing, size, so the title's "C, 0, 12" means centred at size 12.
    const auto riga = [&](const QString &t, Stile stile, bool aCapo, int allineamento = J, int interlinea = 0,
                          int dimensione = 10) { w.Riga(t, stile, aCapo, allineamento, interlinea, dimensione); };
    const auto testo = [&](const QString &t) { w.Testo(t); };
    const auto valore = [&](const QString &t) { w.Valore(t); };
    const auto vuote = [&](int volte) { w.Vuote(volte); };

    // The logo comes before any text, so a failure returns with no part of the letter's wording
    // written.
    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    OpzioniIntestazione intestazione;
    // ScriviIntestazione uses this flag only in the reference line of types 9 and 14; for other
    // types it changes nothing.
    intestazione.riferimentoDLgs31 = sanMarino;
    ScriviIntestazione(e, tipoDocumento, intestazione);

    vuote(1);
    riga(u"D.Lgs. 81/2008 e successive modifiche"_qs, s.StileNormale, true, C);
    vuote(3);
    // From here the fragments share one open line. The bold values carry no spaces of their own,
    // apart from the address below, so the plain fragments around them provide them.
    testo(u"Il sottoscritto "_qs);
    valore(a.GetNOM_RAP());
    testo(u" nato a "_qs);
    valore(a.GetLNA_RAP());
    testo(u" il "_qs);
    valore(DataDocumento(a.GetDNA_RAP()));
    testo(u" in qualità di legale rappresentante della Società "_qs);
    valore(a.GetNOM_AZI());
    testo(u" con sede legale in "_qs);
    valore(a.GetCOM_LEG());
    testo(u" ("_qs);
    valore(a.GetPRO_LEG());
    testo(u") "_qs);
    valore(a.GetIND_LEG() + u' ');
    testo(u"- "_qs);
    if (!societaFissa)
        testo(u"Registro delle Imprese di ______________, "_qs);
    // Only the label depends on the country; the number printed is PAR_IVA in both cases.
    testo(sanMarino ? u"C.O.E. n. "_qs : u"C.F. e P.IVA n. "_qs);
    valore(a.GetPAR_IVA());
    // The underscores are left to be filled in by hand. This row also ends the paragraph; in the
    // fixed company variant it is skipped and the blank row follows the number directly.
    if (!societaFissa)
        riga(u" - Iscr. al Tribunale di _______________ - REA n. ______________"_qs, s.StileNormale, true, J, 15);
    vuote(1);
    riga(u"NOMINA MEDICO COMPETENTE"_qs, s.StileNormale, true, C, 0, 12);
    vuote(1);
    if (!societaFissa) {
        // A company without a main site still gets the whole phrase, with town, province and
        // address empty.
        const records::TR_Azi_Stabilimento *sede = a.GetStabilimentoPrincipale();
        testo(u"per la propria unità produttiva con sede a "_qs);
        valore(sede ? sede->GetCOM_STA() : QString());
        testo(u" ("_qs);
        valore(sede ? sede->GetPRO_STA() : QString());
        testo(u") in "_qs);
        valore(sede ? sede->GetIND_STA() : QString());
    }
    QString nome, secondo, telefono;
    int sesso = 0;
    // The call fills four values but the letter takes only the name from it. The telephone printed
    // further down comes from the doctor's record or from the settings.
    a.GetDatiDottore(nome, secondo, telefono, sesso);
    testo(u" ai sensi dell'art. 18, comma 1, lettera a D.Lgs. 81/2008 e s.m.i,"_qs);
    testo(u" il Dr. "_qs);
    valore(nome);
    testo(u", in qualità di LIBERO PROFESSIONISTA, "_qs);
    if (societaFissa) {
        testo(c.TestoOpzione(u"SocietaMedicaNome"_qs));
    } else {
        QString comune, provincia, indirizzo, tel;
        const core::DatiTitolare &t = c.Impostazioni().Titolare();
        // With several doctors the residence is that of the company's signing doctor, and if there
        // is none the four values stay empty. With a single doctor it is the holder's, from the
        // settings.
        if (c.PiuDottori()) {
            if (const records::TR_Dottore *d = a.GetDottoreFirmatario()) {
                comune = d->GetCOM_DOT();
                provincia = d->GetPRO_DOT();
                indirizzo = d->GetIND_DOT();
                tel = d->GetTEL_DOT();
            }
        } else {
            comune = t.comune;
            provincia = t.provincia;
            indirizzo = t.indirizzo;
            tel = t.telefono;
        }
        testo(u"residente a "_qs);
        valore(comune);
        testo(u" ("_qs);
        valore(provincia);
        testo(u")"_qs);
        testo(u" in "_qs);
        valore(indirizzo);
        // The surgery's address comes from the holder's settings, so it is printed only when the
        // practice has a single doctor.
        if (!c.PiuDottori()) {
            testo(u" con studio medico sito a "_qs);
            valore(t.comuneStudio);
            testo(u" ("_qs);
            valore(t.provinciaStudio);
            testo(u")"_qs);
            testo(u" in "_qs);
            valore(t.indirizzoStudio);
        }
        testo(u" tel. "_qs);
        valore(tel);
    }
    // Closes the sentence that both branches leave open, after the medical company's name or after
    // the telephone number.
    riga(u"."_qs, s.StileNormale, true, J, 15);
    vuote(1);
    riga(u"Tale incarico, conferito a fronte di certificazione di possesso di uno dei titoli cui fa riferimento il "
         "Decreto suddetto (art. 38), deve assolvere all'espletamento degli obblighi previsti dalle vigenti leggi in "
         "materia di sorveglianza sanitaria."_qs,
         s.StileNormale, true, J, 15);
    vuote(1);
    if (o.elencoIncarichiAttivita) {
        riga(u"Si assumono altresì le responsabilità dei seguenti incarichi ed attività:"_qs, s.StileNormale, true, J, 15);
        vuote(1);
        for (const char16_t *incarico : kIncarichiMedico)
            riga(QString::fromUtf16(incarico), s.StileNormale, true, J, 20);
        vuote(1);
    }
    // The fixed company's seat wins over the company's own code. Otherwise the code picks the
    // article as well, since it must agree with the description: 1 gives "la ", 2 gives "l' ". Any
    // other code leaves the place empty.
    QString luogo;
    if (societaFissa) {
        luogo = c.TestoOpzione(u"SocietaMedicaSede"_qs);
    } else if (a.GetCON_CAR() == 1 || a.GetCON_CAR() == 2) {
        luogo = (a.GetCON_CAR() == 1 ? u"la "_qs : u"l' "_qs) + core::GetDescrizioneConservazioneCartelle(a.GetCON_CAR());
    }
    riga(u"Ai sensi dell'art. 25 lettera c) del D.Lgs. 106/2009, con il presente documento, si concorda che le "
         "cartelle sanitarie e di rischio saranno sigillate dal medico competente per la salvaguardia del segreto "
         "professionale e custodite presso "_qs
             + luogo + u'.',
         s.StileNormale, true, J, 15);
    vuote(1);
    riga(u"La collaborazione del Medico Competente si svolgerà in piena autonomia di organizzazione ed orario, "
         "compatibilmente con le esigenze aziendali e decorrerà dal __/__/____ fino a revoca, da comunicare per "
         "iscritto con preavviso di almeno 60 (sessanta) giorni, di una delle due parti."_qs,
         s.StileNormale, true, J, 15);
    if (c.Variante(Interruttore::VarianteNominaRinnovoTacito))
        riga(u"Tale nomina si intende tacitamente rinnovata e gli accordi economici contrattuali saranno regolati "
             "dalla tabella 1 di seguito allegata."_qs,
             s.StileNormale, true, J, 15);
    vuote(2);
    // The first match decides: the variant's fixed text, then the holder's town if the option asks
    // for it, else 22 underscores to write on. The fixed text therefore overrides the option.
    QString luogoData;
    if (c.Variante(Interruttore::VarianteComuneEmissioneFisso))
        luogoData = c.TestoOpzione(u"VarianteComuneEmissioneFisso"_qs) + u' ';
    else if (o.comuneEmissioneDottoreStudio)
        luogoData = c.Impostazioni().Titolare().comune;
    else
        luogoData = QString(22, u'_');
    riga(luogoData + u", lì  ____________"_qs, s.StileNormale, true, J, 0, 9);
    vuote(2);
    // Two rules of 26 underscores with 35 spaces between them, and the captions below placed by 4
    // and 59 spaces. Nothing but these counts aligns the two rows, so change them together, and
    // check them again if the font or size changes.
    riga(QString(26, u'_') + Spazi(35) + QString(26, u'_'), s.StileNormale, true);
    riga(Spazi(4) + u"Datore di Lavoro"_qs + Spazi(59) + u"Medico Competente"_qs, s.StileNormale, true);
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
