/*
 * Drives the document window TF_StampaDiProva through its buttons and keys, on a temporary archive
 * and installation folder. PSB_Genera has to be clicked before the Word, PDF and print commands
 * are enabled; these then produce a file in the temporary folder or, when saving is ticked, in the
 * owner's folder. The tests judge the result from the recorders held by the fixture, which collect
 * messages, opened files, office conversions, prints and editor requests, and from the step log on
 * disk. Recorders keep adding up within a test, so expected counts and indexes depend on the order
 * of the clicks.
 */
#include "core/documents/tests/registratoreeditor.h"
#include "core/documents/tests/registratoreufficio.h"
#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/finestrastampadiprova.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;
using test::TF_StampaDiProva;

namespace {

// A practice with one company, its employee and a visit of his, documents written by
// OpenOffice on the base template.
class EditorTest : public test::ProvaSuArchivio
{
protected:
    // Prepares folders, template and data before a window is built. The codes 1, 10 and 100 are
    // the ones Finestra uses by default. The dates return in expected names as day, month and
    // year: the birth date 1980-02-01 as 01021980 in the employee's folder, the visit date
    // 2024-03-05 as 05032024 in the document name.
    EditorTest()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        // The template is a few plain characters, not a real ODT. The tests look at whether it is
        // found and which path is passed on, not at its contents.
        InstallazioneDiProva::ScriviFile(prototipo, "modello");
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (100, 1, 10, '2024-03-05', 2);
)SQL"_qs);
        impostazioni.TIPO_OFFICE = 2; // OpenOffice
    }
    // Temporary documents and the step log land in this folder, so it is emptied out with each
    // test and cannot feed the next one.
    ~EditorTest() override { QDir(GetCartellaTemp()).removeRecursively(); }

    // The window of an employee's visit document, shown.
    std::unique_ptr<TF_StampaDiProva> Finestra(int tipo, qint64 visita = 100, qint64 dipendente = 10)
    {
        auto f = std::make_unique<TF_StampaDiProva>(tipo);
        f->SetCodiceAzienda(1);
        f->SetCodiceDipendente(dipendente);
        f->SetCodiceVisita(visita);
        // Shown last, once the three codes are set, so that the window already knows its owner
        // when it appears.
        f->show();
        return f;
    }
    // The step log as lines, without the empty ones. It is read from disk at each call, so it
    // reflects the latest generation.
    QStringList Passi() const
    {
        return QString::fromUtf8(InstallazioneDiProva::LeggiFile(GetCartellaTemp() + u"audio2.txt"_qs))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    // Cuts each log line to its first three space-separated parts, the step and its label: "3 -
    // Prima" followed by more text becomes "3 - Prima". This lets the tests compare the sequence
    // of steps without the rest of the line.
    static QStringList Inizi(const QStringList &righe)
    {
        QStringList out;
        for (const QString &r : righe)
            out.append(r.section(u' ', 0, 2));
        return out;
    }

    test::PersonalizzazioniDiProva impostazioni;
    // Must stay above prototipo and cartellaDipendente: members are initialised in declaration
    // order and both paths are built from inst.Cartella().
    InstallazioneDiProva inst;
    const QString prototipo = inst.Cartella() + u"prototipi/documento_base.ODT"_qs;
    const QString cartellaDipendente = inst.Cartella() + u"documenti/dipendenti/ROSSI MARIO 01021980/"_qs;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    test::RegistratoreUfficio ufficio;
    test::RegistratoreEditor editor;
};

