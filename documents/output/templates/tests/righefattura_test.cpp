// The invoice template's table from the items of company 900's fixture invoice.
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/tests/fatturaditest.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/righefattura.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/templates/tests/righetabella.h"
#include "tests/support/cartelladati.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Adds nothing to the shared fixture, whose SetUp selects Word and whose temporary folder receives
// the output. The test loads an invoice, turns its items into table rows of the request, runs the
// engine on the template and reads the table back from the written file.
class RigheFattura : public test::ArchivioModelli
{
};

TEST_F(RigheFattura, TheTableShowsTheItemsOfTheBookmarks)
{
    // The fixture invoice has to be in the archive before CaricaDatiFattura looks for number 900.
    t.Esegui(test::ArchivioFattura());
    DatiFattura dati;
    {
        // The context lives only for the loading, while dati is declared outside the block because
        // the request is filled from it afterwards.
        ContestoComposizione contesto(db());
        // The whole of 2025, so the inspections of January and March and the training of February
        // all fall inside.
        const PeriodoFattura periodo{0, 0, QDate(2025, 1, 1), QDate(2025, 12, 31), true, true};
        ASSERT_TRUE(CaricaDatiFattura(900, periodo, contesto, dati));
    }
    TRichiestaDocWord r;
    r.modello = vorkan::test::CartellaDati() + u"/fattura85.docx"_qs;
    r.cartellaDestinazione = uscita.path();
    r.fileDestinazione = uscita.filePath(u"fattura.docx"_qs);
    r.codiceAzienda = 900;
    r.tipoDocumento = 85;
    // Must precede the engine call, which sees only what the request already holds.
    ImpostaRigheFatturaModello(dati, r);
    GeneraDocWord_SostituisciSegnalibri(r, db());
    // Stops at any recorded message and prints it, which tells more than a failure to open the
    // document would.
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(r.fileDestinazione));
    TTabellaWord tabella;
    ASSERT_TRUE(d.Tabella(1, tabella));
    // The exam without a price-list row at 0,00 and exempt; the inspections latest first.
    const QStringList attese = {
        u"FATTURA||||"_qs,
        u"Descrizione|Q.|Prezzo|Importo|IVA"_qs,
        u"AUDIOMETRIA TONALE LIMINARE CON MASCHERAMENTO|  1|€      0,00|€      0,00|es."_qs,
        u"VISITA MEDICA|  2|€     50,00|€    100,00|es."_qs,
        u"SOPRALLUOGO DEL 05/03/2025|  1|€    120,00|€    120,00|22%"_qs,
        u"SOPRALLUOGO DEL 10/01/2025|  1|€     60,00|€     60,00|22%"_qs,
        u"FORMAZIONE DEL 02/02/2025|nr.  3|€     40,00|€    180,00|22%"_qs,
        u"VACCINAZIONI|  1|€     30,00|€     30,00|22%"_qs,
    };
    // Cells are joined with '|', so "FATTURA||||" means five cells with the last four empty: the
    // comparison checks the cell count as well as the texts, including the padding inside
    // quantities and amounts.
    EXPECT_EQ(test::Righe(tabella), attese) << test::Righe(tabella).join(u'\n').toStdString();
}

} // namespace
