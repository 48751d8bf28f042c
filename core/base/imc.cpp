/*
 * Turns a weight and a height into a body-mass index and searches one table for its class, from
 * which the display colour is then taken.
 */
#include "core/base/imc.h"

namespace vorkan::core {

// The upper bounds end in 9999, so a value such as 29.99995 lies in no class.
const std::array<TRecImc, 8> ClassiImc = {{
    {40, 99999, u">= 40", u"Obesità di III classe (gravissima)", 0xFF007F},
    {35, 39.9999, u"35 - 39,9", u"Obesità di II classe (grave)", 0xFF0000},
    {30, 34.9999, u"30 - 34,9", u"Obesità di I classe (moderata)", 0xFF8000},
    {25, 29.9999, u"25 - 29.9", u"Sovrappeso", 0xFFFF00},
    {18.5, 24.9999, u"18,5 - 24,9", u"Regolare (peso ideale)", 0xB2FF66},
    {17.5, 18.4999, u"17,5 - 18,49", u"Leggermente sottopeso", 0xFF9999},
    {16, 17.4999, u"16 - 17,49", u"Visibilmente sottopeso (anoressia moderata)", 0xC0C0C0},
    {0.1, 15.9999, u"< 16", u"Grave magrezza (anoressia grave)", 0x808080},
}};

double CalcolaIMC(int pesoKg, int altezzaCm)
{
    // A height of 0 would otherwise make the division below run by zero.
    if (pesoKg == 0 || altezzaCm == 0)
        return 0;
    const double metri = double(altezzaCm) / 100.0;
    // 70 kg and 175 cm give 70 / 3.0625, about 22.86, which GetClasseIMC finds in row 4.
    return double(pesoKg) / (metri * metri);
}

int GetClasseIMC(double imc)
{
    for (size_t i = 0; i < ClassiImc.size(); ++i) {
        if (ClassiImc[i].Minimo <= imc && imc <= ClassiImc[i].Massimo)
            return int(i);
    }
    // The 0 that CalcolaIMC returns for a missing measure lies below the lowest bound, 0.1, so it
    // ends here and GetColoreIMC gives white.
    return -1;
}

quint32 GetColoreIMC(double imc)
{
    const int classe = GetClasseIMC(imc);
    return classe < 0 ? ColoreImcNessuno : ClassiImc[size_t(classe)].Colore;
}

} // namespace vorkan::core
