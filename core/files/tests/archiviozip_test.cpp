/*
 * Checks extraction to disk, reading into memory and writing of zip archives, with hostile,
 * oversized, encrypted and malformed input. ScriviGrezzo builds archives directly with libzip, so
 * that odd names and links get in, while ScriviVociZip makes the regular and the encrypted ones.
 * After an extraction the tests compare the folder tree through ContenutoZip as well as the
 * result, since a refusal must also leave the disk as it was. The result's type and libzip code
 * tell a refused entry, an exceeded limit, an unreadable entry and an invalid archive apart.
 */
#include "core/files/archiviozip.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// An entry as a hostile or foreign program would write it: the name's bytes as given.
struct VoceGrezza {
    QByteArray nome;
    QByteArray dati;
    // When set, the entry is stored as a symbolic link and dati is its target.
    bool collegamento = false;
};

// A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on. With
// an empty password the entries stay plain and metodo is ignored.
void ScriviGrezzo(const QString &file, const QList<VoceGrezza> &voci, const QByteArray &password = {},
                  zip_uint16_t metodo = ZIP_EM_AES_256)
{
    int errore = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    ASSERT_NE(z, nullptr);
    for (const VoceGrezza &v : voci) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so voci must stay alive and unchanged until then.
        zip_source_t *s = zip_source_buffer(z, v.dati.constData(), zip_uint64_t(v.dati.size()), 0);
        const zip_int64_t i = zip_file_add(z, v.nome.constData(), s, ZIP_FL_ENC_GUESS);
        ASSERT_GE(i, 0) << zip_strerror(z);
        // Unix keeps the file mode in the upper 16 bits of the external attributes: S_IFLNK | 0777
        // is 0xA1FF, stored as 0xA1FF0000.
        if (v.collegamento)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        if (!password.isEmpty()) {
            ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), metodo, password.constData()), 0);
        }
    }
    // libzip writes the file here, so errors in the data or on the disk show up at this call and
    // not at zip_file_add.
    ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}

// Every file and folder under the folder, relative, sorted.
QStringList ContenutoZip(const QString &cartella)
{
    // A folder that does not exist gives an empty list, so a comparison with an empty list holds
    // whether the destination was never made or has nothing in it. Sorting removes the dependence
    // on the disk's order.
    QStringList trovati;
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        trovati << QDir(cartella).relativeFilePath(it.next());
    trovati.sort();
    return trovati;
}

// 100 entries and 1048576 bytes, more than the tests using it extract, so that the limits do not
// decide their outcome.
const LimitiEstrazione kLimiti{100, 1 << 20};

} // namespace

// Names are normalised and guessed, files of the destination are replaced or kept, and
// nothing but the destination's content is left beside it.
TEST(EstrazioneZip, ExtractsUnderTheDestinationAndReplacesFiles)
{
    QTemporaryDir dir;
    const QString archivio = dir.filePath(u"a.zip"_qs);
    const QString dest = dir.filePath(u"dest"_qs);
    InstallazioneDiProva::ScriviFile(dest + u"/a.txt"_qs, "vecchio");
    InstallazioneDiProva::ScriviFile(dest + u"/tieni.txt"_qs, "mio");
    // 0x82 is é in the DOS code page of archives without the UTF-8 flag.
    ScriviGrezzo(archivio, {{"./a.txt", "nuovo"},
                            {"cartella\\sotto\\b.txt", "bi"},
                            {"vuota/", {}},
                            {"caf\x82.txt", "c"}});

    const EsitoEstrazione e = EstraiZipSicuro(archivio, dest, {}, kLimiti);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    // Only files are reported, in archive order and under their normalised names; vuota is created
    // on disk but is not in this list.
    EXPECT_EQ(e.file, (QStringList{u"a.txt"_qs, u"cartella/sotto/b.txt"_qs, u"café.txt"_qs}));
    EXPECT_EQ(ContenutoZip(dest), (QStringList{u"a.txt"_qs, u"café.txt"_qs, u"cartella"_qs, u"cartella/sotto"_qs,
                                               u"cartella/sotto/b.txt"_qs, u"tieni.txt"_qs, u"vuota"_qs}));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(dest + u"/a.txt"_qs), "nuovo");
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(dest + u"/tieni.txt"_qs), "mio");
    EXPECT_EQ(ContenutoZip(dir.path()).filter(u"estrazione"_qs), QStringList());
}

