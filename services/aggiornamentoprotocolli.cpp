/*
 * Rewrites employees' exam programme, risks and vaccinations from the protocol of their job roles.
 * Two entry points work through a list of employees: each one's old rows are deleted and the new
 * ones inserted in a unit of work of his own, run by perDipendente, which turns exceptions into a
 * reason for the result. Holders of one job role can get the department's rows as stored, while
 * merged rows come from unisci and are kept by Unioni for the run. A third entry point copies rows
 * for a single employee inside the caller's unit, tolerating single failures.
 */
#include "services/aggiornamentoprotocolli.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/myrecord.h"
#include "core/services/scadenze.h"
#include "records/company/dipstorico.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "services/protocollimansioni.h"

#include <QHash>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

// A failed step of one employee: its unit of work is rolled back.
struct ErroreDipendente : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message crosses the exception as UTF-8 and is read back with fromStdString, so accented
// letters survive.
[[noreturn]] void fallisci(const QString &motivo)
{
    throw ErroreDipendente(motivo.toStdString());
}

// Turns a refused save into an exception, so that the insert helpers need no result of their own.
// Whoever runs them decides what it costs: perDipendente rolls the employee back,
// CopiaProtocolloMansione gives up that row alone.
void salva(TMyRecord &r)
{
    if (!SalvaRecord(&r, false, false))
        fallisci(r.GetUltimoErrore());
}

// The same bridge for functions that answer with an Esito: a failed one stops the employee's
// remaining steps.
void esito(const Esito &e)
{
    if (!e.ok)
        fallisci(e.messaggio + u' ' + e.dettagli);
}

// The employee's own rows gone, in the caller's unit of work.
void cancellaProtocolloDipendente(int azienda, int dipendente, Database *db)
{
    // A table name cannot be bound as a parameter, so it comes from this fixed list, while the
    // codes are bound. Keep the list in step with the three insert helpers below: a table written
    // but not emptied here would keep the old rows beside the new ones.
    for (const char16_t *tabella : {u"DIP_PRG_SRV_SAN", u"DIP_RIS", u"DIP_VAC"})
        DatabaseOPredefinito(db)->Esegui(ComandoSql::ConParametri(
            u"DELETE FROM "_qs + QString::fromUtf16(tabella) + u" WHERE COD_AZI = ? AND COD_DIP = ?"_qs,
            {Valore(azienda), Valore(dipendente)}));
}

void inserisciEsame(int azienda, int dipendente, int esame, int scadenza, int tipoVisita, Database *db)
{
    TR_Dip_Prg_Srv_San r(tstrInsert, db);
    r.SetCOD_DIP(dipendente);
    r.SetCOD_AZI(azienda);
    r.SetCOD_ESA(esame);
    r.SetCOD_SCA(scadenza);
    r.SetTIP_VIM(tipoVisita);
    salva(r);
}

// The risk code is taken from info, so whoever fills the structure must set it too; unisci does
// this explicitly.
void inserisciRischio(int azienda, int dipendente, const TInfoRis &info, Database *db)
{
    TR_Dip_Ris r(tstrInsert, db);
    r.SetCOD_DIP(dipendente);
    r.SetCOD_AZI(azienda);
    r.SetCOD_RIS(info.codiceRischio);
    r.SetUMI_RIS(info.unitaValore);
    r.SetVAL_RIS(info.valore);
    r.SetUMI_TEM(info.unitaTempo);
    r.SetVAL_TEM(info.tempo);
    r.SetNOT_RIS(info.nota);
    salva(r);
}

void inserisciVaccino(int azienda, int dipendente, int vaccino, int obbligo, Database *db)
{
    TR_Dip_Vaccinazioni r(tstrInsert, db);
    r.SetCOD_DIP(dipendente);
    r.SetCOD_AZI(azienda);
    r.SetCOD_VAC(vaccino);
    r.SetTIP_OBB(obbligo);
    salva(r);
}

// What the merge of a department's (reparto > 0) or the job-role tables' rows gives an
// employee, with the periodicity codes found again.
struct RigheUnite {
    struct Esame {
        int esame = 0;
        int scadenza = 0;
        int tipoVisita = 0;
    };
    std::vector<Esame> esami;
    std::vector<TInfoRis> rischi;
    std::vector<std::pair<int, int>> vaccini; // vaccine code, obligation
};

