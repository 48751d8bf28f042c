/*
 * Pins down how the file services clean names, filter and list folders, find templates and images,
 * detect files in use, and copy, merge or replace files and folders. A test typically builds a
 * small tree in a temporary folder with Tocca, calls the function and compares the returned value
 * with what is on disk. Where the answer depends on practice settings or on the installation's
 * root, an ImpostazioniStudio or InstallazioneDiProva object has to be created before the call. A
 * few results also depend on the machine: the user id, the running office processes and the volume
 * that holds the home folder.
 */
#include "core/files/cartelle.h"
#include "core/files/lanciatore.h"
#include "core/files/servizifile.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// The default content is one byte, so the file is not empty, which matters to CopiaFile. Callers
// pass paths whose parent folders do not exist yet and rely on ScriviFile to make them.
void Tocca(const QString &file, const QByteArray &dati = "x") { InstallazioneDiProva::ScriviFile(file, dati); }

// Practice settings with the office suite (1 Microsoft, 2 OpenOffice, 0 none) and the
// file-in-use check.
struct ImpostazioniStudio : test::PersonalizzazioniDiProva {
    // Used as a local object that must exist before the call whose answer depends on it; a scope
    // around it ends one setting before the next begins.
    ImpostazioniStudio(int tipoOffice, bool fileInUso)
    {
        TIPO_OFFICE = tipoOffice;
        FILE_USE = fileInUso;
    }
};

TEST(ServiziFile, PulisciNomeFileIsTheOneSanitiser)
{
    // Forbidden and control characters go first, then dots and blanks are trimmed from both ends.
    // In that order ../../etc becomes ....etc and then etc; trimming first would leave ..etc.
    // Inner dots stay, as in S.R.L, and a name made only of dots ends up empty, so callers must be
    // ready for an empty result.
    const std::pair<QString, QString> casi[] = {
        {u"A/B: C?."_qs, u"AB C"_qs},
        {u"CERTIFICATO DI IDONEITA'"_qs, u"CERTIFICATO DI IDONEITA'"_qs},
        {u"ROSSI S.R.L."_qs, u"ROSSI S.R.L"_qs},
        {u"a\\b*c\"d<e>f|g"_qs, u"abcdefg"_qs},
        {u"  .nome\t. "_qs, u"nome"_qs},
        {u"ri\u0001ga\nnuova"_qs, u"riganuova"_qs},
        {u".."_qs, QString()},
        {u"."_qs, QString()},
        {u"../../etc"_qs, u"etc"_qs},
        {QString(), QString()},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(PulisciNomeFile(testo), atteso) << testo.toStdString();
}

TEST(ServiziFile, DividiPercorsoFileAndDividiTesto)
{
    QString cartella, nome;
    // The folder keeps its closing slash, so the two parts joined give the path again. Both are
    // required: a path ending in a slash has no name and a bare name has no folder, and either
    // returns false.
    EXPECT_TRUE(DividiPercorsoFile(u"/studio/doc/a.pdf"_qs, cartella, nome));
    EXPECT_EQ(cartella, u"/studio/doc/"_qs);
    EXPECT_EQ(nome, u"a.pdf"_qs);
    EXPECT_FALSE(DividiPercorsoFile(u"/studio/"_qs, cartella, nome));
    EXPECT_FALSE(DividiPercorsoFile(u"a.pdf"_qs, cartella, nome));

    // Empty pieces between separators are kept, so later pieces hold their position. An empty
    // input gives an empty list, where QString::split would give one empty text.
    EXPECT_EQ(DividiTesto(u';', u"a b;c;;d"_qs), (QStringList{u"a b"_qs, u"c"_qs, u""_qs, u"d"_qs}));
    EXPECT_EQ(DividiTesto(u';', QString()), QStringList());
}

TEST(ServiziFile, VerificaCriterioRicerca)
{
    // The part before the slash lists alternatives joined by +, the part after it required terms
    // joined by *. CERT+IDON/2023*PDF wants CERT or IDON, and both 2023 and PDF: IDONEITA 2023.PDF
    // passes, CERTIFICATO 2023.DOC lacks PDF, and VERBALE 2023.PDF has neither alternative. An
    // empty part sets no condition, as /2023*PDF and X/ show.
    const struct {
        const char16_t *criterio;
        const char16_t *testo;
        bool atteso;
    } casi[] = {
        {u"CERT+IDON/2023*PDF", u"IDONEITA 2023.PDF", true},
        {u"CERT+IDON/2023*PDF", u"CERTIFICATO 2023.DOC", false},
        {u"CERT+IDON/2023*PDF", u"VERBALE 2023.PDF", false},
        // Without '/', the plus sign is part of one required term.
        {u"A+B", u"xA+By", true},
        {u"A+B", u"A B", false},
        {u"X/", u"aXb", true},
        {u"X/", u"ab", false},
        {u"/2023*PDF", u"2023.PDF", true},
        {u"cert/", u"CERT", false}, // case-sensitive
    };
    for (const auto &c : casi)
        EXPECT_EQ(VerificaCriterioRicerca(QString::fromUtf16(c.criterio), QString::fromUtf16(c.testo)), c.atteso)
            << QString::fromUtf16(c.criterio).toStdString() << " / " << QString::fromUtf16(c.testo).toStdString();
}

class ElencaFileCartellaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // a.pdf and b.PDF differ in the case of the extension, three names hold PDF before a
        // lower-case one, and LEGGIMI has no dot. Thumbs.db, ~$bozza.doc and .~lock.a.pdf# are
        // there to be left out of every listing.
        for (const char16_t *f : {u"a.pdf", u"b.PDF", u"ALFA REFERTO 2024 PDF.pdf", u"GAMMA 2024 PDF.pdf",
                                  u"BETA 2023 PDF.pdf", u"Thumbs.db", u"~$bozza.doc", u".~lock.a.pdf#", u"LEGGIMI"})
            Tocca(c + QString::fromUtf16(f));
        QDir().mkpath(c + u"ROSSI MARIO"_qs);
        QDir().mkpath(c + u"VECCHI"_qs);
    }
    // Lists the fixture's folder with VECCHI excluded. The entry prima must vanish, because true
    // as the fourth argument empties the list first; false as the fifth gives bare names instead
    // of full paths. The return value goes to esito only when a test asks for it.
    QStringList Elenca(bool sottocartelle, const QString &estensione, const QString &f1 = {}, const QString &f2 = {},
                       const QString &f3 = {}, bool *esito = nullptr)
    {
        QStringList elenco{u"prima"_qs};
        const bool r = ElencaFileCartella(dir.path(), elenco, {u"VECCHI"_qs}, true, false, sottocartelle, estensione,
                                          f1, f2, f3);
        if (esito)
            *esito = r;
        return elenco;
    }
    // Has to be declared before c: members are initialised in order of declaration, and c takes
    // its path from this one.
    QTemporaryDir dir;
    QString c = dir.path() + u'/';
};