TEST_F(EditorTest, OutputCommandsWaitForGenerateAndWriteTemporaryDocuments)
{
    // Kind 8 is a visit document that uses the base template, which the constructor has put in
    // place.
    const auto f = Finestra(8);
    for (QToolButton *b : {test::Controllo<QToolButton>(*f, u"PSB_Word"_qs), test::Controllo<QToolButton>(*f, u"PSB_PDF"_qs), test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->isEnabled());
    test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
    for (QToolButton *b : {test::Controllo<QToolButton>(*f, u"PSB_Word"_qs), test::Controllo<QToolButton>(*f, u"PSB_PDF"_qs), test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The generated text of the test window has to arrive in the editor unchanged.
    EXPECT_EQ(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText(), f->testo);
    EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->isVisible());

    // OpenOffice: the editor's document itself, as ODT.
    test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString odt = aperture.Percorsi().at(0);
    EXPECT_TRUE(odt.startsWith(GetCartellaTemp() + u"documento_temporaneo"_qs)) << odt.toStdString();
    EXPECT_TRUE(odt.endsWith(u".ODT"_qs));
    // An ODT is a ZIP package and starts with "PK". The template holds "modello", so a bare copy
    // of it would fail here.
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(odt).startsWith("PK"));
    EXPECT_TRUE(ufficio.conversioni.isEmpty());
    // A temporary document logs only the start and the end; the numbered steps in between belong
    // to saving.
    EXPECT_EQ(Inizi(Passi()), (QStringList{u"0A - Inizio"_qs, u"0A - FINE"_qs}));

    // Word: a DOCX converted from it.
    impostazioni.TIPO_OFFICE = 1; // Microsoft Office
    // The same window is used without a new PSB_Genera, so the office setting has to be read at
    // the click and not when the window opens.
    test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
    ASSERT_EQ(aperture.Percorsi().size(), 2);
    const QString docx = aperture.Percorsi().at(1);
    EXPECT_TRUE(docx.endsWith(u".DOCX"_qs)) << docx.toStdString();
    ASSERT_EQ(ufficio.conversioniFormato.size(), 1);
    // Each recorded conversion is a pair of source and target. The target must be the very file
    // that was opened.
    EXPECT_EQ(ufficio.conversioniFormato.at(0).second, docx);
    EXPECT_TRUE(QFileInfo::exists(docx));
    // The intermediate ODT is not left behind.
    EXPECT_FALSE(QFileInfo::exists(ufficio.conversioniFormato.at(0).first));

    // The PDF under a temporary name of its own.
    test::Controllo<QToolButton>(*f, u"PSB_PDF"_qs)->click();
    ASSERT_EQ(aperture.Percorsi().size(), 3);
    const QString pdf = aperture.Percorsi().at(2);
    EXPECT_TRUE(pdf.startsWith(GetCartellaTemp() + u"documento_temporaneo"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.endsWith(u".PDF"_qs));
    // PDF conversions are recorded in conversioni, apart from the DOCX ones in conversioniFormato,
    // so this list was still empty until now.
    ASSERT_EQ(ufficio.conversioni.size(), 1);
    EXPECT_EQ(ufficio.conversioni.at(0).second, pdf);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // Shown as a PDF of the visit's.
    ASSERT_EQ(editor.anteprime.size(), 3);
    EXPECT_EQ(editor.anteprime.at(2).tipo, TipoFormatoDoc::Pdf);
    EXPECT_EQ(editor.anteprime.at(2).tipologia, TipologiaUltimoFile::Visita);
    EXPECT_EQ(editor.anteprime.at(2).codice, 100);
    EXPECT_EQ(editor.anteprime.at(0).tipo, TipoFormatoDoc::Ufficio);

    // Print: handed to the print interface, not opened.
    test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)->click();
    // Still the three files opened before; a fourth would mean that printing also opened its
    // document.
    EXPECT_EQ(aperture.Percorsi().size(), 3);
    ASSERT_EQ(ufficio.stampe.size(), 1);
    // TIPO_OFFICE is still 1 here, so the printed document is a DOCX as well.
    EXPECT_TRUE(ufficio.stampe.at(0).documento.endsWith(u".DOCX"_qs));
    EXPECT_TRUE(QFileInfo::exists(ufficio.stampe.at(0).documento));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();

    // Closing deletes what the window produced, and the audiogram picture it was given.
    const QString immagine = GetPercorsoImmagineAudiogramma();
    // Checked beforehand, because otherwise the absence of the picture after closing would prove
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(immagine));
    f->AggiungiImmagineAudiogramma(immagine);
    f->close();
    for (const QString &file : {odt, docx, pdf, ufficio.stampe.at(0).documento, immagine})
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
}

