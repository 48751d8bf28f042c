// The department's protocol pushed to its employees and the change of job role, on an
// archive of the demo generator, each against the raw Firebird client (ibase.h) in the
// same run:
// - AggiornamentoProtocolli/Copia_vs_fbclient: CopiaProtocolloDipendentiReparto over a
//   department of 2,000 employees in service with the job role alone, each with 10
//   protocol exams, 2 risks and a vaccination of his own and 5 visits of each exam. The
//   department's rows give every exam another periodicity, so the latest visit of each
//   exam is brought in line (20,000 visits). Against the employees of the department read
//   with their history, then per employee in one transaction the three deletes by
//   employee, the inserts, the latest visit of each exam read and updated, all through
//   statements prepared once. Target: at most 3 times the raw time.
// - AggiornamentoProtocolli/CambioMansione_vs_fbclient: CambiaMansioneDipendenti of the
//   same 2,000 employees to a job role the department has a protocol for: a history row
//   copied from the latest one, the own rows deleted and the department's rows inserted.
//   Against, per employee in one transaction, the copy of the latest history row (one
//   INSERT ... SELECT), the three deletes by employee and the inserts, prepared once.
//   Target: at most 3 times the raw time.
// Each pass works on its own fresh copy of the archive, so every pass writes the same
// rows, and the two paths must leave the same rows; the copy and the raw statements'
// preparation are not timed. The archive's forced writes are off unless asked for (a
// practice archive keeps them on: each employee's commit then waits for the disk on both
// paths). The two paths alternate within every iteration; the Time column is the
// service's, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_aggiornamentoprotocolli                          (2,000 employees)
//   VORKAN_BENCH_RIGHE=200 build/bench/vorkan_bench_aggiornamentoprotocolli   (quick run)
//   VORKAN_BENCH_FORCED_WRITES=1 ...   (the archive's forced writes kept on)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "services/aggiornamentoprotocolli.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace vorkan;
using bench::grezzo::Comando;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kEsami = 10;
constexpr int kVisitePerEsame = 5;
constexpr int kIterazioni = 3;
const QDate kRiferimento(2025, 11, 30);
const QDate kCambio(2025, 12, 1);

// Exams of the protocol beside the medical visit the generator writes.
constexpr const char16_t *kAltriEsami[kEsami - 1] = {u"AUDIOMETRIA", u"SPIROMETRIA", u"ECG",
                                                     u"EMOCROMO",    u"VISIOTEST",   u"RX TORACE",
                                                     u"CREATININA",  u"GLICEMIA",    u"TRANSAMINASI"};

// A department row as the raw side holds it.
struct EsameReparto {
    ISC_LONG esame = 0;
    ISC_LONG scadenza = 0;
    std::string tipoVisita;
};
struct RischioReparto {
    ISC_LONG rischio = 0;
    ISC_LONG unita = 0;
    std::string valore;
    ISC_LONG unitaTempo = 0;
    ISC_LONG tempo = 0;
    std::string nota;
};
struct ProtocolloReparto {
    ISC_LONG mansione = 0;
    std::vector<EsameReparto> esami;
    std::vector<RischioReparto> rischi;
    std::vector<std::pair<std::string, std::string>> vaccini; // letter, obligation letter
};

// The generated archive as the benchmarks use it.
struct Archivio {
    QString file;
    QString copia;
    int azienda = 0;
    int reparto = 0;
    int dipendenti = 0;
    int mesiCopia = 0;        // months of the periodicity the push gives every exam
    ProtocolloReparto copia1; // the job role every employee holds
    ProtocolloReparto cambio; // the job role they change to
    QList<int> codiciDipendenti;
    QStringList colonneStorico; // every column of DIP_STORICO
};

void Esegui(core::Database &db, const QString &sql) { db.Esegui(core::ComandoSql(sql)); }

qint64 Scalare(core::Database &db, const QString &sql) { return db.Seleziona(sql).valore(0, 0).toInt64(); }

