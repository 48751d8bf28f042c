#include "core/services/bandamagnetica.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

TEST(BandaMagnetica, StripeGivesNameCodeAndBirthData)
{
    test::ArchivioDiTest t;
    struct Caso {
        QString banda;
        bool ok;
        QString atteso; // surname|name|full name|code|birth date|sex|place|country
        QString errore;
    };
    const QList<Caso> casi = {
        {u"%RSSMRA85T10A562SROSSI  MARIO"_qs,
         true,
         u"ROSSI|MARIO|ROSSI MARIO|RSSMRA85T10A562S|1985-12-10|M|SAN GIULIANO TERME|"_qs,
         {}},
        // Lower case reads as upper case; a woman's day is the day plus 40; a Z code a country.
        {u"%frneax90c45z404kfo  ea maria"_qs,
         true,
         u"FO|EA MARIA|FO EA MARIA|FRNEAX90C45Z404K|1990-03-05|F||STATI UNITI D'AMERICA"_qs,
         {}},
        // Without the two blanks there is no surname.
        {u"%RSSMRA85T10A562SROSSI MARIO"_qs, false,
         u"|RSSMRA85T10A562SROSSI MARIO||RSSMRA85T10A562S|1985-12-10|M|SAN GIULIANO TERME|"_qs,
         u"\r\nNominativo non valorizzato"_qs},
        // A bad month letter: no date, no place looked up.
        {u"%RSSMRA85F10A562SROSSI  MARIO"_qs, false, u"ROSSI|MARIO|ROSSI MARIO|RSSMRA85F10A562S|||"_qs + u'|',
         u"\r\nComune e Naziond di nascita non valorizzato\r\nData di nascita non valorizzata"_qs},
    };
    for (const Caso &c : casi) {
        DatiBandaMagnetica d;
        EXPECT_EQ(LeggiBandaMagnetica(c.banda, d, &t.db()), c.ok) << qPrintable(c.banda);
        const QStringList campi = {d.cognome,
                                   d.nome,
                                   d.nominativo,
                                   d.codiceFiscale,
                                   d.decodifica.dataNascita.toString(Qt::ISODate),
                                   d.decodifica.sesso,
                                   d.decodifica.luogo.comune,
                                   d.decodifica.luogo.nazione};
        EXPECT_EQ(campi.join(u'|'), c.atteso) << qPrintable(c.banda);
        EXPECT_EQ(d.errore, c.errore) << qPrintable(c.banda);
    }
}

// A place table that cannot be read is said so, not taken for an empty place.
TEST(BandaMagnetica, UnreadablePlaceIsSaidSo)
{
    test::ArchivioDiTest t;
    t.db().Close();
    DatiBandaMagnetica d;
    EXPECT_FALSE(LeggiBandaMagnetica(u"%RSSMRA85T10A562SROSSI  MARIO"_qs, d, &t.db()));
    EXPECT_TRUE(d.errore.startsWith(u"\r\nLuogo di nascita non letto dall'archivio : "_qs)) << qPrintable(d.errore);
    EXPECT_FALSE(d.errore.contains(u"Comune e Naziond"_qs));
    EXPECT_EQ(d.decodifica.dataNascita, QDate(1985, 12, 10));
}

} // namespace
