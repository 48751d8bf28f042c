/*
 * Builds the whole bookmark list of a fitness certificate from one visit. The long overload loads
 * employee, company, department, site and history, settles print date, gender forms and job roles,
 * and then appends the keys section by section. The local helpers work out the texts that have
 * rules of their own, such as the next deadline, the further exams asked for and the wording of
 * the outcome. Several texts are reused by later keys, so each has to reach its final form before
 * the first add that uses it. Warnings on the surveillance programme are collected in the caller's
 * avvisi.
 */
#include "documents/composer/segnalibriidoneita.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/services/notelegali.h"
#include "core/services/routine.h"
#include "core/services/scadenze.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testivisita.h"
#include "documents/composer/visitaconfronto.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/testocancerogeni.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

const QString &kCrLf = kACapoSegnalibro;
const QString kDecretoTossicologico =
    u"al Provvedimento n.99/C.U. 30/10/2007 (Gazzetta Ufficiale n.266 del 15/11/2007)."_qs;

// The parts that are set, joined with blanks.
QString UnisciImpostati(const QStringList &parti)
{
    // For example, Via Roma 1, an empty postcode, Rimini and (RN) give Via Roma 1 Rimini (RN),
    // without the double blank that a plain join would leave.
    QStringList impostate;
    for (const QString &p : parti)
        if (!p.isEmpty())
            impostate.append(p);
    return impostate.join(u' ');
}

// The next visit's month, exact date and periodicity text.
struct ScadenzaIdoneita {
    // These are finished texts, not dates: mese and data can be a row of underscores, and data is
    // left empty when the deadline comes from the days of fitness.
    QString mese;
    QString data;
    QString periodicita;
};

// The first rule that applies wins: a forced deadline, the days of fitness under the variant, the
// visit's own periodicity, the deadline of the previous medical visit, and last a row of
// underscores.
ScadenzaIdoneita CalcolaScadenza(ContestoComposizione &c, records::TR_Visita &visita,
                                 records::TR_Dipendente &dipendente)
{
    ScadenzaIdoneita s;
    if (!core::IsDataZero(visita.GetDAT_SCA_FORCED())) {
        s.mese = MeseEAnno(visita.GetDAT_SCA_FORCED());
        s.data = DataDocumento(visita.GetDAT_SCA_FORCED());
        return s;
    }
    const core::TR_Scadenza *periodicita = visita.GetScadenza();
    const int giorni = periodicita->GetGiorni();
    if (giorni != 0) {
        // With a visit on 10/01/2024 and GG_IDO 30 the month is that of 09/02/2024 and the
        // periodicity reads (gg.30). data stays empty, and so does the key that adds twenty days
        // to it.
        if (c.Variante(core::Interruttore::VarianteScadenzaGiorniIdoneita) && visita.GetGG_IDO() != 0) {
            s.mese = MeseEAnno(visita.GetDAT_VIS().addDays(visita.GetGG_IDO()));
            s.periodicita = u"(gg."_qs + QString::number(visita.GetGG_IDO()) + u')';
            return s;
        }
        s.mese = MeseEAnno(visita.GetDAT_VIS().addDays(giorni));
        s.data = DataDocumento(core::CalcolaDataScadenza(visita.GetDAT_VIS(), periodicita->GetMesi()));
        s.periodicita = u'(' + periodicita->GetDESCRIZ() + u')';
        return s;
    }
    // The certificate states the employee's previous deadline whoever signed that visit.
    const std::unique_ptr<records::TR_Visita> precedente = dipendente.GetUltimaVisita(
        u"VISITA MEDICA"_qs, visita.GetDAT_VIS().addDays(-1), core::VisibilitaVisite::Tutte());
    // The search ends on the day before the visit, so the visit cannot find itself. If it finds
    // nothing, or a visit without a deadline, both texts become underscores, which later fail to
    // parse as a date.
    if (!precedente || core::IsDataZero(precedente->GetDAT_SCAD())) {
        s.mese = s.data = u"_______________"_qs;
        return s;
    }
    s.mese = MeseEAnno(precedente->GetDAT_SCAD());
    s.data = DataDocumento(precedente->GetDAT_SCAD());
    const QString descrizione = precedente->GetScadenza()->GetDESCRIZ();
    // The note names the visit the deadline was taken from, as in ( visita precedente 10/01/2023 -
    // periodicità Annuale); without a description of the periodicity the deadline stands alone.
    if (!descrizione.isEmpty())
        s.periodicita = u"( visita precedente "_qs + DataDocumento(precedente->GetDAT_VIS()) + u" - periodicità "_qs
            + descrizione + u')';
    return s;
}

