/*
 * Turns the billed items of an invoice into lines, and the lines into the invoice's totals.
 * RigheCalcoloFattura gives each line an amount and a VAT rate; CalcolaFattura then groups the
 * lines by rate and derives contribution, VAT, withholding and stamp duty from the groups.
 * Contribution and VAT are rounded once per rate, so the totals are sums of figures already in
 * cents. No state is kept between calls.
 */
#include "services/reports_data/calcolofattura.h"

#include <algorithm>

namespace vorkan::services::reports {

using core::Money;

namespace {

// A line's amount into the summary of its rate, which is added at the end when the lines
// show the rate for the first time and keeps the Natura it was added with. Its VAT is
// computed once every line is in, with the pension-fund contribution.
void AggiungiRiepilogoIva(int aliquota, const QString &natura, QList<RiepilogoAliquota> &riepiloghi, Money importo)
{
    const auto it = std::find_if(riepiloghi.begin(), riepiloghi.end(),
                                 [aliquota](const RiepilogoAliquota &r) { return r.aliquota == aliquota; });
    if (it != riepiloghi.end())
        it->righe += importo;
    else
        riepiloghi.append(RiepilogoAliquota{aliquota, importo, {}, {}, {}, natura});
}

} // namespace

QString NaturaIva(int aliquota) { return aliquota == 0 ? u"N4"_qs : QString(); }

bool CalcolaFattura(const QList<RigaCalcoloFattura> &righe, const ImpostazioniCalcoloFattura &impostazioni,
                    CalcoloFattura &calcolo, QString &errore)
{
    CalcoloFattura c;
    // A negative percentage is refused like an unreadable one. The result is built in a local and
    // copied out at the end, so a refusal leaves `calcolo` as it was.
    if (impostazioni.cassaPrevidenza
        && (!Money::Parse(impostazioni.percentualeCassa, c.percentualeCassa) || c.percentualeCassa < Money())) {
        errore = u"Percentuale cassa previdenza non valida nelle personalizzazioni: "_qs + impostazioni.percentualeCassa;
        return false;
    }
    for (const RigaCalcoloFattura &r : righe) {
        AggiungiRiepilogoIva(r.aliquota, NaturaIva(r.aliquota), c.riepiloghi, r.imponibile);
        c.imponibile += r.imponibile;
        if (r.aliquota == 0)
            c.righeSenzaIva += r.imponibile;
    }
    // The contribution comes first because it bears VAT itself: 100.00 at 22 with a 4 percent
    // contribution gives 4.00, a base of 104.00 and a VAT of 22.88.
    for (RiepilogoAliquota &riepilogo : c.riepiloghi) {
        riepilogo.contributo = riepilogo.righe.Percent(c.percentualeCassa).Rounded(2);
        riepilogo.imponibile = riepilogo.righe + riepilogo.contributo;
        riepilogo.imposta =
            riepilogo.imponibile.Percent(Money::FromUnits(qint64(riepilogo.aliquota) * Money::kScala)).Rounded(2);
        c.contributoCassa += riepilogo.contributo;
        c.iva += riepilogo.imposta;
    }
    if (impostazioni.ritenutaAcconto)
        c.ritenuta = c.imponibile.Percent(kPercentualeRitenuta).Rounded(2);
    // The duty is owed on the amounts that bear no VAT only.
    if (!impostazioni.senzaBollo && c.righeSenzaIva > kSogliaBollo)
        c.bollo = kBollo;
    // With 100.00 free of VAT, no contribution and the withholding on, the document totals 100.00
    // and 82.00 is payable: 20.00 withheld, 2.00 of duty added.
    c.totaleDocumento = c.imponibile + c.contributoCassa + c.iva;
    c.nettoAPagare = c.totaleDocumento - c.ritenuta + c.bollo;
    calcolo = c;
    return true;
}

Money QuantitaFattura(int numero, double ore)
{
    // Only an exact 0 counts as one; a negative number goes through and gives a negative quantity.
    return Money::FromDoubleRounded(ore == 0 ? 1.0 : ore) * (numero == 0 ? 1 : numero);
}

Money QuantitaServizio(const ServizioFattura &servizio) { return QuantitaFattura(servizio.quantita, servizio.ore); }

Money ImportoRigaFattura(Money prezzo, Money quantita)
{
    // Eight decimals to cents: halves away from zero.
    constexpr qint64 kDivisore = Money::kScala * Money::kScala / 100;
    // The raw product must fit a qint64. 0.01 x 1.5 is 100 x 15000 = 1500000; adding 500000 and
    // dividing by 1000000 gives 2 cents, and -0.01 gives -2.
    const qint64 prodotto = prezzo.Units() * quantita.Units();
    const qint64 centesimi = (prodotto < 0 ? prodotto - kDivisore / 2 : prodotto + kDivisore / 2) / kDivisore;
    return Money::FromUnits(centesimi * (Money::kScala / 100));
}

QList<RigaCalcoloFattura> RigheCalcoloFattura(const QList<GruppoEsameFattura> &esami,
                                              const QList<ServizioFattura> &servizi,
                                              const QList<SopralluogoFattura> &sopralluoghi, int vaccinazioni,
                                              Money prezzoVaccinazione, int ivaVaccinazione)
{
    QList<RigaCalcoloFattura> righe;
    for (const GruppoEsameFattura &g : esami)
        righe << RigaCalcoloFattura{g.prezzo * g.visite, g.iva};
    for (const ServizioFattura &s : servizi)
        righe << RigaCalcoloFattura{ImportoRigaFattura(s.prezzo, QuantitaServizio(s)), s.iva};
    for (const SopralluogoFattura &s : sopralluoghi)
        righe << RigaCalcoloFattura{s.prezzo, s.iva};
    // Without vaccinations no line is added, so their rate does not show up among the summaries
    // with a zero amount.
    if (vaccinazioni > 0)
        righe << RigaCalcoloFattura{prezzoVaccinazione * vaccinazioni, ivaVaccinazione};
    return righe;
}

} // namespace vorkan::services::reports
