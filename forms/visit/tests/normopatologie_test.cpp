/*
 * Tests the normopathology frame with its default and clear commands, the fixed-value lists of the
 * combos, and the recognition of remote desktop paths. The frame test writes a row of defaults to
 * the test archive, clicks the frame's buttons and reads the outcome back from the widgets; the
 * other two call free functions and use no archive. A question raised by a click is answered by
 * the message recorder, so its reply has to be set before the click.
 */
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/valorifissicombo.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class Normopatologie : public test::ProvaSuArchivio
{
protected:
    test::RegistratoreMessaggi messaggi;
};

TEST_F(Normopatologie, TheFrameAndItsTwoCommands)
{
    TFR_Normopatologie f(nullptr, db());
    ASSERT_EQ(CondizioniNormopatologie().size(), 53u);
    int lati = 0;
    for (size_t i = 0; i < CondizioniNormopatologie().size(); ++i) {
        const CondizioneNormopatologia &c = CondizioniNormopatologie()[i];
        // One index serves both the table and the frame, so the order of the table has to match
        // the order in which the frame hands out its widgets.
        QWidget *w = f.Condizione(int(i));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromUtf16(c.controllo));
        EXPECT_EQ(w->parentWidget(), f.Gruppo(c.gruppo));
        lati += c.Lato() ? 1 : 0;
    }
    EXPECT_EQ(lati, 6);
    EXPECT_EQ(f.findChild<QWidget *>(u"MLChB_Rettocololite_Ulcerosa"_qs)->toolTip(),
              u"Rettocololite ulcerosa / M. di Crohn"_qs);
    const auto memo = [&f](const QString &nome) { return test::Controllo<core::TML_Memo>(f, nome)->toPlainText(); };
    auto *meniscectomia = test::Controllo<core::TML_ComboBox>(f, u"MLCB_Meniscectomia"_qs);
    // The list needs entries before index 2 can be chosen below: QComboBox turns an index out of
    // range into -1.
    RiempiComboValoriFissi(meniscectomia, ValoriFissi::LatoNormopatologia);

    t.Esegui(u"DELETE FROM NORMOPATOLOGIE; INSERT INTO NORMOPATOLOGIE (APP_CAR, APP_OST, ALTRO) "
             u"VALUES ('Toni validi', 'Nella norma', 'Niente')"_qs);
    test::Controllo<core::TML_Memo>(f, u"MLM_Cardiovascolare"_qs)->setPlainText(u"scritto"_qs);
    static_cast<QCheckBox *>(f.Condizione(0))->setChecked(true);
    meniscectomia->setCurrentIndex(2);
    // "No" to the question changes nothing.
    messaggi.ImpostaRisposta(core::mbNo);
    test::Controllo<QToolButton>(f, u"I_SetDefNormo"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Continuando verranno impostate le descrizione di default della "
                                            u"Normopatologie.\r\nSei sicuro di voler continuare?"_qs});
    EXPECT_EQ(memo(u"MLM_Cardiovascolare"_qs), u"scritto"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"I_SetDefNormo"_qs)->click();
    EXPECT_EQ(memo(u"MLM_Cardiovascolare"_qs), u"Toni validi"_qs);
    EXPECT_EQ(memo(u"MLM_OsteoMuscolare"_qs), u"Nella norma"_qs);
    EXPECT_EQ(memo(u"MLM_Altro"_qs), u"Niente"_qs);
    EXPECT_TRUE(memo(u"MLM_Visivo"_qs).isEmpty());
    // Accepting the defaults also unticks the conditions and moves the side combo from 2 to its
    // first entry, rather than to -1.
    EXPECT_FALSE(static_cast<QCheckBox *>(f.Condizione(0))->isChecked());
    EXPECT_EQ(meniscectomia->currentIndex(), 0);
    // "Pulisci Normo" empties the memos and leaves the conditions.
    static_cast<QCheckBox *>(f.Condizione(1))->setChecked(true);
    test::Controllo<QToolButton>(f, u"I_DelNormo"_qs)->click();
    EXPECT_TRUE(memo(u"MLM_Cardiovascolare"_qs).isEmpty());
    EXPECT_TRUE(static_cast<QCheckBox *>(f.Condizione(1))->isChecked());
}

TEST(ValoriFissiCombo, TextsAndCodesFromTheSharedConversions)
{
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::AuditUltimoAnno),
              (QStringList{QString(), u"No"_qs, u"Sì, ma non durante l'ultimo anno"_qs, u"Sì, durante l'ultimo anno"_qs}));
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::SiNo), (QStringList{QString(), u"Sì"_qs, u"No"_qs}));
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::DisturbiNasali).size(), 4);
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::AuditFrequenza).size(), 6);
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::RisultatoAudiometriaRsm).last(), u"deficit di tipo misto"_qs);
    // The blank entry comes last here but first in AuditUltimoAnno and SiNo, so row 0 does not
    // mean blank in every list.
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::Donatore), (QStringList{u"No"_qs, u"Sì"_qs, QString()}));
    QComboBox c;
    RiempiComboValoriFissi(&c, ValoriFissi::Marcia);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.itemData(2).toInt(), 2);
    // QComboBox selects the first entry added to an empty list, so the filling has to undo that
    // for the combo to start with no choice.
    EXPECT_EQ(c.currentIndex(), -1);
}

TEST(PercorsiVisita, RemoteDesktopPaths)
{
    EXPECT_TRUE(IsPercorsoTerminalServer(u"\\\\tsclient\\C\\Spiro"_qs));
    // Text before the path and capitals make no difference; the two leading backslashes do, since
    // the same name after a single one is refused.
    EXPECT_TRUE(IsPercorsoTerminalServer(u"x \\\\TSCLIENT\\d"_qs));
    EXPECT_FALSE(IsPercorsoTerminalServer(u"\\tsclient\\C"_qs));
    EXPECT_FALSE(IsPercorsoTerminalServer(u"/home/tsclient/"_qs));
}

} // namespace
