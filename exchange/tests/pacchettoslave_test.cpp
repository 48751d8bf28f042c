/*
 * Runs a company's exchange document through a password-locked zip, from a master database into a
 * separate slave database. Packages come either from the export itself or from a helper that
 * drives libzip directly, which can write entries such as links, climbing names or plain ones. An
 * import is judged by its outcome type and message, by the companies then found in the slave, and
 * by the files left in the private cache folder. That last check depends on the fixture pointing
 * the cache variable at a temporary folder before a test body starts.
 */
#include "exchange/pacchettoslave.h"

#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "exchange/aziendexml.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/vociarchivio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

using namespace vorkan;
using namespace vorkan::exchange;
using Tipo = EsitoPacchettoSlave::Tipo;

namespace {

const QString kPassword = u"Scambiami"_qs;

// An entry as another program would write it: the name's bytes as given.
struct Voce {
    QByteArray nome;
    QByteArray dati;
    // Marks the entry as a Unix symbolic link; its data are then the link's target.
    bool collegamento = false;
    bool inChiaro = false; // stored without encryption, whatever the archive's method
};

// Writes the package with libzip alone, so the import is tested on archives the export would not
// make. The method is the encryption method, not the compression one. A failed ASSERT leaves only
// this function: the failure is recorded, but the calling test goes on.
void ScriviArchivio(const QString &file, const QList<Voce> &voci, const QByteArray &password, zip_uint16_t metodo)
{
    int errore = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    ASSERT_NE(z, nullptr);
    for (const Voce &v : voci) {
        // The last argument 0 leaves the buffer with the caller and libzip makes no copy, so the
        // entries must stay alive until zip_close has read them.
        zip_source_t *s = zip_source_buffer(z, v.dati.constData(), zip_uint64_t(v.dati.size()), 0);
        const zip_int64_t i = zip_file_add(z, v.nome.constData(), s, ZIP_FL_ENC_GUESS);
        ASSERT_GE(i, 0) << zip_strerror(z);
        // Unix keeps the file mode in the upper 16 bits of the external attributes, hence the
        // shift; the link type sits there beside the permissions.
        if (v.collegamento)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        // Encryption is set entry by entry, which is what lets one archive mix plain and locked
        // entries.
        if (!v.inChiaro) {
            ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), metodo, password.constData()), 0);
        }
    }
    // The data are read, compressed and encrypted only here, so most write errors show up at this
    // call and not when an entry is added.
    ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}

// Every file under the folder, relative, sorted; the program's own logs aside.
QStringList File(const QString &cartella)
{
    QStringList trovati;
    // Hidden files are listed too, so a leftover whose name starts with a dot is noticed. Folders
    // are not listed: an empty one left behind does not count.
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = QDir(cartella).relativeFilePath(it.next()); !f.endsWith(u".log"_qs))
            trovati << f;
    // The iterator gives no fixed order; sorting makes the list comparable with a literal one.
    trovati.sort();
    return trovati;
}

} // namespace

// The inherited database plays the master and holds companies 40 and 41; the slave starts with no
// company, so a row found there came from an import. Packages are written in one temporary folder,
// while the other stands in for the user's cache.
class PacchettoSlave : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // An unset variable reads as empty and is put back as empty, which the XDG rules treat
        // like unset.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (40, 'Seconda');\n"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (41, 'Prima')"_qs);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // The master's exchange document of the company.
    QByteArray Documento(int codice)
    {
        OpzioniEsportazioneAziende o;
        o.file = cartella.filePath(u"documento.xml"_qs);
        EsportaAziendeXml(codice, o, db());
        QByteArray dati = test::InstallazioneDiProva::LeggiFile(o.file);
        // The document must not stay in the folder: the refusal test lists it and expects the
        // package alone.
        QFile::remove(o.file);
        return dati;
    }

    // Gives "code=name" pairs joined by commas. LIST over no rows is NULL, and COALESCE turns it
    // into an empty text that compares equal to QString().
    QString Aziende()
    {
        return slave.Scalare(u"SELECT COALESCE(LIST(COD_AZI || '=' || NOM_AZI), '') FROM AZIENDE"_qs).toString();
    }

    QTemporaryDir m_privata;
    QTemporaryDir cartella;
    QByteArray m_cache;
    test::ArchivioDiTest slave;
};

