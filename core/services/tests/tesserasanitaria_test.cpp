/*
 * Checks two steps of reading a health card: command text turned into bytes, and the personal data
 * file decoded into its fields. A well-formed file comes from the test builders and is then
 * damaged in several ways, each of which has to be refused.
 */
#include "core/services/tesserasanitaria.h"
#include "tests/support/tesseraditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

TEST(TesseraSanitaria, CommandTextToBytes)
{
    EXPECT_EQ(BytesComando(u"00 A4 00 00 02 3F 00"_qs).toHex(' '), QByteArray("00 a4 00 00 02 3f 00"));
    // Only hexadecimal digits count; an odd count is closed with a "0".
    EXPECT_EQ(BytesComando(u"00 b0 zz 1"_qs).toHex(' '), QByteArray("00 b0 10"));
}

TEST(TesseraSanitaria, PersonalDataFileIsDecodedOrRefused)
{
    const QByteArray buono = test::FileDatiTessera(test::CampiTessera(u"ROSSI"_qs, u"MARIO"_qs, u"10121985"_qs, u"M"_qs,
                                                                      u"RSSMRA85T10A562S"_qs, u"A562"_qs, u"F205"_qs));
    DatiTessera t;
    QString errore;
    ASSERT_TRUE(DecodificaDatiTessera(buono, t, errore)) << qPrintable(errore);
    EXPECT_EQ(QStringList({t.cognome, t.nome, t.dataNascita.toString(Qt::ISODate), t.sesso, t.codiceFiscale,
                           t.codiceNascita, t.codiceResidenza})
                  .join(u'|'),
              u"ROSSI|MARIO|1985-12-10|M|RSSMRA85T10A562S|A562|F205"_qs);

    // A date the calendar does not have is kept as text, not as a date.
    const QByteArray data = test::FileDatiTessera(
        test::CampiTessera(u"ROSSI"_qs, u"MARIO"_qs, u"31021985"_qs, u"M"_qs, {}, {}, {}));
    ASSERT_TRUE(DecodificaDatiTessera(data, t, errore));
    EXPECT_FALSE(t.dataNascita.isValid());
    EXPECT_EQ(t.testoNascita, u"31021985"_qs);

    // The first six characters are the length in hexadecimal. 00FFFF announces 65535 characters,
    // far more than follow.
    QByteArray lungo = buono;
    lungo.replace(0, 6, "00FFFF");
    // Here the length is ten less than what follows the header, so the fields run past the
    // announced end. Padding to six digits keeps the header's width.
    QByteArray tagliato = buono;
    tagliato.replace(0, 6, QByteArray::number(buono.size() - 6 - 10, 16).rightJustified(6, '0'));
    for (const QByteArray &cattivo :
         {QByteArray(), QByteArray("00"), QByteArray("ZZZZZZ") + buono.mid(6), lungo, tagliato, buono.left(40)}) {
        // A refusal has to give a reason and leave the caller's record as it was; the marker in
        // cognome would show a partial write.
        DatiTessera prima;
        prima.cognome = u"INVARIATO"_qs;
        errore.clear();
        EXPECT_FALSE(DecodificaDatiTessera(cattivo, prima, errore)) << cattivo.constData();
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_EQ(prima.cognome, u"INVARIATO"_qs);
    }
}

} // namespace