// The further exams the judgement asks for, as lines.
QStringList AccertamentiIntegrativi(ContestoComposizione &c, records::TR_Visita &visita,
                                    records::TR_Dipendente &dipendente, int codiceGiudizio, bool senzaDataPrecedente,
                                    QStringList &avvisi)
{
    const int tipo = visita.GetTIP_VIS();
    const int motivo = visita.GetTIP_PER();
    const bool giorniIdoneita = c.Variante(core::Interruttore::VarianteScadenzaGiorniIdoneita);
    // No further exams are listed for reason 3, for the unfit judgements 4 and 5, for a fitness
    // limited in days unless the variant turns those days into a deadline, for the listed reasons
    // of type 2, and for types outside 1 to 3.
    if (motivo == 3 || codiceGiudizio == 4 || codiceGiudizio == 5 || (visita.GetGG_IDO() != 0 && !giorniIdoneita)
        || (tipo == 2 && QList<int>{3, 4, 5, 7, 9}.contains(motivo)) || tipo < 1 || tipo > 3)
        return {};
    QStringList righe;
    // A type 3 visit without a periodicity of its own takes over the programme of the previous
    // medical visit, in step with CalcolaScadenza, which takes that visit's deadline. If there is
    // none, the list stays empty.
    if (tipo == 3 && visita.GetScadenza()->GetGiorni() == 0) {
        const std::unique_ptr<records::TR_Visita> precedente = dipendente.GetUltimaVisita(
            u"VISITA MEDICA"_qs, visita.GetDAT_VIS().addDays(-1), core::VisibilitaVisite::Tutte());
        if (precedente && precedente->GetCOD_VIS() != 0)
            TestoProgrammaSorveglianza(c, *precedente, true, true, senzaDataPrecedente, righe, avvisi);
        return righe;
    }
    // The variant acts only for the companies in its list: with 12 and 40 listed, a visit of
    // company 40 goes through TestoEsamiIntegrativi and one of company 4 gets the surveillance
    // programme, since codes are compared as whole texts.
    const QStringList aziende = c.Impostazioni().Confronti(u"VarianteAccertamentiDaEsamiRecenti"_qs);
    if (c.Variante(core::Interruttore::VarianteAccertamentiDaEsamiRecenti)
        && aziende.contains(QString::number(visita.GetCOD_AZI())))
        TestoEsamiIntegrativi(visita, 60, righe);
    else
        TestoProgrammaSorveglianza(c, visita, true, true, senzaDataPrecedente, righe, avvisi);
    return righe;
}

// The drug-test judgement of the first drug test among the employee's visits of the
// company within 60 days of the visit.
QString IdoneitaTossicologica(records::TR_Visita &visita)
{
    const QDate d = visita.GetDAT_VIS();
    // The search stops at the first visit that includes a drug test, in the order VisiteDipendente
    // returns them, so later tests in the window are not weighed against it.
    for (const auto &riga : VisiteDipendente(visita, 0, d.addDays(-60), d.addDays(60), false)) {
        auto *v = static_cast<records::TR_Visita *>(riga.get());
        if (!v->EsamePrevedeTEST_DROGHE())
            continue;
        const bool positivo = v->GetRisultato()->GetDESCRIZ().toUpper() == u"POSITIVO"_qs;
        return u"Il dipendente risulta : "_qs + (positivo ? u"NON Idoneo "_qs : u"Idoneo "_qs) + kDecretoTossicologico;
    }
    return {};
}

// Goes through the vaccinations of the employee's visits and keeps the latest date. The visit
// being printed sets no limit, so a later vaccination counts too. Without a match the returned
// date is invalid, which the caller has to test.
QDate UltimaAntitetanica(records::TR_Dipendente &dipendente)
{
    QDate ultima;
    records::TRL_Visita *visite = dipendente.GetVisite(false, core::VisibilitaVisite::Tutte());
    for (int i = 0; visite && i < visite->Conta(); ++i) {
        records::TRL_Vis_Vaccinazione *vaccinazioni = visite->Elemento(i)->GetVaccinazioni();
        for (int j = 0; vaccinazioni && j < vaccinazioni->Conta(); ++j) {
            records::TR_Vis_Vaccinazione *v = vaccinazioni->Elemento(j);
            // The name is matched by its root in upper case, so that both Tetano and Antitetanica
            // are found. The validity test lets the first match in, before there is a date to
            // compare with.
            if (v->GetVaccinazione()->GetDESCRIZ().toUpper().contains(u"TETAN"_qs)
                && (!ultima.isValid() || v->GetDAT_VAC() > ultima))
                ultima = v->GetDAT_VAC();
        }
    }
    return ultima;
}

