// The company exchange XML on copies of the template database, each against the raw
// Firebird client (ibase.h) in the same run:
// - AziendaXml/Scrivi_vs_fbclient: TR_Azienda::ScriviXML of one company with 20 sites,
//   100 departments and 10 job roles each (14,000 job-role rows: the job roles with 4
//   protocol, 5 risk, 3 vaccination and 1 description rows each), without employees,
//   against the same rows (and the code table the writer names them from) fetched raw.
//   Target: at most 3 times the raw time.
// - AziendaXml/Leggi_vs_fbclient: that file read back into an empty archive by the
//   readers of its elements and saved in one unit of work, against the same rows inserted
//   raw through one prepared INSERT per table in one transaction. Target: at most 3 times
//   the raw time.
// - AziendaXml/Salva_vs_pugixml: that document saved through SalvaDocumentoXml against
//   pugixml's own save into a QSaveFile (the same safe replace). Target: at most 1.2 times.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_aziendexml
//   VORKAN_BENCH_RIGHE=20 build/bench/vorkan_bench_aziendexml   (departments; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/db/database.h"
#include "core/files/documentoxml.h"
#include "records/company/azienda.h"
#include "records/company/esportazionexml.h"
#include "records/company/tests/letturaaziende.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Inserimento;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr double kObiettivoSalva = 1.2;
// The one company of the benchmark: Riempi inserts under this code, and ScriviAzienda and
// RigheDaInserire filter on it.
constexpr int kAzienda = 1;
constexpr int kSiti = 20;
constexpr int kMansioni = 10;
constexpr int kEsami = 4;
constexpr int kRischi = 5;
constexpr int kVaccini = 3;
// A job role and its rows.
constexpr int kRighePerMansione = 1 + kEsami + kRischi + kVaccini + 1;

// The tables of the company's element, parents first.
const char *const kTabelle[] = {"AZIENDE",     "AZ_STABILIMENTI", "REPARTI",    "REP_MANSIONI", "REP_MAN_PRG_SRV_SAN",
                                "REP_MAN_RIS", "REP_MAN_VAC",     "REP_MAN_DES"};

// Table and column names are joined into the SQL text, while the values go through Parametro. The
// two lists must have the same length and order, because nothing here compares them: the first
// value belongs to the first column, and so on.
core::ComandoSql Inserisci(const QString &tabella, const QStringList &colonne, const QList<core::Valore> &valori)
{
    core::ComandoSql c(u"INSERT INTO "_qs + tabella + u" ("_qs + colonne.join(u", "_qs) + u") VALUES ("_qs);
    // The separator comes before every value but the first, so a single value gets no comma.
    for (qsizetype i = 0; i < valori.size(); ++i)
        c.Testo(i ? u", "_qs : QString()).Parametro(valori[i]);
    return c.Testo(u")"_qs);
}