TEST_F(ElencaFileCartellaTest, ExtensionAndNameFilters)
{
    // The extension is compared with its case, so b.PDF is missing. Names are sorted by character
    // code, which puts a.pdf after the upper-case ones.
    EXPECT_EQ(
        Elenca(false, u"pdf"_qs),
        (QStringList{u"ALFA REFERTO 2024 PDF.pdf"_qs, u"BETA 2023 PDF.pdf"_qs, u"GAMMA 2024 PDF.pdf"_qs, u"a.pdf"_qs}));
    EXPECT_EQ(Elenca(false, u"PDF"_qs), QStringList{u"b.PDF"_qs});
    // BETA 2023 PDF.pdf has an alternative but lacks 2024, and GAMMA 2024 PDF.pdf has both terms
    // but no alternative, so only the ALFA file is left.
    EXPECT_EQ(Elenca(false, u"pdf"_qs, u"ALFA+BETA/2024*PDF"_qs), QStringList{u"ALFA REFERTO 2024 PDF.pdf"_qs});
    // A second filter widens the result: a.pdf fails the first one but is kept because it contains
    // a.p.
    EXPECT_EQ(Elenca(false, u"pdf"_qs, u"ALFA+BETA/2024*PDF"_qs, u"a.p"_qs),
              (QStringList{u"ALFA REFERTO 2024 PDF.pdf"_qs, u"a.pdf"_qs}));
    EXPECT_EQ(Elenca(false, u"pdf"_qs, u"alfa"_qs), QStringList());        // filters are case-sensitive
    EXPECT_EQ(Elenca(false, u"pdf"_qs, QString(), u"GAMMA"_qs).size(), 4); // filter 2 counts only with filter 1
}