// Follows the template from the window's search, through the request, to the document builder.
// "Not found" and "not needed" are separate answers: kind 15 has trovato false like the missing
// file, but senza true, and so raises no error message.
TEST_F(EditorTest, BaseTemplateReachesTheGenerator)
{
    struct Caso {
        const char *nome;
        int tipo;
        bool conFile;
        bool trovato;
        bool senza;
        bool messaggio;
    };
    const Caso casi[] = {
        {"template kind, file present", 8, true, true, false, false},
        {"template kind, file missing", 8, false, false, false, true},
        {"kind without template", 15, false, false, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Removed before the window is built, since the message is expected from opening it alone.
        // The end of the loop writes the file back for the next case.
        if (!c.conFile)
            QFile::remove(prototipo);
        messaggi.Pulisci();
        const auto f = Finestra(c.tipo);
        EXPECT_EQ(f->GetPrototipoTrovato(), c.trovato);
        EXPECT_EQ(f->GetSenzaPrototipo(), c.senza);
        if (c.messaggio) {
            ASSERT_EQ(messaggi.Messaggi().size(), 1);
            EXPECT_EQ(messaggi.Messaggi().at(0).tipo, TipoMessaggio::Errore);
            // Only the beginning is compared; the message may go on after the blank line.
            EXPECT_TRUE(messaggi.Testi().at(0).startsWith(
                u"Non trovato il prototipo base \"documento_base.ODT\".\nAndare in Strumenti -> Personalizzazioni ed "
                "impostare il percorso per il prototipo base rtf e verificare che esista.\n\n"_qs));
        } else {
            EXPECT_TRUE(messaggi.Testi().isEmpty());
        }
        // Temporary output runs in every case.
        test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
        test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
        // The window is new in each case, so its own list starts empty. The editor recorder
        // belongs to the fixture and keeps the requests of earlier cases, hence back() further
        // down.
        ASSERT_EQ(f->richieste.size(), 1);
        const TF_StampaDiProva::RichiestaDocumento &r = f->richieste.at(0);
        EXPECT_EQ(r.percorsoPrototipo, c.trovato ? prototipo : QString());
        EXPECT_EQ(r.prototipoTrovato, c.trovato);
        EXPECT_EQ(r.senzaPrototipo, c.senza);
        EXPECT_FALSE(r.salvataggio);
        EXPECT_TRUE(QFileInfo::exists(f->GetPercorsoDocumento()));
        // The builder copies the template when it was found, else starts a blank document.
        ASSERT_FALSE(editor.richieste.isEmpty());
        // The two flags are opposites: either the template is copied or a blank document is
        // started, never both and never neither.
        EXPECT_EQ(editor.richieste.back().usaPrototipo, c.trovato);
        EXPECT_EQ(editor.richieste.back().nuovoDocumento, !c.trovato);
        EXPECT_EQ(editor.richieste.back().prototipo, r.percorsoPrototipo);
        InstallazioneDiProva::ScriviFile(prototipo, "modello");
    }
}

// Covers the path with saving ticked: the name typed in the memo decides the file, the employee's
// folder decides the place, and the file outlives the window.
TEST_F(EditorTest, SavedDocumentGoesToTheOwnersFolder)
{
    const auto f = Finestra(8);
    test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDocumento"_qs)->setChecked(true);
    // The name field appears only after the tick, without reopening the window.
    EXPECT_TRUE(test::Controllo<core::TML_Memo>(*f, u"MLM_NomeDocumento"_qs)->isVisible());
    // A name that tries to leave the folder stays a name inside it.
    test::Controllo<core::TML_Memo>(*f, u"MLM_NomeDocumento"_qs)->setPlainText(u"../CERTIFICATO PROVA"_qs);
    test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
    test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The typed "../CERTIFICATO PROVA" loses its "../" and gains the extension of the current
    // office type, here ODT.
    const QString salvato = cartellaDipendente + u"CERTIFICATO PROVA.ODT"_qs;
    EXPECT_EQ(aperture.Percorsi(), QStringList{salvato});
    EXPECT_TRUE(QFileInfo::exists(salvato));
    ASSERT_EQ(f->richieste.size(), 1);
    EXPECT_TRUE(f->richieste.at(0).salvataggio);
    // Saving adds four numbered steps between start and end, in two pairs of before and after.
    EXPECT_EQ(Inizi(Passi()), (QStringList{u"0A - Inizio"_qs, u"1 - Prima"_qs, u"2 - Dopo"_qs, u"3 - Prima"_qs,
                                           u"4 - Dopo"_qs, u"0A - FINE"_qs}));
    // The next generation's log replaces it.
    test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDocumento"_qs)->setChecked(false);
    // The text generated earlier is still valid for this second output. With saving off the log
    // shrinks back to two lines, which shows that it is rewritten and not appended to.
    test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
    EXPECT_EQ(Inizi(Passi()), (QStringList{u"0A - Inizio"_qs, u"0A - FINE"_qs}));
    f->close();
    // Closing removes the temporary documents but has to leave the saved one.
    EXPECT_TRUE(QFileInfo::exists(salvato));
}

// Each case breaks one precondition of saving, and the last breaks two. A refusal has to give
// exactly one error, send no request to the generator and open no file.
TEST_F(EditorTest, SavingRefusedWithTheReason)
{
    struct Caso {
        const char *nome;
        int tipo;
        qint64 azienda;
        qint64 dipendente;
        qint64 visita;
        QString nomeDocumento;
        bool conPrototipo;
        QString errore;
    };
    // The kind decides which code is looked up: 8 needs the visit, 15 the employee, 2 the company.
    // Codes that the kind does not need can be 0, as in the company case. A name of two blanks
    // counts as empty, and several reasons are joined by a line break with the name first.
    const Caso casi[] = {
        {"empty name", 8, 1, 10, 100, u"  "_qs, true, u"Il nome del documento non è impostato."_qs},
        {"no base template", 8, 1, 10, 100, u"X"_qs, false,
         u"Il documento non può essere salvato: prototipo base non trovato."_qs},
        {"employee not found", 15, 1, 99, 0, u"X"_qs, true, u"Dipendente non trovato in archivio."_qs},
        {"visit not found", 8, 1, 10, 999, u"X"_qs, true, u"Visita non trovata in archivio."_qs},
        {"company not found", 2, 99, 0, 0, u"X"_qs, true, u"Azienda non trovata in archivio."_qs},
        {"empty name and no visit", 8, 1, 10, 999, {}, true,
         u"Il nome del documento non è impostato.\nVisita non trovata in archivio."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The file has to be gone before the window is built, because that is when the template is
        // searched.
        if (!c.conPrototipo)
            QFile::remove(prototipo);
        auto f = std::make_unique<TF_StampaDiProva>(c.tipo);
        f->SetCodiceAzienda(c.azienda);
        f->SetCodiceDipendente(c.dipendente);
        f->SetCodiceVisita(c.visita);
        f->show();
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDocumento"_qs)->setChecked(true);
        test::Controllo<core::TML_Memo>(*f, u"MLM_NomeDocumento"_qs)->setPlainText(c.nomeDocumento);
        // Drops what opening the window has already reported, such as the missing template, so
        // that the count below covers only the refused save.
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
        test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->click();
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().at(0).tipo, TipoMessaggio::Errore);
        EXPECT_EQ(messaggi.Testi().at(0), c.errore);
        // The refusal comes before the generator is asked, not after a document has been built.
        EXPECT_TRUE(f->richieste.isEmpty());
        EXPECT_TRUE(aperture.Percorsi().isEmpty());
        // The log is written also when nothing was produced.
        EXPECT_EQ(Inizi(Passi()), (QStringList{u"0A - Inizio"_qs, u"0A - FINE"_qs}));
        // Only one case removes the template; writing it back keeps the following ones from
        // failing for the wrong reason.
        InstallazioneDiProva::ScriviFile(prototipo, "modello");
    }
}

// The first window stores its options when it closes, and later windows on the same database read
// them back. The inner block ends the first window's life before the second is built, so the
// values can only come from storage.
TEST_F(EditorTest, OptionsAreRestoredFromThePrintsRow)
{
    {
        const auto f = Finestra(8);
        EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->isChecked());
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaFirmaAutografa"_qs)->setChecked(true);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_RisparmioInchiostroNoGrassetto"_qs)->setChecked(true);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDocumento"_qs)->setChecked(true);
        f->close();
    }
    // One row holds all the options, found by the name of the print.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM STAMPE_OPZIONI WHERE NOME = 'STAMPA DI PROVA'"_qs).toInt(), 1);
    const auto f = Finestra(8);
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaFirmaAutografa"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaFirmaAutografa"_qs)->isVisible());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_RisparmioInchiostroNoGrassetto"_qs)->isChecked());
    // Left alone in the first window, so it has to stay off; otherwise restoring could simply be
    // ticking everything.
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDocumento"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<core::TML_Memo>(*f, u"MLM_NomeDocumento"_qs)->isVisible());

    // The invoice, the appointment letter and the record cover never show the signature.
    for (const int tipo : {4, 6, 14}) {
        SCOPED_TRACE(tipo);
        const auto s = Finestra(tipo);
        EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*s, u"MLChB_StampaFirmaAutografa"_qs)->isChecked());
        EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*s, u"MLChB_StampaFirmaAutografa"_qs)->isVisible());
        s->hide();
        s->show();
        EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*s, u"MLChB_StampaFirmaAutografa"_qs)->isVisible());
    }
}