// The judgement as the templates write it: the feminine first "Idoneo", the days.
QString EsitoVisita(records::TR_Visita &visita, bool donna)
{
    // For a woman, Idoneo con prescrizioni with GG_IDO 90 becomes Idonea con prescrizioni per
    // gg.90, and Non Idoneo becomes Non Idonea. The search is case-sensitive and changes the first
    // occurrence, six letters for six.
    QString esito = visita.GetIdoneita()->GetDESCRIZ();
    if (donna) {
        const qsizetype i = esito.indexOf(u"Idoneo"_qs);
        if (i >= 0)
            esito.replace(i, 6, u"Idonea"_qs);
    }
    if (visita.GetGG_IDO() != 0)
        esito += u" per gg."_qs + QString::number(visita.GetGG_IDO());
    return esito;
}

} // namespace

void PopolaSegnalibriIdoneita(records::TR_Visita &visita, bool comuneDottore, const QDate &dataGiudizio,
                              core::TSceltaDataStampa modoDataStampa, bool rischiInLinea, bool senzaValori,
                              bool senzaDatiAzienda, bool senzaDataPrecedente, const QString &suffisso, bool immagini,
                              core::ListaValori &segnalibri, QStringList &avvisi)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriIdoneita(visita, comuneDottore, dataGiudizio, modoDataStampa, rischiInLinea, senzaValori,
                             senzaDatiAzienda, senzaDataPrecedente, suffisso, immagini, segnalibri, avvisi, contesto);
}

