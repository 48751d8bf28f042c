/*
 * Reads, writes, merges and copies the default protocol of a job role, kept in three tables:
 * exams, risks and vaccinations. Writing goes from ScriviProtocolloMansione through
 * ScriviRigheMansione, which builds the new records for one table, to the template scrivi, which
 * drops repeated keys and stores the rest in a unit of work. UnisciProtocolliMansioni gathers
 * several job roles into the same structure that the writers take, without storing it.
 * CopiaRigheRepartoInMansione goes its own way and saves record by record, to be able to name the
 * rows that were refused.
 */
#include "services/protocollimansioni.h"

#include "core/base/conversioni.h"
#include "core/db/database.h"
#include "records/company/campi.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "services/protocolli.h"

#include <memory>
#include <vector>

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

const QString kErroreLetturaProtocollo = u"Impossibile leggere il protocollo della mansione."_qs;
const QString kErroreScrittura = u"Impossibile memorizzare il protocollo della mansione."_qs;

// A false from CaricaPerMansione is a failure here even when the list holds no error text.
template<class L> Esito carica(L &lista, int mansione)
{
    if (!CaricaPerMansione(lista, mansione))
        return Esito::fallito(kErroreLetturaProtocollo, lista.GetUltimoErrore());
    return Esito::riuscito();
}

// The last kind leaves the switch and is answered by the final return, so that every path gives a
// name. MansioniConRighe puts that name into its query.
QString tabella(TipoRigheMansione tipo)
{
    switch (tipo) {
    case TipoRigheMansione::Esami:
        return QString::fromUtf16(TR_Mansioni_Esami_Scadenze::Tabella);
    case TipoRigheMansione::Rischi:
        return QString::fromUtf16(TR_Mansioni_Rischi::Tabella);
    case TipoRigheMansione::Vaccinazioni:
        break;
    }
    return QString::fromUtf16(TR_Mansioni_Vaccinazioni::Tabella);
}

// These overloads tell scrivi which code makes a row unique within a job role. Visit kind,
// periodicity and obligation are no part of it, so a row that differs only in those counts as a
// repeat.
int chiave(const TR_Mansioni_Esami_Scadenze &r) { return r.GetCOD_ESA(); }
int chiave(const TR_Mansioni_Rischi &r) { return r.GetCOD_RIS(); }
int chiave(const TR_Mansioni_Vaccinazioni &r) { return r.GetCOD_VAC(); }

// The new rows written for the job role in one unit of work, those whose key is taken left out.
template<class L, class R>
Esito scrivi(int mansione, const std::vector<std::unique_ptr<R>> &nuove, bool sostituisci, Database *db)
{
    UnitOfWork unita(db);
    L lista(db);
    // Read in the unit's transaction, so that the keys held are those the inserts meet.
    QSet<int> chiavi;
    // When replacing, the set starts empty, because the old rows are about to be deleted and their
    // keys must not hold back the new ones.
    if (!sostituisci) {
        if (!CaricaPerMansione(lista, mansione))
            return Esito::fallito(kErroreLetturaProtocollo, lista.GetUltimoErrore());
        for (int i = 0; i < lista.Conta(); ++i)
            chiavi.insert(chiave(*lista.Elemento(i)));
    }
    std::vector<R *> daScrivere;
    for (const auto &r : nuove)
        if (!chiavi.contains(chiave(*r))) {
            // The key is taken at once, so repeats inside nuove are dropped too. With 3 and 5
            // stored and 5, 7, 7 to add, a single row 7 is written; when replacing, 5 and one 7
            // are.
            chiavi.insert(chiave(*r));
            // Plain pointers: nuove stays the owner and has to outlive the writing below.
            daScrivere.push_back(r.get());
        }
    // Only the job role is set, so the deletion covers all its rows in this list's table.
    typename R::Filtro filtro;
    filtro.SetCOD_MAN(mansione);
    QString errore;
    const bool scritte = SostituisciRighe(
        lista.GetDatabase(),
        [&](QString &motivo) {
            // Adding deletes nothing, as the test stops at its first part. When replacing, a
            // deletion that answers false without an error text is accepted as well: there was
            // nothing to remove.
            if (!sostituisci || lista.CancellaPerFiltro(filtro) || lista.GetUltimoErrore().isEmpty())
                return true;
            motivo = lista.GetUltimoErrore();
            return false;
        },
        daScrivere, errore);
    if (scritte && unita.Commit())
        return Esito::riuscito();
    // With the rows written, it was the commit that failed and the unit holds the reason;
    // otherwise errore is left as SostituisciRighe set it.
    if (scritte)
        errore = unita.Errore();
    unita.Rollback();
    return Esito::fallito(kErroreScrittura, errore);
}

} // namespace

