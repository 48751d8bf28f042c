// The company window's save on a copy of the template database, against the raw Firebird
// client (ibase.h) in the same run:
// - SalvaAzienda/Finestra_vs_fbclient: services::SalvaAziendaConListe, the company
//   window's store, without a display, of a company with 2,000 services and 500 inspections (every column filled, notes in the text blobs):
//   the company row and every sub-table rewritten in one unit of work, the inspection dates
//   recomputed. Against one DELETE ... WHERE COD_AZI = ? per table and the same 2,500 rows
//   inserted through prepared INSERTs (each note written as a blob) in one transaction.
//   Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is the store's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_salvaazienda
//   VORKAN_BENCH_RIGHE=500 ... (fewer services; the inspections stay a quarter of them)

#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "services/salvaazienda.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Comando;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
const QDate kInizioSopralluoghi{2010, 1, 1};

// One inspection as a C program would hold it.
struct Sopralluogo {
    ISC_LONG codAzi = 0;
    ISC_TIMESTAMP datSop{};
    ISC_LONG codSta = 0;
    std::string luogo;
    std::string note;
    std::string fattura;
    std::string numFat;
    ISC_LONG annFat = 0;
    double przSop = 0;
    ISC_LONG ivaSop = 0;
    ISC_TIMESTAMP datSca{};
};

// n inspections of the company, one a day (the day is part of the key), at no site.
std::vector<Sopralluogo> Sopralluoghi(int n, int azienda)
{
    std::vector<Sopralluogo> righe(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Sopralluogo &s = righe[size_t(i)];
        s.codAzi = azienda;
        s.datSop = bench::grezzo::Momento(kInizioSopralluoghi.addDays(i));
        s.luogo = "Reparto produzione, capannone " + std::to_string(1 + i % 6);
        s.note = "Sopralluogo n. " + std::to_string(i) + ": verificati estintori, uscite di emergenza e DPI";
        s.fattura = i % 2 ? "S" : "N";
        s.numFat = i % 2 ? std::to_string(i) : "";
        s.annFat = i % 2 ? 2024 : 0;
        s.przSop = 150.0 + i % 40;
        s.ivaSop = 22;
        s.datSca = bench::grezzo::Momento(kInizioSopralluoghi.addDays(i + 365));
    }
    return righe;
}

void RiempiSopralluoghi(records::TRL_Azi_Sopralluogo &lista, core::Database &db, const std::vector<Sopralluogo> &righe)
{
    for (size_t i = 0; i < righe.size(); ++i) {
        const Sopralluogo &g = righe[i];
        auto s = std::make_unique<records::TR_Azi_Sopralluogo>(core::tstrInsert, &db);
        s->SetCOD_AZI(g.codAzi);
        s->SetDAT_SOP(kInizioSopralluoghi.addDays(qint64(i)));
        s->SetCOD_STA(g.codSta);
        s->SetLUOGO(QString::fromStdString(g.luogo));
        s->SetNOT_SOP(QString::fromStdString(g.note));
        s->SetFATTURA(g.fattura == "S");
        s->SetNUM_FAT(QString::fromStdString(g.numFat));
        s->SetANN_FAT(g.annFat);
        s->SetPRZ_SOP(core::Money::FromDoubleRounded(g.przSop));
        s->SetIVA_SOP(g.ivaSop);
        s->SetDAT_SCA(kInizioSopralluoghi.addDays(qint64(i) + 365));
        lista.Aggiungi(std::move(s));
    }
}

// A stored company, loaded in state 2 as the company list hands it to the window.
std::unique_ptr<records::TR_Azienda> Azienda(core::Database &db)
{
    records::TR_Azienda nuova(core::tstrInsert, &db);
    nuova.SetNOM_AZI(u"FONDERIE RIUNITE"_qs);
    nuova.SetCOM_LEG(u"BRESCIA"_qs);
    nuova.SetPRO_LEG(u"BS"_qs);
    if (!core::SalvaRecord(&nuova, false, false))
        throw std::runtime_error("azienda non salvata: " + nuova.GetUltimoErrore().toStdString());
    auto a = std::make_unique<records::TR_Azienda>(core::tstrUpdate, &db);
    a->CreaCopia(nuova);
    a->SetCOD_AZI(nuova.GetCOD_AZI());
    return a;
}

qint64 Conta(core::Database &db, const char *tabella, int azienda)
{
    return db.Seleziona(u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(tabella)).arg(azienda))
        .valore(0, 0)
        .toInt64();
}

