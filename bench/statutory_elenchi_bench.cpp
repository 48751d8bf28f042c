// The two lists behind the health report and the Allegato 3B, on a copy of the template
// database with one company of 5,000 employees, 3 medical visits each in the year and one
// or two history rows each, against the same statements run raw in the same run:
// - Allegato3B/Positivi_vs_fbclient: CaricaPositiviAllegato3B over 10,000 outcome rows (a
//   third with a positive drug confirmation, a sixth with an alcohol unfitness), one read
//   joining outcome, company, visit and employee on the outcome list's own condition;
//   against that join prepared once and fetched raw through the Firebird client (ibase.h).
//   Target: at most 1.5 times the raw time.
// - Allegato3B/ControlloDati_vs_fbclient: CercaControlloDatiRelazioneSanitaria of the
//   year, against the same query prepared once and fetched raw, with the startup upgrade's
//   index on VISITE (COD_DIP, COD_ESA, DAT_VIS) in place. Target: at most 1.2 times.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_statutory_elenchi
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_statutory_elenchi   (employees; quick run)

#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "statutory/controllodatirelazione.h"
#include "statutory/positiviallegato3b.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Inserimento;
using bench::grezzo::Lettura;
using bench::grezzo::Riga;
using bench::grezzo::Transazione;
using bench::grezzo::Valore;