void InserisciProtocolloReparto(core::Database &db, const Archivio &a, const ProtocolloReparto &p)
{
    Esegui(db,
           u"INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) SELECT %1, %2, %3 FROM RDB$DATABASE"
           " WHERE NOT EXISTS (SELECT 1 FROM REP_MANSIONI WHERE COD_REP = %1 AND COD_MAN = %2)"_qs.arg(a.reparto)
               .arg(p.mansione)
               .arg(a.azienda));
    Esegui(db,
           u"DELETE FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = %1 AND COD_MAN = %2"_qs.arg(a.reparto).arg(p.mansione));
    for (const EsameReparto &e : p.esami)
        Esegui(db,
               u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM)"
               " VALUES (%1, %2, %3, %4, %5, '%6')"_qs.arg(a.reparto)
                   .arg(p.mansione)
                   .arg(e.esame)
                   .arg(e.scadenza)
                   .arg(a.azienda)
                   .arg(QString::fromStdString(e.tipoVisita)));
    for (const RischioReparto &r : p.rischi)
        Esegui(db,
               u"INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM,"
               " NOT_RIS) VALUES (%1, %2, %3, %4, %5, '%6', %7, %8, '%9')"_qs.arg(a.reparto)
                   .arg(p.mansione)
                   .arg(r.rischio)
                   .arg(a.azienda)
                   .arg(r.unita)
                   .arg(QString::fromStdString(r.valore))
                   .arg(r.unitaTempo)
                   .arg(r.tempo)
                   .arg(QString::fromStdString(r.nota)));
    for (const auto &[vaccino, obbligo] : p.vaccini)
        Esegui(
            db,
            u"INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, %2, '%3', '%4', %5)"_qs
                .arg(a.reparto)
                .arg(p.mansione)
                .arg(QString::fromStdString(vaccino))
                .arg(QString::fromStdString(obbligo))
                .arg(a.azienda));
}

