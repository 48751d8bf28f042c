/*
 * Protects a whole document archive and brings it back, working on files on disk and testing the
 * archives with the 7z program. The fixture writes a tree of documents into a temporary folder and
 * keeps their bytes in originali, which the tests compare with what comes back. One test protects
 * the full tree, has Prova7z check the archives and unprotects the Word and PDF ones; the other
 * changes the password between the two steps and expects a reported failure with the archive
 * unaltered. The password and DocumentiDaProteggere live in core, outside the fixture, so SetUp
 * sets the one and TearDown clears the other.
 */
#include "core/files/documentiprotetti.h"
#include "shell/maintenance/protezionearchivio.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

const QString kPassword = u"Archivio-Pr0va"_qs;

// One run of 7z tests every archive named (a start of 7z for each was most of the test's time).
bool Prova7z(const QStringList &archivi)
{
    // -an tells 7z not to read an archive name from the plain arguments, since the archives come
    // in through the -ai! switches added below.
    QStringList argomenti{u"t"_qs, u"-p"_qs + kPassword, u"-an"_qs};
    for (const QString &a : archivi)
        argomenti << u"-ai!"_qs + a;
    QProcess p;
    p.start(QStandardPaths::findExecutable(u"7z"_qs), argomenti);
    // If 7z can't be found or started the wait fails and the result is false, as it is after 60
    // seconds without an end. The newline after the number keeps a wanted count of 30 from
    // matching a printed 300.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        // A run over several counts the good ones.
        && (archivi.size() == 1
            || p.readAllStandardOutput().contains("OK archives: " + QByteArray::number(archivi.size()) + '\n'));
}

// Three companies, each with ten employee folders (one a level deeper) of nine documents,
// and documents lying in the company folders themselves: 300 protectable files in all.
class ProtezioneArchivio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::RegistraRichiestaPasswordDocumenti(nullptr);
        VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(kPassword));
        // The index is also the number in the file name, so "doc 3" is the xlsx. The capital and
        // mixed spellings check that the extension is matched whatever its case.
        const char16_t *estensioni[] = {u"pdf", u"doc", u"docx", u"xlsx", u"rtf", u"jpg", u"PDF", u"Doc", u"xls"};
        for (int a = 0; a < 3; ++a) {
            const QString azienda = radice + QStringLiteral("AZIENDA %1/").arg(a);
            for (int d = 0; d < 10; ++d) {
                // For d = 9 the path becomes "AZIENDA 0/ALTRI/DIPENDENTE 9/", so the walk has to
                // go down more than one level.
                const QString cartella =
                    azienda + (d == 9 ? u"ALTRI/"_qs : QString()) + QStringLiteral("DIPENDENTE %1/").arg(d);
                for (int f = 0; f < 9; ++f)
                    scrivi(cartella + QStringLiteral("doc %1.").arg(f) + QString::fromUtf16(estensioni[f]));
            }
            for (int f = 0; f < 10; ++f)
                scrivi(azienda + QStringLiteral("azienda %1.pdf").arg(f));
            // Neither counted nor touched.
            test::InstallazioneDiProva::ScriviFile(azienda + u"Thumbs.db"_qs, "t");
            test::InstallazioneDiProva::ScriviFile(azienda + u"~$bozza.doc"_qs, "t");
            test::InstallazioneDiProva::ScriviFile(azienda + u"elenco.csv"_qs, "t");
        }
    }
    void TearDown() override { core::DocumentiDaProteggere.clear(); }

    void scrivi(const QString &file)
    {
        // The path is part of the content, so two documents swapped on the way back would show up
        // as a difference.
        const QByteArray dati = QStringLiteral("contenuto di %1 ").arg(file).toUtf8().repeated(50);
        test::InstallazioneDiProva::ScriviFile(file, dati);
        originali.insert(file, dati);
    }
    QStringList tutti() const
    {
        QStringList f;
        QDirIterator it(radice, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            f << it.next();
        return f;
    }

    QTemporaryDir dir;
    // Built from dir, which must therefore stay declared before it.
    const QString radice = dir.path() + u"/aziende/"_qs;
    // Path as written, with its original capitals, to content.
    QHash<QString, QByteArray> originali;
};

