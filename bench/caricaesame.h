#pragma once

// The exam-record benchmarks that pair the record layer with a raw path: the list load
// against the Firebird client, the XML against plain pugixml.

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <stdexcept>
#include <string>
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
            letti += R::LeggiXML(n, 1, 1, &db) ? 1 : 0;
        m.Aggiungi(true, c);
        if (letti != quanti)
            state.SkipWithError("lettura XML diversa dalla scrittura");
    };
    ConfrontaPercorsi(state, m, diretto, record);
    esito = m;
}

} // namespace vorkan::bench
