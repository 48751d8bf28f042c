#include "core/base/date.h"
#include "core/identity/ricerche.h"
#include "core/services/codicefiscale.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// The places of a new archive, one copy for the whole suite.
class CodiceFiscaleLuoghi : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_t = std::make_unique<test::ArchivioDiTest>(); }
    static void TearDownTestSuite() { s_t.reset(); }
    static Database *db() { return &s_t->db(); }

    static std::unique_ptr<test::ArchivioDiTest> s_t;
};
std::unique_ptr<test::ArchivioDiTest> CodiceFiscaleLuoghi::s_t;

struct Caso {
    const char16_t *nome;
    const char16_t *cognome;
    const char16_t *sesso;
    QDate nascita;
    const char16_t *luogo;
    const char16_t *codiceAttuale;
    const char16_t *atteso;
    int avvisi;
};

TEST(CodiceFiscale, ComputesThePublishedRule)
{
    const QList<Caso> casi = {
        // Published examples.
        {u"Mario", u"Rossi", u"M", {1980, 1, 1}, u"H501", u"", u"RSSMRA80A01H501U", 0},
        {u"Mario", u"Rossi", u"M", {1985, 12, 10}, u"A562", u"", u"RSSMRA85T10A562S", 0},
        // A woman's day is the day plus 40; a small letter counts as the capital.
        {u"Maria", u"Rossi", u"F", {1980, 1, 1}, u"H501", u"", u"RSSMRA80A41H501Y", 0},
        {u"Ea", u"Fo", u"f", {1990, 3, 5}, u"Z404", u"", u"FOXEAX90C45Z404K", 0},
        // Four or more consonants: the first, third and fourth.
        {u"Gianfranco", u"Bianchi", u"M", {1975, 5, 5}, u"F205", u"", u"BNCGFR75E05F205R", 0},
        // Accents folded, apostrophes and blanks dropped (Niccolò has four consonants).
        {u"Niccolò", u"D'Amico", u"M", {2002, 7, 31}, u"F839", u"", u"DMCNCL02L31F839H", 0},
        {u"nicco lo", u"d' àmico", u"male", {2002, 7, 31}, u"F839", u"", u"DMCNCL02L31F839H", 0},
        // Missing data: asterisks and their warning bits.
        {u"Mario", u"Rossi", u"M", {}, u"H501", u"", u"RSSMRA*****H501A", AvvisoSenzaDataNascita},
        {u"Mario", u"Rossi", u"M", DataZero(), u"H501", u"", u"RSSMRA*****H501A", AvvisoSenzaDataNascita},
        {u"Mario", u"Rossi", u"", {1980, 1, 1}, u"H501", u"", u"RSSMRA80A**H501U", AvvisoSenzaSesso},
        {u"Mario", u"Rossi", u"X", {1980, 1, 1}, u"H501", u"", u"RSSMRA80A**H501U", 0},
        {u"Mario", u"Rossi", u"M", {1980, 1, 1}, u"", u"", u"RSSMRA80A01****A", AvvisoSenzaLuogo},
        {u"Mario", u"Rossi", u"M", {1980, 1, 1}, u"  ", u"RSSMRA80A01****A", u"RSSMRA80A01****A", AvvisoSenzaLuogo},
        {u"", u"", u"", {}, u"", u"", u"XXXXXX*********", AvvisoSenzaDataNascita | AvvisoSenzaLuogo | AvvisoSenzaSesso},
        // Without a place code the current code's place part is kept.
        {u"Mario", u"Rossi", u"M", {1980, 1, 1}, u"", u"XXXXXX00A00H501X", u"RSSMRA80A01H501U", 0},
        {u"Mario", u"Rossi", u"M", {1980, 1, 1}, u"", u"RSSMRA80A01", u"RSSMRA80A01****A", AvvisoSenzaLuogo},
    };
    for (const Caso &c : casi) {
        const CodiceFiscaleCalcolato r = CalcolaCodiceFiscale(
            QString::fromUtf16(c.nome), QString::fromUtf16(c.cognome), QString::fromUtf16(c.sesso),
            QString::fromUtf16(c.codiceAttuale), c.nascita, QString::fromUtf16(c.luogo));
        QString atteso = QString::fromUtf16(c.atteso);
        if (atteso.size() == 15)
            atteso += CarattereControlloCodiceFiscale(atteso);
        EXPECT_EQ(r.codice, atteso) << QString::fromUtf16(c.nome).toStdString();
        EXPECT_EQ(r.avvisi, c.avvisi) << QString::fromUtf16(c.nome).toStdString();
    }
}