// Reads and merges the three parts of the protocol and flattens them into rows ready to insert. It
// writes nothing. Any failed read throws, so a caller never receives a result with one part
// missing.
RigheUnite unisci(int reparto, const MansioniDipendente &mansioni, Database *db)
{
    ProgrammaUnito programma;
    RischiUniti rischi;
    VaccinazioniUnite vaccinazioni;
    // A positive code selects the department's tables, 0 the job role's own.
    // CambiaMansioneDipendenti relies on this when it passes 0 for a department without exams.
    if (reparto > 0) {
        esito(UnisciProgrammiReparto(reparto, mansioni, programma, db));
        esito(UnisciRischiReparto(reparto, mansioni, rischi, db));
        esito(UnisciVaccinazioniReparto(reparto, mansioni, vaccinazioni, db));
    } else {
        esito(UnisciProgrammiMansioni(mansioni, programma, db));
        esito(UnisciRischiMansioni(mansioni, rischi, db));
        esito(UnisciVaccinazioniMansioni(mansioni, vaccinazioni, db));
    }
    // The list runs parallel to programma.esami: position i holds the periodicity code of exam i.
    // The loop below indexes it without a check, so the order of the exams must not change between
    // the two.
    QList<int> scadenze;
    esito(CodiciScadenzaProgramma(programma, scadenze, db));
    RigheUnite righe;
    for (size_t i = 0; i < programma.esami.size(); ++i) {
        const EsameProgramma &e = programma.esami[i];
        righe.esami.push_back({e.esame, scadenze[qsizetype(i)], e.tipoVisita});
    }
    for (int i = 0; i < rischi.codici.size(); ++i) {
        righe.rischi.push_back(rischi.info[size_t(i)]);
        // The code comes from the parallel list of codes and replaces whatever the copied info
        // holds, because inserisciRischio reads it from there.
        righe.rischi.back().codiceRischio = rischi.codici[i];
    }
    // The merged list holds vaccines in a coded form, which has to be converted before it can be
    // stored as COD_VAC. The obligation at the same index belongs to the same vaccine.
    for (int i = 0; i < vaccinazioni.vaccini.size(); ++i)
        righe.vaccini.emplace_back(ConvertiCodiceInVaccinazione(vaccinazioni.vaccini[i]), vaccinazioni.obblighi[i]);
    return righe;
}

// Only inserts: the employee's old rows must have been deleted before, in the same unit of work.
void scriviUnione(int azienda, int dipendente, const RigheUnite &righe, Database *db)
{
    for (const RigheUnite::Esame &e : righe.esami)
        inserisciEsame(azienda, dipendente, e.esame, e.scadenza, e.tipoVisita, db);
    for (const TInfoRis &r : righe.rischi)
        inserisciRischio(azienda, dipendente, r, db);
    for (const auto &[vaccino, obbligo] : righe.vaccini)
        inserisciVaccino(azienda, dipendente, vaccino, obbligo, db);
}

// The merges of one run by level and job roles, read once: every employee who holds the
// same job roles gets the same rows. A merge that fails is read again for the next one.
class Unioni
{
public:
    // The reference stays valid while this object lives, since a std::map does not move its
    // elements when others are added.
    const RigheUnite &Di(int reparto, const MansioniDipendente &mansioni, Database *db)
    {
        const auto chiave = std::pair(reparto, mansioni);
        auto it = m_lette.find(chiave);
        if (it == m_lette.end())
            it = m_lette.emplace(chiave, unisci(reparto, mansioni, db)).first;
        return it->second;
    }

private:
    std::map<std::pair<int, MansioniDipendente>, RigheUnite> m_lette;
};

// The department's stored rows of one job role.
struct RigheMansione {
    std::unique_ptr<TRL_Rep_Man_Prg_Srv_San> programma;
    std::unique_ptr<TRL_Rep_Man_Ris> rischi;
    std::unique_ptr<TRL_Rep_Man_Vac> vaccinazioni;
};

// Loads one of the department's lists for the job role. The filter type must be the one that
// belongs to the list type.
template<class L, class F> std::unique_ptr<L> caricaRighe(int reparto, int mansione, Database *db)
{
    auto lista = std::make_unique<L>(db);
    F filtro;
    filtro.SetCOD_REP(reparto);
    filtro.SetCOD_MAN(mansione);
    // Carica gives false also when there are no rows, so only an error text counts as a failure.
    // An empty list is a valid result: the department simply has nothing of that kind for the job
    // role.
    if (!lista->Carica(filtro, false) && !lista->GetUltimoErrore().isEmpty())
        throw ErroreDipendente(lista->GetUltimoErrore().toStdString());
    return lista;
}

