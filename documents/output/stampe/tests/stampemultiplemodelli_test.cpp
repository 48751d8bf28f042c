// The company's batches on templates over the composer's archive: the documents of the
// period's medical visits, or the privacy notices, merged on the multiple-documents base,
// checked in the DOCX and page by page through LibreOffice.
#include "documents/output/stampe/stampemultiplemodelli.h"
#include "documents/output/stampe/stampemultipleperiodo.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/richiestediprova.h"

#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/templates/stampedipendente.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/f_filtro_frontespizio_a3.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/attese.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Every employee of company 7 active but Atzori, dismissed; Cadoni gave the privacy consent.
const QString kStatiDipendenti = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9801, 'STATO DEL DIPENDENTE', 91, 'ATTIVO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9802, 'STATO DEL DIPENDENTE', 92, 'LICENZIATO');
UPDATE DIPENDENTI SET STATO = 91, CON_PRI = 'N' WHERE COD_AZI = 7;
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_AZI, STATO) VALUES (61, 'Atzori Marta', 'Atzori', 'Marta', 7, 92);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_AZI, STATO, CON_PRI)
  VALUES (62, 'Cadoni Elisa', 'Cadoni', 'Elisa', 7, 91, 'S');
)SQL"_qs;

class MultipleModelli : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        // Time for LibreOffice on a loaded machine.
        altreImpostazioni = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;
        // The base set-up runs after altreImpostazioni is filled, so that the longer LibreOffice
        // timeout is already there when it starts, and before the first script, which needs the
        // archive open.
        ArchivioModelli::SetUp();
        t.Esegui(test::kDatiCartella);
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
        // Pinna's visits: 15 March pre-employment, 1 April and 21 May periodic.
        t.Esegui(u"UPDATE VISITE SET TIP_VIS = 1 WHERE COD_VIS = 120;"
                 "UPDATE VISITE SET TIP_VIS = 2 WHERE COD_VIS IN (130, 150)"_qs);
        // The order inside this script matters: its UPDATE sets state 91 and consent N on the
        // company's employees already present, and 61 and 62 are inserted afterwards. Moved below
        // the inserts, the UPDATE would make 61 active and take the consent away from 62.
        t.Esegui(kStatiDipendenti);
        // These are file names the batch looks up by itself, so they must stay letter for letter
        // as written here. The two bases carry different lines, which lets a test read from the
        // output which of them was used.
        Base(u"documento_base_multiple"_qs, "CARTA INTESTATA DELLO STUDIO");
        Base(u"documento_base_mutiple_A3"_qs, "CARTA A3");
        // Each template has its own label because the label is what proves the choice: with kind
        // 37 a visit of TIP_VIS 1 must come out as PREVENTIVA and one of TIP_VIS 2 as PERIODICA.
        Modello(u"cartella_sanitaria_visita_preventiva"_qs, "PREVENTIVA");
        Modello(u"cartella_sanitaria_visita_periodica"_qs, "PERIODICA");
        Modello(u"certificato_idoneita"_qs, "CERTIFICATO");
        Modello(u"certificato_idoneita_2"_qs, "MODELLO 2");
        Modello(u"cartella_sanitaria_frontespizio_A3"_qs, "FRONTESPIZIO");
        Modello(kModelloPrivacyDipendente, "INFORMATIVA");
    }
    // A template of one page: its label, then the employee's surname or name as the
    // document's values give them.
    static void Modello(const QString &nome, const char *etichetta)
    {
        TDocumentoWord modello;
        modello.Nuovo();
        test::RigaDiTesto(modello, etichetta);
        ParagrafoSegnalibro(modello, {}, u"dipendenteCognome"_qs);
        ParagrafoSegnalibro(modello, {}, u"nominativoDipendente"_qs);
        // A failed assertion leaves this helper and not the caller: SetUp goes on with the next
        // template, and the test is reported as failed at the end.
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + nome + core::GetEstensioneDocumento(1)).ok);
    }
    // A base template of one section with a line of its own.
    static void Base(const QString &nome, const char *testo)
    {
        TDocumentoWord base;
        base.Nuovo();
        test::RigaDiTesto(base, testo);
        ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + nome + core::GetEstensioneDocumento(1)).ok);
    }
    RichiestaCertificatiMultipli Richiesta(int tipo, const QDate &da, const QDate &a)
    {
        // Fills what every batch needs and leaves the employee, department, one-per-employee, A3,
        // PDF and message settings at the request's own defaults, for each test to change. The
        // folder under the output path is not created here; the batch gets it as it is.
        RichiestaCertificatiMultipli r;
        r.tipo = tipo;
        r.da = da;
        r.a = a;
        r.unione.cartella = uscita.path() + u"/multipla/"_qs;
        r.unione.nome = u"MULTIPLA"_qs;
        return r;
    }
    // The PDF's pages, each of them simplified.
    static QStringList Pagine(const QString &pdf)
    {
        // The text of the PDF has a form feed between pages. Simplifying collapses line breaks and
        // runs of spaces, so that the layout does not disturb the comparisons.
        QStringList pagine = test::TestoPdf(pdf).split(u'\f', Qt::SkipEmptyParts);
        for (QString &p : pagine)
            p = p.simplified();
        // A page holding nothing but white space becomes empty only once simplified, after the
        // split has skipped the empty parts, so it is dropped here. A blank page in the PDF is
        // therefore not counted by the tests that use this list.
        pagine.removeAll(QString());
        return pagine;
    }
    // Each page holds the label and the name of its line ("LABEL|Name"), in order.
    static void Confronta(const QStringList &pagine, const QStringList &attese)
    {
        // The sizes are asserted first because the loop indexes the pages by the expected entries.
        // "PERIODICA|Melis" at index 0 asks page 0 to contain both words, wherever they stand;
        // other text is allowed, since the first page also carries the line of the base. A failure
        // here returns to the caller, which carries on.
        ASSERT_EQ(pagine.size(), attese.size()) << pagine.join(u"\n---\n"_qs).toStdString();
        for (qsizetype i = 0; i < attese.size(); ++i)
            for (const QString &parte : attese[i].split(u'|'))
                EXPECT_TRUE(pagine[i].contains(parte)) << i << ": " << pagine[i].toStdString();
    }
    // No work file of a batch is left behind.
    static bool LavoroRimosso()
    {
        // Looks for files and folders alike, by the prefix of the batch's work names in the
        // temporary folder. It must be asked after the batch has returned, when its work is
        // expected to be gone.
        return QDir(core::GetCartellaTempWindows()).entryList({u"multipla-*"_qs}, QDir::AllEntries).isEmpty();
    }
};

