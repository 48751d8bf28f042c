/*
 * Checks the company lists by writing them to the temporary folder and reading the table back from
 * the document. One list comes from a grid the caller fills, the other from the test archive by
 * doctor's name; the last test goes through the dispatcher without a grid and expects no trace of
 * a print.
 */
#include "documents/output/elenchi/elenchiaziende.h"
#include "documents/output/elenchi/stampeelenchi.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "services/modellogriglia.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using ElenchiAziende = test::ArchivioElenchiWord;

TEST_F(ElenchiAziende, TheCallersCompaniesPrintBelowTheirGridsTitle)
{
    services::TModelloGriglia elenco;
    elenco.ImpostaIntestazione(u"Aziende"_qs, {u"Nome"_qs, u"P.IVA"_qs});
    // Only column 0 is filled, so "P.IVA" must come out empty, and the blank row added after the
    // loop must not be printed.
    for (const char16_t *nome : {u"Alfa Srl", u"Beta Spa"})
        elenco.ImpostaTesto(elenco.AggiungiRiga(), 0, QString::fromUtf16(nome));
    (void)elenco.AggiungiRiga();
    QString file;
    ASSERT_TRUE(ScriviElencoAziende(elenco, false, file));
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco aziende.docx"_qs);
    EXPECT_EQ(
        test::RigheTabella(file),
        (QList<QStringList>{
            {u"Aziende"_qs}, {u"Nome"_qs, u"P.IVA"_qs}, {u"Alfa Srl"_qs, QString()}, {u"Beta Spa"_qs, QString()}}));
}

TEST_F(ElenchiAziende, TheDoctorsCompaniesPrintBelowTheDoctorsTitle)
{
    // Ties company 7 to the doctor and makes it active before the list is read.
    t.Esegui(u"UPDATE AZIENDE SET MED_LAV = 'Rossi Anna', ATTIVA = 'S' WHERE COD_AZI = 7"_qs);
    QString file;
    ASSERT_TRUE(ScriviElencoAziendeDottore(u"Rossi Anna"_qs, {}, {}, false, file, db()));
    const QList<QStringList> righe = test::RigheTabella(file);
    // Title, headings and at least one company: row 2 is the first with data.
    ASSERT_GE(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringList{u"AZIENDE DEL DOTTOR \"ROSSI ANNA\""_qs});
    EXPECT_EQ(righe[2].value(0), u"Officine Sarde Srl"_qs);
}

TEST_F(ElenchiAziende, TheCallersListsPrintNothingWithoutTheCallersList)
{
    // Records the previews, so that a document shown by mistake is noticed below along with
    // messages and files.
    test::AnteprimeRegistrate anteprime;
    for (const int tipo : {16, 26}) {
        EXPECT_TRUE(IsStampaElenco(tipo)) << tipo;
        EXPECT_TRUE(StampaElenco(tipo, 7, 0, 4, nullptr)) << tipo; // no output question either
    }
    EXPECT_TRUE(anteprime.percorsi.isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(QDir(core::GetCartellaTemp()).entryList({u"Elenco *"_qs}).isEmpty());
}

} // namespace