void PopolaSegnalibriIdoneita(records::TR_Visita &visita, bool comuneDottore, const QDate & /*dataGiudizio*/,
                              core::TSceltaDataStampa modoDataStampa, bool rischiInLinea, bool senzaValori,
                              bool senzaDatiAzienda, bool senzaDataPrecedente, const QString &suffisso, bool immagini,
                              core::ListaValori &segnalibri, QStringList &avvisi, ContestoComposizione &c)
{
    using core::Interruttore;
    core::Database *db = c.Db() ? c.Db() : records::DatabaseDi(visita);
    const auto add = [&](const QString &chiave, const QString &valore) {
        // The suffix goes on every key added through here. The few keys that call
        // segnalibri.Aggiungi directly stay without it.
        segnalibri.Aggiungi(chiave + suffisso, valore);
    };
    const auto addSerie = [&](const QString &chiave, int ultimo, const QString &valore) {
        // The first key has no number and the copies start at 2: reparto with ultimo 4 gives
        // reparto, reparto2, reparto3 and reparto4, each with the suffix after the number.
        add(chiave, valore);
        for (int i = 2; i <= ultimo; ++i)
            add(chiave + QString::number(i), valore);
    };

    // A certificate without its worker is refused by whoever writes it; the keys stay.
    std::unique_ptr<records::TR_Dipendente> caricato;
    std::unique_ptr<records::TR_Azienda> caricata;
    if (const core::Esito e = CaricaDipendenteAziendaVisita(db, visita, caricato, caricata); !e)
        core::ControlloLetture::Segnala(db, e.messaggio);
    // If no employee could be loaded, dip refers to this empty record, so the lines below read it
    // without a test. Otherwise it refers to the object held by caricato, which must not be moved
    // or reset from here on.
    records::TR_Dipendente vuoto(core::tstrUpdate, db);
    records::TR_Dipendente &dip = caricato ? *caricato : vuoto;
    // With senzaDatiAzienda the company is dropped even though it was loaded, and the work site is
    // not loaded. The department still is, because its name appears in the job texts.
    const std::unique_ptr<records::TR_Azienda> azienda = senzaDatiAzienda ? nullptr : std::move(caricata);
    const std::unique_ptr<records::TR_Reparto> reparto = caricato ? CaricaReparto(db, dip.GetCOD_REP()) : nullptr;
    const std::unique_ptr<records::TR_Azi_Stabilimento> sede = reparto && !senzaDatiAzienda
        ? CaricaStabilimento(db, reparto->GetCOD_AZI(), reparto->GetCOD_STA())
        : nullptr;
    const std::unique_ptr<records::TR_Dip_Storico> storico = visita.GetStoricoDipendente(visita.GetDAT_VIS());
    const records::TR_Personalizzazioni *personalizzazioni = c.PersonalizzazioniAttuali();
    const bool sanMarino = c.SanMarino();
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(true, c.Interruttori());
    const QString firma = visita.GetFIRMA().trimmed();
    const std::unique_ptr<records::TR_Dottore> dottore = visita.GetDottore();

    // Two different tests of sex are in use. Articles and endings take the feminine for any
    // GetSessoMF() other than 1; the judgement's wording and sessoSigla take it only for a stored
    // SESSO of 2.
    const bool uomo = dip.GetSessoMF() == 1;
    const QString sig = uomo ? u"Sig."_qs : u"Sig.ra"_qs;
    const QString il = uomo ? u"il"_qs : u"la"_qs;
    const QString Il = uomo ? u"Il"_qs : u"La"_qs;
    const QString oa = uomo ? u"o"_qs : u"a"_qs;
    const bool femminaMemorizzata = dip.GetSESSO() == 2;
    const QString nomeReparto = reparto ? reparto->GetDES_REP() : QString();
    const bool repartoComeSede = c.Variante(Interruttore::VarianteRepartoComeSede);
    // With pictures, the choice held in core::SceltaDataStampa replaces the one the caller passed,
    // so this has to come before the print date is worked out.
    if (immagini)
        modoDataStampa = core::SceltaDataStampa;
    // DataVuota blanks the visit date as well as the print date, in the key dataVisita and its
    // numbered copies; other dates, such as the deadline, are not affected.
    const bool senzaData = modoDataStampa == core::TSceltaDataStampa::DataVuota;
    const QString dataStampa = senzaData
        ? QString()
        : DataDocumento(modoDataStampa == core::TSceltaDataStampa::DataVisitaMedica ? visita.GetDAT_VIS()
                                                                                    : core::Oggi());
    const QString dataVisita = senzaData ? QString() : DataDocumento(visita.GetDAT_VIS());

    // Owner and pictures.
    add(u"nomeDottore"_qs, titolare.nome);
    add(u"specializzazione"_qs, titolare.qualifica);
    add(u"secondaRiga"_qs, titolare.secondaRiga);
    add(u"intestazione"_qs, titolare.nome + kCrLf + titolare.qualifica + titolare.secondaRiga);
    // The picture keys are added here without the suffix, and the logo key is added only if its
    // file exists, so the length of the list can vary.
    if (immagini) {
        segnalibri.Aggiungi(u"immagineFirmaDottore"_qs, core::GetFileFirmaDottore(firma));
        const QString logo = core::GetFileLogo();
        if (QFileInfo::exists(logo))
            segnalibri.Aggiungi(u"immagineLogo"_qs, logo);
    }

    // Company and site.
    const auto campoAzienda = [&](QString (records::TR_Azienda::*get)() const) {
        return azienda ? (azienda.get()->*get)() : QString();
    };
    const QString indLeg = campoAzienda(&records::TR_Azienda::GetIND_LEG);
    const QString capLeg = campoAzienda(&records::TR_Azienda::GetCAP_LEG);
    const QString comLeg = campoAzienda(&records::TR_Azienda::GetCOM_LEG);
    const QString proLeg = campoAzienda(&records::TR_Azienda::GetPRO_LEG);
    add(u"ragioneSociale"_qs, campoAzienda(&records::TR_Azienda::GetNOM_AZI));
    add(u"indirizzoSedeLegale"_qs, indLeg);
    add(u"capSedeLegale"_qs, capLeg);
    add(u"cittaSedeLegale"_qs, comLeg);
    add(u"provinciaSedeLegale"_qs, proLeg);
    add(u"datiComuneSedeLegale"_qs, azienda ? capLeg + u' ' + comLeg + u' ' + proLeg : QString());
    add(u"indirizzoCompletoSedeLegaleAzienda"_qs,
        azienda ? indLeg + u' ' + capLeg + u' ' + comLeg + u' ' + proLeg : QString());
    add(u"tipoPartitaIva"_qs, core::GetEtichettaPartitaIva(sanMarino));
    add(u"partitaIva"_qs, campoAzienda(&records::TR_Azienda::GetPAR_IVA));
    add(u"attivitaAzienda"_qs, campoAzienda(&records::TR_Azienda::GetATT_ESE2));
    const QString indSta = sede ? sede->GetIND_STA() : QString();
    const QString capSta = sede ? sede->GetCAP_STA() : QString();
    const QString comSta = sede ? sede->GetCOM_STA() : QString();
    const QString proSta = sede ? Prefissato(u"("_qs, sede->GetPRO_STA(), u")"_qs) : QString();
    const QString indirizzoSede = UnisciImpostati({indSta, capSta, comSta, proSta});
    add(u"nomeStabilimento"_qs, sede ? sede->GetDES_STA() : QString());
    add(u"indirizzoStabilimento"_qs, indirizzoSede);
    add(u"nomeEdIndirizzoStabilimento"_qs, sede ? sede->GetDES_STA() + u' ' + indirizzoSede : QString());
    // Under senzaDatiAzienda these four keys are left out altogether, while the company keys above
    // are still added with empty values. They also take no suffix.
    if (!senzaDatiAzienda) {
        segnalibri.Aggiungi(u"indirizzoStabilimentoSoloIndirizzo"_qs, indSta);
        segnalibri.Aggiungi(u"capStabilimento"_qs, Prefissato(u" "_qs, capSta));
        segnalibri.Aggiungi(u"cittaStabilimento"_qs, Prefissato(u" "_qs, comSta));
        segnalibri.Aggiungi(u"provinciaStabilimento"_qs, Prefissato(u" "_qs, proSta));
    }

    // Employee.
    const QString dataNascita = DataDocumento(dip.GetDAT_NAS());
    const QString provinciaNascita = Prefissato(u" ("_qs, dip.GetPRO_NAS(), u")"_qs);
    addSerie(u"cognomeDipendente"_qs, 4, dip.GetCOGNOME());
    addSerie(u"nomeDipendente"_qs, 4, dip.GetNOME());
    add(u"nominativoDipendente"_qs, caricato ? dip.GetCOGNOME() + u' ' + dip.GetNOME() : QString());
    add(u"nominativoDipendente2"_qs, dip.GetNOM_DIP());
    addSerie(u"comuneNascitaDipendente"_qs, 3, dip.GetCOM_NAS());
    addSerie(u"provinciaNascitaDipendente"_qs, 3, provinciaNascita);
    addSerie(u"dataNascitaDipendente"_qs, 4, dataNascita);
    const QString dettaglioContratto = storico->GetDettaglioTipoLavoro()->GetDESCRIZ();
    add(u"contrattoLavoro"_qs,
        ValoreOPuntini(storico->GetTipoLavoro()->GetDESCRIZ() + Prefissato(u" - "_qs, dettaglioContratto)));
    add(u"tipoCodiceFiscale"_qs, core::GetEtichettaCodiceFiscale(sanMarino, false, false));
    addSerie(u"codiceFiscale"_qs, 3, dip.GetCOD_FIS());

    // Job roles, by the job-change rule and the variants.
    const QString mansioni = visita.GetDescrizioneMansioni();
    const QString principale = visita.GetMansione()->GetDESCRIZ();
    QStringList secondarie;
    if (visita.GetCOD_MA1() != 0)
        secondarie.append(visita.GetMansioneS1()->GetDESCRIZ());
    if (visita.GetCOD_MA2() != 0)
        secondarie.append(visita.GetMansioneS2()->GetDESCRIZ());
    QString ulteriore = storico->GetULT_DES_MAN() + storico->GetULT_DES_MAN_2().trimmed();
    // These two pairs of type and reason mark a change of job: the visit type text then states the
    // old roles, the new ones and the department.
    const bool cambioMansione = (visita.GetTIP_VIS() == 2 && visita.GetTIP_PER() == 2)
        || (visita.GetTIP_VIS() == 3 && visita.GetTIP_PER() == 1);
    QString mansione = mansioni;
    QString tipologia = u"Visita Medica "_qs
        + core::GetDescrizioneVisita(visita.GetTIP_VIS(), visita.GetTIP_PER(), visita.GetMOT_PER(), immagini, false);
    if (cambioMansione) {
        mansione = UnisciImpostati({mansioni, storico->GetULT_DES_MAN(), storico->GetULT_DES_MAN_2()});
        // The old roles are those in the history ten days before the visit: for a visit on
        // 20/03/2024 the state at 10/03/2024 is read.
        const std::unique_ptr<records::TR_Dip_Storico> prima = visita.GetStoricoDipendente(
            visita.GetDAT_VIS().addDays(-10));
        tipologia += u" da "_qs + prima->GetDescrizioniMansioni() + u" a "_qs + mansioni + u" nel reparto "_qs
            + nomeReparto + u',';
    }
    // This comes after the job-change rule and replaces its result. With main role Saldatore,
    // further text turno A and a secondary role Mulettista, mansione becomes Saldatore turno A,
    // Mulettista. Clearing ulteriore keeps the further text from being repeated where later texts
    // append it to mansione.
    if (c.Variante(Interruttore::VarianteMansioneEstesa)) {
        mansione = principale + u' ' + ulteriore + Prefissato(u", "_qs, secondarie.join(u", "_qs));
        ulteriore.clear();
    }
    // For type 3 this drops the from-and-to text of a job change as well; type 2 keeps it.
    if (repartoComeSede && visita.GetTIP_VIS() == 3)
        tipologia = u"Visita Medica "_qs
            + core::GetDescrizioneMotivoVisita(visita.GetTIP_VIS(), visita.GetTIP_PER(), visita.GetMOT_PER(), false);
    add(u"mansioneDipendente"_qs, mansione);
    add(u"mansioneDipendentePrincipale"_qs, principale);
    add(u"mansioneDipendenteSecondarie"_qs, secondarie.join(u", "_qs));
    add(u"ulterioreDescrizioneMansione"_qs, ulteriore);
    addSerie(u"reparto"_qs, 4, nomeReparto);
    add(u"dataAssunzione"_qs, DataDocumento(dip.GetDAT_ASS()));
    addSerie(u"comuneResidenzaDipendente"_qs, 4, Prefissato(u" "_qs, storico->GetCOM_DIP()));
    addSerie(u"provinciaResidenzaDipendente"_qs, 3, Prefissato(u" ("_qs, storico->GetPRO_DIP(), u")"_qs));
    add(u"capResidenzaDipendente"_qs, Prefissato(u" "_qs, storico->GetCAP_DIP()));
    addSerie(u"indirizzoDipendente"_qs, 3, storico->GetIND_DIP());
    add(u"nazionalitaDipendente"_qs, dip.GetNAZIONALITA());
    QString antitetanica;
    if (c.Variante(Interruttore::VarianteDataAntitetanica)) {
        const QDate ultima = UltimaAntitetanica(dip);
        if (ultima.isValid() && !core::IsDataZero(ultima))
            antitetanica = u"Data ultima vaccinazione antitetanica : "_qs + DataDocumento(ultima);
    }
    add(u"dataUltimaVaccinazionaAntitetanica"_qs, antitetanica);

    // Risks.
    QStringList righeRischi;
    // The same risks are needed in two shapes: one per line for elencoRischi and the covering
    // text, and comma-separated on one line for elencoRischiInLinea. The carcinogen text is added
    // to each separately.
    TestoRischi(visita, *visita.GetRischi(), sanMarino, rischiInLinea, senzaValori, righeRischi);
    const QString rischi = records::AggiungiTestoCancerogeni(visita, righeRischi.join(kCrLf));
    QStringList rischiInRiga;
    for (const QString &r : righeRischi)
        rischiInRiga.append(QString(r).remove(u'\r').remove(u'\n'));
    const QString rischiInLineaTesto = records::AggiungiTestoCancerogeni(visita, rischiInRiga.join(u", "_qs));

    const QString datiNascita = u" nat"_qs + oa + u" a"_qs + u' ' + dip.GetCOM_NAS() + u' ' + provinciaNascita
        + u" il "_qs + dataNascita;
    add(u"informazioniDipendente"_qs,
        u"Con la presente si comunica che "_qs + il + u' ' + sig + u' ' + dip.GetCOGNOME() + u' ' + dip.GetNOME()
            + u","_qs + datiNascita + u" assunt"_qs + oa + u" in data "_qs + DataDocumento(dip.GetDAT_ASS())
            + u" con mansione di "_qs + mansione + u' ' + ulteriore + u" nel reparto "_qs + nomeReparto + u", è stat"_qs
            + oa + u" sottopost"_qs + oa + u" alla "_qs + tipologia + u" per esposizione a:"_qs + kCrLf + rischi);
    add(u"datiDipendente"_qs, dip.GetCOGNOME() + u' ' + dip.GetNOME() + datiNascita);
    // Under the variant the department stands for the site: Officina gives sede Officina instead
    // of reparto Officina, and a department named - adds nothing.
    QString repartoMansione = mansione + u' ' + ulteriore;
    if (!repartoComeSede)
        repartoMansione += u" reparto "_qs + nomeReparto;
    else if (nomeReparto != u"-"_qs)
        repartoMansione += u" sede "_qs + nomeReparto;
    add(u"repartoMansione"_qs, repartoMansione);
    add(u"tipologiaVisitaMedica"_qs, tipologia);
    add(u"elencoRischi"_qs, rischi);
    add(u"elencoRischiInLinea"_qs, rischiInLineaTesto);
    QString protezioni;
    TestoProtezioni(visita, protezioni);
    records::TRL_Vis_Protezione *dpi = visita.GetProtezioni();
    add(u"dpi"_qs, dpi && dpi->Conta() > 0 ? protezioni : QString());

    // Judgement and deadline.
    const QString esito = EsitoVisita(visita, femminaMemorizzata);
    add(u"esitoVisitaMedica"_qs, esito);
    add(u"esitoVisitaMedicaUpper"_qs, esito.toUpper());
    add(u"esitoVisitaMedicaFullUpper"_qs, esito.toUpper() + u" alla mansione specifica"_qs);
    const QString dataEsito = ValoreOPuntini(DataDocumento(visita.GetDAT_ESP_IDO()));
    add(u"dataEsitoIdoneita"_qs, dataEsito);
    add(u"dataEsitoIdoneita2"_qs, dataEsito);
    const QString note = visita.GetNOT_IDO_NEW();
    add(u"prescrizioniLimitazioniNote"_qs,
        note.isEmpty() && personalizzazioni && personalizzazioni->GetIDO_LPN_NES() ? u"Nessuna"_qs : note);
    const ScadenzaIdoneita scadenza = CalcolaScadenza(c, visita, dip);
    add(u"scadenzaVisitaMedica"_qs, scadenza.mese);
    add(u"scadenzaPrecisaVisitaMedica"_qs, scadenza.data);
    add(u"periodicitaVisitaMedica"_qs, scadenza.periodicita);
    add(u"scadenzaPeriodicitaVisitaMedica"_qs, scadenza.mese + u' ' + scadenza.periodicita);
    add(u"scadenzaPrecisaPeriodicitaVM"_qs, scadenza.data + u' ' + scadenza.periodicita);
    // The deadline is read back from its text, which therefore has to stay in dd/MM/yyyy:
    // 15/03/2025 gives 04/04/2025. Underscores or an empty text do not parse and leave the key
    // empty.
    const QDate precisa = QDate::fromString(scadenza.data, u"dd/MM/yyyy"_qs);
    add(u"scadenzaPrecisaPiu20gg"_qs, precisa.isValid() ? DataDocumento(precisa.addDays(20)) : QString());
    // The code is worked out from the description as stored, not from esito, which may carry the
    // feminine form and the days.
    const int codiceGiudizio = core::ConvertiTestoIdoneita(visita.GetIdoneita()->GetDESCRIZ());
    const QStringList accertamenti = AccertamentiIntegrativi(c, visita, dip, codiceGiudizio, senzaDataPrecedente,
                                                             avvisi);
    add(u"accertamentiIntegrativi"_qs, accertamenti.join(kCrLf));
    // The leading dash is cut from each line, so that - Audiometria and - Spirometria read
    // Audiometria, Spirometria.
    QStringList continuo;
    for (const QString &a : accertamenti)
        continuo.append(a.startsWith(u"- "_qs) ? a.mid(2) : a);
    add(u"accertamentiIntegrativiContinuo"_qs, continuo.join(u", "_qs));

    // Transmission, place and date, signature.
    QStringList rigaDipendente, rigaDatore;
    QString dataDipendente, dataDatore;
    TestoTrasmissioneDipendente(visita, rigaDipendente, dataDipendente);
    TestoTrasmissioneDatore(visita, rigaDatore, dataDatore);
    add(u"dataTrasmissioneDipendente"_qs, rigaDipendente.join(kCrLf));
    add(u"dataTrasmissioneDatoreLavoro"_qs, rigaDatore.join(kCrLf));
    add(u"mezzoTrasmissioneDipendente"_qs, visita.GetTIP_TI_DIP());
    add(u"mezzoTrasmissioneDatoreDiLavoro"_qs, visita.GetTIP_TID());
    add(u"dataTrasmissioneDipendenteSoloData"_qs, DataDocumento(visita.GetDAT_TI_DIP()));
    add(u"dataTrasmissioneDatoreLavoroSoloData"_qs, DataDocumento(visita.GetDAT_TID()));
    const QString comune = comuneDottore ? c.Impostazioni().Titolare().comune : dip.GetComuneSede();
    add(u"comuneStampa"_qs, comune);
    add(u"dataStampa"_qs, dataStampa);
    add(u"dataStampa2"_qs, dataStampa);
    add(u"informazioniStampa"_qs, comune + (repartoComeSede ? u", "_qs : u" lì, "_qs) + dataStampa);
    const QString firmaTitolata = FirmaConTitolo(c, visita);
    add(u"firma"_qs, firmaTitolata);
    add(u"firma2"_qs, firmaTitolata);
    add(u"nomeDottore2"_qs, firma);
    add(u"nomeDottore3"_qs, firma);
    add(u"dataVisita"_qs, dataVisita);
    // These copies start at 1, next to the unnumbered key, so addSerie, which starts at 2, cannot
    // write them.
    for (int i = 1; i <= 5; ++i)
        add(u"dataVisita"_qs + QString::number(i), dataVisita);
    const QString notturno = core::TestoIdoneitaLavoroNotturno(visita.GetIDO_LVN());
    add(u"idoneitaLavoroNotturno"_qs, Prefissato(u"Il dipendente risulta : "_qs, notturno, u"."_qs));
    add(u"idoneitaTossicologico"_qs,
        c.Variante(Interruttore::VarianteIdoneitaTossicologica) ? IdoneitaTossicologica(visita) : QString());

    // Nearby exams, legal references and notes.
    bool nessuna = false;
    const QDate d = visita.GetDAT_VIS();
    const bool conPeriodicita = c.Variante(Interruttore::VarianteAccertamentiConPeriodicita);
    QStringList elenco, elencoInLinea;
    // Exams within 60 days on either side of the visit are listed. One entry reads - Audiometria
    // (10/01/2024), followed by its periodicity under the variant; the in-line list has the names
    // alone.
    for (const EsameIntegrativo &e : EsamiIntegrativi(visita, d.addDays(-60), d.addDays(60), nessuna)) {
        elenco.append(u" - "_qs + e.esame + u" ("_qs + DataDocumento(e.data) + u')'
                      + (conPeriodicita ? u' ' + e.periodicita : QString()));
        elencoInLinea.append(e.esame);
    }
    add(u"elencoAccertamenti"_qs, elenco.join(kCrLf));
    add(u"elencoAccertamentiInLinea"_qs, elencoInLinea.join(u", "_qs));
    const QString legge = sanMarino ? u"D.Lgs. 31/1998"_qs : u"D.Lgs. 81/2008 e succ. modifiche"_qs;
    add(u"riferimentiLegge"_qs, legge);
    add(u"riferimentiLegge2"_qs, legge);
    add(u"noteFinaliVelmar"_qs, core::GetNoteLegaliIdoneita(sanMarino, codiceGiudizio == 4 || codiceGiudizio == 5));
    add(u"noteVisita"_qs, visita.GetNOTE().isEmpty() ? u"Nessuna"_qs : visita.GetNOTE());
    // Age is judged at the visit's date, so a reprint made after the employee comes of age still
    // shows the limitations.
    add(u"limitazioniMinorenni"_qs,
        dip.IsMaggiorenne(visita.GetDAT_VIS())
            ? QString()
            : Il + u" dipendente è soggett"_qs + oa + u" alle limitazioni previste dalla normativa"_qs
                + u" vigente per i minori (D.L. 04/08/99 Nr. 345 e succ.)."_qs);
    add(u"dataEspressioneGiudizio"_qs, DataDocumento(visita.GetDAT_ESP_IDO()));
    QStringList protocollo, ultimiEsami;
    // The two calls differ in senzaDataPrecedente: the first text leaves the previous dates out,
    // the second keeps them.
    TestoProgrammaSorveglianza(c, visita, false, false, true, protocollo, avvisi);
    TestoProgrammaSorveglianza(c, visita, false, false, false, ultimiEsami, avvisi);
    add(u"protocolloSanitarioVisita"_qs, protocollo.join(kCrLf));
    add(u"ultimiEsamiEffettuatiQuelm"_qs, ultimiEsami.join(kCrLf));
    add(u"dispositiviProtezione"_qs, protezioni);
    const std::unique_ptr<records::TR_Visita> confronto = VisitaDiConfronto(visita);
    add(u"dataVisitaMedicaPrecedente"_qs, confronto ? DataDocumento(confronto->GetDAT_VIS()) : QString());
    add(u"esamiIntegrativiRichiesti"_qs,
        Prefissato(u"Si richiedono i seguenti accertamenti integrativi: "_qs, visita.GetEsaInt()->GetESA_INT()));
    add(u"sessoSigla"_qs, femminaMemorizzata ? u"F"_qs : u"M"_qs);

    // The judgement's tick boxes.
    const auto x = [](bool acceso) { return acceso ? u"X"_qs : u" "_qs; };
    const int g = codiceGiudizio;
    // Codes 4 and 5 tick two boxes each: 4 gives unfit and permanently unfit, 5 unfit and
    // temporarily unfit. Codes 2, 3 and 6 to 10 share the box for prescriptions and limitations,
    // and a code outside 1 to 11 ticks none.
    add(u"IsIdoneoX"_qs, x(g == 1));
    add(u"IsNonIdoneoX"_qs, x(g == 4 || g == 5));
    add(u"IsNonIdoneoPermanentementeX"_qs, x(g == 4));
    add(u"IsNonIdoneoTemporaneamenteX"_qs, x(g == 5));
    add(u"IsIdoneitaSospesaX"_qs, x(g == 11));
    add(u"IsIdoneoPrescrizioniLimitazioniX"_qs, x(g == 2 || g == 3 || (g >= 6 && g <= 10)));
    // Only a temporary unfitness has an end. The forced deadline goes before the days: a visit on
    // 10/01/2024 with GG_IDO 30 and no forced date gives 09/02/2024, and with neither the value is
    // a blank.
    QString fineTemporanea = u" "_qs;
    if (g == 5 && !core::IsDataZero(visita.GetDAT_SCA_FORCED()))
        fineTemporanea = DataDocumento(visita.GetDAT_SCA_FORCED());
    else if (g == 5 && visita.GetGG_IDO() != 0)
        fineTemporanea = DataDocumento(visita.GetDAT_VIS().addDays(visita.GetGG_IDO()));
    add(u"dataFineIdoneitaTemporanea"_qs, fineTemporanea);

    // The signing doctor.
    add(u"immagineFirmaDottore"_qs, core::GetFileFirmaDottore(firma));
    // The doctor's details are filled only when PiuDottori() holds and a doctor record was found,
    // so a null dottore is not read.
    const bool conDottore = c.PiuDottori() && dottore;
    add(u"specializzazioneDottore"_qs, conDottore ? dottore->GetSPE_DOT() : QString());
    add(u"specializzazione2Dottore"_qs, conDottore ? dottore->GetSPE_DOT_2() : QString());
    add(u"emailDottore"_qs, conDottore ? dottore->GetEMA_DOT() : QString());
}

} // namespace vorkan::documents