TEST_F(ElencaFileCartellaTest, NamesWithoutADotAndTheResult)
{
    // Eight of the names made in SetUp have a dot, and only five come back: the system, temporary
    // and lock files are dropped even when no extension is given.
    EXPECT_EQ(Elenca(true, {}).filter(u"."_qs, Qt::CaseSensitive).size(), 5);
    EXPECT_EQ(Elenca(true, {}).filter(QRegularExpression(u"^[^.]*$"_qs)),
              (QStringList{u"LEGGIMI"_qs, u"ROSSI MARIO"_qs})); // VECCHI is excluded
    EXPECT_FALSE(Elenca(false, {}).contains(u"ROSSI MARIO"_qs));

    bool esito = false;
    EXPECT_EQ(Elenca(false, u"pdf"_qs, u"NESSUNO"_qs, {}, {}, &esito), QStringList());
    EXPECT_TRUE(esito); // names passed the extension test, though none matched the filter
    // No file here ends in xls, so nothing passes the extension test and the result turns false.
    Elenca(false, u"xls"_qs, {}, {}, {}, &esito);
    EXPECT_FALSE(esito);

    QStringList elenco{u"prima"_qs};
    // With the fourth and fifth arguments swapped, the old entry stays and the new one carries its
    // full path.
    EXPECT_TRUE(ElencaFileCartella(c, elenco, {}, false, true, false, u"PDF"_qs));
    EXPECT_EQ(elenco, (QStringList{u"prima"_qs, c + u"b.PDF"_qs}));
    // A missing folder fails but still empties the list, so old entries cannot be taken for its
    // content.
    EXPECT_FALSE(ElencaFileCartella(c + u"manca"_qs, elenco, {}, true, false, false));
    EXPECT_TRUE(elenco.isEmpty());
}

TEST(ServiziFile, ElencaFileCartellaKeepsAccentedNamesInCodeOrder)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    for (const char16_t *f : {u"ÈLITE.pdf", u"Zeta.pdf", u"IDONEITÀ 2024.pdf", u".nascosto.pdf"})
        Tocca(c + QString::fromUtf16(f));
    QStringList elenco;
    ElencaFileCartella(c, elenco, {}, true, true, false, u"pdf"_qs, u"IDONEITÀ+Zeta+ÈLITE/"_qs);
    // È has code 200 and Z has 90, so ÈLITE comes last; a sort by language rules would put it near
    // E.
    EXPECT_EQ(elenco, (QStringList{c + u"IDONEITÀ 2024.pdf"_qs, c + u"Zeta.pdf"_qs, c + u"ÈLITE.pdf"_qs}));
    const QFileInfoList info = ElencaInfoFileCartella(c, {}, false);
    // The hidden .nascosto.pdf is the fourth file. The filter of the call above would have dropped
    // it anyway, so only this unfiltered call shows that hidden files are skipped.
    ASSERT_EQ(info.size(), 3);
    EXPECT_EQ(info.front().filePath(), c + u"IDONEITÀ 2024.pdf"_qs);
    EXPECT_TRUE(info.back().isFile());
}

TEST(ServiziFile, ElencaCartellaListsOnlySubFolders)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    QDir().mkpath(c + u"ROSSI S.R.L"_qs);
    QDir().mkpath(c + u"~$temporanea"_qs);
    Tocca(c + u"nota.txt"_qs);
    Tocca(c + u"Thumbs.db"_qs);
    Tocca(c + u"LEGGIMI"_qs);
    // A link counts by what it leads to; a broken one is no folder.
    ASSERT_TRUE(QFile::link(c + u"ROSSI S.R.L"_qs, c + u"ROSSI collegata"_qs));
    ASSERT_TRUE(QFile::link(c + u"nota.txt"_qs, c + u"nota collegata"_qs));
    ASSERT_TRUE(QFile::link(c + u"assente"_qs, c + u"spezzata"_qs));
    // A folder with dots in its name and a file without one, LEGGIMI, make the answer depend on
    // what an entry is and not on how it is called. ~$temporanea is a real folder, left out
    // because of its prefix.
    QStringList elenco{u"vecchio"_qs};
    ElencaCartella(dir.path(), elenco);
    EXPECT_EQ(elenco, (QStringList{c + u"ROSSI S.R.L"_qs, c + u"ROSSI collegata"_qs}));
}

