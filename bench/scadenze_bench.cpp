// The visit-deadline search on an archive made by the demo generator, against the raw
// Firebird client (ibase.h) in the same run:
// - Scadenze/CercaScadenzeVisite_vs_fbclient: the search with every case on (the medical
//   visit chosen for the protocol case) over 12,500 employees with 4 visits each, against
//   the same eight case queries fetched raw, every column of every row read. Target: at
//   most 2 times the raw time.
// - Scadenze/CercaScadenzeVaccinazioni_vs_fbclient: the vaccination search in protocol mode,
//   every kind, no period, over the same archive with 4 vaccinations added to each latest
//   medical visit, against one raw query fetching the latest visits' vaccinations of all
//   employees. Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one. Both run at 1,000, 3,000 and 12,500 employees, so that the three summary lines
// show the search growing with the archive, not with its square.
//
//   build/bench/vorkan_bench_scadenze                           (1,000, 3,000, 12,500 employees)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_scadenze   (quick run, one size)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/identity/ricerche.h"
#include "reports/scadenzevaccinazioni.h"
#include "reports/scadenzevisite.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAziende = 50;
constexpr int kReparti = 5;
constexpr int kVisite = 4;
const QDate kRiferimento(2025, 11, 30);

reports::ParametriScadenze Parametri(core::Database &db)
{
    reports::ParametriScadenze p;
    p.DaData = kRiferimento.addMonths(-6);
    p.AData = kRiferimento.addMonths(6);
    p.Oggi = kRiferimento;
    p.InScadenza = p.MaiVisitati = p.DaRivisitare = p.EsameProtocolloMaiFatto = true;
    p.Compie50 = p.Compie40 = p.ConMansione = p.SoloPreventiva = true;
    p.CodiciEsami = {core::GetCodiceEsameVisitaMedica(&db)};
    return p;
}

void Scadenze(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    const reports::ParametriScadenze p = Parametri(db);
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const auto &[caso, comando] : reports::ComandiScadenzeVisite(p, &db))
        letture.push_back(std::make_unique<Lettura>(conn, comando.Letterale()));
    bench::ConfrontaRicerca(state, conn, letture, "scadenze", "scadenze non cercate", esito, [&](bench::Misura &m) {
        std::vector<reports::TDati_Scadenza_Visite> r;
        QStringList errori;
        const bench::Cronometro c;
        const bool ok = reports::CercaScadenzeVisite(p, r, &errori, &db);
        m.Aggiungi(true, c);
        return ok ? r.size() : 0;
    });
}

