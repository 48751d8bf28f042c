// The company's employee surveillance list on an archive made by the demo generator,
// against the raw Firebird client (ibase.h) in the same run:
// - ElencoDipendenti/Genera_vs_fbclient: the list of a company of 500 employees (10 visits
//   and 4 programme exams each, a vaccination at every visit) built by the window's
//   builder, against the same departments, employees, history rows, visits, programme
//   rows, vaccinations and code-table rows fetched raw, every column of every row read.
//   Target: at most 5 times the raw time.
// The generator writes no programme and no vaccinations: they are added with set-based
// SQL. The two paths alternate within every iteration; the Time column is the builder's,
// fbclient_ms the raw one.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_elencodipendenti          (500 employees)
//   VORKAN_BENCH_RIGHE=100 ... (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "forms/registry/elencodipendentitosvani.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 5.0;
constexpr int kDipendentiReparto = 100;
constexpr int kVisite = 10;
constexpr int kEsamiProgramma = 4;
const QDate kRiferimento(2025, 11, 30);

// Four programme exams per employee, which four in five of the visits are (the rest stay
// medical visits), and one vaccination per visit.
void AggiungiProgrammaEVaccinazioni(core::Database &db)
{
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    const QString esami[kEsamiProgramma] = {u"AUDIOMETRIA"_qs, u"SPIROMETRIA"_qs, u"ECG"_qs, u"EMOCROMO"_qs};
    for (int i = 0; i < kEsamiProgramma; ++i) {
        const int codice = bench::VoceTabella(db, core::TipoTabella::Esame, esami[i]);
        esegui(u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM)"
               " SELECT COD_DIP, COD_AZI, %1, 0, 'P' FROM DIPENDENTI"_qs.arg(codice));
        esegui(u"UPDATE VISITE SET COD_ESA = %1 WHERE MOD(COD_VIS, 5) = %2"_qs.arg(codice).arg(i + 1));
    }
    const int vaccino = bench::VoceTabella(db, core::TipoTabella::Vaccinazione, u"ANTITETANICA"_qs);
    esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) SELECT COD_VIS, COD_AZI, %1, DAT_VIS"
           " FROM VISITE"_qs.arg(vaccino));
}

// What the list reads, for the whole company at once.
QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    return {
        u"SELECT * FROM AZIENDE WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM REPARTI WHERE COD_AZI = %1 ORDER BY DES_REP"_qs.arg(a),
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1 ORDER BY COD_REP, NOM_DIP"_qs.arg(a),
        u"SELECT * FROM DIP_STORICO WHERE COD_AZI = %1 ORDER BY COD_DIP, DAT_STO DESC"_qs.arg(a),
        u"SELECT * FROM VISITE WHERE COD_AZI = %1 ORDER BY COD_DIP, DAT_VIS DESC"_qs.arg(a),
        u"SELECT * FROM DIP_PRG_SRV_SAN WHERE COD_AZI = %1 ORDER BY COD_DIP"_qs.arg(a),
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
    int righe = 0;
    auto nostro = [&] {
        forms::ElencoDipendentiTosvani elenco(azienda, &db);
        forms::OpzioniElencoDipendenti opzioni;
        opzioni.oggi = kRiferimento;
        opzioni.controllo = kRiferimento.addMonths(3);
        opzioni.includiLicenziati = true; // every employee of the archive
        const bench::Cronometro c;
        const core::Esito e = elenco.Genera(opzioni);
        m.Aggiungi(true, c);
        righe = elenco.Griglia().rowCount();
        if (!e)
            state.SkipWithError((e.messaggio + u' ' + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe_griglia"] = righe;
    state.counters["righe_lette"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QApplication>(
        argc, argv, "dipendenti", 5 * kDipendentiReparto, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
                base.filePath(u"elenco.fdb"_qs), kRiferimento, dipendenti, kDipendentiReparto, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiProgrammaEVaccinazioni(db);
            const int azienda = bench::PrimaAzienda(db);
            bench::Misura misura;
            bench::RegistraConfronto("ElencoDipendenti/Genera_vs_fbclient", 5,
                                     [&](benchmark::State &s) { Elenco(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("elenco dipendenti", misura, kObiettivo,
                                   o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
