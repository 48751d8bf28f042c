// New-visit creation on a copy of the template database, against the raw Firebird client
// (ibase.h) in the same run:
// - NuoveVisite/CreaNuovaVisita_vs_fbclient: 500 new "VISITA MEDICA" visits through
//   CreaNuovaVisita, each taking the employee's 5 own risks and 5 programme items and
//   making 3 empty exam records, each visit in its own unit of work; against the same
//   rows (the visit with RETURNING, 5 risks, 5 programme items, 3 module rows per visit)
//   inserted through prepared statements in one transaction. Target: at most 4.5 times the
//   raw time.
// - NuoveVisite/CreaNuovaVisitaInUnaUnita_vs_fbclient: the same 500 calls inside one outer
//   unit of work, which each call joins, so that both sides commit once. Target: at most
//   3.5 times the raw time.
// The raw side writes the rows only. What it leaves out, counted with callgrind (500 calls,
// instructions of CreaNuovaVisitaConEsito against the raw loop's): the record side runs
// 2.89 M a visit, the raw side 1.15 M; of the 2.89 M, 0.81 M are the reads a creation needs
// (the employee with his own risks and programme 0.41 M, the exam type, periodicity and
// default result in one statement 0.34 M, the job roles of his history 0.07 M), 0.23 M the
// journal row and 0.08 M the commit of each visit's own unit of work. Without them the
// record side runs 1.53 times the raw instructions; the targets add what is left out (about
// as much work again as the raw side's, and in the first comparison a commit a visit where
// the raw side commits once).
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_nuovevisite
//   VORKAN_BENCH_RIGHE=100 build/bench/vorkan_bench_nuovevisite   (fewer visits)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace vorkan::records {

// Stand-ins for the exam-module records of the higher layer: their keys only.
template<class R> class ModuloChiavi : public core::RecordConColonne<R>
{
public:
    static const core::TabellaColonne<R> &Colonne()
    {
        using T = core::TabellaColonne<R>;
        static const T colonne = {
            T::Intero("COD_VIS", &ModuloChiavi::m_COD_VIS).Chiave(),
            T::Intero("COD_AZI", &ModuloChiavi::m_COD_AZI).Chiave(),
        };
        return colonne;
    }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

protected:
    ModuloChiavi(core::TStatoRecord stato, core::Database *db)
        : core::RecordConColonne<R>(stato, db)
    {
        this->SetTabella(QString::fromLatin1(R::Tabella));
        this->DichiaraChiavi();
    }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
};

template<class R> class TRL_ModuloChiavi : public TRL_SottoRecord<R>
{
public:
    using TRL_SottoRecord<R>::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno)
    {
        return this->CaricaCondizione(QString::fromLatin1(R::Tabella), core::CondizioneSottoRecordVisita(filtro),
                                      esattamenteUno);
    }
};

#define VORKAN_MODULO_BENCH(classe, tabella)                                                                           \
    class classe : public ModuloChiavi<classe>                                                                        \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr const char *Tabella = tabella;                                                                \
        explicit classe(core::TStatoRecord stato, core::Database *db = nullptr)                                        \
            : ModuloChiavi(stato, db)                                                                                  \
        { }                                                                                                            \
    };
VORKAN_MODULO_BENCH(TR_Vis_Audio, "VIS_AUDIO")
VORKAN_MODULO_BENCH(TR_Vis_Questionario_VDT, "VIS_QUE_VDT")
VORKAN_MODULO_BENCH(TR_Vis_Audit, "VIS_AUDIT")
#undef VORKAN_MODULO_BENCH

} // namespace vorkan::records

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Inserimento;
using bench::grezzo::Riga;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivoUnitaProprie = 4.5;
constexpr double kObiettivoUnaUnita = 3.5;
constexpr int kAzienda = 1;
constexpr int kDipendenti = 10;
constexpr int kEsameVisitaMedica = 901;
constexpr int kRischi = 5;

const QString kArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, QUEST_VDT, AUDIT)
  VALUES (90001, 'ESAMI', 901, 'VISITA MEDICA', 'S', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90002, 'SCADENZE', 901, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90003, 'RISULTATI', 901, 'NELLA NORMA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90004, 'MANSIONI', 901, 'SALDATORE', 'S');
UPDATE PERSONALIZZAZIONI SET RIS_DEFAULT = 901, RIS_DEFAULT_AUSP = 901, DEF_DAT_TRD = 'S';
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
)SQL"_qs;

