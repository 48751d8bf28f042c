/*
 * Turns the choices made for a lift into factors by table look-up, multiplies seven of them into a
 * weight limit and divides the weight by it. A choice index picks both the text in kVoci and the
 * factor in the matching table, so the two must stay in step. The text functions share one locale
 * setup, so numbers are written without group separators and refused with them.
 */
#include "forms/registry/calcoloniosh.h"

#include <QLocale>

#include <array>

namespace vorkan::forms::niosh {

namespace {

// The lists stand in the order of the Gruppo values, because Voci indexes by them.
const std::array<QStringList, NumeroGruppi> kVoci = {{
    {u"18-45 aa.(ISO11228 U.1005-2,25 Kg-15 Kg)"_qs, u"> 18 aa. (30 Kg - 20 Kg)"_qs,
     u"15-18 aa. e > 45 aa. (20 Kg - 15 Kg)"_qs},
    {u"Maschio"_qs, u"Femmina"_qs},
    {u"0"_qs, u"25"_qs, u"50"_qs, u"75"_qs, u"100"_qs, u"125"_qs, u"150"_qs, u">175"_qs},
    {u"25"_qs, u"30"_qs, u"40"_qs, u"50"_qs, u"70"_qs, u"100"_qs, u"170"_qs, u">175"_qs},
    {u"25"_qs, u"30"_qs, u"40"_qs, u"50"_qs, u"55"_qs, u"60"_qs, u">63"_qs},
    {u"0°"_qs, u"30°"_qs, u"60°"_qs, u"90°"_qs, u"120°"_qs, u"135°"_qs, u"> 135°"_qs},
    {u"Buono"_qs, u"Scarso"_qs},
    {u"minore 1 ora"_qs, u"da 1 a 2 ore"_qs, u"da 2 a 8 ore"_qs},
    {u"0,20"_qs, u"1"_qs, u"4"_qs, u"6"_qs, u"9"_qs, u"12"_qs, u">15"_qs},
}};

// Sex comes first, then age band: kCP[1][0] is 15, the second weight named in the first age item.
const std::array<std::array<double, 3>, 2> kCP = {{{25, 30, 20}, {15, 20, 15}}};
const std::array<double, 8> kFA = {0.77, 0.85, 0.93, 1, 0.93, 0.85, 0.78, 0};
const std::array<double, 8> kFB = {1, 0.97, 0.93, 0.91, 0.88, 0.87, 0.86, 0};
const std::array<double, 7> kFC = {1, 0.83, 0.63, 0.5, 0.45, 0.42, 0};
const std::array<double, 7> kFD = {1, 0.9, 0.81, 0.71, 0.62, 0.57, 0};
const std::array<double, 2> kFE = {1, 0.9};
// Rows are durations and columns frequencies: kFF[2][4], "da 2 a 8 ore" at "9", is 0.15.
const std::array<std::array<double, 7>, 3> kFF = {{{1, 0.94, 0.84, 0.75, 0.52, 0.37, 0},
                                                   {0.95, 0.88, 0.72, 0.5, 0.3, 0.21, 0},
                                                   {0.85, 0.75, 0.45, 0.27, 0.15, 0, 0}}};

template<size_t N> double Valore(const std::array<double, N> &tabella, int scelta)
{
    // The sign is tested before the conversion to size_t, which would turn -1 into a huge index.
    return scelta >= 0 && size_t(scelta) < N ? tabella[size_t(scelta)] : 0;
}

QLocale Locale()
{
    QLocale l;
    // "2.5" on an Italian system is no number, not twenty-five.
    l.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

const QStringList &Voci(Gruppo gruppo) { return kVoci[size_t(gruppo)]; }

double FattoreCP(int eta, int sesso)
{
    return sesso >= 0 && sesso < 2 ? Valore(kCP[size_t(sesso)], eta) : 0;
}

double Fattore(Gruppo gruppo, int scelta)
{
    switch (gruppo) {
    case Altezza: return Valore(kFA, scelta);
    case DistanzaVerticale: return Valore(kFB, scelta);
    case DistanzaOrizzontale: return Valore(kFC, scelta);
    case DislocazioneAngolare: return Valore(kFD, scelta);
    case GiudizioPresa: return Valore(kFE, scelta);
    default: return 0;
    }
}

double FattoreFF(int durata, int frequenza)
{
    return durata >= 0 && durata < 3 ? Valore(kFF[size_t(durata)], frequenza) : 0;
}

// Both ends count as inside: 45 gives 0 and 46 gives 2. Band 1 is never preselected.
int FasciaEta(int anni) { return anni >= 18 && anni <= 45 ? 0 : 2; }

int SessoDaTesto(const QString &sesso)
{
    if (sesso.isEmpty())
        return -1;
    return sesso.at(0).toUpper() == u'F' ? 1 : 0;
}

double PesoLimite(const double fattori[7])
{
    // Exactly seven factors are read. With 25, 0.93 and five factors of 1 the limit is 23.25.
    long double plr = 1;
    for (int i = 0; i < 7; ++i)
        plr *= fattori[i];
    return double(plr);
}

double IndiceSollevamento(double peso, double pesoLimite) { return pesoLimite == 0 ? 0 : peso / pesoLimite; }

QColor ColoreIndice(double indice)
{
    // The tests rise, so each needs only its upper bound, which belongs to the next band: 0.85 is
    // already yellow.
    if (indice < 0)
        return {};
    if (indice < 0.85)
        return QColor(0, 255, 0);
    if (indice < 1)
        return QColor(255, 255, 0);
    if (indice < 2)
        return QColor(255, 80, 80);
    if (indice < 3)
        return QColor(255, 0, 0);
    return QColor(128, 0, 128);
}

QString TestoFattore(double valore) { return Locale().toString(valore, 'g', QLocale::FloatingPointShortest); }

QString TestoRisultato(double valore) { return Locale().toString(valore, 'f', 2); }

double LeggiNumero(const QString &testo)
{
    bool ok = false;
    // On an Italian system "2,5" gives 2.5, while "1.234,5" gives 0.
    const double v = Locale().toDouble(testo.trimmed(), &ok);
    return ok ? v : 0;
}

} // namespace vorkan::forms::niosh
