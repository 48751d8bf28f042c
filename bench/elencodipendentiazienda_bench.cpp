// The company's employee list print on an archive made by the demo generator, against the
// raw Firebird client (ibase.h) in the same run:
// - ElencoDipendentiAzienda/Griglia_vs_fbclient: the list of a company of 1,000 employees
//   (5 visits each, two risks and two programme exams at every visit) with the risks,
//   programme and visits-done options, up to the filled grid, against the same employees,
//   visits, risks and programme rows fetched raw, every column of every row read.
//   Target: at most 3 times the raw time.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_elencodipendentiazienda     (1,000 employees)
//   VORKAN_BENCH_RIGHE=100 ... (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "documents/output/elenchi/elencodipendentiazienda.h"
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"
#include "services/modellogriglia.h"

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

// Two risks and two programme exams at every visit.
void AggiungiRischiEProgramma(core::Database &db)
{
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    for (const QString &rischio : {u"RUMORE"_qs, u"VIDEOTERMINALI"_qs}) {
        const int codice = bench::VoceTabella(db, core::TipoTabella::RischioDipendente, rischio);
        esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) SELECT COD_VIS, COD_AZI, %1 FROM VISITE"_qs.arg(
            codice));
    }
    const int scadenza = bench::VoceTabella(db, core::TipoTabella::Scadenza, u"ANNUALE"_qs);
    for (const QString &esame : {u"AUDIOMETRIA"_qs, u"SPIROMETRIA"_qs}) {
        const int codice = bench::VoceTabella(db, core::TipoTabella::Esame, esame);
        esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA)"
               " SELECT COD_VIS, COD_AZI, %1, %2 FROM VISITE"_qs.arg(codice)
                   .arg(scadenza));
    }
}

// What the list reads, for the whole company at once.
QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    return {
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1 ORDER BY NOM_DIP"_qs.arg(a),
        u"SELECT * FROM VISITE WHERE COD_AZI = %1 ORDER BY COD_DIP, DAT_VIS DESC"_qs.arg(a),
        u"SELECT * FROM VIS_RISCHI WHERE COD_AZI = %1 ORDER BY COD_VIS"_qs.arg(a),
        u"SELECT * FROM VIS_PRG_SRV_SAN WHERE COD_AZI = %1 ORDER BY COD_VIS"_qs.arg(a),
        u"SELECT * FROM TABELLE"_qs,
    };
}

void Elenco(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    const int attese = bench::ContaRighe(db, Letture(azienda));
    Connessione conn(percorso);
    const auto letture = bench::PreparaLetture(conn, Letture(azienda));
    documents::FiltroElencoDipendenti filtro;
    filtro.stampaRischi = true;
    filtro.stampaPss = true;
    filtro.stampaVisiteEffettuate = true;
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    int righe = 0;
    auto nostro = [&] {
        services::TModelloGriglia g;
        const bench::Cronometro c;
        const bool ok = documents::CompilaElencoDipendentiAzienda(azienda, filtro, g, &db);
        m.Aggiungi(true, c);
        righe = g.rowCount();
        if (!ok)
            state.SkipWithError("the list could not be read");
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
                base.filePath(u"elencodipendenti.fdb"_qs), kRiferimento, dipendenti, kDipendentiReparto, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiRischiEProgramma(db);
            const int azienda = bench::PrimaAzienda(db);
            bench::Misura misura;
            bench::RegistraConfronto("ElencoDipendentiAzienda/Griglia_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Elenco(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("elenco dipendenti azienda", misura, kObiettivo,
                                   o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
