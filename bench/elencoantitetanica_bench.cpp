// The tetanus vaccination list of a company on an archive made by the demo generator,
// against the raw Firebird client (ibase.h) in the same run:
// - ElencoAntitetanica/Righe_vs_fbclient: the rows of a company of 1,000 employees (5 visits
//   each, a tetanus shot at every visit with its expiry) as the list collects them, against
//   the same employees, visits and vaccinations fetched raw, every column of every row read.
//   Target: at most 3 times the raw time.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_elencoantitetanica     (1,000 employees)
//   VORKAN_BENCH_RIGHE=100 ... (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "documents/output/elenchi/elenchivaccinazioni.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kDipendentiReparto = 100;
constexpr int kVisite = 5;
const QDate kRiferimento(2025, 11, 30);

void AggiungiVaccinazioni(core::Database &db)
{
    const int vaccino = bench::VoceTabella(db, core::TipoTabella::Vaccinazione, u"ANTITETANICA"_qs);
    db.Esegui(core::ComandoSql(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA)"
                               " SELECT COD_VIS, COD_AZI, %1, DAT_VIS, DATEADD(3650 DAY TO DAT_VIS) FROM VISITE"_qs
                                   .arg(vaccino)));
}

// What the list reads, for the whole company at once.
QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    return {
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1 ORDER BY NOM_DIP"_qs.arg(a),
        u"SELECT * FROM VISITE WHERE COD_AZI = %1 ORDER BY COD_DIP, DAT_VIS DESC"_qs.arg(a),
        u"SELECT * FROM VIS_VACCINAZIONI WHERE COD_AZI = %1 ORDER BY COD_VIS"_qs.arg(a),
        u"SELECT * FROM TABELLE"_qs,
    };
}

void Elenco(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    const int attese = bench::ContaRighe(db, Letture(azienda));
    Connessione conn(percorso);
    const auto letture = bench::PreparaLetture(conn, Letture(azienda));
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    size_t righe = 0;
    auto nostro = [&] {
        std::vector<documents::RigaAntitetanica> elenco;
        const bench::Cronometro c;
        const core::Esito e = documents::RigheElencoAntitetanica(azienda, {}, elenco, &db);
        m.Aggiungi(true, c);
        righe = elenco.size();
        if (!e)
            state.SkipWithError((e.messaggio + u' ' + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe_elenco"] = double(righe);
    state.counters["righe_lette"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QApplication>(
        argc, argv, "dipendenti", 10 * kDipendentiReparto, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
                base.filePath(u"antitetanica.fdb"_qs), kRiferimento, dipendenti, kDipendentiReparto, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiVaccinazioni(db);
            const int azienda = bench::PrimaAzienda(db);
            bench::Misura misura;
            bench::RegistraConfronto("ElencoAntitetanica/Righe_vs_fbclient", 5,
                                     [&](benchmark::State &s) { Elenco(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("elenco antitetanica", misura, kObiettivo,
                                   o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
