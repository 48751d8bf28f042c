// The administrator's exports against their raw baselines, measured in the same run:
//  - the SQL console's CSV export of a 100,000-row result (the query, the result model,
//    the quoted CSV text and its file) against fetching the same rows and writing their
//    values with QTextStream. Target: at most 1.5 times the raw time.
//  - the XLSX export of a grid of 20,000 x 10 cells through the office layer against the
//    same cells' sheet XML written with QXmlStreamWriter into a ZIP with libzip.
//    Target: at most 1.5 times the raw time.
//
//   build/bench/vorkan_bench_admin
//   VORKAN_BENCH_RIGHE=10000 build/bench/vorkan_bench_admin   (quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/files/servizifile.h"
#include "documents/output/office/griglieufficio.h"
#include "documents/output/office/pacchetto.h"
#include "services/modellogriglia.h"
#include "shell/admin/modellorisultato.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <memory>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kColonneGriglia = 10;

const QString kSelect = u"SELECT ID, NOME, NATO, IMPORTO, NOTE FROM RISULTATO_PROVA ORDER BY ID"_qs;

void BM_CsvConsole(benchmark::State &state, int righe)
{
    bench::DatabaseProva prova(false, {u"CREATE TABLE RISULTATO_PROVA (ID INTEGER NOT NULL, NOME VARCHAR(60), NATO DATE,"
                                       " IMPORTO DOUBLE PRECISION, NOTE VARCHAR(200))"_qs});
    core::Database &db = prova.db();
    (void)db.Esegui(core::ComandoSql(
        u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < "_qs + QString::number(righe)
        + u") DO BEGIN INSERT INTO RISULTATO_PROVA VALUES (:I, 'Rossi; Mario ' || :I, DATEADD(:I DAY TO "
          "CAST('01/01/1950' AS DATE)), :I * 1.25, 'nota \"breve\" ' || :I); I = I + 1; END END"_qs));
    QTemporaryDir dir;
    const QString grezzo = dir.filePath(u"grezzo.csv"_qs);
    const QString nostro = dir.filePath(u"nostro.csv"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            const core::fb::ResultSet r = db.Seleziona(core::ComandoSql(kSelect));
            QFile f(grezzo);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                std::abort();
            QTextStream out(&f);
            for (int i = 0; i < r.ContaRighe(); ++i) {
                for (int k = 0; k < r.ContaColonne(); ++k) {
                    if (k > 0)
                        out << ';';
                    out << r.valore(i, k).toString();
                }
                out << "\r\n";
            }
            out.flush();
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            auto r = std::make_shared<const core::fb::ResultSet>(db.Seleziona(core::ComandoSql(kSelect)));
            const shell::TModelloRisultato modello(std::move(r), true);
            if (!core::SalvaTestoSuFile(shell::TestoCsvRisultato(modello), nostro))
                std::abort();
            m.Aggiungi(true, c);
        });
    bench::StampaConfronto("console CSV export", m, kObiettivo, righe);
}

// The raw workbook: the sheet XML streamed into memory, then one ZIP entry with libzip.
void XlsxGrezzo(const QList<QStringList> &celle, const QString &file)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(u"worksheet"_qs);
    w.writeDefaultNamespace(u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_qs);
    w.writeStartElement(u"sheetData"_qs);
    for (int r = 0; r < celle.size(); ++r) {
        w.writeStartElement(u"row"_qs);
        w.writeAttribute(u"r"_qs, QString::number(r + 1));
        for (int c = 0; c < celle[r].size(); ++c) {
            w.writeStartElement(u"c"_qs);
            w.writeAttribute(u"t"_qs, u"inlineStr"_qs);
            w.writeStartElement(u"is"_qs);
            w.writeTextElement(u"t"_qs, celle[r][c]);
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    int errore = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    zip_source_t *s = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    const zip_int64_t voce = zip_file_add(z, "xl/worksheets/sheet1.xml", s, ZIP_FL_OVERWRITE);
    // At the level the office layer writes its packages with.
    zip_set_file_compression(z, zip_uint64_t(voce), ZIP_CM_DEFLATE, zip_uint32_t(documents::kLivelloCompressione));
    if (zip_close(z) != 0)
        std::abort();
}

void BM_XlsxGriglia(benchmark::State &state, int righe)
{
    services::TModelloGriglia griglia;
    QStringList titoli;
    for (int c = 0; c < kColonneGriglia; ++c)
        titoli << u"Colonna "_qs + QString::number(c + 1);
    griglia.ImpostaIntestazione({}, titoli);
    for (int r = 0; r < righe; ++r) {
        const int riga = griglia.AggiungiRiga();
        for (int c = 0; c < kColonneGriglia; ++c)
            griglia.ImpostaTesto(riga, c, c % 2 ? QString::number(r * 10 + c) : u"Testo "_qs + QString::number(r));
    }
    const QList<QStringList> celle = documents::TestiGriglia(griglia);
    QTemporaryDir dir;
    const QString grezzo = dir.filePath(u"grezzo.xlsx"_qs);
    const QString nostro = dir.filePath(u"nostro.xlsx"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            XlsxGrezzo(celle, grezzo);
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            if (!documents::EsportaGrigliaExcel(griglia, {}, nostro, false))
                std::abort();
            m.Aggiungi(true, c);
        });
    bench::StampaConfronto("XLSX grid export", m, kObiettivo, righe * kColonneGriglia);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "rows", 100000, [](const QTemporaryDir &, int righe) {
        bench::RegistraConfronto("BM_CsvConsole", 3, [righe](benchmark::State &s) { BM_CsvConsole(s, righe); });
        bench::RegistraConfronto("BM_XlsxGriglia", 3,
                                 [righe](benchmark::State &s) { BM_XlsxGriglia(s, std::max(1, righe / 5)); });
        benchmark::RunSpecifiedBenchmarks();
    });
}
