// The protocol grid of document 61 on a copy of the template database, against a raw
// fetch of the same rows in the same run:
// - Protocollo61/Griglia_vs_fbclient: PersonalizzaDocumento of document 61 for a company
//   of 50 departments with 10 job roles each (a description, three risks, three exams,
//   two vaccinations per job role) and 2,000 employees with two history rows each,
//   against the company, its departments, their job-role rows, the code table, the
//   employees and their history rows valid today fetched raw through the Firebird client
//   (ibase.h) in one transaction. Target: at most 3 times the raw time. "queries" counts
//   the statements of one fill: each read outside a unit of work starts a transaction of
//   its own, so the transaction number tells them.
// The two paths alternate within every iteration; the Time column is the fill's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_protocollo
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_protocollo   (employees; quick run)

#include "bench/lettureselect.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/templates/personalizzadocumento.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kAzienda = 1;
constexpr int kReparti = 50;
constexpr int kMansioni = 10;
constexpr int kRischi = 3;
constexpr int kEsami = 3;
constexpr const char16_t *kVaccini[] = {u"T", u"B"};

void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

// The code table, the company with its departments and job roles, and the employees: one
// in ten dismissed; each has a history row of two years ago and one of last year, which
// may name another job role. Gives the number of employees in service.
int Riempi(core::Database &db, int dipendenti)
{
    core::UnitOfWork lavoro(&db);
    // The template's own entries of these kinds would share codes with the ones below.
    Esegui(db,
           u"DELETE FROM TABELLE WHERE TABELLA IN ('STATO DEL DIPENDENTE', 'UNITA MISURA RISCHI', 'SCADENZE',"
           " 'MANSIONI', 'RISCHI DIPENDENTE', 'ESAMI')"_qs);
    int id = db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    bench::VoceTabella(db, id, u"STATO DEL DIPENDENTE"_qs, 1, u"ATTIVO"_qs);
    bench::VoceTabella(db, id, u"STATO DEL DIPENDENTE"_qs, 2, u"LICENZIATO"_qs);
    bench::VoceTabella(db, id, u"UNITA MISURA RISCHI"_qs, 1, u"dB(A)"_qs);
    bench::VoceTabella(db, id, u"SCADENZE"_qs, 1, u"ANNUALE"_qs);
    bench::VoceTabella(db, id, u"SCADENZE"_qs, 2, u"BIENNALE"_qs);
    for (int m = 1; m <= kMansioni; ++m)
        bench::VoceTabella(db, id, u"MANSIONI"_qs, m, u"MANSIONE DI PROVA "_qs + QString::number(m));
    for (int k = 1; k <= kMansioni + kRischi; ++k) {
        bench::VoceTabella(db, id, u"RISCHI DIPENDENTE"_qs, k, u"RISCHIO "_qs + QString::number(k));
        bench::VoceTabella(db, id, u"ESAMI"_qs, k, u"ESAME "_qs + QString::number(k));
    }
    Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs);
    for (int r = 1; r <= kReparti; ++r) {
        const QString chiave = QString::number(r) + u", "_qs;
        Esegui(db,
               u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES ("_qs + chiave + u"1, 'Reparto "_qs
                   + QString::number(100 + r) + u"')"_qs);
        for (int m = 1; m <= kMansioni; ++m) {
            const QString righe = u" (COD_REP, COD_MAN, COD_AZI"_qs;
            const QString valori = chiave + QString::number(m) + u", 1"_qs;
            Esegui(db, u"INSERT INTO REP_MANSIONI"_qs + righe + u") VALUES ("_qs + valori + u')');
            Esegui(db,
                   u"INSERT INTO REP_MAN_DES"_qs + righe + u", DES_MAN) VALUES ("_qs + valori
                       + u", 'Lavoro al banco e alle macchine del reparto')"_qs);
            for (int k = 0; k < kRischi; ++k)
                Esegui(db,
                       u"INSERT INTO REP_MAN_RIS"_qs + righe + u", COD_RIS, UMI_RIS, VAL_RIS) VALUES ("_qs + valori
                           + u", "_qs + QString::number(m + k) + (k == 0 ? u", 1, '85')"_qs : u", 0, '')"_qs));
            for (int k = 0; k < kEsami; ++k)
                Esegui(db,
                       u"INSERT INTO REP_MAN_PRG_SRV_SAN"_qs + righe + u", COD_ESA, COD_SCA) VALUES ("_qs + valori
                           + u", "_qs + QString::number(m + k) + u", "_qs + QString::number(k % 2 + 1) + u')');
            for (const char16_t *v : kVaccini)
                Esegui(db,
                       u"INSERT INTO REP_MAN_VAC"_qs + righe + u", COD_VAC, TIP_OBB) VALUES ("_qs + valori + u", '"_qs
                           + QString::fromUtf16(v) + u"', 'R')"_qs);
        }
    }
    int inServizio = 0;
    for (int i = 0; i < dipendenti; ++i) {
        const bool licenziato = i % 10 == 9;
        inServizio += licenziato ? 0 : 1;
        core::ComandoSql c(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, STATO,"
                           " DAT_ASS, DAT_LIC, SOR_SAN, NAZIONALITA) VALUES ("_qs);
        const QString cognome = QString::fromUtf16(bench::kCognomi[i % 40]);
        const QString nome = QString::fromUtf16(bench::kNomiM[i % 16]);
        c.Parametro(i + 1).Testo(u", 1, "_qs).Parametro(i % kReparti + 1).Testo(u", "_qs);
        c.Parametro(cognome + u' ' + nome).Testo(u", "_qs).Parametro(cognome).Testo(u", "_qs).Parametro(nome);
        c.Testo(u", 1, "_qs).Parametro(licenziato ? 2 : 1).Testo(u", "_qs).Parametro(QDate(2005, 1, 1).addDays(i));
        c.Testo(u", "_qs).Parametro(licenziato ? QDate(2020, 6, 30) : QDate()).Testo(u", 'S', 'ITALIANA')"_qs);
        (void)db.Esegui(c);
    }
    for (const int anni : {-2, -1})
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION)"
                                         " SELECT COD_DIP, COD_AZI, "_qs)
                            .Parametro(QDate::currentDate().addYears(anni))
                            .Testo(u", MOD(COD_DIP + "_qs)
                            .Parametro(anni + 2)
                            .Testo(u", "_qs)
                            .Parametro(kMansioni)
                            .Testo(u") + 1 FROM DIPENDENTI"_qs));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
    return inServizio;
}

