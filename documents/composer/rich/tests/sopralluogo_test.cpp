/*
 * Composes the inspection sheet twice from one record, into a QTextDocument and into a recording
 * editor, and expects the same sequence from both and nothing outside the allowed subset. The
 * sequence is then compared with the expected text, once with default options and once with the
 * options switched on. The logo and signature pictures are put in the images folder before the
 * first composition.
 */
#include "documents/composer/rich/sopralluogo.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "records/company/sopralluogo.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class Sopralluogo : public test::ComposizioneDiTest
{
protected:
    // The sheet through the document's editor, checked against the recording one.
    QStringList Componi(const OpzioniSopralluogo &o, const QString &note)
    {
        records::TR_Azi_Sopralluogo s(core::tstrNessuno, db());
        s.SetCOD_AZI(7);
        s.SetDAT_SOP(QDate(2025, 3, 10));
        s.SetNOT_SOP(note);
        auto contesto = Contesto();
        QTextDocument documento;
        // These are EXPECT checks because ASSERT needs a void function; after a failure the
        // sequences are still compared, which helps to show where the two writings part.
        EXPECT_TRUE(ScriviSopralluogo(documento, s, 5, o, *contesto));
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviSopralluogo(registrato, s, 5, o));
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
};

TEST_F(Sopralluogo, GoldenSequences)
{
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    ConfrontaAttese(u"sopralluogo.txt"_qs, Componi({}, u"Capannone A: estintori revisionati."_qs));
    OpzioniSopralluogo tutte;
    tutte.stampaLogo = tutte.risparmioInchiostro = tutte.annoIntestazione = tutte.stampaFirmaAutografa = true;
    tutte.anno = 2025;
    // An inspection without notes still writes its (empty) bold paragraph.
    ConfrontaAttese(u"sopralluogo_tutte_le_opzioni.txt"_qs, Componi(tutte, {}));
}

} // namespace
