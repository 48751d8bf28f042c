/*
 * Turns each row of a company sheet into a company record with its site, its department and up to
 * two persons. The sheet's rows go one by one through the checks, which pad, fill and truncate the
 * values in place, and then to the insertion, which refuses a name already present and writes the
 * rest in one unit of work. Two strings, errors and warnings, gather what happens to a row and end
 * as blocks in the log. Each row stands alone: a refused one leaves the rows before and after it
 * untouched.
 */
#include "exchange/importazioneaziende.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "core/db/query.h"
#include "exchange/controlliimportazione.h"
#include "exchange/letturafoglio.h"
#include "records/company/azienda.h"
#include "records/company/persone.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

#include <array>
#include <exception>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// The persons' kinds the sheet names.
constexpr int kTipoRspp = 1;
constexpr int kTipoRls = 7;

struct Limite {
    int colonna;
    int lunghezza;
    const char16_t *messaggio;
};

// The length of each column but the birth date and the notes, with its warning.
constexpr std::array<Limite, 24> kLimiti{{
    {caNome, 60, u"Ragione Sociale troncata al 60° carattere"},
    {caPartitaIva, 16, u"Partita Iva troncata al 16° carattere"},
    {caCodiceFiscale, 16, u"Codice fiscale troncato al 16° carattere"},
    {caComuneLegale, 60, u"Comune Sede Legale troncato al 60° carattere"},
    {caProvinciaLegale, 2, u"Provincia Sede Legale troncata al 2° carattere"},
    {caIndirizzoLegale, 30, u"Indirizzo Sede Legale troncato al 30° carattere"},
    {caCapLegale, 5, u"Cap Sede Legale troncato al 5° carattere"},
    {caStabilimento, 50, u"Nome Stabilimento troncato al 50° carattere"},
    {caComuneStabilimento, 60, u"Comune Stabilimento troncato al 60° carattere"},
    {caProvinciaStabilimento, 2, u"Provincia Stabilimento troncata al 2° carattere"},
    {caIndirizzoStabilimento, 30, u"Indirizzo Stabilimento troncato al 30° carattere"},
    {caCapStabilimento, 5, u"Cap Stabilimento troncato al 5° carattere"},
    {caTelefono, 16, u"Telefono troncato al 16° carattere"},
    {caFax, 16, u"Fax troncato al 16° carattere"},
    {caEmail, 50, u"Email troncato al 50° carattere"},
    {caAteco, 8, u"Ateco troncato al 8° carattere"},
    {caRappresentante, 30, u"Nominativo responsabile azienda troncato al 30° carattere"},
    {caNascitaRappresentante, 60, u"Comune nascita responsabile azienda troncato al 60° carattere"},
    {caResidenzaRappresentante, 100, u"Residenza responsabile azienda troncato al 100° carattere"},
    {caTelefonoRappresentante, 16, u"Telefono responsabile azienda troncato al 16° carattere"},
    {caCellulareRappresentante, 16, u"Cellulare responsabile azienda troncato al 16° carattere"},
    {caEmailRappresentante, 50, u"Email responsabile azienda troncato al 50° carattere"},
    {caRspp, 100, u"Nome RSPP troncato al 100° carattere"},
    {caRls, 100, u"Nome RSL troncato al 100° carattere"},
}};

// The site's column and the registered office's that fills it when empty.
constexpr std::array<std::pair<int, int>, 4> kSedeStabilimento{{
    {caComuneStabilimento, caComuneLegale},
    {caProvinciaStabilimento, caProvinciaLegale},
    {caIndirizzoStabilimento, caIndirizzoLegale},
    {caCapStabilimento, caCapLegale},
}};

// Only warns: the value stays in the row as it is and NuovaAzienda converts it again. The length
// comes first, so "1/2/1980", with 8 characters, gives the length warning and not also the format
// one.
void ControllaDataRappresentante(const QString &valore, QString &avvertimenti)
{
    if (valore.isEmpty())
        return;
    if (valore.size() != 10)
        AccodaMessaggio(avvertimenti, u"Data nascita responsabile azienda non è lunga 10 caratteri"_qs);
    else if (!ConvertiStringaData(valore).isValid())
        AccodaMessaggio(avvertimenti, u"Data nascita responsabile azienda ha un formato non corretto"_qs);
}

// The name arrives already cut to 60 characters by ControllaRigaAzienda, so two names that differ
// only from the 61st on count as the same company.
bool NomePresente(const QString &nome, Database *db)
{
    Query q(db);
    q.SetSQL(ComandoSql(u"SELECT COUNT(*) AS N FROM AZIENDE WHERE NOM_AZI = "_qs).Parametro(Valore(nome)));
    q.Open();
    // COUNT gives one row even when no company matches, so the current row can be read without
    // asking whether there is one.
    return q.Corrente().Intero(u"N"_qs) > 0;
}

