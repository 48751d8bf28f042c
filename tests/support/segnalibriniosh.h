#pragma once

#include <QStringList>

namespace vorkan::test {

// The bookmarks the lifting-index print writes, in its order: its own test checks the print
// writes exactly these, the shipped default's test that it has a place for each.
inline const QStringList &SegnalibriNiosh()
{
    static const QStringList nomi{
        u"nomeDottore"_qs, u"specializzazione"_qs, u"secondaRiga"_qs, u"firmaDottore"_qs, u"dataStampa"_qs,
        u"nomeAzienda"_qs, u"mansioneDipendente"_qs, u"datiDipendente"_qs, u"cpValore"_qs, u"cpIndice"_qs,
        u"faValore"_qs, u"faIndice"_qs, u"fbValore"_qs, u"fbIndice"_qs, u"fcValore"_qs, u"fcIndice"_qs,
        u"fdValore"_qs, u"fdIndice"_qs, u"feValore"_qs, u"feIndice"_qs, u"ffValore"_qs, u"ffIndice"_qs,
        u"ps1"_qs, u"ps2"_qs, u"plr"_qs, u"is"_qs};
    return nomi;
}

} // namespace vorkan::test
