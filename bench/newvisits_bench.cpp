// Visits for many employees on a copy of the template database, against the raw Firebird
// client (ibase.h) in the same run:
// - VisiteMultiple/CreaVisiteRighe_vs_fbclient: services::CreaVisiteRighe for each of 300
//   employees (VORKAN_BENCH_RIGHE) with 5 rows each (the medical visit, audiometry, the
//   display-screen questionnaire, Visiotest and ECG), due test on, one unit of work per
//   employee, as the dialog for a list of employees runs it. Against the same VISITE rows,
//   exam-module rows and VIS_ACC_INT links inserted through prepared statements, one
//   transaction per employee. Between runs the visits are removed, untimed, so that every
//   row is due and both paths insert every row. Target: at most 3 times the raw time.
// After the figures the program prints the statements the record layer ran for one pass
// (core::IstruzioniEseguite): the reads must not grow with the rows of each batch.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_newvisits
//   VORKAN_BENCH_RIGHE=50 build/bench/vorkan_bench_newvisits   (fewer employees)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/contoistruzioni.h"
#include "core/db/database.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "services/visitemultiple.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Inserimento;
using bench::grezzo::Riga;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kAzienda = 1;
constexpr int kModello = 1; // the employee whose rows the raw side copies

const QString kArchivio = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'SCADENZE', 'RISULTATI', 'MANSIONI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'ESAMI', 901, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (90002, 'ESAMI', 902, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_VDT) VALUES (90003, 'ESAMI', 903, 'VDT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISIOTEST) VALUES (90004, 'ESAMI', 904, 'VISIOTEST', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ECG) VALUES (90005, 'ESAMI', 905, 'ECG', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90011, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90012, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90013, 'SCADENZE', 3, 'TRIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90021, 'RISULTATI', 1, 'NELLA NORMA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90031, 'MANSIONI', 1, 'SALDATORE', 'S');
UPDATE PERSONALIZZAZIONI SET RIS_DEFAULT = 1, RIS_DEFAULT_AUSP = 1, DEF_DAT_TRD = 'S';
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
)SQL"_qs;

// Employees 1 to n of department 4, welders since 2020.
void Riempi(core::Database &db, int dipendenti)
{
    core::UnitOfWork lavoro(&db);
    bench::EseguiScript(db, kArchivio);
    for (int d = 1; d <= dipendenti; ++d)
        bench::EseguiScript(
            db,
            u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO) VALUES (%1, 1, 4, "
            "'DIPENDENTE %1', 1, 1);"
            "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2020', 1);"_qs.arg(d));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

services::RigaVisitaMultipla RigaDialogo(const QString &esame, const QString &periodicita, const QString &tipo = {},
                                      const QString &motivo = {})
{
    services::RigaVisitaMultipla r;
    r.crea = true;
    r.data = u"15/06/2025"_qs;
    r.esame = esame;
    r.periodicita = periodicita;
    r.tipo = tipo;
    r.motivo = motivo;
    r.risultato = u"NELLA NORMA"_qs;
    r.note = u"Visita del programma annuale"_qs;
    return r;
}

// The dialog's rows: the medical visit and four further exams, none done yet.
QList<services::RigaVisitaMultipla> Righe()
{
    return {RigaDialogo(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"periodica"_qs),
            RigaDialogo(u"AUDIOMETRIA"_qs, u"BIENNALE"_qs), RigaDialogo(u"VDT"_qs, u"BIENNALE"_qs),
            RigaDialogo(u"VISIOTEST"_qs, u"TRIENNALE"_qs), RigaDialogo(u"ECG"_qs, u"ANNUALE"_qs)};
}

// The user tables that hold visit rows (a COD_VIS column), VISITE first.
QStringList TabelleVisita(core::Database &db)
{
    QStringList tabelle{u"VISITE"_qs};
    const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql(
        u"SELECT TRIM(RF.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R"
        " ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE RF.RDB$FIELD_NAME = 'COD_VIS'"
        " AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND RF.RDB$RELATION_NAME <> 'VISITE'"
        " ORDER BY 1"_qs));
    for (int r = 0; r < rs.ContaRighe(); ++r)
        tabelle << rs.valore(r, 0).toString();
    return tabelle;
}

