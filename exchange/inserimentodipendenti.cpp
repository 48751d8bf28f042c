/*
 * Inserts one imported employee with the first history row and records the outcome in the import's
 * log. InserisciDipendenteImportato screens the row, then InserisciRiga converts the birth date,
 * looks for duplicates, builds the employee and saves both records in one unit of work. Anything
 * in the errors means the row was refused, while warnings never stop it. Exceptions from the inner
 * steps are turned into error text at the outer level.
 */
#include "exchange/inserimentodipendenti.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"

#include <exception>
#include <memory>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

const QString kSeparatore(95, u'=');

// A date the checks left: empty is no date, anything else must read.
struct DataNonValida {
    // The rejected text, quoted in the error message.
    QString testo;
};

// Throws on an unreadable date because a null QDate already means that no date was given;
// returning one would silently store the employee without it.
QDate ConvertiDataImportata(const QString &testo)
{
    if (testo.isEmpty())
        return {};
    const QDate data = ConvertiStringaData(testo);
    if (!data.isValid())
        throw DataNonValida{testo};
    return data;
}

// Builds the record without saving it. It can throw DataNonValida for the hire date, so it is
// called before the unit of work opens.
std::unique_ptr<TR_Dipendente> NuovoDipendente(const RigaDipendenteImportato &riga, const QDate &nascita,
                                               CacheImportazioneDipendenti &cache)
{
    auto d = std::make_unique<TR_Dipendente>(tstrInsert, cache.db());
    d->SetCOD_AZI(riga.codiceAzienda);
    d->SetCOD_REP(riga.codiceReparto);
    d->SetNOM_DIP(riga.nominativo);
    // The full name is split only when both parts are empty. If one is present, both are taken as
    // they stand, the empty one included.
    if (riga.cognome.isEmpty() && riga.nome.isEmpty()) {
        QString cognome;
        QString nome;
        DividiNominativo(riga.nominativo, cognome, nome);
        d->SetCOGNOME(cognome);
        d->SetNOME(nome);
    } else {
        d->SetCOGNOME(riga.cognome);
        d->SetNOME(riga.nome);
    }
    d->SetSESSO(riga.sesso);
    d->SetCOM_NAS(riga.comuneNascita);
    d->SetPRO_NAS(riga.provinciaNascita);
    d->SetDAT_NAS(nascita);
    d->SetCOD_FIS(riga.codiceFiscale);
    d->SetDAT_ASS(ConvertiDataImportata(riga.dataAssunzione));
    d->SetSTATO(CodiceStatoAttivo(cache));
    d->SetNAZIONALITA(riga.nazionalita);
    return d;
}

} // namespace

// Needs the code of an employee already saved: InserisciRiga reads it after the first save, since
// NuovoDipendente sets none.
std::unique_ptr<TR_Dip_Storico> StoricoDipendenteImportato(const RigaDipendenteImportato &riga, int codiceDipendente,
                                                           CacheImportazioneDipendenti &cache)
{
    auto s = std::make_unique<TR_Dip_Storico>(tstrInsert, cache.db());
    s->SetDAT_STO(QDate(1900, 1, 1));
    s->SetCOD_DIP(codiceDipendente);
    s->SetCOD_AZI(riga.codiceAzienda);
    s->SetCOM_DIP(riga.comuneResidenza);
    s->SetPRO_DIP(riga.provinciaResidenza);
    s->SetIND_DIP(riga.indirizzo);
    s->SetTELEFON(riga.telefono);
    s->SetMED_CUR(riga.medicoCurante);
    s->SetMED_COM(riga.comuneMedico);
    s->SetMED_PRV(riga.provinciaMedico);
    s->SetMED_VIA(riga.indirizzoMedico);
    s->SetMED_TEL(riga.telefonoMedico);
    s->SetMANSION(riga.mansione);
    s->SetEMAIL(riga.email);
    return s;
}

