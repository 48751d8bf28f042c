// The company list of "Esporta Azi." as a spreadsheet program reads it: LibreOffice opens
// the ";" file in Windows-1252 and finds the same eight columns on every line.
#include "main/elencoaziende.h"
#include "main/tests/finestramain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

TEST_F(Comandi, TheCompanyListOpensInLibreOfficeWithEightColumnsOnEveryLine)
{
    Crea();
    altra->Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'ALFA; SRL' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'FILIALE', "
                  "COM_LEG = 'CANTÙ', PAR_IVA = '01234567890' WHERE COD_AZI = 1"_qs);
    Avvia(kAdmin);
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString elenco = cartella.filePath(u"elenco.csv"_qs);
    ASSERT_TRUE(main::ScriviElencoAziende(elenco).ok);

    const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice is needed";
    QProcess p;
    // Read as ";" fields in Windows-1252, written back with tabs in UTF-8.
    p.start(soffice, {u"--headless"_qs, u"--norestore"_qs,
                      u"-env:UserInstallation="_qs + QUrl::fromLocalFile(cartella.filePath(u"profilo"_qs)).toString(),
                      u"--infilter=CSV:59,34,1"_qs, u"--convert-to"_qs, u"txt:Text - txt - csv (StarCalc):9,34,76"_qs,
                      u"--outdir"_qs, cartella.filePath(u"letto"_qs), elenco});
    ASSERT_TRUE(p.waitForFinished(300000)) << p.errorString().toStdString();
    QFile letto(cartella.filePath(u"letto/elenco.txt"_qs));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QStringList righe = QString::fromUtf8(letto.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The title and the three companies, the name's separator and line break made harmless.
    ASSERT_EQ(righe.size(), 4) << righe.join(u'|').toStdString();
    for (const QString &riga : righe)
        EXPECT_EQ(QString(riga).remove(u'\r').split(u'\t').size(), 8) << riga.toStdString();
    EXPECT_TRUE(righe[1].startsWith(u"ALFA, SRL FILIALE\tCANTÙ\t"_qs)) << righe[1].toStdString();
}

} // namespace
