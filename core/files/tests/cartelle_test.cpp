/*
 * Checks the paths that the folder getters build from the stored root, the shared document folder,
 * the practice settings and the user's platform folders. Most cases build an InstallazioneDiProva
 * first, write settings through it and compare the strings returned. Settings are changed between
 * calls within one case, so a getter that kept an earlier value would fail. The later cases also
 * look at the disk: which folders get made, with which permission bits, and what is returned when
 * a link or a plain file stands in the way.
 */
#include "core/files/cartelle.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// Third argument of ImpostaRoot. The option alone does not give a sub-folder: CAR_MUL_AZI must
// hold a name as well.
const QString kOpzioneMultiAzienda =
    u"<Opzioni><InstallazioneMultiAzienda>true</InstallazioneMultiAzienda></Opzioni>"_qs;

// Practice settings that name a sub-folder, the office suite, the two titles and the
// backup letter.
struct StudioDiProva : test::PersonalizzazioniDiProva {
    // The values count while the object lives, so a case sets the practice up by declaring one and
    // ends it by leaving the block.
    StudioDiProva()
    {
        CAR_MUL_AZI = u"STUDIO2"_qs;
        // With this value the temporary document names end in .ODT; with no settings at all they
        // get no extension.
        TIPO_OFFICE = 2; // OpenOffice
        TIT_SOPR = u"Sopralluogo"_qs;
        TIT_PRO_SAN = u"Protocollo"_qs;
        LETTERA_BACKUP = u"E"_qs;
    }
};

// Runs one table twice, without and with a shared document folder. The database, exports and temp
// folders stay under r in both rounds, while the document folders move: documenti/ is first
// radice/documenti/, then condivisa/documenti/.
TEST(Cartelle, RootAndDocOnLineFoldersOfTheTree)
{
    InstallazioneDiProva inst;
    const QString r = inst.Cartella() + u"radice/"_qs;
    const QString d = inst.Cartella() + u"condivisa/"_qs;
    QDir().mkpath(r);
    for (const QString &docOnLine : {QString(), d}) {
        inst.ImpostaRoot(r, docOnLine);
        const QString base = docOnLine.isEmpty() ? r : d;
        // The getters run while this table is being filled, so it has to be built inside the loop,
        // after ImpostaRoot. The last row passes its own base, which replaces both r and d.
        const std::pair<QString, QString> casi[] = {
            {GetCartellaRoot(), r},
            {GetCartellaDatabase(), r + u"database/"_qs},
            {GetCartellaEsportazioni(), r + u"esportazioni/"_qs},
            {GetCartellaTempRoot(), r + u"temp/"_qs},
            {GetCartellaUtility(), r + u"utility/"_qs},
            {GetCartellaModulisticaPersonale(), r + u"modulistica personale/"_qs},
            {GetCartellaBaseDocumenti(), base},
            {GetCartellaDocumenti(), base + u"documenti/"_qs},
            {GetCartellaPrototipi(), base + u"prototipi/"_qs},
            {GetCartellaPrototipiBackup(), base + u"prototipiBackup/"_qs},
            {GetCartellaImmagini(), base + u"immagini/"_qs},
            {GetCartellaImmaginiDrugTest(), base + u"immagini_drugtest/"_qs},
            {GetCartellaModulistica(), base + u"modulistica/"_qs},
            {GetCartellaDocumenti(u"/altrove/"_qs), u"/altrove/documenti/"_qs},
        };
        for (const auto &[ottenuto, atteso] : casi)
            EXPECT_EQ(ottenuto, atteso);
    }
    // The three working folders are made by their getters, the others are not.
    for (const char16_t *c : {u"esportazioni", u"temp", u"modulistica personale"})
        EXPECT_TRUE(QFileInfo(r + QString::fromUtf16(c)).isDir()) << QString::fromUtf16(c).toStdString();
    EXPECT_FALSE(QFileInfo::exists(r + u"database"_qs));
}