RigheMansione caricaRigheMansione(int reparto, int mansione, Database *db)
{
    return {caricaRighe<TRL_Rep_Man_Prg_Srv_San, TFiltroRepManPrgSrvSan>(reparto, mansione, db),
            caricaRighe<TRL_Rep_Man_Ris, TFiltroRepManRis>(reparto, mansione, db),
            caricaRighe<TRL_Rep_Man_Vac, TFiltroRepManVac>(reparto, mansione, db)};
}

// A department row of the job role with what its visits need, read once for the run.
struct EsameReparto {
    // Not owned: it points into the loaded programme list, which must outlive this structure.
    TR_Rep_Man_Prg_Srv_San *riga = nullptr;
    int mesi = 0;        // of its periodicity
    QString descrizione; // of its exam
};

// The latest visit of the exam brought to the periodicity; its report line, or empty
// when it needed no change.
QString allineaUltimaVisita(int azienda, const TR_Dipendente &dipendente, const EsameReparto &esame, Database *db)
{
    const TR_Rep_Man_Prg_Srv_San &riga = *esame.riga;
    // Only the visit with the latest date is considered; older visits of the same exam keep their
    // periodicity and deadline.
    const fb::ResultSet visite = db->Seleziona(ComandoSql::ConParametri(
        u"SELECT FIRST 1 COD_VIS, COD_SCA, DAT_VIS FROM VISITE WHERE COD_AZI = ? AND COD_DIP = ? AND COD_ESA = ?"
        " ORDER BY DAT_VIS DESC"_qs,
        {Valore(azienda), Valore(dipendente.GetCOD_DIP()), Valore(riga.GetCOD_ESA())}));
    if (visite.ContaRighe() == 0)
        return {};
    const Riga v(&visite, 0);
    // The comparison is on the periodicity code alone. When it already matches, the stored
    // deadline is left as it is and no report line is made.
    if (v.Campo(u"COD_SCA"_qs).toInt() == riga.GetCOD_SCA())
        return {};
    const Valore codice = v.Campo(u"COD_VIS"_qs);
    // Without months of its own the periodicity cannot move the deadline: it stays.
    if (esame.mesi > 0) {
        // The deadline counts from the day of the visit, not from the day of this run, so it may
        // already lie in the past.
        const QDate scadenza = CalcolaDataScadenza(v.Campo(u"DAT_VIS"_qs).toDate(), esame.mesi);
        db->Esegui(ComandoSql::ConParametri(
            u"UPDATE VISITE SET COD_SCA = ?, DAT_SCAD = ? WHERE COD_VIS = ? AND COD_AZI = ?"_qs,
            {Valore(riga.GetCOD_SCA()), Valore(scadenza), codice, Valore(azienda)}));
        return dipendente.GetNOM_DIP() + u" Aggiornata periodicità e data scadenza "_qs + esame.descrizione;
    }
    db->Esegui(ComandoSql::ConParametri(u"UPDATE VISITE SET COD_SCA = ? WHERE COD_VIS = ? AND COD_AZI = ?"_qs,
                                        {Valore(riga.GetCOD_SCA()), codice, Valore(azienda)}));
    return dipendente.GetNOM_DIP() + u" Aggiornata periodicità (scadenza non ricalcolata) "_qs + esame.descrizione;
}

// Runs one employee's writes in a unit of work of its own: nothing when committed, else
// the reason it was rolled back.
template<class F> std::optional<QString> perDipendente(Database *db, F scrivi)
{
    // The unit is opened before scrivi runs, so everything scrivi writes on this database belongs
    // to it. Exceptions other than the two caught below pass on to the caller.
    UnitOfWork unita(db);
    QString motivo;
    try {
        scrivi();
        // A unit that has already failed is not committed even though scrivi returned normally;
        // its own error becomes the reason.
        if (!unita.Fallita() && unita.Commit())
            return std::nullopt;
        motivo = unita.Errore();
    } catch (const ErroreDipendente &e) {
        motivo = QString::fromStdString(e.what());
    } catch (const fb::Error &e) {
        motivo = e.messaggio();
    }
    // Reached by every path that did not commit, whether the failure was thrown, recorded in the
    // unit or raised by the commit.
    unita.Rollback();
    return motivo;
}

} // namespace

