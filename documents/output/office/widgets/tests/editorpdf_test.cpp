/*
 * Drives the print-option window from composed text to an opened PDF. The fixture prepares
 * folders, an empty base document and one company, employee and visit; the test gives their codes
 * to the window, generates, asks for the PDF and reads the recorded path. Closing the window comes
 * last, because it deletes the file being read.
 */
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "documents/output/office/documentoodt.h"
#include "tests/support/controlli.h"
#include "tests/support/ufficioinstallato.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/finestrastampadiprova.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;

namespace {

// The print-option window's PDF through LibreOffice, as the program installs it.
class EditorPdf : public test::ProvaSuArchivio
{
protected:
    EditorPdf()
    {
        // The folders and the base document below are made under this root, so it is set before
        // them.
        inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        documents::TDocumentoOdt base;
        base.Nuovo();
        EXPECT_TRUE(QDir().mkpath(inst.Cartella() + u"prototipi"_qs));
        EXPECT_TRUE(base.Salva(inst.Cartella() + u"prototipi/documento_base.ODT"_qs));
        // The rows hang together by their codes: visit 100 belongs to employee 10 of company 1,
        // the same three codes the test hands to the window.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (100, 1, 10, '2024-03-05', 2);
)SQL"_qs);
        impostazioni.TIPO_OFFICE = 2; // OpenOffice
    }
    ~EditorPdf() override
    {
        // Clears what a test leaves in the temp folder, also when a failed ASSERT ends it before
        // the window is closed.
        QDir(GetCartellaTemp()).removeRecursively();
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::UfficioInstallato ufficio;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
};

TEST_F(EditorPdf, OpenInPdfShowsTheComposedText)
{
    test::TF_StampaDiProva f(8);
    f.SetCodiceAzienda(1);
    f.SetCodiceDipendente(10);
    f.SetCodiceVisita(100);
    f.show();
    // The text is generated before the PDF is asked for, since the PDF is expected to hold what
    // the window composed.
    test::Controllo<QToolButton>(f, u"PSB_Genera"_qs)->click();
    test::Controllo<QToolButton>(f, u"PSB_PDF"_qs)->click();
    // An ASSERT, because at(0) below needs an element; the messages shown to the user are printed
    // as the likely reason for a missing one.
    ASSERT_EQ(aperture.Percorsi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    const QString pdf = aperture.Percorsi().at(0);
    EXPECT_TRUE(pdf.startsWith(GetCartellaTemp() + u"documento_temporaneo"_qs)) << pdf.toStdString();
    // endsWith is case-sensitive here, so the suffix must be in capitals.
    EXPECT_TRUE(pdf.endsWith(u".PDF"_qs));
    EXPECT_TRUE(test::TestoPdf(pdf).contains(f.testo)) << test::TestoPdf(pdf).toStdString();
    // A message would mean that the window reported something on the way, even though a PDF was
    // opened.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    f.close();
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "closing deletes what the window produced";
}

} // namespace
