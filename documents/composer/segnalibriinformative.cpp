/*
 * Turns a visit into the ordered key and value pairs that fill the bookmarks of its notices,
 * requests and tetanus card. Each list has two overloads: the short one builds a
 * ContestoComposizione on the visit's own database and forwards, the long one does the work on a
 * context the caller supplies. The long one sets up a CorniceSegnalibri, which gives access to the
 * employee, history and company data, then appends to the caller's list without clearing it. The
 * order of the Aggiungi calls is therefore the order of the result, and a key name belongs to its
 * template: the same key can hold differently built text in another list.
 */
#include "documents/composer/segnalibriinformative.h"

#include "core/base/listavalori.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/testibase.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// The quick print's heading and logo.
void AggiungiStampaVeloce(const CorniceSegnalibri &f, core::ListaValori &l)
{
    // Shared by the two lists that have a quick print. Both call it last, so these keys follow the
    // document's own and the normal print's list is unchanged up to that point.
    l.Aggiungi(u"intestazione"_qs, f.Intestazione());
    f.AggiungiLogo(l);
}

} // namespace

void PopolaSegnalibriPrivacy(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                             bool stampaVeloce)
{
    // The context lives only for this call, so nothing loaded through it is kept for the next
    // list. A caller that already holds a context should use the overload below.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriPrivacy(visita, comuneDottore, segnalibri, stampaVeloce, contesto);
}

void PopolaSegnalibriPrivacy(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l, bool stampaVeloce,
                             ContestoComposizione &contesto)
{
    // The frame receives stampaVeloce because the choice of print date depends on it; the two
    // documents without a quick print option in their signature pass a fixed false.
    CorniceSegnalibri f(contesto, visita, comuneDottore, stampaVeloce, false);
    records::TR_Dipendente &d = f.Dipendente();
    records::TR_Dip_Storico &s = f.StoricoVisita();
    // The owner's keys are written one by one here, with the plain Firma(), where the other
    // notices call AggiungiTitolare and use FirmaTitolata(). A text the template shows twice needs
    // two keys, the second ending in 2, and both must get the same value.
    l.Aggiungi(u"nomeDottore"_qs, f.Firma());
    l.Aggiungi(u"nomeDottore2"_qs, f.Firma());
    l.Aggiungi(u"sedeLegaleDottore"_qs, core::GetSedeLegaleTitolare(contesto.Impostazioni()));
    l.Aggiungi(u"cognomeDipendente"_qs, d.GetCOGNOME());
    l.Aggiungi(u"cognomeDipendente2"_qs, d.GetCOGNOME());
    // Here nomeDipendente is the first name alone, since the surname has its own key. The other
    // notices put the full name under this same key.
    l.Aggiungi(u"nomeDipendente"_qs, d.GetNOME());
    l.Aggiungi(u"nomeDipendente2"_qs, d.GetNOME());
    l.Aggiungi(u"nominativoDipendente"_qs, d.GetNOM_DIP());
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, d.GetPRO_NAS());
    l.Aggiungi(u"codiceFiscale"_qs, d.GetCOD_FIS());
    // The province is joined bare: Roma and RM give "Roma RM il " followed by the birth date. The
    // electronic signature notice puts it in brackets instead.
    l.Aggiungi(u"datiNascitaDipendente"_qs, d.GetCOM_NAS() + u' ' + d.GetPRO_NAS() + u" il "_qs + f.DataNascita());
    // Town and province go through Prefissato so that their separators travel with them: "Via
    // Verdi 1", "Torino" and "TO" give "Via Verdi 1 Torino (TO)".
    l.Aggiungi(u"indirizzoResidenzaDipendente"_qs,
               s.GetIND_DIP() + Prefissato(u" "_qs, s.GetCOM_DIP()) + Prefissato(u" ("_qs, s.GetPRO_DIP(), u")"_qs));
    l.Aggiungi(u"medicoCurante"_qs, s.GetMED_CUR());
    l.Aggiungi(u"cellulareDipendente"_qs, s.GetTELEFON());
    l.Aggiungi(u"emailDipendente"_qs, s.GetEMAIL());
    l.Aggiungi(u"nomeAzienda"_qs, f.NomeAzienda());
    l.Aggiungi(u"nomeAzienda2"_qs, f.NomeAzienda());
    l.Aggiungi(u"sedeLegaleAzienda"_qs, f.SedeLegale());
    // Called on the class and not on the frame, so this key is today's date even in a quick print,
    // while datiStampa below takes the frame's print date.
    l.Aggiungi(u"dataStampa"_qs, CorniceSegnalibri::DataOdierna());
    l.Aggiungi(u"luogo"_qs, f.LuogoEmissione());
    l.Aggiungi(u"datiStampa"_qs, f.LuogoEmissione() + u" lì "_qs + f.DataStampa());
    if (stampaVeloce)
        AggiungiStampaVeloce(f, l);
}