EsitoCopiaProtocollo CopiaProtocolloDipendentiReparto(int azienda, int reparto, int mansione, const QDate &oggi,
                                                      Database *db)
{
    EsitoCopiaProtocollo risultato;
    Database *base = DatabaseOPredefinito(db);
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_REP(reparto);
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    // With no department the load is skipped and no error is set, so the result is empty without a
    // failure. A department without employees ends the same way; a failed load adds its reason.
    if (reparto <= 0 || !dipendenti.Carica(filtro, u"NOM_DIP"_qs, false)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            risultato.falliti << dipendenti.GetUltimoErrore();
        return risultato;
    }
    // Gives one history row per employee in the order of the list; the loop pairs them by index,
    // so the list must not be reordered after this.
    if (!dipendenti.CaricaStoriciAllaData(oggi, storici)) {
        risultato.falliti << dipendenti.GetUltimoErrore();
        return risultato;
    }
    RigheMansione righe;
    try {
        // Read before any employee is touched: if the protocol cannot be read, nobody has lost his
        // old rows.
        righe = caricaRigheMansione(reparto, mansione, db);
    } catch (const ErroreDipendente &e) {
        risultato.falliti << QString::fromStdString(e.what());
        return risultato;
    }
    std::vector<EsameReparto> esami;
    for (int r = 0; r < righe.programma->Conta(); ++r) {
        TR_Rep_Man_Prg_Srv_San *p = righe.programma->Elemento(r);
        // The months and the description are resolved here once per exam instead of once per
        // employee. An exam that cannot be found gives an empty description, which affects only
        // the report line.
        esami.push_back(
            {p, GetMesiScadenza(p->GetCOD_SCA(), base), p->GetEsame() ? p->GetEsame()->GetDESCRIZ() : QString()});
    }
    Unioni unioni;
    QHash<int, QString> stati; // descriptions of the employee states met, by code
    // Counts everyone in the department, including those the loop passes over as not in service or
    // without the job role.
    risultato.dipendenti = dipendenti.Conta();
    GetAvanzamento().Apri(dipendenti.Conta(), u"Copia protocollo, rischi, vaccinazioni in corso"_qs);
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        TR_Dipendente &d = *dipendenti.Elemento(i);
        const TR_Dip_Storico &h = *storici[size_t(i)];
        const MansioniDipendente mansioni{h.GetMANSION(), h.GetMANSION1(), h.GetMANSION2()};
        auto stato = stati.constFind(d.GetSTATO());
        // Each state code is resolved the first time it is met; later employees with the same
        // state reuse the text.
        if (stato == stati.cend())
            stato = stati.insert(d.GetSTATO(), d.GetStatoDipendente()->GetDESCRIZ());
        const bool attivo = d.IsAttivoAllaData(oggi, true, *stato);
        // The second job role decides which case applies, so the two flags can never both be true.
        // With job role 7 asked for, an employee holding 4, 7 and 0 gets the merge of his roles,
        // one holding 7, 0 and 0 gets the stored rows, and one holding 4, 0 and 0 is left alone.
        const bool piuMansioni = h.GetMANSION1() != 0
            && (mansione == mansioni[0] || mansione == mansioni[1] || mansione == mansioni[2]);
        const bool unaMansione = h.GetMANSION1() == 0 && h.GetMANSION() == mansione;
        if (attivo && (piuMansioni || unaMansione)) {
            // Collected apart from the result and added only after the commit, so the report never
            // names a visit whose change was rolled back.
            QStringList righeRapporto;
            const std::optional<QString> motivo = perDipendente(base, [&] {
                // Deleting and inserting share the unit, so a failed insert brings the old rows
                // back.
                cancellaProtocolloDipendente(d.GetCOD_AZI(), d.GetCOD_DIP(), db);
                if (piuMansioni) {
                    scriviUnione(d.GetCOD_AZI(), d.GetCOD_DIP(), unioni.Di(reparto, mansioni, db), db);
                    // Leaves the lambda only; perDipendente then commits. The visits are not
                    // aligned on this path.
                    return;
                }
                for (const EsameReparto &e : esami) {
                    const TR_Rep_Man_Prg_Srv_San &p = *e.riga;
                    inserisciEsame(p.GetCOD_AZI(), d.GetCOD_DIP(), p.GetCOD_ESA(), p.GetCOD_SCA(), p.GetTIP_VIM(), db);
                    const QString riga = allineaUltimaVisita(azienda, d, e, base);
                    if (!riga.isEmpty())
                        righeRapporto << riga;
                }
                for (int r = 0; r < righe.rischi->Conta(); ++r) {
                    const TR_Rep_Man_Ris &x = *righe.rischi->Elemento(r);
                    inserisciRischio(x.GetCOD_AZI(), d.GetCOD_DIP(),
                                     {x.GetCOD_RIS(), x.GetUMI_RIS(), x.GetVAL_RIS(), x.GetUMI_TEM(), x.GetVAL_TEM(),
                                      x.GetNOT_RIS()},
                                     db);
                }
                for (int r = 0; r < righe.vaccinazioni->Conta(); ++r) {
                    const TR_Rep_Man_Vac &x = *righe.vaccinazioni->Elemento(r);
                    inserisciVaccino(x.GetCOD_AZI(), d.GetCOD_DIP(), x.GetCOD_VAC(), x.GetTIP_OBB(), db);
                }
            });
            // A rolled-back employee changed no visit.
            if (motivo)
                risultato.falliti << d.GetNOM_DIP() + u": "_qs + *motivo;
            else
                risultato.rapporto << righeRapporto;
        }
        // Advances also for employees passed over, so the progress reaches the total it was opened
        // with.
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    return risultato;
}

