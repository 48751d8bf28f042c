// The information sheet window composing through the composer as the program installs it.
#include "apps/Vorkan/sopralluogo.h"

#include "documents/composer/tests/certificatoditest.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "tests/support/controlli.h"
#include "tests/support/registratoremessaggi.h"

#include <QTextEdit>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Composes the information sheet of one site visit through the window and checks the resulting
// lines. SetUp puts the visit's row in the archive and registers the composer; the test then
// selects that row by firm, date and site and calls the button's handler.
class SchedaSopralluogo : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        // The test must give the window the same three values, 7, 10 March 2025 and 2, to find
        // this row and its note.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIT_SOPR = NULL;"
                 " INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NOT_SOP)"
                 " VALUES (7, '2025-03-10', 2, 'Capannone A: estintori revisionati.')"_qs);
        forms::RegistraComposizioneSopralluogo(&composizione);
    }
    void TearDown() override
    {
        // Cleared while the composer, a fixture member, still exists: members are destroyed only
        // after TearDown.
        forms::RegistraComposizioneSopralluogo(nullptr);
        ArchivioComposizione::TearDown();
    }
    app::ComposizioneSopralluogoComposer composizione;
};

TEST_F(SchedaSopralluogo, GenerateWritesTheLetterheadAndTheNotes)
{
    test::RegistratoreMessaggi messaggi;
    forms::TF_StampaSopralluogo f(nullptr, db());
    f.SetCodiceAzienda(7);
    f.SetDataSopralluogo(QDate(2025, 3, 10));
    f.SetCodiceStabilimento(2);
    f.PSB_GeneraClick();
    const QStringList righe = test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText().split(u'\n');
    ASSERT_GE(righe.size(), 1);
    // The owner's letterhead comes first, where the stand-in began with the title.
    EXPECT_EQ(righe.first(), u"Dr. Studio Medico Deidda"_qs) << righe.join(u'|').toStdString();
    // The title is matched by its beginning, so more text may follow it on the line. The note
    // below must be a whole line, since contains on a string list compares entire items.
    EXPECT_TRUE(std::any_of(righe.cbegin(), righe.cend(),
                            [](const QString &r) { return r.startsWith(u"SCHEDA INFORMATIVA AZIENDALE"_qs); }))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(u"Capannone A: estintori revisionati."_qs)) << righe.join(u'|').toStdString();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

} // namespace
