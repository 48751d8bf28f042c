// The loading of an INAIL download and the matching of its production units with the
// practice's companies and sites, on a copy of the template database, against the same
// company and site statements run raw in the same run:
// - Allegato3B/CaricaEAssocia_vs_fbclient: a download of 500 units read with
//   CaricaComunicazioniUnitaProduttive and each unit matched by AssociaUnitaProduttiva
//   against 500 companies of two sites each (a third of the units found by name, a third
//   by fiscal code, a third by VAT number after the attempts before it, half of them in the
//   town of two sites told apart by the street); against the statements those attempts run
//   (the companies by name, fiscal code or VAT number, then the found company's sites),
//   prepared once and run through the Firebird client (ibase.h). Target: at most 2 times
//   the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_associazioneinail
//   VORKAN_BENCH_RIGHE=100 build/bench/vorkan_bench_associazioneinail   (units; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "statutory/associazioneinail.h"
#include "statutory/comunicazioniinail.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

constexpr double kObiettivo = 2.0;

QString Numero(int i) { return u"%1"_qs.arg(i, 4, 10, QChar(u'0')); }

void Riempi(core::Database &db, int aziende)
{
    core::UnitOfWork lavoro(&db);
    for (int a = 1; a <= aziende; ++a) {
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_FIS, PAR_IVA) VALUES (?, ?, ?, ?)"_qs,
            {a, u"AZIENDA "_qs + Numero(a), u"CF"_qs + Numero(a), u"IVA"_qs + Numero(a)}));
        const QString comuni[] = {u"CAGLIARI"_qs, u"SASSARI"_qs};
        for (int s = 0; s < 2; ++s) {
            // Every other company has both sites in one town.
            const QString comune = a % 2 ? comuni[1] : comuni[s];
            (void)db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)"
                " VALUES (?, ?, ?, 'CA', ?, ?)"_qs,
                {2 * a + s, u"Sito %1"_qs.arg(s), comune, u"Via Roma %1"_qs.arg(s + 1), a}));
        }
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// What each unit gives the matching, and the statements the matching runs for it.
struct Passo {
    int lettura; // 0 name, 1 fiscal code, 2 VAT number, 3 sites
    Riga parametri;
};

Riga Testo(const QString &t)
{
    Riga r(1);
    r[0].testo = t.toStdString();
    return r;
}

Riga Intero(int i)
{
    Riga r(1);
    r[0].intero = i;
    return r;
}

std::vector<std::vector<Passo>> ScriviDownload(const QString &file, int unita)
{
    inail::TXMLComunicazioniUnitaProduttive radice = inail::NuovoComunicazioniUnitaProduttive();
    std::vector<std::vector<Passo>> piano;
    for (int a = 1; a <= unita; ++a) {
        inail::TXMLUnitaProduttiva u = radice.Aggiungi();
        u.SetIdAssociazione(QString::number(a));
        u.SetIndirizzoUnitaProduttiva(u"VIA ROMA 2 - SASSARI"_qs);
        std::vector<Passo> passi;
        switch (a % 3) {
        case 0:
            u.SetDescrizioneAzienda(u"AZIENDA "_qs + Numero(a));
            passi.push_back({0, Testo(u"AZIENDA "_qs + Numero(a))});
            break;
        case 1:
            u.SetDescrizioneAzienda(u"Ditta "_qs + Numero(a));
            u.SetCodiceFiscale(u"CF"_qs + Numero(a));
            passi.push_back({0, Testo(u"Ditta "_qs + Numero(a))});
            passi.push_back({1, Testo(u"CF"_qs + Numero(a))});
            break;
        default:
            u.SetDescrizioneAzienda(u"Ditta "_qs + Numero(a));
            u.SetPartitaIVA(u"IVA"_qs + Numero(a));
            passi.push_back({0, Testo(u"Ditta "_qs + Numero(a))});
            passi.push_back({1, Testo(u"IVA"_qs + Numero(a))});
            passi.push_back({2, Testo(u"IVA"_qs + Numero(a))});
            break;
        }
        passi.push_back({3, Intero(a)});
        piano.push_back(std::move(passi));
    }
    QString errore;
    if (!inail::ScriviComunicazioniUnitaProduttive(radice, file, false, errore))
        throw std::runtime_error(errore.toStdString());
    return piano;
}

void Associa(benchmark::State &state, core::Database &db, const QString &percorso, const QString &file,
             const std::vector<std::vector<Passo>> &piano, bench::Misura &esito)
{
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const char16_t *sql : {u"SELECT * FROM AZIENDE WHERE NOM_AZI = ?", u"SELECT * FROM AZIENDE WHERE COD_FIS = ?",
                                u"SELECT * FROM AZIENDE WHERE PAR_IVA = ?",
                                u"SELECT * FROM AZ_STABILIMENTI WHERE COD_AZI = ? ORDER BY DES_STA"})
        letture.push_back(std::make_unique<Lettura>(conn, QString::fromUtf16(sql)));
    const int unita = int(piano.size());
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int trovate = 0;
        for (const std::vector<Passo> &passi : piano) {
            for (const Passo &p : passi) {
                int righe = 0;
                benchmark::DoNotOptimize(letture[size_t(p.lettura)]->LeggiTutto(tr, righe, p.parametri));
                trovate += p.lettura == 3 && righe == 2;
            }
        }
        tr.Conferma();
        m.Aggiungi(false, c);
        if (trovate != unita)
            state.SkipWithError("siti letti diversi da quelli attesi");
    };
    auto record = [&] {
        const bench::Cronometro c;
        inail::TXMLComunicazioniUnitaProduttive radice;
        QString errore;
        bool ok = inail::CaricaComunicazioniUnitaProduttive(file, radice, errore);
        int associate = 0;
        for (int i = 0; ok && i < radice.Conta(); ++i) {
            statutory::AssociazioneUnitaInail a;
            ok = statutory::AssociaUnitaProduttiva(radice.Elemento(i), a, errore, &db);
            associate += a.associata();
        }
        m.Aggiungi(true, c);
        if (!ok || associate != unita)
            state.SkipWithError(("associazione diversa da quella attesa: " + errore).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["unita"] = unita;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "associazioneinail", 500, [](const QTemporaryDir &base, int unita) {
        core::Database db;
        const QString percorso = base.filePath(u"associazione.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, unita);
        const QString file = base.filePath(u"download.xml"_qs);
        const auto piano = ScriviDownload(file, unita);
        bench::Misura misura;
        bench::RegistraConfronto("Allegato3B/CaricaEAssocia_vs_fbclient", 3, [&](benchmark::State &s) {
            Associa(s, db, percorso, file, piano, misura);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("caricamento e associazione", misura, kObiettivo, unita);
    });
}