// Fills a record in the insert state without saving it. The list is read by index up to caNote, so
// it must hold all the columns; the notes have no entry in kLimiti and come through uncut.
std::unique_ptr<TR_Azienda> NuovaAzienda(const QStringList &v, Database *db)
{
    auto a = std::make_unique<TR_Azienda>(tstrInsert, db);
    a->SetNOM_AZI(v[caNome]);
    a->SetPAR_IVA(v[caPartitaIva]);
    a->SetCOD_FIS(v[caCodiceFiscale]);
    a->SetCOM_LEG(v[caComuneLegale]);
    a->SetPRO_LEG(v[caProvinciaLegale]);
    a->SetIND_LEG(v[caIndirizzoLegale]);
    a->SetCAP_LEG(v[caCapLegale]);
    a->SetTEL_AZI(v[caTelefono]);
    a->SetFAX_AZI(v[caFax]);
    a->SetEMAIL(v[caEmail]);
    a->SetATECO(v[caAteco]);
    a->SetNOM_RAP(v[caRappresentante]);
    a->SetLNA_RAP(v[caNascitaRappresentante]);
    a->SetDNA_RAP(ConvertiStringaData(v[caDataNascitaRappresentante]));
    a->SetLRE_RAP(v[caResidenzaRappresentante]);
    a->SetTEL_RAP(v[caTelefonoRappresentante]);
    a->SetCEL_RAP(v[caCellulareRappresentante]);
    a->SetEMAIL_RAP(v[caEmailRappresentante]);
    a->SetAZI_NOT(v[caNote]);
    a->SetATTIVA(true);
    return a;
}

// Steps after the duplicate check: false, with the reason in the errors, when nothing stays.
bool ScriviAzienda(const QStringList &v, QString &errori, Database *db)
{
    // Opened before the first save, so that the company, site, department and persons are kept or
    // dropped together.
    UnitOfWork lavoro(db);
    // Each failing step returns through here. The reason is built as the argument, so the record's
    // error text is read before the rollback.
    auto fallita = [&](const QString &motivo) {
        errori += motivo;
        lavoro.Rollback();
        return false;
    };
    std::unique_ptr<TR_Azienda> azienda = NuovaAzienda(v, db);
    if (!SalvaRecord(azienda.get(), false, false))
        return fallita(u"\r\nAzienda "_qs + v[caNome] + u" non inserita : "_qs + azienda->GetUltimoErrore());
    // Taken after the save: the site, the department and the persons all need this key to belong
    // to the new company.
    const int codice = azienda->GetCOD_AZI();

    TR_Azi_Stabilimento sede(tstrInsert, db);
    sede.SetCOD_AZI(codice);
    sede.SetDES_STA(v[caStabilimento]);
    sede.SetCOM_STA(v[caComuneStabilimento]);
    sede.SetPRO_STA(v[caProvinciaStabilimento]);
    sede.SetIND_STA(v[caIndirizzoStabilimento]);
    sede.SetCAP_STA(v[caCapStabilimento]);
    // A company without its site, department or named persons would be half there: the
    // whole row goes back.
    if (!SalvaRecord(&sede, false, false))
        return fallita(u"\r\n Stabilimento "_qs + v[caStabilimento] + u" non inserito : "_qs + sede.GetUltimoErrore());

    TR_Reparto reparto(tstrInsert, db);
    reparto.SetCOD_AZI(codice);
    reparto.SetCOD_STA(sede.GetCOD_STA());
    reparto.SetDES_REP(NomeRepartoUnico());
    if (!SalvaRecord(&reparto, false, false))
        return fallita(u"\r\n Reparto Unico non inserito : "_qs + reparto.GetUltimoErrore());

    // An empty name skips that person without an error. With an RSPP named and no RLS, one person
    // of type 1 is written; if both are named and the second fails, the first goes back too,
    // together with the company.
    for (const auto &[colonna, tipo, etichetta] :
         {std::tuple{caRspp, kTipoRspp, u"\r\n Rspp "}, std::tuple{caRls, kTipoRls, u"\r\n Rsl "}}) {
        if (v[colonna].isEmpty())
            continue;
        TR_Azi_Persone persona(tstrInsert, tipo, db);
        persona.SetCOD_AZI(codice);
        persona.SetTIP_PRS(tipo);
        persona.SetNOME(v[colonna]);
        persona.SetATTIVO(true);
        if (!SalvaRecord(&persona, false, false))
            return fallita(QString::fromUtf16(etichetta) + v[colonna] + u" non inserito : "_qs
                           + persona.GetUltimoErrore());
    }
    // The saves went well but are not kept until this succeeds. The reason comes from the unit of
    // work here, since no single record failed.
    if (!lavoro.Commit()) {
        errori += u"\r\nAzienda "_qs + v[caNome] + u" non inserita : "_qs + lavoro.Errore();
        return false;
    }
    return true;
}

} // namespace