void PopolaSegnalibriInformativaFirmaElettronica(records::TR_Visita &visita, bool comuneDottore,
                                                 core::ListaValori &segnalibri, bool stampaVeloce)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriInformativaFirmaElettronica(visita, comuneDottore, segnalibri, stampaVeloce, contesto);
}

void PopolaSegnalibriInformativaFirmaElettronica(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                                 bool stampaVeloce, ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, stampaVeloce, false);
    records::TR_Dipendente &d = f.Dipendente();
    // Bracketed once and used twice, for the province's own key and inside datiNascitaDipendente,
    // so that the two cannot differ.
    const QString provincia = Prefissato(u"("_qs, d.GetPRO_NAS(), u")"_qs);
    f.AggiungiTitolare(l);
    l.Aggiungi(u"nomeDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, provincia);
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"codiceFiscaleDipendente"_qs, d.GetCOD_FIS());
    l.Aggiungi(u"dataVisitaMedica"_qs, f.DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    l.Aggiungi(u"firmaDottore"_qs, f.FirmaTitolata());
    l.Aggiungi(u"firmaDottore2"_qs, f.FirmaTitolata());
    l.Aggiungi(u"datiNascitaDipendente"_qs, d.GetCOM_NAS() + u' ' + provincia + u" il "_qs + f.DataNascita());
    l.Aggiungi(u"datiStampa"_qs, f.LuogoEmissione() + u" lì "_qs + f.DataStampa());
    if (stampaVeloce)
        AggiungiStampaVeloce(f, l);
}

void PopolaSegnalibriLavoroMinorile(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriLavoroMinorile(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriLavoroMinorile(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                    ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, false, false);
    records::TR_Dipendente &d = f.Dipendente();
    f.AggiungiTitolare(l);
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    l.Aggiungi(u"dataVisitaMedica"_qs, f.DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"ragioneSociale"_qs, f.NomeAzienda());
    l.Aggiungi(u"indirizzoSedeLegale"_qs, f.IndirizzoLegale());
    l.Aggiungi(u"capSedeLegale"_qs, f.CapLegale());
    l.Aggiungi(u"cittaSedeLegale"_qs, f.ComuneLegale());
    l.Aggiungi(u"provinciaSedeLegale"_qs, Prefissato(u"("_qs, f.ProvinciaLegale(), u")"_qs));
    l.Aggiungi(u"nomeDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    // The opening bracket carries a leading space here, unlike the legal seat's province above, so
    // the space comes from the value and not from the template.
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, Prefissato(u" ("_qs, d.GetPRO_NAS(), u")"_qs));
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"codiceFiscaleDipendente"_qs, d.GetCOD_FIS());
    // The job comes from StoricoOggi(), not from the StoricoVisita() record that the privacy
    // notice and the exam request read. The two are separate accessors and must not be swapped.
    l.Aggiungi(u"mansioneDipendente"_qs, f.StoricoOggi().GetDescrizioniMansioni());
    l.Aggiungi(u"firmaDottore"_qs, f.FirmaTitolata());
    l.Aggiungi(u"firmaDottore2"_qs, f.FirmaTitolata());
}