TEST_F(MultipleModelli, EachVisitsDocumentInNameAndDateOrderOnTheBaseTemplate)
{
    const QDate da(2025, 1, 1), a(2025, 12, 31);
    struct Caso {
        const char *nome;
        int tipo;
        bool unoPerDipendente;
        bool a3;
        QStringList pagine; // the first also holds the base template's line
    };
    // Melis's visit of 20 May; Pinna's of 15 March, 1 April and 21 May.
    const Caso casi[] = {
        {"records", 37, false, false,
         {u"PERIODICA|Melis"_qs, u"PREVENTIVA|Pinna"_qs, u"PERIODICA|Pinna"_qs, u"PERIODICA|Pinna"_qs}},
        {"records, earliest visit", 37, true, false, {u"PERIODICA|Melis"_qs, u"PREVENTIVA|Pinna"_qs}},
        {"certificates", 38, false, false,
         {u"CERTIFICATO|Melis"_qs, u"CERTIFICATO|Pinna"_qs, u"CERTIFICATO|Pinna"_qs, u"CERTIFICATO|Pinna"_qs}},
        {"certificates, model 2", 114, true, false, {u"MODELLO 2|Melis"_qs, u"MODELLO 2|Pinna"_qs}},
        {"A3 front pages", 43, true, true, {u"FRONTESPIZIO|Melis"_qs, u"FRONTESPIZIO|Pinna"_qs}},
    };
    // The name decides before the date: the visit of 20 May of employee 60 precedes the one of 15
    // March of employee 50. With one document per employee the four visits of the year shrink to
    // two, and employee 50 keeps the earliest, which is why the label is PREVENTIVA and not
    // PERIODICA.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The request is built again for each case, so that the PDF flag raised further down does
        // not reach the DOCX run of the next one.
        RichiestaCertificatiMultipli r = Richiesta(c.tipo, da, a);
        r.unoPerDipendente = c.unoPerDipendente;
        r.unione.a3 = c.a3;
        QString percorso;
        VORKAN_ASSERT_OK(StampaMultiplaCertificati(7, r, percorso));
        EXPECT_EQ(percorso, r.unione.cartella + u"MULTIPLA"_qs + core::GetEstensioneDocumento(1));
        TDocumentoWord word;
        VORKAN_ASSERT_OK(word.Apri(percorso));
        // Section breaks between the documents (none after the last), each numbered from 1;
        // page breaks in the one section of the A3 base.
        const QList<pugi::xml_node> sezioni = word.Sezioni();
        // Four certificates give four sections: three breaks between them and the closing section
        // of the body. The two A3 front pages give one section. The count is asserted before the
        // loop, which would otherwise pass on an empty list.
        ASSERT_EQ(sezioni.size(), c.a3 ? 1 : c.pagine.size());
        for (pugi::xml_node s : sezioni)
            EXPECT_STREQ(s.child("w:pgNumType").attribute("w:start").value(), "1");

        r.unione.pdf = true;
        // The same request is run a second time with the PDF flag alone changed, so the page
        // contents checked below belong to the documents whose sections were just counted.
        VORKAN_ASSERT_OK(StampaMultiplaCertificati(7, r, percorso));
        EXPECT_EQ(percorso, r.unione.cartella + u"MULTIPLA.PDF"_qs);
        const QStringList pagine = Pagine(percorso);
        Confronta(pagine, c.pagine);
        // Read with value(0), which gives an empty string on an empty list: when the comparison
        // above fails on the number of pages the test still gets here, and an index would go out
        // of range.
        EXPECT_TRUE(pagine.value(0).startsWith(c.a3 ? u"CARTA A3"_qs : u"CARTA INTESTATA DELLO STUDIO"_qs))
            << pagine.value(0).toStdString();
        // The certificates' warnings come in one message per batch, each line once.
        for (const QString &testo : messaggi.Testi()) {
            // Covers the messages of both runs of the case, DOCX and PDF. A case without warnings
            // has no message and the loop checks nothing, so this tells the form of the warnings
            // and not that there are some.
            EXPECT_TRUE(testo.startsWith(u"ATTENZIONE sono stati rilevati avvertimenti importanti:"_qs))
                << testo.toStdString();
            // Duplicates are found by comparing the lines with themselves after removing repeats:
            // "A, B, A" becomes "A, B" and differs. Empty lines are left out on both sides,
            // because the message may use several as spacing.
            QStringList righe = testo.split(u'\n', Qt::SkipEmptyParts);
            righe.removeDuplicates();
            EXPECT_EQ(righe.join(u'\n'), testo.split(u'\n', Qt::SkipEmptyParts).join(u'\n'));
        }
        // The recorder keeps adding up over the cases, so it is emptied before the next one, whose
        // loop would otherwise read these texts again.
        messaggi.Pulisci();
        EXPECT_TRUE(LavoroRimosso());
    }
}