TEST(CodiceFiscale, DecodesDateSexAndOmocodia)
{
    test::ArchivioDiTest t;
    Database *db = &t.db();

    DatiCodiceFiscale d = DecodificaCodiceFiscale(u"RSSMRA80A01H501U"_qs, db);
    EXPECT_TRUE(d.valido);
    EXPECT_EQ(d.dataNascita, QDate(1980, 1, 1));
    EXPECT_EQ(d.sesso, u"M"_qs);
    EXPECT_EQ(d.luogo.comune, u"ROMA"_qs);
    EXPECT_EQ(d.luogo.provincia, u"RM"_qs);
    EXPECT_TRUE(d.luogo.nazione.isEmpty());

    // Day 45 is a woman born on the 5th; a Z code is a country.
    d = DecodificaCodiceFiscale(u"FOXEAX90C45Z404K"_qs, db);
    EXPECT_EQ(d.dataNascita, QDate(1990, 3, 5));
    EXPECT_EQ(d.sesso, u"F"_qs);
    EXPECT_EQ(d.luogo.nazione, u"STATI UNITI D'AMERICA"_qs);
    EXPECT_TRUE(d.luogo.comune.isEmpty());

    // Omocodia: L M N P Q R S T U V are the digits 0 to 9; the month letter and the
    // place letter stay, also when they are among those letters (July L, Torino L219).
    d = DecodificaCodiceFiscale(u"RSSMRA80A01H5L1F"_qs, db);
    EXPECT_EQ(d.codiceLuogo, u"H501"_qs);
    EXPECT_EQ(d.luogo.comune, u"ROMA"_qs);
    EXPECT_EQ(DecodificaCodiceFiscale(u"RSSMRA80A01H5M1G"_qs, db).codiceLuogo, u"H511"_qs);
    d = DecodificaCodiceFiscale(u"RSSMRAULLLMLNMVP"_qs, db);
    EXPECT_TRUE(d.valido);
    EXPECT_EQ(d.dataNascita, QDate(1980, 7, 1));
    EXPECT_EQ(d.codiceLuogo, u"L219"_qs);
    d = DecodificaCodiceFiscale(u"rssmraulalmhrlmd"_qs, db);
    EXPECT_TRUE(d.valido);
    EXPECT_EQ(d.dataNascita, QDate(1980, 1, 1));
    EXPECT_EQ(d.codiceLuogo, u"H501"_qs);
    EXPECT_EQ(d.luogo.provincia, u"RM"_qs);

    // Two digits up to this year's are this century.
    const int anno = QDate::currentDate().year();
    const QString aa = QString::number(anno % 100).rightJustified(2, u'0');
    const QString dopo = QString::number((anno + 1) % 100).rightJustified(2, u'0');
    EXPECT_EQ(DecodificaCodiceFiscale(u"RSSMRA"_qs + aa + u"A01H501X"_qs, db).dataNascita.year(), anno);
    EXPECT_EQ(DecodificaCodiceFiscale(u"RSSMRA"_qs + dopo + u"A01H501X"_qs, db).dataNascita.year(),
              (anno + 1) % 100 + 1900);

    // An unknown place still gives the date.
    d = DecodificaCodiceFiscale(u"RSSMRA80A01Z999X"_qs, db);
    EXPECT_TRUE(d.valido);
    EXPECT_FALSE(d.luogo.trovato);
}

