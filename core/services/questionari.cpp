/*
 * Turns the check boxes of the questionnaire items into scores, and totals into level or judgement
 * texts. Each item looks for its first checked box, whose position is then counted upwards from 0
 * or, for dependence, downwards from 3. Nothing here adds the items up: the functions that take
 * totale expect the caller's sum.
 */
#include "core/services/questionari.h"

#include <algorithm>
#include <initializer_list>

namespace vorkan::core {

namespace {

// The position of the first checked box in form order, -1 when none is checked.
int PrimaCasella(std::initializer_list<bool> caselle)
{
    int i = 0;
    for (bool c : caselle) {
        if (c)
            return i;
        ++i;
    }
    // Kept apart from position 0 so that the dependence items can tell no answer from the first
    // box.
    return -1;
}

// Items rated 0 to 3 by the position of the first checked box.
int PunteggioQuattroCaselle(bool casella1, bool casella2, bool casella3, bool casella4)
{
    // No checked box scores 0, the same as the first box; with boxes 3 and 4 both checked the
    // score is 2.
    return std::max(PrimaCasella({casella1, casella2, casella3, casella4}), 0);
}

// Dependence items rated 3 down to 1.
int PunteggioDipendenza(bool casella1, bool casella2, bool casella3)
{
    const int i = PrimaCasella({casella1, casella2, casella3});
    // Without the test, the -1 of an unanswered item would score 4. Boxes 2 and 3 both checked
    // give position 1, so 2 points.
    return i < 0 ? 0 : 3 - i;
}

// "BASSA" from 0 to ultimoBasso, "ALTA" from there to ultimoAlto, else empty.
QString Livello(int totale, int ultimoBasso, int ultimoAlto)
{
    if (totale < 0 || totale > ultimoAlto)
        return {};
    return totale <= ultimoBasso ? u"BASSA"_qs : u"ALTA"_qs;
}

} // namespace

int CalcolaPunteggioMWRisveglio(bool casella1, bool casella2, bool casella3)
{
    return PunteggioDipendenza(casella1, casella2, casella3);
}

int CalcolaPunteggioMWSigarette(bool casella1, bool casella2, bool casella3)
{
    return PunteggioDipendenza(casella1, casella2, casella3);
}

// The highest total is 6, from two items of 3 points each.
QString GetLivelloDipendenza(int totale) { return Livello(totale, 3, 6); }

int CalcolaPunteggioMWPiacere(bool casella1, bool casella2) { return std::max(PrimaCasella({casella1, casella2}), 0); }

int CalcolaPunteggioMWInteresse(bool casella1, bool casella2, bool casella3, bool casella4)
{
    return PunteggioQuattroCaselle(casella1, casella2, casella3, casella4);
}

int CalcolaPunteggioMWProvare(bool casella1, bool casella2, bool casella3, bool casella4)
{
    return PunteggioQuattroCaselle(casella1, casella2, casella3, casella4);
}

int CalcolaPunteggioMW6Mesi(bool casella1, bool casella2, bool casella3, bool casella4)
{
    return PunteggioQuattroCaselle(casella1, casella2, casella3, casella4);
}

// The highest total is 10: 1 point from Piacere and 3 from each of the other three items.
QString GetLivelloMotivazione(int totale) { return Livello(totale, 5, 10); }

int CalcolaPunteggioSonnolenza(bool casella1, bool casella2, bool casella3, bool casella4)
{
    return PunteggioQuattroCaselle(casella1, casella2, casella3, casella4);
}

QString GetGiudizioSonnolenza(int totale)
{
    // The limits are tested in rising order, so the second test sees totals from 12. Negative
    // totals also end here.
    if (totale <= 11)
        return u"soggetto  con  normale  sonnolenza  diurna"_qs;
    if (totale <= 14)
        return u"soggetto  con  ipersonnolenza  diurna  (probabile  OSAS  lieve)"_qs;
    return u"soggetto  con  importante  ipersonnolenza  diurna  (probabile  OSAS  grave)"_qs;
}

} // namespace vorkan::core
