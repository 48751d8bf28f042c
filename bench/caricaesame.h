#pragma once

// The list load of an exam record over every row of its table, against the same SELECT
// fetched raw through the Firebird client, paired within one benchmark.

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"

#include <QString>

#include <benchmark/benchmark.h>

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

} // namespace vorkan::bench
