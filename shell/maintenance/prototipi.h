#pragma once

#include "core/base/esito.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Word templates of the templates folder against their backup copies, and the password
// of the quick-print layouts.
namespace vorkan::shell {

// One template name found in either folder: its path below the folder, and the file on
// each side when it is there.
struct RigaPrototipo {
    QString nome;
    std::optional<QFileInfo> backup;
    std::optional<QFileInfo> corrente;
    // Only on one side, or on both with different sizes.
    bool Marcata() const { return !backup || !corrente || backup->size() != corrente->size(); }
};

// The Word templates (".doc" and ".docx", any letter case, sub-folders included) of both
// folders, one row per name in name order; empty when the backup folder is missing.
QList<RigaPrototipo> ConfrontaPrototipi(const QString &cartellaPrototipi, const QString &cartellaBackup);

// Copies the template of that name from one folder to the other, replacing it; the
// errors of the copy go to errori.
[[nodiscard]] bool CopiaPrototipo(const QString &nome, const QString &da, const QString &a, QStringList &errori);

// The quick-print layouts of the templates folder that the quick prints use, by name.
QList<QFileInfo> ElencaLayoutVeloci(const QString &cartellaPrototipi);

// The password that guards the quick-print layouts, set by an administrator; nullopt while
// it is unset.
std::optional<QString> GetPasswordPrototipiVeloci();
core::Esito ImpostaPasswordPrototipiVeloci(const QString &password);

} // namespace vorkan::shell