TEST_F(MultipleModelli, TheEmployeesDepartmentAndThePeriodNarrowTheVisitsAndAnEmptyOneGivesTheBaseAlone)
{
    struct Caso {
        const char *nome;
        int dipendente, reparto;
        QDate da, a;
        QStringList pagine;
    };
    // Department 5 takes the COD_STA of department 4, and employee 60 is moved into it. The two
    // employees then stand in different departments, without which the department filter would
    // have nothing to tell apart.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) SELECT 5, 'Magazzino', 7, COD_STA FROM REPARTI "
             "WHERE COD_REP = 4; UPDATE DIPENDENTI SET COD_REP = 5 WHERE COD_DIP = 60"_qs);
    const Caso casi[] = {
        {"one employee", 50, 0, QDate(2025, 1, 1), QDate(2025, 12, 31), {u"Pinna"_qs, u"Pinna"_qs, u"Pinna"_qs}},
        {"May", 0, 0, QDate(2025, 5, 1), QDate(2025, 5, 31), {u"Melis"_qs, u"Pinna"_qs}},
        {"Melis's department", 0, 5, QDate(2025, 1, 1), QDate(2025, 12, 31), {u"Melis"_qs}},
        {"2023", 0, 0, QDate(2023, 1, 1), QDate(2023, 12, 31), {u"CARTA INTESTATA DELLO STUDIO"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RichiestaCertificatiMultipli r = Richiesta(38, c.da, c.a);
        // Zero means no filter, for the employee as for the department: the May case passes both
        // as zero and gets the visits of 20 and 21 May, one for each employee.
        r.dipendente = c.dipendente;
        r.reparto = c.reparto;
        r.unione.pdf = true;
        QString percorso;
        // The result must be ok for 2023 too. No visit falls in that year, and the batch still
        // writes a document: the base template alone, with its own line as the one page.
        VORKAN_ASSERT_OK(StampaMultiplaCertificati(7, r, percorso));
        Confronta(Pagine(percorso), c.pagine);
    }
}

// The single prints' messages come once at the end; a missing base stops with nothing
// written and no work file left.
TEST_F(MultipleModelli, MessagesComeOnceAndAMissingBaseWritesNothing)
{
    // Takes away the template that three of the four visits of the year need. The batch is
    // expected to go on with the one pre-employment record instead of stopping.
    ASSERT_TRUE(QFile::remove(core::GetCartellaPrototipi() + u"cartella_sanitaria_visita_periodica"_qs
                              + core::GetEstensioneDocumento(1)));
    RichiestaCertificatiMultipli r = Richiesta(37, QDate(2025, 1, 1), QDate(2025, 12, 31));
    r.unione.messaggio = true;
    QString percorso;
    VORKAN_ASSERT_OK(StampaMultiplaCertificati(7, r, percorso));
    const QStringList testi = messaggi.Testi();
    // Two messages and in this order: the collected warnings, then the confirmation that
    // r.unione.messaggio asks for. The missing template concerns three visits, yet its line is
    // counted once below.
    ASSERT_EQ(testi.size(), 2) << testi.join(u'\n').toStdString();
    EXPECT_TRUE(testi[0].startsWith(u"ATTENZIONE sono stati rilevati avvertimenti importanti:\n\n"_qs))
        << testi[0].toStdString();
    // Pinna's two periodic visits tell the same.
    EXPECT_EQ(testi[0].count(u"Non è stato trovato il prototipo per la cartella sanitaria periodica : "_qs), 1)
        << testi[0].toStdString();
    EXPECT_EQ(testi[1], u"Salvataggio effettuato con successo."_qs);
    TDocumentoWord word;
    VORKAN_ASSERT_OK(word.Apri(percorso));
    EXPECT_EQ(word.Sezioni().size(), 1) << "Pinna's pre-employment record alone";
    EXPECT_TRUE(word::TestoNodo(word.Corpo()).contains(u"PREVENTIVA"_qs));

    messaggi.Pulisci();
    // The file of the first half is deleted because the folder must be found empty at the end;
    // left there, it would look like output of the batch that fails.
    QFile::remove(percorso);
    QFile::remove(core::GetCartellaPrototipi() + u"documento_base_multiple"_qs + core::GetEstensioneDocumento(1));
    // Emptied so that the check after the failure means something: the path still holds the first
    // batch's file, and a failing batch must leave it without a value.
    percorso.clear();
    // The failure comes back as a result that is not ok, and the batch has also told the user
    // itself. A caller that showed the error again would say it twice, hence the single message
    // asserted next.
    EXPECT_FALSE(StampaMultiplaCertificati(7, r, percorso).ok);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Non è stato trovato il prototipo per il documento base multiple : "_qs))
        << messaggi.Testi()[0].toStdString();
    EXPECT_TRUE(percorso.isEmpty());
    EXPECT_TRUE(QDir(r.unione.cartella).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(LavoroRimosso());
}

// A certificate whose risks cannot be read is left out of the batch and named in its
// closing message; the others are merged as before.
TEST_F(MultipleModelli, ADocumentWhoseReadFailedIsLeftOutAndNamed)
{
    // With the table gone the read of the risks fails for each certificate, not for one visit
    // alone, so in this period none is left to merge.
    t.Esegui(u"DROP TABLE VIS_RISCHI"_qs);
    RichiestaCertificatiMultipli r = Richiesta(38, QDate(2025, 1, 1), QDate(2025, 12, 31));
    QString percorso;
    // Still ok: documents left out are warnings and not a failure of the batch. The file is
    // written with the base alone, and the message names each certificate by employee, visit date
    // and cause.
    VORKAN_ASSERT_OK(StampaMultiplaCertificati(7, r, percorso));
    const QString testi = messaggi.Testi().join(u'\n');
    EXPECT_TRUE(testi.contains(u"Pinna Sara visita del 15/03/2025: Impossibile leggere la tabella VIS_RISCHI: "_qs))
        << testi.toStdString();
    TDocumentoWord word;
    VORKAN_ASSERT_OK(word.Apri(percorso));
    EXPECT_FALSE(word::TestoNodo(word.Corpo()).contains(u"CERTIFICATO"_qs)) << "no certificate without its risks";
    EXPECT_TRUE(LavoroRimosso());
}

TEST_F(MultipleModelli, ThePrivacyNoticesOfTheActiveEmployeesWithoutConsent)
{
    UnioneMultipla u;
    u.cartella = uscita.path() + u"/privacy/"_qs;
    u.nome = u"PRIVACY"_qs;
    u.pdf = true;
    QString percorso;
    VORKAN_ASSERT_OK(StampaMultiplaPrivacy(7, u, percorso));
    // Of the company's four employees, 61 is out because of the state and 62 because of the
    // consent. The other two come in name order. No message is expected, since u.messaggio was not
    // raised and nothing was skipped.
    Confronta(Pagine(percorso), {u"INFORMATIVA|Melis"_qs, u"INFORMATIVA|Pinna"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    t.Esegui(u"UPDATE DIPENDENTI SET CON_PRI = 'S' WHERE COD_AZI = 7"_qs);
    // Runs again on the same folder and name once everybody has consented. Finding the base's line
    // as the only page shows both that an empty selection is not an error and that the earlier PDF
    // was replaced.
    VORKAN_ASSERT_OK(StampaMultiplaPrivacy(7, u, percorso));
    Confronta(Pagine(percorso), {u"CARTA INTESTATA DELLO STUDIO"_qs});
}

// The dispatcher's steps: the period, the save dialog with the title, the batch, the preview.
class MultipleModelliAzienda : public MultipleModelli
{
protected:
    // Answers the period dialog with May 2025, or cancels it; the A3 box is left as shown.
    std::unique_ptr<QTimer> Periodo(bool conferma)
    {
        // The returned timer is what answers the dialog, so the caller must keep it in a variable
        // until the print has returned; dropped at once, it would be destroyed and the modal
        // dialog would wait for an answer. Modal windows of other classes are ignored.
        return test::QuandoModale([=, this](QWidget *w) {
            auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w);
            if (!f)
                return;
            // The title is noted each time the dialog is answered, which is also how a test sees
            // that a kind asks no period: the list stays empty.
            periodi << f->windowTitle();
            // The A3 dialog is a period dialog with one more box, so it passes the cast above and
            // is told apart here. The box is read before the click, while the dialog is still
            // open.
            if (auto *a3 = qobject_cast<core::TF_Filtro_Da_Data_A_Data_Frontespizion_A3 *>(f))
                primaVisitaSpuntata =
                    test::Controllo<QAbstractButton>(*a3, u"MLChB_ConsideraSolo1Visita"_qs)->isChecked();
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 5, 1));
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2025, 5, 31));
            conferma ? test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click() : test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
        });
    }
    QStringList periodi;
    // Starts false and is set from the A3 dialog alone, so finding it true proves both that this
    // dialog was shown and that its box was ticked beforehand.
    bool primaVisitaSpuntata = false;
};

