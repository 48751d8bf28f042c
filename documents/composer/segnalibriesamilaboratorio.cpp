/*
 * Fills the bookmarks of the laboratory-results template in two steps. The fitness-judgement list
 * is always written first, by PopolaSegnalibriIdoneita; then, on request, the visit's blood and
 * urine rows are matched by description against a constant table that gives the keys to write.
 * Rows that match no entry are skipped silently, so a test reaches the document only if the table
 * knows it.
 */
#include "documents/composer/segnalibriesamilaboratorio.h"

#include "core/base/listavalori.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/segnalibriidoneita.h"
#include "records/company/campi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// A test as the templates know it: its name, the short name that begins its longer
// descriptions (drug tests only), and its keys. The key names are the templates' own.
struct TestLaboratorio {
    const char16_t *nome;
    // Null means that only the full name matches; otherwise a description that merely begins with
    // this text is accepted too.
    const char16_t *prefisso;
    const char16_t *valore;
    // Null when the template has no notes key for the test.
    const char16_t *note;
};

// The nome and prefisso texts must stay in capitals, because Riconosci compares them with an
// upper-cased description. The key spellings must match the templates letter for letter, shortened
// or unusual ones included.
constexpr TestLaboratorio kTest[] = {
    {u"GLICEMIA", nullptr, u"Glicemia", u"GlicemiaNote"},
    {u"CREATININA", nullptr, u"Creatinina", u"CreatininaNote"},
    {u"TRANSAMINASI SGOT", nullptr, u"TransaminasiSgot", u"TransaminasiSgotNote"},
    {u"TRANSAMINASI SGPT", nullptr, u"TransaminasiSgpt", u"TransaminasiSgptNote"},
    {u"GAMMA GT", nullptr, u"GammaGt", u"GammaGtNote"},
    {u"ASPETTO", nullptr, u"Aspetto", u"AspettoNote"},
    {u"COLORE", nullptr, u"Colore", u"ColoreNote"},
    {u"REAZIONE", nullptr, u"Reazione", u"ReazioneNote"},
    {u"PESO SPECIFICO", nullptr, u"PesoSpecifico", u"PesoSpecificoNote"},
    {u"ESAME MICROSCOPICO URINE", nullptr, u"EsameMicroscopicoUrine", u"EsameMicroscopicoUrineNote"},
    {u"ALCOOL TEST/URINE", nullptr, u"AlcoolTestUrine", u"AlcoolTestUrineNote"},
    {u"TRIGLICERIDI", nullptr, u"Trigliceridi", u"TrigliceridiNote"},
    {u"AMFETAMINA (AMP)", u"AMFETAMINA", u"AmfetaminaAmp", u"AmfetaminaAmpNote"},
    {u"COCAINA (COC)", u"COCAINA", u"CocainaCoc", u"CocainaCocNote"},
    {u"METADONE (MAD)", u"METADONE", u"MetadoneMad", u"MetadoneMadNote"},
    {u"METILENDIOSSIMETAMFETAMINA (MDMA \u2013 ECSTASY)", u"METILENDIOSSIMETAMFETAMINA",
     u"MetilendiossimetamfetaminaMdmaEcstasy", u"MetilendiossimetamfetaminaMdmaEcstasyNot"},
    {u"METAMFETAMINA (MET)", u"METAMFETAMINA", u"MetamfetaminaMet", u"MetamfetaminaMetNote"},
    {u"OPPIACEI (OPI)", u"OPPIACEI", u"OppiaceiOpi", u"OppiaceiOpiNote"},
    {u"MARIJUANA (THC)", u"MARIJUANA", u"MaijuanaThc", u"MaijuanaThcNote"},
    {u"NITRITI", nullptr, u"Nitriti", u"NitritiNote"},
    {u"UROBILINOGENO", nullptr, u"Urobilinogeno", u"UrobilinogenoNote"},
    {u"PROTEINE", nullptr, u"Proteine", u"ProteineNote"},
    {u"SANGUE", nullptr, u"Sangue", u"SangueNote"},
    {u"CHETONI", nullptr, u"Chetoni", u"ChetoniNote"},
    {u"BILIRUBINA", nullptr, u"Bilirubina", u"BilirubinaNote"},
    {u"GLUCOSIO", nullptr, u"Glucosio", u"GlucosioNote"},
    {u"ANTICORPI IGM", nullptr, u"AnticorpiIgMEsito", nullptr},
    {u"ANTICORPI IGG", nullptr, u"AnticorpiIgGEsito", nullptr},
};

// Returns the first entry that fits, or null. "Cocaina urinaria" becomes "COCAINA URINARIA" and
// fits through the prefix COCAINA, while "Glicemia basale" fits nothing, as GLICEMIA has no
// prefix. METAMFETAMINA is not caught by the earlier AMFETAMINA entry, since the prefix must stand
// at the start. The pointer is into the constant table, so it stays valid.
const TestLaboratorio *Riconosci(const QString &descrizione)
{
    const QString d = descrizione.toUpper();
    for (const TestLaboratorio &t : kTest) {
        if (d == QStringView(t.nome) || (t.prefisso && d.startsWith(QStringView(t.prefisso))))
            return &t;
    }
    return nullptr;
}

} // namespace

void PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool luogoStudio, bool conRisultati,
                                      core::ListaValori &segnalibri)
{
    // This context lasts for the one call; a caller that already has one uses the other overload.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriEsamiLaboratorio(visita, luogoStudio, conRisultati, segnalibri, contesto);
}

void PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool luogoStudio, bool conRisultati,
                                      core::ListaValori &segnalibri, ContestoComposizione &contesto)
{
    QStringList avvisi; // the programme's warnings have no reader here
    // The judgement date is the visit's own, whereas the date of issue is set to today's.
    PopolaSegnalibriIdoneita(visita, luogoStudio, visita.GetDAT_ESP_IDO(), core::TSceltaDataStampa::DataOdierna, true,
                             true, false, false, {}, false, segnalibri, avvisi, contesto);
    if (!conRisultati)
        return;
    records::TRL_Vis_Esaus *risultati = visita.GetEsamiUrineSangue();
    // The null test sits in the loop condition, so a visit without a result list just ends here
    // with the judgement keys.
    for (int i = 0; risultati && i < risultati->Conta(); ++i) {
        records::TR_Vis_Esaus *r = risultati->Elemento(i);
        const TestLaboratorio *t = Riconosci(r->GetEsame()->GetDESCRIZ());
        if (!t)
            continue;
        segnalibri.Aggiungi(QString::fromUtf16(t->valore), r->GetRISULTATO());
        // The two antibody tests, IGM and IGG, have no notes key and add their value alone.
        if (t->note)
            segnalibri.Aggiungi(QString::fromUtf16(t->note), r->GetNOTE());
    }
}

} // namespace vorkan::documents
