/*
 * Drives the blood and urine page's document commands on visit windows opened over a test
 * database, and reads back the files they leave. The fixture replaces both ends of that path, the
 * composer that supplies bookmark values and the delivery that shows the document, with recorders,
 * and moves the desktop into a temporary folder. The template's name is kept on the exam type, so
 * tests set it before they open the window. Checks cover the file's name and paragraphs, the paths
 * delivered or opened, the messages told and how often the visit's row was rewritten.
 */
#include "core/base/costanti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/tests/sudialogo.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/ufficioinstallato.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// Ends in a slash so that a file name can be appended directly.
const QString kDatiOffice = vorkan::test::CartellaDati() + u'/';

// The window's blood and urine page, whose buttons make the documents.
PaginaEsamiUrineSangue &Laboratorio(TF_Visita &f)
{
    return *test::Controllo<PaginaEsamiUrineSangue>(f, u"TS_EsamiUrineSangue"_qs);
}

// The composer's bookmarks replaced by fixed lines: the employee always, the result only
// when asked.
class SegnalibriFissi : public SegnalibriLaboratorio
{
public:
    // Lines have the form "bookmark=value". The visit's code comes from the record passed in, so a
    // paragraph such as "Visita 12" also proves which visit filled the document.
    QStringList PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool conRisultati) override
    {
        // One entry per call, in order: two filed reports leave {true, true}, a report that is not
        // filed leaves {false}.
        richieste << conRisultati;
        QStringList righe{u"NomeDipendente=Visita "_qs + QString::number(visita.GetCOD_VIS())};
        if (conRisultati)
            righe << u"Glicemia="_qs + glicemia;
        return righe;
    }
    QList<bool> richieste;
    // Read at the moment of the call, so a test can change it between two reports and tell their
    // files apart.
    QString glicemia = u"95"_qs;
};

// Keeps the paths it is asked to show, in order and with repeats, and opens nothing on the screen.
class ConsegnaRegistrata : public core::ConsegnaDocumenti
{
public:
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        mostrati << percorso;
    }
    // Left empty: a print request leaves no trace here, so no test can conclude anything about
    // printing from this class.
    void StampaFileDocumento(const QString &) override { }
    QStringList mostrati;
};

class DocumentiLaboratorio : public test::ProvaVisita
{
protected:
    DocumentiLaboratorio()
    {
        inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
        QDir().mkpath(core::GetCartellaDocumenti());
        // On Linux Qt reads the desktop folder's place from this file. With it pointing at
        // "Scrivania" inside the temporary folder, worksheets land there and not on the desktop of
        // whoever runs the tests. XDG_CONFIG_HOME must be set for the path to make sense.
        m_dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_qs;
        test::InstallazioneDiProva::ScriviFile(
            m_dirs, "XDG_DESKTOP_DIR=\"" + QFile::encodeName(dir.filePath(u"Scrivania"_qs)) + "\"\n");
        // Both registries receive the address of a fixture member, which ties them to the
        // fixture's lifetime.
        RegistraSegnalibriLaboratorio(&segnalibri);
        core::RegistraConsegnaDocumenti(&consegna);
    }
    ~DocumentiLaboratorio() override
    {
        // The members are destroyed after this body has run, so clearing the registries here means
        // they never point at a dead object.
        RegistraSegnalibriLaboratorio(nullptr);
        core::RegistraConsegnaDocumenti(nullptr);
        // The file lies outside the temporary folder, which therefore does not take it away when
        // it is removed.
        QFile::remove(m_dirs);
    }
    // The exam type's laboratory template, written with one paragraph per bookmark.
    void Modello(const QString &nome, const QStringList &chiavi)
    {
        t.Esegui(u"UPDATE TABELLE SET DOC_QUELM = '%1' WHERE TABELLA = 'ESAMI' AND CODICE = %2"_qs.arg(nome).arg(
            kVisitaMedica));
        // Without keys the name is still set on the exam type but no file is written, which is how
        // a missing template is staged.
        if (!chiavi.isEmpty())
            test::ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + nome,
                                             chiavi);
    }
    QString CartellaReferti(int visita)
    {
        // The path comes back with its final slash, so callers append the file name. The check is
        // an EXPECT because an ASSERT cannot be used in a function that returns a value.
        const core::EsitoPercorso c = core::GeneraPercorsoDocumentiTipo(38, 1, 0, 10, visita, db());
        EXPECT_TRUE(c.ok) << c.errore.toStdString();
        return c.percorso;
    }

    test::InstallazioneDiProva inst;
    test::UfficioInstallato ufficio;
    test::RegistratoreAperture aperture;
    QTemporaryDir dir;
    SegnalibriFissi segnalibri;
    ConsegnaRegistrata consegna;

