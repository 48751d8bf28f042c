/*
 * Turns a visit's spirometry row into the key and value pairs of its printed report. The overload
 * without a context builds one for a single call and hands over to the other, which does the work.
 * Frame keys come from CorniceSegnalibri, personal data from the spirometry row or the latest
 * medical visit, and the measurements from a table walked row by row. The quick print's extra keys
 * follow at the end, so the sequence of the Aggiungi calls is the sequence of the list.
 */
#include "documents/composer/segnalibrispirometria.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/listavalori.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "documents/composer/testibase.h"
#include "records/company/campi.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_spiro.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

using Spiro = records::TR_Vis_Spiro;
using TestoSpiro = QString (Spiro::*)() const;

// An index as the template names it, with its measured and predicted columns.
struct Indice {
    // Stem of the three keys that a row produces: FVC gives FVCMisurato, FVCTeorico and
    // FVCPercentuale.
    const char16_t *chiave;
    TestoSpiro misurato;
    TestoSpiro teorico;
};

// The row order is the order in which the keys are appended, so moving a row moves its three
// bookmarks.
const Indice kIndici[] = {
    {u"migliorFVC", &Spiro::GetM_FVC_M, &Spiro::GetM_FVC_T},
    {u"migliorFEV1", &Spiro::GetM_FEV1_M, &Spiro::GetM_FEV1_T},
    {u"FVC", &Spiro::GetFVC_M, &Spiro::GetFVC_T},
    {u"FEV1FVC", &Spiro::GetFEV1_FVC_M, &Spiro::GetFEV1_FVC_T},
    {u"PEF", &Spiro::GetPEF_M, &Spiro::GetPEF_T},
    {u"FEF2575", &Spiro::GetPEF_2575_M, &Spiro::GetPEF_2575_T},
    {u"MEF25", &Spiro::GetFEF_25_M, &Spiro::GetFEF_25_T},
    {u"MEF50", &Spiro::GetFEF_50_M, &Spiro::GetFEF_50_T},
    {u"MEF75", &Spiro::GetFEF_75_M, &Spiro::GetFEF_75_T},
};

// The curve picture the spirometer's program saved for the visit; empty without one.
QString CurvaSpirometria(ContestoComposizione &c, records::TR_Visita &visita)
{
    // The integration setting is tested first, so with it off, or with no settings at hand, no
    // folder is worked out and the disk is not touched.
    const records::TR_Personalizzazioni *p = c.PersonalizzazioniAttuali();
    if (!p || !p->GetGEST_WINSPIROPRO())
        return {};
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, visita.GetCOD_AZI(),
                                                                       visita.GetCOD_DIP(), c.Db());
    if (!cartella.ok)
        return {};
    // The name depends on the folder and the visit date, so the picture is looked up by day and
    // not by the visit's own code.
    const QString file = core::GeneraNomeFileSpirometria(cartella.percorso, visita.GetDAT_VIS());
    return QFileInfo::exists(file) ? file : QString();
}

} // namespace

void PopolaSegnalibriSpirometria(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                 bool stampaVeloce)
{
    // This context lives only for the call; a caller with a context of its own uses the other
    // overload.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriSpirometria(visita, comuneDottore, segnalibri, stampaVeloce, contesto);
}

void PopolaSegnalibriSpirometria(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                 bool stampaVeloce, ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore, stampaVeloce);
    records::TR_Dipendente &d = f.Dipendente();
    // The row is read once: the accessor reads it again on every call.
    Spiro *letta = visita.GetSpiro();
    // Stands in when the visit has no spirometry row, so the code below reads spiro without
    // testing for null, and a height or weight that is not above 0 goes to the fallback.
    Spiro vuota(core::tstrUpdate, records::DatabaseDi(visita));
    Spiro &spiro = letta ? *letta : vuota;
    const std::unique_ptr<records::TR_Visita> medica = d.GetUltimaVisita(u"VISITA MEDICA"_qs, {});

    f.AggiungiDipendenteEsame(l);
    l.Aggiungi(u"razza"_qs, DescrizioneVoce(d.GetRazza()));
    // With 0 in the spirometry and 172 in the medical visit's history the text is "172 cm"; with 0
    // in both it is "0 cm".
    const int altezza = spiro.GetALTEZZA() > 0 ? spiro.GetALTEZZA() : medica->GetAnamPer()->GetSTATURA();
    l.Aggiungi(u"altezza"_qs, QString::number(altezza) + u" cm"_qs);
    const int peso = spiro.GetPESO() > 0 ? spiro.GetPESO() : medica->GetPESO();
    l.Aggiungi(u"peso"_qs, QString::number(peso) + u" Kg"_qs);
    l.Aggiungi(u"fumatore"_qs, DescrizioneVoce(medica->GetAnamPer()->GetFumatore()));
    for (const Indice &i : kIndici) {
        const QString chiave = QString::fromUtf16(i.chiave);
        // The table holds pointers to getters, so each one is called on spiro through the member
        // pointer.
        const QString misurato = (spiro.*i.misurato)();
        const QString teorico = (spiro.*i.teorico)();
        l.Aggiungi(chiave + u"Misurato"_qs, misurato);
        l.Aggiungi(chiave + u"Teorico"_qs, teorico);
        // The percentage is derived from the two texts just added, not read from a column of its
        // own.
        l.Aggiungi(chiave + u"Percentuale"_qs, core::TestoPercentuale(misurato, teorico));
    }
    l.Aggiungi(u"esitoSpiro"_qs, DescrizioneVoce(spiro.GetEsitoSpirometria()));
    l.Aggiungi(u"noteSpiro"_qs, visita.GetNOTE());
    // An ordinary print ends here; the keys below belong to the quick print alone.
    if (!stampaVeloce)
        return;
    f.AggiungiFirma(l, u"immagineFirmaDottore"_qs);
    f.AggiungiLogo(l);
    l.Aggiungi(u"datiDipendente"_qs, f.DatiNascitaPerSesso());
    l.Aggiungi(u"intestazione"_qs, f.Intestazione());
    l.Aggiungi(u"dataLuogoVisita"_qs, f.LuogoEmissione() + u' ' + f.DataStampa());
    // Without a picture the key is left out of the list instead of being added with an empty
    // value.
    const QString curva = CurvaSpirometria(contesto, visita);
    if (!curva.isEmpty())
        l.Aggiungi(u"immagineWinSpiroPro"_qs, curva);
}

} // namespace vorkan::documents
