/*
 * Composes a company's invoice as text lines whose columns are made by padding with spaces.
 * ScriviFattura loads the period's items and the computed totals into one DatiFattura, then
 * appends the addressee, the billed lines, the VAT summary, the totals, the notes and the optional
 * details, and at the end hands the billed items back to its caller. The Riga functions build
 * padded strings, and ScritturaFattura sends them to the editor in Courier New, where equal
 * character counts line up. With the list variant the letterhead, the invoice number and the
 * totals are left out.
 */
#include "documents/composer/rich/fattura.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/datifattura.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/referenti.h"

#include <algorithm>

namespace vorkan::documents {

using core::Interruttore;
using core::Money;
using namespace services::reports;

namespace {

// A rate of 0 gives "es." and 22 gives "22%"; the text is not padded, so the columns depend on the
// caller.
QString EtichettaIva(int aliquota) { return aliquota == 0 ? u"es."_qs : QString::number(aliquota) + u'%'; }
QString Importo(Money importo) { return importo.Rounded(2).ToText(2); }
// "%8.2f" after "€ ".
QString ImportoEuro(Money importo) { return u"€ "_qs + Importo(importo).rightJustified(8); }

// Holds the editor by reference, so it must not outlive it. Column text must go through Courier:
// the padding of the Riga functions lines up in a fixed-width font and would drift in Verdana.
class ScritturaFattura
{
public:
    ScritturaFattura(Editor &editor, bool risparmioInchiostro)
        : e(editor)
        , s(ImpostaStiliCarattere(risparmioInchiostro))
    { }
    // With aCapo false the line stays open and the next run continues it, which is how
    // ScriviDettaglio puts a bold and a plain part side by side.
    void Courier(const QString &testo, Stile stile, bool aCapo = true)
    {
        ScriviRiga(e, testo, stile, u"Courier New"_qs, Qt::black, aCapo, J, 10);
    }
    void Verdana(const QString &testo, Stile stile, int dimensione = 10, int allineamento = J)
    {
        ScriviRiga(e, testo, stile, u"Verdana"_qs, Qt::black, true, allineamento, dimensione);
    }
    void Vuote(int volte) { for (int i = 0; i < volte; ++i) Verdana({}, s.StileNormale); }
    void VuotaCourier() { Courier({}, s.StileNormale); }

