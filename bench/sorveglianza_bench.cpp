// The yearly surveillance counts on an archive made by the demo generator, against the
// raw Firebird client (ibase.h) in the same run:
// - Sorveglianza/ContaRischiEsposizioni_vs_fbclient: the exposures of one company of
//   5,000 employees under surveillance with 4 medical visits each, every visit with two
//   to four risks and every employee with one or two of his own (about 82,000 rows),
//   against the same employee, visit and risk rows fetched raw, every column of every
//   row read. Target: at most 3 times the raw time.
// The generator writes no risks: they are added to its archive with set-based SQL, the
// statutory list codes on the risk entries. The two paths alternate within every
// iteration; the Time column is ours, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_sorveglianza                           (5,000 employees)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_sorveglianza   (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/codes/tabelle.h"
#include "core/db/database.h"
#include "services/reports_data/sorveglianza.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kDipendentiReparto = 1000;
constexpr int kVisite = 4;
const QDate kRiferimento(2025, 11, 30);
constexpr int kAnno = 2025;

// The code-table name as it stands inside an SQL literal.
QString Nome(core::TipoTabella tipo)
{
    return QString::fromUtf16(core::NomiTipiTabella[size_t(tipo)]).replace(u"'"_qs, u"''"_qs);
}

// The risk entries the rows use: two of statutory code 5, one of code 1, one off the list.
std::array<int, 4> InserisciRischi(core::Database &db)
{
    const std::pair<const char16_t *, int> voci[] = {{u"RUMORE", 5},
                                                     {u"VIBRAZIONI MANO-BRACCIO", 5},
                                                     {u"MOVIMENTAZIONE MANUALE DEI CARICHI", 1},
                                                     {u"STRESS LAVORO CORRELATO", 0}};
    std::array<int, 4> codici{};
    for (size_t i = 0; i < codici.size(); ++i) {
        core::TR_Tabelle voce(core::tstrInsert, core::TipoTabella::RischioDipendente, &db);
        const std::optional<int> codice = voce.CercaOInserisci(QString::fromUtf16(voci[i].first));
        if (!codice)
            throw std::runtime_error(voce.GetUltimoErrore().toStdString());
        codici[i] = *codice;
        db.Esegui(
            core::ComandoSql(u"UPDATE TABELLE SET COD_RIS_A3B09 = "_qs)
                .Parametro(voci[i].second)
                .Testo(u" WHERE TABELLA = "_qs)
                .Parametro(QString::fromUtf16(core::NomiTipiTabella[size_t(core::TipoTabella::RischioDipendente)]))
                .Testo(u" AND CODICE = "_qs)
                .Parametro(codice.value()));
    }
    return codici;
}

// Every employee under surveillance; his own risks and those of his visits.
void AggiungiRischi(core::Database &db)
{
    const std::array<int, 4> r = InserisciRischi(db);
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    esegui(u"UPDATE DIPENDENTI SET SOR_SAN = 'S'"_qs);
    esegui(u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) SELECT COD_DIP, %1, COD_AZI FROM DIPENDENTI"_qs.arg(r[0]));
    esegui(u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) SELECT COD_DIP, %1, COD_AZI FROM DIPENDENTI"
           " WHERE MOD(COD_DIP, 2) = 1"_qs.arg(r[3]));
    esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
           " SELECT COD_VIS, COD_AZI, %1, 'N', 'N' FROM VISITE"_qs.arg(r[0]));
    esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
           " SELECT COD_VIS, COD_AZI, %1, 'N', 'N' FROM VISITE"_qs.arg(r[2]));
    esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
           " SELECT COD_VIS, COD_AZI, %1, 'S', 'N' FROM VISITE WHERE MOD(COD_VIS, 3) = 0"_qs.arg(r[3]));
    esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
           " SELECT COD_VIS, COD_AZI, %1, 'N', 'S' FROM VISITE WHERE MOD(COD_VIS, 7) = 0"_qs.arg(r[1]));
}

// " LEFT OUTER JOIN TABELLE <alias>" on the entry of the kind, as the counts join it.
QString Voce(const QString &alias, const QString &codice, core::TipoTabella tipo)
{
    return u" LEFT OUTER JOIN TABELLE %1 ON (%1.CODICE = %2 AND %1.TABELLA = '%3')"_qs.arg(alias, codice, Nome(tipo));
}