TEST(EstrazioneZip, HostileEntriesAreRefusedBeforeAnythingIsWritten)
{
    struct Caso {
        QByteArray nome;
        bool collegamento;
        // The name as the message shows it, when not the bytes read as UTF-8.
        QString mostrato;
    };
    // The names climb out with either slash, start at the root or at a drive, hold a control byte,
    // or reduce to nothing. "a/../../evil" goes one level down and two up, so it ends one level
    // above the destination.
    const Caso casi[] = {
        {"../../evil.xml", false, {}},
        {"/evil", false, {}},
        {"C:\\evil", false, {}},
        {"c:evil", false, {}},
        {"database\\..\\..\\evil", false, {}},
        {"a/../../evil", false, {}},
        // Without the UTF-8 flag read as the DOS code page, where 0x01 is a picture.
        {"ev\x01il", false, u"ev\u263Ail"_qs},
        {"evil", true, {}},
        {"./", false, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        QTemporaryDir dir;
        const QString archivio = dir.filePath(u"a.zip"_qs);
        // Three levels deep, so that a climbing entry would land inside the listed tree:
        // "../../evil.xml" would appear as uno/evil.xml.
        const QString dest = dir.filePath(u"uno/due/dest"_qs);
        InstallazioneDiProva::ScriviFile(dest + u"/buono.xml"_qs, "vecchio");
        // The good entry comes first: code that checked each entry only when writing it would
        // already have replaced buono.xml. The second entry's data serves as plain content or, in
        // the link case, as the target.
        ScriviGrezzo(archivio, {{"buono.xml", "nuovo"}, {c.nome, "/etc/passwd", c.collegamento}});

        const EsitoEstrazione e = EstraiZipSicuro(archivio, dest, {}, kLimiti);
        EXPECT_EQ(e.tipo, EsitoEstrazione::Tipo::VoceNonAmmessa);
        // The message shows the name as stored, with its backslashes, and not the normalised form.
        EXPECT_EQ(e.messaggio,
                  u"Voce dell'archivio non ammessa: "_qs + (c.mostrato.isEmpty() ? QString::fromUtf8(c.nome) : c.mostrato));
        EXPECT_EQ(ContenutoZip(dir.path()), (QStringList{u"a.zip"_qs, u"uno"_qs, u"uno/due"_qs, u"uno/due/dest"_qs,
                                                      u"uno/due/dest/buono.xml"_qs}));
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(dest + u"/buono.xml"_qs), "vecchio");
    }
}

