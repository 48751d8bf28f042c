#pragma once

#include <QString>

#include <array>
#include <span>

namespace vorkan::core {

// A periodicity of the deadline code table: its name, its length in days (30 a month
// below a year, 365 a year) and in months, and the months in words.
struct TPeriodicita {
    const char16_t *Descrizione;
    int Giorni;
    int Mesi;
    const char16_t *MesiInLettere;
};

// The 18 periodicity names, in their stored order.
extern const std::array<TPeriodicita, 18> ElencoPeriodicita;

// Employee states that end the employment (the start of the state's description).
extern const std::array<const char16_t *, 6> StatiDipendenteEsclusi;

// Operation names of the journal, indexed by TIP_OPE (0 has no text).
extern const std::array<const char16_t *, 29> TipiOperazioneGiornale;

// Letters of the slave log's operation (0 none, 1 insert, 2 update, 3 delete) and of
// the alignment outcome (0 none, 1 to 3).
extern const std::array<const char16_t *, 4> TipiOperazioneSlave;
extern const std::array<const char16_t *, 4> EsitiAllineamento;

} // namespace vorkan::core
