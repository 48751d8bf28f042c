#pragma once

#include "tests/support/cartelladati.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/strumentipdf.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vorkan::test {

inline const QString kDatiOffice = vorkan::test::CartellaDati() + u'/';
// The settings' element that gives LibreOffice time on a loaded test machine.
inline const QString kTempoLibreOffice = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;

// An executable shell script for a stand-in program.
inline QString ScriviScript(const QString &file, const QByteArray &corpo)
{
    InstallazioneDiProva::ScriviFile(file, "#!/bin/sh\n" + corpo);
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file;
}

} // namespace vorkan::test
