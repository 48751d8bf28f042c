#pragma once

#include <QString>

// Scores of the two questionnaires the program scores itself: the West matrix of
// smoking cessation (dependence and motivation) and the daytime-sleepiness scale.
// Each item takes the states of its check boxes in the order the form shows them;
// when several are checked, the first one decides.
namespace vorkan::core {

// Dependence items: 3 for box 1, 2 for box 2, 1 for box 3, else 0.
// Time from waking to the first cigarette.
int CalcolaPunteggioMWRisveglio(bool casella1, bool casella2, bool casella3);
// Cigarettes a day.
int CalcolaPunteggioMWSigarette(bool casella1, bool casella2, bool casella3);
// "BASSA" for 0 to 3, "ALTA" for 4 to 6, else empty.
QString GetLivelloDipendenza(int totale);

// Motivation items.
// 0 for box 1, 1 for box 2, else 0.
int CalcolaPunteggioMWPiacere(bool casella1, bool casella2);
// 0 for box 1, 1 for box 2, 2 for box 3, 3 for box 4, else 0.
int CalcolaPunteggioMWInteresse(bool casella1, bool casella2, bool casella3, bool casella4);
int CalcolaPunteggioMWProvare(bool casella1, bool casella2, bool casella3, bool casella4);
int CalcolaPunteggioMW6Mesi(bool casella1, bool casella2, bool casella3, bool casella4);
// "BASSA" for 0 to 5, "ALTA" for 6 to 10, else empty.
QString GetLivelloMotivazione(int totale);

// Sleepiness scale, one situation (never, slight, moderate, high chance of dozing):
// 0 to 3 by the first checked box, else 0.
int CalcolaPunteggioSonnolenza(bool casella1, bool casella2, bool casella3, bool casella4);
// Normal up to 11, mild OSAS 12 to 14, severe above 14 (the texts keep two blanks
// between words).
QString GetGiudizioSonnolenza(int totale);

} // namespace vorkan::core