// Nothing is deleted first: the rows are added to whatever the employee has, which suits one just
// created. No commit happens here either; that is left to the caller's unit.
QStringList CopiaProtocolloMansione(int dipendente, int mansione, int reparto, Database *db)
{
    RigheMansione righe;
    try {
        righe = caricaRigheMansione(reparto, mansione, db);
    } catch (const ErroreDipendente &e) {
        return {u"Impossibile leggere il protocollo del reparto : "_qs + QString::fromStdString(e.what())};
    }
    // Each row on its own: one that fails leaves the unit and the other rows in place, and
    // is named with its reason.
    TolleranzaErrori tolleranza(DatabaseOPredefinito(db));
    QStringList falliti;
    // Both kinds of exception are caught for each row, so one failure cannot stop the loops below.
    // The text names the row first and then gives the reason.
    const auto tollerata = [&falliti](const QString &riga, auto &&scrivi) {
        try {
            scrivi();
        } catch (const ErroreDipendente &e) {
            falliti << riga + u" : "_qs + QString::fromStdString(e.what());
        } catch (const fb::Error &e) {
            falliti << riga + u" : "_qs + e.messaggio();
        }
    };
    for (int r = 0; r < righe.programma->Conta(); ++r) {
        TR_Rep_Man_Prg_Srv_San &p = *righe.programma->Elemento(r);
        tollerata(RigaRepartoNonScritta(p), [&] {
            inserisciEsame(p.GetCOD_AZI(), dipendente, p.GetCOD_ESA(), p.GetCOD_SCA(), p.GetTIP_VIM(), db);
        });
    }
    for (int r = 0; r < righe.rischi->Conta(); ++r) {
        TR_Rep_Man_Ris &x = *righe.rischi->Elemento(r);
        tollerata(RigaRepartoNonScritta(x), [&] {
            inserisciRischio(x.GetCOD_AZI(), dipendente,
                             {x.GetCOD_RIS(), x.GetUMI_RIS(), x.GetVAL_RIS(), x.GetUMI_TEM(), x.GetVAL_TEM(),
                              x.GetNOT_RIS()},
                             db);
        });
    }
    for (int r = 0; r < righe.vaccinazioni->Conta(); ++r) {
        const TR_Rep_Man_Vac &x = *righe.vaccinazioni->Elemento(r);
        tollerata(RigaRepartoNonScritta(x),
                  [&] { inserisciVaccino(x.GetCOD_AZI(), dipendente, x.GetCOD_VAC(), x.GetTIP_OBB(), db); });
    }
    return falliti;
}

