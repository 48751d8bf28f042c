// The employee exchange document written from one database and read into another, on two
// copies of the template database, against a raw copy of the same rows in the same run:
// - ScambioDipendenti/EsportaImporta_vs_fbclient: one department of 2,000 employees with 5
//   visits each and 6 sub-record rows per visit (a risk and the five rows every visit's
//   element carries: family, pathological and personal anamnesis, invalidity, conditions),
//   written by EsportaDipendentiXml (one code-table cache for the export) and read into the
//   other database by ImportaDipendentiXmlDaFile with new keys (one code cache for the
//   import, one unit of work per employee), against the same employees, visits and rows
//   fetched raw from the first file and inserted raw into the second through the Firebird
//   client (ibase.h), one prepared INSERT per table, one transaction. Target: at most 3
//   times the raw time.
// The rows written are deleted after each pass, untimed. The two paths alternate within
// every iteration; the Time column is the exchange's, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_scambiodipendenti
//   VORKAN_BENCH_RIGHE=200 build/bench/vorkan_bench_scambiodipendenti   (employees; quick run)

#include "bench/copiagrezza.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "exchange/dipendentixml.h"
#include "exchange/importazionedipendenti.h"
#include "records/exams/registrazione.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::CopiaGrezza;
using bench::grezzo::Tabella;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kVisitePerDipendente = 5;
constexpr int kRighePerVisita = 6;
const QString kInAzienda = u" WHERE COD_AZI = 1"_qs;

// What both databases share: the code-table entries, the company and its department.
const char *const kComuni[] = {
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'ESAMI', 901, 'VISITA MEDICA', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90002, 'ESAMI', 902, 'ECG', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90003, 'ESAMI', 903, 'SPIROMETRIA', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90004, 'SCADENZE', 901, 'ANNUALE', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90005, 'RISCHI DIPENDENTE', 901, 'Rumore', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90006, 'RISCHI DIPENDENTE', 902, 'Polveri', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90007, 'RISCHI DIPENDENTE', 903, 'Vibrazioni', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90008, 'STATO DEL DIPENDENTE', 901, 'ATTIVO', 'S')",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')",
    "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (1, 'Officina', 1, 0)",
};

// The visits' sub-record tables the two paths write.
const QStringList kSottoRecord{u"VIS_RISCHI"_qs,   u"VIS_ANAM_FAM"_qs,   u"VIS_ANAM_PAT"_qs,
                               u"VIS_ANAM_PER"_qs, u"VIS_INVALIDITA"_qs, u"VIS_NORMOPATOLOGIE"_qs};

void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

void Riempi(core::Database &db, int dipendenti)
{
    core::UnitOfWork lavoro(&db);
    int visita = 0;
    for (int d = 1; d <= dipendenti; ++d) {
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME,"
                                         " SESSO, STATO, DAT_NAS, COD_FIS, NOT_DIP) VALUES ("_qs)
                            .Parametro(d)
                            .Testo(u", 1, 1, "_qs)
                            .Parametro(u"ROSSI MARIO %1"_qs.arg(d, 5, 10, QChar(u'0')))
                            .Testo(u", 'ROSSI', "_qs)
                            .Parametro(u"MARIO %1"_qs.arg(d))
                            .Testo(u", 1, 901, "_qs)
                            .Parametro(QDate(1970, 1, 1).addDays(d))
                            .Testo(u", 'RSSMRA70A01B354X', 'Già visto, è l''ultimo')"_qs));
        for (int k = 0; k < kVisitePerDipendente; ++k) {
            ++visita;
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA,"
                                             " DAT_VIS, NOTE, FIRMA) VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, "_qs)
                                .Parametro(d)
                                .Testo(u", 901, 901, "_qs)
                                .Parametro(QDate(2019, 1, 1).addDays(k * 200 + d % 100))
                                .Testo(u", 'nessun disturbo riferito', 'Dott. Pinna')"_qs));
            // One risk, then the five rows every visit's element carries.
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS, NOT_RIS)"
                                             " VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, "_qs)
                                .Parametro(901 + visita % 3)
                                .Testo(u", '85', 'cuffie')"_qs));
            for (
                const char16_t *sql : {
                    u"INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (?, 1, 'Padre iperteso, madre in salute')",
                    u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (?, 1, 'Nessuna patologia è nota')",
                    u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, CAFFE, FUMAT) VALUES (?, 1, 2, 0)",
                    u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (?, 1, 0)",
                    u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, ASMA) VALUES (?, 1, 'N')",
                })
                (void)db.Esegui(core::ComandoSql::ConParametri(QString::fromUtf16(sql), {core::Valore(visita)}));
        }
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// Every stored column of the table (computed ones left out), in position order.
QStringList Colonne(core::Database &db, const QString &tabella)
{
    const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql::ConParametri(
        u"SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F"
        " ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$COMPUTED_BLR IS NULL"
        " ORDER BY RF.RDB$FIELD_POSITION"_qs,
        {tabella}));
    QStringList nomi;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        nomi << rs.valore(i, 0).toString();
    return nomi;
}

