/*
 * Imports employees, and the visits and exams beside them, from a spreadsheet in one of two
 * layouts. A layout maps sheet columns to a fixed list of values, so everything after the reading
 * works on value indexes and ignores which sheet they came from. Each row runs in its own unit of
 * work: the employee is inserted or updated, then a new one receives his visits, exams and job
 * protocol. Ordinary data problems become warnings in the log; a thrown exception gives up the
 * row, not the run. The run's state carries the current company, department, employee and job role
 * between these steps.
 */
#include "exchange/importazionevisiteexcel.h"

#include "core/base/avanzamento.h"
#include "core/base/date.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "core/db/query.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "core/services/codicefiscale.h"
#include "core/services/scadenze.h"
#include "exchange/letturafoglio.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/aggiornamentoprotocolli.h"

#include <QHash>

#include <exception>
#include <memory>
#include <vector>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// How a cell is normalised before use: capitals and trimmed, trimmed, untouched, first ten
// characters, or trimmed capitals cut to 60.
enum class Lettura { Maiuscolo, Pulito, ComeLetto, PrimiDieci, RagioneSociale };

struct ColonnaFoglio {
    int colonna; // A = 0
    // The index in the list of values, which is the same for both layouts; only the column beside
    // it differs.
    ColonnaDipendenteVisite valore;
    Lettura lettura;
};

struct Tracciato {
    std::vector<ColonnaFoglio> colonne;
    // Must be a column that each real row fills, because the first blank cell found in it ends the
    // import.
    int chiave;        // the column whose empty cell ends the rows
    int colonneMinime; // of the header row
};

// Here column number and value index coincide, so the table is generated by a loop and a switch
// picks only the reading mode. It is built once, on first use.
const Tracciato &TracciatoPrincipale()
{
    static const Tracciato t = [] {
        Tracciato r{{}, 0, 20};
        // Stops before cdScadenzaForzata, which this layout does not have; the value stays empty
        // and no forced deadline is set.
        for (int c = 0; c < cdScadenzaForzata; ++c) {
            Lettura l = Lettura::ComeLetto;
            switch (c) {
            case cdCognome:
            case cdNome:
            case cdSesso:
            case cdComuneNascita:
            case cdProvinciaNascita:
            case cdCodiceFiscale:
            case cdComuneResidenza:
            case cdProvinciaResidenza:
            case cdComuneMedico:
            case cdProvinciaMedico:
            case cdNazionalita:
            case cdReparto:
                l = Lettura::Maiuscolo;
                break;
            case cdIndirizzo:
            case cdTelefono:
            case cdMedicoCurante:
            case cdIndirizzoMedico:
            case cdTelefonoMedico:
            case cdMansione:
            case cdEmail:
                l = Lettura::Pulito;
                break;
            case cdAzienda:
                l = Lettura::RagioneSociale;
                break;
            // Dates, results and notes keep the cell's text as it is; the date checks further on
            // expect it to be exactly ten characters long.
            default:
                break;
            }
            r.colonne.push_back({c, ColonnaDipendenteVisite(c), l});
        }
        return r;
    }();
    return t;
}

// Lists the columns one by one because their order differs from that of the values. Rows end at
// the first blank surname, column 1. Values not listed, such as the exam dates and the tetanus
// date, stay empty, so those blocks are skipped for this layout.
const Tracciato &TracciatoAlternativo()
{
    using L = Lettura;
    static const Tracciato t{{{0, cdReparto, L::Maiuscolo},
                              {1, cdCognome, L::Maiuscolo},
                              {2, cdNome, L::Maiuscolo},
                              {3, cdIdoneita, L::ComeLetto},
                              {4, cdScadenzaForzata, L::PrimiDieci},
                              {5, cdDataVisita, L::PrimiDieci},
                              {6, cdPeriodicitaVisita, L::ComeLetto},
                              {7, cdSesso, L::Maiuscolo},
                              {8, cdDataAssunzione, L::PrimiDieci},
                              {9, cdCodiceFiscale, L::Maiuscolo},
                              {10, cdDataNascita, L::PrimiDieci},
                              {11, cdComuneNascita, L::Maiuscolo},
                              {12, cdProvinciaNascita, L::Maiuscolo},
                              {13, cdEmail, L::Pulito},
                              {14, cdTelefono, L::Pulito},
                              {15, cdComuneResidenza, L::Maiuscolo},
                              {16, cdMansione, L::Pulito},
                              {17, cdAzienda, L::RagioneSociale}},
                             1,
                             18};
    return t;
}

// Turns the cells of one row into the list indexed by value. The list always has its full length,
// and a row shorter than the layout gives empty strings, because value() accepts an index past the
// end.
QStringList ValoriRiga(const QStringList &celle, const Tracciato &tracciato)
{
    QStringList valori(NumeroValoriDipendenteVisite);
    for (const ColonnaFoglio &c : tracciato.colonne) {
        QString v = celle.value(c.colonna);
        switch (c.lettura) {
        case Lettura::Maiuscolo:
            v = v.trimmed().toUpper();
            break;
        case Lettura::Pulito:
            v = v.trimmed();
            break;
        case Lettura::PrimiDieci:
            // Drops a time after the date: "31/01/2024 00:00:00" becomes "31/01/2024". No trimming
            // is done, so a leading space counts among the ten.
            v.truncate(10);
            break;
        case Lettura::RagioneSociale:
            // The cut comes after the trimming, so surrounding spaces do not use up the 60
            // characters. The result is compared for equality with the stored company name.
            v = v.trimmed().toUpper().left(60);
            break;
        case Lettura::ComeLetto:
            break;
        }
        valori[c.valore] = v;
    }
    return valori;
}

