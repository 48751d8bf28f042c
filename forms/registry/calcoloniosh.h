#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The NIOSH lifting equation: the factors of each choice, the recommended weight limit
// (PLR) and the lifting index (IS) with its risk band. A choice is the index of an item
// in its group, -1 for none.
namespace vorkan::forms::niosh {

enum Gruppo { Eta, Sesso, Altezza, DistanzaVerticale, DistanzaOrizzontale, DislocazioneAngolare, GiudizioPresa,
              FrequenzaContinuo, FrequenzaAtti, NumeroGruppi };

// The items of the group, in the order shown.
const QStringList &Voci(Gruppo gruppo);

// The weight constant of the age band and sex (0 male, 1 female); 0 without both.
double FattoreCP(int eta, int sesso);
// FA to FE of their group's choice; 0 without one.
double Fattore(Gruppo gruppo, int scelta);
// FF of the duration and frequency; 0 without both.
double FattoreFF(int durata, int frequenza);

// The age band preselected for an age: the first from 18 to 45, else the third.
int FasciaEta(int anni);
// The sex preselected by a text: "F..." female (1), any other text male (0), empty none.
int SessoDaTesto(const QString &sesso);

// PLR = CP x FA x FB x FC x FD x FE x FF; IS = weight / PLR, 0 when PLR is 0.
double PesoLimite(const double fattori[7]);
double IndiceSollevamento(double peso, double pesoLimite);
// The colour of the unrounded IS; invalid for a negative one.
QColor ColoreIndice(double indice);

// Numbers in the local format: the shortest text of a factor, two decimals of a result,
// and a text read back (anything that is not a number gives 0).
QString TestoFattore(double valore);
QString TestoRisultato(double valore);
double LeggiNumero(const QString &testo);

} // namespace vorkan::forms::niosh
