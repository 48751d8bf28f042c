// The Maestro exchange of the audiometry page, with a stand-in Maestro that checks the
// request and writes a real result list and PDF, or a real MaestroReport.
#include "forms/visit/tests/dati_visita.h"
#include "instruments/audiometri/maestro.h"
#include "instruments/comandistrumenti.h"
#include "instruments/tests/audiometriditest.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/xmlrigoroso.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;

namespace {

// The test frequencies in Hz, in the order in which the form's edits hold them for one ear. The
// expected thresholds of the XML import are worked out from this order, so reordering the values
// changes what that test demands.
const int kHzMaestro[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

TEST(RichiestaMaestro, VersionIsTheSettingsOrElse14UnderItsOptionOrElse11)
{
    struct Caso {
        int versione, sottoversione;
        bool opzione;
        std::pair<int, int> attesa;
    };
    // A major version of zero means the settings give no version, and the minor one is then
    // ignored: 0.7 with the option on still yields 1.4, and without the option the answer is 1.1.
    // Once the major version is set, both numbers are taken as they are, so 2.0 stays 2.0 even
    // with the option on, and its zero minor is not read as missing.
    const Caso casi[] = {
        {0, 0, false, {1, 1}}, {0, 7, true, {1, 4}}, {2, 0, true, {2, 0}}, {2, 3, false, {2, 3}}};
    for (const Caso &c : casi) {
        test::AccendiInterruttori([&](core::Interruttore i) {
            return c.opzione && i == core::Interruttore::VarianteMaestroVersione14;
        });
        EXPECT_EQ(instruments::VersioneRichiestaMII(c.versione, c.sottoversione), c.attesa)
            << c.versione << "." << c.sottoversione << " " << c.opzione;
    }
    // The predicate installed in the loop captures this test's data by reference, so it is dropped
    // before the array goes out of scope.
    test::SpegniInterruttori();
}

// A name imported with control characters still gives a request Maestro's parser loads.
TEST(RichiestaMaestro, CharactersXmlForbidsAreLeftOutOfTheRequest)
{
    instruments::RichiestaMII r;
    // XML 1.0 admits no characters below U+0020 except tab, line feed and carriage return, not
    // even as character references, so escaping these would not help. They are removed without a
    // replacement: "Dott.", U+0008, " Verdi" keeps just the space it already had.
    r.nome = u"MA\u0001RIO"_qs;
    r.cognome = u"ROSSI\u001B"_qs;
    r.operatore = u"Dott.\u0008 Verdi"_qs;
    const QByteArray xml = instruments::NuovaRichiestaMII(r);
    EXPECT_EQ(test::ErroreXmlRigoroso(xml), QString()) << xml.constData();
    EXPECT_TRUE(xml.contains("<FirstName>MARIO</FirstName>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<LastName>ROSSI</LastName>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<Operator>Dott. Verdi</Operator>")) << xml.constData();
}

TEST(PercorsiMaestro, TerminalServerPathsAreRewrittenBothWays)
{
    // Remote Desktop shows the client's drives to the server under the tsclient share. Going to
    // the client, the prefix is cut whatever its case, the drive letter gets its colon but keeps
    // its case (d stays d), and a closing backslash is added where there is none:
    // \\tsclient\C\Maestro\Out becomes C:\Maestro\Out\.
    const std::pair<QString, QString> cartelle[] = {
        {u"\\\\tsclient\\C\\Maestro\\Out"_qs, u"C:\\Maestro\\Out\\"_qs},
        {u"\\\\TSCLIENT\\d\\Maestro\\"_qs, u"d:\\Maestro\\"_qs},
        {u"\\\\TsClient\\D\\Maestro"_qs, u"D:\\Maestro\\"_qs},
    };
    for (const auto &[server, client] : cartelle)
        EXPECT_EQ(instruments::CartellaClientMaestro(server), client) << server.toStdString();
    // The way back drops the colon and puts the share in front. An empty path is not refused: it
    // yields the bare share prefix, which callers must not take for a file.
    const std::pair<QString, QString> file[] = {
        {u"C:\\Maestro\\Out\\x.pdf"_qs, u"\\\\tsclient\\C\\Maestro\\Out\\x.pdf"_qs},
        {QString(), u"\\\\tsclient\\"_qs},
    };
    for (const auto &[client, server] : file)
        EXPECT_EQ(instruments::PercorsoServerMaestro(client), server) << client.toStdString();
}

TEST(UltimoReportMaestro, TakesTheLastXmlInCaseInsensitiveOrder)
{
    QTemporaryDir cartella;
    // The names tell the possible orders apart. Sorted by character code, a.xml would come after
    // B.xml; ignoring case, B.xml comes later. c.XML would be last of all, so the expected B.xml
    // also shows that the upper-case extension is not matched.
    for (const char *nome : {"a.xml", "B.xml", "c.XML", "d.pdf", "Thumbs.db"})
        test::InstallazioneDiProva::ScriviFile(cartella.filePath(QString::fromLatin1(nome)), "<x/>");
    EXPECT_EQ(instruments::UltimoReportMaestro(cartella.path()), cartella.filePath(u"B.xml"_qs));
    // With no report in the folder the answer is an empty path, not the folder itself.
    QTemporaryDir vuota;
    EXPECT_EQ(instruments::UltimoReportMaestro(vuota.path()), QString());
}

class MaestroVisita : public test::ProvaVisita
{
protected:
    MaestroVisita()
    {
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Nicolò Sanna"_qs}}, {}, {}});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        // The date is read month first: 04/02/1975 leaves in the request as 1975-04-02. That
        // agrees with the tax code, where D stands for April and 42 is day 2 plus the 40 added for
        // women. The name must match the patient in the XML reports, or the import refuses them.
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'Anna', COD_FIS = 'RSSNNA75D42B354X', "
                 u"DAT_NAS = '04/02/1975' WHERE COD_DIP = 10"_qs);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_MAESTRO(true);
        p.SetMAESTRO_EXE(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto));
        p.SetMAESTRO_TYPE(u"P"_qs);
        uscita = core::GetCartellaTempWindows();
        // Files left by an earlier test would mislead this one: a result list of the same name
        // would end the wait in Richiedi at once, and an old XML could be picked as the latest
        // report.
        for (const QString &vecchio : QDir(uscita).entryList(QDir::Files))
            QFile::remove(QDir(uscita).filePath(vecchio));
        v = Visita(NuovaVisita(108));
        f = Apri(*v);
    }
    ~MaestroVisita() override
    {
        // Clears the clock a test may have set, so that later tests do not run at its time.
        core::ImpostaOrologio({});
        // The registered pointer refers to a member of this fixture, so it is withdrawn here,
        // before the members are destroyed.
        forms::RegistraStrumentiVisita(nullptr);
    }
    // The request; true once the stand-in's file of that extension is there.
    bool Richiedi(const QString &estensione)
    {
        test::Controllo<QToolButton>(*f, u"I_EspAudioInventis"_qs)->click();
        // The click sets this property, so it is read afterwards. Only the last extension is
        // replaced: RSSNNA75D42B354X_15_03_2024.mii is awaited as RSSNNA75D42B354X_15_03_2024.xml
        // when the caller asks for .xml.
        const QString lista = f->property("NomeFileRisultatoMaestro").toString();
        return test::AttendiFile(QDir(uscita).filePath(QFileInfo(lista).completeBaseName() + estensione));
    }
    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QString uscita;
    // The form is opened on this visit, so the visit is declared first: members are destroyed in
    // reverse order, and the form goes before the record it works on.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(MaestroVisita, PdfModeFilesTheReportTheResultListNames)
{
    // Set before the request because the day ends up in two names checked below, the result list's
    // 15_03_2024 and the filed report's 2024 03 15.
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspAudioInventis"_qs)));
    ASSERT_TRUE(Richiedi(u".mii"_qs)); // the stand-in found the request in order
    EXPECT_EQ(f->property("NomeFileRisultatoMaestro").toString(), u"RSSNNA75D42B354X_15_03_2024.mii"_qs);
    // The request is in prova.mii, while the result list has the name held in the property, so the
    // two .mii files in this folder do not overwrite each other.
    const QByteArray richiesta = test::InstallazioneDiProva::LeggiFile(QDir(uscita).filePath(u"prova.mii"_qs));
    EXPECT_TRUE(richiesta.startsWith("<?xml version=\"1.0\"?>")) << richiesta.toStdString();
    // Each fragment is searched for on its own, so their order in the request is not checked. C3
    // B2 is ò in UTF-8, which shows that the operator's name is written in that encoding, and the
    // output folder is expected with the platform's own separators.
    for (const QByteArray &parte :
         {QByteArray("<MII versionMajor=\"1\" versionMinor=\"1\">"), QByteArray("<Language>it-IT</Language>"),
          QByteArray("<ID>RSSNNA75D42B354X</ID>"), QByteArray("<BirthDate>1975-04-02</BirthDate>"),
          QByteArray("<Gender>F</Gender>"), QByteArray("<Operator>Dott. Nicol\xC3\xB2 Sanna</Operator>"),
          QByteArray("<ReportFormat>PDF</ReportFormat>"),
          "<OutputFolder>" + QDir::toNativeSeparators(uscita).toUtf8() + "</OutputFolder>"})
        EXPECT_TRUE(richiesta.contains(parte)) << parte.toStdString();

    // The import finds the result list through the property left by the request, so it has to
    // follow it on the same form.
    test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Audiometria pdf copiata con successo : 2024 03 15 AUDIOMETRIA.pdf"_qs});
    EXPECT_EQ(test::RefertiCopiati(), QStringList{u"2024 03 15 AUDIOMETRIA.pdf"_qs});
}

TEST_F(MaestroVisita, TheRequestCarriesTheVersionOfTheSettingsOrOfTheOption)
{
    struct Caso {
        int versione, sottoversione;
        bool opzione;
        const char *attesa;
    };
    const Caso casi[] = {{0, 0, false, "<MII versionMajor=\"1\" versionMinor=\"1\">"},
                         {0, 0, true, "<MII versionMajor=\"1\" versionMinor=\"4\">"},
                         {2, 0, true, "<MII versionMajor=\"2\" versionMinor=\"0\">"}};
    records::TR_Personalizzazioni &p = *test::Personalizzazioni();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.attesa);
        // The option is set in both directions on every turn, so a case does not inherit it from
        // the one before.
        if (c.opzione)
            Accendi({core::Interruttore::VarianteMaestroVersione14});
        else
            test::SpegniInterruttori();
        p.SetMAESTRO_VERS(c.versione);
        p.SetMAESTRO_SUBVERS(c.sottoversione);
        // The name is made of tax code and day, so it repeats from case to case. Were the old list
        // still there, Richiedi would return before the new answer and prova.mii could still hold
        // the previous request.
        QFile::remove(QDir(uscita).filePath(f->property("NomeFileRisultatoMaestro").toString()));
        ASSERT_TRUE(Richiedi(u".mii"_qs)); // the stand-in accepted it
        EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(QDir(uscita).filePath(u"prova.mii"_qs)).contains(c.attesa));
    }
}