int ContaProtocolloMansione(int reparto, int mansione, Database *db)
{
    try {
        Database *base = DatabaseOPredefinito(db);
        // RDB$DATABASE is Firebird's one-row system table, so the query always gives a single row
        // to read. The sum covers both sources: 5 department rows and 3 of the job role give 8.
        const fb::ResultSet r = base->Seleziona(ComandoSql::ConParametri(
            u"SELECT (SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = ? AND COD_MAN = ?)"
            " + (SELECT COUNT(*) FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = ?) AS RIGHE FROM RDB$DATABASE"_qs,
            {Valore(reparto), Valore(mansione), Valore(mansione)}));
        return Riga(&r, 0).Campo(u"RIGHE"_qs).toInt();
    } catch (const fb::Error &) {
        // Distinct from 0, which means that the protocol was read and has no rows.
        return -1;
    }
}

EsitoCambioMansione CambiaMansioneDipendenti(const RichiestaCambioMansione &richiesta, Database *db)
{
    EsitoCambioMansione risultato;
    Database *base = DatabaseOPredefinito(db);
    const int azienda = richiesta.azienda;
    // The new job role stands alone here, with no second or third, so every employee of the
    // request shares one merge.
    const MansioniDipendente mansioni{richiesta.mansione, 0, 0};
    // The level is chosen by the protocol alone: a department with exams for the job role
    // gives its risks and vaccinations even when it has none. Read once, by the first
    // employee that needs it.
    std::optional<int> livello;
    Unioni unioni;
    GetAvanzamento().Apri(int(richiesta.dipendenti.size()), {});
    for (const int codice : richiesta.dipendenti) {
        TFiltroDipendente filtro;
        filtro.SetCodice(codice);
        // The same filter serves the history and the name, so an employee is found only within the
        // company of the request.
        filtro.SetCOD_AZI(azienda);
        // The name only tells the employee in the results.
        const auto nome = [&] {
            TRL_Dipendente trovato(db);
            // Falls back to the code when the record cannot be read, so the result line still
            // identifies the employee. The query runs only for those who are reported.
            return trovato.Carica(filtro, {}, true) ? trovato.Elemento(0)->GetNOM_DIP() : QString::number(codice);
        };
        TRL_Dip_Storico storico(db);
        // An employee with no history at all is not an error: he goes on and gets his first row
        // below.
        if (!storico.Carica(filtro, false) && !storico.GetUltimoErrore().isEmpty()) {
            risultato.falliti << nome() + u": "_qs + storico.GetUltimoErrore();
            GetAvanzamento().Aggiorna(1);
            continue;
        }
        bool giaPresente = false;
        for (int i = 0; i < storico.Conta(); ++i)
            giaPresente = giaPresente || storico.Elemento(i)->GetDAT_STO() == richiesta.data;
        // A second row of that day would fail: the employee keeps what he has.
        if (giaPresente) {
            risultato.giaPresenti << nome();
            GetAvanzamento().Aggiorna(1);
            continue;
        }
        const std::optional<QString> motivo = perDipendente(base, [&] {
            TR_Dip_Storico nuovo(tstrInsert, db);
            // The copy comes before the setters, so that company, employee, date and job role of
            // the request prevail while the other fields carry over from the earlier row. Without
            // history the record starts blank.
            if (storico.Conta() > 0)
                nuovo.CreaCopia(*storico.Elemento(0));
            nuovo.SetCOD_AZI(azienda);
            nuovo.SetCOD_DIP(codice);
            nuovo.SetDAT_STO(richiesta.data);
            nuovo.SetMANSION(richiesta.mansione);
            salva(nuovo);
            // Only the history row is written in this case, and it is still committed.
            if (!richiesta.cambiaProtocollo)
                return;
            cancellaProtocolloDipendente(azienda, codice, db);
            // Decided inside the employee's unit: if the read throws, his deletion is rolled back,
            // livello stays empty and the next employee decides again.
            if (!livello) {
                ProgrammaUnito reparto;
                esito(UnisciProgrammiReparto(richiesta.reparto, mansioni, reparto, db));
                // For department 12 with two exams for the job role the level is 12; with none it
                // is 0, and unisci turns to the job role's tables.
                livello = reparto.esami.empty() ? 0 : richiesta.reparto;
            }
            scriviUnione(azienda, codice, unioni.Di(*livello, mansioni, db), db);
        });
        // Successful changes leave no trace in the result: an employee in neither list was
        // changed.
        if (motivo)
            risultato.falliti << nome() + u": "_qs + *motivo;
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    return risultato;
}

} // namespace vorkan::services
