/*
 * Checks the comparison and copying of print templates between a current and a backup folder, and
 * the storage of the quick templates' password. The first test builds both folders with one file
 * for each case, compares the rows with a table, then copies in both directions and counts what is
 * still marked. The second writes the password through its setter and reads it back both through
 * the getter and straight from the registry, to see the form in which it is kept.
 */
#include "core/codes/stampeveloci.h"
#include "shell/maintenance/prototipi.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;
using test::InstallazioneDiProva;

namespace {

TEST(Prototipi, WordTemplatesComparedByNameAndSize)
{
    QTemporaryDir dir;
    const QString correnti = dir.path() + u"/prototipi/"_qs;
    const QString backup = dir.path() + u"/prototipiBackup/"_qs;
    // Neither folder has been created yet: that must give an empty list.
    EXPECT_TRUE(ConfrontaPrototipi(correnti, backup).isEmpty());
    InstallazioneDiProva::ScriviFile(correnti + u"uguale.doc"_qs, "abc");
    InstallazioneDiProva::ScriviFile(backup + u"uguale.doc"_qs, "abc");
    // Same size, other content: not marked.
    InstallazioneDiProva::ScriviFile(correnti + u"stessa misura.DOCX"_qs, "abc");
    InstallazioneDiProva::ScriviFile(backup + u"stessa misura.DOCX"_qs, "xyz");
    InstallazioneDiProva::ScriviFile(correnti + u"diversa.doc"_qs, "abcd");
    InstallazioneDiProva::ScriviFile(backup + u"diversa.doc"_qs, "ab");
    // Lies in a subfolder and only on the current side, so its row must carry the relative path as
    // its name.
    InstallazioneDiProva::ScriviFile(correnti + u"sotto/solo corrente.doc"_qs, "a");
    InstallazioneDiProva::ScriviFile(backup + u"solo backup.doc"_qs, "a");
    // Neither this sheet nor the HTML file below may appear among the Word rows; the HTML one is
    // what ElencaLayoutVeloci must find at the end.
    InstallazioneDiProva::ScriviFile(correnti + u"foglio.xls"_qs, "a");
    InstallazioneDiProva::ScriviFile(correnti + u"certificato idoneita.html"_qs, "a");

    const QList<RigaPrototipo> righe = ConfrontaPrototipi(correnti, backup);
    // Rows are compared by position, so the table also fixes their order by name. A row is marked
    // when one side is missing or the sizes differ, as with the 4 and 2 bytes of diversa.doc.
    const struct {
        const char16_t *nome;
        bool backup, corrente, marcata;
    } attese[] = {
        {u"diversa.doc", true, true, true},          {u"solo backup.doc", true, false, true},
        {u"sotto/solo corrente.doc", false, true, true}, {u"stessa misura.DOCX", true, true, false},
        {u"uguale.doc", true, true, false},
    };
    // Must stop the test on a mismatch, since the loop indexes righe up to the length of the
    // table.
    ASSERT_EQ(righe.size(), std::size(attese));
    for (size_t i = 0; i < std::size(attese); ++i) {
        EXPECT_EQ(righe[qsizetype(i)].nome, QString::fromUtf16(attese[i].nome));
        EXPECT_EQ(righe[qsizetype(i)].backup.has_value(), attese[i].backup) << i;
        EXPECT_EQ(righe[qsizetype(i)].corrente.has_value(), attese[i].corrente) << i;
        EXPECT_EQ(righe[qsizetype(i)].Marcata(), attese[i].marcata) << i;
    }

    QStringList errori;
    // The backup folder has no "sotto" yet, so the copy has to create it.
    ASSERT_TRUE(CopiaPrototipo(u"sotto/solo corrente.doc"_qs, correnti, backup, errori));
    // The opposite direction, over an existing file: the 4 bytes of the current copy must give way
    // to the 2 of the backup.
    ASSERT_TRUE(CopiaPrototipo(u"diversa.doc"_qs, backup, correnti, errori));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(correnti + u"diversa.doc"_qs), QByteArray("ab"));
    EXPECT_FALSE(CopiaPrototipo(u"manca.doc"_qs, correnti, backup, errori));
    // Only the missing file added an error; the two good copies added none.
    EXPECT_EQ(errori.size(), 1);
    int marcate = 0;
    for (const RigaPrototipo &r : ConfrontaPrototipi(correnti, backup))
        marcate += r.Marcata() ? 1 : 0;
    // Two of the three marked rows were levelled by the copies, which leaves "solo backup.doc".
    EXPECT_EQ(marcate, 1);

    // The quick-print layouts are the catalogue's report names read as HTML.
    EXPECT_EQ(core::GetFileLayoutStampaVeloce(u"audit c.FR3"_qs), u"audit c.html"_qs);
    const QList<QFileInfo> layout = ElencaLayoutVeloci(correnti);
    ASSERT_EQ(layout.size(), 1);
    EXPECT_EQ(layout[0].fileName(), u"certificato idoneita.html"_qs);
}

TEST(Prototipi, QuickTemplatesPasswordIsKeptEncrypted)
{
    InstallazioneDiProva inst;
    // Before a password is set the answer is no value, which is not the same as an empty password.
    EXPECT_EQ(GetPasswordPrototipiVeloci(), std::nullopt);
    VORKAN_ASSERT_OK(ImpostaPasswordPrototipiVeloci(u"veloce!"_qs));
    EXPECT_EQ(GetPasswordPrototipiVeloci(), u"veloce!"_qs);
    // Reads the raw value, past the getter that would give it back in plain form.
    const QString memorizzata = core::ApriRegistro()->value(u"PasswordPrototipiVeloci"_qs).toString();
    EXPECT_TRUE(memorizzata.startsWith(u"aesgcm1:"_qs));
    EXPECT_FALSE(memorizzata.contains(u"veloce"_qs));
}

} // namespace
