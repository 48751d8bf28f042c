/*
 * Checks two sections of the health report on their own, the summary of pathologies and the
 * employee statistics, by calling their writers directly with a recording editor. The recorded
 * sequence lists each paragraph with its alignment, then the runs of text in it with their font,
 * size and style. Expected run lines are built by Corsa, so the tests state just the text and the
 * format.
 */
#include "documents/composer/rich/relazionesanitaria.h"

#include "core/base/orologio.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/patologierelazione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/tests/sequenzaditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Gives a run as the recording editor prints it: two blanks, the text in quotes, a blank and the
// format, as in   "Patologie" Verdana 12 plain.
QString Corsa(const QString &testo, const QString &formato) { return u"  \""_qs + testo + u"\" "_qs + formato; }

class RelazioneSanitaria : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The date is fixed so that results cannot vary with the day of the run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
    }
    // The clock is set through a free function and not held by the fixture, so it would outlast
    // the test; an empty date-time is set in its place.
    void TearDown() override { core::ImpostaOrologio({}); }
};

TEST_F(RelazioneSanitaria, PathologySummaryWritesOnlyCountedGroups)
{
    ContestoComposizione contesto(db());
    test::EditorRegistrato editor(contesto);
    ConteggioPatologie c;
    // A single record with a single pathology set: one group and one line with the count 1 are all
    // that the summary may show.
    records::TR_Vis_Normopatologia p(core::tstrInsert);
    p.SetCAL_REN(true);
    c.Aggiungi(7, p);
    // The last argument asks for ink saving, which is why the title below is expected plain.
    ScriviRiepilogoPatologie(editor, c, true);
    const QString asterischi = u"  "_qs + QString(89, u'*');
    const QString courier9 = u"Courier New 9 plain"_qs;
    const QStringList attese = {
        // An empty run changes no format.
        u"P J | - 0 plain"_qs,
        u"P J | - 0 plain"_qs,
        u"P J"_qs,
        Corsa(asterischi, courier9),
        u"P J"_qs,
        Corsa(u"  "_qs, courier9),
        // Ink saving takes the bold out.
        Corsa(u"  Patologie"_qs, u"Verdana 12 plain"_qs),
        u"P J"_qs,
        Corsa(asterischi, courier9),
        u"P J | Courier New 9 plain"_qs,
        u"P J"_qs,
        Corsa(u"   APPARATO UROGENITALE"_qs, u"Courier New 10 plain"_qs),
        u"P J"_qs,
        Corsa(u"      Calcolosi renale                nr.  1"_qs, u"Courier New 8 plain"_qs),
        u"P J | Courier New 8 plain"_qs,
    };
    // The whole sequence is compared, so the heading of a group without cases would make the test
    // fail.
    EXPECT_EQ(editor.Sequenza(), attese) << editor.Sequenza().join(u'\n').toStdString();
}

TEST_F(RelazioneSanitaria, StatisticsBlock)
{
    auto azienda = CaricaAzienda(db(), 1);
    ASSERT_TRUE(azienda);
    ContestoComposizione contesto(db());
    test::EditorRegistrato editor(contesto);
    QStringList avvisi;
    ASSERT_TRUE(ScriviStatisticheDipendenti(editor, *azienda, {1}, {2025, 1, 1}, {2025, 12, 31}, avvisi, false));
    // The first seven entries are two empty paragraphs, two paragraphs with one run each and the
    // start of the next. The figures are padded to three places, and men and women add up to the
    // total: 6 + 2 = 8 and 0 + 1 = 1.
    const QStringList sequenza = editor.Sequenza();
    const QString courier = u"Courier New 10 plain"_qs;
    // The runs of one format are one in the model: label and figures in one paragraph.
    EXPECT_EQ(sequenza.mid(0, 7),
              (QStringList{u"P J | - 0 plain"_qs, u"P J | - 0 plain"_qs, u"P J"_qs,
                           Corsa(u"Numero complessivo dei dipendenti soggetti a sorveglianza sanitaria (*):   8 (  6 "
                               "maschi e   2 femmine)."_qs,
                               courier),
                           u"P J"_qs,
                           Corsa(u"Numero complessivo dei dipendenti NON soggetti a sorveglianza sanitaria :   1 (  0 "
                               "maschi e   1 femmine)."_qs,
                               courier),
                           u"P J"_qs}));
    EXPECT_TRUE(sequenza.contains(Corsa(u"Età anagrafica (*): "_qs, courier)));
    EXPECT_TRUE(sequenza.contains(Corsa(u"Età compresa tra 16 e 17 anni........:   1 (  1 maschi e   0 femmine)."_qs, courier)));
    // The two birth dates and MELIS PAOLO's sex, counted among the men.
    ASSERT_EQ(avvisi.size(), 3);
    // The count has been asserted just before, so these indexes exist. The warnings are compared
    // in the order in which they were given.
    EXPECT_TRUE(avvisi[0].startsWith(u"Il Dip. CARTA ENZO "_qs));
    EXPECT_TRUE(avvisi[1].startsWith(u"Il Dip. MELIS PAOLO non ha il sesso impostato."_qs));
}

} // namespace
