/*
 * Checks conversion of office documents and CSV files through LibreOffice, by running the real
 * program or a small shell script put in its place. A conversion test sets up a test installation
 * and a temporary directory, calls ConvertiDocumento or ConvertiDocumenti, then looks at the
 * returned Esito and at the bytes on disk. Where a test needs particular settings, ImpostaRoot
 * must run before the conversion that relies on them. Targets are often filled with "vecchio"
 * beforehand, so that a replaced file can be told from one left alone.
 */
#include "core/files/cartelle.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"

#include <QElapsedTimer>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// Signal 0 delivers nothing and only asks whether the process can be signalled. Pids of zero or
// less are turned away first, because kill would take them as a process group or as a broadcast;
// zero is also what toLongLong gives for text that is no number.
bool ProcessoVivo(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie waiting for its reaper has already ended.
    QFile stat(u"/proc/"_qs + QString::number(pid) + u"/stat"_qs);
    // The process may vanish between the kill and this open, which counts as ended too.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riga = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may itself hold
    // spaces or parentheses, hence the search for the last one. In "1234 (sleep) S 1" the
    // parenthesis is at 11, so the state is at 13. Text without a parenthesis counts as alive.
    const qsizetype chiusa = riga.lastIndexOf(')');
    return chiusa < 0 || riga.mid(chiusa + 2, 1) != "Z";
}

TEST(LibreOffice, EveryConversionNamesItsFilter)
{
    const std::pair<FormatoConversione, QString> casi[] = {
        {FormatoConversione::Pdf, u"pdf:writer_pdf_Export"_qs},
        {FormatoConversione::Doc, u"doc:MS Word 97"_qs},
        {FormatoConversione::Xls, u"xls:MS Excel 97"_qs},
        {FormatoConversione::Docx, u"docx:MS Word 2007 XML"_qs},
        {FormatoConversione::Xlsx, u"xlsx:Calc MS Excel 2007 XML"_qs},
    };
    for (const auto &[formato, argomento] : casi)
        EXPECT_EQ(ArgomentoConversione(formato), argomento);
    // The second argument becomes the last token of the CSV filter options: passing 2 gives a
    // string that ends in ",2".
    EXPECT_EQ(ArgomentoConversione(FormatoConversione::Csv, 2),
              u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2"_qs);
}

// One run converts inputs that share a name, a name starting with "-" and a DOCX to Word 97
// and back; the sources stay as they were.
TEST(LibreOffice, AListOfInputsConvertsInOneRun)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"a"_qs);
    QDir(dir.path()).mkpath(u"b"_qs);
    // This input and the next differ only in directory and extension, so both would become
    // documento.pdf if their outputs went to one directory under their own names.
    const QString docx = dir.filePath(u"a/documento.docx"_qs);
    const QString odt = dir.filePath(u"b/documento.odt"_qs);
    const QString trattino = dir.filePath(u"-certificato.docx"_qs);
    QFile::copy(kDatiOffice + u"certificato.docx"_qs, docx);
    QFile::copy(kDatiOffice + u"giudizio.odt"_qs, odt);
    QFile::copy(kDatiOffice + u"certificato.docx"_qs, trattino);
    const QByteArray prima = InstallazioneDiProva::LeggiFile(docx);
    // An existing target has to be replaced: the text check on this PDF fails if the old content
    // survives.
    InstallazioneDiProva::ScriviFile(dir.filePath(u"b/documento.pdf"_qs), "vecchio");
    const core::Esito e = ConvertiDocumenti({{docx, dir.filePath(u"a/documento.pdf"_qs)},
                                             {odt, dir.filePath(u"b/documento.pdf"_qs)},
                                             {trattino, dir.filePath(u"-certificato.pdf"_qs)}},
                                            FormatoConversione::Pdf);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_TRUE(test::TestoPdf(dir.filePath(u"a/documento.pdf"_qs)).contains(u"Certificato di idoneita"_qs));
    EXPECT_TRUE(test::TestoPdf(dir.filePath(u"b/documento.pdf"_qs)).contains(u"Giudizio di idoneita"_qs));
    EXPECT_TRUE(test::TestoPdf(dir.filePath(u"-certificato.pdf"_qs)).contains(u"Certificato di idoneita"_qs));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(docx), prima);
    // Only the source and its PDF may be there. Hidden files are counted so that a lock or
    // temporary file left beside the source shows up. This has to come before documento.doc is
    // written to the same directory.
    EXPECT_EQ(QDir(dir.filePath(u"a"_qs)).entryList(QDir::Files | QDir::Hidden).size(), 2);

    const QString doc = dir.filePath(u"a/documento.doc"_qs);
    ASSERT_TRUE(ConvertiDocumento(docx, doc, FormatoConversione::Doc));
    const QString ritorno = dir.filePath(u"ritorno.docx"_qs);
    ASSERT_TRUE(ConvertiDocumento(doc, ritorno, FormatoConversione::Docx));
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(doc).startsWith("\xD0\xCF\x11\xE0")); // a compound file
    // A DOCX is a ZIP archive, whose first two bytes are "PK".
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(ritorno).startsWith("PK"));
}