TEST_F(MaestroVisita, AResultListThatCannotBeTakenCopiesNothing)
{
    const QString lista = QDir(uscita).filePath(u"lista.mii"_qs);
    // This PDF really exists, so its refusal below is due to where it lies. The user gets the same
    // message as for a missing file.
    const QString fuori = inst.Cartella() + u"altrove.pdf"_qs;
    test::InstallazioneDiProva::ScriviFile(fuori, test::PdfUnaPagina("altrove"));
    struct Caso {
        const char *caso;
        QByteArray contenuto;
        QString messaggio;
    };
    const Caso casi[] = {
        {"no FileName", "<MII><Result><Report><ReportFormat>PDF</ReportFormat></Report></Result></MII>",
         u"Oggetti del file %1 non sembrano istanziati correttamente."_qs.arg(lista)},
        {"not well-formed", "<MII><Result>", u"Il file \"%1\" non è un documento XML valido"_qs.arg(lista)},
        {"a PDF outside the result folder",
         "<MII><Result><Report><FileName>" + fuori.toUtf8() + "</FileName></Report></Result></MII>",
         u"File %1 non trovato."_qs.arg(fuori)},
        {"a missing PDF",
         "<MII><Result><Report><FileName>" + QDir(uscita).filePath(u"x.pdf"_qs).toUtf8()
             + "</FileName></Report></Result></MII>",
         u"File %1 non trovato."_qs.arg(QDir(uscita).filePath(u"x.pdf"_qs))},
    };
    // Stands in for a request: the property holds a bare file name, which the import looks up in
    // the result folder.
    f->setProperty("NomeFileRisultatoMaestro", u"lista.mii"_qs);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        test::InstallazioneDiProva::ScriviFile(lista, c.contenuto);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
        // Must stop the test on failure, since the next line takes the first message and an empty
        // list has none. Texts are compared by their beginning, which leaves room for details
        // after it.
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(c.messaggio)) << messaggi.Testi().front().toStdString();
        EXPECT_TRUE(test::RefertiCopiati().isEmpty());
    }
    // Before any request the bare result folder is looked for.
    f->setProperty("NomeFileRisultatoMaestro", QVariant());
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"File "_qs + uscita + u" non trovato."_qs});
}

