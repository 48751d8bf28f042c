#pragma once

#include "documents/output/office/tabellaword.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vorkan::test {

// The texts of a table's rows, cells joined by '|'.
inline QStringList Righe(const documents::TTabellaWord &t)
{
    QStringList righe;
    for (int r = 1; r <= t.ContaRighe(); ++r) {
        int celle = 0;
        EXPECT_TRUE(t.ContaCelle(r, celle));
        QStringList testi;
        for (int c = 1; c <= celle; ++c)
            testi << t.TestoCella(r, c);
        righe << testi.join(u'|');
    }
    return righe;
}

} // namespace vorkan::test
