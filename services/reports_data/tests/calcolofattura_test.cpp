#include "services/reports_data/calcolofattura.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services::reports;
using core::Money;

namespace {

Money Importo(const char *testo)
{
    Money m;
    EXPECT_TRUE(Money::Parse(QString::fromLatin1(testo), m)) << testo;
    return m;
}

} // namespace

TEST(CalcolaFattura, AmountsOfEveryOutput)
{
    struct Caso {
        const char *nome;
        QList<RigaCalcoloFattura> righe;
        ImpostazioniCalcoloFattura impostazioni;
        const char *contributo, *iva, *ritenuta, *bollo, *totale, *netto;
        QList<RiepilogoAliquota> riepiloghi; // rate, lines, contribution, taxable, VAT, Natura
    };
    const ImpostazioniCalcoloFattura nulla;
    const ImpostazioniCalcoloFattura cassaERitenuta{true, u"4"_qs, true, false};
    const ImpostazioniCalcoloFattura senzaBollo{false, {}, false, true};
    const Caso casi[] = {
        {"pension fund 4 % and withholding",
         {{Importo("100"), 22}, {Importo("50"), 0}},
         cassaERitenuta,
         "6",
         "22.88",
         "30",
         "0",
         "178.88",
         "148.88",
         {{22, Importo("100"), Importo("4"), Importo("104"), Importo("22.88"), {}},
          {0, Importo("50"), Importo("2"), Importo("52"), Importo("0"), u"N4"_qs}}},
        {"22 % first, exempt second, as the lines come",
         {{Importo("10"), 22}, {Importo("5"), 0}, {Importo("1"), 22}},
         nulla,
         "0",
         "2.42",
         "0",
         "0",
         "18.42",
         "18.42",
         {{22, Importo("11"), Importo("0"), Importo("11"), Importo("2.42"), {}},
          {0, Importo("5"), Importo("0"), Importo("5"), Importo("0"), u"N4"_qs}}},
        {"contribution rounded to cents per rate",
         {{Importo("13.33"), 22}},
         {true, u"4"_qs, false, false},
         "0.53",
         "3.05",
         "0",
         "0",
         "16.91",
         "16.91",
         {{22, Importo("13.33"), Importo("0.53"), Importo("13.86"), Importo("3.05"), {}}}},
        {"pension fund at a decimal percentage",
         {{Importo("100"), 22}},
         {true, u"4,5"_qs, false, false},
         "4.5",
         "22.99",
         "0",
         "0",
         "127.49",
         "127.49",
         {{22, Importo("100"), Importo("4.5"), Importo("104.5"), Importo("22.99"), {}}}},
        {"VAT rounded to cents per rate",
         {{Importo("10.05"), 22}, {Importo("0.05"), 10}, {Importo("0.02"), 10}},
         nulla,
         "0",
         "2.22",
         "0",
         "0",
         "12.34",
         "12.34",
         {{22, Importo("10.05"), Importo("0"), Importo("10.05"), Importo("2.21"), {}},
          {10, Importo("0.07"), Importo("0"), Importo("0.07"), Importo("0.01"), {}}}},
        {"exempt lines at the threshold owe no duty",
         {{Importo("77.47"), 0}, {Importo("500"), 22}},
         nulla,
         "0",
         "110",
         "0",
         "0",
         "687.47",
         "687.47",
         {{0, Importo("77.47"), Importo("0"), Importo("77.47"), Importo("0"), u"N4"_qs},
          {22, Importo("500"), Importo("0"), Importo("500"), Importo("110"), {}}}},
        {"exempt lines above the threshold owe the duty",
         {{Importo("40"), 0}, {Importo("37.48"), 0}},
         nulla,
         "0",
         "0",
         "0",
         "2",
         "77.48",
         "79.48",
         {{0, Importo("77.48"), Importo("0"), Importo("77.48"), Importo("0"), u"N4"_qs}}},
        {"no duty under the switch",
         {{Importo("100"), 0}},
         senzaBollo,
         "0",
         "0",
         "0",
         "0",
         "100",
         "100",
         {{0, Importo("100"), Importo("0"), Importo("100"), Importo("0"), u"N4"_qs}}},
        {"no duty when every line bears VAT",
         {{Importo("1000"), 22}},
         nulla,
         "0",
         "220",
         "0",
         "0",
         "1220",
         "1220",
         {{22, Importo("1000"), Importo("0"), Importo("1000"), Importo("220"), {}}}},
        {"no lines", {}, cassaERitenuta, "0", "0", "0", "0", "0", "0", {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CalcoloFattura calcolo;
        QString errore;
        ASSERT_TRUE(CalcolaFattura(c.righe, c.impostazioni, calcolo, errore)) << errore.toStdString();
        EXPECT_EQ(calcolo.contributoCassa, Importo(c.contributo));
        EXPECT_EQ(calcolo.iva, Importo(c.iva));
        EXPECT_EQ(calcolo.ritenuta, Importo(c.ritenuta));
        EXPECT_EQ(calcolo.bollo, Importo(c.bollo));
        EXPECT_EQ(calcolo.totaleDocumento, Importo(c.totale));
        EXPECT_EQ(calcolo.nettoAPagare, Importo(c.netto));
        ASSERT_EQ(calcolo.riepiloghi.size(), c.riepiloghi.size());
        for (qsizetype i = 0; i < c.riepiloghi.size(); ++i) {
            const RiepilogoAliquota &a = calcolo.riepiloghi[i], &e = c.riepiloghi[i];
            EXPECT_EQ(a.aliquota, e.aliquota);
            EXPECT_EQ(a.righe, e.righe) << a.aliquota;
            EXPECT_EQ(a.contributo, e.contributo) << a.aliquota;
            EXPECT_EQ(a.imponibile, e.imponibile) << a.aliquota;
            EXPECT_EQ(a.imposta, e.imposta) << a.aliquota;
            EXPECT_EQ(a.natura, e.natura) << a.aliquota;
        }
    }
}

TEST(CalcolaFattura, PensionFundPercentageThatIsNoNumberIsRefused)
{
    for (const QString &percentuale : {u"abc"_qs, QString(), u"-4"_qs}) {
        CalcoloFattura calcolo;
        calcolo.iva = Importo("9");
        QString errore;
        EXPECT_FALSE(CalcolaFattura({{Importo("100"), 22}}, {true, percentuale, false, false}, calcolo, errore));
        EXPECT_EQ(errore, u"Percentuale cassa previdenza non valida nelle personalizzazioni: "_qs + percentuale);
        EXPECT_EQ(calcolo.iva, Importo("9")); // left as it was
    }
    // Without the contribution the stored text is not read.
    CalcoloFattura calcolo;
    QString errore;
    EXPECT_TRUE(CalcolaFattura({{Importo("100"), 22}}, {false, u"abc"_qs, false, false}, calcolo, errore));
}

TEST(CalcolaFattura, LinesOfTheCollectedItems)
{
    const auto servizio = [](int quantita, double ore, const char *prezzo, int iva) {
        ServizioFattura s;
        s.quantita = quantita;
        s.ore = ore;
        s.prezzo = Importo(prezzo);
        s.iva = iva;
        return s;
    };
    GruppoEsameFattura esame;
    esame.prezzo = Importo("50.5");
    esame.iva = 22;
    esame.visite = 3;
    SopralluogoFattura sopralluogo;
    sopralluogo.prezzo = Importo("100");
    sopralluogo.iva = 22;
    const QList<RigaCalcoloFattura> righe = RigheCalcoloFattura(
        {esame}, {servizio(0, 2.5, "10", 22), servizio(3, 0, "10", 22), servizio(0, 0, "10", 22), servizio(2, 1.5, "80.25", 10)},
        {sopralluogo}, 4, Importo("30"), 0);
    const QList<std::pair<const char *, int>> attese = {{"151.5", 22}, {"25", 22}, {"30", 22}, {"10", 22},
                                                         {"240.75", 10}, {"100", 22}, {"120", 0}};
    ASSERT_EQ(righe.size(), attese.size());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].imponibile, Importo(attese[i].first)) << i;
        EXPECT_EQ(righe[i].aliquota, attese[i].second) << i;
    }
    // No vaccinations, no line.
    EXPECT_TRUE(RigheCalcoloFattura({}, {}, {}, 0, Importo("30"), 22).isEmpty());
}

