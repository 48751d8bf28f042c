// The document selection's search through every company's folders against a raw listing
// of the same folders, in the same run:
// - Selezione/RicercaInTutteLeAziende_vs_QDirIterator: the tree of "Seleziona documenti"
//   without company and employee keys, searched for "IDONEITA" over 1,000 employee folders
//   (10 companies of 100) with 20 files each, against a recursive QDirIterator listing of
//   the companies' folder. Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, qdir_ms the
// raw one.
//
//   build/bench/vorkan_bench_selezione
//   VORKAN_BENCH_RIGHE=100 build/bench/vorkan_bench_selezione   (employee folders; quick run)

#include "bench/installazione.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/documents/percorsidocumenti.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kDipendentiPerAzienda = 100;
constexpr int kFilePerDipendente = 20;

// Half of each folder's files are fitness judgements in PDF, half visit records in Word.
void CreaCartelle(int dipendenti)
{
    const QString aziende = core::CartellaAziende();
    for (int d = 0; d < dipendenti; ++d) {
        const QString cartella = aziende + u"AZIENDA %1 SRL/"_qs.arg(d / kDipendentiPerAzienda + 1)
            + QString::fromUtf16(bench::kCognomi[d % std::size(bench::kCognomi)]).toUpper() + u' '
            + QString::fromUtf16(bench::kNomiM[d % std::size(bench::kNomiM)]).toUpper() + u" %1/"_qs.arg(d);
        for (int f = 0; f < kFilePerDipendente; ++f) {
            const QChar zero(u'0');
            const QString data =
                u"20%1_%2_%3"_qs.arg(15 + f / 2).arg(f % 12 + 1, 2, 10, zero).arg(d % 28 + 1, 2, 10, zero);
            bench::Scrivi(cartella + data + (f % 2 ? u" VISITA MEDICA.docx"_qs : u" IDONEITA.pdf"_qs), "x");
        }
    }
}

qsizetype ElencoGrezzo(const QString &cartella)
{
    qsizetype n = 0;
    for (QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

// The nodes under padre, as a view reaches them.
qsizetype Nodi(const QAbstractItemModel &modello, const QModelIndex &padre = {})
{
    qsizetype n = 0;
    for (int r = 0; r < modello.rowCount(padre); ++r)
        n += 1 + Nodi(modello, modello.index(r, 0, padre));
    return n;
}

qsizetype Ricerca()
{
    documents::TF_GestioneSelezioneDocumenti f(documents::RichiestaSelezioneDocumenti{});
    f.findChild<QLineEdit *>(u"E_SelezionaDocumenti"_qs)->setText(u"IDONEITA"_qs);
    f.findChild<QPushButton *>(u"PSB_SelezionaDocumenti"_qs)->click();
    return Nodi(*f.findChild<QTreeView *>(u"TreeView1"_qs)->model());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QApplication>(argc, argv, "cartelle", 1000, [](const QTemporaryDir &base, int dipendenti) {
        bench::InstallaInBase(base);
        CreaCartelle(dipendenti);
        const QString aziende = core::CartellaAziende();
        const qsizetype attesi = dipendenti * (1 + kFilePerDipendente / 2)
            + (dipendenti + kDipendentiPerAzienda - 1) / kDipendentiPerAzienda;
        bench::Misura m;
        bench::RegistraConfronto("Selezione/RicercaInTutteLeAziende_vs_QDirIterator", 6, [&](benchmark::State &s) {
            bench::ConfrontaPercorsi(
                s, m,
                [&] {
                    bench::Cronometro c;
                    if (ElencoGrezzo(aziende) != qsizetype(dipendenti) * kFilePerDipendente)
                        throw std::runtime_error("raw listing incomplete");
                    m.Aggiungi(false, c);
                },
                [&] {
                    bench::Cronometro c;
                    const qsizetype nodi = Ricerca();
                    m.Aggiungi(true, c);
                    if (nodi != attesi)
                        throw std::runtime_error("tree of " + std::to_string(nodi) + " nodes, expected "
                                                 + std::to_string(attesi));
                },
                "qdir_ms");
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("cartelle", m, kObiettivo, dipendenti);
        core::ImpostaCartellaProgramma({});
    });
}
