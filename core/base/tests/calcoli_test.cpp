/*
 * Checks the body mass index, date and text conversion functions against fixed expected values.
 * Tables of cases stream their input into the assertion, so a failure names its row. The
 * ConversioniSicure tests run under a US default locale to show that the decimal comma and
 * day-first dates do not depend on it.
 */
#include "core/base/conversioni_sicure.h"
#include "core/base/date.h"
#include "core/base/imc.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace vorkan::core;

TEST(Imc, ValueClassAndColour)
{
    // 70 / (1.75 * 1.75) = 22.857: the height is given in centimetres. A zero height or weight
    // gives 0.
    EXPECT_NEAR(CalcolaIMC(70, 175), 22.857142857, 1e-8);
    EXPECT_EQ(CalcolaIMC(70, 0), 0);
    EXPECT_EQ(CalcolaIMC(0, 175), 0);
    // Class -1 with white means no class. Lower limits belong to their class (40, 25, 18.5, 16,
    // 0.1), upper ones end at four decimals: 39.9999 is class 1, while 39.99995 falls in the gap
    // below 40.
    struct Caso {
        double imc;
        int classe;
        quint32 colore;
    } casi[] = {
        {CalcolaIMC(70, 175), 4, 0xB2FF66},
        {40, 0, 0xFF007F},
        {39.9999, 1, 0xFF0000},
        {39.99995, -1, 0xFFFFFF}, // between two classes
        {29.99995, -1, 0xFFFFFF},
        {25, 3, 0xFFFF00},
        {18.5, 4, 0xB2FF66},
        {18.4999, 5, 0xFF9999},
        {16, 6, 0xC0C0C0},
        {0.1, 7, 0x808080},
        {0.05, -1, 0xFFFFFF},
        {0, -1, 0xFFFFFF},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(GetClasseIMC(c.imc), c.classe) << c.imc;
        EXPECT_EQ(GetColoreIMC(c.imc), c.colore) << c.imc;
    }
    // The class number is also the index into ClassiImc: 22.857 is class 4, and entry 4 is the
    // ideal weight.
    EXPECT_EQ(QStringView(ClassiImc[4].Classe), u"Regolare (peso ideale)");
    EXPECT_EQ(QStringView(ClassiImc[3].Intervallo), u"25 - 29.9");
}

TEST(Date, DifferencesAndParts)
{
    const QDate primo(2024, 3, 1);
    const QDate decimo = primo.addDays(10);
    EXPECT_EQ(CalcolaGiorniTraDate(primo, decimo), 10);
    EXPECT_EQ(CalcolaGiorniTraDate(decimo, primo), -10);
    const QDateTime mezzanotte(primo, QTime(0, 0));
    EXPECT_EQ(CalcolaGiorniTraDate(mezzanotte, QDateTime(decimo, QTime(0, 0))), 10);
    // A time of day on one side leaves a fraction: 0.
    EXPECT_EQ(CalcolaGiorniTraDate(mezzanotte, QDateTime(decimo, QTime(8, 30))), 0);
    // Equal times of day cancel out, so whole days remain.
    EXPECT_EQ(CalcolaGiorniTraDate(QDateTime(primo, QTime(8, 30)), QDateTime(decimo, QTime(8, 30))), 10);
    // Across the change to summer time a day is still a day.
    EXPECT_EQ(
        CalcolaGiorniTraDate(QDateTime(QDate(2024, 3, 30), QTime(0, 0)), QDateTime(QDate(2024, 4, 1), QTime(0, 0))), 2);

    // Only year and month count, not the day: (2021 - 2020) * 12 + 4 - 3 = 13, though the
    // thirteenth month is a day short.
    EXPECT_EQ(CalcolaMesiTraDate(QDate(2020, 3, 15), QDate(2021, 4, 14)), 13);
    EXPECT_EQ(CalcolaMesiTraDate(QDate(2024, 1, 31), QDate(2024, 2, 1)), 1);
    EXPECT_EQ(CalcolaMesiTraDate(QDate(2024, 5, 1), QDate(2024, 2, 28)), -3);
    // One day before the birthday, so the thirtieth year is not counted yet.
    EXPECT_EQ(CalcolaEta(QDate(1990, 6, 15), QDate(2020, 6, 14)), 29);

    // A year has 365 days and a month 30: 1000 - 2 * 365 = 270, nine months. So 364 days give 12
    // months and 4 days, not a year.
    struct Caso {
        int giorni, anni, mesi, resto;
    } casi[] = {{1000, 2, 9, 0}, {364, 0, 12, 4}, {365, 1, 0, 0}, {29, 0, 0, 29}, {0, 0, 0, 0}};
    for (const Caso &c : casi) {
        const AnniMesiGiorni r = ConvertiGiorniAnniMesiGiorni(c.giorni);
        EXPECT_EQ(r.anni, c.anni) << c.giorni;
        EXPECT_EQ(r.mesi, c.mesi) << c.giorni;
        EXPECT_EQ(r.giorni, c.resto) << c.giorni;
    }

    const QDateTime m(QDate(2024, 7, 9), QTime(13, 45, 59));
    EXPECT_EQ(GetAnno(m.date()), 2024);
    EXPECT_EQ(GetMese(m.date()), 7);
    EXPECT_EQ(GetGiorno(m.date()), 9);
    EXPECT_EQ(GetOra(m), 13);
    EXPECT_EQ(GetMinuti(m), 45);
    EXPECT_EQ(GetSecondi(m), 59);
}

