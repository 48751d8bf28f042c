// The health-surveillance protocol letter composed into a QTextDocument from each active
// employee's latest medical visit, on a copy of the template database, against a raw fetch
// of the same rows through the Firebird client (ibase.h) in the same run:
// - ProtocolloLettera/UltimaVisita_vs_fbclient: the letter of a company of 30 departments
//   with 10 job roles each and 50 employees per job role (one history row, one medical
//   visit of last year with two risks and two programme exams each); against the company,
//   its departments, employees, history rows, visits, their risks and programme rows and
//   the code table fetched raw in one transaction. Target: at most 10 times the raw time.
// The two paths alternate within every iteration; the Time column is the letter's,
// fbclient_ms the raw one.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_protocollolettera
//   VORKAN_BENCH_RIGHE=5 QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_protocollolettera
//     (employees per job role; quick run)

#include "bench/misura.h"
#include "bench/lettureselect.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/protocollo.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 10.0;
constexpr int kReparti = 30;
constexpr int kMansioni = 10;
constexpr int kRischi = 12;
constexpr int kEsami = 6;

void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

// The code table, the company, its departments and employees: employee n (from 1) is in
// department (n - 1) / (10 x perMansione) + 1 with job role ((n - 1) / perMansione) mod 10 + 1
// since two years, and had one medical visit six months ago in that job role.
void Riempi(core::Database &db, int perMansione, const QDate &visita)
{
    core::UnitOfWork lavoro(&db);
    Esegui(db, u"DELETE FROM TABELLE WHERE TABELLA IN ('STATO DEL DIPENDENTE', 'SCADENZE', 'MANSIONI',"
               " 'RISCHI DIPENDENTE', 'ESAMI')"_qs);
    int id = db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    bench::VoceTabella(db, id, u"STATO DEL DIPENDENTE"_qs, 1, u"ATTIVO"_qs);
    bench::VoceTabella(db, id, u"SCADENZE"_qs, 1, u"ANNUALE"_qs);
    bench::VoceTabella(db, id, u"SCADENZE"_qs, 2, u"BIENNALE"_qs);
    bench::VoceTabella(db, id, u"ESAMI"_qs, 1, u"VISITA MEDICA"_qs);
    for (int k = 2; k <= kEsami; ++k)
        bench::VoceTabella(db, id, u"ESAMI"_qs, k, u"ESAME DI PROVA "_qs + QString::number(k));
    for (int m = 1; m <= kMansioni; ++m)
        bench::VoceTabella(db, id, u"MANSIONI"_qs, m, (m % 2 ? u"Mansione "_qs : u"MANSIONE "_qs) + QString::number(100 + m));
    for (int k = 1; k <= kRischi; ++k)
        bench::VoceTabella(db, id, u"RISCHI DIPENDENTE"_qs, k, u"RISCHIO "_qs + QString::number(k));
    Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs);
    for (int r = 1; r <= kReparti; ++r)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES ("_qs)
                            .Parametro(r)
                            .Testo(u", 1, "_qs)
                            .Parametro(u"Reparto "_qs + QString::number(100 + r))
                            .Testo(u")"_qs));
    const int perReparto = kMansioni * perMansione;
    for (int i = 0; i < kReparti * perReparto; ++i) {
        core::ComandoSql c(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, STATO,"
                           " DAT_ASS, SOR_SAN, NAZIONALITA) VALUES ("_qs);
        const QString cognome = QString::fromUtf16(bench::kCognomi[i % 40]);
        const QString nome = QString::fromUtf16(bench::kNomiM[i % 16]);
        c.Parametro(i + 1).Testo(u", 1, "_qs).Parametro(i / perReparto + 1).Testo(u", "_qs);
        c.Parametro(cognome + u' ' + nome).Testo(u", "_qs).Parametro(cognome).Testo(u", "_qs).Parametro(nome);
        c.Testo(u", 1, 1, "_qs).Parametro(QDate(2010, 1, 1)).Testo(u", 'S', 'ITALIANA')"_qs);
        (void)db.Esegui(c);
    }
    const QString mansione = u"MOD((COD_DIP - 1) / "_qs + QString::number(perMansione) + u", "_qs
        + QString::number(kMansioni) + u") + 1"_qs;
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION)"
                                     " SELECT COD_DIP, COD_AZI, "_qs)
                        .Parametro(QDate::currentDate().addYears(-2))
                        .Testo(u", "_qs + mansione + u" FROM DIPENDENTI"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN)"
                                     " SELECT COD_DIP, COD_AZI, COD_DIP, 1, "_qs)
                        .Parametro(visita)
                        .Testo(u", "_qs + mansione + u" FROM DIPENDENTI"_qs));
    for (const int k : {0, 1}) {
        const QString scarto = QString::number(k);
        Esegui(db, u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) SELECT COD_VIS, COD_AZI, COD_MAN + "_qs
                       + scarto + u" FROM VISITE"_qs);
        Esegui(db, u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA)"
                   " SELECT COD_VIS, COD_AZI, MOD(COD_MAN + "_qs
                       + scarto + u", 5) + 2, "_qs + QString::number(k + 1) + u" FROM VISITE"_qs);
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The rows the letter is made of, as a C program would read them.
QStringList SelectGrezze(const QDate &da, const QDate &a)
{
    const QString periodo = u" AND DAT_VIS BETWEEN '"_qs + da.toString(u"MM/dd/yyyy"_qs) + u"' AND '"_qs
        + a.toString(u"MM/dd/yyyy"_qs) + u" 23:59:59'"_qs;
    return {
        u"SELECT * FROM AZIENDE WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM REPARTI WHERE COD_AZI = 1"_qs,
        u"SELECT TABELLA, CODICE, DESCRIZ FROM TABELLE"_qs,
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM DIP_STORICO WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM VISITE WHERE COD_AZI = 1"_qs + periodo,
        u"SELECT * FROM VIS_RISCHI WHERE COD_AZI = 1"_qs,
        u"SELECT * FROM VIS_PRG_SRV_SAN WHERE COD_AZI = 1"_qs,
    };
}

