#pragma once

#include "core/ui/aiutiinput.h"
#include "forms/registry/griglieprotocollo.h"

#include <QList>

#include <optional>

// A job role's protocol rows of one kind as the row windows show them, in the table's
// order; nothing after telling a failed read. Job role 0 has no rows.
namespace vorkan::forms {

// Exam, periodicity and visit kind ("-" for the medical visit), codes riding with them.
std::optional<QList<QList<CellaProtocollo>>> CaricaEsamiMansione(int mansione);
// The risk's description with its code.
std::optional<QList<core::VoceElenco>> CaricaRischiMansione(int mansione);
// Vaccine and obligation by name, codes riding with them.
std::optional<QList<QList<CellaProtocollo>>> CaricaVaccinazioniMansione(int mansione);

} // namespace vorkan::forms