TEST(CalcolaFattura, QuantitiesAndTotalsToTheCent)
{
    struct Caso {
        int numero;
        double ore;
        const char *prezzo, *quantita, *riga;
    };
    const Caso casi[] = {
        {1, 1.0 / 3, "40", "0,3333", "13,33"}, {0, 0.333, "40", "0,333", "13,32"}, {0, 2.5, "10", "2,5", "25"},
        {3, 0, "10", "3", "30"},                {0, 0, "10", "1", "10"},             {2, 0.125, "0,1", "0,25", "0,03"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        const Money quantita = QuantitaFattura(c.numero, c.ore);
        EXPECT_EQ(quantita, Importo(c.quantita));
        EXPECT_EQ(ImportoRigaFattura(Importo(c.prezzo), quantita), Importo(c.riga));
    }
    // A third of an hour with withholding: every figure to the cent, and they add up.
    CalcoloFattura calcolo;
    QString errore;
    ASSERT_TRUE(CalcolaFattura({{ImportoRigaFattura(Importo("40"), QuantitaFattura(1, 1.0 / 3)), 22}},
                               {false, {}, true, false}, calcolo, errore));
    EXPECT_EQ(calcolo.imponibile, Importo("13.33"));
    EXPECT_EQ(calcolo.iva, Importo("2.93"));
    EXPECT_EQ(calcolo.totaleDocumento, Importo("16.26"));
    EXPECT_EQ(calcolo.ritenuta, Importo("2.67"));
    EXPECT_EQ(calcolo.nettoAPagare, Importo("13.59"));
}
