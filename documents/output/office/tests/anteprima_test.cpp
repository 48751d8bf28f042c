/*
 * Exercises document preview, printing and Word-to-PDF conversion on files in temporary folders,
 * judging them by what reaches the user, the opener or an outside program. Practice settings go
 * through Imposta, which writes them to the test database and loads them back before the document
 * function is called. Results are then read from the message recorder, from the opener recorder,
 * or from files left by shell scripts that take the place of the signing and print programs. A
 * setting that an Imposta call doesn't name keeps its earlier value, so the order of calls within
 * a test matters.
 */
#include "documents/output/office/anteprima.h"

#include "core/documents/esportazioni.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "documents/output/office/tests/strumenti.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using core::TipoFormatoDoc;
using core::TipologiaUltimoFile;
using test::InstallazioneDiProva;
using test::kDatiOffice;

namespace {

// The practice settings of the template database, a stand-in signing program that writes
// its arguments, one line each, and the message and opener recorders.
class Anteprima : public test::ProvaSuArchivio
{
protected:
    Anteprima()
    {
        inst.ImpostaRoot(dir.path() + u'/', {}, test::kTempoLibreOffice);
        // The script collects its arguments in argomenti.tmp and renames it to argomenti only when
        // the last one is written. Argomenti() waits for the final name, so it can't read a
        // half-written list.
        programma = test::ScriviScript(corta.filePath(u"firma"_qs),
                                       "for a in \"$@\"; do echo \"$a\" >> '" + dir.path().toUtf8()
                                           + "/argomenti.tmp'; done\nmv '" + dir.path().toUtf8() + "/argomenti.tmp' '"
                                           + dir.path().toUtf8() + "/argomenti'\n");
        // The upper-case extension is deliberate input: later tests expect it to be kept in
        // certificato.PDFZS and in the shared folder, and to be matched by a search for ".pdf".
        pdf = dir.filePath(u"certificato.PDF"_qs);
        InstallazioneDiProva::ScriviFile(pdf, "%PDF-1.4 certificato");
    }
    ~Anteprima() override
    {
        // Both the list of documents to protect and the loaded settings are global, so they would
        // carry over into the next test if they were not emptied here.
        core::DocumentiDaProteggere.clear();
        test::SvuotaPersonalizzazioni();
    }

    // The settings stored and loaded again, as the settings window does.
    void Imposta(const QString &assegnazioni)
    {
        // The text is pasted into the statement as SQL, so callers quote their own values. Columns
        // left out of it are not touched.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazioni + u';');
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    // The arguments the stand-in got; empty when it did not run within a few seconds.
    QStringList Argomenti() const
    {
        const QString file = dir.filePath(u"argomenti"_qs);
        // The program runs on its own after the preview returns, so the file is polled every 20 ms
        // for at most 10 seconds.
        for (QDeadlineTimer limite(10000); !limite.hasExpired() && !QFileInfo::exists(file);)
            QThread::msleep(20);
        // Empty parts are skipped, which drops the newline after the last argument; an empty
        // argument would vanish from the list as well.
        return QString::fromUtf8(InstallazioneDiProva::LeggiFile(file)).split(u'\n', Qt::SkipEmptyParts);
    }
    bool Avviato() const
    {
        // That nothing started can't be waited for as an event, so a fixed pause gives a wrongly
        // started program time to leave its file.
        QThread::msleep(300);
        return QFileInfo::exists(dir.filePath(u"argomenti"_qs));
    }

    InstallazioneDiProva inst;
    QTemporaryDir dir;
    // The settings' path columns hold 100 characters: the stand-in and the shared folder live here.
    QTemporaryDir corta{u"/tmp/vkf-XXXXXX"_qs};
    QString programma;
    QString pdf;
    // Messages pile up here until Pulisci() is called, so a test that checks several cases either
    // clears them or expects the whole list.
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
};

TEST_F(Anteprima, OtherKindsOpenAtOnceAndFailuresAreTold)
{
    // The three kinds share one outcome: the path goes straight to the opener, giving three equal
    // entries.
    for (const TipoFormatoDoc tipo : {TipoFormatoDoc::Nessuno, TipoFormatoDoc::Ufficio, TipoFormatoDoc::Pdf}) {
        Imposta(u"PDF_MODE = 'P'"_qs); // the PDF printer's mode: nothing to wait for here
        AnteprimaDocumento(pdf, tipo);
    }
    EXPECT_EQ(aperture.Percorsi(), QStringList(3, pdf));
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    // Three failures in a row, each with its own text: an empty path, a file that isn't there, and
    // an existing file that the opener turns down.
    AnteprimaDocumento({}, TipoFormatoDoc::Pdf);
    const QString manca = dir.filePath(u"manca.PDF"_qs);
    AnteprimaDocumento(manca, TipoFormatoDoc::Pdf);
    aperture.ImpostaRisultato(false);
    AnteprimaDocumento(pdf, TipoFormatoDoc::Ufficio);
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Nome file non impostato."_qs, u"Errore nell'apertura del file: "_qs + manca,
                                             u"Errore nell'apertura del file: "_qs + pdf}));
    // Three opens from the loop plus the refused one. The recorder counts an attempt even when it
    // reports failure, while the empty path and the missing file stop before it.
    EXPECT_EQ(aperture.Percorsi().size(), 4); // the missing file was not handed to the opener
}

