// The yearly figures of the INAIL communication on an archive made by the demo generator,
// against the raw Firebird client (ibase.h) in the same run:
// - Allegato3B/PreparaECompila_vs_fbclient: for each of 500 companies of 40 employees
//   (4 departments of 10, 3 visits each, risks, diseases and drug and alcohol rows added
//   with set-based SQL), PreparaValoriAllegato3B on the year, then CompilaUnitaProduttiva
//   of its figures into one communication, TabelleTipologiche.xml parsed once; against
//   the rows the preparation needs (the company, its sites and head counts, the owner,
//   the employees, the visits of the year with their code-table entries and drug and
//   alcohol rows, the diseases of the year, the risks of every visit of the company as the
//   count reads them, the employees' own risks) fetched raw per company
//   with prepared statements, every column of every row read. Target: at most 2 times
//   the raw time. The statements per company are printed: a fixed number whatever its size.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms
// the raw one.
//
//   build/bench/vorkan_bench_allegato3b                           (500 companies)
//   VORKAN_BENCH_RIGHE=50 build/bench/vorkan_bench_allegato3b     (companies; quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/contoistruzioni.h"
#include "core/db/database.h"
#include "statutory/compilaunitaproduttiva.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparavaloriallegato3b.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Riga;
using bench::grezzo::Transazione;
namespace inail = statutory::inail;

namespace {

// Highest accepted ratio between our time and the raw time. It is only handed to StampaConfronto
// at the end of main, so going over it does not stop the measurement.
constexpr double kObiettivo = 2.0;
constexpr int kReparti = 4;
constexpr int kPerReparto = 10;
constexpr int kVisite = 3;
const QDate kRiferimento(2025, 11, 30);
// Both paths filter on this year: Letture puts it in the SQL text and PreparaValoriAllegato3B
// takes it as an argument. It has to be a year in which the generated archive has visits, or
// nobody is counted as visited and the check at the end of our path reports an error.
constexpr int kAnno = 2025;

// The codes of these two diseases are repeated in the IDENT values that AggiungiRighe writes:
// 'I.1.01.J63.8' carries codLst I, codGruppo 1, codAgente 1 on two digits and codMalattia J63.8.
// Change the two places together.
const QByteArray kTabelle = R"(<?xml version="1.0" encoding="UTF-8"?>
<malattieProfessionali>
  <malattia codAgente="1" codGruppo="1" codLst="I" codMalattia="J63.8" descAgente="Berillio" descMalattia="Pneumoconiosi"/>
  <malattia codAgente="2" codGruppo="1" codLst="II" codMalattia="H83.3" descAgente="Rumore" descMalattia="Ipoacusia"/>
</malattieProfessionali>
)";

// The enum value is the index into the array of names, so the two must keep the same order.
QString Nome(core::TipoTabella tipo) { return QString::fromUtf16(core::NomiTipiTabella[size_t(tipo)]); }

void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

