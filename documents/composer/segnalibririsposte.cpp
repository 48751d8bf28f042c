/*
 * Writes the answers of the screen-work, CECA and travel-return questionnaires as bookmark values.
 * The first is driven by tables of pointers to members: each row ties a key to fields of the
 * record, and small helpers turn the fields into ticks. The second takes its keys from the
 * record's own field table, the third from a few getters. All begin with a CorniceSegnalibri,
 * which supplies the employee, company, dates and signature, and the first two append extra keys
 * when stampaVeloce is set.
 */
#include "documents/composer/segnalibririsposte.h"

#include "core/base/listavalori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "documents/composer/testibase.h"
#include "records/company/campi.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_questionario_vdt.h"

namespace vorkan::documents {

namespace {

using Vdt = records::TR_Vis_Questionario_VDT;

// One symptom as a key stem and three pointers to members. The pointers name fields, not values,
// so the constant table serves every record passed to AggiungiSintomo.
struct Sintomo {
    const char16_t *chiave;
    // An integer code: 1, 2 and 3 tick the endings "min1", "1_3" and "mag3", and another value
    // ticks none of them.
    int Vdt::*frequenza;
    // Printed under the ending "durlav"; the next field goes under "extlav". They are independent
    // of each other and of the frequency.
    bool Vdt::*durante;
    bool Vdt::*fuori;
};

// Joins the field prefix with _V, _L and _X, so SIA_OCU_ARR gives SIA_OCU_ARR_V, SIA_OCU_ARR_L and
// SIA_OCU_ARR_X. A prefix without one of these fields doesn't compile.
#define VORKAN_SINTOMO(p, chiave)                                                                                      \
    {                                                                                                                  \
        chiave, &Vdt::p##_V, &Vdt::p##_L, &Vdt::p##_X                                                                  \
    }
// The order of the rows is the order in which their keys are appended.
const Sintomo kSintomi[] = {
    VORKAN_SINTOMO(SIA_OCU_ARR, u"sia_oc_arrossamento"), VORKAN_SINTOMO(SIA_OCU_BRU, u"sia_oc_bruciore"),
    VORKAN_SINTOMO(SIA_OCU_DOL, u"sia_oc_dolore"),       VORKAN_SINTOMO(SIA_OCU_IRR, u"sia_oc_irritazione"),
    VORKAN_SINTOMO(SIA_OCU_LAC, u"sia_oc_lacrimazione"), VORKAN_SINTOMO(SIA_OCU_PES, u"sia_oc_pesantezza"),
    VORKAN_SINTOMO(SIA_VIS_CAV, u"sia_vi_calovisivo"),   VORKAN_SINTOMO(SIA_VIS_DIA, u"sia_vi_difficoltaaccomodazione"),
    VORKAN_SINTOMO(SIA_VIS_DIP, u"sia_vi_diplopia"),     VORKAN_SINTOMO(SIA_VIS_FOT, u"sia_vi_fotofobia"),
    VORKAN_SINTOMO(SIA_VIS_MCC, u"sia_vi_mccullough"),   VORKAN_SINTOMO(SIA_VIS_VIS, u"sia_vi_visionesfocata"),
    VORKAN_SINTOMO(SIA_GEN_CEF, u"sia_ge_cefalea"),      VORKAN_SINTOMO(SIA_GEN_MAL, u"sia_ge_malessere"),
};
#undef VORKAN_SINTOMO

// A body region: a symptom like the ones above, plus an optional side and four yes/no complaints.
struct Regione {
    const char16_t *chiave;
    int Vdt::*lato; // nullptr: the region's side is not printed
    // Holds the same key as the region, so its frequency ticks share the region's stem with the
    // side and complaint ticks.
    Sintomo sintomo;
    bool Vdt::*fastidio;
    bool Vdt::*rigidita;
    bool Vdt::*parestesie;
    bool Vdt::*dolore;
};

// The key is used twice, for the region and for its inner symptom. The side is passed whole
// instead of being built from the prefix, because some regions give nullptr.
#define VORKAN_REGIONE(p, chiave, lato)                                                                                \
    {                                                                                                                  \
        chiave, lato, {chiave, &Vdt::p##_V, &Vdt::p##_L, &Vdt::p##_X}, &Vdt::p##_F, &Vdt::p##_R, &Vdt::p##_P,          \
            &Vdt::p##_D                                                                                                \
    }
// The first four regions have a side field; the last four give nullptr and get no side keys.
const Regione kRegioni[] = {
    VORKAN_REGIONE(SMS_MAN, u"sms_mano", &Vdt::SMS_MAN_LATO),
    VORKAN_REGIONE(SMS_POL, u"sms_polso", &Vdt::SMS_POL_LATO),
    VORKAN_REGIONE(SMS_GOM, u"sms_gomito", &Vdt::SMS_GOM_LATO),
    VORKAN_REGIONE(SMS_SPA, u"sms_spalla", &Vdt::SMS_SPA_LATO),
    VORKAN_REGIONE(SMS_COL, u"sms_collo", nullptr),
    VORKAN_REGIONE(SMS_RAD, u"sms_rado", nullptr),
    VORKAN_REGIONE(SMS_RLS, u"sms_rals", nullptr),
    VORKAN_REGIONE(SMS_ARI, u"sms_arin", nullptr),
};
#undef VORKAN_REGIONE

// The side codes of the record.
constexpr int kDestro = 1;
constexpr int kSinistro = 2;
// Ticks both the right and the left box, as the tests in the region loop accept it for either.
constexpr int kEntrambi = 3;

// A false condition adds no key at all, not an empty one, so the number of keys in the list varies
// with the answers.
void Spunta(core::ListaValori &l, const QString &chiave, bool vale)
{
    if (vale)
        l.Aggiungi(chiave, u"X"_qs);
}

// Adds at most three keys, as the frequency tests exclude one another. For "sia_oc_dolore" with
// frequency 2 and only durante set, they are "sia_oc_dolore_1_3" and "sia_oc_dolore_durlav".
void AggiungiSintomo(core::ListaValori &l, const Vdt &q, const Sintomo &s)
{
    const QString k = QString::fromUtf16(s.chiave) + u'_';
    Spunta(l, k + u"min1"_qs, q.*s.frequenza == 1);
    Spunta(l, k + u"1_3"_qs, q.*s.frequenza == 2);
    Spunta(l, k + u"mag3"_qs, q.*s.frequenza == 3);
    Spunta(l, k + u"durlav"_qs, q.*s.durante);
    Spunta(l, k + u"extlav"_qs, q.*s.fuori);
}

// The keys of the employee's work that the CECA and the stay questionnaires open with.
void AggiungiDatiLavoro(CorniceSegnalibri &f, core::ListaValori &l)
{
    records::TR_Dipendente &d = f.Dipendente();
    f.AggiungiTitolare(l);
    f.AggiungiAziendaReparto(l);
    l.Aggiungi(u"cognomeDipendente"_qs, d.GetCOGNOME());
    l.Aggiungi(u"nomeDipendente"_qs, d.GetNOME());
    f.AggiungiNascitaELavoro(l);
}

} // namespace

// The database for the temporary context comes from the questionnaire, as no visit is passed in.
void PopolaSegnalibriQuestionarioVdt(records::TR_Vis_Questionario_VDT &questionario, bool comuneDottore,
                                     core::ListaValori &segnalibri, bool stampaVeloce)
{
    ContestoComposizione contesto(questionario.GetDatabase());
    PopolaSegnalibriQuestionarioVdt(questionario, comuneDottore, segnalibri, stampaVeloce, contesto);
}

void PopolaSegnalibriQuestionarioVdt(records::TR_Vis_Questionario_VDT &q, bool comuneDottore, core::ListaValori &l,
                                     bool stampaVeloce, ContestoComposizione &contesto)
{
    // Dereferenced without a test: the questionnaire must already be linked to its visit, from
    // which the frame and the result are taken.
    records::TR_Visita &visita = *q.GetVisita();
    CorniceSegnalibri f(contesto, visita, comuneDottore, stampaVeloce, false);
    records::TR_Dipendente &d = f.Dipendente();
    f.AggiungiTitolare(l);
    l.Aggiungi(u"nominativoDipendente"_qs, f.CognomeNome());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, d.GetPRO_NAS());
    l.Aggiungi(u"dataNascitaDipendente"_qs, f.DataNascita());

