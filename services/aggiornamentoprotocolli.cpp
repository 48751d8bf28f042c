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

#include <memory>
#include <stdexcept>
#include <vector>

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

// A failed step of one employee: its unit of work is rolled back.
struct ErroreDipendente : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fallisci(const QString &motivo)
{
    throw ErroreDipendente(motivo.toStdString());
}

void salva(TMyRecord &r)
{
    if (!SalvaRecord(&r, false, false))
        fallisci(r.GetUltimoErrore());
}

void esito(const Esito &e)
{
    if (!e.ok)
        fallisci(e.messaggio + u' ' + e.dettagli);
}

// The employee's own rows gone; "none found" is no failure.
void cancellaProtocolloDipendente(int azienda, int dipendente, Database *db)
{
    TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    filtro.SetCOD_AZI(azienda);
    // Loaded first: the list's own delete gives up its unit, and so ours, when none are found.
    auto cancella = [&](auto &&lista) {
        if (!lista.CaricaPerDipendente(filtro, false)) {
            if (!lista.GetUltimoErrore().isEmpty())
                fallisci(lista.GetUltimoErrore());
            return;
        }
        for (int i = 0; i < lista.Conta(); ++i) {
            auto *r = lista.Elemento(i);
            r->SetStato(tstrDelete);
            salva(*r);
        }
    };
    cancella(TRL_Dip_Prg_Srv_San(db));
    cancella(TRL_Dip_Ris(db));
    cancella(TRL_Dip_Vaccinazioni(db));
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

// The merged rows of a department (reparto > 0) or of the job-role tables.
void scriviUnione(int azienda, int dipendente, int reparto, const MansioniDipendente &mansioni, Database *db)
{
    ProgrammaUnito programma;
    RischiUniti rischi;
    VaccinazioniUnite vaccinazioni;
    if (reparto > 0) {
        esito(UnisciProgrammiReparto(reparto, mansioni, programma, db));
        esito(UnisciRischiReparto(reparto, mansioni, rischi, db));
        esito(UnisciVaccinazioniReparto(reparto, mansioni, vaccinazioni, db));
    } else {
        esito(UnisciProgrammiMansioni(mansioni, programma, db));
        esito(UnisciRischiMansioni(mansioni, rischi, db));
        esito(UnisciVaccinazioniMansioni(mansioni, vaccinazioni, db));
    }
    for (const EsameProgramma &e : programma.esami)
        inserisciEsame(azienda, dipendente, e.esame, CodiceScadenzaProgramma(e, db), e.tipoVisita, db);
    for (int i = 0; i < rischi.codici.size(); ++i) {
        TInfoRis info = rischi.info[i];
        info.codiceRischio = rischi.codici[i];
        inserisciRischio(azienda, dipendente, info, db);
    }
    for (int i = 0; i < vaccinazioni.vaccini.size(); ++i)
        inserisciVaccino(azienda, dipendente, ConvertiCodiceInVaccinazione(vaccinazioni.vaccini[i]),
                         vaccinazioni.obblighi[i], db);
}

// The department's stored rows of one job role.
struct RigheMansione {
    std::unique_ptr<TRL_Rep_Man_Prg_Srv_San> programma;
    std::unique_ptr<TRL_Rep_Man_Ris> rischi;
    std::unique_ptr<TRL_Rep_Man_Vac> vaccinazioni;
};

template<class L, class F> std::unique_ptr<L> caricaRighe(int reparto, int mansione, Database *db)
{
    auto lista = std::make_unique<L>(db);
    F filtro;
    filtro.SetCOD_REP(reparto);
    filtro.SetCOD_MAN(mansione);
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

// The latest visit of the exam brought to the periodicity; its report line, or empty
// when it needed no change.
QString allineaUltimaVisita(int azienda, const TR_Dipendente &dipendente, TR_Rep_Man_Prg_Srv_San &riga,
                            Database *db)
{
    const fb::ResultSet visite = db->Seleziona(ComandoSql::ConParametri(
        u"SELECT FIRST 1 COD_VIS, COD_SCA, DAT_VIS FROM VISITE WHERE COD_AZI = ? AND COD_DIP = ? AND COD_ESA = ?"
        " ORDER BY DAT_VIS DESC"_qs,
        {Valore(azienda), Valore(dipendente.GetCOD_DIP()), Valore(riga.GetCOD_ESA())}));
    if (visite.ContaRighe() == 0)
        return {};
    const Riga v(&visite, 0);
    if (v.Campo(u"COD_SCA"_qs).toInt() == riga.GetCOD_SCA())
        return {};
    const int mesi = GetMesiScadenza(riga.GetCOD_SCA(), db);
    const QString esame = riga.GetEsame() ? riga.GetEsame()->GetDESCRIZ() : QString();
    const Valore codice = v.Campo(u"COD_VIS"_qs);
    // Without months of its own the periodicity cannot move the deadline: it stays.
    if (mesi > 0) {
        const QDate scadenza = CalcolaDataScadenza(v.Campo(u"DAT_VIS"_qs).toDate(), mesi);
        db->Esegui(ComandoSql::ConParametri(
            u"UPDATE VISITE SET COD_SCA = ?, DAT_SCAD = ? WHERE COD_VIS = ? AND COD_AZI = ?"_qs,
            {Valore(riga.GetCOD_SCA()), Valore(scadenza), codice, Valore(azienda)}));
        return dipendente.GetNOM_DIP() + u" Aggiornata periodicità e data scadenza "_qs + esame;
    }
    db->Esegui(ComandoSql::ConParametri(u"UPDATE VISITE SET COD_SCA = ? WHERE COD_VIS = ? AND COD_AZI = ?"_qs,
                                        {Valore(riga.GetCOD_SCA()), codice, Valore(azienda)}));
    return dipendente.GetNOM_DIP() + u" Aggiornata periodicità (scadenza non ricalcolata) "_qs + esame;
}

// Runs one employee's writes in a unit of work of its own: true when committed, else
// the reason is added to falliti.
template<class F> bool perDipendente(Database *db, const QString &nome, QStringList &falliti, F scrivi)
{
    QString motivo;
    {
        UnitOfWork unita(db);
        try {
            scrivi();
            if (!unita.Fallita() && unita.Commit())
                return true;
            motivo = unita.Errore();
        } catch (const ErroreDipendente &e) {
            motivo = QString::fromStdString(e.what());
        } catch (const fb::Error &e) {
            motivo = e.messaggio();
        }
        unita.Rollback();
    }
    falliti << nome + u": "_qs + motivo;
    return false;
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
    if (reparto <= 0 || !dipendenti.Carica(filtro, u"NOM_DIP"_qs, false)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            risultato.falliti << dipendenti.GetUltimoErrore();
        return risultato;
    }
    if (!dipendenti.CaricaStoriciAllaData(oggi, storici)) {
        risultato.falliti << dipendenti.GetUltimoErrore();
        return risultato;
    }
    RigheMansione righe;
    try {
        righe = caricaRigheMansione(reparto, mansione, db);
    } catch (const ErroreDipendente &e) {
        risultato.falliti << QString::fromStdString(e.what());
        return risultato;
    }
    risultato.dipendenti = dipendenti.Conta();
    GetAvanzamento().Apri(dipendenti.Conta(), u"Copia protocollo, rischi, vaccinazioni in corso"_qs);
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        TR_Dipendente &d = *dipendenti.Elemento(i);
        const TR_Dip_Storico &h = *storici[i];
        const MansioniDipendente mansioni{h.GetMANSION(), h.GetMANSION1(), h.GetMANSION2()};
        const bool attivo = d.IsAttivoAllaData(oggi, true);
        const bool piuMansioni = h.GetMANSION1() != 0
            && (mansione == mansioni[0] || mansione == mansioni[1] || mansione == mansioni[2]);
        const bool unaMansione = h.GetMANSION1() == 0 && h.GetMANSION() == mansione;
        if (attivo && (piuMansioni || unaMansione)) {
            QStringList righeRapporto;
            const bool scritto = perDipendente(base, d.GetNOM_DIP(), risultato.falliti, [&] {
                cancellaProtocolloDipendente(d.GetCOD_AZI(), d.GetCOD_DIP(), db);
                if (piuMansioni) {
                    scriviUnione(d.GetCOD_AZI(), d.GetCOD_DIP(), reparto, mansioni, db);
                    return;
                }
                for (int r = 0; r < righe.programma->Conta(); ++r) {
                    TR_Rep_Man_Prg_Srv_San &p = *righe.programma->Elemento(r);
                    inserisciEsame(p.GetCOD_AZI(), d.GetCOD_DIP(), p.GetCOD_ESA(), p.GetCOD_SCA(), p.GetTIP_VIM(), db);
                    const QString riga = allineaUltimaVisita(azienda, d, p, base);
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
            if (scritto)
                risultato.rapporto << righeRapporto;
        }
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    return risultato;
}

int ContaProtocolloMansione(int reparto, int mansione, Database *db)
{
    try {
        Database *base = DatabaseOPredefinito(db);
        const fb::ResultSet r = base->Seleziona(ComandoSql::ConParametri(
            u"SELECT (SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = ? AND COD_MAN = ?)"
            " + (SELECT COUNT(*) FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = ?) AS RIGHE FROM RDB$DATABASE"_qs,
            {Valore(reparto), Valore(mansione), Valore(mansione)}));
        return Riga(&r, 0).Campo(u"RIGHE"_qs).toInt();
    } catch (const fb::Error &) {
        return -1;
    }
}

EsitoCambioMansione CambiaMansioneDipendenti(const RichiestaCambioMansione &richiesta, Database *db)
{
    EsitoCambioMansione risultato;
    Database *base = DatabaseOPredefinito(db);
    const int azienda = richiesta.azienda;
    GetAvanzamento().Apri(int(richiesta.dipendenti.size()), {});
    for (const int codice : richiesta.dipendenti) {
        TRL_Dipendente trovato(db);
        TFiltroDipendente filtro;
        filtro.SetCodice(codice);
        filtro.SetCOD_AZI(azienda);
        const QString nome =
            trovato.Carica(filtro, {}, true) ? trovato.Elemento(0)->GetNOM_DIP() : QString::number(codice);
        TRL_Dip_Storico storico(db);
        filtro.SetCOD_AZI(azienda);
        if (!storico.Carica(filtro, false) && !storico.GetUltimoErrore().isEmpty()) {
            risultato.falliti << nome + u": "_qs + storico.GetUltimoErrore();
            GetAvanzamento().Aggiorna(1);
            continue;
        }
        bool giaPresente = false;
        for (int i = 0; i < storico.Conta(); ++i)
            giaPresente = giaPresente || storico.Elemento(i)->GetDAT_STO() == richiesta.data;
        // A second row of that day would fail: the employee keeps what he has.
        if (giaPresente) {
            risultato.giaPresenti << nome;
            GetAvanzamento().Aggiorna(1);
            continue;
        }
        perDipendente(base, nome, risultato.falliti, [&] {
            TR_Dip_Storico nuovo(tstrInsert, db);
            if (storico.Conta() > 0)
                nuovo.CreaCopia(*storico.Elemento(0));
            nuovo.SetCOD_AZI(azienda);
            nuovo.SetCOD_DIP(codice);
            nuovo.SetDAT_STO(richiesta.data);
            nuovo.SetMANSION(richiesta.mansione);
            salva(nuovo);
            if (!richiesta.cambiaProtocollo)
                return;
            cancellaProtocolloDipendente(azienda, codice, db);
            const MansioniDipendente mansioni{richiesta.mansione, 0, 0};
            // The level is chosen by the protocol alone: a department with exams for the
            // job role gives its risks and vaccinations even when it has none.
            ProgrammaUnito reparto;
            esito(UnisciProgrammiReparto(richiesta.reparto, mansioni, reparto, db));
            scriviUnione(azienda, codice, reparto.esami.empty() ? 0 : richiesta.reparto, mansioni, db);
        });
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    return risultato;
}

} // namespace vorkan::services