void PopolaSegnalibriParereEmergenze(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriParereEmergenze(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriParereEmergenze(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                     ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, false, false);
    f.AggiungiTitolare(l);
    // The name is the employee's single NOM_DIP field, not the CognomeNome() text that other
    // notices store under this key.
    l.Aggiungi(u"nomeDipendente"_qs, f.Dipendente().GetNOM_DIP());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    // A visit without a deadline gives no month rather than the zero date's.
    l.Aggiungi(u"dataScadenza"_qs, MeseEAnno(visita.GetDAT_SCAD()));
    l.Aggiungi(u"periodicita"_qs, DescrizioneVoce(visita.GetScadenza()));
    l.Aggiungi(u"dataVisitaMedica"_qs, f.DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"firmaDottore"_qs, f.FirmaTitolata());
    // Despite its name this key holds the titled signature, the same text as firmaDottore; in the
    // privacy notice nomeDottore2 holds the plain one.
    l.Aggiungi(u"nomeDottore2"_qs, f.FirmaTitolata());
}

void PopolaSegnalibriRichiestaEsami(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriRichiestaEsami(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriRichiestaEsami(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                    ContestoComposizione &contesto)
{
    // The one list here that passes true as the last argument, and also the one that reads
    // Reparto() at its end. Keep this in mind when copying the line to or from another list.
    CorniceSegnalibri f(contesto, visita, comuneDottore, false, true);
    records::TR_Dipendente &d = f.Dipendente();
    records::TR_Dip_Storico &s = f.StoricoVisita();
    f.AggiungiTitolare(l);
    l.Aggiungi(u"nomeAzienda"_qs, f.NomeAzienda());
    l.Aggiungi(u"indirizzoSedeAzienda"_qs, f.IndirizzoLegale());
    l.Aggiungi(u"capSedeAzienda"_qs, f.CapLegale());
    l.Aggiungi(u"comuneSedeAzienda"_qs, f.ComuneLegale());
    l.Aggiungi(u"provinciaSedeAzienda"_qs, f.ProvinciaLegale());
    l.Aggiungi(u"nomeDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    // Both provinces of the employee, and the company's above, are passed bare in this list, so
    // any brackets have to come from the template.
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, d.GetPRO_NAS());
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"codiceFiscaleDipendente"_qs, d.GetCOD_FIS());
    l.Aggiungi(u"dataVisita"_qs, f.DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    l.Aggiungi(u"firma"_qs, f.FirmaTitolata());
    l.Aggiungi(u"comuneResidenzaDipendente"_qs, s.GetCOM_DIP());
    l.Aggiungi(u"provinciaResidenzaDipendente"_qs, s.GetPRO_DIP());
    l.Aggiungi(u"indirizzoResidenzaDipendente"_qs, s.GetIND_DIP());
    l.Aggiungi(u"nrDocDipendente"_qs, s.GetNUM_DOC());
    l.Aggiungi(u"reparto"_qs, f.Reparto());
}

void PopolaSegnalibriTesserinoAntitetanica(records::TR_Visita &visita, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriTesserinoAntitetanica(visita, segnalibri, contesto);
}

void PopolaSegnalibriTesserinoAntitetanica(records::TR_Visita &visita, core::ListaValori &l,
                                           ContestoComposizione &contesto)
{
    {
        // The inner block ends the life of the frame and of the references taken from it before
        // the same context is handed to the fitness list below.
        CorniceSegnalibri f(contesto, visita, false, false, false);
        records::TR_Dipendente &d = f.Dipendente();
        records::TR_Dip_Storico &s = f.StoricoOggi();
        l.Aggiungi(u"cognome"_qs, d.GetCOGNOME());
        l.Aggiungi(u"nome"_qs, d.GetNOME());
        l.Aggiungi(u"dataNascita"_qs, f.DataNascita());
        l.Aggiungi(u"residenza"_qs, s.GetIND_DIP() + u" - "_qs + s.GetCOM_DIP());
        l.Aggiungi(u"provincia"_qs, s.GetPRO_DIP());
        // The doctor's name is read from the visit itself, not from the frame's signature used by
        // the notices.
        l.Aggiungi(u"nomeMedico"_qs, visita.GetFIRMA());
    }
    // Without the variant the card ends here with its six keys.
    if (!contesto.Variante(core::Interruttore::ClienteVarianteTesserino))
        return;
    QStringList avvisi; // the programme's warnings have no reader on the card
    // The null date is harmless because no key reads dataGiudizio. The last false, immagini,
    // leaves out the picture keys and also keeps the date at DataOdierna, since with pictures the
    // run's own choice would replace it. Under this variant a missing employee or company is noted
    // in the open ControlloLetture scopes, as for a certificate.
    PopolaSegnalibriIdoneita(visita, false, {}, core::TSceltaDataStampa::DataOdierna, false, false, false, false, {},
                             false, l, avvisi, contesto);
}

} // namespace vorkan::documents