void Lettera(benchmark::State &state, core::Database &db, const QString &percorso, const QDate &da, const QDate &a,
             bench::Misura &esito)
{
    const QStringList select = SelectGrezze(da, a);
    bench::LettureSelect grezze(db, percorso, select);
    auto azienda = documents::CaricaAzienda(&db, 1);
    if (!azienda) {
        state.SkipWithError("azienda non trovata");
        return;
    }
    documents::OpzioniProtocollo o;
    o.baseUltimaVisita = true;
    o.da = da;
    o.a = a;
    o.annoRiferimento = a.year();
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, grezze.conn, grezze.letture, grezze.righe); };
    auto nostro = [&] {
        const bench::Cronometro c;
        QTextDocument documento;
        {
            documents::ContestoComposizione contesto(&db);
            const core::Esito e = documents::ScriviProtocolloSanitario(documento, *azienda, 3, o, contesto);
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
        }
        m.Aggiungi(true, c);
        const QString testo = documento.toPlainText();
        if (!testo.contains(u"Reparto 130"_qs) || !testo.contains(u"RISCHIO 11"_qs)
            || !testo.contains(u"ESAME DI PROVA"_qs))
            state.SkipWithError("protocollo senza mansioni");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = grezze.righe;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QGuiApplication>(
        argc, argv, "dipendenti_per_mansione", 50, [](const QTemporaryDir &base, int perMansione) {
            core::Database db;
            const QString percorso = base.filePath(u"protocollo.fdb"_qs);
            bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
            const QDate oggi = QDate::currentDate();
            Riempi(db, perMansione, oggi.addMonths(-6));
            records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
            const QDate da = oggi.addYears(-1), a = oggi;
            bench::Misura misura;
            bench::RegistraConfronto("ProtocolloLettera/UltimaVisita_vs_fbclient", 3, [&](benchmark::State &s) {
                Lettera(s, db, percorso, da, a, misura);
            });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("protocollo dall'ultima visita", misura, kObiettivo,
                                   kReparti * kMansioni * perMansione);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
