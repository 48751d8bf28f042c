/*
 * Runs the steps behind the health report from a filled DatiRelazioneSanitaria to the file on
 * disk. Genera returns nothing that is checked, so the outcome is read from what the recorders
 * caught, the files opened and the messages shown, and from the document itself. Two tests follow
 * a report that is written, one on a bare template and one on the shipped one; the others follow
 * requests that must be refused with one message.
 */
#include "reports/widgets/passirelazionesanitaria.h"

#include "core/base/orologio.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

class PassiRelazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The clock is fixed so that whatever depends on the current date gives the same result on
        // any day.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
        // The smallest template that will do: two bookmarks to be filled and no table.
        documents::TDocumentoWord doc;
        doc.Nuovo();
        documents::ParagrafoSegnalibro(doc, {}, u"nomeAzienda"_qs);
        documents::ParagrafoSegnalibro(doc, {}, u"accertamentiSanitari"_qs);
        dati.modello = dir.filePath(u"relazione_sanitaria.docx"_qs);
        ASSERT_TRUE(doc.Salva(dati.modello));
        dati.codiceAzienda = 1;
        dati.stabilimenti = {1, 2};
        dati.tuttiStabilimenti = true;
        dati.anno = 2025;
        dati.destinazione = dir.filePath(u"Relazione.docx"_qs);
    }
    // The clock is shared by the whole process, so an empty date puts it back before other tests
    // run.
    void TearDown() override { core::ImpostaOrologio({}); }
    QTemporaryDir dir;
    documents::DatiRelazioneSanitaria dati;
    test::RegistratoreAperture aperture;
    test::RegistratoreMessaggi messaggi;
    reports::PassiRelazioneSanitariaFinestre passi;
};

TEST_F(PassiRelazione, CollectsWritesAndShowsTheWarningsInOneMessage)
{
    dati.tipo = core::TipoFormatoDoc::Ufficio;
    passi.Genera(dati);
    // One file opened, and it is the destination asked for.
    EXPECT_EQ(aperture.Percorsi(), QStringList{dati.destinazione});
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // The two employees of the bands under 16 and 80 and over, without a usable birth date.
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"CARTA ENZO"_qs)) << messaggi.Testi()[0].toStdString();
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"PINNA RITA"_qs));
}

// On a fresh installation the report is written on the template the program ships, its
// statistics tables at their place.
TEST_F(PassiRelazione, TheShippedTemplateGetsTheStatisticsTables)
{
    const core::VocePrototipo *voce = core::VoceCatalogo(u"relazione_sanitaria"_qs);
    ASSERT_NE(voce, nullptr);
    // dati.modello stays as SetUp left it, so the shipped template has to land in dir under that
    // same file name. The tables counted below cannot come from SetUp's own template, which has
    // none.
    ASSERT_TRUE(documents::ScriviPrototipoPredefinito(*voce, dir.path()).ok);
    dati.tipo = core::TipoFormatoDoc::Ufficio;
    passi.Genera(dati);
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(dati.destinazione));
    EXPECT_GT(letto.ContaTabelle(), 0);
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    EXPECT_TRUE(testo.contains(u"2025"_qs)) << testo.toStdString();
}

TEST_F(PassiRelazione, OnlyDocumentOrPdf)
{
    // A format other than the two accepted must stop the work early: one message, nothing opened
    // and no file at the destination.
    dati.tipo = core::TipoFormatoDoc::PdfFea;
    passi.Genera(dati);
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La relazione sanitaria si produce solo come documento o come PDF."_qs});
    EXPECT_FALSE(QFileInfo::exists(dati.destinazione));
}

TEST_F(PassiRelazione, AnUnknownCompanyIsShown)
{
    // The archive has no company 99. The rest of the request is valid, so the message can only
    // come from the company.
    dati.codiceAzienda = 99;
    dati.tipo = core::TipoFormatoDoc::Ufficio;
    passi.Genera(dati);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Azienda non trovata in archivio."_qs});
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

} // namespace
