/*
 * Builds the bookmark values of an invoice. The billing data for the period are loaded first into
 * the caller's DatiFattura, from which the detail texts and the amounts are then taken; the issuer
 * comes from the settings, the customer from the company or its referent. The keys are added only
 * once loading has succeeded, and the detail texts can also be generated on their own through the
 * two functions before it.
 */
#include "documents/composer/segnalibrifattura.h"

#include "core/base/conversioni.h"
#include "core/base/listavalori.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/referenti.h"
#include "records/company/stampeopzioni_elenchi.h"

#include <QRegularExpression>

namespace vorkan::documents {

using namespace services::reports;

// Turns the two visit lists into the detail text, with the three summary options choosing what
// DettaglioVisiteFattura is asked for.
QString GeneraTestoDettaglioVisiteFattura(const records::TR_Stampe_Fattura_Opzioni &opzioni,
                                          const QList<TRecInfoVisiteFattura> &perEsame,
                                          const QList<TRecInfoVisiteFattura> &perDipendente,
                                          ContestoComposizione &contesto)
{
    // Working copies: the variant below edits the names, and the caller's lists must stay as they
    // were loaded.
    QList<TRecInfoVisiteFattura> esami = perEsame, dipendenti = perDipendente;
    if (contesto.Variante(core::Interruttore::VarianteDettaglioVisiteSenzaDataNascita)) {
        // Matches only a date at the very end, together with the blank before it: "NOME COGNOME
        // 03/05/1980" becomes "NOME COGNOME". A name without a trailing date is left alone.
        static const QRegularExpression nascita(u" \\d\\d/\\d\\d/\\d{4}$"_qs);
        for (QList<TRecInfoVisiteFattura> *lista : {&esami, &dipendenti})
            for (TRecInfoVisiteFattura &v : *lista)
                v.dipendente.remove(nascita);
        // In the per-employee list the key is set again from the shortened name, so that key and
        // shown name agree. The per-exam list keeps its own keys.
        for (TRecInfoVisiteFattura &v : dipendenti)
            v.chiave = v.dipendente;
    }
    return TestoDettaglioFattura(DettaglioVisiteFattura(
        esami, dipendenti,
        {opzioni.GetSommarioVisiteEffettuate(), opzioni.GetSommarioVisiteEffettuateByDipendente(),
         opzioni.GetSommarioVisiteSoloNomiDipendente()}));
}

QString GeneraTestoDettaglioVaccinazioniFattura(const QList<TRecInfoVaccinazioniFattura> &vaccinazioni)
{
    return TestoDettaglioFattura(DettaglioVaccinazioniFattura(vaccinazioni));
}

// On failure the loading error is returned and segnalibri has received nothing. On success dati
// stays filled for the caller, amounts included.
core::Esito PopolaSegnalibriFattura(records::TR_Azienda &azienda, const records::TR_Stampe_Fattura_Opzioni &opzioni,
                                    int reparto, int numero, int anno, const QDate &dataFattura,
                                    const QDate &dataScadenza, core::ListaValori &segnalibri, DatiFattura &dati,
                                    ContestoComposizione &contesto)
{
    // The period is built once and used twice: it selects what is loaded, and its dates are
    // printed as the invoicing period.
    const PeriodoFattura periodo{reparto, opzioni.GetAncoraDaFatturare(), opzioni.GetFatturaDaData(),
                                 opzioni.GetFatturaAData(), opzioni.GetConteggiaSopralluoghi(),
                                 opzioni.GetElaboraVaccinazioni()};
    if (core::Esito esito = CaricaDatiFattura(azienda.GetCOD_AZI(), periodo, contesto, dati); !esito)
        return esito;
    const QString dettaglioVisite =
        GeneraTestoDettaglioVisiteFattura(opzioni, dati.visite.perEsame, dati.visite.perDipendente, contesto);
    // Without vaccinations the text is empty, but its key is still added further down.
    const QString dettaglioVaccinazioni =
        periodo.vaccinazioni ? GeneraTestoDettaglioVaccinazioniFattura(dati.vaccinazioni) : QString();

    const core::DatiIntestatario intestatario = core::GetDatiIntestatario(true, contesto.Interruttori());
    const core::DatiTitolare &titolare = contesto.Impostazioni().Titolare();
    core::ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, intestatario.nome);
    l.Aggiungi(u"specializzazione"_qs, intestatario.qualifica);
    l.Aggiungi(u"indirizzoStudio"_qs, titolare.indirizzo);
    l.Aggiungi(u"capStudio"_qs, titolare.cap);
    l.Aggiungi(u"comuneStudio"_qs, titolare.comune);
    l.Aggiungi(u"provinciaStudio"_qs, titolare.provincia);
    l.Aggiungi(u"telefonoDottore"_qs, titolare.telefono);
    l.Aggiungi(u"partitaIVADottore"_qs, titolare.partitaIva);
    l.Aggiungi(u"codiceFiscaleDottore"_qs, titolare.codiceFiscale);
    // A non-zero referent code means that the invoice is made out to the referent: name,
    // registered office and VAT number all come from there. Both branches add the same six keys in
    // the same order, so a key added to one belongs in the other too.
    if (azienda.GetCOD_REF() != 0) {
        const records::TR_Referente &r = *azienda.GetReferente();
        l.Aggiungi(u"ragioneSocialeAzienda"_qs, r.GetNOM_REF());
        l.Aggiungi(u"indirizzoSedeLegale"_qs, r.GetIND_LEG());
        l.Aggiungi(u"capSedeLegale"_qs, r.GetCAP_LEG());
        l.Aggiungi(u"comuneSedeLegale"_qs, r.GetCOM_LEG());
        l.Aggiungi(u"provinciaSedeLegale"_qs, r.GetPRO_LEG());
        l.Aggiungi(u"partitaIVAAzienda"_qs, r.GetPAR_IVA());
    } else {
        l.Aggiungi(u"ragioneSocialeAzienda"_qs, azienda.GetNOM_AZI());
        l.Aggiungi(u"indirizzoSedeLegale"_qs, azienda.GetIND_LEG());
        l.Aggiungi(u"capSedeLegale"_qs, azienda.GetCAP_LEG());
        l.Aggiungi(u"comuneSedeLegale"_qs, azienda.GetCOM_LEG());
        l.Aggiungi(u"provinciaSedeLegale"_qs, azienda.GetPRO_LEG());
        l.Aggiungi(u"partitaIVAAzienda"_qs, azienda.GetPAR_IVA());
    }
    const CalcoloFattura &c = dati.calcolo;
    // Number 12 of year 2024 gives "12/2024".
    l.Aggiungi(u"numeroFattura"_qs, QString::number(numero) + u'/' + QString::number(anno));
    l.Aggiungi(u"dataFattura"_qs, DataDocumento(dataFattura));
    l.Aggiungi(u"periodoFatturazione"_qs, DataDocumento(periodo.da) + u" - "_qs + DataDocumento(periodo.a));
    l.Aggiungi(u"totaleImponibile"_qs, FormattaImporto(c.imponibile));
    l.Aggiungi(u"totaleCassa4"_qs, FormattaImporto(c.contributoCassa));
    l.Aggiungi(u"totaleIVA"_qs, FormattaImporto(c.iva));
    l.Aggiungi(u"ritenutaDAcconto"_qs, FormattaImporto(c.ritenuta));
    l.Aggiungi(u"bollo"_qs, FormattaImporto(c.bollo));
    // The figure printed as the total is the net to pay, not the taxable amount plus tax.
    l.Aggiungi(u"totaleFattura"_qs, FormattaImporto(c.nettoAPagare));
    // Payment type 3 prints the customer's bank: its name, and "ABI 01234 CAB 05678" in place of
    // an IBAN, with no account holder. Other types print the issuer's name, bank and IBAN. The
    // type and bank are read from the company even when a referent is invoiced.
    const bool riba = azienda.GetTIP_PAG() == 3;
    l.Aggiungi(u"modalitaPagamento"_qs, core::GetDescrizioneModalitaPagamento(azienda.GetTIP_PAG()));
    l.Aggiungi(u"intestazioneConto"_qs, riba ? QString() : intestatario.nome);
    l.Aggiungi(u"nomeBanca"_qs, riba ? azienda.GetBANCA_NOME() : titolare.banca);
    l.Aggiungi(u"codiceIBAN"_qs, riba ? u"ABI "_qs + azienda.GetABI() + u" CAB "_qs + azienda.GetCAB() : titolare.iban);
    l.Aggiungi(u"dataScadenza"_qs, DataDocumento(dataScadenza));
    l.Aggiungi(u"dettaglioVisite"_qs, dettaglioVisite);
    l.Aggiungi(u"dettaglioVaccinazioni"_qs, dettaglioVaccinazioni);
    // Runs last and is given only dati, so it depends on the data loaded above and not on the
    // keys.
    SegnalaEsamiSenzaPrezzo(dati);
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
