// The quote print: its name, its own folder, the office kinds, the preview and the rows table.

#include "core/codes/tipitabella.h"
#include "core/files/cartelle.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "documents/output/templates/righepreventivo.h"
#include "documents/output/templates/stampamodello.h"
#include "documents/output/templates/stampapreventivo.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/templates/tests/righetabella.h"
#include "records/company/preventivi.h"
#include "tests/support/strumentipdf.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Shared ground of the quote tests: the inherited fixture supplies the database, the templates and
// the recorders of messages, dialogs and previews that the tests read after each print.
class StampaPreventivoModello : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        // The print makes the quote's own folder but not the documents root: without this
        // directory it stops with the error checked in AFolderThatCannotBeMadeIsAnError.
        QDir().mkpath(core::GetCartellaDocumenti());
        valori.Aggiungi(u"NOME"_qs, u"Officine Sarde Srl"_qs);
    }
    // Fixed to quote 7 of 2024 and ending with a slash, so a file name can be appended directly. A
    // test on another number must spell out its own path, as the one for quote 8 does.
    QString Cartella() const { return core::GetCartellaDocumenti() + u"preventivi/2024 0007/"_qs; }
    core::ListaValori valori;
};

TEST_F(StampaPreventivoModello, TheQuoteIsNamedByYearAndFourDigitNumber)
{
    // Four digits is a minimum width, not a limit: 7 is padded to 0007, while 12345 keeps its five
    // digits.
    EXPECT_EQ(NomePreventivo(7, 2024), u"PREVENTIVO 2024 0007"_qs);
    EXPECT_EQ(NomePreventivo(12345, 2025), u"PREVENTIVO 2025 12345"_qs);
}

TEST_F(StampaPreventivoModello, WritesTheQuoteInItsFolderWithTheCallersValues)
{
    // Printed before any template is installed. The size is asserted, not just expected, because
    // front() on an empty list would break the test run.
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per i Preventivi : "_qs))
        << messaggi.Testi().front().toStdString();

    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    // Drops the missing template message, so that the emptiness check after the next print speaks
    // for that print alone.
    messaggi.Pulisci();
    const QString file = Cartella() + u"PREVENTIVO 2024 0007.DOCX"_qs;
    // An earlier quote of that name is replaced.
    QDir().mkpath(Cartella());
    // The old file holds plain text, not a Word document, so finding the company name in it later
    // proves that it was replaced. It is closed before the print so that its content is on disk
    // and no handle keeps it open.
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(Testo(file).contains(u"Officine Sarde Srl"_qs)) << Testo(file).toStdString();
    // The path follows from year and number alone, so the user is not asked where to save.
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "no preview unless asked";

    // Same quote with the preview flag on: it is written over the file just produced, and the one
    // preview recorded must point to that path. The quote is shown with no owner and code 0,
    // unlike the company documents, which carry the company's code.
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().percorso, file);
    EXPECT_EQ(anteprima.anteprime.front().tipo, core::TipoFormatoDoc::Ufficio);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, kNessunProprietario);
    EXPECT_EQ(anteprima.anteprime.front().codice, 0);

    // As a PDF, beside it.
    anteprima.anteprime.clear();
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Pdf, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    // Same folder and base name as the Word file; the extension is in capitals, which matters on
    // file systems that distinguish case.
    EXPECT_EQ(anteprima.anteprime.front().percorso, Cartella() + u"PREVENTIVO 2024 0007.PDF"_qs);
    EXPECT_EQ(anteprima.anteprime.front().tipo, core::TipoFormatoDoc::Pdf);
}