void CancellaVisite(core::Database &db, const QStringList &tabelle)
{
    core::UnitOfWork lavoro(&db);
    for (const QString &t : tabelle)
        (void)db.Esegui(core::ComandoSql(u"DELETE FROM %1 WHERE COD_AZI = %2"_qs.arg(t).arg(kAzienda)));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The record layer's pass as the dialog for a list of employees runs it: what the rows share
// prepared once, then every employee's batch; the visits created, or -1 on a failure.
int CreaTutte(core::Database &db, int dipendenti, const QList<services::RigaVisitaMultipla> &righe)
{
    int visite = 0;
    services::PreparazioneVisiteRighe preparazione(kAzienda, u"Dott. Pinna"_qs, righe, &db);
    for (int d = 1; d <= dipendenti; ++d) {
        const services::EsitoVisiteRighe e = services::CreaVisiteRighe(preparazione, d, righe, true, &db);
        if (!e.ok) {
            std::fprintf(stderr, "employee %d: %s\n", d, qPrintable(e.errore));
            return -1;
        }
        visite += int(e.visite.size());
    }
    return visite;
}

// One stored row as the raw INSERT binds it, with the positions of its visit codes.
struct RigaGrezza {
    Inserimento *inserisci = nullptr;
    Riga valori;
    std::vector<size_t> codiciVisita; // columns COD_VIS and COD_ACC_INT
    size_t dipendente = size_t(-1);   // COD_DIP of a VISITE row
};

// What the raw side writes for one employee: the model employee's rows as the record layer
// stored them, visits first; the other rows name the visits by their index.
struct LavoroGrezzo {
    std::vector<std::unique_ptr<Inserimento>> istruzioni;
    std::vector<RigaGrezza> visite;
    std::vector<RigaGrezza> figlie;
    QHash<qint64, int> indiceVisita; // the model's COD_VIS -> index in visite
    int righe = 0;
};

LavoroGrezzo PreparaGrezzo(core::Database &db, Connessione &conn, const QStringList &tabelle)
{
    LavoroGrezzo g;
    for (const QString &t : tabelle) {
        const bool visite = t == u"VISITE"_qs;
        const QString dove = visite ? u"COD_DIP = %1"_qs.arg(kModello)
                                    : u"COD_VIS IN (SELECT COD_VIS FROM VISITE WHERE COD_DIP = %1)"_qs.arg(kModello);
        const core::fb::ResultSet rs = db.Seleziona(
            core::ComandoSql(u"SELECT * FROM %1 WHERE %2 ORDER BY COD_VIS"_qs.arg(t, dove)));
        if (rs.ContaRighe() == 0)
            continue;
        QStringList colonne, segnaposto;
        RigaGrezza modello;
        for (int c = 0; c < rs.ContaColonne(); ++c) {
            const QString nome = rs.colonna(c).nome;
            colonne << nome;
            segnaposto << u"?"_qs;
            if (nome == u"COD_VIS"_qs || nome == u"COD_ACC_INT"_qs)
                modello.codiciVisita.push_back(size_t(c));
            if (visite && nome == u"COD_DIP"_qs)
                modello.dipendente = size_t(c);
        }
        QString sql = u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(t, colonne.join(u", "_qs), segnaposto.join(u", "_qs));
        if (visite)
            sql += u" RETURNING COD_VIS"_qs;
        g.istruzioni.push_back(std::make_unique<Inserimento>(conn, sql));
        modello.inserisci = g.istruzioni.back().get();
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            core::TMyRecord::ListaCampi valori;
            for (int c = 0; c < rs.ContaColonne(); ++c)
                valori.push_back({colonne.at(c), rs.valore(r, c)});
            RigaGrezza riga = modello;
            riga.valori = bench::grezzo::DaValori(valori);
            if (visite) {
                g.indiceVisita.insert(riga.valori[riga.codiciVisita.front()].intero, int(g.visite.size()));
                riga.valori[riga.codiciVisita.front()].intero = 0; // the trigger numbers it
                g.visite.push_back(std::move(riga));
            } else {
                for (size_t k : riga.codiciVisita)
                    riga.valori[k].intero = g.indiceVisita.value(riga.valori[k].intero, -1);
                g.figlie.push_back(std::move(riga));
            }
            ++g.righe;
        }
    }
    return g;
}

