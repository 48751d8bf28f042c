/*
 * Binds exam records and visits to their Word templates. The functions share one shape: a
 * MembroEsame describes the document (kind, template name, text for a missing template, OpenOffice
 * refusal, deviation flags), and StampaRecord does the work, calling back a lambda that appends
 * the record's bookmark lines. What differs between documents therefore lives in the descriptor
 * and the lambda, and no state is kept between calls. The lambdas capture by reference and
 * dereference the record without testing it, so they count on StampaRecord to turn a null record
 * away and to call them before it returns.
 */
#include "documents/output/templates/stampeesami.h"

#include "core/base/listavalori.h"
#include "documents/composer/segnalibrimalattiaprofessionale.h"
#include "documents/composer/segnalibririsposte.h"
#include "documents/output/templates/stampamembro.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"

namespace vorkan::documents {

// The visit's notes are not taken from the exam record here: the caller supplies them and the
// lambda hands them on to ValoriStampa.
void StampaTitmus(records::TR_Vis_Titmus *esame, int dipendente, const QDate &dataVisita, const QString &noteVisita)
{
    // The fields are positional: kind 19, template "titmus", the text for a missing template, the
    // OpenOffice refusal, then the flags joined with a bitwise or. A new document must keep this
    // order.
    const MembroEsame m{19, u"titmus"_qs, kNonTrovatoPer + u"il Titmus : "_qs, RifiutoOpenOffice(u"titmus"_qs),
                        Avanzamento | SenzaImpostaTutti};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, noteVisita); });
}

void StampaVisiotest(records::TR_Vis_Visiotest *esame, int dipendente, const QDate &dataVisita)
{
    // Same flags as the Titmus; kind, template and texts are what change.
    const MembroEsame m{55, u"visiotest"_qs, kNonTrovatoPer + u"il Visiotest : "_qs, RifiutoOpenOffice(u"visiotest"_qs),
                        Avanzamento | SenzaImpostaTutti};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaRachide(records::TR_Vis_Rachide *esame, int dipendente, const QDate &dataVisita, int codice)
{
    // Kind 95 picks the template "rachide ridotto" and any other value picks "rachide", while the
    // kind itself goes on unchanged: 67 gives kind 67 on "rachide". SenzaImpostaTutti is absent
    // here, though the Titmus and the Visiotest have it.
    const MembroEsame m{codice, codice == 95 ? u"rachide ridotto"_qs : u"rachide"_qs,
                        kNonTrovatoPer + u"il Rachide : "_qs, RifiutoOpenOffice(u"rachide"_qs), Avanzamento};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioDisturbiNasali(records::TR_Vis_Dis_Nasali *esame, int dipendente, const QDate &dataVisita,
                                      int codice)
{
    // The empty third field means this document brings no text of its own for a missing template.
    // The kind comes from the caller and has no influence on the template.
    const MembroEsame m{codice,
                        u"questionario_disturbi_nasali"_qs,
                        {},
                        RifiutoOpenOffice(u"questionario disturbi nasali"_qs),
                        SenzaImpostaTutti | SenzaProprietario};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaAudit(records::TR_Vis_Audit *esame, int dipendente, const QDate &dataVisita, int codice)
{
    // Kind 30 selects "audit_c"; 29, like any other value, selects "audit". The kind isn't
    // checked, so a wrong number would still print the full AUDIT under that number.
    const MembroEsame m{codice,
                        codice == 30 ? u"audit_c"_qs : u"audit"_qs,
                        {},
                        RifiutoOpenOffice(u"audit"_qs),
                        Avanzamento | SenzaImpostaTutti};
    // This ValoriStampa has a different parameter order: a leading argument, left empty here,
    // comes before the flag and the lines.
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa({}, comune, righe); });
}

void StampaTestDroghe(records::TR_Vis_Test_Droghe *esame, int dipendente, const QDate &dataVisita)
{
    // The refusal text is left empty on purpose, since this document also has an OpenOffice
    // template; filling it in would work against that. ImmagineDrugTest is set for this document
    // alone among those in the file.
    const MembroEsame m{20,
                        u"test_droghe_primo_livello"_qs,
                        kNonTrovatoPer + u"il Test Droghe : "_qs,
                        {},
                        Avanzamento | SenzaImpostaTutti | ImmagineDrugTest};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaVisitaSostanzeStupefacenti(records::TR_Vis_VisMed_Droghe *esame, int dipendente, const QDate &dataVisita)
{
    // SenzaProprietario appears here and in the nasal questionnaire, and both leave Avanzamento
    // out.
    const MembroEsame m{35, u"vis_med_iden_sost_stup"_qs, kNonTrovatoPer + u"Visita spec. sostanze stupefacenti : "_qs,
                        RifiutoOpenOffice(u"Visita spec. sostanze stupefacenti"_qs),
                        SenzaImpostaTutti | SenzaProprietario};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); });
}

void StampaVerbalePrelievoConsenso(records::TR_Vis_Test_Droghe *esame, int dipendente, bool anteprima,
                                   const QDate &dataVisita)
{
    // The record type is the same as for the drug test of kind 20, but the lines come from
    // ValoriStampaVerbale, so the two documents can differ in their bookmarks while sharing one
    // record.
    const MembroEsame m{69, u"verbale prelievo consenso informato"_qs,
                        kNonTrovatoPer + u"il verbale prelievo e consenso informato : "_qs,
                        RifiutoOpenOffice(u"vebale prelievo e consenso informato"_qs),
                        NomeConData | SenzaFemmina | TipoMotore25 | AnteprimaARichiesta};
    // anteprima has to be passed on together with the AnteprimaARichiesta flag: the flag makes the
    // preview depend on the request, the argument carries the request.
    StampaRecord(
        esame, m, dipendente, dataVisita,
        [&](bool comune, QStringList &righe) { esame->ValoriStampaVerbale(comune, righe, false); }, anteprima);
}