// The code of the only row of the query; 0 with none or several.
int CodiceUnico(Database *db, const QString &sql, const std::vector<Valore> &parametri)
{
    return CodiceRigaUnica(db, sql, parametri).value_or(0);
}

const QString kIntestazioneVisita = u"ATTENZIONE!!! Per la VISITA MEDICA del dipendente "_qs;
const QString kSegnalazioni = u" sono state rilevate le seguenti segnalazioni : "_qs;

// A row that cannot stay: its unit of work is given up.
struct RigaFallita {
    QString motivo;
};

// What the blocks of one run share.
struct ContestoBlocchi {
    // Must be the database of the cache too, as the row's employee and his visits are written in
    // the same unit of work.
    Database *db = nullptr;
    QHash<int, QString> dottori; // the signing doctor of each company met
    QHash<int, int> mesiScadenza; // the deadline months by deadline code
};

// Reads a block's date and turns each problem into a warning, never into a failure: the caller
// gets an invalid date and decides. "1/2/2024" has eight characters and is refused before any
// conversion.
QDate DataBlocco(const QString &valore, const QString &etichetta, QString &avvertimenti)
{
    if (valore.size() != 10) {
        AccodaMessaggio(avvertimenti, etichetta + u" non impostata correttamente"_qs);
        return {};
    }
    const QDate data = ConvertiStringaData(valore);
    // Here the length was right but the text is no date, so the warning also quotes it.
    if (!data.isValid())
        AccodaMessaggio(avvertimenti, etichetta + u" ("_qs + valore + u") non impostata correttamente"_qs);
    return data;
}

// Writes one log block with the warnings gathered for an exam; with none gathered the log is not
// touched.
void ChiudiBlocco(QStringList &log, const QString &intestazione, const QString &nome, const QString &avvertimenti)
{
    if (!avvertimenti.isEmpty())
        AccodaBloccoLog(log, intestazione + nome + kSegnalazioni + avvertimenti);
}

// One visit of a block; its code, or 0 when the exam is not in the table. A failed
// creation has taken the row's unit of work back with it: the row fails.
int CreaVisitaBlocco(ParametriNuovaVisita p, const QString &erroreCreazione, QString &avvertimenti, QStringList &log,
                     const QString &intestazione, const QString &nome, StatoImportazioneExcel &stato,
                     ContestoBlocchi &contesto)
{
    // An exam missing from the table is a warning, not a failure: the employee and his other exams
    // stay, and the caller learns from the 0 that there is no visit.
    if (p.codiceEsame == 0) {
        AccodaMessaggio(avvertimenti,
                        erroreCreazione + u"esame "_qs + p.descrizioneEsame + u" non presente in archivio"_qs);
        return 0;
    }
    // The parameters arrive by value, so completing them here does not change the caller's copy.
    // The employee's code must already be in stato, which holds only after a successful insertion.
    p.codiceAzienda = stato.azienda;
    p.codiceDipendente = stato.dipendente;
    // The settings row the start loaded: this import writes to the practice's own database.
    p.impostazioni = PersonalizzazioniCaricate();
    // Looked up once per company and run. Whatever name the lookup leaves is stored, even an empty
    // one, so the question is not repeated for each exam.
    auto dottore = contesto.dottori.constFind(stato.azienda);
    if (dottore == contesto.dottori.cend()) {
        QString nomeDottore, secondoNome, telefono;
        int sesso = 0;
        CaricaDatiDottoreAzienda(stato.azienda, nomeDottore, secondoNome, telefono, sesso, contesto.db);
        dottore = contesto.dottori.insert(stato.azienda, nomeDottore);
    }
    p.dottore = *dottore;
    // The same scheme by deadline code; code 0, meaning no periodicity, is looked up and kept like
    // the others.
    auto mesi = contesto.mesiScadenza.constFind(p.codiceScadenza);
    if (mesi == contesto.mesiScadenza.cend())
        mesi = contesto.mesiScadenza.insert(p.codiceScadenza, GetMesiScadenza(p.codiceScadenza, contesto.db));
    p.mesiScadenza = *mesi;
    int codice = 0;
    const Esito esito = CreaNuovaVisitaConEsito(p, codice, contesto.db);
    if (!esito) {
        AccodaMessaggio(avvertimenti, erroreCreazione + esito.messaggio);
        // The block is closed before the throw because the caller's own closing call will not be
        // reached. The row's log survives the rollback, so these warnings still come out.
        ChiudiBlocco(log, intestazione, nome, avvertimenti);
        throw RigaFallita{erroreCreazione + esito.messaggio};
    }
    return codice;
}