// Risks of statutory codes 5 and 1 and one off the list; every employee under
// surveillance with his own; diseases on one visit in 15; the medical visit a drug and
// alcohol check, with test and outcome rows on some of them.
void AggiungiRighe(core::Database &db)
{
    // The order matters: the codes found for these entries go into r in the same order, and the
    // inserts below pick them by position, r[0] for RUMORE, r[1] for MOVIMENTAZIONE MANUALE DEI
    // CARICHI and r[2] for STRESS LAVORO CORRELATO.
    const std::pair<const char16_t *, int> voci[] = {
        {u"RUMORE", 5}, {u"MOVIMENTAZIONE MANUALE DEI CARICHI", 1}, {u"STRESS LAVORO CORRELATO", 0}};
    std::vector<int> r;
    for (const auto &[descrizione, codice] : voci) {
        // The entry's CODICE comes from the archive and is not assumed. The update that follows
        // filters on TABELLA as well, because TABELLE holds entries of every kind and a CODICE
        // identifies one only within its kind.
        r.push_back(bench::VoceTabella(db, core::TipoTabella::RischioDipendente, QString::fromUtf16(descrizione)));
        (void)db.Esegui(core::ComandoSql(u"UPDATE TABELLE SET COD_RIS_A3B09 = "_qs)
                            .Parametro(codice)
                            .Testo(u" WHERE TABELLA = "_qs)
                            .Parametro(Nome(core::TipoTabella::RischioDipendente))
                            .Testo(u" AND CODICE = "_qs)
                            .Parametro(r.back()));
    }
    Esegui(db, u"UPDATE DIPENDENTI SET SOR_SAN = 'S'"_qs);
    Esegui(db, u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) SELECT COD_DIP, %1, COD_AZI FROM DIPENDENTI"_qs.arg(r[0]));
    // A second risk for one employee in three: employee 4 (4 mod 3 = 1) ends up with two rows,
    // employee 5 with only the one inserted above. The adjacent literals are joined before arg
    // runs, so %1 is replaced in the whole statement.
    Esegui(db, u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) SELECT COD_DIP, %1, COD_AZI FROM DIPENDENTI"
               " WHERE MOD(COD_DIP, 3) = 1"_qs.arg(r[2]));
    Esegui(db, u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, 'N', 'N' FROM VISITE"_qs.arg(r[0]));
    // The different divisors of this insert and the next give visits with one, two or three risks
    // and mixed flags. Visit 5 has only r[0]; visit 4 adds r[1] with IDO_PRZ 'S'; visit 36,
    // divisible by 4 and by 9, also has r[2] with NON_IDO 'S'.
    Esegui(db, u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, 'S', 'N' FROM VISITE WHERE MOD(COD_VIS, 4) = 0"_qs.arg(r[1]));
    Esegui(db, u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, 'N', 'S' FROM VISITE WHERE MOD(COD_VIS, 9) = 0"_qs.arg(r[2]));
    // DAT_MAL copies the visit's date, so the disease falls in the same year as its visit and the
    // period filter on DAT_MAL in Letture finds it.
    Esegui(db, u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT)"
               " SELECT COD_VIS, COD_AZI, 'Pneumoconiosi', DAT_VIS, 'I.1.01.J63.8' FROM VISITE WHERE MOD(COD_VIS, 15) = 0"_qs);
    // Remainder 7 instead of 0 keeps the two diseases on different visits: visit 15 gets the
    // first, visit 22 the second.
    Esegui(db, u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT)"
               " SELECT COD_VIS, COD_AZI, 'Ipoacusia', DAT_VIS, 'II.1.02.H83.3' FROM VISITE WHERE MOD(COD_VIS, 15) = 7"_qs);
    (void)db.Esegui(core::ComandoSql(u"UPDATE TABELLE SET ALL3B_TEST_DROGHE = 'S', ALL3B_TEST_ALCOL = 'S'"
                                     " WHERE DESCRIZ = 'VISITA MEDICA' AND TABELLA = "_qs)
                        .Parametro(Nome(core::TipoTabella::Esame)));
    // Only even visits get a test row, and T_THC is 'P' on multiples of 10: visit 4 has 'N', visit
    // 10 has 'P'.
    Esegui(db, u"INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_THC, T_COC)"
               " SELECT COD_VIS, COD_AZI, IIF(MOD(COD_VIS, 10) = 0, 'P', 'N'), 'N' FROM VISITE WHERE MOD(COD_VIS, 2) = 0"_qs);
    // One visit in five, with nested divisors so that the outcomes combine in several ways. Visit
    // 5 has a row with nothing positive and, being odd, no test row; visit 20 has DRO_ESITO 'P'
    // and DRO_INV_SERT 'S'; visit 30 has only the alcohol values; visit 60 has both groups, but
    // DRO_CON_DIP stays 'N' because 60 is not a multiple of 40.
    Esegui(db, u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, DRO_INV_SERT, DRO_CON_DIP, ALC_MAN_NID,"
               " ALC_INV_CETO, ALC_CON_DIP) SELECT COD_VIS, COD_AZI, IIF(MOD(COD_VIS, 20) = 0, 'P', 'N'),"
               " IIF(MOD(COD_VIS, 20) = 0, 'S', 'N'), IIF(MOD(COD_VIS, 40) = 0, 'S', 'N'),"
               " IIF(MOD(COD_VIS, 30) = 0, 'uso di alcol', ''), IIF(MOD(COD_VIS, 30) = 0, 'S', 'N'),"
               " IIF(MOD(COD_VIS, 60) = 0, 'S', 'N') FROM VISITE WHERE MOD(COD_VIS, 5) = 0"_qs);
}

