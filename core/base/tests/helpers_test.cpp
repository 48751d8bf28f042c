/*
 * Tests the small base helpers: messages, SQL and XML text, dates, letters, the Cp1252 encoding
 * and name=value lists. Most tests compare a function's result with a literal, often through a
 * local table of cases. Two of them change state shared by the whole process, the registered
 * notifier and the TZ variable, and put it back at the end so that later tests do not depend on
 * the order of execution.
 */
#include "core/base/cp1252.h"
#include "core/base/date.h"
#include "core/base/lettere.h"
#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/testoriga.h"
#include "core/base/testosql.h"
#include "core/base/testoxml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace vorkan::core;

namespace {

// Keeps the last message and answers with the kind given.
struct UltimoMessaggio : Notificatore {
    // Set before the call under test; it plays the button the user would have pressed.
    int risposta = mbNessuno;
    QString testo, dettagli;
    QList<int> pulsanti;
    // Starts with a kind that none of the checks expects, so a message that never arrives cannot
    // pass for the right one.
    TipoMessaggio tipo = TipoMessaggio::Sistema;
    // Each call overwrites the previous one, so the fields have to be checked before the next
    // message. The final bool is not recorded.
    int MostraMessaggio(const QString &m, const QList<int> &p, TipoMessaggio t, const QString &d, bool) override
    {
        testo = m;
        pulsanti = p;
        tipo = t;
        dettagli = d;
        return risposta;
    }
};

} // namespace

TEST(Messaggi, InformaErroreEChiediGoThroughTheNotifier)
{
    UltimoMessaggio n;
    // The notifier is a local object registered by address, so it must be deregistered before the
    // test returns.
    RegistraNotificatore(&n);
    Informa(u"Fatto."_qs, u"righe: 3"_qs);
    EXPECT_EQ(n.tipo, TipoMessaggio::Informazioni);
    EXPECT_EQ(n.pulsanti, QList<int>{mbOk});
    EXPECT_EQ(n.dettagli, u"righe: 3"_qs);
    Errore(u"Errore."_qs);
    EXPECT_EQ(n.tipo, TipoMessaggio::Errore);
    EXPECT_EQ(n.testo, u"Errore."_qs);
    n.risposta = mbSi;
    // Chiedi turns the button into a bool: mbSi gives true, while mbNo and mbNessuno give false.
    // Without a list it offers mbSi, then mbNo.
    EXPECT_TRUE(Chiedi(u"Procedo?"_qs));
    EXPECT_EQ(n.pulsanti, (QList<int>{mbSi, mbNo}));
    EXPECT_EQ(n.tipo, TipoMessaggio::Domanda);
    n.risposta = mbNo;
    EXPECT_FALSE(Chiedi(u"Procedo?"_qs, {mbNo, mbSi}));
    // The buttons arrive in the caller's order, so swapping them changes what is offered first but
    // not the meaning of the answer.
    EXPECT_EQ(n.pulsanti, (QList<int>{mbNo, mbSi}));
    // A dialog closed without a button is no "Sì".
    n.risposta = mbNessuno;
    EXPECT_FALSE(Chiedi(u"Procedo?"_qs));
    // Without this the registration would keep pointing at n after its lifetime has ended.
    RegistraNotificatore(nullptr);
}

TEST(AccodaAnd, JoinsTermsWithAnd)
{
    QString t;
    // The target is empty, so the term goes in without a joiner. Callers can therefore append in a
    // loop without treating the first term apart.
    AccodaAnd(t, u" A = 1"_qs);
    EXPECT_EQ(t, u" A = 1"_qs);
    AccodaAnd(t, u" B = 2"_qs);
    // The loaders' leading blank makes two blanks after AND.
    EXPECT_EQ(t, u" A = 1 AND  B = 2"_qs);
    QString o;
    AccodaOr(o, u"X"_qs);
    AccodaOr(o, u"Y"_qs);
    EXPECT_EQ(o, u"X OR Y"_qs);
}

TEST(FormattaData, FormatsAndZeroDate)
{
    // Day and month differ, so a swap would show, and both have one digit, so the padding shows as
    // well: dd gives 05 and d gives 5.
    const QDate d(2024, 3, 5);
    EXPECT_EQ(FormattaData(u"mm/dd/yyyy"_qs, false, d), u"03/05/2024"_qs);
    EXPECT_EQ(FormattaData(u"dd/mm/yyyy"_qs, false, d), u"05/03/2024"_qs);
    EXPECT_EQ(FormattaData(u"yyyy"_qs, false, d), u"2024"_qs);
    EXPECT_EQ(FormattaData(u"ddmmyyyy"_qs, false, d), u"05032024"_qs);
    EXPECT_EQ(FormattaData(u"d mmmm yyyy"_qs, false, d), u"5 marzo 2024"_qs);
    // The flag decides what an absent date becomes: blank when true, 12/30/1899 when false.
    // DataZero() counts as absent too, so with the flag set it is also blank.
    EXPECT_EQ(FormattaData(u"mm/dd/yyyy"_qs, true, QDate()), QString());
    EXPECT_EQ(FormattaData(u"mm/dd/yyyy"_qs, false, QDate()), u"12/30/1899"_qs);
    EXPECT_EQ(FormattaData(u"mm/dd/yyyy"_qs, true, DataZero()), QString());
    EXPECT_EQ(FormattaOraMillisecondi(QTime(9, 5, 7, 42)), u"09:05:07:042"_qs);
    // Minutes are nn, because mm is already the month.
    EXPECT_EQ(FormattaDataOra(u"dd/mm/yyyy hh:nn"_qs, false, QDateTime(d, QTime(14, 30))), u"05/03/2024 14:30"_qs);
}