// Adds the tetanus booster to a visit that is already stored. A bad date or a failed save ends as
// a warning in a block of its own and leaves the visit as it is.
void InserisciAntitetanicaImportata(const QStringList &v, int visita, QStringList &log, const QString &nome,
                                    StatoImportazioneExcel &stato, ContestoBlocchi &contesto)
{
    QString avvertimenti;
    const QDate data = DataBlocco(v[cdDataAntitetanica], u"Data antitetanica"_qs, avvertimenti);
    if (data.isValid()) {
        TR_Vis_Vaccinazione vaccinazione(tstrInsert, contesto.db);
        vaccinazione.SetCOD_VIS(visita);
        vaccinazione.SetCOD_AZI(stato.azienda);
        vaccinazione.SetCOD_VAC(CercaVaccinazione(u"Antitetanica Richiamo"_qs, contesto.db));
        vaccinazione.SetDAT_VAC(data);
        vaccinazione.SetFATTUR(true);
        bool salvata = false;
        {
            // The booster is a warning of its own: the visit stays without it.
            TolleranzaErrori tolleranza(DatabaseOPredefinito(contesto.db));
            salvata = SalvaRecord(&vaccinazione, false, false);
        }
        if (!salvata)
            AccodaMessaggio(avvertimenti, u"Errore in inserimento antitetanica "_qs + vaccinazione.GetUltimoErrore());
    }
    ChiudiBlocco(log, u"ATTENZIONE!!! Per l'ANTITETANICA del dipendente "_qs, nome, avvertimenti);
}

// Reloads the visit and saves it again with the forced deadline. An unusable date only warns and
// leaves the visit unchanged, while a failed load or save throws and so takes back the whole row,
// the new visit included.
void ImpostaScadenzaForzata(const QStringList &v, int visita, QString &avvertimenti, ContestoBlocchi &contesto)
{
    const QDate data = DataBlocco(v[cdScadenzaForzata], u"Data ultima visita medica"_qs, avvertimenti);
    if (!data.isValid())
        return;
    TRL_Visita visite(contesto.db);
    TFiltroVisita filtro;
    // The visit this import has just stored, by its key.
    filtro.SetVisibilita(VisibilitaVisite::Tutte());
    filtro.SetCodice(visita);
    if (!visite.Carica(filtro, {}, false, true))
        throw RigaFallita{visite.GetUltimoErrore()};
    // Refers to a record owned by the list, so it is valid only as long as visite lives.
    TR_Visita &letta = *visite.Elemento(0);
    letta.SetDAT_SCA_FORCED(data);
    if (!SalvaRecord(&letta, false, false))
        throw RigaFallita{letta.GetUltimoErrore()};
}

// Gathers the medical visit's values, creates it and returns its code in visita. The result is
// false when no visit was stored, which also tells the caller not to add the booster.
bool InserisciVisitaMedicaImportata(const QStringList &v, QStringList &log, StatoImportazioneExcel &stato,
                                    ContestoBlocchi &contesto, int &visita)
{
    const QString nome = v[cdCognome] + u' ' + v[cdNome];
    QString avvertimenti;
    ParametriNuovaVisita p;
    p.dataVisita = DataBlocco(v[cdDataVisita], u"Data ultima visita medica"_qs, avvertimenti);
    // An empty or unknown periodicity gives 0, and the visit is still created; only the unknown
    // one leaves a warning.
    p.codiceScadenza = CodiceScadenzaDaDescrizione(v[cdPeriodicitaVisita], u"Visita Medica"_qs, avvertimenti,
                                                   contesto.db);
    p.idoneita = CodiceIdoneitaDaDescrizione(v[cdIdoneita], avvertimenti, contesto.db);
    p.codiceEsame = GetCodiceEsameVisitaMedica(contesto.db);
    p.descrizioneEsame = u"VISITA MEDICA"_qs;
    p.tipoVisita = 2;
    p.tipoPeriodica = 1;
    p.risultato = u"nella norma"_qs;
    p.noteIdoneita = v[cdNoteIdoneita];
    // The calls nest from the inside out, so the lines come in the order smoking, alcohol, risks,
    // and an empty cell adds no line. "10" and an empty alcohol cell give just "Fumo : 10".
    p.note = AggiungiVoceTesto(AggiungiVoceTesto(AggiungiVoceTesto({}, v[cdFumo], u"Fumo"_qs), v[cdAlcol], u"Alcol"_qs),
                               v[cdRischi], u"Rischi"_qs);
    // With both cells empty the field is not assigned at all and keeps the default of the
    // parameters.
    if (!v[cdAnamnesiRemota].isEmpty() || !v[cdAnamnesiRaccolta].isEmpty())
        p.anamnesiIntercorrente = AggiungiVoceTesto(AggiungiVoceTesto({}, v[cdAnamnesiRemota], u"Anam. Pat. Remota"_qs),
                                                    v[cdAnamnesiRaccolta], u"Racc. Anam."_qs);
    visita = CreaVisitaBlocco(p, u" Sono occorsi errori nell'inserimento della visita medica : "_qs, avvertimenti, log,
                              kIntestazioneVisita, nome, stato, contesto);
    // The cell is tested first because an empty one would otherwise be reported as a wrongly set
    // date.
    if (visita != 0 && !v[cdScadenzaForzata].isEmpty())
        ImpostaScadenzaForzata(v, visita, avvertimenti, contesto);
    // Closed last, so that the warnings on the deadline fall into the same block as those on the
    // visit.
    ChiudiBlocco(log, kIntestazioneVisita, nome, avvertimenti);
    return visita != 0;
}

// An exam block of the main layout.
struct BloccoEsame {
    // The block is found from this index alone: periodicity is at data + 1 and result at data + 2.
    // The enumeration must keep the three values of an exam next to each other in this order.
    ColonnaDipendenteVisite data;
    QString etichettaData;
    QString etichettaPeriodicita;
    QString esame;
    QString intestazione;
    QString erroreCreazione;
};