// " LEFT OUTER JOIN TABELLE <alias>" on the entry of the kind.
QString Voce(const QString &alias, const QString &codice, core::TipoTabella tipo)
{
    // The alias lets one statement join TABELLE several times, once for each kind. The kind's name
    // goes into a quoted SQL literal, hence the doubled apostrophes. The outer join keeps a row
    // whose code has no entry, with null columns in its place.
    return u" LEFT OUTER JOIN TABELLE %1 ON (%1.CODICE = %2 AND %1.TABELLA = '%3')"_qs.arg(
        alias, codice, Nome(tipo).replace(u"'"_qs, u"''"_qs));
}

// The rows of one company (its key bound) that the preparation counts.
QStringList Letture()
{
    // Both bounds are included and both use the one %1, giving '2025-01-01' and '2025-12-31'. The
    // year is part of the text and not a parameter, so the company key remains the only value to
    // bind.
    const QString periodo = u" AND VISITE.DAT_VIS BETWEEN '%1-01-01' AND '%1-12-31'"_qs.arg(kAnno);
    // Every statement must have exactly one parameter, because the raw path binds the same
    // one-value key to all of them. FILEUTEN is not read by company, so its condition 0 < ? merely
    // uses the key up: it holds for any positive COD_AZI and all the rows come back.
    return {
        u"SELECT * FROM AZIENDE WHERE COD_AZI = ?"_qs,
        u"SELECT * FROM AZ_STABILIMENTI WHERE COD_AZI = ? ORDER BY DES_STA"_qs,
        u"SELECT * FROM AZ_NR_DIP WHERE COD_AZI = ?"_qs,
        u"SELECT * FROM FILEUTEN WHERE 0 < ?"_qs,
        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = ? ORDER BY NOM_DIP"_qs,
        u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.GG_IDO, VISITE.NO_AL3B, VISITE.VAL_RIS,"
        " VISITE.FIRMA, ESAMI.DESCRIZ ESAME, ESAMI.ALL3B_TEST_DROGHE, ESAMI.ALL3B_TEST_ALCOL, IDO.DESCRIZ IDONEITA,"
        " RIS.DESCRIZ RISULTATO, VIS_TEST_DROGHE.*, VIS_ESITI_A3B.* FROM VISITE"_qs
            + Voce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, core::TipoTabella::Esame)
            + Voce(u"IDO"_qs, u"VISITE.IDONEIT"_qs, core::TipoTabella::Idoneita)
            + Voce(u"RIS"_qs, u"VISITE.COD_RIS"_qs, core::TipoTabella::Risultati)
            + u" LEFT OUTER JOIN VIS_TEST_DROGHE ON VIS_TEST_DROGHE.COD_VIS = VISITE.COD_VIS"
              " LEFT OUTER JOIN VIS_ESITI_A3B ON VIS_ESITI_A3B.COD_VIS = VISITE.COD_VIS"
              " WHERE VISITE.COD_AZI = ?"_qs
            + periodo + u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs,
        u"SELECT VIS_RISCHI.COD_VIS, VIS_RISCHI.IDO_PRZ, VIS_RISCHI.NON_IDO, RISCHI.DESCRIZ, RISCHI.COD_RIS_A3B09"
        " FROM VIS_RISCHI JOIN VISITE ON VISITE.COD_VIS = VIS_RISCHI.COD_VIS"_qs
            + Voce(u"RISCHI"_qs, u"VIS_RISCHI.COD_RIS"_qs, core::TipoTabella::RischioDipendente)
            + u" WHERE VISITE.COD_AZI = ? ORDER BY VIS_RISCHI.COD_VIS, VIS_RISCHI.COD_RIS"_qs,
        u"SELECT DIP_RIS.COD_DIP, RISCHI.DESCRIZ, RISCHI.COD_RIS_A3B09 FROM DIP_RIS"
        " JOIN DIPENDENTI ON DIPENDENTI.COD_DIP = DIP_RIS.COD_DIP"_qs
            + Voce(u"RISCHI"_qs, u"DIP_RIS.COD_RIS"_qs, core::TipoTabella::RischioDipendente)
            + u" WHERE DIPENDENTI.COD_AZI = ? ORDER BY DIP_RIS.COD_DIP, DIP_RIS.COD_RIS"_qs,
        u"SELECT VISITE.COD_DIP, VIS_MAL_PRO.DAT_MAL, VIS_MAL_PRO.IDENT, VIS_MAL_PRO.DES_MAL FROM VIS_MAL_PRO"
        " JOIN VISITE ON VISITE.COD_VIS = VIS_MAL_PRO.COD_VIS WHERE VISITE.COD_AZI = ?"
        " AND VIS_MAL_PRO.DAT_MAL BETWEEN '%1-01-01' AND '%1-12-31'"
        " ORDER BY VISITE.DAT_VIS, VISITE.COD_VIS, VIS_MAL_PRO.DAT_MAL"_qs.arg(kAnno),
    };
}