TEST(ServiziFile, CercaPrototipoMessagesAndCaseOfTheNameOnDisk)
{
    InstallazioneDiProva inst;
    EsitoPrototipo e = CercaPrototipo(u"certificato.docx"_qs);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore,
              u"Percorso cartella prototipi non impostato.\r\n"
              "Controllare che il percorso sia stato impostato nel registro."_qs);

    const QString r = inst.Cartella();
    inst.ImpostaRoot(r);
    // Stored in another case than the one asked for: where the file system tells case apart, a
    // plain existence test would miss it. The returned path must carry the name as it is on disk.
    Tocca(r + u"prototipi/Certificato.DOCX"_qs);
    // A file that does exist outside the templates folder, so the ../ request below fails because
    // of its place and not because nothing is there.
    Tocca(r + u"segreto.docx"_qs);
    e = CercaPrototipo(u"certificato.docx"_qs);
    VORKAN_EXPECT_OK(e);
    EXPECT_EQ(e.percorso, r + u"prototipi/Certificato.DOCX"_qs);
    EXPECT_EQ(e.errore, QString());

    e = CercaPrototipo(u"lettera.docx"_qs);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.percorso, QString());
    EXPECT_EQ(e.errore,
              u"Il file "_qs + r
                  + u"prototipi/lettera.docx non è stato trovato.\r\n"
                    "Controllare sia il percorso nel registro sia il fatto che il documento esista."_qs);
    EXPECT_FALSE(CercaPrototipo(u"../segreto.docx"_qs).ok); // stays inside the templates folder

    // A base name's DOCX (XLSX) first, else its DOC (XLS).
    Tocca(r + u"prototipi/VECCHIO.DOC"_qs);
    Tocca(r + u"prototipi/elenco.xls"_qs);
    Tocca(r + u"prototipi/elenco.xlsx"_qs);
    // vecchio.docx has no DOCX to match and falls back to VECCHIO.DOC. elenco.xls gives
    // elenco.xlsx although elenco.xls is there too: the extension asked for selects the family,
    // not the format.
    const std::pair<QString, QString> casi[] = {
        {u"vecchio.docx"_qs, u"VECCHIO.DOC"_qs},
        {u"Certificato.doc"_qs, u"Certificato.DOCX"_qs},
        {u"elenco.xls"_qs, u"elenco.xlsx"_qs},
        {u"elenco.XLSX"_qs, u"elenco.xlsx"_qs},
    };
    for (const auto &[nome, trovato] : casi) {
        e = CercaPrototipo(nome);
        VORKAN_EXPECT_OK(e);
        EXPECT_EQ(e.percorso, r + u"prototipi/"_qs + trovato) << nome.toStdString();
    }
}

TEST(ServiziFile, GetEstensioneDocumento)
{
    // A type of 1 or 2 fixes the extension by itself, while 0 leaves the choice to the practice
    // settings. Without settings that gives an empty text; in the loop it follows each office
    // type.
    EXPECT_EQ(GetEstensioneDocumento(1), u".DOCX"_qs);
    EXPECT_EQ(GetEstensioneDocumento(2), u".ODT"_qs);
    EXPECT_EQ(GetEstensioneDocumento(3), QString());
    EXPECT_EQ(GetEstensioneDocumento(0), QString()); // no settings
    const std::pair<int, QString> casi[] = {{1, u".DOCX"_qs}, {2, u".ODT"_qs}, {0, QString()}};
    for (const auto &[tipoOffice, atteso] : casi) {
        ImpostazioniStudio studio(tipoOffice, false);
        EXPECT_EQ(GetEstensioneDocumento(0), atteso) << tipoOffice;
    }
}

