/*
 * Composes the front page of a worker's medical record: letterhead, general data, treating doctor,
 * employer, workplace, signatures and the legal statements. One overload opens an editor over a
 * QTextDocument and passes it to the other, which loads the worker and the company of the visit
 * and then appends the page from top to bottom. Doctor and address come from the history record
 * valid at the visit date. The San Marino setting changes labels, adds lines and swaps the legal
 * texts.
 */
#include "documents/composer/rich/frontespiziocartella.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

// A label in Verdana 9 and its bold value in Verdana 10.
void Voce(Editor &e, const StiliCarattere &s, const QString &etichetta, const QString &valore, bool aCapo,
          int interlinea)
{
    RigaVerdana(e, etichetta, s.StileNormale, false);
    // The spacing belongs to the whole paragraph, so it is passed with the run that ends the line
    // and 0 is passed before that. In "Comune e Prov." the value leaves the line open, and the 20
    // arrives with the closing bracket of TraParentesi.
    RigaVerdana(e, valore, s.StileGrassetto, aCapo, 10, aCapo ? interlinea : 0);
}

// "(" value ")" in three bold runs, the line ended.
void TraParentesi(Editor &e, const StiliCarattere &s, const QString &valore, int interlinea)
{
    // The brackets are printed even around an empty value, which shows the placeholder of
    // ValoreOPuntini.
    RigaVerdana(e, u"("_qs, s.StileGrassetto, false, 10);
    RigaVerdana(e, ValoreOPuntini(valore), s.StileGrassetto, false, 10);
    RigaVerdana(e, u")"_qs, s.StileGrassetto, true, 10, interlinea);
}

const QString kConformitaSanMarino = u"Il presente documento costituisce stampa conforme della cartella sanitaria e di "
                                     "rischio informatizzata ai sensi della normativa vigente, nel rispetto delle norme "
                                     "previste per l'informatizzazione della documentazione sanitaria."_qs;
const QString kAttestazione = u"La firma del Datore di lavoro è sostituita da una attestazione firmata dallo stesso "
                              "Datore di lavoro nella conformità dello strumento informatico utilizzato per la stampa "
                              "di questo documento ai sensi dell' art. 25 comma 1 lettera c e dell' art. 53 commi 1, 2 "
                              "e 4 del D.Lgs. 81/2008 e successive modifiche."_qs;
// Same statement as kAttestazione, but it refers to the law in force without citing the Italian
// decree. A change of wording in one usually concerns the other.
const QString kAttestazioneSanMarino = u"La firma del Datore di lavoro è sostituita da una attestazione firmata dallo "
                                       "stesso Datore di lavoro nella conformità dello strumento informatico utilizzato "
                                       "per la stampa di questo documento ai sensi della normativa vigente."_qs;

} // namespace

core::Esito ScriviFrontespizioCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                       const OpzioniFrontespizioCartella &opzioni, ContestoComposizione &contesto)
{
    // The lambda runs before ComponiDocumento returns, so capturing by reference is enough. Going
    // through ComponiDocumento also brings its check on failed reads, which empties the document
    // instead of leaving a page with missing data.
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviFrontespizioCartella(editor, visita, tipoDocumento, opzioni);
    });
}