TEST_F(StampaPreventivoModello, OtherKindsAndOpenOfficeWriteNothing)
{
    // The template is in place, so the silence below can only be due to the kind requested.
    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    for (const core::TipoFormatoDoc tipo : {core::TipoFormatoDoc::Nessuno, core::TipoFormatoDoc::PdfFea}) {
        StampaPreventivo(7, 2024, valori, true, tipo, db());
        // entryList gives an empty list for a missing folder too, so this holds whether or not the
        // print created the folder before giving up.
        EXPECT_TRUE(QDir(Cartella()).entryList(QDir::Files).isEmpty());
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    OpenOffice();
    // Installed again with the .odt extension, so that the message is the refusal of OpenOffice
    // and not that of a missing template.
    Modello(u"lettera.docx"_qs, u"preventivo"_qs, u".odt"_qs);
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa preventivo non possibile con Open Office."_qs});
    EXPECT_TRUE(QDir(Cartella()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "a file that was not written is not shown";
}

TEST_F(StampaPreventivoModello, AFolderThatCannotBeMadeIsAnError)
{
    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    // Removes the root itself. The print creates what lies below it but does not recreate the
    // root, and it must report this instead of showing a preview.
    QDir(core::GetCartellaDocumenti()).removeRecursively();
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non esiste la cartella "_qs))
        << messaggi.Testi().front().toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
}

// The quote's rows: a visit for a job role, services and an exam with and without an
// extended text, every combination of the two marks.
class RighePreventivoModello : public StampaPreventivoModello
{
protected:
    void SetUp() override
    {
        StampaPreventivoModello::SetUp();
        using core::TipoTabella;
        // The extended text is found through the table kind and code: SOPRALLUOGO has code 1 and a
        // TABELLE2 row, FORMAZIONE has code 2 and none, so it must fall back to its name. Rows 3
        // and 2 of the quote are inserted in swapped order, so a print that does not sort by
        // NR_RIGA fails. A NULL mark stands for no mark.
        t.Esegui(test::VoceTabella(9701, TipoTabella::ServizioAzienda, 1, u"SOPRALLUOGO"_qs)
                 + test::VoceTabella(9702, TipoTabella::ServizioAzienda, 2, u"FORMAZIONE"_qs) + uR"SQL(
INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('SERVIZIO AZIENDA', 1, 'Sopralluogo annuale degli ambienti di lavoro');
INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('ESAMI', 3, 'Audiometria tonale in cabina');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA)
  VALUES (2024, 7, 1, 'V', 'MAGAZZINIERE', 'X', 'X', 1234.5, 'A');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA)
  VALUES (2024, 7, 3, 'E', 'AUDIOMETRIA', NULL, 'X', 25, 'D');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA)
  VALUES (2024, 7, 2, 'S', 'SOPRALLUOGO', 'X', NULL, 120, 'P');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA)
  VALUES (2024, 7, 4, 'S', 'FORMAZIONE', NULL, NULL, 0.005, 'O');
)SQL"_qs);
        // Replaces the plain letter with a template that has the rows table, which RigheTabella
        // needs.
        Modello(u"preventivo116.docx"_qs, u"preventivo"_qs);
        valori.Aggiungi(u"nomeAzienda"_qs, u"Officine Sarde Srl"_qs);
    }
    // Reads back table 1 of a written quote, one string per row with the cells joined by a
    // vertical bar. The checks are EXPECT and not ASSERT because a fatal assertion is allowed only
    // in a function returning void.
    QStringList RigheTabella(const QString &file)
    {
        documents::TDocumentoWord d;
        EXPECT_TRUE(d.Apri(file)) << file.toStdString();
        documents::TTabellaWord tabella;
        EXPECT_TRUE(d.Tabella(1, tabella));
        return test::Righe(tabella);
    }
    // The wording put before the job role on rows of kind V. It ends with a space, so the role can
    // be appended as it is.
    const QString kVisita = u"Visita medica generale onnicomprensiva (preventiva e/o periodica) con rilascio di "
                            "certificazione di idoneità specifica alla mansione di "_qs;
};

TEST_F(RighePreventivoModello, TheRowTextFollowsItsKindAndMarks)
{
    const struct {
        const char16_t *tipo, *prestazione, *uno, *due, *atteso;
    } casi[] = {
        {u"V", u"CARRELLISTA", u"", u"", u"CARRELLISTA"},
        {u"S", u"sopralluogo", u"X", u"", u"Sopralluogo annuale degli ambienti di lavoro *"},
        {u"S", u"FORMAZIONE", u"", u"X", u"FORMAZIONE **"}, // no extended text
        {u"E", u"AUDIOMETRIA", u"X", u"X", u"Audiometria tonale in cabina */**"},
        {u"E", u"SPIROMETRIA", u" ", u" ", u"SPIROMETRIA"},
        {u"Z", u"SOPRALLUOGO", u"X", u"", u" *"}, // an unknown kind keeps only its marks
    };
    for (const auto &c : casi) {
        // The record is filled in memory and not saved: the text depends on its fields and on the
        // lookup tables read through db().
        records::TR_Prev_Pres riga(core::tstrInsert, db());
        riga.SetTIP_PRE(QString::fromUtf16(c.tipo));
        riga.SetPRESTAZ(QString::fromUtf16(c.prestazione));
        riga.SetUNO(QString::fromUtf16(c.uno));
        riga.SetDUE(QString::fromUtf16(c.due));
        // The table holds the part that differs, so for kind V the fixed wording is put in front:
        // CARRELLISTA is expected as that sentence followed by CARRELLISTA.
        const QString atteso = (QStringView(c.tipo) == u"V" ? kVisita : QString()) + QString::fromUtf16(c.atteso);
        QString errore;
        EXPECT_EQ(documents::TestoRigaPreventivo(riga, errore, db()), atteso) << QString::fromUtf16(c.tipo).toStdString() << " " << QString::fromUtf16(c.prestazione).toStdString();
    }
}