Esito MansioniConProtocollo(QSet<int> &mansioni, Database *db)
{
    // A set, so a job role with both exams and risks is counted once. It is filled table by table
    // and is complete only on success.
    mansioni.clear();
    for (const TipoRigheMansione tipo :
         {TipoRigheMansione::Esami, TipoRigheMansione::Rischi, TipoRigheMansione::Vaccinazioni}) {
        QList<int> codici;
        if (const Esito e = MansioniConRighe(tipo, codici, db); !e.ok)
            return e;
        for (const int c : codici)
            mansioni.insert(c);
    }
    return Esito::riuscito();
}

Esito MansioniConRighe(TipoRigheMansione tipo, QList<int> &mansioni, Database *db)
{
    mansioni.clear();
    try {
        // A table name cannot be passed as a query parameter, so it is joined to the text; it
        // comes from the fixed names in tabella.
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(u"SELECT DISTINCT COD_MAN FROM "_qs
                                                                     + tabella(tipo));
        for (int r = 0; r < rs.ContaRighe(); ++r)
            mansioni.append(rs.valore(r, 0).toInt());
    } catch (const fb::Error &e) {
        return Esito::fallito(kErroreLetturaProtocollo, e.messaggio());
    }
    return Esito::riuscito();
}

Esito CaricaProtocolloMansione(int mansione, RigheProtocolloMansione &righe, Database *db)
{
    righe = {};
    TRL_Mansioni_Esami_Scadenza esami(db);
    TRL_Mansioni_Rischi rischi(db);
    TRL_Mansioni_Vaccinazioni vaccini(db);
    // The braces run all three loads before the loop looks at the first outcome. The first failure
    // in this order is returned, and righe is still empty then.
    for (const Esito &e : {carica(esami, mansione), carica(rischi, mansione), carica(vaccini, mansione)})
        if (!e.ok)
            return e;
    for (int i = 0; i < esami.Conta(); ++i)
        righe.esami.append(
            {esami.Elemento(i)->GetCOD_ESA(), esami.Elemento(i)->GetCOD_SCA(), esami.Elemento(i)->GetTIP_VIM()});
    for (int i = 0; i < rischi.Conta(); ++i)
        righe.rischi.append(rischi.Elemento(i)->GetCOD_RIS());
    for (int i = 0; i < vaccini.Conta(); ++i)
        righe.vaccinazioni.append({vaccini.Elemento(i)->GetCOD_VAC(), vaccini.Elemento(i)->GetTIP_OBB()});
    return Esito::riuscito();
}

Esito ScriviProtocolloMansione(int mansione, const RigheProtocolloMansione &righe, Database *db)
{
    if (mansione <= 0)
        return Esito::fallito(u"Mansione non valorizzata"_qs);
    // The three tables of the job role together, or none of them.
    UnitOfWork unita(db);
    for (const TipoRigheMansione tipo :
         {TipoRigheMansione::Esami, TipoRigheMansione::Rischi, TipoRigheMansione::Vaccinazioni})
        if (const Esito e = ScriviRigheMansione(mansione, tipo, righe, true, db); !e.ok) {
            // Each call opens a unit of its own inside this one, so a failure at the vaccinations
            // needs this outer rollback to take back the exams and risks already written.
            unita.Rollback();
            return e;
        }
    if (unita.Commit())
        return Esito::riuscito();
    return Esito::fallito(kErroreScrittura, unita.Errore());
}

