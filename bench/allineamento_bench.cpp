// The alignment of a practice database with a company exchange document made from it, on a
// copy of the template database, against a raw fetch of the same stored rows in the same run:
// - Allineamento/ControllaAziendeXml_vs_fbclient: one company, one department, 1,000
//   employees with 10 visits each and a risk row per visit, all matching; one employee in ten
//   changed (his notes, which two documents set in turn, so every round has the changes),
//   aligned through ControllaAziendeXml; against the stored rows it reads (the employees,
//   their visits and every sub-record table of both) fetched raw through the Firebird
//   client (ibase.h). Target: at most 5 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_allineamento
//   VORKAN_BENCH_RIGHE=200 build/bench/vorkan_bench_allineamento   (employees; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "exchange/allineamentoaziende.h"
#include "exchange/aziendexml.h"
#include "exchange/riepilogo.h"
#include "records/company/reparto.h"
#include "exchange/dipendentireparto.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 5.0;
constexpr int kVisitePerDipendente = 10;
constexpr int kOgniQuantiCambiati = 10;

void Riempi(core::Database &db, int dipendenti)
{
    core::UnitOfWork lavoro(&db);
    for (const char *sql : {
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'ESAMI', 901, 'VISITA MEDICA', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90005, 'RISCHI DIPENDENTE', 901, 'Rumore', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90006, 'STATO DEL DIPENDENTE', 901, 'ATTIVO', 'S')",
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (1, 'Officine Sarde', 'S')",
             "INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (1, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 1)",
             "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (1, 'Produzione', 1, 1)",
         })
        (void)db.Esegui(core::ComandoSql(QString::fromUtf8(sql)));
    int visita = 0;
    for (int d = 1; d <= dipendenti; ++d) {
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME,"
                                         " STATO, DAT_NAS, COD_FIS, NOT_DIP) VALUES ("_qs)
                            .Parametro(d)
                            .Testo(u", 1, 1, "_qs)
                            .Parametro(u"ROSSI MARIO %1"_qs.arg(d))
                            .Testo(u", 'ROSSI', "_qs)
                            .Parametro(u"MARIO %1"_qs.arg(d))
                            .Testo(u", 901, "_qs)
                            .Parametro(QDate(1960, 1, 1).addDays(d))
                            .Testo(u", "_qs)
                            .Parametro(u"RSSMRA60A01B%1"_qs.arg(d, 4, 10, QChar(u'0')))
                            .Testo(u", 'giro 0')"_qs));
        for (int k = 0; k < kVisitePerDipendente; ++k) {
            ++visita;
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE)"
                                             " VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, "_qs)
                                .Parametro(d)
                                .Testo(u", 901, "_qs)
                                .Parametro(QDate(2014, 1, 1).addDays(k * 200 + d % 100))
                                .Testo(u", 'nessun disturbo riferito')"_qs));
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS, NOT_RIS)"
                                             " VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, 901, '85', 'cuffie')"_qs));
        }
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The company's document, then the two changed copies: one employee in ten with the notes
// of the round.
QStringList Documenti(core::Database &db, const QTemporaryDir &base)
{
    const QString originale = base.filePath(u"aziende.xml"_qs);
    exchange::OpzioniEsportazioneAziende o;
    o.conStabilimenti = o.conReparti = o.conDipendenti = true;
    o.file = originale;
    exchange::EsportaAziendeXml(1, o, &db);
    QStringList file;
    for (const char *giro : {"giro A", "giro B"}) {
        pugi::xml_document doc;
        if (!doc.load_file(QFile::encodeName(originale).constData()))
            throw std::runtime_error("the exported document does not read");
        int i = 0;
        for (const pugi::xpath_node n : doc.select_nodes("//dipendente"))
            if (i++ % kOgniQuantiCambiati == 0)
                n.node().child("noteDipendente").text().set(giro);
        file << base.filePath(QString::fromUtf8(giro).remove(u' ') + u".xml"_qs);
        if (!doc.save_file(QFile::encodeName(file.last()).constData()))
            throw std::runtime_error("the changed document cannot be saved");
    }
    return file;
}