TEST_F(MaestroVisita, XmlModeFillsTheAirEditsByTheTracesSides)
{
    // The form is already open, so the mode is taken from the settings when a button is clicked,
    // not when the form is built.
    test::Personalizzazioni()->SetMAESTRO_TYPE(u"X"_qs);
    ASSERT_TRUE(Richiedi(u".xml"_qs));
    const QString report = QDir(uscita).filePath(QFileInfo(f->property("NomeFileRisultatoMaestro").toString())
                                                     .completeBaseName() + u".xml"_qs);
    // Gives all 32 edits, 16 for air and 16 for bone conduction, a known value, so that a refused
    // import can be seen to leave them alone.
    test::ImpostaSoglieVisita(*f, u"15"_qs);

    // 480 seconds are 8 minutes, just past the limit of 7. The refusal comes first and the same
    // file is accepted afterwards, so the clock alone makes the difference.
    test::OrologioDopoIlFile(report, 480);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file XML trovato "_qs + report
                                            + u" è stato creato più di 7 minuti fa e non dovrebbe essere quello "
                                              u"corretto."_qs});
    EXPECT_EQ(test::SoglieVisita(*f), QStringList(32, u"15"_qs));

    // Now the clock is behind the file by 300 seconds. A report that seems to come from the future
    // is not too old and is read.
    test::OrologioDopoIlFile(report, -300);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u"|"_qs).toStdString();
    QStringList attese;
    // One ear's eight values come first, then the other's, 5 higher. The division is between
    // integers: 250 Hz gives 2 and 7, 1000 Hz gives 10 and 15, 8000 Hz gives 80 and 85.
    for (const int piu : {0, 5})
        for (const int hz : kHzMaestro)
            attese << QString::number(hz / 100 + piu);
    attese << QStringList(16, u"15"_qs); // bone conduction untouched
    EXPECT_EQ(test::SoglieVisita(*f), attese);
}

