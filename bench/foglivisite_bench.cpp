// The visits spreadsheet of the main window's "Esporta Vis." on an archive of the demo
// generator (200 companies, 20,000 visits), against the raw Firebird client in the same run:
// - MainWindow/FoglioVisite_vs_fbclient: RiempiFoglioVisite of a period holding every visit
//   (each company, employee, department and history row loaded as the export meets it)
//   and EsportaGrigliaExcel of the grid to an XLSX, against one joined SELECT of the same
//   visits with their employee, company and department fetched raw, every column of every
//   row read, and one TExcel::ScriviRighe of the same cells (taken from the grid before
//   timing) saved to an XLSX. Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one.
//
//   build/bench/vorkan_bench_foglivisite                            (20,000 visits)
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_foglivisite    (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/interruttori.h"
#include "core/db/dm_ostrel.h"
#include "core/documents/ufficio.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "main/foglivisite.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAziende = 200;
constexpr int kDipendentiPerAzienda = 20;

// The practice whose switch exports every company's visits.
class TuttiIClienti final : public core::FornitoreInterruttori
{
public:
    bool Valuta(core::Interruttore i) const override { return i == core::Interruttore::ClienteEsportazioneVisite; }
};

QList<QStringList> Celle(const QStandardItemModel &griglia)
{
    QList<QStringList> righe;
    QStringList titoli;
    for (int c = 0; c < griglia.columnCount(); ++c)
        titoli << griglia.headerData(c, Qt::Horizontal).toString();
    righe << titoli;
    for (int r = 0; r < griglia.rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < griglia.columnCount(); ++c)
            riga << griglia.index(r, c).data().toString();
        righe << riga;
    }
    return righe;
}

void Foglio(benchmark::State &state, const QString &percorso, const QTemporaryDir &base, const QDate &da,
            const QDate &a, int attese, bench::Misura &esito)
{
    const QString nostroFile = base.filePath(u"visite.xlsx"_qs);
    const QString grezzoFile = base.filePath(u"grezzo.xlsx"_qs);
    QStandardItemModel prima;
    if (const core::Esito e = main::RiempiFoglioVisite(da, a, prima); !e)
        throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
    if (prima.rowCount() != attese)
        throw std::runtime_error("righe del foglio diverse dalle visite");
    const QList<QStringList> celle = Celle(prima);

    Connessione conn(percorso);
    const QString periodo = u"'"_qs + da.toString(u"yyyy-MM-dd"_qs) + u"' AND '"_qs + a.toString(u"yyyy-MM-dd"_qs)
        + u"'"_qs;
    Lettura lettura(conn, u"SELECT V.*, D.NOM_DIP, D.COGNOME, D.NOME, D.DAT_NAS, D.COM_NAS, D.PRO_NAS, D.COD_FIS, "
                          u"A.NOM_AZI, A.PAR_IVA, R.DES_REP FROM VISITE V "
                          u"JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP JOIN AZIENDE A ON A.COD_AZI = V.COD_AZI "
                          u"LEFT JOIN REPARTI R ON R.COD_REP = D.COD_REP WHERE V.DAT_VIS BETWEEN "_qs
                              + periodo + u" ORDER BY V.COD_AZI, V.COD_DIP, V.DAT_VIS"_qs);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0;
        benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
        tr.Conferma();
        documents::TExcel excel;
        const bool scritto = excel.CreaNuovo() && excel.ScriviRighe(1, 1, celle) && excel.SalvaConNome(grezzoFile);
        m.Aggiungi(false, c);
        if (!scritto || righe != attese)
            state.SkipWithError("lettura o foglio grezzi non riusciti");
    };
    auto nostro = [&] {
        const bench::Cronometro c;
        QStandardItemModel griglia;
        const core::Esito e = main::RiempiFoglioVisite(da, a, griglia);
        const bool scritto
            = e && core::GetGriglieUfficio()->EsportaGrigliaExcel(griglia, main::kColonneTestoVisite, nostroFile, false, {});
        m.Aggiungi(true, c);
        if (!scritto)
            state.SkipWithError("foglio delle visite non scritto");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["visite"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(
        argc, argv, "visite", kAziende * kDipendentiPerAzienda * 5, [](const QTemporaryDir &base, int visite) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioAziende(
                base.filePath(u"studio.fdb"_qs), QDate(), kAziende, 1, kAziende * kDipendentiPerAzienda,
                std::max(1, visite / (kAziende * kDipendentiPerAzienda)));
            core::TDM_Ostrel dm;
            bench::ApriArchivio(dm.IBDB_Ostrel, o.file);
            documents::UfficioFileLocali ufficio;
            core::RegistraGriglieUfficio(&ufficio.Griglie());
            TuttiIClienti interruttori;
            core::RegistraFornitoreInterruttori(&interruttori);
            const auto rs = dm.IBDB_Ostrel.Seleziona(u"SELECT MIN(DAT_VIS), MAX(DAT_VIS), COUNT(*) FROM VISITE"_qs);
            const QDate da = rs.valore(0, 0).toDate(), a = rs.valore(0, 1).toDate();
            const int attese = int(rs.valore(0, 2).toInt64());
            bench::Misura misura;
            bench::RegistraConfronto("MainWindow/FoglioVisite_vs_fbclient", 3, [&](benchmark::State &s) {
                Foglio(s, o.file, base, da, a, attese, misura);
            });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("foglio visite", misura, kObiettivo, attese);
            core::RegistraFornitoreInterruttori(nullptr);
            core::RegistraGriglieUfficio(nullptr);
            dm.IBDB_Ostrel.Close();
        });
}
