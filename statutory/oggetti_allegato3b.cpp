#include "statutory/oggetti_allegato3b.h"

namespace vorkan::statutory {

void TOggetto_Allegato3B_2012::Inizializza()
{
    // Only this class's share: the assignment of the base leaves the derived fields alone.
    TOggetto_Allegato3B_2012::operator=(TOggetto_Allegato3B_2012());
}

void TOggetto_Allegato3B_2016::Inizializza()
{
    TOggetto_Allegato3B_2012::Inizializza();
    IdoneiRischio = {};
    InidoneiRischio = {};
    AltriRischiIdonei = {};
    AltriRischiInidonei = {};
    SoggettiRischioNonLimitati = {};
    VisitatiRischioNonLimitati = {};
}

QString AvvisoSenzaSesso(const TOggetto_Allegato3B_2012 &dati)
{
    if (dati.DipendentiSenzaSesso.isEmpty())
        return {};
    return u"Trovati dipendenti senza sesso impostato, esclusi dai totali per sesso : \r\n"_qs
        + dati.DipendentiSenzaSesso.join(u"\r\n"_qs) + u"\r\n"_qs;
}

} // namespace vorkan::statutory