// Creates one exam from its three adjacent values. Unlike the medical visit it carries no fitness
// judgement or notes. A codiceEsame of 0 ends in a warning that names the exam.
bool InserisciEsameImportato(const QStringList &v, const BloccoEsame &b, int codiceEsame, QStringList &log,
                             StatoImportazioneExcel &stato, ContestoBlocchi &contesto)
{
    const QString nome = v[cdCognome] + u' ' + v[cdNome];
    QString avvertimenti;
    ParametriNuovaVisita p;
    p.dataVisita = DataBlocco(v[b.data], b.etichettaData, avvertimenti);
    p.codiceScadenza = CodiceScadenzaDaDescrizione(v[b.data + 1], b.etichettaPeriodicita, avvertimenti, contesto.db);
    p.codiceEsame = codiceEsame;
    p.descrizioneEsame = b.esame;
    p.risultato = v[b.data + 2];
    const int visita = CreaVisitaBlocco(p, b.erroreCreazione, avvertimenti, log, b.intestazione, nome, stato, contesto);
    ChiudiBlocco(log, b.intestazione, nome, avvertimenti);
    return visita != 0;
}

// Builds the wording for the exams that share one pattern: for "ERGOVISION" the date label becomes
// "Data ERGOVISION", and the exam's name serves as periodicity label as well.
BloccoEsame BloccoAltroEsame(ColonnaDipendenteVisite data, const QString &esame)
{
    return {data,
            u"Data "_qs + esame,
            esame,
            esame,
            u"ATTENZIONE!!! Per l'esame "_qs + esame + u" del dipendente "_qs,
            u" Sono occorsi errori nell'inserimento del "_qs + esame + u' '};
}

// Creates whatever visits the row has dates for; an empty date cell means that exam was not done
// and is skipped without a warning.
void InserisciVisiteEsami(const QStringList &v, QStringList &log, StatoImportazioneExcel &stato,
                          ContestoBlocchi &contesto)
{
    int visita = 0;
    // The booster hangs from the medical visit, so the order of the conditions matters: visita has
    // a usable code only after the insertion has returned true.
    if (!v[cdDataVisita].isEmpty() && InserisciVisitaMedicaImportata(v, log, stato, contesto, visita)
        && !v[cdDataAntitetanica].isEmpty())
        InserisciAntitetanicaImportata(v, visita, log, v[cdCognome] + u' ' + v[cdNome], stato, contesto);
    Database *db = contesto.db;
    // The exam codes are looked up only where a date is present; the 0 given otherwise is not
    // used, because the loop below skips the same blocks.
    const std::pair<BloccoEsame, int> esami[] = {
        {{cdDataAudiometria, u"Data audio"_qs, u"Audiometria"_qs, u"AUDIOMETRIA"_qs,
          u"ATTENZIONE!!! Per l' AUDIOMETRIA del dipendente "_qs,
          u" Sono occorsi errori nell'inserimento dell' audiometria : "_qs},
         v[cdDataAudiometria].isEmpty() ? 0 : GetCodiceEsameAudiometria(db)},
        {{cdDataSpirometria, u"Data Spirometria"_qs, u"Spirometria"_qs, u"SPIROMETRIA"_qs,
          u"ATTENZIONE!!! Per la SPIROMETRIA del dipendente "_qs,
          u" Sono occorsi errori nell'inserimento della spirometria : "_qs},
         v[cdDataSpirometria].isEmpty() ? 0 : GetCodiceEsameSpirometria(db)},
    };
    for (const auto &[blocco, codice] : esami)
        if (!v[blocco.data].isEmpty())
            (void)InserisciEsameImportato(v, blocco, codice, log, stato, contesto);
    // These exams have no lookup of their own: the description is both the search text for the
    // exam's code and the name shown in messages, so it must match the exam table.
    for (const auto &[data, esame] :
         {std::pair{cdDataDroghe, u"TEST DI SCREENING SOSTANZE STUPEFACENTI E PSICOTROPE"},
          std::pair{cdDataErgovision, u"ERGOVISION"}, std::pair{cdDataEcg, u"ELETTROCARDIOGRAMMA"},
          std::pair{cdDataSangue, u"ESAMI SANGUE"}}) {
        if (v[data].isEmpty())
            continue;
        const QString descrizione = QString::fromUtf16(esame);
        (void)InserisciEsameImportato(v, BloccoAltroEsame(data, descrizione), GetCodiceEsame(descrizione, db), log,
                                      stato, contesto);
    }
}

