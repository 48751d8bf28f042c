#pragma once

#include <QString>

// The legal notes printed under fitness certificates and health records, in the
// Italian and in the San Marino wording. Lines are joined by CR LF.
namespace vorkan::core {

// The notes of the fitness certificate; under the San Marino rules, conNotaInidoneita
// adds the note on the benefits after a confirmed total or permanent unfitness.
QString GetNoteLegaliIdoneita(bool sanMarino, bool conNotaInidoneita);
// The notes of the health and risk record.
QString GetNoteLegaliCartella(bool sanMarino);

} // namespace vorkan::core