// Appends to an editor that is already open, so the page can be part of a longer composition.
// Failed reads recorded in the context are not checked here; that is left to whoever opened the
// editor.
core::Esito ScriviFrontespizioCartella(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                       const OpzioniFrontespizioCartella &o)
{
    ContestoComposizione &c = e.Contesto();
    const StiliCarattere s = ImpostaStiliCarattere(o.risparmioInchiostro);
    const bool sanMarino = c.SanMarino();
    core::Database *db = records::DatabaseDi(visita);
    std::unique_ptr<records::TR_Azienda> azienda;
    std::unique_ptr<records::TR_Dipendente> dipendente;
    // Both records are needed by everything below, so this comes before the first write and a
    // failure leaves the editor untouched.
    if (core::Esito caricati = CaricaDipendenteAziendaVisita(db, visita, dipendente, azienda); !caricati)
        return caricati;
    // The department and its plant are optional: without a department no plant is looked up, and
    // the workplace lines further down test sede and print placeholders. The plant is found by
    // company code and plant code together, both taken from the department.
    const std::unique_ptr<records::TR_Reparto> reparto = CaricaReparto(db, dipendente->GetCOD_REP());
    const std::unique_ptr<records::TR_Azi_Stabilimento> sede
        = reparto ? CaricaStabilimento(db, reparto->GetCOD_AZI(), reparto->GetCOD_STA()) : nullptr;

    if (o.logo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    // The fields not set here keep the defaults of OpzioniIntestazione.
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = true;
    intestazione.righeVuoteFinali = true;
    intestazione.riferimentoDLgs31 = sanMarino;
    intestazione.espostoAmianto = o.espostoAmianto;
    ScriviIntestazione(e, tipoDocumento, intestazione);
    // conDitta is false because the company is printed further down as "Datore di lavoro".
    ScriviDatiGenerali(e, *azienda, *dipendente, false, o.risparmioInchiostro, visita.GetDAT_VIS());

    constexpr int k = 20;
    // Taken at the visit date, not today, so that reprinting an old record shows the doctor the
    // worker had then.
    records::TR_Dip_Storico *h = dipendente->GetStoricoAllaData(visita.GetDAT_VIS());
    Voce(e, s, u"Medico curante Dott. "_qs, ValoreOPuntini(h->GetMED_CUR()), true, k);
    // The value ends with a space and leaves the line open, so the province follows in brackets:
    // "Comune e Prov. Rimini (RN)".
    Voce(e, s, u"Comune e Prov. "_qs, ValoreOPuntini(h->GetMED_COM()) + u' ', false, k);
    TraParentesi(e, s, h->GetMED_PRV(), k);
    Voce(e, s, u"Indirizzo "_qs, ValoreOPuntini(h->GetMED_VIA()) + u' ', false, k);
    Voce(e, s, u"Tel. "_qs, ValoreOPuntini(h->GetMED_TEL()), true, k);
    Voce(e, s, u"Datore di lavoro "_qs, ValoreOPuntini(azienda->GetNOM_AZI()), true, k);
    if (sanMarino)
        Voce(e, s, u"C.O.E. "_qs, ValoreOPuntini(azienda->GetPAR_IVA()), true, k);
    Voce(e, s, u"Attività dell'azienda "_qs, ValoreOPuntini(azienda->GetATT_ESE2()), true, k);
    Voce(e, s, u"Data di assunzione "_qs, DataDocumento(dipendente->GetDAT_ASS()), true, k);
    // A missing plant gives an empty text, which prints as the placeholder, so the form keeps the
    // same lines for every worker.
    Voce(e, s, u"Sede di lavoro "_qs, ValoreOPuntini(sede ? sede->GetCOM_STA() : QString()) + u' ', false, k);
    TraParentesi(e, s, sede ? sede->GetPRO_STA() : QString(), k);
    Voce(e, s, u"Indirizzo "_qs, ValoreOPuntini(sede ? sede->GetIND_STA() : QString()), true, k);
    Voce(e, s, u"La presente cartella sanitaria e di rischio è istituita per: "_qs,
         ValoreOPuntini(o.motivoIstituzione), true, k);
    RigheVuote(e, 2);

    ScriviFirmaMedicoVisita(e, sanMarino, true, o.risparmioInchiostro, visita);
    if (o.firmaAutografa) {
        // An error here comes after the text above was appended: the returned Esito, not the
        // presence of text, tells whether the page is complete.
        if (core::Esito esito = InserisciFirma(e, visita); !esito)
            return esito;
    }

    RigheVuote(e, 2);
    RigaVerdana(e, u"La presente cartella sanitaria è costituita da n. ___ pagine."_qs, s.StileNormale, true);
    RigheVuote(e);
    RigaVerdana(e, u"Data "_qs, s.StileNormale, false);
    // The visit date wins when both options are set; with neither, 19 underscores leave room to
    // write the date by hand.
    if (o.dataStampaDataVisita)
        RigaVerdana(e, DataDocumento(visita.GetDAT_VIS()), s.StileNormale, true);
    else if (o.dataStampaOdierna)
        RigaVerdana(e, DataDocumento(core::Oggi()), s.StileNormale, true);
    else
        RigaVerdana(e, QString(19, u'_'), s.StileNormale, true);
    RigheVuote(e, 2);
    // The legal statements are set in 7 points, smaller than the rest of the page.
    RigaVerdana(e, sanMarino ? kConformitaSanMarino : kConformita, s.StileNormale, true, 7);
    if (o.firmaDatoreSostituita) {
        RigheVuote(e, 2);
        RigaVerdana(e, sanMarino ? kAttestazioneSanMarino : kAttestazione, s.StileNormale, true, 7);
    }
    return core::Esito::riuscito();
}

// conDitta adds the company's name for callers that do not print it elsewhere. dataVisita selects
// the history record, so address and telephone are those of that day, while name, birth data and
// tax code come from dipendente itself.
void ScriviDatiGenerali(Editor &e, records::TR_Azienda &azienda, records::TR_Dipendente &dipendente, bool conDitta,
                        bool risparmioInchiostro, const QDate &dataVisita)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const bool sanMarino = e.Contesto().SanMarino();
    constexpr int k = 15;
    RigheVuote(e);
    ScriviRiga(e, u"Dati  Generali"_qs, s.StileGrassettoSottolineato, u"Georgia"_qs, Qt::black, false, J, 12);
    RigheVuote(e);
    if (conDitta)
        Voce(e, s, u"Ditta "_qs, azienda.GetNOM_AZI(), true, k);
    Voce(e, s, u"Lavoratore "_qs, ValoreOPuntini(NomeCompletoDipendente(dipendente)) + u' ', false, k);
    Voce(e, s, u"sesso "_qs, ValoreOPuntini(dipendente.GetSesso()->GetDESCRIZ().toUpper()), true, k);
    Voce(e, s, u"Luogo e data di nascita "_qs, ValoreOPuntini(dipendente.GetCOM_NAS()) + u' ', false, k);
    // Written as a single run instead of through TraParentesi, which would end the line: the birth
    // date still has to follow on it.
    RigaVerdana(e, u"("_qs + ValoreOPuntini(dipendente.GetPRO_NAS()) + u")"_qs, s.StileGrassetto, false, 10);
    // A zero date means no birth date is known, so the placeholder is printed instead of a
    // formatted date.
    Voce(e, s, u" il "_qs,
         core::IsDataZero(dipendente.GetDAT_NAS()) ? ValoreOPuntini({}) : DataDocumento(dipendente.GetDAT_NAS()), false,
         k);
    Voce(e, s, u' ' + core::GetEtichettaCodiceFiscale(sanMarino, true, false) + u' ',
         ValoreOPuntini(dipendente.GetCOD_FIS()), true, k);
    records::TR_Dip_Storico *h = dipendente.GetStoricoAllaData(dataVisita);
    // From here to "Tel." the pieces form one paragraph. Voce ignores k while the line is open, so
    // the spacing of 15 is set by the telephone, which must stay last.
    Voce(e, s, u"Domicilio (Comune e Prov.) "_qs, ValoreOPuntini(h->GetCOM_DIP()) + u' ', false, k);
    RigaVerdana(e, u"("_qs + ValoreOPuntini(h->GetPRO_DIP()) + u") "_qs, s.StileGrassetto, false, 10);
    Voce(e, s, u"Indirizzo "_qs, ValoreOPuntini(h->GetIND_DIP()) + u' ', false, k);
    if (sanMarino)
        Voce(e, s, u"Nazionalità "_qs, ValoreOPuntini(dipendente.GetNAZIONALITA()) + u' ', false, k);
    Voce(e, s, u"Tel. "_qs, ValoreOPuntini(h->GetTELEFON()), true, k);
}

} // namespace vorkan::documents
