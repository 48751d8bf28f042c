// The portable copy import, database road, on a copy of the template database, against a
// raw copy of the same rows in the same run:
// - Portatile/Importa_vs_fbclient: two companies with about 50,000 rows spread over 40 of
//   their tables, taken back by EseguiImportazionePortatile from a laptop's archive (the
//   archive extracted and checked, the office rows deleted and the laptop's copied in one
//   unit of work, the companies back online), against the same deletes and the same rows
//   fetched raw from the extracted laptop file and inserted raw with one prepared INSERT
//   per table, the fetched buffers bound as they are, one transaction. Target: at most 1.5
//   times the raw time.
//
//   build/bench/vorkan_bench_importaportatile
//   VORKAN_BENCH_RIGHE=4000 build/bench/vorkan_bench_importaportatile   (rows; quick run)

#include "bench/copiagrezza.h"
#include "bench/installazione.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "core/files/archiviocartelle.h"
#include "exchange/importaportatile.h"
#include "exchange/portatile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

using namespace vorkan;
using core::Valore;
using bench::grezzo::CopiaGrezza;
using bench::grezzo::Tabella;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kTabelle = 40;
const QList<int> kAziende{1, 2};
const QString kInAziende = u" WHERE COD_AZI IN (1, 2)"_qs;

struct Colonna {
    QString nome;
    int tipo = 0;
    int lunghezza = 0;
    int scala = 0;
    bool obbligatoria = false;
};


QList<Colonna> ColonneDi(core::Database &db, const QString &tabella)
{
    const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql::ConParametri(
        u"SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0),"
        " COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(RF.RDB$NULL_FLAG, 0) + COALESCE(F.RDB$NULL_FLAG, 0)"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION"_qs,
        {Valore(tabella)}));
    QList<Colonna> r;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        r << Colonna{rs.valore(i, 0).toString(), rs.valore(i, 1).toInt(), rs.valore(i, 2).toInt(),
                     rs.valore(i, 3).toInt(), rs.valore(i, 4).toInt() > 0};
    return r;
}

// A value of the column's type for row n; keys get n itself.
Valore ValoreProva(const Colonna &c, int n, bool chiave)
{
    switch (c.tipo) {
    case 7:
        return Valore(chiave ? n : n % 100 + 1);
    case 8:
    case 16:
        return c.scala < 0 ? Valore(double(n % 1000) + 0.25) : Valore(qint64(chiave ? n : n % 1000 + 1));
    case 10:
    case 27:
        return Valore(double(n % 1000) / 4.0);
    case 12:
    case 35:
        return Valore(QDate(2020, 1, 1).addDays(n % 1500));
    case 13:
        return Valore(Valore::Momento{QDate(2020, 1, 1), QTime(8, 0).addSecs(n % 30000)});
    case 14:
    case 37: {
        const QString t = chiave ? QString::number(n) : u"Testo di prova %1"_qs.arg(n);
        return Valore(c.lunghezza == 1 ? u"S"_qs : t.left(std::max(1, c.lunghezza)));
    }
    case 261:
        return Valore(u"Nota di prova della riga %1, abbastanza lunga da somigliare a un memo."_qs.arg(n));
    default:
        return Valore();
    }
}