// The code-table entries the rows name, then the company with its sites, departments
// and job roles.
void Riempi(core::Database &db, int reparti)
{
    // All the rows go in under one unit of work, so the archive gets the whole company at the
    // final Commit or an exception is thrown.
    core::UnitOfWork lavoro(&db);
    // New IDs continue after the highest one the template already holds. On an empty TABELLE, MAX
    // is null and COALESCE turns it into 0, so the first entry gets ID 1.
    int id = db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    // Captures id by reference and increments it before use, so the calls below share one running
    // sequence across all the table types.
    const auto voce = [&](core::TipoTabella tipo, int codice, const QString &descrizione) {
        (void)db.Esegui(Inserisci(u"TABELLE"_qs, {u"ID"_qs, u"TABELLA"_qs, u"CODICE"_qs, u"DESCRIZ"_qs, u"VISIBILE"_qs},
                                  {++id, core::NomeTipoTabella(tipo), codice, descrizione, u"S"_qs}));
    };
    // Codes start at 101 for each type: job roles take 101 to 110, exams 101 to 104, risks 101 to
    // 105. They can repeat because TABELLA tells the types apart. The inserts below compute the
    // same 100 + n, so the two places must change together.
    for (int m = 1; m <= kMansioni; ++m)
        voce(core::TipoTabella::Mansione, 100 + m, u"Mansione di prova %1"_qs.arg(m));
    for (int e = 1; e <= kEsami; ++e)
        voce(core::TipoTabella::Esame, 100 + e, u"Esame di prova %1"_qs.arg(e));
    for (int r = 1; r <= kRischi; ++r)
        voce(core::TipoTabella::RischioDipendente, 100 + r, u"Rischio di prova %1"_qs.arg(r));
    // Single entries: each protocol row points to this periodicity, and each risk row to the two
    // units of measure below, with the fixed code 101.
    voce(core::TipoTabella::Scadenza, 101, u"Periodicità di prova"_qs);
    voce(core::TipoTabella::UnitaMisuraRischi, 101, u"dB(A) di prova"_qs);
    voce(core::TipoTabella::UnitaMisuraTempo, 101, u"Ore al giorno di prova"_qs);

    (void)db.Esegui(Inserisci(u"AZIENDE"_qs, {u"COD_AZI"_qs, u"NOM_AZI"_qs, u"COM_LEG"_qs, u"ATTIVA"_qs},
                              {kAzienda, u"Officine Riunite Romagnole"_qs, u"FORLI'"_qs, u"S"_qs}));
    // Sites get the codes 1001 to 1020 and names padded to two digits, such as "Stabilimento 01".
    for (int s = 1; s <= kSiti; ++s)
        (void)db.Esegui(
            Inserisci(u"AZ_STABILIMENTI"_qs,
                      {u"COD_STA"_qs, u"DES_STA"_qs, u"COM_STA"_qs, u"PRO_STA"_qs, u"IND_STA"_qs, u"COD_AZI"_qs},
                      {1000 + s, u"Stabilimento %1"_qs.arg(s, 2, 10, QChar(u'0')), u"FORLI'"_qs, u"FC"_qs,
                       u"Via dell'Artigianato %1"_qs.arg(s), kAzienda}));
    // Departments are dealt to the sites in turn through 1000 + (r - 1) % 20 + 1: department 1
    // goes to site 1001, 20 to 1020 and 21 to 1001 again. With 100 departments each site gets
    // five; with fewer than 20 some sites stay empty.
    for (int r = 1; r <= reparti; ++r) {
        (void)db.Esegui(Inserisci(u"REPARTI"_qs,
                                  {u"COD_REP"_qs, u"DES_REP"_qs, u"COD_AZI"_qs, u"MAN_REP"_qs, u"RIS_REP"_qs,
                                   u"SCADENZA"_qs, u"REP_NOT"_qs, u"COD_STA"_qs},
                                  {r, u"Reparto %1"_qs.arg(r, 3, 10, QChar(u'0')), kAzienda, u"Operai e capireparto"_qs,
                                   u"Rumore, vibrazioni, movimentazione carichi"_qs, u"Annuale"_qs,
                                   u"Turni su due linee"_qs, 1000 + (r - 1) % kSiti + 1}));
        for (int m = 1; m <= kMansioni; ++m) {
            // The key shared by the job role and its child rows. The child inserts append their
            // own values to it, so their column lists must begin with COD_REP, COD_MAN, COD_AZI in
            // this order.
            const QList<core::Valore> chiave{r, 100 + m, kAzienda};
            (void)db.Esegui(Inserisci(u"REP_MANSIONI"_qs, {u"COD_REP"_qs, u"COD_MAN"_qs, u"COD_AZI"_qs}, chiave));
            // e % 4 gives 1, 2, 3 and 0, so the four protocol rows of a job role carry four
            // different visit type numbers into the conversion.
            for (int e = 1; e <= kEsami; ++e)
                (void)db.Esegui(Inserisci(
                    u"REP_MAN_PRG_SRV_SAN"_qs,
                    {u"COD_REP"_qs, u"COD_MAN"_qs, u"COD_AZI"_qs, u"COD_ESA"_qs, u"COD_SCA"_qs, u"TIP_VIM"_qs},
                    chiave + QList<core::Valore>{100 + e, 101, core::ConvertiTipoVisitaProtocolloInCodice(e % 4)}));
            // The measured value is a text with a decimal comma: k = 1 gives "81,5" and k = 5
            // gives "85,5".
            for (int k = 1; k <= kRischi; ++k)
                (void)db.Esegui(Inserisci(u"REP_MAN_RIS"_qs,
                                          {u"COD_REP"_qs, u"COD_MAN"_qs, u"COD_AZI"_qs, u"COD_RIS"_qs, u"UMI_RIS"_qs,
                                           u"VAL_RIS"_qs, u"UMI_TEM"_qs, u"VAL_TEM"_qs, u"NOT_RIS"_qs},
                                          chiave
                                              + QList<core::Valore>{100 + k, 101, u"8%1,5"_qs.arg(k), 101, k,
                                                                    u"Esposizione misurata nel 2024"_qs}));
            // The three vaccinations differ by code only; the obligation is the same for all of
            // them.
            for (int v = 1; v <= kVaccini; ++v)
                (void)db.Esegui(Inserisci(u"REP_MAN_VAC"_qs,
                                          {u"COD_REP"_qs, u"COD_MAN"_qs, u"COD_AZI"_qs, u"COD_VAC"_qs, u"TIP_OBB"_qs},
                                          chiave
                                              + QList<core::Valore>{core::ConvertiVaccinazioneInCodice(v),
                                                                    core::ConvertiObbligoVaccinaleInCodice(1)}));
            (void)db.Esegui(
                Inserisci(u"REP_MAN_DES"_qs, {u"COD_REP"_qs, u"COD_MAN"_qs, u"COD_AZI"_qs, u"DES_MAN"_qs},
                          chiave + QList<core::Valore>{u"Addetto alla linea %1 del reparto %2"_qs.arg(m).arg(r)}));
        }
    }
    // The row counts checked by the benchmarks rest on this data, so a failed commit ends the
    // setup with an exception.
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The rows expected over the tables of kTabelle. With 100 departments: 1 + 20 + 100 + 100 * 10 *
// 14 = 14,121; with 20 departments: 2,841. The code table is not counted. Any row added to or
// removed from Riempi must be reflected here or in kRighePerMansione, or the checks of the passes
// fail.
int Righe(int reparti) { return 1 + kSiti + reparti + reparti * kMansioni * kRighePerMansione; }

// The company's element written as the export does it.
bool ScriviAzienda(core::Database &db, pugi::xml_document &doc, int &mansioni)
{
    // Loads the company afresh on each call, so the timed pass includes the database reads as well
    // as the building of the document. The element is appended to doc, which callers pass in
    // empty.
    records::TRL_Azienda lista(&db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(kAzienda);
    if (!lista.Carica(filtro, true))
        return false;
    // The options keep only a pointer to this context, so it has to stay alive until ScriviXML
    // returns.
    records::ContestoEsportazione contesto(&db);
    records::OpzioniScritturaXML opzioni;
    opzioni.conStabilimenti = true;
    opzioni.conReparti = true;
    opzioni.contesto = &contesto;
    QStringList errori;
    pugi::xml_node azienda = doc.append_child("aziende").append_child("azienda");
    // Element 0 is taken without a count check: the function needs the company of Riempi to be in
    // the archive.
    lista.Elemento(0)->ScriviXML(azienda, opzioni, errori);
    // Counts the job roles by walking the finished document, so the caller can tell a complete
    // export from one that merely reported no errors. A department is reached through its site
    // only, which is why Riempi gives every department one.
    mansioni = 0;
    for (pugi::xml_node s : azienda.child("stabilimenti").children("stabilimento"))
        for (pugi::xml_node r : s.child("reparti").children("reparto"))
            for ([[maybe_unused]] pugi::xml_node m : r.children("mansione"))
                ++mansioni;
    return errori.isEmpty();
}

void Scrittura(benchmark::State &state, core::Database &db, const QString &percorso, int reparti, bench::Misura &esito)
{
    // The connection and the readers are created once, before the passes, so their cost stays out
    // of the raw time.
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const char *tabella : kTabelle)
        letture.push_back(std::make_unique<Lettura>(conn, u"SELECT * FROM "_qs + QString::fromLatin1(tabella)));
    // Goes last, after the readers of kTabelle: the raw pass tells it apart by its index alone.
    letture.push_back(std::make_unique<Lettura>(conn, u"SELECT * FROM TABELLE"_qs));
    const int attese = Righe(reparti);
    bench::Misura m;
    // The clock starts before the transaction and is read after its commit, so the raw time covers
    // both. The row check comes after the measure and is not timed.
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int totale = 0;
        for (size_t i = 0; i < letture.size(); ++i) {
            int righe = 0;
            // DoNotOptimize keeps the compiler from dropping a read whose result is not used
            // otherwise.
            benchmark::DoNotOptimize(letture[i]->LeggiTutto(tr, righe));
            // The code table is read and timed, but its rows stay out of the total: Righe does not
            // count them, and the template may hold entries of its own.
            if (i < std::size(kTabelle))
                totale += righe;
        }
        tr.Conferma();
        m.Aggiungi(false, c);
        if (totale != attese)
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    auto record = [&] {
        const bench::Cronometro c;
        pugi::xml_document doc;
        int mansioni = 0;
        // The walk that counts the job roles is inside this call, so its time is part of the
        // record path too.
        const bool ok = ScriviAzienda(db, doc, mansioni);
        m.Aggiungi(true, c);
        // With 100 departments the document must hold 1,000 job roles.
        if (!ok || mansioni != reparti * kMansioni)
            state.SkipWithError("scrittura dell'azienda fallita");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["righe"] = attese;
    // Hands the measures to main, which prints them after all the benchmarks have run.
    esito = m;
}

// The rows of the company as the record layer writes them, turned into C values once.
struct RigheTabella {
    // Null until Aggiungi meets the first row of the table. A table without rows keeps it null,
    // which does no harm because the raw pass uses the statement only inside its loop over the
    // rows.
    std::unique_ptr<Inserimento> inserimento;
    std::vector<bench::grezzo::Riga> righe;
};

// The rows of the list; only the columns of `solo` when given (the raw insert binds at
// most 64 parameters: the company's one row goes with the columns Riempi sets).
template<class L>
void Aggiungi(RigheTabella &t, L &lista, Connessione &conn, const QString &tabella, const QStringList &solo = {})
{
    // Each record is put in the insert state before RiempiValori, so the values taken are those of
    // a new row. Only the records in memory change; nothing is saved here.
    for (int i = 0; i < lista.Conta(); ++i) {
        lista.Elemento(i)->SetStato(core::tstrInsert);
        lista.Elemento(i)->RiempiValori(true);
        core::TMyRecord::ListaCampi valori = lista.Elemento(i)->GetValori();
        // Without a list of columns every value stays; with one, the fields it does not name are
        // dropped, before both the statement and the row are built from what is left.
        if (!solo.isEmpty())
            std::erase_if(valori, [&](const core::TMyRecord::Campo &c) { return !solo.contains(c.nome); });
        // The statement is built from the first row only. The later rows are bound by position, so
        // they must offer the same fields in the same order.
        if (!t.inserimento) {
            // Text blobs are bound as texts the engine turns into blobs.
            const core::fb::ResultSet blob = lista.GetDatabase()->Seleziona(
                core::ComandoSql(u"SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F"
                                 " ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE F.RDB$FIELD_TYPE = 261"
                                 " AND R.RDB$RELATION_NAME = "_qs)
                    .Parametro(tabella));
            // The names are compared exactly with those of the fields below. The system table pads
            // them with blanks, hence the TRIM in the query.
            QStringList blobs;
            for (int b = 0; b < blob.ContaRighe(); ++b)
                blobs << blob.valore(b, 0).toString();
            QStringList colonne;
            QStringList segnaposto;
            // One placeholder per field, in field order. A blob column gets a cast, so its text is
            // bound as a VARCHAR of at most 8,000 characters.
            for (const auto &v : valori) {
                colonne << v.nome;
                segnaposto << (blobs.contains(v.nome) ? u"CAST(? AS VARCHAR(8000))"_qs : u"?"_qs);
            }
            // The statement belongs to the connection given, while the column types above were
            // read from the database of the list. This works because both archives are copies of
            // the same template. RETURNING COD_AZI fits every table of kTabelle, as each one has
            // that column.
            t.inserimento = std::make_unique<Inserimento>(conn,
                                                          u"INSERT INTO "_qs + tabella + u" ("_qs
                                                              + colonne.join(u", "_qs) + u") VALUES ("_qs
                                                              + segnaposto.join(u", "_qs) + u") RETURNING COD_AZI"_qs);
        }
        t.righe.push_back(bench::grezzo::DaValori(valori));
    }
}

// Reads the rows from the filled archive and prepares their inserts on the connection to the empty
// one. This happens once, before any timing, so the raw passes only execute statements.
std::vector<RigheTabella> RigheDaInserire(core::Database &db, Connessione &conn)
{
    core::TFiltroAzienda azienda;
    azienda.SetCodice(kAzienda);
    // One slot per table, in the order of kTabelle. The indexes below must follow that order,
    // because the raw pass inserts slot by slot and parents have to precede their children.
    std::vector<RigheTabella> tabelle(std::size(kTabelle));
    records::TRL_Azienda aziende(&db);
    records::TRL_Azi_Stabilimento siti(&db);
    records::TRL_Reparto reparti(&db);
    core::TFiltroReparto perAzienda;
    perAzienda.SetCOD_AZI(kAzienda);
    records::TRL_Rep_Mansioni mansioni(&db);
    records::TRL_Rep_Man_Prg_Srv_San programma(&db);
    records::TRL_Rep_Man_Ris rischi(&db);
    records::TRL_Rep_Man_Vac vaccinazioni(&db);
    records::TRL_Rep_Man_Des descrizioni(&db);
    core::TFiltroReparto tutti;
    tutti.SetCOD_AZI(kAzienda);
    // The conditions are short-circuited: the first list that fails to load stops the others and
    // ends in the exception, so no partial set of rows is ever measured.
    if (!aziende.Carica(azienda, true) || !siti.CaricaPerAzienda(azienda, false) || !reparti.Carica(perAzienda, false)
        || !mansioni.CaricaPerReparto(tutti, false) || !programma.CaricaPerReparto(tutti, false)
        || !rischi.CaricaPerReparto(tutti, false) || !vaccinazioni.CaricaPerReparto(tutti, false)
        || !descrizioni.CaricaPerReparto(tutti, false))
        throw std::runtime_error("righe dell'azienda non lette");
    // The company goes in with these five columns only, which keeps it under the limit on
    // parameters; the other tables pass all their fields.
    Aggiungi(tabelle[0], aziende, conn, u"AZIENDE"_qs,
             {u"COD_AZI"_qs, u"NOM_AZI"_qs, u"COM_LEG"_qs, u"ATTIVA"_qs, u"DAT_INS"_qs});
    Aggiungi(tabelle[1], siti, conn, u"AZ_STABILIMENTI"_qs);
    Aggiungi(tabelle[2], reparti, conn, u"REPARTI"_qs);
    Aggiungi(tabelle[3], mansioni, conn, u"REP_MANSIONI"_qs);
    Aggiungi(tabelle[4], programma, conn, u"REP_MAN_PRG_SRV_SAN"_qs);
    Aggiungi(tabelle[5], rischi, conn, u"REP_MAN_RIS"_qs);
    Aggiungi(tabelle[6], vaccinazioni, conn, u"REP_MAN_VAC"_qs);
    Aggiungi(tabelle[7], descrizioni, conn, u"REP_MAN_DES"_qs);
    return tabelle;
}

// Empties the company's tables (and the journal the import writes) between two passes.
void Svuota(core::Database &db)
{
    // The deletes have no condition, so this is only for the archive used as the import target.
    // The code table is left as it is.
    core::UnitOfWork lavoro(&db);
    // Walks kTabelle backwards, since it lists parents first: child rows go before the rows they
    // refer to.
    for (auto t = std::rbegin(kTabelle); t != std::rend(kTabelle); ++t)
        (void)db.Esegui(core::ComandoSql(u"DELETE FROM "_qs + QString::fromLatin1(*t)));
    (void)db.Esegui(core::ComandoSql(u"DELETE FROM GIORNALE"_qs));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void LetturaFile(benchmark::State &state, core::Database &origine, core::Database &db, const QString &percorso,
                 const QString &file, int reparti, bench::Misura &esito)
{
    // This connection is to the same file that db has open: the raw path writes through it, and db
    // counts and deletes the rows afterwards.
    Connessione conn(percorso);
    std::vector<RigheTabella> tabelle = RigheDaInserire(origine, conn);
    const qint64 attese = Righe(reparti);
    // Counts through db for both paths, so the same yardstick applies to each. The raw pass
    // commits before calling it, otherwise its rows would not be visible from the other
    // connection.
    const auto contate = [&] {
        qint64 n = 0;
        for (const char *t : kTabelle)
            n += db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs + QString::fromLatin1(t)))
                     .valore(0, 0)
                     .toInt64();
        return n;
    };
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        // One transaction for all the tables, opened for writing, whereas the read benchmark
        // passes false.
        Transazione tr(conn, true);
        for (RigheTabella &t : tabelle)
            for (const bench::grezzo::Riga &r : t.righe)
                t.inserimento->Esegui(tr, r);
        tr.Conferma();
        m.Aggiungi(false, c);
        // The count has to come before Svuota. Both it and the emptying run after the measure, so
        // neither is timed, and the next pass finds the tables empty again.
        if (contate() != attese)
            state.SkipWithError("righe inserite diverse da quelle attese");
        Svuota(db);
    };
    auto record = [&] {
        const bench::Cronometro c;
        // Parsing the file, building the records and saving them all fall within the timed call.
        // An empty text means success.
        const QString errore = test::CaricaFileAziende(file, &db, false);
        m.Aggiungi(true, c);
        // The count is checked even without an error, so an import that skips rows is reported as
        // well.
        if (!errore.isEmpty() || contate() != attese)
            state.SkipWithError(("lettura dell'azienda fallita: " + errore).toStdString().c_str());
        Svuota(db);
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["righe"] = double(attese);
    esito = m;
}

void Salvataggio(benchmark::State &state, const pugi::xml_document &doc, const QTemporaryDir &base,
                 bench::Misura &esito)
{
    // Each path has its own file, in the same temporary directory, so both replace a file on the
    // same disk and neither touches the other's output.
    const QString nostro = base.filePath(u"salvato.xml"_qs);
    const QByteArray suo = QFile::encodeName(base.filePath(u"pugixml.xml"_qs));
    bench::Misura m;
    // pugixml's own save through the same safe replace (temporary file, sync, rename) the
    // routine has always used: what is left between the two is the walk over the values.
    struct ScrittoreFile : pugi::xml_writer {
        // Held by reference: the writer must not outlive the file, and in the raw pass both live
        // within one scope.
        QSaveFile &file;
        explicit ScrittoreFile(QSaveFile &f) : file(f) { }
        void write(const void *dati, size_t dimensione) override
        {
            // The result is not checked here, because QSaveFile remembers a failed write and its
            // commit then returns false.
            file.write(static_cast<const char *>(dati), qint64(dimensione));
        }
    };
    auto grezzo = [&] {
        const bench::Cronometro c;
        QSaveFile file(QFile::decodeName(suo));
        bool ok = file.open(QIODevice::WriteOnly);
        // If the file does not open, ok stays false, nothing is written and the pass is reported
        // as an error below.
        if (ok) {
            ScrittoreFile scrittore(file);
            doc.save(scrittore, "  ", pugi::format_default, pugi::encoding_utf8);
            // The target file is replaced only at this point. A QSaveFile destroyed without a
            // commit discards its temporary file and leaves the old one in place.
            ok = file.commit();
        }
        m.Aggiungi(false, c);
        if (!ok)
            state.SkipWithError("file di pugixml non scritto");
    };
    auto record = [&] {
        const bench::Cronometro c;
        // The same document in memory serves every pass; it is only read, so each one writes the
        // same content.
        const core::Esito e = core::SalvaDocumentoXml(doc, nostro);
        m.Aggiungi(true, c);
        if (!e)
            state.SkipWithError(e.messaggio.toStdString().c_str());
    };
    // Names the raw counter after pugixml, since no Firebird client takes part in this comparison.
    bench::ConfrontaPercorsi(state, m, grezzo, record, "pugixml_ms");
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "reparti", 100, [](const QTemporaryDir &base, int reparti) {
        // The databases, the document and the measures live in this function and the registered
        // benchmarks capture them by reference, so they must remain in scope until
        // RunSpecifiedBenchmarks returns.
        core::Database db;
        const QString percorso = base.filePath(u"azienda.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, reparti);
        // The file to read back, and the empty archive it goes into.
        pugi::xml_document doc;
        int mansioni = 0;
        // The export used to prepare the input is the one the first benchmark times. Its document
        // serves twice: saved to the file that the import reads, and as the source of the save
        // benchmark.
        if (!ScriviAzienda(db, doc, mansioni))
            throw std::runtime_error("scrittura dell'azienda fallita");
        const QString file = base.filePath(u"aziende.xml"_qs);
        if (!core::SalvaDocumentoXml(doc, file))
            throw std::runtime_error("file non scritto");
        // A second copy of the template, without the rows of Riempi, so the imports never touch
        // the archive that the write benchmark reads.
        core::Database vuoto;
        const QString percorsoVuoto = base.filePath(u"vuoto.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), vuoto, percorsoVuoto);
        // Registering a benchmark does not run it: these are filled during RunSpecifiedBenchmarks,
        // so the summaries can only be printed after it.
        bench::Misura scrivi, leggi, salva;
        bench::RegistraConfronto("AziendaXml/Scrivi_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Scrittura(s, db, percorso, reparti, scrivi); });
        bench::RegistraConfronto("AziendaXml/Leggi_vs_fbclient", 6, [&](benchmark::State &s) {
            LetturaFile(s, db, vuoto, percorsoVuoto, file, reparti, leggi);
        });
        bench::RegistraConfronto("AziendaXml/Salva_vs_pugixml", 20,
                                 [&](benchmark::State &s) { Salvataggio(s, doc, base, salva); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Scrivi", scrivi, kObiettivo, Righe(reparti));
        bench::StampaConfronto("Leggi", leggi, kObiettivo, Righe(reparti));
        bench::StampaConfronto("Salva", salva, kObiettivoSalva, Righe(reparti));
    });
}
