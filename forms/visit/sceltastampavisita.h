#pragma once

// What the Stampa command of the visit window prints, by the visit's module indicators:
// one document directly, or the print chooser on the documents of a context.

#include <QtGlobal>

namespace vorkan::forms {

struct ModuliVisita;

struct SceltaStampaVisita {
    // A document printed without the chooser (its code), or 0 for the chooser.
    int documentoDiretto = 0;
    // The chooser's contexts (bit n for context n) and the code it starts from, which
    // confirming without a selection hands on.
    quint32 maschera = 0;
    int preselezionato = 0;
    bool operator==(const SceltaStampaVisita &) const = default;
};

// The first row of the print table that the indicators match.
SceltaStampaVisita SceltaStampaPerModuli(const ModuliVisita &moduli);

} // namespace vorkan::forms