// The values after the checks, for the insertion or the history row.
RigaDipendenteImportato RigaControllata(QStringList &v, QString &errori, QString &avvertimenti,
                                        StatoImportazioneExcel &stato)
{
    using C = CampoImportato;
    RigaDipendenteImportato r;
    // Both texts are filled as the checks go, so they list the problems in the order of these
    // calls.
    ControllaCampo(C::Cognome, v[cdCognome], errori, avvertimenti);
    ControllaCampo(C::Nome, v[cdNome], errori, avvertimenti);
    // Gets no error list, only the warnings, so a sex that is not recognised does not by itself
    // refuse the employee; the job role below is treated alike.
    r.sesso = ControllaSesso(v[cdSesso], avvertimenti, stato.cache);
    const std::pair<C, ColonnaDipendenteVisite> campi[] = {
        {C::ComuneNascita, cdComuneNascita},
        {C::ProvinciaNascita, cdProvinciaNascita},
        {C::DataNascita, cdDataNascita},
        {C::CodiceFiscale, cdCodiceFiscale},
        {C::ComuneResidenza, cdComuneResidenza},
        {C::ProvinciaResidenza, cdProvinciaResidenza},
        {C::Indirizzo, cdIndirizzo},
        {C::Telefono, cdTelefono},
        {C::MedicoCurante, cdMedicoCurante},
        {C::ComuneMedico, cdComuneMedico},
        {C::ProvinciaMedico, cdProvinciaMedico},
        {C::IndirizzoMedico, cdIndirizzoMedico},
        {C::TelefonoMedico, cdTelefonoMedico},
        {C::DataAssunzione, cdDataAssunzione},
    };
    // The checks take the cells of v itself, which is why the copies into r come after this loop
    // and not before it.
    for (const auto &[campo, colonna] : campi)
        ControllaCampo(campo, v[colonna], errori, avvertimenti);
    r.mansione = CodiceMansioneDaRiga(v[cdMansione], avvertimenti, stato.cache);
    r.cognome = v[cdCognome];
    r.nome = v[cdNome];
    // Without a first name the surname stands alone, with no trailing space: CercaDipendente
    // compares this text for equality with the stored name.
    r.nominativo = v[cdNome].isEmpty() ? v[cdCognome] : v[cdCognome] + u' ' + v[cdNome];
    r.comuneNascita = v[cdComuneNascita];
    r.provinciaNascita = v[cdProvinciaNascita];
    r.dataNascita = v[cdDataNascita];
    r.codiceFiscale = v[cdCodiceFiscale];
    r.comuneResidenza = v[cdComuneResidenza];
    r.provinciaResidenza = v[cdProvinciaResidenza];
    r.indirizzo = v[cdIndirizzo];
    r.telefono = v[cdTelefono];
    r.medicoCurante = v[cdMedicoCurante];
    r.comuneMedico = v[cdComuneMedico];
    r.provinciaMedico = v[cdProvinciaMedico];
    r.indirizzoMedico = v[cdIndirizzoMedico];
    r.telefonoMedico = v[cdTelefonoMedico];
    r.dataAssunzione = v[cdDataAssunzione];
    r.nazionalita = v[cdNazionalita];
    r.email = v[cdEmail];
    return r;
}

// Birth date, sex and place from the fiscal code; false when the code does not read.
// A place that could not be read is left empty, with the reason in erroreLuogo.
bool NascitaDaCodiceFiscale(QStringList &v, QString &erroreLuogo, Database *db)
{
    // Replaces what the sheet says about birth with what the code says. On an invalid code it
    // returns before touching any cell.
    const DatiCodiceFiscale dati = DecodificaCodiceFiscale(v[cdCodiceFiscale], db);
    if (!dati.valido)
        return false;
    erroreLuogo = dati.luogo.errore;
    v[cdDataNascita] = dati.dataNascita.toString(u"dd/MM/yyyy"_qs);
    v[cdSesso] = dati.sesso;
    v[cdComuneNascita] = dati.luogo.comune;
    v[cdProvinciaNascita] = dati.luogo.provincia;
    // Born abroad: the nation takes the place of the municipality and there is no province.
    // Nationality is left as the sheet gives it, since a birthplace abroad does not settle it.
    if (!dati.luogo.nazione.isEmpty()) {
        v[cdComuneNascita] = dati.luogo.nazione;
        v[cdProvinciaNascita].clear();
    } else if (!v[cdComuneNascita].isEmpty()) {
        // Set only when an Italian municipality was really read; with an unread place the sheet's
        // nationality stays.
        v[cdNazionalita] = u"ITALIANA"_qs;
    }
    return true;
}

