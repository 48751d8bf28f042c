// The code-table merge of 10 job roles into one (BonificaTabelleBase on the job-role
// kind) over an archive of the demo generator with 100,000 visits and about 30,000
// history rows, against the same UPDATE statements (the same tables and columns of the
// kind's column map, the same bound parameters) run through the raw Firebird client in
// one transaction. Target: at most 1.3 times the raw time. Each run starts from its own
// fresh copy of the generated archive, so every pass merges the same rows; only the
// merge is timed (the raw statements are prepared before). The two paths alternate
// within every iteration; the Time column is the merge's, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_accorpamento                           (100,000 visits)
//   VORKAN_BENCH_RIGHE=10000 build/bench/vorkan_bench_accorpamento  (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "shell/maintenance/bonificatabelle.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 1.3;
constexpr int kAccorpate = 10;
constexpr int kVisite = 4;
constexpr int kAziende = 50;
constexpr int kReparti = 5;
const QDate kRiferimento(2025, 11, 30);

// A fresh copy of the archive at copia, opened in db.
void ApriCopia(const QString &archivio, core::Database &db, const QString &copia)
{
    QFile::remove(copia);
    bench::ApriCopiaModello(archivio, db, copia);
}

// The job roles by how many visits use them, the most used first: the destination, then
// the codes to merge.
QList<int> MansioniPiuUsate(core::Database &db)
{
    const core::fb::ResultSet rs = db.Seleziona(
        core::ComandoSql(u"SELECT T.CODICE FROM TABELLE T LEFT JOIN VISITE V ON V.COD_MAN = T.CODICE"
                         " WHERE T.TABELLA = "_qs)
            .Parametro(core::NomeTipoTabella(core::TipoTabella::Mansione))
            .Testo(u" GROUP BY T.CODICE ORDER BY COUNT(V.COD_VIS) DESC, T.CODICE"_qs));
    QList<int> codici;
    for (int i = 0; i < rs.ContaRighe() && codici.size() <= kAccorpate; ++i)
        codici.append(rs.valore(i, 0).toInt());
    if (codici.size() <= kAccorpate)
        throw std::runtime_error("mansioni insufficienti nell'archivio");
    return codici;
}

// The merge's UPDATE of every column of the kind, built as the merge builds it.
std::vector<core::ComandoSql> Aggiornamenti(core::Database &db, int destinazione, const QList<int> &codici)
{
    std::vector<core::ComandoSql> comandi;
    for (const auto &[tabella, colonna] : core::ColonneAccorpamentoTipo(int(core::TipoTabella::Mansione))) {
        const core::ComandoSql conflitto = shell::CondizioneConflittoAccorpamento(
            tabella, colonna, core::ChiaviUnivocheTabella(db, tabella), destinazione, codici);
        comandi.push_back(shell::AggiornamentoAccorpamento(tabella, colonna, conflitto, destinazione, codici));
    }
    return comandi;
}

// What a merge left: the rows of the history and of the visits under the destination.
qint64 Impronta(core::Database &db, int destinazione)
{
    qint64 n = 0;
    for (const char16_t *sql :
         {u"SELECT COUNT(*) FROM DIP_STORICO WHERE MANSION = ?", u"SELECT COUNT(*) FROM VISITE WHERE COD_MAN = ?",
          u"SELECT COUNT(*) FROM REP_MANSIONI WHERE COD_MAN = ?"})
        n = n * 1000003
            + db.Seleziona(core::ComandoSql::ConParametri(QString::fromUtf16(sql), {destinazione}))
                  .valore(0, 0)
                  .toInt64();
    return n;
}

struct Archivio {
    QString file;
    QString copia;
    int destinazione = 0;
    QList<int> codici;
    int visite = 0;
};

void Accorpamento(benchmark::State &state, const Archivio &a, bench::Misura &esito)
{
    const shell::TipoBonificaTabella *tipo = shell::GetTipoBonificaTabella(int(core::TipoTabella::Mansione));
    bench::Misura m;
    qint64 attesa = 0;
    // Checks one path's result against the other's, on the copy it merged.
    const auto verifica = [&](core::Database &db) {
        const qint64 impronta = Impronta(db, a.destinazione);
        if (attesa == 0)
            attesa = impronta;
        else if (impronta != attesa)
            state.SkipWithError("accorpamenti diversi tra i due percorsi");
    };
    auto grezzo = [&] {
        std::vector<core::ComandoSql> comandi;
        {
            core::Database db;
            ApriCopia(a.file, db, a.copia);
            comandi = Aggiornamenti(db, a.destinazione, a.codici);
        }
        {
            Connessione conn(a.copia);
            std::vector<std::unique_ptr<bench::grezzo::Inserimento>> preparati;
            std::vector<bench::grezzo::Riga> parametri;
            for (const core::ComandoSql &c : comandi) {
                preparati.push_back(std::make_unique<bench::grezzo::Inserimento>(conn, c.sql()));
                bench::grezzo::Riga riga;
                for (const core::Valore &v : c.parametri())
                    riga.push_back({v.toInt64(), 0, {}, {}});
                parametri.push_back(std::move(riga));
            }
            const bench::Cronometro c;
            Transazione tr(conn, true);
            for (size_t i = 0; i < preparati.size(); ++i)
                (void)preparati[i]->Esegui(tr, parametri[i]);
            tr.Conferma();
            m.Aggiungi(false, c);
        }
        core::Database db;
        bench::ApriArchivio(db, a.copia);
        verifica(db);
    };
    auto nostro = [&] {
        core::Database db;
        ApriCopia(a.file, db, a.copia);
        const bench::Cronometro c;
        const shell::EsitoBonificaTabelle e = shell::BonificaTabelleBase(*tipo, a.codici, {a.destinazione}, {}, &db);
        m.Aggiungi(true, c);
        if (!e.ok || !e.selezioneValida)
            state.SkipWithError(("accorpamento fallito: " + e.errore).toStdString().c_str());
        verifica(db);
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["visite"] = a.visite;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "visite", 100000, [](const QTemporaryDir &base, int visite) {
        const int dipendenti = std::max(kAziende * kReparti, visite / kVisite);
        bench::OpzioniGeneratore o;
        o.file = base.filePath(u"accorpamento.fdb"_qs);
        o.riferimento = kRiferimento;
        o.aziende = kAziende;
        o.repartiPerAzienda = kReparti;
        o.dipendentiPerReparto = dipendenti / (kAziende * kReparti);
        o.visitePerDipendente = kVisite;
        bench::GeneraArchivioOEccezione(o);
        Archivio a;
        a.file = o.file;
        a.copia = base.filePath(u"copia.fdb"_qs);
        int storico = 0;
        {
            core::Database db;
            bench::ApriArchivio(db, a.file);
            QList<int> codici = MansioniPiuUsate(db);
            a.destinazione = codici.takeFirst();
            a.codici = codici;
            a.visite = int(db.Seleziona(u"SELECT COUNT(*) FROM VISITE"_qs).valore(0, 0).toInt64());
            storico = int(db.Seleziona(u"SELECT COUNT(*) FROM DIP_STORICO"_qs).valore(0, 0).toInt64());
        }
        benchmark::AddCustomContext("storico", std::to_string(storico));
        bench::Misura misura;
        bench::RegistraConfronto("Accorpamento/Mansioni_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Accorpamento(s, a, misura); });
        benchmark::RunSpecifiedBenchmarks();
        std::printf("%d visits, %d history rows\n", a.visite, storico);
        bench::StampaConfronto("accorpamento di 10 mansioni", misura, kObiettivo, a.visite);
    });
}
