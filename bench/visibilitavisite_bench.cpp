// A doctor user's visits on an archive of the demo generator (50 companies of 2,000 visits
// each; a third of the visits his, a third unsigned), against the raw Firebird client in
// the same run:
// - Visibilita/CaricaVisite_vs_fbclient: TRL_Visita::Carica of every visit he sees, the
//   rule being the filter's clause, against the raw SELECT of the same rows with the list
//   of the companies he signs for read beforehand, every column of every row read.
//   Target: at most 1.5 times the raw time.
// - Visibilita/GrigliaVisite_vs_caricaEFiltra: the main window's visits grid of 200
//   employees with the clause in its statement, against the grid loaded whole and then
//   filtered visit by visit (each visit loaded, its signer read), the way it was done
//   before. Reported, without a target; the archive is not set up for several doctors, so
//   the old path's unsigned visits fall to the practice's owner and its row count differs.
// The two paths alternate within every iteration; the Time column is ours.
//
//   build/bench/vorkan_bench_visibilitavisite                           (100,000 visits)
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_visibilitavisite   (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/dm_ostrel.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/visita.h"
#include "services/grigliavisite.h"
#include "services/modellogriglia.h"
#include "services/visitevisibili.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kAziende = 50;
constexpr int kDipendentiPerAzienda = 200;
constexpr int kDipendentiGriglia = 200;
const QString kDottore = u"Dr. Rossi"_qs;

// Rossi signs the odd companies' documents, Verdi the even ones'; of the visits a third
// carry each signature and a third none.
const QString kFirme = uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
UPDATE AZIENDE SET MED_LAV = CASE WHEN MOD(COD_AZI, 2) = 1 THEN 'Dr. Rossi' ELSE 'Dr. Verdi' END,
  FR_MDL1 = 'S', FR_MDL2 = 'N', FR_MDL3 = 'N', FR_MDL4 = 'N', FR_MDL5 = 'N';
UPDATE VISITE SET FIRMA = CASE MOD(COD_VIS, 3) WHEN 0 THEN 'Dr. Rossi' WHEN 1 THEN 'Dr. Verdi' ELSE '' END;
)SQL"_qs;

void Visite(benchmark::State &state, const QString &percorso, core::Database &db, const QString &aziende, int attese,
            bench::Misura &esito)
{
    Connessione conn(percorso);
    // Today's form: the companies he signs for read first, their codes then in the statement.
    Lettura firmate(conn,
                    u"SELECT COD_AZI, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, FR_MDL1, FR_MDL2, FR_MDL3,"
                    u" FR_MDL4, FR_MDL5 FROM AZIENDE WHERE EXISTS (SELECT * FROM DOTTORI"
                    u" WHERE NOM_DOT = 'Dr. Rossi')"_qs);
    Lettura lettura(conn,
                    u"SELECT * FROM VISITE WHERE (TRIM(FIRMA) = 'Dr. Rossi' OR ((FIRMA IS NULL"
                    u" OR TRIM(FIRMA) = '') AND COD_AZI IN ("_qs
                        + aziende + u")))"_qs);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int n = 0, righe = 0;
        benchmark::DoNotOptimize(firmate.LeggiTutto(tr, n));
        benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
        tr.Conferma();
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("lettura grezza diversa");
    };
    auto nostro = [&] {
        const bench::Cronometro c;
        records::TRL_Visita lista(&db);
        core::TFiltroVisita filtro;
        filtro.SetVisibilita(core::VisibilitaVisite::DelDottore(kDottore));
        const bool ok = lista.Carica(filtro, {}, false, false);
        m.Aggiungi(true, c);
        if (!ok || lista.Conta() != attese)
            state.SkipWithError("visite del medico non caricate");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["visite"] = attese;
    esito = m;
}