TEST(NomeArchivioSlave, CleanedNameAndTheExportMoment)
{
    // One-digit day, month, hour and minutes show the zero padding: 7 March 2024 at 9:05:30
    // becomes 07032024_090530. In the names, spaces become underscores, dots, slashes, colons and
    // quotes are dropped, and "&" stays.
    const QDateTime momento(QDate(2024, 3, 7), QTime(9, 5, 30));
    const struct {
        const char16_t *azienda;
        const char16_t *archivio;
    } casi[] = {
        {u"Alfa S.p.A.", u"Alfa_SpA_07032024_090530.zip"},
        {u"Rossi & Figli s.n.c.", u"Rossi_&_Figli_snc_07032024_090530.zip"},
        {u"A/B: \"Vetri\"", u"AB_Vetri_07032024_090530.zip"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(NomeArchivioSlave(QString::fromUtf16(c.azienda), momento), QString::fromUtf16(c.archivio));
}

// What the master writes: one entry named after the archive, with the classic method and the
// password; the document goes with its private folder.
TEST_F(PacchettoSlave, TheArchiveHoldsTheDocumentUnderItsBareName)
{
    const QString archivio = cartella.filePath(u"Alfa_SpA_07032024_090530.zip"_qs);
    QStringList log;
    ASSERT_TRUE(EsportaPacchettoSlave(40, archivio, kPassword, {nullptr, &log, false}, db()));
    EXPECT_EQ(test::VociArchivio(archivio), QStringList{u"Alfa_SpA_07032024_090530.xml"_qs});
    EXPECT_TRUE(log.contains(u"Compressione del file Alfa_SpA_07032024_090530.xml => OK"_qs));
    // The document passes through the private folder on its way into the archive, so an empty
    // listing shows it was removed afterwards.
    EXPECT_EQ(File(m_privata.path()), QStringList());

    QString errore;
    core::Zip z = core::ApriZip(archivio, ZIP_RDONLY, errore);
    ASSERT_TRUE(z) << errore.toStdString();
    zip_stat_t stato;
    // The encryption method can be read from the entry's record without the password, so it is
    // checked apart from the decrypted content.
    ASSERT_EQ(zip_stat_index(z.get(), 0, 0, &stato), 0);
    EXPECT_EQ(stato.encryption_method, ZIP_EM_TRAD_PKWARE);
    QList<core::VoceZip> voci;
    ASSERT_TRUE(core::LeggiVociZip(archivio, voci, kPassword.toUtf8()));
    // value(0) gives an empty entry if the list is empty, so the checks fail instead of reading
    // out of range.
    EXPECT_TRUE(voci.value(0).dati.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(voci.value(0).dati.contains(">Seconda<"));
    EXPECT_TRUE(voci.value(0).dati.contains("<tabelle>")) << voci.value(0).dati.left(400).toStdString();
    EXPECT_FALSE(voci.value(0).dati.contains("<personalizzazioni"));

    // An archive that cannot be written leaves nothing either.
    EXPECT_FALSE(EsportaPacchettoSlave(40, cartella.filePath(u"manca/a.zip"_qs), kPassword, {}, db()));
    EXPECT_EQ(File(m_privata.path()), QStringList());
}

// Packages the slave cannot take: each ends with its message, writes nothing and leaves
// nothing extracted.
TEST_F(PacchettoSlave, ArchivesThatAreRefused)
{
    test::InstallazioneDiProva inst;
    // The cap of 4096 bytes holds for the whole test, though only the last archive is built to
    // pass it.
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}}, u"<Archivi><ByteMassimi>4096</ByteMassimi></Archivi>"_qs);
    const QString nessunFile = u"ATTENZIONE!!! Nel file zip non sembrano essere presenti file."_qs;
    const QString nessunXml = u"ATTENZIONE!!! Nel file zip non sembra essere presente il file XML."_qs;
    const struct Caso {
        const char *nome;
        // In the climbing-out case a good a.xml stands before the bad name and still nothing is
        // imported: one refused entry turns down the whole package.
        QList<Voce> voci;
        // Locks the archive. The import below always uses kPassword, so a different value here
        // makes the wrong-password case.
        QByteArray password;
        // NessunFile means no entry could be read, NessunXml that none of them ends in lower-case
        // .xml, Rifiutato that an entry's name or kind is not admitted.
        Tipo tipo;
        QString messaggio;
    } casi[] = {
        {"wrong password", {{"a.xml", Documento(40)}}, "Sbagliata", Tipo::NessunFile, nessunFile},
        {"upper-case extension only", {{"A.XML", Documento(40)}}, kPassword.toUtf8(), Tipo::NessunXml, nessunXml},
        {"no document among the files", {{"leggimi.txt", "testo"}}, kPassword.toUtf8(), Tipo::NessunXml, nessunXml},
        {"climbing out",
         {{"a.xml", Documento(40)}, {"../../evil.xml", "x"}},
         kPassword.toUtf8(),
         Tipo::Rifiutato,
         u"Voce dell'archivio non ammessa: ../../evil.xml"_qs},
        {"absolute",
         {{"/evil", "x"}},
         kPassword.toUtf8(),
         Tipo::Rifiutato,
         u"Voce dell'archivio non ammessa: /evil"_qs},
        {"drive letter",
         {{"C:\\evil", "x"}},
         kPassword.toUtf8(),
         Tipo::Rifiutato,
         u"Voce dell'archivio non ammessa: C:\\evil"_qs},
        {"backslashes",
         {{"database\\..\\..\\evil", "x"}},
         kPassword.toUtf8(),
         Tipo::Rifiutato,
         u"Voce dell'archivio non ammessa: database\\..\\..\\evil"_qs},
        {"symbolic link",
         {{"a.xml", "/etc/passwd", true}},
         kPassword.toUtf8(),
         Tipo::Rifiutato,
         u"Voce dell'archivio non ammessa: a.xml"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString archivio = cartella.filePath(u"p.zip"_qs);
        ScriviArchivio(archivio, c.voci, c.password, ZIP_EM_TRAD_PKWARE);
        QStringList errori;
        const EsitoPacchettoSlave e = ImportaPacchettoSlave(archivio, kPassword, errori, {}, &slave.db());
        EXPECT_EQ(e.tipo, c.tipo);
        EXPECT_EQ(e.messaggio, c.messaggio);
        // The slave is shared by all the cases, so a company let in by one would make the
        // following ones fail too.
        EXPECT_EQ(Aziende(), QString());
        EXPECT_EQ(File(m_privata.path()), QStringList());
        EXPECT_EQ(File(cartella.path()), QStringList{u"p.zip"_qs});
    }

    // Not locked with the exchange key: a package with no password, and one with a plain
    // entry beside an encrypted one.
    const QString nonProtetto =
        u"ATTENZIONE!!! Il file zip non è protetto con la chiave dell'archivio di scambio: importazione rifiutata."_qs;
    // Both packages are opened with the right password. In the second, b.xml is properly locked,
    // yet the plain a.xml is enough to refuse the package.
    const std::pair<const char *, QList<Voce>> inChiaro[] = {
        {"no password", {{"a.xml", Documento(40), false, true}}},
        {"a plain entry", {{"a.xml", Documento(40), false, true}, {"b.xml", Documento(41)}}},
    };
    for (const auto &[nome, voci] : inChiaro) {
        SCOPED_TRACE(nome);
        const QString archivio = cartella.filePath(u"p.zip"_qs);
        ScriviArchivio(archivio, voci, kPassword.toUtf8(), ZIP_EM_TRAD_PKWARE);
        QStringList errori;
        const EsitoPacchettoSlave e = ImportaPacchettoSlave(archivio, kPassword, errori, {}, &slave.db());
        EXPECT_EQ(e.tipo, Tipo::Rifiutato);
        EXPECT_EQ(e.messaggio, nonProtetto);
        // A refusal is told through the outcome's message; the error list stays empty.
        EXPECT_EQ(errori, QStringList());
        EXPECT_EQ(Aziende(), QString());
        EXPECT_EQ(File(m_privata.path()), QStringList());
    }

    // Past the size cap.
    const QString grande = cartella.filePath(u"p.zip"_qs);
    // 5000 equal bytes compress to far less than 4096, so a refusal here shows that the cap counts
    // unpacked bytes and not the size of the archive.
    ScriviArchivio(grande, {{"a.xml", QByteArray(5000, 'A')}}, kPassword.toUtf8(), ZIP_EM_AES_256);
    QStringList errori;
    const EsitoPacchettoSlave e = ImportaPacchettoSlave(grande, kPassword, errori, {}, &slave.db());
    EXPECT_EQ(e.tipo, Tipo::Rifiutato);
    EXPECT_TRUE(e.messaggio.contains(u"4096 byte"_qs)) << e.messaggio.toStdString();
    EXPECT_EQ(File(m_privata.path()), QStringList());
}

// About one wrong password in 256 passes the classic method's check byte; the entry then
// fails its CRC or its inflation, and the document is never read.
TEST_F(PacchettoSlave, AWrongPasswordThatPassesTheCheckByteImportsNothing)
{
    const QString archivio = cartella.filePath(u"p.zip"_qs);
    ScriviArchivio(archivio, {{"a.xml", Documento(40)}}, kPassword.toUtf8(), ZIP_EM_TRAD_PKWARE);
    QString sbagliata;
    // The classic method starts each entry with random bytes, so a password that slips through
    // must be searched for on this very archive. With 4000 tries at one in 256, about 15 are
    // expected to pass, and finding none is very unlikely.
    for (int i = 0; i < 4000 && sbagliata.isEmpty(); ++i) {
        QString errore;
        core::Zip z = core::ApriZip(archivio, ZIP_RDONLY, errore);
        int codice = 0;
        const QByteArray prova = "Errata" + QByteArray::number(i);
        // The sink accepts all data, so a failure comes from the entry itself. ZIP_ER_WRONGPASSWD
        // means the check byte caught the password; another code means it got past and failed
        // later, which is the case wanted.
        if (!core::LeggiVoceZip(
                z.get(), 0, prova, [](const char *, qint64) { return true; }, errore, &codice)
            && codice != ZIP_ER_WRONGPASSWD)
            sbagliata = QString::fromLatin1(prova);
    }
    // Without this stop the import would run with an empty password and prove something else.
    ASSERT_FALSE(sbagliata.isEmpty());
    QStringList errori;
    const EsitoPacchettoSlave e = ImportaPacchettoSlave(archivio, sbagliata, errori, {}, &slave.db());
    EXPECT_EQ(e.tipo, Tipo::NessunFile);
    EXPECT_EQ(Aziende(), QString());
    EXPECT_EQ(File(m_privata.path()), QStringList());
}

// AES archives are read too; of several documents the first in the archive's order goes
// in, with its key; a file that is not an exchange document writes nothing.
TEST_F(PacchettoSlave, TheFirstDocumentInTheArchiveGoesInWithItsKey)
{
    const QString archivio = cartella.filePath(u"p.zip"_qs);
    ScriviArchivio(archivio, {{"leggimi.txt", "x"}, {"dati/seconda.xml", Documento(40)}, {"prima.xml", Documento(41)}},
                   kPassword.toUtf8(), ZIP_EM_AES_256);
    QStringList errori, log;
    const EsitoPacchettoSlave e = ImportaPacchettoSlave(archivio, kPassword, errori, {nullptr, &log, false},
                                                        &slave.db());
    EXPECT_EQ(e.tipo, Tipo::Importato);
    // The company keeps the master's key 40, and the generator is moved up to it so that the next
    // new company does not take the same number.
    EXPECT_EQ(e.codiceAzienda, 40);
    EXPECT_EQ(errori, QStringList());
    EXPECT_EQ(Aziende(), u"40=Seconda"_qs);
    EXPECT_TRUE(log.contains(u"Estrazione del file p.zip (dati/seconda.xml) => OK"_qs))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(u"Generatore GEN_AZIENDA portato a 40 => OK"_qs)) << log.join(u'\n').toStdString();
    EXPECT_EQ(File(m_privata.path()), QStringList());

    // Well packed but cut off: the archive is accepted and the failure comes from the document, so
    // it is reported in the error list with key 0.
    ScriviArchivio(archivio, {{"a.xml", "<aziende><azienda>"}}, kPassword.toUtf8(), ZIP_EM_TRAD_PKWARE);
    errori.clear();
    EXPECT_EQ(ImportaPacchettoSlave(archivio, kPassword, errori, {}, &slave.db()).codiceAzienda, 0);
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].contains(u" non è un documento di scambio valido: "_qs)) << errori[0].toStdString();
    EXPECT_EQ(Aziende(), u"40=Seconda"_qs);
}