// Backslashes become slashes, and a root of ".\" or "./" stands for the program folder. Nothing
// else is tidied: a root stored without a final slash comes back without one.
TEST(Cartelle, RootValuesAndWindowsSeparators)
{
    InstallazioneDiProva inst;
    const std::pair<QString, QString> casi[] = {
        {u".\\"_qs, inst.Programma()},
        {u"./"_qs, inst.Programma()},
        {u"."_qs, u"."_qs}, // used as stored: the system does not repair it
        {u"\\\\server\\studio\\"_qs, u"//server/studio/"_qs},
        {u"/srv/studio"_qs, u"/srv/studio"_qs},
    };
    for (const auto &[root, atteso] : casi) {
        inst.ScriviImpostazioni({{u"Root"_qs, root}, {u"Database"_qs, u"D:\\dati\\"_qs}});
        EXPECT_EQ(GetCartellaRoot(), atteso) << root.toStdString();
    }
    // The last root of the table, /srv/studio, is still in force. The getter joins the folder name
    // directly, so the missing slash gives studiodatabase; a stored root must bring its own final
    // slash.
    EXPECT_EQ(GetCartellaDatabase(), u"/srv/studiodatabase/"_qs);
    EXPECT_EQ(GetPercorsoDatabase(), u"D:/dati/"_qs);
    inst.ScriviImpostazioni({{u"Database"_qs, u"server:C:\\dati\\"_qs}});
    EXPECT_EQ(GetPercorsoDatabase(), u"server:C:\\dati\\"_qs); // the server's own path

    // With no configuration file the root is empty, so names built on it turn relative
    // ("database/"). The database path does not follow: it falls back to the program folder.
    QFile::remove(inst.FileConfigurazione());
    EXPECT_EQ(GetCartellaRoot(), QString());
    EXPECT_EQ(GetCartellaDatabase(), u"database/"_qs);
    EXPECT_EQ(GetDocOnLine(), QString());
    EXPECT_EQ(GetPercorsoDatabase(), inst.Programma() + u"database/"_qs);
}

// The sub-folder goes between the base and the folder name for documents, prototypes and images,
// also when the caller passes the base. The modulistica folder is common to the companies and
// stays directly under the base.
TEST(Cartelle, MultiCompanySubFolderComesFromThePracticeSettings)
{
    InstallazioneDiProva inst;
    const QString d = inst.Cartella() + u"doc/"_qs;
    StudioDiProva studio;
    inst.ImpostaRoot(u"/r/"_qs, d, kOpzioneMultiAzienda);
    EXPECT_EQ(GetSottocartellaMultiAzienda(), u"STUDIO2/"_qs);
    EXPECT_EQ(GetCartellaDocumenti(), d + u"STUDIO2/documenti/"_qs);
    EXPECT_EQ(GetCartellaPrototipi(), d + u"STUDIO2/prototipi/"_qs);
    EXPECT_EQ(GetCartellaImmagini(), d + u"STUDIO2/immagini/"_qs);
    EXPECT_EQ(GetCartellaModulistica(), d + u"modulistica/"_qs);
    EXPECT_EQ(GetCartellaDocumenti(u"/export/"_qs), u"/export/STUDIO2/documenti/"_qs);

    // A name cannot climb out.
    studio.CAR_MUL_AZI = u"../../etc"_qs;
    // Just the last part of "../../etc" is kept, so the result stays below the document folder.
    EXPECT_EQ(GetSottocartellaMultiAzienda(), u"etc/"_qs);

    // The name is still set in studio here: the option being off is enough to drop the sub-folder.
    inst.ImpostaRoot(u"/r/"_qs, d); // option off
    EXPECT_EQ(GetCartellaDocumenti(), d + u"documenti/"_qs);
    // The opposite case, option on and name empty, must add nothing, not even a second slash.
    studio.CAR_MUL_AZI.clear();
    inst.ImpostaRoot(u"/r/"_qs, d, kOpzioneMultiAzienda);
    EXPECT_EQ(GetCartellaPrototipi(), d + u"prototipi/"_qs);
}