TEST_F(RighePreventivoModello, TheQuoteDocumentCarriesItsRowsInLineOrder)
{
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QString file = Cartella() + u"PREVENTIVO 2024 0007.DOCX"_qs;
    // Order is that of NR_RIGA. Amounts use Italian separators with two decimals, 1234.5 becoming
    // 1.234,50, and the letters A, P, D and O become their descriptions. Comparing the whole list
    // also proves that no blank template row is left behind.
    const QStringList attese = {
        kVisita + u"MAGAZZINIERE */**|1.234,50 €|Annuale"_qs,
        u"Sopralluogo annuale degli ambienti di lavoro *|120,00 €|A prestazione"_qs,
        u"Audiometria tonale in cabina **|25,00 €|Annuale (a dipendente)"_qs,
        u"FORMAZIONE|0,01 €|Orarie"_qs, // half a cent rounds away from zero
    };
    EXPECT_EQ(RigheTabella(file), attese) << RigheTabella(file).join(u'\n').toStdString();
    EXPECT_TRUE(Testo(file).contains(u"Spett.le Officine Sarde Srl"_qs)) << Testo(file).toStdString();

    // A quote without rows keeps the template's blank row and the spare one, to fill by hand.
    StampaPreventivo(8, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // A blank row of three cells reads as two bars.
    EXPECT_EQ(RigheTabella(core::GetCartellaDocumenti() + u"preventivi/2024 0008/PREVENTIVO 2024 0008.DOCX"_qs),
              (QStringList{u"||"_qs, u"||"_qs}));
}

// On a fresh installation the quote reads top to bottom: the company, the rows, then the
// notes on the rows marked * and **.
TEST_F(RighePreventivoModello, TheShippedTemplateGivesTheRowsBeforeTheirNotes)
{
    // Clears the test's own template, so the quote can come only from the ones written by the next
    // call.
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    valori.Aggiungi(u"unaStellina"_qs, u"Prezzo per ciascuna sede"_qs);
    valori.Aggiungi(u"dueStelline"_qs, u"Esame eseguito presso l'azienda"_qs);
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QString file = Cartella() + u"PREVENTIVO 2024 0007.DOCX"_qs;
    const QStringList righe = RigheTabella(file);
    ASSERT_EQ(righe.size(), 4) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.back(), u"FORMAZIONE|0,01 €|Orarie"_qs);
    const QString testo = Testo(file);
    const qsizetype azienda = testo.indexOf(u"Officine Sarde Srl"_qs);
    // "Orarie" is the last cell of the last row, so its position marks the end of the table. Were
    // it missing, indexOf would give -1 and the comparison with azienda would fail.
    const qsizetype ultima = testo.indexOf(u"Orarie"_qs);
    EXPECT_GE(azienda, 0) << testo.toStdString();
    EXPECT_LT(azienda, ultima) << testo.toStdString();
    // A missing note fails as well, since -1 is not greater than the position of the last row.
    for (const QString &nota : {u"Prezzo per ciascuna sede"_qs, u"Esame eseguito presso l'azienda"_qs})
        EXPECT_GT(testo.indexOf(nota), ultima) << nota.toStdString() << " in " << testo.toStdString();
}

TEST_F(RighePreventivoModello, ThePdfQuoteShowsTheBookmarksAndTheRows)
{
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Pdf, db());
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QString pdf = Cartella() + u"PREVENTIVO 2024 0007.PDF"_qs;
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The cells' wrapped lines come interleaved: each text is looked for within one line.
    const QString testo = test::Esegui(u"pdftotext"_qs, {pdf, u"-"_qs}).second.simplified();
    // The text was simplified, so line breaks and column gaps are single spaces and "FORMAZIONE
    // 0,01 €" can match across two cells. Long descriptions are looked for by their tail, which
    // keeps the stars.
    for (const QString &atteso :
         {u"Spett.le Officine Sarde Srl"_qs, u"MAGAZZINIERE */**"_qs, u"1.234,50 €"_qs, u"ambienti di lavoro *"_qs,
          u"120,00 €"_qs, u"in cabina **"_qs, u"25,00 €"_qs, u"FORMAZIONE 0,01 €"_qs, u"A prestazione"_qs,
          u"Annuale (a dipendente)"_qs, u"Orarie"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
}

} // namespace