    Editor &e;
    StiliCarattere s;
};

// Detail lines in Courier: a line's bold part, then its plain part.
void ScriviDettaglio(ScritturaFattura &w, const QList<RigaDettaglioFattura> &righe)
{
    for (const RigaDettaglioFattura &r : righe) {
        w.Courier(r.grassetto, w.s.StileGrassetto, false);
        w.Courier(r.normale, w.s.StileNormale);
    }
}

QString RigaColonne(const QString &descrizione, const QString &quantita, const QString &unitario,
                    const QString &totale, const QString &iva)
{
    // The columns end at characters 35, 44, 57, 70 and 77. RigaFattura and RigaTotale count on
    // these positions, so a width changed here must change there too.
    return descrizione.leftJustified(35) + Spazi(3) + quantita.rightJustified(6) + Spazi(3) + unitario.rightJustified(10)
           + Spazi(3) + totale.rightJustified(10) + Spazi(3) + iva.rightJustified(4);
}

QString RigaFattura(const QString &descrizione, const QString &unita, const QString &quantita, Money unitario,
                    Money totale, int aliquota)
{
    // The description is cut to 35 characters, or a long exam name would push the amounts out of
    // their columns. Numbers are padded but not cut. With a three-character unita the quantity
    // ends at 35 + 3 + 3 + 3 = 44, the unit price at 44 + 4 + 9 = 57 and the total at 57 + 4 + 9 =
    // 70, under the headings; four spaces and "22%" then reach 77.
    return descrizione.left(35).leftJustified(35) + u"   "_qs + unita + quantita.rightJustified(3) + u"   €"_qs
           + Importo(unitario).rightJustified(9) + u"   €"_qs + Importo(totale).rightJustified(9) + u"    "_qs
           + EtichettaIva(aliquota);
}

QString RigaTotale(const QString &etichetta, Money importo)
{
    // 38 spaces, 20 for the label and 12 for the amount make 70 characters, so the totals end
    // where the line totals end.
    return Spazi(38) + etichetta.rightJustified(20) + ImportoEuro(importo).rightJustified(12);
}

} // namespace

core::Esito ScriviFattura(Editor &editor, records::TR_Azienda &azienda, const OpzioniFattura &o,
                          ElementiFattura &elementi)
{
    ContestoComposizione &contesto = editor.Contesto();
    const bool elenco = contesto.Variante(Interruttore::VarianteFatturaElencoPrestazioni);

    // Everything is read and computed first, so that a failure writes nothing.
    DatiFattura dati;
    // The values go in by position. Neighbours share a type (two ints, two dates, two bools), so
    // swapping a pair would still compile and select other items.
    PeriodoFattura periodo{o.reparto, o.statoFatturazione, o.da, o.a, o.elaboraSopralluoghi, o.elaboraVaccinazioni};
    if (core::Esito esito = CaricaDatiFattura(azienda.GetCOD_AZI(), periodo, contesto, dati); !esito)
        return esito;
    const VisiteFattura &visite = dati.visite;
    const CalcoloFattura &calcolo = dati.calcolo;
    const ImpostazioniCalcoloFattura &impostazioni = dati.impostazioni;
    const int numeroVaccinazioni = int(dati.vaccinazioni.size());
    const bool sanMarino = contesto.SanMarino();

    ScritturaFattura w(editor, o.risparmioInchiostro);
    const StiliCarattere &s = w.s;
    if (o.stampaLogo) {
        // The logo is placed before any text: when it fails, none of the invoice's text has been
        // written and elementi is as the caller gave it. No later step returns an error.
        if (core::Esito esito = InserisciLogo(editor); !esito)
            return esito;
    }
    if (!elenco) {
        OpzioniIntestazione intestazione;
        intestazione.stampaDatiMedico = intestazione.stampaPartitaIva = intestazione.stampaCodiceFiscale =
            intestazione.stampaIndirizzo = intestazione.righeVuoteFinali = true;
        ScriviIntestazione(editor, o.tipoDocumento, intestazione);
    }

    // Addressee, number and period.
    const QString etichettaIva = sanMarino ? u"C.O.E.: "_qs : u"Partita IVA: "_qs;
    w.Verdana(u"Spett.le"_qs, s.StileGrassetto, 14);
    // A company with a COD_REF is invoiced through its referente: name, address and VAT number
    // then come from that record instead of the company's own.
    if (azienda.GetCOD_REF() != 0) {
        const records::TR_Referente &r = *azienda.GetReferente();
        w.Verdana(r.GetNOM_REF(), s.StileGrassetto, 14);
        w.Verdana(r.GetIND_LEG(), s.StileGrassetto, 14);
        w.Verdana(r.GetCAP_LEG() + u' ' + r.GetCOM_LEG() + u" ("_qs + r.GetPRO_LEG() + u')', s.StileGrassetto, 14);
        w.Verdana(etichettaIva + r.GetPAR_IVA(), s.StileGrassetto, 14);
    } else {
        w.Verdana(azienda.GetNOM_AZI(), s.StileGrassetto, 14);
        w.Verdana(azienda.GetIND_LEG(), s.StileGrassetto, 14);
        w.Verdana(azienda.GetCAP_LEG() + u' ' + azienda.GetCOM_LEG() + u" ("_qs + azienda.GetPRO_LEG() + u')',
                  s.StileGrassetto, 14);
        w.Verdana(etichettaIva + azienda.GetPAR_IVA(), s.StileGrassetto, 14);
    }
    // These two lines come from azienda even when the addressee above is the referente.
    if (contesto.Variante(Interruttore::VarianteFatturaRecapitiDestinatario)) {
        w.Verdana(azienda.GetEMAIL(), s.StileGrassetto);
        w.Verdana(azienda.GetCOD_DES(), s.StileGrassetto);
    }
    w.Vuote(2);
    if (!elenco) {
        const QString titolo =
            contesto.Variante(Interruttore::ClienteAvvisoParcella) ? u"Avviso parcella"_qs : u"Fattura"_qs;
        // Underscores keep room to write in what is still unknown: with no number, anno 0 and no
        // valid date the line reads "Fattura n. _____ del __/__/_____". The year and its slash
        // drop out together.
        const QString numero = o.numero.isEmpty() ? u"_____"_qs : o.numero;
        const QString anno = o.anno != 0 ? u'/' + QString::number(o.anno) : QString();
        const QString data = o.dataFattura.isValid() ? DataDocumento(o.dataFattura) : u"__/__/_____"_qs;
        w.Verdana(titolo + u" n. "_qs + numero + anno + u" del "_qs + data, s.StileGrassetto, 12);
        w.Vuote(2);
    }
    w.Verdana(u"Periodo "_qs + DataDocumento(o.da) + u" - "_qs + DataDocumento(o.a), s.StileGrassetto, 12, C);
    w.Vuote(2);

    // Column header and lines.
    if (elenco) {
        // The list variant's heading stops after the quantity, as its exam lines below do.
        w.Courier(u"DESCRIZIONE"_qs.leftJustified(35) + Spazi(3) + u"QUANT."_qs + Spazi(3), s.StileGrassetto);
        w.Courier(u"==========="_qs.leftJustified(35) + Spazi(3) + u"======"_qs + Spazi(3), s.StileGrassetto);
    } else {
        w.Courier(RigaColonne(u"DESCRIZIONE"_qs, u"QUANT."_qs, u"IMPORTO S."_qs, u"IMPORTO T."_qs, u"%IVA"_qs),
                  s.StileGrassetto);
        w.Courier(RigaColonne(u"==========="_qs, u"======"_qs, u"=========="_qs, u"=========="_qs, u"===="_qs),
                  s.StileGrassetto);
    }
    w.VuotaCourier();
    // One line per exam group, with the visits as quantity: 4 visits at 30,00 give a line total of
    // 120,00. The list variant prints the name and the count alone, padded to the same first
    // columns.
    for (const GruppoEsameFattura &g : visite.gruppi) {
        const QString descrizione = g.chiave.toUpper();
        if (elenco)
            w.Courier(descrizione.left(35).leftJustified(35) + u"   nr."_qs + QString::number(g.visite).rightJustified(3),
                      s.StileGrassetto);
        else
            w.Courier(RigaFattura(descrizione, u"nr."_qs, QString::number(g.visite), g.prezzo, g.prezzo * g.visite, g.iva),
                      s.StileGrassetto);
    }
    for (const ServizioFattura &sv : dati.servizi) {
        const QString descrizione = sv.chiave + u" del "_qs + DataDocumento(sv.data);
        // Hours take precedence over pieces: with ore 2 and quantita 3 the line shows "ore" and
        // the hours. When both are 0, unit and quantity stay blank.
        const QString unita = sv.ore != 0 ? u"ore"_qs : sv.quantita != 0 ? u"nr."_qs : QString();
        const QString quantita = sv.ore != 0          ? FormattaNumero(u"##.#"_qs, sv.ore)
                                 : sv.quantita != 0 ? QString::number(sv.quantita)
                                                    : QString();
        // A blank unit is still padded to three characters, or the amounts of that line would move
        // left. The total is worked out from the service's own values through QuantitaServizio,
        // not from the quantity text printed beside it.
        w.Courier(RigaFattura(descrizione, unita.leftJustified(3), quantita, sv.prezzo,
                              ImportoRigaFattura(sv.prezzo, QuantitaServizio(sv)), sv.iva),
                  s.StileGrassetto);
    }
    // Each inspection is a line of its own with quantity 1, so the unit price is also the line
    // total.
    for (const SopralluogoFattura &sp : dati.sopralluoghi)
        w.Courier(RigaFattura(sp.chiave, u"nr."_qs, u"1"_qs, sp.prezzo, sp.prezzo, sp.iva), s.StileGrassetto);
    // The vaccinations are billed together on one line at a single price and rate; with none in
    // the period the line is omitted.
    if (o.elaboraVaccinazioni && numeroVaccinazioni > 0)
        w.Courier(RigaFattura(u"Vaccinazioni"_qs, u"nr."_qs, QString::number(numeroVaccinazioni), dati.prezzoVaccinazione,
                              dati.prezzoVaccinazione * numeroVaccinazioni, dati.ivaVaccinazione),
                  s.StileGrassetto);

    if (!elenco) {
        w.Vuote(2);
        // The first column is 36 + 3 blank characters; then 10, 4 and 11 with gaps of 3 end at 70,
        // flush with the totals below.
        w.Courier(Spazi(36) + Spazi(3) + u"IMPONIBILE"_qs.rightJustified(10) + Spazi(3) + u"%IVA"_qs + Spazi(3)
                      + u"IMPORTO IVA"_qs,
                  s.StileGrassetto);
        w.Courier(Spazi(36) + Spazi(3) + u"=========="_qs + Spazi(3) + u"===="_qs + Spazi(3) + u"==========="_qs,
                  s.StileGrassetto);
        // One row per VAT rate. The figures are taken from calcolo as computed, and nothing is
        // summed again here, so a change to the tax rules belongs in the calculation and not in
        // this layout.
        for (const RiepilogoAliquota &r : calcolo.riepiloghi)
            w.Courier(Spazi(36) + Spazi(3) + ImportoEuro(r.imponibile).rightJustified(10) + Spazi(3)
                          + EtichettaIva(r.aliquota).rightJustified(4) + Spazi(3)
                          + ImportoEuro(r.imposta).rightJustified(11),
                      s.StileGrassetto);
        w.Vuote(2);
        w.Courier(RigaTotale(u"TOTALE IMPONIBILE.."_qs, calcolo.imponibile), s.StileGrassetto);
        // The pension fund, withholding and stamp lines follow the settings, not the amounts: an
        // enabled item prints even when it comes to 0,00.
        if (impostazioni.cassaPrevidenza)
            w.Courier(RigaTotale(u"CASSA PREVIDENZA..."_qs, calcolo.contributoCassa), s.StileGrassetto);
        w.Courier(RigaTotale(u"TOTALE IVA........."_qs, calcolo.iva), s.StileGrassetto);
        if (impostazioni.ritenutaAcconto)
            w.Courier(RigaTotale(u"RITENUTA D'ACCONTO."_qs, calcolo.ritenuta), s.StileGrassetto);
        if (!impostazioni.senzaBollo)
            w.Courier(RigaTotale(u"BOLLO.............."_qs, calcolo.bollo), s.StileGrassetto);
        // The last line prints nettoAPagare, and the same value goes to elementi, so the amount
        // the caller registers is the one on paper.
        w.Courier(RigaTotale(u"TOTALE FATTURA....."_qs, calcolo.nettoAPagare), s.StileGrassetto);
        elementi.totale = calcolo.nettoAPagare;
    }

    // Notes and payment.
    if (o.esenteIva) {
        // The option adds this sentence and changes no amount: it is not among the values passed
        // to CaricaDatiFattura.
        w.Vuote(3);
        w.Verdana(u"Esente IVA ai sensi dell'art. 10 comma 1, n. 18 del DPR 633/1972."_qs, s.StileNormale, 8);
    }
    if (o.bolloOriginale) {
        // The sentence ends after "n." so that the identifier can be written in; like the note
        // above, it leaves the totals as they are.
        w.Vuote(1);
        w.Verdana(u"Imposta di bollo assolta con apposizione sull'originale con identificativo n. "_qs, s.StileNormale, 8);
    }
    if (o.stampaModalitaPagamento) {
        const core::DatiTitolare &titolare = contesto.Impostazioni().Titolare();
        w.Vuote(3);
        w.Verdana(u"Modalità pagamento"_qs, s.StileGrassettoSottolineato);
        w.Vuote(1);
        w.Verdana(u"Bonifico bancario intestato a:"_qs, s.StileGrassetto);
        w.Verdana(titolare.nome, s.StileNormale);
        w.Verdana(u"Banca : "_qs + titolare.banca, s.StileNormale);
        w.Verdana(u"IBAN : "_qs + titolare.iban, s.StileNormale);
    }

    // Any one of the three options opens the section, and all three are passed on, in this order,
    // to choose what the detail lists.
    if (o.dettaglioVisite || o.dettaglioVisitePerDipendente || o.soloNomiDipendenti) {
        w.VuotaCourier();
        w.VuotaCourier();
        w.Courier(u"DETTAGLIO VISITE"_qs, s.StileNormale);
        // The underline is as long as its heading: 16 characters here, 22 under the vaccinations.
        w.Courier(QString(16, u'='), s.StileNormale);
        ScriviDettaglio(w, DettaglioVisiteFattura(visite.perEsame, visite.perDipendente,
                                                  {o.dettaglioVisite, o.dettaglioVisitePerDipendente,
                                                   o.soloNomiDipendenti}));
    }
    // The option alone prints this heading, even with no vaccinations in the period; the billed
    // line above also needs a count over zero.
    if (o.elaboraVaccinazioni) {
        w.VuotaCourier();
        w.VuotaCourier();
        w.Courier(u"DETTAGLIO VACCINAZIONI"_qs, s.StileNormale);
        w.Courier(QString(22, u'='), s.StileNormale);
        w.VuotaCourier();
        ScriviDettaglio(w, DettaglioVaccinazioniFattura(dati.vaccinazioni));
    }

    // The lists are handed over at the end, past the points that can fail, so a caller never gets
    // items of an invoice that was not written.
    elementi.esami = visite.gruppi;
    elementi.visitePerEsame = visite.perEsame;
    elementi.vaccinazioni = dati.vaccinazioni;
    elementi.servizi = dati.servizi;
    elementi.sopralluoghi = dati.sopralluoghi;
    SegnalaEsamiSenzaPrezzo(dati);
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