TEST_F(Anteprima, AFileNoProgramOpensIsToldWithTheOpenersReason)
{
    // With a reason from the opener, that text alone is shown. Without one, as in the test above,
    // the user gets the general error followed by the path.
    const QString motivo = core::MotivoNessunProgramma(pdf);
    aperture.RifiutaCon(motivo);
    AnteprimaDocumento(pdf, TipoFormatoDoc::Ufficio);
    EXPECT_EQ(messaggi.Testi(), QStringList{motivo});
}

TEST_F(Anteprima, AProtectedFileOpensAsItsPlainCopyBesideIt)
{
    core::RegistraRichiestaPasswordDocumenti(nullptr);
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-anteprima"_qs));
    // ProteggiDocumento changes its argument: certificato.PDF goes in and certificato.PDFZS comes
    // out. A copy is passed so that pdf still names the plain file expected below.
    QString archivio = pdf;
    ASSERT_TRUE(core::ProteggiDocumento(archivio));
    ASSERT_EQ(archivio, dir.filePath(u"certificato.PDFZS"_qs));

    AnteprimaDocumento(archivio, TipoFormatoDoc::Nessuno);
    EXPECT_EQ(aperture.Percorsi(), QStringList{pdf});
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(pdf), "%PDF-1.4 certificato");
    // The extracted copy is put on the list of files to protect again, under its plain path.
    EXPECT_EQ(core::DocumentiDaProteggere, QStringList{pdf});
    // Kept on disk too, for the exit after a crash.
    EXPECT_TRUE(QString::fromUtf8(InstallazioneDiProva::LeggiFile(core::GetPercorsoDocumentiDaProteggere())).contains(pdf));

    // The extension alone sends this file to extraction, which fails on its content. The opener
    // count below stays at 1, from the good archive.
    const QString rotto = dir.filePath(u"rotto.PDFZS"_qs);
    InstallazioneDiProva::ScriviFile(rotto, "non un archivio");
    AnteprimaDocumento(rotto, TipoFormatoDoc::Nessuno);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"File protetto non estrapolato correttamente."_qs});
    EXPECT_EQ(aperture.Percorsi().size(), 1);
    core::RegistraRichiestaPasswordDocumenti(nullptr);
}

