// The printed upper-limb questionnaire through the office layer: a DOCX the test makes,
// with some of the questionnaire's bookmarks, filled at file level from the record's
// bookmark lines, read back from word/document.xml and converted to PDF by LibreOffice.
#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/griglieufficio.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/pacchetto.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/office/xmlword.h"
#include "records/exams/vis_arti_superiori.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::records;

namespace {

// Visit 120 of employee 50 (company 7, department 4), signed by a woman doctor.
const QString kArchivio = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COM_LEG) VALUES (7, 'Officine Sarde', 'Cagliari');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (4, 'Saldatura', 7);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI)
  VALUES (50, 'Pinna Sara', 'Pinna', 'Sara', 4, 2, 'Nuoro', 'NU', '05/04/1980', 7);
INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna', 'F');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA)
  VALUES (120, 7, 50, 1, '03/15/2024', 'Rossi Anna');
)SQL"_qs;

// The bookmarks of the test's document, each in a paragraph of its own after its label,
// holding a placeholder the fill replaces.
const std::pair<const char *, const char *> kSegnalibri[] = {
    {"Azienda", "nomeAzienda"},
    {"Cognome", "cognomeDipendente"},
    {"Nascita", "dataNascitaDipendente"},
    {"Spalla dolori", "spallaDoloriSi"},
    {"Spalla movimento destra", "spallaDoloreMovimentoDx"},
    {"Indice destro", "polsoManoDestraIndice"},
    {"Parestesie notturne dal", "parestesieNotturneAnnoInizio"},
    {"Disturbi minori", "spallaDisturbiMinori"},
    {"Diagnosi spalla", "diagnosiInteresseSpallaNote"},
    {"Conclusioni", "conclusioni"},
    {"Firma", "firmaDottore"},
    {"Data", "dataStampa"},
};

// The content types part of the package: the two defaults cover files by extension, and the
// override marks word/document.xml as the main Word document instead of plain XML.
const char *const kTipi = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>)";

// The package's root relationship, through which a reader finds the main part. Its target must
// match the name under which the test stores the document.
const char *const kRelazioni = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>)";

// A one-page DOCX: a title, then "label: " and a bookmark around "…" per kSegnalibri.
QByteArray Documento()
{
    QByteArray corpo = R"(<w:p><w:r><w:t>Questionario arti superiori</w:t></w:r></w:p>)";
    int id = 0;
    for (const auto &[etichetta, nome] : kSegnalibri) {
        // A bookmark's start and end are paired by w:id, so the number is taken once per entry and
        // used in both. The twelve entries get 0 to 11.
        const QByteArray n = QByteArray::number(id++);
        // xml:space="preserve" keeps the blank after the colon. If it were trimmed, the paragraph
        // would read "Azienda:Officine Sarde" and the comparison would fail.
        corpo += "<w:p><w:r><w:t xml:space=\"preserve\">" + QByteArray(etichetta) + ": </w:t></w:r>"
            + "<w:bookmarkStart w:id=\"" + n + "\" w:name=\"" + QByteArray(nome) + "\"/>"
            + "<w:r><w:t>…</w:t></w:r><w:bookmarkEnd w:id=\"" + n + "\"/></w:p>";
    }
    // Sizes are in twentieths of a point: 11906 by 16838 is an A4 page, and 1134 is a margin of 2
    // cm. The text fits on one page, which the test checks in the PDF.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
        + corpo
        + R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr></w:body></w:document>)";
}

class DocumentoArtiSuperiori : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        inst.ImpostaRoot(inst.Cartella(), {},
                         test::Elemento(u"Titolare"_qs,
                                        {{u"Nome"_qs, u"Mario Rossi"_qs},
                                         {u"Qualifica"_qs, u"Medico del lavoro"_qs},
                                         {u"Comune"_qs, u"Oristano"_qs}})
                             + test::kTempoLibreOffice);
        // The dates in these rows are month first, as '03/15/2024' shows. The birth date
        // '05/04/1980' is therefore 4 May, and is expected in print as 04/05/1980.
        t.Esegui(kArchivio);
        // The clock is fixed because the print date is set to today's. 1 March also differs from
        // the visit's 15 March, so printing the visit date by mistake would show.
        core::ImpostaOrologio(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    }
    // The fixed time is global and would otherwise stay in force for tests that run later in the
    // same process.
    void TearDown() override { core::ImpostaOrologio({}); }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    QTemporaryDir dir;
};

// Each paragraph's text, in document order.
QStringList Paragrafi(pugi::xml_document &documento)
{
    QStringList testi;
    // pugixml compares names as written, prefix included, so this finds the w:p elements at any
    // depth but not others such as w:pPr.
    for (const pugi::xpath_node p : documento.select_nodes("//w:p"))
        testi << documents::word::TestoNodo(p.node());
    return testi;
}