// The title is empty before studio exists and after its block ends. A field changed in between
// shows at the next call, so callers need no reload step.
TEST(Cartelle, PracticeSettingsAreReadAtEachCallAndNeutralWhenMissing)
{
    InstallazioneDiProva inst;
    EXPECT_EQ(LeggiTitoloSopralluogo(), QString()); // no settings
    {
        StudioDiProva studio;
        EXPECT_EQ(LeggiTitoloSopralluogo(), u"Sopralluogo"_qs);
        EXPECT_EQ(LeggiTitoloProtocolloSanitario(), u"Protocollo"_qs);
        EXPECT_EQ(LeggiLetteraBackup(), u"E"_qs);
        studio.TIT_SOPR = u"Nuovo titolo"_qs;
        EXPECT_EQ(LeggiTitoloSopralluogo(), u"Nuovo titolo"_qs);
    }
    EXPECT_EQ(LeggiTitoloSopralluogo(), QString());
}

TEST(Cartelle, TemporaryFoldersAndNames)
{
    InstallazioneDiProva inst;
    const QString temp = GetCartellaTemp();
    EXPECT_EQ(temp, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Orbeca/Vorkan/"_qs);
    EXPECT_TRUE(QFileInfo(temp).isDir());
    // Two calls in a row must differ. The removals below succeed only if the files exist, so each
    // call has already created its file, not just invented a name.
    const QString audio1 = GetPercorsoImmagineAudiogramma();
    const QString audio2 = GetPercorsoImmagineAudiogramma();
    EXPECT_TRUE(audio1.startsWith(temp + u"audio_"_qs) && audio1.endsWith(u".bmp"_qs)) << audio1.toStdString();
    EXPECT_NE(audio1, audio2);
    EXPECT_TRUE(QFile::remove(audio1) && QFile::remove(audio2));

    // True asks for a PDF. nome is the bare name with 17 digits, and percorso joins folder, nome
    // and extension, so callers need not add the extension again.
    const NomeDocumentoTemporaneo pdf = GeneraNomeDocumentoTemporaneo(true);
    EXPECT_EQ(pdf.cartella, temp);
    EXPECT_TRUE(QRegularExpression(u"^documento_temporaneo\\d{17}$"_qs).match(pdf.nome).hasMatch())
        << pdf.nome.toStdString();
    EXPECT_EQ(pdf.percorso, temp + pdf.nome + u".PDF"_qs);
    const NomeDocumentoTemporaneo senza = GeneraNomeDocumentoTemporaneo(false);
    EXPECT_EQ(senza.percorso, senza.cartella + senza.nome); // no office suite set: no extension
    {
        StudioDiProva studio; // OpenOffice
        EXPECT_TRUE(GeneraNomeDocumentoTemporaneo(false).percorso.endsWith(u".ODT"_qs));
        // Follows the same naming rule but places the document in the private folder of
        // GetCartellaTempWindows instead of the cache folder.
        const NomeDocumentoTemporaneo w = GeneraNomeDocumentoTemporaneoWindows(false);
        EXPECT_EQ(w.cartella, GetCartellaTempWindows());
        EXPECT_TRUE(w.percorso.endsWith(u".ODT"_qs));
    }
}

// No InstallazioneDiProva is built here, so XDG_CONFIG_HOME must already be set when the case
// runs; otherwise the file would be written to the root of the file system.
TEST(Cartelle, DesktopIsMadeWhenMissingElseTheHomeFolder)
{
    QTemporaryDir dir;
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_qs;
    // Rewrites user-dirs.dirs and asks again, which works because the desktop location is looked
    // up afresh at each call.
    const auto desktop = [&](const QString &cartella) {
        InstallazioneDiProva::ScriviFile(dirs, "XDG_DESKTOP_DIR=\"" + QFile::encodeName(cartella) + "\"\n");
        return GetCartellaDesktop();
    };
    const QString mancante = dir.filePath(u"Scrivania"_qs);
    EXPECT_EQ(desktop(mancante), mancante);
    EXPECT_TRUE(QFileInfo(mancante).isDir());
    // Under a plain file no folder can be made.
    InstallazioneDiProva::ScriviFile(dir.filePath(u"file"_qs), "x");
    // Using a plain file as the parent makes creation fail for any user, root included, which a
    // folder without write permission would not.
    EXPECT_EQ(desktop(dir.filePath(u"file/Scrivania"_qs)), QDir::cleanPath(QDir::homePath()));
    // Left in place, the file would point later cases at a desktop inside a deleted temporary
    // folder.
    QFile::remove(dirs);
}

TEST(Cartelle, PrivateTemporaryFolderIsTheUsersAloneAndCanBeEmptied)
{
    // The user id in the name gives two users of one machine different folders under the common
    // temporary path.
    const QString attesa = QDir::tempPath() + u"/vorkan-"_qs + QString::number(::getuid()) + u'/';
    QDir(attesa).removeRecursively();
    // The folder is made beforehand and opened to 0755, so the getter has to narrow an existing
    // folder and not merely create one correctly.
    QDir().mkdir(attesa);
    ::chmod(QFile::encodeName(attesa).constData(), 0755);
    EXPECT_EQ(GetCartellaTempWindows(), attesa);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(attesa).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    InstallazioneDiProva::ScriviFile(attesa + u"copia.pdf"_qs, "x");
    QDir().mkpath(attesa + u"sotto/cartella"_qs);
    SvuotaCartellaTempWindows();
    // Hidden has to be asked for, or a leftover dot file would not be counted.
    EXPECT_TRUE(QDir(attesa).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // A link planted under that name is not followed: another private folder is used.
    QDir(attesa).removeRecursively();
    QTemporaryDir altrove;
    // The final slash is cut off because a link's own name cannot end in one.
    ASSERT_TRUE(QFile::link(altrove.path(), attesa.chopped(1)));
    const QString riserva = GetCartellaTempWindows();
    EXPECT_NE(riserva, attesa);
    EXPECT_FALSE(riserva.isEmpty());
    ASSERT_EQ(::lstat(QFile::encodeName(riserva).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Removes the link itself, not its target, so later cases get the usual folder back.
    QFile::remove(attesa.chopped(1));
}

TEST(Cartelle, TheProgramsTemporaryFolderIsTheUsersAlone)
{
    InstallazioneDiProva inst;
    const QString attesa = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Orbeca/Vorkan/"_qs;
    // Gives 0xFFFF when the path cannot be read. No mode masked with 0777 reaches that value, so a
    // missing folder fails the comparison instead of passing for some permission.
    const auto modo = [](const QString &percorso) {
        struct stat st { };
        return ::lstat(QFile::encodeName(percorso).constData(), &st) == 0 ? st.st_mode & 0777 : 0xFFFFu;
    };
    QDir(attesa).removeRecursively();
    EXPECT_EQ(GetCartellaTemp(), attesa);
    EXPECT_EQ(modo(attesa), 0700u);
    // A folder left open by an older release is narrowed.
    ::chmod(QFile::encodeName(attesa).constData(), 0755);
    EXPECT_EQ(GetCartellaTemp(), attesa);
    EXPECT_EQ(modo(attesa), 0700u);

    // A link planted under that name is not followed: a fresh private folder serves.
    QDir(attesa).removeRecursively();
    QTemporaryDir altrove;
    ASSERT_TRUE(QFile::link(altrove.path(), attesa.chopped(1)));
    const QString riserva = GetCartellaTemp();
    EXPECT_NE(riserva, attesa);
    EXPECT_FALSE(riserva.isEmpty());
    // Without the final slash lstat looks at the entry itself; with it, a link would be followed
    // and its target's mode reported.
    EXPECT_EQ(modo(riserva.chopped(1)), 0700u);
    // The replacement stays the same from call to call, so files put there earlier are found
    // again. Once the link is gone, the usual folder is used again.
    EXPECT_EQ(GetCartellaTemp(), riserva);
    QFile::remove(attesa.chopped(1));
    EXPECT_EQ(GetCartellaTemp(), attesa);
}

TEST(Cartelle, UserApplicationFolderIsMadeAndKeptPrivate)
{
    const QString c = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Must stop the case here: QDir built from an empty string means the current folder, and the
    // removal below would empty that.
    ASSERT_FALSE(c.isEmpty());
    const auto modo = [&] {
        struct stat st { };
        EXPECT_EQ(::stat(QFile::encodeName(c).constData(), &st), 0);
        return st.st_mode & 0777;
    };
    QDir(c).removeRecursively();
    EXPECT_EQ(GetCartellaUtenteApplicazione(), c + u'/');
    EXPECT_EQ(modo(), 0700u);
    // A folder left open by an older release is closed again.
    ::chmod(QFile::encodeName(c).constData(), 0755);
    EXPECT_EQ(GetCartellaUtenteApplicazione(), c + u'/');
    EXPECT_EQ(modo(), 0700u);
}

TEST(Cartelle, LogFolderFollowsXdgStateHomeAndItsFilesAreTheUsersAlone)
{
    QTemporaryDir dir;
    // The environment belongs to the whole process, so the value is kept and put back at the end
    // for the cases that follow.
    const QByteArray prima = qgetenv("XDG_STATE_HOME");
    const auto modo = [](const QString &percorso) {
        struct stat st { };
        return ::lstat(QFile::encodeName(percorso).constData(), &st) == 0 ? st.st_mode & 0777 : 0xFFFFu;
    };
    ::setenv("XDG_STATE_HOME", QFile::encodeName(dir.path()).constData(), 1);
    const QString attesa = dir.path() + u"/Orbeca/Vorkan/"_qs;
    EXPECT_EQ(GetCartellaLog(), attesa);
    EXPECT_EQ(modo(attesa), 0700u);
    {
        // The block closes the file, which flushes the line before it is read back below.
        QFile log;
        ASSERT_TRUE(ApriFileLog(log, u"_prova_Imap.log"_qs));
        EXPECT_EQ(log.fileName(), attesa + u"_prova_Imap.log"_qs);
        log.write("riga\n");
    }
    EXPECT_EQ(modo(attesa + u"_prova_Imap.log"_qs), 0600u);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(attesa + u"_prova_Imap.log"_qs), "riga\n");
    // A folder opened to others is narrowed again.
    ::chmod(QFile::encodeName(attesa).constData(), 0755);
    EXPECT_EQ(GetCartellaLog(), attesa);
    EXPECT_EQ(modo(attesa), 0700u);

    // Without the variable (or with a relative one) the XDG default under the home folder.
    ::setenv("XDG_STATE_HOME", "relativa", 1);
    // The XDG rules accept absolute paths only, so a relative value is treated as if the variable
    // were not set.
    EXPECT_EQ(GetCartellaLog(), QDir::homePath() + u"/.local/state/Orbeca/Vorkan/"_qs);
    // Under a plain file no folder can be made, and no log file either.
    InstallazioneDiProva::ScriviFile(dir.filePath(u"file"_qs), "x");
    ::setenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(u"file"_qs)).constData(), 1);
    // Empty means that no folder is available. A file name joined to it would land in the current
    // folder, so ApriFileLog has to refuse.
    EXPECT_TRUE(GetCartellaLog().isEmpty());
    QFile log;
    EXPECT_FALSE(ApriFileLog(log, u"x.log"_qs));
    ::setenv("XDG_STATE_HOME", prima.constData(), 1);
}

} // namespace
