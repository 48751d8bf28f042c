// The GDT 2.10 lines and patient records, checked against a parser of the tests' own.
#include "core/base/cp1252.h"
#include "instruments/spirometri/gdt.h"
#include "tests/support/installazionediprova.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

// Splits a record at CR LF, checking every line's length part against its bytes with the
// line end and the 8100 content against the whole record; the lines as "field=content".
QStringList LineeVerificate(const QByteArray &record)
{
    EXPECT_TRUE(record.endsWith("\r\n"));
    QStringList linee;
    QByteArray lunghezza8100;
    for (const QByteArray &riga : record.chopped(1).split('\n')) {
        EXPECT_TRUE(riga.endsWith('\r')) << riga.toStdString();
        EXPECT_EQ(riga.left(3).toInt(), riga.size() + 1) << riga.toStdString();
        const QByteArray campo = riga.mid(3, 4), contenuto = riga.mid(7).chopped(1);
        if (campo == "8100")
            lunghezza8100 = contenuto;
        linee << core::DecodificaCp1252(campo + '=' + contenuto);
    }
    EXPECT_EQ(lunghezza8100, QByteArray::number(record.size()).rightJustified(5, '0'));
    return linee;
}

TEST(GDT, TheLineLengthIsFieldAndContentPlusFiveInAtLeastThreeDigits)
{
    const struct {
        const char *campo;
        QString contenuto;
        const char *atteso;
    } casi[] = {
        {"3101", u"VERDINI"_qs, "016"},                                      // a 7-character surname
        {"3103", QString(), "009"},                                          // no birth date
        {"8100", u"XXXXX"_qs, "014"},         {"3101", u"NICOLÒ"_qs, "015"}, // one byte for Ò in code page 1252
        {"6205", QString(995, u'x'), "1004"},                                // a longer line takes more digits
    };
    for (const auto &c : casi)
        EXPECT_EQ(LunghezzaRigaGDT(QString::fromLatin1(c.campo), c.contenuto), QString::fromLatin1(c.atteso))
            << c.campo << " " << c.contenuto.size();
}

TEST(GDT, ThePatientRecordHasItsFieldsInOrderAndItsOwnLength)
{
    const struct {
        const char *caso;
        PazienteGDT paziente;
        QStringList attese; // 3101 ... 3623
    } casi[] = {
        {"female",
         {u"VERDINI"_qs, u"ANNA"_qs, QDate(1980, 4, 1), 2, u"165"_qs, u"58"_qs},
         {u"3101=VERDINI"_qs, u"3102=ANNA"_qs, u"3103=01041980"_qs, u"3110=2"_qs, u"3622=165"_qs, u"3623=58"_qs}},
        {"male, accented",
         {u"DELL'ORTO"_qs, u"NICOLÒ"_qs, QDate(1975, 12, 31), 1, u"0"_qs, u"0"_qs},
         {u"3101=DELL'ORTO"_qs, u"3102=NICOLÒ"_qs, u"3103=31121975"_qs, u"3110=1"_qs, u"3622=0"_qs, u"3623=0"_qs}},
        // An unknown sex and a missing birth date go empty rather than as male or a made-up date.
        {"unknown",
         {u"ROSSI"_qs, u"LUCA"_qs, QDate(), 0, u"180"_qs, u"80"_qs},
         {u"3101=ROSSI"_qs, u"3102=LUCA"_qs, u"3103="_qs, u"3110="_qs, u"3622=180"_qs, u"3623=80"_qs}},
        // An imported name with line ends and would-be fields stays in its own line.
        {"hostile names",
         {u"ROSSI\n0123000999"_qs, u"LUCA\r\n0143101X\u001B\t"_qs, QDate(), 1, u"180\r"_qs, u"80"_qs},
         {u"3101=ROSSI 0123000999"_qs, u"3102=LUCA 0143101X  "_qs, u"3103="_qs, u"3110=1"_qs, u"3622=180 "_qs,
          u"3623=80"_qs}},
    };
    for (const auto &c : casi) {
        const QByteArray record = ComponiRecordGDT(u"6301"_qs, u"000042"_qs, c.paziente);
        const QStringList linee = LineeVerificate(record);
        ASSERT_EQ(linee.size(), 10) << c.caso;
        EXPECT_EQ(linee.mid(0, 4),
                  (QStringList{u"8000=6301"_qs, u"8100="_qs + QString::number(record.size()).rightJustified(5, u'0'),
                               u"9218=02.10"_qs, u"3000=000042"_qs}))
            << c.caso;
        EXPECT_EQ(linee.mid(4), c.attese) << c.caso;
    }
}

TEST(GDT, AFileIsReadWholeAndAShortLineRefusesIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"XXXXCOSM.GDT"_qs);
    const QByteArray record = ComponiRecordGDT(u"6310"_qs, u"7"_qs, {u"VERDINI"_qs, u"NICOLÒ"_qs, {}, 1, {}, {}});
    test::InstallazioneDiProva::ScriviFile(file, record + "\r\n");
    QList<RigaGDT> righe;
    QString errore;
    ASSERT_TRUE(LeggiFileGDT(file, righe, errore)) << errore.toStdString();
    ASSERT_EQ(righe.size(), 10);
    EXPECT_EQ(righe[5].campo, u"3102"_qs);
    EXPECT_EQ(righe[5].contenuto, u"NICOLÒ"_qs);
    EXPECT_EQ(righe[9].contenuto, QString());

    // Lines ended by LF alone read the same; the length part is not checked.
    test::InstallazioneDiProva::ScriviFile(file, "0998000abc\n01031013\n");
    ASSERT_TRUE(LeggiFileGDT(file, righe, errore));
    EXPECT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[1].campo, u"3101"_qs);

    for (const QByteArray &guasto :
         {QByteArray("0138000abc\r\n01231\r\n0138100def\r\n"), QByteArray("\r\n0138000a\r\n")}) {
        test::InstallazioneDiProva::ScriviFile(file, guasto);
        righe = {{u"x"_qs, u"y"_qs}};
        errore.clear();
        EXPECT_FALSE(LeggiFileGDT(file, righe, errore));
        EXPECT_TRUE(errore.contains(file)) << errore.toStdString();
        EXPECT_EQ(righe.size(), 1);
    }
    EXPECT_FALSE(LeggiFileGDT(dir.filePath(u"manca.GDT"_qs), righe, errore));
    EXPECT_TRUE(errore.contains(u"manca.GDT"_qs));
}

} // namespace