    Spunta(l, u"pienoBenessere"_qs, q.PIE_BEN);
    for (const Sintomo &s : kSintomi)
        AggiungiSintomo(l, q, s);
    for (const Regione &r : kRegioni) {
        const QString k = QString::fromUtf16(r.chiave) + u'_';
        // The test has to come first, since reading through a null pointer to member is undefined
        // behaviour.
        if (r.lato) {
            // Code 1 ticks the right box, 2 the left and 3 both; any other code leaves the two
            // keys out.
            Spunta(l, k + u"lato_dx"_qs, q.*r.lato == kDestro || q.*r.lato == kEntrambi);
            Spunta(l, k + u"lato_sx"_qs, q.*r.lato == kSinistro || q.*r.lato == kEntrambi);
        }
        AggiungiSintomo(l, q, r.sintomo);
        Spunta(l, k + u"fastidio"_qs, q.*r.fastidio);
        Spunta(l, k + u"rigidita"_qs, q.*r.rigidita);
        Spunta(l, k + u"parestesie"_qs, q.*r.parestesie);
        Spunta(l, k + u"dolore"_qs, q.*r.dolore);
    }

    l.Aggiungi(u"note"_qs, q.NOTE);
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, CorniceSegnalibri::DataOdierna());
    l.Aggiungi(u"dataVisita"_qs, f.DataVisita());
    l.Aggiungi(u"risultatoVisita"_qs, DescrizioneVoce(visita.GetRisultato()));
    l.Aggiungi(u"firma"_qs, f.FirmaTitolata());
    // These keys are added on every call, unlike the ticks, and a value of 0 prints as "0" rather
    // than blank.
    const std::pair<const char16_t *, int Vdt::*> acuita[] = {
        {u"visusLontanoNaturaleDx", &Vdt::VIS_LND}, {u"visusLontanoNaturaleSx", &Vdt::VIS_LNS},
        {u"visusLontanoLentiDx", &Vdt::VIS_LLD},    {u"visusLontanoLentiSx", &Vdt::VIS_LLS},
        {u"visusVicinoNaturaleDx", &Vdt::VIS_VND},  {u"visusVicinoNaturaleSx", &Vdt::VIS_VNS},
        {u"visusVicinoLentiDx", &Vdt::VIS_VLD},     {u"visusVicinoLentiSx", &Vdt::VIS_VLS},
    };
    for (const auto &[chiave, campo] : acuita)
        l.Aggiungi(QString::fromUtf16(chiave), QString::number(q.*campo));
    // The text findings are copied as stored, so an empty field gives its key an empty value.
    const std::pair<const char16_t *, QString Vdt::*> testi[] = {
        {u"motilitaOculare", &Vdt::MOT_OCU},
        {u"coverTestLontanoSenzaLenti", &Vdt::COT_LSL},
        {u"coverTestLontanoConLenti", &Vdt::COT_LCL},
        {u"coverTestVicinoSenzaLenti", &Vdt::COT_VSL},
        {u"coverTestVicinoConLenti", &Vdt::COT_VCL},
        {u"Convergenza", &Vdt::CONVERG},
        {u"Stereopsi", &Vdt::STEREOP},
        {u"SensoCromatico", &Vdt::SEN_CRO},
        {u"Astigmatismo", &Vdt::ASTIG},
        {u"Amsler", &Vdt::AMSLER},
    };
    for (const auto &[chiave, campo] : testi)
        l.Aggiungi(QString::fromUtf16(chiave), q.*campo);
    // The keys below, among them the signature image, the logo and the heading, exist in the list
    // only for a quick print.
    if (!stampaVeloce)
        return;
    l.Aggiungi(u"datiDipendente"_qs, f.DatiNascita(u" nato"_qs));
    l.Aggiungi(u"nomeAzienda"_qs, f.NomeAzienda());
    l.Aggiungi(u"datiMansione"_qs, f.MansioniVisita());
    l.Aggiungi(u"dataLuogoVisita"_qs, f.DataStampa() + u' ' + f.LuogoEmissione());
    f.AggiungiFirma(l, u"immagineFirmaDottore"_qs);
    f.AggiungiLogo(l);
    l.Aggiungi(u"intestazione"_qs, f.Intestazione());
}