TEST(LibreOffice, ASourceIsNeverItsOwnTargetAndAMissingOneFails)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    const QString docx = dir.filePath(u"certificato.docx"_qs);
    QFile::copy(kDatiOffice + u"certificato.docx"_qs, docx);
    const QByteArray prima = InstallazioneDiProva::LeggiFile(docx);
    // The refusal must name the file, and the bytes compared below show that it was not rewritten
    // in place.
    const core::Esito stesso = ConvertiDocumento(docx, docx, FormatoConversione::Docx);
    EXPECT_FALSE(stesso);
    EXPECT_TRUE(stesso.messaggio.contains(docx));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(docx), prima);

    const core::Esito manca = ConvertiDocumento(dir.filePath(u"manca.docx"_qs), dir.filePath(u"x.pdf"_qs));
    EXPECT_FALSE(manca);
    EXPECT_TRUE(manca.messaggio.contains(u"manca.docx"_qs));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"x.pdf"_qs)));
}

// The program and its limit are installation settings; past the limit the whole process
// group goes, the grandchild too, and the old target stays.
TEST(LibreOffice, PastTheTimeoutTheRunIsKilledWhole)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    const QString pid = dir.filePath(u"pid"_qs);
    // The script records two pids, first its background child and then itself. The first echo
    // truncates the file and the second appends, so their order matters. The last sleep keeps the
    // script running far past the limit set below.
    const QString programma = test::ScriviScript(
        dir.filePath(u"soffice"_qs), "sleep 600 &\necho $! > '" + pid.toUtf8() + "'\necho $$ >> '" + pid.toUtf8()
                                         + "'\nsleep 600\n");
    installazione.ImpostaRoot(dir.path() + u'/', {},
                              u"<LibreOffice><Programma>"_qs + programma
                                  + u"</Programma><Timeout>1</Timeout></LibreOffice>"_qs);
    const QString docx = kDatiOffice + u"certificato.docx"_qs;
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    QElapsedTimer orologio;
    orologio.start();
    const core::Esito e = ConvertiDocumento(docx, destinazione);
    EXPECT_FALSE(e);
    // The bound is loose enough for a slow machine yet far below the 600 seconds of the sleeps, so
    // it holds only if the run was cut short.
    EXPECT_LT(orologio.elapsed(), 30000);
    EXPECT_TRUE(e.messaggio.contains(docx)) << e.messaggio.toStdString();
    EXPECT_TRUE(e.messaggio.contains(u"tempo massimo"_qs)) << e.messaggio.toStdString();
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), "vecchio");
    const QList<QByteArray> pids = InstallazioneDiProva::LeggiFile(pid).trimmed().split('\n');
    // An empty pid file would split into one empty entry, read as pid 0 and taken as ended, so the
    // loop would pass without having checked anything.
    ASSERT_EQ(pids.size(), 2);
    // Each pid gets up to 50 waits of 100 ms, 5 seconds in all, before it is reported as still
    // alive.
    for (const QByteArray &p : pids) {
        // The killed processes are reaped by whoever inherits them: give it a moment.
        for (int i = 0; i < 50 && ProcessoVivo(p.toLongLong()); ++i)
            QThread::msleep(100);
        EXPECT_FALSE(ProcessoVivo(p.toLongLong())) << p.toStdString();
    }

    // The second call replaces the settings with a program path that was never created: a program
    // that cannot start must also give an error naming the source.
    installazione.ImpostaRoot(dir.path() + u'/', {},
                              u"<LibreOffice><Programma>"_qs + dir.filePath(u"nessuno"_qs)
                                  + u"</Programma></LibreOffice>"_qs);
    const core::Esito assente = ConvertiDocumento(docx, destinazione);
    EXPECT_FALSE(assente);
    EXPECT_TRUE(assente.messaggio.contains(docx));
}

