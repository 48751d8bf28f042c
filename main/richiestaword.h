#pragma once

#include <QString>

#include <functional>

namespace vorkan::records {
class TR_Dipendente;
}

namespace vorkan::main {

// Where a Word request is written, given the employee and his company's name; empty stops it.
using DestinazioneRichiesta = std::function<QString(records::TR_Dipendente &, const QString &)>;

// A Word request of the employee of the company: the fillable copy of the practice's template
// modello at the file destinazione names, its bookmarks filled with the employee's values, then
// shown. Every obstacle is told. The employees' "Richieste" and the visits' "QUELM" share it.
void StampaRichiestaWord(int azienda, int codiceDipendente, const QString &modello,
                         const DestinazioneRichiesta &destinazione);

} // namespace vorkan::main