Esito ScriviRigheMansione(int mansione, TipoRigheMansione tipo, const RigheProtocolloMansione &righe, bool sostituisci,
                          Database *db)
{
    if (mansione <= 0)
        return Esito::fallito(u"Mansione non valorizzata"_qs);
    // Only the list of righe that matches tipo is read; the other two are ignored. The records are
    // created for insertion and stay owned by nuove until scrivi has returned.
    switch (tipo) {
    case TipoRigheMansione::Esami: {
        std::vector<std::unique_ptr<TR_Mansioni_Esami_Scadenze>> nuove;
        for (const auto &e : righe.esami) {
            auto r = std::make_unique<TR_Mansioni_Esami_Scadenze>(tstrInsert, db);
            r->SetCOD_MAN(mansione);
            r->SetCOD_ESA(e.esame);
            r->SetCOD_SCA(e.scadenza);
            r->SetTIP_VIM(e.tipoVisita);
            nuove.push_back(std::move(r));
        }
        return scrivi<TRL_Mansioni_Esami_Scadenza>(mansione, nuove, sostituisci, db);
    }
    case TipoRigheMansione::Rischi: {
        std::vector<std::unique_ptr<TR_Mansioni_Rischi>> nuove;
        for (const int c : righe.rischi) {
            auto r = std::make_unique<TR_Mansioni_Rischi>(tstrInsert, db);
            r->SetCOD_MAN(mansione);
            r->SetCOD_RIS(c);
            nuove.push_back(std::move(r));
        }
        return scrivi<TRL_Mansioni_Rischi>(mansione, nuove, sostituisci, db);
    }
    // Handled after the switch, so that the function ends in a return for every value.
    case TipoRigheMansione::Vaccinazioni:
        break;
    }
    std::vector<std::unique_ptr<TR_Mansioni_Vaccinazioni>> nuove;
    for (const auto &[vaccino, obbligo] : righe.vaccinazioni) {
        auto r = std::make_unique<TR_Mansioni_Vaccinazioni>(tstrInsert, db);
        r->SetCOD_MAN(mansione);
        r->SetCOD_VAC(vaccino);
        r->SetTIP_OBB(obbligo);
        nuove.push_back(std::move(r));
    }
    return scrivi<TRL_Mansioni_Vaccinazioni>(mansione, nuove, sostituisci, db);
}

Esito UnisciProtocolliMansioni(const QList<int> &sorgenti, RigheProtocolloMansione &unione, Database *db)
{
    unione = {};
    ProgrammaUnito programma;
    RischiUniti rischi;
    VaccinazioniUnite vaccinazioni;
    // A view on the list's own data, without a copy: it holds as long as sorgenti is not changed.
    const std::span<const int> codici(sorgenti.constData(), size_t(sorgenti.size()));
    // As in CaricaProtocolloMansione, the three merges have all run before the first outcome is
    // tested. unione is filled only after every read has succeeded.
    for (const Esito &e : {UnisciProgrammiMansioni(codici, programma, db), UnisciRischiMansioni(codici, rischi, db),
                           UnisciVaccinazioniMansioni(codici, vaccinazioni, db)})
        if (!e.ok)
            return e;
    QList<int> scadenze;
    if (Esito e = CodiciScadenzaProgramma(programma, scadenze, db); !e)
        return e;
    // The codes stand at the same index as the exams. The visit kind is set to 0 for every exam,
    // whatever the merge kept in tipoVisita.
    for (size_t i = 0; i < programma.esami.size(); ++i)
        unione.esami.append({programma.esami[i].esame, scadenze[qsizetype(i)], 0});
    unione.rischi = rischi.codici;
    // The merge holds vaccines as stored letters, while the protocol rows take the numeric code,
    // so each one is converted back.
    for (int i = 0; i < vaccinazioni.vaccini.size(); ++i)
        unione.vaccinazioni.append({ConvertiCodiceInVaccinazione(vaccinazioni.vaccini[i]), vaccinazioni.obblighi[i]});
    return Esito::riuscito();
}