TEST_F(MultipleModelliAzienda, TheKindsAskTheirPeriodNameTheTitleAndPreviewTheMergedDocument)
{
    // The period loses its slashes, 01/05/2025 becoming 01052025, because the title is also the
    // file name. The last date is the day of printing, so the text holds with the program's day at
    // 2 June 2025.
    const QString maggio = u" MULTIPLA - PERIODO DAL 01052025 AL 31052025 STAMPATO IL 02062025"_qs;
    struct Caso {
        int tipo;
        QString titolo;
        bool periodo;
        int sezioni;
    };
    const Caso casi[] = {
        {40, u"CERTIFICATO DI IDONEITA'"_qs + maggio, true, 2},
        {115, u"CERTIFICATO DI IDONEITA' MODELLO 2"_qs + maggio, true, 2},
        {65, u"CARTELLA FRONTESPIZIO A3"_qs + maggio, true, 1},
        {94, u"Informativa privacy GDPR 2016 679 MULTIPLA - STAMPATO IL 02062025"_qs, false, 2},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        periodi.clear();
        // Emptied with the list of periods because the checks below count the requests of one kind
        // at a time.
        dialogo.richieste.clear();
        test::RegistratoreAperture aperture;
        const auto risposte = Periodo(true);
        // May holds one visit for each employee, hence two sections for the certificates and one
        // for the A3 covers. Kind 94 has no period and takes the two active employees without
        // consent.
        StampaMultiplaModelliAzienda(c.tipo, 7, 0, nullptr);
        EXPECT_EQ(periodi, c.periodo ? QStringList{u"Filtro periodo visite"_qs} : QStringList{});
        ASSERT_EQ(dialogo.richieste.size(), 1);
        const RichiestaSalvaDocumento &s = dialogo.richieste.first();
        EXPECT_EQ(s.descrizione, c.titolo);
        EXPECT_EQ(s.tipoDocumento, c.tipo);
        EXPECT_TRUE(s.documentoAzienda);
        EXPECT_EQ(s.codiceAzienda, 7);
        EXPECT_TRUE(s.disabilitaFirma);
        const QString file = dialogo.cartella + c.titolo + core::GetEstensioneDocumento(1);
        // The one file opened must be the one saved under the title in the dialog's folder, so the
        // preview shows the saved document and not a work copy.
        EXPECT_EQ(aperture.Percorsi(), QStringList{file});
        TDocumentoWord word;
        VORKAN_ASSERT_OK(word.Apri(file));
        EXPECT_EQ(word.Sezioni().size(), c.sezioni);
        EXPECT_EQ(word::TestoNodo(word.Corpo()).contains(u"CARTA A3"_qs), c.tipo == 65);
    }
    EXPECT_TRUE(primaVisitaSpuntata);
}

