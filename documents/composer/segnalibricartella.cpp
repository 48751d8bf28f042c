/*
 * Composes the key and value list of the health record for one visit, in two layouts that share
 * many texts. The main function first turns the visit, employee, company and site into finished
 * strings, then adds them, the standard keys first and those starting with M_ after. The text
 * builders fill lists of lines, which Testo, InLinea or Righe turn into one string; the list righe
 * is reused, so it must be cleared before the next builder. Warnings from the surveillance
 * programme go to avvisi. CalcolaScadenza works out the next visit on its own.
 */
#include "documents/composer/segnalibricartella.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/services/notelegali.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testianamnesi.h"
#include "documents/composer/testianamnesilavorativa.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testiesameobiettivo.h"
#include "documents/composer/testistoria.h"
#include "documents/composer/testivisita.h"
#include "documents/composer/testogiudizio.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/testocancerogeni.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/visita.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The lines as one text, trimmed.
QString Testo(const QStringList &righe) { return righe.join(kACapoSegnalibro).trimmed(); }

// The lines with their own line breaks removed, joined with ", ".
QString InLinea(const QStringList &righe)
{
    QStringList pulite;
    // remove works in place and r is const, hence the copy. "Rumore" with a trailing CR LF and
    // "Polveri" become "Rumore, Polveri"; an empty line is kept and leaves its separator.
    for (const QString &r : righe)
        pulite.append(QString(r).remove(u'\r').remove(u'\n'));
    return pulite.join(u", "_qs);
}

// Each line followed by CR LF.
QString Righe(const QStringList &righe, qsizetype da, qsizetype quante = -1)
{
    // mid with -1 runs to the end, and a start past the end gives an empty list, so a short text
    // yields an empty second part and no error. Unlike in Testo, nothing is trimmed: blank lines
    // and the last break remain.
    QString testo;
    for (const QString &r : righe.mid(da, quante))
        testo += r + kACapoSegnalibro;
    return testo;
}

// Cuts the first occurrence of parte and leaves any later one; a text without it comes back
// unchanged. It works on its own copy, so a title dropped for one layout stays in the other. The
// test on i matters, because QString::remove counts a negative position from the end and would cut
// the last character.
QString RimuoviPrima(QString testo, const QString &parte)
{
    const qsizetype i = testo.indexOf(parte);
    if (i >= 0)
        testo.remove(i, parte.size());
    return testo;
}

// The next visit's month and year, and its precise date.
struct ScadenzaCartella {
    // Both stay empty when no next visit can be given. The standard layout has a key for each, and
    // the second layout takes mese.
    QString mese;
    QString data;
};

// Tries the sources in order of rank and returns at the first that answers: a date forced on the
// visit, the visit's own interval in days, and last the due date of the previous medical visit. A
// new source has to go in at its proper rank, since whatever stands earlier hides the rest.
ScadenzaCartella CalcolaScadenza(records::TR_Visita &visita, records::TR_Dipendente &dipendente)
{
    ScadenzaCartella s;
    // Period type 3 leaves both texts empty, even with a forced date, because this test comes
    // first.
    if (visita.GetTIP_PER() == 3)
        return s;
    if (!core::IsDataZero(visita.GetDAT_SCA_FORCED())) {
        s.mese = MeseEAnno(visita.GetDAT_SCA_FORCED());
        s.data = DataDocumento(visita.GetDAT_SCA_FORCED());
        return s;
    }
    // The month is counted from the visit and the precise date is the stored one. For a visit of
    // 10 January 2024 with 365 days the count reaches 9 January 2025, as 2024 has a 29 February,
    // so the month is January 2025. Zero days means no interval of its own and falls through to
    // the previous visit.
    if (const int giorni = visita.GetScadenza()->GetGiorni(); giorni != 0) {
        s.mese = MeseEAnno(visita.GetDAT_VIS().addDays(giorni));
        s.data = DataDocumento(visita.GetDAT_SCAD());
        return s;
    }
    // The date passed is the day before this visit, to keep the visit itself out of the search.
    // The record is owned here and freed on return, so its texts are copied into s.
    const std::unique_ptr<records::TR_Visita> precedente = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs,
                                                                                      visita.GetDAT_VIS().addDays(-1));
    if (!precedente || precedente->GetCOD_VIS() == 0)
        return s;
    s.mese = MeseEAnno(precedente->GetDAT_SCAD());
    s.data = DataDocumento(precedente->GetDAT_SCAD());
    if (const QString descrizione = precedente->GetScadenza()->GetDESCRIZ(); !descrizione.isEmpty()) {
        // The note tells the reader that the date derives from the earlier visit. It goes on both
        // texts, and is left out when that visit's interval has no description.
        const QString nota = u" ( visita precedente"_qs + DataDocumento(precedente->GetDAT_VIS())
            + u" - periodicità "_qs + descrizione + u')';
        s.mese += nota;
        s.data += nota;
    }
    return s;
}

} // namespace