void PopolaSegnalibriQuestionarioCeca(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                      bool stampaVeloce)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriQuestionarioCeca(visita, comuneDottore, segnalibri, stampaVeloce, contesto);
}

// Appends the work data, the visit dates and the answers in both print modes; only the last keys
// depend on stampaVeloce.
void PopolaSegnalibriQuestionarioCeca(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                      bool stampaVeloce, ContestoComposizione &contesto)
{
    using C = records::TR_Vis_Ceca;
    CorniceSegnalibri f(contesto, visita, comuneDottore, stampaVeloce);
    AggiungiDatiLavoro(f, l);
    l.Aggiungi(u"dataVisita1"_qs, f.DataVisita());
    l.Aggiungi(u"dataVisita2"_qs, f.DataVisita());
    l.Aggiungi(u"dataLuogoVisita"_qs, f.DataStampa() + u' ' + f.LuogoEmissione());

    // The answers and the notes as the module's field table prints them; without the
    // module every key empty.
    const C *ceca = visita.GetCeca();
    QStringList righe;
    // Both branches go through the same field table, so the keys are there with or without the
    // module. In the second each field is given 0, false and an empty text in place of its value.
    if (ceca)
        records::RigheCampi(righe, *ceca, C::Campi());
    else
        for (const records::CampoModulo<C> &campo : C::Campi())
            records::RigheCampo(righe, campo.stampa, 0, false, QString());
    // The rows were produced as text; DaRighe splits them back into name and value, so they enter
    // the list like the other keys.
    for (const core::ListaValori::Riga &r : core::ListaValori::DaRighe(righe))
        l.Aggiungi(r.nome, r.valore);
    if (!stampaVeloce)
        return;
    f.AggiungiFirma(l, u"immagineFirmaDottore"_qs);
    f.AggiungiLogo(l);
    l.Aggiungi(u"datiDipendente"_qs, f.DatiNascitaPerSesso());
    l.Aggiungi(u"intestazione"_qs, f.Intestazione());
}

void PopolaSegnalibriRientroTrasferta(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriRientroTrasferta(visita, comuneDottore, segnalibri, contesto);
}

// Shares the opening keys with the CECA questionnaire and then adds four of its own.
void PopolaSegnalibriRientroTrasferta(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                      ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    AggiungiDatiLavoro(f, l);
    // Can be null when the visit has no such record, so each value below tests it and falls back
    // to an empty string while its key is still added.
    const records::TR_Vis_Rie_Tra *rientro = visita.GetRieTra();
    l.Aggiungi(u"nazioneTrasferta"_qs, rientro ? rientro->GetNAZIONE() : QString());
    l.Aggiungi(u"dataInizioTrasferta"_qs, rientro ? DataDocumento(rientro->GetDT_INIZ()) : QString());
    l.Aggiungi(u"dataFineTrasferta"_qs, rientro ? DataDocumento(rientro->GetDT_FINE()) : QString());
    l.Aggiungi(u"noteTrasferta"_qs, rientro ? rientro->GetNOTE() : QString());
}

} // namespace vorkan::documents