// Four vaccines (tetanus by days, the others by months) given at each latest medical visit.
void AggiungiVaccinazioni(core::Database &db)
{
    const int visitaMedica = core::GetCodiceEsameVisitaMedica(&db);
    db.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'VACCINAZIONI'"_qs);
    const char *const vaccini[] = {"Antitetanica", "Epatite B", "Antitifica", "Rosolia"};
    for (int i = 0; i < 4; ++i) {
        db.Esegui(core::ComandoSql(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES ("_qs)
                      .Parametro(990001 + i)
                      .Testo(u", 'VACCINAZIONI', "_qs)
                      .Parametro(i + 1)
                      .Testo(u", "_qs)
                      .Parametro(QString::fromLatin1(vaccini[i]))
                      .Testo(u", 'S')"_qs));
        if (i == 0)
            db.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 3650)"_qs);
        else
            db.Esegui(core::ComandoSql(u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES ("_qs)
                          .Parametro(i + 1)
                          .Testo(u", 60)"_qs));
    }
    db.Esegui(core::ComandoSql(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) SELECT VISITE.COD_VIS,"
                               " VISITE.COD_AZI, TABELLE.CODICE, VISITE.DAT_VIS FROM VISITE, TABELLE"
                               " WHERE TABELLE.TABELLA = 'VACCINAZIONI' AND VISITE.COD_ESA = "_qs)
                  .Parametro(visitaMedica)
                  .Testo(u" AND NOT EXISTS (SELECT * FROM VISITE VISITE2 WHERE VISITE2.COD_ESA = VISITE.COD_ESA"
                         " AND VISITE2.COD_DIP = VISITE.COD_DIP AND VISITE2.DAT_VIS + 0 > VISITE.DAT_VIS)"_qs));
}

void Vaccinazioni(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    reports::ParametriVaccinazioni p;
    p.Tipi = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.Oggi = kRiferimento;
    Connessione conn(percorso);
    Lettura lettura(
        conn, u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VV.COD_AZI, VV.COD_VAC, VV.DAT_VAC, VV.DAT_SCA, VV.NOT_VAC"
              " FROM VISITE INNER JOIN VIS_VACCINAZIONI VV ON VV.COD_VIS = VISITE.COD_VIS WHERE VISITE.COD_ESA = "_qs
                  + QString::number(core::GetCodiceEsameVisitaMedica(&db))
                  + u" AND NOT EXISTS (SELECT * FROM VISITE VISITE2 WHERE VISITE2.COD_ESA = VISITE.COD_ESA"
                    " AND VISITE2.COD_DIP = VISITE.COD_DIP AND VISITE2.DAT_VIS + 0 >= VISITE.DAT_VIS + 1)"_qs);
    bench::ConfrontaRicerca(state, conn, lettura, "vaccinazioni", "vaccinazioni non cercate", esito,
                            [&](bench::Misura &m) {
                                reports::RisultatoVaccinazioni r;
                                QStringList errori;
                                const bench::Cronometro c;
                                const bool ok = reports::CercaScadenzeVaccinazioni(p, r, errori, &db);
                                m.Aggiungi(true, c);
                                return ok ? r.trovate.size() : 0;
                            });
}

// One archive of the sizes measured, open through the record layer, with its two figures.
struct Archivio {
    bench::OpzioniGeneratore opzioni;
    core::Database db;
    bench::Misura visite, vaccinazioni;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(
        argc, argv, "dipendenti", kAziende * kReparti * 50, [](const QTemporaryDir &base, int dipendenti) {
            // A size asked for runs alone; otherwise the two smaller ones first. All are
            // made before the run, which Google Benchmark allows only once per program.
            std::vector<int> dimensioni{dipendenti};
            if (bench::RigheDaAmbiente(0) == 0)
                dimensioni = {1000, 3000, dipendenti};
            std::vector<std::unique_ptr<Archivio>> archivi;
            for (const int n : dimensioni) {
                auto &a = *archivi.emplace_back(std::make_unique<Archivio>());
                a.opzioni = bench::GeneraArchivioAziende(base.filePath(u"scadenze_%1.fdb"_qs.arg(n)), kRiferimento,
                                                         kAziende, kReparti, n, kVisite);
                bench::ApriArchivio(a.db, a.opzioni.file);
                AggiungiVaccinazioni(a.db);
                const std::string suffisso = "/" + std::to_string(n);
                bench::RegistraConfronto(("Scadenze/CercaScadenzeVisite_vs_fbclient" + suffisso).c_str(), 5,
                                         [&a](benchmark::State &s) { Scadenze(s, a.db, a.opzioni.file, a.visite); });
                bench::RegistraConfronto(("Scadenze/CercaScadenzeVaccinazioni_vs_fbclient" + suffisso).c_str(), 5,
                                         [&a](benchmark::State &s) {
                                             Vaccinazioni(s, a.db, a.opzioni.file, a.vaccinazioni);
                                         });
            }
            benchmark::RunSpecifiedBenchmarks();
            for (const auto &a : archivi) {
                const int generati = a->opzioni.aziende * a->opzioni.repartiPerAzienda * a->opzioni.dipendentiPerReparto;
                bench::StampaConfronto("scadenze delle visite", a->visite, kObiettivo, generati);
                bench::StampaConfronto("scadenze delle vaccinazioni", a->vaccinazioni, kObiettivo, generati);
            }
        });
}
