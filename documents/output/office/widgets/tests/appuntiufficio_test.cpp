/*
 * Prints a memo from its editor and follows the result to the text on the page. The fixture sets
 * up an installation folder with a base document, then the test clicks print once per office suite
 * and takes the produced file's path from the recorder of openings. It converts that file to PDF
 * so that both formats are checked the same way.
 */
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/libreoffice.h"
#include "tests/support/ufficioinstallato.h"
#include "forms/registry/f_gestioneappunti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using test::InstallazioneDiProva;

namespace {

// The memo editor's print through the office layer the program installs.
class StampaAppunto : public test::ProvaSuArchivio
{
protected:
    StampaAppunto()
    {
        // The root comes first: the prototype and temp folders used below are asked for after it
        // is set.
        inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
        documents::TDocumentoOdt base;
        base.Nuovo();
        // This sentence marks the base document; finding it in a printed memo shows that the memo
        // was built on that base.
        base.InserisciTesto(u"Studio medico di prova"_qs);
        QDir().mkpath(core::GetCartellaPrototipi());
        EXPECT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.ODT"_qs));
    }
    ~StampaAppunto() override
    {
        // The members are still alive in this body, so the temp folder is resolved while the test
        // installation exists.
        QDir(core::GetCartellaTemp()).removeRecursively();
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::UfficioInstallato ufficio;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
};

TEST_F(StampaAppunto, TheTypedTextIsPrintedInTheSuiteOfTheSettings)
{
    // conBase tells whether the base document's sentence must appear: absent from the .DOCX case,
    // present in the .ODT one.
    const struct {
        int tipoOffice;
        QString estensione;
        bool conBase;
    } casi[] = {{1, u".DOCX"_qs, false}, {2, u".ODT"_qs, true}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.tipoOffice);
        impostazioni.TIPO_OFFICE = caso.tipoOffice;
        forms::TF_GestioneAppuntiSingolo e(0, db());
        // Not saved: what the editor holds is printed.
        e.M_Note->setPlainText(u"Ordinare cento paia di guanti\nChiamare il fornitore"_qs);
        // The recorder keeps its paths from one case to the next, so the check is for one more
        // than before, not for one in all.
        const qsizetype prima = aperture.Percorsi().size();
        e.SB_StampaClick();
        ASSERT_EQ(aperture.Percorsi().size(), prima + 1) << messaggi.Testi().join(u'|').toStdString();
        const QString file = aperture.Percorsi().last();
        const QFileInfo info(file);
        // GetCartellaTemp ends with a separator and absolutePath does not; cleanPath makes the two
        // comparable.
        EXPECT_EQ(info.absolutePath(), QDir::cleanPath(core::GetCartellaTemp()));
        EXPECT_TRUE(info.fileName().startsWith(u"documento_temporaneo"_qs)) << file.toStdString();
        // The fixed part has 20 characters, so the name without its suffix must have 37.
        EXPECT_EQ(info.completeBaseName().size(), QString(u"documento_temporaneo"_qs).size() + 17);
        EXPECT_TRUE(file.endsWith(caso.estensione)) << file.toStdString();

        QTemporaryDir uscita;
        const QString pdf = uscita.filePath(u"appunto.pdf"_qs);
        ASSERT_TRUE(documents::ConvertiDocumento(file, pdf, documents::FormatoConversione::Pdf));
        const QString testo = test::TestoPdf(pdf);
        // The two lines are looked for separately, so the test does not depend on how the PDF's
        // text separates them.
        EXPECT_TRUE(testo.contains(u"Ordinare cento paia di guanti"_qs) && testo.contains(u"Chiamare il fornitore"_qs))
            << testo.toStdString();
        EXPECT_EQ(testo.contains(u"Studio medico di prova"_qs), caso.conBase) << testo.toStdString();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    }
}

} // namespace
