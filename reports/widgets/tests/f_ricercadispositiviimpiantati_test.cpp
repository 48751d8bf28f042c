/*
 * Checks the search for employees with an implanted electrical device and the Word copy of its
 * result. PSB_ElaboraClick() reads the database into the grid and enables the Word button;
 * PSB_WordClick() then writes the grid to a document in the temporary folder, which the first test
 * opens again and inspects as XML.
 */
#include "reports/widgets/f_ricercadispositiviimpiantati.h"

#include "core/files/cartelle.h"
#include "documents/output/office/xmlword.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "reports/widgets/tests/wordditest.h"
#include "tests/support/registratoremessaggi.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// The device hangs on the visit and not on the employee: VIS_ANAM_PER refers to visit 1, which
// belongs to ROSSI MARIO.
const QString kArchivioFinestraDispositivi = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'ESAMI';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (45001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2025-01-01');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (1, 1, 'S', 'Pacemaker');
)SQL"_qs;

class FinestraDispositivi : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivioFinestraDispositivi); }
    QToolButton *Word() { return f.findChild<QToolButton *>(u"PSB_Word"_qs); }

    test::RegistratoreMessaggi messaggi;
    // Built with the fixture, so before SetUp() fills the archive; the rows are found because the
    // search reads the database at the click.
    TF_RicercaDipendentiDispositiviElettriciAttivi f{nullptr, db()};
};

TEST_F(FinestraDispositivi, TheListGoesToWordWithItsTitle)
{
    test::WordDiProva word;

    // The button is disabled until a search has been run.
    EXPECT_FALSE(Word()->isEnabled());
    f.PSB_ElaboraClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(f.Griglia().rowCount(), 1);
    EXPECT_EQ(f.Griglia().Testo(0, 4), u"Pacemaker"_qs);
    ASSERT_TRUE(Word()->isEnabled());
    f.PSB_WordClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    documents::TDocumentoWord d;
    // The space before the extension is part of the file name.
    ASSERT_TRUE(d.Apri(core::GetCartellaTemp() + u"Elenco dipendenti con dispositivi elettrici attivi .docx"_qs));
    const QString testo = documents::word::TestoNodo(d.Corpo());
    for (const QString &atteso : {u"Dipendenti con dispositivi elettrici impiantati"_qs, u"Nominativo"_qs,
                                  u"ROSSI MARIO"_qs, u"01/01/2025"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    // The title in one cell merged over every column.
    const pugi::xml_node titolo =
        d.Corpo().select_node(".//w:tr[w:tc//w:t[contains(., 'Dipendenti con dispositivi elettrici')]]").node();
    ASSERT_TRUE(titolo);
    // The span alone would not exclude further cells in the row, so the title's cell must also
    // have no sibling; its gridSpan then equals the number of grid columns.
    EXPECT_FALSE(titolo.child("w:tc").next_sibling("w:tc"));
    EXPECT_EQ(titolo.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(),
              f.Griglia().columnCount());
}

TEST_F(FinestraDispositivi, NothingFoundIsToldAndWordStillOffered)
{
    // Without this table's rows the employee and the visit remain, but no device does.
    t.Esegui(u"DELETE FROM VIS_ANAM_PER"_qs);
    f.PSB_ElaboraClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Non sono stati trovati dipendenti con dispositivi elettrici impiantati."_qs});
    // The button follows the search having run, not its having found something; the grid then
    // shows one blank row.
    EXPECT_TRUE(Word()->isEnabled());
    EXPECT_TRUE(f.Griglia().RigaVuota(0));
}

} // namespace