// Employees 1 to kDipendenti with a history row and five own risks and programme items.
void Riempi(core::Database &db)
{
    core::UnitOfWork lavoro(&db);
    bench::EseguiScript(db, kArchivio);
    for (int d = 1; d <= kDipendenti; ++d) {
        bench::EseguiScript(
            db,
            u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (%1, 1, 'DIPENDENTE %1');"
            "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2020', 901);"_qs.arg(
                d));
        for (int r = 1; r <= kRischi; ++r)
            bench::EseguiScript(
                db,
                u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS, NOT_RIS) VALUES (%1, %2, 1, '85',"
                " 'esposizione giornaliera');"
                "INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (%1, %2, 901, 1);"_qs.arg(d)
                    .arg(r));
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void RegistraModuli()
{
    using namespace records;
    RegistraModuloEsame<ModuloEsame::Audio>(
        OperazioniModuloStandard<ModuloEsame::Audio, TRL_ModuloChiavi<TR_Vis_Audio>>());
    RegistraModuloEsame<ModuloEsame::QuestionarioVDT>(
        OperazioniModuloStandard<ModuloEsame::QuestionarioVDT, TRL_ModuloChiavi<TR_Vis_Questionario_VDT>>());
    RegistraModuloEsame<ModuloEsame::Audit>(
        OperazioniModuloStandard<ModuloEsame::Audit, TRL_ModuloChiavi<TR_Vis_Audit>>());
}

records::ParametriNuovaVisita Parametri(int i)
{
    records::ParametriNuovaVisita p;
    p.conGiudizio = true;
    p.codiceAzienda = kAzienda;
    p.codiceDipendente = 1 + i % kDipendenti;
    p.codiceEsame = kEsameVisitaMedica;
    p.codiceScadenza = 901;
    p.tipoVisita = 2;
    p.tipoPeriodica = 1;
    p.motivo = u"periodica"_qs;
    p.dataVisita = QDate(2024, 1, 1).addDays(i % 300);
    p.dottore = u"Dott. Pinna"_qs;
    p.note = u"nessuna"_qs;
    return p;
}

// One record's statement and values, kept as the raw side binds them.
struct Istruzione {
    QString sql;
    Riga riga;
};

template<class R> Istruzione DaRecord(R &r, const QString &coda = {})
{
    const core::ComandoSql c = r.GeneraInsert(false);
    QString sql = c.sql();
    if (!sql.contains(u"RETURNING"_qs))
        sql += coda;
    return {sql, bench::grezzo::DaValori(r.GetValori())};
}

// The rows one new visit writes, as the record layer would write them.
struct RigheVisita {
    Istruzione visita;
    Istruzione rischio;
    Istruzione programma;
    std::vector<Istruzione> moduli;
};

RigheVisita Righe(core::Database &db)
{
    using namespace records;
    RigheVisita righe;
    TR_Visita v(core::tstrInsert, &db);
    v.SetCOD_AZI(kAzienda);
    v.SetCOD_DIP(1);
    v.SetCOD_ESA(kEsameVisitaMedica);
    v.SetCOD_SCA(901);
    v.SetDAT_VIS(QDate(2024, 1, 1));
    v.SetDAT_SCAD(QDate(2024, 12, 31));
    v.SetTIP_VIS(2);
    v.SetTIP_PER(1);
    v.SetMOT_PER(u"periodica"_qs);
    v.SetNOTE(u"nessuna"_qs);
    v.SetCOD_MAN(901);
    v.SetDAT_ESP_IDO(QDate(2024, 1, 1));
    v.SetDAT_TI_DIP(QDate(2024, 1, 1));
    v.SetTIP_TI_DIP(u"brevi manu"_qs);
    v.SetVAL_RIS(u"NELLA NORMA"_qs);
    v.SetFIRMA(u"Dott. Pinna"_qs);
    righe.visita = DaRecord(v, u" RETURNING COD_VIS"_qs);
    TR_Vis_Rischio r(core::tstrInsert, &db);
    r.SetCOD_AZI(kAzienda);
    r.SetCOD_RIS(1);
    r.SetVAL_RIS(u"85"_qs);
    r.SetNOT_RIS(u"esposizione giornaliera"_qs);
    righe.rischio = DaRecord(r);
    TR_Vis_Prg_Srv_San p(core::tstrInsert, &db);
    p.SetCOD_AZI(kAzienda);
    p.SetCOD_ESA(1);
    p.SetCOD_SCA(901);
    righe.programma = DaRecord(p);
    TR_Vis_Questionario_VDT q(core::tstrInsert, &db);
    TR_Vis_Audit a(core::tstrInsert, &db);
    TR_Vis_Audio au(core::tstrInsert, &db);
    righe.moduli = {DaRecord(q), DaRecord(a), DaRecord(au)};
    return righe;
}

// The position of the column in the statement's column list.
size_t Posizione(const Istruzione &i, const QString &colonna)
{
    const QStringList colonne = i.sql.section(u'(', 1, 1).section(u')', 0, 0).split(u',');
    const qsizetype k = colonne.indexOf(colonna);
    if (k < 0)
        throw std::runtime_error(("colonna assente: " + colonna).toStdString());
    return size_t(k);
}

void Crea(benchmark::State &state, core::Database &db, const QString &percorso, int n, bool unaUnita,
          bench::Misura &esito)
{
    RigheVisita righe = Righe(db);
    Connessione conn(percorso);
    Inserimento visita(conn, righe.visita.sql);
    Inserimento rischio(conn, righe.rischio.sql);
    Inserimento programma(conn, righe.programma.sql);
    std::vector<std::unique_ptr<Inserimento>> moduli;
    for (const Istruzione &m : righe.moduli)
        moduli.push_back(std::make_unique<Inserimento>(conn, m.sql));

    const size_t dipendente = Posizione(righe.visita, u"COD_DIP"_qs);
    const size_t visitaRischio = Posizione(righe.rischio, u"COD_VIS"_qs);
    const size_t codiceRischio = Posizione(righe.rischio, u"COD_RIS"_qs);
    const size_t visitaProgramma = Posizione(righe.programma, u"COD_VIS"_qs);
    const size_t esameProgramma = Posizione(righe.programma, u"COD_ESA"_qs);
    std::vector<size_t> visitaModulo;
    for (Istruzione &i : righe.moduli) {
        i.riga[Posizione(i, u"COD_AZI"_qs)].intero = kAzienda;
        visitaModulo.push_back(Posizione(i, u"COD_VIS"_qs));
    }

    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, true);
        for (int i = 0; i < n; ++i) {
            righe.visita.riga[dipendente].intero = 1 + i % kDipendenti;
            const qint64 codice = visita.Esegui(tr, righe.visita.riga);
            for (int r = 1; r <= kRischi; ++r) {
                righe.rischio.riga[visitaRischio].intero = codice;
                righe.rischio.riga[codiceRischio].intero = r;
                rischio.Esegui(tr, righe.rischio.riga);
                righe.programma.riga[visitaProgramma].intero = codice;
                righe.programma.riga[esameProgramma].intero = r;
                programma.Esegui(tr, righe.programma.riga);
            }
            for (size_t k = 0; k < moduli.size(); ++k) {
                righe.moduli[k].riga[visitaModulo[k]].intero = codice;
                moduli[k]->Esegui(tr, righe.moduli[k].riga);
            }
        }
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const bench::Cronometro c;
        bool ok = true;
        {
            // The dialogs' batch: every visit joins the one outer unit of work.
            std::optional<core::UnitOfWork> lavoro;
            if (unaUnita)
                lavoro.emplace(&db);
            for (int i = 0; ok && i < n; ++i) {
                int codice = 0;
                ok = records::CreaNuovaVisita(Parametri(i), codice, &db);
            }
            ok = ok && (!lavoro || lavoro->Commit());
        }
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError("nuova visita non creata");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["visite"] = n;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "nuovevisite", 500, [](const QTemporaryDir &base, int visite) {
        core::Database db;
        const QString percorso = base.filePath(u"nuovevisite.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db);
        // The settings row of the run, as the start loads it.
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        RegistraModuli();
        bench::Misura crea, insieme;
        bench::RegistraConfronto("NuoveVisite/CreaNuovaVisita_vs_fbclient", 4,
                                 [&](benchmark::State &s) { Crea(s, db, percorso, visite, false, crea); });
        bench::RegistraConfronto("NuoveVisite/CreaNuovaVisitaInUnaUnita_vs_fbclient", 4,
                                 [&](benchmark::State &s) { Crea(s, db, percorso, visite, true, insieme); });
        benchmark::RunSpecifiedBenchmarks();
        const qint64 scritte = db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM VIS_RISCHI"_qs)).valore(0, 0).toInt64();
        std::printf("risk rows written by both paths: %lld\n", static_cast<long long>(scritte));
        bench::StampaConfronto("CreaNuovaVisita, one unit of work each", crea, kObiettivoUnitaProprie, visite);
        bench::StampaConfronto("CreaNuovaVisita, one unit of work for all", insieme, kObiettivoUnaUnita, visite);
    });
}
