// A company's invoice text composed into a QTextDocument for a billing period, on a copy of
// the template database, against a raw fetch of the same rows through the Firebird client
// (ibase.h) in the same run:
// - Fattura/ScriviFattura_vs_fbclient: the invoice of a period of 5,000 visits of five
//   priced exams (one employee in two with two visits) and a vaccination every ten visits,
//   with the detail of the visits by exam and of the vaccinations; against the company,
//   the visits joined to their employee, exam, job role and price, the vaccinations joined
//   to their visit, employee and vaccine, and the price list fetched raw in one
//   transaction. Target: at most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is the invoice's,
// fbclient_ms the raw one.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_fattura
//   VORKAN_BENCH_RIGHE=500 QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_fattura   (visits; quick run)

#include "bench/misura.h"
#include "bench/lettureselect.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "core/filters/filtri_azienda.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/fattura.h"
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

constexpr double kObiettivo = 3.0;
// Riempi creates exam codes 1 to kEsami, each with a price. The completeness check in Fattura
// looks for the text "ESAME DI PROVA 5", so changing this number means changing that text too.
constexpr int kEsami = 5;
// The same code must appear in TABELLE, in the price list and in the vaccinations, or the joins
// find no description or price. It equals an exam code and a job role code on purpose of no rule:
// the type column tells them apart.
constexpr int kVaccino = 3;

void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

// The id is taken by reference, so one counter is shared by all the entries that Riempi adds to
// TABELLE, whatever their type.
void Voce(core::Database &db, int &id, core::TipoTabella tipo, int codice, const QString &descrizione)
{
    bench::VoceTabella(db, id, core::NomeTipoTabella(tipo), codice, descrizione);
}

