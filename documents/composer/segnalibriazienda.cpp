/*
 * Fills the key and value lists for a company's own documents. The functions first gather what
 * they need, such as the shared texts of GetValoriAzienda, the heading with the sites or the
 * signing doctor, and then append to the caller's list in a fixed order. The two that return an
 * Esito read the heading first, because that read can fail and the list must then stay untouched.
 * Firmatario tells whether there is a signing doctor to use, and GetDottoreIncarico builds on it
 * to choose between the owner's and the doctor's data.
 */
#include "documents/composer/segnalibriazienda.h"

#include "core/base/date.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testirelazione.h"
#include "documents/composer/valoriazienda.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

namespace vorkan::documents {

using core::ListaValori;
using records::TR_Azienda;

namespace {

// Role types of the company's safety persons.
constexpr int kResponsabilePrevenzione = 1;
constexpr int kAntincendio = 2;
constexpr int kPrimoSoccorso = 6;
constexpr int kRappresentanteLavoratori = 7;

// The company's signing doctor; nullptr also when its slot names nobody.
const records::TR_Dottore *Firmatario(TR_Azienda &azienda)
{
    // A slot can exist with a blank name, and counting it as a doctor would put empty data over
    // the owner's. The null test must come first. The pointer is borrowed from azienda: the
    // callers read through it and do not delete it.
    const records::TR_Dottore *f = azienda.GetDottoreFirmatario();
    return f && !f->GetNOM_DOT().isEmpty() ? f : nullptr;
}

// The doctor's side of the appointment letter.
struct DottoreIncarico {
    // GetDottoreIncarico fills these by position and all are QString, so moving or inserting a
    // field silently shifts the values unless its initializer list changes too. spec1 and spec2
    // are the professional specialisations, apart from the one in the header.
    QString specializzazione, nome2, comune, provincia, indirizzo, comuneStudio, provinciaStudio, indirizzoStudio,
        telefono, spec1, spec2, codiceFiscale;
};

// Starts from the owner's data and, when there are several doctors, takes out some of it before
// laying the signing doctor's over the rest. The overlay does not look whether a field is empty:
// for a signing doctor with a telephone and no address, the letter shows that telephone and an
// empty address, not the owner's.
DottoreIncarico GetDottoreIncarico(TR_Azienda &azienda, const ValoriAzienda &v, ContestoComposizione &contesto)
{
    const core::DatiTitolare &t = contesto.Impostazioni().Titolare();
    // The two empty braces are spec1 and spec2: with a single doctor the professional
    // specialisations stay blank.
    DottoreIncarico d{v.specializzazione, t.nome,           t.comune,      t.provincia, t.indirizzo, t.comuneStudio,
                      t.provinciaStudio,  t.indirizzoStudio, t.telefono,   {},          {},          t.codiceFiscale};
    if (!contesto.PiuDottori())
        return d;
    // Cleared before the doctor is looked up, so both outcomes below share it: nothing later
    // refills the office fields, and nome2 is set again only from a signing doctor.
    d.nome2.clear();
    d.comuneStudio.clear();
    d.provinciaStudio.clear();
    d.indirizzoStudio.clear();
    const records::TR_Dottore *f = Firmatario(azienda);
    if (!f)
        return d;
    d.specializzazione = f->GetSPE_DOT();
    d.nome2 = f->GetNOM_DOT();
    d.comune = f->GetCOM_DOT();
    d.provincia = f->GetPRO_DOT();
    d.indirizzo = f->GetIND_DOT();
    d.telefono = f->GetTEL_DOT();
    // The first specialisation serves twice, in the header and among the professional ones.
    d.spec1 = f->GetSPE_DOT();
    d.spec2 = f->GetSPE_DOT_2();
    d.codiceFiscale = f->GetCOD_FIS();
    return d;
}

} // namespace

void PopolaSegnalibriIncaricoMedico(TR_Azienda &azienda, bool comuneDottore, bool sedeInveceStabilimento,
                                    const QDate &dataStampa, const QDate &dataIncarico, ListaValori &segnalibri,
                                    ContestoComposizione &contesto)
{
    const ValoriAzienda v = GetValoriAzienda(azienda, comuneDottore, contesto);
    const DottoreIncarico d = GetDottoreIncarico(azienda, v, contesto);
    // The registered office is the default, and the main site is asked for just when the letter
    // needs it.
    QString comuneSito = azienda.GetCOM_LEG(), provinciaSito = azienda.GetPRO_LEG(), indirizzoSito = azienda.GetIND_LEG();
    if (!sedeInveceStabilimento) {
        const records::TR_Azi_Stabilimento *s = azienda.GetStabilimentoPrincipale();
        comuneSito = s->GetCOM_STA();
        provinciaSito = s->GetPRO_STA();
        indirizzoSito = s->GetIND_STA();
    }
    // The letter carries the caller's dataStampa, not the v.oggi that the protocol uses, so it can
    // be printed with another day's date.
    const QString stampa = core::FormattaData(u"dd/mm/yyyy"_qs, false, dataStampa);
    ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, d.specializzazione);
    l.Aggiungi(u"specializzazione2"_qs, d.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    for (const char16_t *chiave : {u"nomeAzienda", u"nomeAzienda2", u"nomeAzienda3"})
        l.Aggiungi(QString::fromUtf16(chiave), azienda.GetNOM_AZI());
    l.Aggiungi(u"nomeResponsabile"_qs, azienda.GetNOM_RAP());
    l.Aggiungi(u"comuneNascitaResponsabile"_qs, azienda.GetLNA_RAP());
    l.Aggiungi(u"dataNascitaResponsabile"_qs, DataDocumento(azienda.GetDNA_RAP()));
    for (const char16_t *chiave : {u"comuneSedeLegaleAzienda", u"comuneSedeLegaleAzienda2"})
        l.Aggiungi(QString::fromUtf16(chiave), azienda.GetCOM_LEG());
    for (const char16_t *chiave : {u"provinciaSedeLegaleAzienda", u"provinciaSedeLegaleAzienda2"})
        l.Aggiungi(QString::fromUtf16(chiave), azienda.GetPRO_LEG());
    for (const char16_t *chiave : {u"indirizzoSedeLegaleAzienda", u"indirizzoSedeLegaleAzienda2"})
        l.Aggiungi(QString::fromUtf16(chiave), azienda.GetIND_LEG());
    for (const char16_t *chiave : {u"capSedeLegaleAzienda", u"capSedeLegaleAzienda2"})
        l.Aggiungi(QString::fromUtf16(chiave), azienda.GetCAP_LEG());
    l.Aggiungi(u"partitaIvaAzienda"_qs, azienda.GetPAR_IVA());
    l.Aggiungi(u"codiceFiscaleAzienda"_qs, azienda.GetCOD_FIS());
    l.Aggiungi(u"comuneStabilimentoAzienda"_qs, comuneSito);
    l.Aggiungi(u"provinciaStabilimentoAzienda"_qs, provinciaSito);
    l.Aggiungi(u"indirizzoStabilimentoAzienda"_qs, indirizzoSito);
    l.Aggiungi(u"nomeDottore2"_qs, d.nome2);
    l.Aggiungi(u"comuneResidenzaDottore"_qs, d.comune);
    l.Aggiungi(u"provinciaResidenzaDottore"_qs, d.provincia);
    l.Aggiungi(u"indirizzoResidenzaDottore"_qs, d.indirizzo);
    l.Aggiungi(u"comuneStudioDottore"_qs, d.comuneStudio);
    l.Aggiungi(u"provinciaStudioDottore"_qs, d.provinciaStudio);
    l.Aggiungi(u"indirizzoStudioDottore"_qs, d.indirizzoStudio);
    l.Aggiungi(u"telefonoDottore"_qs, d.telefono);
    l.Aggiungi(u"comuneStampa"_qs, v.comuneStampa);
    l.Aggiungi(u"dataStampa"_qs, stampa);
    l.Aggiungi(u"dataStampa2"_qs, stampa);
    l.Aggiungi(u"firma"_qs, v.firma);
    l.Aggiungi(u"specializzazione1Prof"_qs, d.spec1);
    l.Aggiungi(u"specializzazione1Prof_2"_qs, d.spec1);
    l.Aggiungi(u"specializzazione2Prof"_qs, d.spec2);
    l.Aggiungi(u"specializzazione2Prof_2"_qs, d.spec2);
    l.Aggiungi(u"dataIncarico"_qs, core::FormattaData(u"dd/mm/yyyy"_qs, false, dataIncarico));
    l.Aggiungi(u"codiceFiscaleDottore"_qs, d.codiceFiscale);
}

core::Esito PopolaSegnalibriProtocollo(TR_Azienda &azienda, bool comuneDottore, ListaValori &segnalibri,
                                       ContestoComposizione &contesto)
{
    IntestazioneAzienda intestazione;
    // Nothing has been added yet, so returning here keeps the list untouched. The Esito tests
    // false when the read failed.
    if (core::Esito e = GetIntestazioneAziendaStabilimenti(azienda, {}, intestazione); !e)
        return e;
    const ValoriAzienda v = GetValoriAzienda(azienda, comuneDottore, contesto);
    QString spec1, spec2;
    azienda.GetSpecializzazioniFirmatario(spec1, spec2);
    // The year and the month need a QDate, which the text v.oggi cannot give.
    const QDate oggi = core::Oggi();
    ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, v.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    l.Aggiungi(u"nomeAzienda"_qs, intestazione.nome);
    l.Aggiungi(u"nomeAzienda2"_qs, intestazione.nome);
    l.Aggiungi(u"indirizzoAzienda"_qs, intestazione.indirizzo);
    l.Aggiungi(u"stabilimentoAzienda"_qs, intestazione.stabilimenti);
    l.Aggiungi(u"telefonoAzienda"_qs, azienda.GetTEL_AZI());
    l.Aggiungi(u"attivitaAzienda"_qs, intestazione.attivita);
    l.Aggiungi(u"cicloProduttivo"_qs, azienda.GetALT_PAR());
    l.Aggiungi(u"annotazioniAzienda"_qs, azienda.GetAZI_NOT());
    l.Aggiungi(u"annoProtocollo"_qs, u"ANNO "_qs + QString::number(oggi.year()));
    // Two wordings for the date: on 5 March 2024 the variant gives "( 03/2024 )", and otherwise
    // the text is "(alla data del " with the whole of v.oggi and a closing parenthesis.
    l.Aggiungi(u"dataProtocollo"_qs, contesto.Variante(core::Interruttore::VarianteProtocolloDataMeseAnno)
                                         ? u"( "_qs + core::FormattaData(u"mm/yyyy"_qs, false, oggi) + u" )"_qs
                                         : u"(alla data del "_qs + v.oggi + u')');
    l.Aggiungi(u"comuneStampa"_qs, v.comuneStampa);
    l.Aggiungi(u"dataStampa"_qs, v.oggi);
    l.Aggiungi(u"firma"_qs, v.firma);
    l.Aggiungi(u"firma2"_qs, v.firma);
    l.Aggiungi(u"telefonoDottore"_qs, v.telefonoMedico);
    l.Aggiungi(u"specializzazione1Dottore"_qs, spec1);
    l.Aggiungi(u"specializzazione2Dottore"_qs, spec2);
    return core::Esito::riuscito();
}

void PopolaSegnalibriProtocolloRsm(TR_Azienda &azienda, ListaValori &segnalibri)
{
    // Read once, so the two keys agree even when midnight passes between them.
    const QString oggi = DataDocumento(core::Oggi());
    segnalibri.Aggiungi(u"nomeAzienda"_qs, azienda.GetNOM_AZI());
    segnalibri.Aggiungi(u"dataStampa1"_qs, oggi);
    segnalibri.Aggiungi(u"dataStampa2"_qs, oggi);
}

core::Esito PopolaSegnalibriSchedaAzienda(TR_Azienda &azienda, const QDate &inizioPeriodo, ListaValori &segnalibri,
                                          ContestoComposizione &)
{
    IntestazioneAzienda intestazione;
    if (core::Esito e = GetIntestazioneAziendaStabilimenti(azienda, {}, intestazione); !e)
        return e;
    QString nomeMedico, domicilio, cf, telefono, email;
    // Without a signing doctor the five texts stay empty and their keys are still added below;
    // unlike in the appointment letter, the owner does not step in.
    if (const records::TR_Dottore *f = Firmatario(azienda)) {
        nomeMedico = f->GetNOM_DOT();
        // For Via Roma 1 in Rimini, province RN, this is "Via Roma 1 Rimini (RN)".
        domicilio = f->GetIND_DOT() + u' ' + f->GetCOM_DOT() + u" ("_qs + f->GetPRO_DOT() + u')';
        cf = f->GetCOD_FIS();
        // The slash appears just with a fax: telephone 111 and fax 222 give "111/222", telephone
        // 111 alone gives "111".
        telefono = f->GetTEL_DOT() + (f->GetFAX_DOT().isEmpty() ? QString() : u'/' + f->GetFAX_DOT());
        email = f->GetEMA_DOT();
    }
    // The year comes from the start of the period: one from July 2023 to June 2024 takes the 2023
    // inspection.
    const QDate sopralluogo = azienda.GetSopralluogoAnno(inizioPeriodo.year())->GetDAT_SOP();
    ListaValori &l = segnalibri;
    l.Aggiungi(u"dataRelazione"_qs, DataDocumento(core::Oggi()));
    // This name is the one GetIntestazioneAziendaStabilimenti built, while nomeAzienda2 is the
    // company's name field.
    l.Aggiungi(u"nomeAzienda"_qs, intestazione.nome);
    l.Aggiungi(u"nomeAzienda2"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"annoRelazione"_qs, QString::number(inizioPeriodo.year()));
    l.Aggiungi(u"legaleRappresentante"_qs, azienda.GetNOM_RAP());
    l.Aggiungi(u"anaRspp"_qs, NomiPersoneAzienda(azienda, kResponsabilePrevenzione));
    l.Aggiungi(u"anaRappresentanteLavoratori"_qs, NomiPersoneAzienda(azienda, kRappresentanteLavoratori));
    l.Aggiungi(u"addettiIncendi"_qs, NomiPersoneAzienda(azienda, kAntincendio));
    l.Aggiungi(u"addettiPrimoSoccorso"_qs, NomiPersoneAzienda(azienda, kPrimoSoccorso));
    l.Aggiungi(u"sedeLegale"_qs, intestazione.indirizzo);
    l.Aggiungi(u"sedeLegale2"_qs, intestazione.indirizzo);
    l.Aggiungi(u"sedeOperativa"_qs, intestazione.stabilimenti);
    l.Aggiungi(u"numeroCOE"_qs, azienda.GetPAR_IVA());
    l.Aggiungi(u"attivitaImpresa"_qs, intestazione.attivita);
    l.Aggiungi(u"nomeMedicoLavoro"_qs, nomeMedico);
    l.Aggiungi(u"nomeMedicoLavoro2"_qs, nomeMedico);
    l.Aggiungi(u"domicilioMedicoLavoro"_qs, domicilio);
    l.Aggiungi(u"cfMedicoLavoro"_qs, cf);
    // No doctor's VAT number is kept.
    l.Aggiungi(u"pivaMedicoCurante"_qs, QString());
    l.Aggiungi(u"telefonoMedicoCurante"_qs, telefono);
    l.Aggiungi(u"emailMedicoCurante"_qs, email);
    l.Aggiungi(u"dettaglioAttivitaImpresa"_qs, intestazione.attivita);
    l.Aggiungi(u"dataSopralluogo"_qs, DataDocumento(sopralluogo));
    return core::Esito::riuscito();
}

void PopolaSegnalibriSopralluogo(TR_Azienda &azienda, const QString &stabilimento, const QDate &dataSopralluogo,
                                 ListaValori &segnalibri, ContestoComposizione &contesto)
{
    const ValoriAzienda v = GetValoriAzienda(azienda, false, contesto);
    const QString data = DataDocumento(dataSopralluogo);
    const records::TR_Dottore *firmatario = Firmatario(azienda);
    // The registration number belongs to the signing doctor, while codiceFiscaleDottore below is
    // the owner's, with one doctor or several.
    const QString numeroRsm = firmatario ? firmatario->GetNUM_RSM() : QString();
    // Null when the company has no inspection of that day, hence the two tests at the end.
    const records::TR_Azi_Sopralluogo *sopralluogo = azienda.GetSopralluogoData(dataSopralluogo);
    ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, v.nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, v.specializzazione);
    l.Aggiungi(u"secondaRiga"_qs, v.secondaRiga);
    l.Aggiungi(u"codiceFiscaleDottore"_qs, contesto.Impostazioni().Titolare().codiceFiscale);
    l.Aggiungi(u"nomeAzienda"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"dataSopralluogo"_qs, data);
    // The site arrives as ready text, so no site record is read here.
    l.Aggiungi(u"sedeStabilimento"_qs, stabilimento);
    l.Aggiungi(u"firmaDottore"_qs, v.firma);
    l.Aggiungi(u"dataStampa"_qs, v.oggi);
    l.Aggiungi(u"partitaIvaAzienda"_qs, azienda.GetPAR_IVA());
    // For example "Rimini (RN) Via Roma 1": the town comes first here, where the doctor's domicile
    // in the data sheet starts with the street.
    l.Aggiungi(u"sedeLegaleAzienda"_qs,
               azienda.GetCOM_LEG() + u" ("_qs + azienda.GetPRO_LEG() + u") "_qs + azienda.GetIND_LEG());
    l.Aggiungi(u"numeroIscrizioneRsmDottore"_qs, numeroRsm);
    // The template's bookmark is spelled so.
    l.Aggiungi(u"dataSopalluogo2"_qs, data);
    l.Aggiungi(u"attivitaAzienda"_qs, azienda.GetATT_ESE2());
    l.Aggiungi(u"cicloProduttivo"_qs, azienda.GetALT_PAR());
    l.Aggiungi(u"testoSopralluogo"_qs, sopralluogo ? sopralluogo->GetNOT_SOP() : QString());
    l.Aggiungi(u"luogoSopralluogo"_qs, sopralluogo ? sopralluogo->GetLUOGO() : QString());
}

} // namespace vorkan::documents
