/*
 * Pins down three ways of handling secrets in text: the legacy password hash, the bit complement
 * used for stored settings, and the salted hash with its parameters. The legacy hash and the
 * complement work on cp1252 bytes, so the tests use characters whose bytes show a wrong encoding.
 * The database test writes a complemented text and reads it back over a second connection. The
 * salted tests take one valid value apart at its `$` signs and damage one part at a time.
 */
#include "core/base/cp1252.h"
#include "core/identity/password.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

TEST(Password, LegacyHashVectorsOverCp1252Bytes)
{
    // The expected values are written out, not calculated, so a change to the algorithm or to the
    // encoding fails here.
    const std::pair<QString, QString> casi[] = {
        {u""_qs, u"0000000000000000"_qs},
        {u"abc"_qs, u"58893BB000000000"_qs},
        {u"a"_qs, u"5BB0000000000000"_qs},
        // One byte 0x80, not the three bytes of UTF-8 (E59BE16000000000).
        {u"€"_qs, u"D800000000000000"_qs},
        {u"passwordmario"_qs, u"FB037FFC1E06904C"_qs},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(CalcolaHashPassword(testo), atteso) << testo.toStdString();
    // Letter case must reach the hash; folding the input would make these two equal.
    EXPECT_NE(CalcolaHashPassword(u"ABC"_qs), CalcolaHashPassword(u"abc"_qs));
}

TEST(Password, ComplementIsItsOwnInverse)
{
    EXPECT_TRUE(InvertiBitStringa({}).isEmpty());
    // A zero byte is data: the result keeps length 1 and must not end at the NUL as a C string
    // would.
    EXPECT_EQ(InvertiBitStringa(QByteArray(1, '\0')), QByteArray(1, char(0xFF)));
    QByteArray tutti;
    for (int i = 0; i < 256; ++i)
        tutti.append(char(i));
    const QByteArray invertiti = InvertiBitStringa(tutti);
    // Stops the test here on a wrong size, because the next check indexes the array.
    ASSERT_EQ(invertiti.size(), 256);
    // 0x41 is 01000001 and its complement 10111110 is 0xBE. The cast to quint8 matters because a
    // signed char would compare as a negative number.
    EXPECT_EQ(quint8(invertiti[0x41]), 0xBE);
    EXPECT_EQ(InvertiBitStringa(invertiti), tutti);
}

// o, p, r and b complement to bytes that cp1252 leaves undefined; the stored text
// must still give the plain text back, on new UTF8 databases and on old WIN1252 ones.
TEST(Password, ComplementedSettingsRoundTripThroughTheDatabase)
{
    // The text contains the four critical letters: o (6F) becomes 90, p (70) becomes 8F, r (72)
    // becomes 8D and b (62) becomes 9D.
    const QString chiaro = u"ftp.probo.it/oper"_qs;
    const QString memorizzato = InvertiTestoCp1252(chiaro);
    EXPECT_NE(memorizzato, chiaro);
    EXPECT_EQ(InvertiTestoCp1252(memorizzato), chiaro);
    for (const fb::Charset charset : {fb::Charset::Utf8, fb::Charset::Win1252}) {
        test::ArchivioDiTest t;
        // An old archive holds its texts in WIN1252 and is opened with that character set.
        if (charset == fb::Charset::Win1252)
            t.Esegui(u"ALTER TABLE PERSONALIZZAZIONI DROP POR_SFT;"
                     "ALTER TABLE PERSONALIZZAZIONI ADD POR_SFT VARCHAR(100) CHARACTER SET WIN1252;"_qs);
        fb::ParametriConnessione p;
        p.database = t.Percorso();
        p.charset = charset;
        Database db;
        db.SetParametri(p);
        VORKAN_ASSERT_OK(db.Open());
        (void)db.Esegui(ComandoSql(u"UPDATE PERSONALIZZAZIONI SET POR_SFT = "_qs).Parametro(memorizzato));
        // The result of the update is discarded, so a failed write shows only in the value read
        // back here.
        const QString letto = db.Seleziona(u"SELECT POR_SFT FROM PERSONALIZZAZIONI"_qs).valore(0, 0).toString();
        // Bytes are compared, not the strings, so only the cp1252 form has to agree after the trip
        // through either character set.
        EXPECT_EQ(CodificaCp1252(letto), CodificaCp1252(memorizzato)) << int(charset);
        EXPECT_EQ(InvertiTestoCp1252(letto), chiaro) << int(charset);
    }
}

TEST(Password, SaltedHashDescribesItselfAndChecksOnlyItsPassword)
{
    const QString h = CalcolaHashPasswordSicuro(u"Segreta è 1"_qs);
    const QStringList parti = h.split(u'$');
    ASSERT_EQ(parti.size(), 4) << h.toStdString();
    EXPECT_EQ(parti[0], u"pbkdf2-sha256"_qs);
    // Only a lower bound, so the iteration count can be raised without touching this test.
    EXPECT_GE(parti[1].toInt(), 100000);
    EXPECT_EQ(QByteArray::fromBase64(parti[2].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parti[3].toLatin1()).size(), 32);
    EXPECT_TRUE(IsHashPasswordSicuro(h));

    EXPECT_TRUE(VerificaHashPasswordSicuro(u"Segreta è 1"_qs, h));
    EXPECT_FALSE(VerificaHashPasswordSicuro(u"segreta è 1"_qs, h));
    EXPECT_FALSE(VerificaHashPasswordSicuro(QString(), h));
    // A fresh salt every time: equal passwords do not give equal values.
    EXPECT_NE(CalcolaHashPasswordSicuro(u"Segreta è 1"_qs), h);

    QByteArray hash = QByteArray::fromBase64(parti[3].toLatin1());
    // Flips the lowest bit of the last of the 32 bytes. The value stays well formed, so only a
    // comparison that reaches the end of the hash rejects it.
    hash[31] = char(hash[31] ^ 1);
    const QString alterato = QStringList{parti[0], parti[1], parti[2], QString::fromLatin1(hash.toBase64())}.join(u'$');
    EXPECT_FALSE(VerificaHashPasswordSicuro(u"Segreta è 1"_qs, alterato));
}

TEST(Password, MalformedStoredValuesNeverMatch)
{
    // Starts from a valid hash of the empty password, the same password tried below. A parser that
    // overlooked the damage could therefore report a match.
    const QString h = CalcolaHashPasswordSicuro(QString());
    const QStringList p = h.split(u'$');
    const QString malformati[] = {
        QString(),
        u"0000000000000000"_qs,
        QStringList{u"pbkdf2-sha1"_qs, p[1], p[2], p[3]}.join(u'$'),
        QStringList{p[0], u"999999999"_qs, p[2], p[3]}.join(u'$'), // a count that would stall the login
        QStringList{p[0], u"abc"_qs, p[2], p[3]}.join(u'$'),
        QStringList{p[0], p[1], u"non*base64"_qs, p[3]}.join(u'$'),
        QStringList{p[0], p[1], p[2], p[3].left(8)}.join(u'$'),
        QStringList{p[0], p[1], p[2]}.join(u'$'),
    };
    for (const QString &m : malformati) {
        EXPECT_FALSE(IsHashPasswordSicuro(m)) << m.toStdString();
        EXPECT_FALSE(VerificaHashPasswordSicuro(QString(), m)) << m.toStdString();
    }
}

// The stored value covers password and user name joined without a separator, "password" + "mario",
// and the case of the name counts.
TEST(Password, LegacyCheckHashesPasswordAndName)
{
    const QString memorizzato = CalcolaHashPassword(u"passwordmario"_qs);
    EXPECT_TRUE(VerificaHashPasswordLegacy(u"password"_qs, u"mario"_qs, memorizzato));
    EXPECT_FALSE(VerificaHashPasswordLegacy(u"password"_qs, u"Mario"_qs, memorizzato));
    // The empty stored hash is no password, even for an empty one.
    EXPECT_FALSE(VerificaHashPasswordLegacy(QString(), QString(), QString()));
}

} // namespace