// Rows of the two companies in up to kTabelle tables that take generic rows (a table with
// a reference or a check these rows fail is passed over): the office database holds them,
// its file copy becomes the laptop's.
QList<Tabella> Riempi(core::Database &db, int righe)
{
    QStringList nomi = exchange::TabelleConCodiceAzienda(db);
    nomi.sort();
    QList<Tabella> piene;
    const int perTabella = std::max(2, righe / kTabelle);
    for (const QString &t : nomi) {
        if (piene.size() == kTabelle)
            break;
        if (t.contains(u"LEGACY"_qs) || t == u"AZIENDE"_qs)
            continue;
        QSet<QString> chiavi;
        for (const QStringList &k : core::ChiaviUnivocheTabella(db, t))
            for (const QString &c : k)
                chiavi.insert(c);
        const QList<Colonna> colonne = ColonneDi(db, t);
        // All columns first; the required ones alone when a check refuses the others.
        for (const bool tutte : {true, false}) {
            QList<Colonna> usate;
            for (const Colonna &c : colonne)
                if (tutte || c.obbligatoria || chiavi.contains(c.nome) || c.nome == u"COD_AZI"_qs)
                    usate << c;
            QStringList nomiColonne;
            QStringList segnaposti;
            for (const Colonna &c : usate) {
                nomiColonne << c.nome;
                segnaposti << u"?"_qs;
            }
            const QString sql = u"INSERT INTO "_qs + t + u" ("_qs + nomiColonne.join(u", "_qs) + u") VALUES ("_qs
                + segnaposti.join(u", "_qs) + u')';
            core::UnitOfWork uow(&db);
            try {
                for (int n = 1; n <= perTabella; ++n) {
                    std::vector<Valore> valori;
                    for (const Colonna &c : usate)
                        valori.push_back(c.nome == u"COD_AZI"_qs ? Valore(kAziende[n % 2])
                                                                  : ValoreProva(c, n, chiavi.contains(c.nome)));
                    db.Esegui(core::ComandoSql::ConParametri(sql, std::move(valori)));
                }
                if (!uow.Commit())
                    throw std::runtime_error(uow.Errore().toStdString());
                piene << Tabella{t, nomiColonne};
                break;
            } catch (const core::fb::Error &) {
                if (!uow.Chiusa())
                    uow.Rollback();
            }
        }
    }
    return piene;
}

qint64 ContaRighe(core::Database &db, const QList<Tabella> &tabelle)
{
    qint64 n = 0;
    for (const Tabella &t : tabelle)
        n += db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs + t.nome + kInAziende)).valore(0, 0).toInt64();
    return n;
}

void Importa(benchmark::State &state, core::Database &db, const QString &ufficio, const QString &portatile,
             const QString &archivio, const QList<Tabella> &tabelle, qint64 attese, bench::Misura &esito)
{
    CopiaGrezza grezza(portatile, ufficio, tabelle, kInAziende);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        const int righe = grezza.Esegui();
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe copiate diverse da quelle attese");
    };
    auto nostro = [&] {
        db.Esegui(core::ComandoSql(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs + kInAziende));
        exchange::RiepilogoImportazione riepilogo;
        const bench::Cronometro c;
        const exchange::EsitoImportazionePortatile r = exchange::EseguiImportazionePortatile(db, archivio, riepilogo);
        m.Aggiungi(true, c);
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(r.log.join(u'\n')));
            state.SkipWithError("importazione non riuscita");
        } else if (ContaRighe(db, tabelle) != attese) {
            state.SkipWithError("righe importate diverse da quelle attese");
        }
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["tabelle"] = double(tabelle.size());
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "righe", 50000, [](const QTemporaryDir &base, int righe) {
        bench::InstallaInBase(base);
        core::Database db;
        const QString ufficio = base.filePath(u"ufficio.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, ufficio);
        bench::EseguiScript(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (1, 'ALFA SPA', 'S');\n"
                                u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (2, 'BETA SRL', 'S');\n"_qs);
        const QList<Tabella> tabelle = Riempi(db, righe);
        const qint64 attese = ContaRighe(db, tabelle);
        db.Close();
        const QString portatile = base.filePath(u"portatile.fdb"_qs);
        if (!QFile::copy(ufficio, portatile))
            throw std::runtime_error("copia del portatile non riuscita");
        const QString archivio = base.filePath(u"STUDIO_PORTATILE_TO_FISSO_20_06_2024.zip"_qs);
        if (!core::ScriviArchivio(archivio, {{portatile, u"database/1_ALFA_2_BETA_05_06_2024.FDB"_qs}}))
            throw std::runtime_error("archivio del portatile non scritto");
        if (!db.Open())
            throw std::runtime_error("database dell'ufficio non riaperto");
        std::printf("%lld rows over %lld tables\n", attese, qint64(tabelle.size()));
        bench::Misura misura;
        bench::RegistraConfronto("Portatile/Importa_vs_fbclient", 4, [&](benchmark::State &s) {
            Importa(s, db, ufficio, portatile, archivio, tabelle, attese, misura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("importazione dal portatile", misura, kObiettivo, int(attese));
        db.Close();
        core::ImpostaCartellaProgramma({});
    });
}