void StampaQuestionarioArtiSuperiori(records::TR_Vis_Arti_Superiori *esame, int dipendente, bool anteprima,
                                     const QDate &dataVisita)
{
    // These are the flags of the sample-taking report without TipoMotore25; anteprima is again
    // handed on as the last argument.
    const MembroEsame m{70, u"questionario arti superiori"_qs, kNonTrovatoPer + u"il questionario arti superiori : "_qs,
                        RifiutoOpenOffice(u"questionario arti superiori"_qs),
                        NomeConData | SenzaFemmina | AnteprimaARichiesta};
    StampaRecord(
        esame, m, dipendente, dataVisita, [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); },
        anteprima);
}

void StampaQuestionarioVdt(records::TR_Vis_Questionario_VDT *esame, int dipendente, const QDate &dataVisita,
                           bool valutazioneErgoftalmologica)
{
    // One flag drives both choices, so kind and template can't drift apart: true gives 80 with
    // "questionario_vdt_val_ergoftalmologica", false gives 63 with "questionario_vdt". The 0 at
    // the end means no deviation from the common behaviour.
    const MembroEsame m{valutazioneErgoftalmologica ? 80 : 63,
                        valutazioneErgoftalmologica ? u"questionario_vdt_val_ergoftalmologica"_qs
                                                    : u"questionario_vdt"_qs,
                        kNonTrovatoPer + u"il Questionario vdt : "_qs, RifiutoOpenOffice(u"qQuestionario vdt"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita, [&](bool comune, QStringList &righe) {
        // This provider fills a ListaValori, not a list of strings, so a local one is filled first
        // and its lines are appended. Appending keeps whatever righe already holds.
        core::ListaValori lista;
        PopolaSegnalibriQuestionarioVdt(*esame, comune, lista, false);
        righe.append(lista.Righe());
    });
}

void StampaQuestionarioAge(records::TR_Vis_Questionario_AGE *esame, int dipendente, const QDate &dataVisita)
{
    // The kind is fixed at 81 and no deviation is set, so the wording follows the common rules, as
    // for the vestibular exam and the night work and musculoskeletal questionnaires.
    const MembroEsame m{81, u"visita_questionario_addetti_gestione_emergenze"_qs,
                        kNonTrovatoPer + u"il Questionario Age : "_qs,
                        RifiutoOpenOffice(u"questionario addetti gestione emergenze"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); });
}

void StampaVestibolare(records::TR_Vis_Vestibolare *esame, int dipendente, const QDate &dataVisita)
{
    // Kind 83 depends on nothing the caller passes; the false in the lambda is the same last
    // argument the Titmus function doesn't use.
    const MembroEsame m{83, u"vestibolare"_qs, kNonTrovatoPer + u"l'esame Vestibolare : "_qs,
                        RifiutoOpenOffice(u"Vestibolare"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioLavoroNotturno(records::TR_Vis_QueLavNot *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{86, u"questionario lavoro notturno"_qs,
                        kNonTrovatoPer + u"l'esame Questionario Lavoro Notturno : "_qs,
                        RifiutoOpenOffice(u"Questionario Lavoro Notturno"_qs), 0};
    // The cast drops the value ValoriStampa returns: the callback has no result to give, so
    // whatever it reports doesn't reach StampaRecord.
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { (void)esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{87, u"questionario apparato muscolo scheletrico"_qs,
                        kNonTrovatoPer + u"l'esame Questionario Apparato Muscolo Scheletrico : "_qs,
                        RifiutoOpenOffice(u"Questionario Apparato Muscolo Scheletrico"_qs), 0};
    // As in the night work questionnaire, the returned value is dropped deliberately.
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { (void)esame->ValoriStampa(comune, righe, false); });
}

void StampaCertificatoMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita)
{
    // The record here is the visit itself and not one of its exams. MotoreSenzaVisita is set on
    // the two occupational disease documents and nowhere else in the file.
    const MembroEsame m{
        28, u"certificato_malattia_professionale"_qs, kNonTrovatoPer + u"Certificato Malattia Professionale : "_qs,
        RifiutoOpenOffice(u"cert. malattia professionale"_qs), Avanzamento | SenzaImpostaTutti | MotoreSenzaVisita};
    // The lambda's first parameter is unnamed because this provider takes no such flag; it is
    // there to match the callback's signature.
    StampaRecord(visita, m, dipendente, dataVisita, [&](bool, QStringList &righe) {
        core::ListaValori lista;
        PopolaSegnalibriCertificatoMalattiaProfessionale(*visita, lista);
        righe.append(lista.Righe());
    });
}

void StampaDenunciaMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita,
                                         const QString &malattia)
{
    const MembroEsame m{
        33, u"denuncia_malattia_professionale"_qs, kNonTrovatoPer + u"Denuncia Malattia Professionale : "_qs,
        RifiutoOpenOffice(u"denuncia malattia professionale"_qs), Avanzamento | SenzaImpostaTutti | MotoreSenzaVisita};
    StampaRecord(visita, m, dipendente, dataVisita, [&](bool, QStringList &righe) {
        core::ListaValori lista;
        // malattia goes to the provider as received, empty included, so the case of no chosen
        // disease is left to the provider. The lambda holds it by reference, which is fine as long
        // as it runs during the call.
        PopolaSegnalibriDenunciaMalattiaProfessionale(*visita, malattia, lista);
        righe.append(lista.Righe());
    });
}

} // namespace vorkan::documents