// INAIL's download: one unit for each company, in key order.
inail::TXMLComunicazioniUnitaProduttive Scaricato(const std::vector<int> &aziende)
{
    // Units are added in the order of aziende, so unit i belongs to aziende[i]. PreparaECompila
    // relies on this when it passes its loop index to CompilaUnitaProduttiva.
    inail::TXMLComunicazioniUnitaProduttive radice = inail::NuovoComunicazioniUnitaProduttive();
    for (const int a : aziende) {
        inail::TXMLUnitaProduttiva u = radice.Aggiungi();
        u.SetId(QString::number(a));
        u.SetIdAssociazione(QString::number(1000 + a));
        u.SetCodiceFiscale(u"CF%1"_qs.arg(a));
        u.SetPartitaIVA(u"IVA%1"_qs.arg(a));
        u.SetDescrizioneAzienda(u"AZIENDA %1"_qs.arg(a));
        u.SetDenominazioneUnitaProduttiva(u"SEDE"_qs);
        u.SetIndirizzoUnitaProduttiva(u"VIA ROMA 1 - CAGLIARI"_qs);
        u.SetRuoloMedicoAssociato(u"MC"_qs);
    }
    return radice;
}

// Carries the figures out of the benchmark body to main, which prints them once the benchmarks are
// over. The statement count stays at zero if the body never runs.
struct Esito {
    bench::Misura misura;
    double istruzioniPerAzienda = 0;
};