TEST_F(ProtezioneArchivio, WholeArchiveProtectedAndBack)
{
    ASSERT_EQ(originali.size(), 300);
    int passi = 0;
    const EsitoProtezioneArchivio protetti =
        ProteggiArchivio(radice, [&](const QString &, const QString &, const QString &) { ++passi; });
    EXPECT_TRUE(protetti.Completo()) << protetti.falliti.join(u'\n').toStdString();
    EXPECT_EQ(protetti.trattati, 300);
    // The three extra steps are one elenco.csv for each company; a total of 303 also proves that
    // Thumbs.db and ~$bozza.doc cause no step.
    EXPECT_EQ(passi, 300 + 3); // elenco.csv is walked but not protectable
    for (const QString &f : originali.keys())
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    const QStringList dopo = tutti();
    // The match is case-sensitive: the protected names must end in capital ZS.
    const QStringList archivi = dopo.filter(QRegularExpression(u"ZS$"_qs));
    EXPECT_EQ(archivi.size(), 300);
    const bool provati = Prova7z(archivi);
    EXPECT_TRUE(provati);
    // Each on its own, to name the ones that fail.
    for (qsizetype i = 0; !provati && i < archivi.size(); ++i)
        EXPECT_TRUE(Prova7z({archivi[i]})) << archivi[i].toStdString();
    EXPECT_TRUE(QFileInfo::exists(radice + u"AZIENDA 0/Thumbs.db"_qs));
    EXPECT_TRUE(QFileInfo::exists(radice + u"AZIENDA 0/~$bozza.doc"_qs));

    // Word and PDF come back; the other kinds stay protected.
    const QStringList trovati = ElencaDocumentiProtetti(radice);
    // Of the nine extensions five are Word or PDF (pdf, doc, docx, PDF, Doc), and the ten company
    // documents are PDF: 3 * 60 = 180.
    EXPECT_EQ(trovati.size(), 3 * (10 * 5 + 10));
    const EsitoProtezioneArchivio sprotetti = SproteggiArchivio(trovati);
    EXPECT_TRUE(sprotetti.Completo()) << sprotetti.falliti.join(u'\n').toStdString();
    EXPECT_EQ(sprotetti.trattati, int(trovati.size()));
    for (const QString &p : trovati) {
        EXPECT_FALSE(QFileInfo::exists(p));
        // The plain copy takes the extension in capitals: find the original by name.
        const QFileInfo fi(p);
        // "doc 0.PDFZS" gives "doc 0.PDF", while the original was written as "doc 0.pdf".
        const QString piano = fi.path() + u'/' + fi.completeBaseName() + u'.'
            + core::GetEstensioneNonProtetta(fi.suffix().toUpper());
        QString originale;
        for (const QString &o : originali.keys()) {
            // Ignoring case can't pick the wrong original, because the number in the name differs
            // within a folder: "doc 0.pdf" and "doc 6.PDF" stay apart.
            if (o.compare(piano, Qt::CaseInsensitive) == 0)
                originale = o;
        }
        ASSERT_FALSE(originale.isEmpty()) << piano.toStdString();
        EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(piano), originali.value(originale)) << piano.toStdString();
    }
    // An xlsx isn't in the list handed to SproteggiArchivio, so its archive must still be there.
    EXPECT_TRUE(QFileInfo::exists(radice + u"AZIENDA 1/DIPENDENTE 2/doc 3.XLSXZS"_qs));
}

TEST_F(ProtezioneArchivio, WrongPasswordLeavesTheFileAsItWas)
{
    const QString file = radice + u"AZIENDA 0/DIPENDENTE 0/doc 0.pdf"_qs;
    // A copy, because ProteggiDocumento works on the variable it is given and the plain path is
    // needed again at the end.
    QString protetto = file;
    ASSERT_TRUE(core::ProteggiDocumento(protetto));
    const QByteArray archivio = test::InstallazioneDiProva::LeggiFile(protetto);
    // Changed only after the archive exists, so the archive keeps the old password and can't be
    // opened with this one.
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"un'altra"_qs));
    test::RegistratoreMessaggi messaggi;
    const EsitoProtezioneArchivio e = SproteggiArchivio({protetto});
    EXPECT_EQ(e.trattati, 0);
    EXPECT_EQ(e.falliti, QStringList{protetto});
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(protetto), archivio);
    EXPECT_FALSE(QFileInfo::exists(file));
    // A batch reports its failures at the end, not one message per file.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

} // namespace