// The rows the count reads: the company's employees, their medical visits up to the end
// of the year, the visits' risks and the employees' own.
QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    return {
        u"SELECT * FROM DIPENDENTI WHERE DIPENDENTI.COD_AZI = %1 ORDER BY NOM_DIP"_qs.arg(a),
        u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.GG_IDO, VISITE.NO_AL3B, VISITE.VAL_RIS,"
        " ESAMI.DESCRIZ ESAME, IDO.DESCRIZ IDONEITA, RIS.DESCRIZ RISULTATO FROM VISITE"_qs
            + Voce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, core::TipoTabella::Esame)
            + Voce(u"IDO"_qs, u"VISITE.IDONEIT"_qs, core::TipoTabella::Idoneita)
            + Voce(u"RIS"_qs, u"VISITE.COD_RIS"_qs, core::TipoTabella::Risultati)
            + u" WHERE VISITE.COD_AZI = %1 AND VISITE.DAT_VIS BETWEEN '1900-01-01' AND '%2-12-31'"
              " AND ESAMI.DESCRIZ = 'VISITA MEDICA' ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs
                  .arg(a)
                  .arg(kAnno),
        u"SELECT VIS_RISCHI.COD_VIS, VIS_RISCHI.IDO_PRZ, VIS_RISCHI.NON_IDO, RISCHI.DESCRIZ, RISCHI.COD_RIS_A3B09"
        " FROM VIS_RISCHI JOIN VISITE ON VISITE.COD_VIS = VIS_RISCHI.COD_VIS"_qs
            + Voce(u"RISCHI"_qs, u"VIS_RISCHI.COD_RIS"_qs, core::TipoTabella::RischioDipendente)
            + u" WHERE VISITE.COD_AZI = %1 ORDER BY VIS_RISCHI.COD_VIS, VIS_RISCHI.COD_RIS"_qs.arg(a),
        u"SELECT DIP_RIS.COD_DIP, RISCHI.DESCRIZ, RISCHI.COD_RIS_A3B09 FROM DIP_RIS"
        " JOIN DIPENDENTI ON DIPENDENTI.COD_DIP = DIP_RIS.COD_DIP"_qs
            + Voce(u"RISCHI"_qs, u"DIP_RIS.COD_RIS"_qs, core::TipoTabella::RischioDipendente)
            + u" WHERE DIPENDENTI.COD_AZI = %1 ORDER BY DIP_RIS.COD_DIP, DIP_RIS.COD_RIS"_qs.arg(a),
    };
}

void RischiEsposizioni(benchmark::State &state, core::Database &db, const QString &percorso, int azienda,
                       bench::Misura &esito)
{
    const QString a = QString::number(azienda);
    const int dipendenti = bench::Conta(db, u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = "_qs + a);
    const int attese = dipendenti + bench::Conta(db, u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = "_qs + a)
        + bench::Conta(db, u"SELECT COUNT(*) FROM VIS_RISCHI WHERE COD_AZI = "_qs + a)
        + bench::Conta(db, u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_AZI = "_qs + a);
    Connessione conn(percorso);
    const auto letture = bench::PreparaLetture(conn, Letture(azienda));
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    const services::reports::TotaliRischi totali{{dipendenti, dipendenti}, {dipendenti, dipendenti}};
    auto nostro = [&] {
        services::reports::RischiEsposizioni conta;
        QStringList errori;
        const bench::Cronometro c;
        const bool ok = services::reports::ContaRischiEsposizioni(azienda, {}, kAnno, 0, {}, {}, {}, totali, conta,
                                                                  errori, &db);
        m.Aggiungi(true, c);
        int esposti = 0;
        for (const auto &riga : conta.esposti)
            esposti += riga[1] + riga[2];
        if (!ok || esposti == 0)
            state.SkipWithError("esposizioni non contate");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["dipendenti"] = dipendenti;
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(
        argc, argv, "dipendenti", 5 * kDipendentiReparto, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
                base.filePath(u"sorveglianza.fdb"_qs), kRiferimento, dipendenti, kDipendentiReparto, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiRischi(db);
            const int azienda = bench::PrimaAzienda(db);
            bench::Misura misura;
            bench::RegistraConfronto("Sorveglianza/ContaRischiEsposizioni_vs_fbclient", 5,
                                     [&](benchmark::State &s) { RischiEsposizioni(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("rischi ed esposizioni", misura, kObiettivo,
                                   o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