bool InserisciAziendaImportata(const QStringList &valori, QString &errori, QString &avvertimenti, QStringList &log,
                               Database *db)
{
    // Stays false for a name already present and for an exception, as only ScriviAzienda can set
    // it.
    bool inserita = false;
    try {
        if (NomePresente(valori[caNome], db))
            avvertimenti.prepend(u"\r\nAZIENDA già presente nell'archivio\r\n"_qs);
        else
            inserita = ScriviAzienda(valori, errori, db);
    } catch (const fb::Error &e) {
        // The exception ends in this row's errors and does not reach the caller, so the loop over
        // the sheet goes on with the next row.
        AccodaErroreComando(errori, e.messaggio());
    } catch (const std::exception &e) {
        AccodaErroreComando(errori, QString::fromUtf8(e.what()));
    }
    const QString &nome = valori[caNome];
    // The two blocks do not exclude each other. A name already present gives only the warning
    // block, an inserted row with a truncated value also gives one, and a truncated row whose save
    // fails gives both.
    if (!errori.isEmpty())
        AccodaBloccoLog(log, u"ERRORE!!! Azienda "_qs + nome + u" non inserita per i seguenti motivi: "_qs + errori);
    if (!avvertimenti.isEmpty())
        AccodaBloccoLog(log,
                        u"ATTENZIONE!!! Per l'azienda "_qs + nome
                            + u" sono state rilevate le seguenti segnalazioni : "_qs + avvertimenti);
    return inserita;
}

// Works on its own copy of the row, because the values are filled and cut in place. The order of
// kLimiti matters: the registered office comes before the site that may copy from it.
bool ControllaRigaAzienda(QStringList valori, QStringList &log, Database *db)
{
    // A row can have fewer cells than columns: with 20 cells, six empty strings are added, and the
    // indexing below and in NuovaAzienda stays in range.
    while (valori.size() < NumeroColonneAzienda)
        valori.append(QString());
    QString errori;
    QString avvertimenti;
    for (const Limite &l : kLimiti) {
        QString &valore = valori[l.colonna];
        // The default name has 23 characters, well under the limit of 50, so the remaining steps
        // are skipped.
        if (l.colonna == caStabilimento && valore.isEmpty()) {
            valore = u"Stabilimento principale"_qs;
            continue;
        }
        // The source was already cut in an earlier turn and has the same limit. A registered town
        // of 65 characters is cut to 60 with one warning, and the site then takes the 60 without a
        // second one. If the source is empty too, the value stays empty.
        for (const auto &[stabilimento, sede] : kSedeStabilimento)
            if (l.colonna == stabilimento && valore.isEmpty())
                valore = valori[sede];
        if (valore.size() > l.lunghezza) {
            valore.truncate(l.lunghezza);
            AccodaMessaggio(avvertimenti, QString::fromUtf16(l.messaggio));
        }
        // The birth date has no entry in kLimiti. It is checked right after the birth town, the
        // column before it, to keep the warnings in the sheet's order.
        if (l.colonna == caNascitaRappresentante)
            ControllaDataRappresentante(valori[caDataNascitaRappresentante], avvertimenti);
    }
    return InserisciAziendaImportata(valori, errori, avvertimenti, log, db);
}

bool ImportaAziendeExcel(const QString &file, ContatoriImportazione &contatori, QStringList &log, QString &errore,
                         Database *db)
{
    QList<QStringList> righe;
    if (!LeggiFoglioImportazione(file, righe, errore))
        return false;
    // Index 0 is the header. With a header, two companies, a row without a name and a third
    // company, two rows are counted and the third company is not reached. The call value() also
    // covers a row with no cells, giving an empty name.
    for (qsizetype i = 1; i < righe.size() && !righe[i].value(caNome).isEmpty(); ++i)
        ++(ControllaRigaAzienda(righe[i], log, db) ? contatori.inseriti : contatori.nonInseriti);
    // True means that the sheet was read, even if no row was inserted; the counters tell the rest.
    return true;
}

} // namespace vorkan::exchange