TEST(ServiziFile, ControllaFileInUso)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"lettera.odt"_qs);
    // LibreOffice puts a lock of this form beside a document it has open. This one will hold just
    // the letter x, with no host to judge it by, and still counts as in use.
    const QString lock = dir.filePath(u".~lock.lettera.odt#"_qs);
    Tocca(file);
    {
        ImpostazioniStudio studio(2, true);
        EXPECT_FALSE(ControllaFileInUso(file));
        Tocca(lock);
        EXPECT_TRUE(ControllaFileInUso(file));
        QFile::remove(lock);
        EXPECT_FALSE(ControllaFileInUso(dir.filePath(u"manca.odt"_qs)));
        if (::getuid() != 0) { // root opens any file for writing
            // A file that cannot be opened for writing counts as in use even without a lock. The
            // permission is restored so that the lock is the only sign of use left further down.
            QFile::setPermissions(file, QFile::ReadOwner);
            EXPECT_TRUE(ControllaFileInUso(file));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    Tocca(lock);
    ImpostazioniStudio spento(2, false);
    EXPECT_FALSE(ControllaFileInUso(file));
}

TEST(ServiziFile, TheInUseWaitEndsWhenTheFileIsFreedOrAtItsLimit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"lettera.odt"_qs);
    const QString lock = dir.filePath(u".~lock.lettera.odt#"_qs);
    Tocca(file);
    // The lock names another computer, so the processes running here cannot show it to be stale
    // and only its removal frees the file.
    Tocca(lock, ",mario,altro-pc,17.12.2026 10:00,file:///home/mario/.config/libreoffice/4;");
    ImpostazioniStudio studio(2, true);
    QElapsedTimer tempo;
    tempo.start();
    // Only the lower bound of the time is checked, since a busy machine may take longer than the
    // 200 ms limit.
    EXPECT_FALSE(AttendiFileLibero(file, 200));
    EXPECT_GE(tempo.elapsed(), 200);
    // Freed while waiting: the wait lets the timer run and ends.
    QTimer::singleShot(50, [&] { QFile::remove(lock); });
    // If the wait blocked the thread, the timer could not remove the lock and the call would
    // return false after 5000 ms.
    EXPECT_TRUE(AttendiFileLibero(file, 5000));
    // A limit of 0 still allows one check, and a missing file is free at once.
    EXPECT_TRUE(AttendiFileLibero(dir.filePath(u"manca.odt"_qs), 0));
}

TEST(ServiziFile, ALibreOfficeLockHoldsItsDocumentOnlyWhileHeld)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"lettera.odt"_qs);
    const QString lock = dir.filePath(u".~lock.lettera.odt#"_qs);
    Tocca(file);
    // Writes a lock in LibreOffice's comma-separated form. The host is the third field, after an
    // empty one and the user, and it decides whether local processes are consulted.
    const auto tenutoDa = [&](const QString &host) {
        Tocca(lock, ",mario," + host.toUtf8() + ",17.12.2026 10:00,file:///home/mario/.config/libreoffice/4;");
    };
    ImpostazioniStudio spento(2, false);
    tenutoDa(u"altro-pc"_qs);
    // LockOfficeAttivo judges the lock alone and does not look at the practice setting;
    // ControllaFileInUso does, unless its second argument is true.
    EXPECT_TRUE(LockOfficeAttivo(lock));
    EXPECT_FALSE(ControllaFileInUso(file)) << "the practice setting is off";
    EXPECT_TRUE(ControllaFileInUso(file, true));

    // Left by this computer: held only while an office process of the user runs.
    // Other tests start and end LibreOffice meanwhile, so that the list can be empty
    // for a moment while it is not before and after: each answer is checked only when
    // the very same office processes ran before and after it.
    tenutoDa(QSysInfo::machineHostName());
    // The ids are sorted so that two snapshots compare equal whatever order the processes were
    // listed in.
    const auto processi = [] {
        QList<qint64> pid;
        for (const ProcessoOffice &p : ElencaProcessiOffice())
            pid << p.pid;
        std::sort(pid.begin(), pid.end());
        return pid;
    };
    // The three snapshots frame two calls: prima and durante enclose LockOfficeAttivo, durante and
    // dopo enclose ControllaFileInUso. The middle one serves both comparisons.
    const QList<qint64> prima = processi();
    const bool attivo = LockOfficeAttivo(lock);
    const QList<qint64> durante = processi();
    const bool inUso = ControllaFileInUso(file, true);
    const QList<qint64> dopo = processi();
    if (prima == durante) {
        EXPECT_EQ(attivo, !prima.isEmpty());
    }
    if (durante == dopo) {
        EXPECT_EQ(inUso, !durante.isEmpty());
    }
    // A copy of sleep named soffice counts as an office process, so no LibreOffice is needed. It
    // would run for 30 seconds, but the test ends it as soon as the checks are done.
    const QString soffice = dir.filePath(u"soffice"_qs);
    ASSERT_TRUE(QFile::copy(TrovaProgramma(u"sleep"_qs), soffice));
    QProcess office;
    office.start(soffice, {u"30"_qs});
    ASSERT_TRUE(office.waitForStarted());
    EXPECT_TRUE(LockOfficeAttivo(lock));
    EXPECT_TRUE(ControllaFileInUso(file, true));
    EXPECT_TRUE(TerminaProcessoOffice(office.processId()));
    // Lets QProcess notice the end before its destructor runs, which would kill a process it still
    // takes for running.
    office.waitForFinished();
}