TEST_F(Anteprima, EachSigningKindStartsItsProgramWithItsArguments)
{
    // certificati tells whether the two certificate options are expected among the arguments.
    struct Caso {
        TipoFormatoDoc tipo;
        QString impostazioni;
        bool certificati;
    };
    const QString p = u"'"_qs + programma + u"'"_qs;
    // FirmaCerta appears twice to pin the pairing: with only the PEM path set neither certificate
    // option is passed, with both paths set both are.
    const QList<Caso> casi = {
        {TipoFormatoDoc::PdfFea, u"PATH_FEA_SMART = "_qs + p, false},
        {TipoFormatoDoc::PdfSignPro, u"PATH_FEA_SIGNPRO = "_qs + p + u", TER_SER = 'N'"_qs, false},
        {TipoFormatoDoc::PdfFirmaCerta, u"PAT_FIRMACERTA = "_qs + p + u", FIRMACERTA_CERT = '', FIRMACERTA_PEM = '/c/f.pem'"_qs,
         false},
        {TipoFormatoDoc::PdfFirmaCerta,
         u"PAT_FIRMACERTA = "_qs + p + u", FIRMACERTA_CERT = '/c/f.cer', FIRMACERTA_PEM = '/c/f.pem'"_qs, true},
    };
    for (const Caso &c : casi) {
        // Without this, Argomenti() would find the previous case's file at once and return the
        // wrong arguments.
        QFile::remove(dir.filePath(u"argomenti"_qs));
        Imposta(c.impostazioni);
        AnteprimaDocumento(pdf, c.tipo);
        const QStringList argomenti = Argomenti();
        // The other two programs get the PDF's path and nothing else.
        if (c.tipo != TipoFormatoDoc::PdfFirmaCerta) {
            EXPECT_EQ(argomenti, QStringList{pdf}) << qPrintable(c.impostazioni);
            continue;
        }
        ASSERT_EQ(argomenti.size(), 3) << qPrintable(argomenti.join(u'|'));
        EXPECT_EQ(argomenti.mid(0, 2), (QStringList{pdf, u"0"_qs}));
        // The third argument packs its options into one string separated by semicolons, with the
        // PDF's own folder as the target. Only the start is compared, because the log file's name
        // is not fixed here.
        EXPECT_TRUE(argomenti[2].startsWith(u"TargetDir="_qs + dir.path() + u"/;OverwriteFile=1;LogFileName="_qs));
        EXPECT_EQ(argomenti[2].contains(u";BiometricDataPdfSignerCertFile=/c/f.cer;BiometricDataSignerCertFile=/c/f.pem"_qs),
                  c.certificati);
        // Looks for the PEM name by itself, so passing it without the certificate would also be
        // caught.
        EXPECT_EQ(argomenti[2].contains(u"f.pem"_qs), c.certificati);
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'|'));
    // Signing kinds hand the file to their program and never to the opener.
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