void Salvataggio(benchmark::State &state, core::Database &db, const QString &percorso, int servizi, int sopralluoghi,
                 bench::Misura &esito)
{
    const auto azienda = Azienda(db);
    const int codice = azienda->GetCOD_AZI();
    const std::vector<bench::Servizio> righeServizi = bench::Servizi(servizi, codice);
    const std::vector<Sopralluogo> righeSopralluoghi = Sopralluoghi(sopralluoghi, codice);
    // The lists as the company window holds them: every one rewritten, as for an administrator.
    records::TRL_Azi_Stabilimento stabilimenti(&db);
    records::TRL_Azi_Sopralluogo elencoSopralluoghi(&db);
    records::TRL_Azi_Servizi elencoServizi(&db);
    records::TRL_Azi_Nr_Dip numeroDipendenti(&db);
    records::TRL_Azi_Fattura fatture(&db);
    std::array<std::unique_ptr<records::TRL_Azi_Persone>, 7> persone;
    services::ListeAzienda liste{&stabilimenti, &elencoSopralluoghi, &elencoServizi, &numeroDipendenti, &fatture, {}};
    for (size_t i = 0; i < persone.size(); ++i) {
        persone.at(i) = std::make_unique<records::TRL_Azi_Persone>(&db);
        liste.persone.at(i) = persone.at(i).get();
    }
    bench::RiempiServizi(elencoServizi, db, righeServizi);
    RiempiSopralluoghi(elencoSopralluoghi, db, righeSopralluoghi);

    Connessione conn(percorso);
    bench::ServiziGrezzi grezziServizi(conn);
    Comando cancella(conn, "DELETE FROM AZ_SOPRALLUOGHI WHERE COD_AZI = ?", 1);
    Comando inserisci(conn,
                      "INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP, FATTURA, NUM_FAT,"
                      " ANN_FAT, PRZ_SOP, IVA_SOP, DAT_SCA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      11);
    const ISC_LONG chiave = codice;
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, true);
        grezziServizi.Esegui(tr, chiave, righeServizi);
        cancella.Lega(0, SQL_LONG, &chiave, sizeof chiave);
        cancella.Esegui(tr);
        ISC_QUAD nota{};
        for (const Sopralluogo &s : righeSopralluoghi) {
            nota = bench::grezzo::ScriviBlob(conn, tr, s.note);
            inserisci.Lega(0, SQL_LONG, &s.codAzi, sizeof s.codAzi);
            inserisci.Lega(1, SQL_TIMESTAMP, &s.datSop, sizeof s.datSop);
            inserisci.Lega(2, SQL_LONG, &s.codSta, sizeof s.codSta);
            inserisci.Testo(3, s.luogo);
            inserisci.Lega(4, SQL_BLOB, &nota, sizeof nota);
            inserisci.Testo(5, s.fattura);
            inserisci.Testo(6, s.numFat);
            inserisci.Lega(7, SQL_LONG, &s.annFat, sizeof s.annFat);
            inserisci.Lega(8, SQL_DOUBLE, &s.przSop, sizeof s.przSop);
            inserisci.Lega(9, SQL_LONG, &s.ivaSop, sizeof s.ivaSop);
            inserisci.Lega(10, SQL_TIMESTAMP, &s.datSca, sizeof s.datSca);
            inserisci.Esegui(tr);
        }
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto nostro = [&] {
        const bench::Cronometro c;
        const bool ok = services::SalvaAziendaConListe(*azienda, liste).ok;
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError("salvataggio dell'azienda fallito");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["servizi"] = servizi;
    state.counters["sopralluoghi"] = sopralluoghi;
    if (Conta(db, "AZ_SERVIZI", codice) != servizi || Conta(db, "AZ_SOPRALLUOGHI", codice) != sopralluoghi)
        state.SkipWithError("righe salvate diverse da quelle attese");
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(argc, argv, "servizi", 2000, [](const QTemporaryDir &base, int servizi) {
        core::Database db;
        const QString percorso = base.filePath(u"salvaazienda.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        const int sopralluoghi = servizi / 4;
        bench::Misura salva;
        bench::RegistraConfronto("SalvaAzienda/Finestra_vs_fbclient", 10, [&](benchmark::State &s) {
            Salvataggio(s, db, percorso, servizi, sopralluoghi, salva);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("SalvaAzienda", salva, kObiettivo, servizi + sopralluoghi);
    });
}