TEST_F(MaestroVisita, AReportThatCannotBeTakenChangesNoEdit)
{
    test::Personalizzazioni()->SetMAESTRO_TYPE(u"X"_qs);
    // No request is made in this test and the fixture has emptied the folder, so this is the XML
    // the import picks as the latest.
    const QString file = QDir(uscita).filePath(u"zz.xml"_qs);
    // Builds a trace with a single point, 40 dB at 1000 Hz. The parameters come from the caller,
    // so a case can leave out the side or the transducer.
    const auto traccia = [](const QByteArray &parametri) {
        return "<PuretoneAudiometryExam_Trace><Parameters>" + parametri
            + "</Parameters><Points><PuretoneAudiometryExam_Point><StimulusDBLevel>40</StimulusDBLevel>"
              "<StimulusFrequency>1000</StimulusFrequency></PuretoneAudiometryExam_Point></Points>"
              "</PuretoneAudiometryExam_Trace>";
    };
    const QByteArray destra = "<StimulusSide>Right</StimulusSide><StimulusTransducer>Headphones</StimulusTransducer>";
    const QByteArray sinistra = "<StimulusSide>Left</StimulusSide><StimulusTransducer>Headphones</StimulusTransducer>";
    const auto report = [](const QByteArray &nome, const QByteArray &tracce) {
        return "<MaestroReport><Patient><FirstName>" + nome
            + "</FirstName><LastName>ROSSI</LastName></Patient><Exams><PuretoneAudiometryExam><Traces>" + tracce
            + "</Traces></PuretoneAudiometryExam></Exams></MaestroReport>";
    };
    const QString nomeFile = u"\"%1\""_qs.arg(file);
    struct Caso {
        const char *caso;
        QByteArray contenuto;
        QString messaggio;
    };
    // Past the first two, each case spoils one thing in an otherwise acceptable report. The one
    // with no exam has no patient either, yet the exam is what gets reported. ANNA against the
    // employee's Anna shows that the patient's name is compared with regard to case.
    const Caso casi[] = {
        {"not well-formed", "<MaestroReport><Exams>", u"Il file "_qs + nomeFile + u" non è un documento XML valido"_qs},
        {"no pure-tone exam", "<MaestroReport><Exams/></MaestroReport>",
         u"Il referto di Maestro "_qs + nomeFile + u" non contiene un'audiometria tonale."_qs},
        {"one trace", report("Anna", traccia(destra)),
         u"Il referto di Maestro "_qs + nomeFile + u" non contiene le due tracce"_qs},
        {"no side", report("Anna", traccia("<StimulusTransducer>Headphones</StimulusTransducer>") + traccia(sinistra)),
         u"Il referto di Maestro "_qs + nomeFile + u" ha una traccia senza lato o trasduttore"_qs},
        {"no transducer", report("Anna", traccia(destra) + traccia("<StimulusSide>Left</StimulusSide>")),
         u"Il referto di Maestro "_qs + nomeFile + u" ha una traccia senza lato o trasduttore"_qs},
        {"two right traces", report("Anna", traccia(destra) + traccia(destra)),
         u"Il referto di Maestro "_qs + nomeFile + u" ha due tracce dello stesso orecchio."_qs},
        {"bone conduction",
         report("Anna", traccia(destra)
                            + traccia("<StimulusSide>Left</StimulusSide><StimulusTransducer>BoneConductor"
                                      "</StimulusTransducer>")),
         u"Il referto di Maestro "_qs + nomeFile + u" ha una traccia per via ossea"_qs},
        {"another patient", report("ANNA", traccia(destra) + traccia(sinistra)),
         u"Il referto di Maestro "_qs + nomeFile + u" non è del dipendente corrente."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        test::ImpostaSoglieVisita(*f, u"15"_qs);
        test::InstallazioneDiProva::ScriviFile(file, c.contenuto);
        // Comes after the writing, because the clock is set relative to the file. Ten seconds are
        // well within the age limit, so the refusal can only come from the contents.
        test::OrologioDopoIlFile(file, 10);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(c.messaggio)) << messaggi.Testi().front().toStdString();
        EXPECT_EQ(test::SoglieVisita(*f), QStringList(32, u"15"_qs));
    }
    // The sound report of the same shape is read.
    test::InstallazioneDiProva::ScriviFile(file, report("Anna", traccia(sinistra) + traccia(destra)));
    test::OrologioDopoIlFile(file, 10);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpAudioInventis"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // Edit 2 is the 1000 Hz one of the first ear, counting from zero, and edit 10 is the same
    // frequency eight places on, for the other ear. The left trace is written first here, so the
    // traces need not come in a fixed order.
    EXPECT_EQ(test::SogliaAudio(*f, 2)->text(), u"40"_qs);
    EXPECT_EQ(test::SogliaAudio(*f, 10)->text(), u"40"_qs);
}

} // namespace
