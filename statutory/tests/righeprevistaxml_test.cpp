/*
 * Checks the numbered rows of the INAIL preview against a productive unit's XML, row by row:
 * caption, whether it can be edited, reading and writing. The number alone ties the functions
 * together, so a row added or moved shifts the captions, the editable flags and the element paths
 * at once. The tests build a fresh document, add a unit and go through the row functions, then
 * look at the XML itself, so a read and a write that are wrong in the same way still fail.
 */
#include "statutory/righeprevistaxml.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorkan;
using namespace vorkan::statutory;
using namespace vorkan::statutory::inail;

namespace {

// Samples both ends of each run of rows. From 24 to 191 the risks take eight rows each, four
// measures by men and women: row 125 is 101 rows past 24, that is twelve whole risks and offset 5,
// the women of "idonei parz.".
TEST(RighePrevistaXML, EachRowCarriesItsFixedCaption)
{
    // Captions do not identify a row: 197 and 203 share one text, as do the two screening blocks
    // they close. Rows 18, 19 and 204 expect an empty caption.
    const std::pair<int, QString> casi[] = {
        {0, u"Ragione Sociale"_qs},
        {3, u"Denominazione Unità Produttiva"_qs},
        {5, u"Ruolo Medico Associato"_qs},
        {6, u"Nr. tot. lav. occupati 30/06 (M)"_qs},
        {9, u"Nr. tot. lav. occupati 31/12 (F)"_qs},
        {16, u"Nr. lav. IDONEI PARZIAL. TEMP. O PERM. CON LIM./PRES. (M)"_qs},
        {17, u"Nr. lav. IDONEI PARZIAL. TEMP. O PERM. CON LIM./PRES. TEMP. (F)"_qs},
        {18, {}},
        {19, {}},
        {20, u"Nr. lav. NON IDONEI TEMP. (M)"_qs},
        {23, u"Nr. lav. NON IDONEI PERM. (F)"_qs},
        {24, u"Rischio Mov. Man. Carichi sorv. san. (M)"_qs},
        {25, u"Rischio Mov. Man. Carichi sorv. san. (F)"_qs},
        {26, u"Rischio Mov. Man. Carichi visitati (M)"_qs},
        {27, u"Rischio Mov. Man. Carichi visitati (F)"_qs},
        {28, u"Rischio Mov. Man. Carichi idonei parz. (M)"_qs},
        {29, u"Rischio Mov. Man. Carichi idonei parz. (F)"_qs},
        {30, u"Rischio Mov. Man. Carichi non idonei (M)"_qs},
        {31, u"Rischio Mov. Man. Carichi non idonei (F)"_qs},
        {40, u"Rischi Posturali sorv. san. (M)"_qs},
        {125, u"Rischio Rumore idonei parz. (F)"_qs},
        {183, u"Rischio Lavoro notturno > 80 gg. non idonei (F)"_qs},
        {191, u"Altri rischi evidenziati da V.R. non idonei (F)"_qs},
        {192, u"Lav. controllati nell'anno con test di screening (M)"_qs},
        {197, u"Casi di dipendenza confermati dal Centro Specialistico (F)"_qs},
        {199, u"Lav. controllati nell'anno con test di screening (F)"_qs},
        {202, u"Casi di dipendenza confermati dal Centro Specialistico (M)"_qs},
        {203, u"Casi di dipendenza confermati dal Centro Specialistico (F)"_qs},
        {204, {}},
    };
    for (const auto &[riga, didascalia] : casi)
        EXPECT_EQ(DidascaliaRigaPrevistaXML(riga), didascalia) << riga;
}

TEST(RighePrevistaXML, OnlyTheCountersAreEditable)
{
    // The values sit on each side of every change: 5 and 6, 17 and 18, 19 and 20, 203 and 204. Row
    // -1 shows that a number below the range is answered with false.
    const std::pair<int, bool> casi[] = {{-1, false}, {0, false}, {5, false},  {6, true},    {17, true},
                                         {18, false}, {19, false}, {20, true}, {203, true}, {204, false}};
    for (const auto &[riga, modificabile] : casi)
        EXPECT_EQ(RigaPrevistaXMLModificabile(riga), modificabile) << riga;
}

// Every counter row written with its own number: each lands in its own element, at
// the place the INAIL file has it, and reads back.
TEST(RighePrevistaXML, EveryCounterRowReadsAndWritesItsOwnElement)
{
    // The unit is const and still takes the writes, because it stands for a node of the document
    // that radice holds.
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    const TXMLUnitaProduttiva unita = radice.Aggiungi();
    std::set<int> attese;
    // Header and blank rows are written too, on purpose: if one of them stored its number, that
    // number would turn up in the document and not in attese.
    for (int r = 0; r < kRighePrevistaXML; ++r) {
        ScriviRigaPrevistaXML(unita, r, QString::number(r));
        if (RigaPrevistaXMLModificabile(r))
            attese.insert(r);
    }
    std::set<int> scritte;
    // Collects each text node under the unit. A failed insert means two elements hold the same
    // number, so two rows share a target. A text that is no number becomes 0, which attese lacks
    // because row 0 cannot be edited.
    for (const pugi::xpath_node &n : unita.Nodo().select_nodes(".//text()"))
        EXPECT_TRUE(scritte.insert(QByteArray(n.node().value()).toInt()).second) << n.node().value();
    EXPECT_EQ(scritte, attese);
    for (int r : attese)
        EXPECT_EQ(LeggiRigaPrevistaXML(unita, r), QString::number(r)) << r;

    // The round trip above would also pass with two elements swapped, so these paths pin the
    // places. The element numbers do not follow the rows: rows 14 to 17 go to elements 46 and 41,
    // and row 40 goes to risk 36.
    const std::pair<int, const char *> percorsi[] = {
        {6, "comunicazione/azienda/lavoratoriOccupati31/maschi"},
        {9, "comunicazione/azienda/lavoratoriOccupati32/femmine"},
        {10, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria44/maschi"},
        {13, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria45/femmine"},
        {14, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria46/maschi"},
        {17, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria41/femmine"},
        {20, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria47/maschi"},
        {23, "comunicazione/sorveglianzaSanitaria/datiSorveglianzaSanitaria48/femmine"},
        {24, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi1/lavoratoriSoggettiSorvSanitaria/maschi"},
        {27, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi1/lavoratoriVisitati/femmine"},
        {28, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi1/lavoratoriIdonei/maschi"},
        {31, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi1/lavoratoriInidonei/femmine"},
        {40, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi36/lavoratoriSoggettiSorvSanitaria/maschi"},
        {125, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi11/lavoratoriIdonei/femmine"},
        {176, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi22/lavoratoriSoggettiSorvSanitaria/maschi"},
        {191, "comunicazione/rischiLavorativi/esposizioneRischiLavorativi23/lavoratoriInidonei/femmine"},
        {192, "comunicazione/alcoolDroghe/adempimenti42/numLavoratori42a/maschi"},
        {197, "comunicazione/alcoolDroghe/adempimenti42/numLavoratori42c/femmine"},
        {199, "comunicazione/alcoolDroghe/adempimenti43/numLavoratori43a/femmine"},
        {203, "comunicazione/alcoolDroghe/adempimenti43/numLavoratori43c/femmine"},
    };
    // pugixml gives a null node for a path that does not exist and an empty string as its value,
    // so a missing element fails the comparison and does not crash.
    for (const auto &[riga, percorso] : percorsi)
        EXPECT_STREQ(unita.Nodo().first_element_by_path(percorso).child_value(), QByteArray::number(riga).constData())
            << percorso;
}

TEST(RighePrevistaXML, HeaderRowsReadTheUnitAndAreNeverWritten)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    TXMLUnitaProduttiva unita = radice.Aggiungi();
    unita.SetDescrizioneAzienda(u"OFFICINE SARDE SRL"_qs);
    unita.SetCodiceFiscale(u"RSSMRA80A01B354X"_qs);
    unita.SetPartitaIVA(u"01234567890"_qs);
    unita.SetDenominazioneUnitaProduttiva(u"SEDE"_qs);
    unita.SetIndirizzoUnitaProduttiva(u"VIA ROMA 1"_qs);
    unita.SetRuoloMedicoAssociato(u"MC"_qs);
    const QStringList attese = {u"OFFICINE SARDE SRL"_qs, u"RSSMRA80A01B354X"_qs, u"01234567890"_qs, u"SEDE"_qs,
                                u"VIA ROMA 1"_qs, u"MC"_qs};
    // Taken after the setters, so any later difference can come only from the row writes.
    const QString prima = radice.Xml();
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(LeggiRigaPrevistaXML(unita, r), attese[r]);
        // The text X differs from all six values set above; writing a row's own value back would
        // hide a write that went through.
        ScriviRigaPrevistaXML(unita, r, u"X"_qs);
    }
    // These rows have no element behind them: they read empty and a write to them is ignored. Qt
    // compares a null and an empty string as equal, so either one passes.
    for (int r : {18, 19, 204}) {
        EXPECT_EQ(LeggiRigaPrevistaXML(unita, r), QString());
        ScriviRigaPrevistaXML(unita, r, u"X"_qs);
    }
    EXPECT_EQ(radice.Xml(), prima);
}

TEST(RighePrevistaXML, AUnitWithoutAlcoholAndDrugsReadsEmpty)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    const TXMLUnitaProduttiva unita = radice.Aggiungi();
    // Starts at the first alcohol and drugs row. The unit is new and nothing has been written, so
    // the rows must read empty where no count exists.
    for (int r = 192; r < kRighePrevistaXML; ++r)
        EXPECT_EQ(LeggiRigaPrevistaXML(unita, r), QString()) << r;
}

TEST(RighePrevistaXML, ADiseaseRowShowsItsDescriptionAndBothCounts)
{
    // The disease is reached through temporary wrappers; radice stays in scope because it holds
    // the document that m writes into.
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    TXMLMalattia m = radice.Aggiungi().Comunicazione().MalattieProfessionali().Aggiungi();
    m.SetDescMalattia(u"Ipoacusia da rumore"_qs);
    m.SetMaschi(u"2"_qs);
    m.SetFemmine(u"1"_qs);
    EXPECT_EQ(DidascaliaMalattiaPrevistaXML(m), u"Ipoacusia da rumore"_qs);
    EXPECT_EQ(ValoreMalattiaPrevistaXML(m), u"(M) 2 (F) 1"_qs);
}

} // namespace