TEST_F(Anteprima, AnUnsetOrMissingSigningProgramIsToldAndNothingStarts)
{
    const QString seconda = u"\nControllare nelle personalizzazioni."_qs;
    struct Caso {
        TipoFormatoDoc tipo;
        QString impostazioni;
        QString messaggio;
    };
    // The first three cases leave the path empty. The last two set one that can't be run: a
    // missing file, then an existing folder, so a path that merely exists is not enough. The empty
    // SignPro path is reported even with TER_SER at 'S'.
    const QList<Caso> casi = {
        {TipoFormatoDoc::PdfFea, u"PATH_FEA_SMART = ''"_qs, u"Il percorso del FEA.exe non è stato impostato."_qs + seconda},
        {TipoFormatoDoc::PdfSignPro, u"PATH_FEA_SIGNPRO = '', TER_SER = 'S'"_qs,
         u"Il percorso del file signpro.exe non è stato impostato."_qs + seconda},
        {TipoFormatoDoc::PdfFirmaCerta, u"PAT_FIRMACERTA = ''"_qs,
         u"Il percorso del programma FirmaCerta non è stato impostato."_qs + seconda},
        {TipoFormatoDoc::PdfFea, u"PATH_FEA_SMART = '/manca/FEA'"_qs, u"Programma non trovato: /manca/FEA"_qs},
        {TipoFormatoDoc::PdfSignPro, u"PATH_FEA_SIGNPRO = '"_qs + corta.path() + u"', TER_SER = 'N'"_qs,
         u"Programma non trovato: "_qs + corta.path()},
    };
    for (const Caso &c : casi) {
        // Each case must produce exactly one message, so those of the case before are dropped
        // first.
        messaggi.Pulisci();
        Imposta(c.impostazioni);
        AnteprimaDocumento(pdf, c.tipo);
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
    }
    EXPECT_FALSE(Avviato());
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

TEST_F(Anteprima, TerminalServerLeavesOnlyThisPdfAndItsDescriptor)
{
    const QString condivisa = corta.filePath(u"condivisa"_qs) + u'/';
    const QString fuori = dir.filePath(u"fuori"_qs) + u'/';
    // The folder starts with PDFs in two spellings of the extension, one of them in a subfolder, a
    // text file that must survive, and an old descriptor that must be replaced.
    for (const QString &f : {condivisa + u"vecchio.pdf"_qs, condivisa + u"sotto/ALTRO.Pdf"_qs, condivisa + u"nota.txt"_qs,
                             condivisa + u"ultimofile.xml"_qs, fuori + u"esterno.pdf"_qs})
        InstallazioneDiProva::ScriviFile(f, "x");
    // A link to a folder outside: emptying the shared folder must not delete through it.
    ASSERT_TRUE(QFile::link(fuori, condivisa + u"collegamento"_qs));
    // The program's path is valid here, so its not starting, checked further down, is due to the
    // terminal server mode and not to a missing program.
    Imposta(u"PATH_FEA_SIGNPRO = '"_qs + programma + u"', TER_SER = 'S', PATH_WACOM_TER_SER = '"_qs + condivisa + u"'"_qs);

    AnteprimaDocumento(pdf, TipoFormatoDoc::PdfSignPro, TipologiaUltimoFile::Visita, 100);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"FILE GENERATO.\nE' ora possibile firmarlo col pogramma \"Vorkan - Dispositivi TS\""_qs});
    QStringList pdfRimasti;
    core::ElencaFileEstensione(condivisa, u".pdf"_qs, pdfRimasti);
    // The listing can reach the outer folder through the link, and the PDF there is meant to stay,
    // so those entries are left out of the comparison.
    pdfRimasti.removeIf([](const QString &f) { return f.contains(u"collegamento"_qs); });
    EXPECT_EQ(pdfRimasti, QStringList{condivisa + u"certificato.PDF"_qs});
    EXPECT_TRUE(QFileInfo::exists(condivisa + u"nota.txt"_qs));
    EXPECT_TRUE(QFileInfo::exists(fuori + u"esterno.pdf"_qs)); // the link was not followed
    const QString descrittore = QString::fromUtf8(InstallazioneDiProva::LeggiFile(condivisa + u"ultimofile.xml"_qs));
    EXPECT_TRUE(descrittore.contains(u"<NomeFile>certificato.PDF</NomeFile>"_qs)) << qPrintable(descrittore);
    // The code given to the preview, 100, ends up in the descriptor.
    EXPECT_TRUE(descrittore.contains(u"<Codice>100</Codice>"_qs)) << qPrintable(descrittore);
    EXPECT_FALSE(Avviato());

    // A folder that may not be emptied: told, nothing deleted or written.
    const QString casa = QDir::homePath();
    // In turn: no folder, one that doesn't exist, a file, the root and the user's home. Only the
    // folder's column changes, so the terminal server mode and the program set above still apply.
    for (const QString &cartella : {QString(), corta.filePath(u"manca"_qs), programma, u"/"_qs, casa}) {
        messaggi.Pulisci();
        Imposta(u"PATH_WACOM_TER_SER = '"_qs + cartella + u"'"_qs);
        AnteprimaDocumento(dir.filePath(u"certificato.PDF"_qs), TipoFormatoDoc::PdfSignPro, TipologiaUltimoFile::Visita, 100);
        ASSERT_EQ(messaggi.Testi().size(), 1) << qPrintable(cartella);
        EXPECT_TRUE(messaggi.Testi().first().contains(u"Terminal Server"_qs)) << qPrintable(messaggi.Testi().first());
    }
    // The source PDF must survive the refusals, and no copy may have landed in the home folder.
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(casa + u"/certificato.PDF"_qs));
}

