// The visit records on a copy of the template database, each against a raw path in the
// same run:
// - Visite/Carica_vs_core: TRL_Visita::Carica of every visit (20,000, their six text
//   blobs filled), against the same SELECT VISITE.* FROM VISITE fetched through core/db
//   (Database::Seleziona, every column of every row read). Target: at most 2 times the
//   raw time.
// - Anamnesi/ScriviXML_vs_fbclient: the personal anamneses of 2,000 visits loaded through
//   their list and written to XML with one code-table cache for the export (23 code
//   columns written as descriptions), against the same rows fetched raw through the
//   Firebird client (ibase.h). Target: at most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_visite
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_visite   (visits; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivoCarica = 2.0;
constexpr double kObiettivoXml = 3.0;
constexpr int kAnamnesi = 2000;
constexpr int kVociPerTipo = 6;
// Codes above those the template seeds.
constexpr int kPrimoCodice = 101;

// The kinds of the personal anamnesis's code columns.
constexpr core::TipoTabella kTipiAnamnesi[] = {
    core::TipoTabella::Parto,
    core::TipoTabella::SviluppoPsicofisico,
    core::TipoTabella::AttivitaFisica,
    core::TipoTabella::Mangiatore,
    core::TipoTabella::Caffe,
    core::TipoTabella::Bevitore,
    core::TipoTabella::Fumatore,
    core::TipoTabella::AlvoRegolare,
    core::TipoTabella::GruppoSanguigno,
    core::TipoTabella::RH,
    core::TipoTabella::Diuresi,
    core::TipoTabella::Sonno,
    core::TipoTabella::UsoFarmaci,
    core::TipoTabella::Menarca,
    core::TipoTabella::Menopausa,
    core::TipoTabella::Aborti,
    core::TipoTabella::Mestruazioni,
    core::TipoTabella::Gravidanza,
    core::TipoTabella::UsoContraccettivi,
    core::TipoTabella::CondizioniGenerali,
    core::TipoTabella::StrutturaScheletrica,
    core::TipoTabella::Digestione,
};
const char *const kColonneCodice[] = {"PARTO",   "SVI_PSI", "ATT_FIS", "FOR_MAN", "CAFFE",   "BEVIT",
                                      "FUMAT",   "ALV_REG", "GRUPPO",  "RH",      "DIU_REG", "SONNO",
                                      "USO_FAR", "MENAR",   "MENOP",   "ABORT_S", "MESTR",   "GRAVI",
                                      "ABORT_V", "CONTR",   "CON_GEN", "STR_SCH", "DIGEST"};

QString Testo(int i, int lunghezza)
{
    QString t = u"Nota clinica %1: "_qs.arg(i);
    while (t.size() < lunghezza)
        t += u"riferisce benessere generale, nessun disturbo di rilievo.\r\n"_qs;
    return t.left(lunghezza);
}

// Visits of one company with their six blobs; the first kAnamnesi have a personal
// anamnesis whose codes run through the entries of each kind.
void Riempi(core::Database &db, int visite)
{
    core::UnitOfWork lavoro(&db);
    const int base =
        db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    int id = base;
    for (core::TipoTabella tipo : kTipiAnamnesi)
        for (int c = kPrimoCodice; c < kPrimoCodice + kVociPerTipo; ++c)
            (void)db.Esegui(
                core::ComandoSql(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES ("_qs)
                    .Parametro(++id)
                    .Testo(u", "_qs)
                    .Parametro(core::NomeTipoTabella(tipo))
                    .Testo(u", "_qs)
                    .Parametro(c)
                    .Testo(u", "_qs)
                    .Parametro(u"Voce %1 di %2"_qs.arg(c).arg(core::NomeTipoTabella(tipo)))
                    .Testo(u", 'S')"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs));
    for (int v = 1; v <= visite; ++v) {
        core::ComandoSql c(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE, PAT_ATT, VAL_CON,"
                           " ANA_INT, NOT_COE, NOT_IDO_NEW, FIRMA, FATTURA, APE_CHI) VALUES ("_qs);
        c.Parametro(v).Testo(u", 1, "_qs).Parametro(v % 500 + 1).Testo(u", 1, "_qs);
        c.Parametro(QDate(2020, 1, 1).addDays(v % 1500));
        for (int lunghezza : {400, 120, 300, 200, 80, 250})
            c.Testo(u", "_qs).Parametro(Testo(v, lunghezza));
        c.Testo(u", 'Dott. Pinna', 'S', 'C')"_qs);
        (void)db.Esegui(c);
    }
    for (int v = 1; v <= kAnamnesi && v <= visite; ++v) {
        QString colonne = u"COD_VIS, COD_AZI, ATT_MOT, HOBBY, FARMACI, AVIS"_qs;
        core::ComandoSql c;
        for (const char *n : kColonneCodice)
            colonne += u", "_qs + QString::fromLatin1(n);
        c.Testo(u"INSERT INTO VIS_ANAM_PER ("_qs + colonne + u") VALUES ("_qs).Parametro(v);
        c.Testo(u", 1, "_qs).Parametro(2.5).Testo(u", "_qs).Parametro(u"vela"_qs);
        c.Testo(u", "_qs).Parametro(Testo(v, 60)).Testo(u", 'S'"_qs);
        for (int k = 0; k < int(std::size(kColonneCodice)); ++k)
            c.Testo(u", "_qs).Parametro((v + k) % kVociPerTipo + kPrimoCodice);
        c.Testo(u")"_qs);
        (void)db.Esegui(c);
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void Carica(benchmark::State &state, core::Database &db, int attese, bench::Misura &esito)
{
    bench::Misura m;
    const QString select = u"SELECT VISITE.* FROM VISITE"_qs;
    auto grezzo = [&] {
        const bench::Cronometro c;
        const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql(select));
        int colonne = 0;
        for (int r = 0; r < rs.ContaRighe(); ++r)
            for (int i = 0; i < rs.ContaColonne(); ++i)
                colonne += rs.valore(r, i).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(colonne);
        m.Aggiungi(false, c);
        if (rs.ContaRighe() != attese)
            state.SkipWithError("righe lette diverse da quelle inserite");
    };
    auto record = [&] {
        records::TRL_Visita lista(&db);
        const bench::Cronometro c;
        const bool ok = lista.Carica(core::TFiltroVisita(), {}, false, false);
        m.Aggiungi(true, c); // freeing the records is not part of the load
        if (!ok || lista.Conta() != attese || lista.GetCorrente()->GetNOTE().isEmpty())
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["visite"] = attese;
    esito = m;
}

void ScriviAnamnesi(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, u"SELECT * FROM VIS_ANAM_PER"_qs);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, kAnamnesi); };
    auto record = [&] {
        const bench::Cronometro c;
        records::TRL_Vis_Anam_Per lista(&db);
        records::CacheVoci voci(&db);
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        bool ok = lista.CaricaPerVisita(core::TFiltroVisita(), false);
        for (int i = 0; ok && i < lista.Conta(); ++i)
            ok = lista.Elemento(i)->ScriviXML(radice.append_child("anamnesiPersonale"), &voci);
        m.Aggiungi(true, c);
        if (!ok || lista.Conta() != kAnamnesi || QString::fromUtf8(radice.first_child().child_value("Caffe")).isEmpty())
            state.SkipWithError("scrittura delle anamnesi fallita");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["anamnesi"] = kAnamnesi;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "visite", 20000, [](const QTemporaryDir &base, int richieste) {
        const int visite = std::max(richieste, kAnamnesi);
        core::Database db;
        const QString percorso = base.filePath(u"visite.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, visite);
        bench::Misura carica, xml;
        bench::RegistraConfronto("Visite/Carica_vs_core", 5,
                                 [&](benchmark::State &s) { Carica(s, db, visite, carica); });
        bench::RegistraConfronto("Anamnesi/ScriviXML_vs_fbclient", 10,
                                 [&](benchmark::State &s) { ScriviAnamnesi(s, db, percorso, xml); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivoCarica, visite);
        bench::StampaConfronto("ScriviXML", xml, kObiettivoXml, kAnamnesi);
    });
}
