#pragma once

// The records in tests/data of what the visit window shows and stores, against which a
// reshaping of its code is checked. VORKAN_AGGIORNA_ISTANTANEE=1 rewrites them instead (a
// change the user sees is meant, and the diff says which).

#include "tests/support/cartelladati.h"
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace vorkan::test {

inline void ConfrontaConRegistro(const char *nome, const QString &testo)
{
    QFile file(vorkan::test::CartellaDati() + u'/' + QString::fromLatin1(nome));
    if (qEnvironmentVariableIntValue("VORKAN_AGGIORNA_ISTANTANEE") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
        file.write(testo.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList attese = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList trovate = testo.split(u'\n');
    // The first line that differs says more than two whole texts.
    for (qsizetype i = 0; i < std::max(attese.size(), trovate.size()); ++i)
        if (attese.value(i) != trovate.value(i)) {
            ADD_FAILURE() << nome << " line " << i + 1 << ": expected \"" << attese.value(i).toStdString()
                          << "\", got \"" << trovate.value(i).toStdString() << "\"";
            return;
        }
}

} // namespace vorkan::test
