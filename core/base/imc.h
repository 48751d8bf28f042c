#pragma once

#include <QtGlobal>

#include <array>

namespace vorkan::core {

// A body-mass-index class: its bounds (both included), range and class texts and its
// display colour as 0xRRGGBB.
struct TRecImc {
    double Minimo;
    double Massimo;
    const char16_t *Intervallo;
    const char16_t *Classe;
    quint32 Colore;
};

// The classes, searched from the first row; the documents print them as the legend.
extern const std::array<TRecImc, 8> ClassiImc;
// The colour outside every class.
inline constexpr quint32 ColoreImcNessuno = 0xFFFFFF;

// Weight / (height in metres)^2; 0 when either is 0.
double CalcolaIMC(int pesoKg, int altezzaCm);
// Index 0 to 7 of the first class holding the value; -1 when none does.
int GetClasseIMC(double imc);
// The colour of that class, white when none.
quint32 GetColoreIMC(double imc);

} // namespace vorkan::core
