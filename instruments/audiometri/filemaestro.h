#pragma once

// What Maestro writes back: the result list of the PDF mode and the report of the XML mode.

#include <QString>

#include <array>
#include <optional>

namespace vorkan::instruments {

// The PDF's path of a result list (MII/Result/Report/FileName); false, with a message
// naming the file, when the list cannot be read or names no file.
[[nodiscard]] bool CaricaRisultatoMII(const QString &file, QString &pdf, QString &errore);

// The air thresholds of a report, by frequency (250 to 8000 Hz), of the right and left ear.
struct SoglieMaestro {
    QString nome, cognome;
    std::array<std::optional<int>, 8> destro, sinistro;
};
// The first pure-tone exam of the report read whole: its traces taken by StimulusSide and
// StimulusTransducer. False, with a message naming the file, when the file is not
// well-formed, has no such exam, fewer than two traces, a trace without side or
// transducer, two traces of one side or a bone-conduction trace.
[[nodiscard]] bool CaricaMaestroReport(const QString &file, SoglieMaestro &soglie, QString &errore);

} // namespace vorkan::instruments