void PopolaSegnalibriCartella(records::TR_Visita &visita, bool luogoStudio, bool conDataGiudizio, bool stampaAbitudini,
                              bool senzaValori, bool senzaDataPrecedente, int giorni, bool conImmagini,
                              core::ListaValori &segnalibri, QStringList &avvisi)
{
    // For callers without a context: one is built on the visit's own database and lives until the
    // inner call returns, so nothing may keep a reference to it.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriCartella(visita, luogoStudio, conDataGiudizio, stampaAbitudini, senzaValori, senzaDataPrecedente,
                             giorni, conImmagini, segnalibri, avvisi, contesto);
}

// The composed texts that both layouts use, such as the risks and the judgement, are built once
// before the first key, so the two cannot disagree. senzaValori reaches the risks and their
// variations, giorni the supplementary examinations; conImmagini adds the picture keys and also
// changes how the issue date and the reason for the visit are chosen.
void PopolaSegnalibriCartella(records::TR_Visita &visita, bool luogoStudio, bool conDataGiudizio, bool stampaAbitudini,
                              bool senzaValori, bool senzaDataPrecedente, int giorni, bool conImmagini,
                              core::ListaValori &segnalibri, QStringList &avvisi, ContestoComposizione &c)
{
    using core::Interruttore;
    core::Database *db = c.Db() ? c.Db() : records::DatabaseDi(visita);
    const auto add = [&](const QString &chiave, const QString &valore) { segnalibri.Aggiungi(chiave, valore); };

    // Preparation: the records, the settings, the owner.
    RecordDipendente record(db, visita.GetCOD_DIP(), visita.GetCOD_AZI());
    // dip, azienda, reparto and sede point into record, which must outlive them; the last three
    // can be null and are tested before use. caricato is null when the employee was not loaded;
    // dip is read without a test all the same, and caricato decides where a whole text must stay
    // empty.
    records::TR_Dipendente &dip = record.Dipendente();
    const std::unique_ptr<records::TR_Dipendente> &caricato = record.caricato;
    const records::TR_Azienda *azienda = record.azienda.get();
    records::TR_Reparto *reparto = record.reparto.get();
    const records::TR_Azi_Stabilimento *sede = record.sede.get();
    // Two states of the employee's history: today's gives the address, telephone and document, the
    // visit day's gives the further job description and the e-mail. Swapping them would print a
    // current job on an old visit.
    const std::unique_ptr<records::TR_Dip_Storico> storicoOggi = visita.GetStoricoDipendente(core::Oggi());
    const std::unique_ptr<records::TR_Dip_Storico> storicoVisita = visita.GetStoricoDipendente(visita.GetDAT_VIS());
    const bool sanMarino = c.SanMarino();
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(true, c.Interruttori());
    MembriVisita membri(visita);
    const QDate dataVisita = visita.GetDAT_VIS();
    const int tipoVisita = visita.GetTIP_VIS();

    // Risks R and their variations RV.
    QStringList righe;
    TestoRischi(visita, *visita.GetRischi(), sanMarino, false, senzaValori, righe);
    const QString rischi = records::AggiungiTestoCancerogeni(visita, InLinea(righe));
    righe.clear();
    TestoVariazioniRischi(visita, senzaValori, righe);
    QString variazioniRischi;
    if (!righe.isEmpty()) {
        // The first line keeps a line of its own and the rest run on: "VARIAZIONI", "Rumore" and
        // "Polveri" give "VARIAZIONI", a break and "Rumore, Polveri". The complete risks follow,
        // so the change and the result are read together; with no variation the whole text stays
        // empty.
        variazioniRischi = righe.front() + kACapoSegnalibro + InLinea(righe.mid(1));
        variazioniRischi += kACapoSegnalibro + kACapoSegnalibro + u"RISCHI COMPLESSIVI"_qs + kACapoSegnalibro + rischi;
    }

    // Programme P and its variations PV.
    righe.clear();
    TestoProgrammaSorveglianza(c, visita, false, false, senzaDataPrecedente, righe, avvisi);
    const QString programma = Testo(righe);
    righe.clear();
    TestoVariazioniEsami(visita, righe);
    QString variazioniProgramma = Testo(righe);
    // The full programme is repeated just when there are variations, as with the risks above;
    // without this test the key would carry it for a visit that changes nothing.
    if (!variazioniProgramma.isEmpty())
        variazioniProgramma += kACapoSegnalibro + kACapoSegnalibro + u"PROGRAMMA SORVEGLIANZA SANITARIA COMPLETO"_qs
            + kACapoSegnalibro + programma;

    // Physiological anamnesis F, and its split for the second layout.
    const bool includiStoria = !c.Variante(Interruttore::VarianteStoriaSoloPreventiva) || tipoVisita == 1;
    QStringList fisiologica, fisiologicaMinima;
    // includiStoria is false just when the variant that keeps the history for type 1 visits meets
    // a visit of another type. One call fills the full and the minimal lines together.
    TestoAnamnesiFisiologica(c, membri, caricato.get(), fisiologica, fisiologicaMinima, includiStoria);
    const bool fisiologicaVariante = c.Variante(Interruttore::VarianteAnamnesiFisiologicaEssenziale)
        || c.Variante(Interruttore::VarianteAnamnesiFisiologicaMinima)
        || c.Variante(Interruttore::VarianteAnamnesiFisiologicaConAllergie);
    // The second layout has two keys for this text. With 20 lines the first takes 14 and the
    // second the last 6; with 14 or fewer the second is empty. Under any of the three variants the
    // whole text goes in the first, however long.
    const QString fisiologica1 = fisiologicaVariante ? Righe(fisiologica, 0) : Righe(fisiologica, 0, 14);
    const QString fisiologica2 = fisiologicaVariante ? QString() : Righe(fisiologica, 14);

    // Objective examination.
    QStringList esame, esameMinimo;
    TestoEsameObiettivo(c, membri, true, esame, esameMinimo);
    const QString esameObiettivo = Testo(esame);

    // Judgement J and its transmission T.
    righe.clear();
    TestoGiudizioIdoneita(visita, dip.GetSessoMF() == 2, conDataGiudizio, righe);
    QString giudizio = Testo(righe);
    // Turns the first "Idoneo" into the feminine. The search is case-sensitive, the 6 is the
    // length of the word, and a judgement without it is left alone.
    if (dip.GetSESSO() == 2)
        if (const qsizetype i = giudizio.indexOf(u"Idoneo"_qs); i >= 0)
            giudizio.replace(i, 6, u"Idonea"_qs);
    righe.clear();
    QString dataTrasmissione;
    TestoTrasmissioneDatore(visita, righe, dataTrasmissione);
    const QString trasmissione = Prefissato(u"Al datore di lavoro in data "_qs, Testo(righe));

    // Invalidity, accidents and diseases by period.
    righe.clear();
    TestoInvalidita(membri, righe);
    const QString invalidita = Testo(righe);
    // Period 1 feeds the remote anamnesis, 2 the recent one, and 0 the two accident keys, which
    // have no title. The local list keeps these calls from disturbing righe.
    const auto infortuni = [&](int periodo, bool titolo) {
        QStringList r;
        TestoInfortuni(c, membri, r, periodo, titolo);
        return Testo(r);
    };
    // Returns the lines, not the text, because the remote ones are used twice: as a block and,
    // below, on one line.
    const auto malattie = [&](int periodo) {
        QStringList r;
        TestoMalattieProfessionali(c, membri, r, periodo, true);
        return r;
    };
    const QString infortuniRemoti = infortuni(1, true);
    const QString infortuniRecenti = infortuni(2, true);
    const QString infortuniTutti = infortuni(0, false);
    const QStringList malattieRemote = malattie(1);
    const QString malattieRemoteTesto = Testo(malattieRemote);
    const QString malattieRecenti = Testo(malattie(2));
    // Blank lines would leave ", , " in the one-line form, so they are dropped first.
    QStringList malattieNonVuote;
    for (const QString &r : malattieRemote)
        if (!r.isEmpty())
            malattieNonVuote.append(r);
    // The title is the first joined item, so it goes together with the separator after it: "title,
    // a, b" becomes "a, b".
    const QString malattieInLinea = RimuoviPrima(malattieNonVuote.join(u", "_qs),
                                                 kTitoloMalattieProfessionali + u", "_qs);

    // Anamnestic link L, intercurrent anamnesis LS, concurrent exposure CE.
    righe.clear();
    TestoRaccordoAnamnestico(c, membri, stampaAbitudini, righe);
    const QString raccordo = Testo(righe);
    righe.clear();
    TestoAnamnesiIntercorrente(visita, righe);
    const QString intercorrente = Testo(righe);
    righe.clear();
    QStringList righeMinime;
    TestoContemporaneaEsposizione(membri, righe, righeMinime, false);
    const QString esposizione = Testo(righe);

    // Job roles.
    QString mansione = visita.GetDescrizioneMansioni();
    const QString principale = visita.GetMansione()->GetDESCRIZ();
    QString secondarie;
    if (visita.GetCOD_MA1() != 0)
        secondarie = visita.GetMansioneS1()->GetDESCRIZ();
    if (visita.GetCOD_MA2() != 0)
        secondarie += u", "_qs + visita.GetMansioneS2()->GetDESCRIZ();
    QString ulteriore = storicoVisita->GetULT_DES_MAN() + storicoVisita->GetULT_DES_MAN_2().trimmed();
    // This variant writes one full description: the main role Saldatore, the further text "turno
    // notte" and the first secondary role Magazziniere give "Saldatore turno notte, Magazziniere".
    // ulteriore is then cleared, or M_Mansione, which appends it, would print it twice.
    if (c.Variante(Interruttore::VarianteMansioneCompleta)) {
        mansione = principale + Prefissato(u" "_qs, ulteriore);
        if (visita.GetCOD_MA1() != 0)
            mansione += u", "_qs + visita.GetMansioneS1()->GetDESCRIZ();
        if (visita.GetCOD_MA2() != 0)
            mansione += u", "_qs + visita.GetMansioneS2()->GetDESCRIZ();
        ulteriore.clear();
    }
    QString patologie = visita.GetPAT_ATT();
    if (c.Variante(Interruttore::VariantePatologieAttualiConNote) && !visita.GetNOTE().isEmpty())
        patologie += kACapoSegnalibro + kACapoSegnalibro + u"NOTE: "_qs + visita.GetNOTE();

    const ScadenzaCartella scadenza = CalcolaScadenza(visita, dip);
    const QString luogo = luogoStudio ? c.Impostazioni().Titolare().comune : dip.GetComuneSede();
    // Without pictures the date is today's. With them the global setting chooses today, the
    // visit's day or neither; the last is an invalid QDate, which becomes an empty text below.
    QDate emissione = core::Oggi();
    if (conImmagini)
        emissione = core::SceltaDataStampa == core::TSceltaDataStampa::DataOdierna ? core::Oggi()
            : core::SceltaDataStampa == core::TSceltaDataStampa::DataVisitaMedica  ? dataVisita
                                                                                   : QDate();
    const QString data = emissione.isValid() ? DataDocumento(emissione) : QString();
    const QString firma = FirmaConTitolo(c, visita);
    const QString tipoEsteso = core::GetDescrizioneTipoVisita(tipoVisita);
    const bool tipoRidotto = c.Variante(Interruttore::VarianteTipoVisitaRidotto);
    // Under the reduced variant type 3 loses its name here, while tipoEsteso stays whole for the
    // heading M_CartellaAnno.
    const QString tipo = tipoRidotto && tipoVisita == 3 ? QString() : tipoEsteso;
    const QString motivo = core::GetDescrizioneMotivoVisita(tipoVisita, visita.GetTIP_PER(), visita.GetMOT_PER(),
                                                            conImmagini);
    const QString dataVisitaTesto = DataDocumento(dataVisita);
    const QString anno = core::IsDataZero(dataVisita) ? QString() : QString::number(dataVisita.year());
    QStringList lavorativa;
    TestoAnamnesiLavorativa(c, visita, lavorativa, true);
    const QString anamnesiLavorativa = Testo(lavorativa);
    righe.clear();
    TestoEsamiIntegrativi(visita, giorni, righe);
    const QString accertamenti = Testo(righe);
    const QString anamnesiFamiliare = membri.AnamFam().GetANA_FAM();
    const QString anamnesiPatologica = membri.AnamPat().GetANA_PAT();

    // Employee, company and site.
    const QString provinciaNascita = Prefissato(u" ("_qs, dip.GetPRO_NAS(), u")"_qs);
    const QString dataNascita = DataDocumento(dip.GetDAT_NAS());
    // The address is today's, also when an old visit is reprinted.
    const QString indirizzoDipendente = IndirizzoCompleto(storicoOggi->GetIND_DIP(), storicoOggi->GetCAP_DIP(),
                                                          storicoOggi->GetCOM_DIP(), storicoOggi->GetPRO_DIP());
    const QString documento = storicoOggi->GetTipoDocumento()->GetDESCRIZ();
    // The company, site and department may be missing; an empty text takes their place and the key
    // is still added.
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();
    const QString attivita = azienda ? azienda->GetATT_ESE2() : QString();
    const QString nomeSede = sede ? sede->GetDES_STA() : QString();
    const QString indirizzoSede = sede
        ? IndirizzoCompleto(sede->GetIND_STA(), sede->GetCAP_STA(), sede->GetCOM_STA(), sede->GetPRO_STA())
        : QString();
    const QString nomeReparto = reparto ? reparto->GetDES_REP() : QString();
    const QString ulterioreReparto = reparto
        ? reparto->GetUlterioreInformazioneMansione(visita.GetCOD_MAN())->GetDES_MAN().trimmed()
        : QString();

    // The standard layout.
    add(u"nomeDottore"_qs, titolare.nome);
    add(u"specializzazione"_qs, titolare.qualifica);
    add(u"secondaRiga"_qs, titolare.secondaRiga);
    // These two keys exist just when pictures are wanted, and the logo just when its file is
    // there, so a reader of the list must not count on them. The logo's value is a file path, not
    // text to print.
    if (conImmagini) {
        add(u"immagineFirmaDottore"_qs, core::GetFileFirmaDottore(visita.GetFIRMA().trimmed()));
        const QString logo = core::GetFileLogo();
        if (QFileInfo::exists(logo))
            add(u"immagineLogo"_qs, logo);
    }
    add(u"anno"_qs, anno);
    add(u"dipendenteCognome"_qs, dip.GetCOGNOME());
    add(u"dipendenteCognome2"_qs, dip.GetCOGNOME());
    add(u"dipendenteNome"_qs, dip.GetNOME());
    add(u"dipendenteNome2"_qs, dip.GetNOME());
    add(u"dipendenteSesso"_qs, core::ConvertiSessoInCodice(dip.GetSESSO()));
    add(u"dipendenteComuneNascita"_qs, dip.GetCOM_NAS() + provinciaNascita);
    add(u"dipendenteDataNascita"_qs, dataNascita);
    add(u"dipendenteIndirizzo"_qs, indirizzoDipendente);
    add(u"dipendenteTelefono"_qs, storicoOggi->GetTELEFON());
    add(u"dipendenteNazionalita"_qs, dip.GetNAZIONALITA());
    add(u"dipendenteCodiceFiscale"_qs, dip.GetCOD_FIS());
    // Without a document type the number is dropped too, since a number alone would not say what
    // it identifies.
    add(u"dipendenteDocumentoIdentita"_qs,
        documento.isEmpty() ? QString() : documento + u' ' + storicoOggi->GetNUM_DOC());
    add(u"dipendenteDataAssunzione"_qs, DataDocumento(dip.GetDAT_ASS()));
    add(u"aziendaRagioneSociale"_qs, nomeAzienda);
    add(u"aziendaUnitaProduttiva"_qs, nomeSede);
    add(u"aziendaIndirizzo"_qs, indirizzoSede);
    add(u"aziendaAttivita"_qs, attivita);
    add(u"reparto"_qs, nomeReparto);
    add(u"mansione"_qs, mansione);
    add(u"mansionePrincipale"_qs, principale);
    add(u"mansioneSecondarie"_qs, secondarie);
    add(u"ulterioreDescrizioneMansione"_qs, ulteriore);
    add(u"repartoUlterioreDescrizioneMansione"_qs, ulterioreReparto);
    add(u"fattoriRischio"_qs, rischi);
    add(u"anamnesiLavorativa"_qs, anamnesiLavorativa);
    add(u"anamnesiFamiliare"_qs, anamnesiFamiliare);
    add(u"anamnesiFisiologicaMinimale"_qs, Testo(fisiologicaMinima));
    add(u"anamnesiFisiologica"_qs, Testo(fisiologica));
    add(u"anamnesiPatologicaDipendente"_qs, u"Anamnesi Patologica"_qs + kACapoSegnalibro + anamnesiPatologica);
    add(u"anamnesiPatologicaRemota"_qs,
        invalidita + kACapoSegnalibro + kACapoSegnalibro + infortuniRemoti + kACapoSegnalibro + kACapoSegnalibro
            + malattieRemoteTesto);
    add(u"anamnesiPatologicaProssima"_qs, infortuniRecenti + kACapoSegnalibro + kACapoSegnalibro + malattieRecenti);
    add(u"programmaSorveglianzaSanitaria"_qs, programma);
    add(u"esameObiettivo"_qs, esameObiettivo);
    add(u"esameObiettivoMinimale"_qs, Testo(esameMinimo));
    add(u"accertamentiIntegrativi"_qs, accertamenti);
    add(u"provvedimentiMedicoCompetente"_qs, visita.GetVAL_CON());
    add(u"giudizioIdoneita"_qs, giudizio);
    add(u"trasmissioneGiudizioIdoneita"_qs, trasmissione);
    // A judgement without a date of its own takes the visit's.
    add(u"dataEspressioneGiudizioIdoneita"_qs,
        DataDocumento(core::IsDataZero(visita.GetDAT_ESP_IDO()) ? dataVisita : visita.GetDAT_ESP_IDO()));
    add(u"scadenzaVisitaMedicaSuccessiva"_qs, scadenza.mese);
    add(u"scadenzaVisitaMedicaSuccessivaPrecisa"_qs, scadenza.data);
    add(u"luogo"_qs, luogo);
    add(u"data"_qs, data);
    add(u"firma"_qs, firma);
    add(u"dataVisita"_qs, dataVisitaTesto);
    add(u"tipoVisita"_qs, tipo);
    add(u"motivazioneVisitaMedica"_qs, motivo);
    add(u"tipoCodiceFiscale"_qs, core::GetEtichettaCodiceFiscale(sanMarino, true, false));
    add(u"noteFinaliVelmar"_qs, core::GetNoteLegaliCartella(sanMarino));
    add(u"anamnesiIntercorrente"_qs, visita.GetANA_INT());
    add(u"infortuniTraumi"_qs, infortuniTutti);
    add(u"invalidita"_qs, invalidita);
    add(u"contemporaneaEsposizione"_qs, esposizione);
    QString protezioni;
    TestoProtezioni(visita, protezioni);
    add(u"dispositiviProtezione"_qs, protezioni);
    add(u"variazioneMansione"_qs, TestoVariazioneMansione(visita));
    add(u"DatiFisiologici"_qs, TestoParametriVitali(membri));
    add(u"patologieAttuali"_qs, patologie);
    add(u"noteVisita"_qs, u"NOTE : "_qs + visita.GetNOTE());
    // The templates carry the key's value with this spelling.
    add(u"esamiIntegrativiRichiesti"_qs,
        Prefissato(u"Si richiesono i seguenti accertamenti integrativi: "_qs, visita.GetEsaInt()->GetESA_INT()));
    add(u"raccordoAnamnestico"_qs, raccordo);
    add(u"fattoriRischioVariazioni"_qs, variazioniRischi);
    add(u"programmaSorveglianzaSanitariaVariazioni"_qs, variazioniProgramma);
    add(u"esposizionePrecedenteAltriFattoriRischio"_qs, core::ConvertiBooleanoInSiNo(visita.GetESP_PRE()));
    add(u"valutazioniConclusive"_qs, visita.GetVAL_CON().trimmed());
    add(u"nominativoDipendente2"_qs, caricato ? dip.GetCOGNOME() + u' ' + dip.GetNOME() : QString());
    add(u"dataVisita2"_qs, dataVisitaTesto);
    add(u"prescrizioniLimitazioniNote"_qs, visita.GetNOT_IDO_NEW());
    for (const QString &k : {u"firma2"_qs, u"firma3"_qs, u"firma4"_qs})
        add(k, firma);
    // The print dates are today's in each case, whereas data above follows the chosen setting when
    // there are pictures.
    const QString oggi = DataDocumento(core::Oggi());
    for (const QString &k : {u"dataStampa"_qs, u"dataStampa2"_qs, u"dataStampa3"_qs, u"dataStampa4"_qs})
        add(k, oggi);

    // The second layout.
    add(u"M_Intestazione"_qs,
        titolare.nome + kACapoSegnalibro + titolare.qualifica + kACapoSegnalibro + titolare.secondaRiga);
    add(u"M_CartellaAnno"_qs, u"CARTELLA SANITARIA ANNO "_qs + anno + u" ("_qs + tipoEsteso.toUpper() + u')');
    QString datiLavoratore;
    // The whole paragraph depends on a loaded employee, because its fixed words, such as
    // "residente a" and "tel.", would print even around empty fields.
    if (caricato) {
        datiLavoratore = dip.GetCOGNOME() + u' ' + dip.GetNOME() + u' '
            + (dip.GetSESSO() == 2 ? u"nata"_qs : u"nato"_qs) + u' ' + dip.GetCOM_NAS() + provinciaNascita + u" il "_qs
            + dataNascita + kACapoSegnalibro + u"residente a "_qs + indirizzoDipendente + kACapoSegnalibro + u"tel. "_qs
            + storicoOggi->GetTELEFON() + u"     nazionalità "_qs + dip.GetNAZIONALITA() + u"     CF "_qs
            + dip.GetCOD_FIS();
        if (c.Variante(Interruttore::VarianteDatiLavoratoreConEmail))
            datiLavoratore += u"     email "_qs + storicoVisita->GetEMAIL();
    }
    add(u"M_DatiLavoratore"_qs, datiLavoratore);
    add(u"M_DatiAzienda"_qs,
        azienda ? nomeAzienda + kACapoSegnalibro + nomeSede + kACapoSegnalibro + indirizzoSede + kACapoSegnalibro
                + u"Attività: "_qs + attivita
                : QString());
    // In the reduced variant the reason is left out when it is the plain fitness for the specific
    // job. The test looks for the wording itself, so a change of that text in
    // GetDescrizioneMotivoVisita has to be made here too.
    const bool senzaMotivo = tipoRidotto && motivo.contains(u"idoneità alla mansione specifica"_qs);
    add(u"M_TipoVisitaMedica"_qs,
        u"VISITA "_qs + tipo.toUpper() + u" del "_qs + dataVisitaTesto + (senzaMotivo ? QString() : motivo));
    add(u"M_Reparto"_qs, nomeReparto);
    add(u"M_Mansione"_qs, mansione + Prefissato(u" "_qs, ulteriore));
    add(u"M_FattoriRischio"_qs, rischi);
    add(u"M_AnamnesiLavorativa"_qs, anamnesiLavorativa);
    add(u"M_AnamnesiFamiliare"_qs, anamnesiFamiliare);
    add(u"M_AnamnesiFisiologica1"_qs, fisiologica1);
    add(u"M_AnamnesiFisiologica2"_qs, fisiologica2);
    // The places are read by number and must match the order in which TestiAnamnesiPersonale fills
    // them: 0 to 16 are the names just below, 17 the medicines, 18 to 21 kStoria and 22 to 31
    // kDonna, 32 in all. A text inserted in the middle shifts the later keys.
    const std::array<QString, 32> personale = TestiAnamnesiPersonale(c, membri);
    static const char16_t *const kPersonale[] = {u"M_Parto",
                                                 u"M_SviluppoPsicofisico",
                                                 u"M_AttivitaFisica",
                                                 u"M_Dieta",
                                                 u"M_Digestione",
                                                 u"M_ConsumaCaffe",
                                                 u"M_Bevitore",
                                                 u"M_Fumatore",
                                                 u"M_Alvo",
                                                 u"M_Diuresi",
                                                 u"M_Sonno",
                                                 u"M_CondizioniGenerali",
                                                 u"M_StrutturaScheletrica",
                                                 u"M_Statura",
                                                 u"M_GruppoSanguigno",
                                                 u"M_Rh",
                                                 u"M_DonatoreAvis"};
    for (size_t i = 0; i < std::size(kPersonale); ++i)
        add(QString::fromUtf16(kPersonale[i]), personale[i]);
    // This key is kept on one line. The replacement works on a copy, as personale is const.
    add(u"M_UsoFarmaci"_qs, QString(personale[17]).replace(kACapoSegnalibro, u" "_qs));
    static const char16_t *const kDonna[] = {
        u"M_Menarca",    u"M_Menopausa",         u"M_AbortiSpontanei", u"M_AbortiVolontari", u"M_Mestruazioni",
        u"M_Gravidanze", u"M_UsoContraccettivi", u"M_PartiTermine",    u"M_PartiPretermine", u"M_FigliViventi"};
    // Added before kStoria although its places come after: the order of the keys and that of the
    // array differ, so the offsets 22 and 18 must be kept.
    for (size_t i = 0; i < std::size(kDonna); ++i)
        add(QString::fromUtf16(kDonna[i]), personale[22 + i]);
    // The second layout drops the title that anamnesiPatologicaRemota keeps; the break is part of
    // the search, so no blank line is left in its place.
    add(u"M_Invalidita"_qs, RimuoviPrima(invalidita, kTitoloInvalidita + kACapoSegnalibro));
    static const char16_t *const kStoria[] = {u"M_SostanzeStupefacenti", u"M_Vaccinazioni", u"M_Allergie",
                                              u"M_ContemporaneaEsposizione"};
    for (size_t i = 0; i < std::size(kStoria); ++i)
        add(QString::fromUtf16(kStoria[i]), personale[18 + i]);
    add(u"M_AnamnesiPatologica"_qs, anamnesiPatologica);
    add(u"M_Infortuni"_qs, infortuniTutti);
    add(u"M_MalattieProfessionali"_qs, malattieInLinea);
    add(u"M_PatologieAttuali"_qs, patologie);
    add(u"M_ProgrammaSorveglianza"_qs, programma);
    add(u"M_EsameObiettivo"_qs, esameObiettivo);
    add(u"M_AccertamentiIntegrativi"_qs, accertamenti);
    add(u"M_ProvvedimentiMedicoCompetente"_qs, visita.GetVAL_CON());
    add(u"M_GiudizioIdoneita"_qs, giudizio);
    add(u"M_TrasmissioneGiudizio"_qs, trasmissione);
    add(u"M_ScadenzaVisitaMedicaSuccessiva"_qs, scadenza.mese);
    add(u"M_LuogoData"_qs, luogo + u' ' + data);
    add(u"M_FirmaMedico"_qs, c.CorreggiTitolo(firma).trimmed());
    add(u"I_FirmaDottore"_qs, u"I_FIRMADOTTORE"_qs);
    add(u"M_RaccordoAnamnestico"_qs, intercorrente);
    // The reduced variant empties this key and not noteVisita, which carries the notes in each
    // case.
    add(u"M_Note"_qs, c.Variante(Interruttore::VarianteRaccordoRidotto) ? QString() : visita.GetNOTE());
}

} // namespace vorkan::documents