// The existing employee brought up to date from the row: 2, or 0 when his save fails.
int AggiornaDipendenteImportato(int codice, const RigaDipendenteImportato &r, QStringList &log,
                                StatoImportazioneExcel &stato)
{
    // Loads the employee by code, saves the row's values into him and, where he has a single
    // history record, replaces it. A failed save returns 0 with a log line, while failures after
    // which the row cannot stay are thrown.
    Database *db = stato.cache.db();
    const QString nome = r.cognome + u' ' + r.nome;
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(codice);
    if (!dipendenti.Carica(filtro, {}, true))
        throw RigaFallita{dipendenti.GetUltimoErrore()};
    TR_Dipendente &d = *dipendenti.Elemento(0);
    // The setters run whether or not the cell was filled. Name and birth date are not among them,
    // being what he was found by, and he is put back in the active state.
    d.SetSESSO(r.sesso);
    d.SetCOM_NAS(r.comuneNascita);
    d.SetPRO_NAS(r.provinciaNascita);
    d.SetCOD_FIS(r.codiceFiscale);
    d.SetDAT_ASS(ConvertiStringaData(r.dataAssunzione));
    d.SetSTATO(CodiceStatoAttivo(stato.cache));
    d.SetNAZIONALITA(r.nazionalita);
    bool salvato = false;
    {
        // Keeps a failed save from spoiling the unit of work, so it can be answered with a log
        // line and 0 instead of an exception.
        TolleranzaErrori tolleranza(DatabaseOPredefinito(db));
        salvato = SalvaRecord(&d, false, false);
    }
    if (!salvato) {
        AccodaBloccoLog(
            log, u"ATTENZIONE!!! Dipendente "_qs + nome + u" trovato ma non aggiornato: "_qs + d.GetUltimoErrore(),
            false);
        return 0;
    }
    AccodaBloccoLog(log, u"Dipendente "_qs + nome + u" aggiornato correttamente"_qs, false);
    TRL_Dip_Storico storici(db);
    TFiltroDipendente perStorico;
    perStorico.SetCodice(codice);
    perStorico.SetCOD_AZI(d.GetCOD_AZI());
    // Only a lone history record is replaced. With several records there is a real history, which
    // is left alone, and with none nothing is added.
    if (storici.Carica(perStorico, false) && storici.Conta() == 1) {
        bool cancellato = false;
        {
            TolleranzaErrori tolleranza(DatabaseOPredefinito(db));
            cancellato = storici.EliminaPerFiltro(perStorico);
        }
        // The old record is still there, so the employee's update stands and the result is still
        // 2; the log tells of the history.
        if (!cancellato) {
            AccodaBloccoLog(log,
                            u"ATTENZIONE!!! Dipendente "_qs + nome + u" errore in cancellazione record storico : "_qs
                                + storici.GetUltimoErrore(),
                            false);
        } else {
            // A copy, because r is constant here; the company is taken from the stored employee,
            // so that the new history row agrees with him.
            RigaDipendenteImportato nuova = r;
            nuova.codiceAzienda = d.GetCOD_AZI();
            std::unique_ptr<TR_Dip_Storico> storico = StoricoDipendenteImportato(nuova, codice, stato.cache);
            // The old record is already deleted at this point. A failure must therefore throw, so
            // that the rollback brings it back together with the rest of the row.
            if (!SalvaRecord(storico.get(), false, false))
                throw RigaFallita{storico->GetUltimoErrore()};
        }
    }
    return 2;
}

// One row in its own unit of work: what ImportaRigaDipendenteExcel gave, or 0 when the
// unit was given up (with the reason in the log).
int ImportaRigaInUnita(const QStringList &valori, QStringList &log, StatoImportazioneExcel &stato,
                       ContestoBlocchi &contesto)
{
    // The job roles the row added go with it when it is given up.
    const QHash<QString, int> mansioniDaRiga = stato.cache.MansioniDaRiga();
    // The row writes to a log of its own, which is appended to the run's log exactly once, on
    // success or at the end of the failure path.
    QStringList logRiga;
    QString motivo;
    // Cleared so that nothing of the previous row's employee or job role can reach this one if the
    // import stops early.
    stato.dipendente = 0;
    stato.mansione = 0;
    try {
        UnitOfWork lavoro(contesto.db);
        const int esito = ImportaRigaDipendenteExcel(valori, logRiga, stato);
        // Visits, exams and protocol are for newly inserted employees; an updated one, result 2,
        // keeps those he has.
        if (esito == 1) {
            InserisciVisiteEsami(valori, logRiga, stato, contesto);
            // The protocol is copied after the visits and needs both codes. The lines the copy
            // returns are logged as warnings and do not undo the row.
            if (stato.mansione != 0 && stato.reparto != 0) {
                QString avvertimenti;
                for (const QString &riga :
                     services::CopiaProtocolloMansione(stato.dipendente, stato.mansione, stato.reparto, contesto.db))
                    AccodaMessaggio(avvertimenti, riga);
                ChiudiBlocco(logRiga, u"ATTENZIONE!!! Per il PROTOCOLLO della mansione del dipendente "_qs,
                             valori[cdCognome] + u' ' + valori[cdNome], avvertimenti);
            }
        }
        // With 0 the reason is already in logRiga, so no commit is tried and lavoro ends
        // uncommitted. Otherwise the unit must not have failed on the way, which is tested before
        // the commit is attempted.
        if (esito == 0 || (!lavoro.Fallita() && lavoro.Commit())) {
            log << logRiga;
            return esito;
        }
        // The text is taken before the rollback, while the unit still holds the error that stopped
        // it.
        motivo = lavoro.Errore();
        lavoro.Rollback();
    } catch (const RigaFallita &f) {
        motivo = f.motivo;
    } catch (const fb::Error &e) {
        // This handler stands before the general one because handlers are tried in order, and the
        // database error has a message of its own to give.
        motivo = e.messaggio();
    } catch (const std::exception &e) {
        motivo = QString::fromUtf8(e.what());
    }
    // Common end of all failures, thrown or not. The assignment goes through the reference the
    // cache returns, so job roles that no longer exist in the database are forgotten.
    stato.cache.MansioniDaRiga() = mansioniDaRiga;
    stato.dipendente = 0;
    QString errori;
    AccodaErroreComando(errori, motivo);
    const QString nominativo = valori[cdNome].isEmpty() ? valori[cdCognome] : valori[cdCognome] + u' ' + valori[cdNome];
    // What the row had logged is kept although its work is undone, and the final reason follows
    // it.
    log << logRiga;
    AccodaBloccoLog(
        log, u"ERRORE!!! Dipendente "_qs + nominativo + u" non inserito per i seguenti motivi: \r\n"_qs + errori);
    return 0;
}

// Closes the progress display however the loop is left.
struct AvanzamentoAperto {
    // Opening in the constructor and closing in the destructor ties the display to the scope.
    // Copying is forbidden because a second object would close it again.
    explicit AvanzamentoAperto(int totale) { GetAvanzamento().Apri(totale, u"Elaborazione in corso"_qs); }
    ~AvanzamentoAperto() { GetAvanzamento().Chiudi(); }
    AvanzamentoAperto(const AvanzamentoAperto &) = delete;
    AvanzamentoAperto &operator=(const AvanzamentoAperto &) = delete;
};