TEST(ServiziFile, CopiaFileLogsFailuresAndRefusesEmptyCopies)
{
    QTemporaryDir dir;
    const QString sorgente = dir.filePath(u"origine.pdf"_qs);
    QStringList log;
    EXPECT_FALSE(CopiaFile(sorgente, dir.filePath(u"copia.pdf"_qs), log));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(u"Errore durante la copia del file sorgente "_qs + sorgente
                                       + u" nel file di destinazione "_qs + dir.filePath(u"copia.pdf"_qs) + u" : "_qs))
        << log.first().toStdString();
    // The separator is three characters long, so a size equal to its start plus 3 would mean an
    // empty reason.
    EXPECT_GT(log.first().size(), log.first().lastIndexOf(u" : "_qs) + 3); // the reason follows

    log.clear();
    // An empty source is refused without a log entry, so callers must look at the return value: an
    // empty log does not mean success.
    Tocca(sorgente, {});
    EXPECT_FALSE(CopiaFile(sorgente, dir.filePath(u"vuota.pdf"_qs), log));
    EXPECT_TRUE(log.isEmpty());

    // 3 << 20 is 3145728 bytes, enough to show a copy that stops after its first block.
    const QByteArray dati(3 << 20, 'z');
    Tocca(sorgente, dati);
    EXPECT_TRUE(CopiaFile(sorgente, dir.filePath(u"copia.pdf"_qs), log));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(dir.filePath(u"copia.pdf"_qs)), dati);
    // The missing target folder is not created. The log was still empty after the good copy, so
    // this failure accounts for its one entry.
    EXPECT_FALSE(CopiaFile(sorgente, dir.filePath(u"manca/copia.pdf"_qs), log));
    EXPECT_EQ(log.size(), 1);
}

TEST(ServiziFile, CopiaFileMancantiLeavesExistingFilesAlone)
{
    QTemporaryDir o, d;
    Tocca(o.filePath(u"nuovo.docx"_qs), "nuovo");
    Tocca(o.filePath(u"esistente.docx"_qs), "sorgente");
    Tocca(o.filePath(u"lettera.docx"_qs), "sorgente");
    QDir().mkpath(o.filePath(u"sotto"_qs));
    Tocca(d.filePath(u"esistente.docx"_qs), "mio");
    // Differs from the source's lettera.docx only in case and counts as present, so no second copy
    // may appear beside it.
    Tocca(d.filePath(u"LETTERA.DOCX"_qs), "mio");
    CopiaFileMancanti(o.path(), d.path());
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(d.filePath(u"nuovo.docx"_qs)), "nuovo");
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(d.filePath(u"esistente.docx"_qs)), "mio");
    // The source folder sotto is absent too, because only files are copied.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{u"LETTERA.DOCX"_qs, u"esistente.docx"_qs, u"nuovo.docx"_qs}));
}

TEST(ServiziFile, SalvaTestoSuFileAndItsFailure)
{
    QTemporaryDir dir;
    // Has to exist before the save that fails, to catch its message; the good save adds none,
    // hence a single entry below.
    test::RegistratoreMessaggi messaggi;
    EXPECT_TRUE(SalvaTestoSuFile(u"perché"_qs, dir.filePath(u"testo.txt"_qs)));
    // The exact comparison also shows that the text is stored as UTF-8 with no byte order mark in
    // front.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(dir.filePath(u"testo.txt"_qs)), u"perché"_qs.toUtf8());
    EXPECT_FALSE(SalvaTestoSuFile(u"x"_qs, dir.filePath(u"manca/testo.txt"_qs)));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"Errori occorsi durante il salvataggio del file."_qs);
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
    EXPECT_FALSE(messaggi.Messaggi().first().dettagli.isEmpty());
}

