/*
 * Builds the values for the maternity opinions and for the letter to the family doctor. Both start
 * a CorniceSegnalibri on the visit, let it add the owner's keys first, and then append their own
 * keys from it and from the employee record. They differ in the history row they read: the
 * maternity text takes the job from today's row, the letter takes the family doctor from the row
 * of the visit. The overloads without a context create one for the single call and forward to the
 * full version.
 */
#include "documents/composer/segnalibrimaternita.h"

#include "core/base/listavalori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "documents/composer/segnalibricomuni.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

void PopolaSegnalibriMaternita(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriMaternita(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriMaternita(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                               ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, false, false);
    records::TR_Dipendente &d = f.Dipendente();
    f.AggiungiTitolare(l);
    // The same name goes under three separate keys, one for each place in the text.
    l.Aggiungi(u"nomeDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"nomeDipendente2"_qs, f.CognomeNome());
    l.Aggiungi(u"nomeDipendente3"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    // The opening piece holds its own leading space here, while the one for the company's province
    // below has none. The spacing is part of the value, so it has to agree with the text around
    // the bookmark.
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, Prefissato(u" ("_qs, d.GetPRO_NAS(), u")"_qs));
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"nomeAzienda"_qs, f.NomeAzienda());
    l.Aggiungi(u"comuneSedeAzienda"_qs, f.ComuneLegale());
    l.Aggiungi(u"provinciaSedeAzienda"_qs, Prefissato(u"("_qs, f.ProvinciaLegale(), u")"_qs));
    l.Aggiungi(u"indirizzoSedeAzienda"_qs, f.IndirizzoLegale());
    l.Aggiungi(u"mansioneDipendente"_qs, f.StoricoOggi().GetDescrizioniMansioni());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    // With several doctors the frame supplies the titled signature. Otherwise the plain signature
    // is titled with the fixed code 1, whatever the doctor's sex, and then passed through the
    // context's title correction.
    l.Aggiungi(u"firma"_qs,
               contesto.PiuDottori() ? f.FirmaTitolata() : contesto.CorreggiTitolo(core::TitolaDottore(f.Firma(), 1)));
}

void PopolaSegnalibriMedicoCurante(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriMedicoCurante(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriMedicoCurante(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                   ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, false, false);
    records::TR_Dipendente &d = f.Dipendente();
    // The row of the visit, not today's, so a later change of family doctor doesn't alter the
    // letter for an older visit.
    records::TR_Dip_Storico &s = f.StoricoVisita();
    f.AggiungiTitolare(l);
    l.Aggiungi(u"nomeMedicoCurante"_qs, s.GetMED_CUR());
    l.Aggiungi(u"indirizzoMedicoCurante"_qs, s.GetMED_VIA());
    l.Aggiungi(u"provinciaMedicoCurante"_qs, Prefissato(u" ("_qs, s.GetMED_PRV(), u")"_qs));
    l.Aggiungi(u"comuneMedicoCurante"_qs, s.GetMED_COM());
    l.Aggiungi(u"nomeDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, Prefissato(u"("_qs, d.GetPRO_NAS(), u")"_qs));
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());
    l.Aggiungi(u"codiceFiscaleDipendente"_qs, d.GetCOD_FIS());
    l.Aggiungi(u"dataVisitaMedica"_qs, f.DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    l.Aggiungi(u"firmaDottore"_qs, f.FirmaTitolata());
    l.Aggiungi(u"firmaDottore2"_qs, f.FirmaTitolata());
    // For other visits the key is left out of the list altogether, not added with an empty value.
    if (visita.IsVisitaMedica())
        l.Aggiungi(u"valutazioniConclusive"_qs, visita.GetVAL_CON());
}

} // namespace vorkan::documents
