#pragma once

// The exam-record benchmarks that pair the record layer with a raw path: the list load
// and the per-visit load against the Firebird client, the XML against plain pugixml, the
// import merge against a plain comparison of two value arrays.

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace vorkan::bench {

// L is the record's list (CaricaPerVisita with an empty filter loads every row).
template<class L>
void CaricaEsame(benchmark::State &state, core::Database &db, const QString &percorso, const QString &tabella,
                 int righe, Misura &esito)
{
    grezzo::Connessione conn(percorso);
    grezzo::Lettura lettura(conn, u"SELECT * FROM "_qs + tabella);
    Misura m;
    auto diretto = [&] { LetturaGrezza(state, m, conn, lettura, righe); };
    auto record = [&] {
        L lista(&db);
        const Cronometro c;
        const bool ok = lista.CaricaPerVisita(core::TFiltroVisita(), false);
        m.Aggiungi(true, c);
        if (!ok || lista.Conta() != righe)
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    ConfrontaPercorsi(state, m, diretto, record);
    esito = m;
}

// The filter of one visit of company 1.
inline core::TFiltroVisita VisitaAzienda1(int codice)
{
    core::TFiltroVisita f;
    f.SetCodice(codice);
    f.SetCOD_AZI(1);
    return f;
}

// Visits 1 to n of company 1, each loaded by L::CaricaPerVisita with the exactly-one flag,
// against n raw prepare-execute-fetch runs of the same SELECT of the table.
template<class L>
void PerVisitaEsame(benchmark::State &state, core::Database &db, const QString &percorso, const QString &tabella,
                    int visite, Misura &esito)
{
    grezzo::Connessione conn(percorso);
    Misura m;
    auto diretto = [&] {
        const Cronometro c;
        int trovate = 0;
        for (int v = 1; v <= visite; ++v) {
            grezzo::Lettura lettura(
                conn, u"SELECT * FROM %1 WHERE COD_VIS = %2 AND COD_AZI = 1"_qs.arg(tabella, QString::number(v)));
            grezzo::Transazione tr(conn, false);
            int righe = 0;
            benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
            tr.Conferma();
            trovate += righe;
        }
        m.Aggiungi(false, c);
        if (trovate != visite)
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    auto record = [&] {
        const Cronometro c;
        int trovate = 0;
        for (int v = 1; v <= visite; ++v) {
            L lista(&db);
            trovate += lista.CaricaPerVisita(VisitaAzienda1(v), true) ? 1 : 0;
        }
        m.Aggiungi(true, c);
        if (trovate != visite)
            state.SkipWithError("caricamento per visita fallito");
    };
    ConfrontaPercorsi(state, m, diretto, record);
    esito = m;
}

// R::LeggiXML of company 1 and visit 1, whether the record's reader gives its error
// through a last argument (the questionnaires) or as the record's last error.
template<class R> bool LettoXml(const pugi::xml_node &n, core::Database &db)
{
    if constexpr (requires(QString & e) { R::LeggiXML(n, 1, 1, &db, e); }) {
        QString errore;
        return R::LeggiXML(n, 1, 1, &db, errore) != nullptr;
    } else {
        return R::LeggiXML(n, 1, 1, &db) != nullptr;
    }
}

// ScriviXML and LeggiXML of the first n rows of the list (R its record), against building
// and reading the same elements with plain pugixml calls.
template<class R, class L>
void XmlEsame(benchmark::State &state, L &lista, core::Database &db, const char *elemento, int quanti, Misura &esito)
{
    if (!lista.CaricaPerVisita(core::TFiltroVisita(), false) || lista.Conta() < quanti)
        throw std::runtime_error("righe per la prova XML mancanti");
    // The plain side holds the same names and values as texts, as a program without the
    // record would.
    std::vector<std::string> nomi;
    std::vector<std::vector<std::string>> testi;
    for (int i = 0; i < quanti; ++i) {
        pugi::xml_document d;
        pugi::xml_node n = d.append_child(elemento);
        lista.Elemento(i)->ScriviXML(n);
        std::vector<std::string> riga;
        for (const pugi::xml_node f : n.children()) {
            if (i == 0)
                nomi.emplace_back(f.name());
            riga.emplace_back(f.child_value());
        }
        testi.push_back(std::move(riga));
    }
    Misura m;
    auto diretto = [&] {
        const Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (const auto &riga : testi) {
            pugi::xml_node n = radice.append_child(elemento);
            for (size_t k = 0; k < riga.size(); ++k)
                n.append_child(nomi[k].c_str()).text().set(riga[k].c_str());
        }
        size_t letti = 0;
        for (const pugi::xml_node n : radice.children())
            for (const std::string &nome : nomi)
                letti += QString::fromUtf8(n.child_value(nome.c_str())).size();
        benchmark::DoNotOptimize(letti);
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (int i = 0; i < quanti; ++i)
            lista.Elemento(i)->ScriviXML(radice.append_child(elemento));
        int letti = 0;
        for (const pugi::xml_node n : radice.children())
            letti += LettoXml<R>(n, db) ? 1 : 0;
        m.Aggiungi(true, c);
        if (letti != quanti)
            state.SkipWithError("lettura XML diversa dalla scrittura");
    };
    ConfrontaPercorsi(state, m, diretto, record);
    esito = m;
}

// The import merge: R::ConfrontaImportazione of each stored record with its imported one,
// the log given, against the same columns held as two plain arrays of numbers and texts
// (a program without the record), compared field by field with the differing ones copied
// and their lines logged. The stored side is put back outside the timing before each run.
template<class R>
void ConfrontoEsame(benchmark::State &state, const std::vector<std::unique_ptr<R>> &memorizzati,
                    const std::vector<std::unique_ptr<R>> &importati, Misura &esito)
{
    struct Campo {
        qint64 numero = 0;
        QString testo;
        bool operator==(const Campo &) const = default;
    };
    using Campi = std::vector<Campo>;
    const auto &tabella = R::Colonne();
    std::vector<QString> righe;
    std::vector<const typename core::TabellaColonne<R>::Colonna *> confrontate;
    for (const auto &c : tabella.Colonne())
        if (c.def.riga) {
            confrontate.push_back(&c);
            righe.push_back(QString::fromUtf8(c.def.riga));
        }
    const auto campi = [&](const R &r) {
        Campi v;
        v.reserve(confrontate.size());
        for (const auto *c : confrontate)
            std::visit(
                [&](auto membro) {
                    using M = std::remove_cvref_t<decltype(r.*membro)>;
                    if constexpr (std::is_same_v<M, QString>)
                        v.push_back({0, r.*membro});
                    else if constexpr (std::is_same_v<M, int> || std::is_same_v<M, bool> || std::is_same_v<M, qint64>)
                        v.push_back({qint64(r.*membro), {}});
                    else
                        throw std::runtime_error("colonna di un tipo che la prova non confronta");
                },
                c->membro);
        return v;
    };
    const size_t n = memorizzati.size();
    std::vector<Campi> originaliPiani, importatiPiani, piani(n);
    std::vector<std::unique_ptr<R>> copie;
    for (size_t i = 0; i < n; ++i) {
        originaliPiani.push_back(campi(*memorizzati[i]));
        importatiPiani.push_back(campi(*importati[i]));
        copie.push_back(std::make_unique<R>(core::tstrUpdate, memorizzati[i]->GetDatabase()));
    }
    Misura m;
    int righeGrezze = 0;
    int righeRecord = 0;
    auto diretto = [&] {
        piani = originaliPiani;
        QStringList log;
        const Cronometro c;
        int cambiati = 0;
        for (size_t i = 0; i < n; ++i) {
            Campi &a = piani[i];
            const Campi &b = importatiPiani[i];
            int e = 1;
            for (size_t k = 0; k < a.size(); ++k)
                if (!(a[k] == b[k])) {
                    a[k] = b[k];
                    log.append(righe[k]);
                    e = 2;
                }
            cambiati += e;
        }
        m.Aggiungi(false, c);
        benchmark::DoNotOptimize(cambiati);
        righeGrezze = int(log.size());
    };
    auto record = [&] {
        for (size_t i = 0; i < n; ++i)
            copie[i]->CreaCopia(*memorizzati[i]);
        QStringList log;
        const Cronometro c;
        int cambiati = 0;
        for (size_t i = 0; i < n; ++i)
            cambiati += copie[i]->ConfrontaImportazione(*importati[i], &log);
        m.Aggiungi(true, c);
        benchmark::DoNotOptimize(cambiati);
        righeRecord = int(log.size());
        if (righeRecord != righeGrezze)
            state.SkipWithError("righe del confronto diverse da quelle attese");
    };
    ConfrontaPercorsi(state, m, diretto, record, "plain_ms");
    esito = m;
}

} // namespace vorkan::bench
