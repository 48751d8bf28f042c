/*
 * Fills the key and value lists for the letters and notices sent to a company. Every public
 * function takes the shared texts from GetValoriAzienda and appends to the caller's list, so the
 * order of the calls is the order of the keys. Five letters run through Lettera and differ in what
 * their callback adds; the two communications run through Comunicazione and differ in their key
 * names. The multiple communication and the delivery form are written out because their order fits
 * neither. The notice of the absent employees also reads the database, before it adds any key.
 */
#include "documents/composer/segnalibriavvisiazienda.h"

#include "core/base/listavalori.h"
#include "core/db/query.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/valoriazienda.h"
#include "records/company/azienda.h"
#include "services/reports_data/lettura.h"

#include <functional>

namespace vorkan::documents {

using core::ListaValori;
using records::TR_Azienda;

namespace {

// The owner's header and the company's registered office that the letters open with.
void IntestazioneLettera(TR_Azienda &azienda, const ValoriAzienda &v, ListaValori &l)
{
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, v.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    l.Aggiungi(u"ragioneSociale"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"cittaSedeLegale"_qs, azienda.GetCOM_LEG());
    l.Aggiungi(u"provinciaSedeLegale"_qs, azienda.GetPRO_LEG());
    l.Aggiungi(u"capSedeLegale"_qs, azienda.GetCAP_LEG());
    l.Aggiungi(u"indirizzoSedeLegale"_qs, azienda.GetIND_LEG());
}

// The eleven keys of the letters, with the kind's own keys after the registered office.
void Lettera(TR_Azienda &azienda, ListaValori &l, ContestoComposizione &contesto,
             const std::function<void(const ValoriAzienda &)> &proprie)
{
    // The values are worked out once and handed to the callback too, so a letter's own keys agree
    // with its header and signature. The false is the comuneDottore argument; Lettera adds no town
    // of issue.
    const ValoriAzienda v = GetValoriAzienda(azienda, false, contesto);
    const core::DatiTitolare &t = contesto.Impostazioni().Titolare();
    IntestazioneLettera(azienda, v, l);
    // An empty std::function tests false, which is how the nurse's notice, passing {}, gets no
    // keys of its own; calling it unguarded would throw std::bad_function_call. The call sits here
    // so that the own keys land between the registered office and the fax.
    if (proprie)
        proprie(v);
    l.Aggiungi(u"fax"_qs, t.fax);
    l.Aggiungi(u"email"_qs, t.email);
    l.Aggiungi(u"firma"_qs, v.firma);
}

// The generic communication's keys under the names of the absent employees' notice.
struct NomiComunicazione {
    // The names are filled by position and share one type, so the compiler cannot catch two that
    // are swapped: a new caller must keep this order. They point at string literals, which outlive
    // the call.
    const char16_t *azienda, *indirizzo, *cap, *comune, *provincia;
};

void Comunicazione(TR_Azienda &azienda, bool comuneDottore, ListaValori &l, ContestoComposizione &contesto,
                   const NomiComunicazione &n)
{
    const ValoriAzienda v = GetValoriAzienda(azienda, comuneDottore, contesto);
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, v.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    l.Aggiungi(QString::fromUtf16(n.azienda), azienda.GetNOM_AZI());
    l.Aggiungi(QString::fromUtf16(n.indirizzo), azienda.GetIND_LEG());
    l.Aggiungi(QString::fromUtf16(n.cap), azienda.GetCAP_LEG());
    l.Aggiungi(QString::fromUtf16(n.comune), azienda.GetCOM_LEG());
    l.Aggiungi(QString::fromUtf16(n.provincia), Prefissato(u"("_qs, azienda.GetPRO_LEG(), u")"_qs));
    l.Aggiungi(u"dataStampa"_qs, v.oggi);
    l.Aggiungi(u"comuneStampa"_qs, v.comuneStampa);
    l.Aggiungi(u"firmaDottore"_qs, v.firma);
}

} // namespace

void PopolaSegnalibriAvvisoInfermiere(TR_Azienda &azienda, ListaValori &segnalibri, ContestoComposizione &contesto)
{
    Lettera(azienda, segnalibri, contesto, {});
}

void PopolaSegnalibriAvvisoDottore(TR_Azienda &azienda, ListaValori &segnalibri, ContestoComposizione &contesto)
{
    // The lambda captures by reference; that holds because Lettera calls it before returning and
    // keeps no copy.
    Lettera(azienda, segnalibri, contesto,
            [&](const ValoriAzienda &v) { segnalibri.Aggiungi(u"nomeDottore2"_qs, v.medicoAzienda); });
}

void PopolaSegnalibriConvocazioneStudio(TR_Azienda &azienda, ListaValori &segnalibri, ContestoComposizione &contesto)
{
    Lettera(azienda, segnalibri, contesto,
            [&](const ValoriAzienda &v) { segnalibri.Aggiungi(u"indirizzoUfficio"_qs, v.indirizzoUfficio); });
}

void PopolaSegnalibriCambioMedico(TR_Azienda &azienda, ListaValori &segnalibri, ContestoComposizione &contesto)
{
    Lettera(azienda, segnalibri, contesto, [&](const ValoriAzienda &v) {
        segnalibri.Aggiungi(u"nomeDottore2"_qs, v.medicoAzienda);
        segnalibri.Aggiungi(u"nomeDottore3"_qs, v.medicoAzienda);
    });
}

void PopolaSegnalibriPrimoAppuntamento(TR_Azienda &azienda, ListaValori &segnalibri, ContestoComposizione &contesto)
{
    Lettera(azienda, segnalibri, contesto, [&](const ValoriAzienda &v) {
        segnalibri.Aggiungi(u"nomeDottore2"_qs, v.medicoAzienda);
        segnalibri.Aggiungi(u"cittaSedeLegale2"_qs, azienda.GetCOM_LEG());
    });
}

void PopolaSegnalibriComunicazioneMultipla(TR_Azienda &azienda, ListaValori &segnalibri,
                                           ContestoComposizione &contesto)
{
    // Lettera cannot serve here: the signature, telephone and representative come straight after
    // the registered office, and the signature is needed under three keys, firmaDottore,
    // firmaDottore2 and firma.
    const ValoriAzienda v = GetValoriAzienda(azienda, false, contesto);
    const core::DatiTitolare &t = contesto.Impostazioni().Titolare();
    ListaValori &l = segnalibri;
    IntestazioneLettera(azienda, v, l);
    l.Aggiungi(u"firmaDottore"_qs, v.firma);
    l.Aggiungi(u"telefonoAzienda"_qs, azienda.GetTEL_AZI());
    l.Aggiungi(u"referenteAzienda"_qs, azienda.GetNOM_RAP());
    l.Aggiungi(u"ragioneSociale2"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"firmaDottore2"_qs, v.firma);
    l.Aggiungi(u"fax"_qs, t.fax);
    l.Aggiungi(u"email"_qs, t.email);
    l.Aggiungi(u"firma"_qs, v.firma);
}

void PopolaSegnalibriComunicazioneAzienda(TR_Azienda &azienda, bool comuneDottore, ListaValori &segnalibri,
                                          ContestoComposizione &contesto)
{
    Comunicazione(azienda, comuneDottore, segnalibri, contesto,
                  {u"nomeAzienda", u"indirizzoSedeLegaleAzienda", u"capSedeLegaleAzienda", u"comuneSedeLegaleAzienda",
                   u"provinciaSedeLegaleAzienda"});
}

core::Esito PopolaSegnalibriDipendentiAssenti(TR_Azienda &azienda, bool comuneDottore, ListaValori &segnalibri,
                                              ContestoComposizione &contesto)
{
    // Code and flag are bound, not spliced into the text. The sort in SQL fixes the order of the
    // names in the notice.
    core::ComandoSql c(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_AZI = "_qs);
    c.Parametro(azienda.GetCOD_AZI()).Testo(u" AND DA_RIVIS = "_qs).Parametro(u"S"_qs);
    c.Testo(u" ORDER BY NOM_DIP"_qs);
    QStringList nomi, errori;
    // The read comes before the first key, so a failure leaves the caller's list as it was; the
    // collected errors become one message, a line for each.
    if (!services::reports::Leggi(contesto.Db(), c, u"Dipendenti da rivisitare"_qs, errori,
                                  [&](const core::Riga &r) { nomi << r.Testo(u"NOM_DIP"_qs); }))
        return core::Esito::fallito(errori.join(u'\n'));
    Comunicazione(azienda, comuneDottore, segnalibri, contesto,
                  {u"ragioneSociale", u"indirizzoSedeLegale", u"capSedeLegale", u"cittaSedeLegale",
                   u"provinciaSedeLegale"});
    // Zero employees give an empty text, and the key is added all the same. The separator goes
    // between names, so the last one has no break after it.
    segnalibri.Aggiungi(u"elencoDipendentiAssenti"_qs, nomi.join(kACapoSegnalibro));
    return core::Esito::riuscito();
}

void PopolaSegnalibriModuloConsegna(TR_Azienda &azienda, int numeroCertificati, const QString &nomiDipendenti,
                                    const QString &periodoVisite, ListaValori &segnalibri,
                                    ContestoComposizione &contesto)
{
    const ValoriAzienda v = GetValoriAzienda(azienda, false, contesto);
    ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, v.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    l.Aggiungi(u"nomeAzienda"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"dataStampa"_qs, v.oggi);
    // The count is written even when it is zero, as "0". The names and the period are taken as
    // given, so the caller decides which of the two forms this is by what it leaves empty.
    l.Aggiungi(u"numeroCertificati"_qs, QString::number(numeroCertificati));
    l.Aggiungi(u"nomiDipendenti"_qs, nomiDipendenti);
    l.Aggiungi(u"periodoVisite"_qs, periodoVisite);
    l.Aggiungi(u"comuneSedeLegaleAzienda"_qs, azienda.GetCOM_LEG());
    l.Aggiungi(u"provinciaSedeLegaleAzienda"_qs, azienda.GetPRO_LEG());
    l.Aggiungi(u"indirizzoSedeLegaleAzienda"_qs, azienda.GetIND_LEG());
    l.Aggiungi(u"capSedeLegaleAzienda"_qs, azienda.GetCAP_LEG());
    l.Aggiungi(u"firmaDottore"_qs, v.firma);
}

} // namespace vorkan::documents