TEST_F(DocumentoArtiSuperiori, TheBookmarksAreFilledReadBackAndTheFileBecomesAPdf)
{
    TR_Vis_Arti_Superiori r(core::tstrUpdate, db());
    // Visit 120 and company 7 tie the record to the rows loaded in SetUp, from which the company,
    // employee and doctor values come.
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetSPA_DOLORI(1);
    // The value 3 must put an X in the bookmark for movement on the right, checked below. Fields
    // left unset are checked too: the year prints as 0 and the minor disorders as empty text.
    r.SetSPA_DOL_MOV(3);
    r.SetPOM_DX_I(true);
    // The accented letter shows whether the text's encoding survives both the XML and the PDF.
    r.SetDIA_SPA_N(u"periartrite, più forte la sera"_qs);
    QStringList righe;
    // Each line has the form name=value, where the name is that of a bookmark.
    r.ValoriStampa(false, righe);
    ASSERT_TRUE(righe.contains(u"spallaDoloriSi=X"_qs)) << righe.join(u'\n').toStdString();

    const QString docx = dir.filePath(u"arti_superiori.docx"_qs);
    {
        // The inner block ends the writing package's life before the fill works on the same file.
        documents::TPacchetto p;
        p.ImpostaDati(u"[Content_Types].xml"_qs, kTipi);
        p.ImpostaDati(u"_rels/.rels"_qs, kRelazioni);
        p.ImpostaDati(u"word/document.xml"_qs, Documento());
        const core::Esito salvato = p.Salva(docx);
        ASSERT_TRUE(salvato) << salvato.messaggio.toStdString();
    }
    // The file is filled in place: the same path is then read back and converted.
    ASSERT_TRUE(documents::PopolaDocumentoWord(docx, righe, true, true)) << messaggi.Testi().join(u'|').toStdString();

    // Read back from the part itself: every bookmark gave way to its value.
    documents::TPacchetto letto;
    ASSERT_TRUE(letto.Carica(docx));
    // The document is reached through a pointer obtained from letto, so letto stays in scope for
    // as long as the checks use it.
    pugi::xml_document *documento = letto.Xml(u"word/document.xml"_qs);
    ASSERT_TRUE(documento);
    QStringList attesi{u"Questionario arti superiori"_qs};
    for (const auto &[etichetta, nome] : kSegnalibri) {
        // The equals sign is part of the prefix, so a bookmark whose name merely begins another's
        // can't match the wrong line. For "nomeAzienda=Officine Sarde" the prefix is 12 characters
        // long and "Officine Sarde" remains.
        const QString prefisso = QString::fromLatin1(nome) + u'=';
        const auto riga = std::find_if(righe.cbegin(), righe.cend(),
                                       [&](const QString &l) { return l.startsWith(prefisso); });
        // Stops the test when a bookmark has no line, since riga is dereferenced right after.
        ASSERT_NE(riga, righe.cend()) << nome;
        attesi << QString::fromUtf8(etichetta) + u": "_qs + riga->mid(prefisso.size());
    }
    const QStringList paragrafi = Paragrafi(*documento);
    // Comparing the whole list also catches a placeholder left behind, or a paragraph added, lost
    // or moved. The expected texts come from righe, so this proves only the transfer; the literal
    // values that follow check the content itself.
    EXPECT_EQ(paragrafi, attesi);
    // The values are the record's and the visit's.
    for (const QString &atteso :
         {u"Azienda: Officine Sarde"_qs, u"Cognome: Pinna"_qs, u"Nascita: 04/05/1980"_qs, u"Spalla dolori: X"_qs,
          u"Spalla movimento destra: X"_qs, u"Indice destro: X"_qs, u"Parestesie notturne dal: 0"_qs,
          u"Disturbi minori: "_qs, u"Diagnosi spalla: periartrite, più forte la sera"_qs, u"Conclusioni: Negativo"_qs,
          u"Firma: Dr. Rossi Anna"_qs, u"Data: 01/03/2024"_qs})
        EXPECT_TRUE(paragrafi.contains(atteso)) << atteso.toStdString();
    // The fill must remove the bookmarks themselves, not just replace the text inside them.
    EXPECT_TRUE(documento->select_nodes("//w:bookmarkStart").empty());

    const QString pdf = dir.filePath(u"arti_superiori.pdf"_qs);
    const core::Esito convertito = documents::ConvertiDocumento(docx, pdf);
    ASSERT_TRUE(convertito) << convertito.messaggio.toStdString();
    // The text is extracted from the finished PDF, so these checks cover the conversion as well as
    // the filled document.
    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"Azienda: Officine Sarde"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Diagnosi spalla: periartrite, più forte la sera"_qs)) << testo.toStdString();
    EXPECT_EQ(test::PaginePdf(pdf), 1);
    // Filling and converting must both go through without telling the user anything.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

} // namespace