TEST(FissaFusoOrarioDiSistema, NamesTheSystemZoneOnlyWhenTzIsUnset)
{
    const char *prima = std::getenv("TZ");
    // The value is copied because setenv and unsetenv may invalidate the pointer from getenv. The
    // optional keeps an unset TZ apart from an empty one, which have to be restored differently.
    const std::optional<std::string> salvato = prima ? std::optional<std::string>(prima) : std::nullopt;
    const struct {
        const char *tz; // nullptr: unset
        const char *atteso;
    } casi[] = {{nullptr, ":/etc/localtime"}, {"Europe/Rome", "Europe/Rome"}, {"", ""}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tz ? c.tz : "(unset)");
        if (c.tz)
            ::setenv("TZ", c.tz, 1);
        else
            ::unsetenv("TZ");
        // Fills in TZ only if it is missing: a zone already named stays, and an empty value counts
        // as set and stays empty.
        FissaFusoOrarioDiSistema();
        ASSERT_NE(std::getenv("TZ"), nullptr);
        EXPECT_STREQ(std::getenv("TZ"), c.atteso);
    }
    if (salvato)
        ::setenv("TZ", salvato->c_str(), 1);
    else
        ::unsetenv("TZ");
}

TEST(CalcolaAnniTraDate, WholeYears)
{
    // The year difference drops by one until the birthday is reached: 2020 - 1990 = 30, but 29 on
    // 14 June. A birthday of 29 February counts as reached on 1 March in a common year, so 28
    // February 2021 still gives 40. A reference before the birth gives 0, not a negative age.
    struct Caso {
        QDate nascita, riferimento;
        int anni;
    } casi[] = {
        {QDate(1980, 2, 29), QDate(2021, 2, 28), 40},
        {QDate(1980, 2, 29), QDate(2021, 3, 1), 41},
        {QDate(1990, 6, 15), QDate(2020, 6, 14), 29},
        {QDate(1990, 6, 15), QDate(2020, 6, 15), 30},
        {QDate(1990, 6, 15), QDate(2020, 5, 31), 29},
        {QDate(2020, 1, 1), QDate(2020, 12, 31), 0}, // same year
        {QDate(2021, 1, 1), QDate(2020, 12, 31), 0}, // later year
        {QDate(), QDate(2020, 1, 1), 0},             // no birth date
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CalcolaAnniTraDate(c.nascita, c.riferimento), c.anni) << c.nascita.toString().toStdString();
    // An invalid reference date stands for today, whereas an invalid birth date gives 0.
    EXPECT_EQ(CalcolaAnniTraDate(QDate::currentDate().addYears(-30), QDate()), 30);
}

TEST(Lettere, TestsAndNormalisation)
{
    // Just the first character counts, as the lower-case rest of "Abc" shows.
    EXPECT_TRUE(IsLetteraMaiuscola(u"Abc"_qs));
    EXPECT_FALSE(IsLetteraMaiuscola(u"abc"_qs));
    EXPECT_FALSE(IsLetteraMaiuscola(QString()));
    EXPECT_TRUE(IsVocale(u"E"_qs));
    EXPECT_FALSE(IsVocale(u"e"_qs));
    EXPECT_FALSE(IsVocale(u"B"_qs));
    EXPECT_TRUE(IsConsonante(u"B"_qs));
    EXPECT_FALSE(IsConsonante(u"A"_qs));
    // IsConsonante is not the negation of IsVocale: for a digit or an empty string both notions
    // fail, so neither test can replace the other.
    EXPECT_FALSE(IsConsonante(u"1"_qs));
    EXPECT_FALSE(IsConsonante(QString()));
    // Surname with an apostrophe and an accented final vowel.
    EXPECT_EQ(NormalizzaLettere(u"D'ANNUNZIÒ"_qs), u"DANNUNZIO"_qs);
    // Accented letters of either case become plain capitals, so à and À both give A.
    EXPECT_EQ(NormalizzaLettere(u"ÀÅàåÇçÈËèëÌÏìïÑñÒÖòöÙÜùüÝýÿ"_qs), u"AAAACCEEEEIIIINNOOOOUUUUYYY"_qs);
    // Plain lower-case letters are dropped, not raised, as are blanks and digits: "De Rossi 2"
    // leaves D and R. A caller that wants the whole name has to convert it to upper case first.
    EXPECT_EQ(NormalizzaLettere(u"De Rossi 2"_qs), u"DR"_qs);
    // These three sit among the accented letters in the code chart but have no base letter here,
    // so they vanish.
    EXPECT_EQ(NormalizzaLettere(u"×Ø÷"_qs), QString());
}