// The rows the grid is made of, as a C program would read them.
QStringList SelectGrezze()
{
    const QString oggi = QDate::currentDate().toString(u"MM/dd/yyyy"_qs) + u" 23:59:59"_qs;
    QStringList select{
        u"SELECT * FROM AZIENDE WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM REPARTI WHERE COD_AZI = 1 ORDER BY DES_REP"_qs,
        u"SELECT TABELLA, CODICE, DESCRIZ FROM TABELLE"_qs,
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM DIP_STORICO WHERE COD_AZI = 1 AND DAT_STO <= '%1' AND NOT EXISTS (SELECT * FROM DIP_STORICO"
        " DS2 WHERE DS2.DAT_STO <= '%1' AND DS2.COD_DIP = DIP_STORICO.COD_DIP AND DS2.COD_AZI = DIP_STORICO.COD_AZI"
        " AND DS2.DAT_STO > DIP_STORICO.DAT_STO)"_qs.arg(oggi),
    };
    for (const char16_t *t : {u"REP_MANSIONI", u"REP_MAN_DES", u"REP_MAN_RIS", u"REP_MAN_PRG_SRV_SAN", u"REP_MAN_VAC"})
        select << u"SELECT * FROM "_qs + QString::fromUtf16(t) + u" WHERE COD_AZI = 1"_qs;
    return select;
}

// Statements the database has run so far: each read outside a unit of work is a
// transaction of its own, and this count starts one too.
qint64 Transazioni(core::Database &db)
{
    return db.Seleziona(core::ComandoSql(u"SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"_qs)).valore(0, 0).toInt64();
}

// The employees counted beside the job roles of the filled grid.
int Contati(const documents::TTabellaWord &t)
{
    static const QRegularExpression numero(u"Nr\\. Dip\\. (\\d+)"_qs);
    int somma = 0;
    const int righe = t.ContaRighe();
    for (int r = 1; r <= righe; ++r) {
        int celle = 0;
        if (t.ContaCelle(r, celle) && celle >= 4)
            if (const QRegularExpressionMatch m = numero.match(t.TestoCella(r, 4)); m.hasMatch())
                somma += m.captured(1).toInt();
    }
    return somma;
}

void Griglia(benchmark::State &state, core::Database &db, const QString &percorso, int righeGrezze, int inServizio,
             bench::Misura &esito)
{
    Connessione conn(percorso);
    const auto letture = bench::PreparaLetture(conn, SelectGrezze());
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, righeGrezze); };
    documents::TRichiestaDocWord richiesta;
    richiesta.tipoDocumento = 61;
    richiesta.codiceAzienda = kAzienda;
    qint64 query = 0;
    auto record = [&] {
        documents::TDocumentoWord doc;
        if (!doc.Apri(QString::fromUtf8(VORKAN_MODELLO_61))) {
            state.SkipWithError("modello non aperto");
            return;
        }
        const qint64 prima = Transazioni(db);
        const bench::Cronometro c;
        const core::Esito e = documents::PersonalizzaDocumento(doc, richiesta, &db);
        m.Aggiungi(true, c);
        query = Transazioni(db) - prima - 1;
        documents::TTabellaWord t;
        if (!e || !doc.Tabella(2, t) || Contati(t) != inServizio)
            state.SkipWithError(("griglia non riempita: " + e.messaggio).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["queries"] = double(query);
    state.counters["righe_grezze"] = righeGrezze;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 2000, [](const QTemporaryDir &base, int dipendenti) {
        core::Database db;
        const QString percorso = base.filePath(u"protocollo.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        const int inServizio = Riempi(db, dipendenti);
        // Company, departments, code table (the template's entries too), employees, history
        // valid today, five job-role tables.
        const int voci = db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM TABELLE"_qs)).valore(0, 0).toInt();
        const int perMansione = 1 + 1 + kRischi + kEsami + int(std::size(kVaccini));
        const int righe = 1 + kReparti + voci + 2 * dipendenti + kReparti * kMansioni * perMansione;
        bench::Misura griglia;
        bench::RegistraConfronto("Protocollo61/Griglia_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Griglia(s, db, percorso, righe, inServizio, griglia); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Griglia", griglia, kObiettivo, righe);
    });
}
