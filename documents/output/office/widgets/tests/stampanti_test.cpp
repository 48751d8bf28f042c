/*
 * Checks the choice of a printer against a real CUPS daemon started for the test, so the result
 * does not depend on the machine's printers. The helper class writes the configuration into a
 * temporary folder, starts the daemon, points CUPS_SERVER at it and adds the queues, retrying
 * while the daemon comes up. The test then chooses printers through both setters and verifies that
 * the system default stays put. The helper must outlive every printer call, as its destructor
 * stops the daemon.
 */
#include "documents/output/office/stampa.h"
#include "documents/output/office/widgets/stampanti.h"

#include <QProcess>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// A CUPS daemon of the test's own on 127.0.0.1, with two queues writing to files and
// "Ambulatorio" the default; CUPS_SERVER points the print support at it.
class CupsDiProva
{
public:
    CupsDiProva()
    {
        // A port of this run's own, away from the usual ones.
        m_porta = quint16(20000 + QCoreApplication::applicationPid() % 20000);
        // Spool, cache, state and logs all live under the temporary folder, so nothing is written
        // to the system's CUPS folders.
        const QString d = m_dir.path();
        for (const char *c : {"/spool", "/cache", "/log", "/state", "/ppd", "/tmp"})
            QDir().mkpath(d + QString::fromLatin1(c));
        Scrivi(d + u"/cupsd.conf"_qs, "Listen 127.0.0.1:" + QByteArray::number(m_porta)
                                          + "\nLogLevel warn\nDefaultAuthType None\n<Location />\nOrder allow,deny\n"
                                            "Allow all\n</Location>\n<Location /admin>\nOrder allow,deny\nAllow all\n"
                                            "</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n"
                                            "</Limit>\n</Policy>\n");
        // FileDevice Yes is what lets the queues use a file: address; CUPS refuses such devices by
        // default.
        Scrivi(d + u"/cups-files.conf"_qs,
               ("ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d + "/cache\nStateDir " + d
                + "/state\nErrorLog " + d + "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d
                + "/log/page_log\nTempDir " + d + "/tmp\nPrintcap " + d + "/printcap\nFileDevice Yes\nSystemGroup root\n")
                   .toUtf8());
        // -f keeps cupsd in the foreground. Otherwise it would detach, and m_cupsd would no longer
        // follow or stop the process doing the work.
        m_cupsd.start(u"/usr/sbin/cupsd"_qs, {u"-f"_qs, u"-c"_qs, d + u"/cupsd.conf"_qs, u"-s"_qs,
                                              d + u"/cups-files.conf"_qs});
        // Without an event loop the state leaves "starting" only when asked to.
        m_cupsd.waitForStarted(10000);
        m_server = u"127.0.0.1:"_qs + QString::number(m_porta);
        // Set before the first printer call of the test, so that the CUPS client library finds
        // this daemon instead of the system's.
        qputenv("CUPS_SERVER", m_server.toUtf8());
        // lpstat -r exits 0 whether or not the daemon answers yet, so each set-up
        // command is tried until the daemon takes it.
        for (const char *coda : {"Ufficio", "Ambulatorio"})
            m_pronto = m_pronto
                       && Insisti(u"lpadmin"_qs, {u"-h"_qs, m_server, u"-p"_qs, QString::fromLatin1(coda), u"-E"_qs,
                                                  u"-v"_qs, u"file:///dev/null"_qs, u"-m"_qs, u"raw"_qs});
        // The default is named after the loop because lpadmin -d needs a queue that exists. Once a
        // step fails, m_pronto stays false and the later commands are skipped.
        m_pronto = m_pronto && Insisti(u"lpadmin"_qs, {u"-h"_qs, m_server, u"-d"_qs, u"Ambulatorio"_qs});
    }
    ~CupsDiProva()
    {
        m_cupsd.terminate();
        // Waits so that the daemon has the time to finish with its files before m_dir removes
        // them.
        m_cupsd.waitForFinished(5000);
        qunsetenv("CUPS_SERVER");
    }
    bool Avviato() const { return m_pronto && m_cupsd.state() == QProcess::Running; }
    // What the daemon wrote before it stopped.
    QString Errori() const
    {
        QFile f(m_dir.path() + u"/log/error_log"_qs);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves just this one: the
    // constructor goes on, with the failure recorded.
    static void Scrivi(const QString &file, const QByteArray &testo)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    static int Esegui(const QString &programma, const QStringList &argomenti)
    {
        QProcess p;
        // The folders are given outright because /usr/sbin, the usual place of lpadmin, is often
        // not in an ordinary user's PATH.
        p.start(QStandardPaths::findExecutable(programma, {u"/usr/sbin"_qs, u"/usr/bin"_qs}), argomenti);
        // A timeout, a crash or a program that could not start all give -1, which Insisti treats
        // like any other failed try.
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        return p.exitCode();
    }
    bool Insisti(const QString &programma, const QStringList &argomenti) const
    {
        // Up to 100 tries with 100 ms between them: about 10 seconds of pauses, plus the time the
        // commands themselves take.
        for (int i = 0; i < 100; ++i) {
            if (Esegui(programma, argomenti) == 0)
                return true;
            if (m_cupsd.state() != QProcess::Running)
                return false;
            QThread::msleep(100);
        }
        return false;
    }

    // Declared before m_cupsd and so destroyed after it: the folder outlasts the process that
    // writes into it.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    quint16 m_porta = 0;
    QString m_server;
    bool m_pronto = true;
};

TEST(Stampanti, ChoosingAPrinterLeavesTheSystemDefault)
{
    CupsDiProva cups;
    // Without the daemon the names below would come from elsewhere or be missing, so the test
    // stops here and shows its log.
    ASSERT_TRUE(cups.Avviato()) << cups.Errori().toStdString();
    const QStringList elenco = ElencoStampanti();
    ASSERT_TRUE(elenco.contains(u"Ufficio"_qs)) << elenco.join(u',').toStdString();
    ASSERT_TRUE(elenco.contains(u"Ambulatorio"_qs));
    EXPECT_EQ(GetStampantePredefinita(), u"Ambulatorio"_qs);
    // Nothing has been chosen yet, so the current printer is the system default.
    EXPECT_EQ(GetStampanteCorrente(), u"Ambulatorio"_qs);

    // The first printer of the list is a choice like any other.
    EXPECT_TRUE(ImpostaStampantePredefinitaIni(elenco.first()));
    EXPECT_EQ(GetStampanteCorrente(), elenco.first());
    EXPECT_TRUE(ImpostaStampantePredefinitaWmi(u"Ufficio"_qs));
    EXPECT_EQ(GetStampanteScelta(), u"Ufficio"_qs);
    EXPECT_FALSE(ImpostaStampantePredefinitaWmi(u"Nessuna"_qs));
    EXPECT_FALSE(ImpostaStampantePredefinitaIni(u""_qs));
    // The two refused names, one unknown and one empty, have left the earlier choice in place.
    EXPECT_EQ(GetStampanteCorrente(), u"Ufficio"_qs);
    EXPECT_EQ(GetStampantePredefinita(), u"Ambulatorio"_qs); // the system's stays

    // Starts with a value that is no printer's name, to show that it is overwritten.
    QString nome = u"prima"_qs;
    GetStampantePredefinitaWmi(nome);
    EXPECT_EQ(nome, u"Ambulatorio"_qs);
    // Clears the choice for whatever runs next in this process. It calls the setter directly
    // because the two checked ones refuse an empty name.
    ImpostaStampanteScelta({});
}

} // namespace
