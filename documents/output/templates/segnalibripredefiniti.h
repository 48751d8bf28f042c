#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::documents {

// The bookmarks the print of a shipped Word template writes, by the template's catalogue
// name, in the order its filler gives them; empty for a template not listed.
QStringList SegnalibriPredefiniti(const QString &modello);

// The components a shipped quick-print layout (its name without ".html") is filled with, in
// its list's order; empty for a layout not listed.
QStringList ComponentiStampaVeloce(const QString &layout);

} // namespace vorkan::documents