// LibreOffice 7.4 ends a run of 260 files after about 246 of them without an error: every
// one of a longer list is still converted.
TEST(LibreOffice, AListLongerThanOneRunTakesIsConvertedWhole)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    QList<Conversione> conversioni;
    for (int i = 0; i < 260; ++i) {
        const QString sorgente = dir.filePath(QString::number(i) + u".csv"_qs);
        InstallazioneDiProva::ScriviFile(sorgente, "a\n");
        conversioni.append({sorgente, dir.filePath(QString::number(i) + u".xls"_qs)});
    }
    const core::Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Xls);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    // The result alone would not show a run that stopped early without an error, so each target is
    // checked for the compound file signature.
    for (const Conversione &c : conversioni)
        EXPECT_TRUE(InstallazioneDiProva::LeggiFile(c.destinazione).startsWith("\xD0\xCF\x11\xE0"))
            << c.destinazione.toStdString();
}

// A run that ends cleanly but leaves inputs without an output fails naming each of them,
// and no target is touched, not even the one whose output was made.
TEST(LibreOffice, InputsLeftWithoutAnOutputAreAllNamedAndNoTargetChanges)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    // The first loop keeps the argument that follows --outdir as the output directory. The second
    // writes a PDF only for an input called documento1.docx, which the checks below expect to be
    // uno.docx under the name it has during the run. Arguments that match nothing leave the exit
    // status at 0, so the script reports success.
    const QString programma = test::ScriviScript(
        dir.filePath(u"soffice"_qs),
        "prima=; for a in \"$@\"; do [ \"$prima\" = --outdir ] && uscita=$a; prima=$a; done\n"
        "for a in \"$@\"; do case \"$a\" in */documento1.docx) echo pdf > \"$uscita/documento1.pdf\";; esac; done\n");
    installazione.ImpostaRoot(dir.path() + u'/', {},
                              u"<LibreOffice><Programma>"_qs + programma + u"</Programma></LibreOffice>"_qs);
    QList<Conversione> conversioni;
    for (const QString &nome : {u"uno"_qs, u"due"_qs, u"tre"_qs}) {
        const QString sorgente = dir.filePath(nome + u".docx"_qs);
        QFile::copy(kDatiOffice + u"certificato.docx"_qs, sorgente);
        conversioni.append({sorgente, dir.filePath(nome + u".pdf"_qs)});
        InstallazioneDiProva::ScriviFile(conversioni.last().destinazione, "vecchio");
    }
    const core::Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Pdf);
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.messaggio.contains(conversioni[0].sorgente)) << e.messaggio.toStdString();
    EXPECT_TRUE(e.messaggio.contains(conversioni[1].sorgente)) << e.messaggio.toStdString();
    EXPECT_TRUE(e.messaggio.contains(conversioni[2].sorgente)) << e.messaggio.toStdString();
    // The first target is included although its PDF was made: targets may change only once the
    // whole list has its outputs.
    for (const Conversione &c : conversioni)
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(c.destinazione), "vecchio") << c.destinazione.toStdString();
}

// A user's running suite is neither used nor stopped.
TEST(LibreOffice, AnotherRunningInstanceIsLeftAlone)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    QProcess altra;
    // Runs in the child before soffice starts and makes it the leader of a new process group. The
    // kill at the end can then reach its children as well without hitting the test itself.
    altra.setChildProcessModifier([] { ::setpgid(0, 0); });
    // A profile directory of its own keeps this instance apart from the profile of whoever runs
    // the tests.
    altra.start(QStandardPaths::findExecutable(u"soffice"_qs),
                {u"--headless"_qs, u"--norestore"_qs,
                 u"-env:UserInstallation="_qs + QUrl::fromLocalFile(dir.filePath(u"altro"_qs)).toString()});
    ASSERT_TRUE(altra.waitForStarted());
    // waitForStarted only tells that the process was launched; the pause gives the suite time to
    // come up before the conversion begins.
    QThread::msleep(1500);
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    const core::Esito e = ConvertiDocumento(kDatiOffice + u"certificato.docx"_qs, destinazione);
    EXPECT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_GT(QFileInfo(destinazione).size(), 0);
    EXPECT_EQ(altra.state(), QProcess::Running);
    ::kill(-pid_t(altra.processId()), SIGKILL);
    // Collects the killed process before altra is destroyed, and so before the temporary directory
    // with its profile is removed.
    altra.waitForFinished();
}

} // namespace