TEST(CodiceFiscale, BadCodesGiveNoDate)
{
    for (const QString &codice :
         {u""_qs, u"RSSMRA80A01H501"_qs, u"RSSMRA80F01H501U"_qs, u"RSSMRA80I01H501U"_qs, u"RSSMRA8XA01H501U"_qs,
          u"RSSMRA80B30H501U"_qs, u"RSSMRA80A00H501U"_qs, u"RSSMRA80A72H501U"_qs, u"RSSMRA******H501"_qs}) {
        const DatiCodiceFiscale d = DecodificaCodiceFiscale(codice, nullptr);
        EXPECT_FALSE(d.valido) << codice.toStdString();
        EXPECT_FALSE(d.dataNascita.isValid()) << codice.toStdString();
        EXPECT_TRUE(d.sesso.isEmpty()) << codice.toStdString();
    }
}

TEST_F(CodiceFiscaleLuoghi, FixtureHoldsTheCurrentPlaces)
{
    test::ArchivioDiTest &t = *s_t;
    EXPECT_EQ(t.Conta(u"COMUNI"_qs), 7901);
    // The list's 224 countries with a cadastral code and SERBIA, which step 1.1.4 adds
    // beside the list's SERBIA E MONTENEGRO of the same code.
    EXPECT_EQ(t.Conta(u"NAZIONI"_qs), 225);
    EXPECT_EQ(t.Conta(u"PROVINCE"_qs), 115); // FO and PS gave their codes to FC and PU
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(DISTINCT COD_BEL) FROM COMUNI"_qs).toInt(), 7901);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM COMUNI C LEFT JOIN PROVINCE P ON P.COD_PRV = C.COD_PRV"
                        " WHERE P.COD_PRV IS NULL"_qs)
                  .toInt(),
              0);
    EXPECT_EQ(
        t.Scalare(u"SELECT COD_IST || '|' || CAP || '|' || COD_REG FROM COMUNI WHERE COD_BEL = 'H501'"_qs).toString(),
        u"0058091|00118|12"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ || '|' || SIGLA || '|' || EUR_EXT FROM NAZIONI WHERE COD_BEL = 'Z112'"_qs)
                  .toString(),
              u"GERMANIA|DE|E"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM COMUNI WHERE COD_BEL = 'C933'"_qs).toString(), u"COMO"_qs);

    // Names in force twice (CASTRO, LIVO, ...) make the exactly-one lookups find nothing.
    EXPECT_TRUE(GetProvinciaCapComune(u"ROMA"_qs, db()).trovato);
    EXPECT_FALSE(GetProvinciaCapComune(u"CASTRO"_qs, db()).trovato);
    EXPECT_TRUE(GetCodiceIstatComune(u"LIVO"_qs, db()).isEmpty());
    EXPECT_EQ(GetComuneDaCodiceCatastale(u"H501"_qs, db()).comune, u"ROMA"_qs);
    EXPECT_EQ(GetNazioneDaCodiceCatastale(u"Z404"_qs, db()), u"STATI UNITI D'AMERICA"_qs);
}

TEST_F(CodiceFiscaleLuoghi, SecondRowForANameHidesIt)
{
    test::ArchivioDiTest t;
    EXPECT_EQ(GetCodiceIstatComune(u"CORNATE D'ADDA"_qs, &t.db()), u"0108053"_qs);
    t.Esegui(u"INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG)"
             " VALUES (999, 1, '0999001', '00000', 'CORNATE D''ADDA', 'Q999', '03')"_qs);
    EXPECT_TRUE(GetCodiceIstatComune(u"CORNATE D'ADDA"_qs, &t.db()).isEmpty());
    EXPECT_FALSE(GetProvinciaCapComune(u"CORNATE D'ADDA"_qs, &t.db()).trovato);
}