// The overloads let each copy loop describe its refused row by type. An exam "Audiometria" with
// periodicity "Annuale" gives "Errore in inserimento esame Audiometria - Annuale".
QString RigaRepartoNonScritta(records::TR_Rep_Man_Prg_Srv_San &riga)
{
    return u"Errore in inserimento esame "_qs + riga.GetEsame()->GetDESCRIZ() + u" - "_qs
        + riga.GetScadenza()->GetDESCRIZ();
}

QString RigaRepartoNonScritta(records::TR_Rep_Man_Ris &riga)
{
    return u"Errore in inserimento richio "_qs + riga.GetRischio()->GetDESCRIZ();
}

QString RigaRepartoNonScritta(const records::TR_Rep_Man_Vac &) { return u"Errore in inserimento vaccinazione"_qs; }

// Adds the department rows of one job role to its defaults. Nothing is deleted or compared
// beforehand, so a row that the table does not accept ends up among the errors.
core::Esito CopiaRigheRepartoInMansione(int mansione, const records::TRL_Rep_Man_Prg_Srv_San &programma,
                                        const records::TRL_Rep_Man_Ris &rischi,
                                        const records::TRL_Rep_Man_Vac &vaccinazioni, core::Database *db)
{
    QStringList errori;
    UnitOfWork unita(db);
    {
        // A refused row is undone alone, so that every one is named; any of them then gives
        // up the whole copy, which can be made again once the cause is mended.
        TolleranzaErrori tolleranza(DatabaseOPredefinito(db));
        for (int i = 0; i < programma.Conta(); ++i) {
            records::TR_Rep_Man_Prg_Srv_San &p = *programma.Elemento(i);
            // The lists may hold rows of other job roles, which are passed over without an error.
            if (p.GetCOD_MAN() != mansione)
                continue;
            records::TR_Mansioni_Esami_Scadenze r(core::tstrInsert, db);
            r.SetCOD_MAN(mansione);
            r.SetCOD_ESA(p.GetCOD_ESA());
            r.SetCOD_SCA(p.GetCOD_SCA());
            r.SetTIP_VIM(p.GetTIP_VIM());
            // The loop goes on after a refusal, to collect the names of all the refused rows in
            // one run.
            if (!core::SalvaRecord(&r, false, false))
                errori << RigaRepartoNonScritta(p);
        }
        for (int i = 0; i < rischi.Conta(); ++i) {
            records::TR_Rep_Man_Ris &x = *rischi.Elemento(i);
            if (x.GetCOD_MAN() != mansione)
                continue;
            records::TR_Mansioni_Rischi r(core::tstrInsert, db);
            r.SetCOD_MAN(mansione);
            r.SetCOD_RIS(x.GetCOD_RIS());
            if (!core::SalvaRecord(&r, false, false))
                errori << RigaRepartoNonScritta(x);
        }
        for (int i = 0; i < vaccinazioni.Conta(); ++i) {
            const records::TR_Rep_Man_Vac &x = *vaccinazioni.Elemento(i);
            if (x.GetCOD_MAN() != mansione)
                continue;
            records::TR_Mansioni_Vaccinazioni r(core::tstrInsert, db);
            r.SetCOD_MAN(mansione);
            r.SetCOD_VAC(x.GetCOD_VAC());
            r.SetTIP_OBB(x.GetTIP_OBB());
            if (!core::SalvaRecord(&r, false, false))
                errori << RigaRepartoNonScritta(x);
        }
    }
    // Reached with the tolerance for errors already ended by the block above. One refused row is
    // enough to skip the commit.
    if (errori.isEmpty() && unita.Commit())
        return core::Esito::riuscito();
    // No row was refused, so the commit itself failed and its message becomes the only detail.
    if (errori.isEmpty())
        errori << unita.Errore();
    unita.Rollback();
    return core::Esito::fallito(u"Copia in Utilità eseguita con ERRORI."_qs, errori.join(u"\r\n"_qs));
}

} // namespace vorkan::services
