/*
 * Checks helper routines on text (splitting, line ends, street addresses, environment variables,
 * temporary names) and on images (size, fitting, turning, conversion). The text routines are
 * mainly run over tables of inputs and expected results. The image tests build small pictures,
 * largely with Tinta, and look at single pixels where a wrong offset or colour would show.
 */
#include "core/files/cartelle.h"
#include "core/services/immagini.h"
#include "core/services/routine.h"

#include <QRegularExpression>
#include <QTransform>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

QImage Tinta(int w, int h, QColor colore)
{
    // A new QImage holds undefined pixels until it is filled; RGB32 has no transparency, so the
    // picture starts opaque.
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(colore);
    return i;
}

} // namespace

TEST(Routine, DividiStringaPieces)
{
    // A separator at the end closes the last piece and opens no new one: "a,b," gives two pieces,
    // "a,," gives "a" and an empty one. QString::split would give three for both, and one piece
    // for an empty text instead of none.
    const std::pair<QString, QStringList> casi[] = {
        {QString(), {}},
        {u"a"_qs, {u"a"_qs}},
        {u"a,b"_qs, {u"a"_qs, u"b"_qs}},
        {u"a,,b"_qs, {u"a"_qs, QString(), u"b"_qs}},
        {u"a,b,"_qs, {u"a"_qs, u"b"_qs}},
        {u"a,,"_qs, {u"a"_qs, QString()}},
        {u","_qs, {QString()}},
        {u",a"_qs, {QString(), u"a"_qs}},
        {u" a , b "_qs, {u" a "_qs, u" b "_qs}},
    };
    for (const auto &[testo, attesi] : casi) {
        // The old entry must vanish: the function replaces the list's content and does not append
        // to it.
        QStringList pezzi{u"vecchio"_qs};
        DividiStringa(testo, u',', pezzi);
        EXPECT_EQ(pezzi, attesi) << testo.toStdString();
    }
    QStringList pezzi;
    DividiStringa(u"PNEUMOCONIOSI|Silice|01/02/2020"_qs, u'|', pezzi);
    EXPECT_EQ(pezzi, (QStringList{u"PNEUMOCONIOSI"_qs, u"Silice"_qs, u"01/02/2020"_qs}));
}