TEST(ServiziFile, SpostaNelCestinoUsesTheDesktopTrash)
{
    QTemporaryDir dir;
    if (QStorageInfo(dir.path()) != QStorageInfo(QDir::home()))
        GTEST_SKIP() << "the temporary folder is on another volume: its trash would be at that volume's top";
    const QString file = dir.filePath(u"da cestinare.pdf"_qs);
    Tocca(file);
    EXPECT_TRUE(SpostaNelCestino(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    // Desktop trash folders keep the files themselves in Trash/files below the user's data folder.
    const QString cestino = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash/files/"_qs;
    EXPECT_TRUE(QFileInfo::exists(cestino + u"da cestinare.pdf"_qs)) << cestino.toStdString();
    EXPECT_FALSE(SpostaNelCestino(file));
}

TEST(ServiziFile, FolderOperations)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    Tocca(c + u"a/uno.txt"_qs);
    Tocca(c + u"a/due.txt"_qs);
    QDir().mkpath(c + u"a/sotto"_qs);
    EXPECT_EQ(ContaFileCartella(c + u"a"_qs, true), 2);
    // Given the path of a file and false, the count covers the folder that holds it, so the answer
    // is again 2.
    EXPECT_EQ(ContaFileCartella(c + u"a/uno.txt"_qs, false), 2);
    EXPECT_TRUE(RinominaCartella(c + u"a"_qs, c + u"b"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"b/sotto"_qs));
    EXPECT_FALSE(QFileInfo::exists(c + u"a"_qs));
    EXPECT_FALSE(RinominaCartella(c + u"a"_qs, c + u"c"_qs));
    // Unlike the file count, this includes the subfolder: two files and sotto make 3.
    EXPECT_EQ(ContaVociCartella(c + u"b"_qs), 3);
    // An existing destination is refused: that is the merge's job.
    QDir().mkpath(c + u"d"_qs);
    EXPECT_FALSE(RinominaCartella(c + u"b"_qs, c + u"d"_qs));
}

TEST(ServiziFile, AccorpaCartellaKeepsWhatTheTargetHas)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    Tocca(c + u"o/uno.txt"_qs);
    Tocca(c + u"o/sotto/due.txt"_qs);
    // Both trees have a sotto folder, so its contents must be merged; moving it whole would clash
    // with this one or lose tre.txt.
    Tocca(c + u"d/sotto/tre.txt"_qs);
    EXPECT_TRUE(AccorpaCartella(c + u"o"_qs, c + u"d"_qs));
    EXPECT_FALSE(QFileInfo::exists(c + u"o"_qs));
    for (const auto *f : {u"d/uno.txt", u"d/sotto/due.txt", u"d/sotto/tre.txt"})
        EXPECT_TRUE(QFileInfo::exists(c + QString::fromUtf16(f))) << QString::fromUtf16(f).toStdString();

    // A name the target has stays in the source, which is kept; the rest moves.
    Tocca(c + u"p/uno.txt"_qs);
    Tocca(c + u"p/quattro.txt"_qs);
    // False means that something stayed behind, not that nothing was done: quattro.txt has moved
    // all the same.
    EXPECT_FALSE(AccorpaCartella(c + u"p"_qs, c + u"d"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"p/uno.txt"_qs));
    EXPECT_FALSE(QFileInfo::exists(c + u"p/quattro.txt"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"d/quattro.txt"_qs));
    EXPECT_FALSE(AccorpaCartella(c + u"manca"_qs, c + u"d"_qs));
}

TEST(ServiziFile, SostituisciCartellaSwapsInACompleteCopyOnly)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    Tocca(c + u"nuovi/uno.csv"_qs);
    Tocca(c + u"nuovi/sotto/due.csv"_qs);
    Tocca(c + u"dati/vecchio.csv"_qs);
    // The target is replaced and not merged, so vecchio.csv goes; the source is copied and stays
    // where it was.
    EXPECT_TRUE(SostituisciCartella(c + u"nuovi"_qs, c + u"dati"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"dati/uno.csv"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"dati/sotto/due.csv"_qs));
    EXPECT_FALSE(QFileInfo::exists(c + u"dati/vecchio.csv"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"nuovi/uno.csv"_qs));
    // A work folder left over from the swap would show up here as a third name.
    EXPECT_EQ(QDir(c).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{u"dati"_qs, u"nuovi"_qs}));

    // A missing source leaves the folder as it was.
    EXPECT_FALSE(SostituisciCartella(c + u"manca"_qs, c + u"dati"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"dati/uno.csv"_qs));
}

TEST(ServiziFile, SostituisciCartellaKeepsTheFolderWhenTheCopyFails)
{
    QTemporaryDir dir;
    const QString c = dir.path() + u'/';
    Tocca(c + u"nuovi/uno.csv"_qs);
    Tocca(c + u"dati/vecchio.csv"_qs);
    // A file where the copy is to be made: it cannot be made, whoever runs the test.
    Tocca(c + u"dati.nuova"_qs);
    // The copy is prepared beside the folder as dati.nuova and swapped in only once complete, so
    // this failure comes before dati is touched.
    EXPECT_FALSE(SostituisciCartella(c + u"nuovi"_qs, c + u"dati"_qs));
    EXPECT_TRUE(QFileInfo::exists(c + u"dati/vecchio.csv"_qs));
    EXPECT_FALSE(QFileInfo::exists(c + u"dati/uno.csv"_qs));
}

