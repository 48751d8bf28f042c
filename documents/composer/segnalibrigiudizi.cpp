/*
 * Appends the bookmarks of four kinds of document drawn from a visit: the COVID test, the drug
 * judgement, the fitness certificate with drug and alcohol outcome, and the San Marino unfitness
 * notice. Each has a short overload that creates a context on the visit's database and calls the
 * long one. Three of them read the common data through a CorniceSegnalibri, while the drug and
 * alcohol certificate lets PopolaSegnalibriIdoneita write the common keys first and then adds its
 * own. Values go straight into the caller's list, so the order of calls is the order of the keys.
 */
#include "documents/composer/segnalibrigiudizi.h"

#include "core/base/conversioni_visita.h"
#include "core/base/listavalori.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testivisita.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/testocancerogeni.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/exams/stampa_visita.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_test_droghe.h"

namespace vorkan::documents {

namespace {

// The flags of the test and toxicology records: 1 "S", 2 "N".
constexpr int kSi = 1;
constexpr int kNo = 2;

// An unticked box gives empty text instead of dropping its key.
QString Spunta(bool acceso) { return acceso ? u"X"_qs : QString(); }

// Any value but 1 and 2, such as the 0 used when there is no test record, gives an empty
// description.
QString DescrizioneEsito(int valore)
{
    return valore == kSi ? u"Positivo"_qs : valore == kNo ? u"Negativo"_qs : QString();
}

// The key, then the key with 2 and 3, all with the value.
void AggiungiTre(core::ListaValori &l, const QString &chiave, const QString &valore)
{
    // With the key nomeReparto this writes nomeReparto, nomeReparto2 and nomeReparto3 in that
    // order.
    l.Aggiungi(chiave, valore);
    l.Aggiungi(chiave + u'2', valore);
    l.Aggiungi(chiave + u'3', valore);
}

} // namespace

void PopolaSegnalibriCovid(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriCovid(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriCovid(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                           ContestoComposizione &contesto)
{
    // The frame gathers the data that these documents share, and d refers to the employee it hands
    // out, so f has to outlive every use of d.
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    records::TR_Dipendente &d = f.Dipendente();
    const records::TR_Vis_Covid *covid = visita.GetCovid();
    // Zero stands for a missing record and matches neither kSi nor kNo, so the IgG and IgM ticks
    // stay empty. With IGG 1 the three iggPositivo keys get X, the iggNegativo ones stay empty and
    // iggDescrizione becomes Positivo.
    const int igg = covid ? covid->GetIGG() : 0;
    const int igm = covid ? covid->GetIGM() : 0;
    AggiungiTre(l, u"nomeDottore"_qs, f.Titolare().nome);
    AggiungiTre(l, u"specializzazione"_qs, f.Titolare().qualifica);
    AggiungiTre(l, u"secondaRiga"_qs, f.Titolare().secondaRiga);
    AggiungiTre(l, u"nomeAzienda"_qs, f.NomeAzienda());
    AggiungiTre(l, u"indirizzoSedeLegale"_qs, f.IndirizzoLegale());
    AggiungiTre(l, u"capSedeLegale"_qs, f.CapLegale());
    AggiungiTre(l, u"cittaSedeLegale"_qs, f.ComuneLegale());
    AggiungiTre(l, u"provinciaSedeLegale"_qs, f.ProvinciaLegale());
    AggiungiTre(l, u"nomeReparto"_qs, f.Reparto());
    AggiungiTre(l, u"cognomeDipendente"_qs, d.GetCOGNOME());
    AggiungiTre(l, u"nomeDipendente"_qs, d.GetNOME());
    AggiungiTre(l, u"sessoDipendente"_qs, f.Sesso());
    AggiungiTre(l, u"dataNascitaDipendente"_qs, f.DataNascita());
    AggiungiTre(l, u"comuneProvinciaNascitaDipendente"_qs, f.ComuneProvinciaNascita());
    l.Aggiungi(u"comuneNascitaDipendente"_qs, d.GetCOM_NAS());
    l.Aggiungi(u"provinciaNascitaDipendente"_qs, Prefissato(u" ("_qs, d.GetPRO_NAS(), u")"_qs));
    AggiungiTre(l, u"mansioneDipendente"_qs, f.MansioniVisita());
    AggiungiTre(l, u"ulterioreDescrizioneMansione"_qs, f.UlterioreDescrizioneMansione());
    AggiungiTre(l, u"dataStampa"_qs, f.DataStampa());
    AggiungiTre(l, u"comuneStampa"_qs, f.LuogoEmissione());
    AggiungiTre(l, u"firmaDottore"_qs, f.FirmaTitolata());
    AggiungiTre(l, u"dataVisita"_qs, f.DataVisita());
    AggiungiTre(l, u"iggPositivo"_qs, Spunta(igg == kSi));
    AggiungiTre(l, u"iggNegativo"_qs, Spunta(igg == kNo));
    AggiungiTre(l, u"igmPositivo"_qs, Spunta(igm == kSi));
    AggiungiTre(l, u"igmNegativo"_qs, Spunta(igm == kNo));
    l.Aggiungi(u"igmDescrizione"_qs, DescrizioneEsito(igm));
    l.Aggiungi(u"iggDescrizione"_qs, DescrizioneEsito(igg));
    AggiungiTre(l, u"noteCovid"_qs, covid ? covid->GetNOT_COV() : QString());
    // The overall result is compared as whole upper-case text: Negativo ticks risultatoNegativo,
    // while a longer description or no result ticks neither box.
    const QString risultato = DescrizioneVoce(visita.GetRisultato()).toUpper();
    l.Aggiungi(u"risultatoNegativo"_qs, Spunta(risultato == u"NEGATIVO"_qs));
    l.Aggiungi(u"risultatoPositivo"_qs, Spunta(risultato == u"POSITIVO"_qs));
}

void PopolaSegnalibriGiudizioDroghe(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriGiudizioDroghe(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriGiudizioDroghe(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                    ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    records::TR_Dipendente &d = f.Dipendente();
    f.AggiungiTitolare(l);
    f.AggiungiAziendaReparto(l);
    // Surname and name go out twice here, the second copy numbered 1, so AggiungiTre does not fit.
    l.Aggiungi(u"cognomeDipendente"_qs, d.GetCOGNOME());
    l.Aggiungi(u"cognomeDipendente1"_qs, d.GetCOGNOME());
    l.Aggiungi(u"nomeDipendente"_qs, d.GetNOME());
    l.Aggiungi(u"nomeDipendente1"_qs, d.GetNOME());
    f.AggiungiNascitaELavoro(l);
    l.Aggiungi(u"dataVisita1"_qs, f.DataVisita());
    l.Aggiungi(u"dataVisita2"_qs, f.DataVisita());
    // The job role for drug testing comes from the test record, not from the roles of the visit;
    // without a record the key is added empty.
    records::TR_Vis_Test_Droghe *test = visita.GetTestDroghe();
    l.Aggiungi(u"mansioneDroghe"_qs, test ? DescrizioneVoce(test->GetMansioneDroghe()) : QString());
}

void PopolaSegnalibriIdoneitaDrogheAlcol(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriIdoneitaDrogheAlcol(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriIdoneitaDrogheAlcol(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                         ContestoComposizione &contesto)
{
    QStringList avvisi; // the programme's warnings have no reader here
    // The list starts with the complete fitness certificate: print date today, risks in line,
    // values and company data kept, no suffix and no pictures.
    PopolaSegnalibriIdoneita(visita, comuneDottore, {}, core::TSceltaDataStampa::DataOdierna, true, false, false, false,
                             {}, false, l, avvisi, contesto);
    const records::TR_Vis_Tox_Alc *tox = visita.GetToxAlc();
    // Without a toxicology record the fitness keys already appended remain and no assessment key
    // follows.
    if (!tox)
        return;
    // The outcome is looked at only if the assessment was made. ACC_TOX 1 with IDO_TOX 2 and
    // GG_NOIT 30 adds accIdoTox X, nonIdoneoTox X and ggNonIdoneoTox 30; an IDO_TOX that is
    // neither 1 nor 2 adds just accIdoTox.
    if (tox->GetACC_TOX() == kSi) {
        l.Aggiungi(u"accIdoTox"_qs, u"X"_qs);
        if (tox->GetIDO_TOX() == kSi) {
            l.Aggiungi(u"idoneoTox"_qs, u"X"_qs);
        } else if (tox->GetIDO_TOX() == kNo) {
            l.Aggiungi(u"nonIdoneoTox"_qs, u"X"_qs);
            l.Aggiungi(u"ggNonIdoneoTox"_qs, QString::number(tox->GetGG_NOIT()));
        }
    }
    // Alcohol is assessed apart from drugs, so either group of keys can appear alone; this one has
    // no key for the days.
    if (tox->GetACC_ALC() == kSi) {
        l.Aggiungi(u"accIdoAlcol"_qs, u"X"_qs);
        if (tox->GetIDO_ALC() == kSi)
            l.Aggiungi(u"idoneoAlcol"_qs, u"X"_qs);
        else if (tox->GetIDO_ALC() == kNo)
            l.Aggiungi(u"nonIdoneoAlcol"_qs, u"X"_qs);
    }
}

void PopolaSegnalibriNonIdoneitaRsm(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriNonIdoneitaRsm(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriNonIdoneitaRsm(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                    ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    records::TR_Dipendente &d = f.Dipendente();
    QStringList righe;
    // The first flag asks for the San Marino form of the risks whatever the context says, since
    // this document belongs to that state; PopolaSegnalibriIdoneita passes the context's own
    // setting there.
    TestoRischi(visita, *visita.GetRischi(), true, false, false, righe);
    // Line breaks are taken out of each risk in place before joining, otherwise the
    // comma-separated list would still run over several lines.
    for (QString &r : righe)
        r.remove(kACapoSegnalibro);
    // The carcinogen text is added to the list already joined, so it is not subject to the removal
    // above.
    const QString rischi = records::AggiungiTestoCancerogeni(visita, righe.join(u", "_qs));
    // Here the signing doctor keeps FIRMA as stored, blanks included.
    const QString firma = visita.GetFIRMA();
    // The titled signature is built from the same untrimmed name that goes into nomeDottore2 and
    // nomeDottore4.
    const QString firmaTitolata = contesto.CorreggiTitolo(records::FirmaTitolata(visita, firma));
    const QString giudizio = DataDocumento(visita.GetDAT_ESP_IDO());
    const QString esito = DescrizioneVoce(visita.GetRisultato());
    const QString note = visita.GetNOT_IDO_NEW();
    // The company may be missing; medico is then null and numeroDottoreRsm, the last key, is added
    // empty.
    records::TR_Dottore *medico = f.Azienda() ? f.Azienda()->GetDottoreMED_LAV() : nullptr;
    f.AggiungiTitolare(l);
    l.Aggiungi(u"dataVisitaMedica"_qs, f.DataVisita());
    l.Aggiungi(u"dataGiudizio2"_qs, giudizio);
    l.Aggiungi(u"esitoVisitaMedica"_qs, esito);
    l.Aggiungi(u"cognomeDipendente"_qs, d.GetCOGNOME());
    l.Aggiungi(u"nomeDipendente"_qs, d.GetNOME());
    l.Aggiungi(u"codiceFiscaleDipendente"_qs, d.GetCOD_FIS());
    l.Aggiungi(u"nomeAzienda"_qs, f.NomeAzienda());
    l.Aggiungi(u"sedeAzienda"_qs, f.SedeLegale());
    l.Aggiungi(u"mansioneDipendente"_qs, f.MansioniVisita());
    l.Aggiungi(u"repartoDipendente"_qs, f.Reparto());
    // The numbers in these keys do not mark copies of one value: nomeDottore2 and nomeDottore4
    // name the doctor who signed, nomeDottore3 the owner of the practice.
    l.Aggiungi(u"nomeDottore2"_qs, firma);
    l.Aggiungi(u"noteIdoneita"_qs, note);
    l.Aggiungi(u"elencoRischiDipendente"_qs, rischi);
    l.Aggiungi(u"comuneStampa"_qs, f.LuogoEmissione());
    l.Aggiungi(u"dataStampa"_qs, f.DataStampa());
    l.Aggiungi(u"firmaDottore"_qs, firmaTitolata);
    l.Aggiungi(u"nomeDottore3"_qs, f.Titolare().nome);
    l.Aggiungi(u"specializzazione3"_qs, f.Titolare().qualifica);
    l.Aggiungi(u"secondaRiga3"_qs, f.Titolare().secondaRiga);
    l.Aggiungi(u"dataStampa2"_qs, f.DataStampa());
    l.Aggiungi(u"nomeAzienda2"_qs, f.NomeAzienda());
    l.Aggiungi(u"nomeMedicoCurante"_qs, f.StoricoOggi().GetMED_CUR());
    l.Aggiungi(u"cognomeDipendente2"_qs, d.GetCOGNOME());
    l.Aggiungi(u"nomeDipendente2"_qs, d.GetNOME());
    l.Aggiungi(u"nomeDottore4"_qs, firma);
    l.Aggiungi(u"tipoVisitaMedica"_qs, core::GetDescrizioneTipoVisita(visita.GetTIP_VIS()));
    l.Aggiungi(u"cognomeDipendente3"_qs, d.GetCOGNOME());
    l.Aggiungi(u"nomeDipendente3"_qs, d.GetNOME());
    l.Aggiungi(u"codiceFiscaleDipendente2"_qs, d.GetCOD_FIS());
    l.Aggiungi(u"nomeAzienda3"_qs, f.NomeAzienda());
    l.Aggiungi(u"sedeAzienda2"_qs, f.SedeLegale());
    l.Aggiungi(u"mansioneDipendente2"_qs, f.MansioniVisita());
    l.Aggiungi(u"repartoDipendente2"_qs, f.Reparto());
    l.Aggiungi(u"dataGiudizio"_qs, giudizio);
    l.Aggiungi(u"esitoVisitaMedica2"_qs, esito);
    l.Aggiungi(u"noteIdoneita2"_qs, note);
    l.Aggiungi(u"firmaDottore2"_qs, firmaTitolata);
    l.Aggiungi(u"dataNotificaGiudizioDipendente"_qs, DataDocumento(visita.GetDAT_TI_DIP()));
    l.Aggiungi(u"numeroDottoreRsm"_qs, medico ? medico->GetNUM_RSM() : QString());
}

} // namespace vorkan::documents