TEST_F(CodiceFiscaleLuoghi, BirthPlaceFromCadastralCode)
{
    LuogoNascita l = GetLuogoNascitaDaCodice(u"F205"_qs, db());
    EXPECT_TRUE(l.trovato);
    EXPECT_EQ(l.comune, u"MILANO"_qs);
    EXPECT_EQ(l.provincia, u"MI"_qs);
    EXPECT_TRUE(l.cittadinanza.isEmpty());
    l = GetLuogoNascitaDaCodice(u"Z110"_qs, db());
    EXPECT_TRUE(l.trovato);
    EXPECT_EQ(l.nazione, u"FRANCIA"_qs);
    // The country's citizenship comes with it.
    test::ArchivioDiTest t;
    t.Esegui(u"UPDATE NAZIONI SET DES_CIT = 'FRANCESE' WHERE COD_BEL = 'Z110'"_qs);
    l = GetLuogoNascitaDaCodice(u"Z110"_qs, &t.db());
    EXPECT_EQ(l.nazione + u'|' + l.cittadinanza, u"FRANCIA|FRANCESE"_qs);
    EXPECT_FALSE(GetLuogoNascitaDaCodice(u"Z999"_qs, db()).trovato);
    EXPECT_TRUE(GetLuogoNascitaDaCodice(u"Z999"_qs, db()).errore.isEmpty());
    EXPECT_TRUE(GetLuogoNascitaDaCodice(u"H501"_qs, nullptr).Illeggibile()); // no data module
}

// A place table that cannot be read is told apart from a code that is not in it.
TEST(CodiceFiscale, UnreadablePlaceIsNotAnUnknownCode)
{
    test::ArchivioDiTest t;
    // Unknown: both tables read, no row.
    DatiCodiceFiscale d = DecodificaCodiceFiscale(u"RSSMRA80A01Z999X"_qs, &t.db());
    EXPECT_TRUE(d.valido);
    EXPECT_FALSE(d.luogo.trovato);
    EXPECT_FALSE(d.luogo.Illeggibile());

    // The countries are read after the municipalities: both reads are covered.
    t.Esegui(u"DROP TABLE NAZIONI"_qs);
    d = DecodificaCodiceFiscale(u"FOXEAX90C45Z404K"_qs, &t.db());
    EXPECT_TRUE(d.valido);
    EXPECT_FALSE(d.luogo.trovato);
    EXPECT_TRUE(d.luogo.Illeggibile());
    EXPECT_TRUE(d.luogo.errore.contains(u"NAZIONI"_qs)) << d.luogo.errore.toStdString();
    EXPECT_TRUE(d.luogo.nazione.isEmpty());
    t.db().Close();
    d = DecodificaCodiceFiscale(u"RSSMRA80A01H501U"_qs, &t.db());
    EXPECT_EQ(d.dataNascita, QDate(1980, 1, 1)); // the date does not need the tables
    EXPECT_TRUE(d.luogo.Illeggibile());
    EXPECT_TRUE(d.luogo.comune.isEmpty());
}

