// Every test under billing/ that writes an electronic invoice passes its files to the
// check of the receiving system's rules.
#include "tests/support/databasetemporaneo.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan;

TEST(FattureElettronicheDiProva, EveryTestWritingOneChecksIt)
{
    const QString radice = test::PercorsoSorgente(u"billing/"_qs);
    QStringList letti, senzaControllo;
    QDirIterator it(radice, {u"*_test.cpp"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString testo = QString::fromUtf8(f.readAll());
        letti << file;
        static const QRegularExpression chiamata(u"\\b(?:CreaFatturaElettronica|StampaFatturaPrototipo)\\("_qs);
        const bool scrive = testo.contains(chiamata);
        // This file names both calls without making either.
        if (scrive && !file.endsWith(u"/controllofatturepa_test.cpp"_qs) && !testo.contains(u"ControllaFatturaPA"_qs)
            && !testo.contains(u"RaccoltaFatturePA"_qs))
            senzaControllo << file.mid(radice.size());
    }
    EXPECT_FALSE(letti.isEmpty()) << radice.toStdString();
    EXPECT_EQ(senzaControllo, QStringList());
}