namespace {

constexpr double kObiettivoPositivi = 1.5;
constexpr double kObiettivoControllo = 1.2;
constexpr int kVisite = 3;
constexpr int kEsiti = 10000;

std::string NomeTabella(core::TipoTabella tipo)
{
    return QString::fromUtf16(core::NomiTipiTabella[size_t(tipo)]).toStdString();
}

Valore Intero(qint64 i)
{
    Valore v;
    v.intero = i;
    return v;
}

Valore Testo(const std::string &t)
{
    Valore v;
    v.testo = t;
    return v;
}

Valore Giorno(const QDate &d, bool fine = false)
{
    Valore v;
    v.momento = bench::grezzo::Momento(d);
    if (fine)
        v.momento.timestamp_time = ISC_TIME((23 * 3600 + 59 * 60 + 59) * 10000 + 9990);
    return v;
}

// Employees, their visits and history, and the outcomes of the first kEsiti visits.
// Returns the number of outcomes that count as positive.
int Riempi(const QString &percorso, int dipendenti)
{
    Connessione conn(percorso);
    Transazione tr(conn, true);
    Inserimento tabella(conn, u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (?, ?, ?, ?, 'S')"_qs);
    const struct {
        core::TipoTabella tipo;
        int codice;
        const char *descrizione;
    } voci[] = {
        {core::TipoTabella::StatoDipendente, 1, "ATTIVO"}, {core::TipoTabella::StatoDipendente, 2, "LICENZIATO"},
        {core::TipoTabella::Idoneita, 1, "IDONEO"},       {core::TipoTabella::Esame, 1, "VISITA MEDICA"},
        {core::TipoTabella::Mansione, 1, "SALDATORE"},    {core::TipoTabella::Mansione, 2, "MAGAZZINIERE"},
    };
    int id = 910000;
    for (const auto &v : voci)
        tabella.Esegui(tr, {Intero(id++), Testo(NomeTabella(v.tipo)), Intero(v.codice), Testo(v.descrizione)});
    Inserimento azienda(conn, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (?, ?, 'S')"_qs);
    azienda.Esegui(tr, {Intero(1), Testo("OFFICINE SARDE")});
    // The raw inserts bind no NULL: a missing value has its own statement.
    Inserimento attivo(conn, u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (?, 1, ?, 1)"_qs);
    Inserimento lasciato(
        conn, u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO, DAT_LIC) VALUES (?, 1, ?, 2, ?)"_qs);
    Inserimento storico(
        conn, u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (?, 1, ?, ?)"_qs);
    Inserimento giudicata(conn, u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, IDONEIT,"
                                " FIRMA) VALUES (?, 1, ?, 1, 1, ?, 1, 'DR ROSSO')"_qs);
    Inserimento senzaGiudizio(conn, u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS,"
                                    " FIRMA) VALUES (?, 1, ?, 1, 1, ?, 'DR ROSSO')"_qs);
    Inserimento esito(conn, u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_DAT_LAB, DRO_LABORAT, DRO_ESITO,"
                            " ALC_MAN_NID) VALUES (?, 1, ?, 'LAB ANALISI', ?, ?)"_qs);
    int codiceVisita = 0;
    int positivi = 0;
    for (int d = 1; d <= dipendenti; ++d) {
        // One in ten left during the year.
        const Valore nome = Testo("DIPENDENTE " + std::to_string(100000 + d));
        if (d % 10 == 0)
            lasciato.Esegui(tr, {Intero(d), nome, Giorno(QDate(2025, 6, 30))});
        else
            attivo.Esegui(tr, {Intero(d), nome});
        storico.Esegui(tr, {Intero(d), Giorno(QDate(2020, 1, 1)), Intero(1)});
        if (d % 4 == 0)
            storico.Esegui(tr, {Intero(d), Giorno(QDate(2025, 9, 1)), Intero(2)});
        for (int v = 0; v < kVisite; ++v) {
            ++codiceVisita;
            // A visit without judgement now and then.
            (codiceVisita % 7 ? giudicata : senzaGiudizio)
                .Esegui(tr, {Intero(codiceVisita), Intero(d), Giorno(QDate(2025, 2 + 4 * v, 1 + d % 28))});
            if (codiceVisita > kEsiti)
                continue;
            const bool droga = codiceVisita % 3 == 0;
            const bool alcol = codiceVisita % 6 == 1;
            positivi += droga || alcol;
            esito.Esegui(tr, {Intero(codiceVisita), Giorno(QDate(2025, 3, 1 + codiceVisita % 28)),
                              Testo(droga ? "P" : "N"), alcol ? Testo("NON IDONEO ALLA MANSIONE") : Testo("")});
        }
    }
    tr.Conferma();
    return positivi;
}

const QString kSqlPositivi =
    u"SELECT AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, E.DRO_DAT_LAB, E.DRO_LABORAT, E.DRO_ESITO, E.ALC_MAN_NID"
    " FROM (SELECT * FROM VIS_ESITI_A3B WHERE (DRO_ESITO = ? OR ALC_MAN_NID <> '')) E"
    " JOIN AZIENDE ON AZIENDE.COD_AZI = E.COD_AZI"
    " JOIN VISITE ON VISITE.COD_VIS = E.COD_VIS AND VISITE.COD_AZI = E.COD_AZI"
    " JOIN DIPENDENTI ON DIPENDENTI.COD_DIP = VISITE.COD_DIP"
    " WHERE 1 = 1 AND VISITE.DAT_VIS >= ? AND VISITE.DAT_VIS <= ? ORDER BY E.COD_AZI, E.COD_VIS"_qs;

const QString kSqlControllo =
    u"SELECT CASE WHEN SD.DESCRIZ <> 'ATTIVO' AND V2.COD_VIS IS NULL AND D.DAT_LIC >= ? THEN '(L)'"
    " WHEN V2.COD_VIS IS NOT NULL AND (ID.DESCRIZ = '' OR ID.DESCRIZ IS NULL) THEN '(I)'"
    " WHEN MD.DESCRIZ <> MV.DESCRIZ THEN '(M)' END SEGNO,"
    " D.COD_DIP, D.NOM_DIP, SD.DESCRIZ STATO, D.DAT_LIC, V2.DAT_VIS, ID.DESCRIZ IDONEITA,"
    " MD.DESCRIZ MANSIONE_DIP, MV.DESCRIZ MANSIONE_VISITA FROM DIPENDENTI D"
    " LEFT OUTER JOIN VISITE V2 ON V2.COD_VIS = (SELECT FIRST 1 VISITE.COD_VIS FROM VISITE"
    " WHERE VISITE.COD_DIP = D.COD_DIP AND VISITE.COD_ESA = ? AND VISITE.DAT_VIS BETWEEN ? AND ?"
    " ORDER BY VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC)"
    " LEFT OUTER JOIN TABELLE SD ON D.STATO = SD.CODICE AND SD.TABELLA = CAST(? AS VARCHAR(8191))"
    " LEFT OUTER JOIN DIP_STORICO DS ON DS.COD_DIP = D.COD_DIP AND DS.COD_AZI = D.COD_AZI"
    " AND DS.DAT_STO = (SELECT MAX(DS2.DAT_STO) FROM DIP_STORICO DS2"
    " WHERE DS2.COD_DIP = D.COD_DIP AND DS2.COD_AZI = D.COD_AZI)"
    " LEFT OUTER JOIN TABELLE MV ON V2.COD_MAN = MV.CODICE AND MV.TABELLA = CAST(? AS VARCHAR(8191))"
    " LEFT OUTER JOIN TABELLE MD ON DS.MANSION = MD.CODICE AND MD.TABELLA = CAST(? AS VARCHAR(8191))"
    " LEFT OUTER JOIN TABELLE ID ON V2.IDONEIT = ID.CODICE AND ID.TABELLA = CAST(? AS VARCHAR(8191))"
    " WHERE D.COD_AZI = ? AND (V2.COD_VIS IS NOT NULL OR D.STATO = ? OR (D.STATO <> ? AND D.DAT_LIC >= ?))"
    " ORDER BY D.NOM_DIP, D.COD_DIP"_qs;

const QDate kDa(2025, 1, 1);
const QDate kA(2025, 12, 31);

// The raw side fetches sql prepared once; nostro runs the record layer and gives its row
// count, -1 with the reason on failure.
template<class Nostro>
void Confronta(benchmark::State &state, const QString &percorso, const QString &sql, const Riga &parametri, int attese,
               Nostro &&nostro, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, sql);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            const bench::Cronometro c;
            Transazione tr(conn, false);
            int righe = 0;
            benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe, parametri));
            tr.Conferma();
            m.Aggiungi(false, c);
            if (righe != attese)
                state.SkipWithError("righe lette diverse da quelle attese");
        },
        [&] {
            const bench::Cronometro c;
            QString errore;
            const qsizetype righe = nostro(errore);
            m.Aggiungi(true, c);
            if (righe != attese)
                state.SkipWithError(("righe diverse da quelle attese: " + errore).toStdString().c_str());
        });
    state.counters["righe"] = attese;
    esito = m;
}