// The caps count entries and the bytes written, and a capped run leaves nothing behind.
TEST(EstrazioneZip, EntryAndSizeCaps)
{
    struct Caso {
        const char *nome;
        LimitiEstrazione limiti;
        bool riuscita;
    };
    // The three entries expand to 3000 bytes. Both limits are inclusive: 3 entries and 3000 bytes
    // pass, while a limit of 2 entries or of 2999 bytes is exceeded by one.
    const Caso casi[] = {
        {"fits", {3, 3000}, true},
        {"one entry too many", {2, 1 << 20}, false},
        {"expands past the size", {3, 2999}, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const QString archivio = dir.filePath(u"a.zip"_qs);
        const QString dest = dir.filePath(u"dest"_qs);
        ScriviGrezzo(archivio, {{"a", QByteArray(1000, 'a')}, {"b", QByteArray(1000, 'b')},
                                {"c", QByteArray(1000, 'c')}});
        const EsitoEstrazione e = EstraiZipSicuro(archivio, dest, {}, c.limiti);
        EXPECT_EQ(bool(e), c.riuscita) << e.messaggio.toStdString();
        if (c.riuscita)
            continue;
        EXPECT_EQ(e.tipo, EsitoEstrazione::Tipo::LimiteSuperato);
        EXPECT_EQ(ContenutoZip(dir.path()).filter(u"estrazione"_qs), QStringList());
        // Entries that were within the limit must not reach the destination either.
        EXPECT_EQ(ContenutoZip(dest), QStringList());
    }
}

// Written with a password by both methods, read back with it; a wrong one always ends as
// an unreadable entry, also when a classic password passes its one check byte.
TEST(EstrazioneZip, PasswordsOfBothMethods)
{
    QTemporaryDir dir;
    QByteArray testo;
    for (int i = 0; i < 400; ++i)
        testo += "Riga " + QByteArray::number(i) + " dell'esportazione, àè.\n";
    const QList<VoceZip> voci{{u"azienda.xml"_qs, testo}, {u"secondo.txt"_qs, "due"}};
    const QByteArray password = "Scambio-1";
    for (const zip_uint16_t metodo : {zip_uint16_t(ZIP_EM_TRAD_PKWARE), zip_uint16_t(ZIP_EM_AES_256)}) {
        SCOPED_TRACE(metodo);
        // The method's number in the name keeps the two archives apart and lets the classic one be
        // opened again after the loop.
        const QString archivio = dir.filePath(u"p%1.zip"_qs.arg(metodo));
        ASSERT_TRUE(ScriviVociZip(archivio, voci, false, 0, {password, metodo}));

        QList<VoceZip> lette;
        ASSERT_TRUE(LeggiVociZip(archivio, lette, password));
        ASSERT_EQ(lette.size(), 2);
        EXPECT_EQ(lette[0].dati, testo);
        EXPECT_FALSE(LeggiVociZip(archivio, lette, "sbagliata"));
        // No password at all is refused just like a wrong one.
        EXPECT_FALSE(LeggiVociZip(archivio, lette));

        const EsitoEstrazione e = EstraiZipSicuro(archivio, dir.filePath(u"ok"_qs), password, kLimiti);
        ASSERT_TRUE(e) << e.messaggio.toStdString();
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(dir.filePath(u"ok/azienda.xml"_qs)), testo);
    }

    const QString classico = dir.filePath(u"p%1.zip"_qs.arg(ZIP_EM_TRAD_PKWARE));
    bool superatoIlControllo = false;
    // One check byte lets through about one wrong password in 256, so 1500 attempts would give
    // about six; the loop stops at the first.
    for (int i = 0; i < 1500 && !superatoIlControllo; ++i) {
        const QByteArray sbagliata = "errata-" + QByteArray::number(i);
        const EsitoEstrazione e = EstraiZipSicuro(classico, dir.filePath(u"no"_qs), sbagliata, kLimiti);
        ASSERT_EQ(e.tipo, EsitoEstrazione::Tipo::VoceIlleggibile) << sbagliata.toStdString();
        // Garbage that inflate refuses is ZIP_ER_ZLIB before libzip 1.10.
        EXPECT_TRUE(e.erroreZip == ZIP_ER_WRONGPASSWD || e.erroreZip == ZIP_ER_NOPASSWD || e.erroreZip == ZIP_ER_CRC
                    || e.erroreZip == ZIP_ER_COMPRESSED_DATA || e.erroreZip == ZIP_ER_ZLIB)
            << e.erroreZip;
        // Any code but ZIP_ER_WRONGPASSWD means that the check byte matched and the failure came
        // later, from the data.
        superatoIlControllo = e.erroreZip != ZIP_ER_WRONGPASSWD;
        QList<VoceZip> lette;
        ASSERT_FALSE(LeggiVociZip(classico, lette, sbagliata));
    }
    EXPECT_TRUE(superatoIlControllo);
    // All the attempts shared this destination, so a single file left by any of them would show
    // here.
    EXPECT_EQ(ContenutoZip(dir.filePath(u"no"_qs)), QStringList());
    EXPECT_EQ(EstraiZipSicuro(classico, dir.filePath(u"no"_qs), {}, kLimiti).erroreZip, ZIP_ER_NOPASSWD);
}

