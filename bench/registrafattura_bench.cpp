// A definitive invoice registered on a copy of the template database: the duplicate check,
// the invoice row, the marks of 2,000 visits and 500 vaccinations and the raised counter in
// one unit of work, against the same marks' UPDATEs prepared once and sent raw through the
// Firebird client (ibase.h) in one transaction, in the same run. Target: at most 2 times
// the raw time. Every iteration registers a number of its own.
//
//   build/bench/vorkan_bench_registrafattura

#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/fatturazione.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <string_view>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

// Seeds one company with 2,000 visits, the first 500 of them with a vaccination, then has two
// closures put a new invoice number on those same rows. One closure runs prepared statements
// through the raw client, the other calls RegistraFattura. Both draw from one counter, so each
// overwrites the number the other left. The seeding has to be committed first, because the raw
// path works through a connection of its own.
constexpr double kObiettivo = 2.0;
constexpr int kVisite = 2000;
constexpr int kVaccinazioni = 500;
constexpr int kVaccino = 3;
const QDate kGiorno(2025, 3, 1);

// The codes and dates written here are the keys that both paths later look up: visits 1 to 2,000,
// vaccinations on visits 1 to 500, all dated kGiorno.
void Riempi(core::Database &db)
{
    core::UnitOfWork lavoro(&db);
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI')"_qs));
    for (int v = 1; v <= kVisite; ++v)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA)"
                                         " VALUES ("_qs)
                            .Parametro(v)
                            .Testo(u", 1, 1, 1, "_qs)
                            .Parametro(kGiorno)
                            .Testo(u", 'S')"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR)"
                                     " SELECT COD_VIS, COD_AZI, "_qs)
                        .Parametro(kVaccino)
                        .Testo(u", DAT_VIS, 'S' FROM VISITE WHERE COD_VIS <= "_qs)
                        .Parametro(kVaccinazioni));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void Registrazione(benchmark::State &state, core::Database &db, const QString &percorso, const QString &documento,
                   bench::Misura &esito)
{
    Connessione conn(percorso);
    // Both statements are prepared outside the closures, so their preparation stays out of the raw
    // time.
    bench::grezzo::Comando visita(conn, "UPDATE VISITE SET NUM_FAT = ?, ANN_FAT = ? WHERE COD_VIS = ?", 3);
    bench::grezzo::Comando vaccinazione(
        conn, "UPDATE VIS_VACCINAZIONI SET NUM_FAT = ?, ANN_FAT = ? WHERE COD_VIS = ? AND COD_VAC = ? AND DAT_VAC = ?",
        5);
    const ISC_TIMESTAMP giorno = bench::grezzo::Momento(kGiorno);
    // ISC_LONG, the client's 32-bit integer, fits the SQL_LONG type given at binding. The year
    // equals f.anno, so both paths write the same value.
    ISC_LONG anno = 2025, codice = 0, vaccino = kVaccino;
    int numero = 0;
    services::reports::FatturaDaRegistrare f;
    f.azienda = 1;
    f.anno = 2025;
    f.data = kGiorno;
    f.importo = core::Money::FromUnits(1000);
    f.documento = documento;
    for (int v = 1; v <= kVisite; ++v)
        f.visite << v;
    for (int v = 1; v <= kVaccinazioni; ++v)
        f.vaccinazioni << services::reports::VaccinazioneFatturata{v, kVaccino, kGiorno};
    bench::Misura m;
    // The number is turned into text before the clock starts; opening the transaction, binding,
    // the 2,500 updates and the commit are all timed.
    auto grezzo = [&] {
        const std::string testo = std::to_string(++numero);
        const bench::Cronometro c;
        Transazione tr(conn, true);
        for (bench::grezzo::Comando *k : {&visita, &vaccinazione}) {
            k->Testo(0, testo);
            k->Lega(1, SQL_LONG, &anno, sizeof anno);
            // Binds the variable's address, not a value. The loops below use codice itself as
            // their counter, so each Esegui sends the current code without binding again; a
            // separate loop variable would leave the parameter unchanged.
            k->Lega(2, SQL_LONG, &codice, sizeof codice);
        }
        vaccinazione.Lega(3, SQL_LONG, &vaccino, sizeof vaccino);
        vaccinazione.Lega(4, SQL_TIMESTAMP, &giorno, sizeof giorno);
        for (codice = 1; codice <= kVisite; ++codice)
            visita.Esegui(tr);
        for (codice = 1; codice <= kVaccinazioni; ++codice)
            vaccinazione.Esegui(tr);
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    // Only the RegistraFattura call is timed. The measure is stored before the count queries, so
    // checking adds nothing to it.
    auto nostro = [&] {
        f.numero = QString::number(++numero);
        QStringList errori;
        const bench::Cronometro c;
        const bool ok = services::reports::RegistraFattura(f, errori, &db);
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError(errori.join(u' ').toStdString().c_str());
        // Every item carries the number, the raw path's as well.
        for (const char16_t *tabella : {u"VISITE", u"VIS_VACCINAZIONI"}) {
            // If the raw path wrote 1 and this one 2, a row that was passed over still holds 1 and
            // drops out of the count for 2.
            const qint64 marcate = db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs
                                                                 + QString::fromUtf16(tabella)
                                                                 + u" WHERE NUM_FAT = "_qs)
                                                    .Parametro(f.numero))
                                       .valore(0, 0)
                                       .toInt64();
            // The string view makes this a comparison of characters; two plain pointers would be
            // compared by address.
            if (marcate != (tabella == std::u16string_view(u"VISITE") ? kVisite : kVaccinazioni))
                state.SkipWithError("elementi non marcati");
        }
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    // Replaces the caller's figures instead of adding to them, so after several calls the last one
    // is printed.
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(argc, argv, "visite", kVisite, [](const QTemporaryDir &base, int) {
        core::Database db;
        const QString percorso = base.filePath(u"registrazione.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db);
        // Done before the benchmarks run, so that RegistraFattura finds the customizations of this
        // database as the current ones.
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        const QString documento = base.filePath(u"fattura.docx"_qs);
        QFile file(documento);
        // One byte gives the invoice a real file to point to; write returns the bytes accepted, so
        // any result but 1 stops the program.
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            throw std::runtime_error("documento non scritto");
        // Closing flushes the buffered byte to disk before the path is used.
        file.close();
        bench::Misura misura;
        // The lambda captures by reference and runs only inside RunSpecifiedBenchmarks, so db, the
        // paths and misura must live until that returns.
        bench::RegistraConfronto("RegistraFattura_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Registrazione(s, db, percorso, documento, misura); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("registrazione fattura di 2000 visite e 500 vaccinazioni", misura, kObiettivo, kVisite);
        // Clears the current customizations while db, through which they were loaded, still
        // exists; it is destroyed when this lambda ends.
        records::SostituisciPersonalizzazioniCorrenti(nullptr);
    });
}