void Positivi(benchmark::State &state, core::Database &db, const QString &percorso, int attesi, bench::Misura &esito)
{
    Confronta(
        state, percorso, kSqlPositivi, {Testo("P"), Giorno(kDa), Giorno(kA, true)}, attesi,
        [&](QString &errore) {
            QList<statutory::PositivoAllegato3B> righe;
            return statutory::CaricaPositiviAllegato3B(0, kDa, kA, {}, righe, errore, &db) ? righe.size() : -1;
        },
        esito);
}

void Controllo(benchmark::State &state, core::Database &db, const QString &percorso, int dipendenti,
               bench::Misura &esito)
{
    const std::string mansione = NomeTabella(core::TipoTabella::Mansione);
    const Riga parametri = {Giorno(kDa),
                            Intero(1),
                            Giorno(kDa),
                            Giorno(kA, true),
                            Testo(NomeTabella(core::TipoTabella::StatoDipendente)),
                            Testo(mansione),
                            Testo(mansione),
                            Testo(NomeTabella(core::TipoTabella::Idoneita)),
                            Intero(1),
                            Intero(1),
                            Intero(1),
                            Giorno(kDa)};
    // Everybody was visited in the year.
    Confronta(
        state, percorso, kSqlControllo, parametri, dipendenti,
        [&](QString &errore) {
            QList<statutory::RigaControlloDati> righe;
            return statutory::CercaControlloDatiRelazioneSanitaria(1, kDa, kA, {}, righe, errore, &db) ? righe.size()
                                                                                                      : -1;
        },
        esito);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "statutory_elenchi", 5000, [](const QTemporaryDir &base, int dipendenti) {
        core::Database db;
        const QString percorso = base.filePath(u"elenchi.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        for (core::TipoTabella tipo : {core::TipoTabella::StatoDipendente, core::TipoTabella::Idoneita,
                                       core::TipoTabella::Esame, core::TipoTabella::Mansione})
            (void)db.Esegui(core::ComandoSql::ConParametri(u"DELETE FROM TABELLE WHERE TABELLA = ?"_qs,
                                                           {QString::fromStdString(NomeTabella(tipo))}));
        // The startup upgrade's index, when the template lacks it.
        if (db.Seleziona(core::ComandoSql(u"SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_VIS_DIP_ESA_DAT'"_qs))
                .ContaRighe()
            == 0)
            (void)db.Esegui(core::ComandoSql(u"CREATE INDEX IDX_VIS_DIP_ESA_DAT ON VISITE (COD_DIP, COD_ESA, DAT_VIS)"_qs));
        const int positivi = Riempi(percorso, dipendenti);
        bench::Misura positiviMisura, controlloMisura;
        bench::RegistraConfronto("Allegato3B/Positivi_vs_fbclient", 5, [&](benchmark::State &s) {
            Positivi(s, db, percorso, positivi, positiviMisura);
        });
        bench::RegistraConfronto("Allegato3B/ControlloDati_vs_fbclient", 5, [&](benchmark::State &s) {
            Controllo(s, db, percorso, dipendenti, controlloMisura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("positivi", positiviMisura, kObiettivoPositivi, positivi);
        bench::StampaConfronto("controllo dati", controlloMisura, kObiettivoControllo, dipendenti);
    });
}
