/*
 * Pins the order in which PDF files are sorted: by the date at the start of the name, and within
 * one date the fitness documents, then the medical visit, then the rest.
 */
#include "services/documentipdf.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

TEST(DocumentiPdf, VisitDocumentsComeFirstWithinTheirDate)
{
    QStringList file = {u"/d/2021_01_05 A.pdf"_qs, u"/d/2021_01_05 VISITA MEDICA.pdf"_qs,
                        u"/d/2021_01_05 CERTIFICATO DI IDONEITA'.pdf"_qs, u"/d/2021_02_01 B.pdf"_qs,
                        u"/d/2021_02_01 CARTELLA CON IDONEITA.pdf"_qs};
    services::OrdinaDocumentiPdf(file);
    EXPECT_EQ(file,
              (QStringList{u"/d/2021_01_05 CERTIFICATO DI IDONEITA'.pdf"_qs, u"/d/2021_01_05 VISITA MEDICA.pdf"_qs,
                           u"/d/2021_01_05 A.pdf"_qs, u"/d/2021_02_01 CARTELLA CON IDONEITA.pdf"_qs,
                           u"/d/2021_02_01 B.pdf"_qs}));
    QString errore;
    QStringList vuota;
    // With nothing to merge the call answers false and leaves the list empty.
    EXPECT_FALSE(services::UnisciDocumentiPdf(vuota, errore));
    EXPECT_TRUE(vuota.isEmpty());
}

} // namespace
