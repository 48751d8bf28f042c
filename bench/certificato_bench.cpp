// The fitness certificate of the batch print on an archive made by the demo generator,
// against the raw Firebird client (ibase.h) in the same run:
// - Certificato/ScriviCertificatoIdoneita_vs_fbclient: the certificates of the 500 medical
//   visits of one company (125 employees with 4 visits each), every visit with 5 risks,
//   2 protections and 6 programme exams, composed one after the other into a document
//   each, with the next-visit sentence and its exam list; against the same visit,
//   employee, company, risk, protection and programme rows fetched raw, every column of
//   every row read. Target: at most 6 times the raw time.
// The generator writes no risks, protections or programmes: they are added to its
// archive with set-based SQL. The two paths alternate within every iteration; the Time
// column is ours, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_certificato
//   VORKAN_BENCH_RIGHE=25 build/bench/vorkan_bench_certificato   (employees; quick run)

#include "bench/composizione.h"
#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/codes/cachetabelle.h"
#include "core/db/database.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/certificato.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 6.0;
constexpr int kVisite = 4;
constexpr int kRischi = 5;
constexpr int kProtezioni = 2;
constexpr int kEsami = 6;
const QDate kRiferimento(2025, 11, 30);

// The entries of the kind, added: codes from 1.
QList<int> Voci(core::Database &db, core::TipoTabella tipo, const QString &prefisso, int quante)
{
    QList<int> codici;
    for (int i = 1; i <= quante; ++i)
        codici << bench::VoceTabella(db, tipo, prefisso + QString::number(i));
    return codici;
}

void AggiungiRighe(core::Database &db)
{
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    const QList<int> rischi = Voci(db, core::TipoTabella::RischioDipendente, u"RISCHIO "_qs, kRischi);
    const QList<int> protezioni = Voci(db, core::TipoTabella::MezzoProtezione, u"PROTEZIONE "_qs, kProtezioni);
    const QList<int> esami = Voci(db, core::TipoTabella::Esame, u"ESAME "_qs, kEsami);
    const int unita = bench::VoceTabella(db, core::TipoTabella::UnitaMisuraRischi, u"dB(A)"_qs);
    const int annuale = bench::VoceTabella(db, core::TipoTabella::Scadenza, u"ANNUALE"_qs);
    for (int r : rischi)
        esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, VAL_TEM, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, %2, '85', 220, 'N', 'N' FROM VISITE"_qs.arg(r)
                   .arg(unita));
    for (int p : protezioni)
        esegui(u"INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) SELECT COD_VIS, COD_AZI, %1 FROM VISITE"_qs.arg(
            p));
    for (int e : esami)
        esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA)"
               " SELECT COD_VIS, COD_AZI, %1, %2 FROM VISITE"_qs.arg(e)
                   .arg(annuale));
}

QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    return {
        u"SELECT * FROM AZIENDE WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM VISITE WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM VIS_RISCHI WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM VIS_PROTEZIONI WHERE COD_AZI = %1"_qs.arg(a),
        u"SELECT * FROM VIS_PRG_SRV_SAN WHERE COD_AZI = %1"_qs.arg(a),
    };
}

void Certificati(benchmark::State &state, core::Database &db, const QString &percorso, int azienda,
                 bench::Misura &esito)
{
    const QString a = QString::number(azienda);
    int attese = 1;
    for (const char *t : {"VISITE", "DIPENDENTI", "VIS_RISCHI", "VIS_PROTEZIONI", "VIS_PRG_SRV_SAN"})
        attese += bench::Conta(db, u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(t), a));
    Connessione conn(percorso);
    const auto letture = bench::PreparaLetture(conn, Letture(azienda));
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    records::TRL_Visita visite(&db);
    if (!visite.Carica(filtro, u"COD_VIS"_qs, false, false))
        throw std::runtime_error("visite non caricate");
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    documents::OpzioniCertificatoIdoneita opzioni;
    opzioni.prossimaVisita = true;
    auto nostro = [&] {
        bench::TempoComposizione(
            state, m, db, visite, "certificato non composto",
            [&](records::TR_Visita &visita, documents::ContestoComposizione &contesto) {
                QTextDocument documento;
                QStringList avvisi;
                if (!documents::ScriviCertificatoIdoneita(documento, visita, 8, opzioni, avvisi, contesto))
                    return qsizetype(-1);
                return qsizetype(documento.blockCount());
            });
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["visite"] = visite.Conta();
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    // Text layout needs a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QGuiApplication>(
        argc, argv, "dipendenti", 125, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
                base.filePath(u"certificato.fdb"_qs), kRiferimento, dipendenti, dipendenti, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiRighe(db);
            records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
            const int azienda = bench::PrimaAzienda(db);
            bench::Misura misura;
            bench::RegistraConfronto("Certificato/ScriviCertificatoIdoneita_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Certificati(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("certificati", misura, kObiettivo, dipendenti * kVisite);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
