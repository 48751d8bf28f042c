// The annual health report of one company composed into a QTextDocument, on an archive made
// by the demo generator, against the raw Firebird client (ibase.h) in the same run:
// - Relazione/ScriviRelazioneSanitaria_vs_fbclient: the report of a company of 20
//   departments of 100 employees with 3 visits each and their sub-records (as the medical
//   record's benchmark adds them, with a pathology checklist per visit), every option of the
//   report on; against the same raw fetch as the template report's benchmark. Target: at
//   most 10 times the raw time.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_relazioneeditor
//   VORKAN_BENCH_RIGHE=100 QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_relazioneeditor   (quick run)

#include "bench/cartellabench.h"
#include "bench/misura.h"
#include "bench/relazionebench.h"
#include "core/base/listavalori.h"
#include "core/db/database.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace vorkan;
using namespace vorkan::bench::cartella;
using namespace vorkan::bench::relazione;

namespace {

constexpr double kObiettivo = 10.0;

void Relazione(benchmark::State &state, core::Database &db, const QString &percorso, int codice, bench::Misura &esito)
{
    const int attese = RigheAttese(db, codice, kAltreTabelle);
    LettureGrezze grezze(percorso, codice, kAltreTabelle);
    auto azienda = documents::CaricaAzienda(&db, codice);
    if (!azienda) {
        state.SkipWithError("azienda non trovata");
        return;
    }
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, grezze.conn, grezze.letture, attese); };
    auto nostro = [&] {
        const bench::Cronometro c;
        QTextDocument documento;
        QStringList avvisi;
        documents::OpzioniRelazioneSanitaria o;
        for (bool *b :
             {&o.datiGeneraliAzienda, &o.etaMediaLavorativa, &o.nominativiDipIdoneita, &o.noPresenzaStatiMorbosi,
              &o.rischi, &o.patologie, &o.repartoLicenziati, &o.infMalProfAssenza, &o.nomiDipAttivi, &o.vaccinazioni})
            *b = true;
        {
            documents::ContestoComposizione contesto(&db);
            const core::Esito e = documents::ScriviRelazioneSanitaria(
                documento, *azienda, 2, o, kRiferimento.addDays(1 - kRiferimento.dayOfYear()),
                QDate(kRiferimento.year(), 12, 31), {}, avvisi, contesto);
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
        }
        m.Aggiungi(true, c);
        // The period's medical visits were there to report.
        const QString testo = documento.toPlainText();
        if (!testo.contains(u"VISITA MEDICA nr. "_qs) || !testo.contains(u"NUMERO DIPENDENTI VISITATI: "_qs))
            state.SkipWithError("relazione senza visite");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QGuiApplication>(
        argc, argv, "dipendenti", 20 * kPerReparto, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"relazione.fdb"_qs);
            core::Database db;
            const int azienda = PreparaRelazione(db, file, dipendenti);
            bench::Misura misura;
            bench::RegistraConfronto("Relazione/ScriviRelazioneSanitaria_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Relazione(s, db, file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("relazione sanitaria nell'editor", misura, kObiettivo,
                                   dipendenti * kVisitePerDipendente);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
