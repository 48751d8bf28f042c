#pragma once

// The demo generator's one source of chance: a seeded std::mt19937_64, whose output the
// standard fixes, read without the standard distributions, whose output differs between
// standard libraries. One seed gives the same draws everywhere.

#include <QDate>

#include <cstdint>
#include <iterator>
#include <random>

namespace vorkan::bench {

class Casuale
{
public:
    explicit Casuale(std::uint64_t seme)
        : m_motore(seme)
    { }

    // An integer in [0, n) for n > 0, without the bias of a plain modulo; 0 for n <= 1.
    int Intero(int n)
    {
        if (n <= 1)
            return 0;
        const std::uint64_t quanti = std::uint64_t(n);
        const std::uint64_t limite = std::mt19937_64::max() - std::mt19937_64::max() % quanti;
        std::uint64_t x = m_motore();
        while (x >= limite)
            x = m_motore();
        return int(x % quanti);
    }
    // An integer in [da, a].
    int Tra(int da, int a) { return da + Intero(a - da + 1); }
    // True `percento` times in a hundred.
    bool Percento(int percento) { return Intero(100) < percento; }
    // A day in [da, a].
    QDate Giorno(const QDate &da, const QDate &a) { return da.addDays(Intero(int(da.daysTo(a)) + 1)); }
    // One element of an array or list.
    template<class C> const auto &Scegli(const C &elenco) { return elenco[Intero(int(std::size(elenco)))]; }

private:
    std::mt19937_64 m_motore;
};

} // namespace vorkan::bench