// A copy into the shared folder that fails (a folder of the PDF's name stands there; the
// tests run with rights a read-only folder would not stop) is told with the copy's log,
// and no descriptor names a file that is not there.
TEST_F(Anteprima, TerminalServerCopyThatFailsWritesNoDescriptor)
{
    const QString condivisa = corta.filePath(u"condivisa"_qs) + u'/';
    ASSERT_TRUE(QDir().mkpath(condivisa + u"certificato.PDF"_qs));
    Imposta(u"PATH_FEA_SIGNPRO = '"_qs + programma + u"', TER_SER = 'S', PATH_WACOM_TER_SER = '"_qs + condivisa + u"'"_qs);

    AnteprimaDocumento(pdf, TipoFormatoDoc::PdfSignPro, TipologiaUltimoFile::Visita, 100);
    ASSERT_EQ(messaggi.Messaggi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(messaggi.Testi().first(),
              u"Impossibile copiare il file "_qs + pdf + u" nella cartella di firma "_qs + condivisa + u"."_qs);
    EXPECT_FALSE(messaggi.Messaggi().first().dettagli.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(condivisa + u"ultimofile.xml"_qs));
    // A failed copy doesn't fall back to starting the program on this machine, although its path
    // is set.
    EXPECT_FALSE(Avviato());
}

TEST_F(Anteprima, PrintGoesToThePrintCommand)
{
    const QByteArray cartella = dir.path().toUtf8();
    // The loop leaves f at the last argument, the file to print, whatever options come before it.
    // Appending gives one line per print, in order.
    const QString lp = test::ScriviScript(dir.filePath(u"lp"_qs), "for a in \"$@\"; do f=\"$a\"; done\necho \"$f\" >> '"
                                                                      + cartella + "/stampati'\n");
    inst.ImpostaRoot(dir.path() + u'/', {},
                     u"<Stampa><Programma>"_qs + lp + u"</Programma></Stampa>"_qs + test::kTempoLibreOffice);
    StampaFileDocumento(pdf);
    StampaFileDocumento(kDatiOffice + u"certificato.docx"_qs);
    // Read without waiting, unlike Argomenti(): the test relies on the print command having
    // finished when StampaFileDocumento returns.
    const QStringList stampati
        = QString::fromUtf8(InstallazioneDiProva::LeggiFile(dir.filePath(u"stampati"_qs))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(stampati.size(), 2);
    EXPECT_EQ(stampati[0], pdf);
    EXPECT_TRUE(stampati[1].endsWith(u".pdf"_qs)); // the document went as its PDF
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    StampaFileDocumento(dir.filePath(u"manca.pdf"_qs));
    ASSERT_EQ(messaggi.Testi().size(), 1);
}

TEST_F(Anteprima, WordDocumentsBecomePdfsInTheUserFolderOrBesideThem)
{
    const QString referto = dir.filePath(u"REFERTO.DOCX"_qs);
    const QString lettera = dir.filePath(u"lettera.docx"_qs);
    ASSERT_TRUE(QFile::copy(kDatiOffice + u"certificato.docx"_qs, referto));
    ASSERT_TRUE(QFile::copy(kDatiOffice + u"lettera.docx"_qs, lettera));
    QString esportato;
    ASSERT_TRUE(EsportaWordInPdf(referto, esportato));
    const QString utente = core::GetCartellaUtenteApplicazione();
    // The name in the user folder is nine digits, a space and the source's base name, so
    // REFERTO.DOCX could become "123456789 REFERTO.PDF".
    EXPECT_TRUE(QRegularExpression(u"^\\d{9} REFERTO\\.PDF$"_qs).match(QFileInfo(esportato).fileName()).hasMatch())
        << qPrintable(esportato);
    EXPECT_EQ(QFileInfo(esportato).absolutePath() + u'/', utente);
    EXPECT_TRUE(test::TestoPdf(esportato).contains(u"Certificato di idoneita"_qs));

    QStringList accanto;
    // The last argument chooses the destination: true puts each PDF beside its source, false in
    // the user folder, here without the digits. The base name keeps its case while the extension
    // becomes .PDF, so lettera.docx gives lettera.PDF.
    ASSERT_TRUE(ConvertiDocInPdfCartella({referto, lettera}, accanto, true));
    EXPECT_EQ(accanto, (QStringList{dir.filePath(u"REFERTO.PDF"_qs), dir.filePath(u"lettera.PDF"_qs)}));
    QStringList inUtente;
    ASSERT_TRUE(ConvertiDocInPdfCartella({referto}, inUtente, false));
    EXPECT_EQ(inUtente, QStringList{utente + u"REFERTO.PDF"_qs});
    EXPECT_TRUE(test::TestoPdf(inUtente.first()).contains(u"Certificato di idoneita"_qs));

    QStringList conMancante;
    // A missing source makes the call return false and adds no path to the list.
    EXPECT_FALSE(ConvertiDocInPdfCartella({dir.filePath(u"manca.docx"_qs)}, conMancante, true));
    EXPECT_TRUE(conMancante.isEmpty());
}

} // namespace