// The exams, job roles and the vaccine, the company with its price list, half as many
// employees as visits and the visits of the days from `inizio`, exam by visit code.
void Riempi(core::Database &db, int visite, const QDate &inizio)
{
    // Everything is written in one unit of work, and the raw connection sees it only after the
    // commit at the end.
    core::UnitOfWork lavoro(&db);
    using core::TipoTabella;
    // The template's own entries of these three types go first. A leftover entry with the same
    // code would match the joins on TABELLE a second time and duplicate invoice rows.
    for (TipoTabella t : {TipoTabella::Esame, TipoTabella::Mansione, TipoTabella::Vaccinazione})
        (void)db.Esegui(core::ComandoSql(u"DELETE FROM TABELLE WHERE TABELLA = "_qs).Parametro(core::NomeTipoTabella(t)));
    // New ids continue from the highest one left after the deletion; COALESCE gives 0 when the
    // table is empty.
    int id = db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    Voce(db, id, TipoTabella::Esame, 1, u"VISITA MEDICA"_qs);
    for (int k = 2; k <= kEsami; ++k)
        Voce(db, id, TipoTabella::Esame, k, u"ESAME DI PROVA "_qs + QString::number(k));
    for (int m = 1; m <= 5; ++m)
        Voce(db, id, TipoTabella::Mansione, m, u"MANSIONE "_qs + QString::number(m));
    Voce(db, id, TipoTabella::Vaccinazione, kVaccino, u"ANTITETANICA"_qs);
    Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, IND_LEG, CAP_LEG, COM_LEG, PRO_LEG, PAR_IVA)"
               " VALUES (1, 'Officine Sarde', 'Via Roma 10', '09170', 'Oristano', 'OR', '01234567890')"_qs);
    Esegui(db, u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (1, 1, 'Officina')"_qs);
    // The price is passed as text with a decimal point: exam 1 costs 25.50 with IVA 0, exam 5
    // costs 45.50 with IVA 22. Both a zero and a non-zero rate are therefore present.
    for (int k = 1; k <= kEsami; ++k)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, "_qs)
                            .Parametro(k)
                            .Testo(u", "_qs)
                            .Parametro(core::LetteraTipoPrezziario(int(TipoTabella::Esame)))
                            .Testo(u", "_qs)
                            .Parametro(QString::number(20 + 5 * k) + u".50"_qs)
                            .Testo(u", "_qs)
                            .Parametro(k == 1 ? 0 : 22)
                            .Testo(u")"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, "_qs)
                        .Parametro(kVaccino)
                        .Testo(u", "_qs)
                        .Parametro(core::LetteraTipoPrezziario(int(TipoTabella::Vaccinazione)))
                        .Testo(u", 15, 0)"_qs));
    // Rounded up, so a single visit still has an employee and the modulo in the visit loop never
    // divides by zero. 5,000 visits give 2,500 employees, 5 visits give 3.
    const int dipendenti = (visite + 1) / 2;
    for (int i = 0; i < dipendenti; ++i) {
        core::ComandoSql c(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, DAT_NAS,"
                           " COD_FIS) VALUES ("_qs);
        // The pair of surname and first name repeats every 80 employees, the least common multiple
        // of 40 and 16. The index added to NOM_DIP and COD_FIS keeps those two distinct.
        const QString cognome = QString::fromUtf16(bench::kCognomi[i % 40]);
        const QString nome = QString::fromUtf16(bench::kNomiM[i % 16]);
        c.Parametro(i + 1).Testo(u", 1, 1, "_qs).Parametro(cognome + u' ' + nome + u' ' + QString::number(i));
        c.Testo(u", "_qs).Parametro(cognome).Testo(u", "_qs).Parametro(nome).Testo(u", 1, "_qs);
        c.Parametro(QDate(1970, 1, 1).addDays(i * 7)).Testo(u", "_qs).Parametro(u"CF"_qs + QString::number(i));
        c.Testo(u")"_qs);
        (void)db.Esegui(c);
    }
    // With 5,000 visits, v = 7 becomes visit 8 of employee 8, with exam 3 and job role 3, seven
    // days after inizio. The day offset stops at 299, so a period of a full year from inizio
    // contains every visit. The 'S' in FATTURA is what the raw SELECT filters on.
    for (int v = 0; v < visite; ++v)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS,"
                                         " TIP_PER, COD_MAN, FATTURA) VALUES ("_qs)
                            .Parametro(v + 1)
                            .Testo(u", 1, "_qs)
                            .Parametro(v % dipendenti + 1)
                            .Testo(u", "_qs)
                            .Parametro(v % kEsami + 1)
                            .Testo(u", "_qs)
                            .Parametro(inizio.addDays(v % 300))
                            .Testo(u", 2, 1, "_qs)
                            .Parametro(v % 5 + 1)
                            .Testo(u", 'S')"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR)"
                                     " SELECT COD_VIS, COD_AZI, "_qs)
                        .Parametro(kVaccino)
                        .Testo(u", DAT_VIS, 'S' FROM VISITE WHERE MOD(COD_VIS, 10) = 0"_qs));
    // Without the commit the raw side would not find the rows, so a failure here ends the
    // program's run instead of letting it measure.
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The rows the invoice is made of, as a C program would read them.
QStringList SelectGrezze(const QDate &da, const QDate &a)
{
    // Adds a date range on one column, with the month first as Firebird reads dates with slashes.
    // For the year 2024 it ends in BETWEEN '01/01/2024' AND '12/31/2024 23:59:59'; the time keeps
    // the hours of the last day inside.
    const auto periodo = [&](const QString &colonna) {
        return u" AND "_qs + colonna + u" BETWEEN '"_qs + da.toString(u"MM/dd/yyyy"_qs) + u"' AND '"_qs
            + a.toString(u"MM/dd/yyyy"_qs) + u" 23:59:59'"_qs;
    };
    // TABELLE holds several kinds of entry, so the join needs both code and type: code 3 is an
    // exam, a job role and the vaccine. The outer join keeps rows whose code has no entry.
    const auto voce = [](const QString &alias, const QString &codice, core::TipoTabella tipo) {
        return u" LEFT OUTER JOIN TABELLE "_qs + alias + u" ON ("_qs + alias + u".CODICE = "_qs + codice + u" AND "_qs
            + alias + u".TABELLA = '"_qs + core::NomeTipoTabella(tipo) + u"')"_qs;
    };
    using core::TipoTabella;
    // The price join also compares TIPO, because code 3 is priced both as an exam and as a
    // vaccine. For 5,000 visits, the data from Riempi gives 1 company row, 5,000 visits, 6 prices
    // and 500 vaccinations.
    return {
        u"SELECT PAR_IVA, NOM_AZI, IND_LEG, COM_LEG FROM AZIENDE WHERE COD_AZI = 1"_qs,
        u"SELECT V.COD_VIS, V.DAT_VIS, V.COD_ESA, V.TIP_VIS, V.TIP_PER, V.MOT_PER, V.FIRMA, D.NOM_DIP, D.DAT_NAS,"
        " D.COD_FIS, D.COGNOME, D.NOME, E.DESCRIZ ESAME, E.ESA_COD, M.DESCRIZ MANSIONE, P.PREZZO, P.IVA FROM VISITE V"
        " LEFT OUTER JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP"_qs
            + voce(u"E"_qs, u"V.COD_ESA"_qs, TipoTabella::Esame) + voce(u"M"_qs, u"V.COD_MAN"_qs, TipoTabella::Mansione)
            + u" LEFT OUTER JOIN AZ_PREZZIARIO P ON (P.COD_AZI = V.COD_AZI AND P.CODICE = V.COD_ESA AND P.TIPO = '"_qs
            + core::LetteraTipoPrezziario(int(TipoTabella::Esame)) + u"') WHERE V.COD_AZI = 1 AND V.FATTURA = 'S'"_qs
            + periodo(u"V.DAT_VIS"_qs) + u" ORDER BY V.COD_ESA, V.DAT_VIS"_qs,
        u"SELECT PREZZO, IVA FROM AZ_PREZZIARIO WHERE COD_AZI = 1"_qs,
        u"SELECT VV.COD_VIS, VV.COD_VAC, VV.DAT_VAC, D.COD_DIP, D.NOM_DIP, T.DESCRIZ FROM VIS_VACCINAZIONI VV"
        " JOIN VISITE V ON V.COD_VIS = VV.COD_VIS JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP"_qs
            + voce(u"T"_qs, u"VV.COD_VAC"_qs, TipoTabella::Vaccinazione) + u" WHERE VV.COD_AZI = 1 AND VV.FATTUR = 'S'"_qs
            + periodo(u"VV.DAT_VAC"_qs) + u" ORDER BY VV.DAT_VAC, D.NOM_DIP"_qs,
    };
}