TEST_F(MultipleModelliAzienda, TheFrontPagesGoOnTheA3BaseButForTheOwnerWhoPrintsThemOnTheOrdinaryOne)
{
    struct Caso {
        QString titolare;
        bool a3;
    };
    const Caso casi[] = {
        {u"Studio Medico Deidda"_qs, true},
        {u"Poliambulatorio Brema"_qs, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.titolare.toStdString());
        nomeTitolare = c.titolare;
        // The owner's name takes effect when it is written, so this must follow the assignment and
        // come before the print, which picks the base template by it.
        ScriviTitolare();
        test::RegistratoreAperture aperture;
        const auto risposte = Periodo(true);
        StampaMultiplaModelliAzienda(65, 7, 0, nullptr);
        ASSERT_EQ(aperture.Percorsi().size(), 1);
        TDocumentoWord word;
        VORKAN_ASSERT_OK(word.Apri(aperture.Percorsi().first()));
        // The A3 base holds the covers one page after the other in its one section; the
        // ordinary base gives each cover a section of its own.
        EXPECT_EQ(word.Sezioni().size(), c.a3 ? 1 : 2);
        const QString testo = word::TestoNodo(word.Corpo());
        EXPECT_EQ(testo.contains(u"CARTA A3"_qs), c.a3);
        EXPECT_EQ(testo.contains(u"CARTA INTESTATA DELLO STUDIO"_qs), !c.a3);
        // Two covers in both cases: the owner changes the base and the way the covers are
        // separated, not which employees are printed.
        EXPECT_EQ(testo.count(u"FRONTESPIZIO"_qs), 2) << testo.toStdString();
    }
}