TEST_F(EditorTest, PlaceOfIssueOnlyForItsKinds)
{
    const QList<int> con{1, 3, 6, 7, 8, 13, 18, 21, 22, 23, 24, 25, 41};
    // Runs through every number from 0 to 60, so a kind missing from the list is checked to be
    // without the group. The windows are never shown, and isVisible() would be false for all of
    // them; isVisibleTo(&f) tells whether the group would appear with its window.
    for (int tipo = 0; tipo <= 60; ++tipo) {
        const TF_StampaDiProva f(tipo);
        EXPECT_EQ(test::Controllo<core::TML_GroupBox>(f, u"MLGB_ComuneEmissione"_qs)->isVisibleTo(&f), con.contains(tipo)) << tipo;
        EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(f, u"MLGB_Logo"_qs)->isVisibleTo(&f)) << tipo;
        EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(f, u"MLGB_SalvaDocumento"_qs)->isVisibleTo(&f)) << tipo;
    }
    // Ticked as the practice says.
    impostazioni.DEF_STP_COM_STU = true;
    // The setting is changed first and the window built afterwards, because the box takes its
    // default from it.
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*Finestra(8), u"MLChB_ComuneEmissioneDottoreStudio"_qs)->isChecked());
}

// The proposal is read from a window that lives only to the end of each statement; toPlainText()
// returns a string of its own, so the text remains usable.
TEST_F(EditorTest, ProposedNameOfAVisitDocument)
{
    // Dated by the visit, except the non-attendance notice.
    const QString certificato = test::Controllo<core::TML_Memo>(*Finestra(8), u"MLM_NomeDocumento"_qs)->toPlainText();
    // The visit of 2024-03-05 gives "DEL 05032024". The text after "STAMPATO IL " is left out of
    // the comparison.
    EXPECT_TRUE(certificato.startsWith(u"CERTIFICATO DI IDONEITA' DEL 05032024 STAMPATO IL "_qs))
        << certificato.toStdString();
    const QString avviso = test::Controllo<core::TML_Memo>(*Finestra(41), u"MLM_NomeDocumento"_qs)->toPlainText();
    EXPECT_FALSE(avviso.isEmpty());
    EXPECT_FALSE(avviso.contains(u"05032024"_qs)) << avviso.toStdString();
    // A visit that is gone: the kind's name alone.
    const QString senzaVisita = test::Controllo<core::TML_Memo>(*Finestra(8, 999), u"MLM_NomeDocumento"_qs)->toPlainText();
    // With visit 999 there is no date to insert, but the window must still propose a name.
    EXPECT_TRUE(senzaVisita.startsWith(u"CERTIFICATO DI IDONEITA'"_qs)) << senzaVisita.toStdString();
    EXPECT_FALSE(senzaVisita.contains(u"05032024"_qs));
}

