/*
 * Tests the text that lists what an invoice number and year billed: visits, vaccinations, services
 * and inspections. SetUp stores rows that belong to invoice 7 of 2025 along with near misses, such
 * as another year or a visit code shared by two companies. The first test compares the text line
 * by line, and the second checks that it stays the same when another company gets employees with
 * the same codes.
 */
#include "billing/dettagliofattura.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

class DettaglioFattura : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The code-table rows for exams, vaccinations and services are deleted first, so that the
        // descriptions in the text can come just from the rows inserted here. Visit 4 differs from
        // the others by its year, 2024. Visit code 3 exists for both companies, which makes the
        // company part of the key matter when a vaccination looks up its visit.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, '%1', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30003, '%2', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, '%3', 3, 'Formazione', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'PISU ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 1, 'SANNA LUCA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (1, 1, 1, 2, '2025-03-01', '7', 2025);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (2, 1, 1, 1, '2025-02-01', '7', 2025);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (3, 1, 2, 1, '2025-01-10', '7', 2025);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (4, 1, 2, 1, '2025-01-11', '7', 2024);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (5, 2, 9, 1, '2025-01-12', '7', 2025);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 2, 'DEIDDA PIA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 2, 3, 1, '2025-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, NUM_FAT, ANN_FAT) VALUES (3, 1, 1, '2025-01-10', '7', 2025);
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, NUM_FAT, ANN_FAT) VALUES (99, 1, 1, '2025-01-09', '7', 2025);
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT) VALUES (1, 3, '2025-02-02', '7', 2025);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, NUM_FAT, ANN_FAT) VALUES (1, '2025-02-03', '7', 2025);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, NUM_FAT, ANN_FAT) VALUES (1, '2025-04-03', '7', 2025)
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Esame), test::Tabella(core::TipoTabella::Vaccinazione),
             test::Tabella(core::TipoTabella::ServizioAzienda)));
    }
};

TEST_F(DettaglioFattura, SectionsOfWhatTheNumberAndYearBilled)
{
    QString testo;
    QStringList errori;
    // Employees come by name and their visits by date, so visit 2 of 1 February precedes visit 1
    // of 1 March. Inspections run the other way, latest first. The line of 12/01/2025 is company
    // 2's visit for employee 9, who is not stored; having no name line of its own, it follows
    // SANNA LUCA's visit.
    ASSERT_TRUE(TestoDettaglioFattura(u"7"_qs, 2025, testo, errori, db())) << errori.join(u'\n').toStdString();
    // Company 2's visit 3 is not company 1's: its employee was not the one vaccinated.
    // The visit of a company's employee that is no longer stored keeps its line without a name;
    // the vaccination of a visit that is gone writes none.
    const QStringList atteso{
        u"======"_qs,
        u"VISITE"_qs,
        u"======"_qs,
        u""_qs,
        u""_qs,
        u"PISU ANNA"_qs,
        u"01/02/2025   VISITA MEDICA"_qs,
        u"01/03/2025   AUDIOMETRIA"_qs,
        u""_qs,
        u"SANNA LUCA"_qs,
        u"10/01/2025   VISITA MEDICA"_qs,
        u"12/01/2025   VISITA MEDICA"_qs,
        u""_qs,
        u"============"_qs,
        u"VACCINAZIONI"_qs,
        u"============"_qs,
        u""_qs,
        u"SANNA LUCA   ANTITETANICA    10/01/2025"_qs,
        u""_qs,
        u"======="_qs,
        u"SERVIZI"_qs,
        u"======="_qs,
        u""_qs,
        u"Formazione   02/02/2025"_qs,
        u""_qs,
        u"============"_qs,
        u"SOPRALLUOGHI"_qs,
        u"============"_qs,
        u""_qs,
        u"Sopralluogo del 03/04/2025"_qs,
        u"Sopralluogo del 03/02/2025"_qs,
    };
    // Splitting keeps the empty lines, so the blank ones are part of what is checked: one after a
    // section's title, one before the next section, and one before each employee's name, which is
    // why VISITE is followed by two.
    EXPECT_EQ(testo.split(u"\r\n"_qs), atteso);
    // Nothing billed under the number and year: an empty text.
    ASSERT_TRUE(TestoDettaglioFattura(u"8"_qs, 2025, testo, errori, db()));
    // `testo` still held the previous invoice's text, so this also shows that it is emptied.
    EXPECT_TRUE(testo.isEmpty());
    // Year 2024 finds visit 4 alone; the other sections are left out with their titles, and the
    // text ends without a line break.
    ASSERT_TRUE(TestoDettaglioFattura(u"7"_qs, 2024, testo, errori, db()));
    EXPECT_EQ(testo.split(u"\r\n"_qs), (QStringList{u"======"_qs, u"VISITE"_qs, u"======"_qs, u""_qs, u""_qs,
                                                     u"SANNA LUCA"_qs, u"11/01/2025   VISITA MEDICA"_qs}));
}

// Company 2's employees of PISU's and SANNA's codes: the detail names company 1's own,
// each line once.
TEST_F(DettaglioFattura, AnotherCompanysEmployeeOfTheSameCodeIsNotInTheDetail)
{
    QString prima, dopo;
    QStringList errori;
    ASSERT_TRUE(TestoDettaglioFattura(u"7"_qs, 2025, prima, errori, db()));
    // Codes 1 and 2 now exist in both companies. Matching employees by code alone would repeat the
    // visit lines or put them under the wrong name.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 2, 'ALTRO UNO');\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 2, 'ALTRO DUE')"_qs);
    ASSERT_TRUE(TestoDettaglioFattura(u"7"_qs, 2025, dopo, errori, db()));
    EXPECT_EQ(dopo, prima);
}