// The generated department made the shape the benchmarks need: every employee in service
// with the department's first job role alone, his own protocol, risks and vaccination, and
// 5 visits of each of the 10 exams, all annual; the department's rows of that job role
// biennial, and those of a second job role annual.
Archivio Prepara(const QString &file, const QString &copia)
{
    Archivio a;
    a.file = file;
    a.copia = copia;
    core::Database db;
    bench::ApriArchivio(db, file);
    a.azienda = int(Scalare(db, u"SELECT FIRST 1 COD_AZI FROM AZIENDE"_qs));
    a.reparto = int(Scalare(db, u"SELECT FIRST 1 COD_REP FROM REPARTI"_qs));
    const int mansione = int(
        Scalare(db, u"SELECT FIRST 1 COD_MAN FROM REP_MANSIONI WHERE COD_REP = %1"_qs.arg(a.reparto)));
    const int nuova = bench::VoceTabella(db, core::TipoTabella::Mansione, u"MAGAZZINIERE CARRELLISTA"_qs);
    const int annuale = bench::VoceTabella(db, core::TipoTabella::Scadenza, u"ANNUALE"_qs);
    const int biennale = bench::VoceTabella(db, core::TipoTabella::Scadenza, u"BIENNALE"_qs);
    a.mesiCopia = 24;
    const int visitaMedica = int(Scalare(db, u"SELECT FIRST 1 COD_ESA FROM VISITE"_qs));
    std::array<int, kEsami> esami{visitaMedica};
    for (int i = 1; i < kEsami; ++i)
        esami[size_t(i)] = bench::VoceTabella(db, core::TipoTabella::Esame,
                                              QString::fromUtf16(kAltriEsami[size_t(i - 1)]));
    const int rumore = bench::VoceTabella(db, core::TipoTabella::RischioDipendente, u"RUMORE"_qs);
    const int vibrazioni = bench::VoceTabella(db, core::TipoTabella::RischioDipendente, u"VIBRAZIONI MANO-BRACCIO"_qs);
    const int polveri = bench::VoceTabella(db, core::TipoTabella::RischioDipendente, u"POLVERI"_qs);

    a.copia1.mansione = mansione;
    a.cambio.mansione = nuova;
    for (int i = 0; i < kEsami; ++i) {
        a.copia1.esami.push_back({esami[size_t(i)], biennale, i % 2 ? "P" : ""});
        a.cambio.esami.push_back({esami[size_t(i)], annuale, i % 2 ? "" : "R"});
    }
    a.copia1.rischi = {{rumore, 1, "87", 1, 8, "misura del 2024"}, {vibrazioni, 0, "2,5", 1, 4, ""}};
    a.cambio.rischi = {{polveri, 0, "3", 1, 6, "magazzino"}, {rumore, 1, "80", 1, 2, ""}};
    a.copia1.vaccini = {{"T", "O"}};
    a.cambio.vaccini = {{"T", "R"}, {"B", "C"}};
    InserisciProtocolloReparto(db, a, a.copia1);
    InserisciProtocolloReparto(db, a, a.cambio);

    // Everybody in service, with the one job role.
    Esegui(db,
           u"UPDATE DIPENDENTI SET DAT_LIC = NULL, STATO = (SELECT FIRST 1 STATO FROM DIPENDENTI WHERE DAT_LIC IS"
           " NULL GROUP BY STATO ORDER BY COUNT(*) DESC)"_qs);
    Esegui(db, u"UPDATE DIP_STORICO SET MANSION = %1, MANSION1 = 0, MANSION2 = 0"_qs.arg(mansione));
    // The visits: the generator's medical visits, and the same days for every other exam.
    Esegui(db, u"UPDATE VISITE SET COD_ESA = %1, COD_SCA = %2"_qs.arg(visitaMedica).arg(annuale));
    for (int i = 1; i < kEsami; ++i)
        Esegui(db,
               u"INSERT INTO VISITE (COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, TIP_VIS, COD_SCA, DAT_SCAD)"
               " SELECT COD_AZI, COD_DIP, %1, COD_MAN, DAT_VIS - %2, TIP_VIS, COD_SCA, DAT_SCAD - %2"
               " FROM VISITE WHERE COD_ESA = %3"_qs.arg(esami[size_t(i)])
                   .arg(i)
                   .arg(visitaMedica));
    // Each employee's own rows, as an earlier push would have left them.
    for (int e : esami)
        Esegui(db,
               u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM)"
               " SELECT COD_DIP, COD_AZI, %1, %2, '' FROM DIPENDENTI"_qs.arg(e)
                   .arg(annuale));
    for (int r : {rumore, vibrazioni})
        Esegui(db,
               u"INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)"
               " SELECT COD_DIP, COD_AZI, %1, 1, '85', 1, 8, '' FROM DIPENDENTI"_qs.arg(r));
    Esegui(db,
           u"INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) SELECT COD_DIP, COD_AZI, 'T', 'O'"
           " FROM DIPENDENTI"_qs);

    const core::fb::ResultSet dipendenti = db.Seleziona(
        u"SELECT COD_DIP FROM DIPENDENTI WHERE COD_AZI = %1 AND COD_REP = %2 ORDER BY NOM_DIP"_qs.arg(a.azienda).arg(
            a.reparto));
    for (int i = 0; i < dipendenti.ContaRighe(); ++i)
        a.codiciDipendenti.append(dipendenti.valore(i, 0).toInt());
    a.dipendenti = int(a.codiciDipendenti.size());
    const core::fb::ResultSet colonne = db.Seleziona(
        u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DIP_STORICO'"
        " ORDER BY RDB$FIELD_POSITION"_qs);
    for (int i = 0; i < colonne.ContaRighe(); ++i)
        a.colonneStorico.append(colonne.valore(i, 0).toString());
    return a;
}