void Griglia(benchmark::State &state, core::Database &db, const QList<int> &dipendenti, bench::Misura &esito)
{
    const core::VisibilitaVisite suo = core::VisibilitaVisite::DelDottore(kDottore);
    bench::Misura m;
    int righeNuove = 0, righeVecchie = 0;
    auto vecchio = [&] {
        const bench::Cronometro c;
        righeVecchie = 0;
        for (int d : dipendenti) {
            services::TModelloGriglia g;
            (void)services::CaricaGrigliaVisiteDipendente(d, g, &db, core::VisibilitaVisite::Tutte());
            records::TRL_Visita lista(&db);
            core::TFiltroVisita filtro;
            filtro.SetVisibilita(core::VisibilitaVisite::Tutte());
            filtro.SetCOD_DIP(d);
            QSet<qint64> sue;
            if (lista.Carica(filtro, {}, false, false))
                for (int i = 0; i < lista.Conta(); ++i)
                    if (services::VisitaVisibile(*lista.Elemento(i), suo))
                        sue.insert(lista.Elemento(i)->GetCOD_VIS());
            for (int r = g.rowCount() - 1; r >= 0; --r)
                if (!g.RigaVuota(r)
                    && !sue.contains(g.Dato(r, services::kColonnaCodiceVisita, services::RuoloCodice).toLongLong()))
                    g.RimuoviRiga(r);
            g.AssicuraRigaVuota();
            righeVecchie += g.rowCount();
        }
        m.Aggiungi(false, c);
    };
    auto nuovo = [&] {
        const bench::Cronometro c;
        righeNuove = 0;
        for (int d : dipendenti) {
            services::TModelloGriglia g;
            (void)services::CaricaGrigliaVisiteDipendente(d, g, &db, suo);
            righeNuove += g.rowCount();
        }
        m.Aggiungi(true, c);
    };
    bench::ConfrontaPercorsi(state, m, vecchio, nuovo, "carica_e_filtra_ms");
    // The old path reads the signer of an unsigned visit through the company, which names
    // the practice's owner on an installation without the several-doctors setting: its
    // rows differ there, the signed ones agree.
    state.counters["righe"] = righeNuove;
    state.counters["righe_carica_e_filtra"] = righeVecchie;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "visite", kAziende * 2000, [](const QTemporaryDir &base, int visite) {
        const bench::OpzioniGeneratore o = bench::GeneraArchivioAziende(
            base.filePath(u"studio.fdb"_qs), QDate(), kAziende, 1, kAziende * kDipendentiPerAzienda,
            std::max(1, visite / (kAziende * kDipendentiPerAzienda)));
        core::TDM_Ostrel dm;
        bench::ApriArchivio(dm.IBDB_Ostrel, o.file);
        core::Database &db = dm.IBDB_Ostrel;
        for (const QString &istruzione : kFirme.split(u';', Qt::SkipEmptyParts))
            if (!istruzione.trimmed().isEmpty())
                (void)db.Esegui(core::ComandoSql(istruzione.trimmed()));
        const int attese = int(db.Seleziona(u"SELECT COUNT(*) FROM VISITE V JOIN AZIENDE A ON A.COD_AZI = V.COD_AZI"
                                            " WHERE TRIM(V.FIRMA) = 'Dr. Rossi' OR (TRIM(V.FIRMA) = ''"
                                            " AND A.MED_LAV = 'Dr. Rossi')"_qs)
                                   .valore(0, 0)
                                   .toInt64());
        QList<int> dipendenti;
        const auto rs = db.Seleziona(u"SELECT FIRST "_qs + QString::number(kDipendentiGriglia)
                                     + u" COD_DIP FROM DIPENDENTI ORDER BY COD_DIP"_qs);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            dipendenti << rs.valore(i, 0).toInt();
        bench::Misura visiteMisura, grigliaMisura;
        const QString aziende =
            db.Seleziona(u"SELECT LIST(COD_AZI) FROM AZIENDE WHERE MED_LAV = 'Dr. Rossi'"_qs).valore(0, 0).toString();
        bench::RegistraConfronto("Visibilita/CaricaVisite_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Visite(s, o.file, db, aziende, attese, visiteMisura); });
        bench::RegistraConfronto("Visibilita/GrigliaVisite_vs_caricaEFiltra", 3,
                                 [&](benchmark::State &s) { Griglia(s, db, dipendenti, grigliaMisura); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("visite del medico", visiteMisura, kObiettivo, attese);
        if (grigliaMisura.Completa())
            std::printf("griglia visite di %d dipendenti: con la clausola %.1f ms, caricata e filtrata %.1f ms\n",
                        int(dipendenti.size()), grigliaMisura.Media(true) * 1e3, grigliaMisura.Media(false) * 1e3);
        db.Close();
    });
}
