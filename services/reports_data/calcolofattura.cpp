#include "services/reports_data/calcolofattura.h"

#include <map>

namespace vorkan::services::reports {

using core::Money;

bool CalcolaFattura(const QList<RigaCalcoloFattura> &righe, const ImpostazioniCalcoloFattura &impostazioni,
                    CalcoloFattura &calcolo, QString &errore)
{
    CalcoloFattura c;
    if (impostazioni.cassaPrevidenza
        && (!Money::Parse(impostazioni.percentualeCassa, c.percentualeCassa) || c.percentualeCassa < Money())) {
        errore = u"Percentuale cassa previdenza non valida nelle personalizzazioni: "_qs + impostazioni.percentualeCassa;
        return false;
    }
    std::map<int, RiepilogoAliquota> perAliquota;
    for (const RigaCalcoloFattura &r : righe) {
        RiepilogoAliquota &riepilogo = perAliquota[r.aliquota];
        riepilogo.aliquota = r.aliquota;
        riepilogo.righe += r.imponibile;
        c.imponibile += r.imponibile;
        if (r.aliquota == 0)
            c.righeSenzaIva += r.imponibile;
    }
    for (auto &[aliquota, riepilogo] : perAliquota) {
        riepilogo.contributo = riepilogo.righe.Percent(c.percentualeCassa);
        riepilogo.imponibile = riepilogo.righe + riepilogo.contributo;
        riepilogo.imposta = riepilogo.imponibile.Percent(Money::FromUnits(qint64(aliquota) * Money::kScala)).Rounded(2);
        c.contributoCassa += riepilogo.contributo;
        c.iva += riepilogo.imposta;
        c.riepiloghi << riepilogo;
    }
    if (impostazioni.ritenutaAcconto)
        c.ritenuta = c.imponibile.Percent(kPercentualeRitenuta);
    // The duty is owed on the amounts that bear no VAT only.
    if (!impostazioni.senzaBollo && c.righeSenzaIva > kSogliaBollo)
        c.bollo = kBollo;
    c.totaleDocumento = c.imponibile + c.contributoCassa + c.iva;
    c.nettoAPagare = c.totaleDocumento - c.ritenuta + c.bollo;
    calcolo = c;
    return true;
}

double QuantitaServizio(const ServizioFattura &servizio)
{
    return (servizio.quantita == 0 ? 1.0 : double(servizio.quantita)) * (servizio.ore == 0 ? 1.0 : servizio.ore);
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
        righe << RigaCalcoloFattura{s.prezzo.Times(QuantitaServizio(s)), s.iva};
    for (const SopralluogoFattura &s : sopralluoghi)
        righe << RigaCalcoloFattura{s.prezzo, s.iva};
    if (vaccinazioni > 0)
        righe << RigaCalcoloFattura{prezzoVaccinazione * vaccinazioni, ivaVaccinazione};
    return righe;
}

} // namespace vorkan::services::reports