// A fresh copy of the archive.
void Copia(const Archivio &a)
{
    QFile::remove(a.copia);
    if (!QFile::copy(a.file, a.copia))
        throw std::runtime_error("copia dell'archivio non riuscita");
    QFile::setPermissions(a.copia, QFile::ReadOwner | QFile::WriteOwner);
}

// What a pass left, to tell the two paths' results apart.
QString Impronta(core::Database &db)
{
    QStringList parti;
    for (const char16_t *sql : {
             u"SELECT COUNT(*), SUM(COD_SCA), SUM(CAST(DAT_SCAD - DAT_VIS AS INTEGER)) FROM VISITE",
             u"SELECT COUNT(*), SUM(COD_ESA * 7 + COD_SCA), SUM(CASE WHEN TIP_VIM = 'P' THEN 1 ELSE 0 END)"
             " FROM DIP_PRG_SRV_SAN",
             u"SELECT COUNT(*), SUM(COD_RIS * 3 + UMI_RIS + VAL_TEM), MIN(VAL_RIS), MAX(NOT_RIS) FROM DIP_RIS",
             u"SELECT COUNT(*), MIN(COD_VAC || TIP_OBB), MAX(COD_VAC || TIP_OBB) FROM DIP_VAC",
             u"SELECT COUNT(*), SUM(MANSION), SUM(MANSION1 + MANSION2) FROM DIP_STORICO",
         }) {
        const core::fb::ResultSet rs = db.Seleziona(QString::fromUtf16(sql));
        for (int c = 0; c < rs.ContaColonne(); ++c)
            parti << rs.valore(0, c).toString();
    }
    return parti.join(u' ');
}

