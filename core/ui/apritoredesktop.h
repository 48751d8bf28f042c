#pragma once

#include "core/base/apritorefile.h"

namespace vorkan::core {

// The desktop's file opener (QDesktopServices), which the program installs as its one opener.
class ApritoreDesktop final : public ApritoreFile
{
public:
    EsitoApertura Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) override;
};

} // namespace vorkan::core