private:
    QString m_dirs;
};

TEST_F(DocumentiLaboratorio, TheReportIsFiledUnderTheVisitDateAndASecondOneThatDayReplacesIt)
{
    Modello(u"referto esami.docx"_qs, {u"NomeDipendente"_qs, u"Glicemia"_qs});
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    ASSERT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_GeneraRefertoSantaLivora"_qs)->isEnabled());
    // The name is the visit's date followed by the template's name in capitals, extension
    // included: "referto esami.docx" gives "2024_03_15 REFERTO ESAMI.DOCX".
    const QString atteso = CartellaReferti(codice) + u"2024_03_15 REFERTO ESAMI.DOCX"_qs;
    // A starting count, because making and opening the visit may already have rewritten rows; only
    // the difference is judged.
    const qint64 salvataggi = RigheVisitaRiscritte();
    test::Controllo<QToolButton>(*f, u"PSB_GeneraRefertoSantaLivora"_qs)->click();
    EXPECT_EQ(test::TestiParagrafi(atteso), (QStringList{u"Visita "_qs + QString::number(codice), u"95"_qs}));

    segnalibri.glicemia = u"101"_qs;
    test::Controllo<QToolButton>(*f, u"PSB_GeneraRefertoSantaLivora"_qs)->click();
    // One file after two reports shows that the second took the first one's place; the 101 below
    // shows that its content is the new one.
    EXPECT_EQ(QDir(CartellaReferti(codice)).entryList(QDir::Files), QStringList{QFileInfo(atteso).fileName()});
    EXPECT_EQ(test::TestiParagrafi(atteso), (QStringList{u"Visita "_qs + QString::number(codice), u"101"_qs}));
    // Two reports, two rewrites: a filed report saves the visit once.
    EXPECT_EQ(RigheVisitaRiscritte() - salvataggi, 2);
    EXPECT_EQ(segnalibri.richieste, (QList<bool>{true, true}));
    EXPECT_EQ(consegna.mostrati, (QStringList{atteso, atteso}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(DocumentiLaboratorio, AWord97TemplateIsConvertedByTheOfficeSuiteAndTheReportIsADocx)
{
    Modello(u"referto.doc"_qs, {u"NomeDipendente"_qs, u"Glicemia"_qs});
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    const QString file = Laboratorio(*f).GeneraReferto(true);
    // The template's ".doc" becomes ".DOCX" in the report's name, so the name follows the format
    // written and not the one read.
    EXPECT_EQ(file, CartellaReferti(codice) + u"2024_03_15 REFERTO.DOCX"_qs);
    EXPECT_EQ(test::TestiParagrafi(file), (QStringList{u"Visita "_qs + QString::number(codice), u"95"_qs}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The office suite takes the report as it is filed.
    const QString pdf = dir.filePath(u"referto.pdf"_qs);
    const core::Esito convertito = core::GetUfficioDocumenti()->ConvertiInPdf(file, pdf);
    ASSERT_TRUE(convertito.ok) << convertito.messaggio.toStdString() << " " << convertito.dettagli.toStdString();
    QFile letto(pdf);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    // The first five bytes are the signature of a PDF, so an empty file or one in another format
    // does not pass.
    EXPECT_TRUE(letto.read(5) == "%PDF-");
}

TEST_F(DocumentiLaboratorio, AReportNotFiledIsATimeStampedCopyWithoutTheResults)
{
    Modello(u"referto.docx"_qs, {u"NomeDipendente"_qs, u"Glicemia"_qs});
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    const QString file = Laboratorio(*f).GeneraReferto(false);
    const QFileInfo info(file);
    // Date and time down to the second, as in "2024_03_15_09_05_07 REFERTO.DOCX". The pattern is
    // anchored at both ends, so nothing may precede or follow it.
    EXPECT_TRUE(QRegularExpression(u"^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d REFERTO\\.DOCX$"_qs)
                    .match(info.fileName())
                    .hasMatch())
        << file.toStdString();
    // absolutePath() drops the final slash that the temporary folder's path carries, hence the one
    // added.
    EXPECT_EQ(info.absolutePath() + u'/', core::GetCartellaTempWindows());
    // Only the employee's line was asked for: the result's bookmark keeps the template's text.
    EXPECT_EQ(test::TestiParagrafi(file), (QStringList{u"Visita "_qs + QString::number(codice), u"x"_qs}));
    EXPECT_EQ(segnalibri.richieste, QList<bool>{false});
    EXPECT_EQ(consegna.mostrati, QStringList{file});
    EXPECT_TRUE(QDir(CartellaReferti(codice)).entryList(QDir::Files).isEmpty());
    // The checks above are EXPECTs, which let the test go on, so the copy is removed even after a
    // mismatch.
    QFile::remove(file);
}

TEST_F(DocumentiLaboratorio, NoReportIsMadeWhenTheSaveFailsOrTheTemplateIsMissing)
{
    struct Caso {
        const char *nome;
        bool salvataggioFallito;
        QString modello; // written when not empty
        QStringList messaggi;
    };
    const QList<Caso> casi{
        {"save fails", true, u"referto.docx"_qs, {test::kSalvataggioRifiutato}},
        {"template missing", false, {}, {u"Prototipo \"referto.docx\" non trovato."_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The first case leaves its template behind; without this removal the second would find it
        // and make a report.
        QFile::remove(core::GetCartellaPrototipi() + u"referto.docx"_qs);
        // The name is set in both cases, since the missing template's message quotes it. The
        // case's own text only decides whether the file is written.
        Modello(u"referto.docx"_qs, c.modello.isEmpty() ? QStringList() : QStringList{u"Glicemia"_qs});
        messaggi.Pulisci();
        consegna.mostrati.clear();
        const int codice = NuovaVisita(kVisitaMedica);
        auto v = Visita(codice);
        auto f = Apri(*v);
        // Switched on after the window is open, so that the refusal meets the report's save, and
        // off again at the end, before the next case makes its visit.
        if (c.salvataggioFallito)
            SalvataggiRifiutati(true);
        EXPECT_TRUE(Laboratorio(*f).GeneraReferto(true).isEmpty());
        EXPECT_EQ(messaggi.Testi(), c.messaggi);
        EXPECT_TRUE(consegna.mostrati.isEmpty());
        EXPECT_TRUE(QDir(CartellaReferti(codice)).entryList(QDir::Files).isEmpty());
        if (c.salvataggioFallito)
            SalvataggiRifiutati(false);
    }
}

TEST_F(DocumentiLaboratorio, WithoutTheComposerTheReportButtonIsDisabled)
{
    // Done before the window is opened. The destructor's later call sets the same null again.
    RegistraSegnalibriLaboratorio(nullptr);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"PSB_GeneraRefertoSantaLivora"_qs)->isEnabled());
    const qint64 salvataggi = RigheVisitaRiscritte();
    // Called directly to get past the disabled button: the page must refuse by itself, and the
    // unchanged count below shows that it does so before saving the visit.
    EXPECT_TRUE(Laboratorio(*f).GeneraReferto(true).isEmpty());
    EXPECT_EQ(RigheVisitaRiscritte(), salvataggi);
}

TEST_F(DocumentiLaboratorio, AWorksheetStillOpenElsewhereIsWrittenAfreshWithoutWaiting)
{
    // The folder on the desktop bears the company's name, and the file is the employee's name, an
    // underscore and the template's name.
    const QString cartella = dir.filePath(u"Scrivania/Officine Sarde"_qs);
    Modello(u"foglio lavoro.docx"_qs, {u"NomeDipendente"_qs, u"NomeAzienda"_qs});
    // Another computer's office suite holds the earlier copy, and the practice checks for that.
    test::PersonalizzazioniDiProva studio;
    studio.FILE_USE = true;
    // Plain text, not a document: the two paragraphs expected at the end can come only from a file
    // written anew.
    test::InstallazioneDiProva::ScriviFile(cartella + u"/ROSSI ANNA_foglio lavoro.docx"_qs, "vecchio");
    // LibreOffice marks an open file with ".~lock.", the file's name and "#" beside it. The
    // content names the user and the computer, here one called "altro-pc".
    test::InstallazioneDiProva::ScriviFile(cartella + u"/.~lock.ROSSI ANNA_foglio lavoro.docx#"_qs,
                                           ",anna,altro-pc,17.12.2026 10:00,file:///home/anna/.config/libreoffice/4;");
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    test::Controllo<QToolButton>(*f, u"PSB_FdLSantaLivora"_qs)->click();
    EXPECT_EQ(test::TestiParagrafi(cartella + u"/ROSSI ANNA_foglio lavoro.docx"_qs),
              (QStringList{u"ROSSI ANNA"_qs, u"Officine Sarde"_qs}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(DocumentiLaboratorio, TheWorksheetIsFilledOnTheDesktopAndWithoutATemplateOnlyTheFolderOpens)
{
    const QString cartella = dir.filePath(u"Scrivania/Officine Sarde"_qs);
    Modello(u"foglio lavoro.docx"_qs, {u"NomeDipendente"_qs, u"NomeAzienda"_qs});
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    const qint64 salvataggi = RigheVisitaRiscritte();
    test::Controllo<QToolButton>(*f, u"PSB_FdLSantaLivora"_qs)->click();
    const QString documento = cartella + u"/ROSSI ANNA_foglio lavoro.docx"_qs;
    EXPECT_EQ(test::TestiParagrafi(documento), (QStringList{u"ROSSI ANNA"_qs, u"Officine Sarde"_qs}));
    // The folder is opened, not the document, and the unchanged count below shows that a worksheet
    // does not save the visit.
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella});
    EXPECT_EQ(RigheVisitaRiscritte(), salvataggi);

    // An exam type without a template: nothing is made or told, the folder still opens.
    QFile::remove(documento);
    // An empty name detaches the template from the exam type, although its file is still among the
    // templates.
    Modello(QString(), {});
    auto v2 = Visita(NuovaVisita(kVisitaMedica));
    auto f2 = Apri(*v2);
    EXPECT_EQ(Laboratorio(*f2).GeneraDocumenti(false), cartella);
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(aperture.Percorsi(), (QStringList{cartella, cartella}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(DocumentiLaboratorio, TheOtherExamsButtonFillsTheKindsChosenAmongThePractices)
{
    // The fourth entry of the list, whose file name starts with "04 - ". The dialog below lists it
    // without number and extension.
    const QString nome = QString::fromUtf16(core::DocumentiRichiestaEsami[3].FileWord);
    test::ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + nome,
                                     {u"NomeDipendente"_qs});
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    {
        // Set up before the click, so that it is in place when the click opens the dialog, and
        // ended by the inner braces once the click has returned.
        const auto timer = test::SulDialogo<core::TF_Seleziona>([](core::TF_Seleziona &d) {
            EXPECT_EQ(d.windowTitle(), u"Seleziona le stampe"_qs);
            test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"Esame in regime di service"_qs});
            test::Conferma(d);
        });
        test::Controllo<QToolButton>(*f, u"PSB_ServiceAltriEsami"_qs)->click();
    }
    const QString cartella = dir.filePath(u"Scrivania/Officine Sarde"_qs);
    EXPECT_EQ(test::TestiParagrafi(cartella + u"/ROSSI ANNA_04 - esame in regime di service.docx"_qs),
              QStringList{u"ROSSI ANNA"_qs});
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella});
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

} // namespace