TEST(EstrazioneZip, NotAnArchiveAndTheInstallationCaps)
{
    QTemporaryDir dir;
    const QString falso = dir.filePath(u"falso.zip"_qs);
    InstallazioneDiProva::ScriviFile(falso, "non sono uno zip");
    EXPECT_EQ(EstraiZipSicuro(falso, dir.filePath(u"d"_qs), {}, kLimiti).tipo, EsitoEstrazione::Tipo::ArchivioNonValido);

    InstallazioneDiProva inst;
    inst.ScriviImpostazioni({{u"Root"_qs, u"/r/"_qs}});
    const LimitiEstrazione predefiniti = LimitiEstrazioneInstallazione();
    EXPECT_GE(predefiniti.voci, 100000);
    // The 64-bit type comes before the shift because 64 << 30, which is 68719476736, does not fit
    // in an int.
    EXPECT_GE(predefiniti.byte, qint64(64) << 30);
    inst.ScriviImpostazioni({{u"Root"_qs, u"/r/"_qs}}, u"<Archivi><VociMassime>7</VociMassime></Archivi>"_qs);
    EXPECT_EQ(LimitiEstrazioneInstallazione().voci, 7);
    // Only the entry limit was set, so the byte limit keeps its default: each falls back on its
    // own.
    EXPECT_EQ(LimitiEstrazioneInstallazione().byte, predefiniti.byte);
}

namespace {

// An archive read into memory stops at its caps on the bytes it inflates and on its entries,
// whatever its directory claims, and keeps none of them.
TEST(LetturaZip, TheCapsStopABombAndTooManyEntries)
{
    QTemporaryDir dir;
    const QString bomba = dir.filePath(u"bomba.xlsx"_qs);
    // 8388608 zero bytes shrink to less than 64 KiB, so the size on disk says nothing about the
    // memory needed.
    ASSERT_TRUE(ScriviVociZip(bomba, {{u"xl/worksheets/sheet1.xml"_qs, QByteArray(8 << 20, '\0')}}));
    EXPECT_LT(QFileInfo(bomba).size(), 64 * 1024);
    QList<VoceZip> voci;
    Esito e = LeggiVociZip(bomba, voci, {}, LimitiEstrazione{10, 1 << 20});
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, u"Il file "_qs + bomba + u" non è un archivio valido: contenuto oltre il limite ammesso (1048576 byte)"_qs);
    EXPECT_TRUE(voci.isEmpty());
    // The same file passes with 16 MiB, which shows that the limit alone caused the refusal.
    ASSERT_TRUE(LeggiVociZip(bomba, voci, {}, LimitiEstrazione{10, 16 << 20}));
    EXPECT_EQ(voci.size(), 1);

    const QString tante = dir.filePath(u"tante.zip"_qs);
    QList<VoceZip> cinque;
    for (int i = 0; i < 5; ++i)
        cinque.append({u"voce%1.txt"_qs.arg(i), "x"});
    ASSERT_TRUE(ScriviVociZip(tante, cinque));
    // Five bytes in all are far below the byte limit, so only the count of 5 entries against 3 can
    // stop this read.
    e = LeggiVociZip(tante, voci, {}, LimitiEstrazione{3, 1 << 20});
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.endsWith(u"contenuto oltre il limite ammesso (3 voci)"_qs)) << e.messaggio.toStdString();
    // The list still held the entry of the earlier successful read, so a failure must also empty
    // what the caller passed in.
    EXPECT_TRUE(voci.isEmpty());

    // The installation's caps, lowered in its settings file.
    InstallazioneDiProva inst;
    EXPECT_EQ(LimitiInMemoriaInstallazione().voci, 10000);
    EXPECT_EQ(LimitiInMemoriaInstallazione().byte, qint64(512) << 20);
    inst.ScriviImpostazioni({{u"Root"_qs, u"/r/"_qs}},
                            u"<Archivi><ByteMassimiInMemoria>65536</ByteMassimiInMemoria></Archivi>"_qs);
    // Without explicit limits the installation's apply: 8388608 bytes exceed 65536, while the five
    // one-byte entries pass.
    EXPECT_FALSE(LeggiVociZip(bomba, voci));
    EXPECT_TRUE(LeggiVociZip(tante, voci));
}

} // namespace
