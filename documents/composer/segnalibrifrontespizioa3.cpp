/*
 * Loads the employee, company and work site behind a visit and appends them to the caller's list
 * as text bookmarks. The short overload builds a composition context on the visit's database and
 * passes it to the long one, which does the work and lets a caller share one context among
 * documents. Records that may be missing are replaced by empty text, key by key, so the list keeps
 * its order and length whatever was found.
 */
#include "documents/composer/segnalibrifrontespizioa3.h"

#include "core/base/conversioni.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

void PopolaSegnalibriFrontespizioA3(records::TR_Visita &visita, const QString &motivoIstituzione,
                                    core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriFrontespizioA3(visita, motivoIstituzione, segnalibri, contesto);
}

void PopolaSegnalibriFrontespizioA3(records::TR_Visita &visita, const QString &motivoIstituzione,
                                    core::ListaValori &segnalibri, ContestoComposizione &c)
{
    // A context without a database falls back on the connection of the visit itself.
    core::Database *db = c.Db() ? c.Db() : records::DatabaseDi(visita);
    RecordDipendente record(db, visita.GetCOD_DIP(), visita.GetCOD_AZI());
    records::TR_Dipendente &dip = record.Dipendente();
    // These are references into record, so record has to stay alive until the last key is added.
    const std::unique_ptr<records::TR_Dipendente> &caricato = record.caricato;
    const std::unique_ptr<records::TR_Azienda> &azienda = record.azienda;
    const std::unique_ptr<records::TR_Azi_Stabilimento> &sede = record.sede;
    // The history is read as of the visit's date, so address, telephone and family doctor are
    // those of that day and not today's; it is dereferenced below without a test.
    const std::unique_ptr<records::TR_Dip_Storico> storico = visita.GetStoricoDipendente(visita.GetDAT_VIS());
    const bool sanMarino = c.SanMarino();
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(true, c.Interruttori());
    const auto add = [&](const QString &chiave, const QString &valore) { segnalibri.Aggiungi(chiave, valore); };

    add(u"nomeDottore"_qs, titolare.nome);
    add(u"specializzazione"_qs, titolare.qualifica);
    add(u"secondaRiga"_qs, titolare.secondaRiga);
    add(u"riferimentoNormativa"_qs, core::GetRiferimentoNormativo(sanMarino));
    add(u"dipendenteCognome"_qs, dip.GetCOGNOME());
    add(u"dipendenteNome"_qs, dip.GetNOME());
    add(u"dipendenteCognome2"_qs, dip.GetCOGNOME());
    add(u"dipendenteNome2"_qs, dip.GetNOME());
    // dip can be read even when no employee was loaded, but a description derived from it would
    // then state something; the test on caricato keeps the value empty.
    add(u"dipendenteSesso"_qs, caricato ? core::GetDescrizioneSesso(dip.GetSessoMF()) : QString());
    add(u"dipendenteComuneNascita"_qs,
        caricato ? dip.GetCOM_NAS() + u' ' + Prefissato(u" ("_qs, dip.GetPRO_NAS(), u")"_qs) : QString());
    add(u"dipendenteDataNascita"_qs, DataDocumento(dip.GetDAT_NAS()));
    add(u"dipendenteCodiceFiscale"_qs, dip.GetCOD_FIS());
    add(u"riferimentoCodiceFiscale"_qs, core::GetEtichettaCodiceFiscale(sanMarino, true, false));
    add(u"dipendenteIndirizzo"_qs,
        IndirizzoCompleto(storico->GetIND_DIP(), storico->GetCAP_DIP(), storico->GetCOM_DIP(), storico->GetPRO_DIP()));
    add(u"dipendenteTelefono"_qs, storico->GetTELEFON());
    add(u"medicocuranteNominativo"_qs, storico->GetMED_CUR());
    // Both parts have to be empty for an empty value: with one of them set the joining blank is
    // written too, and without this test it would be left alone.
    add(u"medicocuranteComuneProvincia"_qs,
        storico->GetMED_COM().isEmpty() && storico->GetMED_PRV().isEmpty()
            ? QString()
            : storico->GetMED_COM() + u' ' + Prefissato(u"("_qs, storico->GetMED_PRV(), u")"_qs));
    add(u"medicocuranteIndirizzo"_qs, storico->GetMED_VIA());
    add(u"medicocuranteTelefono"_qs, storico->GetMED_TEL());
    add(u"aziendaNominativo"_qs, azienda ? azienda->GetNOM_AZI() : QString());
    add(u"aziendaAttivita"_qs, azienda ? azienda->GetATT_ESE2() : QString());
    add(u"aziendaDataAssunzione"_qs, DataDocumento(dip.GetDAT_ASS()));
    add(u"aziendaSedeLavoro"_qs,
        sede ? sede->GetCOM_STA() + Prefissato(u" ("_qs, sede->GetPRO_STA(), u")"_qs) : QString());
    add(u"aziendaIndirizzoSede"_qs, sede ? sede->GetIND_STA() : QString());
    add(u"cartellaTipoIstituzione"_qs, motivoIstituzione);
    // The date is taken once, so both copies agree even if midnight passes in between.
    const QString oggi = DataDocumento(core::Oggi());
    add(u"dataStampa"_qs, oggi);
    add(u"dataStampa2"_qs, oggi);
    add(u"dataVisita"_qs, DataDocumento(visita.GetDAT_VIS()));
    add(u"dataVisita2"_qs, DataDocumento(visita.GetDAT_VIS()));
    add(u"firma"_qs, FirmaConTitolo(c, visita));
}

} // namespace vorkan::documents
