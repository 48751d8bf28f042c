// The medical record of the batch print on an archive made by the demo generator, against
// the raw Firebird client (ibase.h) in the same run:
// - Cartella/ScriviCartella_vs_fbclient: the records of the 300 preventive visits of one
//   company (75 employees with 4 visits each), every visit with risks, programme, previous
//   jobs, the three anamneses, vaccinations, allergies, substances, accidents, a disease and
//   invalidity, composed one after the other into a document each; against the same
//   visit, employee and company rows and the twelve sub-tables fetched raw, every column of
//   every row read. Target: at most 6 times the raw time.
// The generator writes none of the sub-records and periodic visits after the first: the
// rows are added to its archive with set-based SQL and every visit is made preventive.
//
//   build/bench/vorkan_bench_cartella
//   VORKAN_BENCH_RIGHE=10 build/bench/vorkan_bench_cartella   (employees; quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/cartella.h"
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
const QDate kRiferimento(2025, 11, 30);

const char *const kSottotabelle[] = {
    "VIS_RISCHI",       "VIS_PRG_SRV_SAN", "VIS_LAV_PREC",  "VIS_ANAM_PER",  "VIS_ANAM_FAM", "VIS_ANAM_PAT",
    "VIS_VACCINAZIONI", "VIS_ALLERGIE",    "VIS_SOST_STUP", "VIS_INFORTUNI", "VIS_MAL_PRO",  "VIS_INVALIDITA",
};

void AggiungiRighe(core::Database &db)
{
    using core::TipoTabella;
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    const auto voce = [&](TipoTabella tipo, const QString &descrizione) {
        return QString::number(bench::VoceTabella(db, tipo, descrizione));
    };
    const QString unita = voce(TipoTabella::UnitaMisuraRischi, u"dB(A)"_qs);
    const QString annuale = voce(TipoTabella::Scadenza, u"ANNUALE"_qs);
    esegui(u"UPDATE VISITE SET TIP_VIS = 1"_qs);
    for (int i = 1; i <= 3; ++i) {
        esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, VAL_TEM, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, %2, '85', 220, 'N', 'N' FROM VISITE"_qs.arg(
                   voce(TipoTabella::RischioDipendente, u"RISCHIO "_qs + QString::number(i)), unita));
        esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) SELECT COD_VIS, COD_AZI, %1, %2"
               " FROM VISITE"_qs.arg(voce(TipoTabella::Esame, u"ESAME "_qs + QString::number(i)), annuale));
    }
    for (int i = 1; i <= 2; ++i) {
        esegui(u"INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, RISCHI)"
               " SELECT COD_VIS, COD_AZI, '01/01/201%1', '12/31/201%1', '', 'Ditta %1', 'operaio', 'Rumore, polveri'"
               " FROM VISITE"_qs.arg(i));
        esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, NOT_VAC)"
               " SELECT COD_VIS, COD_AZI, %1, '05/10/2020', '', 'richiamo' FROM VISITE"_qs.arg(
                   voce(TipoTabella::Vaccinazione, u"VACCINO "_qs + QString::number(i))));
        esegui(u"INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) SELECT COD_VIS, COD_AZI, %1, 'note'"
               " FROM VISITE"_qs.arg(voce(TipoTabella::Allergia, u"ALLERGENE "_qs + QString::number(i))));
        esegui(u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF, TIP_INF)"
               " SELECT COD_VIS, COD_AZI, DATEADD(-%1 DAY TO DAT_VIS), '', 0, 'Distorsione caviglia sinistra', 'L'"
               " FROM VISITE"_qs.arg(100 * i));
    }
    const QString bevitore = voce(TipoTabella::Bevitore, u"Moderato"_qs);
    esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, BEVIT, FUMAT, STATURA, UNI_ALC, FARMACI, USO_DRO)"
           " SELECT COD_VIS, COD_AZI, %1, %2, 175, 2, 'Antistaminici', 'N' FROM VISITE"_qs.arg(
               bevitore, voce(TipoTabella::Fumatore, u"Non fumatore"_qs)));
    esegui(u"INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) SELECT COD_VIS, COD_AZI, 'Padre iperteso'"
           " FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) SELECT COD_VIS, COD_AZI, 'Appendicectomia'"
           " FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) SELECT COD_VIS, COD_AZI, %1,"
           " 'S', 'N' FROM VISITE"_qs.arg(voce(TipoTabella::Stupefacente, u"Cannabis"_qs)));
    esegui(u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, DES_MAL, IDENT) SELECT COD_VIS, COD_AZI,"
           " '03/01/2019', 'Ipoacusia', 'INAIL-1' FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL, CIVILE, MILITA, INPS, ASS_PRI)"
           " SELECT COD_VIS, COD_AZI, 10, 0, 0, 0, 0 FROM VISITE"_qs);
}

int Conta(core::Database &db, const QString &sql)
{
    return int(db.Seleziona(core::ComandoSql(sql)).valore(0, 0).toInt64());
}

QStringList Letture(int azienda)
{
    const QString a = QString::number(azienda);
    QStringList letture{u"SELECT * FROM AZIENDE WHERE COD_AZI = %1"_qs.arg(a),
                        u"SELECT * FROM VISITE WHERE COD_AZI = %1"_qs.arg(a),
                        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1"_qs.arg(a)};
    for (const char *t : kSottotabelle)
        letture << u"SELECT * FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(t), a);
    return letture;
}

void Cartelle(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    const QString a = QString::number(azienda);
    int attese = 1;
    for (const char *t : {"VISITE", "DIPENDENTI"})
        attese += Conta(db, u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(t), a));
    for (const char *t : kSottotabelle)
        attese += Conta(db, u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(t), a));
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const QString &sql : Letture(azienda))
        letture.push_back(std::make_unique<Lettura>(conn, sql));
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    records::TRL_Visita visite(&db);
    if (!visite.Carica(filtro, u"COD_VIS"_qs, false, false))
        throw std::runtime_error("visite non caricate");
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    // The batch print's options: logo, ink saving and site off, the judgement on.
    documents::OpzioniCartella opzioni;
    opzioni.stampaDatiIdoneita = true;
    opzioni.stampaContrattoLavoro = true;
    auto nostro = [&] {
        const bench::Cronometro c;
        int paragrafi = 0;
        for (int i = 0; i < visite.Conta(); ++i) {
            QTextDocument documento;
            QStringList avvisi;
            documents::ContestoComposizione contesto(&db);
            if (!documents::ScriviCartella(documento, *visite.Elemento(i), 10, opzioni, avvisi, contesto))
                state.SkipWithError("cartella non composta");
            paragrafi += documento.blockCount();
        }
        m.Aggiungi(true, c);
        benchmark::DoNotOptimize(paragrafi);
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
        argc, argv, "dipendenti", 75, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
                base.filePath(u"cartella.fdb"_qs), kRiferimento, dipendenti, dipendenti, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiRighe(db);
            records::PersonalizzazioniCorrenti = records::CaricaPersonalizzazioni(&db);
            const int azienda = int(db.Seleziona(u"SELECT FIRST 1 COD_AZI FROM AZIENDE"_qs).valore(0, 0).toInt64());
            bench::Misura misura;
            bench::RegistraConfronto("Cartella/ScriviCartella_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Cartelle(s, db, o.file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("cartelle", misura, kObiettivo, dipendenti * kVisite);
            records::PersonalizzazioniCorrenti.reset();
        });
}
