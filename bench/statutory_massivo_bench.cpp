// The batch Allegato 3B spreadsheets against their raw baseline, measured in the same run:
// - Allegato3B/Massivo_vs_copie: GeneraAllegati3BMassivo for 300 companies from fixture
//   objects (the template read once as XLSX, each company filled at file level by
//   CompilaExcelAllegato3B, every ".xls" made by ConvertiDocumenti, LibreOffice runs of
//   100 files), against 300 plain copies of the same XLSX template converted to ".xls" by
//   the same ConvertiDocumenti.
//   Target: at most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, copie_ms the raw
// one. Everything happens in a temporary folder that stands in for the user's folders.
//
//   build/bench/vorkan_bench_statutory_massivo
//   VORKAN_BENCH_RIGHE=30 build/bench/vorkan_bench_statutory_massivo   (companies; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "documents/output/office/libreoffice.h"
#include "statutory/allegato3bmassivo.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/tests/modelliditest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

constexpr double kObiettivo = 3.0;

// Every company the same figures, with one disease and a named risk, so that the filler
// inserts rows as a real company makes it do.
class PreparazioniFisse final : public PreparazioniAllegato3B
{
public:
    bool CaricaDatiAllegato3B(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2016 &dati, QStringList &,
                              QStringList &) override
    {
        dati.Anno = QString::number(r.anno);
        dati.RagioneSociale = u"AZIENDA "_qs + QString::number(r.azienda);
        dati.PartitaIva = u"01234567890"_qs;
        dati.ComuneSede = u"CAGLIARI"_qs;
        dati.IndirizzoSede = u"VIA ROMA 1"_qs;
        dati.Attivi3112 = {40, 30};
        dati.Soggetti = {20, 10};
        dati.Visitati = {18, 9};
        for (size_t c = 1; c < dati.GiudiziIdoneita.size(); ++c)
            dati.GiudiziIdoneita[c] = {0, int(c), int(2 * c)};
        for (size_t k = 1; k < dati.SoggettiRischio.size(); ++k) {
            dati.SoggettiRischio[k] = {0, int(k), int(k + 1)};
            dati.VisitatiRischio[k] = {0, int(k), int(k)};
        }
        TRecMalPro malattia;
        malattia.identificativo = u"I.2.01"_qs;
        malattia.descrizione = u"IPOACUSIA DA RUMORE"_qs;
        malattia.testo = malattia.identificativo + u" - "_qs + malattia.descrizione;
        malattia.conta = {1, 0};
        dati.MalattieProfessionali.append(malattia);
        AltroRischio altro;
        altro.chiave = u"POLVERI DI LEGNO=M"_qs;
        altro.esposti = 3;
        altro.visitati = 2;
        dati.AltriRischi.append(altro);
        return true;
    }
    bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &, TOggetto_Allegato3B_2008 &, QStringList &,
                                    QStringList &) override
    {
        return false;
    }
};

// The tests' workbook of two sheets as Excel 97 and as XLSX, made by LibreOffice.
void ScriviModelli(const QString &cartella, QString &xls, QString &xlsx)
{
    const QString fods = QDir(cartella).filePath(u"modello.fods"_qs);
    QFile f(fods);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("modello non scritto");
    f.write(test::kModelloExcelPiatto);
    f.close();
    xls = QDir(cartella).filePath(u"schema_allegato_3b_2016.xls"_qs);
    xlsx = QDir(cartella).filePath(u"schema_allegato_3b_2016.xlsx"_qs);
    if (!documents::ConvertiDocumento(fods, xls, documents::FormatoConversione::Xls)
        || !documents::ConvertiDocumento(xls, xlsx, documents::FormatoConversione::Xlsx))
        throw std::runtime_error("LibreOffice non converte il modello");
}

void Massivo(benchmark::State &state, const QString &base, int aziende, bench::Misura &esito)
{
    QString xls, xlsx;
    ScriviModelli(base, xls, xlsx);
    QList<AziendaMassivo> elenco;
    for (int a = 1; a <= aziende; ++a)
        elenco.append({a, u"Azienda "_qs + QString::number(a), {}});
    PreparazioniFisse preparazioni;
    const QString nostra = QDir(base).filePath(u"nostra"_qs);
    const QString grezza = QDir(base).filePath(u"grezza"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            QDir(grezza).removeRecursively();
            QDir().mkpath(grezza);
            const bench::Cronometro c;
            QList<documents::Conversione> conversioni;
            for (int a = 1; a <= aziende; ++a) {
                const QString copia = QDir(grezza).filePath(QString::number(a) + u".xlsx"_qs);
                if (!QFile::copy(xlsx, copia))
                    state.SkipWithError("copia del modello non riuscita");
                conversioni.append({copia, QDir(grezza).filePath(QString::number(a) + u".xls"_qs)});
            }
            const core::Esito e = documents::ConvertiDocumenti(conversioni, documents::FormatoConversione::Xls);
            m.Aggiungi(false, c);
            if (!e)
                state.SkipWithError((e.messaggio + u' ' + e.dettagli).toStdString().c_str());
        },
        [&] {
            QDir(nostra).removeRecursively();
            QDir().mkpath(nostra);
            const bench::Cronometro c;
            EsitoMassivo risultato;
            QString errore;
            const bool ok = GeneraAllegati3BMassivo(xls, nostra, 2025, {}, {}, elenco, false, preparazioni,
                                                    risultato, errore);
            m.Aggiungi(true, c);
            if (!ok || risultato.file.size() != aziende)
                state.SkipWithError(("allegati diversi da quelli attesi: " + errore).toStdString().c_str());
        },
        "copie_ms");
    state.counters["aziende"] = aziende;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "statutory_massivo", 300, [](const QTemporaryDir &base, int aziende) {
        bench::Misura misura;
        bench::RegistraConfronto("Allegato3B/Massivo_vs_copie", 2, [&](benchmark::State &s) {
            Massivo(s, base.path(), aziende, misura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("allegati 3B massivi", misura, kObiettivo, aziende);
    });
}