// Generated people: computing and then decoding gives the date, sex and place back,
// also after omocodia letters replace some digits.
TEST_F(CodiceFiscaleLuoghi, RoundTripOverGeneratedPeople)
{
    struct Luogo {
        QString codice, comune, provincia, nazione;
    };
    QList<Luogo> luoghi;
    const fb::ResultSet comuni = db()->Seleziona(u"SELECT C.COD_BEL, C.DESCRIZ, P.SIGLA FROM COMUNI C"
                                                 " INNER JOIN PROVINCE P ON P.COD_PRV = C.COD_PRV"_qs);
    for (int i = 0; i < comuni.ContaRighe(); ++i)
        luoghi.append(
            {comuni.valore(i, 0).toString(), comuni.valore(i, 1).toString(), comuni.valore(i, 2).toString(), {}});
    const qsizetype italiani = luoghi.size();
    // A code that two countries share (Z157) decodes to one of them: such codes are left out.
    const fb::ResultSet nazioni = db()->Seleziona(
        u"SELECT N.COD_BEL, N.DESCRIZ FROM NAZIONI N"
        " WHERE (SELECT COUNT(*) FROM NAZIONI M WHERE M.COD_BEL = N.COD_BEL) = 1"_qs);
    for (int i = 0; i < nazioni.ContaRighe(); ++i)
        luoghi.append({nazioni.valore(i, 0).toString(), {}, {}, nazioni.valore(i, 1).toString()});
    ASSERT_GT(italiani, 7000);
    ASSERT_GT(luoghi.size() - italiani, 200);

    const QStringList nomi = {u"Mario"_qs,  u"Niccolò"_qs,    u"Zoe"_qs,        u"Ugo"_qs,  u"Bo"_qs,
                              u"Ai"_qs,     u"Gianfranco"_qs, u"Anna Maria"_qs, u"José"_qs, u"Ève"_qs,
                              u"Nguyễn"_qs, u"Lu"_qs,         u"Pierpaolo"_qs};
    const QStringList cognomi = {u"Rossi"_qs,  u"D'Amico"_qs, u"Fo"_qs,         u"Dell'Olio"_qs,
                                 u"Lì"_qs,     u"O"_qs,       u"De Santis"_qs,  u"Çelik"_qs,
                                 u"Müller"_qs, u"Xu"_qs,      u"Sant'Angelo"_qs};
    const QString omocodia = u"LMNPQRSTUV"_qs;
    const int posizioni[] = {6, 7, 9, 10, 12, 13, 14};
    std::mt19937 gen(20101);
    const QDate primo(QDate::currentDate().year() - 99, 1, 1);
    const qint64 giorni = primo.daysTo(QDate(2010, 12, 31));
    std::uniform_int_distribution<qint64> giorno(0, giorni);
    std::uniform_int_distribution<int> caso(0, 1 << 20);

    int esteri = 0;
    for (int i = 0; i < 3000; ++i) {
        const QDate nascita = primo.addDays(giorno(gen));
        const bool donna = caso(gen) % 2;
        // One in four abroad.
        const Luogo &l = caso(gen) % 4 == 0 ? luoghi.at(italiani + caso(gen) % (luoghi.size() - italiani))
                                            : luoghi.at(caso(gen) % italiani);
        esteri += l.comune.isEmpty();
        const CodiceFiscaleCalcolato cf = CalcolaCodiceFiscale(nomi.at(caso(gen) % nomi.size()),
                                                               cognomi.at(caso(gen) % cognomi.size()),
                                                               donna ? u"F"_qs : u"m"_qs, {}, nascita, l.codice);
        ASSERT_EQ(cf.avvisi, 0);
        ASSERT_EQ(cf.codice.size(), 16) << cf.codice.toStdString();

        QString omocodico = cf.codice;
        for (int p : posizioni) {
            if (caso(gen) % 3 == 0)
                omocodico[p] = omocodia.at(omocodico.at(p).unicode() - u'0');
        }
        omocodico[15] = CarattereControlloCodiceFiscale(omocodico);

        for (const QString &codice : {cf.codice, omocodico}) {
            const DatiCodiceFiscale d = DecodificaCodiceFiscale(codice, db());
            ASSERT_TRUE(d.valido) << codice.toStdString();
            EXPECT_EQ(d.dataNascita, nascita) << codice.toStdString();
            EXPECT_EQ(d.sesso, donna ? u"F"_qs : u"M"_qs) << codice.toStdString();
            EXPECT_EQ(d.codiceLuogo, l.codice) << codice.toStdString();
            EXPECT_EQ(d.luogo.comune, l.comune) << codice.toStdString();
            EXPECT_EQ(d.luogo.provincia, l.provincia) << codice.toStdString();
            EXPECT_EQ(d.luogo.nazione, l.nazione) << codice.toStdString();
        }
    }
    EXPECT_GT(esteri, 500);
}

} // namespace
