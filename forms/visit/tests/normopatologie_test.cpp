#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/valorifissicombo.h"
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
        QWidget *w = f.Condizione(int(i));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromUtf16(c.controllo));
        EXPECT_EQ(w->parentWidget(), f.Gruppo(c.gruppo));
        lati += c.Lato() ? 1 : 0;
    }
    EXPECT_EQ(lati, 6);
    EXPECT_EQ(f.findChild<QWidget *>(u"MLChB_Rettocololite_Ulcerosa"_qs)->toolTip(),
              u"Rettocololite ulcerosa / M. di Crohn"_qs);
    RiempiComboValoriFissi(f.MLCB_Meniscectomia, ValoriFissi::LatoNormopatologia);

    t.Esegui(u"DELETE FROM NORMOPATOLOGIE; INSERT INTO NORMOPATOLOGIE (APP_CAR, APP_OST, ALTRO) "
             u"VALUES ('Toni validi', 'Nella norma', 'Niente')"_qs);
    f.MLM_Cardiovascolare->setPlainText(u"scritto"_qs);
    static_cast<QCheckBox *>(f.Condizione(0))->setChecked(true);
    f.MLCB_Meniscectomia->setCurrentIndex(2);
    // "No" to the question changes nothing.
    messaggi.ImpostaRisposta(core::mbNo);
    f.I_SetDefNormo->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Continuando verranno impostate le descrizione di default della "
                                            u"Normopatologie.\r\nSei sicuro di voler continuare?"_qs});
    EXPECT_EQ(f.MLM_Cardiovascolare->toPlainText(), u"scritto"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f.I_SetDefNormo->click();
    EXPECT_EQ(f.MLM_Cardiovascolare->toPlainText(), u"Toni validi"_qs);
    EXPECT_EQ(f.MLM_OsteoMuscolare->toPlainText(), u"Nella norma"_qs);
    EXPECT_EQ(f.MLM_Altro->toPlainText(), u"Niente"_qs);
    EXPECT_TRUE(f.MLM_Visivo->toPlainText().isEmpty());
    EXPECT_FALSE(static_cast<QCheckBox *>(f.Condizione(0))->isChecked());
    EXPECT_EQ(f.MLCB_Meniscectomia->currentIndex(), 0);
    // "Pulisci Normo" empties the memos and leaves the conditions.
    static_cast<QCheckBox *>(f.Condizione(1))->setChecked(true);
    f.I_DelNormo->click();
    EXPECT_TRUE(f.MLM_Cardiovascolare->toPlainText().isEmpty());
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
    EXPECT_EQ(ValoriFissiCombo(ValoriFissi::Donatore), (QStringList{u"No"_qs, u"Sì"_qs, QString()}));
    QComboBox c;
    RiempiComboValoriFissi(&c, ValoriFissi::Marcia);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.itemData(2).toInt(), 2);
    EXPECT_EQ(c.currentIndex(), -1);
}

TEST(PercorsiVisita, RemoteDesktopPaths)
{
    EXPECT_TRUE(IsPercorsoTerminalServer(u"\\\\tsclient\\C\\Spiro"_qs));
    EXPECT_TRUE(IsPercorsoTerminalServer(u"x \\\\TSCLIENT\\d"_qs));
    EXPECT_FALSE(IsPercorsoTerminalServer(u"\\tsclient\\C"_qs));
    EXPECT_FALSE(IsPercorsoTerminalServer(u"/home/tsclient/"_qs));
}

} // namespace