namespace {

void AvvertiDuplicati(const RigaDipendenteImportato &riga, const QDate &nascita, QString &avvertimenti,
                      CacheImportazioneDipendenti &cache)
{
    const auto [stessa, altra] = cache.Presente(riga.nominativo, nascita, riga.codiceAzienda);
    // Each warning goes in front of the existing text, so when both apply the one about another
    // company comes first, then this one, then what the checks had written.
    if (stessa)
        avvertimenti.prepend(
            u"\r\nDIPENDENTE già presente per l'azienda corrente (nominativo e data di nascita) \r\n"_qs);
    if (altra)
        avvertimenti.prepend(u"\r\nDIPENDENTE già presente in un'altra azienda \r\n"_qs);
}

// Steps 3 to 6 of the insertion: false, with the reason in the errors, when nothing stays.
bool InserisciRiga(const RigaDipendenteImportato &riga, QString &errori, QString &avvertimenti,
                   CacheImportazioneDipendenti &cache, int &codice)
{
    const QDate nascita = ConvertiDataImportata(riga.dataNascita);
    // Without a birth date no duplicate is looked for; the name alone is not enough.
    if (nascita.isValid())
        AvvertiDuplicati(riga, nascita, avvertimenti, cache);
    std::unique_ptr<TR_Dipendente> dipendente = NuovoDipendente(riga, nascita, cache);
    // Opened once both dates have been converted, so a bad date leaves no unit of work to undo. It
    // spans both saves.
    UnitOfWork lavoro(cache.db());
    if (!SalvaRecord(dipendente.get(), false, false)) {
        errori += u"\r\nDipendente "_qs + riga.nominativo + u" non inserito : "_qs + dipendente->GetUltimoErrore();
        lavoro.Rollback();
        return false;
    }
    std::unique_ptr<TR_Dip_Storico> storico = StoricoDipendenteImportato(riga, dipendente->GetCOD_DIP(), cache);
    // Without its history row the employee would be half there: both go back.
    if (!SalvaRecord(storico.get(), false, false)) {
        errori += u"\r\n Record storico Dipendente "_qs + riga.nominativo + u" non inserito : "_qs
            + storico->GetUltimoErrore();
        lavoro.Rollback();
        return false;
    }
    // Both saves can succeed and the commit still fail, so the row does not count as inserted
    // before this point.
    if (!lavoro.Commit()) {
        errori += u"\r\nDipendente "_qs + riga.nominativo + u" non inserito : "_qs + lavoro.Errore();
        return false;
    }
    codice = dipendente->GetCOD_DIP();
    // Registered only after the commit, so a rolled-back employee never enters the cache. A row
    // without a birth date is passed too, with a null date.
    cache.AggiungiPresente(riga.nominativo, nascita, riga.codiceAzienda);
    return true;
}

} // namespace

void AccodaErroreComando(QString &errori, const QString &motivo)
{
    // With "A" already present the result is "A + Errore in comando SQL : " and the reason; an
    // empty text gets no separator.
    if (!errori.isEmpty())
        errori += u" + "_qs;
    errori += u"Errore in comando SQL : "_qs + motivo;
}

void AccodaBloccoLog(QStringList &log, const QString &intestazione, bool rigaVuota)
{
    log << kSeparatore << intestazione << kSeparatore;
    if (rigaVuota)
        log << QString();
}

EsitoInserimento InserisciDipendenteImportato(const RigaDipendenteImportato &riga, QString &errori,
                                              QString &avvertimenti, QStringList &log,
                                              CacheImportazioneDipendenti &cache)
{
    EsitoInserimento esito;
    if (riga.nominativo.isEmpty()) {
        // Assigned, not appended: this message replaces whatever errors the row already had.
        errori = u"\r\nDipendente non inserito perchè il nome non è stato specificato"_qs;
    } else if (!errori.isEmpty()) {
        // A row the checks found wanting (a surname without its first name) is not written
        // half-named: the error block says why.
    } else {
        // DataNonValida does not derive from std::exception, so it needs a handler of its own. In
        // each of these cases the result keeps its defaults, not inserted and code 0.
        try {
            int codice = 0;
            if (InserisciRiga(riga, errori, avvertimenti, cache, codice))
                esito = {true, codice};
        } catch (const DataNonValida &d) {
            AccodaErroreComando(errori, u"\""_qs + d.testo + u"\" non è una data valida"_qs);
        } catch (const fb::Error &e) {
            AccodaErroreComando(errori, e.messaggio());
        } catch (const std::exception &e) {
            AccodaErroreComando(errori, QString::fromUtf8(e.what()));
        }
    }
    // The two blocks are independent. An inserted duplicate logs only the warning, while a
    // duplicate whose save fails logs the error block first and then the warning.
    if (!errori.isEmpty())
        AccodaBloccoLog(
            log, u"ERRORE!!! Dipendente "_qs + riga.nominativo + u" non inserito per i seguenti motivi: "_qs + errori);
    if (!avvertimenti.isEmpty())
        AccodaBloccoLog(log,
                        u"ATTENZIONE!!! Per il dipendente "_qs + riga.nominativo
                            + u" sono state rilevate le seguenti segnalazioni : "_qs + avvertimenti);
    return esito;
}

} // namespace vorkan::exchange