void Svuota(core::Database &db)
{
    core::UnitOfWork lavoro(&db);
    for (const QString &t : kSottoRecord + QStringList{u"VISITE"_qs, u"DIPENDENTI"_qs})
        Esegui(db, u"DELETE FROM "_qs + t + kInAzienda);
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The rows of the company in the tables the two paths write.
qint64 Righe(core::Database &db)
{
    qint64 n = 0;
    for (const QString &t : kSottoRecord + QStringList{u"VISITE"_qs, u"DIPENDENTI"_qs})
        n += db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs + t + kInAzienda)).valore(0, 0).toInt64();
    return n;
}

void Scambia(benchmark::State &state, core::Database &sorgente, const QString &fileSorgente,
             core::Database &destinazione, const QString &fileDestinazione, int dipendenti, bench::Misura &esito)
{
    const qint64 attese = qint64(dipendenti) * (1 + kVisitePerDipendente * (1 + kRighePerVisita));
    QList<Tabella> tabelle;
    for (const QString &t : QStringList{u"DIPENDENTI"_qs, u"VISITE"_qs} + kSottoRecord)
        tabelle << Tabella{t, Colonne(sorgente, t)};
    CopiaGrezza grezza(fileSorgente, fileDestinazione, tabelle, kInAzienda);
    bench::Misura m;
    // The export's share of the exchange's time.
    double esportazione = 0;
    int volte = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        const int copiate = grezza.Esegui(false);
        m.Aggiungi(false, c);
        if (copiate != attese)
            state.SkipWithError("righe copiate diverse da quelle attese");
        Svuota(destinazione);
    };
    auto scambio = [&] {
        const bench::Cronometro c;
        const bool scritto = exchange::EsportaDipendentiXml(1, 1, false, &sorgente);
        esportazione += c.Secondi();
        ++volte;
        QString errore;
        const bool letto = exchange::ImportaDipendentiXmlDaFile(
            exchange::NomeFileEsportazioneDipendenti(1, 1, &sorgente), 1, 1, false, false, errore, &destinazione);
        m.Aggiungi(true, c);
        if (!scritto || !letto || Righe(destinazione) != attese)
            state.SkipWithError(("scambio non riuscito: " + errore).toStdString().c_str());
        Svuota(destinazione);
    };
    bench::ConfrontaPercorsi(state, m, grezzo, scambio);
    state.counters["esportazione_ms"] = volte ? esportazione / volte * 1e3 : 0;
    state.counters["dipendenti"] = dipendenti;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "scambiodipendenti", 2000, [](const QTemporaryDir &base, int dipendenti) {
        records::RegistraModuliEsami();
        core::Database sorgente;
        core::Database destinazione;
        const QString fileSorgente = base.filePath(u"master.fdb"_qs);
        const QString fileDestinazione = base.filePath(u"slave.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), sorgente, fileSorgente);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), destinazione, fileDestinazione);
        for (core::Database *db : {&sorgente, &destinazione})
            for (const char *sql : kComuni)
                Esegui(*db, QString::fromUtf8(sql));
        Riempi(sorgente, dipendenti);
        bench::Misura scambio;
        bench::RegistraConfronto("ScambioDipendenti/EsportaImporta_vs_fbclient", 2, [&](benchmark::State &s) {
            Scambia(s, sorgente, fileSorgente, destinazione, fileDestinazione, dipendenti, scambio);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("EsportaImporta", scambio, kObiettivo, dipendenti);
    });
}