// The readings are Italian whatever locale the program runs under.
class ConversioniSicure : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale is process-wide; going back to C keeps the US one from reaching later
    // tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ConversioniSicure, NumbersAndDatesNeverThrow)
{
    // The whole text must be a number that fits in int; a leading blank, a trailing letter or an
    // overflow gives 0.
    struct CasoIntero {
        QString testo;
        int valore;
    } interi[] = {{u"42"_qs, 42}, {u"-7"_qs, -7}, {u"+3"_qs, 3},          {u"12a"_qs, 0},  {QString(), 0},
                  {u"1,5"_qs, 0}, {u" 4"_qs, 0},  {u"99999999999"_qs, 0}, {u"0x1F"_qs, 0}, {u"-"_qs, 0}};
    for (const CasoIntero &c : interi)
        EXPECT_EQ(ConvertiStringaIntero(c.testo), c.valore) << c.testo.toStdString();
    for (const CasoIntero &c : interi) {
        // valore is 0 for unreadable texts as well, so a zero counts as valid only when the text
        // is "0".
        const bool valido = c.valore >= 0 && (c.valore > 0 || c.testo == u"0"_qs);
        EXPECT_EQ(ConvertiStringaInteroNonNegativo(c.testo), valido ? std::optional<int>(c.valore) : std::nullopt)
            << c.testo.toStdString();
    }
    EXPECT_EQ(ConvertiStringaInteroNonNegativo(u"0"_qs), 0);
    EXPECT_EQ(ConvertiStringaInteroNonNegativo(u"-0"_qs), std::nullopt);

    // Blanks around the number are accepted here, unlike for integers, but a point is refused,
    // even between thousands.
    struct CasoReale {
        QString testo;
        double valore;
    } reali[] = {{u"1,5"_qs, 1.5}, {u"-0,25"_qs, -0.25}, {u"12"_qs, 12}, {u" 3,5 "_qs, 3.5},
                 {u"1.5"_qs, 0},   {u"1.234,5"_qs, 0},   {u"abc"_qs, 0}, {QString(), 0}};
    for (const CasoReale &c : reali)
        EXPECT_DOUBLE_EQ(ConvertiStringaInFloat(c.testo), c.valore) << c.testo.toStdString();

    EXPECT_EQ(ConvertiStringaData(u"03/05/2024"_qs), QDate(2024, 5, 3));
    EXPECT_EQ(ConvertiStringaData(u"3/5/2024"_qs), QDate(2024, 5, 3));
    for (const QString &no : {u"31/02/2024"_qs, u"2024-05-03"_qs, u"05/03/24"_qs, QString(), u"3/5/2024x"_qs})
        EXPECT_TRUE(ConvertiStringaData(no).isNull()) << no.toStdString();
}

TEST_F(ConversioniSicure, PercentageOutcomeAndInitial)
{
    double v = -1;
    EXPECT_TRUE(CalcolaPercentuale(u"1"_qs, u"4"_qs, v));
    EXPECT_DOUBLE_EQ(v, 25);
    EXPECT_TRUE(CalcolaPercentuale(u"1,5"_qs, u"3"_qs, v));
    EXPECT_DOUBLE_EQ(v, 50);
    // Unlike ConvertiStringaInFloat, this reads a point as the decimal sign too: 4.10 / 4 * 100 =
    // 102.5.
    EXPECT_TRUE(CalcolaPercentuale(u"4.10"_qs, u"4,00"_qs, v));
    EXPECT_DOUBLE_EQ(v, 102.5);
    // Set back to -1 so that the loop can show that a failed call leaves the output untouched.
    v = -1;
    for (auto [n, d] : {std::pair{u""_qs, u"4"_qs},
                        {u"1"_qs, u""_qs},
                        {u"x"_qs, u"4"_qs},
                        {u"1"_qs, u"0"_qs},
                        {u"1"_qs, u"0,0"_qs},
                        {u"1.234,5"_qs, u"4"_qs},
                        {u"1.2.3"_qs, u"4"_qs}}) {
        EXPECT_FALSE(CalcolaPercentuale(n, d, v)) << n.toStdString() << "/" << d.toStdString();
        EXPECT_EQ(v, -1);
    }

    // "nella norma" gives 2 only as the whole text; with another word before it the code is 3.
    // Blanks alone count as empty.
    struct Caso {
        QString esito;
        int codice;
    } esiti[] = {{u"Normale"_qs, 2}, {u"nella norma"_qs, 2}, {u"Alterato"_qs, 1}, {u"extrasistoli nella norma"_qs, 3},
                 {u"   "_qs, 0},     {QString(), 0}};
    for (const Caso &c : esiti)
        EXPECT_EQ(ConvertiEsitoEsame(c.esito), c.codice) << c.esito.toStdString();

    EXPECT_EQ(FormattaMaiuscolaIniziale(u"rOSSI mario"_qs), u"Rossi mario"_qs);
    EXPECT_EQ(FormattaMaiuscolaIniziale(u"ÈLITE"_qs), u"Èlite"_qs); // only a to z change
    EXPECT_EQ(FormattaMaiuscolaIniziale(QString()), QString());
}
