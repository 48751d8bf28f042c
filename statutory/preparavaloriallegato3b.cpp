/*
 * Turns a company's archive records into the figures of the Allegato 3B, for the 2016 object or
 * the 2008 one. Each preparation loads the company and picks the site, copies the identity and
 * physician fields, then runs the counters and moves their results into the object. A failed
 * counter throws ConteggioFallito through Verifica, which the preparation catches and returns as a
 * failed Esito. Getters that hide a failed read are covered by a ControlloLetture, opened before
 * the first load and asked after the last one, so success means that both checks passed.
 */
#include "statutory/preparavaloriallegato3b.h"

#include "core/base/globali.h"
#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/fileuten.h"
#include "records/company/numerodipendenti.h"
#include "records/company/stabilimento.h"
#include "services/reports_data/corsaconteggi.h"
#include "statutory/oggetti_allegato3b.h"

#include <exception>
#include <memory>

namespace vorkan::statutory {

using namespace services::reports;

namespace {

const QString kErrorePreparazione = u"Errori occorsi durante la preparazione valori : "_qs;

// A failed count inside the preparation: its reasons end the preparation.
struct ConteggioFallito {
    // The bare reason, without kErrorePreparazione: Fallita puts that in front when the exception
    // is caught.
    QString motivo;
};

// Callers write the count itself as the first argument and its error list as the second. The list
// comes by reference and is read only in here, when the count has already run, so the reasons it
// added are seen whatever the order in which the arguments are evaluated.
void Verifica(bool ok, const QStringList &errori)
{
    if (!ok)
        throw ConteggioFallito{errori.join(u"\r\n"_qs)};
}

// "Via Roma 1", "Rimini" and "RN" give "Via Roma 1 Rimini (RN)". The blanks and brackets stay when
// the parts are empty, so a caller with no record at all must pass an empty text itself instead of
// calling this.
QString Indirizzo(const QString &via, const QString &comune, const QString &provincia)
{
    return via + u' ' + comune + u" ("_qs + provincia + u')';
}

// Gives back the whole list and not the one record, because callers go on working with
// Elemento(0): the list has to live as long as that pointer is used. On nullptr the reason is in
// errore; this runs before the try block of the preparations, so it reports by value and does not
// throw.
std::unique_ptr<records::TRL_Azienda> CaricaAzienda(int azienda, core::Database *db, QString &errore)
{
    auto aziende = std::make_unique<records::TRL_Azienda>(db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(azienda);
    if (!aziende->Carica(filtro, true)) {
        errore = u"Azienda non trovata in archivio. "_qs + aziende->GetUltimoErrore();
        return nullptr;
    }
    return aziende;
}

// The one owner row of a practice with one doctor.
std::unique_ptr<records::TRL_FileUten> CaricaTitolare(core::Database *db)
{
    auto titolare = std::make_unique<records::TRL_FileUten>(db);
    // A false result ends the preparation here, which is why callers take Elemento(0) without a
    // test of their own.
    if (!titolare->Carica({}, true))
        throw ConteggioFallito{u"Dati del titolare non letti. "_qs + titolare->GetUltimoErrore()};
    return titolare;
}

// The doctor named exactly so, or nullptr; the list keeps him.
records::TR_Dottore *CercaDottore(records::TRL_Dottori &dottori, const QString &nome)
{
    // Carica also gives false when there is simply nothing to list, so only a false with an error
    // text counts as a failed read. An empty list goes on to the loop and ends as "no such
    // doctor".
    if (!dottori.Carica({}, {}, false) && !dottori.GetUltimoErrore().isEmpty())
        throw ConteggioFallito{u"Dottori non letti. "_qs + dottori.GetUltimoErrore()};
    for (int i = 0; i < dottori.Conta(); ++i)
        if (dottori.Elemento(i)->GetNOM_DOT() == nome)
            return dottori.Elemento(i);
    return nullptr;
}

// The visits counted: a doctor user's own and the unsigned ones of the companies he
// signs for, whatever doctor was asked for; otherwise those whose signature begins with
// the doctor asked for.
DottoreVisite VisiteContate(const QString &dottore, core::Database *db)
{
    // No user signed in (a tool, a test) is nobody's rule, as in the searches.
    if (core::UtenteCorrente.isEmpty())
        return {dottore, false};
    // Three outcomes: no value means that the user could not be read, and the count must stop,
    // since going on would show him visits that may not be his; an empty text means no limit; a
    // name limits the visits to that doctor and overrides the one asked for.
    const std::optional<QString> visibile = core::DottoreVisiteVisibili(core::UtenteCorrente, db);
    if (!visibile)
        throw ConteggioFallito{u"Utente "_qs + core::UtenteCorrente + u" non letto."_qs};
    if (!visibile->isEmpty())
        return {*visibile, true};
    return {dottore, false};
}

// Limits the workers to the site. Counters that also go through visits, exposures or diseases take
// the site number as a separate argument too, so both must come from the same value.
core::TFiltroDipendente CriterioSito(int stabilimento)
{
    core::TFiltroDipendente criterio;
    criterio.SetCOD_STA(stabilimento);
    return criterio;
}

// The failures of both preparations pass through here, so they share the same opening words and
// differ in the reason.
core::Esito Fallita(const QString &motivo) { return core::Esito::fallito(kErrorePreparazione + motivo); }

// The occupational diseases of the period, into emptied figures.
void Malattie(int azienda, const core::TFiltroDipendente &criterio, int stabilimento, const DottoreVisite &dottore,
              const QDate &da, const QDate &a, ContatoriSesso &conta, QList<TRecMalPro> &malattie,
              SenzaSesso &senzaSesso, core::Database *db)
{
    QStringList errori;
    // Emptied before the count, so that when the count fails the object does not keep the diseases
    // of an earlier fill.
    conta = {};
    malattie.clear();
    Verifica(ContaMalattieProfessionali(azienda, criterio, stabilimento, dottore, da, a, conta, malattie, senzaSesso,
                                        errori, db),
             errori);
}

// The visited workers of the period and their fitness codes, excluded visits skipped.
void Giudizi(int azienda, const core::TFiltroDipendente &criterio, int stabilimento, const DottoreVisite &dottore,
             const QDate &da, const QDate &a, ContatoriSesso &visitati, TabellaGiudizi &tabella, QStringList &avvisi,
             SenzaSesso &senzaSesso, core::Database *db)
{
    QStringList errori;
    visitati = {};
    tabella = {};
    // The count fills a local result that is copied only once Verifica has let it through. On
    // failure the caller is left with zeros, not half a table, and no notice has been added to
    // avvisi.
    GiudiziIdoneita giudizi;
    Verifica(ContaGiudiziIdoneita(azienda, criterio, stabilimento, dottore, true, da, a, giudizi, errori, db), errori);
    visitati = giudizi.visitati;
    tabella = giudizi.giudizi;
    avvisi << giudizi.avvisi;
    // Merges into the map the other counts fill as well: an entry whose key is already there is
    // replaced, not added, so it gives one name in the final list.
    senzaSesso.insert(giudizi.senzaSesso);
}

// The names of the workers counted without a sex, in alphabetical order.
QStringList NomiSenzaSesso(const SenzaSesso &senzaSesso)
{
    // The order of the map's values means nothing to a reader, hence the sort. Entries under
    // different keys with the same name remain separate lines.
    QStringList nomi = senzaSesso.values();
    nomi.sort(Qt::CaseInsensitive);
    return nomi;
}

// The owner's contact data, the physician of a practice with one doctor.
template<class Oggetto> void ContattiTitolare(const records::TR_FileUten &t, Oggetto &dati)
{
    // Only the four fields that both layouts take from the owner are set here. The 2016
    // preparation adds the birth data itself, and each preparation clears the registration number,
    // which the owner branch does not fill.
    dati.CodiceFiscaleMedico = t.GetCOF_UTE();
    dati.IndirizzoMedico = Indirizzo(t.GetIND_UTE(), t.GetCOM_UTE(), t.GetPRO_UTE());
    dati.TelefonoMedico = t.GetTEL_UTE();
    dati.EmailMedico = t.GetEMA_UTE();
}

} // namespace

// The order of the steps matters: the typed physician is written before the record that may
// replace it, the visited workers are counted before the subjects they raise, and the subjects
// before the risks they bound. The names without a sex are written out once the last count that
// can add to them is done.
core::Esito PreparaValoriAllegato3B(int azienda, int stabilimento, int anno, QDate da, QDate a, const QString &cognome,
                                    const QString &nome, TOggetto_Allegato3B_2016 &dati, bool contaAttivi,
                                    QStringList &avvisi, const QString &dottore, core::Database *db)
{
    db = core::DatabaseOPredefinito(db);
    // The counts below share one read of the employees and of the code table.
    const CorsaConteggi corsa(db);
    // The site, the head counts and the physician are read by getters that take a failed
    // read for an empty record: INAIL must not get empty fields or a zero for them.
    const core::ControlloLetture letture(db);
    // The two bounds are completed separately: for 2023 with only da = 01/03/2023, the period runs
    // to 31/12/2023. The period governs the visits and diseases; the head counts and the workers
    // under surveillance go by anno, whatever the period is.
    if (da.isNull())
        da = QDate(anno, 1, 1);
    if (a.isNull())
        a = QDate(anno, 12, 31);
    QString errore;
    const std::unique_ptr<records::TRL_Azienda> aziende = CaricaAzienda(azienda, db, errore);
    if (!aziende)
        return Fallita(errore);
    // Points into aziende, as do the site and the head counts reached through it, so aziende must
    // stay alive to the end of the function.
    records::TR_Azienda *az = aziende->Elemento(0);
    records::TR_Azi_Stabilimento *sito = nullptr;
    if (stabilimento != 0) {
        sito = az->GetStabilimento(stabilimento);
    } else {
        sito = az->GetStabilimentoPrincipale();
        // A site code of 0 marks the empty record given when no main site is set. If the company
        // has exactly one site, that one is meant and is used; with two or more there is no ground
        // to choose, and the site stays empty.
        if (sito->GetCOD_STA() == 0) {
            records::TRL_Azi_Stabilimento *tutti = az->GetStabilimenti();
            if (tutti && tutti->Conta() == 1)
                sito = tutti->Elemento(0);
        }
    }
    records::TRL_Azi_Nr_Dip *numeri = az->GetNumeroDipendenti();
    core::TFiltroAziendaNrDip perAnno;
    perAnno.SetCOD_AZI(azienda);
    perAnno.SetANNO(anno);
    perAnno.SetCOD_STAB(stabilimento);
    // The row recorded for this company, year and site, or nullptr. When there is one, its numbers
    // win over the counted ones further down.
    const records::TR_Azi_Nr_Dip *numero = numeri ? numeri->Cerca(perAnno) : nullptr;

    try {
        dati.Anno = QString::number(anno);
        dati.RagioneSociale = az->GetNOM_AZI();
        dati.PartitaIva = az->GetPAR_IVA();
        dati.CodiceFiscale = az->GetCOD_FIS();
        dati.Stabilimento = sito->GetDES_STA();
        dati.IndirizzoStabilimento = sito->GetIND_STA();
        dati.ComuneStabilimento = sito->GetCOM_STA();
        dati.ProvinciaStabilimento = sito->GetPRO_STA();
        dati.IndirizzoSede = az->GetIND_LEG();
        dati.ComuneSede = az->GetCOM_LEG();
        dati.ProvinciaSede = az->GetPRO_LEG();
        dati.Ateco = az->GetATECO();
        dati.Telefono = az->GetTEL_AZI();
        // The names as typed are the starting value. They are replaced only in a practice with
        // several doctors, and only when a doctor record is found.
        dati.CognomeMedico = cognome;
        dati.NomeMedico = nome;
        // Emptied first because not every path below sets them: the owner branch leaves the
        // registration number alone, and a doctor not found leaves the birth data and tax code.
        // Without this an object filled twice could show one physician's data under another's
        // name.
        dati.ComuneNascitaMedico.clear();
        dati.ProvinciaNascitaMedico.clear();
        dati.DataNascitaMedico.clear();
        dati.CodiceFiscaleMedico.clear();
        dati.IndirizzoMedico.clear();
        dati.TelefonoMedico.clear();
        dati.EmailMedico.clear();
        dati.IscrizioneMedico.clear();

        if (!core::InstallazionePiuDottori()) {
            const std::unique_ptr<records::TRL_FileUten> titolare = CaricaTitolare(db);
            const records::TR_FileUten *t = titolare->Elemento(0);
            ContattiTitolare(*t, dati);
            dati.ComuneNascitaMedico = t->GetCOM_NAS();
            dati.ProvinciaNascitaMedico = t->GetPRO_NAS();
            dati.DataNascitaMedico = t->GetDAT_NAS().isNull() ? QString() : t->GetDAT_NAS().toString(u"dd/MM/yyyy"_qs);
        } else {
            // Declared ahead of medico because a doctor found by CercaDottore belongs to this list
            // and is read until the end of the block.
            records::TRL_Dottori dottori(db);
            const records::TR_Dottore *medico = dottore.isEmpty() ? az->GetDottoreFirmatario()
                                                                  : CercaDottore(dottori, dottore);
            // The company's slots give an empty record when they name no doctor.
            if (medico && medico->GetNOM_DOT().isEmpty())
                medico = nullptr;
            if (medico) {
                dati.CognomeMedico = medico->GetCOG_ALL_3B();
                dati.NomeMedico = medico->GetNOM_ALL_3B();
                dati.CodiceFiscaleMedico = medico->GetCOD_FIS();
                dati.ComuneNascitaMedico = medico->GetCOM_NAS();
                dati.ProvinciaNascitaMedico = medico->GetPRO_NAS();
                dati.DataNascitaMedico = medico->GetDAT_NAS().isNull()
                    ? QString()
                    : medico->GetDAT_NAS().toString(u"dd/MM/yyyy"_qs);
            }
            // Without a doctor the address is an empty text; Indirizzo on empty parts would print
            // stray brackets.
            dati.IndirizzoMedico = medico ? Indirizzo(medico->GetIND_DOT(), medico->GetCOM_DOT(), medico->GetPRO_DOT())
                                          : QString();
            dati.TelefonoMedico = medico ? medico->GetTEL_DOT() : QString();
            dati.EmailMedico = medico ? medico->GetEMA_DOT() : QString();
            dati.IscrizioneMedico = medico ? medico->GetNUM_RSM() : QString();
        }

        const core::TFiltroDipendente criterio = CriterioSito(stabilimento);
        // The physician printed above and the visits counted are separate choices: a doctor user
        // is held to his own visits even when dottore names someone else.
        const DottoreVisite visite = VisiteContate(dottore, db);
        QStringList errori;
        dati.DipendentiSenzaSesso.clear();
        SenzaSesso senzaSesso;

        Malattie(azienda, criterio, stabilimento, visite, da, a, dati.Malattie, dati.MalattieProfessionali, senzaSesso,
                 db);

        // Both dates are counted even when recorded numbers exist, since Attivi3112 and the names
        // without a sex come from these counts in every case.
        LavoratoriAttivi al30Giugno, al31Dicembre;
        Verifica(ContaLavoratoriAttivi(azienda, criterio, true, QDate(anno, 6, 30), al30Giugno, errori, db), errori);
        Verifica(ContaLavoratoriAttivi(azienda, criterio, true, QDate(anno, 12, 31), al31Dicembre, errori, db), errori);
        dati.Attivi3112 = al31Dicembre.attivi;
        senzaSesso.insert(al30Giugno.senzaSesso);
        senzaSesso.insert(al31Dicembre.senzaSesso);

        Giudizi(azienda, criterio, stabilimento, visite, da, a, dati.Visitati, dati.GiudiziIdoneita, avvisi,
                senzaSesso, db);

        // Recorded numbers first, then the counted employees if the caller asked for them,
        // otherwise "0". A recorded row is used whole: a zero in it is printed as zero and not
        // replaced by the count.
        if (numero) {
            dati.Maschi3006 = QString::number(numero->GetM_30_06());
            dati.Maschi3112 = QString::number(numero->GetM_31_12());
            dati.Femmine3006 = QString::number(numero->GetF_30_06());
            dati.Femmine3112 = QString::number(numero->GetF_31_12());
        } else if (contaAttivi) {
            dati.Maschi3006 = QString::number(al30Giugno.attivi.maschi);
            dati.Maschi3112 = QString::number(al31Dicembre.attivi.maschi);
            dati.Femmine3006 = QString::number(al30Giugno.attivi.femmine);
            dati.Femmine3112 = QString::number(al31Dicembre.attivi.femmine);
        } else {
            dati.Maschi3006 = dati.Maschi3112 = dati.Femmine3006 = dati.Femmine3112 = u"0"_qs;
        }

        SorvegliatiAlleDate sorvegliati;
        Verifica(ContaLavoratoriSorvegliatiAlleDate(azienda, criterio, anno, sorvegliati, errori, db), errori);
        senzaSesso.insert(sorvegliati.senzaSesso);
        // Those visited in the period can outnumber those under surveillance at 31/12, for
        // instance when some have left by then. The larger number is taken for each sex, so the
        // visited never exceed the subjects: 40 men under surveillance and 43 visited give 43, 25
        // women and 20 visited give 25.
        dati.Soggetti.maschi = std::max(sorvegliati.al31Dicembre.maschi, dati.Visitati.maschi);
        dati.Soggetti.femmine = std::max(sorvegliati.al31Dicembre.femmine, dati.Visitati.femmine);

        // Reset before the count, so that a failure leaves empty risk figures and not those of an
        // earlier fill.
        dati.SoggettiRischio = dati.VisitatiRischio = dati.IdoneiRischio = dati.InidoneiRischio = {};
        dati.SoggettiRischioNonLimitati = dati.VisitatiRischioNonLimitati = {};
        dati.AltriRischi.clear();
        dati.AltriRischiSoggetti = dati.AltriRischiVisitati = dati.AltriRischiIdonei = dati.AltriRischiInidonei = {};
        RischiEsposizioni rischi;
        // The totals just found go in with the request, so Soggetti and Visitati must be final by
        // now. The result comes back in a local and is copied field by field only after Verifica.
        Verifica(ContaRischiEsposizioni(azienda, criterio, anno, stabilimento, visite, da, a,
                                        {dati.Soggetti, dati.Visitati}, rischi, errori, db),
                 errori);
        dati.SoggettiRischio = rischi.esposti;
        dati.VisitatiRischio = rischi.visitati;
        dati.IdoneiRischio = rischi.prescrizioni;
        dati.InidoneiRischio = rischi.nonIdonei;
        dati.SoggettiRischioNonLimitati = rischi.espostiNonLimitati;
        dati.VisitatiRischioNonLimitati = rischi.visitatiNonLimitati;
        dati.AltriRischi = rischi.altri;
        dati.AltriRischiSoggetti = rischi.altriEsposti;
        dati.AltriRischiVisitati = rischi.altriVisitati;
        dati.AltriRischiIdonei = rischi.altriPrescrizioni;
        dati.AltriRischiInidonei = rischi.altriNonIdonei;
        senzaSesso.insert(rischi.senzaSesso);
        // The counts so far have each merged their workers into the map; the alcohol and drug
        // count below reports none, so the list can be written here.
        dati.DipendentiSenzaSesso = NomiSenzaSesso(senzaSesso);

        ControlliAlcolDroghe controlli;
        Verifica(ContaControlliAlcolDroghe(azienda, criterio, stabilimento, visite, da, a, controlli, errori, db),
                 errori);
        dati.DrogheControllati = controlli.drogheControllati;
        dati.DroghePositiviScreening = controlli.droghePositivi;
        dati.DroghePositiviConferma = controlli.drogheConfermati;
        dati.DrogheInviatiSert = controlli.drogheInviatiSert;
        dati.DrogheDipendenzaConfermata = controlli.drogheDipendenze;
        dati.AlcolControllati = controlli.alcolControllati;
        dati.AlcolNonIdoneiMansione = controlli.alcolNonIdonei;
        dati.AlcolInviatiCentro = controlli.alcolInviatiCentro;
        dati.AlcolDipendenzaConfermata = controlli.alcolDipendenze;
    } catch (const ConteggioFallito &f) {
        // What was filled before the failure stays in dati; the failed Esito is what tells the
        // caller not to use it.
        return Fallita(f.motivo);
    } catch (const std::exception &e) {
        return Fallita(QString::fromUtf8(e.what()));
    }
    // Asked last, when the getters of company, site, head counts and physician have all run. An
    // earlier check would miss a read that fails later, and the empty field or zero it left would
    // be returned as a success.
    if (letture.Fallita())
        return Fallita(letture.Messaggio());
    return core::Esito::riuscito();
}

// Follows the same path as the 2016 preparation on a fixed period, with fewer figures: one count
// of the active workers, no alcohol and drugs, but with the exam protocol and the exam outcomes of
// the year.
core::Esito PreparaValoriAllegato3B2008(int azienda, int stabilimento, int anno, const QString &cognome,
                                        const QString &nome, TOggetto_Allegato3B_2008 &dati, QStringList &avvisi,
                                        core::Database *db)
{
    db = core::DatabaseOPredefinito(db);
    const CorsaConteggi corsa(db);
    const QDate da(anno, 1, 1), a(anno, 12, 31);
    // The site, the head counts and the physician are read by getters that take a failed
    // read for an empty record: INAIL must not get empty fields or a zero for them.
    const core::ControlloLetture letture(db);
    QString errore;
    const std::unique_ptr<records::TRL_Azienda> aziende = CaricaAzienda(azienda, db, errore);
    if (!aziende)
        return Fallita(errore);
    records::TR_Azienda *az = aziende->Elemento(0);
    // With no site asked for, the main site is taken as it comes, without looking for a single
    // site to stand in for it.
    records::TR_Azi_Stabilimento *sito = stabilimento != 0 ? az->GetStabilimento(stabilimento)
                                                           : az->GetStabilimentoPrincipale();

    try {
        dati.Anno = QString::number(anno);
        dati.RagioneSociale = az->GetNOM_AZI();
        dati.Vuoto.clear();
        dati.PartitaIva = az->GetPAR_IVA();
        dati.CodiceFiscale = az->GetCOD_FIS();
        dati.IndirizzoStabilimento = sito->GetIND_STA();
        dati.ComuneStabilimento = sito->GetCOM_STA();
        dati.IndirizzoSede = az->GetIND_LEG();
        dati.ComuneSede = az->GetCOM_LEG();
        dati.Ateco = az->GetATECO();
        dati.Telefono = az->GetTEL_AZI();
        dati.CognomeMedico = cognome;
        dati.NomeMedico = nome;

        if (!core::InstallazionePiuDottori()) {
            const std::unique_ptr<records::TRL_FileUten> titolare = CaricaTitolare(db);
            ContattiTitolare(*titolare->Elemento(0), dati);
            dati.IscrizioneMedico.clear();
        } else {
            // The physician here is the one in the company's MED_LAV slot, not the signing doctor.
            // Only contacts, tax code and registration number come from the record; the surname
            // and first name stay as typed.
            const records::TR_Dottore *medico = az->GetDottoreMED_LAV();
            dati.CodiceFiscaleMedico = medico->GetCOD_FIS();
            dati.IndirizzoMedico = Indirizzo(medico->GetIND_DOT(), medico->GetCOM_DOT(), medico->GetPRO_DOT());
            dati.TelefonoMedico = medico->GetTEL_DOT();
            dati.EmailMedico = medico->GetEMA_DOT();
            dati.IscrizioneMedico = medico->GetNUM_RSM();
        }

        const core::TFiltroDipendente criterio = CriterioSito(stabilimento);
        // No doctor is asked for, so only the limit of a signed-in doctor user can narrow the
        // visits.
        const DottoreVisite visite = VisiteContate({}, db);
        QStringList errori;
        // The older layout has no place for the workers without a sex.
        SenzaSesso senzaSesso;

        Malattie(azienda, criterio, stabilimento, visite, da, a, dati.Malattie, dati.MalattieProfessionali, senzaSesso,
                 db);

        dati.AttiviAnno = dati.Soggetti = {};
        LavoratoriAttivi attivi;
        // One count at 31 December gives both figures: the active workers, and among the results
        // those under surveillance, which become Soggetti as they are, without being raised to the
        // visited.
        Verifica(ContaLavoratoriAttivi(azienda, criterio, false, a, attivi, errori, db), errori);
        dati.AttiviAnno = attivi.attivi;
        dati.Soggetti = attivi.sorvegliati;

        Giudizi(azienda, criterio, stabilimento, visite, da, a, dati.Visitati, dati.GiudiziIdoneita, avvisi,
                senzaSesso, db);

        dati.Protocollo.clear();
        Verifica(
            ElencoEsamiRepartiAnno(azienda, 0, stabilimento, anno, false, false, false, dati.Protocollo, errori, db),
            errori);

        // Per-risk subjects bounded by the workers under surveillance of the year: the
        // layout has no other total for them.
        dati.SoggettiRischio = dati.VisitatiRischio = {};
        dati.AltriRischi.clear();
        dati.AltriRischiSoggetti = dati.AltriRischiVisitati = {};
        RischiEsposizioni rischi;
        // Needs Soggetti and Visitati from the steps above. Of the result only the exposed and the
        // visited are copied, for the listed risks and for the others.
        Verifica(ContaRischiEsposizioni(azienda, criterio, anno, stabilimento, visite, {}, {},
                                        {dati.Soggetti, dati.Visitati}, rischi, errori, db),
                 errori);
        dati.SoggettiRischio = rischi.esposti;
        dati.VisitatiRischio = rischi.visitati;
        dati.AltriRischi = rischi.altri;
        dati.AltriRischiSoggetti = rischi.altriEsposti;
        dati.AltriRischiVisitati = rischi.altriVisitati;

        dati.Esiti = {};
        // Fills Esiti by position; VociRelazioneSanitariaRsm reads it back by the row number of
        // its exam table, so the two must keep the same order.
        Verifica(ContaEsamiAnno(azienda, stabilimento, visite, anno, dati.Esiti, errori, db), errori);
    } catch (const ConteggioFallito &f) {
        return Fallita(f.motivo);
    } catch (const std::exception &e) {
        return Fallita(QString::fromUtf8(e.what()));
    }
    if (letture.Fallita())
        return Fallita(letture.Messaggio());
    return core::Esito::riuscito();
}

} // namespace vorkan::statutory