// Warnings are shown together in one message and do not block the output: the shortcuts afterwards
// still open and print the document.
TEST_F(EditorTest, WarningsAndShortcuts)
{
    const auto f = Finestra(8);
    // Set before the click, since the generation is what reports them.
    f->avvertimenti = {u"Manca la mansione"_qs, u"Manca il giudizio"_qs};
    test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE sono stati rilevati avvertimenti importanti:\n\nManca la "
                                            "mansione\nManca il giudizio"_qs});
    // In a window that is not the active one every Alt key goes through the shortcut
    // routine: Alt+N and Alt+P open, Alt+T is the print window's own print.
    const std::pair<Qt::Key, QWidget *> tasti[] = {
        {Qt::Key_N, test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)}, {Qt::Key_T, test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)}, {Qt::Key_P, test::Controllo<core::TML_Memo>(*f, u"MLM_NomeDocumento"_qs)}};
    // Each key goes to a different control, which shows that the shortcuts do not depend on where
    // the focus is. The release event is what triggers them, and sendEvent returns only after it
    // has been handled, so the results can be checked straight after the loop.
    for (const auto &[tasto, controllo] : tasti) {
        QKeyEvent rilascio(QEvent::KeyRelease, tasto, Qt::AltModifier);
        QApplication::sendEvent(controllo, &rilascio);
    }
    // Three keys but two opened files: N gives the ODT and P the PDF, while T ends up in the
    // recorded prints.
    ASSERT_EQ(aperture.Percorsi().size(), 2);
    EXPECT_TRUE(aperture.Percorsi().at(0).endsWith(u".ODT"_qs));
    EXPECT_TRUE(aperture.Percorsi().at(1).endsWith(u".PDF"_qs));
    EXPECT_EQ(ufficio.stampe.size(), 1);
    // With Ctrl as well nothing runs.
    QKeyEvent altCtrl(QEvent::KeyRelease, Qt::Key_N, Qt::AltModifier | Qt::ControlModifier);
    QApplication::sendEvent(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs), &altCtrl);
    // Same key and control as the first shortcut, so only the added Ctrl can explain that the
    // count stays at 2.
    EXPECT_EQ(aperture.Percorsi().size(), 2);
}

} // namespace
