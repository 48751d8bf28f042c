#include "exchange/infoportale.h"
#include "tests/support/attese.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

void Scrivi(const QString &file, const QByteArray &dati)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

TEST(InfoPortale, TheTenTextsAreReadByNameAndAMissingOneIsEmpty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"portale.xml"_qs);
    Scrivi(file, "<?xml version=\"1.0\"?>\n<infoPortale><PortaleFTPPercorso>/in</PortaleFTPPercorso>"
                 "<PortaleUrl> https://portale.example/àè </PortaleUrl><PortalePath>/api</PortalePath>"
                 "<PortaleUsername>studio</PortaleUsername><PortalePassword>p&amp;w</PortalePassword>"
                 "<PortaleIdUtente>1234567</PortaleIdUtente><PortaleFTPServer>ftp.example</PortaleFTPServer>"
                 "<PortaleFTPUtente>ftpu</PortaleFTPUtente><PortaleFTPPassword>fp</PortaleFTPPassword>"
                 "</infoPortale>");
    TXMLInfoPortaleType info;
    VORKAN_ASSERT_OK(LoadinfoPortale(file, info));
    const shell::InfoPortale v = info.Valori();
    EXPECT_EQ(v.url, u" https://portale.example/àè "_qs); // unchanged
    EXPECT_EQ(v.percorso, u"/api"_qs);
    EXPECT_EQ(v.utente, u"studio"_qs);
    EXPECT_EQ(v.password, u"p&w"_qs);
    EXPECT_EQ(v.idUtente, u"1234567"_qs);
    EXPECT_EQ(v.cartellaUtente, QString());
    EXPECT_EQ(v.ftpServer, u"ftp.example"_qs);
    EXPECT_EQ(v.ftpUtente, u"ftpu"_qs);
    EXPECT_EQ(v.ftpPassword, u"fp"_qs);
    EXPECT_EQ(v.ftpPercorso, u"/in"_qs);

    // A new document written and read back.
    TXMLInfoPortaleType nuovo = NuovoInfoPortale();
    nuovo.SetPortaleCartellaUtente(u"cartella"_qs);
    VORKAN_ASSERT_OK(nuovo.Salva(dir.filePath(u"nuovo.xml"_qs)));
    VORKAN_ASSERT_OK(LoadinfoPortale(dir.filePath(u"nuovo.xml"_qs), info));
    EXPECT_EQ(info.GetPortaleCartellaUtente(), u"cartella"_qs);
}

TEST(InfoPortale, MalformedFilesAnotherRootAndMissingFilesAreRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString rotto = dir.filePath(u"rotto.xml"_qs);
    Scrivi(rotto, "<infoPortale>\n<PortaleUrl>x</infoPortale>");
    TXMLInfoPortaleType info;
    core::Esito e = LoadinfoPortale(rotto, info);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(rotto));
    EXPECT_TRUE(e.dettagli.contains(u"riga 2"_qs)) << e.dettagli.toStdString();
    const QString altro = dir.filePath(u"altro.xml"_qs);
    Scrivi(altro, "<Email/>");
    e = LoadinfoPortale(altro, info);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.dettagli.contains(u"infoPortale"_qs));
    EXPECT_FALSE(LoadinfoPortale(dir.filePath(u"mancante.xml"_qs), info).ok);

    // Through the settings window's reader.
    shell::InfoPortale v;
    LetturaInfoPortaleXml lettura;
    e = lettura.Leggi(rotto, v);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(rotto));
}

} // namespace