TEST_F(MultipleModelliAzienda, TheEmployeesRecordsAreAnEmployeeDocumentAndACancelWritesNothing)
{
    QString scritto;
    {
        test::RegistratoreAperture aperture;
        const auto risposte = Periodo(true);
        // A code other than zero in the third argument narrows the batch to that employee and
        // makes the save request an employee's one. In May employee 50 has the visit of the 21st
        // alone.
        StampaMultiplaModelliAzienda(88, 7, 50, nullptr);
        ASSERT_EQ(aperture.Percorsi().size(), 1);
        scritto = aperture.Percorsi().first();
    }
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_TRUE(dialogo.richieste.first().documentoDipendente);
    EXPECT_EQ(dialogo.richieste.first().codiceDipendente, 50);
    TDocumentoWord word;
    VORKAN_ASSERT_OK(word.Apri(scritto));
    EXPECT_TRUE(word::TestoNodo(word.Corpo()).contains(u"Pinna"_qs));
    EXPECT_FALSE(word::TestoNodo(word.Corpo()).contains(u"Melis"_qs));

    // Each round cancels at a different step. With false the period dialog is cancelled and the
    // save dialog is not reached, so there are 0 requests; with true the period is confirmed and
    // the save dialog cancels, so there is 1 request. Neither opens a file.
    for (const bool periodo : {false, true}) {
        dialogo.richieste.clear();
        test::RegistratoreAperture aperture;
        dialogo.annulla = periodo;
        const auto risposte = Periodo(periodo);
        StampaMultiplaModelliAzienda(39, 7, 0, nullptr);
        EXPECT_EQ(dialogo.richieste.size(), periodo ? 1 : 0);
        EXPECT_TRUE(aperture.Percorsi().isEmpty());
    }
    // The folder still holds just the file of the first half, so neither cancel left anything
    // behind, not even a partial file.
    EXPECT_EQ(FileUscita(), QStringList{QFileInfo(scritto).fileName()});
}

