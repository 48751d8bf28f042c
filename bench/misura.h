#pragma once

// Paired timing of the record layer and of its raw baseline within one benchmark.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorkan::bench {

// Minor page faults so far: on some virtual machines fresh memory costs more than the
// work done in it, and the record layer touches far more of it than the raw path.
inline long PagineFinora()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

class Cronometro
{
public:
    Cronometro()
        : m_pagine(PagineFinora())
        , m_inizio(std::chrono::steady_clock::now())
    { }
    double Secondi() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_inizio).count();
    }
    long Pagine() const { return PagineFinora() - m_pagine; }

private:
    long m_pagine;
    std::chrono::steady_clock::time_point m_inizio;
};

// Index 0 is the raw path, 1 the record layer.
class Misura
{
public:
    void Aggiungi(bool record, const Cronometro &c)
    {
        const double t = c.Secondi();
        const int i = record ? 1 : 0;
        m_secondi[i] += t;
        m_pagine[i] += c.Pagine();
        ++m_volte[i];
        m_ultimo[i] = t;
    }
    double UltimoRecord() const { return m_ultimo[1]; }
    double Media(bool record) const
    {
        const int i = record ? 1 : 0;
        return m_volte[i] ? m_secondi[i] / double(m_volte[i]) : 0;
    }
    bool Completa() const { return m_volte[0] > 0 && m_volte[1] > 0; }

    // The raw time in the benchmark's unit (scala per second), the ratio and the faults.
    void Riporta(benchmark::State &state, double scala, const char *nomeGrezzo) const
    {
        if (!Completa())
            return;
        state.counters[nomeGrezzo] = Media(false) * scala;
        state.counters["ratio"] = Media(true) / Media(false);
        state.counters["faults_record"] = double(m_pagine[1]) / double(m_volte[1]);
        state.counters["faults_fbclient"] = double(m_pagine[0]) / double(m_volte[0]);
    }

    // The summary line; volte is how many timed units make the figure (1 load, n inserts).
    void Stampa(double volte, double obiettivo, int righe, bool forcedWrites) const
    {
        if (!Completa())
            return;
        std::printf("record layer %.1f ms, raw %.1f ms, ratio %.2f (target <= %.1f), %d rows, forced writes %s\n",
                    Media(true) * volte * 1e3, Media(false) * volte * 1e3, Media(true) / Media(false), obiettivo, righe,
                    forcedWrites ? "on" : "off");
    }

private:
    double m_secondi[2] = {};
    long m_pagine[2] = {};
    long m_volte[2] = {};
    double m_ultimo[2] = {};
};

// The benchmark loop: each iteration runs both paths, their order swapped every time
// so that neither always finds the caches the other warmed; the iteration's time is
// the record layer's.
template<class Grezzo, class Nostro>
void AlternaPercorsi(benchmark::State &state, const Misura &m, Grezzo &&grezzo, Nostro &&nostro)
{
    for (auto _ : state) {
        if (state.iterations() % 2) {
            grezzo();
            nostro();
        } else {
            nostro();
            grezzo();
        }
        state.SetIterationTime(m.UltimoRecord());
    }
}

// The whole comparison: one untimed run of each path (statements prepared, pages
// cached), the loop of AlternaPercorsi, then the raw time reported under nomeGrezzo.
template<class Grezzo, class Nostro>
void ConfrontaPercorsi(benchmark::State &state, Misura &m, Grezzo &&grezzo, Nostro &&nostro,
                       const char *nomeGrezzo = "fbclient_ms")
{
    grezzo();
    nostro();
    m = {};
    AlternaPercorsi(state, m, grezzo, nostro);
    m.Riporta(state, 1e3, nomeGrezzo);
}

// A comparison timed by hand, in milliseconds, over a fixed number of iterations.
template<class F> void RegistraConfronto(const char *nome, int iterazioni, F &&f)
{
    benchmark::RegisterBenchmark(nome, std::forward<F>(f))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterazioni);
}

// The summary line of a comparison that ran, after "etichetta: " when one is given.
inline void StampaConfronto(const char *etichetta, const Misura &m, double obiettivo, int righe)
{
    if (!m.Completa())
        return;
    if (etichetta)
        std::printf("%s: ", etichetta);
    m.Stampa(1.0, obiettivo, righe, false);
}

// Points the user's configuration, data, cache and temporary folders into `base`, so
// that a benchmark reads and writes nothing of the user's own installation.
inline void IsolaCartelleUtente(const QTemporaryDir &base)
{
    for (const char *nome : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString c = base.filePath(QString::fromLatin1(nome).toLower());
        QDir().mkpath(c);
        ::setenv(nome, QFile::encodeName(c).constData(), 1);
    }
}

} // namespace vorkan::bench
