/*
 * Checks the grid helpers without a view: keyboard search over a TModelloGriglia, the colours of
 * company and employee cells, and the border between years. Riempi builds a small model, the tests
 * put dates into single cells under RuoloData, and the helpers are asked for a row, a colour or a
 * border. The current date and the key times are passed in as arguments, so limits are tested
 * exactly and do not depend on the clock.
 */
#include "services/comportamentogriglia.h"
#include "services/grigliaaziende.h"
#include "services/modellogriglia.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services;

namespace {

// The names go to column 3, the company list's name column.
void Riempi(TModelloGriglia &g, const QStringList &celle, int colonne = 16)
{
    // The titles are just the column numbers; the default of 16 gives columns 0 to 15.
    QStringList titoli;
    for (int c = 0; c < colonne; ++c)
        titoli << QString::number(c);
    g.ImpostaIntestazione(u"t"_qs, titoli);
    for (const QString &testo : celle)
        g.ImpostaTesto(g.AggiungiRiga(), 3, testo);
}

TEST(RicercaGriglia, CaseSensitivePrefixAndPause)
{
    TModelloGriglia g;
    Riempi(g, {u"Rossi Srl"_qs, u"ROSSI SPA"_qs, u"ROSA"_qs});
    RicercaTastiera r;
    // Keys typed in lower case are collected in upper case, and the match is case sensitive, so
    // ROS skips row 0 and finds row 1.
    r.Tasto(u'r', 0);
    r.Tasto(u'o', 100);
    EXPECT_EQ(r.Tasto(u's', 200), u"ROS"_qs);
    // Not the mixed-case name the view's own search would take.
    EXPECT_EQ(CercaRigaPerTesto(g, 3, r.Testo()), 1);
    // At 300 ms the key still extends the text; the next one, exactly kPausaMs later, already
    // starts a new word.
    EXPECT_EQ(r.Tasto(u'a', 300), u"ROSA"_qs);
    EXPECT_EQ(CercaRigaPerTesto(g, 3, r.Testo()), 2);
    EXPECT_EQ(CercaRigaPerTesto(g, 3, u"ROSX"_qs), -1);
    // A pause of 2.5 seconds: the next key starts again.
    EXPECT_EQ(r.Tasto(u'b', 300 + RicercaTastiera::kPausaMs), u"B"_qs);
    r.Azzera();
    // Backspace after a reset has nothing to remove and returns an empty text.
    EXPECT_EQ(r.Backspace(10'000), QString());
}

TEST(ColoriGriglia, CompanyDeadlinesAtTheirBoundaries)
{
    const QDate oggi(2025, 6, 10);
    TModelloGriglia g;
    Riempi(g, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs});
    const VariantiAziende nessuna;
    g.ImpostaTesto(0, 0, u"S"_qs);
    EXPECT_EQ(ColoreCellaAzienda(g, 0, 0, nessuna, 0, oggi), kVerde);
    EXPECT_EQ(ColoreCellaAzienda(g, 1, 0, nessuna, 0, oggi), kRossoScuro);

    // Next visit: GG_PROX_VIS days ahead is dark red, one more is not; 0 means 30.
    g.ImpostaDato(0, 7, RuoloData, oggi.addDays(15));
    g.ImpostaDato(1, 7, RuoloData, oggi.addDays(16));
    g.ImpostaDato(2, 7, RuoloData, oggi.addDays(30));
    // With 15 days the limit is 25 June: row 0 is inside, row 1 on 26 June is outside. With 0 it
    // becomes 10 July, which row 2 just meets; row 3 has no date and gets no colour.
    EXPECT_EQ(ColoreCellaAzienda(g, 0, 7, nessuna, 15, oggi), kRossoScuro);
    EXPECT_EQ(ColoreCellaAzienda(g, 1, 7, nessuna, 15, oggi), std::nullopt);
    EXPECT_EQ(ColoreCellaAzienda(g, 2, 7, nessuna, 0, oggi), kRossoScuro);
    EXPECT_EQ(ColoreCellaAzienda(g, 3, 7, nessuna, 0, oggi), std::nullopt);
    VariantiAziende teravelli;
    teravelli.teravelli = true;
    g.ImpostaDato(0, 9, RuoloData, oggi);
    EXPECT_EQ(ColoreCellaAzienda(g, 0, 9, nessuna, 0, oggi), kRossoScuro);
    // The same date in column 9 loses its colour once this variant is set.
    EXPECT_EQ(ColoreCellaAzienda(g, 0, 9, teravelli, 0, oggi), std::nullopt);
    EXPECT_EQ(ColoreCellaAzienda(g, 0, 5, nessuna, 0, oggi), std::nullopt);

    // Inspection deadline: one month ahead orange, today dark red, later nothing.
    const std::pair<QDate, std::optional<unsigned>> sopralluoghi[] = {
        {oggi.addMonths(1), kArancio}, {oggi, kRossoScuro}, {oggi.addMonths(1).addDays(1), std::nullopt}};
    // Each pass gives the cell the same visible text and changes only the date under RuoloData, so
    // the colour must come from that date. Counting from 10 June, 10 July is orange and 11 July
    // has no colour.
    for (const auto &[data, colore] : sopralluoghi) {
        g.ImpostaTesto(0, kColonnaUltimoSopralluogo, u"01/01/2024"_qs);
        g.ImpostaDato(0, kColonnaUltimoSopralluogo, RuoloData, data);
        EXPECT_EQ(ColoreCellaAzienda(g, 0, kColonnaUltimoSopralluogo, nessuna, 0, oggi), colore)
            << data.toString().toStdString();
    }
}

// Unlike the company's next visit, this column takes no number of days: the limit is one calendar
// month, so 10 July is orange and 11 July plain.
TEST(ColoriGriglia, EmployeeNextVisitAndVisitYearBorder)
{
    const QDate oggi(2025, 6, 10);
    TModelloGriglia g;
    Riempi(g, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}, 14);
    g.ImpostaDato(0, 8, RuoloData, oggi);
    g.ImpostaDato(1, 8, RuoloData, oggi.addMonths(1));
    g.ImpostaDato(2, 8, RuoloData, oggi.addMonths(1).addDays(1));
    EXPECT_EQ(ColoreCellaDipendente(g, 0, 8, oggi), kRossoScuro);
    EXPECT_EQ(ColoreCellaDipendente(g, 1, 8, oggi), kArancio);
    EXPECT_EQ(ColoreCellaDipendente(g, 2, 8, oggi), std::nullopt);
    EXPECT_EQ(ColoreCellaDipendente(g, 3, 8, oggi), std::nullopt);

    g.ImpostaDato(0, 0, RuoloData, QDate(2025, 3, 1));
    g.ImpostaDato(1, 0, RuoloData, QDate(2025, 1, 1));
    g.ImpostaDato(2, 0, RuoloData, QDate(2024, 12, 1));
    // Rows 0 and 1 are both in 2025, so there is no border. Row 1 is followed by December 2024, so
    // the year changes and the border appears.
    EXPECT_FALSE(BordoFineAnno(g, 0));
    EXPECT_TRUE(BordoFineAnno(g, 1));
    EXPECT_TRUE(BordoFineAnno(g, 2)); // the next row has no date
    // The last row has neither a date nor a row after it and still gets the border.
    EXPECT_TRUE(BordoFineAnno(g, 3));
}

} // namespace