// Everything the two paths share or can reuse is built first, outside the clocks; then
// ConfrontaPercorsi receives the two lambdas, and both add their times to the same Misura, with
// false for the raw path and true for ours.
void PreparaECompila(benchmark::State &state, core::Database &db, const QString &percorso,
                     const std::vector<int> &aziende, const statutory::TabelleTipologiche &tabelle, Esito &esito)
{
    // Declared before the statements that use it, so that it is destroyed after them.
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const QString &sql : Letture())
        letture.push_back(std::make_unique<Lettura>(conn, sql));
    const inail::TXMLComunicazioniUnitaProduttive scaricato = Scaricato(aziende);
    bench::Misura m;
    int righeGrezze = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0;
        // All the companies are read in one transaction, whose opening and commit are inside the
        // measured time.
        for (const int a : aziende) {
            Riga chiave(1);
            chiave[0].intero = a;
            for (const auto &l : letture) {
                int n = 0;
                // DoNotOptimize keeps the compiler from discarding a result that nothing else
                // uses.
                benchmark::DoNotOptimize(l->LeggiTutto(tr, n, chiave));
                righe += n;
            }
        }
        tr.Conferma();
        m.Aggiungi(false, c);
        // Replaced, not added to, at each round: the "righe" counter is the size of one pass over
        // the companies.
        righeGrezze = righe;
    };
    std::uint64_t istruzioni = 0;
    auto nostro = [&] {
        // Snapshot of a running counter, subtracted after the loop to leave the statements of this
        // round alone.
        const core::ContoIstruzioni prima = core::IstruzioniEseguite();
        const bench::Cronometro c;
        inail::TXMLComunicazioniUnitaProduttive uscita = inail::NuovoComunicazioniUnitaProduttive();
        // Starts at -1 and is passed by reference through all the companies; the check below
        // expects it to end as the index of the last unit, 499 for 500 companies.
        int contatore = -1;
        int visitati = 0;
        QStringList messaggi;
        for (size_t i = 0; i < aziende.size(); ++i) {
            // New for each company, so that no figure of the previous one is carried into the next
            // unit.
            statutory::TOggetto_Allegato3B_2016 dati;
            QStringList avvisi;
            const core::Esito e = statutory::PreparaValoriAllegato3B(aziende[i], 0, kAnno, {}, {}, u"Bianchi"_qs,
                                                                      u"Anna"_qs, dati, true, avvisi, {}, &db);
            if (!e) {
                // The return leaves only this lambda, before m.Aggiungi, so an interrupted round
                // adds no time.
                state.SkipWithError(e.messaggio.toStdString().c_str());
                return;
            }
            visitati += dati.Visitati.maschi + dati.Visitati.femmine;
            statutory::CompilaUnitaProduttiva(dati, scaricato, int(i), contatore, uscita, false, tabelle, messaggi);
        }
        // The time is taken before the statements are counted and the result is checked, which
        // keeps both out of the measure.
        m.Aggiungi(true, c);
        istruzioni = core::IstruzioniEseguite().Totale() - prima.Totale();
        // Guards against timing work that did nothing: somebody must have been visited, each
        // company must have moved the counter by one, and the compilation must have left no
        // messages.
        if (visitati == 0 || contatore != int(aziende.size()) - 1 || !messaggi.isEmpty())
            state.SkipWithError("figure non preparate");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["aziende"] = double(aziende.size());
    state.counters["righe"] = righeGrezze;
    state.counters["istruzioni_azienda"] = double(istruzioni) / double(aziende.size());
    esito.misura = m;
    esito.istruzioniPerAzienda = double(istruzioni) / double(aziende.size());
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "aziende", 500, [](const QTemporaryDir &base, int numero) {
        // The generator takes the total number of employees, not the number per company: 500
        // companies * 4 departments * 10 give 20,000.
        const bench::OpzioniGeneratore o = bench::GeneraArchivioAziende(
            base.filePath(u"allegato3b.fdb"_qs), kRiferimento, numero, kReparti, numero * kReparti * kPerReparto,
            kVisite);
        core::Database db;
        bench::ApriArchivio(db, o.file);
        AggiungiRighe(db);
        std::vector<int> aziende;
        // The keys are read back from the archive, and their order is the one followed by the
        // download and by both measured loops.
        const auto righe = db.Seleziona(core::ComandoSql(u"SELECT COD_AZI FROM AZIENDE ORDER BY COD_AZI"_qs));
        for (int i = 0; i < righe.ContaRighe(); ++i)
            aziende.push_back(int(righe.valore(i, 0).toInt64()));
        const QString file = base.filePath(u"TabelleTipologiche.xml"_qs);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(kTabelle) != kTabelle.size())
            throw std::runtime_error("TabelleTipologiche.xml non scritto");
        // Closing writes out what QFile still holds in its buffer; the loader opens the file by
        // its path and could otherwise find it incomplete.
        f.close();
        const statutory::TabelleTipologiche tabelle = statutory::CaricaTabelleTipologiche(file);
        if (!tabelle.caricata)
            throw std::runtime_error(tabelle.errore.toStdString());
        Esito esito;
        // The lambda captures by reference and its body runs later, inside RunSpecifiedBenchmarks,
        // so the database, the keys, the tables and esito must all outlive that call.
        bench::RegistraConfronto("Allegato3B/PreparaECompila_vs_fbclient", 3, [&](benchmark::State &s) {
            PreparaECompila(s, db, o.file, aziende, tabelle, esito);
        });
        benchmark::RunSpecifiedBenchmarks();
        // The last argument is the number of employees behind the figures, 20,000 on a full run,
        // computed from the companies actually found.
        bench::StampaConfronto("figure annuali", esito.misura, kObiettivo,
                               int(aziende.size()) * kReparti * kPerReparto);
        std::printf("statements per company: %.1f\n", esito.istruzioniPerAzienda);
    });
}
