/*
 * Fills a copy of a spreadsheet template with one employee's spirometries: personal data in the
 * top two rows, then a row for each visit that has one. Percentages and changes are computed here
 * and written as finished text, not as formulas. The values of the last written row are carried
 * along the loop, because each change is measured against the row above. A failed cell write ends
 * the filling, and its outcome goes to the template copy, which concludes the job.
 */
#include "documents/output/elenchi/elenchispirometrie.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/foglioprototipo.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_spiro.h"

namespace vorkan::documents {

namespace {

// The "#0.0" picture with the decimal comma.
QString Decimale(double valore) { return QString::number(valore, 'f', 1).replace(u'.', u','); }

// Writes cell by cell and hands back the first failure through VORKAN_PROVA_FOGLIO. The caller
// must have opened the copy already.
core::Esito ScriviSpirometrie(TExcel &x, int codiceAzienda, int codiceDipendente, core::Database *db)
{
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    const auto dipendente = CaricaDipendente(db, codiceDipendente);
    // A missing company or employee counts as success, so the copy is concluded without an error
    // and without any cell written.
    if (!azienda || !dipendente)
        return core::Esito::riuscito();
    records::TR_Dipendente &d = *dipendente;
    // The leading apostrophe makes the spreadsheet take what follows as text, so a name or a
    // figure is not reinterpreted as a formula, a number or a date.
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B1"_qs, u'\'' + d.GetNOM_DIP()));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"G1"_qs, u'\'' + azienda->GetNOM_AZI()));
    // There may be no history row valid today; the job role is then written as empty text.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(core::Oggi());
    VORKAN_PROVA_FOGLIO(
        x.ScriviCella(u"K1"_qs, u'\'' + (storico ? storico->GetMansione()->GetDESCRIZ() : QString())));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B2"_qs, u'\'' + core::ConvertiSessoInCodice(d.GetSESSO())));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"G2"_qs, u'\'' + d.GetRazza()->GetDESCRIZ()));

    records::TRL_Visita *visite = d.GetVisite(false);
    QString fev1Prima, fvcPrima, rapportoPrima;
    bool prima = true;
    int riga = 6;
    for (int i = 0; visite && i < visite->Conta(); ++i) {
        records::TR_Visita &v = *visite->Elemento(i);
        // Visits skipped here, or below for want of a spirometry record, do not advance riga, so
        // the rows stay contiguous from 6.
        if (!v.IsSpirometria())
            continue;
        records::TR_Vis_Spiro *s = v.GetSpiro();
        if (!s)
            continue;
        const QString fev1 = s->GetM_FEV1_M(), fvc = s->GetM_FVC_M(), rapporto = s->GetFEV1_FVC_M();
        const QString fev1Teorico = s->GetM_FEV1_T(), fvcTeorico = s->GetM_FVC_T();
        // Captures riga by reference, so each call writes to the row the loop has reached.
        const auto cella = [&](char16_t colonna, const QString &testo) {
            return x.ScriviCella(QString(QChar(colonna)) + QString::number(riga), testo);
        };
        // A measured 3.2 against a predicted 4.0 gives 80,0. The callers check the divisor first.
        const auto percento = [](const QString &a, const QString &b) {
            return u'\'' + Decimale(core::ConvertiStringaInFloat(a) / core::ConvertiStringaInFloat(b) * 100);
        };
        // The change from the row above: empty unless both values are there.
        const auto variazione = [](const QString &ora, const QString &precedente) {
            // The difference in percent: 2.7 after 3.0 gives 90 - 100, written as -10,0, and 3.0
            // after 2.5 gives 20,0.
            return u'\''
                + Decimale(core::ConvertiStringaInFloat(ora) * 100 / core::ConvertiStringaInFloat(precedente) - 100);
        };
        VORKAN_PROVA_FOGLIO(cella(u'A', DataTesto(v.GetDAT_VIS())));
        VORKAN_PROVA_FOGLIO(cella(u'C', QString::number(core::CalcolaAnniTraDate(d.GetDAT_NAS(), v.GetDAT_VIS()))));
        VORKAN_PROVA_FOGLIO(cella(u'D', u'\'' + fev1));
        VORKAN_PROVA_FOGLIO(cella(u'E', u'\'' + fvc));
        VORKAN_PROVA_FOGLIO(cella(u'F', u'\'' + rapporto));
        VORKAN_PROVA_FOGLIO(cella(u'G', u'\'' + fev1Teorico));
        // A zero divisor would write "inf": the cell stays empty as for a missing value.
        if (!fev1.isEmpty() && core::ConvertiStringaInFloat(fev1Teorico) != 0)
            VORKAN_PROVA_FOGLIO(cella(u'H', percento(fev1, fev1Teorico)));
        VORKAN_PROVA_FOGLIO(cella(u'I', fvcTeorico));
        if (!fvc.isEmpty() && core::ConvertiStringaInFloat(fvcTeorico) != 0)
            VORKAN_PROVA_FOGLIO(cella(u'J', percento(fvc, fvcTeorico)));
        // The first written row has nothing above it, so K, L and M start from the second.
        if (!prima) {
            if (!fev1.isEmpty() && core::ConvertiStringaInFloat(fev1Prima) != 0)
                VORKAN_PROVA_FOGLIO(cella(u'K', variazione(fev1, fev1Prima)));
            if (!fvc.isEmpty() && core::ConvertiStringaInFloat(fvcPrima) != 0)
                VORKAN_PROVA_FOGLIO(cella(u'L', variazione(fvc, fvcPrima)));
            if (!rapporto.isEmpty() && core::ConvertiStringaInFloat(rapportoPrima) != 0)
                VORKAN_PROVA_FOGLIO(cella(u'M', variazione(rapporto, rapportoPrima)));
        }
        // The values move on even when empty, so a change is measured against the row directly
        // above and not against an older visit.
        fev1Prima = fev1;
        fvcPrima = fvc;
        rapportoPrima = rapporto;
        prima = false;
        ++riga;
    }
    return core::Esito::riuscito();
}

} // namespace

void EsportaElencoSpirometrie(int codiceAzienda, int codiceDipendente, core::Database *db)
{
    CopiaPrototipoExcel copia;
    // Concludi receives the outcome of the filling and is reached just when the template copy
    // could be opened.
    if (copia.Apri(u"elenco spirometrie"_qs))
        copia.Concludi(ScriviSpirometrie(copia.Foglio(), codiceAzienda, codiceDipendente, db));
}

} // namespace vorkan::documents