TEST(Cp1252, RoundTrip)
{
    // The euro sign, curly quotes, dash and ellipsis lie in 0x80 to 0x9F, where Latin-1 has
    // control codes; a Latin-1 conversion would lose them.
    const QString testo = u"€ àèìòù “citazione” – …"_qs;
    const QByteArray b = CodificaCp1252(testo);
    EXPECT_EQ(b.at(0), char(0x80));
    EXPECT_EQ(DecodificaCp1252(b), testo);
    // A character outside the code page becomes a question mark, so the round trip holds just for
    // text the code page can express.
    EXPECT_EQ(CodificaCp1252(u"Ω"_qs), QByteArray("?"));
}

TEST(ListaValori, NameValueLines)
{
    // A line is split at its first equals sign, so "NOTE=a=b" has the value "a=b". Names are found
    // regardless of case.
    ListaValori l = ListaValori::DaRighe({u"NOME=Rossi"_qs, u"NOTE=a=b"_qs, u"VUOTO="_qs});
    EXPECT_EQ(l.Valore(u"nome"_qs), u"Rossi"_qs);
    EXPECT_EQ(l.Valore(u"NOTE"_qs), u"a=b"_qs);
    // An empty value and a missing name both read as an empty string; Contiene tells them apart.
    EXPECT_TRUE(l.Contiene(u"VUOTO"_qs));
    EXPECT_EQ(l.Valore(u"ASSENTE"_qs), QString());
    l.ImpostaValore(u"NOME"_qs, u"Bianchi"_qs);
    l.ImpostaValore(u"NUOVO"_qs, u"1"_qs);
    // An existing name is replaced in place and a new one is added at the end, so the order of the
    // lines is kept.
    EXPECT_EQ(l.Righe(), QStringList({u"NOME=Bianchi"_qs, u"NOTE=a=b"_qs, u"VUOTO="_qs, u"NUOVO=1"_qs}));
}

TEST(QuotaTesto, DoublesQuotes) { EXPECT_EQ(QuotaTesto(u"L'Aquila"_qs), u"'L''Aquila'"_qs); }

TEST(TestoXml, DropsWhatXml10DoesNotAllowAndKeepsTheRest)
{
    // Tab, CR and LF stay, being the control characters below U+0020 that XML 1.0 admits. The
    // explicit length 3 carries the null inside "a\0b", which would otherwise end the string. A
    // complete surrogate pair, such as the emoji, is kept; the two halves separated by a "b" are
    // each dropped.
    const struct {
        QString testo, atteso;
    } casi[] = {
        {u"Rossi\tMario\r\nvia Roma"_qs, u"Rossi\tMario\r\nvia Roma"_qs},
        {u"Ros\u0001si\u001F"_qs, u"Rossi"_qs},
        {QString::fromUtf16(u"a\0b", 3), u"ab"_qs},
        {u"x\uFFFEy\uFFFF"_qs, u"xy"_qs},
        {u"città \U0001F600"_qs, u"città \U0001F600"_qs},
        {u"a"_qs + QChar(0xD83D) + u"b"_qs + QChar(0xDE00), u"ab"_qs},
        {QString(), QString()},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(SenzaCaratteriNonXml(c.testo), c.atteso) << c.testo.toStdString();
        // The two functions must agree: the check is true exactly when the cleaning would change
        // the text.
        EXPECT_EQ(HaCaratteriNonXml(c.testo), c.testo != c.atteso) << c.testo.toStdString();
    }
}

TEST(SuUnaRiga, EveryBreakOrControlCharacterIsOneBlank)
{
    const struct {
        QString testo, atteso;
    } casi[] = {
        {u"ROSSI\r\n0123000999"_qs, u"ROSSI 0123000999"_qs},
        {u"a\rb\nc\td"_qs, u"a b c d"_qs},
        {u"a\n\nb"_qs, u"a  b"_qs},
        {u"A\u001BB\u0000C"_qs, u"A B C"_qs},
        {u"x\u0085y\u2028z\u2029"_qs, u"x y z "_qs},
        {u"Città; L'Aquila = 3"_qs, u"Città; L'Aquila = 3"_qs},
        {QString(), QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(SuUnaRiga(c.testo), c.atteso) << c.testo.toStdString();
}