// Reads the sheet and imports its rows one after another. It returns false only when the sheet
// itself cannot be read; rows that fail are counted and logged, and the result is still true.
bool ImportaFoglio(const QString &file, const Tracciato &tracciato, int codiceAzienda, int codiceReparto,
                   QStringList &log, ContatoriImportazione &contatori, QString &errore,
                   CacheImportazioneDipendenti &cache)
{
    QList<QStringList> righe;
    if (!LeggiFoglioImportazione(file, righe, errore, tracciato.colonneMinime))
        return false;
    // Row 0 is the header. The count stops at the first blank key, whatever follows it: with three
    // filled rows fine is 4, the display gets 3 and the loop runs from 1 to 3. A sheet with only a
    // header gives an empty loop.
    qsizetype fine = 1;
    while (fine < righe.size() && !righe[fine].value(tracciato.chiave).trimmed().isEmpty())
        ++fine;
    // One state for all rows: it starts from the caller's company and department, which a row may
    // replace with those it names.
    StatoImportazioneExcel stato(cache);
    stato.azienda = codiceAzienda;
    stato.reparto = codiceReparto;
    // Both options are read once here, so all rows of a run are treated by the same rules.
    stato.aggiornaEsistenti = LeggiOpzioneInstallazione(u"AggiornaDipendentiEsistenti"_qs);
    stato.datiNascitaDaCodiceFiscale = LeggiOpzioneInstallazione(u"DatiNascitaDaCodiceFiscale"_qs);
    ContestoBlocchi contesto;
    contesto.db = cache.db();
    AvanzamentoAperto avanzamento(int(fine - 1));
    for (qsizetype i = 1; i < fine; ++i) {
        // The result 1 is a new employee and 2 an updated one; everything else counts as not
        // inserted, so the three counters add up to the rows read.
        switch (ImportaRigaInUnita(ValoriRiga(righe[i], tracciato), log, stato, contesto)) {
        case 1:
            ++contatori.inseriti;
            break;
        case 2:
            ++contatori.aggiornati;
            break;
        default:
            ++contatori.nonInseriti;
            break;
        }
        GetAvanzamento().Aggiorna(1);
    }
    return true;
}

} // namespace

// Appends "label : value" on a new line, without a line break before the first entry. From an
// empty text, "10" as "Fumo" gives "Fumo : 10", and a second entry follows after "\r\n". An empty
// value returns the text unchanged.
QString AggiungiVoceTesto(const QString &testo, const QString &valore, const QString &etichetta)
{
    if (valore.isEmpty())
        return testo;
    return (testo.isEmpty() ? testo : testo + u"\r\n"_qs) + etichetta + u" : "_qs + valore;
}

// Returns 0 both for an empty text and for one not in the table; only the second adds a warning,
// so callers that must tell them apart have to look at the text.
int CodiceScadenzaDaDescrizione(const QString &testo, const QString &etichetta, QString &avvertimenti, Database *db)
{
    if (testo.isEmpty())
        return 0;
    const int codice = GetCodiceScadenza(testo, db);
    if (codice == 0)
        AccodaMessaggio(avvertimenti, u"Periodicità "_qs + etichetta + u" non presente in archivio : "_qs + testo);
    return codice;
}

// Follows the same rule as the periodicity: empty is accepted silently, unknown is warned about,
// and both give 0.
int CodiceIdoneitaDaDescrizione(const QString &testo, QString &avvertimenti, Database *db)
{
    if (testo.isEmpty())
        return 0;
    const int codice = GetCodiceIdoneita(testo, db);
    if (codice == 0)
        AccodaMessaggio(avvertimenti, u" Giudizio di idoneità non presente in archivio : "_qs + testo);
    return codice;
}

// Finds the company by its exact name and, when the row names no department, the company's default
// one. The state changes only on success, so a failed search leaves the previous company in force.
bool CercaAziendaReparto(const QString &nomeAzienda, const QString &nomeReparto, StatoImportazioneExcel &stato)
{
    Database *db = stato.cache.db();
    // Two rows are enough to tell a single match from several, and several count as not found: a
    // namesake company is never picked at random.
    const int azienda = CodiceUnico(db, u"SELECT FIRST 2 COD_AZI FROM AZIENDE WHERE NOM_AZI = ?"_qs,
                                    {Valore(nomeAzienda)});
    if (azienda == 0)
        return false;
    // When the row does name a department, the old code passes through here for the moment;
    // ImportaRigaDipendenteExcel looks the name up next, within the company just set.
    int reparto = stato.reparto;
    if (nomeReparto.isEmpty()) {
        reparto = CodiceUnico(db, u"SELECT FIRST 2 COD_REP FROM REPARTI WHERE COD_AZI = ? AND DES_REP = ?"_qs,
                              {Valore(azienda), Valore(NomeRepartoUnico())});
        if (reparto == 0)
            return false;
    }
    stato.azienda = azienda;
    stato.reparto = reparto;
    return true;
}