// The raw side's pass: one transaction per employee.
void InserisciTutte(Connessione &conn, LavoroGrezzo &g, int dipendenti)
{
    std::vector<qint64> codici(g.visite.size());
    for (int d = 1; d <= dipendenti; ++d) {
        Transazione tr(conn, true);
        for (size_t v = 0; v < g.visite.size(); ++v) {
            RigaGrezza &r = g.visite[v];
            r.valori[r.dipendente].intero = d;
            codici[v] = r.inserisci->Esegui(tr, r.valori);
        }
        for (RigaGrezza &r : g.figlie) {
            Riga valori = r.valori;
            for (size_t k : r.codiciVisita)
                valori[k].intero = codici[size_t(r.valori[k].intero)];
            r.inserisci->Esegui(tr, valori);
        }
        tr.Conferma();
    }
}

int ContaRighe(core::Database &db, const QStringList &tabelle)
{
    int n = 0;
    for (const QString &t : tabelle)
        n += db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(t).arg(kAzienda)))
                 .valore(0, 0)
                 .toInt();
    return n;
}

struct Conteggio {
    core::ContoIstruzioni istruzioni;
    int visite = 0;
};

void Confronto(benchmark::State &state, core::Database &db, const QString &percorso, int dipendenti,
               bench::Misura &esito, Conteggio &conteggio)
{
    const QList<services::RigaVisitaMultipla> righe = Righe();
    const QStringList tabelle = TabelleVisita(db);
    CancellaVisite(db, tabelle);
    if (CreaTutte(db, kModello, righe) != righe.size())
        throw std::runtime_error("le visite del dipendente modello non sono state create");
    Connessione conn(percorso);
    LavoroGrezzo g = PreparaGrezzo(db, conn, tabelle);
    const int attese = g.righe * dipendenti;

    bench::Misura m;
    auto grezzo = [&] {
        CancellaVisite(db, tabelle);
        const bench::Cronometro c;
        InserisciTutte(conn, g, dipendenti);
        m.Aggiungi(false, c);
        if (ContaRighe(db, tabelle) != attese)
            state.SkipWithError("righe grezze diverse da quelle attese");
    };
    auto nostro = [&] {
        CancellaVisite(db, tabelle);
        const core::ContoIstruzioni prima = core::IstruzioniEseguite();
        const bench::Cronometro c;
        const int visite = CreaTutte(db, dipendenti, righe);
        m.Aggiungi(true, c);
        const core::ContoIstruzioni dopo = core::IstruzioniEseguite();
        conteggio = {{dopo.letture - prima.letture, dopo.altre - prima.altre}, visite};
        if (visite != dipendenti * int(righe.size()))
            state.SkipWithError("visite create diverse da quelle attese");
        else if (ContaRighe(db, tabelle) != attese)
            state.SkipWithError("righe scritte diverse da quelle del dipendente modello");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    state.counters["letture"] = double(conteggio.istruzioni.letture);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 300, [](const QTemporaryDir &base, int dipendenti) {
        core::Database db;
        const QString percorso = base.filePath(u"newvisits.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, dipendenti);
        // The settings row of the run, as the start loads it.
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        records::RegistraModuliEsami();
        bench::Misura misura;
        Conteggio conteggio;
        bench::RegistraConfronto("VisiteMultiple/CreaVisiteRighe_vs_fbclient", 4, [&](benchmark::State &s) {
            Confronto(s, db, percorso, dipendenti, misura, conteggio);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("CreaVisiteRighe", misura, kObiettivo, conteggio.visite);
        if (misura.Completa() && dipendenti > 0) {
            const auto &n = conteggio.istruzioni;
            std::printf("statements of one pass: %llu reads, %llu others, for %d employees and %d visits: "
                        "%.1f reads an employee, %.1f a visit\n",
                        static_cast<unsigned long long>(n.letture), static_cast<unsigned long long>(n.altre),
                        dipendenti, conteggio.visite, double(n.letture) / dipendenti,
                        conteggio.visite ? double(n.letture) / conteggio.visite : 0.0);
        }
    });
}
