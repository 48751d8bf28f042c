/*
 * Turns the criteria of the payment check into a filter, loads the matching invoices and flattens
 * each one into a row of ready-made text. The heading and the filter both ask Periodo whether the
 * date range counts, so the range shown is the range applied. Dates and amounts go through the
 * formatters of importi.h, payment and state descriptions through core.
 */
#include "billing/controllofatture.h"

#include "billing/importi.h"
#include "core/base/conversioni.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"

namespace vorkan::billing {

namespace {

// Equal dates pass, so a single day is a valid range.
bool Periodo(const CriteriControlloFatture &c) { return c.da.isValid() && c.a.isValid() && c.da <= c.a; }

// Text that is no whole number, such as "20x5", makes toInt clear ok and gives 0, which the filter
// takes for any year.
int Anno(const CriteriControlloFatture &c)
{
    bool ok = false;
    const int anno = c.anno.trimmed().toInt(&ok);
    return ok ? anno : 0;
}

QString Pagamento(const QDate &data, core::Money importo, int tipo)
{
    return TestoGiorno(data) + u" E."_qs + TestoImportoRaggruppato(importo) + u' ' + core::GetDescrizioneTipoPagamento(tipo);
}

} // namespace

QString TestoCriteriControlloFatture(const CriteriControlloFatture &c)
{
    QString testo;
    if (!c.anno.trimmed().isEmpty() && c.anno.trimmed() != u"0"_qs)
        testo += u"Anno  "_qs + c.anno.trimmed();
    if (Periodo(c))
        testo += u" Periodo fatture dal "_qs + TestoGiorno(c.da) + u" al "_qs + TestoGiorno(c.a);
    // State 0 adds nothing; after 2 and 1, whatever remains reads as Acconto.
    if (c.stato != 0)
        testo += u" Stato fattura "_qs + (c.stato == 2 ? u"Pagato"_qs : c.stato == 1 ? u"Non pagato"_qs : u"Acconto"_qs);
    return testo;
}

bool CaricaControlloFatture(const CriteriControlloFatture &c, QList<RigaControlloFatture> &righe, QString &errore,
                            core::Database *db)
{
    // Cleared before the load, so that a failure leaves no rows of an earlier call.
    righe.clear();
    core::TFiltroAziendaFatt filtro;
    filtro.SetCOD_AZI(c.azienda);
    filtro.SetANN_FAT(Anno(c));
    if (Periodo(c)) {
        filtro.SetDAT_FAT_DA(c.da);
        filtro.SetDAT_FAT_A(c.a);
    }
    filtro.SetSTATO(c.stato);
    records::TRL_Azi_Fattura fatture(db);
    if (!fatture.Carica(filtro, false)) {
        errore = fatture.GetUltimoErrore();
        return errore.isEmpty();
    }
    for (int i = 0; i < fatture.Conta(); ++i) {
        records::TR_Azi_Fattura *f = fatture.Elemento(i);
        RigaControlloFatture r;
        const records::TR_Azienda *azienda = f->GetAzienda();
        // Tells a missing company from one whose name is empty, since both give an empty name.
        r.aziendaTrovata = azienda != nullptr;
        r.azienda = azienda ? azienda->GetNOM_AZI() : QString();
        r.estremi = u"Nr. "_qs + f->GetNUM_FAT() + u'/' + QString::number(f->GetANN_FAT()) + u" del "_qs
            + TestoGiorno(f->GetDAT_FAT());
        r.importo = u"E. "_qs + TestoImportoRaggruppato(f->GetIMP_FAT());
        if (f->GetDAT_PA1().isValid())
            r.pagamenti = Pagamento(f->GetDAT_PA1(), f->GetIMP_PA1(), f->GetTIP_PA1());
        if (f->GetDAT_PA2().isValid())
            r.pagamenti += u"\r\n"_qs + Pagamento(f->GetDAT_PA2(), f->GetIMP_PA2(), f->GetTIP_PA2());
        r.stato = core::GetDescrizioneStatoPagamento(f->GetSTATO());
        righe << r;
    }
    return true;
}

} // namespace vorkan::billing