void Allinea(benchmark::State &state, core::Database &db, const QString &percorso, const QStringList &documenti,
             int dipendenti, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura dip(conn, u"SELECT * FROM DIPENDENTI WHERE COD_AZI = 1"_qs);
    Lettura vis(conn, u"SELECT * FROM VISITE WHERE COD_AZI = 1"_qs);
    Lettura ris(conn, u"SELECT * FROM VIS_RISCHI WHERE COD_AZI = 1"_qs);
    // The other stored rows the alignment reads: the employees' and visits' sub-records
    // (the module rows the first round inserts among them) and the visits' links.
    std::vector<std::unique_ptr<Lettura>> altre;
    for (const char *tabella : {"DIP_STORICO", "DIP_RIS", "DIP_PRG_SRV_SAN", "DIP_VAC"})
        altre.push_back(std::make_unique<Lettura>(conn, u"SELECT * FROM "_qs + QLatin1StringView(tabella)));
    for (const char *tabella :
         {"VIS_ALLERGIE", "VIS_ANAM_FAM", "VIS_ANAM_PAT", "VIS_ANAM_PER", "VIS_CANCEROGENI", "VIS_DIA_PRI",
          "VIS_INFORTUNI", "VIS_INVALIDITA", "VIS_LAV_PREC", "VIS_MAL_PRO", "VIS_NORMOPATOLOGIE", "VIS_PRG_SRV_SAN",
          "VIS_PROTEZIONI", "VIS_SOST_STUP", "VIS_VACCINAZIONI"})
        altre.push_back(
            std::make_unique<Lettura>(conn, u"SELECT * FROM "_qs + QLatin1StringView(tabella) + u" WHERE COD_AZI = 1"_qs));
    altre.push_back(std::make_unique<Lettura>(conn, u"SELECT COD_VIS, COD_ACC_INT FROM VIS_ACC_INT"_qs));
    bench::Misura m;
    int giro = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0, totale = 0;
        for (Lettura *l : {&dip, &vis, &ris}) {
            benchmark::DoNotOptimize(l->LeggiTutto(tr, righe));
            totale += righe;
        }
        for (const auto &l : altre)
            benchmark::DoNotOptimize(l->LeggiTutto(tr, righe));
        tr.Conferma();
        m.Aggiungi(false, c);
        if (totale != dipendenti * (1 + 2 * kVisitePerDipendente))
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    auto record = [&] {
        exchange::RiepilogoImportazione riepilogo;
        exchange::OpzioniAllineamento o;
        o.db = &db;
        QStringList log;
        o.log = &log;
        QString errore;
        const QString &file = documenti.at(giro++ % 2);
        const bench::Cronometro c;
        const bool ok = exchange::ControllaAziendeXml(file, errore, riepilogo, o);
        m.Aggiungi(true, c);
        using Ri = exchange::RiepilogoImportazione;
        const int attesi = (dipendenti + kOgniQuantiCambiati - 1) / kOgniQuantiCambiati;
        if (!ok || riepilogo.Conta(Ri::Dipendenti, Ri::Aggiornate) != attesi
            || riepilogo.Conta(Ri::Visite, Ri::Inserite) != 0 || riepilogo.Conta(Ri::Dipendenti, Ri::Inserite) != 0) {
            std::fprintf(stderr, "%s: %d updated employees\n%s\n", qUtf8Printable(errore),
                         riepilogo.Conta(Ri::Dipendenti, Ri::Aggiornate), qUtf8Printable(log.mid(0, 40).join(u'\n')));
            state.SkipWithError("allineamento diverso da quello atteso");
        }
        // Back to the portable copy for the next round.
        (void)db.Esegui(core::ComandoSql(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs));
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["dipendenti"] = dipendenti;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "allineamento", 1000, [](const QTemporaryDir &base, int dipendenti) {
        // The department writes its employees as the program does.
        exchange::ScritturaDipendentiRepartoRecord scrittura;
        records::RegistraScritturaDipendentiReparto(&scrittura);
        core::Database db;
        const QString percorso = base.filePath(u"allineamento.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, dipendenti);
        const QStringList documenti = Documenti(db, base);
        bench::Misura misura;
        bench::RegistraConfronto("Allineamento/ControllaAziendeXml_vs_fbclient", 2, [&](benchmark::State &s) {
            Allinea(s, db, percorso, documenti, dipendenti, misura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("ControllaAziendeXml", misura, kObiettivo, dipendenti);
        records::RegistraScritturaDipendentiReparto(nullptr);
    });
}
