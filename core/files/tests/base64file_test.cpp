/*
 * Checks the conversion between a file's bytes and Base64 text in both directions, the refusal of
 * malformed text and the size limit. Leggi and Scrivi use QFile directly, so the expected bytes do
 * not depend on the code under test.
 */
#include "core/files/base64file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A file that cannot be opened reads as empty, so the tests compare it only with content that is
// not empty.
QByteArray Leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; the QFile closes on return, so the bytes are on file
// for the next reader.
void Scrivi(const QString &file, const QByteArray &byte)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

TEST(Base64File, BytesTravelBothWaysAndLineBreaksAreAccepted)
{
    QTemporaryDir dir;
    // 9 bytes plus each value from 0 to 255: a NUL, CR or LF altered on the way would show.
    QByteArray byte("%PDF-1.4\n");
    for (int i = 0; i < 256; ++i)
        byte.append(char(i));
    const QString origine = dir.filePath(u"referto.pdf"_qs);
    Scrivi(origine, byte);
    QString testo;
    ASSERT_TRUE(ConvertiFileInBase64(origine, testo));
    const QStringList righe = testo.split(u"\r\n"_qs);
    ASSERT_EQ(righe.size(), 6); // 265 bytes: 356 characters in four full lines and a short one
    EXPECT_TRUE(righe.last().isEmpty()) << "the last line ends with CR LF too";
    // Leaves out the last two pieces, the short line of 52 characters and the empty text after the
    // final CR LF.
    for (qsizetype i = 0; i + 2 < righe.size(); ++i)
        EXPECT_EQ(righe[i].size(), 76) << i;
    EXPECT_EQ(righe.join(QString()), QString::fromLatin1(byte.toBase64()));

    const QString copia = dir.filePath(u"copia.pdf"_qs);
    ASSERT_TRUE(SalvaFileDaBase64(testo, copia));
    EXPECT_EQ(Leggi(copia), byte);
    // As an XML writer may wrap it.
    ASSERT_TRUE(SalvaFileDaBase64(testo.left(40) + u"\r\n  "_qs + testo.mid(40), copia));
    EXPECT_EQ(Leggi(copia), byte);

    QString vuoto;
    const QString nulla = dir.filePath(u"vuoto.txt"_qs);
    Scrivi(nulla, {});
    ASSERT_TRUE(ConvertiFileInBase64(nulla, vuoto));
    EXPECT_TRUE(vuoto.isEmpty());
}

TEST(Base64File, WhatIsNotBase64LeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"esistente.txt"_qs);
    Scrivi(file, "prima");
    // A character outside the alphabet, one between two valid groups, and padding in the middle.
    for (const QString &testo : {u"non è base64"_qs, u"QUJD*REVG"_qs, u"QU=J"_qs}) {
        EXPECT_FALSE(SalvaFileDaBase64(testo, file)) << testo.toStdString();
        // The old content survives only if the text is checked before the file is opened for
        // writing.
        EXPECT_EQ(Leggi(file), QByteArray("prima"));
    }
    EXPECT_FALSE(SalvaFileDaBase64(u"QUJD"_qs, dir.filePath(u"manca/x.txt"_qs)));
    QString testo;
    EXPECT_FALSE(ConvertiFileInBase64(dir.filePath(u"manca.pdf"_qs), testo));
}

TEST(Base64File, DecodingStopsAtTheSizeLimit)
{
    const QString testo = QString::fromLatin1(QByteArray(1000, 'x').toBase64());
    QByteArray dati("vecchio");
    EXPECT_TRUE(DecodificaBase64(testo, dati, 1000));
    EXPECT_EQ(dati, QByteArray(1000, 'x'));
    EXPECT_FALSE(DecodificaBase64(testo, dati, 999));
    // A refusal also clears what the previous call had put in dati.
    EXPECT_TRUE(dati.isEmpty());
    // A text far over the limit is refused before it is decoded; blanks do not count.
    EXPECT_FALSE(DecodificaBase64(testo + testo + testo, dati, 1000));
    // Counting the 200 line breaks, 1536 characters would suggest 1152 bytes; the 1336 real ones
    // give exactly 1000.
    EXPECT_TRUE(DecodificaBase64(testo.left(400) + QString(200, u'\n') + testo.mid(400), dati, 1000));
    // A negative limit means no limit.
    EXPECT_TRUE(DecodificaBase64(testo, dati, -1));
}

} // namespace