// The raw writes of one employee's own rows: the deletes by employee and the inserts of
// the rows of a department's job role.
class RigheGrezze
{
public:
    explicit RigheGrezze(Connessione &c)
        : m_cancellaEsami(c, "DELETE FROM DIP_PRG_SRV_SAN WHERE COD_AZI = ? AND COD_DIP = ?", 2)
        , m_cancellaRischi(c, "DELETE FROM DIP_RIS WHERE COD_AZI = ? AND COD_DIP = ?", 2)
        , m_cancellaVaccini(c, "DELETE FROM DIP_VAC WHERE COD_AZI = ? AND COD_DIP = ?", 2)
        , m_esame(c, "INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (?, ?, ?, ?, ?)",
                  5)
        , m_rischio(c,
                    "INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    8)
        , m_vaccino(c, "INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (?, ?, ?, ?)", 4)
    { }
    void Cancella(Transazione &tr, const ISC_LONG &azienda, const ISC_LONG &dipendente)
    {
        for (Comando *c : {&m_cancellaEsami, &m_cancellaRischi, &m_cancellaVaccini}) {
            c->Lega(0, SQL_LONG, &azienda, sizeof azienda);
            c->Lega(1, SQL_LONG, &dipendente, sizeof dipendente);
            c->Esegui(tr);
        }
    }
    void Esame(Transazione &tr, const ISC_LONG &azienda, const ISC_LONG &dipendente, const EsameReparto &e)
    {
        m_esame.Lega(0, SQL_LONG, &dipendente, sizeof dipendente);
        m_esame.Lega(1, SQL_LONG, &azienda, sizeof azienda);
        m_esame.Lega(2, SQL_LONG, &e.esame, sizeof e.esame);
        m_esame.Lega(3, SQL_LONG, &e.scadenza, sizeof e.scadenza);
        m_esame.Testo(4, e.tipoVisita);
        m_esame.Esegui(tr);
    }
    void RischiEVaccini(Transazione &tr, const ISC_LONG &azienda, const ISC_LONG &dipendente,
                        const ProtocolloReparto &p)
    {
        for (const RischioReparto &r : p.rischi) {
            m_rischio.Lega(0, SQL_LONG, &dipendente, sizeof dipendente);
            m_rischio.Lega(1, SQL_LONG, &azienda, sizeof azienda);
            m_rischio.Lega(2, SQL_LONG, &r.rischio, sizeof r.rischio);
            m_rischio.Lega(3, SQL_LONG, &r.unita, sizeof r.unita);
            m_rischio.Testo(4, r.valore);
            m_rischio.Lega(5, SQL_LONG, &r.unitaTempo, sizeof r.unitaTempo);
            m_rischio.Lega(6, SQL_LONG, &r.tempo, sizeof r.tempo);
            m_rischio.Testo(7, r.nota);
            m_rischio.Esegui(tr);
        }
        for (const auto &[vaccino, obbligo] : p.vaccini) {
            m_vaccino.Lega(0, SQL_LONG, &dipendente, sizeof dipendente);
            m_vaccino.Lega(1, SQL_LONG, &azienda, sizeof azienda);
            m_vaccino.Testo(2, vaccino);
            m_vaccino.Testo(3, obbligo);
            m_vaccino.Esegui(tr);
        }
    }

private:
    Comando m_cancellaEsami;
    Comando m_cancellaRischi;
    Comando m_cancellaVaccini;
    Comando m_esame;
    Comando m_rischio;
    Comando m_vaccino;
};

// Runs both paths of a comparison, each on a fresh copy of the archive, and checks that
// they left the same rows.
template<class Grezzo, class Nostro>
void Confronta(benchmark::State &state, const Archivio &a, bench::Misura &m, Grezzo &&grezzo, Nostro &&nostro)
{
    QString attesa;
    const auto verifica = [&] {
        core::Database db;
        bench::ApriArchivio(db, a.copia);
        const QString impronta = Impronta(db);
        if (attesa.isEmpty())
            attesa = impronta;
        else if (impronta != attesa)
            state.SkipWithError(
                ("righe diverse tra i due percorsi: " + attesa + " / " + impronta).toStdString().c_str());
    };
    // No untimed first run: every pass starts alike, on a fresh copy and a new connection.
    bench::AlternaPercorsi(
        state, m,
        [&] {
            Copia(a);
            grezzo();
            verifica();
        },
        [&] {
            Copia(a);
            nostro();
            verifica();
        });
    m.Riporta(state, 1e3, "fbclient_ms");
    state.counters["dipendenti"] = a.dipendenti;
}

void CopiaProtocollo(benchmark::State &state, const Archivio &a, bench::Misura &esito)
{
    bench::Misura m;
    const ISC_LONG azienda = a.azienda;
    const ISC_LONG reparto = a.reparto;
    const ISC_LONG mansione = a.copia1.mansione;
    const ISC_TIMESTAMP oggi = bench::grezzo::Momento(kRiferimento);
    auto grezzo = [&] {
        Connessione conn(a.copia);
        Comando dipendenti(conn,
                           "SELECT D.COD_DIP, S.MANSION, S.MANSION1 FROM DIPENDENTI D JOIN DIP_STORICO S"
                           " ON S.COD_DIP = D.COD_DIP AND S.COD_AZI = D.COD_AZI"
                           " WHERE D.COD_AZI = ? AND D.COD_REP = ? AND (D.DAT_LIC IS NULL OR D.DAT_LIC > ?)"
                           " AND S.DAT_STO = (SELECT MAX(X.DAT_STO) FROM DIP_STORICO X"
                           " WHERE X.COD_DIP = D.COD_DIP AND X.COD_AZI = D.COD_AZI AND X.DAT_STO <= ?)"
                           " ORDER BY D.NOM_DIP",
                           4, 3);
        RigheGrezze righe(conn);
        Comando ultima(conn,
                       "SELECT FIRST 1 COD_VIS, COD_SCA, DAT_VIS FROM VISITE WHERE COD_AZI = ? AND COD_DIP = ?"
                       " AND COD_ESA = ? ORDER BY DAT_VIS DESC",
                       3, 3);
        Comando aggiorna(conn, "UPDATE VISITE SET COD_SCA = ?, DAT_SCAD = ? WHERE COD_VIS = ? AND COD_AZI = ?", 4);
        const bench::Cronometro c;
        std::vector<ISC_LONG> daAggiornare;
        {
            Transazione tr(conn, false);
            dipendenti.Lega(0, SQL_LONG, &azienda, sizeof azienda);
            dipendenti.Lega(1, SQL_LONG, &reparto, sizeof reparto);
            dipendenti.Lega(2, SQL_TIMESTAMP, &oggi, sizeof oggi);
            dipendenti.Lega(3, SQL_TIMESTAMP, &oggi, sizeof oggi);
            dipendenti.Esegui(tr);
            while (dipendenti.Prossima())
                if (dipendenti.Intero(1) == mansione && dipendenti.Intero(2) == 0)
                    daAggiornare.push_back(dipendenti.Intero(0));
            tr.Conferma();
        }
        for (const ISC_LONG dipendente : daAggiornare) {
            Transazione tr(conn, true);
            righe.Cancella(tr, azienda, dipendente);
            for (const EsameReparto &e : a.copia1.esami) {
                righe.Esame(tr, azienda, dipendente, e);
                ultima.Lega(0, SQL_LONG, &azienda, sizeof azienda);
                ultima.Lega(1, SQL_LONG, &dipendente, sizeof dipendente);
                ultima.Lega(2, SQL_LONG, &e.esame, sizeof e.esame);
                ultima.Esegui(tr);
                if (!ultima.Prossima())
                    continue;
                const ISC_LONG visita = ultima.Intero(0);
                const ISC_LONG scadenza = ultima.Intero(1);
                const ISC_TIMESTAMP data = ultima.Momento(2);
                while (ultima.Prossima()) { }
                if (scadenza == e.scadenza)
                    continue;
                const ISC_TIMESTAMP nuova = bench::grezzo::Scadenza(data, a.mesiCopia);
                aggiorna.Lega(0, SQL_LONG, &e.scadenza, sizeof e.scadenza);
                aggiorna.Lega(1, SQL_TIMESTAMP, &nuova, sizeof nuova);
                aggiorna.Lega(2, SQL_LONG, &visita, sizeof visita);
                aggiorna.Lega(3, SQL_LONG, &azienda, sizeof azienda);
                aggiorna.Esegui(tr);
            }
            righe.RischiEVaccini(tr, azienda, dipendente, a.copia1);
            tr.Conferma();
        }
        m.Aggiungi(false, c);
    };
    auto nostro = [&] {
        core::Database db;
        bench::ApriArchivio(db, a.copia);
        const bench::Cronometro c;
        const services::EsitoCopiaProtocollo e = services::CopiaProtocolloDipendentiReparto(
            a.azienda, a.reparto, a.copia1.mansione, kRiferimento, &db);
        m.Aggiungi(true, c);
        if (!e.falliti.isEmpty())
            state.SkipWithError(("copia fallita: " + e.falliti.front()).toStdString().c_str());
        else if (e.rapporto.size() != qsizetype(a.dipendenti) * kEsami)
            state.SkipWithError("visite aggiornate diverse da quelle attese");
    };
    Confronta(state, a, m, grezzo, nostro);
    esito = m;
}

void CambioMansione(benchmark::State &state, const Archivio &a, bench::Misura &esito)
{
    bench::Misura m;
    const ISC_LONG azienda = a.azienda;
    const ISC_LONG mansione = a.cambio.mansione;
    const ISC_TIMESTAMP giorno = bench::grezzo::Momento(kCambio);
    // The latest history row copied with the new day and job role, every other column kept.
    QStringList destinazione, sorgente;
    for (const QString &colonna : a.colonneStorico) {
        destinazione << colonna;
        sorgente << (colonna == u"DAT_STO"_qs       ? u"CAST(? AS DATE)"_qs
                         : colonna == u"MANSION"_qs ? u"CAST(? AS INTEGER)"_qs
                                                    : colonna);
    }
    const std::string copiaStorico = (u"INSERT INTO DIP_STORICO ("_qs + destinazione.join(u", "_qs)
                                      + u") SELECT FIRST 1 "_qs + sorgente.join(u", "_qs)
                                      + u" FROM DIP_STORICO WHERE COD_AZI = ? AND COD_DIP = ? ORDER BY DAT_STO DESC"_qs)
                                         .toStdString();
    auto grezzo = [&] {
        Connessione conn(a.copia);
        RigheGrezze righe(conn);
        Comando storico(conn, copiaStorico.c_str(), 4);
        const bench::Cronometro c;
        for (const int codice : a.codiciDipendenti) {
            const ISC_LONG dipendente = codice;
            Transazione tr(conn, true);
            storico.Lega(0, SQL_TIMESTAMP, &giorno, sizeof giorno);
            storico.Lega(1, SQL_LONG, &mansione, sizeof mansione);
            storico.Lega(2, SQL_LONG, &azienda, sizeof azienda);
            storico.Lega(3, SQL_LONG, &dipendente, sizeof dipendente);
            storico.Esegui(tr);
            righe.Cancella(tr, azienda, dipendente);
            for (const EsameReparto &e : a.cambio.esami)
                righe.Esame(tr, azienda, dipendente, e);
            righe.RischiEVaccini(tr, azienda, dipendente, a.cambio);
            tr.Conferma();
        }
        m.Aggiungi(false, c);
    };
    auto nostro = [&] {
        core::Database db;
        bench::ApriArchivio(db, a.copia);
        services::RichiestaCambioMansione richiesta;
        richiesta.dipendenti = a.codiciDipendenti;
        richiesta.azienda = a.azienda;
        richiesta.reparto = a.reparto;
        richiesta.mansione = a.cambio.mansione;
        richiesta.data = kCambio;
        const bench::Cronometro c;
        const services::EsitoCambioMansione e = services::CambiaMansioneDipendenti(richiesta, &db);
        m.Aggiungi(true, c);
        if (!e.falliti.isEmpty() || !e.giaPresenti.isEmpty())
            state.SkipWithError("cambio di mansione non riuscito per tutti");
    };
    Confronta(state, a, m, grezzo, nostro);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 2000, [](const QTemporaryDir &base, int dipendenti) {
        const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(
            base.filePath(u"protocolli.fdb"_qs), kRiferimento, dipendenti, dipendenti, kVisitePerEsame);
        // The generated archive forces its writes, as a practice one does; off (the default
        // here) the commit of every employee does not wait for the disk and the figures
        // show the work of the two paths.
        const bool forzate = bench::ForcedWritesDaAmbiente();
        const auto scritture = [&](bool si) {
            if (const core::Esito e = bench::ImpostaScrittureForzate(o.file, si); !e)
                throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
        };
        scritture(false);
        const Archivio a = Prepara(o.file, base.filePath(u"copia.fdb"_qs));
        if (forzate)
            scritture(true);
        benchmark::AddCustomContext("forced_writes", forzate ? "on" : "off");
        bench::Misura copia, cambio;
        bench::RegistraConfronto("AggiornamentoProtocolli/Copia_vs_fbclient", kIterazioni,
                                 [&](benchmark::State &s) { CopiaProtocollo(s, a, copia); });
        bench::RegistraConfronto("AggiornamentoProtocolli/CambioMansione_vs_fbclient", kIterazioni,
                                 [&](benchmark::State &s) { CambioMansione(s, a, cambio); });
        benchmark::RunSpecifiedBenchmarks();
        for (const auto &[etichetta, misura] :
             {std::pair{"copia protocollo ai dipendenti", &copia}, std::pair{"cambio mansione", &cambio}}) {
            if (!misura->Completa())
                continue;
            std::printf("%s: ", etichetta);
            misura->Stampa(1.0, kObiettivo, a.dipendenti, forzate);
        }
    });
}