// The privacy notices of the employees selected in the list: one file each in the chosen
// folder, named after the employee, as a PDF or an office file.
TEST_F(MultipleModelli, ThePrivacyNoticesOfTheSelectedEmployeesAreFilesNamedAfterThem)
{
    const QString coda = u"_informativa GDPR 2016 679 per dipendenti"_qs;
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf);
        const QString cartella = uscita.path() + (pdf ? u"/pdf/"_qs : u"/docx/"_qs);
        ASSERT_TRUE(QDir().mkpath(cartella));
        RichiestaStampaDocumento r = test::RichiestaDiProva(112, 7, 0);
        // 999 is no longer in the archive: it is skipped without a word.
        r.dipendentiSelezionati = {50, 999, 60, 62};
        r.cartella = cartella;
        r.comePdf = pdf;
        StampaDocumento(r);
        // Employee 62 has given consent and still gets a notice: a selection made by hand is
        // printed as it is, unlike the batch of the whole company. Neither that nor the unknown
        // 999 gives a message.
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        const QString estensione = pdf ? u".pdf"_qs : u".docx"_qs;
        QStringList attesi;
        for (const QString &nome : {u"Cadoni Elisa"_qs, u"Melis Paolo"_qs, u"Pinna Sara"_qs})
            attesi << nome + coda + estensione;
        // The expected names are in alphabetical order because the folder is listed by name; the
        // order of the selection, 50 then 60 then 62, does not count. Comparing the whole list
        // also excludes an office file left beside the PDFs.
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files, QDir::Name), attesi);
        for (const QString &file : attesi) {
            // What precedes the first underscore is the employee's name, so each file is checked
            // to contain the person it is named after and not merely some notice.
            const QString nome = file.section(u'_', 0, 0);
            const QString testo = pdf ? test::TestoPdf(cartella + file) : Testo(cartella + file);
            EXPECT_TRUE(testo.contains(u"INFORMATIVA"_qs) && testo.contains(nome)) << file.toStdString();
        }
    }
    // Written in a folder, not shown one by one.
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
}

} // namespace