// Gives a code only when exactly one employee fits. Two namesakes give 0 without a birth date,
// while a valid date can single one of them out. An unreadable date is treated like a missing one.
int CercaDipendente(int codiceAzienda, const QString &nominativo, const QString &dataNascita, Database *db)
{
    const QDate nascita = dataNascita.isEmpty() ? QDate() : ConvertiStringaData(dataNascita);
    const QString sql = u"SELECT FIRST 2 COD_DIP FROM DIPENDENTI WHERE COD_AZI = ? AND NOM_DIP = ?"_qs;
    if (!nascita.isValid())
        return CodiceUnico(db, sql, {Valore(codiceAzienda), Valore(nominativo)});
    return CodiceUnico(db, sql + u" AND DAT_NAS = ?"_qs, {Valore(codiceAzienda), Valore(nominativo), Valore(nascita)});
}

// Checks one row, settles company and department, then updates or inserts. It returns 1 for
// inserted, 2 for updated and 0 for refused with the reason logged. The values come by copy, so
// what the fiscal code overwrites here does not reach the caller's list.
int ImportaRigaDipendenteExcel(QStringList v, QStringList &log, StatoImportazioneExcel &stato)
{
    // Pads short lists, so that each index of the enumeration can be read below without a range
    // check.
    while (v.size() < NumeroValoriDipendenteVisite)
        v.append(QString());
    Database *db = stato.cache.db();
    const QString nominativoLetto = v[cdNome].isEmpty() ? v[cdCognome] : v[cdCognome] + u' ' + v[cdNome];
    QString erroreLuogo;
    // The order of the conditions matters: decoding, which overwrites cells, runs only with the
    // option on and a code present. A code that does not read refuses the row.
    if (stato.datiNascitaDaCodiceFiscale && !v[cdCodiceFiscale].isEmpty()
        && !NascitaDaCodiceFiscale(v, erroreLuogo, db)) {
        AccodaBloccoLog(log,
                        u"ERRORE!!! Dipendente "_qs + nominativoLetto + u" non inserito per i seguenti motivi: "_qs
                            + u"\r\nCodice fiscale non valido : "_qs + v[cdCodiceFiscale]);
        return 0;
    }
    // The code was valid but its place was not read: this is only a warning, and the row goes on
    // with an empty birthplace.
    if (!erroreLuogo.isEmpty())
        AccodaBloccoLog(log,
                        u"ATTENZIONE!!! Dipendente "_qs + nominativoLetto + u" : "_qs
                            + QString::fromUtf16(TestoLuogoNonLetto) + u" : "_qs + erroreLuogo);
    QString errori;
    QString avvertimenti;
    RigaDipendenteImportato r = RigaControllata(v, errori, avvertimenti, stato);
    // Left in the state for ImportaRigaInUnita, which copies the role's protocol after the
    // insertion.
    stato.mansione = r.mansione;
    // Logs the refusal and returns 0, so that the callers below can refuse and leave in one
    // statement.
    auto rifiuto = [&](const QString &testo) {
        AccodaBloccoLog(log, u"ATTENZIONE!!! Per il dipendente "_qs + r.nominativo + testo);
        return 0;
    };
    // A row without a company stays with the one in the state. The department must be searched
    // afterwards, because its query uses the company set here.
    if (!v[cdAzienda].isEmpty() && !CercaAziendaReparto(v[cdAzienda], v[cdReparto], stato))
        return rifiuto(u" NON è stata trovata l'azienda"_qs);
    if (!v[cdReparto].isEmpty()) {
        const int reparto = CodiceUnico(db, u"SELECT FIRST 2 COD_REP FROM REPARTI WHERE COD_AZI = ? AND DES_REP = ?"_qs,
                                        {Valore(stato.azienda), Valore(v[cdReparto])});
        if (reparto == 0)
            return rifiuto(u" NON è stato trovato il reparto "_qs + v[cdReparto]);
        stato.reparto = reparto;
    }
    // Copied only now, since both lookups above may have changed them.
    r.codiceAzienda = stato.azienda;
    r.codiceReparto = stato.reparto;
    // The search comes before the insertion and only with the option on; without it a row for a
    // known employee goes straight to the insertion.
    if (stato.aggiornaEsistenti)
        if (const int esistente = CercaDipendente(stato.azienda, r.nominativo, r.dataNascita, db); esistente > 0)
            return AggiornaDipendenteImportato(esistente, r, log, stato);
    const EsitoInserimento esito = InserisciDipendenteImportato(r, errori, avvertimenti, log, stato.cache);
    // The visits, exams and protocol that follow in the same unit of work take the employee's code
    // from here.
    stato.dipendente = esito.codiceDipendente;
    return esito.inserito ? 1 : 0;
}

// Entry point for the layout with exams, whose columns follow the order of the values.
bool ImportaDipendentiVisiteExcel(const QString &file, int codiceAzienda, int codiceReparto, QStringList &log,
                                  ContatoriImportazione &contatori, QString &errore, CacheImportazioneDipendenti &cache)
{
    return ImportaFoglio(file, TracciatoPrincipale(), codiceAzienda, codiceReparto, log, contatori, errore, cache);
}

// Entry point for the shorter layout, which adds a forced deadline and has no exam columns; apart
// from the table it runs the same code.
bool ImportaDipendentiExcel(const QString &file, int codiceAzienda, int codiceReparto, QStringList &log,
                            ContatoriImportazione &contatori, QString &errore, CacheImportazioneDipendenti &cache)
{
    return ImportaFoglio(file, TracciatoAlternativo(), codiceAzienda, codiceReparto, log, contatori, errore, cache);
}

} // namespace vorkan::exchange