// Alternates the raw fetch with a complete composition of the invoice, then checks the invoice
// after its time has been taken. The period must be the one passed to Riempi, as the check expects
// every visit to be billed.
void Fattura(benchmark::State &state, core::Database &db, const QString &percorso, const QDate &da, const QDate &a,
             int visite, bench::Misura &esito)
{
    const QStringList select = SelectGrezze(da, a);
    bench::LettureSelect grezze(db, percorso, select);
    // Loaded once, before the timed rounds, which all dereference it; hence the early return when
    // it is missing.
    auto azienda = documents::CaricaAzienda(&db, 1);
    if (!azienda) {
        state.SkipWithError("azienda non trovata");
        return;
    }
    // The same da and a go into the raw SELECTs, so both sides cover the same period.
    documents::OpzioniFattura o;
    o.da = da;
    o.a = a;
    o.numero = u"1"_qs;
    o.anno = a.year();
    o.dataFattura = a;
    o.dettaglioVisite = true;
    o.elaboraVaccinazioni = true;
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, grezze.conn, grezze.letture, grezze.righe); };
    auto nostro = [&] {
        // The stopwatch starts before the document is created, so each round pays for a new, empty
        // one.
        const bench::Cronometro c;
        QTextDocument documento;
        documents::ElementiFattura elementi;
        {
            // The inner block destroys the editor and then the context before the time is
            // recorded, so their clean-up counts as invoice work. The document and elementi live
            // outside it because the check still needs them.
            documents::ContestoComposizione contesto(&db);
            documents::EditorDocumento editor(documento, contesto);
            const core::Esito e = documents::ScriviFattura(editor, *azienda, o, elementi);
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
        }
        m.Aggiungi(true, c);
        int fatturate = 0;
        for (const auto &g : elementi.esami)
            fatturate += g.visite;
        // Integer division matches the vaccinations created for visit codes divisible by 10: 5,000
        // visits give 500, 505 give 50. Exam 5 first occurs at the fifth visit, so a quick run
        // needs at least 5 visits.
        if (fatturate != visite || elementi.vaccinazioni.size() != visite / 10
            || !documento.toPlainText().contains(u"ESAME DI PROVA 5"_qs))
            state.SkipWithError("fattura incompleta");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = grezze.righe;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    // QTextDocument works with fonts, which need a QGuiApplication rather than a QCoreApplication.
    return bench::Programma<QGuiApplication>(argc, argv, "visite", 5000, [](const QTemporaryDir &base, int visite) {
        core::Database db;
        const QString percorso = base.filePath(u"fattura.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        // The whole previous calendar year: a run in 2025 bills from 1 January to 31 December
        // 2024. That leaves room for the 300 days over which the visits are spread.
        const QDate da(QDate::currentDate().year() - 1, 1, 1), a(da.year(), 12, 31);
        Riempi(db, visite, da);
        // Needs the open database, and sets what is current for the whole process, not just for
        // this function. The matching call with nullptr at the end takes it away while db still
        // exists.
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        bench::Misura misura;
        // Only registers the work. The lambda refers to these local variables when
        // RunSpecifiedBenchmarks calls it, so they must not go out of scope earlier.
        bench::RegistraConfronto("Fattura/ScriviFattura_vs_fbclient", 5, [&](benchmark::State &s) {
            Fattura(s, db, percorso, da, a, visite, misura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("fattura del periodo", misura, kObiettivo, visite);
        records::SostituisciPersonalizzazioniCorrenti(nullptr);
    });
}
