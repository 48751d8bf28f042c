// The other program's visit import, on a copy of the template database, against a raw path in
// the same run:
// - Visite/ImportaVisiteVernaqua_vs_fbclient: a sheet of 5,000 visit rows given as .xlsx (no
//   conversion) read and imported through ImportazioneVisiteVernaqua (company, department and
//   employee lookups kept for the run, each visit through the visit-creation service),
//   against the same visit rows inserted raw with one prepared statement, one commit per
//   sheet row. Target: at most 4 times the raw time.
// The two paths alternate within every iteration; the Time column is the import's,
// fbclient_ms the raw one, letture_riga and altre_riga the import's reads and other
// statements for each sheet row.
//
//   build/bench/vorkan_bench_importavisitevernaqua
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_importavisitevernaqua   (rows; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/contoistruzioni.h"
#include "core/db/database.h"
#include "documents/output/office/excel.h"
#include "exchange/importavisitevernaqua.h"
#include "exchange/letturafoglio.h"
#include "records/settings/personalizzazioni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Data;
using bench::grezzo::Inserimento;
using bench::grezzo::Intero;
using bench::grezzo::Testo;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 4.0;
constexpr int kDipendenti = 250;

void Prepara(core::Database &db)
{
    for (
        const char *sql : {
            "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'ESAMI', 1, 'VISITA MEDICA', 'S')",
            "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90002, 'SCADENZE', 1, 'ANNUALE', 'S')",
            "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90003, 'MANSIONI', 1, 'OPERAIO', 'S')",
            "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, PAR_IVA) VALUES (1, 'Officine Sarde', '01234567890')",
            "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (1, 'OFFICINA', 1, 0)",
        })
        (void)db.Esegui(core::ComandoSql(QString::fromUtf8(sql)));
    for (int i = 0; i < kDipendenti; ++i) {
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COD_FIS) VALUES (?, 1, 1, ?, ?)"_qs,
            {core::Valore(1000 + i), core::Valore(u"ROSSI MARIO%1"_qs.arg(i)),
             core::Valore(u"RSSMRA70A01H%1X"_qs.arg(i, 3, 10, QChar(u'0')))}));
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (?, 1, '1900-01-01', 1)"_qs,
            {core::Valore(1000 + i)}));
    }
}

QDate DataVisita(int i) { return QDate(2020, 1, 1).addDays(i / kDipendenti); }

QString ScriviFoglio(const QTemporaryDir &base, int righe)
{
    QList<QStringList> celle;
    QStringList intestazione;
    for (int c = 0; c < 27; ++c)
        intestazione << u"Colonna %1"_qs.arg(c + 1);
    celle << intestazione;
    for (int i = 0; i < righe; ++i) {
        QStringList r(27);
        r[exchange::cvAzienda] = u"Officine Sarde"_qs;
        r[exchange::cvCodiceAzienda] = u"'01234567890"_qs;
        r[exchange::cvReparto] = u"OFFICINA"_qs;
        r[exchange::cvNominativo] = u"ROSSI MARIO%1"_qs.arg(i % kDipendenti);
        r[exchange::cvCodiceFiscale] = u"RSSMRA70A01H%1X"_qs.arg(i % kDipendenti, 3, 10, QChar(u'0'));
        r[exchange::cvMansione] = u"OPERAIO"_qs;
        r[exchange::cvEsame] = u"VISITA MEDICA"_qs;
        r[exchange::cvDataVisita] = u"'"_qs + DataVisita(i).toString(u"dd/MM/yyyy"_qs);
        r[exchange::cvPeriodicita] = u"ANNUALE"_qs;
        r[exchange::cvTipoVisita] = u"Periodica"_qs;
        r[exchange::cvRisultato] = u"nella norma"_qs;
        celle << r;
    }
    documents::TExcel excel;
    const QString nome = base.filePath(u"visite.xlsx"_qs);
    if (!excel.CreaNuovo() || !excel.ScriviRighe(1, 1, celle) || !excel.SalvaConNome(nome))
        throw std::runtime_error("foglio di prova non scritto");
    return nome;
}

qint64 ContaVisite(core::Database &db)
{
    return db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM VISITE"_qs)).valore(0, 0).toInt64();
}

void Importa(benchmark::State &state, core::Database &db, const QString &percorso, const QString &file, int righe,
             bench::Misura &esito)
{
    Connessione conn(percorso);
    Inserimento visita(conn,
                       u"INSERT INTO VISITE (COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, TIP_VIS, VAL_RIS,"
                       u" FIRMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING COD_VIS"_qs);
    bench::Misura m;
    core::ContoIstruzioni istruzioni;
    const auto verifica = [&] {
        if (ContaVisite(db) != righe)
            state.SkipWithError("visite inserite diverse da quelle attese");
        (void)db.Esegui(core::ComandoSql(u"DELETE FROM VISITE"_qs));
    };
    auto grezzo = [&] {
        const bench::Cronometro c;
        for (int i = 0; i < righe; ++i) {
            Transazione tr(conn, true);
            (void)visita.Esegui(tr,
                                {Intero(1), Intero(1000 + i % kDipendenti), Intero(1), Intero(1), Data(DataVisita(i)),
                                 Intero(2), Testo(u"nella norma"_qs), Testo(u"Dott. Bianchi"_qs)});
            tr.Conferma();
        }
        m.Aggiungi(false, c);
        verifica();
    };
    auto record = [&] {
        const bench::Cronometro c;
        QList<QStringList> celle;
        QString errore;
        if (!exchange::LeggiFoglioImportazione(file, celle, errore))
            state.SkipWithError(errore.toStdString().c_str());
        const core::ContoIstruzioni prima = core::IstruzioniEseguite();
        exchange::ArchivioVisiteVernaqua archivio(&db);
        exchange::ImportazioneVisiteVernaqua importazione(u"Dott. Bianchi"_qs, archivio);
        for (qsizetype i = 1; i < celle.size(); ++i)
            importazione.ImportaRiga(celle[i]);
        m.Aggiungi(true, c);
        const core::ContoIstruzioni dopo = core::IstruzioniEseguite();
        istruzioni = {dopo.letture - prima.letture, dopo.altre - prima.altre};
        verifica();
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["righe"] = righe;
    // The statements of one import run for each sheet row: what is left to cut.
    state.counters["letture_riga"] = double(istruzioni.letture) / righe;
    state.counters["altre_riga"] = double(istruzioni.altre) / righe;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "importavisitevernaqua", 5000, [](const QTemporaryDir &base, int righe) {
        core::Database db;
        const QString percorso = base.filePath(u"importavisitevernaqua.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Prepara(db);
        // The settings row of the run, as the start loads it.
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        const QString file = ScriviFoglio(base, righe);
        bench::Misura visite;
        bench::RegistraConfronto("Visite/ImportaVisiteVernaqua_vs_fbclient", 2,
                                 [&](benchmark::State &s) { Importa(s, db, percorso, file, righe, visite); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("ImportaVisiteVernaqua", visite, kObiettivo, righe);
        records::SostituisciPersonalizzazioniCorrenti(nullptr);
    });
}