TEST(ServiziFile, ImagesOfTheInstallation)
{
    InstallazioneDiProva inst;
    const QString r = inst.Cartella();
    inst.ImpostaRoot(r);
    // The usual path is returned even when no logo exists, so getting a path does not prove that
    // there is a file. Once one exists, its name on disk wins.
    EXPECT_EQ(GetFileLogo(), r + u"immagini/logo.bmp"_qs);
    Tocca(r + u"immagini/LOGO.BMP"_qs);
    EXPECT_EQ(GetFileLogo(), r + u"immagini/LOGO.BMP"_qs);
    // One doctor: every doctor shares the one signature.
    EXPECT_EQ(GetFileFirmaDottore(12), r + u"immagini/firma_dottore.jpg"_qs);
    EXPECT_EQ(GetFileFirmaDottore(u"Dott. Rossi"_qs), r + u"immagini/firma_dottore.jpg"_qs);
    // This option changes both overloads: the number now yields firma_12.jpg, and a name yields a
    // file of its own.
    inst.ImpostaRoot(r, {}, u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs);
    EXPECT_EQ(GetFileFirmaDottore(12), r + u"immagini/firma_12.jpg"_qs);
    // Several doctors: the file named after the doctor, as a file name can hold it.
    const std::pair<QString, QString> dottori[] = {
        {u"Dott. Rossi"_qs, u"firma_Dott. Rossi.jpg"_qs}, {u"Dott.ssa D'Amico"_qs, u"firma_Dott.ssa D'Amico.jpg"_qs},
        {u"Bianchi M."_qs, u"firma_Bianchi M.jpg"_qs},    {u"Verdi/Neri: \"A\"?"_qs, u"firma_VerdiNeri A.jpg"_qs},
        {u"../Esterno"_qs, u"firma_Esterno.jpg"_qs},
    };
    // The names follow the same rules as PulisciNomeFile: Bianchi M. loses its final dot, and
    // ../Esterno loses the slash and the leading dots, which keeps the path inside the images
    // folder.
    for (const auto &[dottore, file] : dottori)
        EXPECT_EQ(GetFileFirmaDottore(dottore), r + u"immagini/"_qs + file) << dottore.toStdString();
    // Nothing of the name left: no file, rather than one shared by every such doctor.
    EXPECT_EQ(GetFileFirmaDottore(u" ./ "_qs), QString());
    EXPECT_EQ(GetFileFirmaDottore(QString()), QString());
    // The file on disk, whatever the case of its name.
    Tocca(r + u"immagini/FIRMA_Dott. Rossi.JPG"_qs);
    EXPECT_EQ(GetFileFirmaDottore(u"Dott. Rossi"_qs), r + u"immagini/FIRMA_Dott. Rossi.JPG"_qs);
    // A link to a picture outside the images folder is no file, under its own name or
    // another case of it; a link that stays inside is the file.
    Tocca(r + u"fuori.jpg"_qs);
    // The link bears exactly the name looked up for Esterno, so an existence test would accept it;
    // where it leads has to be resolved.
    ASSERT_TRUE(QFile::link(r + u"fuori.jpg"_qs, r + u"immagini/firma_Esterno.jpg"_qs));
    // Found only by the search that ignores case, which must apply the same rule.
    ASSERT_TRUE(QFile::link(r + u"fuori.jpg"_qs, r + u"immagini/FIRMA_Altro.JPG"_qs));
    EXPECT_EQ(GetFileFirmaDottore(u"Esterno"_qs), QString());
    EXPECT_EQ(GetFileFirmaDottore(u"Altro"_qs), QString());
    ASSERT_TRUE(QFile::link(r + u"immagini/FIRMA_Dott. Rossi.JPG"_qs, r + u"immagini/firma_Interno.jpg"_qs));
    // The result is the path of the link itself, not of the picture it leads to.
    EXPECT_EQ(GetFileFirmaDottore(u"Interno"_qs), r + u"immagini/firma_Interno.jpg"_qs);

    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
    EXPECT_EQ(JpegDaTesto(QString::fromLatin1(jpeg.toBase64())), jpeg);
    EXPECT_EQ(JpegDaTesto(QString::fromLatin1(jpeg.toBase64()).insert(8, u"\r\n"_qs)), jpeg); // wrapped lines
}

} // namespace