TEST(Routine, ConvertiFineRigaOnlyJoinsCrLfPairs)
{
    // The text is passed over once: in "a\r\r\nb" the second \r joins the \n and the first stays,
    // so the result holds a \r\n again and a second call would change it further.
    const std::pair<QString, QString> casi[] = {
        {u"a\r\nb\r\n"_qs, u"a\nb\n"_qs}, {u"a\rb"_qs, u"a\rb"_qs},       {u"a\nb"_qs, u"a\nb"_qs},
        {u"a\n\rb"_qs, u"a\n\rb"_qs},     {u"a\r\r\nb"_qs, u"a\r\nb"_qs}, {QString(), QString()},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(ConvertiFineRiga(testo), atteso) << testo.toStdString();
}

TEST(Routine, ConvertiFineRigaCrLfGivesBackWhatAMemoShowed)
{
    const std::pair<QString, QString> casi[] = {
        {u"a\nb\n"_qs, u"a\r\nb\r\n"_qs}, {u"a\r\nb"_qs, u"a\r\nb"_qs}, {u"a\rb"_qs, u"a\rb"_qs}, {QString(), QString()},
    };
    for (const auto &[testo, atteso] : casi) {
        EXPECT_EQ(ConvertiFineRigaCrLf(testo), atteso) << testo.toStdString();
        // Going to \n and back returns the text because every \n in these expected texts follows a
        // \r; a bare \n would come back as \r\n.
        EXPECT_EQ(ConvertiFineRigaCrLf(ConvertiFineRiga(atteso)), atteso);
    }
}

TEST(Routine, SeparaIndirizzoTakesTheNumberFromTheLastSevenCharacters)
{
    // For "Via Roma, 12/b" the last seven characters are "a, 12/b": the first digit there starts
    // the number 12, the first letter after it, upper-cased, is B, and the text before it loses
    // its commas and outer blanks. "12bis" thus keeps just the B, and the 4 of "VIA 4 NOVEMBRE
    // SNC" lies too far from the end.
    const struct {
        QString indirizzo, via, civico, esponente;
    } casi[] = {
        {u"VIA ROMA 12"_qs, u"VIA ROMA"_qs, u"12"_qs, {}},
        {u"Via Roma, 12/B"_qs, u"Via Roma"_qs, u"12"_qs, u"B"_qs},
        {u"Piazza Duomo"_qs, u"Piazza Duomo"_qs, {}, {}},
        {u"Via XX Settembre 123"_qs, u"Via XX Settembre"_qs, u"123"_qs, {}},
        {u"Via Roma, 12/b"_qs, u"Via Roma"_qs, u"12"_qs, u"B"_qs},
        {u"VIA ROMA 12 B"_qs, u"VIA ROMA"_qs, u"12"_qs, u"B"_qs},
        {u"Via Roma 12bis"_qs, u"Via Roma"_qs, u"12"_qs, u"B"_qs},
        {u"CORSO ITALIA 3"_qs, u"CORSO ITALIA"_qs, u"3"_qs, {}},
        {u"Via Roma, angolo Verdi,5"_qs, u"Via Roma angolo Verdi"_qs, u"5"_qs, {}},
        // The 1 is the eighth character from the end: no number.
        {u"Piazza 1 Maggio"_qs, u"Piazza 1 Maggio"_qs, {}, {}},
        {u"Piazza 1 Maggio 5"_qs, u"Piazza 1 Maggio"_qs, u"5"_qs, {}},
        {u"VIALE DEI MILLE SENZA NUMERO"_qs, u"VIALE DEI MILLE SENZA NUMERO"_qs, {}, {}},
        {u"VIA 4 NOVEMBRE SNC"_qs, u"VIA 4 NOVEMBRE SNC"_qs, {}, {}},
        // The number starts at the first digit among the last seven, not before.
        {u"CASCINA 12345678"_qs, u"CASCINA 1"_qs, u"2345678"_qs, {}},
        // Only the letters A to Z count as the letter.
        {u"Via 3 \u00e8b"_qs, u"Via"_qs, u"3"_qs, u"B"_qs},
        {u"Via 3 /"_qs, u"Via"_qs, u"3"_qs, {}},
        {u"123"_qs, {}, u"123"_qs, {}},
        {u"7"_qs, {}, u"7"_qs, {}},
        {QString(), {}, {}, {}},
    };
    for (const auto &c : casi) {
        // An x would remain in an output the function did not write; even an empty address must
        // empty all three.
        QString via = u"x"_qs, civico = u"x"_qs, esponente = u"x"_qs;
        SeparaIndirizzo(c.indirizzo, via, civico, esponente);
        EXPECT_EQ(via, c.via) << c.indirizzo.toStdString();
        EXPECT_EQ(civico, c.civico) << c.indirizzo.toStdString();
        EXPECT_EQ(esponente, c.esponente) << c.indirizzo.toStdString();
    }
    // The street may be written over the address itself.
    QString indirizzo = u"Via Roma, 12/b"_qs, civico, esponente;
    // The first output is the input itself, so the number and the letter must not be looked for in
    // the already shortened street.
    SeparaIndirizzo(indirizzo, indirizzo, civico, esponente);
    EXPECT_EQ(indirizzo, u"Via Roma"_qs);
    EXPECT_EQ(civico, u"12"_qs);
    EXPECT_EQ(esponente, u"B"_qs);
}

TEST(Routine, EtichettaPartitaIvaAndEnvironment)
{
    EXPECT_EQ(GetEtichettaPartitaIva(true), u"C.O.E."_qs);
    EXPECT_EQ(GetEtichettaPartitaIva(false), u"Partita IVA"_qs);

    qputenv("VORKAN_ROUTINE_PROVA", "valore è");
    EXPECT_EQ(GetVariabileAmbiente(u"VORKAN_ROUTINE_PROVA"_qs), u"valore è"_qs);
    qunsetenv("VORKAN_ROUTINE_PROVA");
    EXPECT_EQ(GetVariabileAmbiente(u"VORKAN_ROUTINE_PROVA"_qs), QString());
    EXPECT_EQ(GetVariabileAmbiente(QString()), QString());
}

TEST(Routine, GeneraNomeTemporaneoWindowsIsTimeStampedInThePrivateFolder)
{
    const QString nome = GeneraNomeTemporaneoWindows(u"_referto.pdf"_qs);
    const QString cartella = GetCartellaTempWindows();
    // Any text starts with an empty one, so an empty folder would let the next check pass.
    ASSERT_FALSE(cartella.isEmpty());
    ASSERT_TRUE(nome.startsWith(cartella)) << nome.toStdString();
    const QString resto = nome.mid(cartella.size());
    // The digits follow the folder at once, so GetCartellaTempWindows has to end with its
    // separator. The first fourteen are date and time to the second; the last three are not
    // compared with the clock.
    ASSERT_TRUE(QRegularExpression(u"^\\d{17}_referto\\.pdf$"_qs).match(resto).hasMatch()) << resto.toStdString();
    const QDateTime quando = QDateTime::fromString(resto.left(14), u"yyyyMMddhhmmss"_qs);
    EXPECT_LE(std::abs(quando.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(RoutineImmagini, GetDimensioniImmagineByExtension)
{
    QTemporaryDir dir;
    const QImage campione = Tinta(7, 3, Qt::red);
    ASSERT_TRUE(campione.save(dir.filePath(u"a.png"_qs), "PNG"));
    ASSERT_TRUE(campione.save(dir.filePath(u"b.Png"_qs), "PNG"));
    ASSERT_TRUE(campione.save(dir.filePath(u"c.jpg"_qs), "JPG"));
    ASSERT_TRUE(campione.save(dir.filePath(u"d.JPEG"_qs), "JPG"));
    ASSERT_TRUE(campione.save(dir.filePath(u"e.bmp"_qs), "BMP"));
    // A 1 x 1 GIF: Qt reads GIF but does not write it.
    const auto scrivi = [&](const QString &nome, const QByteArray &dati) {
        QFile f(dir.filePath(nome));
        // The QFile closes as the lambda returns, so the bytes are written out before the size is
        // read.
        return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
    };
    ASSERT_TRUE(scrivi(u"f.gif"_qs,
                       QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                                           "010001000002024401003b")));
    ASSERT_TRUE(scrivi(u"g.png"_qs, "non è un png"));

    // A size of 0 x 0 does not mean failure by itself: the GIF gives it with ok true, the broken
    // PNG with ok false.
    const struct {
        const char16_t *file;
        QSize dimensioni;
        bool ok;
    } casi[] = {
        {u"a.png", {7, 3}, true}, {u"b.Png", {7, 3}, true}, {u"c.jpg", {7, 3}, true},  {u"d.JPEG", {7, 3}, true},
        {u"e.bmp", {7, 3}, true}, {u"f.gif", {0, 0}, true}, {u"g.png", {0, 0}, false},
    };
    for (const auto &c : casi) {
        // Starts as the opposite of the expected value, so the function must set it.
        bool ok = !c.ok;
        EXPECT_EQ(GetDimensioniImmagine(dir.filePath(QString::fromUtf16(c.file)), &ok), c.dimensioni)
            << QString::fromUtf16(c.file).toStdString();
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.file).toStdString();
    }
}

TEST(RoutineImmagini, AdattaBitmapKeepsProportionsAndCentres)
{
    // Square: scaled to the frame's height, centred horizontally.
    QImage quadrata = Tinta(10, 10, Qt::red);
    // 10 x 10 becomes 20 x 20 and starts at (40 - 20) / 2 = 10, so red fills columns 10 to 29 and
    // blue the rest.
    AdattaBitmap(quadrata, 40, 20, Qt::blue);
    ASSERT_EQ(quadrata.size(), QSize(40, 20));
    for (int x : {0, 9, 30, 39})
        EXPECT_EQ(quadrata.pixelColor(x, 10), QColor(Qt::blue)) << x;
    for (int x : {11, 20, 28})
        for (int y : {0, 10, 19})
            EXPECT_EQ(quadrata.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;

    // Landscape: scaled to the frame's width, centred vertically.
    QImage orizzontale = Tinta(20, 10, Qt::red);
    // 20 x 10 becomes 30 x 15 with a top margin of 7.5 rows; rows 6 and 23 are white whether that
    // is rounded down or up.
    AdattaBitmap(orizzontale, 30, 30, Qt::white);
    ASSERT_EQ(orizzontale.size(), QSize(30, 30));
    for (int y : {0, 6, 23, 29})
        EXPECT_EQ(orizzontale.pixelColor(15, y), QColor(Qt::white)) << y;
    for (int x : {0, 15, 29})
        EXPECT_EQ(orizzontale.pixelColor(x, 15), QColor(Qt::red)) << x;
}

TEST(RoutineImmagini, RuotaImmagineTurnsBy270AndAveragesNineSamples)
{
    // Quadrants red, green (top right), blue, yellow (bottom right).
    QImage quadranti = Tinta(6, 6, Qt::red);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            quadranti.setPixelColor(x, y, y < 3 ? (x < 3 ? Qt::red : Qt::green) : (x < 3 ? Qt::blue : Qt::yellow));
    struct Caso {
        QImage immagine;
        QList<std::tuple<int, int, QColor>> pixel;
    };
    // The mean of the nine samples is cut to a whole number: with five outside, a part that is 0
    // in the picture becomes 5 * 255 / 9 = 141, with three outside 85. At the orange picture's
    // last corner green is (4 * 128 + 5 * 255) / 9 = 198.
    const QList<Caso> casi = {
        // The top right quadrant comes to the top left, as a turn by 270 degrees on screen.
        {quadranti,
         {{1, 1, Qt::green},
          {4, 1, Qt::yellow},
          {4, 4, Qt::blue},
          {1, 4, Qt::red},
          {0, 0, Qt::green},
          // Corners whose samples fall partly outside take white for them.
          {5, 5, QColor(141, 141, 255)},
          {0, 5, QColor(255, 85, 85)},
          {5, 0, QColor(255, 255, 85)}}},
        {Tinta(5, 5, QColor(255, 128, 0)),
         {{2, 2, QColor(255, 128, 0)}, {0, 0, QColor(255, 128, 0)}, {4, 4, QColor(255, 198, 141)}}},
        {Tinta(1, 1, Qt::black), {{0, 0, QColor(141, 141, 141)}}},
    };
    for (const Caso &c : casi) {
        const QImage ruotata = RuotaImmagine(c.immagine);
        ASSERT_EQ(ruotata.size(), c.immagine.size());
        EXPECT_EQ(ruotata.format(), QImage::Format_RGB32);
        for (const auto &[x, y, colore] : c.pixel)
            EXPECT_EQ(ruotata.pixelColor(x, y), colore) << c.immagine.width() << ": " << x << "," << y;
    }
    // The same turn as Qt's for the quadrants' inner pixels.
    const QImage qt = quadranti.transformed(QTransform().rotate(270));
    // Qt turns clockwise on screen for positive angles, so 270 degrees is a quarter turn to the
    // left.
    EXPECT_EQ(RuotaImmagine(quadranti).pixelColor(1, 1), qt.pixelColor(1, 1));
}

TEST(RoutineImmagini, ConversionsToPngAndJpeg)
{
    // The bitmap begins without an alpha channel, so the transparency found below comes from the
    // conversion, which clears white and keeps black opaque.
    QImage bitmap = Tinta(4, 2, Qt::white);
    bitmap.setPixelColor(1, 1, Qt::black);
    const QByteArray png = ConvertiBitmapInPng(bitmap);
    QImage letta;
    ASSERT_TRUE(letta.loadFromData(png, "PNG"));
    EXPECT_EQ(letta.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(letta.pixel(0, 0)), 0);
    EXPECT_EQ(letta.pixel(1, 1), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(bitmap.pixel(3, 1)), 0); // the bitmap itself turned transparent

    const QByteArray jpeg = ConvertiBitmapInJpeg(Tinta(9, 5, Qt::green));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    QImage caricata;
    ASSERT_TRUE(CaricaImmagineJpeg(QString::fromLatin1(jpeg.toBase64()), caricata));
    EXPECT_EQ(caricata.size(), QSize(9, 5));
    // The text is valid base64 of a readable picture, yet not of a JPEG; its 4 x 2 size would show
    // if caricata were overwritten.
    EXPECT_FALSE(CaricaImmagineJpeg(QString::fromLatin1(png.toBase64()), caricata));
    EXPECT_EQ(caricata.size(), QSize(9, 5)); // unchanged after a failure
    // A text beyond the limit is refused before it is decoded.
    EXPECT_FALSE(CaricaImmagineJpeg(QString(kLimiteTestoJpeg + 1, u'A'), caricata));

    QImage trasparente(3, 2, QImage::Format_ARGB32);
    trasparente.fill(Qt::transparent);
    trasparente.setPixelColor(0, 0, Qt::blue);
    // Transparent pixels come out white, while the opaque blue one keeps its colour.
    const QImage disegnata = ConvertiGraficoInBitmap(trasparente);
    EXPECT_EQ(disegnata.size(), QSize(3, 2));
    EXPECT_EQ(disegnata.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(disegnata.pixelColor(2, 1), QColor(Qt::white));
}
